// Sides recipients on a real file: the crew whose titles print sides in call-sheet order (a
// person under two such titles twice, as one record), the cast with stand-in entries after it,
// the watermark rules, and a run's log rows written all or none.

#include "call_sheet_fixture.h"

#include "kestrin/callsheet/sides_log_repository.h"
#include "kestrin/callsheet/sides_recipients.h"
#include "kestrin/records/sides_log.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

using tarvo::test::CallSheetFixture;

// Builds one shooting day on a real file and asks who receives sides, what watermark each copy
// carries and what a run leaves in the log. SetUp lays down people, departments, titles and
// actors, then the rows that schedule them on the day, and crewRow ties a scheduled department, a
// scheduled person and a title together. Whether a crew member is a recipient depends on the
// title's PrintSidesFlag, and whether an actor gets a second entry depends on HasStandInFlag. Each
// test starts from this day and changes only what its own case needs.
class SidesRecipientsTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& file = fixture.file();
        file.execute(
            "INSERT INTO tblParticipant (ParticipantUUID, FirstName, LastName, DeletedFlag) "
            "VALUES ('aino', 'Aino', 'Aalto', 0), ('bo', 'Bo', 'Berg', 0), ('cai', 'Cai', 'Crane', "
            "0)");
        // Sound is inserted second but has the lower SortOrder, so its crew must come first in the
        // result.
        file.execute(
            "INSERT INTO tblDepartment (DepartmentUUID, Title, SortOrder, DeletedFlag) VALUES "
            "('camera', 'Camera', 2, 0), ('sound', 'Sound', 1, 0)");
        // Grip is the one title with PrintSidesFlag 0. Its holder is scheduled like the others and
        // can be left out only because of that flag.
        file.execute(
            "INSERT INTO tblDepartmentParticipantTitle (DepartmentParticipantTitleUUID, "
            "DepartmentUUID, Title, SortOrder, PrintSidesFlag, DeletedFlag) VALUES ('dp', "
            "'camera', 'DP', 1, 1, 0), ('ac', 'camera', 'AC', 2, 1, 0), ('grip', 'camera', "
            "'Grip', 3, 0, 0), ('mixer', 'sound', 'Mixer', 1, 1, 0)");
        // The keys made here, such as "sd-camera", are the ones that crewRow expects, not the
        // plain department keys.
        for (const char* department : {"camera", "sound"}) {
            file.execute(
                "INSERT INTO tblScheduledDepartment (ScheduledDepartmentUUID, StripBoardDayUUID, "
                "DepartmentUUID, DeletedFlag) VALUES (?, ?, ?, 0)",
                {QStringLiteral("sd-%1").arg(QLatin1String(department)), day,
                 QString::fromLatin1(department)});
        }
        // In the same way the scheduled people get keys such as "sp-aino".
        for (const char* person : {"aino", "bo", "cai"}) {
            file.execute(
                "INSERT INTO tblScheduledParticipant (ScheduledParticipantUUID, "
                "StripBoardDayUUID, ParticipantUUID, DeletedFlag) VALUES (?, ?, ?, 0)",
                {QStringLiteral("sp-%1").arg(QLatin1String(person)), day,
                 QString::fromLatin1(person)});
        }
        // Aino is DP and AC; Bo is a grip (no sides); Cai mixes sound.
        crewRow("r1", "sd-camera", "sp-aino", "dp");
        // A second row for the same scheduled person under another title is what makes Aino appear
        // twice.
        crewRow("r2", "sd-camera", "sp-aino", "ac");
        crewRow("r3", "sd-camera", "sp-bo", "grip");
        crewRow("r4", "sd-sound", "sp-cai", "mixer");
        file.execute(
            "INSERT INTO tblActor (ActorUUID, FirstName, LastName, HasStandInFlag, DeletedFlag) "
            "VALUES ('emma', 'Emma', 'Stone', 1, 0), ('olli', 'Olli', 'Lake', 0, 0)");
        // Olli is given no character here, so the watermark test can use him for the case where no
        // character name exists.
        file.execute(
            "INSERT INTO tblCharacter (CharacterUUID, CharacterNumber, CharacterName, ActorUUID, "
            "DeletedFlag) VALUES ('c1', '1', 'MAIJA', 'emma', 0)");
        for (const char* actor : {"emma", "olli"}) {
            file.execute(
                "INSERT INTO tblScheduledActor (ScheduledActorUUID, StripBoardDayUUID, ActorUUID, "
                "ShootDayActorType, DeletedFlag) VALUES (?, ?, ?, 1, 0)",
                {QStringLiteral("sa-%1").arg(QLatin1String(actor)), day,
                 QString::fromLatin1(actor)});
        }
    }
    // Takes the keys of the scheduled department and the scheduled person, while the title is
    // named by its own key. The rows of SetUp that carry those keys have to use the same spelling.
    void crewRow(const char* key, const char* department, const char* scheduled,
                 const char* title) {
        fixture.file().execute(
            "INSERT INTO tblScheduledDepartmentParticipant (ScheduledDepartmentParticipantUUID, "
            "ScheduledDepartmentUUID, ScheduledParticipantUUID, DepartmentParticipantTitleUUID, "
            "AdditionalCrewFlag, DeletedFlag) VALUES (?, ?, ?, ?, 0, 0)",
            {QString::fromLatin1(key), QString::fromLatin1(department),
             QString::fromLatin1(scheduled), QString::fromLatin1(title)});
    }

    // The fixture is declared first because the reference below is taken from it during
    // construction.
    CallSheetFixture fixture;
    Production& production = fixture.production();
    const QString day = QString::fromLatin1(CallSheetFixture::kDay1);
};

