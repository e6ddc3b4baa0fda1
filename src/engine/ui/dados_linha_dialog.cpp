/*
 * Shows the fields of one data line in a fixed-size, read-only dialog, one field per text line,
 * with the field at position coluna in bold and coloured by tipo. The constructor splits the text
 * and fills the editor; MostrarDados builds the dialog on the stack and blocks until it is closed.
 */
#include "dados_linha_dialog.h"

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

TFrmDadosLinha::TFrmDadosLinha(const QString &dados, const QString &tipo, int coluna, QWidget *parent)
    : TForm(parent), m_texto(new QTextEdit(this))
{
    setWindowTitle(QStringLiteral("Dados da Linha"));
    setFixedSize(620, 460);
    auto *layout = new QVBoxLayout(this);
    auto *titulo = new QLabel(QStringLiteral("TCE-CE [SIM - 2023] "), this);
    titulo->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 14px;"));
    layout->addWidget(titulo);

    m_texto->setReadOnly(true);
    m_texto->setLineWrapMode(QTextEdit::NoWrap);
    m_texto->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_texto->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layout->addWidget(m_texto, 1);

    // CRLF comes first in the pattern so that it counts as one break; matched as two, it would add
    // an empty line and shift the highlight. "a", CRLF, "b" gives two lines, and coluna 2 marks
    // "b".
    const QStringList lines = dados.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    QTextCursor cursor(m_texto->document());
    for (int i = 0; i < lines.size(); ++i) {
        QTextCharFormat format;
        // A coluna of 0 or past the last line highlights nothing.
        if (i + 1 == coluna) {
            format.setFontWeight(QFont::Bold);
            format.setForeground(tipo == QLatin1String("A")   ? QColor(Qt::blue)
                                 : tipo == QLatin1String("E") ? QColor(Qt::red)
                                                              : QColor(Qt::black));
        } else {
            format.setForeground(QColor(Qt::black));
        }
        if (i > 0)
            cursor.insertBlock();
        cursor.insertText(lines[i], format);
    }

    auto *fechar = new QPushButton(QStringLiteral("Fechar (ESC)"), this);
    connect(fechar, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(fechar, 0, Qt::AlignRight);
}

void TFrmDadosLinha::MostrarDados(const QString &dados, const QString &tipo, int coluna, QWidget *parent)
{
    TFrmDadosLinha view(dados, tipo, coluna, parent);
    view.exec();
}
