#pragma once

#include "escritor.h"

namespace legacy {

/// A record the court lists but this municipality does not send yet: once
/// started, its query has no row, so the file ends as "no information".
Escritor marcadorSemArquivo(const QString &codigo, const QString &arquivo, const QString &titulo,
                            const QStringList &responsaveis, const QStringList &envios);

} // namespace legacy
