#include "insercao_linhas.h"

#include "ansi_codec.h"

#include <algorithm>

namespace engine {

namespace {

/// Whether every byte is ASCII, which reads the same in UTF-8 and WIN1252.
bool ascii(QByteArrayView valor)
{
    unsigned char bits = 0;
    for (const char c : valor)
        bits |= static_cast<unsigned char>(c);
    return bits < 0x80;
}

} // namespace

InsercaoLinhas::InsercaoLinhas(platform::ClientTransaction &transacao, const QString &tabela, const QStringList &colunas)
    : m_tabela(tabela), m_colunas(colunas), m_insert(transacao), m_em1252(transacao)
{
}

QString InsercaoLinhas::textoInsert(bool em1252) const
{
    QStringList marcas;
    for (const int largura : m_larguras1252)
        marcas << (em1252 && largura > 0 ? QStringLiteral("CAST(? AS VARCHAR(%1) CHARACTER SET NONE)").arg(largura)
                                         : QStringLiteral("?"));
    // Columns named: a table widened by hand, or with columns in another
    // order, still gets every field in its own column.
    return QStringLiteral("INSERT INTO ") + m_tabela + QStringLiteral(" (") + m_colunas.join(QStringLiteral(", "))
           + QStringLiteral(") VALUES (") + marcas.join(QStringLiteral(", ")) + QLatin1Char(')');
}

bool InsercaoLinhas::preparar(const QHash<QString, int> &larguras1252)
{
    m_larguras1252.clear();
    for (const QString &c : std::as_const(m_colunas))
        m_larguras1252 << larguras1252.value(c.toUpper(), 0);
    m_com1252 = false;
    if (!prepararInsert(m_insert, false))
        return false;
    if (std::any_of(m_larguras1252.cbegin(), m_larguras1252.cend(), [](int l) { return l > 0; })) {
        if (!prepararInsert(m_em1252, true))
            return false;
        m_com1252 = true;
    }
    return true;
}

bool InsercaoLinhas::prepararInsert(platform::ClientStatement &insert, bool em1252)
{
    if (insert.prepare(textoInsert(em1252)))
        return true;
    m_erro.emplace(insert.error().message, QString::number(insert.error().sqlcode));
    return false;
}

bool InsercaoLinhas::valoresEm1252(const QList<QByteArrayView> &valores)
{
    for (qsizetype c = 0; c < valores.size(); ++c) {
        const QByteArrayView valor = valores.at(c);
        const int largura = m_larguras1252.at(c);
        if (largura == 0 || valor.isNull()) {
            m_em1252.setText(int(c), valor);
            continue;
        }
        // One byte a letter: a value wider than its column goes as UTF-8,
        // for the engine to refuse it or drop its trailing blanks itself.
        const bool mesmo = ascii(valor);
        if (!mesmo && !platform::ansi::encodeUtf8(valor, &m_convertido))
            return false;
        const QByteArrayView em1252 = mesmo ? valor : QByteArrayView(m_convertido);
        if (em1252.size() > largura)
            return false;
        m_em1252.setText(int(c), em1252);
    }
    return true;
}

bool InsercaoLinhas::gravar(int linha, const QList<QByteArrayView> &valores)
{
    Q_ASSERT(valores.size() == m_colunas.size());
    if (m_com1252 && valoresEm1252(valores))
        return m_em1252.execute() || falhou(m_em1252, linha);
    for (qsizetype c = 0; c < valores.size(); ++c)
        m_insert.setText(int(c), valores.at(c));
    return m_insert.execute() || falhou(m_insert, linha);
}

bool InsercaoLinhas::falhou(const platform::ClientStatement &insert, int linha)
{
    m_erro.emplace(insert.error().message, QString::number(insert.error().sqlcode));
    m_linhaDoErro = linha;
    return false;
}

} // namespace engine
