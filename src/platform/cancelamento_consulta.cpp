#include "cancelamento_consulta.h"

#include <QSqlDriver>
#include <QVariant>
#include <chrono>
#include <cstring>

#include <ibase.h>

namespace platform {

CancelamentoConsulta::CancelamentoConsulta(const QSqlDatabase &db, std::function<bool()> pedido, int intervaloMs)
    : m_pedido(std::move(pedido))
{
    // The driver hands out its attachment as a variant holding the client's handle.
    const QVariant handle = db.isOpen() && db.driver() ? db.driver()->handle() : QVariant();
    if (!m_pedido || !handle.isValid() || handle.metaType().sizeOf() != sizeof(isc_db_handle)
        || db.driverName() != QLatin1String("QIBASE"))
        return;
    std::memcpy(&m_attachment, handle.constData(), sizeof m_attachment);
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
        ISC_STATUS_ARRAY status{};
        isc_db_handle attachment = m_attachment;
        // Between two statements there is nothing to cancel: the next one
        // is cancelled at the next look.
        if (fb_cancel_operation(status, &attachment, fb_cancel_raise) == 0) {
            m_cancelou = true;
            return;
        }
    }
}

} // namespace platform
