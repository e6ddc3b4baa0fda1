/*
 * Turns a device's bytes into numbered lines without their breaks. Both public readers call
 * lerBytes, which looks for a byte-order mark before the first line, and then fimDeLinha. A UTF-16
 * file is split into a list in memory up front; any other is read from the device as lines are
 * asked for. The device is held by pointer only, so it must outlive the reader.
 */
#include "leitor_linhas.h"

#include "ansi_codec.h"

#include <QIODevice>
#include <QStringDecoder>

namespace engine {

LeitorLinhas::LeitorLinhas(QIODevice *device) : m_device(device) {}

bool LeitorLinhas::inicio()
{
    m_iniciado = true;
    // Peeking leaves the bytes in place, so a file without a mark still starts at its first byte.
    const QByteArray marca = m_device->peek(3);
    if (marca.startsWith("\xEF\xBB\xBF")) {
        m_device->skip(3);
        m_posicao = 3;
    } else if (marca.startsWith("\xFF\xFE") || marca.startsWith("\xFE\xFF")) {
        m_utf16 = true;
        const QByteArray bytes = m_device->readAll();
        QStringDecoder decoder(marca.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        const QString texto = decoder.decode(bytes.mid(2));
        // The whole file is consumed here, so posicao() gives the full size from the first line
        // on.
        m_posicao = bytes.size();
        qsizetype de = 0;
        while (de < texto.size()) {
            const qsizetype lf = texto.indexOf(QLatin1Char('\n'), de);
            // Each piece keeps its "\n" for fimDeLinha: "a\nb" becomes "a\n" and "b".
            const qsizetype ate = lf < 0 ? texto.size() : lf + 1;
            m_linhasUtf16 << texto.mid(de, ate - de);
            de = ate;
        }
    }
    return true;
}

bool LeitorLinhas::lerBytes(QByteArray *bytes, bool *utf8)
{
    if (!m_iniciado)
        inicio();
    if (m_utf16) {
        if (m_proximaUtf16 >= m_linhasUtf16.size())
            return false;
        *bytes = m_linhasUtf16.at(m_proximaUtf16++).toUtf8();
        *utf8 = true;
    } else {
        if (m_device->atEnd())
            return false;
        *bytes = m_device->readLine();
        if (bytes->isEmpty()) {
            // readLine gives nothing only when the device failed.
            m_erro = m_device->errorString();
            return false;
        }
        m_posicao += bytes->size();
        *utf8 = platform::ansi::isValidUtf8(*bytes);
    }
    // Reached only when a line was obtained, so the end or a failure leaves the number unchanged.
    ++m_numero;
    return true;
}

void LeitorLinhas::fimDeLinha(QByteArray *bytes)
{
    m_terminada = bytes->endsWith('\n');
    if (m_terminada)
        bytes->chop(1);
    // Tested after the LF is gone, so "x\r\n" becomes "x"; a CR ending an unterminated last line
    // is dropped too.
    if (bytes->endsWith('\r'))
        bytes->chop(1);
}

bool LeitorLinhas::proxima(QString *linha)
{
    QByteArray bytes;
    bool utf8 = true;
    if (!lerBytes(&bytes, &utf8))
        return false;
    fimDeLinha(&bytes);
    *linha = utf8 ? QString::fromUtf8(bytes) : platform::ansi::decode(bytes);
    return true;
}

bool LeitorLinhas::proximaUtf8(QByteArray *linha)
{
    bool utf8 = true;
    if (!lerBytes(linha, &utf8))
        return false;
    fimDeLinha(linha);
    if (!utf8)
        *linha = platform::ansi::decode(*linha).toUtf8();
    return true;
}

} // namespace engine
