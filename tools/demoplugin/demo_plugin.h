#pragma once
// The project's props plug-in: believable enough for the demo and the end-to-end tests. It greets
// the table once it is loaded, turns the server's prop frames into a notice (44), an answer frame
// (45) and a hand result (46: an amount per seat), lays out treasure chests at both table scales,
// and draws each seated player's head at that seat's avatar place on the table window it is
// given (the client hides its own avatars while the plug-in runs). Its calls are those of
// platform/prop_plugin_api.h.

#include "platform/prop_plugin_api.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <array>
#include <deque>

class QLabel;
class QWidget;

class DemoPropPlugin final : public QObject {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID MJ_PROP_PLUGIN_IID)

public:
    ~DemoPropPlugin() override;

    Q_INVOKABLE bool Initdll(QString& account, QString& ticket, QString caller, qlonglong window,
                             QString name, QObject*& self, int& scaleMode, int& initValue);
    Q_INVOKABLE bool GetBaoInfo(QList<int>& chestPositions, QList<int>& chestCentre,
                                QList<int>& chestSeatTargets, QList<int>& chestLabelPos,
                                QList<int>& coinAnimTiming, QImage& closedChest, QImage& openChest,
                                QList<int>& chestSize, QList<int>& openChestSize);
    Q_INVOKABLE int CheckSendBuff();
    Q_INVOKABLE void GetSendBuff(QImage& picture, QString& text, QByteArray& frame, int& kind,
                                 QList<int>& noticeBox, QList<int>& noticeStyle);
    Q_INVOKABLE void Rec_MSG(QByteArray& frame);
    Q_INVOKABLE void InitShowEnd();
    Q_INVOKABLE int GetScoreInfo(QStringList& scoreTexts, QList<double>& scores,
                                 QStringList& infos);
    Q_INVOKABLE void InitShowNext(bool flag);
    Q_INVOKABLE void ShowGif(int kind, bool on);
    Q_INVOKABLE bool SetUserinfo(QString nick, QString seatName, int seat, int relativeSeat,
                                 int flag, int gender, QString text, QString avatar);
    Q_INVOKABLE void ClearUser(int relativeSeat);
    Q_INVOKABLE void rec_state(int kind, int value);
    Q_INVOKABLE void rec_state(int kind, int value, int relativeSeat);
    Q_INVOKABLE void SetKeyDown(int& key);
    Q_INVOKABLE void setbankstate(int state);
    Q_INVOKABLE void FixBuffPos();
    Q_INVOKABLE void UpdataMyProp(bool refresh);
    Q_INVOKABLE bool Ainit(QString fileName);
    Q_INVOKABLE void InitExit(int& mode);

private:
    struct Output {
        QString text;
        QByteArray frame;
        int kind = propplugin::OutMessage;
        QList<int> box;
        QList<int> style;
    };
    struct Seat {
        QString nick;
        int mask = 0; // 0: nobody seated
    };

    // A design-pixel value at the table's scale.
    int scaled(double value) const;
    // The head of the player at that relative seat, from the avatar id ("m3", "w12"), shown at
    // the seat's avatar place; hidden for an empty seat.
    void showHead(int relativeSeat, const QString& avatar);
    void hideHead(int relativeSeat);
    void removeHeads();

    std::deque<Output> outputs_;
    std::array<Seat, 4> seats_{};  // by relative seat
    std::array<int, 4> amounts_{}; // by seat index (mask 1 << i)
    bool resultReady_ = false;
    double scale_ = 1.0;
    QPointer<QWidget> table_; // the table surface of the window the client named
    std::array<QPointer<QLabel>, 4> heads_{};
    QImage headsSheet_; // the portraits, read when the first head shows
};
