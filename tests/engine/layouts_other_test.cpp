// Layouts of the groups ORC, OUT, CPF and CTR: per diem (DA 805), the
// persons responsible (RC 999) and the record types without a query.
#include "arquivo.h"
#include "record_test_fixture.h"
#include "registry.h"
#include "test_helpers.h"
#include "test_year_db.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace engine;

namespace {

// Checks what a run of a record type writes and reports, in most detail for DA 805 and RC 999. A
// test puts rows into the fixture's database, a PerDiem being expanded into its chain of
// accounting rows, then runs a record type by class name and compares the written text, the
// statuses and the findings. The set-up leaves the parameters at March 2023 and entities 1 to 4,
// and a test that needs another scope changes params before the run. The last two tests use no
// database and read the field tables and the SQL text directly.
QString q(const QString &text) { return QLatin1Char('\'') + QString(text).replace("'", "''") + QLatin1Char('\''); }

/// One per diem as the accounting product and the per-diem screen leave it:
/// the commitment on a budget item, one liquidation, its payment with the
/// payment order, and the travel data. Dates are "dd.mm.yyyy".
struct PerDiem {
    // Key of the commitment, and the base of the other keys: two per diems in one test need
    // different values here or different numsub values, or their inserts meet on the same primary
    // keys.
    int pkemp = 0;
    // Serves as both the payment's and the liquidation's sequence number. It must stay between 1
    // and 9, because the row keys are pkemp * 10 + numsub: 11 under 900001 would give 9000021,
    // which is already sequence 1 of 900002.
    int numsub = 1;
    // The budget item decides the organ, the unit and the entity of the written line, so the
    // default of 0 has to be replaced by an item that exists in the demo database.
    int ficha = 0;
    QString empenhado;
    int nempg = 0;
    QString liquidado;
    QString pago;
    int ordpg = 0;
    QString cpf, portaria, dtPortaria, motivo, cidade, uf, saida, chegada;
    // Decimal numbers kept as text and put into the SQL without quotes, so they need a decimal
    // point and must not be empty. The total is stored as given, not worked out from the other
    // two: 2.5 at 180 has to be entered as 450.
    QString qtd, unitario, total;
};

// Builds the six statements that store one per diem, in the order commitment, liquidation,
// payment, payment order, link between order and payment, travel data. The same total goes into
// the commitment, the liquidation, the payment and the order, so the per diem is liquidated and
// paid in full. The commitment is an upsert on its key, so a second per diem with the same pkemp
// and another numsub shares it instead of failing.
QStringList insertPerDiem(const PerDiem &d)
{
    // Keys of the fixture start at 900000, clear of the demo's.
    const QString k = QString::number(d.pkemp);
    // One number is the primary key of the liquidation, the payment and the order alike, which
    // lets the link rows use it on both sides. For kVisita it is 900001 * 10 + 1 = 9000011, a
    // value the instalment tests below write out by hand.
    const QString id = QString::number(d.pkemp * 10 + d.numsub);
    const QString n = QString::number(d.numsub);
    return {
        QStringLiteral("UPDATE OR INSERT INTO DESPES (PK_DESPES, PKEMP, FICHA, DB, DATAE, NEMPG, VADEM, CATEC, ELEMENTO) "
                       "VALUES (%1, %1, %2, -1, %3, %4, %5, '3.3.90.14.00', '14') MATCHING (PK_DESPES)")
            .arg(k, QString::number(d.ficha), q(d.empenhado), QString::number(d.nempg), d.total),
        QStringLiteral("INSERT INTO VIEWLIQ_BASE (PK_VIEWLIQ, PKEMP, NUMSUB, DATAE, VADEM) VALUES (%1, %2, %3, %4, %5)")
            .arg(id, k, n, q(d.liquidado), d.total),
        QStringLiteral("INSERT INTO DESSUB (PK_DESSUB, FK_DESPES, FK_VIEWLIQ, PKEMP, NUMSUB, NUMLIQ, DATAE, DTPAG, VADEM, VAPAG) "
                       "VALUES (%1, %2, %1, %2, %3, %3, %4, %4, %5, %5)")
            .arg(id, k, n, q(d.pago), d.total),
        QStringLiteral("INSERT INTO ORDPAG (PK_ORDPAG, ORDPG, DATAE, DTPAG, VALOR) VALUES (%1, %2, %3, %3, %4)")
            .arg(id, QString::number(d.ordpg), q(d.pago), d.total),
        QStringLiteral("INSERT INTO SUBORD (FK_ORDPAG, FK_DESSUB, PKEMP, NUMSUB, ORDPG) VALUES (%1, %1, %2, %3, %4)")
            .arg(id, k, n, QString::number(d.ordpg)),
        QStringLiteral("INSERT INTO TCMCE_DIARIA (PKEMP, NUMSUB, CPF, PORTARIA, DT_PORTARIA, MOTIVO, CIDADE, UF, DT_SAIDA, "
                       "DT_CHEGADA, QTD, VLR_UNI, VLR_TOTAL) VALUES (%1, %2, %3, %4, %5, %6, %7, %8, %9, %10, %11, %12, %13)")
            .arg(k, n, q(d.cpf), q(d.portaria), q(d.dtPortaria), q(d.motivo), q(d.cidade), q(d.uf), q(d.saida))
            .arg(q(d.chegada), d.qtd, d.unitario, d.total),
    };
}

// Item 11: administration and finance (01/03/01, prefeitura); item 3: the
// council (01/01, câmara); item 9001: an extra-budget item of the prefeitura.
const PerDiem kVisita{.pkemp = 900001, .ficha = 11, .empenhado = "01.03.2023", .nempg = 140, .liquidado = "02.03.2023",
                      .pago = "03.03.2023", .ordpg = 77, .cpf = "51287306462", .portaria = "031/2023",
                      .dtPortaria = "01.03.2023", .motivo = "Visita técnica à Secretaria das Cidades",
                      .cidade = "Fortaleza", .uf = "CE", .saida = "06.03.2023", .chegada = "08.03.2023", .qtd = "2.5",
                      .unitario = "180", .total = "450"};
// Same unit as kVisita but a reason that sorts before it, so the pair shows the order within a
// unit. Tests also copy it and change a date, key or item to get a per diem that must be left out.
const PerDiem kAudiencia{.pkemp = 900002, .ficha = 11, .empenhado = "08.03.2023", .nempg = 141,
                         .liquidado = "09.03.2023", .pago = "09.03.2023", .ordpg = 80, .cpf = "29563108361",
                         .portaria = "035/2023", .dtPortaria = "07.03.2023",
                         .motivo = "Audiência na Procuradoria-Geral do Estado", .cidade = "Fortaleza", .uf = "CE",
                         .saida = "13.03.2023", .chegada = "13.03.2023", .qtd = "0.5", .unitario = "180", .total = "90"};
// Sequence 2 makes the written payment number "002", which shows that it comes from the data and
// is not a fixed "001".
const PerDiem kMarcha{.pkemp = 900003, .numsub = 2, .ficha = 3, .empenhado = "10.03.2023", .nempg = 12,
                      .liquidado = "15.03.2023", .pago = "16.03.2023", .ordpg = 9, .cpf = "38910427361",
                      .portaria = "007/2023", .dtPortaria = "14.03.2023", .motivo = "Marcha dos Vereadores",
                      .cidade = "Brasília", .uf = "DF", .saida = "19.03.2023", .chegada = "28.03.2023", .qtd = "10",
                      .unitario = "450", .total = "4500"};

// The line expected for kVisita, without its line ending, so that it can be compared with a single
// line or joined into a whole file. It shows the conversions: the act 031/2023 loses its slash,
// the reason loses its accents and goes to capitals, dates become yyyymmdd, and commitment 140 and
// order 77 are padded to eight digits. The last two fields name the payment, and the instalment
// tests replace just those.
const QByteArray kVisitaLine = "\"805\",\"187\",202300,\"03\",\"01\",\"51287306462\",\"0312023\",20230301,202303,"
                               "\"VISITA TECNICA A SECRETARIA DAS CIDADES\",\"FORTALEZA\",\"CE\",20230306,20230308,2.5,"
                               "180.00,450.00,20230301,\"00000140\",\"001\",\"00000077\"";

// Fixture shared by the database tests here, with March 2023 as the month.
class OtherLayoutsTest : public RecordTestFixture {
protected:
    OtherLayoutsTest() : RecordTestFixture("outros") {}
    void SetUp() override
    {
        // The base set-up has to come first, since the month and the entity list are then set on
        // the state it prepares.
        RecordTestFixture::SetUp();
        marcoDe2023("1, 2, 3, 4");
    }
    // Stores the whole chain of rows for one per diem. Call it before run, which reads what is in
    // the database at that moment.
    void perDiem(const PerDiem &d) { db.exec(insertPerDiem(d)); }

};

} // namespace

