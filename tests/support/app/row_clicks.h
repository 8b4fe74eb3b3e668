// A user's double click on a row of a list or table view.

#pragma once

#include <QAbstractItemView>
#include <QTest>

namespace tarvo::test {

// A click, then the second press of the double click, at the middle of the row's first cell.
inline void doubleClickRow(QAbstractItemView* view, int row) {
    const QPoint point = view->visualRect(view->model()->index(row, 0)).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, point);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, point);
}

}  // namespace tarvo::test
