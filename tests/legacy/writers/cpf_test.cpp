// The payroll writers over the demo's January payroll (municipality 187).
#include "escritor_fixture.h"
#include "writers/cpf_escritores.h"
#include "writers/dcd_escritores.h"
#include "writers/grupos.h"
#include "writers/valor_folha.h"

using namespace legacy;

namespace {

// Runs payroll writers against the demo database and compares the lines they write and the error,
// file and letter lists they leave. A test first changes rows through db or choices through
// valores, then calls executar, then reads the results. The lists grow over the calls of one test,
// so a second executar adds to what the first left. FP 958 also depends on totals kept in the
// frame, which LQ 612 or the test itself must put there beforehand.
class EscritorCpfTest : public EscritorLegadoTest {
protected:
    // The base fixture is set up first and these values are laid over it. They are only a starting
    // point: a test may replace them before it calls executar.
    void SetUp() override
    {
        EscritorLegadoTest::SetUp();
        valores.CodMunicipio = "187";
        valores.entidades = {1, 2, 3, 4};
        valores.tipoEnvio = "X";
    }
    // This shares its name with the namespace cpf. A call such as cpf("951") finds the method,
    // while cpf::FP_958() still finds the namespace, because lookup before "::" ignores functions.
    Escritor cpf(const QString &codigo) { return escritor(escritoresCPF(), codigo); }
    // Gives name and state in list order. In these tests 3 goes with a writer that found no rows
    // and 0 with a file that has errors.
    QStringList nomesNaLista()
    {
        QStringList out;
        for (const ItemLista &a : listas().arquivos)
            out << a.nome + QLatin1Char('/') + QString::number(a.status);
        return out;
    }
};

// The full line of the first servant, shared by two tests. The second one edits it by text
// replacement, so a change to the address, registration number or hours here must be repeated in
// its search strings, or the replacement silently does nothing.
const QString kAp1 =
    "\"951\",\"187\",202300,\"06\",\"01\",\"52998224725\",\"1\",\"1\",\"001/2020\",\"1\",20200110,\"1\",\"12/2019\","
    "20191220,20191221,20200115,\"000123\",\"1\",\"1\",\"1\",\"411010\",\"01\",40,1,\"12345678901\",\"1234567\","
    "\"SSPCE\",\"123456789012\",\"1\",\"7\",\"F\",\"SILVA MARIA DAS DORES\",\"FRANCISCA DAS DORES\",\"JOSE DA SILVA\","
    "\"Rua Coronel Joaquim Gon\u00e7alves, 390, Centro\",\"88999990000\",19800101,2,202301,\"AGENTE ADMINISTRATIVO\"";

} // namespace

// Texts through the text field are cleaned and cut; the address, the act
// and the registration number go out as stored, between quotes.
TEST_F(EscritorCpfTest, ServantsAsImported)
{
    executar(cpf("951"));
    const QStringList l = linhas("AP202301.CPF");
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0], kAp1);
    EXPECT_TRUE(listas().erros.isEmpty());
    // The letter gets a row for this file even though the writer has no amount to declare, hence
    // the value 0.
    ASSERT_EQ(listas().oficio.size(), 1);
    EXPECT_DOUBLE_EQ(listas().oficio[0].valor, 0);
}

// A double quote, CR or LF kept in a column written as stored would end the
// field or the line early: each becomes a blank, nothing else changes.
TEST_F(EscritorCpfTest, StoredTextsCannotBreakTheLine)
{
    // Replacement is one for one, so lengths stay the same. The quote before Nova becomes a second
    // blank, and the quote, CR and LF after it become three. The hours column has no quotes around
    // it, so its LF shows as "4 " before the comma.
    db.exec({"UPDATE SIM951 SET ENDEREAGEN = 'Rua \"Nova\"' || ASCII_CHAR(13) || ASCII_CHAR(10) || 'Centro', "
             "CARHORSEMA = '4' || ASCII_CHAR(10), MATRMUNICI = '12\"3' WHERE CDCPFAGENT = '52998224725'"});
    executar(cpf("951"));
    const QStringList l = linhas("AP202301.CPF");
    ASSERT_EQ(l.size(), 2);
    // The commas in the search strings tie each replacement to a whole field, so the same digits
    // inside another field are left alone.
    QString esperado = kAp1;
    esperado.replace("\"Rua Coronel Joaquim Gon\u00e7alves, 390, Centro\"", "\"Rua  Nova   Centro\"")
        .replace(",\"000123\",", ",\"12 3\",")
        .replace(",40,1,", ",4 ,1,");
    EXPECT_EQ(l[0], esperado);
}