// --- DA 805 -----------------------------------------------------------------

TEST_F(OtherLayoutsTest, PerDiemOfTheMonthByOrganUnitAndReason)
{
    // The inserts go in the opposite order to the expected output, so the sorting has to come from
    // the query: organ 01 before 03, then within 03/01 AUDIENCIA before VISITA.
    perDiem(kVisita);
    perDiem(kAudiencia);
    perDiem(kMarcha);
    auto a = run("TOUTDA805");
    EXPECT_EQ(statuses, QStringList({"I", "S"}));
    EXPECT_TRUE(findings.empty()) << descriptions().join("\n").toStdString();
    EXPECT_EQ(a->GetFileName(), "DA202303.OUT");
    EXPECT_EQ(written(*a),
              "\"805\",\"187\",202300,\"01\",\"01\",\"38910427361\",\"0072023\",20230314,202303,\"MARCHA DOS VEREADORES\","
              "\"BRASILIA\",\"DF\",20230319,20230328,10.0,450.00,4500.00,20230310,\"00000012\",\"002\",\"00000009\"\r\n"
              "\"805\",\"187\",202300,\"03\",\"01\",\"29563108361\",\"0352023\",20230307,202303,"
              "\"AUDIENCIA NA PROCURADORIAGERAL DO ESTADO\",\"FORTALEZA\",\"CE\",20230313,20230313,0.5,180.00,90.00,"
              "20230308,\"00000141\",\"001\",\"00000080\"\r\n"
                  + kVisitaLine.toStdString() + "\r\n");
    // The sum of the three totals: 4500 + 90 + 450 = 5040.
    EXPECT_DOUBLE_EQ(a->SomarColuna("ValTotDiarias"), 5040.0);
}

