// OR 103 — bodies of the chosen entities, with the entity's own data.
#include "records.h"
#include "sql_pieces.h"

namespace engine::records {

// Lists the organs that have budget items under the chosen entities, each with the name, tax
// number and contact data of the entity and not of the organ. The query gathers the organs from
// two item tables and filters them by entity at the end, and the layout maps the columns to
// fields. Nothing but the entity list is taken from the run here, and the line has no reference
// month.
static QString sql(const RunParams &p)
{
    // An organ qualifies through a DESORC row or a DESDIS row with EXTRA 'N', and UNION merges
    // those found both ways. EMPRESA is carried through only for the final filter. It is then
    // dropped, so the outer DISTINCT is needed for entities with identical data. An organ shared
    // by two chosen entities with different data still gives two rows.
    return QStringLiteral(
               "WITH ORGAOS AS (\n"
               "  SELECT U.ORGAO, E.TIPO_TCE, E.NOME, E.CGC, E.ENDERECO, E.CEP, E.FONE, E.FAX, E.EMAIL_EMPRESA, E.EMPRESA\n"
               "  FROM TABUNIDADE U\n"
               "  INNER JOIN DESORC DSO ON DSO.PODER = U.PODER AND DSO.ORGAO = U.ORGAO AND DSO.UNIDADE = U.UNIDADE\n"
               "                       AND DSO.DB = U.DB\n"
               "  INNER JOIN TABEMPRESA E ON E.EMPRESA = DSO.EMPRESA\n"
               "  UNION\n"
               "  SELECT U.ORGAO, E.TIPO_TCE, E.NOME, E.CGC, E.ENDERECO, E.CEP, E.FONE, E.FAX, E.EMAIL_EMPRESA, E.EMPRESA\n"
               "  FROM TABUNIDADE U\n"
               "  INNER JOIN DESDIS DSD ON DSD.PODER = U.PODER AND DSD.ORGAO = U.ORGAO AND DSD.UNIDADE = U.UNIDADE\n"
               "                       AND DSD.DB = U.DB AND DSD.EXTRA = 'N'\n"
               "  INNER JOIN TABEMPRESA E ON E.EMPRESA = DSD.EMPRESA\n"
               ")\n"
               "SELECT DISTINCT ORGAO, TIPO_TCE, NOME, CGC, ENDERECO, CEP, FONE, FAX, EMAIL_EMPRESA\n"
               "FROM ORGAOS\n"
               "WHERE EMPRESA IN %1")
        .arg(sql::entidades(p));
}

const RecordLayout &BASOR103()
{
    static const RecordLayout layout{
        LineLayout("BAS", "OR", "103", BaseFields::TipoDocMuniCodExercOrc,
                   {
                       {"CodOrg", "tipo:c;tam:2,2", src::string("ORGAO")},
                       {"CodTipoUnid", "tipo:c;tam:2,2", src::number("TIPO_TCE", 2)},
                       {"NomeOrg", "tipo:c;tam:1,80", src::string("NOME")},
                       {"NumCnpjOrg", "tipo:c;tam:14,14", src::number("CGC")},
                       {"EnderOrg", "tipo:c;tam:0,255", src::string("ENDERECO")},
                       {"NumCepOrg", "tipo:c;tam:8,8", src::number("CEP")},
                       {"NumTelOrg", "tipo:c;tam:0,11", src::number("FONE")},
                       {"NumFaxOrg", "tipo:c;tam:0,11", src::number("FAX")},
                       {"EmailOrg", "tipo:c;tam:0,50", src::string("EMAIL_EMPRESA")},
                   },
                   "TipoDoc,MuniCod,ExercOrc,CodOrg"),
        sql};
    return layout;
}

} // namespace engine::records
