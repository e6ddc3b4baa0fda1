#include "balancete_despesa.h"

#include "app_errors.h"
#include "funcoes_shell.h"
#include "objeto_ausente.h"
#include "sql_pieces.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <algorithm>

namespace legacy {
namespace {

// The period is bound once and read as P.INI and P.FIM by every sum.
const char *kPeriodo = " CROSS JOIN (SELECT CAST(? AS DATE) AS INI, CAST(? AS DATE) AS FIM FROM RDB$DATABASE) P ";

// The classification of an item, in the order of its key (see chaveDe).
const char *kClassificacao =
    "D.EMPRESA, D.FUNCAO, D.SUBFUNCAO, D.PROGRAMA, D.PROJATIV, D.ACAO, D.CATEC, D.FONRO, D.ORGAO, D.UNIDADE";
constexpr int kColunasClassificacao = 10;

QString soma(const QString &valor, const QString &condicao)
{
    return QStringLiteral("COALESCE(SUM(CASE WHEN %1 THEN %2 ELSE 0 END), 0)").arg(condicao, valor);
}

/// One sum of the movements: what is summed per item (`porItem`, over the
/// movement rows) and how the item sums add up per classification
/// (`porClasse`, over the items D and their sums G.S<n>; %1 is the column).
struct Soma {
    QString porItem;
    QString porClasse = QStringLiteral("SUM(%1)");
};

// Month and to-date sums of one amount: the pair differs only in its date.
// `doItemNoMes`, a condition on the item D, holds back the month's sum of
// the items that fail it.
QList<Soma> par(const QString &valor, const QString &data, const QString &condicao, const QString &doItemNoMes = {})
{
    const QString mes = condicao + QStringLiteral(" AND %1 BETWEEN P.INI AND P.FIM").arg(data);
    const QString ate = condicao + QStringLiteral(" AND %1 <= P.FIM").arg(data);
    Soma noMes{soma(valor, mes)};
    if (!doItemNoMes.isEmpty())
        noMes.porClasse = QStringLiteral("SUM(IIF(%1, %2, 0))").arg(doItemNoMes, QStringLiteral("%1"));
    return {noMes, {soma(valor, ate)}};
}

/// How the movements of `origem` meet their item D once summed per item as
/// G: the columns that say the item (`ficha`, `db`), and the join.
struct ItemDoMovimento {
    QString ficha, db;
    QString juncao = QStringLiteral("D.FICHA = G.FICHA AND D.DB = G.DB");
};

/// Movements that say their item by number and database in `alias`.
ItemDoMovimento itemDe(const QString &alias)
{
    return {alias + QStringLiteral(".FICHA"), alias + QStringLiteral(".DB")};
}

// The sums of every classification of the entities in one pass over the
// movements: grouped by the items' classification (every item of the
// entities, budgetary or not, as each classification's sums always took
// them), with the entity list's markers in %1. A movement dated after the
// period counts in no sum, so it is left out before the grouping. The
// movements are summed per item number and database before they meet their
// item: met row by row, each movement looked its item up and the rows were
// sorted on the whole classification. A consolidated year repeats an item
// number under every database, so the item is met by both.
QString consultaSomas(const QList<Soma> &somas, const QString &origem, const ItemDoMovimento &item, const QString &data)
{
    QStringList porItem, porClasse;
    for (qsizetype i = 0; i < somas.size(); ++i) {
        const QString coluna = QStringLiteral("G.S") + QString::number(i);
        porItem << somas[i].porItem + QStringLiteral(" AS S") + QString::number(i);
        porClasse << somas[i].porClasse.arg(coluna);
    }
    return QStringLiteral("SELECT ") + QLatin1String(kClassificacao) + QStringLiteral(", ")
        + porClasse.join(QStringLiteral(", "))
        + QStringLiteral(" FROM (SELECT %1 AS FICHA, %2 AS DB, ").arg(item.ficha, item.db)
        + porItem.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + origem + QLatin1String(kPeriodo)
        + QStringLiteral(" WHERE ") + data + QStringLiteral(" <= P.FIM GROUP BY 1, 2) G")
        + QStringLiteral(" INNER JOIN DESDIS D ON ") + item.juncao
        + QStringLiteral(" WHERE D.EMPRESA IN (%1) GROUP BY ") + QLatin1String(kClassificacao);
}

QString sqlDotacao(const shell::ColunasOpcionais &colunas)
{
    // An alteration says its database only where the year database keeps it.
    const ItemDoMovimento item{QStringLiteral("S.FICHA"),
                               colunas.desaldDb() ? QStringLiteral("S.DB") : QStringLiteral("CAST(NULL AS INTEGER)"),
                               engine::sql::itemDaAlteracao(colunas, QStringLiteral("D"), QStringLiteral("G"))};
    return consultaSomas(par("S.VALOR", "S.DTLAN", "S.VALOR > 0 AND (S.IE <> 8 AND S.IE <> 9)")
                             + par("-S.VALOR", "S.DTLAN", "S.VALOR < 0 AND (S.IE <> 8 AND S.IE <> 9)")
                             + par("-S.VALOR", "S.DTLAN", "S.VALOR < 0 AND (S.IE = 8 OR S.IE = 9)")
                             + par("S.VALOR", "S.DTLAN", "S.VALOR > 0 AND (S.IE = 8 OR S.IE = 9)"),
                         "DESALD S", item, "S.DTLAN");
}

QString sqlEmpenho()
{
    return consultaSomas(par("E.VADEM", "E.DATAE", "(E.VADEM > 0)") + par("-E.VADEM", "E.DATAE", "(E.VADEM < 0)"),
                         "DESPES E", itemDe(QStringLiteral("E")), "E.DATAE");
}

QString sqlLiquidacao()
{
    // Only the month's liquidation repeats the budget-item condition.
    return consultaSomas(par("L.VADEM", "L.DATAE", "(L.VADEM > 0)", "D.EXTRA = 'N'")
                             + par("-L.VADEM", "L.DATAE", "(L.VADEM < 0)"),
                         "VIEWLIQ L INNER JOIN DESPES E ON E.PKEMP = L.PKEMP", itemDe(QStringLiteral("E")), "L.DATAE");
}

QString sqlPagamento()
{
    return consultaSomas(par("L.VADEM", "L.DTPAG", "(L.VADEM > 0)") + par("-L.VADEM", "L.DTPAG", "(L.VADEM < 0)"),
                         "DESSUB L INNER JOIN DESPES E ON E.PKEMP = L.PKEMP", itemDe(QStringLiteral("E")), "L.DTPAG");
}

// A classification as a key: NULL matches NULL only, and trailing blanks
// count for nothing, as the database compares texts.
QString chaveDe(const QVariantList &valores)
{
    QStringList partes;
    for (const QVariant &v : valores) {
        if (v.isNull()) {
            partes << QStringLiteral("\x01");
            continue;
        }
        QString t = v.toString();
        while (t.endsWith(QLatin1Char(' ')))
            t.chop(1);
        partes << t;
    }
    return partes.join(QLatin1Char('\x1f'));
}

/// The sums of one query per classification key.
using Somas = QHash<QString, QList<double>>;

Somas somar(QSqlDatabase db, const QString &sql, const QVariantList &valores)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        throw shell::erroDeLeitura(q.lastError(), sql);
    for (const QVariant &v : valores)
        q.addBindValue(v);
    if (!q.exec())
        throw shell::erroDeLeitura(q.lastError(), sql);
    Somas out;
    const int colunas = q.record().count();
    while (q.next()) {
        QVariantList chave;
        for (int i = 0; i < kColunasClassificacao; ++i)
            chave << q.value(i);
        QList<double> &s = out[chaveDe(chave)];
        for (int i = kColunasClassificacao; i < colunas; ++i)
            s << q.value(i).toDouble();
    }
    if (q.lastError().isValid())
        throw shell::SqlError(q.lastError());
    return out;
}

// A classification without movements of a kind has its sums 0.
QList<double> somasDe(const Somas &somas, const QString &chave)
{
    QList<double> s = somas.value(chave);
    while (s.size() < 8)
        s << 0.0;
    return s;
}

double duas(double v)
{
    return shell::Arredonda(v, 2);
}

} // namespace

