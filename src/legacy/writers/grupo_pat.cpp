// Writers of assets: incorporations, assets per budget unit, revaluations
// and write-offs, assets per commitment note and depreciation entries, all
// read from the asset module's movements.
#include "grupos.h"

#include "catalogo_escritores.h"
#include "dm_gerar_arquivos.h"
#include "formatos_legados.h"

#include <QLocale>

namespace legacy {

using namespace fmt;
using engine::RowReader;

namespace {

/// The movements of the run's entities, each with its asset, the asset's
/// current sector and that sector's destination. The period condition is the
/// run's own (formatted from its dates), appended as it is.
Consulta consultaPat(const ValoresExecucao &v, const QString &colunas, const QString &juncoes, const QString &movimento,
                     const QString &ordem)
{
    return Consulta{
        QStringLiteral("SELECT DISTINCT COALESCE(Z.CODAUDESP, Z.EMPRESA) AS ORGAO, D.ORGAO_DES AS UNIDADE,\n"
                       "  M.CODIGO_PAT_MOV, M.DATA_MOV,\n"
                       "  EXTRACT(YEAR FROM M.DATA_MOV) AS ANO, EXTRACT(MONTH FROM M.DATA_MOV) AS MES%1\n"
                       "FROM PT_MOVBEM M\n"
                       "INNER JOIN PT_CADPAT P ON P.CODIGO_PAT = M.CODIGO_PAT_MOV\n"
                       "INNER JOIN PT_CADPATS S ON S.CODIGO_SET = P.CODIGO_SET_ATU_PAT\n"
                       "INNER JOIN PT_CADPATD D ON D.CODIGO_DES = S.CODIGO_DES_SET\n"
                       "INNER JOIN TABEMPRESA Z ON Z.EMPRESA = P.EMPRESA_PAT\n"
                       "%2"
                       "WHERE %3 AND Z.EMPRESA IN (%4)%5\n"
                       "ORDER BY %6")
            .arg(colunas, juncoes, movimento, v.marcadoresEntidades(), v.VarWHERE, ordem),
        v.entidadesParaLigar()};
}

/// The managing unit of the asset's destination, the key of its manager.
const QString kCodlo = QStringLiteral(",\n  D.PODER_DES || D.ORGAO_DES || D.UNIDADE_DES AS CODLO");

/// Depreciation accumulated on the asset: its movements on its registration
/// date up to its last revaluation that is not a depreciation, those before
/// that date, and its incorporations.
const QString kDepreciacao = QStringLiteral(
    ",\n  (SELECT SUM(MM.VALOR_MOV) FROM PT_MOVBEM MM\n"
    "     INNER JOIN PT_CADPAT PT ON PT.CODIGO_PAT = MM.CODIGO_PAT_MOV\n"
    "    WHERE MM.CODIGO_PAT_MOV = M.CODIGO_PAT_MOV\n"
    "      AND ((MM.DATA_MOV = PT.DTLAN_PAT AND MM.CODIGO_MOV <= COALESCE((SELECT MAX(M2.CODIGO_MOV) FROM PT_MOVBEM M2\n"
    "              WHERE M2.CODIGO_PAT_MOV = MM.CODIGO_PAT_MOV AND M2.TIPO_MOV = 'R'\n"
    "                AND COALESCE(M2.DEPRECIACAO_MOV, 'N') <> 'S'), 0))\n"
    "        OR MM.DATA_MOV < PT.DTLAN_PAT\n"
    "        OR MM.TIPO_MOV = 'A')) AS VALORDEPRECIACAO");

/// The asset's register, address and registry office (BP 980, RP 984).
const QString kCadastro = QStringLiteral(
    ",\n  P.DISCR_PAT, P.CODIGO_TIP_PAT, Z.CODIGO_ORG, Z.EMPRESA, M.VALOR_MOV, P.VALRES_PAT AS VALORRESIDUAL,\n"
    "  P.PERCENQTD_PAT AS VIDAUTIL, RU.DESCRICAO AS ENDERECO, P.NUMERO_RUA_PAT AS NUMERO, CB.DESCRICAO AS BAIRRO,\n"
    "  P.CIDADE_PAT AS CIDADE, P.UF_PAT AS ESTADO, '' AS CEP, P.LATITUDE_PAT AS LATITUDE,\n"
    "  P.LONGITUDE_PAT AS COORDENADA, P.NREGIS_PAT AS MATIMOVEL, '' AS ZONAIMOVEL, DF.CEPCI AS MUNICIPIO,\n"
    "  P.AREATOT_PAT AS AREAIMOVEL");
const QString kJuncoesCadastro = QStringLiteral("LEFT JOIN CADRUA RU ON RU.CODIGO = P.CODIGO_RUA_PAT\n"
                                                "LEFT JOIN CADBAIRRO CB ON CB.CODIGO = P.CODIGO_BAIRRO_PAT\n"
                                                "LEFT JOIN DESFOR DF ON DF.CODIF = P.CODIGO_CAR_PAT\n");

const QString kIncorporacao = QStringLiteral("(M.TIPO_MOV = 'A')");

/// A number column as the text of its digits ("350.5", never an exponent,
/// every digit of a long one); empty when NULL.
QString numeroTexto(RowReader &r, const char *coluna)
{
    const QVariant v = r.value(QLatin1String(coluna));
    if (v.isNull())
        return {};
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
        return QString::number(v.toDouble(), 'f', QLocale::FloatingPointShortest);
    return v.toString();
}

CampoEscritor numeroBem() { return ZT("CODIGO_PAT_MOV", "CODIGO_PAT_MOV", 20, 20); }
CampoEscritor dataMovimento() { return Data("DATA_MOV", "DATA_MOV"); }
CampoEscritor mesMovimento() { return AnoMes("ANO_MES"); }
CampoEscritor orgao() { return ZT("ORGAO", "ORGAO", 2, 2); }
CampoEscritor unidade() { return ZT("UNIDADE", "UNIDADE", 2, 2); }
CampoEscritor vidaUtil()
{
    return campo("VidaUtil", [](RowReader &r, const ValoresExecucao &) {
        return shell::CAMPOTEXTO(shell::ZeroEsquerda(2, numeroTexto(r, "VIDAUTIL")), 2);
    });
}

/// The manager of the row's managing unit in office on the movement's day:
/// CPF, entry form, bond and appointment act; all empty for a unit without
/// one. The CPF is kept with its mask in the managers' table, so only its
/// digits go out.
QList<CampoEscritor> blocoGestor()
{
    const auto gestor = [](RowReader &r, TDM_GerarArquivos &dm) { return gestorNaData(r, dm, "CODLO", "DATA_MOV"); };
    return {
        campo("VarCPF", [gestor](RowReader &r, TDM_GerarArquivos &dm) {
            return shell::CAMPOTEXTO(shell::PEGANUMERO(gestor(r, dm).CPF), 11);
        }),
        campo("VarINGRESSO", [gestor](RowReader &r, TDM_GerarArquivos &dm) { return shell::CAMPOTEXTO(gestor(r, dm).INGRESSO, 1); }),
        campo("VarVINCULO", [gestor](RowReader &r, TDM_GerarArquivos &dm) { return shell::CAMPOTEXTO(gestor(r, dm).VINCULO, 1); }),
        campo("VarNOMEACAO", [gestor](RowReader &r, TDM_GerarArquivos &dm) {
            return shell::CAMPOTEXTO(shell::PEGANUMERO(gestor(r, dm).NOMEACAO), 10);
        }),
    };
}

/// Street and number run together, then district, city/state and postal code.
QString enderecoDoBem(RowReader &r)
{
    return texto(r, "ENDERECO") + texto(r, "NUMERO") + QStringLiteral(", BA ") + texto(r, "BAIRRO")
        + QStringLiteral(", CD/UF ") + texto(r, "CIDADE") + QLatin1Char('/') + texto(r, "ESTADO") + QStringLiteral(", CEP ")
        + texto(r, "CEP");
}

Escritor BP_980()
{
    Escritor e = legacy::doCatalogo("BP_980");
    e.consulta = [](const ValoresExecucao &v) {
        return consultaPat(v, kCodlo + kCadastro + kDepreciacao, kJuncoesCadastro, kIncorporacao,
                           QStringLiteral("M.CODIGO_PAT_MOV"));
    };
    e.campos = {Registro(e.codigo), Municipio(), numeroBem(), mesMovimento(), dataMovimento(),
                T("DISCR_PAT", "DISCR_PAT", 510),
                // The asset module's own type code, as stored.
                campo("CODIGO_TIP_PAT", [](RowReader &r, const ValoresExecucao &) { return semQuebra(texto(r, "CODIGO_TIP_PAT")); }),
                Fixo("Fixo", QStringLiteral("1")), Exercicio(), orgao(), unidade()};
    e.campos += blocoGestor();
    e.campos += {
        V("VALOR_MOV", "VALOR_MOV"),
        V("ValorResidual", "VALORRESIDUAL"),
        V("ValorDepreciacao", "VALORDEPRECIACAO"),
        vidaUtil(),
        campo("Endereco", [](RowReader &r, const ValoresExecucao &) { return shell::CAMPOTEXTO(enderecoDoBem(r), 255); }),
        T("Bairro", "BAIRRO", 150),
        T("Latitude", "LATITUDE", 6),
        T("Coordenada", "COORDENADA", 6),
        T("MatImovel", "MATIMOVEL", 20),
        T("ZonaImovel", "ZONAIMOVEL", 2),
        T("Municipio", "MUNICIPIO", 30),
        campo("AreaImovel", [](RowReader &r, const ValoresExecucao &) {
            return shell::CAMPOTEXTO(numeroTexto(r, "AREAIMOVEL"), 10);
        }),
    };
    e.checar = tamanhosMinimos({{6, "DESCRIÇÃO DO BEM", "DISCR_PAT"}});
    return e;
}

Escritor BO_981()
{
    Escritor e = legacy::doCatalogo("BO_981");
    e.consulta = [](const ValoresExecucao &v) {
        return consultaPat(v, kCodlo + QStringLiteral(",\n  P.DISCR_PAT, P.CODIGO_TIP_PAT, M.VALOR_MOV"), QString(),
                           kIncorporacao, QStringLiteral("M.CODIGO_PAT_MOV"));
    };
    e.campos = {Registro(e.codigo), Municipio(), numeroBem(), dataMovimento(), mesMovimento(), Exercicio(), orgao(), unidade()};
    e.campos += blocoGestor();
    return e;
}

Escritor RB_982()
{
    Escritor e = legacy::doCatalogo("RB_982");
    e.consulta = [](const ValoresExecucao &v) {
        return consultaPat(v,
                           kCodlo
                               + QStringLiteral(",\n  M.VALOR_MOV, P.VALRES_PAT AS VALORRESIDUAL, P.PERCENQTD_PAT AS VIDAUTIL,\n"
                                                "  M.TIPO_MOV, M.HISTORICO_MOV")
                               + kDepreciacao,
                           QString(), QStringLiteral("(M.TIPO_MOV IN ('R','B'))"), QStringLiteral("M.CODIGO_PAT_MOV"));
    };
    e.campos = {Registro(e.codigo), Municipio(), numeroBem(), dataMovimento(), mesMovimento(), Exercicio(), orgao(), unidade()};
    e.campos += blocoGestor();
    e.campos += {
        // 1 revaluation, 2 write-off.
        campo("CACHE", [](RowReader &r, const ValoresExecucao &) {
            return texto(r, "TIPO_MOV") == QLatin1String("B") ? QStringLiteral("2") : QStringLiteral("1");
        }),
        V("VALOR_MOV", "VALOR_MOV"),
        T("HISTORICO_MOV", "HISTORICO_MOV", 255),
        V("ValorResidual", "VALORRESIDUAL"),
        V("ValorDepreciacao", "VALORDEPRECIACAO"),
        vidaUtil(),
    };
    e.checar = tamanhosMinimos({{15, "DESCRIÇÃO DO MOTIVO DA REAVALIAÇÃO OU BAIXA DO BEM", "HISTORICO_MOV"}});
    return e;
}

// By organ, unit and asset; no managing unit and no manager.
Escritor BN_983()
{
    Escritor e = legacy::doCatalogo("BN_983");
    e.consulta = [](const ValoresExecucao &v) {
        return consultaPat(v, QStringLiteral(",\n  P.NEMPG_PAT"), QString(), kIncorporacao, QStringLiteral("1, 2, 3"));
    };
    e.campos = {Registro(e.codigo), Municipio(), numeroBem(), Exercicio(), orgao(), unidade(), dataMovimento(),
                campo("NEMPG_PAT", [](RowReader &r, const ValoresExecucao &) {
                    return shell::CAMPOTEXTO(shell::PEGANUMERO(numeroTexto(r, "NEMPG_PAT")), 8);
                }),
                mesMovimento()};
    return e;
}

Escritor RP_984()
{
    Escritor e = legacy::doCatalogo("RP_984");
    e.consulta = [](const ValoresExecucao &v) {
        return consultaPat(v, kCodlo + kCadastro + QStringLiteral(",\n  M.HISTORICO_MOV"), kJuncoesCadastro,
                           QStringLiteral("(M.TIPO_MOV = 'R' AND M.DEPRECIACAO_MOV = 'S')"), QStringLiteral("M.CODIGO_PAT_MOV"));
    };
    e.campos = {Registro(e.codigo), Municipio(), numeroBem(), dataMovimento(), Fixo("Fixo", QStringLiteral("1")),
                mesMovimento(), Exercicio(), orgao(), unidade()};
    e.campos += blocoGestor();
    e.campos += {V("VALOR_MOV", "VALOR_MOV"), T("HISTORICO_MOV", "HISTORICO_MOV", 255)};
    return e;
}

} // namespace

QList<Escritor> escritoresPAT()
{
    return {BP_980(), BO_981(), RB_982(), BN_983(), RP_984()};
}

} // namespace legacy
