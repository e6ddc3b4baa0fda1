#pragma once

class QMenu;
class QWidget;

/// Opens the payroll import and comparison windows from their entries of the
/// utilities menu, modally over the backdrop.
void ligarAcoesFolha(QWidget *owner, QMenu *utilitarios);
