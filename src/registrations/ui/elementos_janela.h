#pragma once

#include <QObject>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace controls {
class DateEditBase;
}

namespace registrations {

/// The registration windows' title or header bar (white bold text on a
/// green gradient).
QLabel *faixaTitulo(const QString &text, const QString &objectName, QWidget *parent);
/// A button that never takes Enter for itself (the editors use Enter to move on).
QPushButton *botaoJanela(const QString &objectName, const QString &caption, QWidget *parent, int tag = 0);

/// The form in a scroll area that asks for the whole form: where the screen
/// has room it is seen whole, where not it scrolls instead of being cut.
QWidget *formularioRolavel(QWidget *form);
/// The window as large as its layout asks, within the free area of its
/// screen (room left for the title bar), and wholly on that screen.
void cabeNaTela(QWidget *janela);

/// The box wide enough to show `caracteres` characters of its font whole.
void larguraParaCaracteres(QLineEdit *edit, int caracteres);
/// The window at least as wide as its caption needs in a title bar (bold,
/// beside the icon and the three buttons).
void tituloCabe(QWidget *janela);
/// What a title bar takes besides its caption: the icon and three buttons.
constexpr int kBotoesTitulo = 130;

/// A date the editor refuses (one that does not exist) is told to the
/// user, naming the field, once the focus is back in the editor.
void avisaDataRecusada(controls::DateEditBase *editor, const QString &campo);
/// The message of a refused date, naming the field (its label without ":").
QString textoDataRecusada(const controls::DateEditBase *editor, const QString &campo);
/// A field's label as a message names it: without the trailing ":".
QString nomeDoCampo(const QString &rotulo);

/// In the form's edits, Enter and Down move to the next control and Up to
/// the previous one; the Enter key itself goes no further. In a memo, where
/// it is installed, only Enter moves on (the arrows move between lines).
class NavegacaoPorTeclas : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    /// Installs itself on every line edit below `form`, and on every memo
    /// too when `memos`.
    void instala(QWidget *form, bool memos = false);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace registrations
