#include "claims/claims.h"

#include "platform/logging.h"

void Claims::ApplyClaimOperation(std::int16_t op, std::uint8_t seat,
                                 const std::array<std::int16_t, 3>& tiles)
{
    standIn("claims", QStringLiteral("ApplyClaimOperation(%1,%2,%3,%4,%5)")
                          .arg(op)
                          .arg(seat)
                          .arg(tiles[0])
                          .arg(tiles[1])
                          .arg(tiles[2]));
}
