// Pension-regime writers of the investment committee, the councils and
// their members: rows of the run's entities recorded in the month.
#include "catalogo_escritores.h"
#include "formatos_legados.h"
#include "rpp_escritores.h"

namespace legacy {

using namespace fmt;

Escritor rpp::doCatalogo(const char *nome) { return legacy::doCatalogo(nome); }

QList<CampoEscritor> rpp::inicio(const QString &codigo) { return fmt::inicio(codigo).mid(0, 2); }

namespace {

/// The act that created a committee or council (L) and the one that ended it (LE).
const char *kAtos = "LEFT JOIN RPPS_LEGISLACAO L ON L.NUM_INSTR_LEGAL = C.NUM_INSTR_LEGAL\n"
                    "LEFT JOIN RPPS_LEGISLACAO LE ON LE.NUM_INSTR_LEGAL = C.NUM_INSTR_LEGAL_EXTINCAO\n";

} // namespace

Escritor rpp::CI_965()
{
    Escritor e = doCatalogo("CI_965");
    e.consulta = [](const ValoresExecucao &v) {
        return Consulta{QStringLiteral("SELECT C.COD_COMITE, C.ENTIDADE, C.DATA_CRIACAO, C.CPF_GESTOR, C.NUM_INSTR_LEGAL,\n"
                                       "  L.DATA_PUBL, L.TIPO, C.DATA_EXTINCAO, LE.NUM_INSTR_LEGAL AS NUM_INSTR_LEGAL_EXTINCAO,\n"
                                       "  LE.DATA_PUBL AS DATA_PUBL_EXTINCAO, C.DATA_REF\n"
                                       "FROM RPPS_COMITE C\n%1"
                                       "WHERE C.ENTIDADE IN (%2) AND %3\n"
                                       "ORDER BY C.COD_COMITE")
                            .arg(QLatin1String(kAtos), v.marcadoresEntidades(), periodo(v, "C.DATA_REF")),
                        v.entidadesParaLigar()};
    };
    e.campos = inicio(e.codigo) + QList<CampoEscritor>{
        DT_("CPF_GESTOR", "CPF_GESTOR", 11),
        Data("DATA_CRIACAO", "DATA_CRIACAO"),
        ST("COD_COMITE", "COD_COMITE", 2, 2),
        T("NUM_INSTR_LEGAL", "NUM_INSTR_LEGAL", 15),
        Data("DATA_PUBL", "DATA_PUBL"),
        T("TIPO", "TIPO", 1),
        Data("DATA_EXTINCAO", "DATA_EXTINCAO"),
        T("NUM_INSTR_LEGAL_EXTINCAO", "NUM_INSTR_LEGAL_EXTINCAO", 15),
        Data("DATA_PUBL_EXTINCAO", "DATA_PUBL_EXTINCAO"),
        AnoMesData("DATA_REF", "DATA_REF"),
    };
    return e;
}

Escritor rpp::MI_966()
{
    Escritor e = doCatalogo("MI_966");
    e.consulta = [](const ValoresExecucao &v) {
        return Consulta{QStringLiteral("SELECT CM.COD_MEMBRO, C.CPF_GESTOR, C.DATA_CRIACAO, CM.COD_COMITE, CM.CPF, CM.NOME,\n"
                                       "  CM.ENDERECO, CM.EMAIL, CM.TELEFONE, CM.DATA_ADMISSAO, CM.DATA_DEMISSAO,\n"
                                       "  CM.NUM_INSTR_LEGAL, L.DATA_PUBL, L.TIPO, CM.DATA_PUBL_EXTINCAO, CM.DATA_REF\n"
                                       "FROM RPPS_COMITE_MEMBROS CM\n"
                                       "INNER JOIN RPPS_COMITE C ON C.COD_COMITE = CM.COD_COMITE\n"
                                       "LEFT JOIN RPPS_LEGISLACAO L ON L.NUM_INSTR_LEGAL = CM.NUM_INSTR_LEGAL\n"
                                       "WHERE C.ENTIDADE IN (%1) AND %2\n"
                                       "ORDER BY CM.COD_COMITE, CM.COD_MEMBRO")
                            .arg(v.marcadoresEntidades(), periodo(v, "CM.DATA_REF")),
                        v.entidadesParaLigar()};
    };
    e.campos = inicio(e.codigo) + QList<CampoEscritor>{
        DT_("CPF_GESTOR", "CPF_GESTOR", 11),
        Data("DATA_CRIACAO", "DATA_CRIACAO"),
        ST("COD_COMITE", "COD_COMITE", 2, 2),
        DT_("CPF", "CPF", 11),
        T("NOME", "NOME", 60),
        T("ENDERECO", "ENDERECO", 255),
        T("EMAIL", "EMAIL", 100),
        T("TELEFONE", "TELEFONE", 11),
        Data("DATA_ADMISSAO", "DATA_ADMISSAO"),
        Data("DATA_DEMISSAO", "DATA_DEMISSAO"),
        T("NUM_INSTR_LEGAL", "NUM_INSTR_LEGAL", 15),
        Data("DATA_PUBL", "DATA_PUBL"),
        T("TIPO", "TIPO", 1),
        AnoMesData("DATA_REF", "DATA_REF"),
    };
    return e;
}

Escritor rpp::CN_968()
{
    Escritor e = doCatalogo("CN_968");
    e.consulta = [](const ValoresExecucao &v) {
        return Consulta{QStringLiteral("SELECT C.COD_CONSELHO, C.ENTIDADE, C.DATA_CRIACAO, C.CPF_GESTOR, C.NUM_INSTR_LEGAL,\n"
                                       "  L.DATA_PUBL, L.TIPO, C.TIPO_CONSELHO, C.DATA_EXTINCAO, C.NUM_INSTR_LEGAL_EXTINCAO,\n"
                                       "  LE.DATA_PUBL AS DATA_PUBL_EXTINCAO, C.DATA_REF\n"
                                       "FROM RPPS_CONSELHO C\n%1"
                                       "WHERE C.ENTIDADE IN (%2) AND %3\n"
                                       "ORDER BY C.COD_CONSELHO")
                            .arg(QLatin1String(kAtos), v.marcadoresEntidades(), periodo(v, "C.DATA_REF")),
                        v.entidadesParaLigar()};
    };
    e.campos = inicio(e.codigo) + QList<CampoEscritor>{
        DT_("CPF_GESTOR", "CPF_GESTOR", 11),
        Data("DATA_CRIACAO", "DATA_CRIACAO"),
        ST("COD_CONSELHO", "COD_CONSELHO", 2, 2),
        T("NUM_INSTR_LEGAL", "NUM_INSTR_LEGAL", 15),
        Data("DATA_PUBL", "DATA_PUBL"),
        T("TIPO", "TIPO", 1),
        T("TIPO_CONSELHO", "TIPO_CONSELHO", 1),
        Data("DATA_EXTINCAO", "DATA_EXTINCAO"),
        T("NUM_INSTR_LEGAL_EXTINCAO", "NUM_INSTR_LEGAL_EXTINCAO", 15),
        Data("DATA_PUBL_EXTINCAO", "DATA_PUBL_EXTINCAO"),
        AnoMesData("DATA_REF", "DATA_REF"),
    };
    return e;
}

Escritor rpp::ME_969()
{
    Escritor e = doCatalogo("ME_969");
    e.consulta = [](const ValoresExecucao &v) {
        return Consulta{QStringLiteral("SELECT CM.COD_MEMBROS, CM.COD_CONSELHO, C.CPF_GESTOR, C.DATA_CRIACAO, CM.CPF,\n"
                                       "  CM.TIPO_REPRES, CM.NOME, CM.ENDERECO, CM.EMAIL, CM.TELEFONE, CM.DATA_ADMISSAO,\n"
                                       "  CM.DATA_DEMISSAO, CM.DATA_REF\n"
                                       "FROM RPPS_CONSELHO_MEMBROS CM\n"
                                       "LEFT JOIN RPPS_CONSELHO C ON C.COD_CONSELHO = CM.COD_CONSELHO\n"
                                       "WHERE C.ENTIDADE IN (%1) AND %2\n"
                                       "ORDER BY CM.COD_CONSELHO, CM.COD_MEMBROS")
                            .arg(v.marcadoresEntidades(), periodo(v, "CM.DATA_REF")),
                        v.entidadesParaLigar()};
    };
    e.campos = inicio(e.codigo) + QList<CampoEscritor>{
        DT_("CPF_GESTOR", "CPF_GESTOR", 11),
        Data("DATA_CRIACAO", "DATA_CRIACAO"),
        ST("COD_CONSELHO", "COD_CONSELHO", 2, 2),
        DT_("CPF", "CPF", 11),
        T("TIPO_REPRES", "TIPO_REPRES", 1),
        T("NOME", "NOME", 60),
        T("ENDERECO", "ENDERECO", 255),
        T("EMAIL", "EMAIL", 100),
        T("TELEFONE", "TELEFONE", 11),
        Data("DATA_ADMISSAO", "DATA_ADMISSAO"),
        Data("DATA_DEMISSAO", "DATA_DEMISSAO"),
        AnoMesData("DATA_REF", "DATA_REF"),
    };
    return e;
}

} // namespace legacy
