#pragma once
// A Client with the fake clock and a scripted socket, with helpers for match frames and a
// scripted catalogue transfer.

#include "match/catalogue_download.h"
#include "match/match.h"
#include "match/match_panel_controls.h"
#include "session/session_fixture.h"
#include "support/fake_clock.h"
#include "ui/line_list.h"

#include <QDir>
#include <QFile>
#include <QListWidget>

// A transfer that ends when the test says so; a completed one leaves the body in the target file.
class FakeTransport final : public CatalogueTransport {
public:
    void start(const QUrl& url, const QString& target,
               std::function<void(const DownloadEnd&)> done) override
    {
        urls << url.toString();
        target_ = target;
        done_ = std::move(done);
    }
    void cancel() override { done_ = nullptr; }
    bool running() const { return bool(done_); }
    void finish(DownloadEnd::Kind kind, const QByteArray& body = {})
    {
        if (kind == DownloadEnd::Completed) {
            QFile file(target_);
            if (!file.open(QIODevice::WriteOnly) || file.write(body) != body.size())
                kind = DownloadEnd::NotWritten;
        }
        if (auto done = std::exchange(done_, nullptr))
            done(DownloadEnd{kind, {}});
    }
    QStringList urls;

private:
    QString target_;
    std::function<void(const DownloadEnd&)> done_;
};

class MatchTest : public SessionTest {
protected:
    MatchTest()
    {
        auto fake = std::make_unique<FakeTransport>();
        transport = fake.get();
        m.setTransport(std::move(fake));
        clock().advance(1000);
    }
    FakeClock& clock() { return fakeClock(client); }
    // Dispatches a server frame as the receive task does.
    void dispatch(GameFrame f)
    {
        p.Msg = f;
        p.DispatchServerMessage(frame::decodeHeader(f));
    }
    static GameFrame frameOf(int command)
    {
        GameFrame f{};
        f[3] = static_cast<std::uint8_t>(command);
        return f;
    }
    static void le32(GameFrame& f, std::size_t at, std::uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            f[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
    }
    static void le16(GameFrame& f, std::size_t at, std::uint32_t v)
    {
        f[at] = static_cast<std::uint8_t>(v);
        f[at + 1] = static_cast<std::uint8_t>(v >> 8);
    }
    static void text(GameFrame& f, std::size_t at, const QString& s)
    {
        const QByteArray bytes = s.toUtf8().isEmpty() ? QByteArray() : gbkBytes(s);
        std::copy(bytes.begin(), bytes.end(), f.begin() + static_cast<std::ptrdiff_t>(at));
    }
    static QByteArray gbkBytes(const QString& s);
    // The lines of the chat history window Talk.
    QStringList notices()
    {
        QStringList lines;
        const ui::LineList& list = client.chat.historyList();
        for (int i = 0; i < list.count(); ++i)
            lines << list.text(i);
        return lines;
    }
    QString sysmsg(int i)
    {
        auto* list = controls().Sysmsg[i];
        return list->count() > 0 ? list->item(0)->text() : QString();
    }
    // Writes the catalogue cache file.
    void writeCache(const QString& name, const QByteArray& bytes)
    {
        QDir(dir.path()).mkpath("catalogue");
        QFile file(dir.path() + "/catalogue/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // A catalogue link (80) with the digest, the address and the two shop settings.
    static GameFrame link(const QString& md5, const QString& url, int region = 0,
                          std::uint32_t reserve = 0)
    {
        GameFrame f = frameOf(80);
        text(f, 16, md5);
        text(f, 48, url);
        const std::size_t end = 48 + static_cast<std::size_t>(gbkBytes(url).size());
        f[end + 2] = static_cast<std::uint8_t>(region);
        le32(f, end + 4, reserve);
        return f;
    }

    Match& m = client.match;
    FakeTransport* transport = nullptr;
};

// A known catalogue with match 11 (a definition) and a live match 11 starting at 45296
// ("12:34:56"), 600 s long.
class MatchMessages : public MatchTest {
protected:
    MatchMessages()
    {
        m.CatalogueUrl = "http://h/cat.xml";
        m.CatalogueMd5 = "x";
        m.CatalogueLoaded = m.MatchPanelEnabled = m.CatalogueParsed = vb::kTrue;
        m.RoomKind = 1;
        m.MatchDefs.resize(2);
        m.MatchDefs[1].Id = 11;
        m.MatchDefs[1].Name = "快赛";
        m.MatchDefCount = 1;
        m.IndexMatchDefs();
        GameFrame f = frameOf(82);
        f[16] = 1;
        le32(f, 17, 11);
        le32(f, 21, 45296);
        le32(f, 25, 600);
        le16(f, 29, 500);
        dispatch(f);
    }
    GameFrame signUpReply(int result, const QString& reply)
    {
        GameFrame f = frameOf(72);
        le32(f, 16, 11);
        le32(f, 20, 45296);
        f[24] = static_cast<std::uint8_t>(result);
        le16(f, 25, 12);
        text(f, 31, reply);
        return f;
    }
    void serverTime(std::uint32_t seconds)
    {
        GameFrame f = frameOf(81);
        le32(f, 16, seconds);
        dispatch(f);
    }
};
