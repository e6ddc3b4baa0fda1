/*
 * Builds an accordion out of one vertical layout in which a checkable header alternates with the
 * widget that holds its buttons. The index returned by addGroup identifies a group in the other
 * calls, so groups are added before their buttons. A header click reaches setOpen through the
 * toggled signal, and setOpen brings header states and list visibility into line. The checked
 * state of the header is the one record of whether a group is open. Width hints are computed from
 * closed groups too, which keeps the bar's width steady while groups open and close.
 */
#include "group_bar.h"

#include <QAction>
#include <QEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Every state is given its own background: a state left to the platform's
// style was painted light (hover, press) under the white caption, which then
// vanished. The text stays white on dark teal in all of them.
const char *const kHeaderStyle =
    "QToolButton { background: #004d4d; color: white; font-weight: bold; padding: 4px;"
    " border: 1px solid #003838; }"
    "QToolButton:hover { background: #006464; }"
    "QToolButton:focus { border-color: white; }"
    "QToolButton:pressed { background: #003838; }";

// The transparent border already takes up its one pixel, so the coloured border of hover and focus
// appears without shifting the caption.
const char *const kButtonStyle =
    "QToolButton { background: transparent; color: white; padding: 3px; border: 1px solid transparent; }"
    "QToolButton:hover { background: #006464; border-color: #66b2b2; }"
    "QToolButton:focus { border-color: white; }"
    "QToolButton:pressed { background: #004d4d; }"
    "QToolButton:disabled { color: #7fbfbf; }";
} // namespace

GroupBar::GroupBar(QWidget *parent) : QWidget(parent), m_layout(new QVBoxLayout(this))
{
    m_layout->setContentsMargins(2, 2, 2, 2);
    m_layout->setSpacing(2);
    // This stretch stays the last layout item and takes the spare height, which keeps the groups
    // together at the top.
    m_layout->addStretch(1);
}

int GroupBar::addGroup(const QString &caption)
{
    auto *header = new QToolButton(this);
    header->setText(caption);
    header->setCheckable(true);
    header->setToolButtonStyle(Qt::ToolButtonTextOnly);
    header->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    header->setStyleSheet(QLatin1String(kHeaderStyle));
    auto *items = new QWidget(this);
    auto *itemsLayout = new QVBoxLayout(items);
    itemsLayout->setContentsMargins(0, 0, 0, 0);
    itemsLayout->setSpacing(1);
    items->setVisible(false);

    // Taken before the append, so it equals the new group's position. The lambda below keeps it,
    // which works because groups are not removed or reordered.
    const int index = int(m_groups.size());
    // Inserting at count() - 1 lands just before the stretch: for the first group the header goes
    // to 0, the list to 1, and the stretch moves to 2.
    m_layout->insertWidget(m_layout->count() - 1, header);
    m_layout->insertWidget(m_layout->count() - 1, items);
    m_groups.append({header, items, itemsLayout});
    connect(header, &QToolButton::toggled, this, [this, index](bool open) { setOpen(index, open); });
    return index;
}

QToolButton *GroupBar::addButton(int group, QAction *action)
{
    auto *button = new QToolButton(m_groups[group].items);
    // The button takes its caption and enabled state from the action and triggers it when clicked.
    // `group` must be an index obtained from addGroup.
    button->setDefaultAction(action);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setAutoRaise(true);
    button->setStyleSheet(QLatin1String(kButtonStyle));
    m_groups[group].itemsLayout->addWidget(button);
    return button;
}

int GroupBar::groupIndex(const QString &caption) const
{
    for (int i = 0; i < m_groups.size(); ++i)
        if (m_groups[i].header->text() == caption)
            return i;
    return -1;
}

QString GroupBar::groupCaption(int group) const { return m_groups[group].header->text(); }

bool GroupBar::isOpen(int group) const { return m_groups[group].header->isChecked(); }

void GroupBar::setOpen(int group, bool open)
{
    if (group < 0 || group >= m_groups.size())
        return;
    for (int i = 0; i < m_groups.size(); ++i) {
        // With group 1 open, opening 2 clears 1 and sets 2; closing 2 afterwards changes only 2,
        // since the others keep their checked state.
        const bool on = i == group ? open : (open ? false : m_groups[i].header->isChecked());
        // Without the blocker setChecked would emit toggled and enter setOpen again from inside
        // this loop.
        const QSignalBlocker block(m_groups[i].header);
        m_groups[i].header->setChecked(on);
        m_groups[i].items->setVisible(on);
    }
}

int GroupBar::widthForAll() const
{
    // Closed groups are hidden and left out of the layout's own hint: ask
    // each button.
    int widest = 0;
    for (const Group &g : m_groups) {
        widest = qMax(widest, g.header->sizeHint().width());
        for (int i = 0; i < g.itemsLayout->count(); ++i)
            if (QWidget *w = g.itemsLayout->itemAt(i)->widget())
                widest = qMax(widest, w->sizeHint().width());
    }
    // Only the outer margins are added, because the item layouts have none at the sides.
    const QMargins m = m_layout->contentsMargins();
    return widest + m.left() + m.right();
}

QSize GroupBar::sizeHint() const
{
    // Only the width is raised; the height remains the layout's own, so closed groups claim no
    // vertical space.
    const QSize hint = QWidget::sizeHint();
    return {qMax(hint.width(), widthForAll()), hint.height()};
}

QSize GroupBar::minimumSizeHint() const
{
    const QSize hint = QWidget::minimumSizeHint();
    return {qMax(hint.width(), widthForAll()), hint.height()};
}

bool GroupBar::event(QEvent *event)
{
    // A font or style that reaches the buttons later changes their width.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange || event->type() == QEvent::Polish)
        updateGeometry();
    return QWidget::event(event);
}
