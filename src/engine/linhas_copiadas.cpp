#include "linhas_copiadas.h"

namespace engine {

void LinhasCopiadas::limpar()
{
    m_celulas.clear();
    m_textos.clear();
    m_outros.clear();
}

void LinhasCopiadas::reservar(qsizetype linhas, qsizetype caracteresPorLinha)
{
    m_celulas.reserve(size_t(linhas * m_colunas));
    m_textos.reserve(size_t(linhas * caracteresPorLinha));
}

void LinhasCopiadas::copiar(const QSqlQuery &query)
{
    for (int c = 0; c < m_colunas; ++c) {
        QVariant v = query.value(c);
        if (v.metaType() == QMetaType::fromType<QString>()) {
            const QString &s = *static_cast<const QString *>(v.constData());
            // A NULL holds a null text; a null text in a variant that is not
            // NULL stays as it came, too.
            if (!s.isNull()) {
                const char16_t *p = reinterpret_cast<const char16_t *>(s.constData());
                m_celulas.push_back({qsizetype(m_textos.size()), s.size()});
                m_textos.insert(m_textos.end(), p, p + s.size());
                continue;
            }
        }
        m_celulas.push_back({qsizetype(m_outros.size()), -1});
        m_outros.push_back(std::move(v));
    }
}

QVariant LinhasCopiadas::valor(qsizetype linha, int coluna) const
{
    const Celula &c = celula(linha, coluna);
    if (c.tamanho < 0)
        return m_outros[size_t(c.inicio)];
    if (c.tamanho == 0)
        return QString(QLatin1StringView("")); // empty, not null, as the query gave it
    return QString(reinterpret_cast<const QChar *>(m_textos.data() + c.inicio), c.tamanho);
}

} // namespace engine
