// Runs under tests/scripts/with_firebird_server.sh, which starts a Firebird
// server on 127.0.0.1 and names it in KALDE_TEST_SERVER.
#include "cad_cli.h"
#include "data_modules.h"
#include "message_sink.h"
#include "termination.h"
#include "test_year_db.h"

#include <gtest/gtest.h>

using namespace shell;

TEST(ServerConnection, OpensTheYearDatabaseThroughAServer)
{
    const QString server = qEnvironmentVariable("KALDE_TEST_SERVER");
    // Fails instead of skipping, so a run without the server script cannot pass for a successful
    // one.
    ASSERT_FALSE(server.isEmpty()) << "run through with_firebird_server.sh";
    RecordingMessageSink sink;
    MessageSink *previous = setMessageSink(&sink);

    TestYearDb db;
    ASSERT_TRUE(db.isValid());
    // With this key set, the path becomes the server, a colon and the file, as checked on
    // d.database().path below.
    db.setIni("VORN", "Servidor", server);

    QString error;
    EXPECT_TRUE(StatusConexao("VORN2023.FDB", "D", &error)) << error.toStdString();
    {
        // Both modules live in this block, so they are gone before the password is changed.
        Tdm d;
        TdmFD fd;
        ASSERT_TRUE(d.open());
        ASSERT_TRUE(fd.open());
        EXPECT_EQ(d.database().path, server + ":" + db.databasePath());
        ASSERT_NE(d.cadCli(), nullptr);
        EXPECT_EQ(d.cadCli()->Exercicio(), "2023");
        EXPECT_TRUE(fd.FDSelect("SELECT COUNT(*) FROM TABEMPRESA"));
    }
    // Opening without trouble must show the user nothing.
    EXPECT_TRUE(sink.messages.isEmpty());

    // The server checks the password; the embedded engine does not.
    const QByteArray password = qgetenv("KALDE_DB_SENHA");
    // The good password was saved above, because the variable belongs to the whole process and
    // later tests need it again.
    qputenv("KALDE_DB_SENHA", "errada");
    EXPECT_FALSE(StatusConexao("VORN2023.FDB", "D", &error));
    const QString reason = "Usuário ou senha recusados pela base de dados: " + server + ":" + db.databasePath();
    EXPECT_EQ(error, reason);
    // The message is built from this head, the reason, a heading and the engine's own words,
    // separated by carriage returns. The assertions check the beginning only and leave the
    // engine's wording open.
    const QString head = "Base de Dados do sistema não encontrada !!! O Sistema será finalizado.\r";
    const QString below = "\r\rMensagem do banco de dados:\r";
    {
        Tdm d;
        EXPECT_FALSE(d.open());
        ASSERT_EQ(sink.messages.size(), 1);
        EXPECT_TRUE(sink.messages[0].text.startsWith(head + reason + below)) << sink.messages[0].text.toStdString();
    }

    // No password at all: the message says which settings give one.
    sink.messages.clear();
    // A failed Tdm::open asks the program to end. The request is cleared, like the recorded
    // messages, so that the next attempt starts from a clean state.
    resetTerminationRequest();
    qunsetenv("KALDE_DB_SENHA");
    {
        Tdm d;
        EXPECT_FALSE(d.open());
        ASSERT_EQ(sink.messages.size(), 1);
        const QString text = sink.messages[0].text;
        EXPECT_TRUE(text.startsWith(head + "Nenhuma senha configurada para a base de dados no servidor (defina a "
                                           "variável de ambiente KALDE_DB_SENHA ou a chave ArquivoSenha da seção "
                                           "[BancoDados] de " + db.iniPath() + "): " + server + ":"
                                    + db.databasePath() + below))
            << text.toStdString();
        EXPECT_GT(text.indexOf(below) + below.size(), 0);
    }
    qputenv("KALDE_DB_SENHA", password);
    resetTerminationRequest();
    // The sink is a local variable, so the process must stop pointing at it before the test
    // returns.
    setMessageSink(previous);
}

// A server user who may log in but was granted nothing on the database: the
// start-up reason names the user and the database, the engine's text below.
TEST(ServerConnection, UserWithoutRightsOnTheDatabaseIsToldSoAtStartUp)
{
    const QString server = qEnvironmentVariable("KALDE_TEST_SERVER");
    const QString semDireitos = qEnvironmentVariable("KALDE_TEST_USUARIO_SEM_DIREITOS");
    // Both variables are needed: without the restricted user's name the test would log in as
    // somebody else and prove nothing.
    ASSERT_FALSE(server.isEmpty() || semDireitos.isEmpty()) << "run through with_firebird_server.sh";
    RecordingMessageSink sink;
    MessageSink *previous = setMessageSink(&sink);
    resetTerminationRequest();

    TestYearDb db;
    ASSERT_TRUE(db.isValid());
    db.setIni("VORN", "Servidor", server);
    // Only the user changes; the password still comes from the environment.
    db.setIni("BancoDados", "Usuario", semDireitos);
    {
        Tdm d;
        EXPECT_FALSE(d.open());
    }
    ASSERT_EQ(sink.messages.size(), 1);
    const QString text = sink.messages[0].text;
    EXPECT_TRUE(text.startsWith("Base de Dados do sistema não encontrada !!! O Sistema será finalizado.\r"
                                "O usuário " + semDireitos + " entra no servidor, mas está sem permissão para ler a "
                                "base de dados (o administrador do servidor Firebird deve conceder-lhe acesso às "
                                "tabelas): " + server + ":" + db.databasePath() + "\r\rMensagem do banco de dados:\r"))
        << text.toStdString();
    // The engine's own words show that the login passed and the reading of a table was refused,
    // which a wrong password would not give.
    EXPECT_TRUE(text.contains("no permission for SELECT access")) << text.toStdString();
    EXPECT_EQ(sink.messages[0].caption, "Erro na Base de Dados");
    // Missing rights are as final as a missing file: the start-up cannot go on.
    EXPECT_TRUE(terminationRequested());
    resetTerminationRequest();
    setMessageSink(previous);
}
