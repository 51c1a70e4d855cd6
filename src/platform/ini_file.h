#pragma once
// One INI file, read and written with the rules of the Windows private-profile functions that the
// program's files were made for:
//
// - The file is GBK text. Lines are "[section]", "key=value", comments starting with ';' and
//   blank lines; a line that is none of these (a key without '=') is ignored.
// - Section and key names are matched without regard to the case of ASCII letters, after blanks
//   around them are dropped; the first matching section, and in it the first matching key, wins.
// - A value is read without its leading blanks (blanks at its end stay), at most 1023 bytes of it
//   (never half of a double-byte character), with NUL bytes left out. A missing file, section or
//   key reads as "".
// - A write changes only the line it concerns and keeps every other byte of the file (other
//   sections, comments, blank lines, order and line breaks). A new key goes after the last key of
//   its section, a new section at the end of the file; the file is created on the first write. A
//   value is stored as given, except that each CR or LF in it is stored as a blank, so that a value
//   can never break the file into lines of its own (the same holds for section and key names).
// - Every write replaces the file atomically (a temporary file in the same folder, then a
//   rename), so a crash leaves either the old or the new file. Keys that belong together are
//   written by one WriteIniKeys call: one replacement, so a reader sees all of them or none. A file
//   that exists but cannot be read is never replaced, and a write into a folder that cannot be
//   written does nothing.
//
// The file is opened, read or written, and closed on every call, so two instances on the same
// file see each other's writes at once.

#include <QList>
#include <QString>

struct IniEntry {
    QString key;
    QString value;
};

class classIniFile {
public:
    // Writes key=value into the section, creating the file, section or key as needed.
    void WriteIniKey(const QString& strSection, const QString& strKey, const QString& strValue);
    // Writes the keys into the section in their order, with one replacement of the file. The file
    // ends byte for byte as the same WriteIniKey calls one after another would leave it.
    void WriteIniKeys(const QString& strSection, const QList<IniEntry>& entries);
    // The key's value, or "" when the key, the section or the file is missing.
    QString GetIniKey(const QString& strSection, const QString& strKey) const;

    // The full path of the file, stored unchanged (empty until set).
    void setINIFileName(const QString& New_IniPath) { iniFileName_ = New_IniPath; }
    QString INIFileName() const { return iniFileName_; }

    // Deletes one key (the first match), or a whole section with all its lines.
    void DelIniKey(const QString& SectionName, const QString& KeyWord);
    void DelIniSec(const QString& SectionName);

private:
    QString iniFileName_;
};