// Once: a liquidation paid by one order in two sequences (600.00 + 400.00 of
// 1,000.00, one SUBORD row each) met the order once per sequence, and the
// per diem was written four times, line for line.
TEST_F(OtherLayoutsTest, PerDiemPaidByOneOrderInTwoSequencesIsOneLine)
{
    perDiem(kVisita);
    // Splits the 450.00 payment into 250 + 200 under the same instalment 1 and the same order 77.
    // Both payment rows and both link rows then carry PKEMP 900001, NUMSUB 1 and order 77, so
    // matching them on those numbers alone pairs two with two and gives four rows. The expected
    // result is one line with the full 450.00.
    db.exec({"UPDATE DESSUB SET VADEM = 250, VAPAG = 250 WHERE PK_DESSUB = 9000011",
             "INSERT INTO DESSUB (PK_DESSUB, FK_DESPES, FK_VIEWLIQ, PKEMP, NUMSUB, NUMLIQ, DATAE, DTPAG, VADEM, VAPAG) "
             "VALUES (9000019, 900001, 9000011, 900001, 1, 1, '03.03.2023', '03.03.2023', 200, 200)",
             "INSERT INTO ORDPAG (PK_ORDPAG, ORDPG, DATAE, DTPAG, VALOR) VALUES (9000019, 77, '03.03.2023', '03.03.2023', 200)",
             "INSERT INTO SUBORD (FK_ORDPAG, FK_DESSUB, PKEMP, NUMSUB, ORDPG) VALUES (9000019, 9000019, 900001, 1, 77)"});
    auto a = run("TOUTDA805");
    EXPECT_TRUE(findings.empty()) << descriptions().join("\n").toStdString();
    EXPECT_EQ(written(*a), kVisitaLine.toStdString() + "\r\n");
}

namespace {

/// Another payment of kVisita's liquidation: a further instalment, or
/// instalment 1 (paid on 3 March by order 77) paid by one more order.
struct OutroPagamento {
    // Instalment 1 reuses the payment row kVisita already has; a higher number adds a payment row
    // of its own.
    int numsub;
    const char *dia;
    int ordpg;
};

// Adds one payment to the rows perDiem(kVisita) has stored, so that call must come first. The
// argument n only keeps the order keys apart (9000100, 9000101 and so on) and has to differ
// between calls within a test.
QStringList insertOutroPagamento(const OutroPagamento &o, int n)
{
    // The payment key follows the fixture's rule, 9000010 being 900001 * 10. Instalment 1
    // therefore gives 9000011, the row already stored, and instalment 2 gives 9000012.
    const QString ordem = QString::number(9000100 + n), dessub = QString::number(9000010 + o.numsub);
    const QString numsub = QString::number(o.numsub), ordpg = QString::number(o.ordpg), dia = q(o.dia);
    QStringList sql;
    // Instalment 1 is already in the table under key 9000011, and inserting it again would break
    // the primary key. Such a case adds just a second order linked to the existing payment.
    if (o.numsub != 1)
        sql << QStringLiteral("INSERT INTO DESSUB (PK_DESSUB, FK_DESPES, FK_VIEWLIQ, PKEMP, NUMSUB, NUMLIQ, DATAE, DTPAG, "
                              "VADEM, VAPAG) VALUES (%1, 900001, 9000011, 900001, %2, 1, %3, %3, 100, 100)")
                   .arg(dessub, numsub, dia);
    sql << QStringLiteral("INSERT INTO ORDPAG (PK_ORDPAG, ORDPG, DATAE, DTPAG, VALOR) VALUES (%1, %2, %3, %3, 100)")
               .arg(ordem, ordpg, dia)
        << QStringLiteral("INSERT INTO SUBORD (FK_ORDPAG, FK_DESSUB, PKEMP, NUMSUB, ORDPG) VALUES (%1, %2, 900001, %3, %4)")
               .arg(ordem, dessub, numsub, ordpg);
    return sql;
}

// One case: the payments added beside kVisita's own, and the payment the single line must name.
// Taken together the cases fix the ranking: the earliest day in the month wins, then the lowest
// instalment, then the lowest order number. On 3 March, instalment 1 with order 77 beats
// instalment 2 with order 76, so the instalment counts before the order.
struct CasoPrimeiroPagamento {
    // Becomes part of the test's name, so it has to be unique and made of letters and digits, with
    // no spaces.
    const char *nome;
    std::vector<OutroPagamento> outros;
    const char *numSubEmp, *numNotaPag; ///< the payment the line names
};

// kVisita liquidated on 2 March; the line is kVisitaLine with the payment
// it names.
const CasoPrimeiroPagamento kCasosPrimeiroPagamento[] = {
    {"SecondInstalmentLaterInTheMonth", {{2, "20.03.2023", 78}}, "001", "00000077"},
    {"SecondInstalmentOnAnEarlierDay", {{2, "02.03.2023", 78}}, "002", "00000078"},
    {"SameDayLowestInstalment", {{2, "03.03.2023", 76}}, "001", "00000077"},
    {"SameInstalmentLowestOrder", {{1, "03.03.2023", 75}}, "001", "00000075"},
    // February's and April's payments are not the month's: March's first
    // is named, and the per diem is written in its liquidation's month.
    {"FirstOfTheMonthsPayments", {{2, "28.02.2023", 70}, {3, "20.03.2023", 79}, {4, "05.04.2023", 71}}, "001", "00000077"},
};

// GoogleTest finds this by argument type, so it must stay in the namespace of the struct. Without
// it a failing case would be shown as a dump of the struct's bytes.
void PrintTo(const CasoPrimeiroPagamento &c, std::ostream *os) { *os << c.nome; }

// The fixture is an ordinary one, not a TestWithParam, so the parameter interface is added by a
// second base class.
class PerDiemFirstPaymentTest : public OtherLayoutsTest, public ::testing::WithParamInterface<CasoPrimeiroPagamento> {};

} // namespace

