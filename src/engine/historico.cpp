/*
 * Keeps the history tables in line with the record layouts. colunasHistorico derives the wanted
 * columns from a layout; VerificarTabela compares them with the database catalogue and creates the
 * table, or adds and alters columns, one transaction per statement. VerificarTabelas does this
 * over the whole registry. Around them, one function writes the creation script as text, one
 * estimates whether the disk has room for the missing tables, and one finds the tables a run
 * reads. Columns that are no longer in a layout are left in place.
 */
#include "historico.h"

#include "app_errors.h"
#include "conexao_perdida.h"
#include "design_mode.h"
#include "disco_da_base.h"
#include "registry.h"
#include "transaction_scope.h"

#include <QHash>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace engine {

namespace {

const QLatin1String kMesRef("MES_REF");
constexpr int kTamanhoMesRef = 6;

// Columns of a user table (not a view) as name, "VARCHAR" or "WRONG", and
// length in characters (0 when not VARCHAR). No row: the table does not exist.
const char *const kColunasExistentes =
    "WITH COLUNAS AS (\n"
    "  SELECT RF.RDB$RELATION_NAME AS RELACAO,\n"
    "         TRIM(RF.RDB$FIELD_NAME) AS NOME,\n"
    "         CASE WHEN F.RDB$FIELD_TYPE = 37 THEN 'VARCHAR' ELSE 'WRONG' END AS TIPO,\n"
    "         CASE WHEN F.RDB$FIELD_TYPE = 37\n"
    "              THEN CAST(F.RDB$FIELD_LENGTH / COALESCE(NULLIF(CH.RDB$BYTES_PER_CHARACTER, 0), 1) AS INTEGER)\n"
    "              ELSE 0 END AS TAMANHO\n"
    "  FROM RDB$RELATION_FIELDS RF\n"
    "  INNER JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE\n"
    "  LEFT OUTER JOIN RDB$CHARACTER_SETS CH ON CH.RDB$CHARACTER_SET_ID = F.RDB$CHARACTER_SET_ID\n"
    ")\n"
    "SELECT C.NOME, C.TIPO, C.TAMANHO\n"
    "FROM RDB$RELATIONS R\n"
    "LEFT JOIN COLUNAS C ON C.RELACAO = R.RDB$RELATION_NAME\n"
    "WHERE R.RDB$RELATION_NAME = ?\n"
    "  AND COALESCE(R.RDB$SYSTEM_FLAG, 0) = 0\n"
    "  AND R.RDB$VIEW_BLR IS NULL\n"
    "ORDER BY 1";

struct ColunaExistente {
    QString tipo;
    int tamanho = 0;
};

QString varchar(int tamanho) { return QStringLiteral(" VARCHAR(%1)").arg(tamanho); }

/// Room a new history table takes in the database file (its pages and its
/// rows in the catalogue), with a margin: about 37 KB measured.
constexpr qint64 kBytesPorTabela = 64 * 1024;

} // namespace

// A VARCHAR needs a length of at least 1, so a maximum of 0 still gives a one-character column.
int tamanhoColunaHistorico(const TValidacao &validacao) { return qMax(1, validacao.MaxLen()); }

QList<ColunaHistorico> colunasHistorico(const RecordType &type)
{
    QList<ColunaHistorico> out;
    // The empty list is the sign VerificarTabela reports as a record without layout; with a layout
    // there is at least MES_REF.
    if (!type.layout)
        return out;
    const LineLayout &layout = type.layout->linha;
    out.reserve(layout.exported().size() + 1);
    out.append({kMesRef, kTamanhoMesRef});
    for (int i : layout.exported()) {
        const Field &f = layout.fields().at(i);
        // Upper case, as the catalogue stores names written without quotes.
        out.append({f.name.toUpper(), tamanhoColunaHistorico(*f.validacao)});
    }
    return out;
}

