#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QIODevice;

namespace engine {

/// Reads a record file one line at a time, so a large file is never held
/// whole. Each line is decoded on its own: a line of valid UTF-8 as UTF-8,
/// any other as Windows ANSI, so a few stray bytes garble only their own line.
/// A UTF-8 byte-order mark is skipped; a file with a UTF-16 byte-order mark
/// (rare: an editor's choice) is decoded whole by that mark.
class LeitorLinhas {
public:
    explicit LeitorLinhas(QIODevice *device);

    /// The next line without its line break (LF or CR LF); false at the end
    /// of the file or when reading fails (see erro()).
    bool proxima(QString *linha);
    /// The same, as UTF-8 bytes: a line of valid UTF-8 as read, any other
    /// converted, so most lines are never turned into a QString.
    bool proximaUtf8(QByteArray *linha);
    /// 1-based number of the line last read.
    int numero() const { return m_numero; }
    /// Whether the line last read ended with a line break. Every line of a
    /// generated file does: one without is the cut end of a file.
    bool terminada() const { return m_terminada; }
    /// Bytes of the file consumed so far.
    qint64 posicao() const { return m_posicao; }
    /// The device's error text when reading failed; empty otherwise.
    QString erro() const { return m_erro; }

private:
    bool inicio();
    /// The next line's raw bytes with its line break (UTF-16 files: converted
    /// to UTF-8); false at the end or on a failure.
    bool lerBytes(QByteArray *bytes, bool *utf8);
    void fimDeLinha(QByteArray *bytes);

    QIODevice *m_device;
    bool m_iniciado = false;
    bool m_utf16 = false;
    QStringList m_linhasUtf16; ///< each with its "\n" when it had one
    qsizetype m_proximaUtf16 = 0;
    int m_numero = 0;
    bool m_terminada = true;
    qint64 m_posicao = 0;
    QString m_erro;
};

} // namespace engine
