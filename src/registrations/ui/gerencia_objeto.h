#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

namespace registrations {

/// The one control dispatcher of the registration data modules: drives a
/// window's control by kind and action words ("EDIT" "FOCO", "BOTAO"
/// "RENOMEIA", "PANEL" "ATRIBUI" ...), so the rules never name a control
/// class. Words are compared exactly; an unknown pair, or an empty slot
/// (null object), does nothing. Only the reading actions return a value.
QVariant GerenciaObjeto(const QString &tipo, const QString &op, QObject *objeto, const QVariant &x = QVariant());

} // namespace registrations
