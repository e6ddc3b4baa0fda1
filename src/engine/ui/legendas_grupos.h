#pragma once

#include <QString>

/// The caption of a record group's check box ("(BAS) - Informações
/// Básicas"), the same in the generation and the import windows; empty for
/// a group that is not one of the fourteen.
QString legendaGrupo(const QString &grupo);
