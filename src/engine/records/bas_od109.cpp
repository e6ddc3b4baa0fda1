// OD 109 — expense authorisers who took office in the month.
#include "records.h"
#include "sql_pieces.h"

namespace engine::records {

// The authorisers are met in the unit's own database, as GE 101 meets the
// managers: a manager registered under another database at a location code
// that is also one of these units is not their authoriser.
static QString sql(const RunParams &p)
{
    // TIPO '1' picks the same rows that GE 101 flags as ORDENADOR. TABORGAO is not joined here, so
    // a unit needs no organ row to appear, which it does need in GE 101. DT_INICIO is selected
    // twice, once as DTINCLU, because two fields of the line carry that one date. DISTINCT removes
    // the repeats made by a unit's several expense items.
    return QStringLiteral(
               "SELECT DISTINCT E.CODAUDESP, U.ORGAO, U.UNIDADE, TG.DT_INICIO AS DTINCLU, TG.CPF, TG.INGRESSO,\n"
               "       TG.VINCULO, TG.NUMEXP, TG.DT_INICIO, TG.NOME, TG.DT_FIM, TG.CARGO\n"
               "FROM TABUNIDADE U\n"
               "INNER JOIN DESDIS DD ON DD.FK_TABUNIDADE = U.PK_TABUNIDADE\n"
               "INNER JOIN TCMCE_GEST TG ON TG.CODLO = U.CODLO AND TG.DB = U.DB\n"
               "INNER JOIN TABEMPRESA E ON E.EMPRESA = DD.EMPRESA\n"
               "WHERE DD.EXTRA = 'N'\n"
               "  AND TG.TIPO = '1'\n"
               "  AND E.EMPRESA IN %1\n"
               "  AND %2\n"
               "ORDER BY 3")
        .arg(sql::entidades(p), sql::noMes(QStringLiteral("TG.DT_INICIO"), p));
}

// The query is not run here: the function only pairs the field list with the function that builds
// the query text.
const RecordLayout &BASOD109()
{
    // Each source names a result column, so an alias changed in the query must be changed here
    // too: DTINCLU feeds DtIncluUnidOrc and DT_INICIO feeds DtIniGest. Organ and unit are filled
    // to two characters, where GE 101 passes them without a width.
    static const RecordLayout layout{
        LineLayout("BAS", "OD", "109", BaseFields::TipoDocMuniCodExercOrc,
                   {
                       {"CodUnidGest", "tipo:n;tam:1,2", src::number("CODAUDESP")},
                       {"CodOrg", "tipo:c;tam:2,2", src::number("ORGAO", 2)},
                       {"CodUnidOrc", "tipo:c;tam:1,4", src::number("UNIDADE", 2)},
                       {"DtIncluUnidOrc", "tipo:n;tam:8,8", src::dateTime("DTINCLU", 8)},
                       {"NumCpfOrden", "tipo:c;tam:11,11", src::number("CPF")},
                       {"FormIngreServPub", "tipo:c;tam:1,1", src::string("INGRESSO")},
                       {"TipoRelacServPub", "tipo:c;tam:1,1", src::string("VINCULO")},
                       {"NumExped", "tipo:c;tam:1,10", src::string("NUMEXP")},
                       {"DtIniGest", "tipo:n;tam:8,8", src::dateTime("DT_INICIO", 8)},
                       {"DtRefDoc", "tipo:n;tam:6,6", src::refDoc()},
                       {"NomeOrden", "tipo:c;tam:1,40", src::string("NOME")},
                       {"DtFimGest", "tipo:n;tam:8,8", src::dateTime("DT_FIM", 8)},
                       {"CodTipoCarg", "tipo:c;tam:2,2", src::number("CARGO")},
                   },
                   "TipoDoc,MuniCod,ExercOrc,CodUnidGest,CodOrg,CodUnidOrc,DtIncluUnidOrc,NumCpfOrden,FormIngreServPub,"
                   "TipoRelacServPub,NumExped,DtIniGest,DtRefDoc"),
        sql};
    // The reference stays good until the program ends, as the layout is a static local built on
    // the first call and shared by later ones.
    return layout;
}

} // namespace engine::records
