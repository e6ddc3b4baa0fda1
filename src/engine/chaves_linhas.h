#pragma once

#include "bloco_bytes.h"
#include "linha.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <utility>
#include <vector>

namespace engine {

/// The two keys of each line of a record, built as the lines are made (on
/// the thread that makes them): the whole key, that finds a line repeated
/// within the record, and the key compared with the rows sent before. The
/// keys are kept side by side in shared blocks: no allocation a line.
class ChavesDasLinhas {
public:
    ChavesDasLinhas(QList<int> chaveInteira, QList<int> chaveEnviada);

    /// The keys of the next line (lines are counted from 1 in the order given).
    void acrescentar(const TLinha &linha);

    /// Each repeated line with the first line of its key, 1-based, in line order.
    const std::vector<std::pair<int, int>> &repetidas() const { return m_repetidas; }
    /// The key of the n-th line (0-based) compared with the rows sent before.
    const QByteArray &chaveEnviada(size_t linha) const { return m_enviadas[linha]; }

private:
    QList<int> m_chaveInteira;
    QList<int> m_chaveEnviada;
    bool m_mesmaChave; ///< the two keys take the same fields (a monthly record)
    QHash<QByteArray, int> m_primeira;
    std::vector<std::pair<int, int>> m_repetidas;
    std::vector<QByteArray> m_enviadas;
    QByteArray m_chave;
    BlocoBytes m_guardadas;
};

} // namespace engine