TEST_F(SidesRecipientsTest, CrewWhoseTitlesPrintSidesAndTheCastWithStandIns) {
    const SidesRecipients recipients = sidesRecipientsForStripBoardDayUUID(production, day);
    QStringList crew;
    for (const auto& participant : recipients.crew) {
        crew << participant->key();
        EXPECT_TRUE(participant->selected());
    }
    // Sound (SortOrder 1) puts Cai ahead of Camera (SortOrder 2), where Aino stands once as DP and
    // once as AC. Bo is missing because his title prints no sides.
    EXPECT_EQ(crew, (QStringList{"cai", "aino", "aino"}));
    // Compares addresses, not keys: both entries are one record, so a change made through either
    // shows in the other.
    EXPECT_EQ(recipients.crew[1].get(), recipients.crew[2].get());

    ASSERT_EQ(recipients.cast.size(), 3u);
    EXPECT_FALSE(recipients.cast[0]->sidesForStandIn());
    EXPECT_FALSE(recipients.cast[1]->sidesForStandIn());
    EXPECT_TRUE(recipients.cast[2]->sidesForStandIn());
    EXPECT_EQ(recipients.cast[2]->actorUUID(), QStringLiteral("emma"));
    EXPECT_TRUE(recipients.cast[2]->selected());
}

// The stand-ins follow the sorted cast in the order the day's actors were walked, not in the
// cast's sorted order.
TEST_F(SidesRecipientsTest, StandInsFollowTheCastInTheOrderTheyWereMade) {
    fixture.file().execute("UPDATE tblActor SET HasStandInFlag = 1 WHERE ActorUUID = 'olli'");
    fixture.file().execute(
        "INSERT INTO tblCharacter (CharacterUUID, CharacterNumber, CharacterName, ActorUUID, "
        "DeletedFlag) VALUES ('c0', '0', 'TOIVO', 'olli', 0)");
    // Both play on the day's strip: Olli's 0 sorts before Emma's 1.
    fixture.file().execute("INSERT INTO tblStrip (StripUUID, DeletedFlag) VALUES ('s1', 0)");
    fixture.file().execute(
        "INSERT INTO tblStripBoardDayStrip (StripBoardDayStripUUID, StripBoardDayUUID, StripUUID, "
        "SortOrder, DeletedFlag) VALUES ('ds1', ?, 's1', 1, 0)",
        {day});
    // The characters reach the day through the strip, which was placed on it just above. These
    // rows give each actor a character number in the day to sort by.
    fixture.file().execute(
        "INSERT INTO tblStripCharacter (StripCharacterUUID, StripUUID, CharacterUUID, "
        "DeletedFlag) VALUES ('sc-c1', 's1', 'c1', 0), ('sc-c0', 's1', 'c0', 0)");
    const SidesRecipients recipients = sidesRecipientsForStripBoardDayUUID(production, day);
    QStringList order;
    for (const auto& entry : recipients.cast) {
        order << (entry->sidesForStandIn() ? QStringLiteral("stand-in ") : QString()) +
                     entry->actorUUID();
    }
    EXPECT_EQ(order, (QStringList{"olli", "emma", "stand-in emma", "stand-in olli"}));
}