// One servant with two bad fields gives two errors, so the checks do not stop at the first. The
// seq is the field's position in the line counted from 1: the name is the 32nd field and the
// address the 35th. An empty value gets the short message, without the part that quotes the value.
TEST_F(EscritorCpfTest, ServantChecksOfMinimumLength)
{
    db.exec({"UPDATE SIM951 SET NOMEAGENTE = 'ANA', ENDEREAGEN = '' WHERE CDCPFAGENT = '11144477735'"});
    executar(cpf("951"));
    ASSERT_EQ(listas().erros.size(), 2);
    EXPECT_EQ(listas().erros[0].seq, 32);
    EXPECT_EQ(listas().erros[0].id, "NOME DO AGENTE PÚBLICO");
    EXPECT_EQ(listas().erros[0].corrigir, "CAMPO COM TAMANHO INVÁLIDO. VALOR DO CAMPO: \"ANA\" ");
    EXPECT_EQ(listas().erros[1].seq, 35);
    EXPECT_EQ(listas().erros[1].corrigir, "CAMPO COM TAMANHO INVÁLIDO");
    EXPECT_TRUE(listas().erros[1].linha.contains("\"11144477735\""));
    ASSERT_EQ(listas().arquivos.size(), 1);
    EXPECT_EQ(listas().arquivos[0].status, int(EstadoArquivo::ComErros));
}

// The municipality is bound, never pasted: a code that would widen the
// filter finds nothing.
TEST_F(EscritorCpfTest, TheMunicipalityIsBoundNotPasted)
{
    valores.CodMunicipio = "0 OR 1=1";
    executar(cpf("951"));
    // The text "<missing>" means that no file was created, which differs from the empty text that
    // a file without lines gives.
    EXPECT_EQ(ler("AP202301.CPF"), "<missing>");
    EXPECT_EQ(nomesNaLista(), QStringList{"AP202301.CPF/3"});
    EXPECT_TRUE(listas().erros.isEmpty());
}

// Each line is a row of its table as imported, in the layout's order.
TEST_F(EscritorCpfTest, EachTableGivesItsLines)
{
    struct Caso {
        const char *codigo, *arquivo;
        QStringList linhas;
    };
    // The pensioner fields of 952 go out with their blanks, 255 of them in one field, and are not
    // trimmed. They raise no error here because the demo's dismissal is not a death.
    const QList<Caso> casos = {
        {"952", "DS202301.CPF",
         {"\"952\",\"187\",202300,\"02\",\"01\",\"11144477735\",\"1\",\"1\",\"002/2021\",\"005/2023\",\"1\",\"1\","
          "20230115,20230116,\"           \",\"                                        \",\"" + QString(255, ' ') + "\","
          "\"           \",202301"}},
        {"953", "RA202301.CPF",
         {"\"953\",\"187\",202300,\"06\",\"01\",\"52998224725\",\"1\",\"1\",\"001/2020\",\"005/2022\",\"002/2023\",\"1\","
          "\"1\",20230110,20230111,\"1\",\"10/2022\",20221201,20221202,202301"}},
        {"954", "IR202301.CPF",
         {"\"954\",\"187\",1001,\"1\",\"VENCIMENTO BASE\",\"1\",\"10/2022\",20221201,20221202,\"15/2022\",20221201,"
          "20221202,\"1\",202301",
          "\"954\",\"187\",1002,\"2\",\"GRATIFICACAO DE FUNCAO\",\"1\",\"10/2022\",20221201,20221202,\"15/2022\","
          "20221201,20221202,\"1\",202301"}},
        {"955", "ER202301.CPF",
         {"\"955\",\"187\",1003,\"2\",\"ADICIONAL EXTINTO\",\"1\",\"11/2022\",20221201,20221202,\"16/2022\",20221201,"
          "20221202,\"1\",202301"}},
        {"956", "CR202301.CPF",
         {"\"956\",\"187\",202300,\"06\",\"01\",\"52998224725\",\"1\",\"1\",\"001/2020\",1002,\"020/2023\",\"1\","
          "20230105,20230106,202301"}},
        {"957", "SR202301.CPF",
         {"\"957\",\"187\",202300,\"02\",\"01\",\"11144477735\",\"1\",\"1\",\"002/2021\",1002,\"021/2023\",\"1\","
          "20230105,20230106,202301"}},
        {"959", "AF202301.CPF",
         {"\"959\",\"187\",202300,\"06\",\"01\",202301,\"01\",20230130,\"52998224725\",\"1\",\"1\",\"001/2020\",1001,"
          "2500.00,\"1\",202301,160",
          "\"959\",\"187\",202300,\"02\",\"01\",202301,\"01\",20230130,\"11144477735\",\"1\",\"1\",\"002/2021\",1001,"
          "1800.50,\"1\",202301,160",
          "\"959\",\"187\",202300,\"06\",\"01\",202301,\"01\",20230130,\"52998224725\",\"1\",\"1\",\"001/2020\",1002,"
          "350.00,\"1\",202301,160"}},
    };
    for (const Caso &c : casos) {
        executar(cpf(c.codigo));
        EXPECT_EQ(linhas(c.arquivo), c.linhas) << c.codigo;
    }
    EXPECT_TRUE(listas().erros.isEmpty());
}

