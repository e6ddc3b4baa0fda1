// Layouts of group DCD (commitments, liquidations, invoices, payments and
// their reversals): each record over a small fixture of its own in March
// 2023, the sums checked across records, and a run of BAL and DCD over the
// demo month.
#include "arquivo.h"
#include "record_test_fixture.h"
#include "kalde.h"
#include "pagamentos_do_mes_fixture.h"
#include "registry.h"
#include "test_helpers.h"
#include "test_year_db.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <tuple>

using namespace engine;

namespace {

QString q(const QString &text) { return QLatin1Char('\'') + QString(text).replace("'", "''") + QLatin1Char('\''); }
/// A quoted text, or NULL for an empty one.
QString qn(const QString &text) { return text.isEmpty() ? QStringLiteral("NULL") : q(text); }
/// A number, or NULL for 0.
QString nn(int n) { return n ? QString::number(n) : QStringLiteral("NULL"); }

// Fixture rows use keys from 900000 on, clear of the demo's; dates are
// "dd.mm.yyyy". The demo's budget items, units, managers, creditors and bank
// accounts are used as they are:
//   item 11 (01/03/01, entity 1, 3.3.90.39), location 010301, manager
//     Raimundo Nonato Leite Bastos (office 03);
//   item 9 (01/03/01, entity 1, 3.1.90.11) and item 10 (3.1.90.13);
//   item 21 (01/05/01, entity 3, 3.3.90.30), location 010501: José Wellington
//     Cândido Lima until 31 March, Ana Cláudia Morais Tavares from 1 April;
//   item 3 (02/01/01, entity 2), location 020101, Maria do Socorro;
//   entity 1's court location 010201, the mayor Francisco Aurélio;
//   creditor 400006 (Frio Forte, legal person), 400005 (a natural person);
//   accounts 23115-X (001, agency 1523-0, entity 1), 71024-6 (104, 0741).

/// A commitment (PK_DESPES = PKEMP = NEMPG), linked to its item both by
/// FK_DESDIS and by FICHA and to its creditor by FK_DESFOR and CODIF.
struct Empenho {
    int pk = 0;
    int ficha = 11;
    QString data;
    QString valor;
    QString saldo = "100000";
    QString catec = "3.3.90.39.00";
    int codif = 400006;
    QString tpem = "OR";
    QString folha = "00";
    int anulado = 0; ///< PKEMPA: the commitment an annulment annuls
    QString licit;
    int contrato = 0;
    int licitacao = 0; ///< CADLICITACAO
    int obra = 0;
    QString historico = "Servicos de manutencao";
    QString pago;      ///< DTPAG: date of the last payment
    QString valorPago = "0";
};

QString empenho(const Empenho &e)
{
    return QStringLiteral(
               "INSERT INTO DESPES (PK_DESPES, PKEMP, PKEMPA, FK_DESDIS, FK_DESFOR, FK_CONTRATOS, FK_CADLICITACAO, FICHA, "
               "CODIF, CODOBRA, DB, DATAE, NEMPG, TPEM, PRODU, VADEM, SATUA, LICIT, CATEC, TCMCE_TIPOFOLHA, SUBEM, DTPAG, "
               "VAPAG) VALUES (%1, %1, %2, %3, %4, %5, %6, %3, %4, %7, -1, %8, %1, %9, %10, %11, %12, %13, %14, %15, 0, "
               "%16, %17)")
        .arg(QString::number(e.pk), nn(e.anulado), QString::number(e.ficha), QString::number(e.codif), nn(e.contrato),
             nn(e.licitacao), nn(e.obra), q(e.data), q(e.tpem))
        .arg(q(e.historico), e.valor, e.saldo, qn(e.licit), q(e.catec), q(e.folha), qn(e.pago), e.valorPago);
}

/// A liquidation (VIEWLIQ); `numsuba` on a reversed one names the
/// instalment that reversed it.
QString liquidacao(int pk, int pkemp, int numsub, const QString &data, const QString &valor,
                   const QString &folha = "00", int numsuba = 0)
{
    return QStringLiteral("INSERT INTO VIEWLIQ_BASE (PK_VIEWLIQ, PKEMP, NUMSUB, NUMSUBA, DATAE, VADEM, TCMCE_TIPOFOLHA) "
                          "VALUES (%1, %2, %3, %4, %5, %6, %7)")
        .arg(QString::number(pk), QString::number(pkemp), QString::number(numsub), nn(numsuba), q(data), valor, q(folha));
}

/// A payment: the sub-commitment (DESSUB) of a liquidation, its payment
/// order (ORDPAG numbered `ordpg`) and the order's item and link.
struct Pagamento {
    int pk = 0; ///< PK_DESSUB = PK_ORDPAG
    int pkemp = 0;
    int numsub = 1;
    int numliq = 1;
    int liquidacao = 0; ///< PK_VIEWLIQ
    QString data;
    QString valor;
    int ordpg = 0;
    int seq = 1;
    int anula = 0;     ///< ORDPG_ANULA: the order a reversal annuls
    QString dataOrdem; ///< ORDPAG.DTPAG; empty for an annulling order that pays nothing
};

QStringList pagamento(const Pagamento &p)
{
    const QString k = QString::number(p.pk), e = QString::number(p.pkemp), n = QString::number(p.numsub),
                  o = QString::number(p.ordpg);
    return {
        QStringLiteral("INSERT INTO DESSUB (PK_DESSUB, FK_DESPES, FK_VIEWLIQ, PKEMP, NUMSUB, NUMLIQ, DATAE, DTPAG, VADEM, "
                       "VAPAG) VALUES (%1, %2, %3, %2, %4, %5, %6, %6, %7, %7)")
            .arg(k, e, QString::number(p.liquidacao), n, QString::number(p.numliq), q(p.data), p.valor),
        QStringLiteral("INSERT INTO ORDPAG (PK_ORDPAG, ORDPG, ORDPGSEQ, ORDPG_ANULA, DATAE, DTPAG, VALOR) "
                       "VALUES (%1, %2, %3, %4, %5, %6, %7)")
            .arg(k, o, QString::number(p.seq), nn(p.anula), q(p.data), qn(p.dataOrdem), p.valor),
        QStringLiteral("INSERT INTO SUBORD (FK_ORDPAG, FK_DESSUB, PKEMP, NUMSUB, ORDPG) VALUES (%1, %1, %2, %3, %4)")
            .arg(k, e, n, o),
        QStringLiteral("INSERT INTO EMPORD (FK_DESPES, FK_ORDPAG) VALUES (%1, %2)").arg(e, k),
    };
}

/// A payment's apportionment to the account it left from.
QString rateio(int id, int pkemp, int ordpg, int seq, const QString &conta, const QString &data, const QString &valor,
               const QString &cheque = {}, int tipoDoc = 0, int numsub = 1)
{
    return QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (ID, PKEMP, NUMSUB, ORDPG, ORDPGSEQ, CONTA, DTLAN, VALOR, CHEQN, "
                          "FK_TIPO_DOC_FINANCEIRO) VALUES (%1, %2, %3, %4, %5, %6, %7, %8, %9, %10)")
        .arg(QString::number(id), QString::number(pkemp), QString::number(numsub), QString::number(ordpg),
             QString::number(seq), q(conta), q(data), valor, qn(cheque))
        .arg(nn(tipoDoc));
}

class DcdLayoutsTest : public RecordTestFixture {
protected:
    DcdLayoutsTest() : RecordTestFixture("dcd") {}
    void SetUp() override
    {
        RecordTestFixture::SetUp();
        marcoDe2023("1, 2, 3, 4");
    }
    QStringList descriptions() const
    {
        QStringList out;
        for (const Finding &f : findings)
            out << QString::number(f.coluna) + QLatin1Char(':') + f.descricao;
        return out;
    }
    void exec(const QStringList &statements) { db.exec(statements); }
    void exec(const QString &statement) { db.exec({statement}); }

};

} // namespace

// --- NE 601 -----------------------------------------------------------------

TEST_F(DcdLayoutsTest, CommitmentNotesOfTheMonth)
{
    exec({
        // A process of 2022 for the câmara's contract below.
        "INSERT INTO CADLIC (PK_CADLIC, NUMLIC, EMPRESA, ANO, NUMERO, FK_MODLICANO, DATAE) "
        "VALUES (900001, 900001, 2, '2022', '0042', 400001, DATE '2022-11-10')",
        "INSERT INTO CADLICITACAO (PK_CADLICITACAO, FK_CADLIC) VALUES (900001, 900001)",
        "INSERT INTO CADOBRA (SEQUENCIAL, DB, DATAINI) VALUES (12, -1, DATE '2023-03-20')",
        // With a contract and a process of 2023 (the dispensa 0001/2023).
        empenho({.pk = 900001, .data = "06.03.2023", .valor = "14800", .saldo = "300000", .tpem = "GL",
                 .licit = "L0001/2023", .contrato = 400001, .licitacao = 400002}),
        // Personnel, then the employer's contributions, for a natural person.
        empenho({.pk = 900002, .ficha = 9, .data = "07.03.2023", .valor = "5000", .catec = "3.1.90.11.00",
                 .codif = 400005, .tpem = "ES"}),
        empenho({.pk = 900003, .ficha = 10, .data = "07.03.2023", .valor = "1100", .catec = "3.1.90.13.00",
                 .codif = 400005, .licit = "DISPENSA"}),
        // A works commitment without contract.
        empenho({.pk = 900004, .data = "20.03.2023", .valor = "25000", .obra = 12}),
        // The câmara's contract under the process of 2022.
        empenho({.pk = 900005, .ficha = 3, .data = "21.03.2023", .valor = "3950", .licit = "L0042/2022",
                 .contrato = 400002, .licitacao = 900001}),
        // Not commitment notes of the month: an annulment, an extra-budget
        // item, a commitment of April.
        empenho({.pk = 900006, .data = "08.03.2023", .valor = "-2000", .anulado = 900001}),
        empenho({.pk = 900007, .ficha = 9003, .data = "08.03.2023", .valor = "100"}),
        empenho({.pk = 900008, .data = "03.04.2023", .valor = "100"}),
    });
    auto a = run("TDCDNE601");
    EXPECT_EQ(statuses, QStringList({"I", "S"}));
    EXPECT_TRUE(findings.empty()) << descriptions().join("\n").toStdString();
    EXPECT_EQ(a->GetFileName(), "NE202303.DCD");
    EXPECT_EQ(written(*a),
              "\"601\",\"187\",202300,\"01\",\"01\",20230321,\"00900005\",202303,\"01\",\"031\",\"0001\",\"2\","
              "\"001\",\"2001\",\"33903900\",\"1\",\"500000000\",\"\",\"O\",\"SERVICOS DE MANUTENCAO\",103950.00,"
              "3950.00,100000.00,\"38910427361\",\"0012023\",20230120,\"\",0,\"F\",\"1\",\"45206918000120\","
              "\"FRIO FORTE CLIMATIZACAO E SERVICOS LTDA\",\"RUA TENENTE AMAURI 702  CENTRO\",\"8835241180\","
              "\"63900000\",\"QUIXADA\",\"CE\",0,\"\",\"\",\"38910427361\",0,\"\",\"\",\"0000\"\r\n"
              "\"601\",\"187\",202300,\"03\",\"01\",20230306,\"00900001\",202303,\"04\",\"123\",\"0003\",\"2\","
              "\"005\",\"2005\",\"33903900\",\"1\",\"500000000\",\"\",\"G\",\"SERVICOS DE MANUTENCAO\",314800.00,"
              "14800.00,300000.00,\"29563108361\",\"0032023\",20230116,\"20230001DL\",20230112,\"L\",\"1\","
              "\"45206918000120\",\"FRIO FORTE CLIMATIZACAO E SERVICOS LTDA\",\"RUA TENENTE AMAURI 702  CENTRO\","
              "\"8835241180\",\"63900000\",\"QUIXADA\",\"CE\",0,\"\",\"\",\"29563108361\",0,\"\",\"\",\"0000\"\r\n"
              "\"601\",\"187\",202300,\"03\",\"01\",20230307,\"00900002\",202303,\"04\",\"122\",\"0003\",\"2\","
              "\"004\",\"2004\",\"31901100\",\"1\",\"500000000\",\"\",\"E\",\"SERVICOS DE MANUTENCAO\",105000.00,"
              "5000.00,100000.00,\"\",\"\",0,\"\",0,\"F\",\"6\",\"66666666666\",\"JOSE ERIVALDO NUNES SAMPAIO\","
              "\"RUA MAJOR FACUNDO 51  CENTRO\",\"88998114032\",\"63578000\",\"SAO JOAQUIM DO ACUDE VELHO\",\"CE\","
              "0,\"\",\"\",\"00000000000\",0,\"\",\"\",\"0000\"\r\n"
              "\"601\",\"187\",202300,\"03\",\"01\",20230307,\"00900003\",202303,\"04\",\"122\",\"0003\",\"2\","
              "\"004\",\"2004\",\"31901300\",\"1\",\"500000000\",\"\",\"O\",\"SERVICOS DE MANUTENCAO\",101100.00,"
              "1100.00,100000.00,\"\",\"\",0,\"\",0,\"F\",\"2\",\"31840276355\",\"JOSE ERIVALDO NUNES SAMPAIO\","
              "\"RUA MAJOR FACUNDO 51  CENTRO\",\"88998114032\",\"63578000\",\"SAO JOAQUIM DO ACUDE VELHO\",\"CE\","
              "0,\"\",\"\",\"00000000000\",0,\"\",\"\",\"0000\"\r\n"
              "\"601\",\"187\",202300,\"03\",\"01\",20230320,\"00900004\",202303,\"04\",\"123\",\"0003\",\"2\","
              "\"005\",\"2005\",\"33903900\",\"1\",\"500000000\",\"\",\"O\",\"SERVICOS DE MANUTENCAO\",125000.00,"
              "25000.00,100000.00,\"\",\"\",0,\"\",0,\"F\",\"1\",\"45206918000120\","
              "\"FRIO FORTE CLIMATIZACAO E SERVICOS LTDA\",\"RUA TENENTE AMAURI 702  CENTRO\",\"8835241180\","
              "\"63900000\",\"QUIXADA\",\"CE\",20230320,\"O\",\"12\",\"00000000000\",0,\"\",\"\",\"0000\"\r\n");
}

