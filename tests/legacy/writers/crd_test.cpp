// The budget credits: openings, the annulments that pay for them,
// reallocations and movements between sources, over the demo month and
// over adjustments made for each rule.
#include "escritor_fixture.h"
#include "writers/creditos.h"
#include "writers/grupos.h"

using namespace legacy;

namespace {

// An appropriation of the procurement office without initial value, opened
// by an extraordinary credit, and one of the education fund's source.
const QStringList kDotacoes = {
    "INSERT INTO DESDIS (PK_DESDIS, FICHA, EMPRESA, PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, ACAO, PROJATIV, "
    "CATEC, FONRO, FONGRUPO, COMPFR_STN, DOTAC, CREDITO, EXTRA, FK_TABUNIDADE, CODLO, DB) VALUES (7001, 7001, 1, '01', '03', "
    "'02', '06', '182', '0003', '2019', '2019', '3.3.90.30.00', '1500000000', '500', 0, 0, 'EX', 'N', 5, '010302', -1)",
    "INSERT INTO DESDIS (PK_DESDIS, FICHA, EMPRESA, PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, ACAO, PROJATIV, "
    "CATEC, FONRO, FONGRUPO, COMPFR_STN, DOTAC, CREDITO, EXTRA, FK_TABUNIDADE, CODLO, DB) VALUES (7002, 7002, 4, '01', '04', "
    "'02', '12', '361', '0004', '1010', '1010', '4.4.90.51.00', '1540000000', '540', 0, 50000, NULL, 'N', 8, '010402', -1)",
};

// The number counts from 1, as in the layout, and a line with too few fields gives an empty
// string. The split falls on each comma, even one inside quotes, so this suits only rows whose
// text holds no comma before the wanted field. Quotes stay on the result, which is why expected
// letters look like "\"E\"".
QStringList campo(const QStringList &linhas, int numero)
{
    QStringList out;
    for (const QString &l : linhas)
        out << l.split(QLatin1Char(',')).value(numero - 1);
    return out;
}

} // namespace

TEST(CreditosRegras, KindSourceAndSequenceWithinTheDay)
{
    // The mark EX wins over the amount: 5000 and 0 both give X with it. Without the mark the
    // amount decides, and 0.01 is enough to turn E into S.
    EXPECT_EQ(crd::tipoCredito(0, ""), "E");
    EXPECT_EQ(crd::tipoCredito(0.01, ""), "S");
    EXPECT_EQ(crd::tipoCredito(5000, "EX"), "X");
    EXPECT_EQ(crd::tipoCredito(0, "EX"), "X");
    // The column counts from 0 over the four value fields that end a 701 row: kind 1 fills the
    // last one, kinds 3 and 5 share the first. Kinds without a source have an empty letter and
    // column -1, so a caller must check for -1 before using it as an index.
    const struct {
        int ie;
        const char *letra;
        int coluna;
    } fontes[] = {{1, "A", 3}, {2, "E", 1}, {3, "S", 0}, {4, "O", 2}, {5, "S", 0}, {7, "", -1}, {8, "", -1}, {0, "", -1}};
    for (const auto &f : fontes) {
        EXPECT_EQ(crd::fonteCredito(f.ie).letra, f.letra) << f.ie;
        EXPECT_EQ(crd::fonteCredito(f.ie).coluna, f.coluna) << f.ie;
    }
    // Only the previous day is remembered. The last 20230310 gives 1 and not 4, so the numbers are
    // unique within a day only if the rows arrive ordered by date.
    SequenciaNoDia s;
    QList<int> n;
    for (const char *d : {"20230310", "20230310", "20230310", "20230311", "20230311", "20230310"})
        n << s.proxima(d);
    EXPECT_EQ(n, (QList<int>{1, 2, 3, 1, 2, 1}));
    // The last call left the counter at 1 for this same day, so without the reset the next number
    // would be 2.
    s.reiniciar();
    EXPECT_EQ(s.proxima("20230310"), 1);
}

