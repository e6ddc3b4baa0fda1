// RC 999 — persons responsible for the month's submission.
#include "records.h"

namespace engine::records {

// Every registration, whatever the entities and the month.
static QString sql(const RunParams &)
{
    // There is no placeholder to fill, so the run parameters stay unnamed. Without DISTINCT or
    // ORDER BY, a registration stored twice comes back twice, and the order of the rows is left to
    // the database. The layout below finds each value by its column name, so a column renamed here
    // must be renamed there too.
    return QStringLiteral(
        "SELECT TR.GESTOR_CPF, TR.GESTOR_NOME, TR.GESTOR_CARGO, TR.CONT_CPF, TR.CONT_CRC, TR.CONT_NOME,\n"
        "       TR.EMP_CNPJ, TR.EMP_NOME, TR.INF_CPF, TR.INF_NOME, TR.INF_CNPJ, TR.INF_EMPRESA\n"
        "FROM TCMCE_RESP TR");
}

// Joins the field table to the query by passing the sql function itself; nothing is queried when
// this is called. TipoDoc is the only base field, and no field holds a month, in keeping with a
// query that filters by none.
const RecordLayout &CTRRC999()
{
    // The closing list repeats the field names letter for letter, the shortened one too: with its
    // final t that name would have 32 characters. The compiler glues the quoted pieces together,
    // so a piece that another follows must keep its trailing comma, or two names would run into
    // one.
    static const RecordLayout layout{
        LineLayout("CTR", "RC", "999", BaseFields::TipoDoc,
                   {
                       {"NumCpfGestRespRemess", "tipo:c;tam:11,11", src::number("GESTOR_CPF")},
                       {"NomeGestRespRemess", "tipo:c;tam:1,40", src::string("GESTOR_NOME")},
                       {"CodTipoCargGestRespRemess", "tipo:c;tam:2,2", src::number("GESTOR_CARGO", 2)},
                       {"NumCpfRespRegContabRemet", "tipo:c;tam:11,11", src::number("CONT_CPF")},
                       {"NumCrcRespRegContabRemet", "tipo:c;tam:11,11", src::number("CONT_CRC", 11)},
                       {"NomeCpfRespRegContabRemet", "tipo:c;tam:1,40", src::string("CONT_NOME")},
                       {"NumCnpjEmprRespRegContabRemet", "tipo:c;tam:14,25", src::number("EMP_CNPJ")},
                       {"NomeCnpjEmprRespRegContabRemet", "tipo:c;tam:1,60", src::string("EMP_NOME")},
                       {"NumCpfAssessRespRegContabRemet", "tipo:c;tam:11,11", src::number("INF_CPF")},
                       {"NomeCpfAssessRespRegContabRemet", "tipo:c;tam:1,40", src::string("INF_NOME")},
                       {"NumCnpjAssessRespRegContabRemet", "tipo:c;tam:14,25", src::number("INF_CNPJ")},
                       // Cut to the 31 characters a column name may have.
                       {"NomeCnpjAssessRespRegContabReme", "tipo:c;tam:1,60", src::string("INF_EMPRESA")},
                   },
                   // The whole line, the IT firm's name included.
                   "TipoDoc,NumCpfGestRespRemess,NomeGestRespRemess,CodTipoCargGestRespRemess,NumCpfRespRegContabRemet,"
                   "NumCrcRespRegContabRemet,NomeCpfRespRegContabRemet,NumCnpjEmprRespRegContabRemet,"
                   "NomeCnpjEmprRespRegContabRemet,NumCpfAssessRespRegContabRemet,NomeCpfAssessRespRegContabRemet,"
                   "NumCnpjAssessRespRegContabRemet,NomeCnpjAssessRespRegContabReme"),
        sql};
    return layout;
}

} // namespace engine::records
