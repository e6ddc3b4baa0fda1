#include "municipio_sintetico.h"

#include <QMap>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <cmath>

namespace bench {

namespace {

constexpr int kLinhasAno = 100000;
/// New keys start above every demo key and stay within seven digits, as the
/// record fields expect.
constexpr int kBaseChaves = 1000000;

/// Key columns by the key they hold: a copy maps every column of a domain
/// the same way, so its rows still point at each other.
const QMap<QString, QStringList> &dominios()
{
    static const QMap<QString, QStringList> d = {
        {"DESPES", {"DESPES.PK_DESPES", "DESPES.FK_DESPES", "DESSUB.FK_DESPES", "EMPORD.FK_DESPES"}},
        {"PKEMP", {"DESPES.PKEMP", "DESPES.PKEMPA", "DESSUB.PKEMP", "VIEWLIQ_BASE.PKEMP", "SUBORD.PKEMP",
                   "RATEIO_PAGAMENTO.PKEMP"}},
        {"NEMPG", {"DESPES.NEMPG"}},
        {"DESSUB", {"DESSUB.PK_DESSUB", "SUBORD.FK_DESSUB"}},
        {"NUMLIQ", {"DESSUB.NUMLIQ"}},
        {"VIEWLIQ", {"VIEWLIQ_BASE.PK_VIEWLIQ", "DESSUB.FK_VIEWLIQ"}},
        {"ORDPAG", {"ORDPAG.PK_ORDPAG", "EMPORD.FK_ORDPAG", "SUBORD.FK_ORDPAG"}},
        {"ORDPG", {"ORDPAG.ORDPG", "ORDPAG.ORDPG_ANULA", "SUBORD.ORDPG", "RATEIO_PAGAMENTO.ORDPG"}},
        {"RATEIO", {"RATEIO_PAGAMENTO.ID"}},
    };
    return d;
}

/// Tables copied with the commitments, and the column that tells a demo row.
const QList<QPair<QString, QString>> &tabelasDoEmpenho()
{
    static const QList<QPair<QString, QString>> t = {
        {"DESPES", "PK_DESPES"}, {"VIEWLIQ_BASE", "PK_VIEWLIQ"}, {"DESSUB", "PK_DESSUB"}, {"ORDPAG", "PK_ORDPAG"},
        {"EMPORD", "FK_ORDPAG"}, {"SUBORD", "FK_ORDPAG"},     {"RATEIO_PAGAMENTO", "ID"},
    };
    return t;
}

const QStringList kDatas = {"DESPES.DATAE",  "DESPES.DTPAG",  "DESSUB.DATAE", "DESSUB.DTPAG",
                            "VIEWLIQ_BASE.DATAE", "ORDPAG.DATAE", "ORDPAG.DTPAG", "RATEIO_PAGAMENTO.DTLAN",
                            "CONDIA_TCE.DATAE"};

struct Falha {
    QString texto;
};

void executar(QSqlDatabase db, const QString &sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql))
        throw Falha{q.lastError().text() + "\n" + sql.left(2000)};
}

int contar(QSqlDatabase db, const QString &sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql) || !q.next())
        throw Falha{q.lastError().text() + "\n" + sql};
    return q.value(0).toInt();
}

QStringList colunas(QSqlDatabase db, const QString &tabela)
{
    QSqlQuery q(db);
    q.exec("SELECT TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = '" + tabela
           + "' ORDER BY RDB$FIELD_POSITION");
    QStringList out;
    while (q.next())
        out << q.value(0).toString();
    if (out.isEmpty())
        throw Falha{"tabela sem colunas: " + tabela};
    return out;
}

QString dominioDe(const QString &tabelaColuna)
{
    for (auto it = dominios().cbegin(); it != dominios().cend(); ++it)
        if (it.value().contains(tabelaColuna))
            return it.key();
    return {};
}

