// LI 501 — procurement processes.
#include "lco_shapes.h"
#include "records.h"

namespace engine::records {

// The entity's manager gives the legal opinion and the homologation: the one
// in office on the homologation day, or on the day the process was sent when
// it has none yet. The commission is the one whose president is linked to
// the process (the first, when several are).
static QString sql(const RunParams &p)
{
    // CARONA is tested before the modality, so a process with CARONA 'S' and MODLIC 'DIS1' gives
    // MOD_PROC 'R', not 'D'; a null CARONA falls through to the CASE. MOD_PROC and MOD_LIC are
    // derived separately from the same MODLIC: 'PE01' gives 'N' and '6', 'DIS1' gives 'D' and '9'.
    // A null or unlisted MODLIC or DISCR7 ends in the ELSE branch. The manager and president joins
    // are both left joins, so a process lacking either still gives its line. DTHOM can be null
    // here because a commitment in the month is enough to select a process, hence the COALESCE
    // with DTENV.
    return lco::processos(
        p,
        lco::colunasProcesso()
            + QStringLiteral(
                ",\n"
                "       IIF(CL.CARONA = 'S', 'R', CASE CL.MODLIC WHEN 'DIS1' THEN 'D' WHEN 'INE9' THEN 'I' ELSE 'N' END)"
                " AS MOD_PROC,\n"
                "       CL.DISCR, CL.VALOR, CL.DTHOM, CL.HORABE, CL.DATAE,\n"
                "       TG.CPF AS RESP_PAREC_JURI_CPF, TG.NOME AS RESP_PAREC_JURI_NOME,\n"
                "       TG.CPF AS RESP_RATIF_CPF, TG.NOME AS RESP_RATIF_NOME,\n"
                "       LC.CPF AS UG_GEST_CPF, COM.DATA, COM.CODCOMISS,\n"
                "       CASE WHEN CL.MODLIC IN ('CCO2', 'CCO5') THEN '1' WHEN CL.MODLIC IN ('TOM3', 'TOM6') THEN '2'\n"
                "            WHEN CL.MODLIC IN ('CON4', 'CON7') THEN '3' WHEN CL.MODLIC IN ('PE01', 'PP01') THEN '6'\n"
                "            ELSE '9' END AS MOD_LIC,\n"
                "       CASE WHEN CL.DISCR7 IN ('Menor Preco Unitario', 'Menor Preco Global') THEN '1'\n"
                "            WHEN CL.DISCR7 = 'Melhor Tecnica' THEN '2' WHEN CL.DISCR7 = 'Tecnica e Preco' THEN '3'\n"
                "            WHEN CL.DISCR7 IN ('Maior Desconto', 'Maior Desconto Global') THEN '5'\n"
                "            ELSE '9' END AS TIPO_LIC,\n"
                "       0 AS VALOR_LIMITE, '' AS JUSTIF_PRECO, '' AS MOTIVO_ESCOLHA, '' AS FUNDAM_LEGAL,\n"
                "       '' AS ORGAO_GEREN_REG_PRECO"),
        lco::gestores("LEFT JOIN", "E.CODLO_TCE", "COALESCE(CL.DTHOM, CL.DTENV)") + lco::presidenteDoProcesso());
}

// A process is meant to give one line under this key, which holds neither the manager nor the
// commission. That is why the query takes the manager of a single day and only the first
// president: a second match on either join would survive the DISTINCT with another CPF and repeat
// the key.
const RecordLayout &LCOLI501()
{
    // The sources find their values by the column names of the query, so an alias renamed in sql
    // must be renamed here too. The legal opinion and the homologation have their own aliases
    // although both read the same TG row, which lets one of them change its origin without
    // touching the other. The constant columns at the end of the SELECT give the last descriptive
    // fields and the limit value a column to read.
    static const RecordLayout layout{
        LineLayout("LCO", "LI", "501", BaseFields::TipoDocMuniCod,
                   {
                       {"DtAtuacProc", "tipo:n;tam:8,8", src::dateTime("DTENV", 8)},
                       {"NumProc", "tipo:c;tam:1,15", src::string("NUM_PROC")},
                       {"ModProc", "tipo:c;tam:1,1", src::string("MOD_PROC")},
                       {"DescrObj", "tipo:c;tam:1,510", src::string("DISCR")},
                       {"ValTotOrcEstObj", "tipo:d;tam:4,13", src::decimal("VALOR", 2)},
                       {"NumCpfRespParecerJur", "tipo:c;tam:11,11", src::number("RESP_PAREC_JURI_CPF")},
                       {"NomeRespParecerJur", "tipo:c;tam:1,40", src::string("RESP_PAREC_JURI_NOME")},
                       {"NumCpfGestComissLicit", "tipo:c;tam:11,11", src::number("UG_GEST_CPF")},
                       {"DtCriacComissLicit", "tipo:n;tam:1,8", src::dateTime("DATA", 8)},
                       {"NumComissLicit", "tipo:c;tam:2,2", src::number("CODCOMISS", 2)},
                       {"NumCpfRespHomoRatif", "tipo:c;tam:11,11", src::number("RESP_RATIF_CPF")},
                       {"NomeRespHomoRatif", "tipo:c;tam:1,40", src::string("RESP_RATIF_NOME")},
                       {"DtHomoRatif", "tipo:n;tam:8,8", src::dateTime("DTHOM", 8)},
                       {"HoraRealizLicit", "tipo:c;tam:5,5", src::hours("HORABE")},
                       {"DtRealizLicit", "tipo:n;tam:8,8", src::dateTime("DATAE", 8)},
                       {"ModLicit", "tipo:c;tam:1,1", src::number("MOD_LIC")},
                       {"TipoLicit", "tipo:c;tam:1,1", src::number("TIPO_LIC")},
                       {"ValLimitSupDesclObj", "tipo:d;tam:4,13", src::decimal("VALOR_LIMITE", 2)},
                       {"JustifPrecObj", "tipo:c;tam:0,510", src::string("JUSTIF_PRECO")},
                       {"MotivEscolForn", "tipo:c;tam:0,510", src::string("MOTIVO_ESCOLHA")},
                       {"FundLegal", "tipo:c;tam:0,255", src::string("FUNDAM_LEGAL")},
                       {"OrgGerenRegPrec", "tipo:c;tam:0,255", src::string("ORGAO_GEREN_REG_PRECO")},
                       {"DtRefDoc", "tipo:n;tam:6,6", src::refDoc()},
                   },
                   "TipoDoc,MuniCod,DtAtuacProc,NumProc,ModProc"),
        sql};
    return layout;
}

} // namespace engine::records
