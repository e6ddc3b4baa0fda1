// Runs under tests/scripts/with_firebird_server.sh: the year database on a
// Firebird server of the test's own, which the tests stop (a power cut at
// the server) and start again (back after maintenance).
#include "app_errors.h"
#include "cadastro.h"
#include "conexao_propria.h"
#include "compara_folha_window.h"
#include "data_modules.h"
#include "gravacao.h"
#include "importa_folha_window.h"
#include "importacao_folha.h"
#include "importacao_folha_thread.h"
#include "payroll/leitura_longa.h"
#include "proxy_de_teste.h"
#include "record_set.h"
#include "servidor_de_teste.h"
#include "telas_cadastro.h"
#include "telas_rpps.h"
#include "test_helpers.h"
#include "test_year_db.h"
#include "vorn_db_grid.h"
#include "conexao_perdida.h"
#include "vigia_servidor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace registrations;

namespace {

const QString kPerdida = QStringLiteral("A conexão com o servidor de banco de dados foi perdida e está sendo restabelecida");

/// Records the messages and starts the server again when the program says
/// the connection was lost: the server comes back while the program waits.
class ServidorVoltaNaEspera : public shell::RecordingMessageSink {
public:
    explicit ServidorVoltaNaEspera(const ServidorDeTeste &servidor) : m_servidor(servidor) {}
    ~ServidorVoltaNaEspera() override
    {
        if (m_volta.joinable())
            m_volta.join();
    }
    void show(const shell::UserMessage &message) override
    {
        RecordingMessageSink::show(message);
        if (message.text.startsWith(kPerdida) && !m_volta.joinable())
            m_volta = std::thread([this] { voltou = m_servidor.iniciar(); });
    }
    std::atomic<bool> voltou = false;

private:
    const ServidorDeTeste &m_servidor;
    std::thread m_volta;
};

class ConexaoServidor : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(servidor.disponivel()) << "run through with_firebird_server.sh";
        ASSERT_TRUE(db.isValid());
        db.setIni("VORN", "Servidor", servidor.endereco());
        dm = std::make_unique<shell::Tdm>();
        ASSERT_TRUE(dm->open());
        fd = std::make_unique<shell::TdmFD>();
        ASSERT_TRUE(fd->open());
    }
    void TearDown() override
    {
        fd.reset();
        dm.reset();
        // The next test finds the server running.
        QTcpSocket s;
        s.connectToHost(QStringLiteral("127.0.0.1"), quint16(servidor.endereco().section('/', 1).toUInt()));
        if (!s.waitForConnected(2000)) {
            EXPECT_TRUE(servidor.iniciar());
        }
    }

    QString nomeNoBanco(int pk)
    {
        QSqlQuery q(dm->conexao());
        q.exec(QStringLiteral("SELECT NOME FROM TCMCE_GEST WHERE PK_TCMCE_GEST = %1").arg(pk));
        return q.next() ? q.value(0).toString() : QString();
    }

    ServidorDeTeste servidor;
    TestYearDb db;
    std::unique_ptr<shell::Tdm> dm;
    std::unique_ptr<shell::TdmFD> fd;
};

