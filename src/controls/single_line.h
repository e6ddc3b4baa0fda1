#pragma once

#include <QObject>
#include <QString>

class QLineEdit;

namespace controls {

/// The text a one-line field keeps of `text`: each line break, with the
/// blanks around it, becomes one blank; empty lines and breaks at either end
/// go. A text without a break comes back as it is.
QString singleLine(const QString &text);

/// Keeps line breaks out of a line edit: what the user pastes, drops or types
/// goes through singleLine (the edit's undo and modified state kept).
void keepSingleLine(QLineEdit *edit);

/// Applies keepSingleLine to every line edit of the application as it is
/// first polished, and makes a paste into a plain line edit, by keys or by
/// its menu, one line before it goes in (the edit's length limit and
/// validator judge the line, not the breaks). The program installs one at
/// start-up.
class SingleLineEdits : public QObject {
    Q_OBJECT
public:
    explicit SingleLineEdits(QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace controls
