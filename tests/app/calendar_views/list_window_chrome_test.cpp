// Tests of the chrome the list windows share, offscreen: a click opens its row only inside the
// row's open button.

#include "app/calendar_views/list_window_chrome.h"

#include <gtest/gtest.h>
#include <QListView>
#include <QPushButton>
#include <QStringListModel>
#include <QStyledItemDelegate>
#include <QTest>
#include <QWidget>

namespace tarvo {
namespace {

// The right-hand 40 points of a row.
QRect openButton(const QRect& row) {
    // QRect::right() is left plus width less one: for a row 400 wide at x 0 it is 399, and the
    // button covers x 359 to 398.
    return QRect(row.right() - 40, row.top(), 40, row.height());
}

TEST(ListWindowChromeTest, AClickOpensItsRowOnlyInsideTheOpenButton) {
    auto* window = new QWidget;
    auto* model = new QStringListModel({QStringLiteral("First"), QStringLiteral("Second")}, window);
    auto* chrome = new ListWindowChrome(window, QStringLiteral("Film - Lists"), model,
                                        new QStyledItemDelegate);
    QList<int> opened;
    // The callback stands in for opening a row and only notes the row's index, so the clicks below
    // can be counted as well as told apart.
    chrome->openRowsByButton(&openButton, [&opened](int row) { opened.append(row); });
    window->resize(400, 300);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Film - Lists"));
    EXPECT_EQ(chrome->cmdAdd()->text(), QStringLiteral("Add"));

    QListView* list = chrome->list();
    const QRect second = list->visualRect(model->index(1, 0));
    // Both clicks are at the height of the second row's centre, so only their x decides whether
    // the row opens.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(second.left() + 5, second.center().y()));
    EXPECT_TRUE(opened.isEmpty());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      openButton(second).center());
    // Comparing the whole list also shows that one click reports its row once, counted from 0.
    EXPECT_EQ(opened, QList<int>{1});
    window->close();
}

}  // namespace
}  // namespace tarvo
