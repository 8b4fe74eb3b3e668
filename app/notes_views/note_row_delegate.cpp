// Drawing a note's row.

#include "app/notes_views/note_row_delegate.h"

#include "app/notes_views/row_buttons.h"
#include "app/notes_views/text_row_height.h"
#include "app/notes_views/tr.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace tarvo {

namespace {

constexpr int kMarkerWidth = 18;

}  // namespace

// The height jumps at the limit: a text of 19 gives a row of 20, a text of 20 gives 25.
int NoteRowDelegate::sharedRowHeight(int textHeight) {
    return textHeight < 20 ? 20 : textHeight + 5;
}

int NoteRowDelegate::labelRowHeight(int textHeight) {
    return textHeight < 24 ? 24 : textHeight + 5;
}

// There is no jump here: 17 gives 25 and 18 gives 26.
int NoteRowDelegate::stripRowHeight(int textHeight) {
    return textHeight > 17 ? textHeight + 8 : 25;
}

NoteRowDelegate::NoteRowDelegate(QObject* parent, RowHeight rowHeight)
    : QStyledItemDelegate(parent), m_rowHeight(rowHeight), m_textLeft(kMarkerWidth) {}

// Setting m_margins above 0 switches textWidth from noteWidth to the strip's own rule, and m_font
// makes painting and measuring use the same font.
NoteRowDelegate* NoteRowDelegate::forStripNotes(QObject* parent) {
    auto* made = new NoteRowDelegate(parent, &NoteRowDelegate::stripRowHeight);
    made->m_margins = kStripNoteMargins;
    made->m_textLeft = kStripNoteLeft;
    made->m_buttonWidth = kStripNoteButtonWidth;
    QFont system = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    system.setPointSizeF(13);
    made->m_font = system;
    return made;
}

// For a row 300 wide, strip notes get 300 - 56 = 244 and other notes 300 - 18 - 44 - 16 = 222.
// Neither goes below 40.
float NoteRowDelegate::textWidth(int rowWidth) const {
    return m_margins > 0 ? static_cast<float>(std::max(40, rowWidth - m_margins))
                         : noteWidth(rowWidth);
}

QRect NoteRowDelegate::textRect(const QRect& row) const {
    const int left = row.left() + m_textLeft;
    // On a narrow row the minimum of 40 can reach past the button, so the smaller width wins; a
    // negative result becomes 0 below.
    const int width =
        std::min(static_cast<int>(textWidth(row.width())), editButtonRect(row).left() - left);
    return QRect(left, row.top() + 2, std::max(0, width), row.height() - 4);
}

QRect NoteRowDelegate::editButtonRect(const QRect& row) const {
    return rowButtonRect(row, 0, m_buttonWidth);
}

// Uses the same rectangle that paint draws the button in, so clicks match what is seen. A row that
// is not editable gives an empty string even at the button's place.
QString NoteRowDelegate::buttonAt(const QModelIndex& index, const QRect& row,
                                  const QPoint& point) const {
    return index.data(NoteRowDelegate::EditableRole).toBool() && editButtonRect(row).contains(point)
               ? QString::fromLatin1(kEditButton)
               : QString();
}

float NoteRowDelegate::noteWidth(int rowWidth) {
    return static_cast<float>(std::max(40, rowWidth - kMarkerWidth - 44 - 16));
}

void NoteRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
    painter->save();
    paintRowSelection(painter, option);
    if (index.data(NoteRowDelegate::PrivateRole).toBool()) {
        paintPrivateMarker(painter, option.rect.topLeft() + QPoint(4, 4));
    }
    const QRect text = textRect(option.rect);
    if (m_font) {
        painter->setFont(*m_font);
    }
    painter->drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                      index.data().toString());
    // The button is drawn in the view's font, not in the one set for the note's text.
    painter->setFont(option.font);
    if (index.data(NoteRowDelegate::EditableRole).toBool()) {
        paintRowButton(painter, option, editButtonRect(option.rect), notes_views::Tr::tr("Edit"));
    }
    painter->restore();
}

// Measures with the width rule and font that paint uses; if the two differed, wrapped lines could
// be cut off or leave a gap.
QSize NoteRowDelegate::sizeHint(const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    // A list asks before it has laid the row out: the row is as wide as the list's viewport.
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    const int width =
        view ? view->viewport()->width() : (option.rect.width() > 0 ? option.rect.width() : 300);
    const float height = paintedTextHeight(index.data().toString(), textWidth(width),
                                           m_font ? *m_font : option.font);
    // The fraction is cut before the row rule applies: with sharedRowHeight, 19.8 becomes 19 and
    // gives 20, not 25.
    return QSize(width, m_rowHeight(static_cast<int>(std::trunc(height))));
}

}  // namespace tarvo
