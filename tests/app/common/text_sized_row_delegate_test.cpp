// A delegate that measures each row text once answers the sizes the style gives each row: rows of
// one text, a longer text, an empty one and one of two lines, a row with a font or a size of its
// own; after a row's text changed and after the view's font changed; and the delegate of a list
// made later, which finds the texts measured, in the first list's font and in its own.

#include "app/common/text_sized_row_delegate.h"

#include <gtest/gtest.h>
#include <QFont>
#include <QListView>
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

}  // namespace
}  // namespace tarvo
