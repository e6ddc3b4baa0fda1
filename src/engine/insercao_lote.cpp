#include "insercao_lote.h"

#include <QSqlError>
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

InsercaoEmLote::InsercaoEmLote(QSqlDatabase db, const QString &tabela, const QStringList &colunas)
    : m_db(std::move(db)), m_tabela(tabela), m_colunas(colunas),
      m_linhasPorBloco(int(std::clamp<qsizetype>(kParametrosPorBloco / std::max<qsizetype>(colunas.size(), 1), 1,
                                                 kMaxLinhasPorBloco))),
      m_umaLinha(m_db), m_bloco(m_db)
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
        m_erro.emplace(m_umaLinha.lastError());
        return false;
    }
    // A block the engine finds too large (a table of very many columns) is
    // tried again at half the size.
    while (m_linhasPorBloco > 1 && !m_bloco.prepare(textoBloco(m_linhasPorBloco)))
        m_linhasPorBloco /= 2;
    if (m_linhasPorBloco <= 1) {
        m_linhasPorBloco = 1;
        m_bloco = QSqlQuery(m_db);
    }
    m_valores.reserve(m_linhasPorBloco * m_colunas.size());
    m_linhas.reserve(m_linhasPorBloco);
    return true;
}

bool InsercaoEmLote::adicionar(int linha, const QStringList &valores)
{
    Q_ASSERT(valores.size() == m_colunas.size());
    m_linhas << linha;
    m_valores << valores;
    if (m_linhas.size() < m_linhasPorBloco)
        return true;
    return gravarBloco();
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
    return ok;
}

bool InsercaoEmLote::gravarBloco()
{
    bool ok = true;
    if (m_linhasPorBloco == 1) {
        ok = gravarUmaAUma(0, 1);
    } else {
        for (qsizetype i = 0; i < m_valores.size(); ++i)
            m_bloco.bindValue(int(i), m_valores.at(i));
        // A refused block was undone whole: its rows one by one find the line.
        if (m_bloco.exec()) {
            m_bloco.finish();
            m_linhasEmBlocos += int(m_linhas.size());
        } else {
            ok = gravarUmaAUma(0, m_linhas.size());
        }
    }
    m_linhas.clear();
    m_valores.clear();
    return ok;
}

bool InsercaoEmLote::gravarUmaAUma(qsizetype de, qsizetype ate)
{
    const qsizetype colunas = m_colunas.size();
    for (qsizetype l = de; l < ate; ++l) {
        for (qsizetype c = 0; c < colunas; ++c)
            m_umaLinha.bindValue(int(c), m_valores.at(l * colunas + c));
        if (!m_umaLinha.exec()) {
            m_erro.emplace(m_umaLinha.lastError());
            m_linhaDoErro = m_linhas.at(l);
            return false;
        }
    }
    return true;
}

} // namespace engine
