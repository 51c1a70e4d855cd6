#pragma once
// APNG: plays a PNG sprite sheet (a "CUSTOM" picture resource: a grid of equal cells) one cell
// at a time with its transparency, the cell advancing on each tick of its own Timer1. Cells are
// numbered row by row; the frame counter is kept inside the grid when the cell is drawn. While the
// control is hidden its timer wakes nothing: the cells it would have stepped through are counted
// from the clock, so that it shows the same cell when it shows again. A sheet
// loaded by its resource id is decoded when it is first drawn: most animations wait hidden for
// their moment, and some sheets are large. Every player of one resource id shares one sheet, read
// and decoded once for as long as any player holds it.
//
//   APNG_JadeKuang.LoadAnimation(803, 0, 0, 4, 4);
//   APNG_JadeKuang.Start(-1, 100);   // cells 0, 1, ..., 15, 0, ... ten a second
//   APNG_JadeNum[0].Pause(3);        // digit 3, still

#include "ui/control.h"
#include "ui/timer.h"

#include <QImage>
#include <memory>

namespace media {

class APNG final : public ui::Control {
public:
    APNG(ui::Surface& surface, const QString& name, int index = -1);
    const char* kind() const override { return "APNG"; }

    // Loads sheet ResId cut into CountX x CountY cells, drawn at (left, top) in the control. A
    // grid below 1 x 1, or a sheet that cannot be found or has no picture size, changes nothing
    // (a sheet whose picture then fails to decode draws nothing). Keeps the frame counter and does
    // not start the timer. Returns 0.
    int LoadAnimation(int ResId, int left, int top, int CountX, int CountY);
    // A sheet already decoded (what LoadAnimation does after reading the resource).
    int LoadAnimation(const QImage& sheet, int left, int top, int CountX, int CountY);
    // FrameIndex >= 0 shows that cell; Interval > 0 sets Timer1's interval; then starts Timer1.
    void Start(int FrameIndex = -1, int Interval = 0);
    // Stops Timer1; FrameIndex >= 0 shows that cell.
    void Pause(int FrameIndex = -1);

    int frameCounter() const { return frame_ + timer1_.heldPeriods(); }
    // For a new element of a control array: element 0's properties, sheet and grid (stopped).
    void copyFrom(const APNG& other);
    int cellWidth() const { return cellWidth_; }
    int cellHeight() const { return cellHeight_; }
    // The sheet rectangle of the cell the counter shows (bringing the counter into the grid,
    // as drawing does); empty without a sheet.
    QRect cellRect() const;
    // Whether the sheet's picture is decoded (a sheet loaded by its id waits for its first
    // drawing).
    bool sheetDecoded() const { return sheet_ && !sheet_->image.isNull(); }
    ui::Timer& Timer1() { return timer1_; }
    void Timer1_Timer();

    void paint(QPainter& painter) const override;

protected:
    void visibilityChanged() override;

private:
    // Adds the cells counted while hidden to the frame counter.
    void takeHiddenFrames();
    // A sheet, shared by the players of one resource id: decoded once, on first use.
    struct Sheet {
        QByteArray encoded; // the stored bytes until they are decoded
        QSize size;         // read from the stored bytes' header
        QImage image;       // premultiplied
        const QImage& decoded();
    };
    // The sheet of a resource id that a player holds, else one read afresh; null when the id has
    // no picture with a size.
    static std::shared_ptr<Sheet> storedSheet(int ResId);
    void setSheet(std::shared_ptr<Sheet> sheet, QSize size, int left, int top, int CountX,
                  int CountY);

    std::shared_ptr<Sheet> sheet_;
    int countX_ = 0;
    int countY_ = 0;
    int left_ = 0;
    int top_ = 0;
    int cellWidth_ = 0;
    int cellHeight_ = 0;
    // Kept in the grid whenever a cell is drawn.
    mutable int frame_ = 0;
    ui::Timer timer1_;
};

} // namespace media
