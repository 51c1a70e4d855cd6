#include "platform/ini_file.h"

#include "core/gbk.h"

#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <deque>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

constexpr qsizetype kMaxValueBytes = 1023; // the reader's 1024-byte buffer less its NUL

bool isBlank(char ch)
{
    return ch == ' ' || ch == '\t';
}
bool isLeadByte(char ch)
{
    const auto b = static_cast<unsigned char>(ch);
    return b >= 0x81 && b <= 0xfe;
}

// Byte range [begin, end) with the blanks at both ends left out.
void trim(const QByteArray& bytes, qsizetype& begin, qsizetype& end)
{
    while (begin < end && isBlank(bytes[begin]))
        ++begin;
    while (end > begin && isBlank(bytes[end - 1]))
        --end;
}

char foldedLetter(char ch)
{
    return ch >= 'A' && ch <= 'Z' ? char(ch - 'A' + 'a') : ch;
}

// GBK names compared with ASCII letters folded; both bytes of a double-byte character are
// compared exactly (its trail byte may look like an ASCII letter).
bool sameName(QByteArrayView a, QByteArrayView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (isLeadByte(a[i]) && i + 1 < a.size()) {
            if (a[i] != b[i] || a[i + 1] != b[i + 1])
                return false;
            ++i;
            continue;
        }
        if (foldedLetter(a[i]) != foldedLetter(b[i]))
            return false;
    }
    return true;
}

// The name as sameName sees it: two names are the same exactly when these bytes are equal.
QByteArray foldedName(QByteArrayView name)
{
    QByteArray folded(name.data(), name.size());
    for (qsizetype i = 0; i < folded.size(); ++i) {
        if (isLeadByte(folded[i]) && i + 1 < folded.size())
            ++i;
        else
            folded[i] = foldedLetter(folded[i]);
    }
    return folded;
}

QByteArray oneLine(QByteArray bytes)
{
    for (char& ch : bytes)
        if (ch == '\r' || ch == '\n')
            ch = ' ';
    return bytes;
}

// A section or key name as it goes into the file: GBK, no blanks around it, no line breaks.
QByteArray nameBytes(const QString& name)
{
    const QByteArray bytes = oneLine(gbk::encode(name));
    qsizetype begin = 0, end = bytes.size();
    trim(bytes, begin, end);
    return bytes.sliced(begin, end - begin);
}

// The file's content split into lines, each classified once.
class IniText {
public:
    enum class Kind { Other, Header, Entry };
    struct Line {
        qsizetype begin = 0;     // first byte
        qsizetype end = 0;       // end of the content, before the line break and any CR
        qsizetype next = 0;      // start of the next line
        Kind kind = Kind::Other; // comments, blank lines and keys without '=' are Other
        qsizetype nameBegin = 0, nameEnd = 0;
        qsizetype valueBegin = 0; // just after the '=' of an entry
    };
    struct Section {
        std::size_t header;    // index of the header line
        std::size_t afterLast; // index one past the section's last line
    };

    explicit IniText(const QByteArray& bytes) : bytes_(bytes)
    {
        lines_.reserve(static_cast<std::size_t>(bytes.count('\n')) + 1);
        for (qsizetype pos = 0; pos < bytes.size();) {
            Line line;
            line.begin = pos;
            const qsizetype newline = bytes.indexOf('\n', pos);
            line.next = newline < 0 ? bytes.size() : newline + 1;
            line.end = newline < 0 ? bytes.size() : newline;
            while (line.end > line.begin && bytes[line.end - 1] == '\r')
                --line.end;
            classify(line);
            lines_.push_back(line);
            pos = line.next;
        }
    }

    const Line& line(std::size_t i) const { return lines_[i]; }
    bool endsWithBreak(const Line& l) const
    {
        return l.next > l.begin && bytes_[l.next - 1] == '\n';
    }