// The adjustments meet their appropriations as well where the accounting
// product keeps no database in them.
class CreditosSemBaseTest : public EscritorLegadoTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, because the ALTER below works on the database it
        // prepares.
        EscritorLegadoTest::SetUp();
        // Only the false case drops the column; the expected files are the same in both, so the
        // writers must not depend on DESALD.DB.
        if (!GetParam())
            db.exec({"ALTER TABLE DESALD DROP DB"});
    }
};

// Bool() runs each TEST_P twice, and the suffix tells in the test's name which form of the table
// failed.
INSTANTIATE_TEST_SUITE_P(AjustesComESemBase, CreditosSemBaseTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool> &i) { return i.param ? "ComDB" : "SemDB"; });

TEST_P(CreditosSemBaseTest, DemoMonthCreditsOfTheSupplementAndTheTransfer)
{
    valores.tipoEnvio = "E";
    // This runs the whole group, so the order of the lists checked below is also the order in
    // which the writers ran.
    auto run = rodar(escritoresCRD());
    // The supplement paid for by annulling another item (kind 1), and the
    // transfer's receiving side, which opens no credit of its own source.
    EXPECT_EQ(ler("CA202301.CRD"),
              "\"701\",\"057\",202300,20230116,1,\"01\",\"03\",\"04\",\"123\",\"0003\",\"2\",\"005\",\"2005\",\"33903900\",\"1\","
              "\"500000000\",202301,\"1215/22\",\"002/23\",\"S\",\"A\",0.00,0.00,0.00,25000.00\r\n"
              "\"701\",\"057\",202300,20230120,1,\"01\",\"03\",\"04\",\"122\",\"0003\",\"2\",\"004\",\"2004\",\"31901300\",\"1\","
              "\"500000000\",202301,\"1215/22\",\"004/23\",\"S\",\" \",0.00,0.00,0.00,0.00\r\n");
    // This is the other half of the first CA row: the 25000.00 in that row's annulment field
    // leaves item 006 here with a negative sign, on the same day.
    EXPECT_EQ(ler("FA202301.CRD"),
              "\"702\",\"057\",202300,20230116,1,\"01\",\"03\",\"04\",\"122\",\"0003\",\"2\",\"006\",\"2006\",\"33903900\",\"1\","
              "\"500000000\",-25000.00,202301\r\n");
    // The two sides of the reallocation of 20 January go to separate files: -12000.00 leaves
    // 31901100 here, and 12000.00 reaches 31901300 in the DT file.
    EXPECT_EQ(ler("RT202301.CRD"),
              "\"703\",\"057\",202300,20230120,1,\"01\",\"03\",\"04\",\"122\",\"0003\",\"2\",\"006\",\"2006\",\"31901100\",\"1\","
              "\"500000000\",202301,\"1215/22\",\"R\",-12000.00\r\n");
    EXPECT_EQ(ler("DT202301.CRD"),
              "\"704\",\"057\",202300,20230120,1,\"01\",\"03\",\"04\",\"122\",\"0003\",\"2\",\"004\",\"2004\",\"31901300\",\"1\","
              "\"500000000\",202301,12000.00\r\n");
    QStringList estados;
    for (const ItemLista &a : run->listas().arquivos)
        estados << a.nome + QLatin1Char('/') + QString::number(a.status);
    // A writer that ran but had no rows still has its entry: MF stands at status 3 beside the four
    // written files at 1.
    EXPECT_EQ(estados, (QStringList{"CA202301.CRD/1", "FA202301.CRD/1", "RT202301.CRD/1", "DT202301.CRD/1", "MF202301.CRD/3"}));
    QStringList oficio;
    for (const ItemOficio &o : run->listas().oficio)
        oficio << o.arquivo + QLatin1Char('/') + QString::number(o.ordem) + QLatin1Char('/') + QString::number(o.valor, 'f', 2)
                      + QLatin1Char('/') + o.obs;
    // One file can give several entries, told apart by their order number: CA gives 2, 3 and 4. RT
    // and DT enter with 0.00 although their rows carry 12000.00.
    EXPECT_EQ(oficio, (QStringList{"CA202301.CRD/2/0.00/Crédito total", "CA202301.CRD/3/0.00/Suplementar",
                                   "CA202301.CRD/4/25000.00/Por anulação", "FA202301.CRD/1/-25000.00/", "RT202301.CRD/1/0.00/",
                                   "DT202301.CRD/1/0.00/"}));
    EXPECT_TRUE(run->listas().erros.isEmpty());
}

