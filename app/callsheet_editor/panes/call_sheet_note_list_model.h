// The model of one call-sheet note list: one row per note of the list's records with its text and
// style for the note row delegate, the include box, and drags that only the same list accepts. A
// drop moves the rows, then the note list renumbers them.

#pragma once

#include "app/callsheet_editor/panes/call_sheet_note_list.h"
#include "app/common/drag_payload.h"
#include "app/common/record_rows_model.h"

#include "app/callsheet_panels/call_sheet_note_row.h"

#include <QFont>
#include <QHash>

namespace tarvo {

// Main thread only. The note list outlives the model.
class CallSheetNoteListModel : public RecordRowsModel<kestrin::CallSheetNote> {
    Q_OBJECT

public:
    explicit CallSheetNoteListModel(CallSheetNoteList& list, QObject* parent = nullptr);

    // Whether the user may manage the call sheet: edit buttons, drags and drops; with
    // `includeBoxEnabled` also the include boxes.
    void setMayManage(bool mayManage, bool includeBoxEnabled);
    // Shows each note's on-site item title before its text.
    void setShowsOnSiteItems(bool shows) { m_showsOnSiteItems = shows; }
    // The font of a note without its own (the row label's).
    void setLabelFont(const QFont& font) {
        m_labelFont = font;
        m_styles.clear();
    }

    // The list was read again: the views reload and the rows' looks are worked out.
    void reload();
    // A note was appended to the list.
    void noteAppended();
    // The note at `row` left the list.
    void noteRemoved(int row);
    // The note at `row` changed its text or style.
    void noteChanged(int row);

    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;

protected:
    void recordsReset() override { m_styles.clear(); }

private:
    CallSheetNoteList* m_list;
    bool m_mayManage = false;
    bool m_includeBoxEnabled = false;
    bool m_showsOnSiteItems = false;
    QFont m_labelFont;
    // Each note's look and on-site item title, worked out once per note until it changes or the
    // list is read again, so painting reads no file and parses no colour.
    struct RowLook {
        CallSheetNoteRowStyle style;
        QString title;
    };
    const RowLook& lookAt(int row) const;
    mutable QHash<QString, RowLook> m_styles;
    mutable DragPayload m_drag;  // made when a drag starts
};

}  // namespace tarvo
