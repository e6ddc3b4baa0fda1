#include "telas_cadastro.h"

#include "listas_sim.h"
#include "pesquisas_def.h"

namespace registrations {

CadastroDef tiposFolha()
{
    CadastroDef d;
    d.objectName = QStringLiteral("FrmFolha");
    d.caption = QStringLiteral("Identificação dos Tipos da Folha de Pagamento");
    d.titulo = QStringLiteral("Identificação dos Tipos da Folha de Pagamento");
    d.conexao = QStringLiteral("dm");
    d.select = QStringLiteral("SELECT CATEC, TIPO, TIPO_FOLHA FROM TCMCE_FOLHA");
    d.orderBy = QStringLiteral(" ORDER BY CATEC, TIPO, TIPO_FOLHA");
    d.baseTable = QStringLiteral("TCMCE_FOLHA");
    // A category and kind may have several payroll types: only the three
    // columns together name the row the user chose.
    d.keyFields = {QStringLiteral("CATEC"), QStringLiteral("TIPO"), QStringLiteral("TIPO_FOLHA")};
    d.requiredFields = d.keyFields;
    d.perguntaAoSalvar = false;
    d.formPrimeiro = true;
    // A new item is started by "Adicionar Item" and stored by "Ok": the
    // page's instruction says so in that order.
    d.paginaForm = QStringLiteral(" Clique em \"Adicionar Item\", Relacione os Campos e Clique em \"Ok\": ");
    // An item that already exists is written again, never refused by the key.
    d.insercaoRegravaExistente = true;
    d.paginaLista = QStringLiteral("Mantenha na Lista abaixo o Relacionamento:");
    d.rotuloInserir = QStringLiteral("Adicionar Item");
    d.rotuloAlterar = QStringLiteral("&Alterar Item");
    d.rotuloExcluir = QStringLiteral("&Excluir Item");
    d.rotuloConfirmar = QStringLiteral("&Ok");
    d.rotuloCancelar = QStringLiteral("&Cancelar");
    d.rotuloFechar = QStringLiteral("&Voltar");
    d.colunas = {{QStringLiteral("CATEC"), QStringLiteral("CATEC")},
                 {QStringLiteral("TIPO"), QStringLiteral("TIPO")},
                 {QStringLiteral("TIPO_FOLHA"), QStringLiteral("TIPO_FOLHA")}};
    using T = CampoDef::Tipo;
    CampoDef categoria{QStringLiteral("CATEC"), QStringLiteral("Categoria Econômica :"), T::Mascara, {},
                       mascaraCategoria(), 0, &pesquisaCategoria,
                       {{QStringLiteral("CATEC"), QStringLiteral("CATEC")}}};
    // The payroll comparison matches categories with LIKE: an unfilled
    // position is its one-character wildcard.
    categoria.brancoGravado = QLatin1Char('_');
    d.campos = {categoria,
                {QStringLiteral("TIPO"), QStringLiteral("Tipo de Folha de Pagamento:"), T::Lista, tiposPagamentoFolha()},
                {QStringLiteral("TIPO_FOLHA"), QStringLiteral("Tipo da Folha:"), T::Lista, tiposDaFolha()}};
    d.regras = {{QStringLiteral("TIPO"), QStringLiteral("Selecione um Tipo de Folha de Pagamento!")},
                {QStringLiteral("TIPO_FOLHA"), QStringLiteral("Selecione o Tipo da Folha de Pagamento!")}};
    return d;
}

} // namespace registrations