TEST_F(EscritorLegadoTest, CA701NumbersTheDaysRowsAndPlacesEachSourcesValue)
{
    valores.tipoEnvio = "E";
    // The appropriations go in before the adjustments that refer to them by FICHA. The five
    // adjustments cover the five kinds that have a source, over two days.
    db.exec(kDotacoes
            + QStringList{"INSERT INTO CADDECRETO (DECRETO, LEI, DTLEI) VALUES ('091', '1216', NULL)",
                          "INSERT INTO DESALD (FICHA, VALOR, IE, DTLAN, DECRETO) VALUES (7001, 1000.10, 2, DATE '2023-01-10', '091')",
                          "INSERT INTO DESALD (FICHA, VALOR, IE, DTLAN, DECRETO) VALUES (7001, 2000.20, 4, DATE '2023-01-10', '091')",
                          "INSERT INTO DESALD (FICHA, VALOR, IE, DTLAN, DECRETO) VALUES (7001, 3000.30, 3, DATE '2023-01-10', '091')",
                          "INSERT INTO DESALD (FICHA, VALOR, IE, DTLAN, DECRETO) VALUES (7001, 400.40, 5, DATE '2023-01-11', '091')",
                          "INSERT INTO DESALD (FICHA, VALOR, IE, DTLAN, DECRETO) VALUES (7001, 500.50, 1, DATE '2023-01-11', '091')"});
    executar(escritor(escritoresCRD(), "701"));
    const QStringList l = linhas("CA202301.CRD");
    // Five rows come from the adjustments above and two from the demo month, on 16 and 20 January.
    // The assertion stops the test here, before the indexes below could run past the end.
    ASSERT_EQ(l.size(), 7);
    // Three rows on the 10th and two on the 11th, then one for each demo day: the number starts
    // again at 1 whenever the date changes.
    EXPECT_EQ(campo(l, 5), (QStringList{"1", "2", "3", "1", "2", "1", "1"}));
    // Excess revenue (kind 2) of an appropriation without initial value,
    // opened by an extraordinary credit; its law has no date.
    EXPECT_EQ(l[0], "\"701\",\"057\",202300,20230110,1,\"01\",\"03\",\"06\",\"182\",\"0003\",\"2\",\"019\",\"2019\",\"33903000\","
                    "\"1\",\"500000000\",202301,\"1216/0\",\"091/23\",\"X\",\"E\",0.00,1000.10,0.00,0.00");
    // Each source's value in its own field, the others 0.00; the transfer's
    // receiving side (kind 8) has no source.
    EXPECT_EQ(campo(l, 21), (QStringList{"\"E\"", "\"O\"", "\"S\"", "\"S\"", "\"A\"", "\"A\"", "\" \""}));
    // section() counts from 0, unlike campo(), so 21 takes everything from field 22 on, the four
    // value fields. Kind 4 lands in the third, kinds 3 and 5 in the first, and kind 1 in the
    // fourth.
    EXPECT_EQ(QStringList({l[1].section(',', 21), l[2].section(',', 21), l[3].section(',', 21), l[4].section(',', 21)}),
              (QStringList{"0.00,0.00,2000.20,0.00", "3000.30,0.00,0.00,0.00", "400.40,0.00,0.00,0.00", "0.00,0.00,0.00,500.50"}));
    ASSERT_EQ(listas().oficio.size(), 3);
    EXPECT_EQ(listas().oficio[0].obs, "Crédito total");
    // Despite its label, this entry holds only the kind 4 amount, 2000.20, and not the sum of the
    // rows.
    EXPECT_DOUBLE_EQ(listas().oficio[0].valor, 2000.20);
    EXPECT_EQ(listas().oficio[1].obs, "Suplementar");
    EXPECT_DOUBLE_EQ(listas().oficio[1].valor, 1000.10);
    EXPECT_EQ(listas().oficio[2].obs, "Por anulação");
    // The demo month's 25000.00 plus the 500.50 added here.
    EXPECT_DOUBLE_EQ(listas().oficio[2].valor, 25500.50);
}

