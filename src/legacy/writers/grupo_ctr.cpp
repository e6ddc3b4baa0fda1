/*
 * Declares the single writer of record 999, which names the people and companies answering for the
 * delivery: manager, accountant, accounting firm and IT adviser. The catalogue supplies the
 * writer's base declaration, and the function then adds the query, the fields and the checks
 * before escritoresCTR hands it over.
 */
#include "grupos.h"

#include "formatos_legados.h"
#include "catalogo_escritores.h"
#include "dm_gerar_arquivos.h"
#include "funcoes_tce.h"

namespace legacy {

using namespace fmt;

namespace {

Escritor RC_999()
{
    Escritor e = doCatalogo("RC_999");
    // Nothing is filtered or bound, so the run's choices do not affect the result and each row of
    // TCMCE_RESP comes back. The fields below pick their columns by name.
    e.consulta = [](const ValoresExecucao &) { return Consulta{QStringLiteral("SELECT * FROM TCMCE_RESP"), {}}; };
    // No municipality, exercise or month: the persons follow the record code.
    e.campos = {
        campo("TIPO", [](engine::RowReader &) { return shell::CAMPOTEXTO(QStringLiteral("999"), 3); }),
        DT_("GESTOR_CPF", "GESTOR_CPF", 11),
        T("GESTOR_NOME", "GESTOR_NOME", 40),
        T("GESTOR_CARGO", "GESTOR_CARGO", 2),
        DT_("CONT_CPF", "CONT_CPF", 11),
        ZT("CONT_CRC", "CONT_CRC", 11, 11),
        T("CONT_NOME", "CONT_NOME", 40),
        DT_("EMP_CNPJ", "EMP_CNPJ", 25),
        T("EMP_NOME", "EMP_NOME", 60),
        DT_("INF_CPF", "INF_CPF", 11),
        T("INF_NOME", "INF_NOME", 40),
        DT_("INF_CNPJ", "INF_CNPJ", 25),
        T("INF_EMPRESA", "INF_EMPRESA", 60),
    };
    // The numbers are field positions counted from 1, with the record code as field 1: GESTOR_NOME
    // is 3 and INF_EMPRESA 13. Only the five names are checked, not the documents beside them.
    e.checar = [](TDM_GerarArquivos &dm, engine::RowReader &r) {
        dm.VerificaTamMin(3, QStringLiteral("NOME DO GERSTOR RESPONSÁVEL PELA REMESSA"), texto(r, "GESTOR_NOME"),
                          QString());
        dm.VerificaTamMin(7, QStringLiteral("NOME DO RESPONSÁVEL PELOS REGISTROS CONTÁBEIS REMETIDOS"),
                          texto(r, "CONT_NOME"), QString());
        dm.VerificaTamMin(9, QStringLiteral("NOME DA EMPRESA RESPONSÁVEL PELOS REGISTROS CONTÁBEIS REMETIDOS"),
                          texto(r, "EMP_NOME"), QString());
        dm.VerificaTamMin(
            11, QStringLiteral("NOME DO ASSESSOR DE INFORMÁTICA RESPONSÁVEL PELA GERAÇÃO DOS REGISTROS CONTÁBEIS REMETIDOS"),
            texto(r, "INF_NOME"), QString());
        dm.VerificaTamMin(
            13, QStringLiteral("NOME DA EMPRESA DE INFORMÁTICA RESPONSÁVEL PELA GERAÇÃO DOS REGISTROS CONTÁBEIS REMETIDOS"),
            texto(r, "INF_EMPRESA"), QString());
    };
    return e;
}

} // namespace

// The control record, last of the run.
QList<Escritor> escritoresCTR()
{
    return {RC_999()};
}

} // namespace legacy
