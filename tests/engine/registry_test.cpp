// The registry of record types: every constant of every entry, in order.
#include "registry.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Pins the record-type registry against a hand-written table, so a changed constant, a moved entry
// or an added one fails until the table agrees. A row holds the expected constants, and the test
// pairs rows with registry entries by position. The same loop checks what an entry derives from
// its constants: class name, history table name, monthly flag, whether its layout yields a query,
// and lookup by class name. The list of groups is checked apart, after the loop.
struct Entrada {
    const char *grupo;
    const char *codigo;
    // Not a sort key: 612 stands between 601 and 602, and 807 before 805.
    const char *numero;
    // UTF-8 text, empty for some entries. An empty title and a missing query are separate things:
    // 201 has a title and no query.
    const char *titulo;
    // Codes joined by '|' and compared as one string, so "CA|PR" would not match "PR|CA".
    const char *responsaveis;
    const char *tiposEnvio;
    // True in exactly the rows whose tiposEnvio contains "M"; keep the two in step when adding a
    // row.
    bool mensal;
    bool consulta; ///< has a query of its own
};

// The generation and export order.
const Entrada kRegistro[] = {
    {"BAS", "GE", "101", "Gestores", "PR|CA", "O|E|A", false, true},
    {"BAS", "OR", "103", "Orgãos", "PR", "O|A", false, true},
    {"BAS", "UO", "104", "Unidades Orçamentárias", "PR|CA", "O|E|A", false, true},
    {"BAS", "CB", "106", "Contas Bancárias do Município", "PR|CA|UG", "O|E|A", false, true},
    {"BAS", "XC", "107", "Contas Extra-Orçamentárias", "PR|CA", "O|E", false, true},
    {"BAS", "UG", "108", "Unidades Gestoras", "PR|CA", "O|E|A", false, true},
    {"BAS", "OD", "109", "Ordenadores de Despesas", "PR|CA", "O|E|A", false, true},
    {"ORC", "RE", "201", "Orçamento da Receita", "PR", "O", false, false},
    {"BAL", "BR", "301", "Balancetes de Receitas Orçamentárias", "PR|UG", "M", true, true},
    {"BAL", "BD", "302", "Balancetes de Despesas Orçamentárias", "PR|CA|UG", "M", true, true},
    {"BAL", "RX", "303", "Balancetes de Receitas Extra-Orçamentárias", "PR|CA|UG", "M", true, true},
    {"BAL", "DX", "304", "Balancetes de Despesas Extra-Orçamentárias", "PR|CA|UG", "M", true, true},
    {"BAL", "BC", "305", "Balancetes Contábeis", "PR|CA|UG", "M", true, true},
    {"BAL", "BB", "306", "Balancetes Contábeis - Contas Bancárias", "PR|CA|UG", "M", true, true},
    {"BAL", "BE", "307", "Balancetes Contábeis - Receitas", "PR|UG", "M", true, true},
    {"BAL", "BA", "308", "Balancetes Contábeis - Despesas", "PR|CA|UG", "M", true, true},
    {"DCR", "TR", "401", "Talões de Receitas Orçamentárias", "PR|UG", "A|M", true, true},
    {"DCR", "AT", "402", "Anulações de Talões de Receitas Orçamentárias", "PR|UG", "E", false, true},
    {"DCR", "TX", "403", "Talões de Receitas Extra-Orçamentárias", "PR|CA|UG", "A|M", true, true},
    {"DCR", "AX", "404", "Anulações de Talões de Receitas Extra-Orçamentárias", "PR|CA|UG", "E", false, true},
    {"LCO", "LI", "501", "Processos Administrativos para aquisição de bens e serviços", "PR|CA|UG", "E|A", false, true},
    {"LCO", "PE", "502", "Publicações de Processos Administrativos para aquisição de bens e serviços", "PR|CA|UG", "E|A",
     false, true},
    {"LCO", "CL", "503", "Comissões de Licitação", "PR|CA|UG", "E|A", false, true},
    {"LCO", "MC", "504", "Membros das Comissões de Licitação", "PR|CA|UG", "E|A", false, true},
    {"LCO", "LT", "505", "Licitantes e Fornecedores de Bens e Serviços", "PR|CA|UG", "E|A", false, true},
    {"LCO", "TL", "506", "Itens que Compõem os Bens ou Serviços", "PR|CA|UG", "E|A", false, true},
    {"LCO", "DL", "507", "Dotações Utilizadas para Aquisição de Bens ou Serviços", "PR|CA|UG", "E", false, true},
    {"LCO", "CO", "511", "Contratos", "PR|CA|UG", "E|A", false, true},
    {"LCO", "CT", "513", "Contratados", "PR|CA|UG", "E|A", false, true},
    {"DCD", "NE", "601", "Notas de Empenho", "PR|CA|UG", "A|M", true, true},
    {"DCD", "LQ", "612", "Liquidações", "PR|CA|UG", "M", true, true},
    {"DCD", "NF", "602", "Notas Fiscais", "PR|CA|UG", "M", true, true},
    {"DCD", "IF", "603", "Itens das Notas Fiscais", "PR|CA|UG", "M", true, true},
    {"DCD", "NP", "604", "Notas de Pagamento", "PR|CA|UG", "M", true, true},
    {"DCD", "PF", "613", "Notas de Pagamentos das Folhas", "PR|CA|UG", "M", true, true},
    {"DCD", "CP", "605", "Cheques das Notas de Pagamento", "PR|CA|UG", "M", true, true},
    {"DCD", "AE", "606", "Notas de Anulações de Empenhos", "PR|CA|UG", "E", false, true},
    {"DCD", "EF", "607", "Estorno e Transferências Financeiras", "PR|CA|UG", "E", false, true},
    {"DCD", "DP", "609", "Deduções de Notas de Pagamentos", "PR|CA|UG", "M", true, true},
    {"DCD", "EL", "610", "Estornos de Liquidação", "PR|CA|UG", "E", false, true},
    {"DCD", "EG", "611", "Estornos de Pagamentos", "PR|CA|UG", "E", false, true},
    {"DCD", "XD", "614", "Despesas Extra-Orçamentárias", "PR|CA|UG", "E", false, true},
    {"DCD", "XE", "615", "Estornos de Despesas Extra-Orçamentárias", "PR|CA|UG", "E", false, true},
    {"OUT", "TF", "807", "", "PR", "E|A", false, false},
    {"OUT", "DA", "805", "Diárias", "PR|CA|UG", "E|A", false, true},
    {"CPF", "AP", "951", "", "PR|CA", "O|E|A", false, false},
    {"CPF", "DS", "952", "", "PR|CA", "E|A", false, false},
    {"CPF", "RA", "953", "", "PR|CA", "E|A", false, false},
    {"CPF", "IR", "954", "", "PR|CA", "E|A", false, false},
    {"CPF", "ER", "955", "", "PR|CA", "E|A", false, false},
    {"CPF", "CR", "956", "", "PR|CA|UG", "O|E|A", false, false},
    {"CPF", "SR", "957", "", "PR|CA|UG", "E|A", false, false},
    {"CPF", "FP", "958", "", "PR|CA|UG", "M", true, false},
    {"CPF", "AF", "959", "", "PR|CA|UG", "M", true, false},
    {"CTR", "RC", "999", "Responsáveis pela Geração e Envio de Contas Mensais", "PR|CA|UG", "M", true, true},
};

} // namespace

