// TR 401 and AT 402: the month's budget revenue receipts and their annulments,
// each meeting its item in its own database.
#include "catalogo_escritores.h"
#include "dcr_escritores.h"
#include "dm_gerar_arquivos.h"
#include "formatos_legados.h"

namespace legacy {

using namespace fmt;
using engine::RowReader;

namespace {

/// Fields 6 to 8: the revenue code with "000" after its digits, and the
/// source's group and specification.
QList<CampoEscritor> receitaEFonte()
{
    // Shared by TR 401 and AT 402, so both queries must supply CODRE and ESPECFONTE under these
    // names.
    return QList<CampoEscritor>{
        campo("CodReceitOrc", [](RowReader &r, const ValoresExecucao &) {
            return shell::CAMPOTEXTO(shell::PEGANUMERO(texto(r, "CODRE")) + QStringLiteral("000"), 15);
        }),
    } + FonteAspas("CodGrupFont", "CodEspecFont", "ESPECFONTE");
}

CampoEscritor campoComplemento()
{
    // Takes its part from the same ESPECFONTE column as the group and specification, but stands
    // apart because both documents write it as their last field.
    return campo("CodComplemFont", [](RowReader &r, const ValoresExecucao &) { return dcr::complementoFonte(texto(r, "ESPECFONTE")); });
}

/// DataREF: the exercise's first month, whatever the run's month.
CampoEscritor referencia(const char *nome)
{
    return campo(nome, [](RowReader &, const ValoresExecucao &v) { return v.DataREF; });
}

// BALCO is the bank account's code in this query, so the cash test reads it directly; the
// extra-budget query names that column BALCO_CONTA.
dcr::Credito credito(RowReader &r)
{
    return dcr::creditoDoRecebimento(texto(r, "BALCO"), texto(r, "BANCO"), texto(r, "CHEQUE"), texto(r, "NLANC"));
}

// Uses the budget rule, under which a named payer without a document does not get the kind 6 of
// the extra-budget rule. Only TR 401 selects the payer's columns.
dcr::Contribuinte contribuinte(RowReader &r)
{
    return dcr::contribuinteOrcamentario(texto(r, "INSMF"), texto(r, "NOME"), texto(r, "NLANC"));
}

} // namespace

// Writes the budget receipts, adds them up row by row in acumular and compares the sum with BR 301
// in oficio. The inner join on TABUNIDADE leaves out a receipt whose account matches no unit, and
// such a receipt is missing from the sum as well. GROUP BY counts the 16 columns before the sum by
// position.
Escritor dcr::TR_401()
{
    Escritor e = legacy::doCatalogo("TR_401");
    // Receipts of either sign: a deduction's negative receipt is written
    // as it stands.
    e.consulta = lancamentosDoMes(
        "SELECT U.ORGAO, U.UNIDADE, R.CODRE, A.NLANC, A.DTLAN, A.HISTO, A.DTREC, C.BANCO, C.AGENCIA, C.CONTAC,\n"
        "  C.BALCO, A.CHEQUE, F.INSMF, F.NOME, R.FONGRUPO AS GRUPOFONTE, R.FONRO AS ESPECFONTE,\n"
        "  SUM(A.VAREC) AS VAREC\n"
        "FROM RECEIT A\n"
        "INNER JOIN RECDIS R ON R.FICHA = A.FICHA AND R.DB = A.DB\n"
        "INNER JOIN TABEMPRESA E ON E.EMPRESA = R.EMPRESA\n"
        "INNER JOIN DESCON C ON C.CONTA = A.CONTA\n"
        "LEFT JOIN DESFOR F ON F.CODIF = A.CODIF\n"
        "INNER JOIN TABUNIDADE U ON U.PODER = C.PODERCC AND U.ORGAO = C.ORGAOCC AND U.UNIDADE = C.UNIDADECC\n"
        "WHERE (R.EXTRA = 'N') AND %1 AND R.EMPRESA IN (%2)\n"
        "GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16\n"
        "ORDER BY 1, 2, 3, 4");
    e.campos = cabecalho(e.codigo) + receitaEFonte() + QList<CampoEscritor>{
        T("NumTalaoReceit", "NLANC", 8),
        Data("DtTalaoReceit", "DTLAN"),
        referencia("DtRefDoc"),
        V("ValReceit", "VAREC"),
        T("HistReceitOrc", "HISTO", 255),
        campo("TipoDocIdentContr", [](RowReader &r, const ValoresExecucao &) { return shell::CAMPOTEXTO(contribuinte(r).tipo, 1); }),
        campo("DadosDocIdenContr", [](RowReader &r, const ValoresExecucao &) { return shell::CAMPOTEXTO(contribuinte(r).documento, 25); }),
        campo("NomeContr", [](RowReader &r, const ValoresExecucao &) { return shell::CAMPOTEXTO(contribuinte(r).nome, 60); }),
        campo("NumBanco", [](RowReader &r, const ValoresExecucao &) {
            // The bank is the derived one, so a cash receipt writes 9999 whatever bank the account
            // has.
            return shell::CAMPOTEXTO(shell::ZeroEsquerda(4, credito(r).banco), 4);
        }),
        campo("NumAgencia", [](RowReader &r, const ValoresExecucao &) { return shell::CAMPOTEXTO(texto(r, "AGENCIA").trimmed(), 6); }),
        // The account number is not written.
        campo("NumDocCredi", [](RowReader &r, const ValoresExecucao &) {
            // Zero-filled to 20 places, unlike the same field of TX 403: entry 123 is written as
            // seventeen zeros and 123.
            return shell::CAMPOTEXTO(shell::ZeroEsquerda(20, credito(r).documento).trimmed(), 20);
        }),
        Data("DtCredi", "DTREC"),
        campo("TipoDocCredi", [](RowReader &r, const ValoresExecucao &) { return credito(r).tipo; }),
        campoComplemento(),
    };
    e.checar = tamanhosMinimos({{11, "HISTORICO DA RECEITA ORÇAMENTÁRIA", "HISTO"}});
    // Adds the value with its sign, so receipts of 100.00 and -20.00 leave 80.00. The comparison
    // in oficio needs this sum complete, so it has to come after the last row.
    e.acumular = [](TDM_GerarArquivos &dm, RowReader &r) { dm.CacheVALOR += numero(r, "VAREC"); };
    // The month's receipts must add up to the revenue BR 301 declared.
    e.oficio = [](TDM_GerarArquivos &dm) {
        // BR 301 must have stored its total under this key beforehand.
        const double br301 = dm.totais.value(QLatin1String(kTotalBr301));
        // conferivelCom is asked first; when it says no, the totals are not compared and no error
        // is written.
        if (dm.conferivelCom(QStringLiteral("301"), 12, QStringLiteral("VALOR DA RECEITA"))
            && !totaisConferem(br301, dm.CacheVALOR)) {
            // The disagreement concerns the total of all receipts, so the line of the last row
            // must not remain as its context.
            dm.LinhaATUAL.clear();
            dm.ESCREVE_ERRO(12, QStringLiteral("VALOR DA RECEITA"),
                            QStringLiteral("SOMA DESTE CAMPO ESTA DIFERENTE DO VALOR DECLARADO NO CAMPO 12 DO REGISTRO 301."),
                            correcaoTotais(dm.CacheVALOR, br301), QStringLiteral(" ---- "));
            // Set only on disagreement; agreeing totals leave the status as it was.
            dm.STATUS_TXT = QStringLiteral("0");
        }
        // Runs whether or not the totals agree, with the sum of the receipts and not the figure
        // from BR 301.
        dm.ESCREVE_OFICIO(1, dm.CacheVALOR, QString());
    };
    return e;
}

// Writes the negative budget entries with the sign turned. TR 401 selects without regard to sign,
// so an entry of -20.00 can stand there as -20.00 and here as 20.00. Unit and source both come
// from the revenue item, so TABUNIDADE is not joined. GROUP BY covers the nine columns before the
// sum.
Escritor dcr::AT_402()
{
    Escritor e = legacy::doCatalogo("AT_402");
    // Every negative entry, the deductions' receipts among them.
    e.consulta = lancamentosDoMes(
        "SELECT R.ORGAOREC AS ORGAO, R.UNIDADEREC AS UNIDADE, R.CODRE, A.NLANC, A.DTLAN, A.HISTO, A.DTREC,\n"
        "  R.FONGRUPO AS GRUPOFONTE, R.FONRO AS ESPECFONTE, COALESCE(SUM(A.VAREC) * -1, 0) AS VAREC\n"
        "FROM RECEIT A\n"
        "INNER JOIN RECDIS R ON R.FICHA = A.FICHA AND R.DB = A.DB\n"
        "INNER JOIN TABEMPRESA E ON E.EMPRESA = R.EMPRESA\n"
        "INNER JOIN DESCON C ON C.CONTA = A.CONTA\n"
        "WHERE (R.EXTRA = 'N') AND %1 AND R.EMPRESA IN (%2) AND (A.VAREC < 0)\n"
        "GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9\n"
        "ORDER BY 1, 2, 3, 4");
    // The value needs no further change of sign here, as the query already delivers it positive.
    e.campos = cabecalho(e.codigo) + receitaEFonte() + QList<CampoEscritor>{
        T("NumTalaoReceit", "NLANC", 8),
        Data("DtTalaoReceit", "DTLAN"),
        Data("DtAnulTalaoReceit", "DTREC"),
        referencia("DtRefDocAnul"),
        Fixo("ModAnulTalaoReceit", shell::CAMPOTEXTO(QStringLiteral("T"), 1)),
        V("ValAnul", "VAREC"),
        T("HistAnul", "HISTO", 255),
        campoComplemento(),
    };
    e.checar = tamanhosMinimos({{13, "HISTORICO DA ANULAÇÃO", "HISTO"}});
    return e;
}

} // namespace legacy
