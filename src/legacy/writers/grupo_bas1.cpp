/*
 * Builds the writers of two yearly register lines from the entities, organs and budget items
 * stored in the database. Both functions work alike: they start from doCatalogo, then set the
 * query, the fields and the row check, and escritoresBAS1 hands both over in one list. Each query
 * unites a DESORC branch with a DESDIS branch, so an entity or organ found in both comes out once,
 * and the entity list has to be bound twice. The checks report incomplete rows through dm and
 * leave the row as it is.
 */
#include "grupos.h"

#include "formatos_legados.h"
#include "catalogo_escritores.h"
#include "dm_gerar_arquivos.h"
#include "funcoes_tce.h"

namespace legacy {

using namespace fmt;

namespace {

// An entity gives a line when it has a DESORC item or a DESDIS item with EXTRA = 'N'; one without
// either is left out.
Escritor OR_103()
{
    Escritor e = doCatalogo("OR_103");
    // Bodies are sent once a year: in the first month (and the budget).
    e.consulta = [](const ValoresExecucao &v) {
        // The text ends at FROM so that both branches add their own join to the same columns.
        // UNION drops a duplicate only when every column is equal, so a column changed in one
        // branch alone would give an entity two lines.
        const QString colunas = QStringLiteral(
            "SELECT DISTINCT COALESCE(E.CODAUDESP, E.EMPRESA) AS ORGAO, E.TIPO_TCE, E.CODMUNTCE, E.CGC, E.NOME,\n"
            "       CAST(E.ENDERECO || COALESCE((', ' || E.BAIRRO), E.BAIRRO) AS VARCHAR(255)) AS \"ENDERECO\",\n"
            "       E.CEP, E.FONE, E.FAX, E.EMAIL_EMPRESA\n"
            "FROM TABEMPRESA E\n");
        const QString sql = colunas + QStringLiteral("INNER JOIN DESORC D ON D.EMPRESA = E.EMPRESA\n"
                                                     "WHERE E.EMPRESA IN (%1) AND %2\n"
                                                     "UNION\n")
                  + colunas
                  + QStringLiteral("INNER JOIN DESDIS D ON D.EMPRESA = E.EMPRESA\n"
                                   "WHERE (D.EXTRA = 'N') AND E.EMPRESA IN (%1) AND %2\n"
                                   "ORDER BY 1");
        // %1 stands in both branches and arg() fills both, so the values are repeated in branch
        // order: a list of 1, 2 is bound as 1, 2, 1, 2.
        QVariantList valores = v.entidadesParaLigar();
        valores += v.entidadesParaLigar();
        // No value is bound for %2, so the month condition has to come as finished SQL text.
        return Consulta{sql.arg(v.marcadoresEntidades(), soNoPrimeiroMes(v)), valores};
    };
    e.campos = inicio(e.codigo);
    e.campos += {
        ZT("ORGAO", "ORGAO", 2, 2),
        ZT("TIPO_TCE", "TIPO_TCE", 2, 2),
        T("NOME", "NOME", 80),
        DT_("CGC", "CGC", 14),
        T("ENDERECO", "ENDERECO", 255),
        T("CEP", "CEP", 8),
        campo("FONE", [](engine::RowReader &r) {
            return shell::CAMPOTEXTO(shell::ZeroEsquerda(11, shell::PEGANUMERO(texto(r, "FONE"))), 11);
        }),
        campo("FAX", [](engine::RowReader &r) {
            return shell::CAMPOTEXTO(shell::ZeroEsquerda(11, shell::PEGANUMERO(texto(r, "FAX"))), 11);
        }),
        T("EMAIL_EMPRESA", "EMAIL_EMPRESA", 50),
    };
    // The tests don't exclude one another: a row without tax number, address and postal code
    // raises three errors, all naming the organ as code-name.
    e.checar = [](TDM_GerarArquivos &dm, engine::RowReader &r) {
        const QString orgao = texto(r, "ORGAO") + QLatin1Char('-') + texto(r, "NOME");
        const QString solucao = QStringLiteral("INFORME NO MENU CADASTROS > DADOS DOS ORGÃOS (OR.BAS - 103)");
        const QString vazio = QStringLiteral("CAMPO VAZIO");
        // The tax number and the postal code are judged by what PEGANUMERO leaves, the address by
        // its trimmed text.
        if (shell::PEGANUMERO(texto(r, "CGC")).isEmpty())
            erro(dm, 7, QStringLiteral("NUMERO CNPJ DO ORGÃO"),
                            QStringLiteral("O CNPJ DO ORGÃO \"") + orgao + QStringLiteral("\" PRECISA SER INFORMADO"),
                            vazio, solucao);
        if (texto(r, "ENDERECO").trimmed().isEmpty())
            erro(dm, 8, QStringLiteral("ENDEREÇO DO ORGÃO"),
                            QStringLiteral("O ENDEREÇO DO ORGÃO \"") + orgao + QStringLiteral("\" PRECISA SER INFORMADO"),
                            vazio, solucao);
        if (shell::PEGANUMERO(texto(r, "CEP")).isEmpty())
            erro(dm, 9, QStringLiteral("CEP DO ORGÃO"),
                            QStringLiteral("O CEP DO ORGÃO \"") + orgao + QStringLiteral("\" PRECISA SER INFORMADO"),
                            vazio, solucao);
        // The length checks run for every row, even when the address was reported as empty just
        // above.
        dm.VerificaTamMin(6, QStringLiteral("NOME DO ORGÃO"), texto(r, "NOME"), QString());
        dm.VerificaTamMin(8, QStringLiteral("ENDERECO DO ORGÃO"), texto(r, "ENDERECO"), QString());
    };
    // The file counts as written even with the errors above: they stay on
    // the error list for the user to mend.
    e.oficio = [](TDM_GerarArquivos &dm) {
        // The status is set after the call, so "1" stands whatever the call leaves there.
        dm.ESCREVE_OFICIO(1, 0, QString());
        dm.STATUS_TXT = QStringLiteral("1");
    };
    return e;
}

// A line is an entity's organ: both sides take the organ's name. The units
// of the organ (TABUNIDADE by power and organ) each gave a line of their own
// under the same key, named after the unit.
Escritor UO_104()
{
    Escritor e = doCatalogo("UO_104");
    e.consulta = [](const ValoresExecucao &v) {
        // The first matching WHEN wins, so the order decides names that fit two patterns: FUNDO DA
        // SECRETARIA contains SEC and gets '03' before '04' is tried. A name without a match gets
        // '90', and a missing ADM counts as 'D'.
        const QString tipo = QStringLiteral(
            "       CASE WHEN UPPER(O.NOME) LIKE '%GABINETE%PREFEITO%' THEN '01'\n"
            "            WHEN UPPER(O.NOME) LIKE '%CAMARA%' THEN '02'\n"
            "            WHEN UPPER(O.NOME) LIKE '%SEC%' THEN '03'\n"
            "            WHEN UPPER(O.NOME) LIKE '%FUNDO%' THEN '04'\n"
            "            WHEN UPPER(O.NOME) LIKE '%RESERVA%CONTI%' THEN '99'\n"
            "            ELSE '90' END AS TIPO_TCE,\n"
            "       COALESCE(E.ADM, 'D') AS ADM\n");
        // The organ's own code fills the UNIDADE column. The casts make the codes text, as they
        // share their columns with the literal 'AA' of the last branch.
        const QString cabeca = QStringLiteral(
            "SELECT DISTINCT CAST(COALESCE(E.CODAUDESP, E.EMPRESA) AS VARCHAR(11)) AS ORGAO,\n"
            "       CAST(O.ORGAO AS VARCHAR(3)) AS UNIDADE, CAST(O.NOME AS VARCHAR(80)) AS NOME,\n");
        // The last branch depends on no entity and no month: it adds a row with 'AA' as organ and
        // unit, the name from CADCLI and the type '00'.
        const QString sql = cabeca + tipo
            + QStringLiteral("FROM TABEMPRESA E\n"
                             "INNER JOIN DESORC D ON D.EMPRESA = E.EMPRESA\n"
                             "INNER JOIN TABORGAO O ON O.PODER = D.PODER AND O.ORGAO = D.ORGAO\n"
                             "WHERE E.EMPRESA IN (%1)\n"
                             "UNION\n")
            + cabeca + tipo
            + QStringLiteral("FROM TABEMPRESA E\n"
                             "INNER JOIN DESDIS D ON D.EMPRESA = E.EMPRESA\n"
                             "INNER JOIN TABORGAO O ON O.PODER = D.PODER AND O.ORGAO = D.ORGAO\n"
                             "WHERE (D.EXTRA = 'N') AND E.EMPRESA IN (%1)\n"
                             "UNION\n"
                             "SELECT 'AA', 'AA', C.CLNT1, '00', 'D' FROM CADCLI C\n"
                             "ORDER BY 1, 2");
        QVariantList valores = v.entidadesParaLigar();
        valores += v.entidadesParaLigar();
        // The LIKE patterns pass through arg() untouched, as it replaces a per cent sign only when
        // a place number follows.
        return Consulta{sql.arg(v.marcadoresEntidades()), valores};
    };
    e.campos = inicio(e.codigo);
    e.campos += {
        ZT("ORGAO", "ORGAO", 2, 2),
        ZT("UNIDADE", "UNIDADE", 2, 2),
        ZT("TIPO_TCE", "TIPO_TCE", 2, 2),
        T("NOME", "NOME", 80),
        T("ADM", "ADM", 1),
    };
    e.checar = tamanhosMinimos({{7, "NOME DA UNIDADE ORÇAMENTÁRIA", "NOME"}});
    return e;
}

} // namespace

// Writers of OR 103 and UO 104, before the budget.
QList<Escritor> escritoresBAS1()
{
    return {OR_103(), UO_104()};
}

} // namespace legacy
