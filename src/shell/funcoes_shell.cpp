/*
 * Provides shared text, number, dialog and file helpers as free functions that keep no state
 * between calls. ParaAnsi underlies the text side: dialogs pass their message through it, and
 * several text helpers apply it before they trim, cut or change case. Formatar takes rounded
 * digits and fits them to a mask as plain text, while CalculaC3 works on what OnlyDigit leaves. A
 * file that cannot be read for counting surfaces as AppError.
 */
#include "funcoes_shell.h"

#include "ansi_codec.h"
#include "app_errors.h"
#include "decimal_round.h"
#include "message_sink.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace shell {

QString ParaAnsi(const QString &text)
{
    // A text that already fits skips the round trip; otherwise encoding and decoding again is what
    // swaps the unsupported characters.
    if (platform::ansi::canEncode(text))
        return text;
    return platform::ansi::decode(platform::ansi::encode(text));
}

// ---- Message dialogs -------------------------------------------------------

QString DialogCaption(DialogKind kind)
{
    switch (kind) {
    case DialogKind::Warning: return QStringLiteral("Aviso");
    case DialogKind::Error: return QStringLiteral("Erro");
    case DialogKind::Information: return QStringLiteral("Informação");
    case DialogKind::Confirmation: return QStringLiteral("Confirmação");
    case DialogKind::Custom: break;
    }
    return QCoreApplication::applicationName();
}

namespace {

MessageIcon iconOf(DialogKind kind)
{
    switch (kind) {
    case DialogKind::Warning: return MessageIcon::Warning;
    case DialogKind::Error: return MessageIcon::Error;
    case DialogKind::Information: return MessageIcon::Information;
    case DialogKind::Confirmation: return MessageIcon::Question;
    case DialogKind::Custom: break;
    }
    return MessageIcon::None;
}

UserMessage dialogMessage(const QString &message, DialogKind kind)
{
    return {DialogCaption(kind), ParaAnsi(message), iconOf(kind), true};
}

} // namespace

void uniShowMessage(const QString &message, DialogKind kind)
{
    messageSink().show(dialogMessage(message, kind));
}

MessageButton uniPERGUNTA(const QString &message, DialogKind kind, const QList<MessageButton> &buttons,
                          MessageButton defaultButton)
{
    // The buttons are a set: each once, in the platform's order.
    QList<MessageButton> set;
    // None and repeated buttons are dropped here; the default button is passed on as given,
    // without a check that it is in the set.
    for (MessageButton b : buttons)
        if (b != MessageButton::None && !set.contains(b))
            set.append(b);
    // Sorting goes by enumerator value, so the values in MessageButton decide the order the sink
    // receives.
    std::sort(set.begin(), set.end());
    return messageSink().ask({dialogMessage(message, kind), set, defaultButton});
}

// ---- Numbers ---------------------------------------------------------------

double Arredonda(double value, int decimais)
{
    return arredondaValor(value, decimais);
}

QString Formatar(double value, const QString &mask)
{
    // The decimals are the characters after the first comma: "###.###.##0,00" gives 14 - 11 - 1 =
    // 2.
    const qsizetype virgula = mask.indexOf(u',');
    const int d = virgula < 0 ? 0 : int(mask.size() - virgula - 1);

    // The number as the Brazilian format writes it, keeping digits, "-" and ",".
    const DecimalFixo f = arredondaDecimal(value, d);
    const QString escrito = f.finito ? f.texto(u',') : f.especial;
    QString r;
    for (QChar c : escrito)
        if ((c >= u'0' && c <= u'9') || c == u'-' || c == u',')
            r += c;
    if (!r.contains(u','))
        r += u',';
    // Eleven zeros can fill up to eleven missing decimals; the cut then leaves d characters after
    // the comma.
    r += QStringLiteral("00000000000");
    r.truncate(r.indexOf(u',') + 1 + d);

    // Dots of the mask, from the right.
    qsizetype pos = r.size();
    // pos steps left over one character of the number for each mask character that is not a dot.
    // With 1234.5 and "###.###.##0,00", "1234,50" gets its dot at index 1 and becomes "1.234,50";
    // the loop ends once pos reaches 0, so no dot is put in front of the number.
    for (qsizetype m = mask.size() - 1; m >= 0 && pos > 0; --m) {
        if (mask.at(m) == u'.')
            r.insert(pos, u'.');
        else
            --pos;
    }

    if (r.size() < mask.size())
        r.prepend(QString(mask.size() - r.size(), u' '));

    // "-.123,45" becomes " -123,45".
    qsizetype primeiro = 0;
    while (primeiro < r.size() && r.at(primeiro) == u' ')
        ++primeiro;
    // The minus takes up a digit place in the loop above, so -123.45 arrives here as "-.123,45";
    // rewriting the pair removes the dot and keeps the width.
    if (primeiro + 1 < r.size() && r.at(primeiro) == u'-' && r.at(primeiro + 1) == u'.') {
        r[primeiro] = u' ';
        r[primeiro + 1] = u'-';
    }
    return r;
}

