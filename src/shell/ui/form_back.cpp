#include "form_back.h"

#include "exception_handler.h"

#include <QCloseEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <array>

namespace shell {
namespace {

constexpr int kLevels = 5;
std::array<QPointer<TFrmFundo>, kLevels> g_fundos; // FrmFundo … FrmFundo5

} // namespace

TFrmFundo::TFrmFundo(int level, QDialog *window) : m_level(level), m_window(window), m_timer(new QTimer(this))
{
    setObjectName(level == 1 ? QStringLiteral("FrmFundo") : QStringLiteral("FrmFundo%1").arg(level));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowOpacity(200.0 / 255.0);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(83, 83, 83)); // 5460819
    setPalette(p);
    // The desktop's work area; the whole screen when that cannot be read.
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry().isValid() ? screen->availableGeometry() : screen->geometry();
        setGeometry(0, 0, area.right() + 1, area.bottom() + 1);
    }
    m_timer->setSingleShot(true);
    m_timer->setInterval(level <= 3 ? 100 : 50);
    connect(m_timer, &QTimer::timeout, this, &TFrmFundo::mostrarJanela);
}

void TFrmFundo::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_level <= 3)
        m_timer->start();
}

void TFrmFundo::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // The deeper levels wait until they are the active window.
    if (m_level > 3 && event->type() == QEvent::ActivationChange && isActiveWindow() && !m_finishing)
        m_timer->start();
}

void TFrmFundo::mostrarJanela()
{
    m_timer->stop();
    if (!m_window) {
        m_finishing = true;
        done(QDialog::Rejected);
        return;
    }
    int result = QDialog::Rejected;
    try {
        result = m_window->exec();
        setProperty("Tag", m_window->property("Tag"));
    } catch (const std::exception &error) {
        // The backdrop goes away; the error is shown, not lost.
        m_finishing = true;
        done(QDialog::Rejected);
        handleException(error);
        return;
    }
    m_finishing = true;
    done(result);
}

void TFrmFundo::reject()
{
    // Escape on the backdrop itself does nothing; only the window over it ends it.
    if (m_finishing)
        QDialog::reject();
}

void TFrmFundo::closeEvent(QCloseEvent *event)
{
    // Alt+F4 on the backdrop does not close it.
    if (!m_finishing)
        event->ignore();
    else
        QDialog::closeEvent(event);
}

int FormBackShowModal(QDialog *window)
{
    int level = 0;
    while (level < kLevels && g_fundos[level])
        ++level;
    if (level == kLevels)
        return 0;
    TFrmFundo fundo(level + 1, window);
    g_fundos[level] = &fundo;
    const int result = fundo.exec();
    g_fundos[level] = nullptr;
    return result;
}

int backdropLevelsInUse()
{
    int n = 0;
    for (const auto &f : g_fundos)
        n += !f.isNull();
    return n;
}

} // namespace shell
