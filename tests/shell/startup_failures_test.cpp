// Why the year database cannot be opened, as the user reads it at start-up,
// and the settings that must not let the INI file run or reveal anything.
#include "data_modules.h"
#include "message_sink.h"
#include "silent_server.h"
#include "termination.h"
#include "test_helpers.h"
#include "test_year_db.h"
#include "year_database.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace shell;

namespace {

// The line that opens each failure message in these tests; a carriage return and the specific
// reason follow it.
const QString kNaoEncontrada = QStringLiteral("Base de Dados do sistema não encontrada !!! O Sistema será finalizado.");

/// KALDE_DB_SENHA set by the caller's environment would hide the password file.
class NoPasswordVariable {
public:
    // qgetenv gives an empty array both for an unset variable and for an empty one, so m_was
    // records which it was. Both members are filled before the body removes the variable.
    NoPasswordVariable() : m_saved(qgetenv("KALDE_DB_SENHA")), m_was(qEnvironmentVariableIsSet("KALDE_DB_SENHA"))
    {
        qunsetenv("KALDE_DB_SENHA");
    }
    // A variable that was not set stays unset instead of coming back empty.
    ~NoPasswordVariable()
    {
        if (m_was)
            qputenv("KALDE_DB_SENHA", m_saved);
    }

private:
    QByteArray m_saved;
    bool m_was;
};

void writeFile(const QString &path, const QByteArray &bytes, QFile::Permissions permissions)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    f.write(bytes);
    f.close();
    // Set after writing and closing, so the file ends with exactly this mode, whatever the umask
    // gave it at creation and even when the mode forbids writing.
    ASSERT_TRUE(QFile::setPermissions(path, permissions));
}

// The pages after a sound header page overwritten with random bytes
// (reproducible: one seed, one file): their flags may then read as those of
// an encrypted page.
void sobrescreveComPaginasAleatorias(const QString &path, quint32 semente)
{
    QRandomGenerator gerador(semente);
    // Three pages of 8192 bytes. They may start uninitialized because the loop fills each byte.
    QByteArray paginas(3 * 8192, Qt::Uninitialized);
    for (char &c : paginas)
        c = char(gerador.bounded(256));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // ReadWrite does not truncate, so starting at byte 8192 keeps page 0, the header, as it was.
    ASSERT_TRUE(f.seek(8192));
    ASSERT_EQ(f.write(paginas), paginas.size());
}

// Modes 0600 and 0644 in Unix terms: the first is accepted for a password file, the second is
// refused.
const QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner;
const QFile::Permissions kEveryoneReads = kOwnerOnly | QFile::ReadGroup | QFile::ReadOther;

/// Another process holding the database through its own embedded engine.
class OtherProgram {
public:
    // The SELECT is a handshake: its word can come back only once isql has attached to the
    // database. Starting the process alone would not prove that the file is held.
    explicit OtherProgram(const QString &database)
    {
        m_isql.setProgram(QStringLiteral("isql-fb"));
        m_isql.setArguments({QStringLiteral("-q"), QStringLiteral("-user"), QStringLiteral("QTRVORN8"), database});
        m_isql.setProcessChannelMode(QProcess::MergedChannels);
        m_isql.start();
        if (!m_isql.waitForStarted(5000))
            return;
        m_isql.write("SELECT 'ANEXADA' FROM RDB$DATABASE;\n");
        // At most 100 waits of up to 100 ms, about ten seconds. The output may arrive in pieces,
        // so it is gathered before the search. If the word never comes, attached() stays false and
        // the test can show the gathered output.
        for (int i = 0; i < 100 && !m_output.contains("ANEXADA"); ++i) {
            m_isql.waitForReadyRead(100);
            m_output += m_isql.readAll();
        }
    }
    // The database is held until here. QUIT and the closed input let isql detach by itself; it is
    // killed only if it is still running after 5 seconds.
    ~OtherProgram()
    {
        m_isql.write("QUIT;\n");
        m_isql.closeWriteChannel();
        if (!m_isql.waitForFinished(5000))
            m_isql.kill();
    }
    bool attached() const { return m_output.contains("ANEXADA"); }
    QByteArray output() const { return m_output; }

private:
    QProcess m_isql;
    QByteArray m_output;
};

} // namespace

