#include "match/xml_sections.h"

#include "core/gbk.h"

#include <QStringDecoder>
#include <QXmlStreamReader>

#include <algorithm>
#include <string_view>
#include <vector>

namespace catalogue {

bool XmlElement::hasAttribute(QLatin1StringView attribute) const
{
    return std::any_of(attributes.begin(), attributes.end(),
                       [attribute](const XmlAttribute& a) { return a.name == attribute; });
}

QStringView XmlElement::value(QLatin1StringView attribute) const
{
    for (const XmlAttribute& a : attributes) {
        if (a.name == attribute)
            return a.value;
    }
    return {};
}

QXmlStreamAttributes XmlElement::toAttributes() const
{
    QXmlStreamAttributes copy;
    copy.reserve(static_cast<qsizetype>(attributes.size()));
    for (const XmlAttribute& a : attributes)
        copy.append(a.name.toString(), a.value.toString());
    return copy;
}

namespace {

constexpr std::size_t kNoSection = static_cast<std::size_t>(-1);

// The place of the name in the table; kNoSection when it is not there.
std::size_t sectionOf(QStringView name, std::span<const QLatin1StringView> names)
{
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (name == names[i])
            return i;
    }
    return kNoSection;
}

// The encoding the XML declaration names, lower-cased; empty without one: the first
// encoding = "name" (or 'name') in the declaration, with blanks allowed around the equals sign.
// (Read by hand: a regular expression would load the expression compiler at start-up.)
QString declaredEncoding(QByteArrayView document)
{
    const QByteArrayView head = document.first(std::min<qsizetype>(document.size(), 256));
    if (!head.startsWith("<?xml"))
        return {};
    const qsizetype end = head.indexOf("?>");
    const QByteArrayView declaration = head.first(end < 0 ? head.size() : end);
    const auto blank = [](char ch) { return ch == ' ' || (ch >= '\t' && ch <= '\r'); };
    const auto quote = [](char ch) { return ch == '"' || ch == '\''; };
    const auto nameChar = [](char ch) {
        return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') ||
               ch == '.' || ch == '_' || ch == '-';
    };
    constexpr QByteArrayView key("encoding");
    for (qsizetype at = declaration.indexOf(key); at >= 0; at = declaration.indexOf(key, at + 1)) {
        qsizetype i = at + key.size();
        const auto skip = [&](auto charClass) {
            while (i < declaration.size() && charClass(declaration[i]))
                ++i;
        };
        skip(blank);
        if (i >= declaration.size() || declaration[i] != '=')
            continue;
        ++i;
        skip(blank);
        if (i >= declaration.size() || !quote(declaration[i]))
            continue;
        const qsizetype first = ++i;
        skip(nameChar);
        if (i > first && i < declaration.size() && quote(declaration[i]))
            return QString::fromLatin1(declaration.sliced(first, i - first)).toLower();
    }
    return {};
}

bool isGbkName(const QString& name)
{
    static const QStringList names{QStringLiteral("gb2312"), QStringLiteral("gbk"),
                                   QStringLiteral("cp936"),  QStringLiteral("ms936"),
                                   QStringLiteral("x-gbk"),  QStringLiteral("windows-936")};
    return names.contains(name);
}

// The depth and the section of the walk, told element starts and ends by either reader.
class Walk {
public:
    Walk(std::span<const QLatin1StringView> names, const SectionEvents& events)
        : names_(names), events_(events), seen_(names.size())
    {
    }

    void start(const XmlElement& element)
    {
        ++depth_;
        if (depth_ == 1) {
            sawRoot = true;
        } else if (depth_ == 2) {
            current_ = sectionOf(element.name, names_);
            if (current_ != kNoSection && seen_[current_])
                current_ = kNoSection;
            if (current_ != kNoSection) {
                seen_[current_] = true;
                if (events_.section)
                    events_.section(current_, element);
            }
        } else if (depth_ == 3 && current_ != kNoSection && events_.entry) {
            events_.entry(current_, element);
        }
    }

    void end()
    {
        if (--depth_ == 1)
            current_ = kNoSection;
    }

