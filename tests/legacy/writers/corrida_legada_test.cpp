// Whole legacy runs over the demo year, as the window starts them: the
// prefeitura's consolidated budget ("00") and January, and the chamber's own
// January, each with the groups the month ticks. Every file the run writes is
// compared byte for byte with the files kept under expected/<row>/, and no
// other file may appear; the run's lists (file states, cover-letter rows,
// errors), the totals handed between writers and the archive are checked on
// the same run.
//
// To write the expected files again after a deliberate change, run this test
// with KALDE_REGENERAR_ESPERADOS=1 and read the differences before committing.
#include "escritor_fixture.h"

#include <QProcess>
#include <QStandardPaths>
#include <iostream>
#include <zip.h>

using namespace legacy;

namespace {

/// A run of the table: the month as the combo shows it, the submission type
/// ("X" starts every writer the party may send), the party that sends and the gates
/// the month ticks (the budget ticks ORC, CPF and BAS, a month every other
/// group). The prefeitura's consolidated run leaves the chamber out; the
/// chamber's own run writes what only the chamber's data holds.
struct CorridaDemo {
    const char *pasta;   ///< expected/<pasta>
    const char *mes;
    const char *envio;
    int responsavel;     ///< 0 PR consolidated, 1 CA entity 2
    const char *arquivo; ///< the archive's name, without ".zip"
    QStringList gates;
    void (*conferir)(const ListasGeracao &); ///< what this run's lists must show
};

const QStringList kGatesDoMes = {"CheckBAS", "CheckBAL", "CheckDCR", "CheckLCO", "CheckOSC", "CheckDCD", "CheckCRD",
                                 "CheckOUT", "CheckOSE", "CheckCPF", "CheckPAT", "CheckRPP", "CheckCTR"};

// The row's name in the test list, not its bytes.
void PrintTo(const CorridaDemo &c, std::ostream *os) { *os << c.pasta; }

QString pastaEsperada(const QString &pasta) { return QStringLiteral(KALDE_ESPERADOS_DIR "/") + pasta; }

/// The record files of a folder (the archive left out).
QStringList arquivosDe(const QString &pasta)
{
    QStringList out = QDir(pasta).entryList(QDir::Files, QDir::Name);
    out.removeIf([](const QString &n) { return n.endsWith(".zip"); });
    return out;
}

/// name/state/lines of every row of the generated-file list.
QStringList estados(const ListasGeracao &l, const QString &grupo = {})
{
    QStringList out;
    for (const ItemLista &a : l.arquivos)
        if (grupo.isEmpty() || a.nome.endsWith(grupo))
            out << a.nome + '/' + QString::number(a.status) + '/' + QString::number(a.linhas);
    return out;
}

/// file/order/total of the cover-letter rows of a group.
QStringList oficio(const ListasGeracao &l, const QString &grupo)
{
    QStringList out;
    for (const ItemOficio &o : l.oficio)
        if (o.tipo == grupo)
            out << o.arquivo + '/' + QString::number(o.ordem) + '/' + QString::number(o.valor, 'f', 2);
    return out;
}

/// code/field of every error row.
QStringList erros(const ListasGeracao &l)
{
    QStringList out;
    for (const ItemErro &e : l.erros)
        out << e.tipo.left(3) + '/' + QString::number(e.seq);
    return out;
}

const ItemOficio *linhaOficio(const ListasGeracao &l, const QString &arquivo, int ordem = 1)
{
    for (const ItemOficio &o : l.oficio)
        if (o.arquivo == arquivo && o.ordem == ordem)
            return &o;
    return nullptr;
}

/// The members of an archive as libzip reads them, each checked whole.
QStringList membrosDoZip(const QString &caminho)
{
    int codigo = 0;
    zip_t *zip = zip_open(QFile::encodeName(caminho).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &codigo);
    if (!zip) {
        ADD_FAILURE() << "zip_open " << codigo;
        return {};
    }
    QStringList nomes;
    for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i) {
        zip_stat_t st;
        if (zip_stat_index(zip, i, 0, &st) != 0)
            continue;
        EXPECT_EQ(st.comp_method, ZIP_CM_DEFLATE) << st.name;
        nomes << QString::fromUtf8(st.name);
    }
    zip_close(zip);
    return nomes;
}