TEST(StartupFailures, EachClassShowsItsReasonAndPath)
{
    NoPasswordVariable noVariable;
    // breakIt damages a new test database or its settings, and path is asked afterwards, because
    // the expected path belongs to that same database. engineTextBelow is true where the engine
    // itself tried the file and had something to say; the other failures carry no engine text.
    const struct {
        const char *name;
        std::function<void(TestYearDb &)> breakIt;
        QString reason;
        std::function<QString(const TestYearDb &)> path;
        bool engineTextBelow = false;
    } cases[] = {
        {"missing VORN.INI", [](TestYearDb &b) { QFile::remove(b.iniPath()); },
         "Arquivo de configuração VORN.INI não encontrado na pasta do programa",
         [](const TestYearDb &b) { return b.iniPath(); }},
        {"missing year", [](TestYearDb &b) { b.setIni("VORN", "ano", ""); },
         "Ano do exercício não informado (chave ano da seção [VORN])", [](const TestYearDb &b) { return b.iniPath(); }},
        {"missing file", [](TestYearDb &b) { QFile::remove(b.databasePath()); },
         "Arquivo da base de dados não encontrado", [](const TestYearDb &b) { return b.databasePath(); }},
        {"corrupt file",
         [](TestYearDb &b) {
             // Overwrites the first 4096 bytes, so the header itself is unreadable, while the file
             // keeps its length.
             QFile f(b.databasePath());
             f.open(QIODevice::ReadWrite);
             f.write(QByteArray(4096, '\x5A'));
         },
         "Arquivo danificado ou que não é uma base de dados Firebird",
         [](const TestYearDb &b) { return b.databasePath(); }, true},
        {"random pages after the header", [](TestYearDb &b) { sobrescreveComPaginasAleatorias(b.databasePath(), 1); },
         "Arquivo danificado ou que não é uma base de dados Firebird",
         [](const TestYearDb &b) { return b.databasePath(); }, true},
        {"other random pages after the header", [](TestYearDb &b) { sobrescreveComPaginasAleatorias(b.databasePath(), 7); },
         "Arquivo danificado ou que não é uma base de dados Firebird",
         [](const TestYearDb &b) { return b.databasePath(); }, true},
        {"truncated file", [](TestYearDb &b) { writeFile(b.databasePath(), "x", kOwnerOnly); },
         "Arquivo danificado ou que não é uma base de dados Firebird",
         [](const TestYearDb &b) { return b.databasePath(); }, true},
        {"read-only file",
         [](TestYearDb &b) { QFile::setPermissions(b.databasePath(), QFile::ReadOwner | QFile::ReadGroup); },
         "Arquivo da base de dados sem permissão de gravação", [](const TestYearDb &b) { return b.databasePath(); }},
        {"server unreachable", [](TestYearDb &b) { b.setIni("VORN", "Servidor", "127.0.0.1/1"); },
         "Servidor de banco de dados inacessível",
         [](const TestYearDb &b) { return "127.0.0.1/1:" + b.databasePath(); }},
        {"password file readable by others",
         [](TestYearDb &b) {
             // This row gives an absolute path and the next one a bare file name, which is looked
             // up in the folder of the INI file.
             writeFile(b.folder() + "senha.txt", "segredo\n", kEveryoneReads);
             b.setIni("BancoDados", "ArquivoSenha", b.folder() + "senha.txt");
         },
         "Arquivo de senha recusado: outros usuários podem lê-lo ou alterá-lo (deixe-o legível só pelo dono, por "
         "exemplo chmod 600)",
         [](const TestYearDb &b) { return b.folder() + "senha.txt"; }},
        {"password file missing", [](TestYearDb &b) { b.setIni("BancoDados", "ArquivoSenha", "nao-existe.txt"); },
         "Arquivo de senha (chave ArquivoSenha do VORN.INI) não encontrado",
         [](const TestYearDb &b) { return b.folder() + "nao-existe.txt"; }},
    };
    for (const auto &c : cases) {
        // Made anew in each round, so the count of one message belongs to this case alone.
        CapturedMessages captured;
        TestYearDb broken;
        ASSERT_TRUE(broken.isValid());
        c.breakIt(broken);
        {
            Tdm d;
            EXPECT_FALSE(d.open()) << c.name;
        }
        // For the missing year this gives the opening line, a carriage return, "Ano do exercício
        // não informado (chave ano da seção [VORN])", a colon and the path of VORN.INI.
        const QString expected = kNaoEncontrada + "\r" + c.reason + ": " + c.path(broken);
        ASSERT_EQ(captured.messages().size(), 1) << c.name;
        EXPECT_EQ(captured.messages()[0].caption, "Erro na Base de Dados") << c.name;
        const QString text = captured.messages()[0].text;
        if (c.engineTextBelow) {
            // The engine's own words follow, under their heading.
            const QString below = "\r\rMensagem do banco de dados:\r";
            EXPECT_TRUE(text.startsWith(expected + below)) << c.name << "\n" << text.toStdString();
            // More than ten characters have to follow the heading, so a heading with nothing below
            // it fails.
            EXPECT_GT(text.size(), expected.size() + below.size() + 10) << c.name;
        } else {
            // Full equality, so a stray heading or engine text would be noticed.
            EXPECT_EQ(text, expected) << c.name << "\n" << text.toStdString();
        }
        EXPECT_EQ(captured.messages()[0].icon, MessageIcon::Error) << c.name;
        EXPECT_TRUE(terminationRequested()) << c.name;
    }
}