    bool sawRoot = false;

private:
    std::span<const QLatin1StringView> names_;
    const SectionEvents& events_;
    std::vector<bool> seen_;
    int depth_ = 0;
    std::size_t current_ = kNoSection;
};

SectionsRead readWithQt(QByteArrayView document, bool gbkDocument, Walk& walk)
{
    QXmlStreamReader reader;
    if (gbkDocument)
        reader.addData(gbk::decode(document));
    else
        reader.addData(document.toByteArray());
    std::vector<XmlAttribute> list;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            const QXmlStreamAttributes attributes = reader.attributes();
            list.clear();
            for (const QXmlStreamAttribute& a : attributes)
                list.push_back({a.name(), a.value()});
            walk.start(XmlElement{reader.name(), list});
            break;
        }
        case QXmlStreamReader::EndElement:
            walk.end();
            break;
        default:
            break;
        }
    }
    return {!reader.hasError() && walk.sawRoot, reader.errorString(), XmlReader::Qt};
}

bool isBlank(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}
bool isNameStart(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_';
}
bool isNameChar(char16_t c)
{
    return isNameStart(c) || (c >= u'0' && c <= u'9') || c == u'-' || c == u'.';
}
// A character XML allows, other than half of a surrogate pair.
bool isPlainChar(char16_t c)
{
    if (c >= 0x20)
        return c < 0xD800 || (c >= 0xE000 && c <= 0xFFFD);
    return c == u'\t' || c == u'\n' || c == u'\r';
}
bool isXmlChar(char32_t c)
{
    return c < 0x10000 ? isPlainChar(static_cast<char16_t>(c)) : c <= 0x10FFFF;
}

// The one-pass reader of the plain subset. read() is true when it took the document: well-formed,
// read whole and every element told to the walk; false as soon as it meets anything outside the
// subset or not well-formed, which it leaves to Qt's reader.
class OwnReader {
public:
    OwnReader(QStringView text, bool gbkDocument, Walk& walk)
        : s_(text.utf16()), n_(text.size()), gbk_(gbkDocument), walk_(walk)
    {
    }