TEST_F(DcdLayoutsTest, CommitmentsEnteredAlikeAreTwoLinesAndTheSecondIsReported)
{
    // Two commitments of one day and unit, entered in the reverse order of
    // their numbers, come in the order of their key; a third entered exactly
    // as the first (same number, day and values) is its own line, reported
    // as repeated rather than merged into the first and lost from the file.
    exec({empenho({.pk = 900002, .data = "20.03.2023", .valor = "300"}),
          empenho({.pk = 900001, .data = "20.03.2023", .valor = "100"}),
          empenho({.pk = 900003, .data = "20.03.2023", .valor = "100"}),
          "UPDATE DESPES SET NEMPG = 900001 WHERE PK_DESPES = 900003"});
    auto a = run("TDCDNE601");
    ASSERT_EQ(a->Linhas().size(), 3u) << written(*a);
    EXPECT_EQ(a->Linhas()[0].campo("NumNotaEmp"), "\"00900001\"");
    EXPECT_EQ(a->Linhas()[0].campo("ValEmp"), "100.00");
    EXPECT_EQ(a->Linhas()[1].texto(), a->Linhas()[0].texto());
    EXPECT_EQ(a->Linhas()[2].campo("NumNotaEmp"), "\"00900002\"");
    EXPECT_TRUE(descriptions().contains("0:Erro - Linha 2 duplicada com a linha 1")) << descriptions().join("\n").toStdString();
}

TEST_F(DcdLayoutsTest, ContractSignerIsTheManagerInOfficeOnTheCommitmentDate)
{
    // The health fund's location changes hands on 1 April: a commitment of
    // 30 March names the manager of that day, once.
    exec(empenho({.pk = 900001, .ficha = 21, .data = "30.03.2023", .valor = "2000", .catec = "3.3.90.30.00",
                  .contrato = 400001}));
    auto a = run("TDCDNE601");
    ASSERT_EQ(a->Linhas().size(), 1u) << written(*a);
    EXPECT_EQ(a->Linhas()[0].campo("NumCpfGestRespFirmContrat"), "\"51239084390\"");
    EXPECT_EQ(a->Linhas()[0].campo("CpfOrdenDesp"), "\"51239084390\"");
}

TEST_F(DcdLayoutsTest, SourceCodeWithAQuoteCannotBreakTheLine)
{
    // The source fields are the code's digits: a quote stored in the code is
    // left out, and the short specification is reported.
    exec({"UPDATE DESDIS SET FONRO = '1\"00000000' WHERE FICHA = 11",
          empenho({.pk = 900001, .data = "20.03.2023", .valor = "25000"})});
    auto a = run("TDCDNE601");
    EXPECT_EQ(written(*a),
              "\"601\",\"187\",202300,\"03\",\"01\",20230320,\"00900001\",202303,\"04\",\"123\",\"0003\",\"2\","
              "\"005\",\"2005\",\"33903900\",\"1\",\"00000000\",\"\",\"O\",\"SERVICOS DE MANUTENCAO\",125000.00,"
              "25000.00,100000.00,\"\",\"\",0,\"\",0,\"F\",\"1\",\"45206918000120\","
              "\"FRIO FORTE CLIMATIZACAO E SERVICOS LTDA\",\"RUA TENENTE AMAURI 702  CENTRO\",\"8835241180\","
              "\"63900000\",\"QUIXADA\",\"CE\",0,\"\",\"\",\"00000000000\",0,\"\",\"\",\"0000\"\r\n");
    ASSERT_EQ(findings.size(), 1u) << descriptions().join("\n").toStdString();
    EXPECT_EQ(findings[0].coluna, 17);
}

// --- LQ 612 -----------------------------------------------------------------

TEST_F(DcdLayoutsTest, LiquidationsOfTheMonth)
{
    exec({
        // A payroll: its liquidation carries the amount and the payroll data.
        empenho({.pk = 900011, .ficha = 9, .data = "01.03.2023", .valor = "30500", .catec = "3.1.90.11.00",
                 .folha = "01"}),
        liquidacao(900011, 900011, 1, "28.03.2023", "30500", "01"),
        // An estimate liquidated twice: listed by date, without instalment.
        empenho({.pk = 900012, .ficha = 21, .data = "01.03.2023", .valor = "5000", .catec = "3.3.90.30.00", .tpem = "ES"}),
        liquidacao(900012, 900012, 1, "10.03.2023", "1200"),
        liquidacao(900013, 900012, 2, "20.03.2023", "800"),
        // An ordinary one, and its reversal (not a liquidation).
        empenho({.pk = 900013, .data = "02.03.2023", .valor = "2500"}),
        liquidacao(900014, 900013, 1, "15.03.2023", "2500"),
        liquidacao(900015, 900013, 2, "16.03.2023", "-500"),
        // An extra-budget item, and a liquidation of February.
        empenho({.pk = 900014, .ficha = 9003, .data = "02.03.2023", .valor = "100"}),
        liquidacao(900016, 900014, 1, "15.03.2023", "100"),
        liquidacao(900017, 900013, 3, "28.02.2023", "100"),
    });
    auto a = run("TDCDLQ612");
    EXPECT_EQ(statuses, QStringList({"I", "S"}));
    EXPECT_TRUE(findings.empty()) << descriptions().join("\n").toStdString();
    EXPECT_EQ(written(*a),
              "\"612\",\"187\",202300,\"03\",\"01\",20230301,\"00900011\",20230328,202303,\"45782163305\","
              "\"FRANCISCO AURELIO BEZERRA SAMPAIO\",\"001\",30500.00,202303,\"01\",20230328,30500.00\r\n"
              "\"612\",\"187\",202300,\"03\",\"01\",20230302,\"00900013\",20230315,202303,\"45782163305\","
              "\"FRANCISCO AURELIO BEZERRA SAMPAIO\",\"001\",0.00,0,\"\",0,0.00\r\n"
              "\"612\",\"187\",202300,\"05\",\"01\",20230301,\"00900012\",20230310,202303,\"51239084390\","
              "\"JOSE WELLINGTON CANDIDO LIMA\",\"000\",0.00,0,\"\",0,0.00\r\n"
              "\"612\",\"187\",202300,\"05\",\"01\",20230301,\"00900012\",20230320,202303,\"51239084390\","
              "\"JOSE WELLINGTON CANDIDO LIMA\",\"000\",0.00,0,\"\",0,0.00\r\n");
    EXPECT_DOUBLE_EQ(a->SomarColuna("ValLiq"), 30500.0);
}

// The entity's manager leaves on 15 March and another takes office on the
// 16th: each liquidation names the one in office on its day, from the first
// day of the month to the last, once.
TEST_F(DcdLayoutsTest, LiquidationsNameTheManagerInOfficeOnTheirDay)
{
    exec({
        "UPDATE TCMCE_GEST SET DT_FIM = '15.03.2023' WHERE PK_TCMCE_GEST = 1",
        "INSERT INTO TCMCE_GEST (PK_TCMCE_GEST, CODIGO, CPF, INGRESSO, VINCULO, NOMEACAO, NUMEXP, DT_INICIO, DT_FIM, "
        "NOME, CARGO, TIPO, CODLO, DB) VALUES (900, 0, '111.444.777-35', 'E', 'L', '009/2023', '009/2023', "
        "DATE '2023-03-16', NULL, 'Gestor Substituto', '02', '1', '010201', -1)",
        empenho({.pk = 900021, .data = "01.03.2023", .valor = "4000"}),
        liquidacao(900021, 900021, 1, "01.03.2023", "1000"),
        liquidacao(900022, 900021, 2, "15.03.2023", "1000"),
        liquidacao(900023, 900021, 3, "16.03.2023", "1000"),
        liquidacao(900024, 900021, 4, "31.03.2023", "1000"),
    });
    auto a = run("TDCDLQ612");
    EXPECT_TRUE(findings.empty()) << descriptions().join("\n").toStdString();
    const QString empenho = "\"612\",\"187\",202300,\"03\",\"01\",20230301,\"00900021\",";
    const QString antes = ",202303,\"45782163305\",\"FRANCISCO AURELIO BEZERRA SAMPAIO\",";
    const QString depois = ",202303,\"11144477735\",\"GESTOR SUBSTITUTO\",";
    const QString valores = ",0.00,0,\"\",0,0.00\r\n";
    EXPECT_EQ(written(*a),
              (empenho + "20230301" + antes + "\"001\"" + valores + empenho + "20230315" + antes + "\"002\"" + valores
               + empenho + "20230316" + depois + "\"003\"" + valores + empenho + "20230331" + depois + "\"004\"" + valores)
                  .toStdString());
}

// --- NF 602 and IF 603 ------------------------------------------------------