TEST(StartupFailures, MessageNamesTheReasonThePathAndTheEngineText)
{
    // Builds the messages from hand-made failures, without any database. The third field is the
    // engine's text. When it is empty or only blanks and line ends, as in the last row, the
    // heading is left out as well.
    const struct {
        FalhaConexao falha;
        QString text;
    } cases[] = {
        {{"Arquivo da base de dados não encontrado", "/dados/VORN2023.FDB", ""},
         kNaoEncontrada + "\rArquivo da base de dados não encontrado: /dados/VORN2023.FDB"},
        {{"Arquivo danificado ou que não é uma base de dados Firebird", "/dados/VORN2023.FDB",
          "database file appears corrupt (/dados/VORN2023.FDB)\nwrong page type"},
         kNaoEncontrada + "\rArquivo danificado ou que não é uma base de dados Firebird: /dados/VORN2023.FDB"
                          "\r\rMensagem do banco de dados:\rdatabase file appears corrupt (/dados/VORN2023.FDB)\n"
                          "wrong page type"},
        {{"Nenhuma senha configurada", "srv:/dados/VORN2023.FDB", "  \n"},
         kNaoEncontrada + "\rNenhuma senha configurada: srv:/dados/VORN2023.FDB"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(mensagemFalhaDaBase(c.falha), c.text) << c.text.toStdString();
}

// The header page is sound, so the trial attachment passes; the pages of the
// client record are not, and start-up reads them first.
TEST(StartupFailures, DamagedDataPagesAreNamedWithTheFileAndTheEngineText)
{
    CapturedMessages captured;
    TestYearDb db;
    ASSERT_TRUE(db.isValid());
    qint64 page = 0;
    {
        QSqlDatabase con = db.open("paginas");
        QSqlQuery q(con);
        // The place of a CADCLI page is asked of the engine's own catalogue, because a fixed
        // number would break as soon as the test database changed its layout.
        ASSERT_TRUE(q.exec("SELECT P.RDB$PAGE_NUMBER FROM RDB$PAGES P JOIN RDB$RELATIONS R "
                           "ON R.RDB$RELATION_ID = P.RDB$RELATION_ID "
                           "WHERE R.RDB$RELATION_NAME = 'CADCLI' AND P.RDB$PAGE_TYPE = 4"));
        ASSERT_TRUE(q.next());
        page = q.value(0).toLongLong();
        // The connection is closed before the file is changed underneath it. The query and the
        // connection object leave their scope before removeDatabase, which needs the name to be
        // out of use.
        con.close();
    }
    QSqlDatabase::removeDatabase("paginas");
    {
        QFile f(db.databasePath());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // Pages are numbered from 0, so page 200 would start at byte 200 * 8192 = 1638400. Only
        // that one page is overwritten.
        ASSERT_TRUE(f.seek(page * 8192));
        ASSERT_EQ(f.write(QByteArray(8192, '\x5A')), 8192);
    }
    FalhaConexao falha;
    // If the trial attachment failed here, the test would only repeat the corrupt file case; the
    // damage must be met later, by Tdm::open.
    ASSERT_TRUE(StatusConexao("VORN2023.FDB", "D", &falha)) << "the header must still pass: " << falha.texto().toStdString();

    Tdm d;
    EXPECT_FALSE(d.open());
    ASSERT_EQ(captured.messages().size(), 1);
    const QString text = captured.messages()[0].text;
    EXPECT_TRUE(text.startsWith(kNaoEncontrada + "\rArquivo danificado ou que não é uma base de dados Firebird: "
                                + db.databasePath() + "\r\rMensagem do banco de dados:\r"))
        << text.toStdString();
    // The page number in the engine's text ties the failure to the page overwritten above and not
    // to some other fault.
    EXPECT_TRUE(text.contains("page " + QString::number(page))) << text.toStdString();
    EXPECT_TRUE(terminationRequested());
}

// A server that takes the connection and never answers: given up at the
// time limit of the settings, and the message names the server.
TEST(StartupFailures, ServerThatNeverAnswersIsGivenUpAtTheTimeLimit)
{
    CapturedMessages captured;
    SilentServer silent;
    ASSERT_TRUE(silent.isListening());
    TestYearDb db;
    ASSERT_TRUE(db.isValid());
    // Directs the database settings to the silent server with a limit of 2 seconds, which the
    // expectation below reads back.
    silent.pointAt(db, 2);
    const QString server = silent.address();
    EXPECT_EQ(tempoDeConexao(), 2);

    QElapsedTimer clock;
    clock.start();
    {
        Tdm d;
        EXPECT_FALSE(d.open());
    }
    // The lower bound shows that the attempt really waited, with some slack below 2 seconds. The
    // upper bound stays under the 30 second default, so falling back to the default would fail
    // here.
    EXPECT_GE(clock.elapsed(), 1500);
    EXPECT_LT(clock.elapsed(), 15000);
    ASSERT_EQ(captured.messages().size(), 1);
    EXPECT_EQ(captured.messages()[0].text,
              kNaoEncontrada + "\rO servidor de banco de dados não respondeu em 2 segundos (chave TempoConexao da "
                               "seção [BancoDados] de " + db.iniPath() + "): " + server + ":" + db.databasePath());

    // Without the key, or with nonsense in it, the limit is 30 seconds.
    for (const char *value : {"", "0", "-5", "abc"}) {
        // An empty or unreadable value and a number that is not positive fall back alike. The key
        // is read again after each change, with no module opened in between.
        db.setIni("BancoDados", "TempoConexao", value);
        EXPECT_EQ(tempoDeConexao(), 30) << value;
    }
}

TEST(StartupFailures, DatabaseInUseByAnotherProgram)
{
    CapturedMessages captured;
    TestYearDb db;
    ASSERT_TRUE(db.isValid());
    // Declared after db and so destroyed first: the other process lets go of the file before the
    // test database is torn down.
    OtherProgram other(db.databasePath());
    // Without this check a missing isql would look like a database that opens when it should not.
    ASSERT_TRUE(other.attached()) << other.output().toStdString();

    TdmFD fd;
    EXPECT_FALSE(fd.open());
    ASSERT_EQ(captured.messages().size(), 1);
    EXPECT_EQ(captured.messages()[0].text,
              kNaoEncontrada + "\rBase de dados em uso por outro programa (o motor embutido do Firebird abre o arquivo "
                               "para um só processo): "
                  + db.databasePath());
    EXPECT_EQ(captured.messages()[0].icon, MessageIcon::None); // dmFD's box has no icon
}

TEST(StartupSettings, PasswordFileIsReadRelativeToTheIniFolder)
{
    NoPasswordVariable noVariable;
    TestYearDb db;
    ASSERT_TRUE(db.isValid());
    QDir(db.folder()).mkpath("conf");
    // Only the first line is the password, without its line end; the second is there to show that
    // it is ignored.
    writeFile(db.folder() + "conf/senha.txt", "segredo-da-base\nsegunda linha\n", kOwnerOnly);
    db.setIni("BancoDados", "ArquivoSenha", "conf/senha.txt");

    // The working folder is not the INI's folder.
    QTemporaryDir elsewhere;
    const QString previous = QDir::currentPath();
    // From this folder "conf/senha.txt" does not exist, so a lookup relative to the working folder
    // would fail.
    ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));
    QString user, password;
    FalhaConexao falha;
    const bool ok = loginDoBanco(&user, &password, &falha);
    // Put back before the expectations, because the working folder is shared by the whole process.
    QDir::setCurrent(previous);
    EXPECT_TRUE(ok) << falha.texto().toStdString();
    EXPECT_EQ(user, "QTRVORN8");
    EXPECT_EQ(password, "segredo-da-base");

    // Group or others may not read or change it.
    for (QFile::Permissions open : {QFile::Permissions(QFile::ReadGroup), QFile::Permissions(QFile::ReadOther),
                                    QFile::Permissions(QFile::WriteOther)}) {
        // Each round adds a single permission to 0600, giving 0640, 0604 and 0602, so each of them
        // has to be enough for a refusal.
        ASSERT_TRUE(QFile::setPermissions(db.folder() + "conf/senha.txt", kOwnerOnly | open));
        // Still holds the password of the reading that succeeded. Cleared first, it shows that a
        // refused file hands nothing over.
        password.clear();
        EXPECT_FALSE(loginDoBanco(&user, &password, &falha)) << int(open);
        EXPECT_TRUE(password.isEmpty());
        EXPECT_EQ(falha.caminho, db.folder() + "conf/senha.txt");
        EXPECT_TRUE(falha.motivo.startsWith("Arquivo de senha recusado")) << falha.motivo.toStdString();
    }
}

