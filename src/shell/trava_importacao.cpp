/*
 * Holds months for an import by writing their rows in a transaction that stays open, so that a
 * second writer of the same row is refused. travar lets go of earlier months, makes sure the table
 * exists through a separate committed transaction, and then writes the rows. It keeps the
 * transaction only when every row was taken; on the other paths the local transaction is destroyed
 * and the rows go with it.
 */
#include "trava_importacao.h"

#include "client_statement.h"

#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

namespace shell {

namespace {

constexpr qint64 kChaveDuplicada = 335544665; // isc_unique_key_violation

// The return value tells whether the question could be asked; the answer is in existe, which is
// set only when that is true.
bool tabelaExiste(QSqlDatabase db, bool *existe, platform::ClientError *erro)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(QStringLiteral("SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = ?"))) {
        erro->message = q.lastError().text();
        return false;
    }
    // The CREATE TABLE in garantirTabela leaves the name unquoted, so Firebird stores it in upper
    // case; the constant must be upper case too for this to match.
    q.addBindValue(QString::fromLatin1(kTabelaTravas));
    if (!q.exec()) {
        erro->message = q.lastError().text();
        return false;
    }
    *existe = q.next();
    return true;
}

} // namespace

TravaImportacao::TravaImportacao(QSqlDatabase db, const QString &origem) : m_db(std::move(db)), m_origem(origem) {}

TravaImportacao::~TravaImportacao() { soltar(); }

void TravaImportacao::soltar()
{
    // Never committed: the rows were only ever there to be held.
    m_transacao.reset();
}

bool TravaImportacao::garantirTabela(QSqlDatabase db, platform::ClientError *erro)
{
    bool existe = false;
    if (!tabelaExiste(db, &existe, erro))
        return false;
    if (existe)
        return true;
    platform::ClientTransaction criar(db);
    if (!criar.isOpen()) {
        *erro = criar.error();
        return false;
    }
    {
        // The statement has a block of its own so that it is gone before the transaction is
        // committed or rolled back.
        platform::ClientStatement ddl(criar);
        if (!ddl.prepare(QStringLiteral("CREATE TABLE %1 (\r\n"
                                        "    ORIGEM VARCHAR(10) NOT NULL,\r\n"
                                        "    MES_REF VARCHAR(6) NOT NULL,\r\n"
                                        "    CONSTRAINT PK_%1 PRIMARY KEY (ORIGEM, MES_REF)\r\n"
                                        ")")
                             .arg(QLatin1String(kTabelaTravas)))
            || !ddl.execute())
            *erro = ddl.error();
    }
    // An empty message stands for success here, so erro must arrive blank; travar clears m_erro
    // before the call.
    if (erro->message.isEmpty()) {
        if (criar.commit())
            return true;
        *erro = criar.error();
    }
    criar.rollback();
    // Another desk may have created it at the same moment.
    platform::ClientError outro;
    // A failure of this second lookup goes to outro, so erro keeps the reason the creation failed.
    // Go by the return value: it is true when the table now exists, even with erro filled.
    return tabelaExiste(db, &existe, &outro) && existe;
}

TravaImportacao::Resultado TravaImportacao::travar(const QStringList &meses)
{
    soltar();
    m_emUso.clear();
    m_erro = {};
    if (!garantirTabela(m_db, &m_erro))
        return Resultado::Falha;

    auto transacao = std::make_unique<platform::ClientTransaction>(m_db, platform::ClientTransaction::Espera::Recusa);
    if (!transacao->isOpen()) {
        m_erro = transacao->error();
        return Resultado::Falha;
    }
    // Each row is written once and emUso comes out in order: "03", "01", "03" becomes "01", "03".
    QStringList ordem = meses;
    ordem.sort();
    ordem.removeDuplicates();
    {
        platform::ClientStatement prender(*transacao);
        if (!prender.prepare(QStringLiteral("UPDATE OR INSERT INTO %1 (ORIGEM, MES_REF) VALUES (?, ?) "
                                            "MATCHING (ORIGEM, MES_REF)")
                                 .arg(QLatin1String(kTabelaTravas)))) {
            m_erro = prender.error();
            return Resultado::Falha;
        }
        const QByteArray origem = m_origem.toUtf8();
        for (const QString &mes : std::as_const(ordem)) {
            prender.setText(0, origem);
            const QByteArray m = mes.toUtf8();
            prender.setText(1, m);
            if (prender.execute())
                continue;
            // A row another import updated or inserted and still holds.
            const platform::ClientError &e = prender.error();
            // A held month shows in two ways: a lock conflict on an existing row, or a duplicate
            // key when the other import's new row is not yet committed. The loop goes on so that
            // emUso names every such month: with "02" held out of "01" to "03", it holds "02"
            // alone, and "01" and "03" are let go on return.
            if (e.conflitoDeTrava() || e.codes.contains(kChaveDuplicada)) {
                m_emUso << mes;
                continue;
            }
            m_erro = e;
            return Resultado::Falha;
        }
    }
    if (!m_emUso.isEmpty())
        return Resultado::EmUso;
    // Only from here does the transaction outlive the call.
    m_transacao = std::move(transacao);
    return Resultado::Obtida;
}

} // namespace shell
