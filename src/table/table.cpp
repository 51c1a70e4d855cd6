#include "table/table.h"

#include "app/client.h"
#include "protocol/protocol.h"

// The table display is not built yet: its procedures note that they were called, and the resets
// do what they do to the table model.

void Table::ResetTableForHand()
{
    stubCalls << QStringLiteral("ResetTableForHand");
    ResetLastDiscard(c.protocol.ScaleX, c.protocol.ScaleY);
}

void Table::ClearTableDisplay()
{
    stubCalls << QStringLiteral("ClearTableDisplay");
    ClearSeatAnchors(c.protocol.ScaleX, c.protocol.ScaleY);
}

void Table::SetInit()
{
    stubCalls << QStringLiteral("SetInit");
    ClearSeatRecords();
    HandStarted = 0;
}

void Table::ResetSeatRecords()
{
    stubCalls << QStringLiteral("ResetSeatRecords");
    ClearSeatRecords();
}

void Table::StartHandWalls()
{
    stubCalls << QStringLiteral("StartHandWalls");
}

void Table::AddTilesToHand(std::uint8_t seat, std::uint8_t count,
                           const std::array<std::int16_t, 4>& tiles)
{
    stubCalls << QStringLiteral("AddTilesToHand(%1,%2,%3,%4,%5,%6)")
                     .arg(seat)
                     .arg(count)
                     .arg(tiles[0])
                     .arg(tiles[1])
                     .arg(tiles[2])
                     .arg(tiles[3]);
}

void Table::ShowDiscard(std::uint8_t seat, std::int16_t code, std::int16_t image)
{
    stubCalls << QStringLiteral("ShowDiscard(%1,%2,%3)").arg(seat).arg(code).arg(image);
}

void Table::RevealHand(std::uint8_t seat, const std::array<std::int16_t, 4>& tiles)
{
    stubCalls << QStringLiteral("RevealHand(%1,%2,%3,%4,%5)")
                     .arg(seat)
                     .arg(tiles[0])
                     .arg(tiles[1])
                     .arg(tiles[2])
                     .arg(tiles[3]);
}

void Table::ShowSeatWindDraw(int ownSeatIndex)
{
    stubCalls << QStringLiteral("ShowSeatWindDraw(%1)").arg(ownSeatIndex);
}

void Table::ShowCompass()
{
    stubCalls << QStringLiteral("ShowCompass");
    CompassSeatIndex();
}

void Table::InitTableLayout()
{
    stubCalls << QStringLiteral("InitTableLayout");
}

void Table::LoadTableControls()
{
    stubCalls << QStringLiteral("LoadTableControls");
}
