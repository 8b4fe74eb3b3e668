// Heights of a stripboard's note rows.

#include "app/stripboards/strip_board_note_row_delegate.h"

#include "app/notes_views/text_row_height.h"

namespace tarvo {

int StripBoardNoteRowDelegate::rowHeight(const QString& note, int rowWidth, const QFont& font) {
    // The shared height is the wrapped text's height plus 5, or 20 for a text lower than 20.
    const int shared = textRowHeight(note, noteWidth(rowWidth), font);
    return shared - 5 < kLowestRowHeight ? kLowestRowHeight : shared;
}

QSize StripBoardNoteRowDelegate::sizeHint(const QStyleOptionViewItem& option,
                                          const QModelIndex& index) const {
    const QSize shared = NoteRowDelegate::sizeHint(option, index);
    return QSize(shared.width(), rowHeight(index.data().toString(), shared.width(), option.font));
}

}  // namespace tarvo
