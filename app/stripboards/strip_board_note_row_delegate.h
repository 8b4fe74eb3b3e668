// The row of a stripboard's notes: the shared note row (text, private mark, edit button on the
// user's own notes) at the stripboard window's height, which never drops below 24 points.

#pragma once

#include "app/notes_views/note_row_delegate.h"

namespace tarvo {

// Main thread only.
class StripBoardNoteRowDelegate : public NoteRowDelegate {
    Q_OBJECT

public:
    static constexpr int kLowestRowHeight = 24;

    using NoteRowDelegate::NoteRowDelegate;

    // 24 while the note's wrapped text is lower than 24, else that height plus 5.
    static int rowHeight(const QString& note, int rowWidth, const QFont& font);

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace tarvo
