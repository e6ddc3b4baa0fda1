#pragma once

// What the widget tests share: a window with default and cancel buttons,
// a beep counter and a small model.

#include "beep.h"
#include "edit_menu.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QDialog>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

/// Counts the controls' beeps for the life of a test.
class BeepCounter {
public:
    BeepCounter() : m_previous(controls::setBeepHandler([this] { ++count; })) {}
    ~BeepCounter() { controls::setBeepHandler(m_previous); }
    int count = 0;

private:
    controls::BeepHandler m_previous;
};

/// Opens an edit's context menu as a right click does and clicks its
/// "Colar" (the action Qt 6.4 leaves unnamed, found by its shortcut).
inline void pasteFromTheMenu(QWidget *edit)
{
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(5, 5), edit->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(edit, &menuEvent);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction *colar = controls::pasteActionOf(menu);
    ASSERT_NE(colar, nullptr);
    ASSERT_TRUE(colar->isEnabled());
    colar->trigger();
    menu->close();
}

/// A window with an "Ok" default button and a "Cancelar" cancel button that
/// count their clicks; controls go into its column.
class TestWindow : public QDialog {
public:
    TestWindow()
    {
        layout = new QVBoxLayout(this);
        ok = new QPushButton(QStringLiteral("Ok"), this);
        ok->setDefault(true);
        cancel = new QPushButton(QStringLiteral("Cancelar"), this);
        cancel->setProperty("Cancel", true);
        connect(ok, &QPushButton::clicked, this, [this] { ++okClicks; });
        connect(cancel, &QPushButton::clicked, this, [this] { ++cancelClicks; });
    }
    template <typename W> W *add(W *w)
    {
        layout->insertWidget(layout->count(), w);
        return w;
    }
    /// Shows the window, makes it active and gives the focus to a control.
    bool open(QWidget *focus = nullptr)
    {
        layout->addWidget(ok);
        layout->addWidget(cancel);
        show();
        activateWindow();
        if (!QTest::qWaitForWindowActive(this))
            return false;
        if (focus) {
            focus->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            return focus->hasFocus();
        }
        return true;
    }

    QVBoxLayout *layout;
    QPushButton *ok;
    QPushButton *cancel;
    int okClicks = 0;
    int cancelClicks = 0;
};

/// Records with a date, a value, a time, a mark and a name.
inline QStandardItemModel *recordModel(QObject *parent)
{
    auto *m = new QStandardItemModel(0, 5, parent);
    m->setHorizontalHeaderLabels({"DATA", "VALOR", "HORA", "MARCA", "NOME"});
    const struct {
        QDate data;
        double valor;
        QTime hora;
        const char *marca, *nome;
    } rows[] = {
        {QDate(2023, 3, 31), 12.0, QTime(7, 30), "N", "Carla"},
        {QDate(2023, 4, 12), 880.0, QTime(13, 0), "N", "Ana"},
        {QDate(), 0.0, QTime(), "S", "Bruno"},
        {QDate(2023, 6, 19), 42.1, QTime(23, 59, 59, 999), "s", "Eva"},
        {QDate(2023, 7, 7), 310.0, QTime(18, 45), "N", "Dora"},
    };
    for (const auto &r : rows) {
        QList<QStandardItem *> items;
        for (int c = 0; c < 5; ++c)
            items << new QStandardItem;
        items[0]->setData(r.data.isValid() ? QVariant(r.data) : QVariant(QMetaType::fromType<QDate>()), Qt::EditRole);
        items[1]->setData(r.valor, Qt::EditRole);
        items[2]->setData(r.hora.isValid() ? QVariant(r.hora) : QVariant(QMetaType::fromType<QTime>()), Qt::EditRole);
        items[3]->setData(QString::fromUtf8(r.marca), Qt::EditRole);
        items[4]->setData(QString::fromUtf8(r.nome), Qt::EditRole);
        m->appendRow(items);
    }
    return m;
}

enum RecordColumn { Data = 0, Valor = 1, Hora = 2, Marca = 3, Nome = 4 };
