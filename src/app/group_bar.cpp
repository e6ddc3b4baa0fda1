#include "group_bar.h"

#include <QAction>
#include <QToolButton>
#include <QVBoxLayout>

GroupBar::GroupBar(QWidget *parent) : QWidget(parent), m_layout(new QVBoxLayout(this))
{
    m_layout->setContentsMargins(2, 2, 2, 2);
    m_layout->setSpacing(2);
    m_layout->addStretch(1);
}

int GroupBar::addGroup(const QString &caption)
{
    auto *header = new QToolButton(this);
    header->setText(caption);
    header->setCheckable(true);
    header->setToolButtonStyle(Qt::ToolButtonTextOnly);
    header->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    header->setStyleSheet(QStringLiteral("QToolButton { background: #004d4d; color: white; font-weight: bold; padding: 4px; }"));
    auto *items = new QWidget(this);
    auto *itemsLayout = new QVBoxLayout(items);
    itemsLayout->setContentsMargins(0, 0, 0, 0);
    itemsLayout->setSpacing(1);
    items->setVisible(false);

    const int index = int(m_groups.size());
    m_layout->insertWidget(m_layout->count() - 1, header);
    m_layout->insertWidget(m_layout->count() - 1, items);
    m_groups.append({header, items, itemsLayout});
    connect(header, &QToolButton::toggled, this, [this, index](bool open) { setOpen(index, open); });
    return index;
}

QToolButton *GroupBar::addButton(int group, QAction *action)
{
    auto *button = new QToolButton(m_groups[group].items);
    button->setDefaultAction(action);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setAutoRaise(true);
    button->setStyleSheet(QStringLiteral("QToolButton { color: white; } QToolButton:disabled { color: #7fbfbf; }"));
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
        const bool on = i == group ? open : (open ? false : m_groups[i].header->isChecked());
        const QSignalBlocker block(m_groups[i].header);
        m_groups[i].header->setChecked(on);
        m_groups[i].items->setVisible(on);
    }
}
