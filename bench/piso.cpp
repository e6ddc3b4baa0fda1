#include "piso.h"

#include <QMap>
#include <QRegularExpression>

#include <vector>

namespace bench {

namespace {

bool palavra(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$'); }

/// The word that ends just before `pos` (blanks skipped), and where it starts.
QString palavraAntes(const QString &s, qsizetype pos, qsizetype *inicio = nullptr)
{
    qsizetype i = pos;
    while (i > 0 && s[i - 1].isSpace())
        --i;
    const qsizetype fim = i;
    while (i > 0 && palavra(s[i - 1]))
        --i;
    if (inicio)
        *inicio = i;
    return s.mid(i, fim - i);
}

/// Whether the comparison at [ini, fim) of `s` (upper case) filters its
/// rows: it stands in a WHERE or ON condition, joined by AND, and no IIF,
/// CASE, OR or function call holds it.
bool filtra(const QString &s, qsizetype ini, qsizetype fim)
{
    // What follows must not be OR.
    qsizetype j = fim;
    while (j < s.size() && (s[j].isSpace() || s[j] == QLatin1Char(')')))
        ++j;
    if (s.mid(j, 3) == QLatin1String("OR ") || s.mid(j, 3) == QLatin1String("OR\n"))
        return false;
    // What precedes, opening parentheses skipped, must be WHERE, AND or ON.
    qsizetype i = ini;
    while (i > 0 && (s[i - 1].isSpace() || s[i - 1] == QLatin1Char('(')))
        --i;
    const QString antes = palavraAntes(s, i);
    if (antes != QLatin1String("WHERE") && antes != QLatin1String("AND") && antes != QLatin1String("ON"))
        return false;
    // Back to the WHERE or ON that holds it, through the parentheses that
    // enclose it: a WHEN or an OR on the way puts it in a CASE or a
    // disjunction, a word before a parenthesis other than a condition's
    // makes it a function's argument.
    int nivel = 0;
    for (qsizetype k = ini - 1; k >= 0; --k) {
        const QChar c = s[k];
        if (c == QLatin1Char(')')) {
            ++nivel;
        } else if (c == QLatin1Char('(')) {
            if (nivel > 0) {
                --nivel;
                continue;
            }
            qsizetype d = k + 1;
            while (d < s.size() && s[d].isSpace())
                ++d;
            if (s.mid(d, 6) == QLatin1String("SELECT"))
                return true;
            const QString w = palavraAntes(s, k);
            if (!w.isEmpty() && w != QLatin1String("WHERE") && w != QLatin1String("AND") && w != QLatin1String("ON")
                && w != QLatin1String("NOT"))
                return false;
        } else if (nivel == 0 && palavra(c) && (k == 0 || !palavra(s[k - 1]))) {
            qsizetype e = k;
            while (e < s.size() && palavra(s[e]))
                ++e;
            const QString w = s.mid(k, e - k);
            if (w == QLatin1String("WHEN") || w == QLatin1String("OR"))
                return false;
            if (w == QLatin1String("WHERE") || w == QLatin1String("ON"))
                return true;
        }
    }
    return true;
}

const QSet<QString> &naoSaoApelidos()
{
    static const QSet<QString> palavras{"ON",    "WHERE", "INNER", "LEFT",  "RIGHT", "FULL",    "CROSS",
                                        "JOIN",  "GROUP", "ORDER", "UNION", "PLAN",  "ROWS",    "HAVING",
                                        "NATURAL", "OUTER", "WITH", "USING", "FETCH", "OFFSET", "FOR"};
    return palavras;
}

} // namespace

QList<LeituraDeTabela> tabelasLidas(const QString &sql, const QSet<QString> &relacoes)
{
    const QString s = sql.toUpper();
    // The parenthesis that encloses each position (-1 at the top): a query's
    // aliases are known inside its own parentheses, and an inner query's
    // alias hides an outer one of the same name.
    std::vector<qsizetype> abre(size_t(s.size()) + 1, -1);
    {
        std::vector<qsizetype> pilha;
        for (qsizetype i = 0; i < s.size(); ++i) {
            abre[size_t(i)] = pilha.empty() ? -1 : pilha.back();
            if (s[i] == QLatin1Char('('))
                pilha.push_back(i);
            else if (s[i] == QLatin1Char(')') && !pilha.empty())
                pilha.pop_back();
        }
    }

    // Every table the query names, with its alias and the parenthesis it is named in.
    struct Uso {
        QString tabela, apelido;
        qsizetype bloco;
        QStringList condicoes;
    };
    std::vector<Uso> usos;
    static const QRegularExpression de(
        QStringLiteral("\\b(?:FROM|JOIN)\\s+([A-Z_][A-Z0-9_$]*)(?:\\s+(?:AS\\s+)?([A-Z_][A-Z0-9_$]*))?"));
    for (auto it = de.globalMatch(s); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString tabela = m.captured(1);
        if (!relacoes.contains(tabela))
            continue;
        QString apelido = m.captured(2);
        if (apelido.isEmpty() || naoSaoApelidos().contains(apelido))
            apelido = tabela;
        usos.push_back({tabela, apelido, abre[size_t(m.capturedStart())], {}});
    }

    // Each use's date conditions, its alias written X: the use a condition
    // names is the nearest one of its alias, from the condition's own
    // parentheses outwards.
    static const QString dia = QStringLiteral("(?:DATE\\s+'\\d{4}-\\d{2}-\\d{2}'|'\\d{2}\\.\\d{2}\\.\\d{4}')");
    static const QString valor = QStringLiteral("(?:CAST\\(\\s*%1\\s+AS\\s+DATE\\s*\\)(?:\\s*\\+\\s*\\d+)?|%1)").arg(dia);
    static const QRegularExpression comparacao(
        QStringLiteral("\\b([A-Z_][A-Z0-9_$]*)\\.([A-Z_][A-Z0-9_$]*)\\s*(BETWEEN\\s+%1\\s+AND\\s+%1|(?:<=|>=|<|>|=)\\s*%1)")
            .arg(valor));
    for (auto it = comparacao.globalMatch(s); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (!filtra(s, m.capturedStart(), m.capturedEnd()))
            continue;
        Uso *uso = nullptr;
        for (qsizetype b = abre[size_t(m.capturedStart())]; !uso; b = abre[size_t(b)]) {
            for (Uso &u : usos)
                if (u.apelido == m.captured(1) && u.bloco == b)
                    uso = &u;
            if (b < 0)
                break;
        }
        if (!uso)
            continue;
        const QString c = QStringLiteral("X.") + m.captured(2) + QLatin1Char(' ') + m.captured(3).simplified();
        if (!uso->condicoes.contains(c))
            uso->condicoes << c;
    }

    QStringList ordem;
    for (const Uso &u : usos)
        if (!ordem.contains(u.tabela))
            ordem << u.tabela;
    QList<LeituraDeTabela> out;
    for (const QString &tabela : std::as_const(ordem)) {
        QStringList porUso;
        for (const Uso &u : usos)
            if (u.tabela == tabela && !u.condicoes.isEmpty())
                porUso << QLatin1Char('(') + u.condicoes.join(QStringLiteral(" AND ")) + QLatin1Char(')');
        porUso.removeDuplicates();
        out << LeituraDeTabela{tabela, porUso.join(QStringLiteral(" OR "))};
    }
    return out;
}

QList<LeituraDeTabela> unirLeituras(const QList<QList<LeituraDeTabela>> &leituras)
{
    QStringList ordem;
    QMap<QString, QStringList> condicoes;
    QSet<QString> livres;
    for (const QList<LeituraDeTabela> &l : leituras)
        for (const LeituraDeTabela &t : l) {
            if (!ordem.contains(t.tabela))
                ordem << t.tabela;
            if (t.condicao.isEmpty())
                livres.insert(t.tabela);
            else if (!condicoes[t.tabela].contains(t.condicao))
                condicoes[t.tabela] << t.condicao;
        }
    QList<LeituraDeTabela> out;
    for (const QString &tabela : std::as_const(ordem))
        out << LeituraDeTabela{tabela, livres.contains(tabela)
                                           ? QString()
                                           : QLatin1Char('(') + condicoes.value(tabela).join(QStringLiteral(") OR ("))
                                                 + QLatin1Char(')')};
    return out;
}

QString consultaDoPiso(const LeituraDeTabela &leitura)
{
    QString sql = QStringLiteral("SELECT COUNT(*) FROM ") + leitura.tabela + QStringLiteral(" X");
    if (!leitura.condicao.isEmpty())
        sql += QStringLiteral(" WHERE ") + leitura.condicao;
    return sql;
}

} // namespace bench
