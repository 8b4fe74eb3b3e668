// The rows of a pick list.

#include "app/list_editors/pick_list_model.h"

#include "app/callsheet_panels/crew_color_code_row_delegate.h"
#include "app/list_editors/crew_color_codes_kind.h"
#include "app/list_editors/default_note_entries.h"
#include "app/notes_views/note_row_delegate.h"

namespace tarvo {

// Presents the pick list to a view as a flat model that keeps no copy of the entries: reads go
// through to the PickList, which must outlive the model. After other changes to the list, reload()
// resets the view; a drop is carried out here as a layout change instead, so the selection can
// follow its entries. The note and colour-code switches and the two callbacks decide which extra
// roles are answered.
PickListModel::PickListModel(PickList& list,
                             std::function<QString(const QVariantMap&)> describePayload,
                             RowColors rowColors, QObject* parent)
    : QAbstractListModel(parent),
      m_list(&list),
      m_describePayload(std::move(describePayload)),
      m_rowColors(std::move(rowColors)) {}

void PickListModel::setNoteRows(bool notes) {
    m_notes = notes;
}

void PickListModel::setColorCodeRows(bool colorCodes) {
    m_colorCodes = colorCodes;
}

void PickListModel::reload() {
    // The pair brackets nothing because the list itself has already changed; the reset makes views
    // read the rows afresh and lose their selection.
    beginResetModel();
    endResetModel();
}

int PickListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_list->count();
}

QVariant PickListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    if (m_notes && role == NoteRowDelegate::PrivateRole) {
        return false;
    }
    if (m_notes && role == NoteRowDelegate::EditableRole) {
        return m_list->payloadAt(index.row()).value(QLatin1String(kNoteEditableColumn)).toBool();
    }
    if (m_colorCodes && (role == CrewColorCodeRowDelegate::FillColorRole ||
                         role == CrewColorCodeRowDelegate::TextColorRole)) {
        return m_list->payloadAt(index.row())
            .value(QString::fromLatin1(role == CrewColorCodeRowDelegate::FillColorRole
                                           ? kFillColorColumn
                                           : kTextColorColumn))
            .toString();
    }
    if (role == DetailRole) {
        return m_describePayload ? m_describePayload(m_list->payloadAt(index.row())) : QString();
    }
    if (m_rowColors && (role == Qt::BackgroundRole || role == Qt::ForegroundRole)) {
        const auto [fill, text] = m_rowColors(m_list->payloadAt(index.row()));
        return role == Qt::BackgroundRole ? fill : text;
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole) {
        return {};
    }
    return m_list->titleAt(index.row());
}

Qt::ItemFlags PickListModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        // The root accepts drops and the rows do not, so a drop lands between rows or on the empty
        // space, not onto a row.
        return Qt::ItemIsDropEnabled;
    }
    // Any user reorders the list.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
}

QStringList PickListModel::mimeTypes() const {
    return DragPayload::mimeTypes();
}

// flags() marks each row draggable; the right to drag is settled here, by mayDrag for the list as
// a whole.
QMimeData* PickListModel::mimeData(const QModelIndexList& indexes) const {
    return m_drag.make(
        indexes, [this](int) { return m_list->mayDrag(); },
        [this](int row) { return m_list->dragText(row); });
}

bool PickListModel::canDropMimeData(const QMimeData* data, Qt::DropAction action, int row,
                                    int column, const QModelIndex& parent) const {
    Q_UNUSED(row);
    Q_UNUSED(column);
    return m_drag.isOwnMove(data, action, parent);
}

bool PickListModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                                 const QModelIndex& parent) {
    if (!canDropMimeData(data, action, row, column, parent)) {
        return false;
    }
    Q_EMIT layoutAboutToBeChanged();
    // The selection and the current row follow their entries to their new places.
    const QModelIndexList before = persistentIndexList();
    // The keys are taken before acceptDrop, because the row numbers they are read from may change
    // with it.
    QStringList keys;
    for (const QModelIndex& index : before) {
        keys.append(m_list->keyAt(index.row()));
    }
    // A row of -1 means the drop fell beside the rows rather than between two: with 4 entries it
    // becomes 4, the end of the list.
    m_list->acceptDrop(draggedTexts(data), row < 0 ? rowCount() : row);
    m_drag.clear();
    QModelIndexList after;
    for (const QString& key : keys) {
        const int moved = m_list->rowOf(key);
        // A key no longer listed gets an invalid index instead of being left out, since before and
        // after are paired by position.
        after.append(moved < 0 ? QModelIndex() : index(moved));
    }
    changePersistentIndexList(before, after);
    Q_EMIT layoutChanged();
    // The entries have already been moved in place; true could lead the view to finish the move by
    // removing the source rows.
    return false;
}

}  // namespace tarvo
