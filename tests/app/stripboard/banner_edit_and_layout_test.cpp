// Tests of the banner editor and of the strip-style layout's drop area, offscreen on a real file:
// durations written as hours and minutes, a blank title refused, a template edited by title
// alone, and a dragged field placed under the pointer where it was held.

#include "app/shell/dialogs/alert_view_controller.h"
#include "app/stripboard/edit_banner_view_controller.h"
#include "app/stripboard/strip_field.h"
#include "app/stripboard/strip_layout_view_responder.h"
#include "schedule_fixture.h"
#include "support/signal_recorder.h"

#include <gtest/gtest.h>
#include <QLineEdit>

namespace tarvo {
namespace {

TEST(BannerEditAndLayoutTest, ABannerStripKeepsItsDurationInMinutes) {
    test::ScheduleFixture f;
    const auto banner = f.strip("Lunch", 2);
    EditBannerViewController sheet;
    sheet.setStrip(banner);
    sheet.hoursField()->setText("2");
    sheet.minutesField()->setText("90");
    sheet.normalizeDuration();
    EXPECT_EQ(sheet.hoursField()->text(), "3");
    EXPECT_EQ(sheet.minutesField()->text(), "30");
    sheet.titleField()->clear();
    EXPECT_FALSE(sheet.save());
    ASSERT_TRUE(sheet.alert());
    EXPECT_EQ(sheet.alert()->title(), "Save Banner");
    EXPECT_EQ(
        f.file().queryText("SELECT Title FROM tblStrip WHERE StripUUID = ?", {banner->stripUUID()}),
        "Lunch");
    sheet.titleField()->setText("Long Lunch");
    sheet.hoursField()->setText("2");
    sheet.minutesField()->setText("90");
    EXPECT_TRUE(sheet.save());
    EXPECT_EQ(f.file().queryInteger("SELECT DurationMinutes FROM tblStrip WHERE StripUUID = ?",
                                    {banner->stripUUID()}),
              210);

    auto templateBanner = std::make_shared<kestrin::Banner>();
    templateBanner->setTitle(QStringLiteral("Wrap"));
    ASSERT_TRUE(templateBanner->insertIntoDatabase(f.production(), true));
    EditBannerViewController templateSheet;
    templateSheet.setBanner(templateBanner);
    EXPECT_TRUE(templateSheet.descriptionField()->isHidden());
    EXPECT_FALSE(templateSheet.titleField()->isHidden());
}

// A save the file refuses says so at the title and keeps the sheet open with what was typed,
// where the sheet stayed open without a word and Save looked dead.
TEST(BannerEditAndLayoutTest, ASaveTheFileRefusesIsToldAndKeepsTheSheet) {
    test::ScheduleFixture f;
    const auto banner = f.strip("Lunch", 2);
    EditBannerViewController sheet;
    sheet.setStrip(banner);
    bool saved = false;
    QObject::connect(&sheet, &EditBannerViewController::wantsToSaveBanner,
                     [&saved] { saved = true; });
    sheet.titleField()->setText("Long Lunch");
    f.file().execute("PRAGMA query_only = ON");
    EXPECT_FALSE(sheet.save());
    f.file().execute("PRAGMA query_only = OFF");
    EXPECT_FALSE(saved);
    ASSERT_TRUE(sheet.alert());
    EXPECT_EQ(sheet.alert()->title(), "Save Banner");
    EXPECT_TRUE(sheet.alert()->message().startsWith("The change could not be saved."));
    EXPECT_EQ(sheet.titleField()->text(), "Long Lunch");
    EXPECT_EQ(
        f.file().queryText("SELECT Title FROM tblStrip WHERE StripUUID = ?", {banner->stripUUID()}),
        "Lunch");
}

TEST(BannerEditAndLayoutTest, ADroppedFieldLiesWhereItWasHeld) {
    StripLayoutViewResponder layout;
    layout.resize(600, 200);
    EXPECT_FALSE(StripLayoutViewResponder::acceptsItems({"ScheduledStrip:b:s:3"}));
    EXPECT_TRUE(StripLayoutViewResponder::acceptsItems({"StripField:5:10.000000:4.000000"}));
    test::SignalRecorder draggedOut(layout, &StripLayoutViewResponder::stripFieldDraggedOut);
    StripField* field = layout.dropField("StripField:5:10.000000:4.000000", QPointF(100, 30));
    ASSERT_EQ(draggedOut.count(), 1);
    const StripField* announced = draggedOut.firstArguments().back();
    ASSERT_TRUE(field);
    EXPECT_EQ(field->pos(), QPoint(90, 26));
    EXPECT_EQ(field->stripFieldType(), 5);
    EXPECT_FALSE(field->allowDrag());
    EXPECT_EQ(announced, field);
    EXPECT_FALSE(layout.dropField("ScheduledStrip:b:s:3", QPointF(1, 1)));
}

}  // namespace
}  // namespace tarvo