// A dismissal belongs to the entity whose court code the unit carries.
TEST_F(EscritorCpfTest, DismissalsOfTheRunsEntitiesOnly)
{
    // The demo's single dismissal is not entity 2's. With the four entities of SetUp the same
    // writer gives one line, and here it finds none and ends in state 3.
    valores.entidades = {2};
    executar(cpf("952"));
    EXPECT_EQ(nomesNaLista(), QStringList{"DS202301.CPF/3"});
}

// The same three-letter name passes at first and fails once the dismissal type is 'O'. The address
// is filled in so that the name, field 16 of the line, is the only fault. The first run must leave
// the error list empty, because the second run adds to it.
TEST_F(EscritorCpfTest, APensionersDataIsCheckedOnlyForADeath)
{
    db.exec({"UPDATE SIM952 SET NOMEPENSIO = 'ANA', ENDEREPENS = 'RUA DAS FLORES, 10'"});
    executar(cpf("952"));
    EXPECT_TRUE(listas().erros.isEmpty());

    db.exec({"UPDATE SIM952 SET TPDESLIGA = 'O'"});
    executar(cpf("952"));
    ASSERT_EQ(listas().erros.size(), 1);
    EXPECT_EQ(listas().erros[0].seq, 16);
    EXPECT_EQ(listas().erros[0].id, "NOME DO PENSIONISTA");
}

// The chamber sends only the pay items whose code begins with 2.
TEST_F(EscritorCpfTest, TheChamberSendsItsOwnPayItems)
{
    // The demo has items 1001 and 1002. Renaming the second to 2002 leaves the chamber exactly one
    // line to send, and 1001 must drop out.
    db.exec({"UPDATE SIM954 SET CDITEMREMU = '2002' WHERE CDITEMREMU = '1002'"});
    valores.responsavel = "CA";
    valores.tipoEnvio = "E";
    executar(cpf("954"));
    const QStringList l = linhas("IR202301.CPF");
    ASSERT_EQ(l.size(), 1);
    EXPECT_TRUE(l[0].startsWith("\"954\",\"187\",2002,")) << l[0].toStdString();
}

// An empty text and a NULL both count as an empty date, and an act number holding just "/" counts
// as not given. The seq again follows the line: field 9 of 954 is the publication date, and fields
// 11 and 14 of 956 are the act number and its publication date.
TEST_F(EscritorCpfTest, EmptyDatesAndActNumbersAreErrors)
{
    db.exec({"UPDATE SIM954 SET DTPBAMPARO = '' WHERE CDITEMREMU = '1001'",
             "UPDATE SIM956 SET NUEXPECONS = '/', DTPBEXCONS = NULL"});
    executar(cpf("954"));
    executar(cpf("956"));
    ASSERT_EQ(listas().erros.size(), 3);
    const ItemErro &ir = listas().erros[0];
    EXPECT_EQ(ir.seq, 9);
    EXPECT_EQ(ir.id, "Cód do Item: 1001");
    EXPECT_EQ(ir.erro, "Data de Amparo Vazia.");
    EXPECT_EQ(ir.solucao, "Verifique os dados de Importação da Folha de Pagamento Referente a este Item Remuneratório.");
    EXPECT_EQ(listas().erros[1].seq, 11);
    EXPECT_EQ(listas().erros[1].id, "CPF do Agente Publ.: 52998224725");
    EXPECT_EQ(listas().erros[1].erro, "Numero do Expediente da Concessão não foi Informado.");
    EXPECT_EQ(listas().erros[1].corrigir, "/");
    EXPECT_EQ(listas().erros[2].seq, 14);
    EXPECT_EQ(listas().erros[2].erro, "Data da Publicação do Expediente Vazia.");
}