// The server goes down under a save and comes back while the program waits:
// the user hears once that the connection is being restored and that the
// record was not saved, the form keeps the values, and the next save works.
TEST_F(ConexaoServidor, SaveCutByALostConnectionIsNotDoneAndTheNextOneIs)
{
    ServidorVoltaNaEspera sink(servidor);
    shell::MessageSink *anterior = shell::setMessageSink(&sink);
    shell::resetTerminationRequest();

    RecordSet rs;
    rs.setConnection(dm->conexao());
    rs.setSelectSql(QStringLiteral("SELECT PK_TCMCE_GEST, NOME FROM TCMCE_GEST ORDER BY PK_TCMCE_GEST"));
    rs.setBaseTable(QStringLiteral("TCMCE_GEST"));
    rs.setKeyFields({QStringLiteral("PK_TCMCE_GEST")});
    rs.open();
    ASSERT_TRUE(rs.edit());
    rs.setFieldValue(QStringLiteral("NOME"), QStringLiteral("Nome Depois da Queda"));
    const int pk = rs.fieldValue(QStringLiteral("PK_TCMCE_GEST")).toInt();

    ASSERT_TRUE(servidor.parar());
    EXPECT_FALSE(gravarRegistro(rs));
    ASSERT_EQ(sink.messages.size(), 1);
    const QString texto = sink.messages[0].text;
    EXPECT_TRUE(texto.startsWith(kPerdida)) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("O registro não foi gravado"))) << texto.toStdString();
    EXPECT_TRUE(sink.voltou);
    EXPECT_FALSE(shell::terminationRequested());
    EXPECT_TRUE(rs.editing());
    EXPECT_EQ(rs.fieldValue(QStringLiteral("NOME")).toString(), QStringLiteral("Nome Depois da Queda"));

    // Both connections are back: the same save is done, without a word more.
    EXPECT_TRUE(gravarRegistro(rs));
    EXPECT_EQ(nomeNoBanco(pk), QStringLiteral("Nome Depois da Queda"));
    EXPECT_TRUE(fd->FDSelect(QStringLiteral("SELECT COUNT(*) FROM TABEMPRESA")));
    EXPECT_EQ(sink.messages.size(), 1);
    shell::setMessageSink(anterior);
}

// A registration screen opened after the server restarted reads its rows
// after saying once that the connection was restored; it never opens empty.
TEST_F(ConexaoServidor, ScreenOpenedAfterARestartListsItsRows)
{
    CapturedMessages captured;
    ASSERT_TRUE(servidor.parar());
    ASSERT_TRUE(servidor.iniciar());
    Cadastro tipos(tiposFolha());
    tipos.abrir();
    EXPECT_GT(tipos.dados()->rowCount(), 0);
    ASSERT_EQ(captured.messages().size(), 1);
    EXPECT_TRUE(captured.messages()[0].text.startsWith(kPerdida)) << captured.messages()[0].text.toStdString();
    EXPECT_FALSE(shell::terminationRequested());
}

// A server that stays away is waited for up to TempoConexao; then the
// program says why it cannot go on, as at start-up, and ends.
TEST_F(ConexaoServidor, ServerThatStaysAwayIsWaitedForUpToTheTimeLimit)
{
    CapturedMessages captured;
    db.setIni("BancoDados", "TempoConexao", "2");
    ASSERT_TRUE(servidor.parar());
    Cadastro tipos(tiposFolha());
    QElapsedTimer relogio;
    relogio.start();
    EXPECT_THROW(tipos.abrir(), shell::DatabaseError);
    EXPECT_GE(relogio.elapsed(), 1500);
    EXPECT_LT(relogio.elapsed(), 20000);
    ASSERT_GE(captured.messages().size(), 2);
    EXPECT_TRUE(captured.messages()[0].text.startsWith(kPerdida)) << captured.messages()[0].text.toStdString();
    EXPECT_TRUE(captured.messages()[1].text.startsWith(
        QStringLiteral("Base de Dados do sistema não encontrada !!! O Sistema será finalizado.\rServidor de banco de "
                       "dados inacessível: ")))
        << captured.messages()[1].text.toStdString();
    EXPECT_TRUE(shell::terminationRequested());
}

// Any read of a window on a server that hangs (here a plain query on the
// main connection, outside every guarded path): the main thread stands
// still, the server is asked and does not answer, and the main thread's
// connections are closed, so the read fails as a lost connection within
// TempoConexao instead of waiting for the server.
TEST_F(ConexaoServidor, AnyReadOfTheMainThreadOnAServerThatStopsAnsweringFailsAfterTheTimeLimit)
{
    db.setIni("BancoDados", "TempoConexao", "4");
    const shell::VigiaDaThreadPrincipal vigia;
    const ServidorDeTeste::Congelado congelado(servidor);
    ASSERT_TRUE(congelado.ok());
    QElapsedTimer relogio;
    relogio.start();
    QSqlQuery q(dm->conexao());
    EXPECT_FALSE(q.exec(QStringLiteral("SELECT COUNT(*) FROM TCMCE_GEST")));
    EXPECT_LT(relogio.elapsed(), 15000);
    EXPECT_TRUE(platform::conexaoPerdida(q.lastError())) << q.lastError().text().toStdString();
    EXPECT_EQ(shell::tomarSilencioDoServidor(), 4);
}

