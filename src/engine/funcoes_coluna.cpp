#include "funcoes_coluna.h"

#include "funcoes.h"

#include <QDate>
#include <algorithm>

namespace engine::coluna {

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
    v = QString::number(d, 'f', decimais > 0 ? decimais : 0);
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
