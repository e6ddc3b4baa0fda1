#pragma once

#include <QString>
#include <QStringList>

namespace platform {

/// An INI file as the product's Windows programs read and write it:
/// sections and keys are found without regard to letter case, values come back
/// as written (only the blanks around them are dropped: no escapes, no lists),
/// a missing key gives the caller's default, and writing changes only the line
/// of that key, keeping comments, order, line ends and encoding of the rest.
/// Files are Windows-1252 unless they carry a UTF-8 byte-order mark or are
/// valid UTF-8 with accented text.
class IniFile {
public:
    /// Loads `path` when it exists; a missing file reads as empty.
    explicit IniFile(QString path);

    const QString &path() const { return m_path; }
    bool fileExists() const { return m_fileExists; }

    QString readString(const QString &section, const QString &key, const QString &defaultValue = {}) const;
    bool sectionExists(const QString &section) const;
    bool valueExists(const QString &section, const QString &key) const;
    /// Key names of a section, in file order.
    QStringList keys(const QString &section) const;

    /// Changes a value in memory (adds the key or section when missing).
    void setString(const QString &section, const QString &key, const QString &value);
    /// Writes the file under a temporary name and renames it into place.
    /// On failure nothing is changed on disk and `error` tells why.
    bool save(QString *error = nullptr);
    /// setString + save, as the product writes a key.
    bool writeString(const QString &section, const QString &key, const QString &value, QString *error = nullptr);

private:
    enum class Encoding { Ansi, Utf8, Utf8Bom };
    struct Entry {
        QString key;   // empty for a section header, comment or blank line
        QString value;
    };

    void parse(const QString &text);
    int findSection(const QString &section) const;            // header line index, -1 when missing
    int sectionEnd(int headerLine) const;                      // first line after the section
    int findKey(int headerLine, const QString &key) const;     // line index, -1 when missing
    static QString sectionName(const QString &line, bool *isHeader);
    static bool splitKey(const QString &line, QString *key, QString *value);

    QString m_path;
    bool m_fileExists = false;
    Encoding m_encoding = Encoding::Ansi;
    QString m_lineEnd = QStringLiteral("\r\n");
    bool m_endsWithLineEnd = true;
    QStringList m_lines;
};

} // namespace platform
