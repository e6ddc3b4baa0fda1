/*
 * Builds the writers of five register lines: managers, bank accounts, extra-budget balances,
 * managing units and authorising officers. Each function sets the query, fields and row check of
 * an Escritor, and escritoresBAS2 returns them in a list. The queries bind the run's entities once
 * and differ in their time condition: GE_101 goes by the manager's start, CB_106 by the account's
 * opening, and the other three have rows in the first month alone. codigoInteiro turns court codes
 * into numbers for three of them, and GE_101 also uses it to check the code.
 */
#include "grupos.h"

#include "formatos_legados.h"
#include "catalogo_escritores.h"
#include "dm_gerar_arquivos.h"
#include "funcoes_tce.h"
#include "sql_pieces.h"

namespace legacy {

using namespace fmt;

namespace {

/// The managing unit's court code as a number; "" when empty or unreadable
/// (an unreadable code is reported by the check, not by ending the run).
QString codigoInteiro(const QString &codigo, bool *legivel = nullptr)
{
    // " 0012 " gives "12", as the number is written anew without its leading zeros. "12A", or a
    // number too large for qlonglong, gives "".
    const QString t = codigo.trimmed();
    bool ok = true;
    const qlonglong n = t.toLongLong(&ok);
    // An empty code counts as readable, so a caller that must tell a missing code from a bad one
    // has to test for empty itself, as the check of GE_101 does.
    if (legivel)
        *legivel = t.isEmpty() || ok;
    return t.isEmpty() || !ok ? QString() : QString::number(n);
}

const QString kVazio = QStringLiteral("CAMPO VAZIO");

// One line per manager record whose start lies in the run's period, found through the location
// code and database of its unit. The unit must be used by a DESDIS item of the run's entities with
// EXTRA = 'N'.
Escritor GE_101()
{
    Escritor e = doCatalogo("GE_101");
    // DESDIS is joined only to select units, and a unit with ten items would repeat its managers
    // ten times without DISTINCT. TABORGAO gives no column either, but as an inner join it leaves
    // out units whose organ is not registered in the same database.
    e.consulta = [](const ValoresExecucao &v) {
        return Consulta{
            QStringLiteral(
                "SELECT DISTINCT T.ORGAO, T.UNIDADE, T.CODTCE, G.CPF, G.INGRESSO, G.VINCULO, G.NUMEXP,\n"
                "       G.DT_INICIO, G.DT_FIM, G.NOME, G.CARGO, G.TIPO,\n"
                "       EXTRACT(YEAR FROM G.DT_INICIO) AS ANO, EXTRACT(MONTH FROM G.DT_INICIO) AS MES\n"
                "FROM TABUNIDADE T\n"
                "INNER JOIN DESDIS D ON T.PK_TABUNIDADE = D.FK_TABUNIDADE\n"
                "INNER JOIN TCMCE_GEST G ON G.CODLO = T.CODLO AND G.DB = T.DB\n"
                "INNER JOIN TABEMPRESA E ON E.EMPRESA = D.EMPRESA\n"
                "INNER JOIN TABORGAO O ON O.PODER = T.PODER AND O.ORGAO = T.ORGAO AND O.DB = T.DB\n"
                "WHERE (D.EXTRA = 'N') AND D.EMPRESA IN (%1) AND %2\n"
                "ORDER BY 3")
                .arg(v.marcadoresEntidades(), periodo(v, "G.DT_INICIO")),
            v.entidadesParaLigar()};
    };
    e.campos = inicio(e.codigo);
    e.campos += {
        campo("CODTCE", [](engine::RowReader &r) { return codigoInteiro(texto(r, "CODTCE")); }),
        ZT("ORGAO", "ORGAO", 2, 2),
        ZT("UNIDADE", "UNIDADE", 2, 2),
        DT_("CPF", "CPF", 11),
        T("INGRESSO", "INGRESSO", 1),
        T("VINCULO", "VINCULO", 1),
        T("NUMEXP", "NUMEXP", 10),
        Data("DT_INICIO", "DT_INICIO"),
        campo("ANO_MES", [](engine::RowReader &r) {
            // EXTRACT gives the month without a leading zero, so it is padded: a start in March
            // 2024 gives 202403.
            return texto(r, "ANO") + shell::ZeroEsquerda(2, texto(r, "MES"));
        }),
        T("NOME", "NOME", 40),
        Data("DT_FIM", "DT_FIM"),
        ZT("CARGO", "CARGO", 2, 2),
        campo("TIPO", [](engine::RowReader &r) {
            // Any value other than exactly "1", an empty one included, goes out as "0". The "1"
            // marks the records that OD_109 lists.
            return texto(r, "TIPO") == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("0");
        }),
    };
    // The tests are independent, so a row that lacks several codes puts all of them on the error
    // list at once.
    e.checar = [](TDM_GerarArquivos &dm, engine::RowReader &r) {
        const QString codtce = texto(r, "CODTCE");
        bool legivel = true;
        // Called for the flag alone; the number itself is written by the CODTCE field.
        codigoInteiro(codtce, &legivel);
        const QString solucaoUG = QStringLiteral("INFORME NO MENU RELACIONAMENTOS > UNIDADE GESTORA ");
        // Empty is tested first because codigoInteiro reports it as readable.
        if (codtce.trimmed().isEmpty()) {
            erro(dm, 4, QStringLiteral("CÓDIGO DA UNIDADE GESTORA"),
                            QStringLiteral("O CÓDIGO DA UNIDADE GESTORA PRECISA SER PARAMETRIZADO"), kVazio, solucaoUG);
            // The request does not leave the check: the tests below still run for this row.
            dm.pararAposArquivo();
        } else if (!legivel) {
            // Unlike the missing values, a code that is not numeric is reported without asking for
            // a stop; its field goes out empty.
            erro(dm, 4, QStringLiteral("CÓDIGO DA UNIDADE GESTORA"),
                            QStringLiteral("O CÓDIGO DA UNIDADE GESTORA DEVE SER NUMÉRICO"),
                            QStringLiteral("VALOR DO CAMPO: \"") + codtce + QStringLiteral("\" "), solucaoUG);
        }
        if (texto(r, "ORGAO").trimmed().isEmpty()) {
            erro(dm, 5, QStringLiteral("CÓDIGO DO ORGÃO"), QStringLiteral("O CÓDIGO DO ORGÃO PRECISA SER PARAMETRIZADO"),
                            kVazio, QStringLiteral("INFORME NO MENU RELACIONAMENTOS > ORGÃOS "));
            dm.pararAposArquivo();
        }
        if (texto(r, "UNIDADE").trimmed().isEmpty()) {
            erro(dm, 6, QStringLiteral("CÓDIGO DA UNIDADE ORÇAMENTÁRIA"),
                            QStringLiteral("O CÓDIGO DA UNIDADE ORÇAMENTÁRIA PRECISA SER PARAMETRIZADO"), kVazio,
                            QStringLiteral("INFORME NO MENU RELACIONAMENTOS > UNIDADE ORÇAMENTÁRIA "));
            dm.pararAposArquivo();
        }
        // The message carries the CPF, since the number is missing from a person's record and not
        // from the unit's.
        if (texto(r, "NUMEXP").trimmed().isEmpty()) {
            erro(dm, 10, QStringLiteral("NOMEAÇÃO OU POSSE"),
                            QStringLiteral("O NUMERO DO EXPEDIENTE DE NOMEAÇÃO OU POSSE DO CPF ") + texto(r, "CPF")
                                + QStringLiteral(" NÃO FOI INFORMADO"),
                            kVazio, QStringLiteral("INFORME NO MENU CADASTRO > GESTORES E ORDENADORES"));
            dm.pararAposArquivo();
        }
        dm.VerificaTamMin(13, QStringLiteral("NOME DO GESTOR"), texto(r, "NOME"), QString());
    };
    // VarMes is compared as two-digit text: "01" makes the file mandatory, "1" would not.
    e.obrigatorio = [](const ValoresExecucao &v) { return v.VarMes == QLatin1String("01"); };
    e.solucaoObrigatorio = QStringLiteral("VERIFIQUE O CADASTRO DOS GESTORES PARA ESTA ENTIDADE NO MENU \"CADASTRO > "
                                          "GESTORES E ORDENADORES\" DESTE SISTEMA.");
    return e;
}

// One line per bank account opened within the run's days. The account meets its unit by power,
// organ, unit and database, and without such a unit it gives no line.
Escritor CB_106()
{
    Escritor e = doCatalogo("CB_106");
    // The first four digits of BALCO choose the type: 312110000 gives '1' with FUNC_GOV and
    // DESCRICAO filled, 111110000 gives '2' with both NULL. A NULL BALCO also falls to '2', as the
    // comparison is then not true. DT_REF_DOC is put together here, so an opening on 5 March 2024
    // reaches the field as 202403.
    e.consulta = [](const ValoresExecucao &v) {
        // The opening is a time stamp: an account opened during the month's
        // last day is of the month.
        return Consulta{
            QStringLiteral(
                "SELECT DISTINCT U.ORGAO, U.UNIDADE, D.BANCO, D.AGENCIA, D.CONTA,\n"
                "       EXTRACT(YEAR FROM D.DTLAN) || LPAD(CAST(EXTRACT(MONTH FROM D.DTLAN) AS VARCHAR(2)), 2, '0')\n"
                "           AS DT_REF_DOC,\n"
                "       D.DTLAN, D.SALDOINICIAL,\n"
                "       IIF(SUBSTRING(D.BALCO FROM 1 FOR 4) = '3121', '1', '2') AS TIPO,\n"
                "       IIF(SUBSTRING(D.BALCO FROM 1 FOR 4) = '3121', D.COD_RELACIONAMENTO_TCE, NULL) AS FUNC_GOV,\n"
                "       IIF(SUBSTRING(D.BALCO FROM 1 FOR 4) = '3121', D.RECUR, NULL) AS DESCRICAO\n"
                "FROM TABUNIDADE U\n"
                "INNER JOIN DESCON D ON D.PODERCC = U.PODER AND D.ORGAOCC = U.ORGAO AND D.UNIDADECC = U.UNIDADE\n"
                "                   AND D.DB = U.DB\n"
                "INNER JOIN TABEMPRESA E ON E.EMPRESA = D.EMPRESA\n"
                "WHERE E.EMPRESA IN (%1) AND %2\n"
                "ORDER BY 1, 2, 3, 4, 5")
                .arg(v.marcadoresEntidades(),
                     engine::sql::instanteEntre(QStringLiteral("D.DTLAN"), v.diaInicialSql(), v.diaFinalSql())),
            v.entidadesParaLigar()};
    };
    e.campos = inicio(e.codigo);
    e.campos += {
        campo("ORGAO", [](engine::RowReader &r) {
            // PEGANUMERO comes before the padding, so that only what it leaves counts towards the
            // width of 2. The unit keeps the same order, and so does the branch with a width of 6.
            return shell::CAMPOTEXTO(shell::ZeroEsquerda(2, shell::PEGANUMERO(texto(r, "ORGAO"))), 2);
        }),
        campo("UNIDADE", [](engine::RowReader &r) {
            return shell::CAMPOTEXTO(shell::ZeroEsquerda(2, shell::PEGANUMERO(texto(r, "UNIDADE"))), 2);
        }),
        ZT("BANCO", "BANCO", 4, 4),
        campo("AGENCIA", [](engine::RowReader &r) {
            return shell::CAMPOTEXTO(shell::ZeroEsquerda(6, shell::PEGANUMERO(texto(r, "AGENCIA"))), 6);
        }),
        campo("DT_REF_DOC", [](engine::RowReader &r) { return texto(r, "DT_REF_DOC"); }),
        Data("DTLAN", "DTLAN"),
        V("SALDOINICIAL", "SALDOINICIAL"),
        campo("TIPO", [](engine::RowReader &r) { return texto(r, "TIPO").trimmed(); }),
        ZT("FUNC_GOV", "FUNC_GOV", 2, 2),
        T("DESCRICAO", "DESCRICAO", 255),
    };
    // Both errors are reported without pararAposArquivo, which GE_101 calls for the same two
    // codes.
    e.checar = [](TDM_GerarArquivos &dm, engine::RowReader &r) {
        const QString solucao = QStringLiteral("INFORME NO MENU RELACIONAMENTOS > CONTA BANCARIA");
        if (texto(r, "ORGAO").trimmed().isEmpty())
            erro(dm, 5, QStringLiteral("CÓDIGO DO ORGÃO"), QStringLiteral("O CÓDIGO DO ORGÃO PRECISA SER PARAMETRIZADO"),
                            kVazio, solucao);
        if (texto(r, "UNIDADE").trimmed().isEmpty())
            erro(dm, 6, QStringLiteral("CÓDIGO DA UNIDADE ORÇAMENTÁRIA"),
                            QStringLiteral("O CÓDIGO DA UNIDADE ORÇAMENTÁRIA PRECISA SER PARAMETRIZADO"), kVazio,
                            solucao);
    };
    return e;
}

// One line per BALCO_TIPO with its opening balances added up: two EXTRA records of 100 and 50
// under the same code give 150.
Escritor XC_107()
{
    Escritor e = doCatalogo("XC_107");
    // Each account is summed once: the distributions only tell that the
    // account has both an expense and a revenue side.
    e.consulta = [](const ValoresExecucao &v) {
        // The left join keeps an account that has no description, so that the check below can
        // report it; an inner join would drop its balance without a word. Joining DESDIS and
        // RECDIS in place of the EXISTS tests would add a balance once for every matching pair of
        // items.
        return Consulta{
            QStringLiteral(
                "SELECT EX.BALCO_TIPO, TBS.DESCRICAO, SUM(EX.SALDO_INICIAL) AS SALDO_INICIAL\n"
                "FROM EXTRA EX\n"
                "LEFT JOIN KALDE_BALCO_SIM TBS ON TBS.BALCO = EX.BALCO_TIPO\n"
                "WHERE EX.EMPRESA IN (%1) AND %2\n"
                "  AND EXISTS (SELECT 1 FROM DESDIS DD WHERE DD.FK_EXTRA = EX.PK_EXTRA AND DD.EMPRESA = EX.EMPRESA)\n"
                "  AND EXISTS (SELECT 1 FROM RECDIS RD WHERE RD.FK_EXTRA = EX.PK_EXTRA AND RD.EMPRESA = EX.EMPRESA)\n"
                "GROUP BY EX.BALCO_TIPO, TBS.DESCRICAO\n"
                "ORDER BY 1")
                .arg(v.marcadoresEntidades(), soNoPrimeiroMes(v)),
            v.entidadesParaLigar()};
    };
    e.campos = inicio(e.codigo);
    // DT_REF takes its month from the fifth and sixth characters of SDtIni: 20240101 in the year
    // 2024 gives 202401.
    e.campos += {
        campo("BALCO_TIPO", [](engine::RowReader &r) { return shell::ZeroEsquerda(9, texto(r, "BALCO_TIPO")); }),
        campo("DT_REF", [](engine::RowReader &, const ValoresExecucao &v) { return v.exercicio + v.SDtIni.mid(4, 2); }),
        T("DESCRICAO", "DESCRICAO", 60),
        V("SALDO_INICIAL", "SALDO_INICIAL"),
    };
    e.checar = [](TDM_GerarArquivos &dm, engine::RowReader &r) {
        const QString balco = texto(r, "BALCO_TIPO"), descricao = texto(r, "DESCRICAO");
        // A missing code and a missing description share one error, whose title shows both halves
        // so that the user sees which is empty.
        if (balco.trimmed().isEmpty() || descricao.trimmed().isEmpty())
            erro(dm, 4, QStringLiteral("BALCO_SIM: ") + balco + QLatin1Char('-') + descricao,
                            QStringLiteral("A CONTA NÃO FOI PARAMETRIZADA."), kVazio,
                            QStringLiteral("PARAMETRIZE PELO MENU RELACIONAMENTOS > EXTRA ORÇAMENTARIA"));
    };
    return e;
}

// One line per managing unit and budget unit that has a DESDIS item with EXTRA = 'N' in the run's
// entities.
Escritor UG_108()
{
    Escritor e = doCatalogo("UG_108");
    // Lines in the first month only; elsewhere the file is left without
    // information (and so without a cover-letter row).
    e.consulta = [](const ValoresExecucao &v) {
        // CODTCE is not written here, yet a unit without it is left out, whereas GE_101 lists such
        // a unit and reports it. The UG column comes from the entity: CODAUDESP, or EMPRESA where
        // that is NULL. DISTINCT folds the unit's many items into one row.
        return Consulta{
            QStringLiteral(
                "SELECT DISTINCT COALESCE(E.CODAUDESP, E.EMPRESA) AS UG, T.ORGAO, T.UNIDADE, T.NOME, T.LEI_NUMERO,\n"
                "       EXTRACT(YEAR FROM T.DT_LEI) AS DT_LEI\n"
                "FROM TABUNIDADE T\n"
                "INNER JOIN DESDIS D ON D.FK_TABUNIDADE = T.PK_TABUNIDADE\n"
                "INNER JOIN TABEMPRESA E ON E.EMPRESA = D.EMPRESA\n"
                "WHERE (D.EXTRA = 'N') AND D.EMPRESA IN (%1) AND (T.CODTCE IS NOT NULL AND T.CODTCE <> '') AND %2\n"
                "ORDER BY 3")
                .arg(v.marcadoresEntidades(), soNoPrimeiroMes(v)),
            v.entidadesParaLigar()};
    };
    e.campos = inicio(e.codigo);
    // DataINC stands twice in the list, so a field's name does not identify it; the position does.
    e.campos += {
        campo("UG", [](engine::RowReader &r, const ValoresExecucao &v) {
            // For the responsible "CA" the code is 99 whatever the row holds. Otherwise the
            // entity's code is written as a number, or as empty text when it cannot be read.
            return v.responsavel == QLatin1String("CA") ? QStringLiteral("99") : codigoInteiro(texto(r, "UG"));
        }),
        ZT("ORGAO", "ORGAO", 2, 2),
        ZT("UNIDADE", "UNIDADE", 2, 2),
        campo("DataINC", [](engine::RowReader &, const ValoresExecucao &v) { return v.DataINC; }),
        campo("DataREF", [](engine::RowReader &, const ValoresExecucao &v) { return v.DataREF; }),
        T("NOME", "NOME", 80),
        campo("DataINC", [](engine::RowReader &, const ValoresExecucao &v) { return v.DataINC; }),
        campo("LEI", [](engine::RowReader &r) {
            // DT_LEI is already just the year, taken by the query: law 45 of 2009 gives 045/2009,
            // eight of the ten characters allowed.
            const QString lei = shell::STRZERO(texto(r, "LEI_NUMERO"), 3) + QLatin1Char('/')
                + shell::STRZERO(texto(r, "DT_LEI"), 4);
            return shell::CAMPOTEXTO(lei, 10);
        }),
    };
    e.checar = tamanhosMinimos({{9, "NOME DA UNIDADE GESTORA", "NOME"}});
    return e;
}

// One line per manager record of type '1' in the units of the run's entities, with the same link
// from unit to manager as GE_101 but without the test on the organ's registration.
Escritor OD_109()
{
    Escritor e = doCatalogo("OD_109");
    e.consulta = [](const ValoresExecucao &v) {
        // The month condition is given no column, so it judges the run and not the record: in the
        // first month an officer who started years ago is listed too. GE_101 passes G.DT_INICIO to
        // its condition and lists only starts within the period.
        return Consulta{
            QStringLiteral(
                "SELECT DISTINCT COALESCE(E.CODAUDESP, E.EMPRESA) AS UG, T.ORGAO, T.UNIDADE, G.CPF, G.INGRESSO,\n"
                "       G.VINCULO, G.NUMEXP, G.DT_INICIO, G.DT_FIM, G.NOME, G.CARGO, G.TIPO,\n"
                "       EXTRACT(YEAR FROM G.DT_INICIO) AS ANO, EXTRACT(MONTH FROM G.DT_INICIO) AS MES\n"
                "FROM TABUNIDADE T\n"
                "INNER JOIN DESDIS D ON D.FK_TABUNIDADE = T.PK_TABUNIDADE\n"
                "INNER JOIN TCMCE_GEST G ON G.CODLO = T.CODLO AND G.DB = T.DB\n"
                "INNER JOIN TABEMPRESA E ON E.EMPRESA = D.EMPRESA\n"
                "WHERE (D.EXTRA = 'N') AND (G.TIPO = '1') AND D.EMPRESA IN (%1) AND %2\n"
                "ORDER BY 3")
                .arg(v.marcadoresEntidades(), soNoPrimeiroMes(v)),
            v.entidadesParaLigar()};
    };
    e.campos = inicio(e.codigo);
    // DT_INICIO occurs twice, once before the CPF and once after NUMEXP. DT_REF is the run's year
    // and month, not those of the start as in GE_101.
    e.campos += {
        campo("UG", [](engine::RowReader &r) { return codigoInteiro(texto(r, "UG")); }),
        ZT("ORGAO", "ORGAO", 2, 2),
        ZT("UNIDADE", "UNIDADE", 2, 2),
        Data("DT_INICIO", "DT_INICIO"),
        DT_("CPF", "CPF", 11),
        T("INGRESSO", "INGRESSO", 1),
        T("VINCULO", "VINCULO", 1),
        T("NUMEXP", "NUMEXP", 10),
        Data("DT_INICIO", "DT_INICIO"),
        campo("DT_REF", [](engine::RowReader &, const ValoresExecucao &v) { return v.exercicio + v.VarMes; }),
        T("NOME", "NOME", 40),
        Data("DT_FIM", "DT_FIM"),
        ZT("CARGO", "CARGO", 2, 2),
    };
    e.checar = tamanhosMinimos({{14, "NOME DO ORDENADOR", "NOME"}});
    // Mandatory in the same month in which the query can return rows; a wider rule would demand
    // lines that the query never gives.
    e.obrigatorio = [](const ValoresExecucao &v) { return v.VarMes == QLatin1String("01"); };
    e.solucaoObrigatorio = QStringLiteral("VERIFIQUE O CADASTRO DOS ORDENADORES PARA ESTA ENTIDADE NO MENU \"CADASTRO > "
                                          "GESTORES E ORDENADORES\" DESTE SISTEMA.");
    return e;
}

} // namespace

// Writers of GE 101 to OD 109, after the budget.
QList<Escritor> escritoresBAS2()
{
    // The list is built anew at each call. The query lambdas capture nothing and receive the run's
    // values as v, so a writer keeps no state from one run to the next through them.
    return {GE_101(), CB_106(), XC_107(), UG_108(), OD_109()};
}

} // namespace legacy
