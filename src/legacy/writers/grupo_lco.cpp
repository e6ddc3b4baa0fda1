#include "grupos.h"

#include "campos_escritor.h"
#include "dm_gerar_arquivos.h"
#include "funcoes_tce.h"

namespace legacy {

using namespace campos;

namespace {

/// Procurement lines start with the record code and the municipality: no
/// exercise.
QList<CampoEscritor> cabecalhoLco(const QString &codigo)
{
    return cabecalho(codigo).mid(0, 2);
}

/// The last field of every procurement line: exercise and reference month.
CampoEscritor dataDoc()
{
    return {QStringLiteral("DataDOC"), [](engine::RowReader &, const ValoresExecucao &v) { return v.DataDOC; }};
}

CampoEscritor cpf(const char *nome, const char *coluna)
{
    return campo(nome, [coluna](engine::RowReader &r) {
        return shell::CAMPOTEXTO(shell::ZeroEsquerda(11, shell::PEGANUMERO(texto(r, coluna))), 11);
    });
}

// Every commission with a president, whatever the entity and the month.
Escritor CL_503()
{
    Escritor e = doCatalogo("CL_503");
    e.consulta = [](const ValoresExecucao &) {
        return Consulta{QStringLiteral("SELECT M.CPF, C.DATA, C.CODCOMISS, C.PORTARIA, C.TIPO, C.DT_FIM_PI\n"
                                       "FROM COMISSAO C\n"
                                       "INNER JOIN MEMBROS M ON M.CODCOMISS = C.CODCOMISS AND M.CARGO = 'Presidente'\n"
                                       "ORDER BY C.CODCOMISS"),
                        {}};
    };
    e.campos = cabecalhoLco(e.codigo);
    e.campos += {
        cpf("CPF", "CPF"),
        dataCol("DATA", "DATA"),
        zeroCol("CODCOMISS", "CODCOMISS", 2),
        textoCol("PORTARIA", "PORTARIA", 15),
        campo("TIPO", [](engine::RowReader &r) {
            return shell::CAMPOTEXTO(texto(r, "TIPO") == QLatin1String("P") ? QStringLiteral("1") : QStringLiteral("2"), 1);
        }),
        dataCol("DT_FIM_PI", "DT_FIM_PI"),
        // The creating act's number also fills the extinction act's field.
        textoCol("PORTARIA", "PORTARIA", 15),
        dataDoc(),
    };
    return e;
}

// One line per commission, for its president only.
Escritor MC_504()
{
    Escritor e = doCatalogo("MC_504");
    e.consulta = [](const ValoresExecucao &) {
        return Consulta{QStringLiteral("SELECT M.CPF, C.DATA, C.CODCOMISS, M.NOME, M.ENDERECO, M.TELEFONE, M.CARGO,\n"
                                       "       C.DT_INI_PI, C.DT_FIM_PI\n"
                                       "FROM MEMBROS M\n"
                                       "INNER JOIN COMISSAO C ON M.CODCOMISS = C.CODCOMISS\n"
                                       "WHERE M.CARGO = 'Presidente'\n"
                                       "ORDER BY C.CODCOMISS"),
                        {}};
    };
    e.campos = cabecalhoLco(e.codigo);
    e.campos += {
        cpf("CPF", "CPF"),
        dataCol("DATA", "DATA"),
        zeroCol("CODCOMISS", "CODCOMISS", 2),
        cpf("CPF", "CPF"),
        textoCol("NOME", "NOME", 60),
        textoCol("ENDERECO", "ENDERECO", 255),
        textoCol("TELEFONE", "TELEFONE", 11),
        campo("TIPO_MEMBRO", [](engine::RowReader &) { return shell::CAMPOTEXTO(QStringLiteral("1"), 1); }),
        dataCol("DT_INI_PI", "DT_INI_PI"),
        dataCol("DT_FIM_PI", "DT_FIM_PI"),
        dataDoc(),
    };
    e.checar = [](TDM_GerarArquivos &dm, engine::RowReader &r) {
        dm.VerificaTamMin(7, QStringLiteral("NOME DO MEMBRO DA COMISSÃO DE LICITAÇÃO"), texto(r, "NOME"), QString());
        dm.VerificaTamMin(8, QStringLiteral("ENDEREÇO DO MEMBRO DA COMISSÃO DE LICITAÇÃO"), texto(r, "ENDERECO"),
                          QString());
    };
    return e;
}

} // namespace

// Procurement writers built so far, in the order of their codes.
QList<Escritor> escritoresLCO()
{
    return {CL_503(), MC_504()};
}

} // namespace legacy
