#include "message_box_sink.h"

#include <QMessageBox>

void MessageBoxSink::show(const shell::UserMessage &message)
{
    QMessageBox box(message.ownedByMainWindow ? m_mainWindow.data() : nullptr);
    box.setWindowTitle(message.caption);
    // The product writes CR for a line break.
    QString text = message.text;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    box.setText(text);
    box.setTextFormat(Qt::PlainText);
    switch (message.icon) {
    case shell::MessageIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case shell::MessageIcon::Information: box.setIcon(QMessageBox::Information); break;
    case shell::MessageIcon::Warning: box.setIcon(QMessageBox::Warning); break;
    case shell::MessageIcon::Error: box.setIcon(QMessageBox::Critical); break;
    }
    box.exec();
}
