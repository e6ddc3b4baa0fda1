#pragma once

#include "comando_tela.h"
#include "escritor.h"
#include "listas.h"
#include "valores_execucao.h"

#include <QList>
#include <QMap>
#include <QSqlDatabase>
#include <QString>
#include <optional>

namespace legacy {

/// What the user chose in the legacy window, as the run reads it.
struct EscolhasLegadas {
    QString exercicio;         ///< "2023"
    QString mesTexto;          ///< "01 - Janeiro"; empty: none chosen
    int responsavel = -1;      ///< 0 PR, 1 CA, 2 UG; -1 none
    QString responsavelTexto;  ///< "PR - Prefeitura"
    int tipoEnvio = 0;         ///< item of the submission type, -1 none
    QString tipoEnvioTexto;    ///< "X - Padrão"
    int tipoBalancete = 0;     ///< 0 C, 1 P, 2 G; -1 none
    bool consolidar = true;
    QString pasta;
    QString municipio;         ///< as typed
    QString empresa;           ///< as typed
};

/// An input the run cannot use: the message and the control to focus.
struct FalhaEntrada {
    QString mensagem;
    ControleTela controle = ControleTela::EdMunicipio;
};

/// Checks the choices in the window's order; the first failure, or none.
/// Municipality and entity accept digits only; the output folder must be
/// given and exist or be created here. Fills the period, the codes, the
/// responsible and submission letters, the balance type and the PAT
/// condition in `valores`; the submission and balance types fall back to
/// their first item silently.
std::optional<FalhaEntrada> VerificarCampos(EscolhasLegadas &escolhas, ValoresExecucao &valores);

/// The entity list of the run by the responsible party (codes in `valores`,
/// rows for the cover letter in `entidades`, lot number in each row).
/// Queries bind their values. A wrong entity gives its message; a query
/// that fails throws shell::SqlError.
std::optional<FalhaEntrada> montarEntidades(QSqlDatabase db, const EscolhasLegadas &escolhas, ValoresExecucao &valores,
                                            QList<ItemEntidade> &entidades);

/// Body and budget unit of the client's default revenue unit
/// (CADCLI.KALDE_REC) into `valores`; throws shell::SqlError.
void lerUnidadeReceita(QSqlDatabase db, ValoresExecucao &valores);

/// A gate of the run and the writers it lets through, in the run's order.
struct GrupoLegado {
    QString gate;             ///< "CheckBAS"
    QList<Escritor> escritores;
};

/// The groups of the run in their fixed order (BAS is split around ORC).
/// The writers of each group are declared in their own files.
const QList<GrupoLegado> &gruposDaGeracao();

/// The writers of the ticked gates, in the run's order.
QList<Escritor> escritoresDaGeracao(const QMap<QString, bool> &gates);

} // namespace legacy