// Once: a per diem paid in two instalments (two payments of its
// liquidation) in the month was written twice under one key, and the second
// line was reported as a duplicate of the first.
TEST_P(PerDiemFirstPaymentTest, PerDiemPaidInInstalmentsIsOneLineNamingItsFirstPayment)
{
    const CasoPrimeiroPagamento &c = GetParam();
    perDiem(kVisita);
    // The index serves as n, which gives every added order its own key.
    for (size_t i = 0; i < c.outros.size(); ++i)
        db.exec(insertOutroPagamento(c.outros[i], int(i)));
    auto a = run("TOUTDA805");
    EXPECT_EQ(statuses, QStringList({"I", "S"}));
    EXPECT_TRUE(findings.empty()) << descriptions().join("\n").toStdString();
    // The tail of kVisitaLine, 17 bytes long, has to match its last two fields exactly, because it
    // is cut off by length and not by search. Putting the case's values in its place also proves
    // that the rest of the line does not change with the payments.
    const QByteArray pagamentoDaVisita = ",\"001\",\"00000077\"";
    const QByteArray linha = kVisitaLine.chopped(pagamentoDaVisita.size())
                             + QStringLiteral(",\"%1\",\"%2\"").arg(c.numSubEmp, c.numNotaPag).toLatin1();
    EXPECT_EQ(lines(*a), std::vector<std::string>{linha.toStdString()});
}

INSTANTIATE_TEST_SUITE_P(Cases, PerDiemFirstPaymentTest, ::testing::ValuesIn(kCasosPrimeiroPagamento),
                         [](const ::testing::TestParamInfo<CasoPrimeiroPagamento> &i) { return std::string(i.param.nome); });

// Pins which travel date goes into which field; the act and commitment dates, both 1 March, must
// not end up here.
TEST_F(OtherLayoutsTest, PerDiemStartsOnDepartureAndEndsOnArrival)
{
    perDiem(kVisita); // leaves on the 6th, back on the 8th
    auto a = run("TOUTDA805");
    // Stops the test when the count is wrong, since the checks below index the first line.
    ASSERT_EQ(a->Linhas().size(), 1u);
    EXPECT_EQ(a->Linhas()[0].campo("DtIniDiaria"), "20230306");
    EXPECT_EQ(a->Linhas()[0].campo("DtFimDiaria"), "20230308");
    EXPECT_EQ(a->Linhas()[0].campo("NumDiarias"), "2.5");
}

// Each per diem added after kVisita fails one condition: liquidated in February, paid in April, an
// extra-budget item, or an entity that was not asked for. Each copy of kAudiencia gets its own
// pkemp so that the rows do not collide.
TEST_F(OtherLayoutsTest, PerDiemNotLiquidatedAndPaidInTheMonthIsLeftOut)
{
    perDiem(kVisita);
    PerDiem liquidadoAntes = kAudiencia; // liquidated in February, paid in March
    liquidadoAntes.pkemp = 900011;
    // The commitment date moves back along with the liquidation, so that the commitment does not
    // come after it. The payment stays in March, which leaves the liquidation month as the reason
    // for the exclusion.
    liquidadoAntes.empenhado = liquidadoAntes.liquidado = "28.02.2023";
    liquidadoAntes.pago = "01.03.2023";
    perDiem(liquidadoAntes);
    PerDiem pagoDepois = kAudiencia; // liquidated in March, paid in April
    pagoDepois.pkemp = 900012;
    pagoDepois.pago = "03.04.2023";
    perDiem(pagoDepois);
    PerDiem extra = kAudiencia; // an extra-budget item
    extra.pkemp = 900013;
    extra.ficha = 9001;
    perDiem(extra);
    perDiem(kMarcha); // the council, not in the entity list below

    // Narrows the list from the set-up's four entities to the prefeitura. With the full list
    // kMarcha would be written as well, as the first test shows.
    params.entidades = "1";
    auto a = run("TOUTDA805");
    ASSERT_EQ(a->Linhas().size(), 1u);
    EXPECT_EQ(a->Linhas()[0].texto().toStdString(), kVisitaLine.toStdString());
}

