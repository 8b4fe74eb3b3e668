// A delegate that measures each row text once answers the sizes the style gives each row: rows of
// one text, a longer text, an empty one and one of two lines, a row with a font or a size of its
// own; after a row's text changed and after the view's font changed; and the delegate of a list
// made later, which finds the texts measured, in the first list's font and in its own. Each row
// is painted as the style paints it: plain, selected, in a window not active, disabled, of a font
// and background of its own, too long for the row, empty, and rows the style paints itself (a
// focus frame, an icon, two lines, aligned right).

#include "app/common/text_sized_row_delegate.h"

#include <gtest/gtest.h>
#include <QFont>
#include <QImage>
#include <QListView>
#include <QPainter>
#include <QPixmap>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>

namespace tarvo {
namespace {

QStyleOptionViewItem viewOption(const QListView& view) {
    QStyleOptionViewItem option;
    option.initFrom(&view);
    option.font = view.font();
    option.fontMetrics = view.fontMetrics();
    option.widget = &view;
    return option;
}

void expectStyleSizes(const QListView& view, const QAbstractItemDelegate& delegate) {
    const QStyledItemDelegate style;
    const QAbstractItemModel& model = *view.model();
    for (int pass = 0; pass < 2; ++pass) {
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex index = model.index(row, 0);
            EXPECT_EQ(delegate.sizeHint(viewOption(view), index),
                      style.sizeHint(viewOption(view), index))
                << "row " << row << " \"" << index.data().toString().toStdString() << "\"";
        }
    }
}

TEST(TextSizedRowDelegateTest, EachRowHasTheSizeTheStyleGivesIt) {
    QStandardItemModel model;
    for (const char* text : {"Lamp", "Lamp", "A much longer title of an element  \u25CF", "",
                             "First line\nsecond line"}) {
        model.appendRow(new QStandardItem(QString::fromUtf8(text)));
    }
    auto* bold = new QStandardItem(QStringLiteral("Lamp"));
    QFont boldFont;
    boldFont.setBold(true);
    boldFont.setPointSize(20);
    bold->setFont(boldFont);
    model.appendRow(bold);
    auto* sized = new QStandardItem(QStringLiteral("Lamp"));
    sized->setSizeHint(QSize(0, 26));
    model.appendRow(sized);
    QListView view;
    view.setModel(&model);
    const TextSizedRowDelegate delegate;
    expectStyleSizes(view, delegate);

    const QSize shortBefore = delegate.sizeHint(viewOption(view), model.index(0, 0));
    model.item(0)->setText(QStringLiteral("A lamp with a longer title"));
    expectStyleSizes(view, delegate);
    EXPECT_GT(delegate.sizeHint(viewOption(view), model.index(0, 0)).width(), shortBefore.width());

    const QSize longBefore = delegate.sizeHint(viewOption(view), model.index(2, 0));
    QFont larger = view.font();
    larger.setPointSize(larger.pointSize() * 2);
    view.setFont(larger);
    expectStyleSizes(view, delegate);
    EXPECT_GT(delegate.sizeHint(viewOption(view), model.index(2, 0)).width(), longBefore.width());

    QListView later;
    later.setModel(&model);
    const TextSizedRowDelegate laterDelegate;
    expectStyleSizes(later, laterDelegate);
    later.setFont(larger);
    expectStyleSizes(later, laterDelegate);
    QFont smaller = view.font();
    smaller.setPointSize(6);
    later.setFont(smaller);
    expectStyleSizes(later, laterDelegate);
    EXPECT_LT(laterDelegate.sizeHint(viewOption(later), model.index(2, 0)).width(),
              longBefore.width());
}

QImage paintedRow(const QAbstractItemDelegate& delegate, const QStyleOptionViewItem& option,
                  const QModelIndex& index) {
    QImage image(option.rect.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    delegate.paint(&painter, option, index);
    painter.end();
    return image;
}

TEST(TextSizedRowDelegateTest, EachRowIsPaintedAsTheStylePaintsIt) {
    QStandardItemModel model;
    model.appendRow(new QStandardItem(QStringLiteral("Lantern  \u25CF")));
    auto* group = new QStandardItem(QStringLiteral("Props"));
    group->setBackground(QColor(190, 255, 255));
    QFont bold;
    bold.setBold(true);
    group->setFont(bold);
    group->setSizeHint(QSize(0, 26));
    model.appendRow(group);
    model.appendRow(new QStandardItem(
        QStringLiteral("A title of an element far too long for the narrow row it is shown in")));
    model.appendRow(new QStandardItem(QString()));
    model.appendRow(new QStandardItem(QStringLiteral("First line\nsecond line")));
    auto* withIcon = new QStandardItem(QStringLiteral("Lamp"));
    QPixmap icon(8, 8);
    icon.fill(Qt::red);
    withIcon->setIcon(QIcon(icon));
    model.appendRow(withIcon);
    auto* right = new QStandardItem(QStringLiteral("Lamp"));
    right->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    model.appendRow(right);
    QListView view;
    view.setModel(&model);
    const TextSizedRowDelegate delegate;
    const QStyledItemDelegate style;
    struct State {
        const char* what;
        QStyle::State set;
        QStyle::State cleared;
    };
    const State states[] = {
        {"plain", QStyle::State_Active, {}},
        {"selected", QStyle::State_Selected | QStyle::State_Active, {}},
        {"selected, window not active", QStyle::State_Selected, QStyle::State_Active},
        {"disabled", {}, QStyle::State_Enabled},
        {"with focus", QStyle::State_HasFocus | QStyle::State_Active, {}},
    };
    for (const State& state : states) {
        for (int row = 0; row < model.rowCount(); ++row) {
            QStyleOptionViewItem option = viewOption(view);
            option.state = (option.state | state.set) & ~state.cleared;
            option.rect = QRect(QPoint(0, 0), QSize(140, row == 1 ? 26 : 20));
            option.decorationSize = QSize(8, 8);
            const QModelIndex index = model.index(row, 0);
            EXPECT_EQ(paintedRow(delegate, option, index), paintedRow(style, option, index))
                << state.what << ", row " << row;
        }
    }
}

}  // namespace
}  // namespace tarvo
