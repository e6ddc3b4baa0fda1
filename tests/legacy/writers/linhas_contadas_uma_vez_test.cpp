// Every amount counted once in the legacy generator: writers whose queries
// met a table keyed finer than their line (order sequences, an item number,
// an extra-budget code or a catalogue code kept under two databases), over
// the consolidated fixture of consolidado_fixture.h in March 2023.
#include "balancete_despesa.h"
#include "consolidado_fixture.h"
#include "escritor_fixture.h"
#include "test_helpers.h"
#include "writers/grupos.h"
#include "writers/dcd_escritores.h"

#include <algorithm>
#include <tuple>

using namespace legacy;

namespace {

class LinhasContadasUmaVezTest : public EscritorLegadoTest {
protected:
    void SetUp() override
    {
        EscritorLegadoTest::SetUp();
        valores.entidades = {900101};
        valores.mudarMes("03 - Março");
        valores.VarTipoBal = "C";
        db.exec(consolidado::linhas());
    }
    QStringList ordenadas(const QString &nome)
    {
        QStringList l = linhas(nome);
        l.sort();
        return l;
    }
};

struct Caso {
    const char *codigo;
    Escritor (*escritor)();
    const char *arquivo;
    QStringList linhas; ///< sorted
};

Escritor escritorDe(const QList<Escritor> &lista, const char *codigo)
{
    for (const Escritor &e : lista)
        if (e.codigo == QLatin1String(codigo))
            return e;
    return {};
}

// Worked out from the fixture: each deduction once, on the first payment
// (instalment 1, order 9111); each payment, cheque, payment out of and
// receipt into the extra-budget account, and purchase once.
const Caso kMensais[] = {
    {"609", dcd::DP_609, "DP202303.DCD",
     {"\"609\",\"057\",202300,\"03\",\"01\",20230301,\"00900111\",\"001\",\"00009111\",218899111,202303,110.00,\"E\"",
      "\"609\",\"057\",202300,\"03\",\"01\",20230301,\"00900111\",\"001\",\"00009111\",218899112,202303,15.00,\"E\""}},
    {"613", dcd::PF_613, "PF202303.DCD",
     {"\"613\",\"057\",202300,\"03\",\"01\",20230301,\"00900114\",\"001\",\"00009114\",202303,\"01\",20230330,202303,"
      "20000.00"}},
    {"605", dcd::CP_605, "CP202303.DCD",
     {"\"605\",\"057\",202300,\"03\",\"01\",20230301,\"00900111\",\"001\",\"00009111\",\"0001\",\"015230\","
      "\"00000000000000000001\",202303,20230310,1200.00,2",
      "\"605\",\"057\",202300,\"03\",\"01\",20230301,\"00900111\",\"001\",\"00009111\",\"0001\",\"015230\","
      "\"00000000000000000002\",202303,20230310,800.00,2"}},
    {"612", dcd::LQ_612, "LQ202303.DCD",
     {"\"612\",\"057\",202300,\"03\",\"01\",20230301,\"00900114\",20230328,202303,\"           \","
      "\"                                        \",\"000\",20000.00,202303,\"01\",20230328,20000.00"}},
    {"614", dcd::XD_614, "XD202303.DCD",
     {"\"614\",\"057\",202300,\"03\",\"01\",218899111,\"0001\",\"015230\",\"000023115X\",\"1\",202303,\"1\",20230310,"
      "350.00,0.00,2,\"FRIO FORTE CLIMATIZACAO E SERVICOS LTDA\",202302,350.00,0.00"}},
    {"303", [] { return escritorDe(escritoresBAL(), "303"); }, "RX202303.BAL",
     {"\"303\",\"057\",202300,\"03\",\"01\",218899111,202303,\"C\",0.00,0.00,100.00,220.00"}},
    {"304", [] { return escritorDe(escritoresBAL(), "304"); }, "DX202303.BAL",
     {"\"304\",\"057\",202300,\"03\",\"01\",218899111,202303,\"C\",0.00,0.00,350.00,550.00"}},
    {"507", [] { return escritorDe(escritoresLCO(), "507"); }, "DL202303.LCO",
     {"\"507\",\"057\",20230315,\"20230131AD\",202300,\"03\",\"01\",\"04\",\"122\",\"0003\",\"2\",\"004\",\"2004\","
      "\"33903900\",\"1\",\"500000000\",1500.00,202303"}},
};

TEST_F(LinhasContadasUmaVezTest, SequenciasDeUmaOrdemEItensEmDoisBancosContamUmaVez)
{
    for (const Caso &c : kMensais) {
        SCOPED_TRACE(c.codigo);
        executar(c.escritor());
        EXPECT_EQ(ordenadas(c.arquivo).join("\n").toStdString(), c.linhas.join("\n").toStdString());
    }
}

// A sub-commitment of 1,000.00 paid on 12 March by two order numbers (9121
// with 600.00, 9122 with 400.00): each order's line has its own amount, not
// the day's whole payment each; nothing is left to pay.
TEST_F(LinhasContadasUmaVezTest, DuasOrdensDoMesmoDiaCadaUmaComOSeuValor)
{
    db.exec(consolidado::pagamentoDeDuasOrdens());
    executar(dcd::NP_604());
    const QString sub = "\"604\",\"057\",202300,\"03\",\"01\",20230301,\"00900115\",\"001\",";
    const QString gestor = ",0.00,\"           \",\"                                        \"";
    EXPECT_EQ(ordenadas("NP202303.DCD").filter("\"00900115\"").join("\n").toStdString(),
              (QStringList{sub + "\"00009121\",202303,\"900115\",20230312,600.00" + gestor,
                           sub + "\"00009122\",202303,\"900115\",20230312,400.00" + gestor})
                  .join("\n")
                  .toStdString());
}

// A payroll of 3,000.00 whose liquidation is kept on a row of its own and
// whose payment of 31 March names none: one line, with the liquidation's
// payroll type 03.
TEST_F(LinhasContadasUmaVezTest, FolhaPagaNumaLinhaSemLiquidacaoTemOTipoDaSuaLiquidacao)
{
    db.exec(consolidado::folhaLiquidadaNumaLinhaPagaNoutra());
    executar(dcd::PF_613());
    EXPECT_EQ(ordenadas("PF202303.DCD").filter("\"00900117\"").join("\n").toStdString(),
              "\"613\",\"057\",202300,\"03\",\"01\",20230301,\"00900117\",\"001\",\"00009117\",202303,\"03\",20230331,"
              "202303,3000.00");
}

// The reversal of 22 March: a line per cheque (222222 and 333333, check
// digits 1 and 7); the one entered on 28 February, though paid back in
// March, none.
TEST_F(LinhasContadasUmaVezTest, EstornoExtraUmaLinhaPorChequeSoDoMesDoEstorno)
{
    db.exec(consolidado::estornosExtraDeDoisCheques());
    valores.tipoEnvio = "E";
    executar(dcd::XE_615());
    // Entity 95, the item's organ 03 and ledger code 322111; no manager.
    const QString inicio = "\"615\",\"057\",202300,\"95\",\"03\",000322111,\"0001\",\"015230\",";
    const QString fim = ",20230322,202303,\"" + QString(40, ' ') + "\",\"SERVICOS DE MANUTENCAO\"";
    EXPECT_EQ(linhas("XE202303.DCD").filter(",20230322,").join("\n").toStdString(),
              (QStringList{inicio + "\"00000000000002222221\"" + fim, inicio + "\"00000000000003333337\"" + fim})
                  .join("\n")
                  .toStdString());
}

// BA 308: items of one classification (two item numbers, or one number kept
// under two databases) are one line with their balances summed, as the new
// generator writes it; a classification none of whose items moved in the
// month has no line.
TEST_F(LinhasContadasUmaVezTest, SaldoDoItemUmaLinhaPorClassificacao)
{
    const QString chave = "\"308\",\"057\",202300,95,\"629991100000000\",\"03\",\"01\",\"04\",\"122\",\"0003\","
                          "\"2\",\"004\",\"2004\",\"33903900\",\"1\",\"500000000\",\"0000\",202303,";
    for (const consolidado::CasoSaldoDoItem &c : consolidado::casosSaldoDoItem()) {
        SCOPED_TRACE(c.nome);
        db.exec(QStringList{"DELETE FROM CONDIA_TCE WHERE UG = 900101 AND FICHA_DES IS NOT NULL"} + c.lancamentos);
        executar(escritorDe(escritoresBAL(), "308"));
        const QStringList esperado = *c.saldos ? QStringList{chave + c.saldos + ",000000"} : QStringList{"<missing>"};
        EXPECT_EQ(linhas("BA202303.BAL").join("\n").toStdString(), esperado.join("\n").toStdString());
    }
}

// BA 308's carried-over year: the first payable entered on the source and
// location of any item of the line that has entries, whatever its database;
// a payable without source or location, or of another source, meets none.
TEST_F(LinhasContadasUmaVezTest, RestoDoItemPrimeiroLancadoEntreOsItensDaClassificacao)
{
    const QString chave = "\"308\",\"057\",202300,95,\"629991100000000\",\"03\",\"01\",\"04\",\"122\",\"0003\","
                          "\"2\",\"004\",\"2004\",\"33903900\",\"1\",\"500000000\",\"0000\",202303,";
    db.exec(consolidado::restosAPagar());
    for (const consolidado::CasoRestoDoItem &c : consolidado::casosRestoDoItem()) {
        SCOPED_TRACE(c.nome);
        db.exec(QStringList{"DELETE FROM CONDIA_TCE WHERE UG = 900101 AND FICHA_DES IS NOT NULL"} + c.lancamentos);
        executar(escritorDe(escritoresBAL(), "308"));
        const QString ano = c.ano ? QString::number(c.ano) + "00" : QStringLiteral("000000");
        EXPECT_EQ(linhas("BA202303.BAL").join("\n").toStdString(), (chave + c.saldos + "," + ano).toStdString());
    }
}

// The receipt of 100.00: one line, its value once (field 10).
TEST_F(LinhasContadasUmaVezTest, ReceitaExtraorcamentariaUmaVezPorLancamento)
{
    executar(escritorDe(escritoresDCR(), "403"));
    const QStringList tx = linhas("TX202303.DCR");
    ASSERT_EQ(tx.size(), 1);
    EXPECT_EQ(tx[0].section(',', 9, 9), "100.00") << tx[0].toStdString();
}

// Sent at the end of the term: the commitment's annulment once, the
// receipt's annulment of 40.00 once (field 12 of AX 404), and each budget
// adjustment under decree 9111 once, numbered 1 within its day.
TEST_F(LinhasContadasUmaVezTest, AnulacoesEAjustesDeDotacaoUmaVez)
{
    valores.tipoEnvio = "E";
    executar(escritorDe(escritoresDCR(), "404"));
    const QStringList ax = linhas("AX202303.DCR");
    ASSERT_EQ(ax.size(), 1);
    EXPECT_EQ(ax[0].section(',', 11, 11), "40.00") << ax[0].toStdString();
    executar(dcd::AE_606());
    EXPECT_EQ(linhas("AE202303.DCD"),
              QStringList{"\"606\",\"057\",202300,\"95\",\"03\",20230301,\"00900111\",\"00900113\",202303,20230320,\"P\","
                          "\"SERVICOS DE MANUTENCAO\",-300.00,-300.00,0.00"});
    // Positive adjustments (the supplement of 5 March and the move in of 7
    // March), the annulment, the move out and in, the move between sources.
    const std::tuple<const char *, const char *, QStringList> ajustes[] = {
        {"701", "CA202303.CRD", {"20230305", "20230307"}}, {"702", "FA202303.CRD", {"20230306"}},
        {"703", "RT202303.CRD", {"20230307"}},             {"704", "DT202303.CRD", {"20230307"}},
        {"705", "MF202303.CRD", {"20230308"}},
    };
    for (const auto &[codigo, arquivo, datas] : ajustes) {
        SCOPED_TRACE(codigo);
        executar(escritorDe(escritoresCRD(), codigo));
        const QStringList l = linhas(arquivo);
        QStringList dias, numeros;
        for (const QString &linha : l) {
            dias << linha.section(',', 3, 3);
            numeros << linha.section(',', 4, 4);
        }
        EXPECT_EQ(dias, datas);
        EXPECT_EQ(numeros, QStringList(datas.size(), QStringLiteral("1")));
    }
    // The reversal of 50.00 of the extra-budget item on 20 March: once, with
    // the item of the commitment's database.
    db.exec(consolidado::estornoExtra());
    executar(dcd::XE_615());
    EXPECT_EQ(linhas("XE202303.DCD"),
              QStringList{"\"615\",\"057\",202300,\"95\",\"03\",000322111,\"0001\",\"015230\",\"00000000000001234560\","
                          "20230320,202303,\"                                        \",\"SERVICOS DE MANUTENCAO\""});
}

// The budget-expense balance the BD 302 writer reads: the item kept under
// two databases is two items of one classification (dotation 1,500.00), but
// each movement meets only its own item.
TEST_F(LinhasContadasUmaVezTest, BalanceteDaDespesaSomaCadaMovimentoUmaVez)
{
    TestConnection c(db.open("balancete"), "balancete");
    const auto quadro = TBalanceteDespesa::GeraQuadro(c.db(), QDate(2023, 3, 1), QDate(2023, 3, 31), {900101}, {}, {});
    ASSERT_EQ(quadro.size(), 1);
    const LinhaBalanceteDespesa &l = quadro[0];
    EXPECT_DOUBLE_EQ(l.VLRORCAMENTO, 1500.00);
    EXPECT_DOUBLE_EQ(l.VLRSUPLEMENTADO_MES, 100.00);
    EXPECT_DOUBLE_EQ(l.VLRANULACAODOTAC_MES, 60.00);
    EXPECT_DOUBLE_EQ(l.VLRSUBTRAIDO_MES, 30.00);
    EXPECT_DOUBLE_EQ(l.VLRACRESCIMO_MES, 30.00);
    EXPECT_DOUBLE_EQ(l.VLREMPENHO_MES, 22000.00);
    EXPECT_DOUBLE_EQ(l.VLRANULACAOEMP_MES, 300.00);
    EXPECT_DOUBLE_EQ(l.VLRLIQ_MES, 20000.00);
    EXPECT_DOUBLE_EQ(l.VLRPAGO_MES, 22500.00);
}

} // namespace

