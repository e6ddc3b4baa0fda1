// GE 101 — managers who took office in the month.
#include "records.h"
#include "sql_pieces.h"

namespace engine::records {

// Finds, for the chosen entities, the managers whose term starts in the run's month, one line per
// manager and budget unit. The run's parameters enter the query text through its two placeholders,
// and the layout then reads the result columns by name into the record's fields. The layout
// receives the query function itself, not its text, so one layout serves runs with different
// parameters.
static QString sql(const RunParams &p)
{
    // DESDIS is joined only to tie a unit to an entity, so a unit with 40 such items yields each
    // manager 40 times and DISTINCT brings that back to one. TABORGAO gives no column, but its
    // inner join drops units whose organ has no row there. ORDENADOR is '1' for TIPO '1' and '0'
    // for anything else, null included.
    return QStringLiteral(
               "SELECT DISTINCT E.CODAUDESP, T.ORGAO, T.UNIDADE, G.CPF, G.INGRESSO, G.VINCULO, G.NUMEXP,\n"
               "       G.DT_INICIO, G.NOME, G.DT_FIM, G.CARGO, IIF(G.TIPO = '1', '1', '0') AS ORDENADOR\n"
               "FROM TABUNIDADE T\n"
               "INNER JOIN DESDIS D ON T.PK_TABUNIDADE = D.FK_TABUNIDADE\n"
               "INNER JOIN TCMCE_GEST G ON G.CODLO = T.CODLO AND G.DB = T.DB\n"
               "INNER JOIN TABEMPRESA E ON E.EMPRESA = D.EMPRESA\n"
               "INNER JOIN TABORGAO O ON O.PODER = T.PODER AND O.ORGAO = T.ORGAO AND O.DB = T.DB\n"
               "WHERE D.EXTRA = 'N'\n"
               "  AND D.EMPRESA IN %1\n"
               "  AND %2\n"
               "ORDER BY 2, 3")
        .arg(sql::entidades(p), sql::noMes(QStringLiteral("G.DT_INICIO"), p));
}

const RecordLayout &BASGE101()
{
    static const RecordLayout layout{
        LineLayout("BAS", "GE", "101", BaseFields::TipoDocMuniCodExercOrc,
                   {
                       {"CodUnidGest", "tipo:n;tam:1,2", src::number("CODAUDESP")},
                       {"CodOrg", "tipo:c;tam:2,2", src::number("ORGAO")},
                       {"CodUnidOrc", "tipo:c;tam:1,4", src::number("UNIDADE")},
                       {"NumCpfGest", "tipo:c;tam:11,11", src::number("CPF")},
                       {"FormIngr", "tipo:c;tam:1,1", src::string("INGRESSO")},
                       {"TipoRelac", "tipo:c;tam:1,1", src::string("VINCULO")},
                       {"NumExped", "tipo:c;tam:1,10", src::string("NUMEXP")},
                       {"DtIniGest", "tipo:n;tam:8,8", src::dateTime("DT_INICIO", 8)},
                       {"DtRefDoc", "tipo:n;tam:6,6", src::refDoc()},
                       {"NomeGest", "tipo:c;tam:1,40", src::string("NOME")},
                       {"DtFimGest", "tipo:n;tam:8,8", src::dateTime("DT_FIM", 8)},
                       {"CodTipoCarg", "tipo:c;tam:2,2", src::string("CARGO")},
                       {"OrdenDesp", "tipo:n;tam:1,1", src::string("ORDENADOR")},
                   },
                   "TipoDoc,MuniCod,ExercOrc,CodUnidGest,CodOrg,CodUnidOrc,NumCpfGest,FormIngr,TipoRelac,NumExped,"
                   "DtIniGest,DtRefDoc"),
        sql};
    return layout;
}

} // namespace engine::records