TEST(StartupSettings, DllKeyLoadsNothingFromTheNamedLibrary)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "on Windows the key names a file of the program's folder";
#else
    // The probe library leaves a mark when anything loads it.
    QTemporaryDir marks;
    const QString mark = marks.filePath("carregada");
    // The path reaches the probe through the environment, because the probe runs its code while it
    // is being loaded and takes no arguments.
    qputenv("KALDE_DLL_PROBE_MARCA", mark.toLocal8Bit());

    TestYearDb db;
    ASSERT_TRUE(db.isValid());
    for (const QString &setting : {QStringLiteral(KALDE_DLL_PROBE), QStringLiteral("/nao/existe/libfbclient.so"),
                                   QStringLiteral("fbclient.dll"), QStringLiteral("../libfbclient.so")}) {
        // The values cover a library that exists, an absolute path to nothing, a bare name and a
        // path leading out of the folder. None may change which client is used.
        db.setIni("VORN", "DLL", setting);
        FalhaConexao falha;
        EXPECT_TRUE(StatusConexao("VORN2023.FDB", "D", &falha)) << setting.toStdString() << ": "
                                                                 << falha.texto().toStdString();
        // Checked after the trial connection and again after Tdm, so a failure tells which of the
        // two loaded the library.
        EXPECT_FALSE(QFile::exists(mark)) << setting.toStdString();
        {
            Tdm d;
            ASSERT_TRUE(d.open()) << setting.toStdString();
            EXPECT_EQ(d.database().clientLibrary, "libfbclient.so.2");
        }
        EXPECT_FALSE(QFile::exists(mark)) << setting.toStdString();
    }

    // The probe does leave its mark when loaded: the checks above could fail.
    QLibrary probe(QStringLiteral(KALDE_DLL_PROBE));
    ASSERT_TRUE(probe.load()) << probe.errorString().toStdString();
    EXPECT_TRUE(QFile::exists(mark));
    probe.unload();
    qunsetenv("KALDE_DLL_PROBE_MARCA");