TEST_F(DcdLayoutsTest, InvoicesAndTheirItems)
{
    exec({
        "INSERT INTO DESFOR (PK_DESFOR, CODIF, FK_DESFOR_TIPO, INSMF, NOME, UF) "
        "VALUES (900001, 900001, 1, '31.452.678/0001-09', 'Serralheria Boa Esperança Ltda', NULL)",
        // Goods for the health fund with an electronic invoice of two items
        // and a third of quantity 0.
        empenho({.pk = 900021, .ficha = 21, .data = "01.03.2023", .valor = "1500", .catec = "3.3.90.30.00",
                 .codif = 400004}),
        liquidacao(900021, 900021, 1, "14.03.2023", "1500"),
        "INSERT INTO NOTA (PKEMP, NUMSUB, CONTROLE, NOTA, DTLAN, VALOR, VLR_DESCONTO, ISS_DESTACADO, MODELO_NF, "
        "NFE_AUTORIZACAO, CHAVE_NOTA) VALUES (900021, 1, NULL, '000001234', DATE '2023-03-14', 1500, 50, 0, "
        "'NF-E (ICMS)', '123456789012345', '23230334175286000168550010000012341000012346')",
        "INSERT INTO VIEWLIQ_ITEM_BASE (PKEMP, NUMLIQ, ITEM, DESCR, UND, QTD, VLUNIT, VLTOTAL, CADPRO) "
        "VALUES (900021, 1, 1, 'Papel A4, caixa com 10 resmas', 'CX', 10, 100, 1000, '048025610')",
        "INSERT INTO VIEWLIQ_ITEM_BASE (PKEMP, NUMLIQ, ITEM, DESCR, UND, QTD, VLUNIT, VLTOTAL, CADPRO) "
        "VALUES (900021, 1, 2, 'Envelope pardo', 'CX', 5, 99.999999, 500, '048171000')",
        "INSERT INTO VIEWLIQ_ITEM_BASE (PKEMP, NUMLIQ, ITEM, DESCR, UND, QTD, VLUNIT, VLTOTAL, CADPRO) "
        "VALUES (900021, 1, 3, 'Grampeador (cancelado)', 'UN', 0, 30, 0, '084721000')",
        // A service invoice of a supplier without state; an invoice without
        // number and one of value 0 on its other liquidations.
        empenho({.pk = 900022, .data = "01.03.2023", .valor = "4000", .codif = 900001}),
        liquidacao(900022, 900022, 1, "20.03.2023", "2400"),
        liquidacao(900023, 900022, 2, "21.03.2023", "1000"),
        liquidacao(900024, 900022, 3, "22.03.2023", "600"),
        "INSERT INTO NOTA (PKEMP, NUMSUB, CONTROLE, NOTA, DTLAN, VALOR, VLR_DESCONTO, ISS_DESTACADO, MODELO_NF) "
        "VALUES (900022, 1, 'S12', '000000088', DATE '2023-03-20', 2400, 0, 2.5, 'NFS-E')",
        "INSERT INTO VIEWLIQ_ITEM_BASE (PKEMP, NUMLIQ, ITEM, DESCR, UND, QTD, VLUNIT, VLTOTAL, CADPRO) "
        "VALUES (900022, 1, 1, 'Portão de ferro com pintura', 'UN', 1, 2400, 2400, '073084000')",
        "INSERT INTO NOTA (PKEMP, NUMSUB, CONTROLE, NOTA, DTLAN, VALOR, MODELO_NF) "
        "VALUES (900022, 2, 'S', '000000000000', DATE '2023-03-21', 1000, 'NFS-E')",
        "INSERT INTO VIEWLIQ_ITEM_BASE (PKEMP, NUMLIQ, ITEM, DESCR, UND, QTD, VLUNIT, VLTOTAL, CADPRO) "
        "VALUES (900022, 2, 1, 'Sem nota', 'UN', 1, 1000, 1000, '073084000')",
        "INSERT INTO NOTA (PKEMP, NUMSUB, CONTROLE, NOTA, DTLAN, VALOR, MODELO_NF) "
        "VALUES (900022, 3, 'S', '000000089', DATE '2023-03-22', 0, 'NFS-E')",
        "INSERT INTO VIEWLIQ_ITEM_BASE (PKEMP, NUMLIQ, ITEM, DESCR, UND, QTD, VLUNIT, VLTOTAL, CADPRO) "
        "VALUES (900022, 3, 1, 'Valor zero', 'UN', 1, 600, 600, '073084000')",
    });
    auto nf = run("TDCDNF602");
    EXPECT_EQ(statuses, QStringList({"I", "S"}));
    EXPECT_TRUE(findings.empty()) << descriptions().join("\n").toStdString();
    EXPECT_EQ(written(*nf),
              "\"602\",\"187\",202300,\"03\",\"01\",20230301,\"00900022\",20230320,\"S\",\"000000088\",202303,\"\","
              "\"\",\"\",\"000000088\",20230320,\"31452678000109\",\"CE\",20230320,2400.00,0.00,2400.00,2.50,"
              "2400.00,2,0,0,\"\",\"31452678000109\"\r\n"
              "\"602\",\"187\",202300,\"05\",\"01\",20230301,\"00900021\",20230314,\"V\",\"000001234\",202303,\"\","
              "\"\",\"\",\"000001234\",20230314,\"34175286000168\",\"CE\",20230314,1450.00,50.00,1500.00,0.00,"
              "1500.00,1,123456789012345,23230334175286000168550010000012341000012346,\"\",\"34175286000168\"\r\n");

    auto itens = run("TDCDIF603");
    EXPECT_EQ(statuses, QStringList({"I", "S"}));
    EXPECT_TRUE(findings.empty()) << descriptions().join("\n").toStdString();
    EXPECT_EQ(written(*itens),
              "\"603\",\"187\",202300,\"03\",\"01\",20230301,\"00900022\",20230320,\"S\",\"000000088\",\"0001\","
              "\"PORTAO DE FERRO COM PINTURA\",\"UN\",1.00,2400.000000,2400.00,\"73084000\"\r\n"
              "\"603\",\"187\",202300,\"05\",\"01\",20230301,\"00900021\",20230314,\"V\",\"000001234\",\"0001\","
              "\"PAPEL A4 CAIXA COM 10 RESMAS\",\"CX\",10.00,100.000000,1000.00,\"48025610\"\r\n"
              "\"603\",\"187\",202300,\"05\",\"01\",20230301,\"00900021\",20230314,\"V\",\"000001234\",\"0002\","
              "\"ENVELOPE PARDO\",\"CX\",5.00,99.999999,500.00,\"48171000\"\r\n");
    EXPECT_DOUBLE_EQ(nf->SomarColuna("ValBruto"), itens->SomarColuna("ValTotItem"));
}

// --- NP 604 -----------------------------------------------------------------

TEST_F(DcdLayoutsTest, PaymentNotesOfTheMonth)
{
    exec({
        // The health fund's estimate, liquidated and paid twice in the month.
        empenho({.pk = 900031, .ficha = 21, .data = "01.03.2023", .valor = "3000", .catec = "3.3.90.30.00", .tpem = "ES",
                 .pago = "25.03.2023", .valorPago = "1400"}),
        liquidacao(900031, 900031, 1, "10.03.2023", "900"),
        liquidacao(900032, 900031, 2, "20.03.2023", "500"),
        // The câmara's service, paid once.
        empenho({.pk = 900032, .ficha = 3, .data = "02.03.2023", .valor = "750", .pago = "09.03.2023",
                 .valorPago = "750"}),
        liquidacao(900033, 900032, 1, "08.03.2023", "750"),
        // An extra-budget payment is not a payment note.
        empenho({.pk = 900033, .ficha = 9003, .data = "02.03.2023", .valor = "80", .pago = "09.03.2023",
                 .valorPago = "80"}),
        liquidacao(900034, 900033, 1, "08.03.2023", "80"),
    });
    exec(pagamento({.pk = 900031, .pkemp = 900031, .liquidacao = 900031, .data = "11.03.2023", .valor = "900",
                    .ordpg = 9031, .dataOrdem = "11.03.2023"}));
    exec(pagamento({.pk = 900032, .pkemp = 900031, .numsub = 2, .numliq = 2, .liquidacao = 900032, .data = "25.03.2023",
                    .valor = "500", .ordpg = 9032, .dataOrdem = "25.03.2023"}));
    exec(pagamento({.pk = 900033, .pkemp = 900032, .liquidacao = 900033, .data = "09.03.2023", .valor = "750",
                    .ordpg = 9033, .dataOrdem = "09.03.2023"}));
    exec(pagamento({.pk = 900034, .pkemp = 900033, .liquidacao = 900034, .data = "09.03.2023", .valor = "80",
                    .ordpg = 9034, .dataOrdem = "09.03.2023"}));

    auto a = run("TDCDNP604");
    EXPECT_EQ(statuses, QStringList({"I", "S"}));
    EXPECT_TRUE(findings.empty()) << descriptions().join("\n").toStdString();
    EXPECT_EQ(written(*a),
              "\"604\",\"187\",202300,\"01\",\"01\",20230302,\"00900032\",\"001\",\"00009033\",202303,\"900032\","
              "20230309,750.00,750.00,\"38910427361\",\"MARIA DO SOCORRO ALENCAR FEITOSA\"\r\n"
              "\"604\",\"187\",202300,\"05\",\"01\",20230301,\"00900031\",\"001\",\"00009031\",202303,\"900031\","
              "20230311,900.00,1400.00,\"51239084390\",\"JOSE WELLINGTON CANDIDO LIMA\"\r\n"
              "\"604\",\"187\",202300,\"05\",\"01\",20230301,\"00900031\",\"002\",\"00009032\",202303,\"900031\","
              "20230325,500.00,1400.00,\"51239084390\",\"JOSE WELLINGTON CANDIDO LIMA\"\r\n");
}

// The paid amounts of a commitment whose two orders both paid it met every
// payment row: each note came out with twice its value and twice the
// amount paid, and the month's notes no longer added up to what BD 302 paid.
TEST_F(DcdLayoutsTest, PaymentNoteSumsAreNotMultipliedByTheCommitmentsOtherRows)
{
    exec({
        empenho({.pk = 900031, .ficha = 21, .data = "01.03.2023", .valor = "3000", .catec = "3.3.90.30.00", .tpem = "ES",
                 .pago = "25.03.2023", .valorPago = "1400"}),
        liquidacao(900031, 900031, 1, "10.03.2023", "900"),
        liquidacao(900032, 900031, 2, "20.03.2023", "500"),
    });
    exec(pagamento({.pk = 900031, .pkemp = 900031, .liquidacao = 900031, .data = "11.03.2023", .valor = "900",
                    .ordpg = 9031, .dataOrdem = "11.03.2023"}));
    exec(pagamento({.pk = 900032, .pkemp = 900031, .numsub = 2, .numliq = 2, .liquidacao = 900032, .data = "25.03.2023",
                    .valor = "500", .ordpg = 9032, .dataOrdem = "25.03.2023"}));

    auto np = run("TDCDNP604");
    ASSERT_EQ(np->Linhas().size(), 2u);
    EXPECT_EQ(np->Linhas()[0].campo("ValNotaPag"), "900.00");
    EXPECT_EQ(np->Linhas()[0].campo("ValEmpAPagar"), "1400.00");
    EXPECT_EQ(np->Linhas()[1].campo("ValNotaPag"), "500.00");
    EXPECT_EQ(np->Linhas()[1].campo("ValEmpAPagar"), "1400.00");
    auto bd = run("TBALBD302");
    EXPECT_DOUBLE_EQ(np->SomarColuna("ValNotaPag"), 1400.0);
    EXPECT_DOUBLE_EQ(bd->SomarColuna("ValPagoNoMes") - bd->SomarColuna("ValEstornPagNoMes"), 1400.0);
}

namespace {

/// An item of entity 1 in unit 01/03/01 under a classification no demo item
/// has (function 99), with a dotation of 1,000.
QString itemFuncao99(int pk, const char *catec, const char *extra = "N")
{
    return QStringLiteral("INSERT INTO DESDIS (PK_DESDIS, FICHA, EMPRESA, PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, "
                          "PROGRAMA, ACAO, PROJATIV, CATEC, FONRO, DOTAC, EXTRA, DB) VALUES (%1, %1, 1, '01', '03', "
                          "'01', '99', '999', '9999', '9999', '2999', '%2', '1500000000', 1000, '%3', -1)")
        .arg(QString::number(pk), QLatin1String(catec), QLatin1String(extra));
}

/// Two services items of entity 1 in unit 01/03/01 under a classification
/// no demo item has (function 99), each with a commitment liquidated on
/// 10 March and paid on 15 March by one order of 300: 100 of item 900141,
/// 200 of item 900142.
QStringList ordemDeDoisItens()
{
    QStringList sql;
    for (const auto &[pk, catec, valor] : {std::tuple{900141, "3.3.90.39.00", "100"}, std::tuple{900142, "3.3.90.30.00", "200"}}) {
        const QString k = QString::number(pk);
        sql << itemFuncao99(pk, catec)
            << empenho({.pk = pk, .ficha = pk, .data = "01.03.2023", .valor = valor, .catec = catec,
                        .pago = "15.03.2023", .valorPago = valor})
            << liquidacao(pk, pk, 1, "10.03.2023", valor)
            << QStringLiteral("INSERT INTO DESSUB (PK_DESSUB, FK_DESPES, FK_VIEWLIQ, PKEMP, NUMSUB, NUMLIQ, DATAE, DTPAG, "
                              "VADEM, VAPAG) VALUES (%1, %1, %1, %1, 1, 1, '15.03.2023', '15.03.2023', %2, %2)")
                   .arg(k, QLatin1String(valor))
            << QStringLiteral("INSERT INTO SUBORD (FK_ORDPAG, FK_DESSUB, PKEMP, NUMSUB, ORDPG) VALUES (900141, %1, %1, 1, 9141)")
                   .arg(k)
            << QStringLiteral("INSERT INTO EMPORD (FK_DESPES, FK_ORDPAG) VALUES (%1, 900141)").arg(k);
    }
    sql << "INSERT INTO ORDPAG (PK_ORDPAG, ORDPG, ORDPGSEQ, DATAE, DTPAG, VALOR) "
           "VALUES (900141, 9141, 1, '15.03.2023', '15.03.2023', 300)";
    return sql;
}

/// The BD 302 lines of function 99, sorted (they come in grouping order).
std::vector<std::string> linhasFuncao99(const TArquivo &a)
{
    std::vector<std::string> v;
    for (const TLinha &l : a.Linhas())
        if (l.campo("CodFunc") == "\"99\"")
            v.push_back(l.texto().toStdString());
    std::sort(v.begin(), v.end());
    return v;
}

} // namespace