/// A record set over the managers, on the row of `pk`, being edited.
void editarGestor(RecordSet &rs, const QSqlDatabase &con)
{
    rs.setConnection(con);
    rs.setSelectSql(QStringLiteral("SELECT PK_TCMCE_GEST, NOME FROM TCMCE_GEST ORDER BY PK_TCMCE_GEST"));
    rs.setBaseTable(QStringLiteral("TCMCE_GEST"));
    rs.setKeyFields({QStringLiteral("PK_TCMCE_GEST")});
    rs.open();
    ASSERT_TRUE(rs.edit());
    rs.setFieldValue(QStringLiteral("NOME"), QStringLiteral("Nome da Mesa Um"));
}

// A server that hangs under a save (it keeps the connection and answers
// nothing): the save is given up after TempoConexao, the user reads that the
// server did not answer and that the record was not saved, the values stay
// on the form; the server still silent, the program says why it ends.
TEST_F(ConexaoServidor, SaveOnAServerThatStopsAnsweringIsGivenUpAfterTheTimeLimit)
{
    CapturedMessages captured;
    db.setIni("BancoDados", "TempoConexao", "4");
    RecordSet rs;
    editarGestor(rs, dm->conexao());
    const ServidorDeTeste::Congelado congelado(servidor);
    ASSERT_TRUE(congelado.ok());

    QElapsedTimer relogio;
    relogio.start();
    EXPECT_FALSE(gravarRegistro(rs));
    // The save is given up within the limit; the wait for the server's
    // return then takes the limit again, and the start-up test once more.
    EXPECT_LT(relogio.elapsed(), 30000);
    ASSERT_GE(captured.messages().size(), 1);
    const QString texto = captured.messages()[0].text;
    EXPECT_TRUE(texto.startsWith(QStringLiteral("O servidor de banco de dados não respondeu em 4 segundos. ") + kPerdida))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("O registro não foi gravado"))) << texto.toStdString();
    EXPECT_TRUE(rs.editing());
    EXPECT_EQ(rs.fieldValue(QStringLiteral("NOME")).toString(), QStringLiteral("Nome da Mesa Um"));
    EXPECT_TRUE(shell::terminationRequested());
    shell::resetTerminationRequest();
}

// Another desk changed the same row and has not finished: the save waits
// for it at most TempoConexao, then is refused with the conflict message;
// the other desk's change stands.
TEST_F(ConexaoServidor, SaveWaitingOnAnotherDesksUnfinishedChangeGetsTheConflictAfterTheTimeLimit)
{
    CapturedMessages captured;
    db.setIni("BancoDados", "TempoConexao", "4");
    RecordSet rs;
    editarGestor(rs, dm->conexao());
    const int pk = rs.fieldValue(QStringLiteral("PK_TCMCE_GEST")).toInt();

    shell::YearDatabase base = dm->database();
    QSqlDatabase outra = shell::openYearConnection(QStringLiteral("outra_mesa"), base);
    ASSERT_TRUE(outra.isOpen());
    ASSERT_TRUE(outra.transaction());
    QSqlQuery q(outra);
    ASSERT_TRUE(q.exec(QStringLiteral("UPDATE TCMCE_GEST SET NOME = 'Nome da Mesa Dois' WHERE PK_TCMCE_GEST = %1").arg(pk)));

    QElapsedTimer relogio;
    relogio.start();
    EXPECT_FALSE(gravarRegistro(rs));
    EXPECT_GE(relogio.elapsed(), 3000);
    EXPECT_LT(relogio.elapsed(), 15000);
    ASSERT_EQ(captured.messages().size(), 1);
    EXPECT_TRUE(captured.messages()[0].text.contains(RecordSet::conflictText())) << captured.messages()[0].text.toStdString();
    EXPECT_FALSE(shell::terminationRequested());

    ASSERT_TRUE(outra.commit());
    q.finish();
    outra = QSqlDatabase();
    shell::closeYearConnection(QStringLiteral("outra_mesa"));
    EXPECT_EQ(nomeNoBanco(pk), QStringLiteral("Nome da Mesa Dois"));
    // The connection is sound: the next read works.
    EXPECT_TRUE(fd->FDSelect(QStringLiteral("SELECT COUNT(*) FROM TABEMPRESA")));
}

