/*
 * Builds the fixed choices of drop-downs as pairs of shown text and stored value, making a new
 * list at each call. Most lists go through textos; cargosSim and tiposEntidade loop over their own
 * tables because one composes its text and the other stores integers. The stored value is what
 * ends up in a record, so a caption can be reworded freely, while a changed value no longer
 * matches rows already saved.
 */
#include "listas_sim.h"

namespace registrations {
namespace {

// Takes the shown text first and the value second. Both are decoded as UTF-8, which the accented
// captions need, and the value is stored as a string even when it looks like a number.
ListaValores textos(std::initializer_list<std::pair<const char *, const char *>> itens)
{
    ListaValores lista;
    for (const auto &[texto, valor] : itens)
        lista.append({QString::fromUtf8(texto), QString::fromUtf8(valor)});
    return lista;
}

} // namespace

ListaValores cargosSim()
{
    // Here the code comes first, the reverse of textos, and the loop swaps them: {"03",
    // "Secretário"} is shown as "03 - Secretário" and stored as "03". Codes are strings so that
    // the leading zero survives.
    static const std::pair<const char *, const char *> cargos[] = {
        {"00", "Prefeito"}, {"01", "Vice-Prefeito"}, {"02", "Presidente da Câmara"}, {"03", "Secretário"},
        {"04", "Coordenador ou Gerente de Fundo"}, {"05", "Superintendente de Órgão"}, {"06", "Presidente de Órgão"},
        {"10", "Procurador Municipal"}, {"11", "Diretor Geral de Órgão"}, {"20", "Subsecretário"},
        {"30", "Coordenador"}, {"31", "Diretor"}, {"32", "Diretor de Departamento"}, {"33", "Diretor de Divisão"},
        {"40", "Gerente de Célula"}, {"41", "Diretor de Núcleo"}, {"42", "Diretor de Centro"},
        {"50", "Diretor de Função"}, {"51", "Diretor de Programa"}, {"52", "Diretor de Sub-programa"},
        {"53", "Gerente de Projeto"}, {"54", "Coordenador de Atividade"}, {"55", "Diretor de Subfunção"},
        {"56", "Agente Público"}, {"57", "Pensionista"}, {"58", "Vereador"}, {"90", "Outros Cargos"}};
    ListaValores lista;
    for (const auto &[codigo, nome] : cargos)
        lista.append({QString::fromUtf8(codigo) + QStringLiteral(" - ") + QString::fromUtf8(nome), QString::fromUtf8(codigo)});
    return lista;
}

ListaValores tiposEntidade()
{
    // The values are integers with gaps, not positions: DIVISÃO is at index 15 but stores 33. Look
    // an entry up by its value, never by its index.
    static const std::pair<const char *, int> tipos[] = {
        {"PREFEITURA MUNICIPAL", 0}, {"GABINETE DO PREFEITO", 1}, {"CÂMARA MUNICIPAL", 2},
        {"SECRETARIA MUNICIPAL", 3}, {"FUNDO ESPECIAL", 4}, {"AUTARQUIA", 5}, {"FUNDAÇÃO PÚBLICA", 6},
        {"INSTITUTO DE PREVIDÊNCIA", 7}, {"EMPRESA PÚBLICA", 8}, {"SOCIEDADE DE ECONOMIA MISTA", 9},
        {"PROCURADORIA MUNICIPAL", 10}, {"SUBSECRETARIA", 20}, {"COORDENADORIA", 30}, {"DIRETORIA", 31},
        {"DEPARTAMENTO", 32}, {"DIVISÃO", 33}, {"CÉLULA", 40}, {"NÚCLEO", 41}, {"CENTRO", 42},
        {"OUTRAS UNIDADES ADMINISTRATIVAS", 90}, {"RESERVA DE CONTINGÊNCIA", 99}};
    ListaValores lista;
    for (const auto &[texto, valor] : tipos)
        lista.append({QString::fromUtf8(texto), valor});
    return lista;
}

ListaValores formasIngresso()
{
    // These letters mean something only within this list: "C" is an effective post here, but a
    // service contract with additional activity in tiposVinculo.
    return textos({{"Nomeação de Cargo Efetivo", "C"}, {"Admissão em Emprego Público", "M"},
                   {"Nomeação de Cargo Comissionado", "N"}, {"Contratação por Tempo Determinado", "T"},
                   {"Regime Especial", "R"}, {"Contratação por Temporária (autônomos)", "D"},
                   {"Estágio ou Bolsa", "G"}, {"Eleição", "E"}, {"Beneficiário de pensão", "P"}, {"Convênio", "V"},
                   {"Cargo Político Administrativo", "S"}});
}

ListaValores tiposVinculo()
{
    return textos({{"Cargo Efetivo", "J"}, {"Emprego Público", "M"}, {"Cargo Comissionado", "E"}, {"Cargo Eletivo", "L"},
                   {"Estagiário ou Bolsista", "F"}, {"Prestador de Serviço (contratos)", "H"}, {"Regime Especial", "I"},
                   {"Pensionista", "P"}, {"Conveniado", "V"}, {"Político Administrativo", "S"},
                   {"Cargo Efetivo – Ativ. Adicional", "A"}, {"Emprego Público – Ativ. Adicional", "B"},
                   {"Prestação de Serviço (contratos) – Ativ. Adicional", "C"}, {"Regime Especial – Ativ. Adicional", "D"}});
}

ListaValores cargosVinculados()
{
    // The values are the strings "1" to "3", unlike the integers of tiposEntidade.
    return textos({{"ORDENADOR DE DESPESA", "1"}, {"RESPONSÁVEL PATRIMONIO", "2"}, {"RESPONSÁVEL LICITAÇÃO", "3"}});
}

ListaValores tiposPagamentoFolha()
{
    return textos({{"FOLHA DE PAGAMENTO", "F"}, {"DIÁRIAS", "D"}});
}

ListaValores tiposDaFolha()
{
    // The code is typed in both the caption and the value, so the two must be changed together;
    // cargosSim derives its caption instead.
    return textos({{"AN - Ativo Normal", "AN"}, {"AC - Ativo Complementar", "AC"}, {"AD - Ativo 13º Salário", "AD"},
                   {"IN - Inativo Normal", "IN"}, {"IC - Inativo Complementar", "IC"}, {"ID - Inativo 13º Salário", "ID"},
                   {"PN - Pensionista Normal", "PN"}, {"PC - Pensionista Complementar", "PC"}});
}

} // namespace registrations
