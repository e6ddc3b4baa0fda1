#pragma once

#include "record_type.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

namespace engine {

/// One column of a history table: name (upper case) and VARCHAR size.
struct ColunaHistorico {
    QString nome;
    int tamanho = 0;

    bool operator==(const ColunaHistorico &) const = default;
};

/// VARCHAR size of an exported field: its MaxLen, at least 1 (VARCHAR(0) is
/// not valid SQL, so a field without a maximum gets one character).
int tamanhoColunaHistorico(const TValidacao &validacao);

/// Columns the history table of a record type must have, in order: MES_REF
/// (6), then every exported field of the layout, upper case, sized by its
/// MaxLen. Empty for a record type without layout.
QList<ColunaHistorico> colunasHistorico(const RecordType &type);

/// Creation statement of the history table, fields named as declared, lines
/// joined by CR LF:
///   CREATE TABLE KALDE_BAS_GE101 (
///       MES_REF VARCHAR(6),
///       TipoDoc VARCHAR(3),
///       ...
///       OrdenDesp VARCHAR(1)
///   );
/// Empty for a record type without layout.
QString ExportarSQLTabela(const RecordType &type);

/// Creates the history table of the record type, or widens/adds the columns
/// its layout wants (columns the layout no longer has are left alone). Each
/// statement runs in a transaction of its own, committed before the next
/// (call it with no transaction open on `db`), so a failing one does not stop
/// the next column; a write the database file did not take, or a lost
/// connection, stops it at once. Failures are shown in design mode and give false, with
/// their text in `error`.
bool VerificarTabela(QSqlDatabase db, const RecordType &type, QString *error = nullptr);

/// VerificarTabela of every record type of the registry, in registry order;
/// record types without layout are skipped. Stops at a write the database
/// file did not take, or at a lost connection.
void VerificarTabelas(QSqlDatabase db);

/// Before the history tables of `tipos` are created: when the disk of a
/// local database has not the room the missing ones take, the refusal to
/// show (the folder, its free space and the room needed, then `depois`);
/// empty when there is room or this desk cannot know (a server's disk).
QString faltaDeEspacoParaTabelas(QSqlDatabase db, const QList<const RecordType *> &tipos, const QString &depois);

/// The record types whose history tables a run of these groups reads, in
/// registry order: those of the groups themselves, and those whose table a
/// query of theirs names (the receipts read the budget imported from the RE
/// files, KALDE_ORC_RE201).
QList<const RecordType *> tabelasLidasNaGeracao(const RunParams &params, const QStringList &grupos);

} // namespace engine
