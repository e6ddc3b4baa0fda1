#include "grupos.h"

#include "formatos_legados.h"
#include "catalogo_escritores.h"
#include "dm_gerar_arquivos.h"
#include "funcoes_tce.h"
#include "lco_shapes.h"
#include "sql_pieces.h"

namespace legacy {

using namespace fmt;

namespace {

/// Procurement lines start with the record code and the municipality: no
/// exercise.
QList<CampoEscritor> cabecalhoLco(const QString &codigo)
{
    return inicio(codigo).mid(0, 2);
}

/// The last field of every procurement line: exercise and reference month.
CampoEscritor dataDoc()
{
    return campo("DataDOC", [](engine::RowReader &, const ValoresExecucao &v) { return v.DataDOC; });
}

CampoEscritor cpf(const char *nome, const char *coluna)
{
    return campo(nome, [coluna](engine::RowReader &r) {
        return shell::CAMPOTEXTO(shell::ZeroEsquerda(11, shell::PEGANUMERO(texto(r, coluna))), 11);
    });
}

/// The CPF of the commission's (alias `comissao`) first president in the
/// order of its members (their CPF): members carry no term of office, so a
/// commission with two presidents is signed by that one, on every line.
QString primeiroPresidente(const char *comissao)
{
    return QStringLiteral("(SELECT MIN(P.CPF) FROM MEMBROS P WHERE P.CODCOMISS = %1.CODCOMISS AND P.CARGO = 'Presidente')")
        .arg(QLatin1String(comissao));
}

// Every commission with a president, whatever the entity and the month: one
// line each, for its first president.
Escritor CL_503()
{
    Escritor e = doCatalogo("CL_503");
    e.consulta = [](const ValoresExecucao &) {
        return Consulta{QStringLiteral("SELECT DISTINCT M.CPF, C.DATA, C.CODCOMISS, C.PORTARIA, C.TIPO, C.DT_FIM_PI\n"
                                       "FROM COMISSAO C\n"
                                       "INNER JOIN MEMBROS M ON M.CODCOMISS = C.CODCOMISS AND M.CARGO = 'Presidente'\n"
                                       "  AND M.CPF = %1\n"
                                       "ORDER BY C.CODCOMISS")
                            .arg(primeiroPresidente("C")),
                        {}};
    };
    e.campos = cabecalhoLco(e.codigo);
    e.campos += {
        cpf("CPF", "CPF"),
        Data("DATA", "DATA"),
        ZT("CODCOMISS", "CODCOMISS", 2, 2),
        T("PORTARIA", "PORTARIA", 15),
        campo("TIPO", [](engine::RowReader &r) {
            return shell::CAMPOTEXTO(texto(r, "TIPO") == QLatin1String("P") ? QStringLiteral("1") : QStringLiteral("2"), 1);
        }),
        Data("DT_FIM_PI", "DT_FIM_PI"),
        // The creating act's number also fills the extinction act's field.
        T("PORTARIA", "PORTARIA", 15),
        dataDoc(),
    };
    return e;
}

// One line per president of a commission; the commission's manager is its
// first president on each, the one CL 503 names.
Escritor MC_504()
{
    Escritor e = doCatalogo("MC_504");
    e.consulta = [](const ValoresExecucao &) {
        return Consulta{QStringLiteral("SELECT M.CPF, C.DATA, C.CODCOMISS, M.NOME, M.ENDERECO, M.TELEFONE, M.CARGO,\n"
                                       "       C.DT_INI_PI, C.DT_FIM_PI, %1 AS CPF_PRESIDENTE\n"
                                       "FROM MEMBROS M\n"
                                       "INNER JOIN COMISSAO C ON M.CODCOMISS = C.CODCOMISS\n"
                                       "WHERE M.CARGO = 'Presidente'\n"
                                       "ORDER BY C.CODCOMISS, M.CPF")
                            .arg(primeiroPresidente("C")),
                        {}};
    };
    e.campos = cabecalhoLco(e.codigo);
    e.campos += {
        cpf("CPF_PRESIDENTE", "CPF_PRESIDENTE"),
        Data("DATA", "DATA"),
        ZT("CODCOMISS", "CODCOMISS", 2, 2),
        cpf("CPF", "CPF"),
        T("NOME", "NOME", 60),
        T("ENDERECO", "ENDERECO", 255),
        T("TELEFONE", "TELEFONE", 11),
        campo("TIPO_MEMBRO", [](engine::RowReader &) { return shell::CAMPOTEXTO(QStringLiteral("1"), 1); }),
        Data("DT_INI_PI", "DT_INI_PI"),
        Data("DT_FIM_PI", "DT_FIM_PI"),
        dataDoc(),
    };
    e.checar = tamanhosMinimos({
        {7, "NOME DO MEMBRO DA COMISSÃO DE LICITAÇÃO", "NOME"},
        {8, "ENDEREÇO DO MEMBRO DA COMISSÃO DE LICITAÇÃO", "ENDERECO"},
    });
    return e;
}

/// The process number: its year, number and the modality's abbreviation.
const char *const kNumProc = "A.ANO || A.NUMERO || Y.SIGLAMOD AS NUMPROC";
const char *const kModalidade =
    "LEFT JOIN MODLICANO Z ON Z.CODMOD = A.CODMOD AND Z.ANOMOD = A.ANOMOD AND Z.EMPRESA = A.EMPRESA\n"
    "LEFT JOIN MODLIC Y ON Y.CODMOD = Z.CODMOD\n";

/// The court's modality code of a process; "9" for any other.
QString codigoModalidade(const QString &modlic)
{
    if (modlic == QLatin1String("CCO2") || modlic == QLatin1String("CCO5"))
        return QStringLiteral("1");
    if (modlic == QLatin1String("TOM3") || modlic == QLatin1String("TOM6"))
        return QStringLiteral("2");
    if (modlic == QLatin1String("CON4") || modlic == QLatin1String("CON7"))
        return QStringLiteral("3");
    if (modlic == QLatin1String("PP01") || modlic == QLatin1String("PE01"))
        return QStringLiteral("6");
    return QStringLiteral("9");
}

/// The court's judging-criterion code; the discount criteria are not in
/// the list and give "9".
QString codigoCriterio(const QString &criterio)
{
    if (criterio == QLatin1String("Menor Preco Unitario") || criterio == QLatin1String("Menor Preco Global"))
        return QStringLiteral("1");
    if (criterio == QLatin1String("Melhor Tecnica"))
        return QStringLiteral("2");
    if (criterio == QLatin1String("Tecnica e Preco"))
        return QStringLiteral("3");
    return QStringLiteral("9");
}

// Processes sent in the month and homologated, or committed, in it; the
// commission is number 1 and both responsible persons are the entity's
// manager.
Escritor LI_501()
{
    Escritor e = doCatalogo("LI_501");
    e.consulta = [](const ValoresExecucao &v) {
        return Consulta{
            QStringLiteral(
                "SELECT DISTINCT %1, A.MODLIC, A.DISCR7, A.DISCR, A.VALOR, A.DTHOM, A.DTENV, A.DATAE, A.HORABE,\n"
                "       M.CODCOMISS, M.DATA, B.CPF, E.CODLO_TCE, COALESCE(A.DTHOM, A.DTENV) AS DT_GESTOR,\n"
                "       CASE WHEN A.CARONA = 'S' THEN 'R' WHEN A.MODLIC = 'DIS1' THEN 'D'\n"
                "            WHEN A.MODLIC = 'INE9' THEN 'I' ELSE 'N' END AS MODLIC_PROC,\n"
                "       A.NUMLIC\n"
                "FROM CADLIC A\n"
                "INNER JOIN COMISSAO M ON M.CODCOMISS = 1\n"
                // One president per process. Members carry no term of office, so
                // every president of the commission is in office on the process's
                // date: the first in the commission's order of its members (their
                // CPF) signs, and a commission with two never writes a process twice.
                "INNER JOIN MEMBROS B ON B.CODCOMISS = M.CODCOMISS AND B.CARGO = 'Presidente' AND B.CPF = %2\n")
                    .arg(QString::fromLatin1(kNumProc), primeiroPresidente("M"))
                + QString::fromLatin1(kModalidade)
                + QStringLiteral("INNER JOIN TABEMPRESA E ON E.EMPRESA = A.EMPRESA\n"
                                 "LEFT JOIN CADLICITACAO CLIC ON CLIC.FK_CADLIC = A.PK_CADLIC\n"
                                 "LEFT JOIN DESPES D ON D.FK_CADLICITACAO = CLIC.PK_CADLICITACAO\n"
                                 "WHERE A.EMPRESA IN (%1) AND (%2 OR %3) AND %4 AND EXTRACT(YEAR FROM A.DATAE) >= %5\n"
                                 "ORDER BY A.NUMLIC")
                      .arg(v.marcadoresEntidades(), periodo(v, "A.DTHOM"),
                           periodo(v, "D.DATAE"), periodo(v, "A.DTENV"),
                           QString::number(v.exercicio.toInt())),
            v.entidadesParaLigar()};
    };
    // Both responsible persons are the entity's manager, found by the frame's
    // look-up like every other writer's manager: the one in office on the
    // homologation day, or on the day the process was sent when it has none
    // yet.
    const auto gestor = [](engine::RowReader &r, TDM_GerarArquivos &dm) {
        return gestorNaData(r, dm, "CODLO_TCE", "DT_GESTOR");
    };
    const CampoEscritor gestorCpf = campo("VarCPF", [gestor](engine::RowReader &r, TDM_GerarArquivos &dm) {
        return shell::CAMPOTEXTO(shell::ZeroEsquerda(11, shell::PEGANUMERO(gestor(r, dm).CPF)), 11);
    });
    const CampoEscritor gestorNome = campo("VarNOME", [gestor](engine::RowReader &r, TDM_GerarArquivos &dm) {
        return shell::CAMPOTEXTO(gestor(r, dm).NOME, 40);
    });
    const CampoEscritor vazio510 = campo("VAZIO", [](engine::RowReader &) { return shell::CAMPOTEXTO(QString(), 510); });
    const CampoEscritor vazio255 = campo("VAZIO", [](engine::RowReader &) { return shell::CAMPOTEXTO(QString(), 255); });
    e.campos = cabecalhoLco(e.codigo);
    e.campos += {
        Data("DTENV", "DTENV"),
        T("NUMPROC", "NUMPROC", 15),
        T("MODLIC_PROC", "MODLIC_PROC", 1),
        T("DISCR", "DISCR", 510),
        V("VALOR", "VALOR"),
        gestorCpf,
        gestorNome,
        cpf("CPF", "CPF"),
        Data("DATA", "DATA"),
        campo("CODCOMISS", [](engine::RowReader &r) {
            return shell::CAMPOTEXTO(shell::ZeroEsquerda(2, shell::PEGANUMERO(texto(r, "CODCOMISS"))), 2);
        }),
        gestorCpf,
        gestorNome,
        Data("DTHOM", "DTHOM"),
        // The opening time as stored.
        campo("HORABE", [](engine::RowReader &r) { return QLatin1Char('"') + texto(r, "HORABE") + QLatin1Char('"'); }),
        Data("DATAE", "DATAE"),
        campo("MODALIDADE", [](engine::RowReader &r) { return shell::CAMPOTEXTO(codigoModalidade(texto(r, "MODLIC")), 1); }),
        campo("CRITERIO", [](engine::RowReader &r) { return shell::CAMPOTEXTO(codigoCriterio(texto(r, "DISCR7")), 1); }),
        campo("VALOR_DESCONTO", [](engine::RowReader &) { return QStringLiteral("0.00"); }),
        vazio510,
        vazio510,
        vazio255,
        vazio255,
        dataDoc(),
    };
    e.checar = [gestor](TDM_GerarArquivos &dm, engine::RowReader &r) {
        dm.VerificaTamMin(6, QStringLiteral("Descrição do Objeto do Processo Admin."), texto(r, "DISCR"), QString());
        const QString nome = gestor(r, dm).NOME;
        dm.VerificaTamMin(9, QStringLiteral("Nome do Responsável pelo Parecer Jurídico"), nome, QString());
        dm.VerificaTamMin(14, QStringLiteral("Nome do Responsável pela Homol. Ratif."), nome, QString());
    };
    return e;
}

/// The court's code of a publication vehicle; "9" for any other text.
QString codigoVeiculo(const QString &tipo)
{
    static const QList<QPair<QString, QString>> codigos = {
        {QStringLiteral("Diário Oficial da União"), QStringLiteral("1")},
        {QStringLiteral("Diário Oficial do Estado"), QStringLiteral("2")},
        {QStringLiteral("Diário Oficial do Município"), QStringLiteral("3")},
        {QStringLiteral("Jornal de Grande Circulação"), QStringLiteral("4")},
        {QStringLiteral("Jornal Regional"), QStringLiteral("3")},
        {QStringLiteral("Quadro de Aviso"), QStringLiteral("5")},
        {QStringLiteral("Outros"), QStringLiteral("9")},
    };
    for (const auto &c : codigos)
        if (c.first == tipo)
            return c.second;
    return QStringLiteral("9");
}

// Publications of the adjudicated processes homologated in the month; a
// process without publication still gives one line.
Escritor PE_502()
{
    Escritor e = doCatalogo("PE_502");
    e.consulta = [](const ValoresExecucao &v) {
        return Consulta{QStringLiteral("SELECT %1, A.DATAE, X.TIPOPUBL, X.NOMPUBL, X.DTPUB\n"
                                       "FROM CADLIC A\n")
                                .arg(QString::fromLatin1(kNumProc))
                            + QString::fromLatin1(kModalidade)
                            + QStringLiteral("LEFT JOIN PUBLICLIC X ON X.NUMLIC = A.NUMLIC\n"
                                             "WHERE A.EMPRESA IN (%1) AND (A.DTADJ IS NOT NULL) AND %2\n"
                                             "ORDER BY A.NUMLIC, X.DTPUB")
                                  .arg(v.marcadoresEntidades(), periodo(v, "A.DTHOM")),
                        v.entidadesParaLigar()};
    };
    e.campos = cabecalhoLco(e.codigo);
    e.campos += {
        Data("DATAE", "DATAE"),
        T("NUMPROC", "NUMPROC", 15),
        // The publications are numbered across the whole file: the frame's
        // row count.
        campo("NUMERO", [](engine::RowReader &, TDM_GerarArquivos &dm) {
            return shell::CAMPOTEXTO(shell::STRZERO(QString::number(dm.Quant), 2), 2);
        }),
        campo("VEICULO", [](engine::RowReader &r) { return shell::CAMPOTEXTO(codigoVeiculo(texto(r, "TIPOPUBL")), 1); }),
        T("NOMPUBL", "NOMPUBL", 255),
        Data("DTPUB", "DTPUB"),
        dataDoc(),
    };
    e.checar = tamanhosMinimos({{7, "DESCRIÇÃO DO VEICULO DE PUBLICAÇÃO", "NOMPUBL"}});
    return e;
}

// Bidders of the processes homologated, or committed, in the month.
Escritor LT_505()
{
    Escritor e = doCatalogo("LT_505");
    e.consulta = [](const ValoresExecucao &v) {
        return Consulta{QStringLiteral("SELECT DISTINCT B.ANO || B.NUMERO || Y.SIGLAMOD AS NUMPROC, B.DTENV,\n"
                                       "       CAST(D.CODTIP AS INTEGER) AS TIPO_EMPRESA, D.INSMF, A.NOME, D.ENDER, D.TELEF,\n"
                                       "       D.CEP, D.CEPCI, D.UF, A.NUMLIC, D.NOME AS NOME_FORNECEDOR\n"
                                       "FROM PROLIC A\n"
                                       "INNER JOIN CADLIC B ON B.NUMLIC = A.NUMLIC\n"
                                       "INNER JOIN DESFOR D ON D.CODIF = A.CODIF\n"
                                       "INNER JOIN %3 ON PM.PK_CADLIC = B.PK_CADLIC\n"
                                       "LEFT JOIN MODLICANO Z ON Z.CODMOD = B.CODMOD AND Z.ANOMOD = B.ANOMOD AND Z.EMPRESA = B.EMPRESA\n"
                                       "LEFT JOIN MODLIC Y ON Y.CODMOD = Z.CODMOD\n"
                                       "WHERE (%2 OR PM.EMPENHO_NO_MES = 1) AND B.EMPRESA IN (%1) AND EXTRACT(YEAR FROM B.DATAE) >= %4\n"
                                       "ORDER BY A.NUMLIC, D.NOME")
                            .arg(v.marcadoresEntidades(), periodo(v, "B.DTHOM"),
                                 engine::records::lco::empenhoNoMes(QStringLiteral("DESPES DP\n"), periodo(v, "DP.DATAE")),
                                 QString::number(v.exercicio.toInt())),
                        v.entidadesParaLigar()};
    };
    e.campos = cabecalhoLco(e.codigo);
    e.campos += {
        Data("DTENV", "DTENV"),
        T("NUMPROC", "NUMPROC", 15),
        T("TIPO_EMPRESA", "TIPO_EMPRESA", 1),
        DT_("INSMF", "INSMF", 25),
        T("NOME", "NOME", 60),
        T("ENDER", "ENDER", 255),
        T("TELEF", "TELEF", 11),
        T("CEP", "CEP", 8),
        T("CEPCI", "CEPCI", 30),
        T("UF", "UF", 2),
        dataDoc(),
    };
    e.checar = tamanhosMinimos({
        {7, "NOME DO LICITANTE OU FORNECEDOR", "NOME"},
        {8, "ENDEREÇO DO LICITANTE OU FORNECEDOR", "ENDER"},
    });
    return e;
}

// Items won by each supplier in the processes sent in the month.
Escritor TL_506()
{
    Escritor e = doCatalogo("TL_506");
    e.consulta = [](const ValoresExecucao &v) {
        return Consulta{
            QStringLiteral(
                "SELECT DISTINCT B.DTENV, B.ANO || B.NUMERO || Y.SIGLAMOD AS NUMPROC, A.ITEM, C.DISC1, C.UNID1,\n"
                "       A.QUAN1, A.VAUN1, COALESCE((A.QUAN1 * A.VAUN1), 0) AS VALOR,\n"
                "       CAST(DF.CODTIP AS INTEGER) AS TIPO_EMPRESA, DF.INSMF,\n"
                "       B.DATAE, A.NUMLIC, DF.TIPO_EMPRESA AS TIPO_EMPRESA_FORNECEDOR\n"
                "FROM CADPRO A\n"
                "INNER JOIN CADLIC B ON B.NUMLIC = A.NUMLIC\n"
                // The catalogue is met by its code, which two rows may share:
                // the first registered describes the item, once.
                "INNER JOIN CADEST C ON A.CADPRO = C.CADPRO\n"
                "  AND C.PK_CADEST = (SELECT MIN(C2.PK_CADEST) FROM CADEST C2 WHERE C2.CADPRO = A.CADPRO)\n"
                "INNER JOIN DESFOR DF ON DF.CODIF = A.CODIF\n"
                "LEFT JOIN CADLICITACAO CLIC ON CLIC.FK_CADLIC = B.PK_CADLIC\n"
                "LEFT JOIN DESPES D ON D.FK_CADLICITACAO = CLIC.PK_CADLICITACAO\n"
                "LEFT JOIN MODLICANO Z ON Z.CODMOD = B.CODMOD AND Z.ANOMOD = B.ANOMOD AND Z.EMPRESA = B.EMPRESA\n"
                "LEFT JOIN MODLIC Y ON Y.CODMOD = Z.CODMOD\n"
                "WHERE (A.SUBEM = 1) AND (%2 OR %3) AND %4 AND B.EMPRESA IN (%1)\n"
                "  AND EXTRACT(YEAR FROM B.DATAE) >= %5\n"
                "ORDER BY B.DATAE, A.NUMLIC, DF.INSMF, A.ITEM, C.DISC1, DF.TIPO_EMPRESA")
                .arg(v.marcadoresEntidades(), periodo(v, "B.DTHOM"), periodo(v, "D.DATAE"),
                     periodo(v, "B.DTENV"), QString::number(v.exercicio.toInt())),
            v.entidadesParaLigar()};
    };
    e.campos = cabecalhoLco(e.codigo);
    e.campos += {
        Data("DTENV", "DTENV"),
        T("NUMPROC", "NUMPROC", 15),
        campo("ITEM", [](engine::RowReader &r) { return texto(r, "ITEM"); }),
        T("DISC1", "DISC1", 255),
        T("UNID1", "UNID1", 10),
        V("QUAN1", "QUAN1"),
        V("VAUN1", "VAUN1", 6),
        V("VALOR", "VALOR"),
        T("TIPO_EMPRESA", "TIPO_EMPRESA", 1),
        DT_("INSMF", "INSMF", 25),
        dataDoc(),
    };
    e.checar = tamanhosMinimos({{6, "DESCRIÇÃO DO ITEM QUE COMPÕE O BEM OU SERVIÇO", "DISC1"}});
    return e;
}

// Budget items of the processes realised in the month: one line per item.
// The project is looked up in the item's database, where its code is one
// row (a consolidated year repeats it under every database).
Escritor DL_507()
{
    Escritor e = doCatalogo("DL_507");
    e.consulta = [](const ValoresExecucao &v) {
        return Consulta{
            QStringLiteral(
                "SELECT DESDIS.ORGAO, DESDIS.UNIDADE, TABEMPRESA.EMPRESA, DESDIS.FUNCAO, DESDIS.SUBFUNCAO,\n"
                "       DESDIS.PROGRAMA, SUBSTRING(DESDIS.PROJATIV FROM 1 FOR 1) AS PROJTIP,\n"
                "       SUBSTRING(DESDIS.PROJATIV FROM 2 FOR 3) AS PROJATIV, DESDIS.ACAO, DESDIS.CATEC, CADPRO.NUMLIC,\n"
                "       CADLIC.ANO || CADLIC.NUMERO || Y.SIGLAMOD AS NUMPROC, CADLIC.DATAE, CADPRO.FICHA,\n"
                "       DESDIS.FONGRUPO AS GRUPOFONTE, DESDIS.FONRO AS ESPECFONTE, SUM(CADPRO.VATO1) AS VALOR\n"
                "FROM CADPRO\n"
                "INNER JOIN CADLIC ON CADLIC.NUMLIC = CADPRO.NUMLIC\n"
                "INNER JOIN DESDIS ON DESDIS.FICHA = CADPRO.FICHA\n"
                "INNER JOIN TABEMPRESA ON TABEMPRESA.EMPRESA = DESDIS.EMPRESA\n"
                "INNER JOIN TABPROJATIV ON TABPROJATIV.PROJATIV = DESDIS.PROJATIV AND TABPROJATIV.DB = DESDIS.DB\n"
                "LEFT JOIN MODLICANO Z ON Z.CODMOD = CADLIC.CODMOD AND Z.ANOMOD = CADLIC.ANOMOD\n"
                "                     AND Z.EMPRESA = CADLIC.EMPRESA\n"
                "LEFT JOIN MODLIC Y ON Y.CODMOD = Z.CODMOD\n"
                "WHERE %2 AND CADLIC.EMPRESA IN (%1)\n"
                "GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16\n"
                "ORDER BY 1, 2, 11, 14")
                .arg(v.marcadoresEntidades(), periodo(v, "CADLIC.DATAE")),
            v.entidadesParaLigar()};
    };
    e.campos = cabecalhoLco(e.codigo);
    e.campos += QList<CampoEscritor>{
        Data("DATAE", "DATAE"),
        T("NUMPROC", "NUMPROC", 15),
        Exercicio(),
        ZT("ORGAO", "ORGAO", 2, 2),
        ZT("UNIDADE", "UNIDADE", 2, 2),
    } + Programatica() + QList<CampoEscritor>{
        DT_("CATEC", "CATEC", 8),
    } + FonteAspas("GRUPO_FONTE", "ESPEC_FONTE", "ESPECFONTE") + QList<CampoEscritor>{
        V("VALOR", "VALOR"),
        dataDoc(),
    };
    return e;
}

/// The manager of cargo 02 or 03 of the unit of the commitment's budget item
/// in office on the day the contract was signed (the first registered when
/// two are), as the new generator takes it: a contract is never written once
/// per manager the unit had in the year.
QString gestorDaUnidade()
{
    return QStringLiteral("LEFT JOIN TABUNIDADE U ON U.PODER = DD.PODER AND U.ORGAO = DD.ORGAO AND U.UNIDADE = DD.UNIDADE\n")
        + engine::sql::gestoresNaData("LEFT JOIN", QStringLiteral("U.CODLO"), QStringLiteral("CT.DTASSI"));
}

// Contracts committed in the month.
Escritor CO_511()
{
    Escritor e = doCatalogo("CO_511");
    e.consulta = [](const ValoresExecucao &v) {
        return Consulta{
            QStringLiteral(
                "SELECT DISTINCT TG.CPF AS CPF_GEST_RESP_FIRM, TG.CPF AS CPF_GEST_RESP_FIRM_ORIG, CT.CONTRATONUM,\n"
                "       CT.DTASSI AS DT_FIRM, CT.DTASSI AS DT_FIRM_ORIG,\n"
                "       CASE CT.TIPOCO WHEN 'O1' THEN 'E' ELSE 'O' END AS TIPO_CONTRATO, 'OR' AS MOD_CONTRATO,\n"
                "       CT.CODIGO, CT.VIGENI, CT.VIGENF, CT.OBJETO, CT.VALCON, CO.DATAINI, 'O' AS TIPO_OBRA_SERV,\n"
                "       CT.NUMOBRA, CO.DATACON\n"
                "FROM DESPES DP\n"
                "INNER JOIN DESDIS DD ON DD.PK_DESDIS = DP.FK_DESDIS\n"
                "INNER JOIN TABEMPRESA TE ON TE.EMPRESA = DD.EMPRESA\n"
                "INNER JOIN CONTRATOS CT ON CT.PK_CONTRATOS = DP.FK_CONTRATOS\n"
                "LEFT JOIN CADOBRA CO ON CO.SEQUENCIAL = DP.CODOBRA AND CO.DB = DP.DB\n")
                + gestorDaUnidade()
                + QStringLiteral("WHERE TE.EMPRESA IN (%1) AND DP.VADEM > 0 AND DD.EXTRA = 'N' AND %2\n"
                                 "ORDER BY CT.CODIGO, 1")
                      .arg(v.marcadoresEntidades(), periodo(v, "DP.DATAE")),
            v.entidadesParaLigar()};
    };
    e.campos = cabecalhoLco(e.codigo);
    e.campos += {
        cpf("CPF_GEST_RESP_FIRM", "CPF_GEST_RESP_FIRM"),
        DT_("CONTRATONUM", "CONTRATONUM", 15),
        Data("DT_FIRM", "DT_FIRM"),
        T("TIPO_CONTRATO", "TIPO_CONTRATO", 1),
        T("MOD_CONTRATO", "MOD_CONTRATO", 2),
        cpf("CPF_GEST_RESP_FIRM_ORIG", "CPF_GEST_RESP_FIRM_ORIG"),
        DT_("CODIGO", "CODIGO", 15),
        Data("DT_FIRM_ORIG", "DT_FIRM_ORIG"),
        Data("VIGENI", "VIGENI"),
        Data("VIGENF", "VIGENF"),
        T("OBJETO", "OBJETO", 255),
        V("VALCON", "VALCON"),
        Data("DATAINI", "DATAINI"),
        T("TIPO_OBRA_SERV", "TIPO_OBRA_SERV", 1),
        ZT("NUMOBRA", "NUMOBRA", 4, 4),
        Data("DATACON", "DATACON"),
        dataDoc(),
    };
    e.checar = tamanhosMinimos({{13, "DESCRIÇÃO DO OBJETO DO CONTRATO", "OBJETO"}});
    return e;
}

// Contracted parties of the contracts published in the month.
Escritor CT_513()
{
    Escritor e = doCatalogo("CT_513");
    e.consulta = [](const ValoresExecucao &v) {
        return Consulta{
            QStringLiteral(
                "SELECT DISTINCT TG.CPF AS CPF_GEST_RESP_FIRM, CT.CONTRATONUM, CT.DTASSI,\n"
                "       CASE CHAR_LENGTH(DF.INSMF) WHEN 18 THEN '1' WHEN 14 THEN '2' ELSE '' END AS TIPO_IDENT,\n"
                "       DF.INSMF, DF.NOME, DF.ENDER, DF.TELEF, DF.CEP, DF.CEPCI, DF.UF\n"
                "FROM CONTRATOS CT\n"
                "INNER JOIN DESPES DP ON DP.CONTRATO = CT.CODIGO\n"
                "INNER JOIN DESDIS DD ON DD.FICHA = DP.FICHA AND DD.DB = DP.DB\n"
                "INNER JOIN DESFOR DF ON DF.CODIF = CT.CODIF\n"
                "INNER JOIN TABEMPRESA E ON E.EMPRESA = CT.EMPRESA\n")
                + gestorDaUnidade()
                + QStringLiteral("WHERE E.EMPRESA IN (%1) AND %2\n"
                                 "ORDER BY 2, 1")
                      .arg(v.marcadoresEntidades(), periodo(v, "CT.DTPUBL")),
            v.entidadesParaLigar()};
    };
    e.campos = cabecalhoLco(e.codigo);
    e.campos += {
        cpf("CPF_GEST_RESP_FIRM", "CPF_GEST_RESP_FIRM"),
        DT_("CONTRATONUM", "CONTRATONUM", 15),
        Data("DTASSI", "DTASSI"),
        campo("TIPO_IDENT", [](engine::RowReader &r) { return shell::CAMPOTEXTO(texto(r, "TIPO_IDENT").trimmed(), 1); }),
        DT_("INSMF", "INSMF", 25),
        T("NOME", "NOME", 60),
        T("ENDER", "ENDER", 255),
        DT_("TELEF", "TELEF", 11),
        T("CEP", "CEP", 8),
        T("CEPCI", "CEPCI", 30),
        T("UF", "UF", 2),
        dataDoc(),
    };
    e.checar = tamanhosMinimos({
        {8, "NOME DO CONTRATADO", "NOME"},
        {9, "ENDEREÇO DO CONTRATADO", "ENDER"},
    });
    return e;
}

} // namespace

// Procurement writers built so far, in the order of their codes.
QList<Escritor> escritoresLCO()
{
    return {LI_501(), PE_502(), CL_503(), MC_504(), LT_505(), TL_506(), DL_507(), CO_511(), CT_513()};
}

} // namespace legacy