TEST(Registro, EveryConstantOfEveryRecordTypeInOrder)
{
    // Needed only to call the layouts' query builders below. The test looks at whether the text is
    // blank, not at how these values appear in it.
    RunParams params;
    params.muniCod = "057";
    params.exercOrc = "202300";
    params.entidades = "1, 2";
    params.dataIni = "01.01.2023";
    params.dataFim = "31.01.2023";

    const QList<RecordType> &types = registro();
    // Has to stop the test on a mismatch, since the loop indexes kRegistro by the registry's size
    // and would read past its end if the registry were longer.
    ASSERT_EQ(types.size(), int(std::size(kRegistro)));
    for (int i = 0; i < types.size(); ++i) {
        // Must stay a reference: the lookup check at the end of the loop compares this element's
        // address.
        const RecordType &t = types[i];
        const Entrada &e = kRegistro[i];
        SCOPED_TRACE(t.className().toStdString());
        EXPECT_EQ(t.grupo, QLatin1String(e.grupo));
        EXPECT_EQ(t.codigo, QLatin1String(e.codigo));
        EXPECT_EQ(t.numero, QLatin1String(e.numero));
        // Titles carry accents such as "Orgãos", which a Latin-1 reading of the UTF-8 bytes would
        // garble; the other constants are plain ASCII.
        EXPECT_EQ(t.titulo, QString::fromUtf8(e.titulo));
        EXPECT_EQ(t.responsaveis, QLatin1String(e.responsaveis));
        EXPECT_EQ(t.tiposEnvio, QLatin1String(e.tiposEnvio));
        EXPECT_EQ(t.mensal(), e.mensal);
        // The three parts run together after a T: BAS, GE and 101 give TBASGE101.
        EXPECT_EQ(t.className(), QStringLiteral("T%1%2%3").arg(e.grupo, e.codigo, e.numero));
        // Here an underscore follows the group but none parts code and number: KALDE_BAS_GE101.
        EXPECT_EQ(t.tabelaHistorico(), QStringLiteral("KALDE_%1_%2%3").arg(e.grupo, e.codigo, e.numero));
        // Every record type has a layout (and so a history table), with or without a query.
        ASSERT_NE(t.layout, nullptr);
        // The builder may be unset, so it is tested before the call. A builder that returns only
        // white space counts as no query, the same as an unset one.
        const bool consulta = t.layout->sql && !t.layout->sql(params).trimmed().isEmpty();
        EXPECT_EQ(consulta, e.consulta);
        // Compares addresses, so the lookup must return the registry's own element. A copy fails,
        // and so does a different entry found under the same class name.
        EXPECT_EQ(recordTypeByClass(t.className()), &t);
    }
    // Holds more groups than the entries use: OSC, CRD, OSE, PAT and RPP have no row in kRegistro,
    // so this list cannot be rebuilt from the record types. Order counts here too.
    EXPECT_EQ(grupos(), QStringList({"BAS", "ORC", "BAL", "DCR", "LCO", "OSC", "DCD", "CRD", "OUT", "OSE", "CPF", "PAT",
                                     "CTR", "RPP"}));
}