    std::optional<Section> findSection(QByteArrayView name) const
    {
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            if (lines_[i].kind != Kind::Header || !sameName(nameOf(lines_[i]), name))
                continue;
            std::size_t j = i + 1;
            while (j < lines_.size() && lines_[j].kind != Kind::Header)
                ++j;
            return Section{i, j};
        }
        return std::nullopt;
    }

    std::optional<std::size_t> findKey(const Section& section, QByteArrayView key) const
    {
        for (std::size_t i = section.header + 1; i < section.afterLast; ++i)
            if (lines_[i].kind == Kind::Entry && sameName(nameOf(lines_[i]), key))
                return i;
        return std::nullopt;
    }

    // The line after which a new key of the section goes: its last key, else its header.
    std::size_t lastKeyOrHeader(const Section& section) const
    {
        for (std::size_t i = section.afterLast; i-- > section.header + 1;)
            if (lines_[i].kind == Kind::Entry)
                return i;
        return section.header;
    }

    // The line break the file already uses; a new file gets CRLF, as the program's data files have.
    QByteArray lineBreak() const
    {
        if (bytes_.contains("\r\n"))
            return "\r\n";
        return bytes_.contains('\n') ? "\n" : "\r\n";
    }

    QByteArrayView nameOf(const Line& l) const
    {
        return QByteArrayView(bytes_).sliced(l.nameBegin, l.nameEnd - l.nameBegin);
    }

private:
    void classify(Line& line) const
    {
        qsizetype begin = line.begin, end = line.end;
        trim(bytes_, begin, end);
        if (begin == end || bytes_[begin] == ';')
            return;
        if (bytes_[begin] == '[') {
            const qsizetype close = bytes_.lastIndexOf(']', end - 1);
            if (close > begin) {
                line.kind = Kind::Header;
                line.nameBegin = begin + 1;
                line.nameEnd = close;
                trim(bytes_, line.nameBegin, line.nameEnd);
                return;
            }
        }
        const qsizetype equals = bytes_.indexOf('=', begin);
        if (equals < 0 || equals >= end)
            return;
        line.kind = Kind::Entry;
        line.nameBegin = begin;
        line.nameEnd = equals;
        trim(bytes_, line.nameBegin, line.nameEnd);
        line.valueBegin = equals + 1;
    }

    const QByteArray& bytes_;
    std::vector<Line> lines_;
};

// The file's bytes; empty for a missing file; nothing when it exists but cannot be read, in which
// case it must not be replaced.
std::optional<QByteArray> readFile(const QString& path)
{
    if (path.isEmpty())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (file.exists())
            return std::nullopt;
        return QByteArray();
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

// Replaces the file atomically; any failure leaves the old file (or none) in place.
void replaceFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return;
    }
    file.commit();
}

// The file's bytes with key=value written into the section, as one WriteIniKey call leaves them;
// eol is the line break a new line gets.
QByteArray withKey(const QByteArray& bytes, const QByteArray& section, const QByteArray& key,
                   const QByteArray& value, const QByteArray& eol)
{
    QByteArray updated = bytes;
    const IniText text(bytes);
    if (auto sec = text.findSection(section)) {
        if (auto found = text.findKey(*sec, key)) {
            const IniText::Line& line = text.line(*found);
            updated.replace(line.valueBegin, line.end - line.valueBegin, value);
        } else {
            const IniText::Line& anchor = text.line(text.lastKeyOrHeader(*sec));
            if (!text.endsWithBreak(anchor)) // the file's last line
                updated.insert(anchor.next, eol + key + '=' + value);
            else
                updated.insert(anchor.next, key + '=' + value + eol);
        }
    } else {
        if (!updated.isEmpty() && !updated.endsWith('\n'))
            updated += eol;
        updated += '[' + section + ']' + eol + key + '=' + value + eol;
    }
    return updated;
}

// A key that stays one entry of its section when written: not empty, and neither an '=' in it
// nor a first '[' or ';' that would make its line read back as another key, a header or a comment.
bool isPlainKey(const QByteArray& key)
{
    return !key.isEmpty() && !key.contains('=') && key[0] != '[' && key[0] != ';';
}

