/*
 * Keeps one editing flag per model and shares it among the field links attached to it. of finds or
 * creates the state as a child of the model, so it is deleted with the model. edit raises the
 * flag, and post, cancel or a model reset lowers it, with editingChanged sent on real changes.
 */
#include "record_edit_state.h"

#include "field_data_link.h"

#include <QAbstractItemModel>

namespace controls {

RecordEditState::RecordEditState(QAbstractItemModel *model) : QObject(model), m_model(model)
{
    // of finds the state by this name; without it every call would create another one.
    setObjectName(QStringLiteral("RecordEditState"));
    // A new set of rows has no record being edited.
    connect(model, &QAbstractItemModel::modelReset, this, [this] { setEditing(false); });
}

RecordEditState *RecordEditState::of(QAbstractItemModel *model)
{
    if (!model)
        return nullptr;
    if (auto *s = model->findChild<RecordEditState *>(QStringLiteral("RecordEditState"), Qt::FindDirectChildrenOnly))
        return s;
    return new RecordEditState(model);
}

bool RecordEditState::edit()
{
    if (m_editing)
        return true;
    setEditing(true);
    return true;
}

bool RecordEditState::post()
{
    // Loops over a copy, so a link that attaches or detaches meanwhile does not disturb it; the
    // QPointer test skips links already deleted.
    const auto links = m_links;
    for (const QPointer<FieldDataLink> &l : links)
        if (l && !l->updateRecord())
            return false;
    setEditing(false);
    return true;
}

void RecordEditState::cancel()
{
    // Editing ends before the links are reset, so they reset with the flag already down.
    setEditing(false);
    const auto links = m_links;
    for (const QPointer<FieldDataLink> &l : links)
        if (l)
            l->reset();
}

void RecordEditState::attach(FieldDataLink *link)
{
    if (!m_links.contains(link))
        m_links.append(link);
}

void RecordEditState::detach(FieldDataLink *link) { m_links.removeAll(link); }

void RecordEditState::setEditing(bool on)
{
    if (m_editing == on)
        return;
    m_editing = on;
    emit editingChanged(on);
}

} // namespace controls