QString ExportarSQLTabela(const RecordType &type)
{
    if (!type.layout)
        return QString();
    const LineLayout &layout = type.layout->linha;
    QStringList linhas;
    linhas << QStringLiteral("CREATE TABLE ") + type.tabelaHistorico() + QStringLiteral(" (");
    QStringList colunas;
    colunas << QStringLiteral("    ") + kMesRef + varchar(kTamanhoMesRef);
    for (int i : layout.exported()) {
        const Field &f = layout.fields().at(i);
        // The name keeps the layout's case here: without quotes, the database folds it to upper
        // case itself.
        colunas << QStringLiteral("    ") + f.name + varchar(tamanhoColunaHistorico(*f.validacao));
    }
    for (int c = 0; c < colunas.size(); ++c)
        linhas << colunas[c] + (c + 1 < colunas.size() ? QStringLiteral(",") : QString());
    linhas << QStringLiteral(");");
    return linhas.join(QStringLiteral("\r\n"));
}

// Reads the existing columns first, then sends the changes through executar. Failures are gathered
// rather than thrown, so one refused column still lets the next be tried; the result is true only
// when none was recorded.
bool VerificarTabela(QSqlDatabase db, const RecordType &type, QString *error)
{
    const QString tabela = type.tabelaHistorico();
    QStringList falhas;
    // A write the database file did not take, or the attachment gone: no
    // further statement may follow on it.
    bool encerrada = false;
    const auto falhou = [&](const QString &mensagem) {
        falhas << mensagem;
        // Once true it stays true: a later, milder failure must not let statements through again.
        encerrada = encerrada || shell::gravacaoNaBaseFalhou(mensagem) || platform::conexaoPerdida(mensagem);
        mostrarExcecao(tabela + QStringLiteral("\r\n") + mensagem);
    };
    const auto executar = [&](const QString &sql) {
        if (encerrada)
            return;
        // The engine may refuse a change only when it is committed.
        try {
            shell::TransactionScope transacao(db);
            QSqlQuery q(db);
            if (!q.exec(sql)) {
                falhou(shell::engineMessage(q.lastError()));
                return;
            }
            // The statement is released before the commit, so that it is not still active when the
            // transaction ends.
            q.finish();
            transacao.commit();
        } catch (const shell::AppError &e) {
            falhou(e.message());
        }
    };

    const QList<ColunaHistorico> desejadas = colunasHistorico(type);
    bool existe = false;
    QHash<QString, ColunaExistente> existentes;
    // Tells a failed read from a missing table: both leave existe false, but only a read that
    // worked may lead to a CREATE TABLE.
    bool lidas = false;
    if (desejadas.isEmpty()) {
        falhou(QStringLiteral("Registro sem layout: ") + type.className());
    } else {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (q.prepare(QLatin1String(kColunasExistentes))) {
            // Compared exactly with the catalogue, so the name must be in upper case or an
            // existing table would seem missing.
            q.addBindValue(tabela);
            lidas = q.exec();
        }
        if (!lidas)
            falhou(shell::engineMessage(q.lastError()));
        while (lidas && q.next()) {
            existe = true;
            // The outer join gives one row with a null name for a table without columns: the table
            // exists, yet there is no column to record.
            if (q.isNull(0))
                continue;
            existentes.insert(q.value(0).toString().trimmed().toUpper(),
                              {q.value(1).toString().trimmed(), q.value(2).toInt()});
        }
    }

    if (lidas && !existe) {
        QStringList linhas;
        linhas << QStringLiteral("CREATE TABLE ") + tabela + QStringLiteral(" (");
        for (int c = 0; c < desejadas.size(); ++c)
            linhas << QStringLiteral("    ") + desejadas[c].nome + varchar(desejadas[c].tamanho)
                          + (c + 1 < desejadas.size() ? QStringLiteral(",") : QString());
        linhas << QStringLiteral(");");
        executar(linhas.join(QStringLiteral("\r\n")));
    } else if (lidas) {
        // One statement per column, each committed on its own: a column the
        // database refuses to change (a narrowing) does not keep the others
        // from being widened or added.
        for (const ColunaHistorico &c : desejadas) {
            const auto it = existentes.constFind(c.nome.toUpper());
            // A column absent from the table is added. One of VARCHAR(20) wanted at 30 is altered
            // to VARCHAR(30), as is one marked WRONG; one that already has the wanted type and
            // length gets no statement, so a second call on an up-to-date table changes nothing.
            if (it == existentes.cend())
                executar(QStringLiteral("ALTER TABLE ") + tabela + QStringLiteral(" ADD ") + c.nome + varchar(c.tamanho));
            else if (it->tipo != QLatin1String("VARCHAR") || it->tamanho != c.tamanho)
                executar(QStringLiteral("ALTER TABLE ") + tabela + QStringLiteral(" ALTER ") + c.nome
                         + QStringLiteral(" TYPE") + varchar(c.tamanho));
        }
    }

    if (error)
        *error = falhas.join(QStringLiteral("\r\n"));
    return falhas.isEmpty();
}