/// The payroll file takes every sheet the month's import holds, the chamber's
/// too, while LQ 612 sums the liquidations of the run's entities only: the
/// demo's import holds both bodies' sheets, so each party's run shows the
/// difference as FP 958's error (its correction text names both totals).
void conferirFolha(const ListasGeracao &l, const char *liquidado, const char *diferenca)
{
    const ItemErro *fp = nullptr;
    for (const ItemErro &e : l.erros)
        if (e.tipo.startsWith("958"))
            fp = &e;
    ASSERT_NE(fp, nullptr);
    EXPECT_EQ(fp->seq, 10);
    EXPECT_EQ(fp->corrigir, QString::fromUtf8("VALOR REG. 958: \"838.212,17\" - VALOR REG. 612: \"%1\" = Diferença: \"%2\"")
                                .arg(QLatin1String(liquidado), QLatin1String(diferenca)));
    const ItemOficio *folha = linhaOficio(l, "FP202301.CPF");
    ASSERT_NE(folha, nullptr);
    EXPECT_NEAR(folha->valor, 838212.17, 1e-6);
}

// The budget run: no liquidation is sent with the budget, so FP 958 finds
// LQ 612's totals at zero.
void conferirOrcamento(const ListasGeracao &l)
{
    EXPECT_EQ(erros(l), QStringList{"958/10"});
    conferirFolha(l, "0,00", "-838.212,17");
    EXPECT_EQ(estados(l, ".ORC"), (QStringList{"DO202301.ORC/1/1", "RE202301.ORC/1/11", "DE202301.ORC/1/28",
                                                "PA202301.ORC/1/21", "EP202301.ORC/1/34", "PG202301.ORC/1/7"}));
}

