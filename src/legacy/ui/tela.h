#pragma once

#include "comando_tela.h"

#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <array>

namespace legacy {

/// The window's controls that the generator reaches, filled by the window.
struct TTELA {
    std::array<QPointer<QWidget>, kControlesTela> controles;
    QPointer<QWidget> &operator[](ControleTela c) { return controles[size_t(c)]; }
    QWidget *operator[](ControleTela c) const { return controles[size_t(c)].data(); }
};

/// Performs one action on one control (kinds "PAGE", "BARRA", "LABEL",
/// "EDIT", "COMBO", "CHECKBOX", "MEMO", "BOTAO", actions in upper case);
/// the result of a "PEGA_..." action, else an invalid value. An unknown
/// pair, or a control of another kind, does nothing.
QVariant GerenciaObjeto(const QString &tipo, const QString &acao, QWidget *controle, const QVariant &valor = {});

/// Carries out a notice of the generator on the window's controls.
void aplicarComando(const TTELA &tela, const ComandoTela &comando);

} // namespace legacy