// The month's sheets add up to the payroll liquidations LQ 612 summed
// earlier in the same run: no error, and the letter carries the total.
TEST_F(EscritorCpfTest, PayrollSheetsAgreeWithTheLiquidations)
{
    // The health fund changes manager in April: its January liquidations
    // are counted once, under January's manager.
    executar(dcd::LQ_612());
    // The order matters: LQ 612 leaves its sums in the frame and FP 958 compares against them. Run
    // alone, FP 958 would find zero there and report the whole payroll as a difference.
    executar(cpf::FP_958());
    const QStringList l = linhas("FP202301.CPF");
    ASSERT_EQ(l.size(), 5);
    EXPECT_EQ(l[0], "\"958\",\"187\",202300,\"03\",\"01\",202301,\"01\",20230130,202301,95420.60,10496.27,0.00,95420.60,"
                    "10496.27,20992.53,11.00,22.00,25000.00");
    EXPECT_TRUE(listas().erros.isEmpty());
    // LQ 612 has already added rows to the letter, so the payroll's row is looked for at the end.
    ASSERT_FALSE(listas().oficio.isEmpty());
    EXPECT_EQ(listas().oficio.last().arquivo, "FP202301.CPF");
    EXPECT_NEAR(listas().oficio.last().valor, 838212.17, 1e-6);
}

// A payroll total that differs from LQ 612's: one error row for the type
// and one for the whole, each without a line.
TEST_F(EscritorCpfTest, ATotalThatDiffersFromTheLiquidations)
{
    db.exec({"DELETE FROM SIM958 WHERE PK_SIM958 > 1",
             "UPDATE SIM958 SET TPFOPAGAME = 'AN', TTPROVORCA = '1500,00'"});
    // These are the keys under which FP 958 looks for LQ 612's sums: one with the payroll type as
    // suffix and one for the whole. Filling them by hand replaces a run of LQ 612.
    frame().totais["ValorCampo17Arq612_AN"] = 1400;
    frame().totais["ValorCampo17Arq612"] = 1400;
    executar(cpf::FP_958());
    ASSERT_EQ(listas().erros.size(), 2);
    const ItemErro &tipo = listas().erros[0];
    EXPECT_EQ(tipo.seq, 10);
    EXPECT_EQ(tipo.id, "SOMA DOS ITENS REMUNERATÓRIOS DO TIPO \"AN\"");
    EXPECT_EQ(tipo.erro, "SOMA DESTE CAMPO ESTA DIFERENTE DO VALOR DECLARADO NO CAMPO 17 DO REGISTRO 612.");
    // The difference is the 612 total less the 958 total: 1400 - 1500 = -100. With a single sheet
    // left, the type and the whole have the same sums, so both rows carry this same text.
    EXPECT_EQ(tipo.corrigir.toStdString(),
              "VALOR REG. 958: \"1.500,00\" - VALOR REG. 612: \"1.400,00\" = Diferença: \"-100,00\"");
    EXPECT_EQ(tipo.solucao.toStdString(),
              "VERIFIQUE OS SALDOS DOS LANÇAMENTOS EMPENHADOS/LIQUIDADOS DE FOLHA DE PAGAMENTO DO REGISTRO 612 "
              "(EMPENHOS COM TIPO DE FOLHA DE PAGAMENTO = \"AN\") OU REFAÇA A INTEGRAÇÃO COM A FOLHA.");
    EXPECT_TRUE(tipo.linha.isEmpty());
    const ItemErro &geral = listas().erros[1];
    EXPECT_EQ(geral.id, "VALOR TOTAL DOS ITENS REMUNERATÓRIOS");
    EXPECT_EQ(geral.erro, "A SOMA DESTE CAMPO ESTA DIFERENTE DO VALOR DECLARADO NO CAMPO 17 DO REGISTRO 612.");
    EXPECT_EQ(geral.corrigir, tipo.corrigir);
    EXPECT_TRUE(geral.solucao.contains("(EMPENHOS COM TIPO DE FOLHA DE PAGAMENTO <> \"00\")"));
    EXPECT_TRUE(geral.linha.isEmpty());
    // The sheet is still written, with its amount as stored.
    EXPECT_EQ(linhas("FP202301.CPF").value(0).section(',', 9, 10), "1500,00");
    EXPECT_EQ(listas().arquivos.last().status, int(EstadoArquivo::ComErros));
}

