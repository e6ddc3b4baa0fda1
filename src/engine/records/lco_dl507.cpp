// DL 507 — budget allocations used by the procurement processes.
#include "lco_shapes.h"
#include "campos_comuns.h"
#include "records.h"

namespace engine::records {

// Each item counts once (DISTINCT per PK_CADPRO), then the items are summed
// per process and budget classification.
static QString sql(const RunParams &p)
{
    // DADOS wraps the shared process query with one row per item. PK_CADPRO is in its column list
    // only to keep items apart under that query's SELECT DISTINCT: two items of one process with
    // the same classification and a VATO1 of 100.00 stay two rows and sum to 200.00, while without
    // the key they would merge into one and give 100.00. The outer GROUP BY counts by position, so
    // a column added before VALOR must also be added to its list. PROJATIV is split by position:
    // '2015' gives COD_PROJ '2' and NUM_PROJ '015'.
    return QStringLiteral("WITH DADOS AS (\n")
           + lco::processos(
               p,
               QStringLiteral("CP.PK_CADPRO, ") + lco::colunasProcesso()
                   + QStringLiteral(", U.ORGAO, U.UNIDADE,\n"
                                    "       DD.FUNCAO, DD.SUBFUNCAO, DD.PROGRAMA,\n"
                                    "       SUBSTRING(DD.PROJATIV FROM 1 FOR 1) AS COD_PROJ, "
                                    "SUBSTRING(DD.PROJATIV FROM 2 FOR 3) AS NUM_PROJ,\n"
                                    "       DD.ACAO, SUBSTRING(DD.CATEC FROM 1 FOR 9) AS CATEC,\n"
                                    "       SUBSTRING(DD.FONRO FROM 1 FOR 1) AS GRUPO_FONTE, "
                                    "SUBSTRING(DD.FONRO FROM 2 FOR 9) AS ESPEC_FONTE,\n"
                                    "       CP.VATO1"),
               QStringLiteral("INNER JOIN CADPRO CP ON CP.NUMLIC = CL.NUMLIC\n"
                              "INNER JOIN DESDIS DD ON DD.FICHA = CP.FICHA\n")
                   + lco::unidadeDoItem("INNER JOIN"))
           + QStringLiteral("\n)\n"
                            "SELECT DTENV, NUM_PROC, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, COD_PROJ, NUM_PROJ, ACAO,\n"
                            "       CATEC, GRUPO_FONTE, ESPEC_FONTE, SUM(VATO1) AS VALOR\n"
                            "FROM DADOS\n"
                            "GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13");
}

// The key lists the process and its budget classification but not the value, matching the query,
// which sums VATO1 over those same groupings. Changing the grouping columns therefore means
// revisiting the key as well.
const RecordLayout &LCODL507()
{
    // The layout is built on the first call and kept until the program ends, so the returned
    // reference stays valid. The field lists are spelled out as QList<FieldDef> because a bare
    // braced list cannot be an operand of +, and the work programme fields have to sit between the
    // unit and the expense element.
    static const RecordLayout layout{
        LineLayout("LCO", "DL", "507", BaseFields::TipoDocMuniCod,
                   QList<FieldDef>{
                       {"DtAtuacProc", "tipo:n;tam:8,8", src::dateTime("DTENV", 8)},
                       {"NumProc", "tipo:c;tam:1,15", src::string("NUM_PROC")},
                       {"ExercOrc", "tipo:n;tam:6,6", src::exercOrc()},
                       {"CodOrg", "tipo:c;tam:2,2", src::number("ORGAO")},
                       {"CodUnidOrc", "tipo:c;tam:2,2", src::number("UNIDADE")},
                   } + campos::programaDeTrabalho() + QList<FieldDef>{
                       {"CodElemenDesp", "tipo:c;tam:8,8", src::numberDireita("CATEC", 8)},
                       {"CodGrupFont", "tipo:c;tam:1,1", src::number("GRUPO_FONTE")},
                       {"CodEspecFont", "tipo:c;tam:9,9", src::number("ESPEC_FONTE")},
                       {"ValUtilizAquisic", "tipo:d;tam:4,13", src::decimal("VALOR", 2)},
                       {"DtRefDoc", "tipo:n;tam:6,6", src::refDoc()},
                   },
                   "TipoDoc,MuniCod,DtAtuacProc,NumProc,ExercOrc,CodOrg,CodUnidOrc,CodFunc,CodSubFunc,CodProg,"
                   "CodProjAtiv,NumProjAtiv,NumSubProjAtiv,CodElemenDesp,CodGrupFont,CodEspecFont"),
        sql};
    return layout;
}

} // namespace engine::records
