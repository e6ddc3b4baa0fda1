/*
 * Rounds doubles by working on their decimal digits as text, so no binary arithmetic takes part in
 * deciding a tie. arredondaDecimal does the work in a fixed order: special values, digit
 * extraction, split at the decimal point, rounding with carry, then the sign. formataDecimal turns
 * its result into text, and arredondaValor parses that text back, so the displayed and the numeric
 * results agree.
 */
#include "decimal_round.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace shell {

QString DecimalFixo::texto(QChar separador) const
{
    if (!finito)
        return especial;
    QString out;
    out.reserve(inteiros.size() + decimais.size() + 2);
    if (negativo)
        out += u'-';
    out += inteiros;
    if (!decimais.isEmpty()) {
        out += separador;
        out += decimais;
    }
    return out;
}

DecimalFixo arredondaDecimal(double value, int decimais)
{
    DecimalFixo r;
    if (decimais < 0)
        decimais = 0;
    if (std::isnan(value)) {
        r.finito = false;
        r.especial = QStringLiteral("NAN");
        return r;
    }
    if (std::isinf(value)) {
        r.finito = false;
        r.especial = value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
        return r;
    }

    // Shortest round-trip form, e.g. "2.675e+00": the digits and the exponent.
    char buf[64];
    // The sign is left out here and restored at the end, so the digit code handles magnitudes
    // only.
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific);
    const std::string sci(buf, res.ptr);
    const auto ePos = sci.find('e');
    std::string digitos;
    for (std::size_t i = 0; i < ePos; ++i)
        if (sci[i] != '.')
            digitos += sci[i];
    const int expoente = std::atoi(sci.c_str() + ePos + 1);

    // Split at the decimal point: the first `pontos` digits are the integer part.
    const int pontos = expoente + 1;
    const int n = int(digitos.size());
    std::string inteiro, fracao;
    // 0.0049 gives digits "49" and pontos -2, so the fraction becomes "0049"; 1200 gives "12" and
    // pontos 4, so two zeros are appended.
    if (pontos <= 0) {
        inteiro = "0";
        fracao = std::string(std::size_t(-pontos), '0') + digitos;
    } else if (pontos >= n) {
        inteiro = digitos + std::string(std::size_t(pontos - n), '0');
    } else {
        inteiro = digitos.substr(0, std::size_t(pontos));
        fracao = digitos.substr(std::size_t(pontos));
    }

    // Half away from zero on the magnitude's digits.
    const bool sobe = int(fracao.size()) > decimais && fracao[std::size_t(decimais)] >= '5';
    // Cuts or zero-pads to the requested length. This must follow the test above, because it
    // discards the digit that decides the rounding.
    fracao.resize(std::size_t(decimais), '0');
    if (sobe) {
        // Integer and fraction are joined so a carry can cross the point: 9.995 at two places goes
        // from "999" to "1000", then splits into "10" and "00".
        std::string todos = inteiro + fracao;
        int i = int(todos.size()) - 1;
        while (i >= 0 && todos[std::size_t(i)] == '9')
            todos[std::size_t(i--)] = '0';
        if (i >= 0)
            ++todos[std::size_t(i)];
        else
            todos.insert(todos.begin(), '1');
        inteiro = todos.substr(0, todos.size() - fracao.size());
        fracao = todos.substr(inteiro.size());
    }

    r.inteiros = QString::fromLatin1(inteiro.data(), qsizetype(inteiro.size()));
    r.decimais = QString::fromLatin1(fracao.data(), qsizetype(fracao.size()));
    // Tested after rounding, since only then is it known whether a non-zero digit survived.
    const bool zero = inteiro.find_first_not_of('0') == std::string::npos
                      && fracao.find_first_not_of('0') == std::string::npos;
    r.negativo = std::signbit(value) && !zero;
    return r;
}

QString formataDecimal(double value, int decimais)
{
    return arredondaDecimal(value, decimais).texto();
}

double arredondaValor(double value, int decimais)
{
    if (!std::isfinite(value))
        return value;
    // The text is exact decimal; reading it gives the nearest double.
    const QByteArray t = formataDecimal(value, decimais).toLatin1();
    double out = 0;
    std::from_chars(t.constData(), t.constData() + t.size(), out);
    return out;
}

} // namespace shell