// The first argument is the 958 total and the second the 612 total. In doubles 0.1 + 0.2 is not
// exactly 0.3, so the comparison needs a tolerance, yet one cent must still count as a difference.
TEST(CorrecaoTotaisFolha, LargeAndNegativeTotals)
{
    EXPECT_EQ(cpf::correcaoTotais(838212.17, 0).toStdString(),
              "VALOR REG. 958: \"838.212,17\" - VALOR REG. 612: \"0,00\" = Diferença: \"-838.212,17\"");
    EXPECT_EQ(cpf::correcaoTotais(0, 1234567.5).toStdString(),
              "VALOR REG. 958: \"0,00\" - VALOR REG. 612: \"1.234.567,50\" = Diferença: \"1.234.567,50\"");
    EXPECT_FALSE(cpf::totaisDiferem(0.1 + 0.2, 0.3));
    EXPECT_TRUE(cpf::totaisDiferem(1500, 1500.01));
}

// The payroll total is read in the form the data holds it; an unreadable
// one is an error row naming field and value, the sheet and the run go on.
TEST_F(EscritorCpfTest, PayrollAmountsInTheFormsTheDataHolds)
{
    struct Caso {
        const char *valor;
        bool legivel;
    };
    const QList<Caso> casos = {
        {"1.500,00", true}, {"1500,00", true}, {"1500.00", true}, {" 1500.00 ", true}, {"1500", true},
        {"1,500.00", false}, {"1.500.00", false}, {"R$ 10", false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.valor);
        // A new database and frame for each value keep one row's update, totals and lists from
        // reaching the next.
        TestYearDb base;
        base.exec({"DELETE FROM SIM958 WHERE PK_SIM958 > 1",
                   QStringLiteral("UPDATE SIM958 SET TPFOPAGAME = 'AN', TTPROVORCA = '%1'").arg(c.valor)});
        QSqlDatabase con = base.open(QStringLiteral("folha"));
        {
            // The inner block destroys the frame, which was given the connection, before the
            // connection is removed below.
            TDM_GerarArquivos dm(con, valores);
            dm.setVerificaSeFaz([](const QString &, const QString &) { return true; });
            // Both totals equal the readable amount, so those rows end without errors. An
            // unreadable amount leaves the sum at 0 against 1500, which gives two comparison
            // errors besides the one for the value itself.
            dm.totais["ValorCampo17Arq612_AN"] = 1500;
            dm.totais["ValorCampo17Arq612"] = 1500;
            EXPECT_TRUE(dm.executar(cpf::FP_958()));
            EXPECT_TRUE(dm.executar(cpf("959"))); // the run goes on
            ASSERT_EQ(dm.listas().arquivos.size(), 2);
            EXPECT_EQ(dm.listas().arquivos[1].status, int(EstadoArquivo::Gravado));
            if (c.legivel) {
                EXPECT_TRUE(dm.listas().erros.isEmpty());
                EXPECT_EQ(dm.listas().arquivos[0].status, int(EstadoArquivo::Gravado));
                ASSERT_EQ(dm.listas().oficio.size(), 2);
                EXPECT_DOUBLE_EQ(dm.listas().oficio[0].valor, 1500);
            } else {
                // Nothing was added: the comparisons say so too.
                ASSERT_EQ(dm.listas().erros.size(), 3);
                const ItemErro &e = dm.listas().erros[0];
                EXPECT_EQ(e.seq, 10);
                EXPECT_EQ(e.id, "VALOR TOTAL DOS ITENS REMUNERATÓRIOS (TTPROVORCA)");
                EXPECT_EQ(e.erro, QStringLiteral("O VALOR \"%1\" DO CAMPO TTPROVORCA NÃO É UM NÚMERO VÁLIDO.").arg(c.valor));
                EXPECT_TRUE(e.linha.startsWith("\"958\",\"187\""));
                EXPECT_EQ(dm.listas().arquivos[0].status, int(EstadoArquivo::ComErros));
            }
        }
        // Qt wants no QSqlDatabase object left on a connection when it is removed. Letting go of
        // this one first frees the name "folha" for the next pass.
        con = {};
        QSqlDatabase::removeDatabase(QStringLiteral("folha"));
    }
}

