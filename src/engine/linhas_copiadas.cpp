#include "linhas_copiadas.h"

namespace engine {

void LinhasCopiadas::limpar()
{
    m_celulas.clear();
    m_textos.clear();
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
        if (v.metaType() == QMetaType::fromType<QString>() && !v.isNull()) {
            const QString &s = *static_cast<const QString *>(v.constData());
            // A null text in a variant that is not NULL stays as it came.
            if (!s.isNull()) {
                const char16_t *p = reinterpret_cast<const char16_t *>(s.constData());
                m_celulas.push_back({QVariant(), qsizetype(m_textos.size()), s.size()});
                m_textos.insert(m_textos.end(), p, p + s.size());
                continue;
            }
        }
        m_celulas.push_back({std::move(v), 0, -1});
    }
}

QVariant LinhasCopiadas::valor(qsizetype linha, int coluna) const
{
    const Celula &c = m_celulas[size_t(linha * m_colunas + coluna)];
    if (c.tamanho < 0)
        return c.outro;
    if (c.tamanho == 0)
        return QString(QLatin1StringView("")); // empty, not null, as the query gave it
    return QString(reinterpret_cast<const QChar *>(m_textos.data() + c.inicio), c.tamanho);
}

} // namespace engine
