#include "claims/claims.h"

#include "platform/logging.h"

namespace {

QString tileList(const Claims::OperationTiles& tiles)
{
    return QStringLiteral("%1,%2,%3").arg(tiles[0]).arg(tiles[1]).arg(tiles[2]);
}

} // namespace

void Claims::ApplyClaimOperation(std::int16_t op, std::uint8_t seat, const OperationTiles& tiles)
{
    standIn("claims",
            QStringLiteral("ApplyClaimOperation(%1,%2,%3)").arg(op).arg(seat).arg(tileList(tiles)));
}