// An order paying two items counted its whole value on each: 300 paid on
// both lines of BD 302 (600 in all, and a negative balance to pay) and 300 on
// both payment notes.
TEST_F(DcdLayoutsTest, OrderPayingTwoItemsPaysEachItsOwnPart)
{
    exec(ordemDeDoisItens());
    auto bd = run("TBALBD302");
    EXPECT_TRUE(findings.empty()) << descriptions().join("\n").toStdString();
    EXPECT_EQ(linhasFuncao99(*bd),
              std::vector<std::string>({
                  "\"302\",\"187\",202300,\"03\",\"01\",\"99\",\"999\",\"9999\",\"2\",\"999\",\"9999\",\"33903000\",\"1\","
                  "\"500000000\",202303,\"C\",1000.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,1000.00,200.00,200.00,"
                  "0.00,0.00,0.00,0.00,0.00,0.00,0.00,200.00,200.00,0.00,0.00,0.00,0.00,0.00,0.00",
                  "\"302\",\"187\",202300,\"03\",\"01\",\"99\",\"999\",\"9999\",\"2\",\"999\",\"9999\",\"33903900\",\"1\","
                  "\"500000000\",202303,\"C\",1000.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,1000.00,100.00,100.00,"
                  "0.00,0.00,0.00,0.00,0.00,0.00,0.00,100.00,100.00,0.00,0.00,0.00,0.00,0.00,0.00",
              }));
    auto np = run("TDCDNP604");
    EXPECT_TRUE(findings.empty()) << descriptions().join("\n").toStdString();
    EXPECT_EQ(lines(*np),
              std::vector<std::string>({
                  "\"604\",\"187\",202300,\"03\",\"01\",20230301,\"00900141\",\"001\",\"00009141\",202303,\"900141\","
                  "20230315,100.00,100.00,\"29563108361\",\"RAIMUNDO NONATO LEITE BASTOS\"",
                  "\"604\",\"187\",202300,\"03\",\"01\",20230301,\"00900142\",\"001\",\"00009141\",202303,\"900142\","
                  "20230315,200.00,200.00,\"29563108361\",\"RAIMUNDO NONATO LEITE BASTOS\"",
              }));
}

// An order's share is taken over all the items it pays, extra-budget ones
// included, and only over items that exist: order 9191 of 300 pays 100 of
// budget item 900191, 200 of extra-budget item 900192 and names a
// sub-commitment that is not there; the budget line is paid 300 * 100 / 300.
// A reversal of 40 takes its amount from the sub-commitment.
TEST_F(DcdLayoutsTest, OrderShareCountsEveryItemTheOrderPaysAndNoMissingOne)
{
    QStringList sql;
    for (const auto &[pk, extra, valor] : {std::tuple{900191, "N", "100"}, std::tuple{900192, "S", "200"}}) {
        const QString k = QString::number(pk);
        sql << itemFuncao99(pk, "3.3.90.39.00", extra)
            << empenho({.pk = pk, .ficha = pk, .data = "01.03.2023", .valor = valor, .pago = "15.03.2023",
                        .valorPago = valor})
            << QStringLiteral("INSERT INTO DESSUB (PK_DESSUB, FK_DESPES, FK_VIEWLIQ, PKEMP, NUMSUB, NUMLIQ, DATAE, DTPAG, "
                              "VADEM, VAPAG) VALUES (%1, %1, NULL, %1, 1, 1, '15.03.2023', '15.03.2023', %2, %2)")
                   .arg(k, QLatin1String(valor))
            << QStringLiteral("INSERT INTO SUBORD (FK_ORDPAG, FK_DESSUB, PKEMP, NUMSUB, ORDPG) VALUES (900191, %1, %1, 1, 9191)")
                   .arg(k);
    }
    sql << "INSERT INTO SUBORD (FK_ORDPAG, FK_DESSUB, PKEMP, NUMSUB, ORDPG) VALUES (900191, 900199, 900191, 9, 9191)"
        << "INSERT INTO ORDPAG (PK_ORDPAG, ORDPG, ORDPGSEQ, DATAE, DTPAG, VALOR) "
           "VALUES (900191, 9191, 1, '15.03.2023', '15.03.2023', 300)";
    exec(sql);
    exec(pagamento({.pk = 900193, .pkemp = 900191, .numsub = 2, .data = "20.03.2023", .valor = "-40", .ordpg = 9193,
                    .anula = 9191, .dataOrdem = "20.03.2023"}));
    auto bd = run("TBALBD302");
    EXPECT_TRUE(findings.empty()) << descriptions().join("\n").toStdString();
    EXPECT_EQ(linhasFuncao99(*bd),
              std::vector<std::string>({
                  "\"302\",\"187\",202300,\"03\",\"01\",\"99\",\"999\",\"9999\",\"2\",\"999\",\"9999\",\"33903900\",\"1\","
                  "\"500000000\",202303,\"C\",1000.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,1000.00,100.00,100.00,"
                  "0.00,0.00,40.00,0.00,0.00,0.00,0.00,100.00,100.00,40.00,40.00,0.00,0.00,0.00,0.00",
              }));
}

// Liquidations are summed per commitment before they meet their item: a
// payroll commitment liquidated in February (1,000), in March (500) and
// reversed in March (200), and again in April; a service commitment's
// liquidation does not count, nor one whose commitment is not there.
TEST_F(DcdLayoutsTest, LiquidationsSummedPerCommitmentCountOnceOnTheirItem)
{
    exec({
        itemFuncao99(900201, "3.1.90.11.00"),
        empenho({.pk = 900201, .ficha = 900201, .data = "01.02.2023", .valor = "2000", .catec = "3.1.90.11.00",
                 .folha = "01"}),
        liquidacao(900201, 900201, 1, "10.02.2023", "1000", "01"),
        liquidacao(900202, 900201, 2, "10.03.2023", "500", "01"),
        liquidacao(900203, 900201, 3, "20.03.2023", "-200", "01"),
        liquidacao(900204, 900201, 4, "05.04.2023", "100", "01"),
        empenho({.pk = 900202, .ficha = 900201, .data = "01.03.2023", .valor = "300", .catec = "3.1.90.11.00"}),
        liquidacao(900205, 900202, 1, "10.03.2023", "300"),
        liquidacao(900206, 900209, 1, "10.03.2023", "700", "01"),
    });
    auto bd = run("TBALBD302");
    EXPECT_TRUE(findings.empty()) << descriptions().join("\n").toStdString();
    EXPECT_EQ(linhasFuncao99(*bd),
              std::vector<std::string>({
                  "\"302\",\"187\",202300,\"03\",\"01\",\"99\",\"999\",\"9999\",\"2\",\"999\",\"9999\",\"31901100\",\"1\","
                  "\"500000000\",202303,\"C\",1000.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,1000.00,300.00,2300.00,"
                  "0.00,0.00,2300.00,500.00,1500.00,200.00,200.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00",
              }));
}

TEST_F(DcdLayoutsTest, OrderPayingTwoItemsKeepsTheSumsAcrossRecordsInAgreement)
{
    exec(ordemDeDoisItens());
    TKALDE kalde("187", "202300", "1, 2, 3, 4", params.dataIni, params.dataFim);
    kalde.setGerar("BAL", true);
    kalde.setGerar("DCD", true);
    QStringList cruzadas;
    QObject::connect(&kalde, &TKALDE::erro, [&](const QString &g, const QString &, int, const QString &d, const QString &) {
        if (g.isEmpty())
            cruzadas << d;
    });
    kalde.Gerar(con.db());
    kalde.Validar();
    EXPECT_TRUE(cruzadas.isEmpty()) << cruzadas.join("\n").toStdString();
    ASSERT_NE(kalde.arquivo("TDCDNP604"), nullptr);
    EXPECT_DOUBLE_EQ(kalde.arquivo("TDCDNP604")->SomarColuna("ValNotaPag"), 300.0);
}

// One order number paid in two sequences (600 and 400) on one
// sub-commitment: the commitment's paid amount was taken once per sequence,
// 2000.00 paid of a commitment of 1000.
TEST_F(DcdLayoutsTest, OrderPaidInSeveralSequencesTakesThePaidAmountOnce)
{
    exec({
        empenho({.pk = 900151, .data = "01.03.2023", .valor = "1000", .pago = "15.03.2023", .valorPago = "1000"}),
        liquidacao(900151, 900151, 1, "10.03.2023", "1000"),
        "INSERT INTO DESSUB (PK_DESSUB, FK_DESPES, FK_VIEWLIQ, PKEMP, NUMSUB, NUMLIQ, DATAE, DTPAG, VADEM, VAPAG) "
        "VALUES (900151, 900151, 900151, 900151, 1, 1, '15.03.2023', '15.03.2023', 1000, 1000)",
        "INSERT INTO ORDPAG (PK_ORDPAG, ORDPG, ORDPGSEQ, DATAE, DTPAG, VALOR) "
        "VALUES (900151, 9151, 1, '15.03.2023', '15.03.2023', 600)",
        "INSERT INTO ORDPAG (PK_ORDPAG, ORDPG, ORDPGSEQ, DATAE, DTPAG, VALOR) "
        "VALUES (900152, 9151, 2, '15.03.2023', '15.03.2023', 400)",
        "INSERT INTO SUBORD (FK_ORDPAG, FK_DESSUB, PKEMP, NUMSUB, ORDPG) VALUES (900151, 900151, 900151, 1, 9151)",
        "INSERT INTO SUBORD (FK_ORDPAG, FK_DESSUB, PKEMP, NUMSUB, ORDPG) VALUES (900152, 900151, 900151, 1, 9151)",
        "INSERT INTO EMPORD (FK_DESPES, FK_ORDPAG) VALUES (900151, 900151)",
        "INSERT INTO EMPORD (FK_DESPES, FK_ORDPAG) VALUES (900151, 900152)",
    });
    auto np = run("TDCDNP604");
    EXPECT_TRUE(findings.empty()) << descriptions().join("\n").toStdString();
    EXPECT_EQ(lines(*np), std::vector<std::string>({
                              "\"604\",\"187\",202300,\"03\",\"01\",20230301,\"00900151\",\"001\",\"00009151\",202303,"
                              "\"900151\",20230315,1000.00,1000.00,\"29563108361\",\"RAIMUNDO NONATO LEITE BASTOS\"",
                          }));
}

// A payment item without the commitment's key gave the cash document "0",
// which passed the field check.
TEST_F(DcdLayoutsTest, PaymentNoteWithoutItsCashDocumentIsReported)
{
    exec({
        empenho({.pk = 900161, .data = "01.03.2023", .valor = "100", .pago = "15.03.2023", .valorPago = "100"}),
        liquidacao(900161, 900161, 1, "10.03.2023", "100"),
    });
    QStringList sql = pagamento({.pk = 900161, .pkemp = 900161, .liquidacao = 900161, .data = "15.03.2023",
                                 .valor = "100", .ordpg = 9161, .dataOrdem = "15.03.2023"});
    sql << "UPDATE SUBORD SET PKEMP = NULL WHERE FK_ORDPAG = 900161";
    exec(sql);
    auto np = run("TDCDNP604");
    EXPECT_EQ(lines(*np), std::vector<std::string>({
                              "\"604\",\"187\",202300,\"03\",\"01\",20230301,\"00900161\",\"001\",\"00009161\",202303,\"\","
                              "20230315,100.00,100.00,\"29563108361\",\"RAIMUNDO NONATO LEITE BASTOS\"",
                          }));
    EXPECT_EQ(descriptions(),
              QStringList({"11:Erro - Valor do tipo 'C' menor que o tamanho mínimo - Campo: NumDocCaixa - Valor: ''"}));
}