// A section's lines, header first, with plain keys written into them in one pass: they end as
// withKey leaves them one key after another. Nothing when the lines do not begin the section.
std::optional<QByteArray> withPlainKeys(const QByteArray& lines, const QByteArray& section,
                                        const QList<std::pair<QByteArray, QByteArray>>& entries,
                                        const QByteArray& eol)
{
    const IniText text(lines);
    const auto sec = text.findSection(section);
    if (!sec)
        return std::nullopt;
    struct Piece {
        QByteArray bytes;                       // the whole line with its break
        qsizetype valueBegin = 0, valueEnd = 0; // of an entry
    };
    // The section's lines as they are, and the keys added to it: those follow its last entry (the
    // header when it has none) in the order they came.
    std::vector<Piece> pieces;
    pieces.reserve(sec->afterLast);
    std::size_t anchor = sec->header;
    for (std::size_t i = 0; i < sec->afterLast; ++i) {
        const IniText::Line& line = text.line(i);
        Piece piece;
        piece.bytes = lines.sliced(line.begin, line.next - line.begin);
        if (i > sec->header && line.kind == IniText::Kind::Entry) {
            piece.valueBegin = line.valueBegin - line.begin;
            piece.valueEnd = line.end - line.begin;
            anchor = i;
        }
        pieces.push_back(std::move(piece));
    }
    std::deque<Piece> added;
    // The first entry of each name, by its folded name.
    std::unordered_map<QByteArray, Piece*> byName;
    for (std::size_t i = sec->header + 1; i < pieces.size(); ++i) {
        const IniText::Line& line = text.line(i);
        if (line.kind == IniText::Kind::Entry)
            byName.try_emplace(foldedName(text.nameOf(line)), &pieces[i]);
    }
    for (const auto& entry : entries) {
        const QByteArray& key = entry.first;
        const QByteArray& value = entry.second;
        auto [found, isNew] = byName.try_emplace(foldedName(key), nullptr);
        if (!isNew) {
            Piece& piece = *found->second;
            piece.bytes.replace(piece.valueBegin, piece.valueEnd - piece.valueBegin, value);
            piece.valueEnd = piece.valueBegin + value.size();
            continue;
        }
        Piece& last = added.empty() ? pieces[anchor] : added.back();
        Piece next{key + '=' + value, key.size() + 1, key.size() + 1 + value.size()};
        if (!last.bytes.endsWith('\n')) // the file's last line
            last.bytes += eol;
        else
            next.bytes += eol;
        added.push_back(std::move(next));
        found->second = &added.back();
    }
    QByteArray updated;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        updated += pieces[i].bytes;
        if (i == anchor) {
            for (const Piece& piece : added)
                updated += piece.bytes;
        }
    }
    return updated;
}

// The file's bytes with the keys written into the section, as the same withKey calls one after
// another leave them, each with the line break the file has by then.
QByteArray withKeys(const QByteArray& bytes, const QByteArray& section,
                    const QList<std::pair<QByteArray, QByteArray>>& entries)
{
    const IniText text(bytes);
    const QByteArray eol = text.lineBreak();
    // A file with LF breaks that ends in a lone CR gets a CR LF from the first line break written
    // after that CR, and every write after that one breaks its lines with CR LF: such a file takes
    // the keys one at a time.
    if (eol == "\n" && bytes.endsWith('\r')) {
        QByteArray updated = bytes;
        for (const auto& [key, value] : entries)
            updated = withKey(updated, section, key, value, IniText(updated).lineBreak());
        return updated;
    }
    // Otherwise the line break stays the same, and every key lands in the section's lines (a new
    // section is added at the end first): they are written into those lines alone and the rest of
    // the file is kept as it is.
    qsizetype begin = bytes.size(), end = bytes.size();
    QByteArray lines;
    if (const auto sec = text.findSection(section)) {
        begin = text.line(sec->header).begin;
        end = text.line(sec->afterLast - 1).next;
        lines = bytes.sliced(begin, end - begin);
    } else {
        lines = '[' + section + ']' + eol;
        if (!bytes.isEmpty() && !bytes.endsWith('\n'))
            lines.prepend(eol);
    }
    const bool plain = std::all_of(entries.begin(), entries.end(),
                                   [](const auto& entry) { return isPlainKey(entry.first); });
    std::optional<QByteArray> written;
    if (plain)
        written = withPlainKeys(lines, section, entries, eol);
    if (written) {
        lines = *written;
    } else {
        for (const auto& [key, value] : entries)
            lines = withKey(lines, section, key, value, eol);
    }
    QByteArray updated = bytes;
    updated.replace(begin, end - begin, lines);
    return updated;
}

} // namespace

