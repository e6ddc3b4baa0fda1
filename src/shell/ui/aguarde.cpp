/*
 * Builds a small frameless wait window on the primary screen, with a centred text and a thin bar
 * at the bottom. The bar starts with a maximum of 1 and its visibility is decided in showEvent, so
 * a caller who wants progress must set another maximum before showing the window.
 */
#include "aguarde.h"

#include "gauge.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

Tfrmaguarde::Tfrmaguarde(QWidget *parent)
    : TForm(parent, Qt::Dialog | Qt::FramelessWindowHint), m_texto(new QLabel(this)), m_progresso(new TEvGauge(this))
{
    setObjectName(QStringLiteral("frmaguarde"));
    setWindowTitle(QStringLiteral("Aguarde..."));
    setWindowOpacity(220.0 / 255.0);
    setFixedSize(380, 100);
    // Needs the fixed size set above: on a 1920 by 1080 screen at the origin, (959, 539) less
    // (189, 49) puts the corner at (770, 490).
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());

    m_texto->setObjectName(QStringLiteral("pST"));
    m_texto->setGeometry(90, 4, 282, 89);
    m_texto->setAlignment(Qt::AlignCenter);
    m_texto->setWordWrap(true);
    m_texto->setText(QStringLiteral("Aguarde..."));

    m_progresso->setObjectName(QStringLiteral("PROGRESS"));
    m_progresso->setGaugeStyle(TEvGauge::gsBar);
    m_progresso->setBevelStyle(TEvGauge::bvNone);
    m_progresso->setBoxColor(QColor(128, 255, 0)); // 65408
    m_progresso->setColor(QColor(64, 128, 128));   // 8421440
    m_progresso->setMaxValue(1);
    m_progresso->setProgress(0);
    // With a height of 100 the bar fills the last four pixel rows, 96 to 99.
    m_progresso->setGeometry(90, height() - 4, 283, 4);
}

void Tfrmaguarde::showEvent(QShowEvent *event)
{
    // A maximum of 1 means "no progress to show".
    m_progresso->setVisible(m_progresso->maxValue() != 1);
    QDialog::showEvent(event);
}