// The commitment's paid amount counts its own paid value and the reversals
// of its payments up to the month's end, whatever month they were paid in; a
// reversal after the month, the year's other commitments and a negative
// commitment's reversal paid in the month add nothing. February: 500 paid
// (order 9171) and 200 of it reversed (order 9172); March: 400 paid (order
// 9173); April: 100 reversed. Paid to the end of March: 700 - 200 = 500.
TEST_F(DcdLayoutsTest, PaymentNoteAmountPaidCountsOnlyItsCommitmentUpToTheMonth)
{
    exec({
        empenho({.pk = 900171, .data = "01.02.2023", .valor = "1000", .pago = "15.03.2023", .valorPago = "700"}),
        liquidacao(900171, 900171, 1, "05.02.2023", "1000"),
        // Another commitment paid only in February.
        empenho({.pk = 900172, .data = "01.02.2023", .valor = "300", .pago = "10.02.2023", .valorPago = "300"}),
        liquidacao(900172, 900172, 1, "05.02.2023", "300"),
        // An annulment of 50 of the first, with a reversal paid in March.
        empenho({.pk = 900173, .data = "02.03.2023", .valor = "-50", .anulado = 900171, .pago = "20.03.2023",
                 .valorPago = "-50"}),
    });
    exec(pagamento({.pk = 900171, .pkemp = 900171, .liquidacao = 900171, .data = "10.02.2023", .valor = "500",
                    .ordpg = 9171, .dataOrdem = "10.02.2023"}));
    exec(pagamento({.pk = 900172, .pkemp = 900171, .numsub = 2, .liquidacao = 900171, .data = "20.02.2023",
                    .valor = "-200", .ordpg = 9172, .anula = 9171, .dataOrdem = "20.02.2023"}));
    exec(pagamento({.pk = 900173, .pkemp = 900171, .numsub = 3, .liquidacao = 900171, .data = "15.03.2023",
                    .valor = "400", .ordpg = 9173, .dataOrdem = "15.03.2023"}));
    exec(pagamento({.pk = 900174, .pkemp = 900171, .numsub = 4, .liquidacao = 900171, .data = "05.04.2023",
                    .valor = "-100", .ordpg = 9174, .anula = 9173, .dataOrdem = "05.04.2023"}));
    exec(pagamento({.pk = 900175, .pkemp = 900172, .liquidacao = 900172, .data = "10.02.2023", .valor = "300",
                    .ordpg = 9175, .dataOrdem = "10.02.2023"}));
    exec(pagamento({.pk = 900176, .pkemp = 900173, .liquidacao = 900171, .data = "20.03.2023", .valor = "-50",
                    .ordpg = 9176, .dataOrdem = "20.03.2023"}));
    auto np = run("TDCDNP604");
    EXPECT_TRUE(findings.empty()) << descriptions().join("\n").toStdString();
    EXPECT_EQ(lines(*np), std::vector<std::string>({
                              "\"604\",\"187\",202300,\"03\",\"01\",20230201,\"00900171\",\"003\",\"00009173\",202303,"
                              "\"900171\",20230315,400.00,500.00,\"29563108361\",\"RAIMUNDO NONATO LEITE BASTOS\"",
                          }));
}

// The month's notes, worked out by hand (pagamentos_do_mes_fixture.h): order
// 9213 shares its 1,500.00 between instalments 3 and 4 by what each paid;
// orders 9215 and 9216 pay instalment 5 on one day, each its own line; the
// manager is the one in office on the order's day. Paid to the end of March:
// the commitment's own 1,800.00 less the reversals met by their orders, 300.00
// in February and 200.00 in March (not the one without the commitment's key,
// nor the one whose order is missing, nor April's): 1,300.00 on every line.
TEST_F(DcdLayoutsTest, PaymentNotesOfAMonthOfSharedOrdersAndReversalsWorkedByHand)
{
    exec(pagamentosDoMes::linhasDoFixture());
    auto np = run("TDCDNP604");
    EXPECT_TRUE(findings.empty()) << descriptions().join("\n").toStdString();
    const std::string inicio = "\"604\",\"187\",202300,\"05\",\"01\",20230201,\"00900211\",";
    const std::string jose = "1300.00,\"51239084390\",\"JOSE WELLINGTON CANDIDO LIMA\"";
    const std::string ana = "1300.00,\"62401735330\",\"ANA CLAUDIA MORAIS TAVARES\"";
    EXPECT_EQ(lines(*np), std::vector<std::string>({
                              inicio + "\"003\",\"00009213\",202303,\"900211\",20230310,500.00," + jose,
                              inicio + "\"004\",\"00009213\",202303,\"900211\",20230310,1000.00," + jose,
                              inicio + "\"005\",\"00009215\",202303,\"900211\",20230320,700.00," + ana,
                              inicio + "\"005\",\"00009216\",202303,\"900211\",20230320,300.00," + ana,
                          }));
}

// --- PF 613 -----------------------------------------------------------------

TEST_F(DcdLayoutsTest, PayrollPaymentNotes)
{
    exec({
        // The administration's payroll and its employer contributions, both of
        // payroll type 01; a service liquidation of type 00.
        empenho({.pk = 900041, .ficha = 9, .data = "01.03.2023", .valor = "30500", .catec = "3.1.90.11.00", .folha = "01"}),
        liquidacao(900041, 900041, 1, "28.03.2023", "30500", "01"),
        empenho({.pk = 900042, .ficha = 10, .data = "01.03.2023", .valor = "6100", .catec = "3.1.90.13.00", .folha = "01"}),
        liquidacao(900042, 900042, 1, "28.03.2023", "6100", "01"),
        empenho({.pk = 900043, .data = "01.03.2023", .valor = "700"}),
        liquidacao(900043, 900043, 1, "28.03.2023", "700"),
    });
    exec(pagamento({.pk = 900041, .pkemp = 900041, .liquidacao = 900041, .data = "30.03.2023", .valor = "30500",
                    .ordpg = 9041, .dataOrdem = "30.03.2023"}));
    exec(pagamento({.pk = 900042, .pkemp = 900042, .liquidacao = 900042, .data = "30.03.2023", .valor = "6100",
                    .ordpg = 9042, .dataOrdem = "30.03.2023"}));
    exec(pagamento({.pk = 900043, .pkemp = 900043, .liquidacao = 900043, .data = "30.03.2023", .valor = "700",
                    .ordpg = 9043, .dataOrdem = "30.03.2023"}));
    auto a = run("TDCDPF613");
    EXPECT_EQ(statuses, QStringList({"I", "S"}));
    EXPECT_TRUE(findings.empty()) << descriptions().join("\n").toStdString();
    EXPECT_EQ(written(*a),
              "\"613\",\"187\",202300,\"03\",\"01\",20230301,\"00900041\",\"001\",\"00009041\",202303,\"01\","
              "20230330,202303,30500.00\r\n");
}

// --- CP 605 -----------------------------------------------------------------

// The cheques of budget payments were dropped (no extra-budget account has
// the item's number) or given the unit of an unrelated extra-budget account
// that happened to share it.
TEST_F(DcdLayoutsTest, ChequesOfBudgetPaymentsKeepTheItemsUnit)
{
    exec({
        // An extra-budget account of the health fund whose code is 11, the
        // number of the administration's budget item.
        "INSERT INTO EXTRA (PK_EXTRA, DB, EMPRESA, EXTRA, BALCO_TIPO, PODER_EX, ORGAO_EX, UNIDADE_EX) "
        "VALUES (900001, -1, 3, 11, '218892000', '01', '05', '01')",
        // An extra-budget item of social assistance (ledger 3211..) whose
        // account belongs to the administration.
        "INSERT INTO DESDIS (PK_DESDIS, FICHA, EMPRESA, PODER, ORGAO, UNIDADE, EXTRA, BALCO, DB) "
        "VALUES (9901, 9901, 1, '01', '06', '01', 'S', '321101', -1)",
        "INSERT INTO EXTRA (PK_EXTRA, DB, EMPRESA, EXTRA, BALCO_TIPO, PODER_EX, ORGAO_EX, UNIDADE_EX) "
        "VALUES (900002, -1, 1, 9901, '218810199', '01', '03', '01')",
        empenho({.pk = 900051, .data = "01.03.2023", .valor = "2000"}),
        rateio(900051, 900051, 9051, 1, "23115-X", "10.03.2023", "1850", "1188", 2),
        rateio(900052, 900051, 9051, 2, "71024-6", "10.03.2023", "150"),
        empenho({.pk = 900052, .ficha = 3, .data = "01.03.2023", .valor = "400"}),
        rateio(900053, 900052, 9052, 1, "19874-3", "12.03.2023", "400"),
        empenho({.pk = 900053, .ficha = 9901, .data = "01.03.2023", .valor = "90"}),
        rateio(900054, 900053, 9053, 1, "23115-X", "14.03.2023", "90"),
        // Paid from an account without bank: not a bank document.
        empenho({.pk = 900054, .data = "01.03.2023", .valor = "60"}),
        rateio(900055, 900054, 9054, 1, "300001", "14.03.2023", "60"),
    });
    auto a = run("TDCDCP605");
    EXPECT_EQ(statuses, QStringList({"I", "S"}));
    EXPECT_TRUE(findings.empty()) << descriptions().join("\n").toStdString();
    EXPECT_EQ(written(*a),
              "\"605\",\"187\",202300,\"01\",\"01\",20230301,\"00900052\",\"001\",\"00009052\",\"0001\",\"015230\","
              "\"0000198743\",\"00000000000000000001\",202303,20230312,400.00,2\r\n"
              "\"605\",\"187\",202300,\"03\",\"01\",20230301,\"00900051\",\"001\",\"00009051\",\"0001\",\"015230\","
              "\"000023115X\",\"00000000000000000001\",202303,20230310,1850.00,2\r\n"
              "\"605\",\"187\",202300,\"03\",\"01\",20230301,\"00900051\",\"001\",\"00009051\",\"0104\",\"000741\","
              "\"0000710246\",\"00000000000000000002\",202303,20230310,150.00,2\r\n"
              "\"605\",\"187\",202300,\"03\",\"01\",20230301,\"00900053\",\"001\",\"00009053\",\"0001\",\"015230\","
              "\"000023115X\",\"00000000000000000001\",202303,20230314,90.00,2\r\n");
}

// --- AE 606 -----------------------------------------------------------------

TEST_F(DcdLayoutsTest, AnnulmentsTotalOrPartial)
{
    exec({
        empenho({.pk = 900061, .data = "01.03.2023", .valor = "10000", .saldo = "90000"}),
        empenho({.pk = 900062, .data = "10.03.2023", .valor = "-4000", .saldo = "94000", .anulado = 900061,
                 .historico = "Anulacao parcial: servico reduzido"}),
        empenho({.pk = 900063, .ficha = 3, .data = "02.03.2023", .valor = "1000", .saldo = "185300"}),
        empenho({.pk = 900064, .ficha = 3, .data = "15.03.2023", .valor = "-1000", .saldo = "186300",
                 .anulado = 900063, .historico = "Anulacao total: curso cancelado"}),
    });
    auto a = run("TDCDAE606");
    EXPECT_EQ(statuses, QStringList({"I", "S"}));
    EXPECT_TRUE(findings.empty()) << descriptions().join("\n").toStdString();
    EXPECT_EQ(written(*a),
              "\"606\",\"187\",202300,\"01\",\"01\",20230302,\"00900063\",\"00900064\",202303,20230315,\"T\","
              "\"ANULACAO TOTAL: CURSO CANCELADO\",185300.00,1000.00,186300.00\r\n"
              "\"606\",\"187\",202300,\"03\",\"01\",20230301,\"00900061\",\"00900062\",202303,20230310,\"P\","
              "\"ANULACAO PARCIAL: SERVICO REDUZIDO\",90000.00,4000.00,94000.00\r\n");
}

// --- EF 607 -----------------------------------------------------------------

