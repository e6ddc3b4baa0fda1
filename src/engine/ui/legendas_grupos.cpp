/*
 * Turns a record group's code into its caption through one fixed table, built on the first call
 * and only read afterwards.
 */
#include "legendas_grupos.h"

#include <QMap>

QString legendaGrupo(const QString &grupo)
{
    static const QMap<QString, QString> legendas = {
        {"BAS", "(BAS) - Informações Básicas"}, {"ORC", "(ORC) - Orçamento Municipal"},
        {"DCR", "(DCR) - Comprobatória de Receitas"}, {"BAL", "(BAL) - Balancetes"},
        {"OSC", "(OSC) - Processos de Parcerias com OSC"}, {"LCO", "(LCO) - Processos de Aquisições e Contratos"},
        {"CRD", "(CRD) - Abertura de Créditos Adicionais"}, {"DCD", "(DCD) - Comprobatória de Despesas"},
        {"OSE", "(OSE) - Obras ou Serviços de Engenharia"}, {"OUT", "(OUT) - Outros Tipos de Documentos"},
        {"RPP", "(RPP) - Regime Próprio de Previdência"}, {"CPF", "(CPF) - Cadastro de Pessoal e Folha"},
        {"CTR", "(CTR) - Controle"}, {"PAT", "(PAT) - Patrimônio Municipal"},
    };
    // The match is exact, letter case included: "BAS" finds its caption, while "bas" falls back to
    // the null string.
    return legendas.value(grupo);
}