#endif
}

namespace {

// Has to match the suite and name of the TEST below. The parent passes it as the filter, and after
// a rename the child would run no test and leave no output file.
const char *const kTesteDaPastaDeTravas = "StartupFailures.LockFolderTheUserCannotWriteIsNamedWithThePermission";

// Root passes every permission check through its capabilities: the child
// gives up those that override file permissions, so the folder's mode
// binds it as it binds any user. False when the system refuses.
bool semCapacidadesSobreArquivos()
{
    // An ordinary user is already bound by the folder's mode, so there is nothing to give up.
    if (::geteuid() != 0)
        return true;
    // This layout spreads the capabilities over two blocks of 32 bits, hence the array of two. A
    // pid of 0 means the caller itself. The current sets are read first so that the other
    // capabilities stay as they are.
    __user_cap_header_struct cabecalho{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct dados[2] = {};
    if (::syscall(SYS_capget, &cabecalho, dados) != 0)
        return false;
    for (const int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
        // The block is cap / 32 and the bit within it cap % 32: capability 3 would be bit 3 of
        // block 0, mask 8.
        const __u32 bit = 1u << (cap % 32);
        dados[cap / 32].effective &= ~bit;
        // Leaving the permitted set as well keeps the process from raising the capability again.
        dados[cap / 32].permitted &= ~bit;
        dados[cap / 32].inheritable &= ~bit;
    }
    return ::syscall(SYS_capset, &cabecalho, dados) == 0;
}

// The child's side: the engine starts in this process with FIREBIRD_LOCK
// set by the parent; what the user is told goes to the parent's file.
void abreComoFilho(const QString &saida)
{
    QFile f(saida);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    if (!semCapacidadesSobreArquivos()) {
        // A marker in place of the messages: the parent takes it as a reason to skip, not as a
        // failure.
        f.write("SEM-CAPACIDADES");
        return;
    }
    CapturedMessages captured;
    TestYearDb db;
    ASSERT_TRUE(db.isValid());
    {
        Tdm d;
        EXPECT_FALSE(d.open());
    }
    // The messages contain carriage returns and line feeds of their own, so each one ends with a
    // zero byte, at which the parent splits.
    for (const UserMessage &m : captured.messages())
        f.write(m.text.toUtf8() + '\0');
}

} // namespace

// The embedded engine keeps its lock files in a folder of its own; one the
// user cannot write, or cannot create, stops every attachment. The engine
// is told the folder when it starts, so each attempt runs in a process of
// its own.
TEST(StartupFailures, LockFolderTheUserCannotWriteIsNamedWithThePermission)
{
    // The same test plays both parts. The variable is set only for the child, and its value is the
    // file the child writes to.
    const QString saidaDoFilho = qEnvironmentVariable("KALDE_FILHO_PASTA_TRAVAS");
    if (!saidaDoFilho.isEmpty()) {
        abreComoFilho(saidaDoFilho);
        // The child stops here; going on, it would start further children.
        return;
    }
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // In the first row the lock folder itself is read-only. In the second its parent is, so the
    // engine cannot create it. The message has to name the lock folder in both.
    struct Caso {
        const char *nome;
        QString travas;     // FIREBIRD_LOCK
        QString semEscrita; // the folder made read-only
        const char *textoDoBanco;
    } casos[] = {
        {"folder without rights", dir.filePath("travas"), dir.filePath("travas"), "operating system directive access failed"},
        {"folder that cannot be created", dir.filePath("so_leitura/travas"), dir.filePath("so_leitura"),
         "Can not access lock files directory"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        ASSERT_TRUE(QDir().mkpath(c.semEscrita));
        // Reading and entering stay allowed, mode 0500, so only writing is refused.
        ASSERT_TRUE(QFile::setPermissions(c.semEscrita, QFile::ReadOwner | QFile::ExeOwner));
        const QString saida = dir.filePath("mensagens");
        // Both rows use the same file name; removed first, the answer of the previous child cannot
        // be taken for this one's.
        QFile::remove(saida);

        QProcess filho;
        filho.setProgram(QCoreApplication::applicationFilePath());
        // Limits the child, which is this same executable, to this one test.
        filho.setArguments({QStringLiteral("--gtest_filter=") + QLatin1String(kTesteDaPastaDeTravas)});
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("FIREBIRD_LOCK"), c.travas);
        ambiente.insert(QStringLiteral("KALDE_FILHO_PASTA_TRAVAS"), saida);
        filho.setProcessEnvironment(ambiente);
        filho.setProcessChannelMode(QProcess::MergedChannels);
        filho.start();
        ASSERT_TRUE(filho.waitForFinished(120000));
        // Writing is allowed again so that the temporary folder can be cleaned up at the end.
        QFile::setPermissions(c.semEscrita, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QByteArray registro = filho.readAll();
        EXPECT_EQ(filho.exitCode(), 0) << registro.toStdString();

        QFile f(saida);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << registro.toStdString();
        const QByteArray conteudo = f.readAll();
        if (conteudo == "SEM-CAPACIDADES")
            GTEST_SKIP() << "running as root, and the system would not let the child give up the capabilities that "
                            "override file permissions: the folder's mode cannot bind it";
        const QList<QByteArray> mensagens = conteudo.split('\0');
        // A single message "texto" arrives as "texto" and a zero byte, which splits into the text
        // and an empty rest. A second message would make three pieces, and none would leave one.
        ASSERT_EQ(mensagens.size(), 2) << conteudo.toStdString(); // one message, and the end
        const QString texto = QString::fromUtf8(mensagens[0]);
        const QString esperado = kNaoEncontrada
            + "\rPasta de travas do Firebird sem permissão de gravação para este usuário (ele precisa ler, gravar e "
              "entrar nela; a variável de ambiente FIREBIRD_LOCK a escolhe): "
            + c.travas + "\r\rMensagem do banco de dados:\r";
        EXPECT_TRUE(texto.startsWith(esperado)) << texto.toStdString();
        EXPECT_TRUE(texto.contains(QLatin1String(c.textoDoBanco))) << texto.toStdString();
    }
}