TEST_F(EscritorLegadoTest, FA702TwoAnnulmentsOfOneDayAndTheirNegativeTotal)
{
    valores.tipoEnvio = "E";
    // The same day as the demo annulment of 25000.00, so the two rows have to share one numbering.
    db.exec({"INSERT INTO DESALD (FICHA, VALOR, IE, DTLAN, DECRETO) VALUES (13, -750.00, 1, DATE '2023-01-16', '002')"});
    executar(escritor(escritoresCRD(), "702"));
    const QStringList l = linhas("FA202301.CRD");
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(campo(l, 5), (QStringList{"1", "2"}));
    // The added row comes out first, with number 1, though it was inserted after the demo one: the
    // file's order does not follow insertion.
    EXPECT_EQ(l[0], "\"702\",\"057\",202300,20230116,1,\"01\",\"03\",\"04\",\"122\",\"0003\",\"2\",\"006\",\"2006\",\"31901100\","
                    "\"1\",\"500000000\",-750.00,202301");
    ASSERT_EQ(listas().oficio.size(), 1);
    // The sign is kept in the total: -750.00 - 25000.00 = -25750.00.
    EXPECT_DOUBLE_EQ(listas().oficio[0].valor, -25750.00);
}

TEST_P(CreditosSemBaseTest, MF705SourceOfTheReceivingSideTypedWithAQuote)
{
    valores.tipoEnvio = "E";
    // A movement is a pair of kind 7 adjustments with the same decree, day and amount but opposite
    // signs. ASCII_CHAR(34) puts a double quote in the middle of the receiving group's code, which
    // becomes 1"9.
    db.exec(kDotacoes
            + QStringList{"UPDATE FONGRUPO SET FONGRUPOTCE = '1' || ASCII_CHAR(34) || '9' WHERE FONGRUPO = '540'",
                          "INSERT INTO CADDECRETO (DECRETO, LEI, DTLEI) VALUES ('092', '1215', DATE '2022-12-15')",
                          "INSERT INTO DESALD (FICHA, VALOR, IE, DTLAN, DECRETO) VALUES (14, -5000.00, 7, DATE '2023-01-24', '092')",
                          "INSERT INTO DESALD (FICHA, VALOR, IE, DTLAN, DECRETO) VALUES (7002, 5000.00, 7, DATE '2023-01-24', '092')"});
    // The pair gives a single row, written from the side that loses the money, with the receiving
    // side's source after its own. The code is split after its first character: 1"9 becomes "1"
    // and " 9".
    executar(escritor(escritoresCRD(), "705"));
    // The typed court code is written as stored, its quote as a blank.
    EXPECT_EQ(ler("MF202301.CRD"),
              "\"705\",\"057\",202300,20230124,1,\"1\",\"01\",\"03\",\"04\",\"122\",\"0003\",\"2\",\"006\",\"2006\",\"33903900\","
              "\"1\",\"500000000\",\"1\",\" 9\",-5000.00,202301\r\n");
    EXPECT_TRUE(listas().erros.isEmpty());
}

TEST_F(EscritorLegadoTest, CouncilStartsOnlyTheOpeningsAndTheirAnnulments)
{
    valores.tipoEnvio = "X";
    valores.responsavel = "CA";
    // Together with the responsible CA, this limits the run to one entity.
    valores.entidades = {1};
    auto run = rodar(escritoresCRD());
    QStringList nomes;
    for (const ItemLista &a : run->listas().arquivos)
        nomes << a.nome;
    // The other three writers are not in the list at all, which differs from starting and finding
    // nothing: that would leave an entry with status 3.
    EXPECT_EQ(nomes, (QStringList{"CA202301.CRD", "FA202301.CRD"}));
}
