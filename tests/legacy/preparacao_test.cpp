// The run's input checks and entity list over the demo year database.
#include "preparacao_geracao.h"
#include "test_helpers.h"
#include "test_year_db.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace legacy;

namespace {

// Choices that pass the checks once the caller gives a usable folder. Tests change single fields
// from here, so a failure can be traced to the field that was changed.
EscolhasLegadas validas(const QString &pasta)
{
    EscolhasLegadas e;
    e.exercicio = "2023";
    e.mesTexto = "03 - Março";
    e.responsavel = 0;
    e.responsavelTexto = "PR - Prefeitura";
    e.tipoEnvio = 2;
    e.tipoEnvioTexto = "M - Mensal";
    e.tipoBalancete = 1;
    e.consolidar = true;
    e.pasta = pasta;
    e.municipio = "57";
    e.empresa = "1";
    return e;
}

} // namespace

TEST(VerificarCampos, FirstFailureInOrderWithItsControl)
{
    QTemporaryDir dir;
    // An ordinary file that one case uses as a parent folder. No folder can be created below a
    // file, so "arquivo/sub" must fail whatever rights the test user has.
    QFile arquivo(dir.filePath("arquivo"));
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.close();
    struct Case {
        std::function<void(EscolhasLegadas &)> mudar;
        QString mensagem;
        ControleTela controle;
    };
    // Each case changes one field, then expects the exact message and the control that goes with
    // it. With responsavel 1 the broken rule is a combination: consolidar is still true from
    // validas, and it is allowed only for the prefeitura.
    const Case cases[] = {
        {[](EscolhasLegadas &e) { e.municipio = "0"; }, "É Necessário escolher um Código de Municipio!", ControleTela::EdMunicipio},
        {[](EscolhasLegadas &e) { e.municipio = "05'7"; }, "O Código do Município deve ter até 3 dígitos, sem outros caracteres: \"05'7\".", ControleTela::EdMunicipio},
        {[](EscolhasLegadas &e) { e.municipio = "../1"; }, "O Código do Município deve ter até 3 dígitos, sem outros caracteres: \"../1\".", ControleTela::EdMunicipio},
        {[](EscolhasLegadas &e) { e.empresa = ""; }, "É Necessário escolher um Código de Entidade!", ControleTela::EdEmpresa},
        {[](EscolhasLegadas &e) { e.empresa = "1 OR 1=1"; }, "O Código da Entidade deve ter somente dígitos: \"1 OR 1=1\".", ControleTela::EdEmpresa},
        {[](EscolhasLegadas &e) { e.mesTexto = ""; }, "Escolha o Mês de Referência !", ControleTela::CboMesSIM},
        {[](EscolhasLegadas &e) { e.responsavel = -1; }, "Escolha o Responsavel pelo Envio!", ControleTela::ComboResponsavel},
        {[](EscolhasLegadas &e) { e.exercicio = "23"; }, "O Exercício (23) não é Válido!", ControleTela::CboMesSIM},
        {[](EscolhasLegadas &e) { e.responsavel = 1; }, "Consolidar somente se for Tipo \"PREFEITURA\".\rProcesso Cancelado!", ControleTela::ComboResponsavel},
        {[](EscolhasLegadas &e) { e.pasta = "  "; }, "Informe o Diretório onde será gravado os arquivos!", ControleTela::EdCaminho},
        {[&](EscolhasLegadas &e) { e.pasta = arquivo.fileName() + "/sub"; },
         "Operação Cancelada Diretório (" + arquivo.fileName() + "/sub), não Encontradado!", ControleTela::EdCaminho},
    };
    for (const Case &c : cases) {
        // Fresh choices for each case, so that one case's change does not reach the next.
        EscolhasLegadas e = validas(dir.path());
        c.mudar(e);
        ValoresExecucao v;
        const auto falha = VerificarCampos(e, v);
        // Has to stop the test here, because the next lines dereference the result.
        ASSERT_TRUE(falha.has_value()) << c.mensagem.toStdString();
        EXPECT_EQ(falha->mensagem, c.mensagem);
        EXPECT_EQ(falha->controle, c.controle);
    }
}

