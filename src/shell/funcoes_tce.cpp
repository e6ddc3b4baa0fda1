/*
 * Converts texts, numbers and dates into fixed-form fields. The text cleaners reduce to
 * Windows-1252, blank out separators, fold accents through one shared table and then upper-case,
 * in that order, because the upper-casing knows ASCII letters only. The padding functions differ
 * in what they clean and in whether they cut a long text, so they are not interchangeable. Dates
 * that are invalid or equal to DataZero are written as "0".
 */
#include "funcoes_tce.h"

#include "app_errors.h"
#include "decimal_round.h"
#include "funcoes_shell.h"

#include <algorithm>
#include <array>

namespace shell {
namespace {

// Windows-1252 accented letters and their plain letters (Latin-1 range, so
// one table indexed by the character).
struct TabelaAcentos {
    std::array<char16_t, 0x100> para{};
    TabelaAcentos()
    {
        for (int c = 0; c < 0x100; ++c)
            para[c] = char16_t(c);
        // Each letter listed must lie below 0x100, since its code indexes the table directly.
        const auto mapa = [this](const char16_t *de, char16_t letra) {
            for (; *de; ++de)
                para[*de] = letra;
        };
        mapa(u"áâãàäå", u'a');
        mapa(u"ÁÂÃÀÄÅ", u'A');
        mapa(u"éêèë", u'e');
        mapa(u"ÉÊÈË", u'E');
        mapa(u"íîìï", u'i');
        mapa(u"ÍÎÌÏ", u'I');
        mapa(u"óôõòö", u'o');
        mapa(u"ÓÔÕÒÖ", u'O');
        mapa(u"úûùü", u'u');
        mapa(u"ÚÛÙÜ", u'U');
        mapa(u"ç", u'c');
        mapa(u"Ç", u'C');
        mapa(u"ñ", u'n');
        mapa(u"Ñ", u'N');
        mapa(u"ýÿ", u'y');
        mapa(u"Ý", u'Y');
    }
};

const TabelaAcentos &acentos()
{
    static const TabelaAcentos t;
    return t;
}

// Ÿ (U+0178, byte 0x9F) is outside the Latin-1 range and is not folded.
void tiraAcento(QString &s)
{
    const auto &t = acentos().para;
    for (QChar &c : s)
        if (c.unicode() < 0x100)
            c = QChar(t[c.unicode()]);
}

void maiusculasAscii(QString &s)
{
    for (QChar &c : s)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - (u'a' - u'A'));
}

// Lower-case letters are not in the kept set, so a caller has to upper-case first or lose them.
bool mantidoPeloDos(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z')
           || QStringView(u" $%&()-./@\\_").contains(c);
}

// Leading and trailing characters up to the blank.
QString trimAte32(const QString &s)
{
    // Drops control characters as well as blanks, while a no-break space (code 160) stays, unlike
    // with QString::trimmed.
    qsizetype i = 0, j = s.size();
    while (i < j && s.at(i).unicode() <= 32)
        ++i;
    while (j > i && s.at(j - 1).unicode() <= 32)
        --j;
    return s.mid(i, j - i);
}

QString zeroEsquerdaDe(const QString &t, int n)
{
    if (n <= 0)
        return {};
    // A long text keeps its first n characters: "12345" at 3 gives "123", where StrZero would give
    // "345".
    return t.size() >= n ? t.left(n) : QString(n - t.size(), u'0') + t;
}

bool diaZero(const QDateTime &v)
{
    // The time counts too: 10:00 on 30 December 1899 is not the zero date here, while the QDate
    // overload looks at the day alone.
    return !v.isValid() || v == DataZero();
}

bool diaZero(const QDate &v)
{
    return !v.isValid() || v == DataZero().date();
}

} // namespace

int Retorna_ultimo_dia_mes(quint16 month, quint16 year)
{
    // Steps back one day from the first of the next month, so leap years need no rule: 2/2024 goes
    // to 1 March and back to 29. December 9999 is refused, as its next month falls in year 10000.
    const int mes = month == 12 ? 1 : month + 1;
    const int ano = month == 12 ? year + 1 : year;
    const QDate primeiro(ano, mes, 1);
    if (ano < 1 || ano > 9999 || !primeiro.isValid())
        throw ConvertError(QStringLiteral("Argumento inválido para compor a data"));
    return primeiro.addDays(-1).day();
}