// January for the prefeitura: every group, the totals handed between writers
// (BR 301 to TR 401, LQ 612 to FP 958), the cover-letter rows of the writers
// that give totals, and the demo's known errors: its two federal transfers
// lack the granting body's name.
void conferirJaneiro(const ListasGeracao &l)
{
    EXPECT_EQ(erros(l), (QStringList{"807/8", "807/8", "958/10"}));

    // TR 401 agrees with the revenue balance written before it in the run.
    const ItemOficio *br = linhaOficio(l, "BR202301.BAL");
    const ItemOficio *tr = linhaOficio(l, "TR202301.DCR");
    ASSERT_TRUE(br && tr);
    EXPECT_NEAR(br->valor, 265027.12, 1e-6);
    EXPECT_NEAR(tr->valor, br->valor, 1e-6);
    EXPECT_EQ(estados(l, ".DCR"),
              (QStringList{"TR202301.DCR/1/19", "AT202301.DCR/1/6", "TX202301.DCR/1/6", "AX202301.DCR/1/1"}));

    // The expense documents; the commitments add up to the balance's
    // committed total. EG 611 has no January reversal outside the chamber.
    EXPECT_EQ(estados(l, ".DCD"),
              (QStringList{"NE202301.DCD/1/13", "NF202301.DCD/1/2", "IF202301.DCD/1/3", "NP202301.DCD/1/11",
                           "CP202301.DCD/1/3", "AE202301.DCD/1/1", "EF202301.DCD/1/4", "DP202301.DCD/1/3",
                           "EL202301.DCD/1/1", "EG202301.DCD/3/0", "LQ202301.DCD/1/12", "PF202301.DCD/1/4",
                           "XD202301.DCD/1/8", "XE202301.DCD/1/1"}));
    EXPECT_EQ(oficio(l, "DCD"),
              (QStringList{"NE202301.DCD/1/1072827.22", "NF202301.DCD/1/13421.50", "IF202301.DCD/1/0.00",
                           "NP202301.DCD/1/0.00", "CP202301.DCD/1/0.00", "AE202301.DCD/1/0.00", "EF202301.DCD/1/0.00",
                           "DP202301.DCD/1/0.00", "EL202301.DCD/1/0.00", "LQ202301.DCD/2/733981.62",
                           "LQ202301.DCD/3/0.00", "PF202301.DCD/1/0.00", "XD202301.DCD/1/133186.23",
                           "XE202301.DCD/1/0.00"}));
    const ItemOficio *empenhado = linhaOficio(l, "BD202301.BAL", 2);
    ASSERT_NE(empenhado, nullptr);
    EXPECT_NEAR(linhaOficio(l, "NE202301.DCD")->valor, empenhado->valor, 1e-6);

    // The payroll against the run's liquidations: 733.981,62 of the
    // prefeitura's entities; the chamber's 104.230,55 sheet is the difference.
    conferirFolha(l, "733.981,62", "-104.230,55");

    // Partnerships (none in the demo), credits, other and works.
    EXPECT_EQ(estados(l, ".OSC"), (QStringList{"PC202301.OSC/3/0", "PP202301.OSC/3/0", "CC202301.OSC/3/0", "MS202301.OSC/3/0",
                                              "OC202301.OSC/3/0", "DS202301.OSC/3/0", "PS202301.OSC/3/0"}));
    EXPECT_EQ(oficio(l, "CRD"), (QStringList{"CA202301.CRD/2/0.00", "CA202301.CRD/3/0.00", "CA202301.CRD/4/25000.00",
                                             "FA202301.CRD/1/-25000.00", "RT202301.CRD/1/0.00", "DT202301.CRD/1/0.00"}));
    EXPECT_EQ(oficio(l, "OUT"), (QStringList{"DA202301.OUT/1/0.00", "TF202301.OUT/1/0.00"}));
    EXPECT_EQ(estados(l, ".OUT") + estados(l, ".OSE"),
              (QStringList{"DA202301.OUT/1/4", "TF202301.OUT/0/1", "OS202301.OSE/1/2", "MO202301.OSE/3/0",
                           "SO202301.OSE/3/0"}));

    // Payroll, pension regime and assets.
    EXPECT_EQ(estados(l, ".CPF"),
              (QStringList{"AP202301.CPF/1/2", "DS202301.CPF/1/1", "RA202301.CPF/1/1", "IR202301.CPF/1/2",
                           "ER202301.CPF/1/1", "CR202301.CPF/1/1", "SR202301.CPF/1/1", "FP202301.CPF/0/1",
                           "AF202301.CPF/1/3"}));
    EXPECT_EQ(estados(l, ".RPP"),
              (QStringList{"CI202301.RPP/1/1", "MI202301.RPP/1/2", "IN202301.RPP/1/2", "CN202301.RPP/1/2",
                           "ME202301.RPP/1/2", "LR202301.RPP/3/0", "AR202301.RPP/1/1", "PR202301.RPP/1/1",
                           "BS202301.RPP/3/0", "PN202301.RPP/3/0"}));
    EXPECT_EQ(estados(l, ".PAT"), (QStringList{"BP202301.PAT/1/4", "BO202301.PAT/1/4", "RB202301.PAT/1/2",
                                              "BN202301.PAT/1/4", "RP202301.PAT/1/1"}));
}

// January for the chamber: its own entity only; its payroll liquidation is
// the 104.230,55 sheet, and its payment reversal is the demo's EG 611.
void conferirCamara(const ListasGeracao &l)
{
    EXPECT_EQ(erros(l), QStringList{"958/10"});
    conferirFolha(l, "104.230,55", "-733.981,62");
    EXPECT_TRUE(estados(l, ".DCD").contains("EG202301.DCD/1/1"));
    // Not the chamber's: the prefeitura's bodies, budget units, revenue
    // receipts, transfers, credits by reallocation and the pension regime.
    for (const ItemLista &a : l.arquivos)
        for (const char *fora : {"OR2", "UO2", "TR2", "AT2", "TF2", "RT2", "DT2", "MF2", "CI2", "IN2"})
            EXPECT_FALSE(a.nome.startsWith(fora)) << a.nome.toStdString();
    ASSERT_EQ(l.entidades.size(), 1);
    EXPECT_EQ(l.entidades[0].codigo, "02");
}

const CorridaDemo corridas[] = {
    {"00", "00 - Gerar Orçamento", "X - Padrão", 0, "187202301PAAAA", {"CheckBAS", "CheckORC", "CheckCPF"}, conferirOrcamento},
    {"01", "01 - Janeiro", "X - Padrão", 0, "187202301PAAAA", kGatesDoMes, conferirJaneiro},
    {"01CA", "01 - Janeiro", "X - Padrão", 1, "187202301C0101", kGatesDoMes, conferirCamara},
};

} // namespace

