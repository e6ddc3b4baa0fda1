// TX 403 and AX 404: the month's extra-budget revenue receipts and their
// annulments. Items and accounts are met in the entry's database: a
// consolidated year repeats an item number under every database.
#include "catalogo_escritores.h"
#include "conta_tce.h"
#include "dcr_escritores.h"
#include "dm_gerar_arquivos.h"
#include "formatos_legados.h"

namespace legacy {

using namespace fmt;
using engine::RowReader;

namespace {

/// Field 6: the account's court code through the state's conversion.
CampoEscritor contaExtra()
{
    // Depends on the alias COD_TCE, which TX 403 fills from EXTRA.BALCO_TIPO and AX 404 from
    // RECDIS.BALCO_TCE. The conversion takes the run's exercise, so the same stored code may lead
    // to another account in another year. Only the digits of the result go into the nine places.
    return campo("CodContaExtra", [](RowReader &r, const ValoresExecucao &v) {
        const QString conta = shell::RETORNA_BALCO(texto(r, "COD_TCE"), QStringLiteral("CE"), QString(), QString(), v.exercicio);
        return shell::NUMERICO(shell::PEGANUMERO(conta), 9);
    });
}

// Reads BALCO_CONTA, the bank account's code, because BALCO in this query is the revenue item's
// code. Reading BALCO instead would apply the cash test to the wrong code.
dcr::Credito credito(RowReader &r)
{
    return dcr::creditoDoRecebimento(texto(r, "BALCO_CONTA"), texto(r, "BANCO"), texto(r, "CHEQUE"), texto(r, "NLANC"));
}

// INSMF and NOME already hold the creditor or the receipt's payer, as the query's COALESCE picked
// them. AX 404 does not select these columns, so this serves TX 403 rows only.
dcr::Contribuinte contribuinte(RowReader &r)
{
    return dcr::contribuinteExtra(texto(r, "INSMF"), texto(r, "NOME"), texto(r, "NLANC"));
}

} // namespace

// Writes the positive extra-budget entries of the month. The left joins keep a receipt that has no
// payer, commitment or unit, and contribuinteExtra then supplies the placeholder document and
// name. GROUP BY and ORDER BY go by position: columns 1 to 17 are everything before the sum, so a
// column added to the SELECT means renumbering both lists.
Escritor dcr::TX_403()
{
    Escritor e = legacy::doCatalogo("TX_403");
    // The payer is the creditor of the commitment the withholding came
    // from, else the receipt's own.
    e.consulta = lancamentosDoMes(
        "SELECT U.ORGAO, U.UNIDADE, E.EMPRESA, EX.BALCO_TIPO AS COD_TCE, R.BALCO, A.NLANC, A.DTLAN, A.HISTO,\n"
        "  A.DTREC, C.BANCO, C.AGENCIA, C.CONTAC, C.BALCO AS BALCO_CONTA, A.CHEQUE,\n"
        "  COALESCE(G.INSMF, F.INSMF) AS INSMF, COALESCE(G.NOME, F.NOME) AS NOME, A.FICHA,\n"
        "  SUM(A.VAREC) AS VAREC\n"
        "FROM RECEIT A\n"
        "INNER JOIN RECDIS R ON R.FICHA = A.FICHA AND R.DB = A.DB\n"
        "INNER JOIN EXTRA EX ON EX.EXTRA = A.FICHA AND EX.DB = A.DB\n"
        "INNER JOIN TABEMPRESA E ON E.EMPRESA = R.EMPRESA\n"
        "INNER JOIN DESCON C ON C.CONTA = A.CONTA\n"
        "LEFT JOIN DESFOR F ON F.CODIF = A.CODIF\n"
        "LEFT JOIN DESPES H ON H.PKEMP = A.PKEMP\n"
        "LEFT JOIN DESFOR G ON G.CODIF = H.CODIF\n"
        "LEFT JOIN TABUNIDADE U ON U.PODER = C.PODERCC AND U.ORGAO = C.ORGAOCC AND U.UNIDADE = C.UNIDADECC\n"
        "WHERE (R.EXTRA = 'S') AND EX.EXTRA LIKE '9%' AND R.BALCO NOT LIKE '3237%' AND %1\n"
        "  AND R.EMPRESA IN (%2) AND (A.VAREC > 0)\n"
        "GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17\n"
        "ORDER BY 1, 2, 4, 6");
    // The order of this list is the order of the fields. With contaExtra as field 6, HISTO falls
    // on 11 and the payer's name on 14, the numbers given to the checks below; a field inserted
    // earlier shifts them.
    e.campos = cabecalho(e.codigo) + QList<CampoEscritor>{
        contaExtra(),
        T("NumTalaoReceitExtra", "NLANC", 8),
        Data("DtTalaoReceitExtra", "DTLAN"),
        ExercicioMes("DtRefDoc"),
        V("ValReceitExtra", "VAREC"),
        T("HistReceitExtra", "HISTO", 255),
        campo("TipoDocIdentContr", [](RowReader &r, const ValoresExecucao &) { return shell::CAMPOTEXTO(contribuinte(r).tipo, 1); }),
        campo("DadosDocIdentContr", [](RowReader &r, const ValoresExecucao &) { return shell::CAMPOTEXTO(contribuinte(r).documento, 25); }),
        campo("NomeContr", [](RowReader &r, const ValoresExecucao &) { return shell::CAMPOTEXTO(contribuinte(r).nome, 60); }),
        campo("NumBanco", [](RowReader &r, const ValoresExecucao &) {
            // Zero-filled to four places: bank 33 becomes 0033, while the 9999 of cash already has
            // its width.
            return shell::CAMPOTEXTO(shell::ZeroEsquerda(4, credito(r).banco), 4);
        }),
        campo("NumAgencia", [](RowReader &r, const ValoresExecucao &) {
            // Trimmed before the zero fill, since trailing blanks would count towards the six
            // places: "1234 " gives 001234.
            return shell::CAMPOTEXTO(shell::ZeroEsquerda(6, texto(r, "AGENCIA").trimmed()), 6);
        }),
        // The account number is not written; the document is not zero-filled.
        campo("NumDocCredi", [](RowReader &r, const ValoresExecucao &) { return shell::CAMPOTEXTO(credito(r).documento.trimmed(), 20); }),
        Data("DtCredi", "DTREC"),
        campo("TipoDocCredi", [](RowReader &r, const ValoresExecucao &) { return credito(r).tipo; }),
    };
    // Written out instead of using tamanhosMinimos because the name checked is the derived one,
    // not a column. An empty NOME is therefore measured as DIVERSOS CONTRIBUINTES.
    e.checar = [](TDM_GerarArquivos &dm, RowReader &r) {
        dm.VerificaTamMin(11, QStringLiteral("HISTORICO DA RECEITA EXTRA-ORÇAMENTÁRIA"), texto(r, "HISTO"), QString());
        dm.VerificaTamMin(14, QStringLiteral("NOME OU RAZÃO SOCIAL DO CONTRIBUINTE"), contribuinte(r).nome, QString());
    };
    return e;
}

// The negative counterpart of TX 403: the sign is turned in the query, so an entry of -50.00 is
// written as 50.00. The sign test is on each RECEIT row before the sum, and an entry of exactly
// zero appears in neither document. The unit comes from the revenue item here, not from the bank
// account as in TX 403.
Escritor dcr::AX_404()
{
    Escritor e = legacy::doCatalogo("AX_404");
    e.consulta = lancamentosDoMes(
        "SELECT R.ORGAOREC AS ORGAO, R.UNIDADEREC AS UNIDADE, E.EMPRESA, R.BALCO_TCE AS COD_TCE, R.BALCO,\n"
        "  A.NLANC, A.DTLAN, A.HISTO, A.DTREC, A.FICHA, COALESCE(SUM(A.VAREC) * -1, 0) AS VAREC\n"
        "FROM RECEIT A\n"
        "INNER JOIN RECDIS R ON R.FICHA = A.FICHA AND R.DB = A.DB\n"
        "INNER JOIN TABEMPRESA E ON E.EMPRESA = R.EMPRESA\n"
        "INNER JOIN DESCON C ON C.CONTA = A.CONTA\n"
        "INNER JOIN EXTRA X ON X.EXTRA = R.FICHA AND X.DB = R.DB\n"
        "WHERE (R.EXTRA = 'S') AND %1 AND R.EMPRESA IN (%2) AND (A.VAREC < 0)\n"
        "GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10\n"
        "ORDER BY 1, 2, 4, 6");
    e.campos = cabecalho(e.codigo) + QList<CampoEscritor>{
        contaExtra(),
        T("NumTalaoReceitExtra", "NLANC", 8),
        Data("DtTalaoReceitExtra", "DTLAN"),
        Data("DtAnulTalaoReceitExtra", "DTREC"),
        campo("DtRefDocAnul", [](RowReader &, const ValoresExecucao &v) { return v.DataREF; }),
        Fixo("ModAnulReceitExtra", shell::CAMPOTEXTO(QStringLiteral("T"), 1)),
        V("ValAnul", "VAREC"),
        T("HistAnul", "HISTO", 255),
    };
    // HISTO is field 13, counting the five header fields before contaExtra; keep the number in
    // step with the list above.
    e.checar = tamanhosMinimos({{13, "HISTORICO DA ANULAÇÃO", "HISTO"}});
    return e;
}

} // namespace legacy
