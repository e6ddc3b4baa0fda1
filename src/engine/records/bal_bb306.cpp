// BB 306 — bank-account balance: per managing unit, court account and bank
// account, the opening balance, the month's movement and the closing balance.
#include "bal_shapes.h"
#include "records.h"

namespace engine::records {

// Entries of the accounts with a bank, up to the month. The opening entries
// (kinds 0 and 1) count into the opening balance, not into the month's
// movement. Each entry meets the balance row of its own database: an account
// kept under two databases would otherwise count twice. The few bank
// accounts, with their balance rows, are hashed once and every entry of the
// year meets them there ("|| ''" keeps the account's index out of it): looked
// up by index for each entry they cost more than reading the entries. An
// account's detail row (one at most per entry) adds nothing to the line.
static QString sql(const RunParams &p)
{
    return QStringLiteral(
               "WITH CTE AS (\n"
               "  SELECT B.CODAUDESP, CT.BALCO, A.BANCO, A.AGENCIA, A.CONTAC,\n"
               "       %1\n"
               "  FROM CONDIA_TCE CT\n"
               "  INNER JOIN DESCON A ON A.CONTA || '' = CT.CONTA AND A.BALCO_TCE = CT.BALCO AND A.BANCO <> '000'\n"
               "  INNER JOIN TABEMPRESA B ON B.EMPRESA = A.EMPRESA\n"
               "  INNER JOIN CONPLA_TCE_MES C ON C.BALCO = CT.BALCO AND C.UG = CT.UG AND C.DB = CT.DB\n"
               "                             AND C.MES = EXTRACT(MONTH FROM CT.DATAE) AND %2\n"
               "  WHERE CT.IE NOT IN ('33', '34')\n"
               "    AND B.EMPRESA IN %3\n"
               "  GROUP BY 1, 2, 3, 4, 5\n"
               ")\n"
               "SELECT DISTINCT CTE.CODAUDESP, CTE.BALCO, CTE.BANCO, CTE.AGENCIA, CTE.CONTAC,\n"
               "       %4\n"
               "FROM CTE")
        .arg(bal::somasRazao(QStringLiteral("CT"), p, true), bal::mesDoLancamento(QStringLiteral("CT"), p).ateOFim,
             sql::entidades(p),
             bal::colunasSaldo(QStringLiteral("CTE.SALDO_INICIAL"), QStringLiteral("CTE.DEBIT"),
                               QStringLiteral("CTE.CREDI"), QStringLiteral("CTE.SALDO_FINAL")));
}

const RecordLayout &BALBB306()
{
    static const RecordLayout layout{
        LineLayout("BAL", "BB", "306", BaseFields::TipoDocMuniCodExercOrc,
                   QList<FieldDef>{
                       {"CodUnidGest", "tipo:n;tam:1,2", src::number("CODAUDESP")},
                       {"CodConta", "tipo:c;tam:15,15", src::numberDireita("BALCO", 15)},
                       {"NumBanco", "tipo:c;tam:4,4", src::number("BANCO", 4)},
                       {"NumAgencia", "tipo:c;tam:6,6", src::number("AGENCIA", 6)},
                       {"NumContaBancaria", "tipo:c;tam:10,10", src::limpo("CONTAC", "0123456789X", 10, '0')},
                       {"DtRefDoc", "tipo:n;tam:6,6", src::refDoc()},
                   } + bal::camposSaldo(),
                   "TipoDoc,MuniCod,ExercOrc,CodUnidGest,CodConta,NumBanco,NumAgencia,NumContaBancaria,DtRefDoc"),
        sql};
    return layout;
}

} // namespace engine::records