QString CalculaC3(const QString &text)
{
    const QString d = OnlyDigit(text);
    const qsizetype l = d.size();
    // Kept modulo 11 so any length is safe.
    qint64 soma = 0;
    // Weights fall from L+1 to 2: "123" gives 1*4 + 2*3 + 3*2 = 16, reduced to 5, then 50 mod 11 =
    // 6 and the digit "6".
    for (qsizetype i = 0; i < l; ++i) {
        const qint64 peso = (l + 1 - i) % 11;
        soma = (soma + (d.at(i).unicode() - u'0') * peso) % 11;
    }
    // The last mod 10 turns a remainder of 10 into 0; a text without digits also yields "0".
    return QString(QChar(u'0' + int((soma * 10) % 11 % 10)));
}

// ---- Texts -----------------------------------------------------------------

bool Empty(const QString &text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c == u' '; });
}

QString AllTrim(const QString &text)
{
    QString out = ParaAnsi(text);
    out.remove(u' ');
    return out;
}

QString OnlyDigit(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text)
        if (c >= u'0' && c <= u'9')
            out += c;
    return out;
}

bool IsDigit(const QString &text)
{
    return !text.isEmpty() && QStringLiteral("0123456789").contains(text);
}

QString Upper(const QString &text)
{
    QString out = ParaAnsi(text);
    for (QChar &c : out)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - (u'a' - u'A'));
    return out;
}

QString Right(const QString &text, int count)
{
    // QString::right returns the whole text for a negative count, so the count is clamped first.
    return ParaAnsi(text).right(std::max(count, 0));
}

QString StrZero(const QString &text, int size)
{
    if (size <= 0)
        return {};
    // Excess digits are lost on the left: "12.345" at size 4 gives "2345", while "7" at size 3
    // gives "007".
    const QString d = OnlyDigit(text);
    return (d.size() < size ? QString(size - d.size(), u'0') + d : d).right(size);
}

QString Replic(int count, QChar character)
{
    if (count <= 0)
        return {};
    return ParaAnsi(QString(count, character));
}

QString IifStr(bool condition, const QString &whenTrue, const QString &whenFalse)
{
    return ParaAnsi(condition ? whenTrue : whenFalse);
}

// ---- Files -----------------------------------------------------------------

int QuantasLin(const QString &fileName)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        throw AppError(QStringLiteral("Erro de E/S ao abrir o arquivo %1: %2").arg(fileName, f.errorString()));
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        throw AppError(QStringLiteral("Erro de E/S ao ler o arquivo %1: %2").arg(fileName, f.errorString()));

    int linhas = 0;
    bool aberta = false; // characters after the last line ending
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes.at(i);
        if (c == '\n' || c == '\r') {
            ++linhas;
            aberta = false;
            // The LF of a CR LF pair is skipped so the pair counts once: "a", CR LF, "b" makes 2
            // lines.
            if (c == '\r' && i + 1 < bytes.size() && bytes.at(i + 1) == '\n')
                ++i;
        } else {
            aberta = true;
        }
    }
    return aberta ? linhas + 1 : linhas;
}

void ApagaArquivos(const QString &wildcardPath)
{
    const QFileInfo info(QDir::fromNativeSeparators(wildcardPath));
    QDir pasta(info.path());
    pasta.setNameFilters({info.fileName()}); // one pattern, blanks and all
    pasta.setFilter(QDir::Files | QDir::Hidden);
    for (const QString &nome : pasta.entryList())
        QFile::remove(pasta.filePath(nome));
}

} // namespace shell