QString VALOR_TCM(double value, int decimals)
{
    return formataDecimal(value, decimals);
}

QString ZeroEsquerda(int n, const QString &s)
{
    return zeroEsquerdaDe(TIRACARACTER(s), n);
}

QString ZeroEsquerdaCaracter(int n, const QString &s)
{
    return zeroEsquerdaDe(trimAte32(ParaAnsi(s)), n);
}

QString ZeroDireita(int n, const QString &s)
{
    if (n <= 0)
        return {};
    const QString t = ParaAnsi(s).left(n);
    return t + QString(n - t.size(), u'0');
}

QString PEGANUMERO(const QString &s)
{
    return OnlyDigit(s);
}

QString TIRA_ACENTO(const QString &s)
{
    QString t = ParaAnsi(s);
    tiraAcento(t);
    return t;
}

QString STRZERO(const QString &s, int n)
{
    const QString t = ParaAnsi(s);
    return t.size() < n ? QString(n - t.size(), u'0') + t : t;
}

QString NUMERICO(const QString &s, int n)
{
    // Only dots and blanks go, so a decimal comma stays: "1.234,5" at 8 gives "001234,5".
    QString t = s;
    t.remove(u'.').remove(u' ');
    return STRZERO(t, n);
}

QString BrancoDireita(int n, const QString &s)
{
    if (n <= 0)
        return {};
    const QString t = ParaAnsi(s).left(n);
    return t + QString(n - t.size(), u' ');
}

QDateTime DataZero()
{
    return QDateTime(QDate(1899, 12, 30), QTime(0, 0));
}

QString MOSTRADATA(const QDateTime &value)
{
    return diaZero(value) ? QStringLiteral("0") : value.date().toString(u"yyyyMMdd");
}

QString MOSTRADATA(const QDate &value)
{
    return diaZero(value) ? QStringLiteral("0") : value.toString(u"yyyyMMdd");
}

QString FormataAnoMes(const QDateTime &value)
{
    return diaZero(value) ? QStringLiteral("0") : value.date().toString(u"yyyyMM");
}

QString FormataAnoMes(const QDate &value)
{
    return diaZero(value) ? QStringLiteral("0") : value.toString(u"yyyyMM");
}

QString MOSTRA_ANO_DATA(const QDateTime &value)
{
    return diaZero(value) ? QStringLiteral("0") : value.date().toString(u"yy");
}

QString MOSTRA_ANO_DATA(const QDate &value)
{
    return diaZero(value) ? QStringLiteral("0") : value.toString(u"yy");
}

QString LIMPA_DOS(const QString &s)
{
    QString out;
    out.reserve(s.size());
    for (QChar c : s)
        if (mantidoPeloDos(c))
            out += c;
    return out;
}

QString CAMPOTEXTO(const QString &s, int n)
{
    QString t = ParaAnsi(s);
    // Quotes and CR become blanks so that they still separate words; LIMPA_DOS would drop them
    // without leaving a gap.
    for (QChar &c : t)
        if (c == u'\'' || c == u'"' || c == u'\\' || c == u'\r')
            c = u' ';
    t.remove(u'-');
    // Accents must go before LIMPA_DOS, which would delete an accented letter: "São João-2" at 6
    // becomes "SAO JOAO2" and then "SAO JO" between quotes.
    tiraAcento(t);
    maiusculasAscii(t);
    tiraAcento(t);
    t = LIMPA_DOS(t);

    const QChar aspas = u'"';
    // Blank text is filled to n blanks, whereas other text is cut to n but not padded.
    if (Empty(t))
        return aspas + QString(std::max(n, 0), u' ') + aspas;
    return aspas + t.left(std::max(n, 0)) + aspas;
}

QString TIRACARACTER(const QString &s)
{
    QString t = ParaAnsi(s);
    for (QChar &c : t)
        if (c == u'\'' || c == u'"' || c == u'\\' || c == u'/' || c == u'\r')
            c = u' ';
    // The hyphen closes up while the slash leaves a blank: "12/03-4" gives "12 034".
    t.remove(u'-');
    tiraAcento(t);
    maiusculasAscii(t);
    return trimAte32(t);
}

} // namespace shell