void VerificarTabelas(QSqlDatabase db)
{
    for (const RecordType &type : registro()) {
        QString erro;
        // An ordinary refusal in one table does not stop the others. The walk ends only when the
        // failure text shows that the database takes no more writes or the connection is gone,
        // since the remaining tables would fail alike.
        if (type.layout && !VerificarTabela(db, type, &erro)
            && (shell::gravacaoNaBaseFalhou(erro) || platform::conexaoPerdida(erro)))
            return;
    }
}

QString faltaDeEspacoParaTabelas(QSqlDatabase db, const QList<const RecordType *> &tipos, const QString &depois)
{
    const qint64 livre = shell::espacoLivreDaBase(db.databaseName());
    // A negative figure gives no message, so the creation is not held back by it.
    if (livre < 0)
        return {};
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // A history table must have a name beginning with KALDE_ to be found here; any other counts as
    // missing. TRIM removes the blanks that pad catalogue names, which would defeat the exact
    // look-up in the set.
    if (!q.exec(QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME STARTING WITH 'KALDE_'")))
        return {}; // the creation itself will say what is wrong
    QSet<QString> existentes;
    while (q.next())
        existentes.insert(q.value(0).toString());
    int faltam = 0;
    for (const RecordType *t : tipos)
        if (t->layout && !existentes.contains(t->tabelaHistorico()))
            ++faltam;
    // Ten missing tables ask for 10 * 65536 = 655360 bytes. With none missing the need is 0, and
    // the test below passes even on a full disk.
    const qint64 precisa = faltam * kBytesPorTabela;
    if (livre >= precisa)
        return {};
    return shell::mensagemDiscoCheio(db.databaseName(),
                                     QStringLiteral("Criar as %1 tabelas de histórico que faltam precisa de cerca de %2. %3")
                                         .arg(faltam)
                                         .arg(shell::tamanhoLegivel(precisa), depois));
}

} // namespace engine

namespace engine {

// Gathers table names in a set first, then turns them back into record types, so a table used by
// several queries is not listed again for each.
QList<const RecordType *> tabelasLidasNaGeracao(const RunParams &params, const QStringList &grupos)
{
    QSet<QString> lidas;
    for (const RecordType &type : registro()) {
        if (!type.layout || !grupos.contains(type.grupo, Qt::CaseInsensitive))
            continue;
        // The type's own table counts even when its query does not mention it.
        lidas.insert(type.tabelaHistorico());
        // The query is built with the run's parameters and put in upper case, because the search
        // below for table names is a plain, case-sensitive text search.
        const QString sql = type.layout->sql ? type.layout->sql(params).toUpper() : QString();
        if (sql.isEmpty())
            continue;
        for (const RecordType &other : registro())
            if (other.layout && sql.contains(other.tabelaHistorico()))
                lidas.insert(other.tabelaHistorico());
    }
    // The second walk gives the result in registry order, whatever order the set holds the names
    // in.
    QList<const RecordType *> out;
    for (const RecordType &type : registro())
        if (lidas.contains(type.tabelaHistorico()))
            out.append(&type);
    return out;
}

} // namespace engine
