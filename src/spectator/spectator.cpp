#include "spectator/spectator.h"

#include "platform/logging.h"

void Spectator::SpectatorAddTilesToHand(std::uint8_t seat, std::uint8_t count,
                                        const std::array<std::int16_t, 4>& tiles)
{
    standIn("spectator", QStringLiteral("SpectatorAddTilesToHand(%1,%2,%3,%4,%5,%6)")
                             .arg(seat)
                             .arg(count)
                             .arg(tiles[0])
                             .arg(tiles[1])
                             .arg(tiles[2])
                             .arg(tiles[3]));
}

void Spectator::SpectatorShowDiscard(std::uint8_t seat, std::int16_t code, std::int16_t image)
{
    standIn("spectator",
            QStringLiteral("SpectatorShowDiscard(%1,%2,%3)").arg(seat).arg(code).arg(image));
}

void Spectator::SpectatorApplyClaimOperation(std::int16_t op, std::uint8_t seat,
                                             const std::array<std::int16_t, 3>& tiles)
{
    standIn("spectator", QStringLiteral("SpectatorApplyClaimOperation(%1,%2,%3,%4,%5)")
                             .arg(op)
                             .arg(seat)
                             .arg(tiles[0])
                             .arg(tiles[1])
                             .arg(tiles[2]));
}