void classIniFile::WriteIniKey(const QString& strSection, const QString& strKey,
                               const QString& strValue)
{
    WriteIniKeys(strSection, {{strKey, strValue}});
}

void classIniFile::WriteIniKeys(const QString& strSection, const QList<IniEntry>& entries)
{
    if (entries.isEmpty())
        return;
    const std::optional<QByteArray> bytes = readFile(iniFileName_);
    if (!bytes)
        return;
    const QByteArray section = nameBytes(strSection);
    QList<std::pair<QByteArray, QByteArray>> encoded;
    for (const IniEntry& entry : entries)
        encoded.append({nameBytes(entry.key), oneLine(gbk::encode(entry.value))});
    const QByteArray updated = withKeys(*bytes, section, encoded);
    if (updated != *bytes)
        replaceFile(iniFileName_, updated);
}

QString classIniFile::GetIniKey(const QString& strSection, const QString& strKey) const
{
    const std::optional<QByteArray> bytes = readFile(iniFileName_);
    if (!bytes || bytes->isEmpty())
        return {};
    const IniText text(*bytes);
    const auto sec = text.findSection(nameBytes(strSection));
    if (!sec)
        return {};
    const auto found = text.findKey(*sec, nameBytes(strKey));
    if (!found)
        return {};

    const IniText::Line& line = text.line(*found);
    qsizetype begin = line.valueBegin;
    while (begin < line.end && isBlank((*bytes)[begin]))
        ++begin;
    QByteArray value;
    for (qsizetype i = begin; i < line.end; ++i)
        if ((*bytes)[i] != '\0')
            value += (*bytes)[i];

    // At most 1023 bytes, cut before a double-byte character that does not fit whole.
    qsizetype keep = 0;
    while (keep < value.size()) {
        const qsizetype width = isLeadByte(value[keep]) && keep + 1 < value.size() ? 2 : 1;
        if (keep + width > kMaxValueBytes)
            break;
        keep += width;
    }
    value.truncate(keep);
    return gbk::decode(value);
}

void classIniFile::DelIniKey(const QString& SectionName, const QString& KeyWord)
{
    const std::optional<QByteArray> bytes = readFile(iniFileName_);
    if (!bytes || bytes->isEmpty())
        return;
    const IniText text(*bytes);
    const auto sec = text.findSection(nameBytes(SectionName));
    if (!sec)
        return;
    const auto found = text.findKey(*sec, nameBytes(KeyWord));
    if (!found)
        return;
    const IniText::Line& line = text.line(*found);
    QByteArray updated = *bytes;
    updated.remove(line.begin, line.next - line.begin);
    replaceFile(iniFileName_, updated);
}

void classIniFile::DelIniSec(const QString& SectionName)
{
    const std::optional<QByteArray> bytes = readFile(iniFileName_);
    if (!bytes || bytes->isEmpty())
        return;
    const IniText text(*bytes);
    const auto sec = text.findSection(nameBytes(SectionName));
    if (!sec)
        return;
    const qsizetype begin = text.line(sec->header).begin;
    const qsizetype end = text.line(sec->afterLast - 1).next;
    QByteArray updated = *bytes;
    updated.remove(begin, end - begin);
    replaceFile(iniFileName_, updated);
}
