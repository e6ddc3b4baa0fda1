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

/// What tells the committee and the councils apart: their tables and codes.
struct Colegiado {
    const char *tabela;
    const char *chave;
    const char *membros;
    const char *chaveMembro;
};

const Colegiado kComite{"RPPS_COMITE", "COD_COMITE", "RPPS_COMITE_MEMBROS", "COD_MEMBRO"};
const Colegiado kConselho{"RPPS_CONSELHO", "COD_CONSELHO", "RPPS_CONSELHO_MEMBROS", "COD_MEMBROS"};

/// A committee or council of the run's entities recorded in the month: the
/// act that created it (L) and the one that ended it (LE). `extincao` reads
/// the ending act's number; `proprios` are the fields only it has, after the
/// creating act's kind.
Escritor colegiado(const char *nome, const Colegiado &c, const char *extincao, const char *colunasProprias,
                   const QList<CampoEscritor> &proprios)
{
    Escritor e = rpp::doCatalogo(nome);
    e.consulta = [c, extincao, colunasProprias](const ValoresExecucao &v) {
        return Consulta{QStringLiteral("SELECT C.%1, C.ENTIDADE, C.DATA_CRIACAO, C.CPF_GESTOR, C.NUM_INSTR_LEGAL,\n"
                                       "  L.DATA_PUBL, L.TIPO, %2C.DATA_EXTINCAO, %3,\n"
                                       "  LE.DATA_PUBL AS DATA_PUBL_EXTINCAO, C.DATA_REF\n"
                                       "FROM %4 C\n"
                                       "LEFT JOIN RPPS_LEGISLACAO L ON L.NUM_INSTR_LEGAL = C.NUM_INSTR_LEGAL\n"
                                       "LEFT JOIN RPPS_LEGISLACAO LE ON LE.NUM_INSTR_LEGAL = C.NUM_INSTR_LEGAL_EXTINCAO\n"
                                       "WHERE C.ENTIDADE IN (%5) AND %6\n"
                                       "ORDER BY C.%1")
                            .arg(QLatin1String(c.chave), QLatin1String(colunasProprias), QLatin1String(extincao),
                                 QLatin1String(c.tabela), v.marcadoresEntidades(), periodo(v, "C.DATA_REF")),
                        v.entidadesParaLigar()};
    };
    e.campos = rpp::inicio(e.codigo) + QList<CampoEscritor>{
        DT_("CPF_GESTOR", "CPF_GESTOR", 11),
        Data("DATA_CRIACAO", "DATA_CRIACAO"),
        ST(c.chave, c.chave, 2, 2),
        T("NUM_INSTR_LEGAL", "NUM_INSTR_LEGAL", 15),
        Data("DATA_PUBL", "DATA_PUBL"),
        T("TIPO", "TIPO", 1),
    } + proprios + QList<CampoEscritor>{
        Data("DATA_EXTINCAO", "DATA_EXTINCAO"),
        T("NUM_INSTR_LEGAL_EXTINCAO", "NUM_INSTR_LEGAL_EXTINCAO", 15),
        Data("DATA_PUBL_EXTINCAO", "DATA_PUBL_EXTINCAO"),
        AnoMesData("DATA_REF", "DATA_REF"),
    };
    return e;
}

/// The members of a committee or council of the run's entities recorded in
/// the month, with their body's manager and creation. `colunasProprias` and
/// `ligacoes` read what only these members have: `antesDoNome` goes after
/// the member's CPF, `depoisDaSaida` after the member's leaving.
Escritor membros(const char *nome, const Colegiado &c, const char *colunasProprias, const char *ligacoes,
                 const QList<CampoEscritor> &antesDoNome, const QList<CampoEscritor> &depoisDaSaida)
{
    Escritor e = rpp::doCatalogo(nome);
    e.consulta = [c, colunasProprias, ligacoes](const ValoresExecucao &v) {
        return Consulta{QStringLiteral("SELECT CM.%1, CM.%2, C.CPF_GESTOR, C.DATA_CRIACAO, CM.CPF, CM.NOME,\n"
                                       "  CM.ENDERECO, CM.EMAIL, CM.TELEFONE, CM.DATA_ADMISSAO, CM.DATA_DEMISSAO,\n"
                                       "  %3CM.DATA_REF\n"
                                       "FROM %4 CM\n"
                                       "INNER JOIN %5 C ON C.%2 = CM.%2\n"
                                       "%6"
                                       "WHERE C.ENTIDADE IN (%7) AND %8\n"
                                       "ORDER BY CM.%2, CM.%1")
                            .arg(QLatin1String(c.chaveMembro), QLatin1String(c.chave), QLatin1String(colunasProprias),
                                 QLatin1String(c.membros), QLatin1String(c.tabela), QLatin1String(ligacoes),
                                 v.marcadoresEntidades(), periodo(v, "CM.DATA_REF")),
                        v.entidadesParaLigar()};
    };
    e.campos = rpp::inicio(e.codigo) + QList<CampoEscritor>{
        DT_("CPF_GESTOR", "CPF_GESTOR", 11),
        Data("DATA_CRIACAO", "DATA_CRIACAO"),
        ST(c.chave, c.chave, 2, 2),
        DT_("CPF", "CPF", 11),
    } + antesDoNome + QList<CampoEscritor>{
        T("NOME", "NOME", 60),
        T("ENDERECO", "ENDERECO", 255),
        T("EMAIL", "EMAIL", 100),
        T("TELEFONE", "TELEFONE", 11),
        Data("DATA_ADMISSAO", "DATA_ADMISSAO"),
        Data("DATA_DEMISSAO", "DATA_DEMISSAO"),
    } + depoisDaSaida + QList<CampoEscritor>{
        AnoMesData("DATA_REF", "DATA_REF"),
    };
    return e;
}

} // namespace

// The committee's ending act is read by its number in the acts' table; the
// council's is the number the council keeps.
Escritor rpp::CI_965() { return colegiado("CI_965", kComite, "LE.NUM_INSTR_LEGAL AS NUM_INSTR_LEGAL_EXTINCAO", "", {}); }

Escritor rpp::CN_968()
{
    return colegiado("CN_968", kConselho, "C.NUM_INSTR_LEGAL_EXTINCAO", "C.TIPO_CONSELHO, ",
                     {T("TIPO_CONSELHO", "TIPO_CONSELHO", 1)});
}

// A committee member names the act that appointed them; a council member
// whom they represent.
Escritor rpp::MI_966()
{
    return membros("MI_966", kComite, "CM.NUM_INSTR_LEGAL, L.DATA_PUBL, L.TIPO, CM.DATA_PUBL_EXTINCAO, ",
                   "LEFT JOIN RPPS_LEGISLACAO L ON L.NUM_INSTR_LEGAL = CM.NUM_INSTR_LEGAL\n", {},
                   {T("NUM_INSTR_LEGAL", "NUM_INSTR_LEGAL", 15), Data("DATA_PUBL", "DATA_PUBL"), T("TIPO", "TIPO", 1)});
}

Escritor rpp::ME_969()
{
    return membros("ME_969", kConselho, "CM.TIPO_REPRES, ", "", {T("TIPO_REPRES", "TIPO_REPRES", 1)}, {});
}

} // namespace legacy
