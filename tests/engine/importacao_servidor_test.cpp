// Runs under tests/scripts/with_firebird_server.sh, which starts a Firebird
// server on 127.0.0.1: imports of the history tables by several desks, and
// imports whose connection is lost (the server killed, the network cut).
#include "importacao.h"
#include "importacao_thread.h"
#include "proxy_de_teste.h"
#include "servidor_de_teste.h"
#include "test_helpers.h"
#include "test_year_db.h"
#include "trava_importacao.h"
#include "year_database.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <atomic>

using namespace engine;

namespace {

const QString kDados = QStringLiteral(KALDE_TEST_DATA_DIR) + "/bas_202301";

class ImportacaoServidor : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(servidor.disponivel()) << "run through with_firebird_server.sh";
        ASSERT_TRUE(db.isValid());
        ASSERT_TRUE(pasta.isValid());
        for (const QString &nome : QDir(kDados).entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(kDados + "/" + nome, pasta.filePath(nome)));
    }
    void TearDown() override
    {
        // The next test finds the server running.
        QTcpSocket s;
        s.connectToHost(QStringLiteral("127.0.0.1"), porta());
        if (!s.waitForConnected(2000)) {
            EXPECT_TRUE(servidor.iniciar());
        }
    }

    quint16 porta() const { return quint16(servidor.endereco().section('/', 1).toUInt()); }
    shell::YearDatabase base(const QString &endereco) const
    {
        shell::YearDatabase yd;
        yd.path = endereco + ":" + db.databasePath();
        yd.user = "QTRVORN8";
        yd.password = qEnvironmentVariable("KALDE_DB_SENHA");
        return yd;
    }
    /// Rows of a history table for January, through a connection of its own.
    int contar(const QString &tabela)
    {
        const QString nome = "contagem";
        int n = -1;
        {
            QSqlDatabase con = shell::openYearConnection(nome, base(servidor.endereco()));
            QSqlQuery q(con);
            if (q.exec("SELECT COUNT(*) FROM " + tabela + " WHERE MES_REF = '01'") && q.next())
                n = q.value(0).toInt();
        }
        shell::closeYearConnection(nome);
        return n;
    }
    int linhasDoArquivo(const QString &nome)
    {
        return int(QString::fromLatin1(readFile(kDados + "/" + nome)).split("\r\n", Qt::SkipEmptyParts).size());
    }
    /// Imports the folder through `endereco`; `cortar` runs once the second
    /// file is in.
    ResumoImportacao importarCortando(const QString &endereco, const std::function<void()> &cortar)
    {
        const QString nome = "importacao_cortada";
        ResumoImportacao r;
        {
            QSqlDatabase con = shell::openYearConnection(nome, base(endereco));
            EXPECT_TRUE(con.isOpen());
            ImportadorArquivos importador(con, "2023");
            int arquivos = 0;
            importador.setProgresso([&](qint64, qint64, const QString &) {
                if (++arquivos == 2)
                    cortar();
            });
            r = importador.importar(pasta.path(), [this](const shell::UserMessage &m) { mensagens << m.text; });
        }
        shell::closeYearConnection(nome);
        return r;
    }
    /// What the cut import says and leaves: the two first files whole, the
    /// third kept as it was, the rest not started, and no message of its own.
    void conferirCorte(const ResumoImportacao &r)
    {
        EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join("\n").toStdString();
        EXPECT_FALSE(r.conexaoPerdida.isEmpty());
        EXPECT_EQ(r.importados, QStringList({"CB202301.BAS", "GE202301.BAS"}));
        EXPECT_EQ(r.cortado, "OD202301.BAS");
        EXPECT_EQ(r.naoIniciados, QStringList({"OR202301.BAS", "UG202301.BAS", "UO202301.BAS", "XC202301.BAS"}));
        EXPECT_EQ(textoImportacaoCortada(r),
                  "A importação parou no arquivo OD202301.BAS: nenhuma linha dele foi gravada e os dados do mês 01 "
                  "foram mantidos.\r\n"
                  "Arquivos importados inteiros: 2 (CB202301.BAS, GE202301.BAS)\r\n"
                  "Arquivos não iniciados: 4 (OR202301.BAS, UG202301.BAS, UO202301.BAS, XC202301.BAS)\r\n"
                  "Importe a pasta de novo quando a conexão voltar.");
        EXPECT_TRUE(textoResumo(r).startsWith("Importação interrompida: a conexão com a base de dados foi perdida."))
            << textoResumo(r).toStdString();
        EXPECT_EQ(contar("KALDE_BAS_CB106"), linhasDoArquivo("CB202301.BAS"));
        EXPECT_EQ(contar("KALDE_BAS_GE101"), linhasDoArquivo("GE202301.BAS"));
        EXPECT_EQ(contar("KALDE_BAS_OD109"), 0);
        EXPECT_EQ(contar("KALDE_BAS_XC107"), 0);
    }

    ServidorDeTeste servidor;
    TestYearDb db;
    QTemporaryDir pasta;
    QStringList mensagens;
};

} // namespace

