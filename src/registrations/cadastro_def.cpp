/*
 * Joins conditions into a registration's SQL and builds the parts its definition starts from.
 * cadastroArquivoTce sets only shared words and behaviour, so its caller must still supply the
 * query, table, keys, columns and editors. naPagina and noGrupo change a copy and return it, so
 * their calls can be nested.
 */
#include "cadastro_def.h"

namespace registrations {

QString selectComCondicoes(const QString &select, const QStringList &condicoes, const QString &ordem)
{
    QStringList usadas;
    // The parentheses keep an OR inside its own condition: "A = 1 OR B = 2", "  " and "C = 3" give
    // " WHERE (A = 1 OR B = 2) AND (C = 3)".
    for (const QString &c : condicoes)
        if (!c.trimmed().isEmpty())
            usadas << QLatin1Char('(') + c + QLatin1Char(')');
    QString sql = select;
    if (!usadas.isEmpty())
        sql += QStringLiteral(" WHERE ") + usadas.join(QStringLiteral(" AND "));
    // No blank is added here, so ordem must begin with its own.
    return sql + ordem;
}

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
    d.tituloLista = QStringLiteral("Visualizar Cadastros");
    d.enterAvancaNoMemo = true;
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

CampoDef noGrupo(CampoDef campo, const QString &grupo)
{
    campo.grupo = grupo;
    return campo;
}

} // namespace registrations
