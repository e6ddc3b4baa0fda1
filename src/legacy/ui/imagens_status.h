#pragma once

#include <QIcon>

namespace legacy {

/// The images of the generated-file states, by code: 0 "Dados incorretos",
/// 1 "Com Sucesso", 2 "Sendo Preenchido", 3 "Nenhuma Informação",
/// 4 "Advertência ou Não Gerado por este Módulo". Drawn once, 16 x 16; any
/// other code gives a null icon.
QIcon imagemStatus(int status);

} // namespace legacy