// An empty act number breaks the field's minimum length. The run ends with status "E" and one
// finding, but the line stays in the file.
TEST_F(OtherLayoutsTest, PerDiemWithoutActNumberIsAnError)
{
    PerDiem semPortaria = kVisita;
    semPortaria.portaria = "";
    perDiem(semPortaria);
    auto a = run("TOUTDA805");
    EXPECT_EQ(statuses.last(), "E");
    ASSERT_EQ(findings.size(), 1u);
    // Columns count from 1: TipoDoc is 1, the organ 4, the agent's CPF 6 and NumPortDiaria 7.
    EXPECT_EQ(findings[0].coluna, 7);
    EXPECT_EQ(findings[0].descricao,
              QStringLiteral("Erro - Valor do tipo 'C' menor que o tamanho mínimo - Campo: NumPortDiaria - Valor: ''"));
    EXPECT_EQ(a->Linhas().size(), 1u); // still written
}

TEST_F(OtherLayoutsTest, PerDiemSentInAnEarlierMonthIsLeftOutSilently)
{
    // Its key without the reference month: the act, its date, the agent and
    // the unit.
    db.exec({"CREATE TABLE KALDE_OUT_DA805 (MES_REF VARCHAR(2), TIPODOC VARCHAR(3), MUNICOD VARCHAR(3), EXERCORC VARCHAR(6), "
             "CODORG VARCHAR(2), CODUNIDORC VARCHAR(2), NUMCPFAGENTPUBLI VARCHAR(11), NUMPORTDIARIA VARCHAR(10), "
             "DTPORTDIARIA VARCHAR(8), DTREFDOC VARCHAR(6), DESCRMOTIVODIARIA VARCHAR(255), NOMECIDADDESTDIARIA VARCHAR(40), "
             "UFDESTESTADDIARIA VARCHAR(2), DTINIDIARIA VARCHAR(8), DTFIMDIARIA VARCHAR(8), NUMDIARIAS VARCHAR(4), "
             "VALUNITDIARIAS VARCHAR(13), VALTOTDIARIAS VARCHAR(13), DTEMISSNOTAEMP VARCHAR(8), NUMNOTAEMP VARCHAR(8), "
             "NUMSUBEMP VARCHAR(3), NUMNOTAPAG VARCHAR(8))",
             "INSERT INTO KALDE_OUT_DA805 VALUES ('02', '805', '187', '202300', '03', '01', '51287306462', '031/2023', "
             "'20230301', '202302', 'X', 'FORTALEZA', 'CE', '20230206', '20230208', '2.5', '180.00', '450.00', '20230201', "
             "'00000099', '001', '00000050')"});
    // The stored row agrees with kVisita in act, act date, agent and unit, while its month, travel
    // dates, commitment and order differ. Leaving kVisita out therefore proves that those other
    // values do not count. kAudiencia has another act and must still be written.
    perDiem(kVisita);
    perDiem(kAudiencia);
    auto a = run("TOUTDA805");
    EXPECT_TRUE(findings.empty()) << descriptions().join("\n").toStdString();
    ASSERT_EQ(a->Linhas().size(), 1u);
    EXPECT_EQ(a->Linhas()[0].campo("NumPortDiaria").toStdString(), "\"0352023\"");
}

// --- RC 999 -----------------------------------------------------------------

namespace {

// Builds the insert for one registration of responsible persons. Two calls differ in the code and,
// if wanted, in the IT firm's name; since the code is not written to the line, equal names give
// equal lines.
QString responsavel(int codigo, const QString &infEmpresa)
{
    return QStringLiteral("INSERT INTO TCMCE_RESP (CODIGO, GESTOR_CPF, GESTOR_NOME, GESTOR_CARGO, CONT_CPF, CONT_CRC, "
                          "CONT_NOME, EMP_CNPJ, EMP_NOME, INF_CPF, INF_NOME, INF_CNPJ, INF_EMPRESA, PK_TCMCE_RESP, DB) "
                          "VALUES (%1, '389.104.273-61', 'Maria do Socorro Alencar Feitosa', '2', '846.092.713-03', "
                          "'CE-012345/O-8', 'Márcia Helena Cavalcante Rolim', '23.614.857/0001-05', "
                          "'Rolim & Cavalcante Contabilidade Pública Ltda', '190.357.843-40', 'José Valdir Araújo Nobre', "
                          "'30.759.284/0001-65', %2, -1, -1)")
        .arg(QString::number(codigo), q(infEmpresa));
}

// The line expected for responsavel with the firm "Nobre Sistemas Ltda". Punctuation is dropped
// and not replaced: the CRC CE-012345/O-8 keeps the digits 0123458 and is padded to eleven, and
// removing the "&" leaves two spaces side by side. The post code 2 is padded to "02".
const QByteArray kResponsavelLine =
    "\"999\",\"38910427361\",\"MARIA DO SOCORRO ALENCAR FEITOSA\",\"02\",\"84609271303\",\"00000123458\","
    "\"MARCIA HELENA CAVALCANTE ROLIM\",\"23614857000105\",\"ROLIM  CAVALCANTE CONTABILIDADE PUBLICA LTDA\","
    "\"19035784340\",\"JOSE VALDIR ARAUJO NOBRE\",\"30759284000165\",\"NOBRE SISTEMAS LTDA\"";

} // namespace