namespace {

// A dismissal of unit 02/01 (the prefeitura's, by its court code) when a
// second entity of the run shares the prefeitura's court code: the entities
// only tell whether the row belongs to the run, so it is one line.
TEST_F(EscritorLegadoTest, DesligamentoDeUmaUnidadeDeCodigoCompartilhadoUmaVez)
{
    valores.CodMunicipio = "187";
    valores.tipoEnvio = "X";
    valores.entidades = {1, 900102};
    db.exec({"INSERT INTO TABEMPRESA (EMPRESA, TIPO, NOME, CODAUDESP) "
             "SELECT 900102, 0, 'Fundo do Gabinete', CODAUDESP FROM TABEMPRESA WHERE EMPRESA = 1"});
    executar(escritor(escritoresCPF(), "952"));
    const QStringList l = linhas("DS202301.CPF");
    ASSERT_EQ(l.size(), 1);
    EXPECT_TRUE(l[0].startsWith("\"952\",\"187\",202300,\"02\",\"01\",\"11144477735\",")) << l[0].toStdString();
}

} // namespace

namespace {

// UO 104 writes an entity's organ: organ 03 of the prefeitura has three
// units, which gave three lines under one key named after each unit. One
// line, named after the organ.
TEST_F(EscritorLegadoTest, UnidadeOrcamentariaUmaLinhaPorOrgao)
{
    valores.tipoEnvio = "O";
    executar(escritor(escritoresBAS1(), "104"));
    const QStringList l = linhas("UO202301.BAS");
    QStringList chaves;
    for (const QString &linha : l)
        chaves << linha.section(',', 3, 4);
    QStringList unicas = chaves;
    unicas.removeDuplicates();
    EXPECT_EQ(chaves, unicas);
    EXPECT_TRUE(l.contains("\"104\",\"057\",202300,\"01\",\"03\",\"03\",\"SECRETARIA DE ADMINISTRACAO E FINANCAS\",\"D\""))
        << l.join("\n").toStdString();
}

} // namespace

// A liquidation and a payment reversal of the first entity's commitment, in
// a run of both entities, while the second keeps the same item number under
// its own database: each written once, under the first entity.
TEST_F(LinhasContadasUmaVezTest, EstornosDeItemDeMesmoNumeroEmOutraEntidadeUmaVez)
{
    valores.tipoEnvio = "E";
    valores.entidades = {900101, 900102};
    db.exec(consolidado::estornosDeItemDeDuasEntidades());
    const std::tuple<Escritor (*)(), const char *, const char *> casos[] = {
        {dcd::EL_610, "EL202303.DCD", ",20230322,"}, {dcd::EG_611, "EG202303.DCD", ",20230328,"}};
    for (const auto &[escritor, arquivo, dia] : casos) {
        SCOPED_TRACE(arquivo);
        executar(escritor());
        const QStringList l = linhas(arquivo).filter(QStringLiteral("\"00900111\""));
        ASSERT_EQ(l.size(), 1) << l.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(l[0].contains(QLatin1String(dia))) << l[0].toStdString();
    }
}