// Another desk saved a change to the row after this desk read it: deleting
// it here is refused with the conflict message, as a save would be, and the
// other desk's change stays. Both save sequences: the registrations' silent
// one and the pension regime's counted one.
TEST_F(ConexaoServidor, DeleteOverAnotherDesksChangeIsRefusedAndTheChangeStays)
{
    const QString conflito = RecordSet::conflictText();
    struct Caso {
        const char *tela;
        CadastroDef def;
        QString chave;     // key field of the row deleted (its value is 1)
        QString alteracao; // what the other desk saves meanwhile
        QString conferir;  // a count that is 1 while the other desk's row stands
        QString mensagem;
    } casos[] = {
        {"managers", cadGestor(), QStringLiteral("PK_TCMCE_GEST"),
         QStringLiteral("UPDATE TCMCE_GEST SET NOME = 'Nome da Outra Mesa' WHERE PK_TCMCE_GEST = 1"),
         QStringLiteral("SELECT COUNT(*) FROM TCMCE_GEST WHERE PK_TCMCE_GEST = 1 AND NOME = 'Nome da Outra Mesa'"),
         QStringLiteral("Ocorreram Problemas...\r") + conflito + QStringLiteral(" (tabela TCMCE_GEST).")},
        {"pension instalments", rpps::parcelamento(), QStringLiteral("PK_RPPS_PARCELAMENTO"),
         QStringLiteral("UPDATE RPPS_PARCELAMENTO SET NUMERO_TERMO = '00459/2021' WHERE PK_RPPS_PARCELAMENTO = 1"),
         QStringLiteral("SELECT COUNT(*) FROM RPPS_PARCELAMENTO WHERE PK_RPPS_PARCELAMENTO = 1 "
                        "AND NUMERO_TERMO = '00459/2021'"),
         QStringLiteral("Erro ao Excluir o Registro!\r\r") + conflito + QStringLiteral(" (tabela RPPS_PARCELAMENTO).")},
    };
    shell::YearDatabase outraMesa;
    outraMesa.path = servidor.endereco() + QLatin1Char(':') + db.databasePath();
    outraMesa.user = QStringLiteral("QTRVORN8");
    outraMesa.password = qEnvironmentVariable("KALDE_DB_SENHA");
    for (Caso &c : casos) {
        SCOPED_TRACE(c.tela);
        CapturedMessages captured;
        Cadastro tela(c.def);
        tela.abrir();
        const int linha = tela.dados()->locate({c.chave}, {1});
        ASSERT_GE(linha, 0);
        ASSERT_TRUE(tela.dados()->setCurrentRow(linha));

        bool salvou = false;
        ASSERT_TRUE(shell::comConexaoPropria(
            QStringLiteral("outra_mesa"), outraMesa,
            [&](QSqlDatabase con) {
                QSqlQuery q(con);
                salvou = q.exec(c.alteracao) && q.numRowsAffected() == 1;
            },
            QString(), nullptr));
        ASSERT_TRUE(salvou);

        EXPECT_FALSE(tela.excluir());
        ASSERT_EQ(captured.messages().size(), 1);
        EXPECT_EQ(captured.messages()[0].text.toStdString(), c.mensagem.toStdString());
        QSqlQuery q(dm->conexao());
        ASSERT_TRUE(q.exec(c.conferir) && q.next());
        EXPECT_EQ(q.value(0).toInt(), 1) << "the other desk's row was deleted";
        EXPECT_GE(tela.dados()->locate({c.chave}, {1}), 0) << "the row is back on screen";
    }
}

} // namespace