TEST_F(DcdLayoutsTest, TransfersNumberedWithinTheDay)
{
    exec({
        "INSERT INTO TRANSFERENCIA (NTRANSF, CONTAORIGEM, CONTADESTINO, DTLAN, CHEQN, VALOR, NOME) VALUES "
        "(900002, '71024-6', '23115-X', TIMESTAMP '2023-03-06 00:00:00', '1234', 20000, 'Reforco da conta do FPM')",
        "INSERT INTO TRANSFERENCIA (NTRANSF, CONTAORIGEM, CONTADESTINO, DTLAN, CHEQN, VALOR, NOME) VALUES "
        "(900001, '23115-X', '45078-1', TIMESTAMP '2023-03-06 00:00:00', NULL, 150000, 'Aplicacao financeira')",
        "INSERT INTO TRANSFENTIDADE (TRANSFENTIDADE, CONTAORIGEM, CONTADESTINO, DTLAN, CHEQUE, VALOR, HISTO) VALUES "
        "(900003, '23115-X', '70655-1', DATE '2023-03-07', '', 35000, 'Repasse ao Fundo Municipal de Saude')",
        // Entered late on the last day of the month: still March's.
        "INSERT INTO TRANSFERENCIA (NTRANSF, CONTAORIGEM, CONTADESTINO, DTLAN, CHEQN, VALOR, NOME) VALUES "
        "(900004, '45078-1', '23115-X', TIMESTAMP '2023-03-31 18:30:00', NULL, 50000, 'Resgate de aplicacao')",
        // From an account without bank, and in April.
        "INSERT INTO TRANSFERENCIA (NTRANSF, CONTAORIGEM, CONTADESTINO, DTLAN, CHEQN, VALOR, NOME) VALUES "
        "(900005, '300001', '23115-X', TIMESTAMP '2023-03-08 00:00:00', NULL, 10, 'Numerario')",
        "INSERT INTO TRANSFERENCIA (NTRANSF, CONTAORIGEM, CONTADESTINO, DTLAN, CHEQN, VALOR, NOME) VALUES "
        "(900006, '23115-X', '45078-1', TIMESTAMP '2023-04-01 00:00:00', NULL, 10, 'Abril')",
    });
    auto a = run("TDCDEF607");
    EXPECT_EQ(statuses, QStringList({"I", "S"}));
    EXPECT_TRUE(findings.empty()) << descriptions().join("\n").toStdString();
    EXPECT_EQ(written(*a),
              "\"607\",\"187\",20230306,1,\"T\",\"0001\",\"015230\",\"000023115X\",\"900001\",\"0001\",\"015230\","
              "\"0000450781\",150000.00,\"APLICACAO FINANCEIRA\",2,202303\r\n"
              "\"607\",\"187\",20230306,2,\"T\",\"0104\",\"000741\",\"0000710246\",\"0012343\",\"0001\",\"015230\","
              "\"000023115X\",20000.00,\"REFORCO DA CONTA DO FPM\",1,202303\r\n"
              "\"607\",\"187\",20230307,1,\"T\",\"0001\",\"015230\",\"000023115X\",\"900003\",\"0104\",\"000741\","
              "\"0000706551\",35000.00,\"REPASSE AO FUNDO MUNICIPAL DE SAUDE\",2,202303\r\n"
              "\"607\",\"187\",20230331,1,\"T\",\"0001\",\"015230\",\"0000450781\",\"900004\",\"0001\",\"015230\","
              "\"000023115X\",50000.00,\"RESGATE DE APLICACAO\",2,202303\r\n");
}

// --- DP 609 -----------------------------------------------------------------

TEST_F(DcdLayoutsTest, DeductionsOfPaymentNotes)
{
    exec({
        // A service paid in two instalments, with ISS withheld (known by the
        // commitment only) and a deduction for a budget revenue item, which
        // is not an extra-budget deduction.
        empenho({.pk = 900071, .data = "01.03.2023", .valor = "2000"}),
        liquidacao(900071, 900071, 1, "05.03.2023", "1200"),
        liquidacao(900072, 900071, 2, "15.03.2023", "800"),
        "INSERT INTO DESCSUB (PKEMP, CONTA, FICHA, VALOR) VALUES (900071, '23115-X', 9003, 100)",
        "INSERT INTO DESCSUB (PKEMP, CONTA, FICHA, VALOR) VALUES (900071, '23115-X', 400001, 7)",
    });
    exec(pagamento({.pk = 900071, .pkemp = 900071, .liquidacao = 900071, .data = "06.03.2023", .valor = "1200",
                    .ordpg = 9071, .dataOrdem = "06.03.2023"}));
    exec(pagamento({.pk = 900072, .pkemp = 900071, .numsub = 2, .numliq = 2, .liquidacao = 900072, .data = "16.03.2023",
                    .valor = "800", .ordpg = 9072, .dataOrdem = "16.03.2023"}));
    auto a = run("TDCDDP609");
    EXPECT_EQ(statuses, QStringList({"I", "S"}));
    EXPECT_TRUE(findings.empty()) << descriptions().join("\n").toStdString();
    // The ISS is known by the commitment only: it is written once, on the
    // first payment.
    EXPECT_EQ(written(*a),
              "\"609\",\"187\",202300,\"03\",\"01\",20230301,\"00900071\",\"001\",\"00009071\",218820108,202303,"
              "100.00,\"E\"\r\n");
}

// The first payment is the earliest day an order paid, its lowest instalment
// that day and the lowest order number paying it: instalment 3 paid on 4 March
// by no order does not count; on 6 March instalments 2 (orders 9213 and 9212)
// and 4 (order 9210); instalment 1 on 10 March.
TEST_F(DcdLayoutsTest, DeductionSitsOnTheEarliestOrderPaidInstalmentAndItsLowestOrder)
{
    exec({
        empenho({.pk = 900211, .data = "01.03.2023", .valor = "2000"}),
        liquidacao(900211, 900211, 1, "02.03.2023", "2000"),
        "INSERT INTO DESCSUB (PKEMP, CONTA, FICHA, VALOR) VALUES (900211, '23115-X', 9003, 100)",
        "INSERT INTO DESSUB (PK_DESSUB, FK_DESPES, FK_VIEWLIQ, PKEMP, NUMSUB, NUMLIQ, DATAE, DTPAG, VADEM, VAPAG) "
        "VALUES (900219, 900211, 900211, 900211, 3, 1, '04.03.2023', '04.03.2023', 100, 100)",
    });
    for (const auto &[pk, numsub, data, ordpg] : {std::tuple{900211, 1, "10.03.2023", 9211},
                                                  std::tuple{900212, 2, "06.03.2023", 9213},
                                                  std::tuple{900214, 4, "06.03.2023", 9210}})
        exec(pagamento({.pk = pk, .pkemp = 900211, .numsub = numsub, .liquidacao = 900211, .data = data,
                        .valor = "400", .ordpg = ordpg, .dataOrdem = data}));
    exec({"INSERT INTO ORDPAG (PK_ORDPAG, ORDPG, ORDPGSEQ, DATAE, DTPAG, VALOR) "
          "VALUES (900213, 9212, 1, '06.03.2023', '06.03.2023', 400)",
          "INSERT INTO SUBORD (FK_ORDPAG, FK_DESSUB, PKEMP, NUMSUB, ORDPG) VALUES (900213, 900212, 900211, 2, 9212)"});
    auto a = run("TDCDDP609");
    EXPECT_TRUE(findings.empty()) << descriptions().join("\n").toStdString();
    EXPECT_EQ(lines(*a), std::vector<std::string>({
                             "\"609\",\"187\",202300,\"03\",\"01\",20230301,\"00900211\",\"002\",\"00009212\",218820108,"
                             "202303,100.00,\"E\"",
                         }));
}

// Only the payments up to the month's end are read for the first payment,
// and only those of commitments with deductions: a commitment first paid in
// February has no line in March though paid again in it; one paid on 31
// March and again, by a lower instalment, on 1 April has its line on the
// 31 March order; one paid only in April has none.
TEST_F(DcdLayoutsTest, DeductionOfTheMonthsLastDayAndNoneOfACommitmentFirstPaidInAnotherMonth)
{
    const auto pago = [this](int pkemp, const char *data, std::initializer_list<std::tuple<int, int, const char *, int>> pagos) {
        exec({empenho({.pk = pkemp, .data = data, .valor = "1000"}),
              liquidacao(pkemp, pkemp, 1, data, "1000"),
              QStringLiteral("INSERT INTO DESCSUB (PKEMP, CONTA, FICHA, VALOR) VALUES (%1, '23115-X', 9003, 100)")
                  .arg(pkemp)});
        for (const auto &[pk, numsub, dia, ordpg] : pagos)
            exec(pagamento({.pk = pk, .pkemp = pkemp, .numsub = numsub, .liquidacao = pkemp, .data = dia,
                            .valor = "500", .ordpg = ordpg, .dataOrdem = dia}));
    };
    pago(900231, "01.02.2023", {{900231, 1, "28.02.2023", 9231}, {900232, 2, "06.03.2023", 9232}});
    pago(900241, "01.03.2023", {{900242, 2, "31.03.2023", 9242}, {900241, 1, "01.04.2023", 9241}});
    pago(900251, "01.03.2023", {{900251, 1, "03.04.2023", 9251}});
    auto a = run("TDCDDP609");
    EXPECT_TRUE(findings.empty()) << descriptions().join("\n").toStdString();
    EXPECT_EQ(lines(*a), std::vector<std::string>({
                             "\"609\",\"187\",202300,\"03\",\"01\",20230301,\"00900241\",\"002\",\"00009242\",218820108,"
                             "202303,100.00,\"E\"",
                         }));
}

// --- EL 610 -----------------------------------------------------------------

TEST_F(DcdLayoutsTest, LiquidationReversals)
{
    exec({
        // The health fund's: the reversed liquidation names the reversal.
        empenho({.pk = 900081, .ficha = 21, .data = "01.03.2023", .valor = "700", .catec = "3.3.90.30.00"}),
        liquidacao(900081, 900081, 1, "05.03.2023", "700", "00", 2),
        liquidacao(900082, 900081, 2, "09.03.2023", "-700"),
        // The prefeitura's, without the liquidation it reverses.
        empenho({.pk = 900082, .data = "01.03.2023", .valor = "300"}),
        liquidacao(900083, 900082, 1, "06.03.2023", "300"),
        liquidacao(900084, 900082, 2, "12.03.2023", "-300"),
    });
    auto a = run("TDCDEL610");
    // Without the reversed liquidation the date is 0, which the court does
    // not take; the line is still written.
    EXPECT_EQ(statuses, QStringList({"I", "E"}));
    EXPECT_EQ(descriptions(),
              QStringList({"8:Erro - Valor do tipo 'N' menor que o tamanho mínimo - Campo: DtLiqDesp - Valor: '0'"}));
    EXPECT_EQ(written(*a),
              "\"610\",\"187\",202300,\"02\",\"01\",20230301,\"00900082\",0,20230312,202303,"
              "\"FRANCISCO AURELIO BEZERRA SAMPAIO\",\"ESTORNO DE LIQUIDACAO\"\r\n"
              "\"610\",\"187\",202300,\"05\",\"01\",20230301,\"00900081\",20230305,20230309,202303,"
              "\"JOSE WELLINGTON CANDIDO LIMA\",\"ESTORNO DE LIQUIDACAO\"\r\n");
}

// --- EG 611 -----------------------------------------------------------------

TEST_F(DcdLayoutsTest, PaymentReversals)
{
    exec({
        empenho({.pk = 900091, .data = "01.03.2023", .valor = "2000"}),
        liquidacao(900091, 900091, 1, "03.03.2023", "2000"),
    });
    exec(pagamento({.pk = 900091, .pkemp = 900091, .liquidacao = 900091, .data = "04.03.2023", .valor = "2000",
                    .ordpg = 9091, .seq = 3, .dataOrdem = "04.03.2023"}));
    // Returned by the bank: instalment 2, paid by an order that annuls 9091.
    exec(pagamento({.pk = 900092, .pkemp = 900091, .numsub = 2, .liquidacao = 900091, .data = "08.03.2023",
                    .valor = "-2000", .ordpg = 9092, .anula = 9091}));
    auto a = run("TDCDEG611");
    EXPECT_EQ(statuses, QStringList({"I", "S"}));
    EXPECT_TRUE(findings.empty()) << descriptions().join("\n").toStdString();
    EXPECT_EQ(written(*a),
              "\"611\",\"187\",202300,\"03\",\"01\",20230301,\"00900091\",\"002\",\"00000003\",20230308,202303,"
              "\"FRANCISCO AURELIO BEZERRA SAMPAIO\",\"ESTORNO DE PAGAMENTO\"\r\n");
}

