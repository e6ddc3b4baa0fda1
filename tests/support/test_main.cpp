#include "time_zone.h"

#include <QApplication>
#include <QLocale>
#include <gtest/gtest.h>

// Every test binary gets an application object (offscreen), so widget,
// SQL and event-loop code behave as in the program.
int main(int argc, char **argv)
{
    // As the program does, so timestamps convert at the same cost.
    platform::fixLocalTimeZone();
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