// The server goes down while the payroll comparison reads the month: the
// read is not done and shows no month, the lost connection is said once
// (the server comes back meanwhile), and the next read gives the month.
TEST_F(ConexaoServidor, ComparisonReadCutByALostConnectionIsNotDoneAndSaidOnce)
{
    ServidorVoltaNaEspera sink(servidor);
    shell::MessageSink *anterior = shell::setMessageSink(&sink);
    shell::resetTerminationRequest();
    ASSERT_TRUE(leitura_longa::tornar(dm->conexao()));

    TfrmComparaFolha w;
    w.show();
    w.mes()->setCurrentIndex(0);
    QSignalSpy fim(&w, &TfrmComparaFolha::pesquisaTerminada);
    w.pesquisar();
    ASSERT_NE(w.leitura(), nullptr);
    ASSERT_TRUE(leitura_longa::emCurso(dm->conexao(), 20000));
    ASSERT_TRUE(fim.isEmpty()) << "the read ended before the server stopped";
    ASSERT_TRUE(servidor.parar());
    ASSERT_TRUE(fim.wait(60000));

    QStringList textos;
    for (const auto &m : sink.messages)
        textos << m.text;
    ASSERT_EQ(sink.messages.size(), 1) << textos.join("\n---\n").toStdString();
    const QString texto = sink.messages[0].text;
    EXPECT_TRUE(texto.startsWith(kPerdida)) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("A pesquisa das liquidações não foi concluída"))) << texto.toStdString();
    EXPECT_TRUE(sink.voltou);
    EXPECT_FALSE(shell::terminationRequested());
    EXPECT_EQ(w.gradeLiquidacoes()->model()->rowCount(), 0);
    EXPECT_TRUE(w.totalLiquidacoes()->text().isEmpty());
    EXPECT_EQ(w.situacaoPesquisa()->text(), QStringLiteral("Pesquisa não concluída: as liquidações não foram lidas."));

    // The connections are back: the month is read, without a word more.
    ASSERT_TRUE(leitura_longa::desfazer(dm->conexao()));
    fim.clear();
    w.pesquisar();
    ASSERT_TRUE(fim.wait(60000));
    EXPECT_EQ(w.gradeLiquidacoes()->model()->rowCount(), 5);
    EXPECT_EQ(w.totalLiquidacoes()->text(), QStringLiteral("838.212,17"));
    EXPECT_EQ(sink.messages.size(), 1);
    shell::setMessageSink(anterior);
}

namespace {

const QString kFolha = QStringLiteral(KALDE_TEST_DATA_DIR "/folha_202301/");

/// The month's nine payroll files in a folder of their own; RA 953 made long
/// (the same line many times), so that a cut during it meets it under way.
bool pastaDaFolha(const QTemporaryDir &pasta, int repeticoesRa = 1)
{
    for (const QString &nome : QDir(kFolha).entryList(QDir::Files)) {
        QByteArray bytes = readFile(kFolha + nome);
        if (nome.startsWith("RA"))
            bytes = bytes.trimmed().append("\r\n").repeated(repeticoesRa);
        QFile f(pasta.filePath(nome));
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            return false;
    }
    return true;
}

int linhas(const QString &nome)
{
    return int(readFile(kFolha + nome).trimmed().split('\n').size());
}

} // namespace

