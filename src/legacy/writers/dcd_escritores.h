#pragma once

// The DCD writers and the pure rules some of their fields share.
#include "escritor.h"

namespace legacy::dcd {

/// The commitment kind of DESPES.TPEM: "OR" O, "GL" G, "ES" E, else empty.
QString modalidadeEmpenho(const QString &tpem);
/// The bidding kind: F without a bidding number or for a waiver, I or L by
/// the first letter of LICIT, else D.
QString tipoProcesso(const QString &numlic, const QString &licit);

struct Credor {
    QString tipo;       ///< 1 company, 2 person, 6 payroll, 7 per diem
    QString documento;
};
/// The creditor's document kind and digits by the commitment's kind TIPO_EMP.
Credor documentoCredor(const QString &tipoEmp, const QString &insmf);

struct NotaEletronica {
    QString tipo, autorizacao, chave, verificacao;
};
/// Fields 25 to 28 of an invoice: electronic ("1") or not.
NotaEletronica notaEletronica(const QString &tipoNf, const QString &autorizacao, const QString &chave);

/// The name of the liquidated-payroll total of a payroll type ("AN" ...),
/// empty for another type.
QString totalFolha(const QString &tipo);

/// The annulment kind: T when it annuls the whole commitment, else P.
QString modalidadeAnulacao(double anulado, double empenhado);

/// The bank document of a transfer: a cheque of digits above zero followed
/// by its check digit (tipo "1"), else the entry number (tipo "2"); both
/// zero-filled to 20.
QString documentoBancario(const QString &cheque, const QString &lancamento, QString *tipo);

/// Bank, agency and account of an extra-budget payment's line.
struct ContaPagamento {
    QString banco, agencia, conta;
};
/// Cash (court code 3111...) is bank 9999, agency 999999 and account
/// 9999999999; a bank account keeps its bank, its agency's digits and its
/// account.
ContaPagamento contaDoPagamento(const QString &balcoConta, const QString &banco, const QString &agencia,
                                const QString &contac);
/// The document of an extra-budget payment: for a cheque (type "1") the
/// number through ZeroEsquerda 6 followed by its check digit; otherwise the
/// number as it is.
QString documentoPagamentoExtra(const QString &numero, const QString &tipo);
/// The document of an extra-budget reversal: a cheque of digits followed by
/// its check digit, else the apportionment's number; both zero-filled to 20.
QString documentoEstornoExtra(const QString &cheque, const QString &id);

Escritor NE_601();
Escritor NF_602();
Escritor IF_603();
Escritor LQ_612();
Escritor NP_604();
Escritor CP_605();
Escritor AE_606();
Escritor EF_607();
Escritor DP_609();
Escritor EL_610();
Escritor EG_611();
Escritor PF_613();
Escritor XD_614();
Escritor XE_615();

} // namespace legacy::dcd
