#include "cadastro_def.h"

namespace registrations {

CadastroDef cadastroArquivoTce(const QString &objectName, const QString &caption, const QString &titulo,
                               const QString &topicoAjuda)
{
    CadastroDef d;
    d.objectName = objectName;
    d.caption = caption;
    d.titulo = titulo;
    d.conexao = QStringLiteral("dm");
    d.perguntaAoSalvar = false;
    d.formPrimeiro = true;
    d.paginaForm = QStringLiteral(" Cadastro ");
    d.paginaLista = QStringLiteral(" Visualizar ");
    d.rotuloInserir = QStringLiteral("&Inserir");
    d.rotuloAlterar = QStringLiteral("&Alterar");
    d.rotuloExcluir = QStringLiteral("&Excluir");
    d.rotuloConfirmar = QStringLiteral("&Ok");
    d.rotuloCancelar = QStringLiteral("&Cancelar");
    d.rotuloFechar = QStringLiteral("&Voltar");
    d.topicoAjuda = topicoAjuda;
    d.dicaLista = QStringLiteral("Clique no título da coluna para ordenar");
    return d;
}

CampoDef naPagina(CampoDef campo, const QString &pagina)
{
    campo.pagina = pagina;
    return campo;
}

} // namespace registrations
