/*
 * Builds the writers for the budget records: the budget law with its total, revenue, expense by
 * category, by project and by funding source, and the programme list. Each builder starts from its
 * catalogue entry and attaches a query, an ordered list of output fields and a per-row check. Data
 * joins the three by column alias: the SQL names a column, and the fields and checks read it back
 * under that name. The numbers given to the checks are field positions in the line, counted from 1
 * with the three fields of inicio first, so inserting or moving a field means renumbering the
 * checks after it.
 */
#include "grupos.h"

#include "formatos_legados.h"
#include "catalogo_escritores.h"
#include "dm_gerar_arquivos.h"
#include "funcoes_tce.h"

namespace legacy {

using namespace fmt;

namespace {

// Passed to erro as the value found when a required field is blank or null.
const QString kVazio = QStringLiteral("CAMPO VAZIO");

// Shared by RE 201 and EP 204, whose lines both carry the body in field 4 and the unit in field 5.
// A writer that places them elsewhere can't use it, because the positions are fixed here.
void checarOrgaoUnidade(TDM_GerarArquivos &dm, engine::RowReader &r)
{
    // Trimming makes a code of only spaces count as missing. The unit is tested separately below,
    // not as an alternative to this one.
    if (texto(r, "ORGAO").trimmed().isEmpty())
        erro(dm, 4, QStringLiteral("CÓDIGO DO ORGÃO"), QStringLiteral("O CÓDIGO DO ORGÃO PRECISA SER PARAMETRIZADO"),
             kVazio, QStringLiteral("INFORME NO MENU RELACIONAMENTOS > ORGÃOS "));
    if (texto(r, "UNIDADE").trimmed().isEmpty())
        erro(dm, 5, QStringLiteral("CÓDIGO DA UNIDADE ORÇAMENTÁRIA"),
             QStringLiteral("O CÓDIGO DA UNIDADE ORÇAMENTÁRIA PRECISA SER PARAMETRIZADO"), kVazio,
             QStringLiteral("INFORME NO MENU RELACIONAMENTOS > UNIDADE ORÇAMENTÁRIA "));
}

/// Fields 4 to 11 of PA 203 and EP 204: body, unit and the programme
/// classification.
QList<CampoEscritor> classificacao()
{
    // The row must supply ORGAO and UNIDADE as well as the columns read by Programatica, which
    // fills the remaining six fields; kClassificacao selects them under the expected aliases.
    return QList<CampoEscritor>{ZT("ORGAO", "ORGAO", 2, 2), ZT("UNIDADE", "UNIDADE", 2, 2)} + Programatica();
}

// Gives the supplementation percentage as text. Both the PERC field and the check of DO 200 call
// it, so the check judges exactly what is written.
QString percentual(engine::RowReader &r)
{
    // A blank percentage yields the same text as a stored zero, which lets the check catch both
    // with one comparison against "0.00".
    return texto(r, "PERC").trimmed().isEmpty() ? shell::VALOR_TCM(0, 2)
                                                : shell::VALOR_TCM(r.value("PERC").toDouble(), 2);
}

// The budget law: its number, the total appropriation, the supplementation percentage and the
// dates.
Escritor DO_200()
{
    // The catalogue entry comes first because inicio needs its codigo below.
    Escritor e = doCatalogo("DO_200");
    e.consulta = [](const ValoresExecucao &) {
        // An aggregate without GROUP BY returns exactly one row, even when DESORC is empty; VALOR
        // is then null and converts to 0. FIRST 1 keeps each PARAMORC subselect to a single value.
        // No entity filter is applied, so the sum covers the whole table and the list of bound
        // values stays empty.
        return Consulta{QStringLiteral(
                            "SELECT (SELECT FIRST 1 P.LEI || '/' || EXTRACT(YEAR FROM P.DTLEI) FROM PARAMORC P) AS NUM_LEI,\n"
                            "       SUM(DESORC.DOTAC) AS VALOR,\n"
                            "       (SELECT FIRST 1 P.PERCE FROM PARAMORC P) AS PERC,\n"
                            "       (SELECT FIRST 1 P.DTLEI FROM PARAMORC P) AS DTLEI,\n"
                            "       (SELECT FIRST 1 P.DTPUBLICACAO FROM PARAMORC P) AS DTPUBLIC\n"
                            "FROM DESORC"),
                        {}};
    };
    e.campos = inicio(e.codigo);
    e.campos += {
        campo("NUM_LEI", [](engine::RowReader &r) {
            // NUM_LEI arrives as number/year, for example 123/2024, so the padding to 10 has to
            // accept a slash and not just digits.
            return shell::CAMPOTEXTO(shell::ZeroEsquerdaCaracter(10, texto(r, "NUM_LEI")), 10);
        }),
        V("VALOR", "VALOR"),
        campo("PERC", percentual),
        campo("TOTAL", [](engine::RowReader &r) {
            const double valor = r.value("VALOR").toDouble();
            if (texto(r, "PERC").trimmed().isEmpty())
                return shell::VALOR_TCM(valor, 2);
            // The appropriation plus the share that may be supplemented: 1000 with a PERC of 10
            // gives 1000 + 1000 * 10 / 100 = 1100.
            return shell::VALOR_TCM(valor + valor * r.value("PERC").toDouble() / 100, 2);
        }),
        Data("DTLEI", "DTLEI"),
        Data("DTLEI", "DTLEI"),
        Data("DTPUBLIC", "DTPUBLIC"),
    };
    e.checar = [](TDM_GerarArquivos &dm, engine::RowReader &r) {
        const QString solucao = QStringLiteral("INFORME NO MODULO \"ORÇAMENTO\"> PARÂMETROS> ORÇAMENTÁRIO");
        if (percentual(r).trimmed() == QLatin1String("0.00"))
            erro(dm, 6, QStringLiteral("VALOR DO PERCENTUAL"),
                 QStringLiteral("VALOR DO PERCENTUAL DE SUPLEMENTAÇÃO NÃO INFORMADO"), QStringLiteral("0.00"), solucao);
        // The law's date fills both fields 8 and 9; a missing one is reported once, under 8.
        if (r.value("DTLEI").isNull())
            erro(dm, 8, QStringLiteral("DATA DA LEI"), QStringLiteral("DATA DA LEI NÃO PREENCHIDA"), kVazio, solucao);
        if (r.value("DTPUBLIC").isNull())
            erro(dm, 10, QStringLiteral("DATA DA PUBLICAÇÃO"), QStringLiteral("DATA DA PUBLICAÇÃO NÃO PREENCHIDA"), kVazio,
                 solucao);
    };
    return e;
}

// Budgeted revenue, summed per revenue code, funding source, body and unit.
Escritor RE_201()
{
    Escritor e = doCatalogo("RE_201");
    e.consulta = [](const ValoresExecucao &v) {
        // The GROUP BY and ORDER BY use column positions, so a column added before TOTOR shifts
        // them and must be grouped too. The placeholders in the IN list and the values bound after
        // the query both come from v and have to stay paired.
        return Consulta{
            QStringLiteral("SELECT RC.CODRE, RECTAB.NOMRE, RC.FONINDUSO AS GRUPOFONTE, RC.FONRO AS ESPECFONTE,\n"
                           "       RC.ORGAOREC AS ORGAO, RC.UNIDADEREC AS UNIDADE, SUM(RC.TOTOR) AS TOTOR\n"
                           "FROM RECORC RC\n"
                           "INNER JOIN RECTAB ON RECTAB.PK_RECTAB = RC.FK_RECTAB\n"
                           "INNER JOIN TABEMPRESA ON TABEMPRESA.EMPRESA = RC.EMPRESA\n"
                           "WHERE TABEMPRESA.EMPRESA IN (%1)\n"
                           "GROUP BY 1, 2, 3, 4, 5, 6\n"
                           "ORDER BY 5, 6, 1, 4")
                .arg(v.marcadoresEntidades()),
            v.entidadesParaLigar()};
    };
    e.campos = inicio(e.codigo);
    e.campos += {
        ZT("ORGAO", "ORGAO", 2, 2),
        ZT("UNIDADE", "UNIDADE", 2, 2),
        campo("CODRE", [](engine::RowReader &r) {
            // The three zeros are added after PEGANUMERO and count towards the limit of 15: a
            // result of 8 digits becomes 11 characters.
            return shell::CAMPOTEXTO(shell::PEGANUMERO(texto(r, "CODRE")) + QStringLiteral("000"), 15);
        }),
    };
    // Takes two positions, 7 and 8, which is why the source check below reports field 8 and the
    // description field 9.
    e.campos += FonteAspas("GRUPO_FONTE", "ESPEC_FONTE", "ESPECFONTE");
    e.campos += {
        T("NOMRE", "NOMRE", 120),
        V("TOTOR", "TOTOR"),
    };
    e.checar = [](TDM_GerarArquivos &dm, engine::RowReader &r) {
        checarOrgaoUnidade(dm, r);
        if (texto(r, "ESPECFONTE").trimmed().isEmpty())
            erro(dm, 8, QStringLiteral("ESPECIFICAÇÃO DA FONTE"),
                 QStringLiteral("O CÓDIGO DA FONTE DE RECURSO (FONTE CE) PRECISA SER PARAMETRIZADO NA FICHA DO ORÇAMENTO "
                                "DA RECEITA"),
                 kVazio, QStringLiteral("ACESSE O MÓDULO NO ORÇAMENTO E VERIFIQUE A MESMA!"));
        dm.VerificaTamMin(9, QStringLiteral("DESCRIÇÃO DA SUB-RUBRICA"), texto(r, "NOMRE"), QString());
    };
    return e;
}

// Appropriation per body, unit and expense category.
Escritor DE_202()
{
    Escritor e = doCatalogo("DE_202");
    e.consulta = [](const ValoresExecucao &v) {
        // The body is the entity's CODAUDESP, or its EMPRESA code when that is null, while the
        // unit comes from DESORC's ORGAO column. The left join keeps appropriations whose category
        // has no TABCATEC row; their NOME is null, and the length check on field 7 sees an empty
        // text.
        return Consulta{QStringLiteral("SELECT COALESCE(E.CODAUDESP, E.EMPRESA) AS ORGAO, O.ORGAO AS UNIDADE, O.CATEC,\n"
                                       "       C.NOME, SUM(O.DOTAC) AS DOTAC\n"
                                       "FROM DESORC O\n"
                                       "LEFT JOIN TABCATEC C ON C.PK_TABCATEC = O.FK_TABCATEC\n"
                                       "INNER JOIN TABEMPRESA E ON E.EMPRESA = O.EMPRESA\n"
                                       "WHERE O.EMPRESA IN (%1)\n"
                                       "GROUP BY 1, 2, 3, 4\n"
                                       "ORDER BY 1, 2, 3")
                            .arg(v.marcadoresEntidades()),
                        v.entidadesParaLigar()};
    };
    e.campos = inicio(e.codigo);
    e.campos += {
        ZT("ORGAO", "ORGAO", 2, 2),
        ZT("UNIDADE", "UNIDADE", 2, 2),
        DT_("CATEC", "CATEC", 8),
        T("NOME", "NOME", 120),
        V("DOTAC", "DOTAC"),
    };
    e.checar = tamanhosMinimos({{7, "DESCRIÇÃO DO ELEMENTO DE DESPESA", "NOME"}});
    return e;
}

// Opening of the SELECT shared by PA 203 and EP 204. It ends in a comma, so the caller must append
// more columns, and its eight columns are positions 1 to 8 in the callers' GROUP BY and ORDER BY.
// PROJATIV is split in two: 2045 gives PROJTIP 2 and PROJATIV 045. The aliases E and O must be
// defined in the caller's FROM clause.
const char *const kClassificacao =
    "SELECT COALESCE(E.CODAUDESP, E.EMPRESA) AS ORGAO, O.ORGAO AS UNIDADE, O.FUNCAO, O.SUBFUNCAO, O.PROGRAMA,\n"
    "       SUBSTRING(O.PROJATIV FROM 1 FOR 1) AS PROJTIP, SUBSTRING(O.PROJATIV FROM 2 FOR 3) AS PROJATIV, O.ACAO,\n";

// Appropriation per programme classification, with the sphere and the name of the project or
// activity.
Escritor PA_203()
{
    Escritor e = doCatalogo("PA_203");
    e.consulta = [](const ValoresExecucao &v) {
        // ESFERA is F for 10 and 20 and S for anything else, null included. INDICADOR falls back
        // to the project's name only when null, not when it is an empty string. Columns 9 to 11
        // follow the shared eight, so the sum is column 12 and stays out of the GROUP BY.
        return Consulta{QString::fromLatin1(kClassificacao)
                            + QStringLiteral("       CASE WHEN O.ESFERA IN (10, 20) THEN 'F' ELSE 'S' END AS ESFERA,\n"
                                             "       A.NOME, COALESCE(A.INDICADOR, A.NOME) AS INDICADOR,\n"
                                             "       SUM(O.DOTAC) AS DOTAC\n"
                                             "FROM DESORC O\n"
                                             "LEFT JOIN TABCATEC C ON C.PK_TABCATEC = O.FK_TABCATEC\n"
                                             "LEFT JOIN TABPROJATIV A ON A.PK_TABPROJATIV = O.FK_TABPROJATIV\n"
                                             "INNER JOIN TABEMPRESA E ON E.EMPRESA = O.EMPRESA\n"
                                             "WHERE O.EMPRESA IN (%1)\n"
                                             "GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11\n"
                                             "ORDER BY 1, 2, 3, 4, 5, 6, 7, 8")
                                  .arg(v.marcadoresEntidades()),
                        v.entidadesParaLigar()};
    };
    e.campos = inicio(e.codigo);
    e.campos += classificacao();
    e.campos += {
        T("ESFERA", "ESFERA", 1),
        T("NOME", "NOME", 120),
        T("INDICADOR", "INDICADOR", 255),
        V("DOTAC", "DOTAC"),
    };
    e.checar = tamanhosMinimos({
        {13, "NOME DO PROJETO OU ATIVIDADE", "NOME"},
        {14, "DESCRIÇÃO DO PROJETO OU ATIVIDADE", "INDICADOR"},
    });
    return e;
}

// Appropriation per programme classification, expense category and funding source.
Escritor EP_204()
{
    Escritor e = doCatalogo("EP_204");
    e.consulta = [](const ValoresExecucao &v) {
        // Here the category and project are joined by code together with DB, not by foreign key as
        // in PA 203; a code alone could match rows of another database.
        return Consulta{QString::fromLatin1(kClassificacao)
                            + QStringLiteral("       O.CATEC, O.FONINDUSO AS GRUPOFONTE, O.FONRO AS ESPECFONTE,\n"
                                             "       SUM(O.DOTAC) AS DOTAC\n"
                                             "FROM DESORC O\n"
                                             "LEFT JOIN TABCATEC C ON C.CATEC = O.CATEC AND O.DB = C.DB\n"
                                             "LEFT JOIN TABPROJATIV A ON A.PROJATIV = O.PROJATIV AND A.DB = O.DB\n"
                                             "INNER JOIN TABEMPRESA E ON E.EMPRESA = O.EMPRESA\n"
                                             "WHERE O.EMPRESA IN (%1)\n"
                                             "GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11\n"
                                             "ORDER BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 11")
                                  .arg(v.marcadoresEntidades()),
                        v.entidadesParaLigar()};
    };
    e.campos = inicio(e.codigo);
    e.campos += classificacao();
    e.campos += {DT_("CATEC", "CATEC", 8)};
    e.campos += FonteAspas("GRUPO_FONTE", "ESPEC_FONTE", "ESPECFONTE");
    e.campos += {V("DOTAC", "DOTAC")};
    // ORGAO falls back to the entity code in the query, so it is blank here only if that code is
    // blank too. The source has no fallback and is checked in field 14, after the category in 12
    // and the source group in 13.
    e.checar = [](TDM_GerarArquivos &dm, engine::RowReader &r) {
        checarOrgaoUnidade(dm, r);
        if (texto(r, "ESPECFONTE").trimmed().isEmpty())
            erro(dm, 14, QStringLiteral("ESPECIFICAÇÃO DA FONTE"),
                 QStringLiteral("O CÓDIGO DA FONTE DE RECURSO (FONTE CE) PRECISA SER PARAMETRIZADO NA DESPESA DO ORÇAMENTO"),
                 kVazio, QStringLiteral("INFORME UMA FONTE VÁLIDA NO MÓDULO ORÇAMENTO"));
    };
    return e;
}

// The programmes used by at least one budget item of the chosen entities.
Escritor PG_205()
{
    Escritor e = doCatalogo("PG_205");
    e.consulta = [](const ValoresExecucao &v) {
        // The join to DESDIS repeats a programme for each of its items; DISTINCT reduces them to
        // one line per code and name.
        return Consulta{QStringLiteral("SELECT DISTINCT A.PROGRAMA, A.NOME FROM TABPROGRAMA A\n"
                                       "INNER JOIN DESDIS D ON D.PROGRAMA = A.PROGRAMA\n"
                                       "WHERE D.EMPRESA IN (%1)\n"
                                       "ORDER BY 1")
                            .arg(v.marcadoresEntidades()),
                        v.entidadesParaLigar()};
    };
    e.campos = inicio(e.codigo);
    e.campos += {
        ZT("PROGRAMA", "PROGRAMA", 4, 4),
        T("NOME", "NOME", 120),
    };
    e.checar = tamanhosMinimos({{5, "NOME DO PROGRAMA DE GOVERNO", "NOME"}});
    return e;
}

} // namespace

// The budget's writers, in the order of their codes.
QList<Escritor> escritoresORC()
{
    // The builders are local to this file, so a new one reaches the run only by being listed here.
    // Each call builds the writers afresh.
    return {DO_200(), RE_201(), DE_202(), PA_203(), EP_204(), PG_205()};
}

} // namespace legacy
