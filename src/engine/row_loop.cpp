#include "row_loop.h"

#include <QSqlError>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace engine {

FimDoLaco percorrerLinhas(QSqlQuery &query, const PedidoParada &parar, int intervalo,
                          const std::function<void(RowReader &)> &porLinha)
{
    FimDoLaco fim;
    RowReader row(query);
    const int passo = intervalo < 1 ? 1 : intervalo;
    while (query.next()) {
        if (parar && fim.linhas % passo == 0 && parar()) {
            fim.interrompido = true;
            return fim;
        }
        ++fim.linhas;
        porLinha(row);
    }
    if (query.lastError().isValid())
        fim.erro = query.lastError().databaseText();
    return fim;
}

namespace {

/// Rows a lot carries from one thread to the other. Small lots keep the
/// values in flight few, so the fetching thread's memory stays in cache.
constexpr int kLinhasPorLote = 64;

/// Rows copied out of the query, handed from the fetching thread to the
/// thread that works on them. Few lots wait at a time, so a long result is
/// never held whole.
class FilaDeLotes {
public:
    using Lote = LinhasCopiadas;

    /// False when the reader has stopped (its row function threw).
    bool entregar(Lote &&lote)
    {
        std::unique_lock lock(m_mutex);
        m_cheia.wait(lock, [&] { return m_lotes.size() < kLotesEmEspera || m_leitorParou; });
        if (m_leitorParou)
            return false;
        m_lotes.push_back(std::move(lote));
        m_vazia.notify_one();
        return true;
    }
    void terminar()
    {
        std::lock_guard lock(m_mutex);
        m_terminada = true;
        m_vazia.notify_one();
    }
    /// False once every lot was taken and no more will come. `lido`, the
    /// lot worked on before, goes back to the fetching thread.
    bool receber(Lote &lote)
    {
        std::unique_lock lock(m_mutex);
        if (!lote.vazio())
            m_lidos.push_back(std::move(lote));
        lote = Lote();
        m_vazia.wait(lock, [&] { return !m_lotes.empty() || m_terminada; });
        if (m_lotes.empty())
            return false;
        lote = std::move(m_lotes.front());
        m_lotes.pop_front();
        m_cheia.notify_one();
        return true;
    }
    /// A lot already worked on, to be emptied and filled again on the
    /// fetching thread, its room kept; empty when none came back yet.
    std::optional<Lote> lido()
    {
        std::lock_guard lock(m_mutex);
        if (m_lidos.empty())
            return std::nullopt;
        Lote lote = std::move(m_lidos.back());
        m_lidos.pop_back();
        return lote;
    }
    void leitorParou()
    {
        std::lock_guard lock(m_mutex);
        m_leitorParou = true;
        m_cheia.notify_one();
    }

private:
    static constexpr size_t kLotesEmEspera = 4;
    std::mutex m_mutex;
    std::condition_variable m_cheia, m_vazia;
    std::deque<Lote> m_lotes;
    std::vector<Lote> m_lidos;
    bool m_terminada = false;
    bool m_leitorParou = false;
};

} // namespace

FimDoLaco percorrerLinhasAoLado(QSqlQuery &query, const PedidoParada &parar, int intervalo,
                                const std::function<void(RowReader &)> &porLinha)
{
    const QSqlRecord nomes = query.record();
    const int colunas = nomes.count();
    if (colunas == 0)
        return percorrerLinhas(query, parar, intervalo, porLinha);
    FimDoLaco fim;
    const int passo = intervalo < 1 ? 1 : intervalo;

    FilaDeLotes fila;
    std::exception_ptr falha;
    std::thread leitor([&] {
        try {
            RowReader row(nomes);
            FilaDeLotes::Lote lote;
            while (fila.receber(lote)) {
                for (qsizetype i = 0; i < lote.linhas(); ++i) {
                    row.lerLinha(&lote, i);
                    porLinha(row);
                }
            }
        } catch (...) {
            falha = std::current_exception();
            fila.leitorParou();
        }
    });

    // A lot's texts are copied into room kept from lot to lot: rows of a
    // record seldom hold more than this many characters.
    constexpr qsizetype kCaracteresPorLinha = 1024;
    const auto novoLote = [&] {
        FilaDeLotes::Lote lote(colunas);
        lote.reservar(kLinhasPorLote, kCaracteresPorLinha);
        return lote;
    };
    FilaDeLotes::Lote lote = novoLote();
    bool entregue = true;
    while (entregue && query.next()) {
        if (parar && fim.linhas % passo == 0 && parar()) {
            fim.interrompido = true;
            break;
        }
        ++fim.linhas;
        lote.copiar(query);
        if (lote.linhas() >= kLinhasPorLote) {
            entregue = fila.entregar(std::move(lote));
            std::optional<FilaDeLotes::Lote> devolvido = fila.lido();
            lote = devolvido ? std::move(*devolvido) : novoLote();
            lote.limpar();
        }
    }
    if (entregue && !lote.vazio())
        fila.entregar(std::move(lote));
    fila.terminar();
    leitor.join();
    if (falha)
        std::rethrow_exception(falha);
    if (!fim.interrompido && query.lastError().isValid())
        fim.erro = query.lastError().databaseText();
    return fim;
}

} // namespace engine
