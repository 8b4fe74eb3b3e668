/*
 * Draws the rows and computes their heights from the same constants, so that what paint lays out
 * fits the space sizeHint asked for. Both first read kSectionStatusRole: non-zero means a section
 * header, zero a calendar row whose height grows with its description. openButtonRect fixes the
 * right end of a calendar row, and paint places the dates and then the title leftwards from it.
 */
#include "app/calendar_views/calendar_row_delegate.h"

#include "app/calendar_views/calendars_list_model.h"
#include "app/calendar_views/list_window_chrome.h"
#include "app/calendar_views/tr.h"
#include "app/shell/dialogs/named_colors.h"
#include "kestrin/core/text_measuring.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPainter>
#include <QStyleOptionButton>

#include <cmath>

namespace tarvo {

namespace {

using calendar_views::Tr;

constexpr int kButtonWidth = 64;
constexpr int kDatesWidth = 220;

}  // namespace

// QRect::right() is left + width - 1, so a row at 0,0 that is 600 wide gets its button at x = 529
// (599 - 64 - 6) and y = 5.
QRect CalendarRowDelegate::openButtonRect(const QRect& rowRect) {
    return QRect(rowRect.right() - kButtonWidth - 6, rowRect.top() + 5, kButtonWidth, 24);
}

int CalendarRowDelegate::calendarRowHeight(const QString& description, int width,
                                           const QFont& font) {
    if (description.isEmpty()) {
        return kRowBaseHeight;
    }
    // The wrapping is measured at the width paint gives the description, the row less
    // kDescriptionInset; if the two differed, the text could wrap into more lines than the row has
    // room for. Rounding up keeps the last line whole: a measured 31.2 gives 32 + 34 = 66.
    const float height =
        kestrin::heightForWidth(description, static_cast<float>(width - kDescriptionInset), font);
    return static_cast<int>(std::ceil(height)) + kRowBaseHeight;
}

QSize CalendarRowDelegate::sizeHint(const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    // An option that has no width yet falls back to 400, so the description is still measured at a
    // positive width.
    const int width = option.rect.width() > 0 ? option.rect.width() : 400;
    if (index.data(CalendarsListModel::kSectionStatusRole).toInt() != 0) {
        return QSize(width, kHeaderHeight);
    }
    return QSize(
        width, calendarRowHeight(index.data(CalendarsListModel::kDescriptionRole).toString(), width,
                                 option.font));
}

void CalendarRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    painter->save();
    const QRect rect = option.rect;
    const int status = index.data(CalendarsListModel::kSectionStatusRole).toInt();
    if (status != 0) {
        painter->fillRect(rect, status == 1 ? NamedColors::greenColor() : NamedColors::redColor());
        QFont bold = option.font;
        bold.setBold(true);
        painter->setFont(bold);
        painter->setPen(Qt::black);
        painter->drawText(rect.adjusted(10, 0, -10, 0), Qt::AlignVCenter | Qt::AlignLeft,
                          index.data(Qt::DisplayRole).toString());
        // The header branch returns early, so it needs its own restore to match the save above.
        painter->restore();
        return;
    }
    if (option.state & QStyle::State_Selected) {
        painter->fillRect(rect, option.palette.highlight().color().lighter(160));
    }
    painter->setPen(QColor(220, 220, 220));
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());

    const QRect button = openButtonRect(rect);
    // In a 600 wide row at x = 0 the dates start at 529 - 220 - 8 = 301, which leaves the title
    // 301 - 14 = 287 pixels from x = 10; a longer title is elided.
    const QRect dates(button.left() - kDatesWidth - 8, rect.top() + 4, kDatesWidth, 28);
    QFont bold = option.font;
    bold.setBold(true);
    painter->setFont(bold);
    painter->setPen(Qt::black);
    const QRect titleRect(rect.left() + 10, rect.top() + 4, dates.left() - rect.left() - 14, 20);
    painter->drawText(titleRect, Qt::AlignLeft | Qt::AlignVCenter,
                      painter->fontMetrics().elidedText(index.data(Qt::DisplayRole).toString(),
                                                        Qt::ElideRight, titleRect.width()));
    painter->setFont(option.font);
    painter->setPen(QColor(90, 90, 90));
    const QString description = index.data(CalendarsListModel::kDescriptionRole).toString();
    if (!description.isEmpty()) {
        painter->drawText(QRect(rect.left() + 10, rect.top() + 26, rect.width() - kDescriptionInset,
                                rect.height() - 30),
                          Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, description);
    }
    painter->setPen(Qt::black);
    painter->drawText(dates, Qt::AlignRight | Qt::AlignVCenter,
                      Tr::tr("%1 to %2 · %3 days")
                          .arg(index.data(CalendarsListModel::kFromDateRole).toString(),
                               index.data(CalendarsListModel::kToDateRole).toString())
                          .arg(index.data(CalendarsListModel::kDaysRole).toLongLong()));

    ListWindowChrome::paintOpenButton(painter, button);
    painter->restore();
}

}  // namespace tarvo