TEST_F(OtherLayoutsTest, ResponsiblePersonsOneLinePerRegistration)
{
    // The demo database has a registration of its own, so the table is emptied first; otherwise
    // its line would be written too.
    db.exec({"DELETE FROM TCMCE_RESP", responsavel(1, "Nobre Sistemas Ltda")});
    auto a = run("TCTRRC999");
    EXPECT_EQ(statuses, QStringList({"I", "S"}));
    EXPECT_TRUE(findings.empty()) << descriptions().join("\n").toStdString();
    EXPECT_EQ(a->GetFileName(), "RC202303.CTR");
    EXPECT_EQ(written(*a), (kResponsavelLine + "\r\n").toStdString());
}

// Compares the SQL text for two scopes without running it: another entity and another month must
// give the identical query. The record type still counts as monthly, so the month matters to the
// file although it does not filter the rows.
TEST_F(OtherLayoutsTest, ResponsiblePersonsQueryIgnoresEntitiesAndMonth)
{
    const RecordType *type = recordTypeByClass("TCTRRC999");
    ASSERT_NE(type, nullptr);
    RunParams outro = params;
    outro.entidades = "2";
    outro.dataIni = "01.11.2023";
    outro.dataFim = "30.11.2023";
    EXPECT_EQ(TArquivo(*type, params).GerarSQL(), TArquivo(*type, outro).GerarSQL());
    EXPECT_TRUE(type->mensal());
}

TEST_F(OtherLayoutsTest, ResponsiblePersonsKeyIsTheWholeLine)
{
    // The two differ only in the IT firm's name: two keys.
    db.exec({"DELETE FROM TCMCE_RESP", responsavel(1, "Nobre Sistemas Ltda"), responsavel(2, "Nobre Sistemas Ltda - ME")});
    auto a = run("TCTRRC999");
    EXPECT_TRUE(findings.empty()) << descriptions().join("\n").toStdString();
    EXPECT_EQ(statuses.last(), "S");
    EXPECT_EQ(a->Linhas().size(), 2u);
}

TEST_F(OtherLayoutsTest, ResponsiblePersonsRegisteredTwiceAreBothWrittenWithErrors)
{
    db.exec({"DELETE FROM TCMCE_RESP", responsavel(1, "Nobre Sistemas Ltda"), responsavel(2, "Nobre Sistemas Ltda")});
    auto a = run("TCTRRC999");
    EXPECT_EQ(descriptions().join("\n").toStdString(),
              "Erro - Linha 2 duplicada com a linha 1\nErro - Linha 2 Já Existente no banco");
    EXPECT_EQ(statuses.last(), "E");
    EXPECT_EQ(a->Linhas().size(), 2u); // a monthly record keeps them all
}

// The table of sent records holds this exact line for month 03, the month of the run. Unlike a per
// diem sent in an earlier month, which is dropped without a message, this line is reported and
// still written.
TEST_F(OtherLayoutsTest, ResponsiblePersonsAlreadySentForTheMonthAreReported)
{
    db.exec({"DELETE FROM TCMCE_RESP", responsavel(1, "Nobre Sistemas Ltda"),
             "CREATE TABLE KALDE_CTR_RC999 (MES_REF VARCHAR(2), TIPODOC VARCHAR(3), NUMCPFGESTRESPREMESS VARCHAR(11), "
             "NOMEGESTRESPREMESS VARCHAR(40), CODTIPOCARGGESTRESPREMESS VARCHAR(2), NUMCPFRESPREGCONTABREMET VARCHAR(11), "
             "NUMCRCRESPREGCONTABREMET VARCHAR(11), NOMECPFRESPREGCONTABREMET VARCHAR(40), "
             "NUMCNPJEMPRRESPREGCONTABREMET VARCHAR(25), NOMECNPJEMPRRESPREGCONTABREMET VARCHAR(60), "
             "NUMCPFASSESSRESPREGCONTABREMET VARCHAR(11), NOMECPFASSESSRESPREGCONTABREMET VARCHAR(40), "
             "NUMCNPJASSESSRESPREGCONTABREMET VARCHAR(25), NOMECNPJASSESSRESPREGCONTABREME VARCHAR(60))",
             "INSERT INTO KALDE_CTR_RC999 VALUES ('03', '999', '38910427361', 'MARIA DO SOCORRO ALENCAR FEITOSA', '02', "
             "'84609271303', '00000123458', 'MARCIA HELENA CAVALCANTE ROLIM', '23614857000105', "
             "'ROLIM  CAVALCANTE CONTABILIDADE PUBLICA LTDA', '19035784340', 'JOSE VALDIR ARAUJO NOBRE', '30759284000165', "
             "'NOBRE SISTEMAS LTDA')"});
    auto a = run("TCTRRC999");
    EXPECT_EQ(descriptions().join("\n").toStdString(), "Erro - Linha 1 Já Existente no banco");
    EXPECT_EQ(statuses.last(), "E");
    EXPECT_EQ(written(*a), (kResponsavelLine + "\r\n").toStdString()); // the line is still written
}

