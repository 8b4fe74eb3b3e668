/*
 * Measures and paints the rows of a board list, where a row is a status section, a unit heading or
 * a board. Both sizeHint() and paint() tell these apart by the same two roles, status first, and
 * must keep doing so or a row gets the height of another kind. Board rows share fixed offsets
 * between rowHeight(), openButtonRect() and the painting of the notes.
 */
#include "app/stripboards/strip_board_cell_view.h"

#include "app/calendar_views/list_window_chrome.h"
#include "app/stripboards/strip_board_section_cell_view.h"
#include "app/stripboards/tr.h"
#include "kestrin/calendar/strip_board_repository.h"
#include "kestrin/core/text_measuring.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPainter>
#include <QStyleOptionButton>

#include <cmath>

namespace tarvo {

namespace {

using stripboards::Tr;

}  // namespace

using namespace kestrin;

namespace {

constexpr int kButtonWidth = 64;

}  // namespace

StripBoardCellView::StripBoardCellView(QObject* parent) : QStyledItemDelegate(parent) {}

// The measured height is rounded up so the last line is not cut: notes 30.2 high give 31 + 53 =
// 84.
int StripBoardCellView::rowHeight(const QString& notes, int width, const QFont& font) {
    if (notes.isEmpty()) {
        return kBaseHeight;
    }
    const float height = heightForWidth(notes, static_cast<float>(width - kNotesInset), font);
    return static_cast<int>(std::ceil(height)) + kBaseHeight;
}

// QRect::right() is the last pixel inside the row, so a row from 0 with width 800 has right 799
// and its button starts at 799 - 64 - 6 = 729.
QRect StripBoardCellView::openButtonRect(const QRect& rowRect) {
    return QRect(rowRect.right() - kButtonWidth - 6, rowRect.top() + 6, kButtonWidth, 24);
}

QSize StripBoardCellView::sizeHint(const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
    // The option may carry no width yet when the hint is asked for; 800 then stands in, and notes
    // are wrapped to that width.
    const int width = option.rect.width() > 0 ? option.rect.width() : 800;
    if (index.data(kSectionStatusRole).toInt() != 0 || !index.data(kUnitTitleRole).isNull()) {
        return QSize(width, StripBoardSectionCellView::kRowHeight);
    }
    return QSize(width, rowHeight(index.data(kNotesRole).toString(), width, option.font));
}

void StripBoardCellView::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    const QRect rect = option.rect;
    const qint64 status = index.data(kSectionStatusRole).toLongLong();
    QString text;
    QColor background;
    if (status != 0) {
        // A status without a look of its own leaves the row blank; it never falls through to the
        // board layout.
        if (StripBoardSectionCellView::sectionLook(status, &text, &background)) {
            StripBoardSectionCellView::paint(painter, rect, option.font, text, background);
        }
        return;
    }
    if (!index.data(kUnitTitleRole).isNull()) {
        StripBoardSectionCellView::paint(painter, rect, option.font,
                                         index.data(kUnitTitleRole).toString(),
                                         StripBoardSectionCellView::unitColor());
        return;
    }
    // Saved only after the heading rows have returned, so the restore at the end matches on every
    // path.
    painter->save();
    if (option.state & QStyle::State_Selected) {
        painter->fillRect(rect, option.palette.highlight().color().lighter(160));
    }
    painter->setPen(QColor(220, 220, 220));
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());

    const QRect button = openButtonRect(rect);
    const int left = rect.left() + 10;
    // Four columns share the space left of the button, each at least 120 wide. In an 800 wide row
    // that is (729 - 10 - 10) / 4 = 177, and the title spans two of them less 8, 346.
    const int column = std::max(120, (button.left() - left - 10) / 4);
    QFont bold = option.font;
    bold.setBold(true);
    // Set before the title is elided, because painter->fontMetrics() follows the current font and
    // bold text is wider.
    painter->setFont(bold);
    painter->setPen(Qt::black);
    const QRect titleRect(left, rect.top() + 4, column * 2 - 8, 20);
    painter->drawText(titleRect, Qt::AlignLeft | Qt::AlignVCenter,
                      painter->fontMetrics().elidedText(index.data(Qt::DisplayRole).toString(),
                                                        Qt::ElideRight, titleRect.width()));
    painter->setFont(option.font);
    // Reads the metrics at each call, so the plain font has to be back on the painter before the
    // first use.
    const auto line = [&](int x, int y, int width, const QString& value) {
        painter->drawText(QRect(x, y, width, 20), Qt::AlignLeft | Qt::AlignVCenter,
                          painter->fontMetrics().elidedText(value, Qt::ElideRight, width));
    };
    painter->setPen(QColor(60, 60, 60));
    line(left, rect.top() + 26, column - 8, index.data(kUnitRole).toString());
    line(left + column, rect.top() + 26, column - 8, index.data(kPhaseRole).toString());
    line(left + column * 2, rect.top() + 4, column * 2 - 8, index.data(kCalendarRole).toString());
    StripBoardCellTexts dates;
    dates.from = index.data(kFromRole).toString();
    dates.to = index.data(kToRole).toString();
    dates.days = index.data(kDaysRole).toString();
    line(left + column * 2, rect.top() + 26, column * 2 - 8, dates.datesLine());
    const QString notes = index.data(kNotesRole).toString();
    if (!notes.isEmpty()) {
        painter->setPen(QColor(90, 90, 90));
        // Wraps at the same width rowHeight() measured, so the lines fit. In an 84 high row the
        // notes begin at 49 and are 31 high, ending 4 above the row's bottom.
        painter->drawText(QRect(left, rect.top() + kBaseHeight - 4, rect.width() - kNotesInset,
                                rect.height() - kBaseHeight),
                          Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, notes);
    }
    // The 12 pixel dot sits 10 left of the button and is centred on its height of 24: 6 above, 6
    // below.
    if (index.data(kUnscheduledStripsRole).toBool()) {
        // The board still has scene strips to schedule.
        painter->setPen(Qt::NoPen);
        painter->setBrush(QColor(255, 161, 62));
        painter->drawEllipse(QRect(button.left() - 22, button.top() + 6, 12, 12));
    }
    ListWindowChrome::paintOpenButton(painter, button);
    painter->restore();
}

}  // namespace tarvo
