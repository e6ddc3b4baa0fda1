#pragma once

#include "year_database.h"

#include <QMap>
#include <QSqlDatabase>
#include <QString>
#include <memory>

namespace engine {

class TKALDE;

/// What the user chose for a run, as the generation window holds it.
struct EscolhasGeracao {
    int referencia = -1;        ///< reference item: 1 to 12 the month (0 budget and -1 nothing are refused)
    QString ano;                ///< the working exercise year
    int responsavel = -1;       ///< responsible-party item: 0 PR, 1 CA, 2 UG (-1 nothing: the managing units)
    QString muniCod;            ///< municipality code; empty: taken from the entities of the run
    QMap<QString, bool> grupos; ///< group flags by group ("BAS")
    QString pasta;              ///< output folder
};

/// Builds a run from the choices: month, responsible party and its entity
/// list, municipality, groups and folder. The entity list (and, when none was
/// given, the municipality code) is read on `db`; the run opens `base` on a
/// connection of its own. Throws shell::AppError with the user's message for
/// a choice a run cannot use, shell::SqlError with the database's message
/// when the entities cannot be read.
std::unique_ptr<TKALDE> montarGeracao(const EscolhasGeracao &escolhas, QSqlDatabase db, const shell::YearDatabase &base);

/// Entity numbers of the responsible party, "1, 2"; empty when it has none.
/// Throws shell::SqlError when the query fails.
QString entidadesDoResponsavel(QSqlDatabase db, int responsavel);

/// Municipality code (TABEMPRESA.CODMUNTCE, three digits) of the first of
/// the entities that has one; empty when none has. Throws shell::SqlError
/// when the query fails.
QString codigoMunicipioDasEntidades(QSqlDatabase db, const QString &entidades);

} // namespace engine
