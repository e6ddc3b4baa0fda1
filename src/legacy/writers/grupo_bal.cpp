// The balances: budget revenue and expense, extra-budget revenue and
// expense (here), and the four ledger balances (grupo_bal_razao.cpp).
#include "grupos.h"

#include "bal_escritores.h"
#include "balancete_despesa.h"
#include "catalogo_escritores.h"
#include "dm_gerar_arquivos.h"
#include "formatos_legados.h"
#include "funcoes_tce.h"

#include <QSqlField>
#include <array>

namespace legacy {

using engine::RowReader;
using namespace fmt;

namespace {

const QString kVazio = QStringLiteral("CAMPO VAZIO");

/// The body, the unit, the court's extra-budget account, the month, the
/// balance type and four amounts: the lines of RX 303 and DX 304.
QList<CampoEscritor> camposExtraOrcamentario(const QString &codigo, const char *noMes, const char *ateMes)
{
    return cabecalho(codigo) + QList<CampoEscritor>{
        campo("CodContaExtra", [](RowReader &r, const ValoresExecucao &) { return shell::PEGANUMERO(texto(r, "BALCO_TIPO")); }),
        ExercicioMes("DtRefDoc"),
        TipoBalancete("TipoBalan"),
        V("ValAnulNoMes", "MES_ANUL"),
        V("ValAnulAteMes", "ANTERIOR_ANUL"),
        V("ValArrecNoMes", noMes),
        V("ValArrecAteMes", ateMes),
    };
}

void checarContaExtra(TDM_GerarArquivos &dm, RowReader &r)
{
    if (texto(r, "BALCO_TIPO").trimmed().isEmpty())
        erro(dm, 6, QStringLiteral("BALCO: ") + texto(r, "BALCO_TIPO"), QStringLiteral("A CONTA NÃO FOI PARAMETRIZADA."), kVazio,
             QStringLiteral("PARAMETRIZE PELO MENU RELACIONAMENTOS > EXTRA ORÇAMENTARIA"));
}

/// The budget revenue items of the run, one row per item (`FICHA`, `CODRE`,
/// `ORGAO`, `UNIDADE`, `GRUPOFONTE`, `ESPECFONTE`, `ORCADA_INICIAL`, `MES`,
/// `ATUAL`), as the common table expressions NIVEIS and ITENS. RECEITA_NIVEL
/// names an item by its number only: where one database keeps the number,
/// its rows are that item's, whatever their number; where several do (a consolidated year), their
/// rows cannot be told apart, and each item takes its own budget,
/// alterations and entries, met by its own key (its row, its number in its
/// database) and summed as the procedure sums an item's, and of the number's
/// level codes the one its own origin code begins with (a level code is the
/// origin code cut short; the longest is the most detailed).
QString itensDaReceita(const ValoresExecucao &v)
{
    const QString soUmItem = QStringLiteral("MIN(N.ITENS) = 1");
    const QString codigoDoItem =
        QStringLiteral("MAX(IIF(LEFT(TRIM(O.CODRE_ORIGEM), CHAR_LENGTH(N.CODRE)) = N.CODRE, N.CODRE, NULL))");
    const QString orcadoDoItem =
        QStringLiteral("COALESCE(R.TOTOR, 0)\n"
                       "           + (SELECT COALESCE(SUM(X.VALOR), 0) FROM RECALP X WHERE X.FK_RECDIS = R.PK_RECDIS AND X.DTLAN <= %1)")
            .arg(v.diaFinalSql());
    const auto entradasDoItem = [](const QString &quando) {
        return QStringLiteral("(SELECT COALESCE(SUM(X.VAREC), 0) FROM RECEIT X WHERE X.FICHA = R.FICHA AND X.DB = R.DB AND %1)")
            .arg(quando);
    };
    return QStringLiteral(
               "WITH NIVEIS AS (\n"
               "  SELECT A.FICHA, COALESCE(A.N7, A.N6, A.N5, A.N4, A.N3, A.N2) AS CODRE, A.ORCADA_INICIAL, A.MES, A.ATUAL,\n"
               "         (SELECT COUNT(*) FROM RECDIS C WHERE C.FICHA = A.FICHA AND COALESCE(C.EXTRA, 'N') <> 'S') AS ITENS\n"
               "  FROM RECEITA_NIVEL(%1, %2) A\n"
               "),\n"
               "ITENS AS (\n"
               "  SELECT R.FICHA, IIF(%3, MIN(N.CODRE), %4) AS CODRE, R.ORGAOREC AS ORGAO, R.UNIDADEREC AS UNIDADE,\n"
               "         R.FONGRUPO AS GRUPOFONTE, R.FONRO AS ESPECFONTE,\n"
               "         IIF(%3, SUM(N.ORCADA_INICIAL), %5) AS ORCADA_INICIAL,\n"
               "         IIF(%3, SUM(N.MES), %6) AS MES,\n"
               "         IIF(%3, SUM(N.ATUAL), %7) AS ATUAL\n"
               "  FROM NIVEIS N\n"
               "  INNER JOIN RECDIS R ON R.FICHA = N.FICHA\n"
               "  INNER JOIN RECTAB T ON T.CODRE = R.CODRE\n"
               "  INNER JOIN TABEMPRESA E ON E.EMPRESA = R.EMPRESA\n"
               "  LEFT JOIN RECTAB O ON O.PK_RECTAB = R.FK_RECTAB\n"
               "  WHERE R.EXTRA = 'N' AND E.EMPRESA IN (%8)\n"
               "  GROUP BY R.PK_RECDIS, R.FICHA, R.DB, R.TOTOR, R.ORGAOREC, R.UNIDADEREC, R.FONGRUPO, R.FONRO\n"
               ")\n")
        .arg(v.diaInicialSql(), v.diaFinalSql(), soUmItem, codigoDoItem, orcadoDoItem, entradasDoItem(periodo(v, "X.DTLAN")),
             entradasDoItem(QStringLiteral("X.DTLAN <= ") + v.diaFinalSql()), v.marcadoresEntidades());
}

} // namespace

// The budget revenue of the month per revenue item at its most detailed
// level. An item with annulments in the month gives a second line of the
// same key carrying them (the court adds both); the reference is always
// January's, as the court asks for this record.
Escritor bal::BR_301()
{
    Escritor e = doCatalogo("BR_301");
    e.consulta = [](const ValoresExecucao &v) {
        const QString partes = QStringLiteral(
            "SELECT I.FICHA, I.CODRE, I.ORGAO, I.UNIDADE, I.GRUPOFONTE, I.ESPECFONTE,\n"
            "       %1\n"
            "FROM ITENS I%2\n"
            "GROUP BY 1, 2, 3, 4, 5, 6");
        const QString movimento = partes.arg(
            QStringLiteral("SUM(I.ORCADA_INICIAL) AS ORCADA_INICIAL, SUM(I.MES) AS MES, SUM(I.ATUAL) AS ATUAL,\n"
                           "       CAST(0 AS NUMERIC(18, 2)) AS MES_ANULA, CAST(0 AS NUMERIC(18, 2)) AS ATUAL_ANULA"),
            QString());
        const QString anulacoes = partes.arg(
            QStringLiteral("SUM(I.ORCADA_INICIAL) AS ORCADA_INICIAL, CAST(0 AS NUMERIC(18, 2)) AS MES,\n"
                           "       CAST(0 AS NUMERIC(18, 2)) AS ATUAL, SUM(I.MES) AS MES_ANULA, SUM(I.ATUAL) AS ATUAL_ANULA"),
            QStringLiteral("\nWHERE I.MES < 0"));
        return Consulta{itensDaReceita(v) + movimento + QStringLiteral("\nUNION ALL\n") + anulacoes
                            + QStringLiteral("\nHAVING SUM(I.ORCADA_INICIAL) > 0"),
                        v.entidadesParaLigar()};
    };
    e.campos = cabecalho(e.codigo) + QList<CampoEscritor>{
        campo("CodReceitOrc", [](RowReader &r, const ValoresExecucao &) {
            return shell::CAMPOTEXTO(shell::PEGANUMERO(texto(r, "CODRE")) + QStringLiteral("000"), 15);
        }),
    } + FonteAspas("CodGrupFont", "CodEspFont", "ESPECFONTE") + QList<CampoEscritor>{
        campo("DtRefDoc", [](RowReader &, const ValoresExecucao &v) { return v.DataREF; }),
        TipoBalancete("TipoBalanc"),
        V("ValPrevistOrc", "ORCADA_INICIAL"),
        V("ValAnulNoMes", "MES_ANULA"),
        V("ValAnulAteMes", "ATUAL_ANULA"),
        V("ValArrecNoMes", "MES"),
        V("ValArrecAteMes", "ATUAL"),
    };
    // TR 401 checks its collections against the month's total of this file.
    e.antes = [](TDM_GerarArquivos &dm) { dm.totais[QStringLiteral("ValorCampo12Arq301")] = 0; };
    // The checks follow the line, so that each error row shows the line it
    // is about.
    e.checar = [](TDM_GerarArquivos &dm, RowReader &r) {
        if (texto(r, "ORGAO").trimmed().isEmpty() || texto(r, "UNIDADE").trimmed().isEmpty())
            erro(dm, 4, QStringLiteral("CÓDIGO DO ORGÃO E UNIDADE ORÇAMENTÁRIA"),
                 QStringLiteral("O CÓDIGO DO ORGÃO E UNIDADE ORÇAMENTÁRIA PRECISA SER PARAMETRIZADO PARA AS RECEITAS"), kVazio,
                 QStringLiteral("INFORME NO MENU RELACIONAMENTOS > UNIDADE ORÇAMENTÁRIA P/ RECEITAS "));
        if (texto(r, "ESPECFONTE").trimmed().isEmpty())
            erro(dm, 8, QStringLiteral("ESPECIFICAÇÃO DA FONTE"),
                 QStringLiteral("O CÓDIGO DA FONTE DE RECURSO (FONTE CE) PRECISA SER PARAMETRIZADO PARA A FICHA: ")
                     + texto(r, "FICHA"), kVazio,
                 QStringLiteral("INFORME NA FICHA DA RECEITA UMA FONTE VÁLIDA"));
    };
    e.acumular = [](TDM_GerarArquivos &dm, RowReader &r) {
        dm.totais[QStringLiteral("ValorCampo12Arq301")] += numero(r, "MES");
        dm.CacheVALOR += numero(r, "ATUAL");
    };
    e.oficio = [](TDM_GerarArquivos &dm) { dm.ESCREVE_OFICIO(1, dm.CacheVALOR, QString()); };
    return e;
}

namespace {

/// A row of the budget-expense balance, read by the fields like a query's.
QSqlRecord registro(const LinhaBalanceteDespesa &l)
{
    QSqlRecord r;
    const auto por = [&r](const char *nome, const QVariant &valor) {
        QSqlField f(QLatin1String(nome), valor.metaType());
        f.setValue(valor);
        r.append(f);
    };
    por("ORGAO", l.ORGAO);
    por("UNIDADE", QString::number(l.UNIDADE));
    por("EMPRESA", l.EMPRESA);
    por("FUNCAO", l.FUNCAO);
    por("SUBFUNCAO", l.SUBFUNCAO);
    por("PROGRAMA", l.PROGRAMA);
    por("PROJTIP", l.PROJTIP);
    por("PROJATIV", l.PROJATIV);
    por("ACAO", l.ACAO);
    por("CATEC", l.CATEC);
    por("REFERENCIA", l.REFERENCIA);
    por("EspecFonte", l.EspecFonte);
    const std::array<std::pair<const char *, double>, 23> valores = {{
        {"VLRORCAMENTO", l.VLRORCAMENTO},
        {"VLRSUPLEMENTADO_MES", l.VLRSUPLEMENTADO_MES},
        {"VLRSUPLEMENTADO", l.VLRSUPLEMENTADO},
        {"VLRANULACAODOTAC_MES", l.VLRANULACAODOTAC_MES},
        {"VLRANULACAODOTAC", l.VLRANULACAODOTAC},
        {"VLRSUBTRAIDO_MES", l.VLRSUBTRAIDO_MES},
        {"VLRSUBTRAIDO", l.VLRSUBTRAIDO},
        {"VLRACRESCIMO_MES", l.VLRACRESCIMO_MES},
        {"VLRACRESCIMO", l.VLRACRESCIMO},
        {"VLRSALDODOTAC", l.VLRSALDODOTAC},
        {"VLREMPENHO_MES", l.VLREMPENHO_MES},
        {"VLREMPENHO", l.VLREMPENHO},
        {"VLRANULACAOEMP_MES", l.VLRANULACAOEMP_MES},
        {"VLRANULACAOEMP", l.VLRANULACAOEMP},
        {"VLREMPPAGAR", l.VLREMPPAGAR},
        {"VLRLIQ_MES", l.VLRLIQ_MES},
        {"VLRLIQ", l.VLRLIQ},
        {"VLRESTORNOLIQ_MES", l.VLRESTORNOLIQ_MES},
        {"VLRESTORNOLIQ", l.VLRESTORNOLIQ},
        {"VLRPAGO_MES", l.VLRPAGO_MES},
        {"VLRPAGO", l.VLRPAGO},
        {"VLRESTORNOPAG_MES", l.VLRESTORNOPAG_MES},
        {"VLRESTORNOPAG", l.VLRESTORNOPAG},
    }};
    for (const auto &[nome, valor] : valores)
        por(nome, valor);
    return r;
}

/// The value columns of BD 302 in the court's order (fields 17 to 39).
const char *const kValoresBD[] = {
    "VLRORCAMENTO", "VLRSUPLEMENTADO_MES", "VLRSUPLEMENTADO", "VLRANULACAODOTAC_MES", "VLRANULACAODOTAC",
    "VLRSUBTRAIDO_MES", "VLRSUBTRAIDO", "VLRACRESCIMO_MES", "VLRACRESCIMO", "VLRSALDODOTAC",
    "VLREMPENHO_MES", "VLREMPENHO", "VLRANULACAOEMP_MES", "VLRANULACAOEMP", "VLREMPPAGAR",
    "VLRLIQ_MES", "VLRLIQ", "VLRESTORNOLIQ_MES", "VLRESTORNOLIQ", "VLRPAGO_MES",
    "VLRPAGO", "VLRESTORNOPAG_MES", "VLRESTORNOPAG",
};

} // namespace

// One line per budget classification of the budget-expense balance built for
// the month; the cover letter carries the month's committed, liquidated,
// paid, supplemented and annulled totals.
Escritor bal::BD_302()
{
    Escritor e = doCatalogo("BD_302");
    e.registros = [](TDM_GerarArquivos &dm) {
        // Built by the frame: the window shows its wait window meanwhile.
        const QList<LinhaBalanceteDespesa> quadro = dm.GeraBalanceteDespesa();
        QList<QSqlRecord> out;
        out.reserve(quadro.size());
        for (const LinhaBalanceteDespesa &l : quadro)
            out << registro(l);
        return out;
    };
    e.campos = cabecalho(e.codigo) + Programatica(kNomesProgramatica) + QList<CampoEscritor>{
        DT_("CodElemenDespes", "CATEC", 8),
    } + FonteAspas("CodGrupFont", "CodEspecFonte", "EspecFonte") + QList<CampoEscritor>{
        campo("DtRefDoc", [](RowReader &r, const ValoresExecucao &) { return shell::PEGANUMERO(texto(r, "REFERENCIA")); }),
        TipoBalancete("TipoBalan"),
    };
    for (const char *coluna : kValoresBD)
        e.campos << V(coluna, coluna);
    for (const char *nome : {"ValSubMovFontNoMes", "ValSubMovFontAteMes", "ValAcrescMovFontNoMes", "ValAcrescMovFontAteMes"})
        e.campos << Fixo(nome, shell::VALOR_TCM(0, 2));

    // Committed, liquidated, paid, supplemented and annulled in the month,
    // each a cover-letter row under its remark.
    static constexpr std::array<std::pair<const char *, const char *>, 5> kTotais{{
        {"VLREMPENHO_MES", "Empenhado"},
        {"VLRLIQ_MES", "Liquidado"},
        {"VLRPAGO_MES", "Pago"},
        {"VLRSUPLEMENTADO_MES", "Suplementado"},
        {"VLRANULACAODOTAC_MES", "Dot. anulação"},
    }};
    e.acumular = [](TDM_GerarArquivos &dm, RowReader &r) {
        for (const auto &[coluna, obs] : kTotais)
            dm.somasArquivo[QLatin1String(coluna)] += numero(r, coluna);
    };
    e.oficio = [](TDM_GerarArquivos &dm) {
        int ordem = 2;
        for (const auto &[coluna, obs] : kTotais)
            dm.ESCREVE_OFICIO(ordem++, dm.somasArquivo.value(QLatin1String(coluna)), QString::fromUtf8(obs));
    };
    return e;
}

// What the extra-budget revenue items collected, in the month and up to its
// end, per unit of the extra-budget account and court account. Items and
// account are met in the entry's database: a consolidated year repeats an
// item number under every database.
Escritor bal::RX_303()
{
    Escritor e = doCatalogo("RX_303");
    e.consulta = [](const ValoresExecucao &v) {
        return Consulta{
            QStringLiteral(
                "SELECT U.ORGAO, U.UNIDADE, EX.BALCO_TIPO,\n"
                "       CAST(0 AS DOUBLE PRECISION) AS MES_ANUL, CAST(0 AS DOUBLE PRECISION) AS ANTERIOR_ANUL,\n"
                "       SUM(IIF(REC.DTLAN >= %1, COALESCE(REC.VAREC, 0), 0)) AS MES_ARREC,\n"
                "       SUM(IIF(REC.DTLAN <= %2, COALESCE(REC.VAREC, 0), 0)) AS ANTERIOR_ARREC\n"
                "FROM RECEIT REC\n"
                "INNER JOIN RECDIS RD ON RD.FICHA = REC.FICHA AND RD.DB = REC.DB\n"
                "INNER JOIN DESDIS DD ON DD.FICHA = RD.FICHA AND DD.DB = RD.DB\n"
                "INNER JOIN TABEMPRESA E ON E.EMPRESA = RD.EMPRESA\n"
                "LEFT JOIN EXTRA EX ON EX.EXTRA = RD.FICHA_EXTRA AND EX.DB = RD.DB\n"
                "LEFT JOIN TABUNIDADE U ON U.PODER = EX.PODER_EX AND U.ORGAO = EX.ORGAO_EX AND U.UNIDADE = EX.UNIDADE_EX\n"
                "WHERE RD.EXTRA = 'S' AND REC.DTLAN <= %2 AND E.EMPRESA IN (%3)\n"
                "  AND RD.BALCO NOT LIKE '3237%' AND COALESCE(REC.VAREC, 0) > 0\n"
                "GROUP BY 1, 2, 3")
                .arg(v.diaInicialSql(), v.diaFinalSql(), v.marcadoresEntidades()),
            v.entidadesParaLigar()};
    };
    e.campos = camposExtraOrcamentario(e.codigo, "MES_ARREC", "ANTERIOR_ARREC");
    e.checar = [](TDM_GerarArquivos &dm, RowReader &r) {
        const QString conta = QStringLiteral("BALCO: ") + texto(r, "BALCO_TIPO");
        if (texto(r, "ORGAO").trimmed().isEmpty())
            erro(dm, 4, conta, QStringLiteral("O ORGÃO NÃO FOI ENCONTRADO."), kVazio, QString());
        if (texto(r, "UNIDADE").trimmed().isEmpty())
            erro(dm, 5, conta, QStringLiteral("A UNIDADE NÃO FOI ENCONTRADA."), kVazio, QString());
        checarContaExtra(dm, r);
    };
    e.acumular = [](TDM_GerarArquivos &dm, RowReader &r) { dm.CacheVALOR += numero(r, "ANTERIOR_ARREC"); };
    e.oficio = [](TDM_GerarArquivos &dm) { dm.ESCREVE_OFICIO(1, dm.CacheVALOR, QString()); };
    return e;
}

// What was paid out of the extra-budget accounts (the apportionments of
// their commitments), in the month and up to its end; account and item of
// the commitment's database.
Escritor bal::DX_304()
{
    Escritor e = doCatalogo("DX_304");
    e.consulta = [](const ValoresExecucao &v) {
        return Consulta{
            QStringLiteral(
                "SELECT U.ORGAO, U.UNIDADE, EX.BALCO_TIPO,\n"
                "       CAST(0 AS DOUBLE PRECISION) AS MES_ANUL, CAST(0 AS DOUBLE PRECISION) AS ANTERIOR_ANUL,\n"
                "       SUM(IIF(RT.DTLAN >= %1, COALESCE(RT.VALOR, 0), 0)) AS MES_PAG,\n"
                "       SUM(IIF(RT.DTLAN <= %2, COALESCE(RT.VALOR, 0), 0)) AS ANTERIOR_PAG\n"
                "FROM DESPES DP\n"
                "INNER JOIN RATEIO_PAGAMENTO RT ON RT.PKEMP = DP.PKEMP\n"
                "INNER JOIN EXTRA EX ON EX.EXTRA = DP.FICHA AND EX.DB = DP.DB\n"
                "INNER JOIN DESDIS DD ON DD.FICHA = EX.EXTRA AND DD.DB = DP.DB\n"
                "INNER JOIN TABEMPRESA E ON E.EMPRESA = DD.EMPRESA\n"
                "INNER JOIN TABUNIDADE U ON U.PODER = EX.PODER_EX AND U.ORGAO = EX.ORGAO_EX AND U.UNIDADE = EX.UNIDADE_EX\n"
                "WHERE DD.EXTRA = 'S' AND EX.EXTRA LIKE '9%' AND E.EMPRESA IN (%3) AND RT.DTLAN <= %2\n"
                "GROUP BY 1, 2, 3")
                .arg(v.diaInicialSql(), v.diaFinalSql(), v.marcadoresEntidades()),
            v.entidadesParaLigar()};
    };
    e.campos = camposExtraOrcamentario(e.codigo, "MES_PAG", "ANTERIOR_PAG");
    e.checar = checarContaExtra;
    e.acumular = [](TDM_GerarArquivos &dm, RowReader &r) { dm.CacheVALOR += numero(r, "ANTERIOR_PAG"); };
    e.oficio = [](TDM_GerarArquivos &dm) { dm.ESCREVE_OFICIO(1, dm.CacheVALOR, QString()); };
    return e;
}

// The balances, in the order of their codes.
QList<Escritor> escritoresBAL()
{
    return {bal::BR_301(), bal::BD_302(), bal::RX_303(), bal::DX_304(),
            bal::BC_305(), bal::BB_306(), bal::BE_307(), bal::BA_308()};
}

} // namespace legacy
