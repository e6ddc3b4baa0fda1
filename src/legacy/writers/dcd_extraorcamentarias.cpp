// XD 614 and XE 615: the month's extra-budget expenses and their reversals.
#include "catalogo_escritores.h"
#include "conta_tce.h"
#include "dcd_escritores.h"
#include "dcd_shapes.h"
#include "dm_gerar_arquivos.h"
#include "formatos_legados.h"
#include "funcoes_shell.h"

namespace legacy {

using namespace fmt;
using engine::RowReader;

dcd::ContaPagamento dcd::contaDoPagamento(const QString &balcoConta, const QString &banco, const QString &agencia,
                                          const QString &contac)
{
    if (balcoConta.left(4) == QLatin1String("3111"))
        return {QStringLiteral("9999"), QStringLiteral("999999"), QStringLiteral("9999999999")};
    return {banco, shell::PEGANUMERO(agencia), contac};
}

QString dcd::documentoPagamentoExtra(const QString &numero, const QString &tipo)
{
    if (tipo.trimmed() != QLatin1String("1"))
        return numero;
    const QString cheque = shell::ZeroEsquerda(6, numero);
    return cheque + shell::CalculaC3(cheque);
}

QString dcd::documentoEstornoExtra(const QString &cheque, const QString &id)
{
    return shell::ZeroEsquerda(20, fmt::soDigitos(cheque) ? cheque + shell::CalculaC3(cheque) : id);
}

namespace {

// The columns both kinds of apportionment carry: the payment's place, its
// account, its extra-budget account and its creditor.
const char *const kColunasPagamento =
    "U.ORGAO, U.UNIDADE, A.NEMPG, Z.CODIGO_ORG, Z.EMPRESA, D.BANCO, D.AGENCIA, D.CONTAC,\n"
    "    X.BALCO_TIPO AS COD_TCE, EXTRACT(YEAR FROM A.DATAE) AS ANO, EXTRACT(MONTH FROM A.DATAE) AS MES, R.DTLAN,\n"
    "    D.BALCO AS BALCO_CONTA, F.NOME, A.ANO_RESTO";

// An apportionment R of a commitment A with its bank account, its item, the
// item's extra-budget account, its entity and its creditor. The item and its
// account are the commitment's own database's: an item numbered alike under
// another database would pay the apportionment twice.
const char *const kJuncoesPagamento =
    "  FROM DESPES A\n"
    "  INNER JOIN RATEIO_PAGAMENTO R ON R.PKEMP = A.PKEMP\n"
    "  INNER JOIN DESCON D ON D.CONTA = R.CONTA\n"
    "  INNER JOIN DESDIS B ON B.FICHA = A.FICHA AND B.DB = A.DB\n"
    "  INNER JOIN EXTRA X ON X.EXTRA = B.FICHA AND X.DB = B.DB\n"
    "  INNER JOIN TABEMPRESA Z ON Z.EMPRESA = B.EMPRESA\n"
    "  INNER JOIN DESFOR F ON F.CODIF = A.CODIF\n"
    "  LEFT JOIN TABUNIDADE U ON U.PODER = D.PODERCC AND U.ORGAO = D.ORGAOCC AND U.UNIDADE = D.UNIDADECC\n";

} // namespace

Escritor dcd::XD_614()
{
    Escritor e = legacy::doCatalogo("XD_614");
    e.consulta = [](const ValoresExecucao &v) {
        const QString filtro = QStringLiteral("(B.EXTRA = 'S') AND (X.EXTRA LIKE '9%') AND Z.EMPRESA IN (%1) AND %2")
                                   .arg(v.marcadoresEntidades(), periodo(v, "R.DTLAN"));
        // A deduction ("DESCONTO" in the cheque number, any case) is written
        // with the document of its order's first payment (the lowest
        // apportionment of the same order, commitment and sub-commitment that
        // is no deduction, in any month). The first payments are grouped once
        // and the month's deductions meet their group by an inner join (one
        // hash of each side; every deduction's own key is a group); a key with
        // an empty part has no first payment. A payment without any cheque
        // text (cash, transfers) is a payment: compared without COALESCE its
        // NULL would be neither kind and the payment lost.
        const QString sql = QStringLiteral(
            "WITH PRIMEIRO AS (\n"
            "  SELECT R.ORDPG, R.PKEMP, R.NUMSUB,\n"
            "    IIF(R.ORDPG IS NULL OR R.PKEMP IS NULL OR R.NUMSUB IS NULL, NULL,\n"
            "      MIN(IIF(UPPER(COALESCE(R.CHEQN, '')) <> 'DESCONTO', R.ID, NULL))) AS ID_PAGAMENTO\n"
            "  FROM RATEIO_PAGAMENTO R\n"
            "  GROUP BY 1, 2, 3\n"
            "),\n"
            "PAGAMENTO AS (\n"
            "  SELECT %1, R.CHEQN, R.ID, R.ORDPGSEQ, CAST(0 AS NUMERIC(18, 2)) AS DESCO, R.VALOR\n"
            "%2"
            "  WHERE UPPER(COALESCE(R.CHEQN, '')) <> 'DESCONTO' AND %3\n"
            "  UNION ALL\n"
            "  SELECT %1, P.CHEQN, P.ID, P.ORDPGSEQ, R.VALOR AS DESCO, CAST(0 AS NUMERIC(18, 2)) AS VALOR\n"
            "%2"
            "  INNER JOIN PRIMEIRO G ON G.ORDPG IS NOT DISTINCT FROM R.ORDPG AND G.PKEMP IS NOT DISTINCT FROM R.PKEMP\n"
            "                       AND G.NUMSUB IS NOT DISTINCT FROM R.NUMSUB\n"
            "  LEFT JOIN RATEIO_PAGAMENTO P ON P.ID = G.ID_PAGAMENTO\n"
            "  WHERE UPPER(R.CHEQN) = 'DESCONTO' AND %3\n"
            ")\n"
            "SELECT ORGAO, UNIDADE, COD_TCE,\n"
            "  IIF(TRIM(COALESCE(CHEQN, '')) <> '', CHEQN, CAST(ORDPGSEQ AS VARCHAR(20))) AS ORDPGSQ,\n"
            "  CAST(IIF(TRIM(COALESCE(CHEQN, '')) <> '', '1', '2') AS VARCHAR(1)) AS TIPOPG,\n"
            "  CODIGO_ORG, EMPRESA, BANCO, AGENCIA, CONTAC, ANO, MES, DTLAN, BALCO_CONTA, NOME, ANO_RESTO,\n"
            "  MAX(ORDPGSEQ) AS ORDPG, SUM(DESCO) AS DESCO, SUM(VALOR) AS VALOR\n"
            "FROM PAGAMENTO\n"
            "GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16\n"
            "ORDER BY 1, 2, 3, 13, 4")
                                .arg(QLatin1String(kColunasPagamento), QLatin1String(kJuncoesPagamento), filtro);
        return Consulta{sql, v.entidadesParaLigar() + v.entidadesParaLigar()};
    };
    const auto conta = [](RowReader &r) {
        return contaDoPagamento(texto(r, "BALCO_CONTA"), texto(r, "BANCO"), texto(r, "AGENCIA"), texto(r, "CONTAC"));
    };
    e.campos = cabecalho(e.codigo) + QList<CampoEscritor>{
        campo("CodContaExtra", [](RowReader &r, const ValoresExecucao &) {
            return shell::ZeroEsquerda(9, shell::PEGANUMERO(texto(r, "COD_TCE")));
        }),
        campo("NumBanco", [conta](RowReader &r, const ValoresExecucao &) {
            return shell::CAMPOTEXTO(shell::ZeroEsquerda(4, conta(r).banco), 4);
        }),
        campo("NumAgencia", [conta](RowReader &r, const ValoresExecucao &) {
            return shell::CAMPOTEXTO(shell::ZeroEsquerda(6, conta(r).agencia), 6);
        }),
        campo("NumConta", [conta](RowReader &r, const ValoresExecucao &) {
            return shell::CAMPOTEXTO(shell::ZeroEsquerda(10, conta(r).conta), 10);
        }),
        campo("NumChequeDocBancario", [](RowReader &r, const ValoresExecucao &) {
            return shell::CAMPOTEXTO(documentoPagamentoExtra(texto(r, "ORDPGSQ"), texto(r, "TIPOPG")), 20);
        }),
        ExercicioMes("DtRefDoc"),
        T("NumDocCaixa", "ORDPG", 8),
        Data("DtDesp", "DTLAN"),
        V("ValDespTot", "VALOR"),
        V("ValDeduc", "DESCO"),
        Cru("TipoChequeDocBancario", "TIPOPG"),
        T("NomeCred", "NOME", 60),
        AnoMes("CompetDespExtra"),
        V("ValPagoPrincipal", "VALOR"),
        // The query has no interest or fines of its own: the whole payment
        // here as well would report it twice over its total (field 14).
        Fixo("ValPagoJurosMultas", QStringLiteral("0.00")),
    };
    e.checar = [](TDM_GerarArquivos &dm, RowReader &r) {
        dm.VerificaTamMin(17, QStringLiteral("NOME DO CREDOR"), texto(r, "NOME"), QString());
        const QString codTce = texto(r, "COD_TCE");
        const QString campoErro = QStringLiteral("BALCO: ") + codTce;
        const QString solucao = QStringLiteral("PARAMETRIZE PELO MENU RELACIONAMENTOS > EXTRA ORÇAMENTARIA");
        if (codTce.isEmpty()) {
            dm.ESCREVE_ERRO(6, campoErro, QStringLiteral("A CONTA NÃO FOI PARAMETRIZADA."), QStringLiteral("CAMPO VAZIO"), solucao);
            dm.STATUS_TXT = QStringLiteral("0");
        }
        if (texto(r, "ORDPGSQ").contains(QLatin1Char(','))) {
            dm.ESCREVE_ERRO(10, campoErro, QStringLiteral("."), QStringLiteral("CAMPO VAZIO"), solucao);
            dm.STATUS_TXT = QStringLiteral("0");
        }
    };
    e.acumular = [](TDM_GerarArquivos &dm, RowReader &r) { dm.CacheVALOR += numero(r, "VALOR"); };
    e.oficio = [](TDM_GerarArquivos &dm) { dm.ESCREVE_OFICIO(1, dm.CacheVALOR, QString()); };
    return e;
}

Escritor dcd::XE_615()
{
    Escritor e = legacy::doCatalogo("XE_615");
    // One line per apportionment: the item is the commitment's, of its
    // database, not every item numbered alike. The month's reversals are
    // found first and meet their apportionments by key.
    e.consulta = [](const ValoresExecucao &v) {
        return Consulta{
            QStringLiteral(
                "SELECT COALESCE(Z.CODAUDESP, Z.EMPRESA) AS ORGAO, B.ORGAO AS UNIDADE, Z.EMPRESA,\n"
                "  COALESCE(B.BALCO_TCE, B.BALCO) AS COD_TCE, D.BANCO, D.AGENCIA, D.CONTAC, R.CHEQN,\n"
                "  EXTRACT(YEAR FROM A.DATAE) AS ANO, EXTRACT(MONTH FROM A.DATAE) AS MES, R.DTLAN, R.ID, R.VALOR,\n"
                "  A.PRODU, B.CODLO, A.ANO_RESTO, A.DATAE\n"
                "FROM %3\n"
                "INNER JOIN RATEIO_PAGAMENTO R ON R.ID = RV.ID\n"
                "INNER JOIN DESPES A ON A.PKEMP = RV.PKEMP\n"
                "INNER JOIN DESCON D ON D.CONTA = R.CONTA\n"
                "INNER JOIN DESDIS B ON B.FICHA = A.FICHA AND B.DB = A.DB\n"
                "INNER JOIN TABEMPRESA Z ON Z.EMPRESA = B.EMPRESA\n"
                "WHERE (A.VADEM < 0) AND (B.EXTRA = 'S') AND Z.EMPRESA IN (%1) AND %2\n"
                "ORDER BY 1, 2, 12")
                .arg(v.marcadoresEntidades(), periodo(v, "A.DATAE"),
                     engine::records::dcd::rateiosDosEstornos(periodo(v, "XR.DATAE"))),
            v.entidadesParaLigar()};
    };
    e.campos = cabecalho(e.codigo) + QList<CampoEscritor>{
        // Written without quotes: a quote, CR or LF kept in the code would
        // break the line.
        campo("CodContaExtra", [](RowReader &r, const ValoresExecucao &v) {
            const QString conta =
                shell::RETORNA_BALCO(texto(r, "COD_TCE"), QStringLiteral("CE"), texto(r, "ANO_RESTO"), QString(), v.exercicio);
            return semQuebra(shell::ZeroEsquerda(9, conta));
        }),
        ZT("NumBanco", "BANCO", 4, 4),
        DZT("NumAgencia", "AGENCIA", 6, 6),
        campo("NumChequeDocBancario", [](RowReader &r, const ValoresExecucao &) {
            return shell::CAMPOTEXTO(documentoEstornoExtra(texto(r, "CHEQN"), texto(r, "ID")), 20);
        }),
        Data("DtEstornDespExtra", "DTLAN"),
        AnoMes("DtRefDoc"),
        // The manager in office on the day of the reversing commitment.
        campo("NomeRespEstorn", [](RowReader &r, TDM_GerarArquivos &dm) {
            return shell::CAMPOTEXTO(gestorNaData(r, dm, "CODLO", "DATAE").NOME, 40);
        }),
        T("JustifEstornDespExtra", "PRODU", 255),
    };
    e.checar = [](TDM_GerarArquivos &dm, RowReader &r) {
        dm.VerificaTamMin(13, QStringLiteral("NOME DO RESPONSAVEL PELO ESTORNO"), gestorNaData(r, dm, "CODLO", "DATAE").NOME, QString());
        dm.VerificaTamMin(14, QStringLiteral("JUSTIFICATIVA PARA O ESTORNO DA DESPESA EXTRA"), texto(r, "PRODU"), QString());
    };
    return e;
}

} // namespace legacy
