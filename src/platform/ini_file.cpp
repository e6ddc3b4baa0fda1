/*
 * Holds an INI file in memory as its plain list of lines and works on those lines directly, with
 * no parsed table beside them. The constructor settles the encoding, and parse() settles the line
 * end and splits the text. Reads and writes then find the section header first and the key between
 * it and the next header, scanning afresh each time, so line numbers stay valid only until the
 * next insertion. setString() changes memory alone; save() joins the lines again with the encoding
 * and line end found at load.
 */
#include "ini_file.h"

#include "file_sink.h"

#include "ansi_codec.h"

#include <QFile>

#include <algorithm>

namespace platform {

IniFile::IniFile(QString path) : m_path(std::move(path))
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    // A file that cannot be opened never gets here: it leaves no lines and the defaults, ANSI with
    // CRLF, for a later save().
    m_fileExists = true;
    QByteArray bytes = file.readAll();
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        m_encoding = Encoding::Utf8Bom;
        // The mark must go before parsing, or it would stick to the first line and hide a section
        // header there.
        bytes.remove(0, 3);
        parse(QString::fromUtf8(bytes));
    } else if (ansi::isValidUtf8(bytes) && std::any_of(bytes.cbegin(), bytes.cend(), [](char c) { return c & 0x80; })) {
        // Valid UTF-8 with something beyond ASCII: written by a UTF-8 editor.
        m_encoding = Encoding::Utf8;
        parse(QString::fromUtf8(bytes));
    } else {
        // Pure ASCII also comes here and stays ANSI, so an accent added later is encoded as ANSI
        // on saving.
        parse(ansi::decode(bytes));
    }
}

void IniFile::parse(const QString &text)
{
    const qsizetype crlf = text.indexOf(QLatin1String("\r\n"));
    const qsizetype lf = text.indexOf(QLatin1Char('\n'));
    const qsizetype cr = text.indexOf(QLatin1Char('\r'));
    // True when the first CR belongs to a CRLF: in "a\r\nb" both positions are 1. Text without a
    // line end keeps the CRLF default.
    if (crlf >= 0 && crlf == cr)
        m_lineEnd = QStringLiteral("\r\n");
    else if (lf >= 0 && (cr < 0 || lf < cr))
        m_lineEnd = QStringLiteral("\n");
    else if (cr >= 0)
        m_lineEnd = QStringLiteral("\r");

    // Every kind of line end counts, also mixed in one file.
    QString normalised = text;
    // CRLF has to be replaced first; otherwise its CR would become a second LF and add a blank
    // line after each line.
    normalised.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    m_endsWithLineEnd = normalised.isEmpty() || normalised.endsWith(QLatin1Char('\n'));
    // Drops one final line end so that split() adds no empty last line: "a\nb\n" gives two lines,
    // and save() puts the end back.
    if (normalised.endsWith(QLatin1Char('\n')))
        normalised.chop(1);
    m_lines = normalised.isEmpty() ? QStringList() : normalised.split(QLatin1Char('\n'));
}

QString IniFile::sectionName(const QString &line, bool *isHeader)
{
    const QString t = line.trimmed();
    *isHeader = t.startsWith(QLatin1Char('['));
    if (!*isHeader)
        return {};
    const qsizetype close = t.indexOf(QLatin1Char(']'));
    // In "[Dados]" the bracket closes at 6, so five characters are taken from position 1. Without
    // a closing bracket the rest of the line is the name.
    return (close < 0 ? t.mid(1) : t.mid(1, close - 1)).trimmed();
}

bool IniFile::splitKey(const QString &line, QString *key, QString *value)
{
    // Only the first "=" splits the line, so "a=b=c" gives the key "a" and the value "b=c".
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    if (eq < 0)
        return false;
    const QString k = line.left(eq).trimmed();
    if (k.isEmpty() || k.startsWith(QLatin1Char(';')))
        return false;
    *key = k;
    *value = line.mid(eq + 1).trimmed();
    return true;
}

