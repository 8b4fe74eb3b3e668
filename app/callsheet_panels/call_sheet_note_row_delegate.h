// The row of a call-sheet note ("NoteCell"): the note's text in its own font and colours, with
// its fill and outline, the include-on-call-sheet box and an edit button for users who may manage
// the call sheet; on-site notes show their item's title before the text. A department's or an
// extra type's note (the department-note form) has a delete button beside the edit button for
// managers. It only paints: the list that owns it answers the clicks, which RowButtonClicks
// reports by name.

#pragma once

#include "app/callsheet_panels/call_sheet_note_row.h"

#include <QHash>
#include <QStyledItemDelegate>

namespace tarvo {

struct CallSheetNoteRowStyle;

// Main thread only. Reads the display role (the text), Qt::FontRole, Qt::BackgroundRole (fill),
// Qt::ForegroundRole (text colour), Qt::CheckStateRole (the include box, not drawn when
// invalid) and the roles below.
class CallSheetNoteRowDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    enum Role {
        OutlineRole = Qt::UserRole + 40,  // the row's border colour, none when invalid
        EditableRole,                     // the edit button shows
        IncludeEnabledRole,               // the include box takes clicks
        TitleRole,                        // the on-site item's title, "" for other notes
        DeletableRole,                    // the delete button shows
    };
    static constexpr char kEditButton[] = "editNote";
    static constexpr char kDeleteButton[] = "deleteNote";
    static constexpr char kIncludeBox[] = "includeOnCallSheet";

    using QStyledItemDelegate::QStyledItemDelegate;

    // What a row's style gives for the display, font, fill, text colour and outline roles; an
    // invalid value for other roles.
    static QVariant styleData(const CallSheetNoteRowStyle& style, int role);
    // The control of a row under the point: the edit or delete button or the include box when
    // they show and take clicks, else "".
    static QString buttonAt(const QModelIndex& index, const QRect& row, const QPoint& point);
    // Where the text is drawn in a row.
    static QRect textRect(const QModelIndex& index, const QRect& row);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    // Row heights by width, font and text: a text is laid out once per width it is shown at.
    mutable QHash<QString, int> m_heights;
};

}  // namespace tarvo
