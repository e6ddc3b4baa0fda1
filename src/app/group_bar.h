#pragma once

#include <QWidget>

class QToolButton;
class QVBoxLayout;
class QAction;

/// The side bar's group bar: a column of groups, each a header that opens or
/// closes its list of buttons. Opening one group closes the others.
class GroupBar : public QWidget {
    Q_OBJECT
public:
    explicit GroupBar(QWidget *parent = nullptr);

    /// Adds a group (closed) and returns its index.
    int addGroup(const QString &caption);
    /// Adds a button for `action` to a group.
    QToolButton *addButton(int group, QAction *action);

    int groupCount() const { return int(m_groups.size()); }
    int groupIndex(const QString &caption) const;
    QString groupCaption(int group) const;
    bool isOpen(int group) const;
    void setOpen(int group, bool open);
    /// The width that shows every header and every button whole, open or not.
    int widthForAll() const;
    /// At least widthForAll() wide: a group opened later never cuts a caption.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent *event) override;

private:
    struct Group {
        QToolButton *header;
        QWidget *items;
        QVBoxLayout *itemsLayout;
    };
    QList<Group> m_groups;
    QVBoxLayout *m_layout;
};