// --- the demo month ---------------------------------------------------------

TEST_F(OtherLayoutsTest, DemoJanuaryPerDiemAndResponsiblePersons)
{
    params.dataIni = "01.01.2023";
    params.dataFim = "31.01.2023";
    auto da = run("TOUTDA805");
    auto rc = run("TCTRRC999");
    EXPECT_TRUE(findings.empty()) << descriptions().join("\n").toStdString();
    EXPECT_EQ(written(*da),
              "\"805\",\"187\",202300,\"01\",\"01\",\"38910427361\",\"0032023\",20230118,202301,"
              "\"AUDIENCIA NO MINISTERIO DA INTEGRACAO E DO DESENVOLVIMENTO REGIONAL PARA TRATAR DA RECUPERACAO DA BARRAGEM "
              "DO ACUDE VELHO\",\"BRASILIA\",\"DF\",20230123,20230126,3.5,450.00,1575.00,20230119,\"00000006\",\"001\","
              "\"00000005\"\r\n"
              "\"805\",\"187\",202300,\"03\",\"01\",\"51287306462\",\"0152023\",20230111,202301,"
              "\"PARTICIPACAO NO CURSO DE CAPACITACAO SOBRE O SISTEMA DE INFORMACOES MUNICIPAIS SIM PROMOVIDO PELO TRIBUNAL "
              "DE CONTAS DO ESTADO DO CEARA\",\"FORTALEZA\",\"CE\",20230116,20230118,2.5,180.00,450.00,20230112,"
              "\"00000087\",\"001\",\"00000054\"\r\n"
              "\"805\",\"187\",202300,\"04\",\"01\",\"70812594304\",\"0042023\",20230125,202301,"
              "\"PARTICIPACAO NO ENCONTRO ESTADUAL DE DIRIGENTES MUNICIPAIS DE EDUCACAO SOBRE O NOVO FUNDEB E O TRANSPORTE "
              "ESCOLAR\",\"FORTALEZA\",\"CE\",20230130,20230131,1.5,250.00,375.00,20230126,\"00000031\",\"001\","
              "\"00000029\"\r\n"
              "\"805\",\"187\",202300,\"05\",\"01\",\"73150628318\",\"0022023\",20230105,202301,"
              "\"CONDUCAO DE PACIENTES PARA CONSULTAS E EXAMES ESPECIALIZADOS NA REDE ESTADUAL DE SAUDE\",\"FORTALEZA\","
              "\"CE\",20230109,20230110,1.5,120.00,180.00,20230105,\"00000023\",\"001\",\"00000018\"\r\n"
              "\"805\",\"187\",202300,\"05\",\"01\",\"73150628318\",\"0092023\",20230119,202301,"
              "\"TRANSPORTE DE PACIENTES EM TRATAMENTO ONCOLOGICO AO HOSPITAL REGIONAL DO CARIRI\",\"JUAZEIRO DO NORTE\","
              "\"CE\",20230124,20230124,0.5,120.00,60.00,20230105,\"00000023\",\"002\",\"00000041\"\r\n");
    EXPECT_EQ(written(*rc),
              "\"999\",\"45782163305\",\"FRANCISCO AURELIO BEZERRA SAMPAIO\",\"00\",\"84609271303\",\"00000198743\","
              "\"MARCIA HELENA CAVALCANTE ROLIM\",\"23614857000105\",\"ROLIM  CAVALCANTE CONTABILIDADE PUBLICA LTDA\","
              "\"19035784340\",\"JOSE VALDIR ARAUJO NOBRE\",\"30759284000165\","
              "\"NOBRE SISTEMAS E ASSESSORIA EM INFORMATICA LTDA\"\r\n");

    // The finance secretary's trip of 31 January was paid in February.
    params.dataIni = "01.02.2023";
    // Moving the period to February brings in the one per diem left out of January, with 202302 as
    // its reference month although the trip was in January.
    params.dataFim = "28.02.2023";
    auto fevereiro = run("TOUTDA805");
    ASSERT_EQ(fevereiro->Linhas().size(), 1u);
    EXPECT_EQ(fevereiro->Linhas()[0].campo("NumCpfAgentPubli"), "\"29563108361\"");
    EXPECT_EQ(fevereiro->Linhas()[0].campo("DtRefDoc"), "202302");
}

// --- the field tables -------------------------------------------------------

