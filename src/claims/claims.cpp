#include "claims/claims.h"

#include "platform/logging.h"

namespace {

QString tileList(const Claims::OperationTiles& tiles)
{
    return QStringLiteral("%1,%2,%3").arg(tiles[0]).arg(tiles[1]).arg(tiles[2]);
}

} // namespace

void Claims::LayOwnChi(int a, int b, const OperationTiles& tiles)
{
    standIn("claims", QStringLiteral("LayOwnChi(%1,%2,%3)").arg(a).arg(b).arg(tileList(tiles)));
}

void Claims::LayOwnPeng(const OperationTiles& tiles)
{
    standIn("claims", QStringLiteral("LayOwnPeng(%1)").arg(tileList(tiles)));
}

void Claims::LayOwnExposedKong(int a, const OperationTiles& tiles)
{
    standIn("claims", QStringLiteral("LayOwnExposedKong(%1,%2)").arg(a).arg(tileList(tiles)));
}

void Claims::LayOwnConcealedKong(int a, const OperationTiles& tiles)
{
    standIn("claims", QStringLiteral("LayOwnConcealedKong(%1,%2)").arg(a).arg(tileList(tiles)));
}

void Claims::RemoveOwnHandTile(int a)
{
    standIn("claims", QStringLiteral("RemoveOwnHandTile(%1)").arg(a));
}

void Claims::LayOwnWindEgg(int a, int b, int c)
{
    standIn("claims", QStringLiteral("LayOwnWindEgg(%1,%2,%3)").arg(a).arg(b).arg(c));
}
