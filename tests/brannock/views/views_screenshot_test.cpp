// Renders the shared views into PNG files under the build folder ("screenshots/brannock"), so
// their look can be checked by eye; the test itself checks only that each rendered.

#include "brannock/views/button_text_color.h"
#include "brannock/views/custom_button.h"
#include "brannock/views/custom_view.h"
#include "brannock/views/page_margins_view_controller.h"
#include "brannock/views/select_date_view_controller.h"
#include "support/screenshot.h"

#include <gtest/gtest.h>
#include <QHBoxLayout>
#include <QLabel>

namespace brannock {
namespace {

// Showing the widget first makes Qt polish it and activate its layout, so the picture is taken of
// a laid-out widget. The name is passed without an extension and lands under the "brannock/"
// prefix.
tarvo::test::Screenshot save(QWidget& widget, const QString& name) {
    widget.show();
    return tarvo::test::saveScreenshot(&widget, QStringLiteral("brannock/") + name);
}

TEST(ViewsScreenshotTest, RendersTheSharedViews) {
    QWidget page;
    page.resize(360, 140);
    auto* bordered = new CustomView(&page);
    bordered->setGeometry(10, 10, 160, 120);
    bordered->setBorderWidth(3);
    bordered->setCornerRadius(12);
    bordered->setBorderColor(QColor(70, 110, 170));
    bordered->setBackgroundColor(QColor(235, 242, 250));
    // The label is a child of the bordered view, so its position counts from that view's corner;
    // 16 and 14 keep it clear of the 3 pixel border.
    auto* label = new QLabel(QStringLiteral("Day 12\nMon 3/4"), bordered);
    label->move(16, 14);
    // Gets a geometry and nothing else, so the picture sets the default look beside the styled
    // one, with a gap of 20 pixels (170 to 190).
    auto* plain = new CustomView(&page);
    plain->setGeometry(190, 10, 160, 120);
    const auto pageShot = save(page, QStringLiteral("custom_view"));
    // The page has no layout, so nothing but the resize above decides its size.
    EXPECT_EQ(pageShot.size, QSize(360, 140));
    EXPECT_TRUE(pageShot.shows(QStringLiteral("Day 12\nMon 3/4")));

    QWidget buttons;
    auto* row = new QHBoxLayout(&buttons);
    auto* print = new CustomButton(QStringLiteral("Print Call Sheet"), &buttons);
    print->setCursor(Qt::PointingHandCursor);
    auto* coloured = new CustomButton(QStringLiteral("Publish"), &buttons);
    setButtonTextColor(*coloured, QColor(180, 30, 30));
    row->addWidget(print);
    row->addWidget(coloured);
    // Runs after both buttons are in the row, because the size comes from the layout's hint and
    // must cover both.
    buttons.adjustSize();
    const auto buttonsShot = save(buttons, QStringLiteral("custom_button"));
    EXPECT_TRUE(buttonsShot.shows(QStringLiteral("Print Call Sheet")));
    EXPECT_TRUE(buttonsShot.shows(QStringLiteral("Publish")));

    SelectDateViewController date(QDateTime(QDate(2024, 3, 15), QTime(9, 30)));
    date.adjustSize();
    EXPECT_FALSE(save(date, QStringLiteral("select_date")).texts.isEmpty());
    // Same date and time as above; only the second argument differs, so the two pictures can be
    // compared directly.
    SelectDateViewController dateWithoutErase(QDateTime(QDate(2024, 3, 15), QTime(9, 30)), false);
    dateWithoutErase.adjustSize();
    EXPECT_FALSE(
        save(dateWithoutErase, QStringLiteral("select_date_without_erase")).texts.isEmpty());

    PageMarginsViewController margins;
    margins.setMargins(0.5, 0.25, 0.5, 0.25);
    margins.adjustSize();
    EXPECT_FALSE(save(margins, QStringLiteral("page_margins")).texts.isEmpty());
}

}  // namespace
}  // namespace brannock
