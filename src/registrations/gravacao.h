#pragma once

#include <QString>

namespace registrations {

class RecordSet;

/// Error count of the last counted save or court-code save (`Erros` of the
/// main window's unit).
int Erros();

/// Writes a record set's cached changes in one transaction: on the shared
/// transaction of `_Transacao` when the record set reads through `dm`, in a
/// TransactionScope of its own on any other connection. Commits only when
/// every statement touched its one row; otherwise, or when anything throws,
/// rolls back before returning or rethrowing, so no transaction stays open.
/// After a commit the changes are merged; after a rollback they stay cached.
/// Returns the error count (the texts are in lastErrors()).
int aplicarAlteracoes(RecordSet &rs, int maxErrors);

/// The save of the browse/edit registrations: post, apply, commit, then read
/// the rows again. A failure (refused post, refused statement, failed
/// commit) is rolled back and shown through `Tratar_Erro` with the
/// database's message; the record goes back to editing with the user's
/// values, and false is returned.
bool gravarRegistro(RecordSet &rs);

/// The counted save: `Erros` holds this save's error count; "Erro ao Gravar
/// o Registro!" or "Registro Gravado com Sucesso!" (warning icon). The
/// record keeps its change and goes back to editing after an error.
bool gravarContado(RecordSet &rs);

/// The court-code save: applies every edited row in one transaction;
/// `successText` (when not empty) only after the commit, `failureText`
/// (followed by the database's message) otherwise, with the edits kept on
/// screen.
bool gravarCodigos(RecordSet &rs, const QString &failureText,
                   const QString &successText = QStringLiteral("Alteração Salva Com Sucesso!"));

/// Deletes the current row and applies at once: true when the database
/// removed it; otherwise rolled back, the row comes back and the message
/// goes through `Tratar_Erro`, or, with `falha`, shows as that warning with
/// the database's reason below it (the counted delete's "Erro ao Excluir o
/// Registro!"; `Erros` holds its count).
bool excluirRegistro(RecordSet &rs, const QString &falha = {});

} // namespace registrations
