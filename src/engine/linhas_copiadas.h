#pragma once

#include <QSqlQuery>
#include <QStringView>
#include <QVariant>
#include <vector>

namespace engine {

/// Rows copied out of a query to be read on another thread. Texts are kept
/// side by side in one buffer, so no value made by one thread is counted or
/// freed by the other; any other value (numbers, dates) is kept as its
/// variant, which holds no memory of its own.
class LinhasCopiadas {
public:
    explicit LinhasCopiadas(int colunas = 0) : m_colunas(colunas) {}

    int colunas() const { return m_colunas; }
    qsizetype linhas() const { return m_colunas ? qsizetype(m_celulas.size()) / m_colunas : 0; }
    bool vazio() const { return m_celulas.empty(); }
    /// Forgets the rows, keeping the room they took.
    void limpar();
    /// Room for `linhas` rows of about `caracteresPorLinha` characters of text.
    void reservar(qsizetype linhas, qsizetype caracteresPorLinha);
    /// Appends the query's current row.
    void copiar(const QSqlQuery &query);

    /// The value as the query gave it.
    QVariant valor(qsizetype linha, int coluna) const;
    /// A text value without a copy (valid while the rows are); false when the
    /// value is not a text (or is NULL).
    bool texto(qsizetype linha, int coluna, QStringView *saida) const
    {
        const Celula &c = celula(linha, coluna);
        if (c.tamanho < 0)
            return false;
        *saida = QStringView(m_textos.data() + c.inicio, c.tamanho);
        return true;
    }

private:
    /// A text of `tamanho` characters at `inicio` in m_textos; with
    /// `tamanho` -1, the value m_outros[inicio].
    struct Celula {
        qsizetype inicio = 0;
        qsizetype tamanho = -1;
    };
    const Celula &celula(qsizetype linha, int coluna) const { return m_celulas[size_t(linha * m_colunas + coluna)]; }

    int m_colunas;
    std::vector<Celula> m_celulas;
    std::vector<char16_t> m_textos;
    std::vector<QVariant> m_outros; ///< any value but a text that is not NULL
};

} // namespace engine
