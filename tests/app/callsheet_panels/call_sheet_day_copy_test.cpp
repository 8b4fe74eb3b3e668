// What the call-sheet window says about a copy from the day before: the advice by shared
// locations, the choice sheet's boxes, and the message of a copy that did not happen. The copy
// itself is tested in tests/kestrin/callsheet.

#include "app/callsheet_panels/call_sheet_day_copy.h"
#include "../callsheet_editor/call_sheet_editor_fixture.h"
#include "app/callsheet_panels/copy_call_sheet_day_view_controller.h"
#include "kestrin/core/production.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

using test::CallSheetEditorFixture;

// The advice text and the ticks come out of the same call, so each row checks that the two agree
// for one pair of counts.
TEST(CallSheetDayCopyTest, AdviceAndTicksFollowTheShareOfLocations) {
    struct Case {
        qint64 locations;
        qint64 matches;
        const char* instructions;
        bool mostTicked;
    };
    // The rows pin the limits: 1 of 3 counts as most but 1 of 4 does not, so the switch lies above
    // a quarter and no higher than a third. With 0 of 0 the counts are equal, yet the answer must
    // be "not the same", so comparing them for equality is not enough.
    const Case cases[] = {{0, 0, "The locations are not the same.", false},
                          {3, 1, "Most locations are the same.", true},
                          {4, 1, "The locations are not the same.", false},
                          {4, 2, "Most locations are the same.", true},
                          {2, 2, "The locations are the same.", true},
                          {1, 1, "The locations are the same.", true}};
    for (const Case& c : cases) {
        QString instructions;
        // Fresh for each row, so a tick set by an earlier case cannot carry over.
        CallSheetCopyChoice ticks;
        CallSheetDayCopy::instructionsFor(c.locations, c.matches, &instructions, &ticks);
        EXPECT_EQ(instructions, QLatin1String(c.instructions)) << c.locations << c.matches;
        EXPECT_TRUE(ticks.crewCallTimeSettings);
        EXPECT_EQ(ticks.castTimes, c.mostTicked);
        EXPECT_EQ(ticks.departmentalAdditionalCrew, c.mostTicked);
        EXPECT_FALSE(ticks.headerNotesFront);
        EXPECT_FALSE(ticks.footerNotesBack);
    }
}

TEST(CallSheetDayCopyTest, TheSheetTicksOnlyWhatItIsGivenAndReadsItsBoxes) {
    CopyFromCallSheetDayViewController sheet;
    CallSheetCopyChoice start;
    start.headerNotesBack = true;
    sheet.tick(start);
    // The second call must add to the first: the box ticked from start still has to read as ticked
    // afterwards.
    sheet.tick(CallSheetCopyChoice::mostLocationsShared());
    const CallSheetCopyChoice read = sheet.choice();
    EXPECT_TRUE(read.headerNotesBack);
    EXPECT_TRUE(read.specialEquipment);
    EXPECT_FALSE(read.footerNotesBack);
}

TEST(CallSheetDayCopyTest, TheOfferNamesTheDayBeforeAndNoneWithoutOne) {
    test::CallSheetEditorFixture fixture;
    fixture.addDay(1, 1);
    // Its title must name Day 1, the day added before it.
    const kestrin::StripBoardDayPtr target = fixture.addDay(2, 2);
    // Two days precede this one, but with 0 as its second number it must get no source day.
    const kestrin::StripBoardDayPtr offDay = fixture.addDay(3, 0);
    EXPECT_FALSE(CallSheetDayCopy::offer(fixture.production(), *offDay).sourceDay);
    EXPECT_EQ(CallSheetDayCopy::offer(fixture.production(), *target).title,
              QStringLiteral("Copy from Day 1"));
}

TEST(CallSheetDayCopyTest, ACopyThatDidNotHappenIsTold) {
    using kestrin::CallSheetCopyResult;
    EXPECT_TRUE(CallSheetDayCopy::failureMessage(CallSheetCopyResult::Copied).isEmpty());
    // Only the opening words are compared, so the rest of the message may change freely.
    EXPECT_TRUE(CallSheetDayCopy::failureMessage(CallSheetCopyResult::NoDayBefore)
                    .startsWith(QStringLiteral("There is no previous shoot day")));
    // The full text is fixed here; it stays true only while a failed write leaves no partial copy
    // behind.
    EXPECT_EQ(CallSheetDayCopy::failureMessage(CallSheetCopyResult::WriteFailed),
              QStringLiteral("The call sheet could not be copied. Nothing was changed."));
}

}  // namespace
}  // namespace tarvo
