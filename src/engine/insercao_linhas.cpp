#include "insercao_linhas.h"

namespace engine {

InsercaoLinhas::InsercaoLinhas(platform::ClientTransaction &transacao, const QString &tabela, const QStringList &colunas)
    : m_tabela(tabela), m_colunas(colunas), m_insert(transacao)
{
}

bool InsercaoLinhas::preparar()
{
    QStringList marcas;
    for (qsizetype c = 0; c < m_colunas.size(); ++c)
        marcas << QStringLiteral("?");
    // Columns named: a table widened by hand, or with columns in another
    // order, still gets every field in its own column.
    if (!m_insert.prepare(QStringLiteral("INSERT INTO ") + m_tabela + QStringLiteral(" (")
                          + m_colunas.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (")
                          + marcas.join(QStringLiteral(", ")) + QLatin1Char(')'))) {
        m_erro.emplace(m_insert.error().message, QString::number(m_insert.error().sqlcode));
        return false;
    }
    return true;
}

bool InsercaoLinhas::gravar(int linha, const QList<QByteArrayView> &valores)
{
    Q_ASSERT(valores.size() == m_colunas.size());
    for (qsizetype c = 0; c < valores.size(); ++c)
        m_insert.setText(int(c), valores.at(c));
    if (m_insert.execute())
        return true;
    m_erro.emplace(m_insert.error().message, QString::number(m_insert.error().sqlcode));
    m_linhaDoErro = linha;
    return false;
}

} // namespace engine
