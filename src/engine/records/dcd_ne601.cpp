// NE 601 — the month's commitment notes.
#include "dcd_shapes.h"
#include "campos_comuns.h"
#include "records.h"

namespace engine::records {

// Only positive commitments of budget items: annulments go to AE 606. The
// contract's signer and the process are reported only for a commitment with a
// contract, and the process only from 2023 on. The works number is read as
// text so that a commitment without works leaves the field empty.
// Every join meets a key (the manager join takes one manager), so each
// commitment is one line. The lines come in the order of their key, sorted
// on it alone: a DISTINCT sorted the whole wide rows (a third of the
// record's time) and merged two commitments entered alike into one line,
// which then went unseen; now the second is reported as a repeated line.
static QString sql(const RunParams &p)
{
    // All eight pieces go in through one arg() call, so a percent sign inside a piece is not read
    // as a placeholder, and %4, the personnel test, fills both places where it stands. The unit
    // join must come before the manager join, which matches on U.CODLO. Item, entity and creditor
    // are inner joins, so a commitment lacking one is left out; contract, procurement and works
    // are optional. The balance before is rebuilt from the balance after: SATUA 900 and VADEM 100
    // give VAL_ANT 1000, a null SATUA counting as zero. PK_DESPES ends the sort so that
    // commitments with equal keys keep a fixed order.
    return QStringLiteral(
               "SELECT U.ORGAO, U.UNIDADE, DP.DATAE, DP.NEMPG, DD.FUNCAO, DD.SUBFUNCAO, DD.PROGRAMA,\n"
               "       %1, DD.ACAO, %2 AS CATEC,\n"
               "       %3,\n"
               "       '' AS IDENT_TRANSF_MUNIC,\n"
               "       CASE DP.TPEM WHEN 'OR' THEN 'O' WHEN 'GL' THEN 'G' WHEN 'ES' THEN 'E' ELSE '' END AS MOD_NOTA_EMP,\n"
               "       DP.PRODU, (COALESCE(DP.SATUA, 0) + COALESCE(DP.VADEM, 0)) AS VAL_ANT, DP.VADEM, DP.SATUA,\n"
               "       IIF(CT.CONTRATONUM IS NULL, NULL, COALESCE(TG.CPF, TE.CPF_AUTORID)) AS CPF_GEST_RESP_FIRM,\n"
               "       CT.CONTRATONUM, CT.DTASSI,\n"
               "       IIF(EXTRACT(YEAR FROM LIC.DATAE) < 2023 OR CT.CONTRATONUM IS NULL, NULL,\n"
               "           LIC.ANO || LIC.NUMERO || ML.SIGLAMOD) AS NUMPROC,\n"
               "       IIF(EXTRACT(YEAR FROM LIC.DATAE) < 2023 OR CT.CONTRATONUM IS NULL, NULL, LIC.DATAE) AS DTLICITACAO,\n"
               "       CASE WHEN EXTRACT(YEAR FROM LIC.DATAE) < 2023 THEN 'F'\n"
               "            WHEN TRIM(COALESCE(DP.LICIT, '')) = '' THEN 'F'\n"
               "            WHEN SUBSTRING(DP.LICIT FROM 1 FOR 1) = 'I' THEN 'I'\n"
               "            WHEN SUBSTRING(DP.LICIT FROM 1 FOR 1) = 'L' THEN 'L'\n"
               "            WHEN UPPER(DP.LICIT) = 'DISPENSA' THEN 'F'\n"
               "            ELSE 'D' END AS TIPO_LICIT,\n"
               "       CASE WHEN SUBSTRING(DP.CATEC FROM 5 FOR 2) = '14' THEN '7'\n"
               "            WHEN %4 THEN '6'\n"
               "            WHEN DF.FK_DESFOR_TIPO = 1 THEN '1'\n"
               "            WHEN DF.FK_DESFOR_TIPO = 2 THEN '2'\n"
               "            ELSE '' END AS TIPO_EMP,\n"
               "       CASE WHEN SUBSTRING(DP.CATEC FROM 5 FOR 2) = '14' THEN '77777777777'\n"
               "            WHEN %4 THEN '66666666666'\n"
               "            WHEN DF.FK_DESFOR_TIPO IN (1, 2) THEN DF.INSMF\n"
               "            ELSE '' END AS DOC_IDENT,\n"
               "       DF.NOME, DF.ENDER, DF.TELEF, DF.CEP, DF.CEPCI, DF.UF,\n"
               "       CO.DATAINI, IIF(DP.CODOBRA IS NOT NULL, 'O', '') AS TIPO_OBRA,\n"
               "       CAST(DP.CODOBRA AS VARCHAR(11)) AS CODOBRA,\n"
               "       IIF(CT.CONTRATONUM IS NULL, NULL, COALESCE(TG.CPF, TE.CPF_AUTORID)) AS CPF_ORDENADOR,\n"
               "       CAST(NULL AS DATE) AS DT_INSTRU_JURI, '' AS NUM_INSTRU_JURI, '' AS TIPO_INSTRU_JURI,\n"
               "       0 AS COD_COMPL_FONTE\n"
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
               "%5"
               "%6"
               "WHERE TE.EMPRESA IN %7\n"
               "  AND DP.VADEM > 0\n"
               "  AND DD.EXTRA = 'N'\n"
               "  AND %8\n"
               "ORDER BY 1, 2, 3, 4, DP.PK_DESPES")
        .arg(dcd::projetoAtividade(), dcd::elemento(), dcd::fonte(), dcd::elementoDePessoal(),
             dcd::unidadeDoItem("LEFT JOIN"), dcd::gestores("LEFT JOIN", "U.CODLO", "DP.DATAE"), sql::entidades(p),
             sql::noMes(QStringLiteral("DP.DATAE"), p));
}

// Joins the query above to the fields of the line. The sources name the query's columns, so an
// alias renamed in the SELECT must be renamed here too, and a field without data still needs its
// column: that is why the query selects constants such as an empty IDENT_TRANSF_MUNIC and a
// DT_INSTRU_JURI that is null but typed as a date. TIPO_EMP and DOC_IDENT are chosen by the same
// tests in the same order and must change together: a personnel element gives 6 with 66666666666,
// whatever the creditor's own type, while creditor types 1 and 2 give their INSMF.
const RecordLayout &DCDNE601()
{
    static const RecordLayout layout{
        LineLayout("DCD", "NE", "601", BaseFields::TipoDocMuniCodExercOrc,
                   dcd::camposEmpenho(0, "tipo:c;tam:8,8")
                       + QList<FieldDef>{
                           {"DtRefDoc", "tipo:n;tam:6,6", src::refDoc()},
                       } + campos::programaDeTrabalho() + QList<FieldDef>{
                           {"CodElemenDesp", "tipo:c;tam:8,8", src::numberDireita("CATEC", 8)},
                           {"CodGrupFont", "tipo:c;tam:1,1", src::number("GRUPO_FONTE")},
                           {"CodEspecFont", "tipo:c;tam:9,9", src::number("ESPEC_FONTE")},
                           {"CodIdentTransfMunic", "tipo:c;tam:0,15", src::string("IDENT_TRANSF_MUNIC")},
                           {"ModNotaEmp", "tipo:c;tam:1,1", src::string("MOD_NOTA_EMP")},
                           {"HistNotaEmp", "tipo:c;tam:1,510", src::string("PRODU")},
                           {"ValAntSaldoDota", "tipo:d;tam:4,13", src::decimal("VAL_ANT", 2)},
                           {"ValEmp", "tipo:d;tam:4,13", src::decimal("VADEM", 2)},
                           {"ValAtualSaldoDota", "tipo:d;tam:4,13", src::decimal("SATUA", 2)},
                           {"NumCpfGestRespFirmContrat", "tipo:c;tam:0,11", src::number("CPF_GEST_RESP_FIRM")},
                           {"NumContrat", "tipo:c;tam:0,15", src::number("CONTRATONUM")},
                           {"DtContratFirm", "tipo:n;tam:1,8", src::dateTime("DTASSI", 8)},
                           {"NumProc", "tipo:c;tam:0,15", src::string("NUMPROC")},
                           {"DtAtuac", "tipo:n;tam:1,8", src::dateTime("DTLICITACAO", 8)},
                           {"TipoProc", "tipo:c;tam:1,1", src::string("TIPO_LICIT")},
                           {"TipoDocIdentCred", "tipo:c;tam:1,1", src::number("TIPO_EMP")},
                           {"DadosDocIdentCred", "tipo:c;tam:1,25", src::number("DOC_IDENT")},
                           {"NomeCred", "tipo:c;tam:1,60", src::string("NOME")},
                           {"EnderCred", "tipo:c;tam:1,255", src::string("ENDER")},
                           {"NumTelCred", "tipo:c;tam:0,11", src::number("TELEF")},
                           {"NumCepCred", "tipo:c;tam:8,8", src::number("CEP")},
                           {"NomeMunicCred", "tipo:c;tam:1,30", src::string("CEPCI")},
                           {"UfEnderCred", "tipo:c;tam:2,2", src::string("UF")},
                           {"DtIniObraServ", "tipo:n;tam:1,8", src::dateTime("DATAINI", 8)},
                           {"TipoObraServ", "tipo:c;tam:0,1", src::string("TIPO_OBRA")},
                           {"NumObraServ", "tipo:c;tam:0,4", src::number("CODOBRA")},
                           {"CpfOrdenDesp", "tipo:c;tam:0,11", src::number("CPF_ORDENADOR", 11)},
                           {"DtInstruJurParc", "tipo:n;tam:1,8", src::dateTime("DT_INSTRU_JURI", 8)},
                           {"NumInstruJurPar", "tipo:c;tam:0,15", src::string("NUM_INSTRU_JURI")},
                           {"TipoInstruJurPar", "tipo:c;tam:0,2", src::string("TIPO_INSTRU_JURI")},
                           {"CodComplemFont", "tipo:c;tam:4,4", src::numberDireita("COD_COMPL_FONTE", 4)},
                       },
                   "TipoDoc,MuniCod,ExercOrc,CodOrg,CodUnidOrc,DtEmissNotaEmp,NumNotaEmp,DtRefDoc"),
        sql};
    // The reference stays valid until the program ends because the layout is static; a plain local
    // would be gone as soon as the function returned. Callers get the same const object each time
    // and need neither free it nor copy it. The key holds no PK_DESPES, so commitments with the
    // same organ, unit, date and number share one key even though the query keeps them as separate
    // rows.
    return layout;
}

} // namespace engine::records
