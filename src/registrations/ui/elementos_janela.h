#pragma once

#include <QObject>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace registrations {

/// The registration windows' title or header bar (white bold text on a
/// green gradient).
QLabel *faixaTitulo(const QString &text, const QString &objectName, QWidget *parent);
/// A button that never takes Enter for itself (the editors use Enter to move on).
QPushButton *botaoJanela(const QString &objectName, const QString &caption, QWidget *parent, int tag = 0);

/// In the form's edits, Enter and Down move to the next control and Up to
/// the previous one; the Enter key itself goes no further.
class NavegacaoPorTeclas : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    /// Installs itself on every line edit below `form`.
    void instala(QWidget *form);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace registrations
