/*
 * Cuts one payroll line into its raw fields in a single forward pass, and tidies a field for
 * storage as a separate step that callers apply themselves. The output list is cleared first and
 * filled as fields are found, so after a false result it may hold the fields before the open
 * quote.
 */
#include "campos_linha.h"

namespace payroll {

namespace {
// Tabs and control characters count as blanks; wider spaces such as U+00A0 do not.
inline bool branco(QChar c) { return c.unicode() <= 0x20; }
} // namespace

bool separarCampos(const QString &linha, QStringList *campos, QString *erro)
{
    campos->clear();
    const qsizetype n = linha.size();
    qsizetype i = 0;
    while (i < n && branco(linha[i]))
        ++i;
    while (i < n) {
        QString valor;
        if (linha[i] == QLatin1Char('"')) {
            const qsizetype abertura = i;
            ++i;
            bool fechado = false;
            while (i < n) {
                if (linha[i] == QLatin1Char('"')) {
                    if (i + 1 < n && linha[i + 1] == QLatin1Char('"')) {
                        valor += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    fechado = true;
                    break;
                }
                valor += linha[i++];
            }
            if (!fechado) {
                if (erro)
                    *erro = QStringLiteral("aspas abertas na posição %1 e não fechadas até o fim da linha").arg(abertura + 1);
                return false;
            }
        } else {
            const qsizetype inicio = i;
            while (i < n && !branco(linha[i]) && linha[i] != QLatin1Char(','))
                ++i;
            valor = linha.mid(inicio, i - inicio);
        }
        campos->append(valor);
        while (i < n && branco(linha[i]))
            ++i;
        if (i < n && linha[i] == QLatin1Char(',')) {
            // Only a comma that is the line's last character adds a field: "1," gives two fields,
            // "1, " gives one.
            if (i + 1 == n)
                campos->append(QString());
            do
                ++i;
            while (i < n && branco(linha[i]));
        }
    }
    return true;
}

QString valorTexto(const QString &campo)
{
    QString v = campo;
    const qsizetype virgula = v.indexOf(QLatin1Char(','));
    // Just the first comma goes: "1,234,5" becomes "1234,5".
    if (virgula >= 0)
        v.remove(virgula, 1);
    return v.trimmed();
}

} // namespace payroll
