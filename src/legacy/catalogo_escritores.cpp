/*
 * Holds the fixed table of the record writers and starts a writer's declaration from it. The table
 * is built once and then shared by reference; doCatalogo walks it, finds the row by name and
 * copies code, file, title, responsible parties and submission types into a fresh Escritor. What
 * the writer does with its records (query, fields, checks) is left for the caller to add. The two
 * lists are padded to fixed sizes on the way, because TDM_GerarArquivos::executar hands them on as
 * three parties and four submission types.
 */
#include "catalogo_escritores.h"

namespace legacy {

// The table is a function-local static: it is built on the first call, safely even if two threads
// arrive together, and lives until the program ends. Callers may therefore keep the reference, or
// a pointer to a row, without copying. It also works when called from the initialisation of
// another static object, which a table at namespace level would not promise.
const QList<EntradaCatalogo> &catalogoEscritores()
{
    // The rows stand in the order of the run and ordem counts them from 1 to 90; that is not the
    // order of the codes, since 103 comes first and 101 ninth. A row put in the middle shifts the
    // numbers after it. Rows of one gate need not be neighbours: CheckBAS covers rows 1 and 2 and
    // again 9 to 13. Order also matters to TDM_GerarArquivos::conferivelCom, which can know that a
    // writer failed only if that writer ran earlier than the one asking.
    static const QList<EntradaCatalogo> catalogo = {
        {1, "CheckBAS", "OR_103", "103", "OR.BAS", "ÓRGÃOS", {"PR"}, {"O", "A"}},
        {2, "CheckBAS", "UO_104", "104", "UO.BAS", "UNIDADES ORÇAMENTÁRIAS", {"PR"}, {"O", "A"}},
        {3, "CheckORC", "DO_200", "200", "DO.ORC", "DADOS DO ORÇAMENTO", {"PR"}, {"O"}},
        {4, "CheckORC", "RE_201", "201", "RE.ORC", "ORÇAMENTO DE RECEITAS POR CATEG. ECONÔMICA", {"PR"}, {"O"}},
        {5, "CheckORC", "DE_202", "202", "DE.ORC", "ORÇAMENTO DE DESPESAS POR CATEG. ECONÔMICA", {"PR"}, {"O"}},
        {6, "CheckORC", "PA_203", "203", "PA.ORC", "ORÇAMENTO DE DESPESAS POR PROJETOS E ATIVIDADES", {"PR"}, {"O"}},
        {7, "CheckORC", "EP_204", "204", "EP.ORC", "ELEMENTOS DE DESPESAS POR PROJETOS E ATIVIDADES", {"PR"}, {"O"}},
        {8, "CheckORC", "PG_205", "205", "PG.ORC", "PROGRAMAS DE GOVERNO", {"PR"}, {"O"}},
        {9, "CheckBAS", "GE_101", "101", "GE.BAS", "GESTORES", {"PR", "CA"}, {"O", "M", "E", "A"}},
        {10, "CheckBAS", "CB_106", "106", "CB.BAS", "CONTAS BANCÁRIAS DO MUNICÍPIO", {"PR", "CA", "UG"}, {"O", "M", "E", "A"}},
        {11, "CheckBAS", "XC_107", "107", "XC.BAS", "CONTAS EXTRA-ORÇAMENTÁRIAS", {"PR", "CA"}, {"O", "M", "E"}},
        {12, "CheckBAS", "UG_108", "108", "UG.BAS", "UNIDADES GESTORAS", {"PR", "CA"}, {"O", "M", "E", "A"}},
        {13, "CheckBAS", "OD_109", "109", "OD.BAS", "ORDENADORES DE DESPESAS", {"PR", "CA"}, {"O", "M", "E", "A"}},
        {14, "CheckBAL", "BR_301", "301", "BR.BAL", "BALANCETES DE RECEITAS ORÇAMENTÁRIAS", {"PR", "UG"}, {"M"}},
        {15, "CheckBAL", "BD_302", "302", "BD.BAL", "BALANCETES DE DESPESAS ORÇAMENTÁRIAS", {"PR", "CA", "UG"}, {"M"}},
        {16, "CheckBAL", "RX_303", "303", "RX.BAL", "BALANCETES DE RECEITAS EXTRA-ORÇAMENTÁRIAS", {"PR", "CA", "UG"}, {"M"}},
        {17, "CheckBAL", "DX_304", "304", "DX.BAL", "BALANCETES DE DESPESAS EXTRA-ORÇAMENTÁRIAS", {"PR", "CA", "UG"}, {"M"}},
        {18, "CheckBAL", "BC_305", "305", "BC.BAL", "BALANCETE CONTÁBIL", {"PR", "CA", "UG"}, {"M"}},
        {19, "CheckBAL", "BB_306", "306", "BB.BAL", "BALANCETE CONTÁBIL - CONTAS BANCÁRIAS", {"PR", "CA", "UG"}, {"M"}},
        {20, "CheckBAL", "BE_307", "307", "BE.BAL", "BALANCETE CONTÁBIL - RECEITAS", {"PR", "CA", "UG"}, {"M"}},
        {21, "CheckBAL", "BA_308", "308", "BA.BAL", "BALANCETE CONTÁBIL - DESPESAS", {"PR", "CA", "UG"}, {"M"}},
        {22, "CheckDCR", "TR_401", "401", "TR.DCR", "TALÕES DE RECEITAS ORÇAMENTÁRIAS", {"PR", "UG"}, {"M", "A"}},
        {23, "CheckDCR", "AT_402", "402", "AT.DCR", "ANULAÇÕES DE TALÕES DE RECEITAS ORÇAMENTÁRIAS", {"PR", "UG"}, {"E"}},
        {24, "CheckDCR", "TX_403", "403", "TX.DCR", "TALÕES DE RECEITAS EXTRA-ORÇAMENTÁRIAS", {"PR", "CA", "UG"}, {"M", "A"}},
        {25, "CheckDCR", "AX_404", "404", "AX.DCR", "ANULAÇÕES DE TALÕES DE RECEITAS  EXTRA-ORÇAMENTÁRIAS", {"PR", "CA", "UG"}, {"E"}},
        {26, "CheckLCO", "LI_501", "501", "LI.LCO", "PROCESSOS ADMINISTRATIVOS PARA AQUISIÇÕES DE BENS E SERVIÇOS", {"PR", "CA", "UG"}, {"M", "E", "A"}},
        {27, "CheckLCO", "PE_502", "502", "PE.LCO", "PUBLICAÇÕES DE PROCS. ADMIN. PARA AQUISIÇÕES DE BENS E SERVIÇOS", {"PR", "CA", "UG"}, {"M", "E", "A"}},
        {28, "CheckLCO", "CL_503", "503", "CL.LCO", "COMISSÕES DE LICITAÇÃO", {"PR", "CA", "UG"}, {"M", "E", "A"}},
        {29, "CheckLCO", "MC_504", "504", "MC.LCO", "MEMBROS DAS COMISSÕES DE LICITAÇÃO", {"PR", "CA", "UG"}, {"M", "E", "A"}},
        {30, "CheckLCO", "LT_505", "505", "LT.LCO", "LICITANTES E FORNECEDORES DE BENS E SERVIÇOS", {"PR", "CA", "UG"}, {"M", "E", "A"}},
        {31, "CheckLCO", "TL_506", "506", "TL.LCO", "ITENS QUE COMPÕEM OS BENS E SERVIÇOS", {"PR", "CA", "UG"}, {"M", "E", "A"}},
        {32, "CheckLCO", "DL_507", "507", "DL.LCO", "DOTAÇÕES UTILIZADAS PARA AQUISIÇÃO DE BENS E SERVIÇOS", {"PR", "CA", "UG"}, {"M", "E"}},
        {33, "CheckLCO", "CO_511", "511", "CO.LCO", "CONTRATOS", {"PR", "CA", "UG"}, {"M", "E", "A"}},
        {34, "CheckLCO", "CT_513", "513", "CT.LCO", "CONTRATADOS", {"PR", "CA", "UG"}, {"M", "E", "A"}},
        {35, "CheckOSC", "PC_531", "531", "PC.OSC", "PROCESSOS ADMINISTRATIVOS PARA PARCERIAS", {"PR", "CA", "UG"}, {"E", "A"}},
        {36, "CheckOSC", "PP_532", "532", "PP.OSC", "PUBLICAÇÕES DE EDITAIS DOS PROCS. ADMIN. PARA PARCERIAS", {"PR", "CA", "UG"}, {"E", "A"}},
        {37, "CheckOSC", "CC_533", "533", "CC.OSC", "COMISSÕES DAS PARCERIAS", {"PR", "CA", "UG"}, {"E", "A"}},
        {38, "CheckOSC", "MS_534", "534", "MS.OSC", "MEMBROS DAS COMISSÕES DAS PARCERIAS", {"PR", "CA", "UG"}, {"E", "A"}},
        {39, "CheckOSC", "OC_535", "535", "OC.OSC", "ORGANIZAÇÕES DA SOCIEDADE CIVIL", {"PR", "CA", "UG"}, {"E", "A"}},
        {40, "CheckOSC", "DS_536", "536", "DS.OSC", "DOTAÇÕES UTILIZADAS PARA PARCERIAS", {"PR", "CA", "UG"}, {"E", "A"}},
        {41, "CheckOSC", "PS_537", "537", "PS.OSC", "PARCERIAS", {"PR", "CA", "UG"}, {"E", "A"}},
        {42, "CheckDCD", "NE_601", "601", "NE.DCD", "NOTAS DE EMPENHOS", {"PR", "CA", "UG"}, {"M", "A"}},
        {43, "CheckDCD", "NF_602", "602", "NF.DCD", "NOTAS FISCAIS", {"PR", "CA", "UG"}, {"M"}},
        {44, "CheckDCD", "IF_603", "603", "IF.DCD", "ITENS DAS NOTAS FISCAIS", {"PR", "CA", "UG"}, {"M"}},
        {45, "CheckDCD", "NP_604", "604", "NP.DCD", "NOTAS DE PAGAMENTOS", {"PR", "CA", "UG"}, {"M"}},
        {46, "CheckDCD", "CP_605", "605", "CP.DCD", "CHEQUES DAS NOTAS DE PAGAMENTOS", {"PR", "CA", "UG"}, {"M"}},
        {47, "CheckDCD", "AE_606", "606", "AE.DCD", "NOTAS DE ANULAÇÕES DE EMPENHOS", {"PR", "CA", "UG"}, {"E"}},
        {48, "CheckDCD", "EF_607", "607", "EF.DCD", "ESTORNOS E TRANSFERÊNCIAS FINANCEIRAS", {"PR", "CA", "UG"}, {"E"}},
        {49, "CheckDCD", "DP_609", "609", "DP.DCD", "DEDUÇÕES DE NOTAS DE PAGAMENTOS", {"PR", "CA", "UG"}, {"M"}},
        {50, "CheckDCD", "EL_610", "610", "EL.DCD", "ESTORNOS DE LIQUIDAÇÃO", {"PR", "CA", "UG"}, {"E"}},
        {51, "CheckDCD", "EG_611", "611", "EG.DCD", "ESTORNOS DE PAGAMENTOS", {"PR", "CA", "UG"}, {"E"}},
        {52, "CheckDCD", "LQ_612", "612", "LQ.DCD", "LIQUIDAÇÕES", {"PR", "CA", "UG"}, {"M"}},
        {53, "CheckDCD", "PF_613", "613", "PF.DCD", "NOTAS DE PAGAMENTOS DAS FOLHAS", {"PR", "CA", "UG"}, {"M"}},
        {54, "CheckDCD", "XD_614", "614", "XD.DCD", "DESPESAS EXTRA-ORÇAMENTÁRIAS", {"PR", "CA", "UG"}, {"M"}},
        {55, "CheckDCD", "XE_615", "615", "XE.DCD", "ESTORNOS DE DESPESAS EXTRA-ORÇAMENTÁRIAS", {"PR", "CA", "UG"}, {"E"}},
        {56, "CheckCRD", "CA_701", "701", "CA.CRD", "ABERTURA DE CRÉDITOS ADICIONAIS", {"PR", "CA"}, {"E"}},
        {57, "CheckCRD", "FA_702", "702", "FA.CRD", "FONTES PARA ABERT. DE CRÉDITO POR ANULAÇÃO DE DOTAÇÃO", {"PR", "CA"}, {"E"}},
        {58, "CheckCRD", "RT_703", "703", "RT.CRD", "REMANEJAMENTOS, TRANSPOSIÇÕES E TRANSFERÊNCIAS DE DOTAÇÕES", {"PR"}, {"E"}},
        {59, "CheckCRD", "DT_704", "704", "DT.CRD", "DESTINAÇÃO DE REMANEJAM., TRANSPOSIÇÕES E TRANSF. DE DOTAÇÃO", {"PR"}, {"E"}},
        {60, "CheckCRD", "MF_705", "705", "MF.CRD", "MOVIMENTAÇÃO DE FONTE DE RECURSOS", {"PR"}, {"E"}},
        {61, "CheckOUT", "DA_805", "805", "DA.OUT", "DIÁRIAS", {"PR", "CA", "UG"}, {"M", "E", "A"}},
        {62, "CheckOUT", "TF_807", "807", "TF.OUT", "TRANSFERÊNCIAS FEDERAIS E ESTADUAIS", {"PR"}, {"E", "A"}},
        {63, "CheckOSE", "OS_901", "901", "OS.OSE", "OBRAS MUNICIPAIS OU SERVIÇOS DE ENGENHARIA", {"PR", "CA", "UG"}, {"E", "A"}},
        {64, "CheckOSE", "MO_902", "902", "MO.OSE", "MEDIÇÕES DE OBRAS DO MUNICÍPIO", {"PR", "CA", "UG"}, {"E"}},
        {65, "CheckOSE", "SO_903", "903", "SO.OSE", "STATUS DA OBRA OU SERVIÇO DE ENGENHARIA", {"PR", "CA", "UG"}, {"M"}},
        {66, "CheckCPF", "AP_951", "951", "AP.CPF", "AGENTES PÚBLICOS MUNICIPAIS", {"PR", "CA"}, {"O", "M", "E", "A"}},
        {67, "CheckCPF", "DS_952", "952", "DS.CPF", "DESLIGAMENTOS DE AGENTES PÚBLICOS", {"PR", "CA"}, {"E", "A"}},
        {68, "CheckCPF", "RA_953", "953", "RA.CPF", "REINGRESSOS DE AGENTES PÚBLICOS", {"PR", "CA"}, {"E", "A"}},
        {69, "CheckCPF", "IR_954", "954", "IR.CPF", "ITENS REMUNERATÓRIOS", {"PR", "CA"}, {"E", "A"}},
        {70, "CheckCPF", "ER_955", "955", "ER.CPF", "EXTINÇÃO DE ITENS REMUNERATÓRIOS", {"PR", "CA"}, {"E", "A"}},
        {71, "CheckCPF", "CR_956", "956", "CR.CPF", "CONCESSÃO DE ITENS REMUNERATÓRIOS A AGENTES. PÚBLICOS", {"PR", "CA", "UG"}, {"O", "M", "E", "A"}},
        {72, "CheckCPF", "SR_957", "957", "SR.CPF", "SUSPENSÃO DE ITENS REMUNERATÓRIOS A AGENTES. PÚBLICOS", {"PR", "CA", "UG"}, {"E", "A"}},
        {73, "CheckCPF", "FP_958", "958", "FP.CPF", "FOLHAS DE PAGAMENTOS", {"PR", "CA", "UG"}, {"M"}},
        {74, "CheckCPF", "AF_959", "959", "AF.CPF", "AGENTES PÚBLICOS DA FOLHA", {"PR", "CA", "UG"}, {"M"}},
        {75, "CheckPAT", "BP_980", "980", "BP.PAT", "BENS INCORPORADOS AO PATRIMÔNIO DO MUNICÍPIO", {"PR", "CA", "UG"}, {"E"}},
        {76, "CheckPAT", "BO_981", "981", "BO.PAT", "CONTROLE DE BENS POR UNIDADES ORÇAMENTÁRIAS", {"PR", "CA", "UG"}, {"E"}},
        {77, "CheckPAT", "RB_982", "982", "RB.PAT", "REAVALIAÇÕES E BAIXAS DE BENS DO MUNICÍPIO", {"PR", "CA", "UG"}, {"E"}},
        {78, "CheckPAT", "BN_983", "983", "BN.PAT", "CONTROLE DE BENS POR NOTAS DE EMPENHOS", {"PR", "CA", "UG"}, {"E"}},
        {79, "CheckPAT", "RP_984", "984", "RP.PAT", "CONTAS REDUTORAS DOS BENS INCORPORADOS AO PATRIMÔNIO DO MUNICÍPIO", {"PR", "CA", "UG"}, {"E"}},
        {80, "CheckRPP", "CI_965", "965", "CI.RPP", "COMITÊ DE INVESTIMENTOS DO RPPS", {"PR", "UG"}, {"E", "A"}},
        {81, "CheckRPP", "MI_966", "966", "MI.RPP", "MEMBROS DO COMITÊ DE INVESTIMENTOS DO RPPS", {"PR", "UG"}, {"E", "A"}},
        {82, "CheckRPP", "IN_967", "967", "IN.RPP", "INVESTIMENTOS DO RPPS", {"PR", "UG"}, {"M"}},
        {83, "CheckRPP", "CN_968", "968", "CN.RPP", "CONSELHO DO RPPS", {"PR", "UG"}, {"E", "A"}},
        {84, "CheckRPP", "ME_969", "969", "ME.RPP", "MEMBROS DO CONSELHO DO RPPS", {"PR", "UG"}, {"E", "A"}},
        {85, "CheckRPP", "LR_970", "970", "LR.RPP", "LEGISLAÇÃO DO RPPS", {"PR", "UG"}, {"E", "A"}},
        {86, "CheckRPP", "AR_971", "971", "AR.RPP", "ALOCAÇÃO DE RECURSOS DO RPPS", {"PR", "UG"}, {"E", "A"}},
        {87, "CheckRPP", "PR_972", "972", "PR.RPP", "PARCELAMENTOS DO RPPS", {"PR", "UG"}, {"E", "A"}},
        {88, "CheckRPP", "BS_973", "973", "BS.RPP", "BENEFÍCIO SEGURADO RPPS", {"PR", "UG"}, {"E", "A"}},
        {89, "CheckRPP", "PN_974", "974", "PN.RPP", "PENSIONISTAS", {"PR", "UG"}, {"E", "A"}},
        {90, "CheckCTR", "RC_999", "999", "RC.CTR", "RESPONSÁVEIS PELA GERAÇÃO E ENVIO DE CONTAS MENSAIS", {"PR", "CA", "UG"}, {"M"}},
    };
    // Returning the static itself is what makes the reference safe to keep; nothing changes the
    // list after it is built, so readers need no lock.
    return catalogo;
}

// The name is the key because it joins the two letters with the code: the letters alone repeat, as
// in DS_536 (DS.OSC) and DS_952 (DS.CPF). The comparison is exact, so case and underscore count.
// The row's ordem and gate are not copied; whoever needs them reads them from the table.
Escritor doCatalogo(const char *nome)
{
    // Stays as constructed when no row matches, so an empty codigo is the sign of an unknown name
    // that the assertion below looks for.
    Escritor e;
    for (const EntradaCatalogo &c : catalogoEscritores()) {
        // qstrcmp compares the characters; comparing the two pointers with == would fail for equal
        // names that come from different literals.
        if (qstrcmp(c.nome, nome) != 0)
            continue;
        // The literals hold UTF-8, and titles such as "ÓRGÃOS" have letters outside ASCII, so they
        // are decoded as UTF-8 here; a Latin-1 conversion would turn each accented letter into two
        // wrong characters.
        e.codigo = QString::fromUtf8(c.codigo);
        // The shape of the file name is relied on later: IniciaArquivo_Novo puts the run's prefix
        // after the first two characters, and ESCREVE_OFICIO takes the last three as the type.
        // "GE.BAS" with a prefix "XYZ" becomes "GEXYZ.BAS", of type "BAS". A new row has to keep
        // two letters, a dot and a three-letter extension.
        e.arquivo = QString::fromUtf8(c.arquivo);
        e.titulo = QString::fromUtf8(c.titulo);
        // Copied before the padding, so the fillers go into this writer's own list and the
        // catalogue row keeps its real length.
        e.responsaveis = c.responsaveis;
        // Fills up to three entries with "--", which equals none of the parties in the table.
        // DO_200 has just "PR" and becomes "PR", "--", "--"; IniciaArquivo_Novo joins that as
        // "PR,--,--", in which "CA" is not found, so the file is skipped for that party. A row
        // that already has three parties is left as it is.
        while (e.responsaveis.size() < 3)
            e.responsaveis << QStringLiteral("--");
        e.envios = c.envios;
        // Same filling for the four submission types, here with a single "-" because a type is one
        // letter. CheckORC's DO_200 goes from "O" to "O", "-", "-", "-", while GE_101 already has
        // "O", "M", "E", "A" and gets nothing added.
        while (e.envios.size() < 4)
            e.envios << QStringLiteral("-");
        // Names are unique in the table, so the first match is the whole answer.
        break;
    }
    // A name missing from the catalogue is a programming mistake and stops a debug build here.
    // Q_ASSERT is compiled out of release builds, where the caller would get a writer with no
    // code, file or title, so a new writer needs its row in the table before its declaration asks
    // for it.
    Q_ASSERT(!e.codigo.isEmpty());
    return e;
}

} // namespace legacy
