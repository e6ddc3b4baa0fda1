/*
 * Keeps one replaceable handler for the whole program; an empty one makes beep() fall back to the
 * application's own beep.
 */
#include "beep.h"

#include <QApplication>

namespace controls {

namespace {
BeepHandler &handler()
{
    static BeepHandler h;
    return h;
}
} // namespace

void beep()
{
    if (handler())
        handler()();
    else
        QApplication::beep();
}

BeepHandler setBeepHandler(BeepHandler h)
{
    BeepHandler previous = std::move(handler());
    handler() = std::move(h);
    return previous;
}

} // namespace controls
