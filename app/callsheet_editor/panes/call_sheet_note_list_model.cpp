// The model of one call-sheet note list.

#include "app/callsheet_editor/panes/call_sheet_note_list_model.h"

#include "app/callsheet_panels/call_sheet_note_row.h"
#include "app/callsheet_panels/call_sheet_note_row_delegate.h"
#include "kestrin/callsheet/call_sheet_row_edits.h"
#include "kestrin/records/on_site_item.h"

namespace tarvo {

// Presents a note list's records as rows for the note delegate and turns ticks and drops into
// changes of that list. It works on the list's own vector of records, not a copy, so a move made
// here is at once the order that renumber() writes. What painting needs is worked out in lookAt()
// and kept by note key. Whoever changes the list must then call reload(), noteAppended(),
// noteRemoved() or noteChanged(), or the views and the kept looks fall behind.
CallSheetNoteListModel::CallSheetNoteListModel(CallSheetNoteList& list, QObject* parent)
    : RecordRowsModel(QString(), parent), m_list(&list) {
    setRecords(&list.noteRecords());
}

void CallSheetNoteListModel::setMayManage(bool mayManage, bool includeBoxEnabled) {
    m_mayManage = mayManage;
    // The include box needs both: a kind with boxes still shows them disabled to a user who may
    // not manage the call sheet.
    m_includeBoxEnabled = mayManage && includeBoxEnabled;
    refreshRows();
}

void CallSheetNoteListModel::reload() {
    RecordRowsModel::reload();
    // The looks are worked out now, so that painting the rows reads nothing.
    for (int row = 0; row < rowCount(); ++row) {
        lookAt(row);
    }
}

void CallSheetNoteListModel::noteAppended() {
    // The list must already hold the new note: with three notes before, count() is now 4 and the
    // new row is 3.
    const int row = m_list->count() - 1;
    beginInsertRows(QModelIndex(), row, row);
    endInsertRows();
    lookAt(row);
}

// Takes the row that deleteNote() gave, which is the note's place before it left the list.
void CallSheetNoteListModel::noteRemoved(int row) {
    beginRemoveRows(QModelIndex(), row, row);
    endRemoveRows();
}

void CallSheetNoteListModel::noteChanged(int row) {
    // rowOf() gives -1 for a note no longer listed; the check lets callers pass that on unchecked.
    if (row >= 0 && row < rowCount()) {
        // Without this, lookAt() would return the kept look with the old text and title.
        m_styles.remove(m_list->noteAt(row)->callSheetNoteUUID());
        lookAt(row);
        Q_EMIT dataChanged(index(row), index(row));
        // The row's height follows its text.
        Q_EMIT layoutChanged();
    }
}

QVariant CallSheetNoteListModel::data(const QModelIndex& index, int role) const {
    const auto note = m_list->noteAt(index.row());
    if (!index.isValid() || !note) {
        return {};
    }
    switch (role) {
        case Qt::CheckStateRole:
            // Only a flag of exactly 1 counts as ticked.
            return note->includeOnCallSheetFlag() == 1 ? Qt::Checked : Qt::Unchecked;
        case CallSheetNoteRowDelegate::EditableRole:
            return m_mayManage;
        case CallSheetNoteRowDelegate::IncludeEnabledRole:
            return m_includeBoxEnabled;
        case CallSheetNoteRowDelegate::TitleRole:
            return m_showsOnSiteItems ? lookAt(index.row()).title : QString();
        default:
            break;
    }
    return CallSheetNoteRowDelegate::styleData(lookAt(index.row()).style, role);
}

// Works out a note's look on first use and returns the kept one afterwards. The row must exist, as
// the note is used without a check. The reference points into m_styles, so use it before anything
// adds to or clears that hash.
const CallSheetNoteListModel::RowLook& CallSheetNoteListModel::lookAt(int row) const {
    const auto note = m_list->noteAt(row);
    auto found = m_styles.find(note->callSheetNoteUUID());
    if (found == m_styles.end()) {
        RowLook look;
        look.style = callSheetNoteRowStyle(m_list->textNoteAt(row).get(), m_labelFont);
        // The title is fetched only while on-site items are shown, and is then kept with the look;
        // setShowsOnSiteItems() therefore has to be called before the rows are first worked out.
        if (m_showsOnSiteItems && !note->entityUUID().isEmpty()) {
            const auto item = kestrin::getRecordForUUID<kestrin::OnSiteItem>(m_list->production(),
                                                                             note->entityUUID());
            look.title = item ? item->title() : QString();
        }
        found = m_styles.insert(note->callSheetNoteUUID(), look);
    }
    return found.value();
}

bool CallSheetNoteListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    const auto note = m_list->noteAt(index.row());
    if (role != Qt::CheckStateRole || !note || !m_includeBoxEnabled) {
        return false;
    }
    // The note stays listed either way; the printout reads the flag.
    if (!kestrin::setCallSheetNoteIncluded(m_list->production(), note,
                                           value.toInt() == Qt::Checked)) {
        return false;  // the note is read back: the box shows what the file holds
    }
    Q_EMIT dataChanged(index, index, {Qt::CheckStateRole});
    return true;
}

Qt::ItemFlags CallSheetNoteListModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        // Only the space outside the rows takes drops; rows lack this flag, so a drop lands
        // between notes and not on one.
        return Qt::ItemIsDropEnabled;
    }
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (m_mayManage) {
        flags |= Qt::ItemIsDragEnabled;
    }
    return flags;
}

QMimeData* CallSheetNoteListModel::mimeData(const QModelIndexList& indexes) const {
    return m_drag.make(
        indexes, [](int) { return true; }, [this](int row) { return m_list->dragText(row); });
}

bool CallSheetNoteListModel::canDropMimeData(const QMimeData* data, Qt::DropAction action, int row,
                                             int column, const QModelIndex& parent) const {
    Q_UNUSED(column);
    // Qt gives row -1 for a drop on the empty area, which here means after the last note: with
    // five rows it becomes 5.
    return m_drag.isOwnMove(data, action, parent) &&
           m_list->dropAllowed(m_drag.range(), row < 0 ? rowCount() : row, m_mayManage);
}

bool CallSheetNoteListModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row,
                                          int column, const QModelIndex& parent) {
    if (!canDropMimeData(data, action, row, column, parent)) {
        return false;
    }
    // The move comes first because renumber() numbers the records as they now stand. Dragging A of
    // A, B, C to the end gives B, C, A, which are then written as 1, 2, 3.
    moveDraggedRows(draggedTexts(data), row < 0 ? rowCount() : row);
    m_drag.clear();
    if (!m_list->renumber()) {
        reload();  // the list was read again
    }
    // The view must not take the dragged rows away itself.
    return false;
}

}  // namespace tarvo