// The month's reversals meet the order items before anything else: an
// order paid in two sequences is one reversal; an item without the
// commitment's key, a reversal of another month and a negative
// sub-commitment whose order annuls nothing give no line.
TEST_F(DcdLayoutsTest, PaymentReversalsOfTheMonthOnlyOnceEach)
{
    exec({
        empenho({.pk = 900181, .data = "01.02.2023", .valor = "2000"}),
        liquidacao(900181, 900181, 1, "03.02.2023", "2000"),
    });
    exec(pagamento({.pk = 900181, .pkemp = 900181, .liquidacao = 900181, .data = "04.02.2023", .valor = "2000",
                    .ordpg = 9181, .dataOrdem = "04.02.2023"}));
    // Reversed on 8 March by order 9182, made out in two sequences.
    QStringList estorno = pagamento({.pk = 900182, .pkemp = 900181, .numsub = 2, .liquidacao = 900181,
                                     .data = "08.03.2023", .valor = "-2000", .ordpg = 9182, .anula = 9181});
    estorno << "INSERT INTO ORDPAG (PK_ORDPAG, ORDPG, ORDPGSEQ, ORDPG_ANULA, DATAE, DTPAG, VALOR) "
               "VALUES (900189, 9182, 2, 9181, '08.03.2023', NULL, -2000)"
            << "INSERT INTO SUBORD (FK_ORDPAG, FK_DESSUB, PKEMP, NUMSUB, ORDPG) VALUES (900189, 900182, 900181, 2, 9182)";
    exec(estorno);
    // A reversal in February; one whose item lost the commitment's key; one
    // whose order annuls nothing.
    exec(pagamento({.pk = 900183, .pkemp = 900181, .numsub = 3, .liquidacao = 900181, .data = "20.02.2023",
                    .valor = "-10", .ordpg = 9183, .anula = 9181}));
    QStringList semChave = pagamento({.pk = 900184, .pkemp = 900181, .numsub = 4, .liquidacao = 900181,
                                      .data = "09.03.2023", .valor = "-20", .ordpg = 9184, .anula = 9181});
    semChave << "UPDATE SUBORD SET PKEMP = NULL WHERE FK_ORDPAG = 900184";
    exec(semChave);
    exec(pagamento({.pk = 900185, .pkemp = 900181, .numsub = 5, .liquidacao = 900181, .data = "10.03.2023",
                    .valor = "-30", .ordpg = 9185}));
    auto a = run("TDCDEG611");
    EXPECT_TRUE(findings.empty()) << descriptions().join("\n").toStdString();
    EXPECT_EQ(lines(*a), std::vector<std::string>({
                             "\"611\",\"187\",202300,\"03\",\"01\",20230201,\"00900181\",\"002\",\"00000001\",20230308,"
                             "202303,\"FRANCISCO AURELIO BEZERRA SAMPAIO\",\"ESTORNO DE PAGAMENTO\"",
                         }));
}

// --- XD 614 -----------------------------------------------------------------

TEST_F(DcdLayoutsTest, ExtraBudgetExpenses)
{
    exec({
        // A bank account whose ledger begins with 3211: not cash.
        "INSERT INTO DESCON (CONTA, EMPRESA, BANCO, AGENCIA, CONTAC, DTLAN, BALCO, PODERCC, ORGAOCC, UNIDADECC, DB) "
        "VALUES ('900001', 1, '001', '1523-0', '8041-2', TIMESTAMP '2020-01-02 00:00:00', '321101', '01', '03', '01', -1)",
        // Consignments paid by cheque, the agreement's fee kept back on the
        // same order.
        empenho({.pk = 900101, .ficha = 9004, .data = "09.03.2023", .valor = "1015", .codif = 300003}),
        rateio(900101, 900101, 9101, 1, "23115-X", "10.03.2023", "1000", "5566", 2),
        rateio(900102, 900101, 9101, 2, "23115-X", "10.03.2023", "15", "desconto"),
        // Alimony paid in cash at the treasury.
        empenho({.pk = 900102, .ficha = 9006, .data = "11.03.2023", .valor = "300", .codif = 400005}),
        rateio(900103, 900102, 9102, 4, "600001", "12.03.2023", "300"),
        // IRRF paid over by transfer from the 3211 account.
        empenho({.pk = 900103, .ficha = 9002, .data = "13.03.2023", .valor = "420", .codif = 300004}),
        rateio(900104, 900103, 9103, 7, "900001", "14.03.2023", "420", {}, 3),
    });
    auto a = run("TDCDXD614");
    EXPECT_EQ(statuses, QStringList({"I", "S"}));
    EXPECT_TRUE(findings.empty()) << descriptions().join("\n").toStdString();
    EXPECT_EQ(written(*a),
              "\"614\",\"187\",202300,\"03\",\"01\",\"218810101\",\"9999\",\"999999\",\"9999999999\",\"4\",202303,"
              "\"4\",20230312,300.00,0.00,9,\"JOSE ERIVALDO NUNES SAMPAIO\",202303,300.00,0.00\r\n"
              "\"614\",\"187\",202300,\"03\",\"01\",\"218810111\",\"0001\",\"015230\",\"000023115X\",\"0055662\","
              "202303,\"1\",20230310,1000.00,15.00,1,"
              "\"COOPERATIVA DE CREDITO DOS SERVIDORES DO VALE DO JAGUARIBE\",202303,1000.00,0.00\r\n"
              "\"614\",\"187\",202300,\"03\",\"01\",\"218820104\",\"0001\",\"015230\",\"0000080412\",\"7\",202303,"
              "\"7\",20230314,420.00,0.00,2,\"INSTITUTO NACIONAL DO SEGURO SOCIAL  AGENCIA JAGUARIBE\",202303,"
              "420.00,0.00\r\n");
    ASSERT_EQ(a->Linhas().size(), 3u);
    // Interest and fines have no source of their own: 0.00, not ".0" and an
    // error on every line.
    for (const TLinha &l : a->Linhas())
        EXPECT_EQ(l.campo("ValPagoJurosMultas"), "0.00");
    // The fee kept back ("desconto", in any case) sits on its order's cheque
    // line, with the cheque's number and sequence; it made a line of its own
    // with no expense and a document of no digits.
    const TLinha &cheque = a->Linhas()[1];
    EXPECT_EQ(cheque.campo("ValDespTot"), "1000.00");
    EXPECT_EQ(cheque.campo("ValDeduc"), "15.00");
    EXPECT_EQ(cheque.campo("NumChequeDocBancario"), "\"0055662\"");
    EXPECT_EQ(cheque.campo("NumDocCaixa"), "\"1\"");
    // Cash is ledger 3111, as in TR 401 and TX 403; a 3211 account is a bank's.
    EXPECT_EQ(a->Linhas()[0].campo("NumBanco"), "\"9999\"");
    EXPECT_EQ(a->Linhas()[0].campo("TipoChequeDocBancario"), "9");
    EXPECT_EQ(a->Linhas()[2].campo("NumBanco"), "\"0001\"");
    EXPECT_EQ(a->Linhas()[2].campo("TipoChequeDocBancario"), "2");
}

// A deduction entered on another account and another day than its payment
// made a line of its own (no expense, the payment's cheque number) while the
// payment's line showed no deduction.
TEST_F(DcdLayoutsTest, ExtraBudgetDeductionSitsOnItsPaymentWhateverItsAccountAndDate)
{
    exec({
        empenho({.pk = 900101, .ficha = 9004, .data = "09.03.2023", .valor = "1015", .codif = 300003}),
        rateio(900101, 900101, 9101, 1, "23115-X", "10.03.2023", "1000", "5566", 2),
        rateio(900102, 900101, 9101, 2, "71024-6", "13.03.2023", "15", "DESCONTO"),
    });
    auto a = run("TDCDXD614");
    EXPECT_TRUE(findings.empty()) << descriptions().join("\n").toStdString();
    EXPECT_EQ(lines(*a), std::vector<std::string>({
                             "\"614\",\"187\",202300,\"03\",\"01\",\"218810111\",\"0001\",\"015230\",\"000023115X\","
                             "\"0055662\",202303,\"1\",20230310,1000.00,15.00,1,"
                             "\"COOPERATIVA DE CREDITO DOS SERVIDORES DO VALE DO JAGUARIBE\",202303,1000.00,0.00",
                         }));
}

TEST_F(DcdLayoutsTest, ExtraBudgetDeductionOfAnotherMonthFollowsItsPayment)
{
    // The payment in February, its deduction entered in March: the pair is
    // February's; March has nothing of it. An apportionment without a
    // sub-commitment has no payment: its own date places it.
    exec({
        empenho({.pk = 900101, .ficha = 9004, .data = "09.02.2023", .valor = "1015", .codif = 300003}),
        rateio(900101, 900101, 9101, 1, "23115-X", "28.02.2023", "1000", "5566", 2),
        rateio(900102, 900101, 9101, 2, "71024-6", "03.03.2023", "15", "DESCONTO"),
        "UPDATE RATEIO_PAGAMENTO SET NUMSUB = NULL WHERE ID = 900102",
    });
    auto marco = run("TDCDXD614");
    EXPECT_TRUE(lines(*marco).empty() || lines(*marco).size() == 1);
    const std::vector<std::string> semPagamento = lines(*marco);

    exec(QStringList{"UPDATE RATEIO_PAGAMENTO SET NUMSUB = 1 WHERE ID = 900102"});
    EXPECT_TRUE(lines(*run("TDCDXD614")).empty());
    params.dataIni = "01.02.2023";
    params.dataFim = "28.02.2023";
    auto fevereiro = run("TDCDXD614");
    EXPECT_TRUE(findings.empty()) << descriptions().join("\n").toStdString();
    ASSERT_EQ(lines(*fevereiro).size(), 1u);
    EXPECT_NE(lines(*fevereiro)[0].find(",202302,\"1\",20230228,1000.00,15.00,1,"), std::string::npos) << lines(*fevereiro)[0];
    // Without its sub-commitment the deduction stood alone in March.
    ASSERT_EQ(semPagamento.size(), 1u);
    EXPECT_NE(semPagamento[0].find(",20230303,0.00,15.00,"), std::string::npos) << semPagamento[0];
}

// --- XE 615 -----------------------------------------------------------------

TEST_F(DcdLayoutsTest, ExtraBudgetReversals)
{
    exec({
        "INSERT INTO DESCON (CONTA, EMPRESA, BANCO, AGENCIA, CONTAC, DTLAN, BALCO, PODERCC, ORGAOCC, UNIDADECC, DB) "
        "VALUES ('900002', 1, '001', '1523-0', '8041-2', TIMESTAMP '2020-01-02 00:00:00', '312109', '01', '03', '01', -1)",
        empenho({.pk = 900111, .ficha = 9006, .data = "20.03.2023", .valor = "-250", .codif = 400005,
                 .historico = "Estorno: cheque devolvido"}),
        rateio(900111, 900111, 9111, 1, "900002", "20.03.2023", "-250", "321", 2),
    });
    auto a = run("TDCDXE615");
    EXPECT_EQ(statuses, QStringList({"I", "S"}));
    EXPECT_TRUE(findings.empty()) << descriptions().join("\n").toStdString();
    EXPECT_EQ(written(*a),
              "\"615\",\"187\",202300,\"03\",\"01\",\"218810101\",\"0001\",\"015230\",\"0000080412\",\"0003212\","
              "20230320,202303,\"FRANCISCO AURELIO BEZERRA SAMPAIO\",\"ESTORNO: CHEQUE DEVOLVIDO\"\r\n");
    // A short account is zero-filled to ten, like every other account number:
    // blanks on the left were trimmed by export and the account came out short.
    ASSERT_EQ(a->Linhas().size(), 1u);
    EXPECT_EQ(a->Linhas()[0].campo("NumConta"), "\"0000080412\"");
}

// --- sums across records ----------------------------------------------------

