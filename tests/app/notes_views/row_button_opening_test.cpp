// Rows opened by their own button (a scene row's "Open"): a click on the button or a double-click
// on the row opens that row's key; a click beside the button or on a row without a key opens
// nothing.

#include "app/notes_views/row_button_delegate.h"
#include "support/screenshot.h"

#include <gtest/gtest.h>
#include <QListWidget>
#include <QTest>

namespace tarvo::test {
namespace {

constexpr int kKeyRole = Qt::UserRole;

TEST(RowButtonOpening, TheButtonOrADoubleClickOpensTheRowsKey) {
    QListWidget list;
    list.resize(360, 160);
    for (const char* key : {"s1", "s2", ""}) {
        auto* item = new QListWidgetItem(QStringLiteral("Scene %1").arg(QLatin1String(key)), &list);
        item->setData(kKeyRole, QString::fromLatin1(key));
    }
    QStringList opened;
    openRowsByButton(&list, QStringLiteral("Open"), kKeyRole,
                     [&](const QString& key) { opened << key; });
    list.show();
    const Screenshot shot = saveScreenshot(&list, QStringLiteral("notes_views/row-open-buttons"));
    EXPECT_TRUE(shot.shows(QStringLiteral("Scene s2")));

    const auto buttonOf = [&](int row) {
        return RowButtonDelegate::buttonRect(list.visualItemRect(list.item(row))).center();
    };
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, buttonOf(1));
    EXPECT_EQ(opened, QStringList{QStringLiteral("s2")});
    // Beside the button the click only selects; a keyless row opens nothing.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                      list.visualItemRect(list.item(0)).topLeft() + QPoint(4, 4));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, buttonOf(2));
    EXPECT_EQ(opened, QStringList{QStringLiteral("s2")});
    // A double-click is a press, a release and a second press of the same row.
    const QPoint text = list.visualItemRect(list.item(0)).topLeft() + QPoint(4, 4);
    QTest::mousePress(list.viewport(), Qt::LeftButton, {}, text);
    QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, text);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, text);
    EXPECT_EQ(opened, (QStringList{QStringLiteral("s2"), QStringLiteral("s1")}));
}

}  // namespace
}  // namespace tarvo::test
