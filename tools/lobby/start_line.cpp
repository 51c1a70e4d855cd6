#include "start_line.h"

#include "core/vb.h"

#include <QStringList>

namespace lobby {

QString startLine(const StartFields& f)
{
    const QStringList fields = {f.account,    f.ticket,        f.host,        f.port,
                                f.room,       f.mode,          f.proxyHost,   f.proxyPort,
                                f.proxyUser,  f.proxyPassword, f.captionMode, f.lobbyCaption,
                                f.ownCaption, f.props,         f.propsValue};
    QString line;
    for (const QString& field : fields)
        line += field + u'$';
    return line;
}

QString clientCaption(const QString& line)
{
    const QString trimmed = line.trimmed();
    if (!trimmed.endsWith(u'$'))
        return kDefaultClientCaption;
    // The client reads field k as the text before the k-th "$".
    const QStringList fields = trimmed.split(u'$');
    constexpr int kCaptionMode = 10;
    constexpr int kOwnCaption = 12;
    if (fields.size() <= kCaptionMode + 1 || vb::Val(fields[kCaptionMode]) != 1)
        return kDefaultClientCaption;
    // With fewer than thirteen fields the own caption keeps its start value: empty.
    return fields.size() > kOwnCaption + 1 ? fields[kOwnCaption] : QString();
}

} // namespace lobby
