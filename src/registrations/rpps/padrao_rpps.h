#pragma once

#include "cadastro_def.h"

namespace registrations::rpps {

/// What the eight pension-regime screens share: the whole table on the
/// year database, typed keys, upper-case texts, typed values checked
/// against their columns, the counted save and the window's words.
CadastroDef padrao(const QString &objectName, const QString &caption, const QString &titulo, const QString &tabela,
                   const QStringList &chave);

/// A code editor that takes digits only.
CampoDef codigo(const QString &field, const QString &label);
/// An editor with the filtering lookup beside it: chosen column -> field.
CampoDef comPesquisa(CampoDef campo, PesquisaDef (*pesquisa)(), QList<QPair<QString, QString>> copia);

/// A creditor's name (`NOME`), for the label beside a CPF or CNPJ.
QString nomeDoCredor(const std::function<QVariant(const QString &)> &valor);
/// "Banco: 001 - Agencia: 1523-0 - Conta: 23115-X" from `BANCO`, `AGENCIA`, `CONTAC`.
QString contaBancaria(const std::function<QVariant(const QString &)> &valor);
/// The editor gets a label naming what its code stands for.
CampoDef comNome(CampoDef campo, QString (*rotulo)(const std::function<QVariant(const QString &)> &));

/// The code is looked up when the editor is left; not found: the lookup
/// opens (the text cleared first when `limpa`).
CampoDef verificado(CampoDef campo, const QString &sql, bool limpa);
/// Leaving the editor checks the member's CPF ("CPF do Membro Inválido!"),
/// in a warning box so captioned when `legenda` is given.
CampoDef conferindoCpf(CampoDef campo, bool limpa, const QString &legenda = {});

// The code checks of the screens.
extern const char *const kEntidadeExiste;
extern const char *const kGestorExiste;
extern const char *const kFundoExiste;
extern const char *const kContaExiste;
extern const char *const kInstrLegalExiste;

/// Rule: the field's text is not a valid CPF (blank CPFs pass: they are
/// caught as missing).
RegraDef cpfValido(const QString &field, const QString &mensagem);
/// Rule: the field holds a code `tabela`.`coluna` does not have.
RegraDef existe(const QString &field, const QString &tabela, const QString &coluna, const QString &mensagem);
/// Rule: `preenchido` is filled and `exigido` is empty; the focus goes to `exigido`.
RegraDef exigeQuando(const QString &preenchido, const QString &exigido, const QString &mensagem);

} // namespace registrations::rpps
