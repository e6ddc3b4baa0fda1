#include "insercao_lote.h"

#include <algorithm>

namespace engine {

namespace {

/// Parameters of one block. Measured with the embedded engine: a block
/// of about 400 values writes 1.4 times as many rows a second as one INSERT
/// a row, while past about 500 the cost of each row rises again (blocks of
/// 100 NE 601 rows were slower than single rows).
constexpr int kParametrosPorBloco = 400;
constexpr int kMaxLinhasPorBloco = 100;

} // namespace

InsercaoEmLote::InsercaoEmLote(platform::ClientTransaction &transacao, const QString &tabela, const QStringList &colunas)
    : m_tabela(tabela), m_colunas(colunas),
      m_linhasPorBloco(int(std::clamp<qsizetype>(kParametrosPorBloco / std::max<qsizetype>(colunas.size(), 1), 1,
                                                 kMaxLinhasPorBloco))),
      m_umaLinha(transacao), m_bloco(transacao)
{
}

QString InsercaoEmLote::textoBloco(int linhas) const
{
    // The parameters take the type of their column, so the engine checks and
    // converts each value exactly as the single-row INSERT does.
    const QString lista = m_colunas.join(QStringLiteral(", "));
    QStringList parametros;
    QString corpo;
    int p = 0;
    for (int l = 0; l < linhas; ++l) {
        QStringList valores;
        for (const QString &coluna : m_colunas) {
            parametros << QStringLiteral("P%1 TYPE OF COLUMN %2.%3 = ?").arg(p).arg(m_tabela, coluna);
            valores << QStringLiteral(":P%1").arg(p);
            ++p;
        }
        corpo += QStringLiteral("INSERT INTO ") + m_tabela + QStringLiteral(" (") + lista + QStringLiteral(") VALUES (")
                 + valores.join(QStringLiteral(", ")) + QStringLiteral(");\n");
    }
    return QStringLiteral("EXECUTE BLOCK (") + parametros.join(QStringLiteral(", ")) + QStringLiteral(")\nAS BEGIN\n")
           + corpo + QStringLiteral("END");
}

bool InsercaoEmLote::preparar()
{
    QStringList marcas;
    for (qsizetype c = 0; c < m_colunas.size(); ++c)
        marcas << QStringLiteral("?");
    // Columns named: a table widened by hand, or with columns in another
    // order, still gets every field in its own column.
    if (!m_umaLinha.prepare(QStringLiteral("INSERT INTO ") + m_tabela + QStringLiteral(" (")
                            + m_colunas.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (")
                            + marcas.join(QStringLiteral(", ")) + QLatin1Char(')'))) {
        m_erro.emplace(m_umaLinha.error().message, QString::number(m_umaLinha.error().sqlcode));
        return false;
    }
    // A block the engine finds too large (a table of very many columns) is
    // tried again at half the size.
    while (m_linhasPorBloco > 1 && !m_bloco.prepare(textoBloco(m_linhasPorBloco)))
        m_linhasPorBloco /= 2;
    if (m_linhasPorBloco <= 1)
        m_linhasPorBloco = 1;
    m_comBloco = m_linhasPorBloco > 1;
    m_valores.reserve(size_t(m_linhasPorBloco * m_colunas.size()));
    m_linhas.reserve(m_linhasPorBloco);
    return true;
}

bool InsercaoEmLote::adicionar(int linha, const QList<QByteArrayView> &valores)
{
    Q_ASSERT(valores.size() == m_colunas.size());
    m_linhas << linha;
    for (const QByteArrayView &v : valores) {
        if (v.isNull()) {
            m_valores.emplace_back(0, -1);
        } else {
            m_valores.emplace_back(m_dados.size(), v.size());
            m_dados.append(v);
        }
    }
    if (m_linhas.size() < m_linhasPorBloco)
        return true;
    return gravarBloco();
}

bool InsercaoEmLote::adicionar(int linha, const QStringList &valores)
{
    QList<QByteArray> bytes;
    QList<QByteArrayView> vistas;
    bytes.reserve(valores.size());
    for (const QString &v : valores) {
        bytes << (v.isNull() ? QByteArray() : v.toUtf8());
        vistas << (v.isNull() ? QByteArrayView() : QByteArrayView(bytes.last().isNull() ? "" : bytes.last().constData(), bytes.last().size()));
    }
    return adicionar(linha, vistas);
}

bool InsercaoEmLote::concluir()
{
    if (m_linhas.isEmpty())
        return true;
    if (m_linhas.size() == m_linhasPorBloco)
        return gravarBloco();
    const bool ok = gravarUmaAUma(0, m_linhas.size());
    m_linhas.clear();
    m_valores.clear();
    m_dados.clear();
    return ok;
}

void InsercaoEmLote::definir(platform::ClientStatement &comando, int parametro, qsizetype valor) const
{
    const auto [inicio, tamanho] = m_valores[size_t(valor)];
    comando.setText(parametro, tamanho < 0 ? QByteArrayView() : QByteArrayView(m_dados.constData() + inicio, tamanho));
}

bool InsercaoEmLote::falhou(const platform::ClientStatement &comando, int linha)
{
    m_erro.emplace(comando.error().message, QString::number(comando.error().sqlcode));
    m_linhaDoErro = linha;
    return false;
}

bool InsercaoEmLote::gravarBloco()
{
    bool ok = true;
    if (!m_comBloco) {
        ok = gravarUmaAUma(0, m_linhas.size());
    } else {
        for (qsizetype i = 0; i < qsizetype(m_valores.size()); ++i)
            definir(m_bloco, int(i), i);
        // A refused block was undone whole: its rows one by one find the line.
        if (m_bloco.execute())
            m_linhasEmBlocos += int(m_linhas.size());
        else
            ok = gravarUmaAUma(0, m_linhas.size());
    }
    m_linhas.clear();
    m_valores.clear();
    m_dados.clear();
    return ok;
}

bool InsercaoEmLote::gravarUmaAUma(qsizetype de, qsizetype ate)
{
    const qsizetype colunas = m_colunas.size();
    for (qsizetype l = de; l < ate; ++l) {
        for (qsizetype c = 0; c < colunas; ++c)
            definir(m_umaLinha, int(c), l * colunas + c);
        if (!m_umaLinha.execute())
            return falhou(m_umaLinha, m_linhas.at(l));
    }
    return true;
}

} // namespace engine
