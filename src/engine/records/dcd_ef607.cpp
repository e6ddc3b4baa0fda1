// EF 607 — financial transfers between bank accounts in the month.
#include "dcd_shapes.h"
#include "records.h"

namespace engine::records {

// Transfers between accounts and between entities alike. A transfer is
// dated by its day (time stamps are cut to the date before the month is
// tested) and numbered within the day; the transfer number orders the
// transfers of one day so the numbering is the same at every run. A cheque
// is document type 1; without one the transfer number is the document, of
// type 2.
static QString sql(const RunParams &p)
{
    return QStringLiteral(
               "WITH TRANSF AS (\n"
               "  SELECT T.NTRANSF, T.CONTAORIGEM, T.CONTADESTINO, CAST(T.DTLAN AS DATE) AS DTLAN, T.CHEQN, T.VALOR,\n"
               "         T.NOME\n"
               "  FROM TRANSFERENCIA T\n"
               "  UNION ALL\n"
               "  SELECT TE.TRANSFENTIDADE AS NTRANSF, TE.CONTAORIGEM, TE.CONTADESTINO, TE.DTLAN, TE.CHEQUE, TE.VALOR,\n"
               "         TE.HISTO\n"
               "  FROM TRANSFENTIDADE TE\n"
               ")\n"
               "SELECT T.DTLAN, 'T' AS TIPO, CO.BANCO AS BANCO_ORIG, CO.AGENCIA AS AGENCIA_ORIG, CO.CONTAC AS CONTA_ORIG,\n"
               "       IIF(TRIM(COALESCE(T.CHEQN, '')) = '', CAST(T.NTRANSF AS VARCHAR(20)), T.CHEQN) AS NUM_DOC,\n"
               "       CD.BANCO AS BANCO_DEST, CD.AGENCIA AS AGENCIA_DEST, CD.CONTAC AS CONTA_DEST, T.VALOR, T.NOME,\n"
               "       IIF(TRIM(COALESCE(T.CHEQN, '')) = '', '2', '1') AS TIPO_DOC\n"
               "FROM TRANSF T\n"
               "INNER JOIN DESCON CO ON CO.CONTA = T.CONTAORIGEM\n"
               "INNER JOIN DESCON CD ON CD.CONTA = T.CONTADESTINO\n"
               "INNER JOIN TABEMPRESA E ON E.EMPRESA = CO.EMPRESA\n"
               "WHERE %1\n"
               "  AND E.EMPRESA IN %2\n"
               "  AND CO.BANCO <> '000'\n"
               "ORDER BY 1, T.NTRANSF")
        .arg(sql::noMes(QStringLiteral("T.DTLAN"), p), sql::entidades(p));
}

const RecordLayout &DCDEF607()
{
    static const RecordLayout layout{
        LineLayout("DCD", "EF", "607", BaseFields::TipoDocMuniCod,
                   {
                       {"DtEstornTransf", "tipo:n;tam:8,8", src::dateTime("DTLAN", 8)},
                       {"NumEstornTransf", "tipo:n;tam:1,2", src::countInSame("DTLAN")},
                       {"TipoRegFinan", "tipo:c;tam:1,1", src::string("TIPO")},
                       {"NumBancoOrig", "tipo:c;tam:4,4", src::number("BANCO_ORIG", 4)},
                       {"NumAgenciaOrig", "tipo:c;tam:6,6", src::number("AGENCIA_ORIG", 6)},
                       {"NumContaOrig", "tipo:c;tam:1,10", sql::numeroConta("CONTA_ORIG")},
                       {"NumDocBancarioOrig", "tipo:c;tam:1,20", src::cheque("NUM_DOC", "TIPO_DOC")},
                       {"NumBancoDest", "tipo:c;tam:4,4", src::number("BANCO_DEST", 4)},
                       {"NumAgenciaDest", "tipo:c;tam:6,6", src::number("AGENCIA_DEST", 6)},
                       {"NumContaDest", "tipo:c;tam:1,10", sql::numeroConta("CONTA_DEST")},
                       {"ValOper", "tipo:d;tam:4,13", src::decimal("VALOR", 2)},
                       {"DescrMotivEstorn", "tipo:c;tam:1,255", src::string("NOME")},
                       {"TipoDocBancarioOrig", "tipo:n;tam:1,1", src::number("TIPO_DOC")},
                       {"DtRefDoc", "tipo:n;tam:6,6", src::refDoc()},
                   },
                   "TipoDoc,MuniCod,DtEstornTransf,NumEstornTransf,TipoRegFinan,NumBancoOrig,NumAgenciaOrig,NumContaOrig,"
                   "NumDocBancarioOrig,NumBancoDest,NumAgenciaDest,NumContaDest,DtRefDoc"),
        sql};
    return layout;
}

} // namespace engine::records
