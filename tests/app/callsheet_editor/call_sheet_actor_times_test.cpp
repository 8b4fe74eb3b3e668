// The actor times editor's Save on a real file: nonsense in a time field or a time without its
// place stops Save before anything changes; a saved form writes its times and places; bumps are
// added at once, removed at Save, and a fixed amount reads its currency text. Each runs under a
// 12-hour and a 24-hour locale.

#include "app/callsheet_editor/call_sheet_actor_times.h"
#include "actor_editor_locales.h"
#include "app/callsheet_panels/call_sheet_time_field.h"
#include "call_sheet_editor_fixture.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/string_utilities.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

using Times = CallSheetActorTimes;

// Seeds a day with Ann scheduled on it, two pick-up places and one bump definition. The tests put
// a Times editor over the shared `scheduled` record, take its form, change it as plain data and
// hand it back to save(). A refused save is checked on that record, an accepted one on the row
// loaded by its key or by SQL.
class ActorFixture : public test::CallSheetEditorFixture {
public:
    ActorFixture() {
        day = addDay(1, 1);
        file().execute(
            "INSERT INTO tblActor (ActorUUID, FirstName, HasStandInFlag) VALUES "
            "('ann', 'Ann', 0)");
        file().execute(
            "INSERT INTO tblReportPickup (ReportPickupUUID, Title, SortOrder) VALUES "
            "('hotel', 'Hotel', 2), ('base', 'Base Camp', 1)");
        file().execute(
            "INSERT INTO tblScheduledActor (ScheduledActorUUID, StripBoardDayUUID, ActorUUID, "
            "ShootDayActorType, StandInReportPickupUUID, StandInTime, OnSetTime) VALUES ('sa', "
            "?, 'ann', 1, 'hotel', '1970-01-01 05:00:00', '1970-01-01 09:00:00')",
            {day->key()});
        file().execute(
            "INSERT INTO tblBump (BumpUUID, Title, BumpType, BumpAmount, SortOrder) "
            "VALUES ('car', 'Car', 3, 20, 1)");
        scheduled =
            kestrin::getRecordForUUID<kestrin::ScheduledActor>(production(), QStringLiteral("sa"));
    }
    kestrin::StripBoardDayPtr day;
    kestrin::ScheduledActorPtr scheduled;
};

class CallSheetActorTimesTest : public test::ActorEditorLocaleTest {};

TEST_P(CallSheetActorTimesTest, NonsenseOrATimeWithoutItsPlaceStopsSaveBeforeAnyChange) {
    ActorFixture fixture;
    Times editor(fixture.production(), fixture.scheduled);
    // One form goes through all three saves and its faults are repaired one by one, so each
    // refusal has a single cause left.
    Times::Form form = editor.initialForm();
    EXPECT_EQ(form.times[size_t(Times::Time::OnSet)],
              CallSheetTimeField::shownTime(QStringLiteral("09:00:00")));
    form.times[size_t(Times::Time::OnSet)] = QStringLiteral("after lunch");
    // Set beside the unreadable time on purpose: if Save wrote fields as it read them, this flag
    // would reach the record.
    form.isStandIn = true;
    const Times::SaveResult bad = editor.save(form);
    EXPECT_EQ(bad.problem, Times::Problem::InvalidTime);
    // `field` is the index into form.times of the time that could not be read.
    EXPECT_EQ(bad.field, int(Times::Time::OnSet));
    EXPECT_EQ(fixture.scheduled->onSetTime(), QStringLiteral("09:00:00"));

    form.times[size_t(Times::Time::OnSet)] = QString::fromUtf8(GetParam().morning);
    form.pickupTime = QString::fromUtf8(GetParam().early);
    // Places are picked by index into reportPickups(), and -1 means no place is picked.
    form.actorPickup = -1;
    EXPECT_EQ(editor.save(form).problem, Times::Problem::SelectActorPU);
    EXPECT_EQ(fixture.scheduled->isStandInFlag(), 0);
    // The on-set text now reads as 09:30, but the record still says 09:00: the missing place is
    // found before the good times are written.
    EXPECT_EQ(fixture.scheduled->onSetTime(), QStringLiteral("09:00:00"));

    // The index is looked up by key, because the places' sort order (base 1, hotel 2) is the
    // reverse of the order they were inserted in.
    for (size_t index = 0; index < editor.reportPickups().size(); ++index) {
        if (editor.reportPickups()[index]->reportPickupUUID() == QLatin1String("base")) {
            form.actorPickup = int(index);
        }
    }
    form.payRate = kestrin::currencyStringFromFloat(250.0f);
    ASSERT_EQ(editor.save(form).problem, Times::Problem::None);
    const auto stored =
        kestrin::loadRecord<kestrin::ScheduledActor>(fixture.production(), QStringLiteral("sa"));
    EXPECT_EQ(stored->onSetTime(), QStringLiteral("09:30:00"));
    EXPECT_EQ(stored->reportPickupLeaveUUID(), QStringLiteral("base"));
    EXPECT_EQ(stored->reportPickupLeaveTime(), QStringLiteral("06:00:00"));
    EXPECT_EQ(stored->isStandInFlag(), 1);
    EXPECT_FLOAT_EQ(stored->payRate(), 250.0f);
    // No stand-in: the stored stand-in place and time stay.
    EXPECT_EQ(stored->standInReportPickupUUID(), QStringLiteral("hotel"));
    EXPECT_EQ(stored->standInTime(), QStringLiteral("05:00:00"));
}

