#include "texts.h"

#include <cerrno>
#include <iconv.h>
#include <stdexcept>

namespace texts {

QStringList phrases1()
{
    return {
        QStringLiteral("大家好，很高兴见到各位！"),   QStringLiteral("你好，请多多关照。"),
        QStringLiteral("又见面了，今天手气怎么样？"), QStringLiteral("不好意思，刚才掉线了。"),
        QStringLiteral("谢谢，你真是个好人。"),       QStringLiteral("今天手气真好！"),
        QStringLiteral("网络怎么这么慢啊。"),         QStringLiteral("我去喝口水，马上回来。"),
        QStringLiteral("恭喜恭喜，打得漂亮！"),       QStringLiteral("我先走了，下次再玩。"),
        QStringLiteral("再见了，我会想念大家的。"),   QStringLiteral("晚安，各位早点休息。"),
    };
}

QStringList phrases2()
{
    return {
        QStringLiteral("快点吧，我等得花儿都谢了。"), QStringLiteral("你的牌打得也太好了！"),
        QStringLiteral("不要走，决战到天亮。"),       QStringLiteral("和你合作真是太愉快了。"),
        QStringLiteral("大家好，我们交个朋友吧。"),   QStringLiteral("你是男生还是女生？"),
        QStringLiteral("不要吵了，专心玩游戏吧。"),   QStringLiteral("这把牌真是太好了！"),
        QStringLiteral("打错了，呜呜呜。"),           QStringLiteral("我要离开一会儿，别走开。"),
        QStringLiteral("碰碰碰，杠杠杠！"),           QStringLiteral("胡了，哈哈！"),
    };
}

QString tileName(int suitDigit, int rank)
{
    static const QString numerals = QStringLiteral("一二三四五六七八九");
    static const QStringList honours = {
        QStringLiteral("东风"), QStringLiteral("南风"), QStringLiteral("西风"),
        QStringLiteral("北风"), QStringLiteral("红中"), QStringLiteral("发财"),
        QStringLiteral("白板"),
    };
    if (suitDigit == 1) {
        return rank >= 1 && rank <= 7 ? honours[rank - 1] : QString();
    }
    if (rank < 1 || rank > 9) {
        return {};
    }
    switch (suitDigit) {
    case 2:
        return rank == 1 ? QStringLiteral("幺鸡")
                         : numerals.mid(rank - 1, 1) + QStringLiteral("条");
    case 4:
        return numerals.mid(rank - 1, 1) + QStringLiteral("万");
    case 8:
        return numerals.mid(rank - 1, 1) + QStringLiteral("筒");
    default:
        return {};
    }
}

QByteArray toGbkLines(const QString& text)
{
    QString crlf = text;
    crlf.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    crlf.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    QByteArray in = crlf.toUtf8();

    iconv_t cd = iconv_open("GBK", "UTF-8");
    if (cd == iconv_t(-1)) {
        throw std::runtime_error("iconv cannot convert to GBK");
    }
    QByteArray out(in.size() * 2 + 16, '\0');
    char* src = in.data();
    std::size_t srcLeft = std::size_t(in.size());
    char* dst = out.data();
    std::size_t dstLeft = std::size_t(out.size());
    const std::size_t result = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    const int error = errno;
    iconv_close(cd);
    if (result == std::size_t(-1)) {
        throw std::runtime_error(error == EILSEQ ? "text holds a character GBK cannot write"
                                                 : "GBK conversion failed");
    }
    out.truncate(out.size() - qsizetype(dstLeft));
    return out;
}

QByteArray chatIni()
{
    QString ini;
    const struct {
        const char* section;
        QStringList phrases;
    } lists[] = {{"Phrase1", phrases1()}, {"Phrase2", phrases2()}};
    for (const auto& list : lists) {
        ini += QStringLiteral("[%1]\n").arg(QLatin1String(list.section));
        ini += QStringLiteral("num=%1\n").arg(list.phrases.size());
        for (qsizetype k = 0; k < list.phrases.size(); ++k) {
            ini += QStringLiteral("%1=%2\n").arg(k + 1).arg(list.phrases[k]);
        }
    }
    return toGbkLines(ini);
}

} // namespace texts
