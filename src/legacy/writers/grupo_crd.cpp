#include "grupos.h"

#include "creditos.h"
#include "dm_gerar_arquivos.h"
#include "formatos_legados.h"
#include "sql_pieces.h"

namespace legacy {

using namespace fmt;
using engine::RowReader;

namespace {

/// The budget adjustments of the run's entities in the month, with their
/// decree and appropriation I; `mais` adds columns, `juncao` joins, `filtro`
/// keeps the writer's kind of adjustment. Ties of the writer's order keep
/// the item's order. The adjustment meets its appropriation by number, and
/// by database where the year database keeps the adjustment's: a
/// consolidated year repeats an item number under every database, and met
/// by number alone each adjustment was written once per database.
Consulta consultaAjustes(const ValoresExecucao &v, const QString &mais, const char *juncao, const char *filtro,
                         const char *ordem)
{
    return Consulta{
        QStringLiteral(
            "SELECT COALESCE(Z.CODAUDESP, Z.EMPRESA) AS ORGAO, I.ORGAO AS UNIDADE, S.DTLAN,\n"
            "       I.FUNCAO, I.SUBFUNCAO, I.PROGRAMA, SUBSTRING(I.PROJATIV FROM 1 FOR 1) AS PROJTIP,\n"
            "       SUBSTRING(I.PROJATIV FROM 2 FOR 3) AS PROJATIV, I.ACAO, I.CATEC, I.FONRO AS ESPECFONTE,\n"
            "       EXTRACT(YEAR FROM S.DTLAN) AS ANO, EXTRACT(MONTH FROM S.DTLAN) AS MES, S.VALOR%1\n"
            "FROM DESALD S\n"
            "INNER JOIN CADDECRETO C ON S.DECRETO = C.DECRETO\n"
            "INNER JOIN DESDIS I ON %7\n"
            "INNER JOIN TABEMPRESA Z ON Z.EMPRESA = I.EMPRESA\n"
            "%2"
            "WHERE Z.EMPRESA IN (%3) AND %4 AND %5\n"
            "ORDER BY %6, I.FICHA, S.VALOR")
            .arg(mais, QLatin1String(juncao), v.marcadoresEntidades(), periodo(v, "S.DTLAN"), QLatin1String(filtro),
                 QLatin1String(ordem), engine::sql::itemDaAlteracao(v.colunas, QStringLiteral("I"), QStringLiteral("S"))),
        v.entidadesParaLigar()};
}

/// Fields 1 to 5: record, municipality, exercise, date and the row's number
/// within its day (counted afresh for every file).
QList<CampoEscritor> inicioCrd(const QString &codigo)
{
    return inicio(codigo) + QList<CampoEscritor>{
        Data("DTLAN", "DTLAN"),
        campo("Quant", [](RowReader &r, TDM_GerarArquivos &dm) {
            return QString::number(dm.NumeroNoDia(fmt::data(r.value(QStringLiteral("DTLAN")))));
        }),
    };
}

QList<CampoEscritor> orgaoUnidade()
{
    return {ZT("ORGAO", "ORGAO", 2, 2), ZT("UNIDADE", "UNIDADE", 2, 2)};
}

/// The appropriation: classification, economic category and source.
QList<CampoEscritor> dotacao()
{
    return Programatica() + QList<CampoEscritor>{
        DT_("CATEC", "CATEC", 8),
        AspasTrecho("GrupoFonte", "ESPECFONTE", 0, 1),
        AspasTrecho("EspecFonte", "ESPECFONTE", 1, 9),
    };
}

/// A number followed by "/" and the two-digit year of a date ("0" without
/// one), in a text field of 10.
CampoEscritor numeroAno(const char *nome, const char *numero, const char *dataCol)
{
    return campo(nome, [=](RowReader &r, const ValoresExecucao &) {
        return shell::CAMPOTEXTO(texto(r, numero) + QLatin1Char('/') + shell::MOSTRA_ANO_DATA(r.value(QLatin1String(dataCol)).toDate()), 10);
    });
}

Escritor escritorCrd(const char *codigo, const char *arquivo, const char *titulo, const QStringList &responsaveis)
{
    return declara(QString::fromLatin1(codigo), QString::fromLatin1(arquivo), QString::fromUtf8(titulo), responsaveis,
                   {"-", "-", "E", "-"});
}

// Credits opened in the month by any adjustment that adds money, with the
// kind of credit and where its money comes from.
Escritor CA_701()
{
    Escritor e = escritorCrd("701", "CA.CRD", "ABERTURA DE CRÉDITOS ADICIONAIS", {"PR", "CA", "--"});
    e.consulta = [](const ValoresExecucao &v) {
        return consultaAjustes(v, ", C.LEI, C.DTLEI, C.DECRETO, I.DOTAC, I.CREDITO, S.IE", "", "(S.VALOR > 0)", "3, 1, 2");
    };
    const auto fonte = [](RowReader &r) { return crd::fonteCredito(r.value(QStringLiteral("IE")).toInt()); };
    const auto valorNaColuna = [fonte](int coluna) {
        return [fonte, coluna](RowReader &r, const ValoresExecucao &) {
            return fonte(r).coluna == coluna ? shell::VALOR_TCM(numero(r, "VALOR"), 2) : QStringLiteral("0.00");
        };
    };
    e.campos = inicioCrd(e.codigo) + orgaoUnidade() + dotacao() + QList<CampoEscritor>{
        AnoMes("AnoMes"),
        numeroAno("LEI", "LEI", "DTLEI"),
        numeroAno("DECRETO", "DECRETO", "DTLAN"),
        campo("TipoCredito", [](RowReader &r, const ValoresExecucao &) {
            return shell::CAMPOTEXTO(crd::tipoCredito(numero(r, "DOTAC"), texto(r, "CREDITO")), 1);
        }),
        campo("FonteCredito", [fonte](RowReader &r, const ValoresExecucao &) { return shell::CAMPOTEXTO(fonte(r).letra, 1); }),
        campo("ValorSuperavit", valorNaColuna(0)),
        campo("ValorExcesso", valorNaColuna(1)),
        campo("ValorOperacao", valorNaColuna(2)),
        campo("ValorAnulacao", valorNaColuna(3)),
    };
    e.acumular = [fonte](TDM_GerarArquivos &dm, RowReader &r) {
        const double valor = numero(r, "VALOR");
        switch (fonte(r).coluna) {
        case 1:
            dm.CacheVALOR1 += valor;
            break;
        case 2:
            dm.CacheVALOR += valor;
            break;
        case 3:
            dm.CacheVALOR2 += valor;
            break;
        default:
            break;
        }
    };
    e.oficio = [](TDM_GerarArquivos &dm) {
        dm.ESCREVE_OFICIO(2, dm.CacheVALOR, QStringLiteral("Crédito total"));
        dm.ESCREVE_OFICIO(3, dm.CacheVALOR1, QStringLiteral("Suplementar"));
        dm.ESCREVE_OFICIO(4, dm.CacheVALOR2, QStringLiteral("Por anulação"));
    };
    return e;
}

// The appropriations annulled to open credits (negative values).
Escritor FA_702()
{
    Escritor e = escritorCrd("702", "FA.CRD", "FONTES PARA ABERT. DE CRÉDITO POR ANULAÇÃO DE DOTAÇÃO", {"PR", "CA", "--"});
    e.consulta = [](const ValoresExecucao &v) {
        return consultaAjustes(v, "", "", "(S.IE = 1) AND (S.VALOR < 0)", "1, 2, 3");
    };
    e.campos = inicioCrd(e.codigo) + orgaoUnidade() + dotacao() + QList<CampoEscritor>{
        V("VALOR", "VALOR"),
        campo("DataDOC", [](RowReader &, const ValoresExecucao &v) { return v.DataDOC; }),
    };
    e.acumular = [](TDM_GerarArquivos &dm, RowReader &r) { dm.CacheVALOR += numero(r, "VALOR"); };
    e.oficio = [](TDM_GerarArquivos &dm) { dm.ESCREVE_OFICIO(1, dm.CacheVALOR, QString()); };
    return e;
}

// The side that gives money in reallocations, transpositions and transfers.
Escritor RT_703()
{
    Escritor e = escritorCrd("703", "RT.CRD", "REMANEJAMENTOS, TRANSPOSIÇÕES E TRANSFERÊNCIAS DE DOTAÇÕES", {"PR", "--", "--"});
    e.consulta = [](const ValoresExecucao &v) {
        return consultaAjustes(v, ", C.LEI, C.DTLEI", "", "(S.IE = 8 OR S.IE = 9) AND (S.VALOR < 0)", "1, 2, 3");
    };
    e.campos = inicioCrd(e.codigo) + orgaoUnidade() + dotacao() + QList<CampoEscritor>{
        AnoMes("AnoMes"),
        numeroAno("LEI", "LEI", "DTLEI"),
        Fixo("Tipo", shell::CAMPOTEXTO(QStringLiteral("R"), 1)),
        V("VALOR", "VALOR"),
    };
    return e;
}

// The side that receives it.
Escritor DT_704()
{
    Escritor e = escritorCrd("704", "DT.CRD", "DESTINAÇÃO DE REMANEJAM., TRANSPOSIÇÕES E TRANSF. DE DOTAÇÃO", {"PR", "--", "--"});
    e.consulta = [](const ValoresExecucao &v) {
        return consultaAjustes(v, "", "", "(S.IE = 8 OR S.IE = 9) AND (S.VALOR > 0)", "1, 2, 3");
    };
    e.campos = inicioCrd(e.codigo) + orgaoUnidade() + dotacao() + QList<CampoEscritor>{
        AnoMes("AnoMes"),
        V("VALOR", "VALOR"),
    };
    return e;
}

// Money moved between resource sources: the side that gives it, with the
// court's source of the appropriation that receives it under the same
// decree.
Escritor MF_705()
{
    Escritor e = escritorCrd("705", "MF.CRD", "MOVIMENTAÇÃO DE FONTE DE RECURSOS", {"PR", "--", "--"});
    e.consulta = [](const ValoresExecucao &v) {
        // The budget of the appropriation is the one of its own database.
        return consultaAjustes(v,
                               QStringLiteral(",\n       (SELECT FIRST 1 FG.FONGRUPOTCE FROM FONGRUPO FG WHERE FG.FONGRUPO IN\n"
                                              "          (SELECT Y.FONGRUPO FROM DESALD X INNER JOIN DESDIS Y ON %1\n"
                                              "           WHERE X.DECRETO = S.DECRETO AND X.VALOR > 0.00)) AS ESPECFONTE2")
                                   .arg(engine::sql::itemDaAlteracao(v.colunas, QStringLiteral("Y"), QStringLiteral("X"))),
                               "LEFT JOIN DESORC DE ON DE.FICHA = S.FICHA AND DE.DB = I.DB\n", "(S.IE = 7) AND (S.VALOR < 0.00)", "1, 2, 3");
    };
    e.campos = inicioCrd(e.codigo) + QList<CampoEscritor>{Fixo("Tipo", QStringLiteral("\"1\""))} + orgaoUnidade()
        + dotacao() + QList<CampoEscritor>{
            AspasTrecho("GrupoFonteDestino", "ESPECFONTE2", 0, 1),
            AspasTrecho("EspecFonteDestino", "ESPECFONTE2", 1, 9),
            V("VALOR", "VALOR"),
            AnoMes("AnoMes"),
        };
    return e;
}

} // namespace

// Writers of credits.
QList<Escritor> escritoresCRD()
{
    return {CA_701(), FA_702(), RT_703(), DT_704(), MF_705()};
}

} // namespace legacy