// Two desks import January at once: the one that came second is refused
// with one message and writes nothing; the first imports the month once.
TEST_F(ImportacaoServidor, TwoDesksImportingOneMonthAtOnceWriteItOnce)
{
    ImportacaoThread primeira(base(servidor.endereco()), "2023", pasta.path());
    ImportacaoThread segunda(base(servidor.endereco()), "2023", pasta.path());
    std::atomic<bool> segundaTerminou = false;
    std::atomic<bool> esperou = false;
    // Direct: the first desk stays inside its import, the month held, until
    // the second has ended.
    QObject::connect(
        &primeira, &ImportacaoThread::progresso, &primeira,
        [&](qint64, qint64, const QString &) {
            if (esperou.exchange(true))
                return;
            segunda.start();
            const QDeadlineTimer prazo(60000);
            while (!segundaTerminou && !prazo.hasExpired())
                QThread::msleep(10);
        },
        Qt::DirectConnection);
    QObject::connect(&segunda, &QThread::finished, &segunda, [&] { segundaTerminou = true; }, Qt::DirectConnection);
    primeira.start();
    ASSERT_TRUE(primeira.wait(120000));
    ASSERT_TRUE(esperou);
    ASSERT_TRUE(segunda.wait(60000));

    EXPECT_TRUE(primeira.resumo().falhas.isEmpty()) << textoResumo(primeira.resumo()).toStdString();
    EXPECT_EQ(primeira.resumo().importados.size(), 7);
    EXPECT_EQ(segunda.resumo().mesesEmUso, QStringList({"01"}));
    EXPECT_TRUE(segunda.resumo().importados.isEmpty());
    EXPECT_EQ(textoResumo(segunda.resumo()),
              "Importação recusada: outra mesa está importando o mês 01 nas tabelas de histórico desta base de dados. "
              "Nada foi importado; importe de novo quando ela terminar.");
    EXPECT_EQ(contar("KALDE_BAS_CB106"), linhasDoArquivo("CB202301.BAS"));
    EXPECT_EQ(contar("KALDE_BAS_XC107"), linhasDoArquivo("XC202301.BAS"));
}

// A desk that dies in the middle of its import (its attachment gone) lets go
// of the month: the next import of it goes through.
TEST_F(ImportacaoServidor, DeskThatDiesLetsGoOfItsMonth)
{
    QProcess mesa;
    mesa.setProgram("isql-fb");
    mesa.setArguments({"-q", "-user", "QTRVORN8", "-password", qEnvironmentVariable("KALDE_DB_SENHA"),
                       servidor.endereco() + ":" + db.databasePath()});
    mesa.start();
    ASSERT_TRUE(mesa.waitForStarted());
    mesa.write("SET TRANSACTION NO WAIT;\n"
               "UPDATE OR INSERT INTO KALDE_IMPORTACAO (ORIGEM, MES_REF) VALUES ('HISTORICO', '01') "
               "MATCHING (ORIGEM, MES_REF);\n"
               "SELECT 'PRESO' FROM RDB$DATABASE;\n");
    QByteArray saida;
    const QDeadlineTimer prazo(30000);
    while (!saida.contains("PRESO") && !prazo.hasExpired() && mesa.waitForReadyRead(1000))
        saida += mesa.readAllStandardOutput();
    ASSERT_TRUE(saida.contains("PRESO")) << saida.toStdString();

    ImportacaoThread recusada(base(servidor.endereco()), "2023", pasta.path());
    recusada.start();
    ASSERT_TRUE(recusada.wait(60000));
    EXPECT_EQ(recusada.resumo().mesesEmUso, QStringList({"01"}));
    EXPECT_LE(contar("KALDE_BAS_CB106"), 0); // not even the table was made

    mesa.kill();
    ASSERT_TRUE(mesa.waitForFinished(10000));
    // The server lets go once it sees the attachment gone.
    const QString nome = "trava_livre";
    bool livre = false;
    {
        QSqlDatabase con = shell::openYearConnection(nome, base(servidor.endereco()));
        shell::TravaImportacao trava(con, "HISTORICO");
        const QDeadlineTimer espera(30000);
        while (!(livre = trava.travar({"01"}) == shell::TravaImportacao::Resultado::Obtida) && !espera.hasExpired())
            QThread::msleep(50);
    }
    shell::closeYearConnection(nome);
    ASSERT_TRUE(livre);

    ImportacaoThread depois(base(servidor.endereco()), "2023", pasta.path());
    depois.start();
    ASSERT_TRUE(depois.wait(60000));
    EXPECT_TRUE(depois.resumo().mesesEmUso.isEmpty());
    EXPECT_EQ(depois.resumo().importados.size(), 7);
    EXPECT_EQ(contar("KALDE_BAS_CB106"), linhasDoArquivo("CB202301.BAS"));
}

// The server is killed between two files: the import stops there and says
// which file was cut, which went in whole and which were not started.
TEST_F(ImportacaoServidor, ServerKilledStopsTheImportAtTheFileCut)
{
    bool parado = false;
    const ResumoImportacao r = importarCortando(servidor.endereco(), [&] { parado = servidor.parar(); });
    ASSERT_TRUE(parado);
    ASSERT_TRUE(servidor.iniciar());
    conferirCorte(r);
}

// The network between the desk and the server drops between two files:
// the same end, the same words.
TEST_F(ImportacaoServidor, NetworkCutStopsTheImportAtTheFileCut)
{
    ProxyDeTeste rede(porta());
    ASSERT_TRUE(rede.ativo());
    bool cortada = false;
    const ResumoImportacao r = importarCortando(rede.endereco(), [&] {
        cortada = rede.conexoes() > 0;
        rede.cortar();
    });
    ASSERT_TRUE(cortada);
    conferirCorte(r);
}
