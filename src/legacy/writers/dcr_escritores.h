#pragma once

// The revenue-document writers and the pure rules of their derived fields.
#include "escritor.h"

namespace legacy::dcr {

/// Where a receipt's money went and by which document.
struct Credito {
    QString banco;     ///< the account's bank, "9999" for cash
    QString tipo;      ///< 1 cheque, 2 other document, 9 cash
    QString documento; ///< the cheque and its check digit, else the entry number
};
/// The credit of a receipt into the account of court code `balcoConta`:
/// cash (3111...) is bank 9999 of type 9; a cheque of digits above zero
/// makes it type 1 whatever the account.
Credito creditoDoRecebimento(const QString &balcoConta, const QString &banco, const QString &cheque,
                             const QString &lancamento);

/// Who paid a receipt, as the line identifies them.
struct Contribuinte {
    QString tipo;      ///< 1 CNPJ, 2 CPF, 6 named without document, 7 other
    QString documento; ///< the document's digits, or the entry as placeholder
    QString nome;      ///< the name, "DIVERSOS CONTRIBUINTES" when empty
};
/// The payer of a budget receipt: the kind follows the digits written,
/// placeholder "LANCMENTO " + entry included.
Contribuinte contribuinteOrcamentario(const QString &insmf, const QString &nome, const QString &lancamento);
/// The payer of an extra-budget receipt: without a document, "LANCAMENTO " +
/// entry, kind 6 for a named payer and 7 for the anonymous ones.
Contribuinte contribuinteExtra(const QString &insmf, const QString &nome, const QString &lancamento);

/// The complement of a revenue item's FONRO (characters 5 to 8) between
/// quotes as stored, a quote, CR or LF blanked; its group and specification
/// are every source's (fmt::FonteAspas).
QString complementoFonte(const QString &fonro);

/// The month's receipts agree with the balance BR 301 when both totals
/// read the same to the cent.
bool totaisConferem(double totalBr301, double totalTr401);
/// The correction text of a total that does not agree: both totals and the
/// difference BR - TR, each between double quotes.
QString correcaoTotais(double totalTr401, double totalBr301);

/// The name under which BR 301 hands its month's collected revenue on.
inline const char *const kTotalBr301 = "ValorCampo12Arq301";

/// A query over the month's entries (RECEIT A, by A.DTLAN) of the run's
/// entities (RECDIS R.EMPRESA): `sql` takes the period condition as %1 and
/// the entities' markers as %2.
std::function<Consulta(const ValoresExecucao &)> lancamentosDoMes(const char *sql);

Escritor TR_401();
Escritor AT_402();
Escritor TX_403();
Escritor AX_404();

} // namespace legacy::dcr