// The first matching header wins; a repeated section further down is not reached.
int IniFile::findSection(const QString &section) const
{
    for (int i = 0; i < m_lines.size(); ++i) {
        bool header = false;
        const QString name = sectionName(m_lines[i], &header);
        if (header && name.compare(section.trimmed(), Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

int IniFile::sectionEnd(int headerLine) const
{
    for (int i = headerLine + 1; i < m_lines.size(); ++i) {
        bool header = false;
        sectionName(m_lines[i], &header);
        if (header)
            return i;
    }
    return int(m_lines.size());
}

int IniFile::findKey(int headerLine, const QString &key) const
{
    const int end = sectionEnd(headerLine);
    QString k, v;
    for (int i = headerLine + 1; i < end; ++i)
        if (splitKey(m_lines[i], &k, &v) && k.compare(key.trimmed(), Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString IniFile::readString(const QString &section, const QString &key, const QString &defaultValue) const
{
    const int header = findSection(section);
    if (header < 0)
        return defaultValue;
    const int line = findKey(header, key);
    QString k, v;
    if (line < 0 || !splitKey(m_lines[line], &k, &v))
        return defaultValue;
    return v;
}

bool IniFile::sectionExists(const QString &section) const { return findSection(section) >= 0; }

bool IniFile::valueExists(const QString &section, const QString &key) const
{
    const int header = findSection(section);
    return header >= 0 && findKey(header, key) >= 0;
}

QStringList IniFile::keys(const QString &section) const
{
    QStringList out;
    const int header = findSection(section);
    if (header < 0)
        return out;
    const int end = sectionEnd(header);
    QString k, v;
    for (int i = header + 1; i < end; ++i)
        if (splitKey(m_lines[i], &k, &v))
            out << k;
    return out;
}

void IniFile::setString(const QString &section, const QString &key, const QString &value)
{
    int header = findSection(section);
    if (header < 0) {
        if (!m_lines.isEmpty() && !m_lines.last().trimmed().isEmpty())
            m_lines << QString();
        m_lines << QLatin1Char('[') + section + QLatin1Char(']');
        m_lines << key + QLatin1Char('=') + value;
        return;
    }
    const int line = findKey(header, key);
    if (line >= 0) {
        // Keep the key as spelled in the file; only the value changes.
        const QString &old = m_lines[line];
        // "Porta = 1" set to 2 becomes "Porta =2": everything up to the "=" stays, and the blanks
        // after it go with the old value.
        m_lines[line] = old.left(old.indexOf(QLatin1Char('=')) + 1) + value;
        return;
    }
    int insertAt = sectionEnd(header);
    // Steps back over the blank lines that separate sections, so the key joins the others: with
    // the header at 0, a key at 1, a blank at 2 and the next header at 3, it goes in at 2.
    while (insertAt > header + 1 && m_lines[insertAt - 1].trimmed().isEmpty())
        --insertAt;
    m_lines.insert(insertAt, key + QLatin1Char('=') + value);
}

bool IniFile::save(QString *error)
{
    QString text = m_lines.join(m_lineEnd);
    if (m_endsWithLineEnd && !m_lines.isEmpty())
        text += m_lineEnd;

    QByteArray bytes;
    if (m_encoding == Encoding::Ansi) {
        bool ok = true;
        bytes = ansi::encode(text, &ok);
        // A character the ANSI encoding lacks stops the save before the file is touched; the
        // changed value stays in memory.
        if (!ok) {
            if (error)
                *error = QStringLiteral("O arquivo %1 não comporta um dos caracteres informados.").arg(m_path);
            return false;
        }
    } else {
        bytes = (m_encoding == Encoding::Utf8Bom ? QByteArray("\xEF\xBB\xBF") : QByteArray()) + text.toUtf8();
    }

    FileSink file(m_path);
    file.write(bytes);
    if (!file.commit()) {
        if (error)
            *error = QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(m_path, file.errorString());
        return false;
    }
    m_fileExists = true;
    return true;
}

bool IniFile::writeString(const QString &section, const QString &key, const QString &value, QString *error)
{
    setString(section, key, value);
    return save(error);
}

} // namespace platform
