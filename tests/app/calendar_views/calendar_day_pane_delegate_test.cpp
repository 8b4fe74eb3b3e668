// Tests of the day pane's row painting: rows of every shape (short, wrapped, elided, two lines,
// one word wider than the row, filled and coloured, bordered) come out pixel for pixel as Qt's
// standard delegate draws them, at several row sizes.

#include "app/calendar_views/calendar_day_pane_delegate.h"

#include <gtest/gtest.h>
#include <QFont>
#include <QImage>
#include <QListView>
#include <QPainter>
#include <QStandardItemModel>

namespace tarvo {
namespace {

struct PaneRow {
    QString text;
    int height;
    bool bold;
    QColor fill;
    QColor textColor;
    QColor border;
};

// The standard painting with the pane's border on top, as the pane painted before.
class StandardRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyledItemDelegate::paint(painter, option, index);
        const QVariant border = index.data(CalendarDayPaneDelegate::kBorderColorRole);
        if (border.isValid()) {
            painter->save();
            painter->setPen(QPen(border.value<QColor>(), 1));
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
            painter->restore();
        }
    }
};

QImage paintedList(const std::vector<PaneRow>& rows, int width, QStyledItemDelegate* delegate,
                   bool selectSecond) {
    QStandardItemModel model;
    for (const PaneRow& row : rows) {
        auto* item = new QStandardItem(row.text);
        QFont font;
        font.setPointSizeF(font.pointSizeF() * 0.85);
        font.setBold(row.bold);
        item->setFont(font);
        item->setSizeHint(QSize(-1, row.height));
        item->setEditable(false);
        if (row.fill.isValid()) {
            item->setBackground(row.fill);
        }
        if (row.textColor.isValid()) {
            item->setForeground(row.textColor);
        }
        if (row.border.isValid()) {
            item->setData(row.border, CalendarDayPaneDelegate::kBorderColorRole);
        }
        model.appendRow(item);
    }
    QListView view;
    view.setModel(&model);
    view.setItemDelegate(delegate);
    view.setWordWrap(true);
    view.setFrameShape(QFrame::NoFrame);
    view.setSelectionMode(QAbstractItemView::ExtendedSelection);
    view.resize(width, 400);
    if (selectSecond) {
        view.selectionModel()->select(model.index(1, 0), QItemSelectionModel::Select);
    }
    view.show();
    return view.grab().toImage();
}

TEST(CalendarDayPaneDelegateTest, RowsLookAsTheStandardDelegatePaintsThem) {
    const std::vector<PaneRow> rows = {
        {QStringLiteral("Main Unit"), 18, true, {}, {}, {}},
        {QStringLiteral("Main Stripboard: Day 12"), 18, true, {}, {}, {}},
        {QStringLiteral("1-INT. KITCHEN - DAY"), 18, false, Qt::white, Qt::black, Qt::darkGray},
        {QStringLiteral("12-EXT. HARBOUR AND THE LONG PIER BEYOND IT - NIGHT *"), 18, false,
         QColor(40, 60, 160), Qt::yellow, Qt::red},
        {QStringLiteral("Company move\n7:00 AM to 9:30 AM"), 36, false, QColor(230, 230, 180),
         Qt::darkBlue, Qt::black},
        {QStringLiteral("Lunch break for the whole company on the harbour\nNo Time Set"),
         36,
         false,
         {},
         {},
         {}},
        {QStringLiteral("SUPERCALIFRAGILISTICEXPIALIDOCIOUSLY-LONG"), 18, false, {}, {}, {}},
        {QStringLiteral("A banner"), 18, false, Qt::green, Qt::black, Qt::black},
        {QStringLiteral("A see-through border"), 18, false, Qt::white, Qt::black,
         QColor(200, 0, 0, 120)},
        {QStringLiteral("x"), 9, false, {}, {}, {}},
        {QString(), 18, false, {}, {}, {}},
        // A row's text met again lower down, where the layout kept for the first is drawn.
        {QStringLiteral("1-INT. KITCHEN - DAY"), 18, false, Qt::yellow, Qt::blue, Qt::black},
    };
    // One delegate for every list, each painted twice: the layouts kept from earlier paintings
    // draw the same pixels.
    CalendarDayPaneDelegate pane;
    for (const int width : {60, 143, 151, 220, 400}) {
        for (const bool selected : {false, true}) {
            SCOPED_TRACE(
                QStringLiteral("width %1, selected %2").arg(width).arg(selected).toStdString());
            StandardRowDelegate standard;
            const QImage expected = paintedList(rows, width, &standard, selected);
            for (int time = 0; time < 2; ++time) {
                const QImage painted = paintedList(rows, width, &pane, selected);
                ASSERT_EQ(painted.size(), expected.size());
                EXPECT_TRUE(painted == expected) << time;
            }
        }
    }
}

}  // namespace
}  // namespace tarvo
