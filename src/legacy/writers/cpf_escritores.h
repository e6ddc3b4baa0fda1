#pragma once

// The payroll writers that live in files of their own, and what they share
// with the rest of the group.
#include "escritor.h"

namespace legacy::cpf {

/// Where the user fixes a payroll month that is missing or unreadable.
inline const QString kSolucaoImportacao = QStringLiteral(
    "VERIFIQUE A IMPORTAÇÃO DOS DADOS DA FOLHA DE PAGAMENTO PARA ESTE MÊS NO MENU \"UTILITÁRIOS\" DESTE SISTEMA.");

/// The 18 fields of a payroll sheet (FP 958), named by their columns of SIM958.
QList<CampoEscritor> camposFolha();
/// The month's rows of a payroll table (municipality and month bound), in
/// the order they were imported.
std::function<Consulta(const ValoresExecucao &)> consultaDoMes(const QString &tabela, const QList<CampoEscritor> &campos);

/// "VALOR REG. 958: "1.500,00" - VALOR REG. 612: "1.400,00" = Diferença:
/// "-100,00"": the correction text of a payroll total that differs from the
/// liquidations' total.
QString correcaoTotais(double folha, double liquidado);
/// Whether the two totals differ once laid out with two decimals.
bool totaisDiferem(double folha, double liquidado);

Escritor FP_958();

} // namespace legacy::cpf
