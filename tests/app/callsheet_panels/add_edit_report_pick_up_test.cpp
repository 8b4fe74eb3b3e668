// The report/pick-up type popover: its heading and title when adding and when editing, a typed
// title in capitals that enables Save, and its two answers to the opener.

#include "app/callsheet_panels/add_edit_report_pick_up_view_controller.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace tarvo {
namespace {

// Stands in for the opener and keeps its answers in one ordered list, so a test can check which
// answers came, how often and in what order.
class RecordingOpener : public AddEditReportPickUpViewDelegate {
public:
    void addEditReportPickUpViewWantsToCancel(AddEditReportPickUpViewController*) override {
        answers << QStringLiteral("cancel");
    }
    // Reads the title from the view during the call, so the list holds the text as it stood when
    // Save answered.
    void addEditREportPickUpViewWantsToSave(AddEditReportPickUpViewController* view) override {
        answers << QStringLiteral("save ") + view->tfTitle()->text();
    }
    QStringList answers;
};

TEST(AddEditReportPickUp, AddingAndEditingShowTheirHeadingsAndTitles) {
    struct Case {
        bool addingNew;
        const char* heading;
        const char* title;
    };
    // Both cases pass "HOTEL" to the constructor; when adding, that title gives way to "New
    // RPT/PU".
    const Case cases[] = {{true, "Adding RPT/PU", "New RPT/PU"}, {false, "Edit RPT/PU", "HOTEL"}};
    for (const Case& c : cases) {
        AddEditReportPickUpViewController view(c.addingNew, QStringLiteral("HOTEL"));
        EXPECT_EQ(view.addingNewReportPickup(), c.addingNew);
        EXPECT_EQ(view.lblTitle()->text(), QLatin1String(c.heading));
        EXPECT_EQ(view.tfTitle()->text(), QLatin1String(c.title));
        // An untouched title leaves Save off in both modes, even though the field is not empty.
        EXPECT_FALSE(view.cmdSave()->isEnabled());
    }
}

TEST(AddEditReportPickUp, ATypedTitleIsInCapitalsAndGoesToTheOpener) {
    AddEditReportPickUpViewController view(true);
    RecordingOpener opener;
    view.setDelegate(&opener);
    view.show();
    // Selecting first makes the typing replace the default title; otherwise "New RPT/PU" would
    // still be part of the text.
    view.tfTitle()->selectAll();
    QTest::keyClicks(view.tfTitle(), QStringLiteral("base camp"));
    EXPECT_EQ(view.tfTitle()->text(), QStringLiteral("BASE CAMP"));
    ASSERT_TRUE(view.cmdSave()->isEnabled());
    QTest::mouseClick(view.cmdSave(), Qt::LeftButton);
    // Cancel is clicked on the same view after Save and must still reach the opener.
    QTest::mouseClick(view.cmdCancel(), Qt::LeftButton);
    EXPECT_EQ(opener.answers, QStringList({"save BASE CAMP", "cancel"}));
}

}  // namespace
}  // namespace tarvo