QList<TBalanceteDespesa::Consulta> TBalanceteDespesa::Consultas(const QDate &inicio, const QDate &fim,
                                                                 const QList<int> &entidades,
                                                                 const shell::ColunasOpcionais &colunas)
{
    QStringList marcadores;
    QVariantList valores;
    for (int e : entidades) {
        marcadores << QStringLiteral("?");
        valores << e;
    }
    const QString emQue = marcadores.join(QStringLiteral(", "));
    QList<Consulta> out{{QStringLiteral(
        "SELECT D.ORGAO, D.UNIDADE, E.EMPRESA, D.FUNCAO, D.SUBFUNCAO, D.PROGRAMA, D.PROJATIV, D.ACAO, D.CATEC, "
        "CASE WHEN FGT.FONTIPO = 1 THEN '1' ELSE '2' END AS GRUPOFONTE, D.FONRO AS ESPECFONTE, SUM(D.DOTAC) AS DOTAC "
        "FROM DESDIS D "
        "INNER JOIN TABCATEC T ON T.CATEC = D.CATEC AND T.DB = D.DB "
        "INNER JOIN TABEMPRESA E ON E.EMPRESA = D.EMPRESA "
        "INNER JOIN TABPROJATIV PA ON PA.PROJATIV = D.PROJATIV AND PA.DB = D.DB "
        "LEFT JOIN FONGRUPO FG ON FG.FONGRUPO = D.FONGRUPO "
        "LEFT JOIN FONGRUPOTIPO FGT ON FGT.FONTIPO = FG.FONTIPO "
        "LEFT JOIN FONCODIGO FC ON FC.FONCODIGO = D.FONCODIGO "
        "WHERE (D.EXTRA = 'N') AND D.EMPRESA IN (%1) "
        "GROUP BY 1,2,3,4,5,6,7,8,9,10,11").arg(emQue), valores}};
    QVariantList parametros{inicio, fim};
    parametros += valores;
    for (const QString &sql : {sqlDotacao(colunas), sqlEmpenho(), sqlLiquidacao(), sqlPagamento()})
        out.append({sql.arg(emQue), parametros});
    return out;
}

