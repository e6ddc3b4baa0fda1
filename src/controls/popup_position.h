#pragma once

#include <QPoint>
#include <QSize>

namespace controls {

/// Where an editor's pop-up (calendar, calculator) opens: below the editor,
/// left edges 2 pixels apart, or right-aligned with it when editor x + the
/// needed width passes the desktop's width; above it when editor y + the
/// needed height passes the desktop's height.
QPoint popupPosition(QPoint editorTopLeft, QSize editorSize, QSize popupSize, QSize desktop, QSize needed);

} // namespace controls