    bool read()
    {
        if (startsWith(u"<?xml") && pos_ + 5 < n_ && isBlank(s_[pos_ + 5]) && !declaration())
            return false;
        if (!miscellany() || !at(u'<') || pos_ + 1 >= n_ || !isNameStart(s_[pos_ + 1]))
            return false;
        if (!rootElement())
            return false;
        return miscellany() && pos_ == n_;
    }

private:
    bool startsWith(std::u16string_view what) const
    {
        return n_ - pos_ >= static_cast<qsizetype>(what.size()) &&
               std::equal(what.begin(), what.end(), s_ + pos_);
    }
    bool at(char16_t c) const { return pos_ < n_ && s_[pos_] == c; }
    // Passes over blanks; whether there were any.
    bool blanks()
    {
        const qsizetype from = pos_;
        while (pos_ < n_ && isBlank(s_[pos_]))
            ++pos_;
        return pos_ > from;
    }
    // Passes over the character at i, two code units for a surrogate pair; false for a character
    // XML does not allow.
    bool character(qsizetype& i) const
    {
        const char16_t c = s_[i];
        if (isPlainChar(c)) {
            ++i;
            return true;
        }
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < n_ && s_[i + 1] >= 0xDC00 && s_[i + 1] < 0xE000) {
            i += 2;
            return true;
        }
        return false;
    }

    QStringView name()
    {
        const qsizetype from = pos_;
        if (pos_ >= n_ || !isNameStart(s_[pos_]))
            return {};
        while (pos_ < n_ && isNameChar(s_[pos_]))
            ++pos_;
        return QStringView(s_ + from, pos_ - from);
    }

    // A quoted value without markup or references, as the declaration has them.
    bool plainLiteral(QStringView& value)
    {
        if (!at(u'"') && !at(u'\''))
            return false;
        const char16_t quote = s_[pos_++];
        const qsizetype from = pos_;
        while (pos_ < n_ && s_[pos_] != quote) {
            if (!isNameChar(s_[pos_]))
                return false;
            ++pos_;
        }
        if (pos_ >= n_)
            return false;
        value = QStringView(s_ + from, pos_++ - from);
        return true;
    }

    bool pseudoAttribute(std::u16string_view key, QStringView& value)
    {
        if (!startsWith(key))
            return false;
        pos_ += static_cast<qsizetype>(key.size());
        blanks();
        if (!at(u'='))
            return false;
        ++pos_;
        blanks();
        return plainLiteral(value);
    }

    // <?xml version="1.0" encoding="..."?>, the encoding the one the document was decoded by.
    bool declaration()
    {
        pos_ += 5;
        blanks();
        QStringView version;
        if (!pseudoAttribute(u"version", version) || version != u"1.0")
            return false;
        const bool blank = blanks();
        if (blank && startsWith(u"encoding")) {
            QStringView encoding;
            if (!pseudoAttribute(u"encoding", encoding))
                return false;
            const QString lower = encoding.toString().toLower();
            if (gbk_ ? !isGbkName(lower) : lower != QLatin1StringView("utf-8"))
                return false;
            blanks();
        }
        if (!startsWith(u"?>"))
            return false;
        pos_ += 2;
        return true;
    }

    // <!-- ... --> at pos_.
    bool comment()
    {
        pos_ += 4;
        while (pos_ < n_) {
            if (s_[pos_] == u'-' && pos_ + 1 < n_ && s_[pos_ + 1] == u'-') {
                if (pos_ + 2 >= n_ || s_[pos_ + 2] != u'>')
                    return false;
                pos_ += 3;
                return true;
            }
            if (!character(pos_))
                return false;
        }
        return false;
    }

    // Blanks and comments, before and after the root.
    bool miscellany()
    {
        for (;;) {
            blanks();
            if (!startsWith(u"<!--"))
                return true;
            if (!comment())
                return false;
        }
    }

    // The reference at i ("&lt;", "&#20013;", "&#x4E2D;"...): its character, i past it; 0 for one
    // outside the subset.
    char32_t reference(qsizetype& i) const
    {
        static constexpr struct {
            std::u16string_view name;
            char16_t c;
        } entities[] = {
            {u"lt;", u'<'}, {u"gt;", u'>'}, {u"amp;", u'&'}, {u"apos;", u'\''}, {u"quot;", u'"'}};
        ++i;
        for (const auto& e : entities) {
            if (n_ - i >= static_cast<qsizetype>(e.name.size()) &&
                std::equal(e.name.begin(), e.name.end(), s_ + i)) {
                i += static_cast<qsizetype>(e.name.size());
                return e.c;
            }
        }
        if (i >= n_ || s_[i] != u'#')
            return 0;
        ++i;
        const bool hex = i < n_ && s_[i] == u'x';
        if (hex)
            ++i;
        char32_t value = 0;
        int digits = 0;
        for (; i < n_ && s_[i] != u';'; ++i, ++digits) {
            const char16_t c = s_[i];
            int digit = -1;
            if (c >= u'0' && c <= u'9')
                digit = c - u'0';
            else if (hex && c >= u'a' && c <= u'f')
                digit = c - u'a' + 10;
            else if (hex && c >= u'A' && c <= u'F')
                digit = c - u'A' + 10;
            if (digit < 0 || digits >= 7)
                return 0;
            value = value * (hex ? 16 : 10) + static_cast<char32_t>(digit);
        }
        if (i >= n_ || digits == 0 || !isXmlChar(value))
            return 0;
        ++i;
        return value;
    }

    // An attribute's quoted value; a copy in scratch_ where references or line breaks change it.
    bool attributeValue(QStringView& value)
    {
        if (!at(u'"') && !at(u'\''))
            return false;
        const char16_t quote = s_[pos_++];
        const qsizetype from = pos_;
        bool plain = true;
        while (pos_ < n_ && s_[pos_] != quote) {
            const char16_t c = s_[pos_];
            if (c == u'<' || c == u'\r')
                return false;
            if (c == u'&' || c == u'\t' || c == u'\n') {
                plain = false;
                ++pos_;
            } else if (!character(pos_)) {
                return false;
            }
        }
        if (pos_ >= n_)
            return false;
        const qsizetype to = pos_++;
        if (plain) {
            value = QStringView(s_ + from, to - from);
            return true;
        }
        QString copy;
        copy.reserve(to - from);
        for (qsizetype i = from; i < to;) {
            const char16_t c = s_[i];
            if (c == u'&') {
                const char32_t r = reference(i);
                if (r == 0 || i > to)
                    return false;
                copy += QStringView(QChar::fromUcs4(r));
            } else {
                copy += QChar(c == u'\t' || c == u'\n' ? u' ' : c);
                ++i;
            }
        }
        scratch_.push_back(std::move(copy));
        value = scratch_.back();
        return true;
    }

    // A start tag at pos_ ('<' and a name start); whether it closes itself in `empty`.
    bool startTag(bool& empty)
    {
        ++pos_;
        const QStringView tag = name();
        attributes_.clear();
        scratch_.clear();
        for (;;) {
            const bool blank = blanks();
            if (at(u'>')) {
                ++pos_;
                empty = false;
                break;
            }
            if (at(u'/')) {
                if (pos_ + 1 >= n_ || s_[pos_ + 1] != u'>')
                    return false;
                pos_ += 2;
                empty = true;
                break;
            }
            if (!blank)
                return false;
            const QStringView key = name();
            if (key.isEmpty() || key == u"xmlns")
                return false;
            blanks();
            if (!at(u'='))
                return false;
            ++pos_;
            blanks();
            QStringView value;
            if (!attributeValue(value))
                return false;
            for (const XmlAttribute& a : attributes_) {
                if (a.name == key)
                    return false;
            }
            attributes_.push_back({key, value});
        }
        walk_.start(XmlElement{tag, attributes_});
        if (empty)
            walk_.end();
        else
            open_.push_back(tag);
        return true;
    }

    bool endTag()
    {
        pos_ += 2;
        const QStringView tag = name();
        if (tag.isEmpty() || tag != open_.back())
            return false;
        blanks();
        if (!at(u'>'))
            return false;
        ++pos_;
        open_.pop_back();
        walk_.end();
        return true;
    }

    // Text up to the next markup: allowed characters, references of the subset, no "]]>".
    bool text()
    {
        while (pos_ < n_ && s_[pos_] != u'<') {
            const char16_t c = s_[pos_];
            if (c == u'&') {
                if (reference(pos_) == 0)
                    return false;
            } else if (c == u']' && startsWith(u"]]>")) {
                return false;
            } else if (!character(pos_)) {
                return false;
            }
        }
        return true;
    }

    bool rootElement()
    {
        open_.clear();
        do {
            if (pos_ >= n_)
                return false;
            if (s_[pos_] != u'<') {
                if (!text())
                    return false;
                continue;
            }
            const char16_t next = pos_ + 1 < n_ ? s_[pos_ + 1] : u'\0';
            bool ok = false;
            if (next == u'/') {
                ok = endTag();
            } else if (isNameStart(next)) {
                bool empty = false;
                ok = startTag(empty);
            } else if (startsWith(u"<!--")) {
                ok = comment();
            }
            if (!ok)
                return false;
        } while (!open_.empty());
        return true;
    }

    const char16_t* s_;
    qsizetype n_;
    qsizetype pos_ = 0;
    bool gbk_;
    Walk& walk_;
    std::vector<QStringView> open_;
    std::vector<XmlAttribute> attributes_;
    std::vector<QString> scratch_;
};

} // namespace

SectionsRead ReadSections(QByteArrayView document, std::span<const QLatin1StringView> names,
                          const SectionEvents& events, XmlReader reader)
{
    const bool gbkDocument = isGbkName(declaredEncoding(document));
    if (reader == XmlReader::Own) {
        QString text;
        bool decoded = true;
        if (gbkDocument) {
            text = gbk::decode(document);
        } else {
            QStringDecoder utf8(QStringDecoder::Utf8);
            text = utf8.decode(document);
            decoded = !utf8.hasError();
        }
        if (decoded) {
            Walk walk(names, events);
            if (OwnReader(text, gbkDocument, walk).read())
                return {true, QString(), XmlReader::Own};
        }
        if (events.restart)
            events.restart();
    }
    Walk walk(names, events);
    return readWithQt(document, gbkDocument, walk);
}

} // namespace catalogue
