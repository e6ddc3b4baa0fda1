#include "cancelamento_consulta.h"

#include "firebird_client.h"

#include <QSqlDriver>
#include <chrono>

namespace platform {

CancelamentoConsulta::CancelamentoConsulta(const QSqlDatabase &db, std::function<bool()> pedido, int intervaloMs)
    : m_pedido(std::move(pedido))
{
    // The driver hands out its attachment as a variant holding the client's handle.
    m_attachment = db.isOpen() && db.driver() ? db.driver()->handle() : QVariant();
    if (!m_pedido || !m_attachment.isValid() || db.driverName() != QLatin1String("QIBASE"))
        return;
    m_vigia = std::thread([this, intervaloMs] { vigiar(intervaloMs); });
}

CancelamentoConsulta::~CancelamentoConsulta()
{
    {
        std::lock_guard<std::mutex> trava(m_mutex);
        m_terminar = true;
    }
    m_fim.notify_all();
    if (m_vigia.joinable())
        m_vigia.join();
}

void CancelamentoConsulta::vigiar(int intervaloMs)
{
    std::unique_lock<std::mutex> trava(m_mutex);
    while (!m_fim.wait_for(trava, std::chrono::milliseconds(intervaloMs), [this] { return m_terminar; })) {
        if (!m_pedido())
            continue;
        // Between two statements there is nothing to cancel: the next one
        // is cancelled at the next look.
        if (cancelOperation(m_attachment)) {
            m_cancelou = true;
            return;
        }
    }
}

} // namespace platform