TEST(OtherLayouts, EveryRecordTypeOfTheGroupsHasItsFullFieldTable)
{
    // What the table of a record type must hold. A null key means that the layout declares none,
    // which is tested as well, so a key added to such a type has to be entered here.
    struct Case {
        const char *className;
        int fields;
        const char *last; ///< name and attribute of the last field
        bool query;
        const char *key;
    };
    const Case cases[] = {
        {"TORCRE201", 10, "ValPrevistOrc tipo:d;tam:4,13", false,
         "TipoDoc,MuniCod,ExercOrc,CodOrg,CodUnidOrc,CodReceitOrc,CodGrupFont,CodEspFont"},
        {"TOUTTF807", 18, "ValContraMunicConvenRepass tipo:d;tam:4,13", false, nullptr},
        {"TOUTDA805", 21, "NumNotaPag tipo:c;tam:1,8", true,
         "TipoDoc,MuniCod,ExercOrc,CodOrg,CodUnidOrc,NumCpfAgentPubli,NumPortDiaria,DtPortDiaria,DtRefDoc"},
        {"TCPFAP951", 40, "NomeCarg tipo:c;tam:1,100", false, nullptr},
        {"TCPFDS952", 19, "DtRefDoc tipo:n;tam:6,6", false, nullptr},
        {"TCPFRA953", 20, "DtRefDoc tipo:n;tam:6,6", false, nullptr},
        {"TCPFIR954", 15, "DtRefDoc tipo:n;tam:6,6", false, nullptr},
        {"TCPFER955", 15, "DtRefDoc tipo:n;tam:6,6", false, nullptr},
        {"TCPFCR956", 15, "DtRefDoc tipo:n;tam:6,6", false, nullptr},
        {"TCPFSR957", 15, "DtRefDoc tipo:n;tam:6,6", false, nullptr},
        {"TCPFFP958", 18, "ValTetoRemunMunic tipo:d;tam:4,13", false, nullptr},
        {"TCPFAF959", 17, "CargaHorarMensal tipo:n;tam:1,3", false, nullptr},
        {"TCTRRC999", 13, "NomeCnpjAssessRespRegContabReme tipo:c;tam:1,60", true,
         "TipoDoc,NumCpfGestRespRemess,NomeGestRespRemess,CodTipoCargGestRespRemess,NumCpfRespRegContabRemet,"
         "NumCrcRespRegContabRemet,NomeCpfRespRegContabRemet,NumCnpjEmprRespRegContabRemet,NomeCnpjEmprRespRegContabRemet,"
         "NumCpfAssessRespRegContabRemet,NomeCpfAssessRespRegContabRemet,NumCnpjAssessRespRegContabRemet,"
         "NomeCnpjAssessRespRegContabReme"},
    };
    for (const Case &c : cases) {
        // Adds the class name to a failure message, since the checks below look the same for each
        // case. A failing ASSERT leaves the whole test, so the cases after it are not checked in
        // that run.
        SCOPED_TRACE(c.className);
        const RecordType *type = recordTypeByClass(QLatin1String(c.className));
        ASSERT_NE(type, nullptr);
        ASSERT_NE(type->layout, nullptr);
        const LineLayout &linha = type->layout->linha;
        EXPECT_EQ(linha.className(), QLatin1String(c.className) + "Linha");
        EXPECT_EQ(linha.fields().size(), c.fields);
        EXPECT_EQ(linha.exported().size(), c.fields); // every field is written
        const Field &last = linha.fields().last();
        // Comparing the last field's name and attribute together with the count catches a field
        // that was dropped, added or moved at the end of the table.
        EXPECT_EQ(last.name + " " + last.validacao->ValText(), QLatin1String(c.last));
        EXPECT_EQ(type->layout->sql != nullptr, c.query);
        if (c.key) {
            ASSERT_TRUE(linha.chave().has_value());
            EXPECT_EQ(linha.chave()->Columns().join(","), QLatin1String(c.key));
            // The names in the key are counted by their commas: DA 805 has 8 commas, so 9 fields.
            // A name in the key that matches no field would make the number smaller.
            EXPECT_EQ(linha.keyFields(true).size(), QString(c.key).count(',') + 1); // every name is a field
        } else {
            EXPECT_FALSE(linha.chave().has_value());
        }
        // The base fields: TipoDoc, and MuniCod and ExercOrc but on RC 999.
        EXPECT_EQ(linha.fields()[0].name + " " + linha.fields()[0].validacao->ValText(), "TipoDoc tipo:c;tam:3,3");
        if (QLatin1String(c.className) != QLatin1String("TCTRRC999")) {
            EXPECT_EQ(linha.fields()[1].name, "MuniCod");
            EXPECT_EQ(linha.fields()[2].name + " " + linha.fields()[2].validacao->ValText(), "ExercOrc tipo:n;tam:6,6");
        } else {
            EXPECT_EQ(linha.fields()[1].name, "NumCpfGestRespRemess");
        }
    }
}

// A type without a query must return empty SQL and not fail, whatever the scope. The names are
// those marked as having no query in the table test above, so a type that gains a query has to be
// changed in both places.
TEST(OtherLayouts, RecordTypesWithoutQueryGiveNoSql)
{
    RunParams p{"187", "202300", "1, 2, 3, 4", "01.01.2023", "31.01.2023"};
    for (const char *name : {"TORCRE201", "TOUTTF807", "TCPFAP951", "TCPFDS952", "TCPFRA953", "TCPFIR954", "TCPFER955",
                             "TCPFCR956", "TCPFSR957", "TCPFFP958", "TCPFAF959"}) {
        const RecordType *type = recordTypeByClass(QLatin1String(name));
        ASSERT_NE(type, nullptr) << name;
        EXPECT_TRUE(TArquivo(*type, p).GerarSQL().isEmpty()) << name;
    }
}