TEST(VerificarCampos, ValidChoicesFixTheRunValues)
{
    QTemporaryDir dir;
    // Neither "nova" nor "pasta" exists yet: a successful check creates the whole path, which is
    // tested below.
    EscolhasLegadas e = validas(dir.filePath("nova/pasta"));
    // -1 means that nothing is selected. Neither choice is refused; the run gets "X" as its
    // sending type and "C" as its balance type.
    e.tipoEnvio = -1;
    e.tipoBalancete = -1;
    ValoresExecucao v;
    EXPECT_FALSE(VerificarCampos(e, v).has_value());
    EXPECT_TRUE(QDir(dir.filePath("nova/pasta")).exists());
    // The code "57" is padded with zeros to three digits.
    EXPECT_EQ(v.CodMunicipio, "057");
    EXPECT_EQ(v.responsavel, "PR");
    EXPECT_EQ(v.tipoEnvio, "X");
    EXPECT_EQ(v.VarTipoBal, "C");
    // The end date is the last day of the chosen month, here 31 for March 2023, and the single
    // quotes are part of the value.
    EXPECT_EQ(v.SDtFim, "'31.03.2023'");
    EXPECT_EQ(v.VarWHERE, " AND (M.DATA_MOV >=DATE '2023-03-01' AND M.DATA_MOV <=DATE '2023-03-31') ");
    const int lote = v.Lote.toInt();
    EXPECT_TRUE(lote >= 0 && lote <= 1234566);
    // January drops the lower bound: movements dated before the year count too, while March above
    // starts at its first day.
    e.mesTexto = "01 - Janeiro";
    ASSERT_FALSE(VerificarCampos(e, v).has_value());
    EXPECT_EQ(v.VarWHERE, " AND (M.DATA_MOV <=DATE '2023-01-31') ");
}

TEST(MontarEntidades, ByResponsibleParty)
{
    TestYearDb db;
    ASSERT_TRUE(db.isValid());
    TestConnection c(db.open("entidades"), "entidades");
    struct Case {
        int responsavel;
        bool consolidar;
        QString mes, empresa, filtro;
        QStringList codigos;
        QString falha;
    };
    // Consolidating puts an "AA" row at the head of the list, but "AA" is not in the filter.
    // Entity 2, the câmara, joins only in the budget month "00": March gives "1,3,4" and the
    // budget month "1,2,3,4". Without consolidation only the chosen entity is listed, and it must
    // suit the responsible party: entity 1 is refused for the câmara and for the managing units.
    const Case cases[] = {
        {0, true, "03 - Março", "1", "1,3,4", {"AA", "01", "03", "04"}, ""},
        {0, true, "00 - Gerar Orçamento", "1", "1,2,3,4", {"AA", "01", "02", "03", "04"}, ""},
        {0, false, "03 - Março", "1", "1", {"01"}, ""},
        {0, false, "03 - Março", "3", "", {}, "PREFEITURA"},
        {1, false, "03 - Março", "2", "2", {"02"}, ""},
        {1, false, "03 - Março", "1", "", {}, "CÂMARA"},
        {2, false, "03 - Março", "3", "3", {"03"}, ""},
        {2, false, "03 - Março", "1", "", {}, "UNIDADES GESTORAS"},
    };
    for (const Case &k : cases) {
        EscolhasLegadas e;
        e.responsavel = k.responsavel;
        e.consolidar = k.consolidar;
        e.mesTexto = k.mes;
        e.empresa = k.empresa;
        ValoresExecucao v;
        // Set by hand because VerificarCampos does not run here. Each listed row must carry this
        // lot number.
        v.Lote = "77";
        QList<ItemEntidade> linhas;
        const auto falha = montarEntidades(c.db(), e, v, linhas);
        // A case with an expected failure checks only that the message names the right kind of
        // entity; its filter and codes are not compared.
        if (!k.falha.isEmpty()) {
            ASSERT_TRUE(falha.has_value());
            EXPECT_TRUE(falha->mensagem.contains(k.falha)) << falha->mensagem.toStdString();
            continue;
        }
        ASSERT_FALSE(falha.has_value()) << falha->mensagem.toStdString();
        EXPECT_EQ(v.FILTRO_EMPRESAS(), k.filtro);
        QStringList codigos;
        for (const ItemEntidade &l : linhas) {
            codigos << l.codigo;
            EXPECT_EQ(l.lote, "77");
        }
        EXPECT_EQ(codigos, k.codigos);
    }
}

TEST(GruposDaGeracao, FixedOrderAndGates)
{
    QStringList gates;
    for (const GrupoLegado &g : gruposDaGeracao())
        gates << g.gate;
    // The order of the groups is part of what is tested. CheckBAS appears twice, with CheckORC
    // between, so 15 groups are governed by 14 boxes and a box name does not identify one group.
    EXPECT_EQ(gates, (QStringList{"CheckBAS", "CheckORC", "CheckBAS", "CheckBAL", "CheckDCR", "CheckLCO", "CheckOSC",
                                  "CheckDCD", "CheckCRD", "CheckOUT", "CheckOSE", "CheckCPF", "CheckPAT", "CheckRPP",
                                  "CheckCTR"}));
}
