#pragma once
// The props plug-in's side of the table: the calls its root object answers. The table's host
// (platform/plugin_host.h) calls them late-bound by name, so a plug-in declares each one as a
// Q_INVOKABLE method with exactly these names and parameter types; a "&" parameter is one the
// plug-in may change and the table reads back. A plug-in includes this header for its interface id
// and the shape of its answers; the host refuses a library whose root object has another id.
//
//   bool Initdll(QString& account, QString& ticket, QString caller, qlonglong window,
//                QString name, QObject*& self, int& scaleMode, int& initValue)
//       caller "DLL", name "newkpp", scaleMode 1 full size / 2 the small table; false: not loaded
//   bool GetBaoInfo(QList<int>& chestPositions, QList<int>& chestCentre,
//                   QList<int>& chestSeatTargets, QList<int>& chestLabelPos,
//                   QList<int>& coinAnimTiming, QImage& closedChest, QImage& openChest,
//                   QList<int>& chestSize, QList<int>& openChestSize)
//       true: the chests show the hand's result; the lists hold kChests (left, top) pairs, one
//       (x, y), four (x, y) by relative seat, (centre, top), (interval ms, steps), (w, h), (w, h)
//   int  CheckSendBuff()                       outputs waiting
//   void GetSendBuff(QImage& picture, QString& text, QByteArray& frame, int& kind,
//                    QList<int>& noticeBox, QList<int>& noticeStyle)
//       kind: PropOutputKind below; frame: 272 bytes; noticeBox: width, height, left, top;
//       noticeStyle: timer interval ms, duration in ticks, font size, colour (&HBBGGRR), alignment
//   void Rec_MSG(QByteArray& frame)            a received 272-byte frame for the plug-in
//   void InitShowEnd()                         the hand's settlement frames are in
//   int  GetScoreInfo(QStringList& scoreTexts, QList<double>& scores, QStringList& infos)
//       1 once the hand's result is filled in: four score-sheet texts ("|"-separated items),
//       four amounts, eight infos (four captions, then four "|"-separated message lists), by
//       relative seat
//   void InitShowNext(bool)                    the result was shown
//   void ShowGif(int kind, bool on)            kind 1: a chest opens (true) / its coins are counted
//   bool SetUserinfo(QString nick, QString seatName, int seat, int relativeSeat, int flag,
//                    int gender, QString text, QString avatar)
//   void ClearUser(int relativeSeat)
//   void rec_state(int kind, int value [, int relativeSeat])
//   void SetKeyDown(int& key)                  112..117 for F1..F6
//   void setbankstate(int state)
//   void FixBuffPos()
//   void UpdataMyProp(bool refresh)
//   bool Ainit(QString fileName)
//   void InitExit(int& mode)                   1 when the program ends, else 0

#define MJ_PROP_PLUGIN_IID "mjtable.PropPlugin/1"

namespace propplugin {

// Chest images of the table: three groups of five.
inline constexpr int kChests = 15;
inline constexpr int kFrameBytes = 272;

enum PropOutputKind : int {
    OutMessage = 0,   // text for the chat history and the notice lines
    OutNotice = 1,    // text for the notice label, with its box and style
    OutFrame = 2,     // a frame to send to the server
    OutHeadClick = 3, // text: the relative seat 1..3 to whisper to
    OutKey = 4,       // text: a key code for the table
    OutHeadHover = 5, // text: the relative seat 0..3 whose player card to show
};

} // namespace propplugin