// One run of BAL and DCD over a month in which each of the three sums
// disagrees: an invoice whose item of quantity 0 is not an invoice item; a
// payroll liquidation partly reversed, which BD 302 nets and LQ 612 does not
// list; a payment partly reversed by a dated order, which BD 302 nets and NP
// 604, listing the month's payment notes only, does not.
TEST_F(DcdLayoutsTest, SumsAcrossRecordsThatDisagreeAreReported)
{
    exec({
        empenho({.pk = 900121, .ficha = 21, .data = "01.03.2023", .valor = "1000", .catec = "3.3.90.30.00",
                 .codif = 400004}),
        liquidacao(900121, 900121, 1, "14.03.2023", "1000"),
        "INSERT INTO NOTA (PKEMP, NUMSUB, CONTROLE, NOTA, DTLAN, VALOR, VLR_DESCONTO, ISS_DESTACADO, MODELO_NF) "
        "VALUES (900121, 1, 'M', '000007001', DATE '2023-03-14', 1000, 0, 0, 'NF-E (ICMS)')",
        "INSERT INTO VIEWLIQ_ITEM_BASE (PKEMP, NUMLIQ, ITEM, DESCR, UND, QTD, VLUNIT, VLTOTAL, CADPRO) "
        "VALUES (900121, 1, 1, 'Luva de procedimento', 'CX', 9, 100, 900, '040151900')",
        "INSERT INTO VIEWLIQ_ITEM_BASE (PKEMP, NUMLIQ, ITEM, DESCR, UND, QTD, VLUNIT, VLTOTAL, CADPRO) "
        "VALUES (900121, 1, 2, 'Mascara cirurgica', 'CX', 0, 100, 100, '063079000')",
        empenho({.pk = 900122, .ficha = 9, .data = "01.03.2023", .valor = "5000", .catec = "3.1.90.11.00",
                 .folha = "01"}),
        liquidacao(900122, 900122, 1, "20.03.2023", "5000", "01", 2),
        liquidacao(900123, 900122, 2, "25.03.2023", "-500", "01"),
    });
    exec(pagamento({.pk = 900122, .pkemp = 900122, .liquidacao = 900122, .data = "28.03.2023", .valor = "5000",
                    .ordpg = 9122, .dataOrdem = "28.03.2023"}));
    exec(pagamento({.pk = 900123, .pkemp = 900122, .numsub = 2, .liquidacao = 900122, .data = "29.03.2023",
                    .valor = "-1000", .ordpg = 9123, .anula = 9122, .dataOrdem = "29.03.2023"}));

    TKALDE kalde("187", "202300", "1, 2, 3, 4", params.dataIni, params.dataFim);
    kalde.setGerar("BAL", true);
    kalde.setGerar("DCD", true);
    QStringList cruzadas;
    QObject::connect(&kalde, &TKALDE::erro, [&](const QString &g, const QString &, int, const QString &d, const QString &) {
        if (g.isEmpty())
            cruzadas << d;
    });
    kalde.Gerar(con.db());
    kalde.Validar();
    EXPECT_EQ(cruzadas,
              QStringList({"Erro - Soma de NF602:ValBruto(1000,00) difere da soma de IF603:ValTotItem(900,00)",
                           "Erro - Soma de BD302:\"ValLiqNoMes-ValEstornLiqNoMes\"(4500,00) difere da soma de "
                           "LQ612:ValLiq(5000,00)",
                           "Erro - Soma de BD302:\"ValPagoNoMes-ValEstornPagNoMes\"(4000,00) difere da soma de "
                           "NP604:ValNotaPag(5000,00)"}));
}

namespace {

// The generation run of the window, on its own thread, over the demo month.
class DcdDemoRunTest : public ::testing::Test {
protected:
    struct Notice {
        QString grupo, codigo, texto;
    };
    void SetUp() override { ASSERT_TRUE(db.isValid()); }
    void runGroups(const QStringList &groups)
    {
        TKALDE run("187", "202300", "1, 2, 3, 4", "01.01.2023", "31.01.2023");
        shell::YearDatabase yd;
        yd.path = db.databasePath();
        yd.user = "QTRVORN8";
        run.setDatabase(yd);
        run.setPath(out.path());
        for (const QString &g : groups)
            run.setGerar(g, true);
        bool ended = false;
        QObject::connect(&run, &TKALDE::progresso, &receiver,
                         [this](const QString &g, const QString &c, const QString &, const QString &s) {
                             progress.push_back({g, c, s});
                         });
        QObject::connect(&run, &TKALDE::erro, &receiver,
                         [this](const QString &g, const QString &c, int, const QString &d, const QString &) {
                             findings.push_back({g, c, d});
                         });
        QObject::connect(&run, &TKALDE::fim, &receiver, [&ended] { ended = true; });
        run.start();
        for (int i = 0; i < 1200 && !ended; ++i)
            QTest::qWait(50);
        run.wait();
        ASSERT_TRUE(ended);
    }
    QString lastStatus(const QString &codigo) const
    {
        QString s;
        for (const Notice &n : progress)
            if (n.codigo == codigo)
                s = n.texto;
        return s;
    }
    QStringList fileLines(const QString &name) const
    {
        return QString::fromUtf8(readFile(out.path() + "/" + name)).split("\r\n", Qt::SkipEmptyParts);
    }

    TestYearDb db;
    QTemporaryDir out;
    QObject receiver;
    std::vector<Notice> progress;
    std::vector<Notice> findings;
};

} // namespace

TEST_F(DcdDemoRunTest, DemoMonthSumsAgreeAcrossBalAndDcd)
{
    runGroups({"BAL", "DCD"});

    QStringList cruzadas;
    for (const Notice &n : findings)
        if (n.grupo.isEmpty())
            cruzadas << n.texto;
    EXPECT_TRUE(cruzadas.isEmpty()) << cruzadas.join("\n").toStdString();

    // Every record of the group has lines in the demo month, and its file.
    for (const char *codigo : {"NE601", "LQ612", "NF602", "IF603", "NP604", "PF613", "CP605", "AE606", "EF607", "DP609",
                               "EL610", "EG611", "XD614", "XE615"}) {
        EXPECT_NE(lastStatus(codigo), "0") << codigo;
        EXPECT_NE(lastStatus(codigo), "") << codigo;
        EXPECT_TRUE(QFile::exists(out.path() + "/" + QString(codigo).left(2) + "202301.DCD")) << codigo;
    }
    EXPECT_TRUE(QFile::exists(out.path() + "/BD202301.BAL"));
}

// A year database without the dotation alterations' table: BD 302 cannot
// be read and says what the database lacks, and the checks of its sums
// against LQ 612 and NP 604 say they were not made instead of blaming the
// data with sums of zero.
TEST_F(DcdDemoRunTest, ABalanceTheDatabaseCannotGiveIsNotComparedWithTheDcdSums)
{
    db.exec({"DROP TABLE DESALD"});
    runGroups({"BAL", "DCD"});

    QStringList cruzadas, doBd302;
    for (const Notice &n : findings) {
        if (n.grupo.isEmpty())
            cruzadas << n.texto;
        else if (n.texto.contains(QLatin1String("DESALD")))
            doBd302 << n.codigo + QLatin1Char(' ') + n.texto;
    }
    EXPECT_EQ(doBd302, QStringList({"BD302 Erro - A base de dados contábil não tem a tabela DESALD, que este arquivo lê: "
                                    "ele não foi gerado. Atualize a base de dados pelo Módulo Principal (menu "
                                    "\"Utilitarios\", \"Atualização da Base de Dados\") e gere o arquivo novamente."}));
    EXPECT_EQ(lastStatus("BD302"), "E");
    EXPECT_FALSE(QFile::exists(out.path() + "/BD202301.BAL"));
    EXPECT_EQ(cruzadas,
              QStringList({"Erro - A soma de BD302:\"ValLiqNoMes-ValEstornLiqNoMes\" não foi comparada com a soma de "
                           "LQ612:ValLiq: o registro BD302 não pôde ser lido.",
                           "Erro - A soma de BD302:\"ValPagoNoMes-ValEstornPagNoMes\" não foi comparada com a soma de "
                           "NP604:ValNotaPag: o registro BD302 não pôde ser lido."}));
    // The other balances and the DCD files are written as ever.
    EXPECT_TRUE(QFile::exists(out.path() + "/LQ202301.DCD"));
    EXPECT_TRUE(QFile::exists(out.path() + "/BR202301.BAL"));
}

// Lines the demo script's own rows give (other scripts add lines of their
// own to the same files).
TEST_F(DcdDemoRunTest, DemoMonthLinesOfTheCommitmentsAndPaymentsScript)
{
    runGroups({"DCD"});
    const struct {
        const char *file;
        const char *line;
    } expected[] = {
        {"NF202301.DCD", "\"602\",\"187\",202300,\"05\",\"01\",20230103,\"00600001\",20230116,\"M\",\"000004518\",202301,"
                         "\"\",\"\",\"\",\"000004518\",20230116,\"13640258000102\",\"CE\",20230116,4821.50,0.00,4821.50,"
                         "0.00,4821.50,1,223230018427361,23230113640258000102550010000045181000452183,\"\","
                         "\"13640258000102\""},
        {"IF202301.DCD", "\"603\",\"187\",202300,\"05\",\"01\",20230103,\"00600001\",20230116,\"M\",\"000004518\","
                         "\"0002\",\"OLEO DIESEL S10\",\"L\",350.00,5.790000,2026.50,\"27101921\""},
        {"LQ202301.DCD", "\"612\",\"187\",202300,\"06\",\"01\",20230125,\"00600006\",20230130,202301,\"45782163305\","
                         "\"FRANCISCO AURELIO BEZERRA SAMPAIO\",\"001\",41830.27,202301,\"01\",20230130,41830.27"},
        {"NP202301.DCD", "\"604\",\"187\",202300,\"06\",\"01\",20230125,\"00600006\",\"001\",\"00600003\",202301,"
                         "\"600006\",20230131,41830.27,41830.27,\"61320847382\",\"PAULO ROBERTO CAVALCANTE MELO\""},
        {"PF202301.DCD", "\"613\",\"187\",202300,\"06\",\"01\",20230125,\"00600006\",\"001\",\"00600003\",202301,\"01\","
                         "20230131,202301,41830.27"},
        {"CP202301.DCD", "\"605\",\"187\",202300,\"03\",\"01\",20230119,\"00600002\",\"001\",\"00600002\",\"0001\","
                         "\"015230\",\"000023115X\",\"00000000000000000001\",202301,20230127,7224.00,2"},
        {"AE202301.DCD", "\"606\",\"187\",202300,\"01\",\"01\",20230110,\"00600004\",\"00600005\",202301,20230126,\"T\","
                         "\"ANULACAO TOTAL DO EMPENHO N 600004: CURSO CANCELADO PELA INSTITUICAO PROMOTORA\","
                         "135810.00,1200.00,137010.00"},
        {"EF202301.DCD", "\"607\",\"187\",20230110,2,\"T\",\"0104\",\"000741\",\"0000710246\",\"0044180\",\"0001\","
                         "\"015230\",\"000023115X\",20000.00,"
                         "\"TRANSFERENCIA DE RECURSOS DO ICMS PARA A CONTA DO FPM PARA O PAGAMENTO DE FORNECEDORES\",1,"
                         "202301"},
        {"EF202301.DCD", "\"607\",\"187\",20230131,1,\"T\",\"0001\",\"015230\",\"0000450781\",\"600004\",\"0001\","
                         "\"015230\",\"000023115X\",50000.00,"
                         "\"RESGATE DE APLICACAO FINANCEIRA PARA O PAGAMENTO DA FOLHA DE JANEIRO\",2,202301"},
        {"DP202301.DCD", "\"609\",\"187\",202300,\"03\",\"01\",20230119,\"00600002\",\"001\",\"00600002\",218820108,"
                         "202301,430.00,\"E\""},
        {"EL202301.DCD", "\"610\",\"187\",202300,\"05\",\"01\",20230103,\"00600001\",20230124,20230126,202301,"
                         "\"JOSE WELLINGTON CANDIDO LIMA\",\"ESTORNO DE LIQUIDACAO\""},
        {"EG202301.DCD", "\"611\",\"187\",202300,\"01\",\"01\",20230105,\"00600007\",\"002\",\"00000001\",20230113,"
                         "202301,\"MARIA DO SOCORRO ALENCAR FEITOSA\",\"ESTORNO DE PAGAMENTO\""},
        {"XD202301.DCD", "\"614\",\"187\",202300,\"05\",\"01\",\"218810111\",\"0001\",\"015230\",\"0000335077\","
                         "\"6401317\",202301,\"1\",20230120,8643.33,87.31,1,"
                         "\"COOPERATIVA DE CREDITO DOS SERVIDORES DO VALE DO JAGUARIBE\",202301,8643.33,0.00"},
        {"XD202301.DCD", "\"614\",\"187\",202300,\"03\",\"01\",\"218810101\",\"9999\",\"999999\",\"9999999999\",\"1\","
                         "202301,\"1\",20230119,1760.00,0.00,9,\"JOSEFA MARIA DA CONCEICAO LIMA\",202301,1760.00,0.00"},
        {"XE202301.DCD", "\"615\",\"187\",202300,\"03\",\"01\",\"218810101\",\"0001\",\"015230\",\"000023115X\","
                         "\"8502404\",20230127,202301,\"FRANCISCO AURELIO BEZERRA SAMPAIO\","
                         "\"ESTORNO DO PAGAMENTO DA PENSAO ALIMENTICIA DE DEZEMBRO2022: CHEQUE N 850240 DEVOLVIDO POR "
                         "DIVERGENCIA NOS DADOS BANCARIOS DA BENEFICIARIA\""},
    };
    for (const auto &e : expected)
        EXPECT_TRUE(fileLines(e.file).contains(QString::fromUtf8(e.line))) << e.file << "\n" << e.line;
}
