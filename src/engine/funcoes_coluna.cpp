#include "funcoes_coluna.h"

#include "funcoes.h"

#include <QDate>
#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine::coluna {

namespace {

/// QString::number(d, 'f', casas) written into `v`'s room, for the values
/// whose rounding has one answer: the exact value of `d` is not half-way
/// between two results. False, `v` untouched, for the others (a tie, a
/// negative value that rounds to zero, and any value past 10^15 or not
/// finite), which Qt writes itself.
bool decimalExato(double d, int casas, QString &v)
{
    if (casas > 3 || !std::isfinite(d) || std::fabs(d) >= 1e15)
        return false;
    // Exact: 53 bits of the value and at most 10 of the scale within the 64
    // of a long double.
    static constexpr long double kEscala[] = {1, 10, 100, 1000};
    const long double x = std::fabs(static_cast<long double>(d)) * kEscala[casas];
    const long double inteira = std::floor(x);
    const long double fracao = x - inteira;
    if (fracao == 0.5L || (std::signbit(d) && inteira == 0 && fracao < 0.5L))
        return false;
    char texto[32];
    const std::to_chars_result r = std::to_chars(texto, texto + sizeof texto, d, std::chars_format::fixed, casas);
    if (r.ec != std::errc())
        return false;
    v = QLatin1StringView(texto, r.ptr - texto);
    return true;
}

} // namespace

void texto(QStringView fonte, int width, QChar fill, QString &v)
{
    RemoveCaracteresEspeciais(fonte, v, true);
    if (width > 0)
        CompletaChar(v, width, fill);
}

void textoLimpo(QStringView fonte, const QString &allowed, int width, QChar fill, QString &v)
{
    LimparTexto(fonte, allowed, v);
    if (width > 0)
        CompletaChar(v, width, fill);
}

void numero(QStringView fonte, int width, QString &v)
{
    ExtrairNumeros(fonte, v);
    if (width > 0)
        CompletaZeros(v, width);
}

void numeroDireita(QStringView fonte, int width, QString &v)
{
    ExtrairNumeros(fonte, v);
    if (width > 0)
        CompletaZerosDireita(v, width);
}

void decimal(const QVariant &valor, int decimais, QString &v)
{
    if (!valor.isValid()) {
        v = QStringLiteral("0");
        return;
    }
    bool ok = true;
    const double d = valor.isNull() ? 0.0 : valor.toDouble(&ok);
    if (!ok) {
        v = QStringLiteral("0");
        return;
    }
    // Mask "0" or "0.00..": no thousands separator, "." whatever the locale.
    const int casas = decimais > 0 ? decimais : 0;
    if (!decimalExato(d, casas, v))
        v = QString::number(d, 'f', casas);
}

void data(const QVariant &valor, int width, QString &v)
{
    const QDate date = valor.isValid() && !valor.isNull() ? valor.toDate() : QDate();
    if (!date.isValid()) {
        v = QStringLiteral("0");
        return;
    }
    // Digits written directly: a format string is read again for every row.
    // The database's years run from 1 to 9999, four digits as "yyyy" gives.
    const int campos[] = {date.year(), date.month(), date.day()};
    const int larguras[] = {4, 2, 2};
    const int quantos = width == 4 ? 1 : width == 6 ? 2 : 3;
    v.resize(quantos == 1 ? 4 : quantos == 2 ? 6 : 8);
    QChar *p = v.data();
    for (int i = 0; i < quantos; ++i) {
        int n = campos[i];
        for (int d = larguras[i] - 1; d >= 0; --d, n /= 10)
            p[d] = QChar(u'0' + n % 10);
        p += larguras[i];
    }
}

void horas(QStringView fonte, QString &v)
{
    ExtrairNumeros(fonte, v);
    if (v.size() <= 3) {
        v.resize(0);
        return;
    }
    // "HHMM..." becomes "HH:MM".
    v.resize(5);
    QChar *p = v.data();
    p[4] = p[3];
    p[3] = p[2];
    p[2] = u':';
}

void cheque(QStringView numero, QStringView tipo, int width, QString &v)
{
    ExtrairNumeros(numero, v);
    const auto digito = [](QChar c) { return c >= u'0' && c <= u'9'; };
    // A type whose digits are "1" alone.
    const bool tipoUm = std::count_if(tipo.begin(), tipo.end(), digito) == 1
                        && *std::find_if(tipo.begin(), tipo.end(), digito) == u'1';
    if (tipoUm) {
        CompletaZeros(v, 6);
        CalcularCheque(v);
    }
    if (width > 0)
        CompletaZeros(v, width);
}

} // namespace engine::coluna
