#include "grupos.h"

#include "dm_gerar_arquivos.h"
#include "formatos_legados.h"
#include "sql_pieces.h"

namespace legacy {

using namespace fmt;
using engine::RowReader;

namespace {

// Per diem paid in the month, one line per trip (liquidation) of the run's
// entities, with its first payment of the month: its order and month. Paid
// in several instalments or by several orders, a trip is still one line. The
// item is the commitment's, of its own database.
Escritor DA_805()
{
    Escritor e = declara("805", "DA.OUT", "DIÁRIAS", {"PR", "CA", "UG"}, {"-", "M", "E", "A"});
    e.consulta = [](const ValoresExecucao &v) {
        return Consulta{
            QStringLiteral(
                "WITH %1\n"
                "SELECT COALESCE(Z.CODAUDESP, Z.EMPRESA) AS ORGAO, C.ORGAO AS UNIDADE, Z.EMPRESA, D.CPF, D.PORTARIA,\n"
                "       D.DT_PORTARIA, EXTRACT(YEAR FROM P.DTPAG) AS ANO, EXTRACT(MONTH FROM P.DTPAG) AS MES,\n"
                "       D.MOTIVO, D.CIDADE, D.UF, D.DT_SAIDA, D.DT_CHEGADA, D.QTD, D.VLR_UNI, D.VLR_TOTAL,\n"
                "       B.DATAE AS DTEMP, B.NEMPG, P.NUMSUB, P.ORDPG\n"
                "FROM TCMCE_DIARIA D\n"
                "INNER JOIN VIEWLIQ A ON A.PKEMP = D.PKEMP AND A.NUMSUB = D.NUMSUB\n"
                "INNER JOIN PRIMEIRO_PAGAMENTO P ON P.PKEMP = A.PKEMP AND P.NUMLIQ = A.NUMSUB\n"
                "INNER JOIN DESPES B ON B.PKEMP = A.PKEMP\n"
                "INNER JOIN DESDIS C ON C.FICHA = B.FICHA AND C.DB = B.DB\n"
                "INNER JOIN TABEMPRESA Z ON Z.EMPRESA = C.EMPRESA\n"
                "WHERE %2 AND Z.EMPRESA IN (%3) AND (C.EXTRA = 'N')\n"
                "ORDER BY 1, 2, 6, 18, 19")
                .arg(engine::sql::primeiroPagamentoDaLiquidacao(v.diaInicialSql(), v.diaFinalSql()), periodo(v, "A.DATAE"),
                     v.marcadoresEntidades()),
            v.entidadesParaLigar()};
    };
    e.campos = inicio(e.codigo) + QList<CampoEscritor>{
        ZT("CodOrg", "ORGAO", 2, 2),
        ZT("CodUnidOrc", "UNIDADE", 2, 2),
        DT_("NumCpfAgentPubli", "CPF", 11),
        T("NumPortDiaria", "PORTARIA", 10),
        Data("DtPortDiaria", "DT_PORTARIA"),
        AnoMes("DtRefDoc"),
        T("DescrMotivoDiaria", "MOTIVO", 255),
        T("NomeCidadDestDiaria", "CIDADE", 40),
        T("UfDestEstadDiaria", "UF", 2),
        Data("DtIniDiaria", "DT_SAIDA"),
        Data("DtFimDiaria", "DT_CHEGADA"),
        V("NumDiarias", "QTD", 1),
        V("ValUnitDiarias", "VLR_UNI"),
        V("ValTotDiarias", "VLR_TOTAL"),
        Data("DtEmissNotaEmp", "DTEMP"),
        DZT("NumNotaEmp", "NEMPG", 8, 8),
        ZT("NumSubEmp", "NUMSUB", 3, 3),
        DT_("NumNotaPag", "ORDPG", 8),
    };
    const auto tamanhos = tamanhosMinimos({
        {10, "DESCRIÇÃO DO MOTIVO DA DIÁRIA", "MOTIVO"},
        {11, "NOME DA CIDADE DESTINO DA DIÁRIA", "CIDADE"},
    });
    e.checar = [tamanhos](TDM_GerarArquivos &dm, RowReader &r) {
        const QString portaria = texto(r, "PORTARIA");
        if (portaria.trimmed().isEmpty()) {
            dm.ESCREVE_ERRO(7, QStringLiteral("EMPENHO: ") + texto(r, "NEMPG") + QStringLiteral(" - ENTIDADE: ") + texto(r, "EMPRESA"),
                            QStringLiteral("Numero da Portaria da Diária não foi Informado."), portaria,
                            QStringLiteral("Verifique a Diária no Sistema de Tavrin > Liquidação ou no Menu Cadastro > "
                                           "Diárias deste Sistema."));
            dm.STATUS_TXT = QStringLiteral("0");
        }
        tamanhos(dm, r);
    };
    return e;
}

// Federal ("1721...") and state ("1722...") transfers received in the month
// on a bank account, one line per entry. The granting body's name comes
// from the unit of the expense item that has the entry's item number, in
// the entry's database (where the number is one item).
Escritor TF_807()
{
    Escritor e = declara("807", "TF.OUT", "TRANSFERÊNCIAS FEDERAIS E ESTADUAIS", {"PR", "--", "--"}, {"-", "-", "E", "A"});
    e.consulta = [](const ValoresExecucao &v) {
        return Consulta{
            QStringLiteral(
                "SELECT E.EMPRESA, D.FUNCAO, R.CODRE, A.NLANC, EXTRACT(YEAR FROM A.DTLAN) AS ANO,\n"
                "       EXTRACT(MONTH FROM A.DTLAN) AS MES, A.HISTO, C.BANCO, C.AGENCIA, C.CONTAC, T.NOME AS NOMEORGAO,\n"
                "       CAST('1' AS VARCHAR(1)) AS TIPOTRANSF, A.DTLAN AS DATAREF, A.DTREC AS DATAINI, A.DTREC AS DATAFIM,\n"
                "       '' AS ORGAOREP, '' AS NUMCONV, '' AS NUMOBRA,\n"
                "       SUM(R.TOTOR) AS VALORPREV, SUM(A.VAREC) AS VALORCONT\n"
                "FROM RECEIT A\n"
                "LEFT JOIN RECDIS R ON R.FICHA = A.FICHA AND R.DB = A.DB\n"
                "LEFT JOIN TABEMPRESA E ON E.EMPRESA = R.EMPRESA\n"
                "LEFT JOIN ORGAO_PRESTACAO O ON O.CODIGO_ORG = E.CODIGO_ORG\n"
                "LEFT JOIN DESCON C ON C.CONTA = A.CONTA\n"
                "LEFT JOIN DESORC D ON D.FICHA = A.FICHA AND D.DB = A.DB\n"
                "LEFT JOIN TABUNIDADE T ON T.PODER = D.PODER AND T.ORGAO = D.ORGAO AND T.UNIDADE = D.UNIDADE\n"
                "WHERE (R.EXTRA = 'N') AND %1 AND R.EMPRESA IN (%2) AND (A.VAREC > 0)\n"
                "  AND ((R.CODRE LIKE '1721%') OR (R.CODRE LIKE '1722%')) AND (C.BANCO <> '000')\n"
                "GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18\n"
                "ORDER BY 4")
                .arg(periodo(v, "A.DTLAN"), v.marcadoresEntidades()),
            v.entidadesParaLigar()};
    };
    // "FED" or "EST" by the revenue code, then the entry, the exercise and
    // the run's month written together.
    const CampoEscritor identificacao = campo("CodIdentTransfMunic", [](RowReader &r, const ValoresExecucao &v) {
        const QString origem = texto(r, "CODRE").startsWith(QLatin1String("1721")) ? QStringLiteral("FED") : QStringLiteral("EST");
        return shell::CAMPOTEXTO(origem + shell::STRZERO(texto(r, "NLANC") + v.exercicio + v.VarMes, 12), 15);
    });
    e.campos = {
        Registro(e.codigo, "TipoDoc"),
        Municipio("MuniCod"),
        identificacao,
        campo("DtRefDoc", [](RowReader &r, const ValoresExecucao &) { return texto(r, "ANO") + shell::STRZERO(texto(r, "MES"), 2); }),
        campo("CodNatReceitIdentTransf", [](RowReader &r, const ValoresExecucao &) {
            return shell::CAMPOTEXTO(shell::PEGANUMERO(texto(r, "CODRE")) + QStringLiteral("000"), 15);
        }),
        T("FuncGovVinculTransf", "FUNCAO", 2),
        campo("TipoTransf", [](RowReader &r, const ValoresExecucao &) { return semQuebra(texto(r, "TIPOTRANSF")); }),
        T("NomeOrgCedent", "NOMEORGAO", 60),
        T("DescrObjTransf", "HISTO", 255),
        ZT("NumBanco", "BANCO", 4, 4),
        DZT("NumAgencia", "AGENCIA", 6, 6),
        Data("DtCelebrConvenRepass", "DATAREF"),
        Data("DtIniVigenConvenRepass", "DATAINI"),
        Data("DtFimVigenConvenRepass", "DATAFIM"),
        V("ValTotPrevConvenRepass", "VALORPREV"),
        V("ValContraMunicConvenRepass", "VALORCONT"),
    };
    e.checar = tamanhosMinimos({
        {8, "NOME OU RAZÃO SOCIAL DO ORGÃO", "NOMEORGAO"},
        {9, "DESCRIÇÃO DO OBJETO DE TRANSFERENCIA", "HISTO"},
    });
    // The cover letter lists every file on the media: the transfers' file
    // gets its row (order 1, no total) like the others.
    return e;
}

} // namespace

// Writers of other records.
QList<Escritor> escritoresOUT()
{
    return {DA_805(), TF_807()};
}

} // namespace legacy
