// MC 504 — members of the procurement commissions.
#include "lco_shapes.h"
#include "records.h"

namespace engine::records {

// Each member once, with the entity's manager (office 02 or 03) in office
// on the day the commission was created, the line's own date: an entity
// without one then gives no line. Dated by a process instead, a commission
// whose processes of the month lie on either side of a change of manager
// listed its members under each.
static QString sql(const RunParams &p)
{
    return lco::processos(
        p,
        QStringLiteral("TG.CPF, COM.DATA, COM.CODCOMISS, M.CPF AS CPF_MEMBRO, M.NOME, M.ENDERECO, M.TELEFONE,\n"
                       "       CASE M.CARGO WHEN 'Presidente' THEN '1' WHEN 'Membro' THEN '2' ELSE '3' END AS CARGO,\n"
                       "       COM.DATA AS DT_ADMISS, CAST(NULL AS DATE) AS DT_SAIDA"),
        lco::comissao() + lco::gestores("INNER JOIN", "E.CODLO_TCE", "COM.DATA")
            + QStringLiteral("INNER JOIN MEMBROS M ON M.FK_COMISSAO = COM.PK_COMISSAO\n"));
}

const RecordLayout &LCOMC504()
{
    static const RecordLayout layout{
        LineLayout("LCO", "MC", "504", BaseFields::TipoDocMuniCod,
                   {
                       {"NumCpfGestComissLicit", "tipo:c;tam:11,11", src::number("CPF")},
                       {"DtCriac", "tipo:n;tam:8,8", src::dateTime("DATA", 8)},
                       {"NumComissLicit", "tipo:c;tam:2,2", src::number("CODCOMISS", 2)},
                       {"NumCpfMembro", "tipo:c;tam:11,11", src::number("CPF_MEMBRO")},
                       {"NomeMembro", "tipo:c;tam:1,60", src::string("NOME")},
                       {"EnderMembro", "tipo:c;tam:1,255", src::string("ENDERECO")},
                       {"NumTelMembro", "tipo:c;tam:0,11", src::number("TELEFONE")},
                       {"TipoMembro", "tipo:c;tam:1,1", src::number("CARGO")},
                       {"DtAdmissMembro", "tipo:n;tam:8,8", src::dateTime("DT_ADMISS", 8)},
                       {"DtSaidaMembro", "tipo:n;tam:1,8", src::dateTime("DT_SAIDA", 8)},
                       {"DtRefDoc", "tipo:n;tam:6,6", src::refDoc()},
                   },
                   "TipoDoc,MuniCod,NumCpfGestComissLicit,DtCriac,NumComissLicit,NumCpfMembro,NomeMembro,EnderMembro,"
                   "NumTelMembro,TipoMembro,DtAdmissMembro,DtSaidaMembro,DtRefDoc"),
        sql};
    return layout;
}

} // namespace engine::records