// With a comma present, points may only separate groups of three digits, so "15.00,00" is refused.
// Without a comma a single point is the decimal mark, so "1.500.00" is refused. Text that cannot
// be read gives nullopt and not 0, so that a caller can tell it from a real zero.
TEST(ValorFolha, ReadsThePointAndTheCommaForms)
{
    struct Caso {
        const char *texto;
        std::optional<double> valor;
    };
    const QList<Caso> casos = {
        {"1500.00", 1500}, {"1.500,00", 1500}, {"1500,5", 1500.5}, {"12.345.678,90", 12345678.9}, {"-3,25", -3.25},
        {"0.10", 0.1}, {"", std::nullopt}, {"1,500.00", std::nullopt}, {"1.500.00", std::nullopt},
        {"15.00,00", std::nullopt}, {"1 500,00", std::nullopt}, {"abc", std::nullopt},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(lerValorFolha(QString::fromUtf8(c.texto)), c.valor) << c.texto;
}

TEST_F(EscritorCpfTest, AnEmptyAmountAddsNothingAndIsStillWritten)
{
    db.exec({"UPDATE SIM958 SET TTPROVORCA = NULL WHERE PK_SIM958 = 1"});
    // The expected total leaves out the emptied sheet: 838212.17 - 95420.60 = 742791.57. A NULL
    // amount is thus neither added nor reported as unreadable, and its sheet stays among the five
    // lines.
    frame().totais["ValorCampo17Arq612"] = 838212.17 - 95420.60;
    executar(cpf::FP_958());
    EXPECT_EQ(linhas("FP202301.CPF").size(), 5);
    EXPECT_TRUE(listas().erros.isEmpty());
}

// FP 958 and AF 959 are due every month: without the month's payroll both
// say so and stay as empty files with errors.
TEST_F(EscritorCpfTest, ThePayrollIsMandatoryEveryMonth)
{
    db.exec({"DELETE FROM SIM958", "DELETE FROM SIM959"});
    executar(cpf::FP_958());
    executar(cpf("959"));
    ASSERT_EQ(listas().erros.size(), 2);
    for (const ItemErro &e : listas().erros) {
        EXPECT_EQ(e.id, "ARQUIVO OBRIGATÓRIO");
        EXPECT_EQ(e.corrigir, "SEM REGISTRO");
        EXPECT_EQ(e.solucao.toStdString(), "VERIFIQUE A IMPORTAÇÃO DOS DADOS DA FOLHA DE PAGAMENTO PARA ESTE MÊS NO MENU "
                                           "\"UTILITÁRIOS\" DESTE SISTEMA.");
    }
    // State 0 and an empty file on disk set these two apart from the other writers, which without
    // rows end in state 3 and create no file.
    EXPECT_EQ(nomesNaLista(), (QStringList{"FP202301.CPF/0", "AF202301.CPF/0"}));
    EXPECT_EQ(ler("FP202301.CPF"), "");
}

// Who gets which payroll file: the managing units only the sheets and
// grants; the sheets only for a monthly submission.
TEST_F(EscritorCpfTest, ResponsibleAndSubmissionChooseTheFiles)
{
    valores.responsavel = "UG";
    valores.tipoEnvio = "X";
    valores.entidades = {3};
    // A writer that is not due leaves no row in the list at all, so the list shows which ones
    // started, in the group's order.
    for (const Escritor &e : escritoresCPF())
        executar(e);
    QStringList iniciados;
    for (const ItemLista &a : listas().arquivos)
        iniciados << a.nome.left(2);
    EXPECT_EQ(iniciados, (QStringList{"CR", "SR", "FP", "AF"}));
}

TEST_F(EscritorCpfTest, AnEventualSubmissionLeavesThePayrollOut)
{
    // With the tables emptied, FP or AF would report a mandatory file if they started, so the
    // empty error list also proves that they did not.
    db.exec({"DELETE FROM SIM958", "DELETE FROM SIM959"});
    valores.tipoEnvio = "E";
    for (const Escritor &e : escritoresCPF())
        executar(e);
    QStringList iniciados;
    for (const ItemLista &a : listas().arquivos)
        iniciados << a.nome.left(2);
    EXPECT_EQ(iniciados, (QStringList{"AP", "DS", "RA", "IR", "ER", "CR", "SR"}));
    EXPECT_TRUE(listas().erros.isEmpty());
}
