// LT 505 — bidders and suppliers of the procurement processes.
#include "lco_shapes.h"
#include "records.h"

namespace engine::records {

// PROLIC is an inner join, so a process without participants gives no line, while DESFOR is a left
// join, so a participant without a supplier record keeps its row with null supplier columns and an
// empty document kind. No PL column is selected: a supplier found in two PROLIC rows of one
// process comes out once, through the DISTINCT of the shared query.
static QString sql(const RunParams &p)
{
    return lco::processos(p, lco::colunasProcesso() + QStringLiteral(",\n       ") + lco::colunasFornecedor(),
                          QStringLiteral("INNER JOIN PROLIC PL ON PL.FK_CADLIC = CL.PK_CADLIC\n"
                                         "LEFT JOIN DESFOR DF ON DF.CODIF = PL.CODIF\n"));
}

// The key joins the process to the supplier's document kind and number, so the name and address
// may change without making a different record.
const RecordLayout &LCOLT505()
{
    static const RecordLayout layout{
        LineLayout("LCO", "LT", "505", BaseFields::TipoDocMuniCod,
                   {
                       {"DtAtuacProc", "tipo:n;tam:8,8", src::dateTime("DTENV", 8)},
                       {"NumProc", "tipo:c;tam:1,15", src::string("NUM_PROC")},
                       {"TipoDocIndentLicitForn", "tipo:c;tam:1,1", src::number("TIPO_IDENT")},
                       {"NumDocIdentLicitForn", "tipo:c;tam:1,25", src::number("INSMF")},
                       {"NomeLicitForn", "tipo:c;tam:1,60", src::string("NOME")},
                       {"EnderLicitForn", "tipo:c;tam:1,255", src::string("ENDER")},
                       {"NumTelLicitForn", "tipo:c;tam:0,11", src::number("TELEF")},
                       {"NumCepLicitForn", "tipo:c;tam:8,8", src::number("CEP", 8)},
                       {"NomeMunicLicitForn", "tipo:c;tam:1,30", src::string("CEPCI")},
                       {"UfEnderLicitForn", "tipo:c;tam:2,2", src::string("UF")},
                       {"DtRefDoc", "tipo:n;tam:6,6", src::refDoc()},
                   },
                   "TipoDoc,MuniCod,DtAtuacProc,NumProc,TipoDocIndentLicitForn,NumDocIdentLicitForn"),
        sql};
    return layout;
}

} // namespace engine::records