QList<LinhaBalanceteDespesa> TBalanceteDespesa::GeraQuadro(QSqlDatabase db, const QDate &inicio, const QDate &fim,
                                                           const QList<int> &entidades, const MostrarSql &mostrar,
                                                           const Progresso &progresso,
                                                           const std::optional<shell::ColunasOpcionais> &colunas)
{
    QList<LinhaBalanceteDespesa> out;
    if (entidades.isEmpty())
        return out;
    const QList<Consulta> consultas =
        Consultas(inicio, fim, entidades, colunas ? *colunas : shell::ColunasOpcionais::ler(db));
    const QString &sql = consultas[0].sql;
    if (mostrar)
        mostrar({QStringLiteral(" "),
                 QStringLiteral("-- ############ 302 - BALANCETES DE DESPESAS ORÇAMENTÁRIAS (BD.BAL) ############"),
                 QStringLiteral(" "), sql});

    struct Classe {
        QVariantList chave; // EMPRESA, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, ACAO, CATEC, FONRO, ORGAO, UNIDADE
        LinhaBalanceteDespesa linha;
    };
    QList<Classe> classes;
    {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (!q.prepare(sql))
            throw shell::erroDeLeitura(q.lastError(), sql);
        for (const QVariant &v : consultas[0].valores)
            q.addBindValue(v);
        if (!q.exec())
            throw shell::erroDeLeitura(q.lastError(), sql);
        const QString referencia = inicio.toString(QStringLiteral("yyyyMM"));
        while (q.next()) {
            Classe c;
            c.chave = {q.value(2), q.value(3), q.value(4), q.value(5), q.value(6), q.value(7), q.value(8), q.value(10),
                       q.value(0), q.value(1)};
            LinhaBalanceteDespesa &l = c.linha;
            l.ORGAO = q.value(0).toString();
            l.UNIDADE = q.value(1).toInt();
            l.EMPRESA = q.value(2).toInt();
            l.FUNCAO = q.value(3).toString();
            l.SUBFUNCAO = q.value(4).toString();
            l.PROGRAMA = q.value(5).toString();
            const QString projativ = q.value(6).toString();
            l.PROJTIP = projativ.left(1);
            l.PROJATIV = projativ.mid(1, 3);
            l.ACAO = q.value(7).toString();
            l.CATEC = q.value(8).toString();
            l.GrupoFonte = q.value(9).toString().trimmed();
            l.EspecFonte = q.value(10).toString();
            l.VLRORCAMENTO = q.value(11).toDouble();
            l.REFERENCIA = referencia;
            classes << c;
        }
        if (q.lastError().isValid())
            throw shell::SqlError(q.lastError());
    }

    if (classes.isEmpty())
        return out;
    // The gauge counts classifications, as the rows of the table: each of
    // the four passes completes a quarter of them.
    const int total = int(classes.size());
    int passos = 0;
    const auto passo = [&](const Consulta &c) {
        Somas s = somar(db, c.sql, c.valores);
        if (progresso)
            progresso(total * ++passos / 4, total);
        return s;
    };
    const Somas dotacao = passo(consultas[1]);
    const Somas empenho = passo(consultas[2]);
    const Somas liquidacao = passo(consultas[3]);
    const Somas pagamento = passo(consultas[4]);

    for (Classe &c : classes) {
        const QString chave = chaveDe(c.chave);
        LinhaBalanceteDespesa &l = c.linha;
        const QList<double> dot = somasDe(dotacao, chave);
        l.VLRSUPLEMENTADO_MES = dot[0];
        l.VLRSUPLEMENTADO = dot[1];
        l.VLRANULACAODOTAC_MES = dot[2];
        l.VLRANULACAODOTAC = dot[3];
        l.VLRSUBTRAIDO_MES = dot[4];
        l.VLRSUBTRAIDO = dot[5];
        l.VLRACRESCIMO_MES = dot[6];
        l.VLRACRESCIMO = dot[7];
        const QList<double> emp = somasDe(empenho, chave);
        l.VLREMPENHO_MES = emp[0];
        l.VLREMPENHO = emp[1];
        l.VLRANULACAOEMP_MES = emp[2];
        l.VLRANULACAOEMP = emp[3];
        const QList<double> liq = somasDe(liquidacao, chave);
        l.VLRLIQ_MES = liq[0];
        l.VLRLIQ = liq[1];
        l.VLRESTORNOLIQ_MES = liq[2];
        l.VLRESTORNOLIQ = liq[3];
        const QList<double> pag = somasDe(pagamento, chave);
        l.VLRPAGO_MES = pag[0];
        l.VLRPAGO = pag[1];
        l.VLRESTORNOPAG_MES = pag[2];
        l.VLRESTORNOPAG = pag[3];
        l.VLRSALDODOTAC = duas(l.VLRORCAMENTO + l.VLRSUPLEMENTADO + l.VLRACRESCIMO - l.VLRANULACAODOTAC - l.VLRSUBTRAIDO);
        l.VLREMPPAGAR = duas((l.VLREMPENHO - l.VLRANULACAOEMP) - (l.VLRPAGO - l.VLRESTORNOPAG));
        out << l;
    }
    std::stable_sort(out.begin(), out.end(), [](const LinhaBalanceteDespesa &a, const LinhaBalanceteDespesa &b) {
        return std::tie(a.ORGAO, a.UNIDADE, a.EMPRESA, a.FUNCAO, a.SUBFUNCAO, a.PROGRAMA, a.PROJATIV, a.ACAO, a.CATEC)
            < std::tie(b.ORGAO, b.UNIDADE, b.EMPRESA, b.FUNCAO, b.SUBFUNCAO, b.PROGRAMA, b.PROJATIV, b.ACAO, b.CATEC);
    });
    return out;
}

} // namespace legacy