class CorridaLegadaTest : public EscritorLegadoTest, public ::testing::WithParamInterface<CorridaDemo> {};

TEST_P(CorridaLegadaTest, FilesListsAndArchiveOfTheDemoYear)
{
    const CorridaDemo &c = GetParam();
    EscolhasLegadas e = escolhasDemo(QString::fromUtf8(c.mes), QString::fromUtf8(c.envio));
    if (c.responsavel == 1) {
        e.responsavel = 1;
        e.responsavelTexto = QStringLiteral("CA - Câmara Municipal");
        e.consolidar = false;
        e.empresa = "2";
    }
    auto run = rodarComoJanela(e, c.gates);
    ASSERT_TRUE(run);

    const QString esperada = pastaEsperada(QString::fromLatin1(c.pasta));
    const QStringList gravados = arquivosDe(out.path());
    if (qEnvironmentVariableIsSet("KALDE_REGENERAR_ESPERADOS")) {
        QDir(esperada).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(esperada));
        for (const QString &nome : gravados)
            ASSERT_TRUE(QFile::copy(QDir(out.path()).filePath(nome), QDir(esperada).filePath(nome))) << nome.toStdString();
        // The lists, to read against the row's checks.
        for (const QString &linha : estados(run->listas()))
            std::cout << linha.toStdString() << "\n";
        for (const ItemOficio &o : run->listas().oficio)
            std::cout << o.arquivo.toStdString() << "/" << o.ordem << "/" << QString::number(o.valor, 'f', 2).toStdString()
                      << " " << o.obs.toStdString() << "\n";
        for (const ItemErro &erro : run->listas().erros)
            std::cout << erro.tipo.toStdString() << "/" << erro.seq << " " << erro.corrigir.toStdString() << "\n";
        GTEST_SKIP() << "expected files written to " << esperada.toStdString();
    }
    EXPECT_EQ(gravados, arquivosDe(esperada));
    for (const QString &nome : gravados) {
        QFile f(QDir(esperada).filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << nome.toStdString();
        EXPECT_EQ(ler(nome), f.readAll()) << nome.toStdString();
    }

    // Every file on disk is in the list as written, and the archive holds
    // exactly those files, whole (libzip and unzip -t).
    QStringList naLista = escritos(*run);
    std::sort(naLista.begin(), naLista.end());
    EXPECT_EQ(naLista, gravados);
    ASSERT_TRUE(run->zipou());
    const QString zip = QDir(out.path()).filePath(run->nomeArquivo() + ".zip");
    EXPECT_EQ(run->nomeArquivo().toStdString(), c.arquivo);
    EXPECT_EQ(membrosDoZip(zip), escritos(*run));
    const QString unzip = QStandardPaths::findExecutable("unzip");
    ASSERT_FALSE(unzip.isEmpty()) << "unzip is installed by scripts/install_deps.sh";
    QProcess p;
    p.start(unzip, {"-t", zip});
    ASSERT_TRUE(p.waitForFinished(20000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardOutput().toStdString();
    // The cover letter names every file the archive holds, and no other.
    QStringList noOficio;
    for (const ItemOficio &o : run->listas().oficio)
        if (!noOficio.contains(o.arquivo))
            noOficio << o.arquivo;
    EXPECT_EQ(noOficio, escritos(*run));
    // Every run of the demo ends with errors: each row says which.
    EXPECT_EQ(run->resultado(), FimGeracao::ComErros) << run->mensagemFinal().toStdString();
    c.conferir(run->listas());
    // The cover letter's rows and the entities are saved for printing.
    EXPECT_TRUE(QFile::exists(QDir(programa.path()).filePath("DOC_OFICIO.XML")));
    EXPECT_TRUE(QFile::exists(QDir(programa.path()).filePath("DOC_ENTIDADE.XML")));
}

INSTANTIATE_TEST_SUITE_P(Meses, CorridaLegadaTest, ::testing::ValuesIn(corridas),
                         [](const ::testing::TestParamInfo<CorridaDemo> &i) { return std::string("Mes") + i.param.pasta; });
