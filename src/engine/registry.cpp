/*
 * Holds the fixed table of record types and the list of groups, and finds a type by its class
 * name. The table is built once, on the first request, and that build also obtains each layout
 * from its accessor. Later calls share the same constant list, so pointers to its elements and to
 * the layouts can be kept for the rest of the run. The order of the rows and of the groups is part
 * of the data, since callers receive both lists as written here.
 */
#include "registry.h"

#include "records/records.h"

namespace engine {
namespace {

// Turns one table row of plain literals into a RecordType. The layout is held by pointer and not
// owned, so it has to outlive the registry; a row that leaves the argument out gets nullptr.
RecordType entry(const char *grupo, const char *codigo, const char *numero, const char *titulo, const char *resp,
                 const char *tipos, const RecordLayout *layout = nullptr)
{
    // Only the title goes through fromUtf8, because titles hold accented letters: "Orgãos" read as
    // Latin-1 would show two wrong characters in place of the "ã". The other texts are plain
    // ASCII, which QLatin1String reads correctly, so an accent must not be put into them.
    return {QLatin1String(grupo), QLatin1String(codigo), QLatin1String(numero), QString::fromUtf8(titulo),
            QLatin1String(resp), QLatin1String(tipos), layout};
}

// Calls every layout accessor while it fills the list, so the first use of the registry constructs
// all the layouts at once.
QList<RecordType> build()
{
    using namespace records;
    // The rows are not sorted by number, and sorting them would change the order callers see: 612
    // stands between 601 and 602, and 613 between 604 and 605. Where a row gives several values in
    // its fifth or sixth text, "|" separates them, as in "PR|CA|UG" or "O|E|A".
    return {
        entry("BAS", "GE", "101", "Gestores", "PR|CA", "O|E|A", &BASGE101()),
        entry("BAS", "OR", "103", "Orgãos", "PR", "O|A", &BASOR103()),
        entry("BAS", "UO", "104", "Unidades Orçamentárias", "PR|CA", "O|E|A", &BASUO104()),
        entry("BAS", "CB", "106", "Contas Bancárias do Município", "PR|CA|UG", "O|E|A", &BASCB106()),
        entry("BAS", "XC", "107", "Contas Extra-Orçamentárias", "PR|CA", "O|E", &BASXC107()),
        entry("BAS", "UG", "108", "Unidades Gestoras", "PR|CA", "O|E|A", &BASUG108()),
        entry("BAS", "OD", "109", "Ordenadores de Despesas", "PR|CA", "O|E|A", &BASOD109()),
        entry("ORC", "RE", "201", "Orçamento da Receita", "PR", "O", &ORCRE201()),
        entry("BAL", "BR", "301", "Balancetes de Receitas Orçamentárias", "PR|UG", "M", &BALBR301()),
        entry("BAL", "BD", "302", "Balancetes de Despesas Orçamentárias", "PR|CA|UG", "M", &BALBD302()),
        entry("BAL", "RX", "303", "Balancetes de Receitas Extra-Orçamentárias", "PR|CA|UG", "M", &BALRX303()),
        entry("BAL", "DX", "304", "Balancetes de Despesas Extra-Orçamentárias", "PR|CA|UG", "M", &BALDX304()),
        entry("BAL", "BC", "305", "Balancetes Contábeis", "PR|CA|UG", "M", &BALBC305()),
        entry("BAL", "BB", "306", "Balancetes Contábeis - Contas Bancárias", "PR|CA|UG", "M", &BALBB306()),
        entry("BAL", "BE", "307", "Balancetes Contábeis - Receitas", "PR|UG", "M", &BALBE307()),
        entry("BAL", "BA", "308", "Balancetes Contábeis - Despesas", "PR|CA|UG", "M", &BALBA308()),
        entry("DCR", "TR", "401", "Talões de Receitas Orçamentárias", "PR|UG", "A|M", &DCRTR401()),
        entry("DCR", "AT", "402", "Anulações de Talões de Receitas Orçamentárias", "PR|UG", "E", &DCRAT402()),
        entry("DCR", "TX", "403", "Talões de Receitas Extra-Orçamentárias", "PR|CA|UG", "A|M", &DCRTX403()),
        entry("DCR", "AX", "404", "Anulações de Talões de Receitas Extra-Orçamentárias", "PR|CA|UG", "E", &DCRAX404()),
        entry("LCO", "LI", "501", "Processos Administrativos para aquisição de bens e serviços", "PR|CA|UG", "E|A", &LCOLI501()),
        entry("LCO", "PE", "502", "Publicações de Processos Administrativos para aquisição de bens e serviços", "PR|CA|UG", "E|A", &LCOPE502()),
        entry("LCO", "CL", "503", "Comissões de Licitação", "PR|CA|UG", "E|A", &LCOCL503()),
        entry("LCO", "MC", "504", "Membros das Comissões de Licitação", "PR|CA|UG", "E|A", &LCOMC504()),
        entry("LCO", "LT", "505", "Licitantes e Fornecedores de Bens e Serviços", "PR|CA|UG", "E|A", &LCOLT505()),
        entry("LCO", "TL", "506", "Itens que Compõem os Bens ou Serviços", "PR|CA|UG", "E|A", &LCOTL506()),
        entry("LCO", "DL", "507", "Dotações Utilizadas para Aquisição de Bens ou Serviços", "PR|CA|UG", "E", &LCODL507()),
        entry("LCO", "CO", "511", "Contratos", "PR|CA|UG", "E|A", &LCOCO511()),
        entry("LCO", "CT", "513", "Contratados", "PR|CA|UG", "E|A", &LCOCT513()),
        entry("DCD", "NE", "601", "Notas de Empenho", "PR|CA|UG", "A|M", &DCDNE601()),
        entry("DCD", "LQ", "612", "Liquidações", "PR|CA|UG", "M", &DCDLQ612()),
        entry("DCD", "NF", "602", "Notas Fiscais", "PR|CA|UG", "M", &DCDNF602()),
        entry("DCD", "IF", "603", "Itens das Notas Fiscais", "PR|CA|UG", "M", &DCDIF603()),
        entry("DCD", "NP", "604", "Notas de Pagamento", "PR|CA|UG", "M", &DCDNP604()),
        entry("DCD", "PF", "613", "Notas de Pagamentos das Folhas", "PR|CA|UG", "M", &DCDPF613()),
        entry("DCD", "CP", "605", "Cheques das Notas de Pagamento", "PR|CA|UG", "M", &DCDCP605()),
        entry("DCD", "AE", "606", "Notas de Anulações de Empenhos", "PR|CA|UG", "E", &DCDAE606()),
        entry("DCD", "EF", "607", "Estorno e Transferências Financeiras", "PR|CA|UG", "E", &DCDEF607()),
        entry("DCD", "DP", "609", "Deduções de Notas de Pagamentos", "PR|CA|UG", "M", &DCDDP609()),
        entry("DCD", "EL", "610", "Estornos de Liquidação", "PR|CA|UG", "E", &DCDEL610()),
        entry("DCD", "EG", "611", "Estornos de Pagamentos", "PR|CA|UG", "E", &DCDEG611()),
        entry("DCD", "XD", "614", "Despesas Extra-Orçamentárias", "PR|CA|UG", "E", &DCDXD614()),
        entry("DCD", "XE", "615", "Estornos de Despesas Extra-Orçamentárias", "PR|CA|UG", "E", &DCDXE615()),
        entry("OUT", "TF", "807", "", "PR", "E|A", &OUTTF807()),
        entry("OUT", "DA", "805", "Diárias", "PR|CA|UG", "E|A", &OUTDA805()),
        entry("CPF", "AP", "951", "", "PR|CA", "O|E|A", &CPFAP951()),
        entry("CPF", "DS", "952", "", "PR|CA", "E|A", &CPFDS952()),
        entry("CPF", "RA", "953", "", "PR|CA", "E|A", &CPFRA953()),
        entry("CPF", "IR", "954", "", "PR|CA", "E|A", &CPFIR954()),
        entry("CPF", "ER", "955", "", "PR|CA", "E|A", &CPFER955()),
        entry("CPF", "CR", "956", "", "PR|CA|UG", "O|E|A", &CPFCR956()),
        entry("CPF", "SR", "957", "", "PR|CA|UG", "E|A", &CPFSR957()),
        entry("CPF", "FP", "958", "", "PR|CA|UG", "M", &CPFFP958()),
        entry("CPF", "AF", "959", "", "PR|CA|UG", "M", &CPFAF959()),
        entry("CTR", "RC", "999", "Responsáveis pela Geração e Envio de Contas Mensais", "PR|CA|UG", "M", &CTRRC999()),
    };
}

} // namespace

// Hands out the shared list itself, not a copy, which is what lets recordTypeByClass return
// pointers into it.
const QList<RecordType> &registro()
{
    // The language runs this initialisation once, even when several threads arrive together. No
    // layout accessor may call registro() while it builds its layout, because that would enter
    // this initialisation again before it has finished.
    static const QList<RecordType> types = build();
    return types;
}

// Searches in table order and compares the full name with its case. "TBASGE101" matches the first
// row at once, while an unknown name costs a pass over the whole list. The caller must not delete
// the result.
const RecordType *recordTypeByClass(const QString &className)
{
    // The loop variable has to stay a reference: with a copy, the address returned below would
    // point to an object that is gone once the loop ends.
    for (const RecordType &t : registro())
        if (t.className() == className)
            return &t;
    return nullptr;
}

// Lists more groups than the table uses: OSC, CRD, OSE, PAT and RPP have no row in build().
const QStringList &grupos()
{
    // Positions count here, so a group without records still keeps its place. DCD is at index 6;
    // taking out OSC would move it to 5 and shift every group after it as well.
    static const QStringList list = {"BAS", "ORC", "BAL", "DCR", "LCO", "OSC", "DCD",
                                     "CRD", "OUT", "OSE", "CPF", "PAT", "CTR", "RPP"};
    return list;
}

} // namespace engine