TEST_F(SidesRecipientsTest, WatermarksFollowTheProductionsSettings) {
    // These records are never stored. The watermark is worked out from the fields set here and
    // from the actor and character rows that the actor key leads to.
    ScheduledActor emma;
    emma.setActorUUID(QStringLiteral("emma"));
    ScheduledActor olli;
    olli.setActorUUID(QStringLiteral("olli"));
    ScheduledActor standIn;
    standIn.setActorUUID(QStringLiteral("emma"));
    standIn.setSidesForStandIn(true);
    standIn.setLowestCharacterNumberInStripBoardDay(QStringLiteral("1"));
    // Takes the key first and the value second, whereas the function it calls wants the value
    // before the key.
    const auto set = [&](const char* key, const char* value) {
        setSettingValueForKey(production, QString::fromLatin1(value), QString::fromLatin1(key));
    };
    set(TRIncludeWatermarkOnActorScripts, "N");
    EXPECT_EQ(sidesWatermarkForScheduledActor(production, emma), QString());
    EXPECT_EQ(sidesWatermarkForScheduledActor(production, standIn),
              QStringLiteral("Stand-In - Character # 1"));
    set(TRIncludeWatermarkOnActorScripts, "Y");
    set(TRActorWatermarkType, "A");
    // The settings take effect on the next call: the same record gives the actor's name under "A"
    // and the character's name under "C".
    EXPECT_EQ(sidesWatermarkForScheduledActor(production, emma), QStringLiteral("Emma Stone"));
    set(TRActorWatermarkType, "C");
    EXPECT_EQ(sidesWatermarkForScheduledActor(production, emma), QStringLiteral("MAIJA"));
    // An actor who plays no character is marked with the actor's name.
    EXPECT_EQ(sidesWatermarkForScheduledActor(production, olli), QStringLiteral("Olli Lake"));
}

TEST_F(SidesRecipientsTest, ARunsLogRowsAreWrittenTogether) {
    const QDateTime when(QDate(2025, 3, 3), QTime(7, 30));
    ASSERT_TRUE(insertSidesLogEntries(
        production, day, QStringLiteral("aino"), when,
        {{QStringLiteral("cai"), kSidesRecipientCrew, 0, QString()},
         {QStringLiteral("emma"), kSidesRecipientStandIn, 2, QStringLiteral("1")}}));
    RetainedRecords<SidesLog> crew(production);
    retainSidesLogsForStripBoardDayUUIDForRecipientType(production, crew.list(), day,
                                                        kSidesRecipientCrew);
    ASSERT_EQ(crew.size(), 1u);
    // The entry passed 0 as its third value, so the 1 expected here does not come from that value.
    EXPECT_EQ(crew.front()->deliveryMethod(), 1);
    // The record hands the time out as month-first text with seconds, whatever form the column
    // holds.
    EXPECT_EQ(crew.front()->generatedDateTime(), QStringLiteral("03/03/2025 07:30:00"));
    RetainedRecords<SidesLog> standIns(production);
    retainSidesLogsForStripBoardDayUUIDForRecipientType(production, standIns.list(), day,
                                                        kSidesRecipientStandIn);
    ASSERT_EQ(standIns.size(), 1u);
    EXPECT_EQ(standIns.front()->characterNumber(), QStringLiteral("1"));

    // A write that fails half-way keeps none of the run.
    fixture.file().execute(
        "CREATE TRIGGER refuse BEFORE INSERT ON tblSidesLog WHEN NEW.ReceipientUUID = 'olli' "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    // Bo's row comes first and passes the trigger; Olli's is the one refused. The order matters,
    // because a refused first row would leave nothing to take back.
    EXPECT_FALSE(insertSidesLogEntries(
        production, day, QStringLiteral("aino"), when,
        {{QStringLiteral("bo"), kSidesRecipientCrew, 1, QString()},
         {QStringLiteral("olli"), kSidesRecipientCast, 1, QStringLiteral("2")}}));
    // Looks for Bo rather than Olli, since only Bo's row could have been left behind by a run that
    // was not undone as a whole.
    EXPECT_EQ(fixture.liveRows("tblSidesLog", "ReceipientUUID", QStringLiteral("bo")), 0);
}

}  // namespace
}  // namespace kestrin
