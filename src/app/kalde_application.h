#pragma once

#include <QApplication>

/// The application object. Every exception that escapes an event handler of
/// the main thread ends here and goes to the exception translator.
class KaldeApplication : public QApplication {
    Q_OBJECT
public:
    KaldeApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;

    /// Shows the translated messages for an exception and does what they ask
    /// (reopening the main connection, ending the application).
    static void handleException(const std::exception &error);
};