TEST_P(CallSheetActorTimesTest, BumpsAreAddedAtOnceRemovedAtSaveAndReadTheirCurrency) {
    ActorFixture fixture;
    const auto car =
        kestrin::getRecordForUUID<kestrin::Bump>(fixture.production(), QStringLiteral("car"));
    const char* live =
        "SELECT COUNT(*) FROM tblEntityBump WHERE EntityUUID = 'sa' AND "
        "DeletedFlag = 0";
    {
        Times editor(fixture.production(), fixture.scheduled);
        // The same bump given twice makes two rows; duplicates are not merged.
        ASSERT_TRUE(editor.addBumps({car, car}));
        EXPECT_EQ(editor.bumps().size(), 2u);
        EXPECT_EQ(fixture.file().queryInteger(live), 2);
        const QString first = editor.bumps()[0]->entityBumpUUID();
        // The amount starts from the definition's 20 and is typed as the locale's currency text,
        // so 50 shows that the text was read.
        ASSERT_TRUE(editor.setBumpAmount(first, kestrin::currencyStringFromFloat(50.0f)));
        EXPECT_FLOAT_EQ(editor.bumps()[0]->amount(), 50.0f);
        ASSERT_TRUE(editor.removeBump(editor.bumps()[1]->entityBumpUUID()));
        ASSERT_EQ(editor.save(editor.initialForm()).problem, Times::Problem::None);
    }
    // Counted after the editor is gone: its destruction neither brings the removed bump back nor
    // drops the kept one.
    EXPECT_EQ(fixture.file().queryInteger(live), 1);
    EXPECT_FLOAT_EQ(float(fixture.file().queryInteger(
                        "SELECT CAST(Amount AS INTEGER) FROM tblEntityBump WHERE EntityUUID = "
                        "'sa' AND DeletedFlag = 0")),
                    50.0f);
    EXPECT_FLOAT_EQ(Times::amountFromText(3, QString::fromUtf8(GetParam().fifty), 0), 50.0f);
    // Type 7 does not read its text: "9" is ignored and the amount passed as the third argument,
    // 4, comes back.
    EXPECT_FLOAT_EQ(Times::amountFromText(7, QStringLiteral("9"), 4.0f), 4.0f);

    fixture.becomeParticipantWithRole(1);
    Times viewer(fixture.production(), fixture.scheduled);
    EXPECT_FALSE(viewer.canChangeBumps());
    EXPECT_FALSE(viewer.addBumps({car}));
}

INSTANTIATE_TEST_SUITE_P(Locales, CallSheetActorTimesTest,
                         ::testing::ValuesIn(test::kActorEditorLocales),
                         test::actorEditorLocaleName);

}  // namespace
}  // namespace tarvo
