/*
 * Turns the engine's text for a missing column, table or procedure into a phrase the user can look
 * up. The text is cut into lines, a known marker line is searched for, and the line after it is
 * taken as the object's name. For a column, the qualifier is then looked up in the query's own
 * text to find its table. The outer functions wrap the phrase in advice, or let the engine's text
 * through when no marker is found.
 */
#include "objeto_ausente.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSet>
#include <QStringList>

namespace shell {
namespace {

/// The engine's lines: Qt's driver joins them with " - ".
QStringList linhasDoBanco(const QString &texto)
{
    QString t = texto;
    t.replace(QLatin1String(" - "), QLatin1String("\n"));
    QStringList linhas;
    for (const QString &l : t.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        linhas << l.trimmed();
    return linhas;
}

/// The line after the one that starts with `marca`, or empty.
QString nomeApos(const QStringList &linhas, const QString &marca)
{
    // Stops one short of the end because the name is on the following line. The whole line must
    // equal the marker, case aside: "Column unknown" followed by "D.DB" gives "D.DB".
    for (qsizetype i = 0; i + 1 < linhas.size(); ++i)
        if (linhas[i].compare(marca, Qt::CaseInsensitive) == 0)
            return QString(linhas[i + 1]).remove(QLatin1Char('"')).toUpper();
    return {};
}

/// The table an alias of the query stands for, when it stands for one only.
QString tabelaDoApelido(const QString &sql, const QString &apelido)
{
    const QString a = QRegularExpression::escape(apelido);
    // Matches "FROM DESALD D" and "JOIN DESALD AS D", capturing DESALD. The closing lookahead
    // keeps the alias D from matching the start of a longer word such as DX.
    const QRegularExpression comApelido(QStringLiteral("\\b(?:FROM|JOIN)\\s+\"?(\\w+)\"?\\s+(?:AS\\s+)?\"?%1\"?(?!\\w)").arg(a),
                                        QRegularExpression::CaseInsensitiveOption);
    // Covers a table used under its own name, where the qualifier is the table itself.
    const QRegularExpression semApelido(QStringLiteral("\\b(?:FROM|JOIN)\\s+\"?(%1)\"?(?!\\w)").arg(a),
                                        QRegularExpression::CaseInsensitiveOption);
    // A set, so one table joined twice under the same alias still counts once; two different
    // tables, as in separate subqueries, leave the answer empty.
    QSet<QString> tabelas;
    for (const QRegularExpression *re : {&comApelido, &semApelido})
        for (auto it = re->globalMatch(sql); it.hasNext();) {
            const QString t = it.next().captured(1).toUpper();
            if (t != QLatin1String("SELECT"))
                tabelas.insert(t);
        }
    return tabelas.size() == 1 ? *tabelas.cbegin() : QString();
}

} // namespace

QString objetoAusente(const QString &textoDoBanco, const QString &sql)
{
    const QStringList linhas = linhasDoBanco(textoDoBanco);
    const QString coluna = nomeApos(linhas, QStringLiteral("Column unknown"));
    if (!coluna.isEmpty()) {
        // Splits at the last dot: "D.DB" gives the qualifier "D" and the column "DB". When no
        // single table is found, the full "D.DB" is shown.
        const qsizetype ponto = coluna.lastIndexOf(QLatin1Char('.'));
        if (ponto < 0)
            return QStringLiteral("a coluna %1").arg(coluna);
        const QString tabela = tabelaDoApelido(sql, coluna.left(ponto));
        return tabela.isEmpty() ? QStringLiteral("a coluna %1").arg(coluna)
                                : QStringLiteral("a coluna %1 da tabela %2").arg(coluna.mid(ponto + 1), tabela);
    }
    const QString tabela = nomeApos(linhas, QStringLiteral("Table unknown"));
    if (!tabela.isEmpty())
        return QStringLiteral("a tabela %1").arg(tabela);
    const QString procedimento = nomeApos(linhas, QStringLiteral("Procedure unknown"));
    if (!procedimento.isEmpty())
        return QStringLiteral("o procedimento %1").arg(procedimento);
    return {};
}

QString falhaDaLeitura(const QString &textoDoBanco, const QString &sql)
{
    const QString objeto = objetoAusente(textoDoBanco, sql);
    if (objeto.isEmpty())
        return textoDoBanco;
    return QStringLiteral("A base de dados contábil não tem %1, que este arquivo lê: ele não foi gerado. Atualize a base "
                          "de dados pelo Módulo Principal (menu \"Utilitarios\", \"Atualização da Base de Dados\") e "
                          "gere o arquivo novamente.")
        .arg(objeto);
}

SqlError erroDeLeitura(const QSqlError &erro, const QString &sql)
{
    // Keeps the native code, so a caller can still tell failures apart after the text has been
    // replaced.
    return SqlError(falhaDaLeitura(engineMessage(erro), sql), erro.nativeErrorCode());
}

} // namespace shell
