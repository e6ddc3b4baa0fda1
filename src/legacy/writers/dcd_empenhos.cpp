// DCD writers of the commitment side: commitment notes, invoices, invoice
// items and liquidations.
#include "dcd_escritores.h"
#include "dcd_shapes.h"
#include "dm_gerar_arquivos.h"
#include "formatos_legados.h"
#include "sql_pieces.h"

namespace legacy {

using namespace fmt;
using engine::RowReader;

namespace {

// Shared by the creditor checks of NE 601: document, address, municipality and state.
const QString kS1 = QStringLiteral(
    "INFORME NO MODULO \"TAVRIN\" CADASTRO DE FORNECEDOR. CASO SEJA UM PAGAMENTO DE FOLHA OU DIÁRIA, INFORMAR O "
    "CÓDIGO DA CATEG. ECONÔMICA EM - RELACIONAMENTOS > FOLHA DE PAGAMENTO");

// Joins the unit of a budget item, where item is the alias the query gave that item, so the text
// must follow the join that defines the alias. Being a LEFT JOIN, it keeps rows whose unit is not
// registered, with ORGAO and UNIDADE NULL. The closing line break separates it from the clause
// pasted after it.
QString unidadeDoItem(const char *item)
{
    return QStringLiteral("LEFT JOIN TABUNIDADE U ON U.PODER = %1.PODER AND U.ORGAO = %1.ORGAO AND U.UNIDADE = %1.UNIDADE\n")
        .arg(QLatin1String(item));
}

} // namespace

// The match is exact: "or" in lower case, like an unknown code, falls through to the empty text.
QString dcd::modalidadeEmpenho(const QString &tpem)
{
    if (tpem == QLatin1String("OR"))
        return QStringLiteral("O");
    if (tpem == QLatin1String("GL"))
        return QStringLiteral("G");
    if (tpem == QLatin1String("ES"))
        return QStringLiteral("E");
    return {};
}

// The order of the tests decides the result. A blank tender number gives "F" whatever licit says;
// only then do the initials count. With number "12", "INEX" gives "I", " dispensa " gives "F" and
// "PREGAO" gives "D". The initials are tested as they stand, in capitals and without trimming,
// while DISPENSA is compared trimmed and in upper case.
QString dcd::tipoProcesso(const QString &numlic, const QString &licit)
{
    if (numlic.trimmed().isEmpty())
        return QStringLiteral("F");
    if (licit.startsWith(QLatin1Char('I')))
        return QStringLiteral("I");
    if (licit.startsWith(QLatin1Char('L')))
        return QStringLiteral("L");
    if (licit.trimmed().toUpper() == QLatin1String("DISPENSA"))
        return QStringLiteral("F");
    return QStringLiteral("D");
}

// Only types "6" and "7" are taken from the query, each with a fixed document in place of the
// creditor's own. For any other type the length of the document decides, so the "1" or "2" that NE
// 601's query computes does not matter here.
dcd::Credor dcd::documentoCredor(const QString &tipoEmp, const QString &insmf)
{
    const QString tipo = tipoEmp.trimmed();
    if (tipo == QLatin1String("6"))
        return {QStringLiteral("6"), QStringLiteral("66666666666")};
    if (tipo == QLatin1String("7"))
        return {QStringLiteral("7"), QStringLiteral("77777777777")};
    const QString doc = shell::PEGANUMERO(insmf);
    // 14 digits give "1" and 11 give "2". No digits at all also give "2" with an empty document,
    // which NE 601 then reports as missing.
    return {doc.size() > 11 ? QStringLiteral("1") : QStringLiteral("2"), doc};
}

// Keeps the four electronic-invoice fields consistent: either the authorisation and key are both
// taken from the row, or both are "0". Their values are complete as returned, since NF 602 writes
// them without further layout.
dcd::NotaEletronica dcd::notaEletronica(const QString &tipoNf, const QString &autorizacao, const QString &chave)
{
    // Two quote characters, the layout's empty quoted field, and not an empty string.
    const QString vazio = QStringLiteral("\"\"");
    if (tipoNf.trimmed() == QLatin1String("1"))
        return {QStringLiteral("1"), digitosSemZeros(autorizacao), shell::PEGANUMERO(chave), vazio};
    return {QStringLiteral("2"), QStringLiteral("0"), QStringLiteral("0"), vazio};
}

// Writes one line per commitment of the period, summing VADEM as the rows pass so that oficio can
// write the total. The fields and the checks both get the creditor's document from
// documentoCredor, so what is checked is what was written.
Escritor dcd::NE_601()
{
    Escritor e = declara("601", "NE.DCD", "NOTAS DE EMPENHOS", {"PR", "CA", "UG"}, {"-", "M", "-", "A"});
    e.consulta = [](const ValoresExecucao &v) {
        // The number is pasted without quotes because it is compared with a year from EXTRACT;
        // going through toInt leaves nothing but digits in the query.
        const QString ano = QString::number(v.exercicio.toInt());
        // An entity without its own authoriser falls back on the expense
        // authoriser in office on the commitment's day, the first registered.
        const QString gestor = QStringLiteral(
            "(SELECT FIRST 1 G.CPF FROM TCMCE_GEST G WHERE G.TIPO = '1'\n"
            "   AND (G.DT_INICIO IS NULL OR G.DT_INICIO <= DP.DATAE) AND (G.DT_FIM IS NULL OR G.DT_FIM >= DP.DATAE)\n"
            "   ORDER BY G.PK_TCMCE_GEST)");
        // An opened IIF that each use completes with its value and the closing parenthesis.
        // Tenders dated before the exercise lose their number, date, kind and process number
        // together: in exercise 2023 a tender of November 2022 gives NULL, and tipoProcesso then
        // answers "F". A tender without a date keeps its values, because the comparison with NULL
        // is not true.
        const QString antesDoExercicio = QStringLiteral("IIF(EXTRACT(YEAR FROM LIC.DATAE) < %1, NULL, ").arg(ano);
        return Consulta{
            QStringLiteral(
                "SELECT U.ORGAO, U.UNIDADE, DP.DATAE,\n"
                "  CAST(CASE WHEN SUBSTRING(DP.CATEC FROM 5 FOR 2) = '14' THEN '7'\n"
                "       WHEN SUBSTRING(DP.CATEC FROM 1 FOR 3) = '3.1' AND SUBSTRING(DP.CATEC FROM 1 FOR 9) <> '3.1.90.13' THEN '6'\n"
                "       WHEN DF.FK_DESFOR_TIPO = 1 THEN '1' WHEN DF.FK_DESFOR_TIPO = 2 THEN '2' ELSE '' END AS VARCHAR(1)) AS TIPO_EMP,\n"
                "  DP.NEMPG, DP.TPEM, DP.PRODU, DP.VADEM, DP.SATUA, DP.CATEC, DP.CODOBRA,\n"
                "  DD.FUNCAO, DD.SUBFUNCAO, DD.PROGRAMA, DD.ACAO,\n"
                "  SUBSTRING(DD.PROJATIV FROM 1 FOR 1) AS PROJTIP, SUBSTRING(DD.PROJATIV FROM 2 FOR 3) AS PROJATIV,\n"
                "  DD.FONRO AS ESPECFONTE, NULLIF(DD.COMPFR_STN, 0) AS FCO,\n"
                "  EXTRACT(YEAR FROM DP.DATAE) AS ANO, EXTRACT(MONTH FROM DP.DATAE) AS MES,\n"
                "  (COALESCE(DP.SATUA, 0) + COALESCE(DP.VADEM, 0)) AS ANTERIOR,\n"
                "  IIF(CT.PK_CONTRATOS IS NULL, NULL, COALESCE(TE.CPF_AUTORID, %1)) AS CPF_AUTORID,\n"
                "  COALESCE(TE.CPF_ORDENA, %1) AS CPF_ORDENA,\n"
                "  CT.CONTRATONUM, CT.DTASSI,\n"
                "  %2LIC.NUMLIC) AS NUMLIC, %2LIC.DATAE) AS DTLICITACAO, %2DP.LICIT) AS LICIT,\n"
                "  %2LIC.ANO || LIC.NUMERO || ML.SIGLAMOD) AS NUMPROC,\n"
                "  DF.INSMF, DF.NOME, DF.ENDER, DF.TELEF, DF.CEP, DF.CEPCI, DF.UF, CO.DATAINI, TE.EMPRESA\n"
                "FROM DESPES DP\n"
                "INNER JOIN DESDIS DD ON DD.PK_DESDIS = DP.FK_DESDIS\n"
                "INNER JOIN TABEMPRESA TE ON TE.EMPRESA = DD.EMPRESA\n"
                "INNER JOIN DESFOR DF ON DF.PK_DESFOR = DP.FK_DESFOR\n"
                "LEFT JOIN CONTRATOS CT ON CT.PK_CONTRATOS = DP.FK_CONTRATOS\n"
                "LEFT JOIN CADLICITACAO CLIC ON CLIC.PK_CADLICITACAO = DP.FK_CADLICITACAO\n"
                "LEFT JOIN CADLIC LIC ON LIC.PK_CADLIC = CLIC.FK_CADLIC\n"
                "LEFT JOIN CADOBRA CO ON CO.SEQUENCIAL = DP.CODOBRA AND CO.DB = DP.DB\n"
                "LEFT JOIN MODLICANO MA ON MA.PK_MODLICANO = LIC.FK_MODLICANO\n"
                "LEFT JOIN MODLIC ML ON ML.PK_MODLIC = MA.FK_MODLIC\n"
                "%3"
                "WHERE TE.EMPRESA IN (%4) AND (DP.VADEM > 0) AND (DD.EXTRA = 'N') AND %5\n"
                "ORDER BY 1, 2, 3, 4")
                .arg(gestor, antesDoExercicio, unidadeDoItem("DD"), v.marcadoresEntidades(), periodo(v, "DP.DATAE")),
            v.entidadesParaLigar()};
    };
    // Captures nothing, so the two fields and the check can each keep a copy and work it out again
    // from the row they are given.
    const auto credor = [](RowReader &r) { return documentoCredor(texto(r, "TIPO_EMP"), texto(r, "INSMF")); };
    // The position in this list matters to the checks below, whose numbers follow it: the history
    // is 17 and the creditor's document, eleven fields later, is 28. Adding or moving a field
    // means renumbering them.
    e.campos = cabecalho("601") + QList<CampoEscritor>{
        Data("DtEmissNotaEmp", "DATAE"),
        DZT("NumNotaEmp", "NEMPG", 8, 8),
        AnoMes("DtRefDoc"),
    } + Programatica(kNomesProgramatica) + QList<CampoEscritor>{
        campo("CodElemenDesp", [](RowReader &r, const ValoresExecucao &) {
            return shell::CAMPOTEXTO(shell::ZeroEsquerda(8, shell::PEGANUMERO(texto(r, "CATEC")).left(6) + QStringLiteral("00")), 8);
        }),
    } + FonteAspas("CodGrupFont", "CodEspecFont", "ESPECFONTE") + QList<CampoEscritor>{
        Fixo("CodIdentTransfMunic", QStringLiteral("\"\"")),
        campo("ModNotaEmp", [](RowReader &r, const ValoresExecucao &) {
            return shell::CAMPOTEXTO(modalidadeEmpenho(texto(r, "TPEM")), 1);
        }),
        T("HistNotaEmp", "PRODU", 510),
        V("ValAntSaldoDota", "ANTERIOR"),
        V("ValEmp", "VADEM"),
        V("ValAtualSaldoDota", "SATUA"),
        DQ("NumCpfGestRespFirmContrat", "CPF_AUTORID"),
        DQ("NumContrat", "CONTRATONUM"),
        Data("DtContratFirm", "DTASSI"),
        campo("NumProc", [](RowReader &r, const ValoresExecucao &) { return aspas(semQuebra(texto(r, "NUMPROC"))); }),
        Data("DtAtuac", "DTLICITACAO"),
        campo("TipoProc", [](RowReader &r, const ValoresExecucao &) {
            // A NULL tender number reads as empty text, which is how commitments without a tender
            // of this exercise arrive at "F".
            return shell::CAMPOTEXTO(tipoProcesso(texto(r, "NUMLIC"), texto(r, "LICIT")), 1);
        }),
        campo("TipoDocIdentCred", [credor](RowReader &r, const ValoresExecucao &) { return shell::CAMPOTEXTO(credor(r).tipo, 1); }),
        campo("DadosDocIdentCred", [credor](RowReader &r, const ValoresExecucao &) { return shell::CAMPOTEXTO(credor(r).documento, 25); }),
        T("NomeCred", "NOME", 60),
        T("EnderCred", "ENDER", 255),
        DQ("NumTelCred", "TELEF"),
        T("NumCepCred", "CEP", 8),
        T("NomeMunicCred", "CEPCI", 30),
        T("UfEnderCred", "UF", 2),
        Data("DtIniObraServ", "DATAINI"),
        campo("TipoObraServ", [](RowReader &r, const ValoresExecucao &) {
            // The kind follows from the work's code alone, so this field and NumObraServ are
            // filled or empty together.
            return aspas(texto(r, "CODOBRA").isEmpty() ? QString() : QStringLiteral("O"));
        }),
        campo("NumObraServ", [](RowReader &r, const ValoresExecucao &) { return aspas(semQuebra(texto(r, "CODOBRA"))); }),
        DQ("CpfOrdenDesp", "CPF_ORDENA"),
        Fixo("DtInstruJurParc", QStringLiteral("0")),
        Fixo("NumInstruJurPar", QStringLiteral("\"\"")),
        Fixo("TipoInstruJurPar", QStringLiteral("\"\"")),
        campo("CodComplemFont", [](RowReader &r, const ValoresExecucao &) { return aspas(shell::ZeroEsquerda(4, texto(r, "FCO"))); }),
    };
    e.acumular = [](TDM_GerarArquivos &dm, RowReader &r) { dm.CacheVALOR += numero(r, "VADEM"); };
    // Every check runs even after one has failed, so the user gets the whole list at once: a
    // creditor without address and state yields error rows 30 and 34. The commitment and entity in
    // campoErro tell which record to correct.
    e.checar = [credor](TDM_GerarArquivos &dm, RowReader &r) {
        const QString campoErro = QStringLiteral("EMPENHO: ") + texto(r, "NEMPG") + QStringLiteral(" - ENTID.: ") + texto(r, "EMPRESA");
        const QString nome = texto(r, "NOME");
        // Acts only when vazio is true. Besides writing the row it sets STATUS_TXT to "0", and no
        // later check sets it back.
        const auto falta = [&](int seq, bool vazio, const QString &erro, const QString &solucao) {
            if (!vazio)
                return;
            dm.ESCREVE_ERRO(seq, campoErro, erro, QStringLiteral("CAMPO VAZIO"), solucao);
            dm.STATUS_TXT = QStringLiteral("0");
        };
        // Tests the document as written, so payroll and the other fixed-document type cannot fail
        // here, even when INSMF is empty.
        falta(28, credor(r).documento.isEmpty(), QStringLiteral("CNPJ/CPF DO FORNECEDOR NÃO INFORMADO. NOME FORN.:") + nome, kS1);
        falta(30, texto(r, "ENDER").isEmpty(), QStringLiteral("ENDEREÇO DO FORNECEDOR NÃO INFORMADO. NOME FORN.:") + nome, kS1);
        falta(33, texto(r, "CEPCI").isEmpty(), QStringLiteral("CEP DO FORNECEDOR NÃO INFORMADO. NOME FORN.:") + nome, kS1);
        falta(34, texto(r, "UF").isEmpty(), QStringLiteral("UF DO FORNECEDOR NÃO INFORMADO. NOME FORN.:") + nome, kS1);
        falta(17, texto(r, "PRODU").isEmpty(), QStringLiteral("HISTÓRICO DO EMPENHO NÃO INFORMADO."),
              QStringLiteral("INFORME NO MODULO \"TAVRIN\" > DESPESAS > EMPENHO."));
        // The minimum-length checks come in addition to the emptiness checks; an empty history
        // goes through both.
        dm.VerificaTamMin(17, QStringLiteral("HISTORICO DA NOTA DE EMPENHO - ") + campoErro, texto(r, "PRODU"),
                          QStringLiteral("INFORME UM HISTORICO DESTE EMPENHO NO MODULO \"TAVRIN\" > DESPESAS > EMPENHO."));
        dm.VerificaTamMin(29, QStringLiteral("NOME OU RAZÃO SOCIAL DO CREDOR - ") + campoErro, nome, QString());
        dm.VerificaTamMin(30, QStringLiteral("ENDEREÇO COMPLETO DO CREDOR - ") + campoErro, texto(r, "ENDER"), QString());
    };
    e.oficio = [](TDM_GerarArquivos &dm) { dm.ESCREVE_OFICIO(1, dm.CacheVALOR, QString()); };
    return e;
}

// Writes the invoices entered in the period, each with the liquidation of the same commitment and
// sub number. The total in the office row is the sum of VALOR.
Escritor dcd::NF_602()
{
    Escritor e = declara("602", "NF.DCD", "NOTAS FISCAIS", {"PR", "CA", "UG"}, {"-", "M", "-", "-"});
    e.consulta = [](const ValoresExecucao &v) {
        // The inner joins drop an invoice that has no matching liquidation. TIPONF is '1' for one
        // exact model text; any other model, and NULL too, gives '2', which later empties the
        // authorisation and key. DISTINCT removes rows alike in every column selected. ORDER BY
        // counts columns, here body, unit, commitment and invoice number, so a column inserted
        // before them changes the order.
        return Consulta{
            QStringLiteral(
                "SELECT DISTINCT U.ORGAO, U.UNIDADE, C.DATAE AS DATA, Z.EMPRESA, C.NEMPG, V.DATAE AS DTPAG, A.NOTA,\n"
                "  SUBSTRING(A.CONTROLE FROM 1 FOR 1) AS CONTROLE,\n"
                "  CAST(IIF(A.MODELO_NF = 'NF-E (ICMS)', '1', '2') AS VARCHAR(1)) AS TIPONF,\n"
                "  EXTRACT(YEAR FROM A.DTLAN) AS ANO, EXTRACT(MONTH FROM A.DTLAN) AS MES,\n"
                "  B.INSMF, B.INEST, COALESCE(B.UF, 'CE') AS UF, A.CHAVE_NOTA, A.NFE_AUTORIZACAO, A.DTLAN AS EMISSAO,\n"
                "  COALESCE(A.VALOR, 0) AS VALOR, COALESCE(A.VLR_DESCONTO, 0) AS VLR_DESCONTO,\n"
                "  COALESCE(A.ISS_DESTACADO, 0) AS ISS_DESTACADO\n"
                "FROM NOTA A\n"
                "INNER JOIN DESPES C ON C.PKEMP = A.PKEMP\n"
                "INNER JOIN DESFOR B ON B.CODIF = C.CODIF\n"
                "INNER JOIN DESDIS D ON D.FICHA = C.FICHA AND D.DB = C.DB\n"
                "INNER JOIN TABEMPRESA Z ON Z.EMPRESA = D.EMPRESA\n"
                "INNER JOIN VIEWLIQ V ON V.PKEMP = A.PKEMP AND V.NUMSUB = A.NUMSUB\n"
                "%1"
                "WHERE %2 AND (D.EXTRA = 'N') AND (A.VALOR > 0) AND Z.EMPRESA IN (%3) AND A.NOTA <> '000000000000'\n"
                "ORDER BY 1, 2, 5, 7")
                .arg(unidadeDoItem("D"), periodo(v, "A.DTLAN"), v.marcadoresEntidades()),
            v.entidadesParaLigar()};
    };
    // Shared by the four electronic fields and the check, so the key whose length is tested is the
    // key on the line.
    const auto eletronica = [](RowReader &r) {
        return notaEletronica(texto(r, "TIPONF"), texto(r, "NFE_AUTORIZACAO"), texto(r, "CHAVE_NOTA"));
    };
    // An invoice without a control letter is written as "V", the default that IF 603's query also
    // gives to a NULL CONTROLE. The two must agree, or an invoice and its items would carry
    // different types.
    const auto tipo = [](RowReader &r) {
        const QString c = texto(r, "CONTROLE");
        return c.isEmpty() ? QStringLiteral("V") : c;
    };
    e.campos = cabecalho("602") + QList<CampoEscritor>{
        Data("DtEmissNotaEmp", "DATA"),
        DZT("NumNotaEmp", "NEMPG", 8, 8),
        Data("DtLiqDesp", "DTPAG"),
        campo("TipoNf", [tipo](RowReader &r, const ValoresExecucao &) { return shell::CAMPOTEXTO(tipo(r), 1); }),
        DT_("NumNf", "NOTA", 15),
        AnoMes("DtRefDoc"),
        Fixo("SerieSeloTransit", QStringLiteral("\"\"")),
        Fixo("NumSeloTransit", QStringLiteral("\"\"")),
        Fixo("NumSerieSeloAutentic", QStringLiteral("\"\"")),
        DT_("NumForm", "NOTA", 255),
        Data("DtLimitExpedNf", "DTPAG"),
        DT_("NumCgfEmit", "INEST", 16),
        T("UfEmit", "UF", 2),
        Data("DtEmissNf", "EMISSAO"),
        V("ValLiquido", "VALOR"),
        V("ValTotDescon", "VLR_DESCONTO"),
        V("ValBruto", "VALOR"),
        V("ValAliqIss", "ISS_DESTACADO"),
        V("ValBaseCalcIss", "VALOR"),
        campo("TipoEmissNf", [eletronica](RowReader &r, const ValoresExecucao &) { return eletronica(r).tipo; }),
        campo("NumProtocAutorizNfe", [eletronica](RowReader &r, const ValoresExecucao &) { return eletronica(r).autorizacao; }),
        campo("ChaveAcessNfe", [eletronica](RowReader &r, const ValoresExecucao &) { return eletronica(r).chave; }),
        campo("CodVerifNfe", [eletronica](RowReader &r, const ValoresExecucao &) { return eletronica(r).verificacao; }),
        DT_("NumCnpjCpfEmit", "INSMF", 14),
    };
    e.acumular = [](TDM_GerarArquivos &dm, RowReader &r) { dm.CacheVALOR += numero(r, "VALOR"); };
    // Checked after the line, so that the error row shows this invoice's line.
    e.checar = [eletronica](TDM_GerarArquivos &dm, RowReader &r) {
        const QString controle = texto(r, "CONTROLE");
        const QString campoErro = QStringLiteral("EMPENHO: ") + texto(r, "NEMPG") + QStringLiteral(" - ENTIDADE: ") + texto(r, "EMPRESA");
        // controle holds one character at most, so the search in the text works as a test of
        // membership: "B" is an error, "S" is not. Empty is accepted because the line shows "V"
        // for it.
        if (!controle.isEmpty() && !QStringLiteral("S,M,A,P,X,V").contains(controle)) {
            dm.ESCREVE_ERRO(9, campoErro, QStringLiteral("O TIPO DA NF ESTA INCORRETA."), controle,
                            QStringLiteral("INFORME NO MODULO \"TAVRIN\" > LIQUIDAÇÃO O TIPO CERTO PARA A NF DESTE EMPENHO."));
            dm.STATUS_TXT = QStringLiteral("0");
        }
        const QString chave = eletronica(r).chave;
        // The type has to be tested first: other invoices carry the key "0", whose single digit
        // would fail the length test every time. For type "1", a key of 43 digits or an absent one
        // is reported, with the digits found as the value to correct.
        if (texto(r, "TIPONF").trimmed() == QLatin1String("1") && chave.size() < 44) {
            dm.ESCREVE_ERRO(27, campoErro,
                            QStringLiteral("O NUMERO DA CHAVE DE ACESSO DA NFE ESTA INCORRETA. ESTE CAMPO DEVE CONTER 44 DIGITOS."),
                            chave, QStringLiteral("INFORME NO MODULO \"TAVRIN\" A CHAVE DE ACESSO CERTA PARA A NF DESTE EMPENHO."));
            dm.STATUS_TXT = QStringLiteral("0");
        }
    };
    e.oficio = [](TDM_GerarArquivos &dm) { dm.ESCREVE_OFICIO(1, dm.CacheVALOR, QString()); };
    return e;
}

// Writes the items of the invoices, one line per item. It repeats the invoice conditions of NF 602
// (period, positive value, number other than zeros, entities), so a change to them belongs in both
// queries. It sets no sum, check or office row of its own.
Escritor dcd::IF_603()
{
    Escritor e = declara("603", "IF.DCD", "ITENS DAS NOTAS FISCAIS", {"PR", "CA", "UG"}, {"-", "M", "-", "-"});
    e.consulta = [](const ValoresExecucao &v) {
        // Items hang on the liquidation, not on the invoice: they are found by commitment and sub
        // number. Those with no positive quantity are left out. ITEM is among the selected
        // columns, so DISTINCT does not merge two equal products with different item numbers. The
        // unquoted alias CodNCM is folded to upper case by the database, which is why the field
        // below reads CODNCM.
        return Consulta{
            QStringLiteral(
                "SELECT DISTINCT U.ORGAO, U.UNIDADE, C.DATAE AS EMISSAO, V.DATAE AS DTPAG, C.NEMPG,\n"
                "  COALESCE(SUBSTRING(A.CONTROLE FROM 1 FOR 1), 'V') AS TIPO, A.NOTA, A.NOTA AS NOTA_ORDEM, I.ITEM, I.DESCR,\n"
                "  I.UND, I.QTD, I.CADPRO AS CodNCM, I.VLUNIT, I.VLTOTAL\n"
                "FROM NOTA A\n"
                "INNER JOIN DESPES C ON C.PKEMP = A.PKEMP\n"
                "INNER JOIN VIEWLIQ_ITEM I ON I.PKEMP = A.PKEMP AND I.NUMLIQ = A.NUMSUB\n"
                "INNER JOIN VIEWLIQ V ON V.PKEMP = I.PKEMP AND V.NUMSUB = I.NUMLIQ\n"
                "INNER JOIN DESDIS D ON D.FICHA = C.FICHA AND D.DB = C.DB\n"
                "INNER JOIN TABEMPRESA Z ON Z.EMPRESA = D.EMPRESA\n"
                "%1"
                "WHERE %2 AND (D.EXTRA = 'N') AND (A.VALOR > 0) AND Z.EMPRESA IN (%3) AND A.NOTA <> '000000000000'\n"
                "  AND (I.QTD > 0)\n"
                "ORDER BY 1, 2, 5, 8, 9")
                .arg(unidadeDoItem("D"), periodo(v, "A.DTLAN"), v.marcadoresEntidades()),
            v.entidadesParaLigar()};
    };
    // The unit price takes six decimals where the other values keep the default. With two, 10.00
    // split over three units would read 3.33 and multiply back to 9.99.
    e.campos = cabecalho("603") + QList<CampoEscritor>{
        Data("DtEmissNotaEmp", "EMISSAO"),
        DZT("NumNotaEmp", "NEMPG", 8, 8),
        Data("DtLiqDesp", "DTPAG"),
        T("TipoNf", "TIPO", 1),
        DT_("NumNf", "NOTA", 15),
        ZT("NumItemNf", "ITEM", 4, 4),
        T("DescrItem", "DESCR", 510),
        T("UnidMedidItem", "UND", 10),
        V("QuantItem", "QTD"),
        V("ValUnitItem", "VLUNIT", 6),
        V("ValTotItem", "VLTOTAL"),
        T("CodNcm", "CODNCM", 8),
    };
    return e;
}

// Names the entry of dm.totais that LQ 612 fills and FP 958 reads: "AN" gives
// "ValorCampo17Arq612_AN". An unknown type gives empty text, which a caller must test before using
// it as a key.
QString dcd::totalFolha(const QString &tipo)
{
    static const QStringList tipos = {"AN", "AC", "AD", "IN", "IC", "ID", "PN", "PC", "PD"};
    return tipos.contains(tipo) ? QStringLiteral("ValorCampo17Arq612_") + tipo : QString();
}

// Writes the period's liquidations and leaves payroll totals behind for a later file. antes clears
// them, acumular adds each row, and FP 958 reads them from dm.totais, so they must survive the end
// of this file.
Escritor dcd::LQ_612()
{
    Escritor e = declara("612", "LQ.DCD", "LIQUIDAÇÕES", {"PR", "CA", "UG"}, {"-", "M", "-", "-"});
    // FP 958 compares the payroll file with these totals of this run.
    e.antes = [](TDM_GerarArquivos &dm) {
        // Without the reset, generating the file twice with the same module would add to the old
        // sums: 1000 would become 2000 and FP 958 would report a false difference. It also gives a
        // type with no liquidations an explicit zero.
        for (const char *t : {"AN", "AC", "AD", "IN", "IC", "ID", "PN", "PC", "PD"})
            dm.totais[totalFolha(QLatin1String(t))] = 0;
        dm.totais[QStringLiteral("ValorCampo17Arq612")] = 0;
    };
    // The item is the commitment's, of its database: an item numbered alike
    // under another database would count the liquidation again.
    e.consulta = [](const ValoresExecucao &v) {
        // A commitment without a payroll type counts as '00', and the columns below test that one
        // value to leave period, type and issue date empty.
        const QString t = QStringLiteral("CAST(COALESCE(DP.TCMCE_TIPOFOLHA, '00') AS VARCHAR(2))");
        // NUMSUB is kept only for 'OR' commitments and is 0 otherwise, so the grouping merges the
        // rest by day: payroll liquidations of 100 and 50 on one day make one line of 150, but two
        // lines under 'OR'. GROUP BY counts the twelve columns before the sum; a new column must
        // be added to it. The conditions on DD and E discard unmatched rows despite their LEFT
        // JOINs. A payroll liquidation of March 2023 gets DT_COMPET "202303".
        return Consulta{
            QStringLiteral(
                "WITH %6\n"
                "SELECT U.ORGAO, U.UNIDADE, DP.DATAE, DP.NEMPG, VL.DATAE AS DTLIQ, TG.CPF, TG.NOME,\n"
                "  IIF(DP.TPEM = 'OR', VL.NUMSUB, 0) AS NUMSUB,\n"
                "  IIF(%1 = '00', '0', EXTRACT(YEAR FROM VL.DATAE) || LPAD(EXTRACT(MONTH FROM VL.DATAE), 2, '0')) AS DT_COMPET,\n"
                "  IIF(%1 = '00', '', %1) AS TIPO,\n"
                "  IIF(%1 = '00', NULL, VL.DATAE) AS DT_EMISS,\n"
                "  E.CODLO_TCE AS CODLO,\n"
                "  SUM(IIF(%1 = '00', 0, VL.VADEM)) AS VADEM\n"
                "FROM VIEWLIQ VL\n"
                "LEFT JOIN DESPES DP ON DP.PKEMP = VL.PKEMP\n"
                "LEFT JOIN DESDIS DD ON DD.FICHA = DP.FICHA AND DD.DB = DP.DB\n"
                "LEFT JOIN TABEMPRESA E ON E.EMPRESA = DD.EMPRESA\n"
                "%2"
                "%5"
                "WHERE %3 AND DD.EXTRA = 'N' AND VL.VADEM > 0 AND E.EMPRESA IN (%4)\n"
                "GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12\n"
                "ORDER BY 1, 2, 7")
                .arg(t, unidadeDoItem("DD"), periodo(v, "VL.DATAE"), v.marcadoresEntidades(),
                     // The manager in office on the liquidation's day: a unit that
                     // changed hands would otherwise write each liquidation once per
                     // manager and count it as often in FP 958's totals. Taken from
                     // the month's managers by entity and day.
                     QStringLiteral("INNER JOIN GD TG ON TG.EMPRESA = E.EMPRESA AND TG.DIA = VL.DATAE\n"),
                     engine::records::dcd::gestoresPorDia(v.diaInicialSql(), v.diaFinalSql())),
            v.entidadesParaLigar()};
    };
    e.campos = cabecalho("612") + QList<CampoEscritor>{
        Data("DtEmissNotaEmp", "DATAE"),
        DZT("NumNotaEmp", "NEMPG", 8, 8),
        Data("DtLiqDesp", "DTLIQ"),
        ExercicioMes("DtRefDoc"),
        DT_("NumCpfRespLiqDesp", "CPF", 11),
        T("NomeRespLiqDesp", "NOME", 40),
        ZT("NumSubEmp", "NUMSUB", 3, 3),
        V("ValLiq", "VADEM"),
        campo("DtCompetFolha", [](RowReader &r, const ValoresExecucao &) { return shell::PEGANUMERO(texto(r, "DT_COMPET")); }),
        T("TipoFolha", "TIPO", 2),
        Data("DtEmissFolha", "DT_EMISS"),
        V("ValLiqFolha", "VADEM"),
    };
    // Splits a row's value over the file's sum, the sum of its payroll type and the general
    // payroll sum. 1500 of type "AN" raises all three.
    e.acumular = [](TDM_GerarArquivos &dm, RowReader &r) {
        const double valor = numero(r, "VADEM");
        dm.CacheVALOR += valor;
        const QString tipo = texto(r, "TIPO").trimmed();
        // Rows outside the payroll stop here, having touched only the file's own sum.
        if (tipo.isEmpty() || tipo == QLatin1String("00"))
            return;
        const QString total = totalFolha(tipo);
        // A type outside the nine known ones has no sum of its own, but still enters the general
        // one below. FP 958 treats its rows the same way, which keeps the general totals
        // comparable.
        if (!total.isEmpty())
            dm.totais[total] += valor;
        dm.totais[QStringLiteral("ValorCampo17Arq612")] += valor;
    };
    e.checar = [](TDM_GerarArquivos &dm, RowReader &r) {
        // The manager's name decides between two checks: a name present is tested for its minimum
        // length, and an empty one is reported as a unit without a registered manager, identified
        // by CODLO.
        const QString nome = texto(r, "NOME");
        if (!nome.isEmpty()) {
            dm.VerificaTamMin(10, QStringLiteral("NOME DO RESPONSAVEL PELA LIQUIDAÇÃO DA DESPESA"), nome, QString());
            return;
        }
        dm.ESCREVE_ERRO(10, QStringLiteral("VAZIO"), QStringLiteral("GESTOR NÃO CADASTRADO PARA A UNIDADE ") + texto(r, "CODLO"),
                        QStringLiteral("VAZIO"), QString());
        dm.STATUS_TXT = QStringLiteral("0");
    };
    e.oficio = [](TDM_GerarArquivos &dm) {
        dm.ESCREVE_OFICIO(2, dm.CacheVALOR, QStringLiteral("Total"));
        dm.ESCREVE_OFICIO(3, dm.CacheVALOR1, QStringLiteral("Folha"));
    };
    return e;
}

} // namespace legacy
