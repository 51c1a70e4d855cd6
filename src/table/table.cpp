#include "table/table.h"

#include "app/client.h"
#include "platform/logging.h"
#include "protocol/protocol.h"

// The table display is not built yet: its procedures log that they were called, and the resets
// do what they do to the table model.

void Table::ResetTableForHand()
{
    standIn("table", QStringLiteral("ResetTableForHand"));
    ResetLastDiscard(c.protocol.ScaleX, c.protocol.ScaleY);
}

void Table::ClearTableDisplay()
{
    standIn("table", QStringLiteral("ClearTableDisplay"));
    ClearSeatAnchors(c.protocol.ScaleX, c.protocol.ScaleY);
}

void Table::SetInit()
{
    standIn("table", QStringLiteral("SetInit"));
    ClearSeatRecords();
    ClearHandResult();
    HandStarted = 0;
}

void Table::ResetSeatRecords()
{
    standIn("table", QStringLiteral("ResetSeatRecords"));
    ClearSeatRecords();
    ClearHandResult();
}

void Table::StartHandWalls()
{
    standIn("table", QStringLiteral("StartHandWalls"));
    ClearHandResult();
}

void Table::ClearHandResult()
{
    c.protocol.EndFrameCount = 0;
    c.settlement.result = {};
    c.settlement.HandResult = {};
}

void Table::AddTilesToHand(std::uint8_t seat, std::uint8_t count,
                           const std::array<std::int16_t, 4>& tiles)
{
    standIn("table", QStringLiteral("AddTilesToHand(%1,%2,%3,%4,%5,%6)")
                         .arg(seat)
                         .arg(count)
                         .arg(tiles[0])
                         .arg(tiles[1])
                         .arg(tiles[2])
                         .arg(tiles[3]));
}

void Table::ShowDiscard(std::uint8_t seat, std::int16_t code, std::int16_t image)
{
    standIn("table", QStringLiteral("ShowDiscard(%1,%2,%3)").arg(seat).arg(code).arg(image));
}

void Table::RevealHand(std::uint8_t seat, const std::array<std::int16_t, 4>& tiles)
{
    standIn("table", QStringLiteral("RevealHand(%1,%2,%3,%4,%5)")
                         .arg(seat)
                         .arg(tiles[0])
                         .arg(tiles[1])
                         .arg(tiles[2])
                         .arg(tiles[3]));
}

void Table::ShowSeatWindDraw(int ownSeatIndex)
{
    standIn("table", QStringLiteral("ShowSeatWindDraw(%1)").arg(ownSeatIndex));
}

void Table::ShowCompass()
{
    standIn("table", QStringLiteral("ShowCompass"));
    CompassSeatIndex();
}

void Table::InitTableLayout()
{
    standIn("table", QStringLiteral("InitTableLayout"));
}

void Table::LoadTableControls()
{
    standIn("table", QStringLiteral("LoadTableControls"));
}