/// INSERT ... SELECT of `copias` copies of the demo rows of a table.
void copiar(QSqlDatabase db, const QString &tabela, const QString &filtro, int copias, const QString &meses)
{
    QStringList destino, origem;
    for (const QString &c : colunas(db, tabela)) {
        const QString tc = tabela + "." + c;
        destino << c;
        const QString dom = dominioDe(tc);
        if (!dom.isEmpty())
            origem << QStringLiteral("(SELECT %1 + S.K * M.W + M.R FROM BENCH_MAP M WHERE M.DOM = '%2' AND M.OLDK = T.%3)")
                          .arg(kBaseChaves)
                          .arg(dom, c);
        else if (kDatas.contains(tc))
            origem << QStringLiteral("DATEADD(%1 MONTH TO T.%2)").arg(meses, c);
        else
            origem << "T." + c;
    }
    executar(db, "INSERT INTO " + tabela + " (" + destino.join(", ") + ") SELECT " + origem.join(", ") + " FROM "
                     + tabela + " T CROSS JOIN BENCH_SEQ S WHERE S.K <= " + QString::number(copias) + filtro);
}

} // namespace

QString ampliarMunicipio(QSqlDatabase db, double escala)
{
    try {
        const int empenhos = contar(db, "SELECT COUNT(*) FROM DESPES");
        const int lancamentos = contar(db, "SELECT COUNT(*) FROM CONDIA_TCE");
        const int copiasEmpenho = int(std::ceil(kLinhasAno * escala / empenhos)) - 1;
        const int copiasRazao = int(std::ceil(kLinhasAno * escala / lancamentos)) - 1;
        const int copias = std::max(copiasEmpenho, copiasRazao);

        executar(db, "CREATE TABLE BENCH_SEQ (K INTEGER NOT NULL PRIMARY KEY)");
        executar(db, "CREATE TABLE BENCH_MAP (DOM VARCHAR(10) NOT NULL, OLDK INTEGER NOT NULL, R INTEGER NOT NULL, "
                     "W INTEGER NOT NULL, PRIMARY KEY (DOM, OLDK))");
        db.commit();
        db.transaction();
        executar(db, QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
                                    "INSERT INTO BENCH_SEQ VALUES (:I); I = I + 1; END END")
                         .arg(copias));
        // Each domain's demo keys numbered 0..W-1: copy k gets base + k*W + rank.
        for (auto it = dominios().cbegin(); it != dominios().cend(); ++it) {
            QStringList partes;
            for (const QString &tc : it.value()) {
                const QString tabela = tc.section('.', 0, 0), coluna = tc.section('.', 1, 1);
                partes << "SELECT " + coluna + " AS K FROM " + tabela + " WHERE " + coluna + " IS NOT NULL";
            }
            executar(db, "INSERT INTO BENCH_MAP (DOM, OLDK, R, W) SELECT '" + it.key()
                             + "', K, ROW_NUMBER() OVER (ORDER BY K) - 1, COUNT(*) OVER () FROM (SELECT DISTINCT K FROM ("
                             + partes.join(" UNION ") + ") Y) X");
        }
        for (const auto &[tabela, chave] : tabelasDoEmpenho())
            copiar(db, tabela, " AND T." + chave + " < " + QString::number(kBaseChaves), copiasEmpenho, "MOD(S.K, 11)");
        // The ledger has no key: its demo rows are those of January, and the
        // copies go to the months after it.
        copiar(db, "CONDIA_TCE", " AND T.DATAE < DATE '2023-02-01'", copiasRazao, "1 + MOD(S.K, 11)");
        db.commit();
        // As a database of that size would have them after a backup and restore.
        db.transaction();
        executar(db, "EXECUTE BLOCK AS DECLARE N VARCHAR(63); BEGIN FOR SELECT TRIM(RDB$INDEX_NAME) FROM RDB$INDICES "
                     "INTO :N DO EXECUTE STATEMENT 'SET STATISTICS INDEX ' || :N; END");
        db.commit();
        return {};
    } catch (const Falha &f) {
        db.rollback();
        return f.texto;
    }
}

} // namespace bench
