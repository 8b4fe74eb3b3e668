// The "Strips" tab: the day's strips and banners in stripboard order with their row heights, the
// step-through list without banners, and a screenshot of every tab of the window.

#include "app/callsheet_editor/call_sheet_strips_view_controller.h"
#include "app/callsheet_editor/call_sheet_tabs.h"
#include "app/callsheet_editor/call_sheet_view_controller.h"
#include "call_sheet_editor_fixture.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/strip_board.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QListView>
#include <QPixmap>

namespace tarvo {
namespace {

class StripsFixture : public test::CallSheetEditorFixture {
public:
    StripsFixture() {
        day = addDay(4, 4);
        file().execute(
            "INSERT INTO tblStrip (StripUUID, StripType, Title, StripEighths) VALUES "
            "('scene', 1, 'Sc. 12 INT. KITCHEN', 11), ('banner', 2, 'Company move', "
            "0), ('other', 3, 'Travel', 0)");
        file().execute(
            "INSERT INTO tblStripBoardDayStrip (StripBoardDayStripUUID, StripBoardDayUUID, "
            "StripUUID, SortOrder) VALUES ('p1', ?, 'scene', 2), ('p2', ?, 'banner', 1), ('p3', "
            "?, 'other', 3)",
            {day->key(), day->key(), day->key()});
    }
    kestrin::StripBoardDayPtr day;
};

TEST(CallSheetStripsTest, TheDaysStripsListInBoardOrderAndBannersOpenNothing) {
    StripsFixture fixture;
    test::TestPaneHost host(&fixture.production());
    CallSheetStripsViewController pane;
    pane.setCallSheetViewController(&host);
    pane.setStripBoard(kestrin::getRecordForUUID<kestrin::StripBoard>(fixture.production(),
                                                                      fixture.stripBoardUUID));
    pane.setStripBoardDay(fixture.day);
    ASSERT_EQ(pane.strips().size(), 3u);
    EXPECT_EQ(pane.strips()[0]->stripUUID(), QStringLiteral("banner"));
    EXPECT_EQ(pane.tvStrips()->model()->index(0, 0).data(Qt::SizeHintRole).toSize().height(), 30);
    EXPECT_EQ(pane.tvStrips()->model()->index(1, 0).data(Qt::SizeHintRole).toSize().height(), 36);
    EXPECT_EQ(pane.stepThroughStripUUIDs(), QStringList({"scene", "other"}));
    EXPECT_EQ(pane.stepThroughTitle(), QStringLiteral("Call Sheet - Main Unit Day 4"));
    EXPECT_FALSE(pane.openStrip(0));
    EXPECT_TRUE(pane.openStrip(1));
    EXPECT_FALSE(pane.openStrip(7));
    pane.cleanHouse();
    EXPECT_TRUE(pane.strips().empty());
}

TEST(CallSheetStripsTest, EveryTabOfTheWindowDrawsOffscreen) {
    StripsFixture fixture;
    CallSheetViewController window(fixture.production(), nullptr);
    window.resize(1100, 800);
    window.setStripBoardDay(fixture.day);
    window.show();
    const QString folder = QStringLiteral(TARVO_BUILD_DIR "/screenshots/callsheet_editor");
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const CallSheetTab& tab : callSheetTabs()) {
        window.tabSegmentChanged(tab.segment);
        const QPixmap shot = window.grab();
        EXPECT_FALSE(shot.isNull()) << tab.label.toStdString();
        shot.save(QDir(folder).filePath(
            QStringLiteral("tab_%1.png").arg(tab.segment, 2, 10, QLatin1Char('0'))));
    }
    window.cleanHouse();
}

}  // namespace
}  // namespace tarvo