// The server goes down while the payroll import writes RA 953: one message
// says the connection was lost and is being restored (the server comes back
// meanwhile), which tables got the month and which kept their rows; the
// rows of files not read say so instead of a count.
TEST_F(ConexaoServidor, PayrollImportCutByALostConnectionSaysOnceWhatWasReplacedAndWhatKept)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pastaDaFolha(pasta, 40000));
    const auto mes = [this](const QString &tabela) {
        QSqlQuery q(dm->conexao());
        q.exec("SELECT COUNT(*) FROM " + tabela + " WHERE DTREFEDOCU = 202301");
        return q.next() ? q.value(0).toInt() : -1;
    };
    const int raAntes = mes("SIM953");
    const int afAntes = mes("SIM959");

    ServidorVoltaNaEspera sink(servidor);
    shell::MessageSink *anterior = shell::setMessageSink(&sink);
    shell::resetTerminationRequest();
    TfrmImportaFolha w;
    w.show();
    w.caminho()->setText(pasta.path() + "/");
    w.mes()->setCurrentIndex(0);
    w.excluir()->setChecked(true);
    QSignalSpy fim(&w, &TfrmImportaFolha::importacaoTerminada);
    w.importar();
    ASSERT_NE(w.importacao(), nullptr);
    std::atomic<bool> parado = false;
    // Direct: the server goes down while the thread is inside RA 953.
    QObject::connect(
        w.importacao(), &payroll::ImportacaoFolhaThread::progresso, w.importacao(),
        [&](int feito) {
            if (feito > 2 * payroll::ImportadorFolha::kPassosPorArquivo && !parado.exchange(true))
                servidor.parar();
        },
        Qt::DirectConnection);
    ASSERT_TRUE(fim.wait(120000));
    ASSERT_TRUE(parado);

    ASSERT_EQ(sink.messages.size(), 1) << sink.messages.value(1).text.toStdString();
    const QString texto = sink.messages[0].text;
    EXPECT_TRUE(texto.startsWith(kPerdida)) << texto.toStdString();
    EXPECT_TRUE(texto.contains("A importação da folha de 01/2023 parou no arquivo RA202301.CPF.\r\n"
                               "Tabelas com o mês substituído pelos arquivos: 2\r\n"
                               "    SIM951 (AP202301.CPF): "
                               + QString::number(linhas("AP202301.CPF")) + " registros\r\n"
                               "    SIM952 (DS202301.CPF): 1 registros\r\n"
                               "Tabelas que ficaram como estavam: 7\r\n"
                               "    SIM953 (RA202301.CPF): a conexão com a base de dados foi perdida"))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains("    SIM959 (AF202301.CPF): não lido\r\n"
                               "Importe o mês de novo quando a conexão voltar."))
        << texto.toStdString();
    EXPECT_TRUE(sink.voltou);
    EXPECT_FALSE(shell::terminationRequested());
    EXPECT_EQ(w.registros(0)->text(), QString("%1 Registros").arg(linhas("AP202301.CPF")));
    EXPECT_FALSE(w.marcaErro(2)->isHidden());
    EXPECT_EQ(w.registros(3)->text(), "Não lido");
    EXPECT_EQ(w.registros(8)->text(), "Não lido");

    // The connections are back: the tables hold what the message says.
    EXPECT_EQ(mes("SIM951"), linhas("AP202301.CPF"));
    EXPECT_EQ(mes("SIM953"), raAntes);
    EXPECT_EQ(mes("SIM959"), afAntes);
    EXPECT_EQ(sink.messages.size(), 1);
    shell::setMessageSink(anterior);
}

// The network between the desk and the server drops after two files: the
// import stops at the third, which keeps its rows, and reads no other.
TEST_F(ConexaoServidor, PayrollImportStopsWhereTheNetworkWasCut)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pastaDaFolha(pasta));
    ProxyDeTeste rede(quint16(servidor.endereco().section('/', 1).toUInt()));
    ASSERT_TRUE(rede.ativo());
    shell::YearDatabase base = dm->database();
    base.path = rede.endereco() + base.path.mid(base.path.indexOf(':'));
    QList<shell::UserMessage> avisos;
    payroll::ResumoFolha r;
    bool cortada = false;
    {
        QSqlDatabase con = shell::openYearConnection("folha_pela_rede", base);
        ASSERT_TRUE(con.isOpen());
        payroll::ImportadorFolha importador(con, "2023", "01", true);
        importador.setAviso([&](const shell::UserMessage &m) { avisos << m; });
        int concluidos = 0;
        importador.setConcluido([&](const payroll::ResultadoArquivo &) {
            if (++concluidos == 2) {
                cortada = rede.conexoes() > 0;
                rede.cortar();
            }
        });
        r = importador.importar(pasta.path() + "/");
    }
    shell::closeYearConnection("folha_pela_rede");
    ASSERT_TRUE(cortada);
    EXPECT_TRUE(avisos.isEmpty()) << avisos.value(0).text.toStdString();
    EXPECT_FALSE(r.conexaoPerdida.isEmpty());
    ASSERT_EQ(r.arquivos.size(), 3);
    EXPECT_EQ(r.arquivos[2].situacao, payroll::SituacaoArquivo::ConexaoPerdida);
    const QString texto = payroll::textoImportacaoCortada(r, "2023", "01");
    EXPECT_TRUE(texto.startsWith("A importação da folha de 01/2023 parou no arquivo RA202301.CPF.\r\n"
                                 "Tabelas com o mês substituído pelos arquivos: 2\r\n"))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains("    SIM954 (IR202301.CPF): não lido\r\n")) << texto.toStdString();
}
