#pragma once

#include <QString>

namespace shell {

/// Settings of this program kept in section `KALDE` of the VORN.INI in use.
///
/// `EnderecoTCE`: web host of the court (the SIM layout manual lies below it).
/// `EnderecoDownload`: web host from which the sibling tool is downloaded.
QString enderecoTCE();
QString enderecoDownload();

/// Address of the court's SIM layout manual.
QString enderecoManualSim();

/// True for an http or https address with a host.
bool enderecoWebValido(const QString &address);

} // namespace shell
