// The actor editor's strips by who looks at them, on a real production: the schedule's people see
// every strip without a department under each board (a department's strip only through their own
// membership), the actor sees every strip once, and the crew see their departments' strips and,
// of those without one, only the strips of a day with a call sheet. A role added or removed is one
// write announced once, and a character someone else plays is not taken over.

#include "kestrin/cast/actor_work.h"
#include "kestrin/cast/actor_changes.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/actor.h"
#include "kestrin/records/strip_character.h"
#include "support/files/strips_fixture.h"
#include "support/signal_recorder.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

// Each test starts from a cast of c1 to c3 and four strips that cross two conditions: with or
// without a department, and on day 1 or day 2 of board A. Only day 1 gets a call sheet, so each of
// the four strips stands for a different case. A change to this layout shifts the expected lists
// in the tests below.
class ActorWork : public ::testing::Test {
protected:
    void SetUp() override {
        auto& production = fixture.production();
        fixture.file().execute(
            "INSERT INTO tblActor (ActorUUID, FirstName, ActorType, TarvoSystemUserUUID, "
            "DeletedFlag) VALUES ('a1', 'Anna', 1, 'anna-account', 0)");
        // The three characters cover the cases of taking a role: c1 is already Anna's, c2 names
        // another actor key, and c3 has an empty ActorUUID and so is free.
        fixture.file().execute(
            "INSERT INTO tblCharacter (CharacterUUID, CharacterNumber, CharacterName, ActorUUID, "
            "DeletedFlag) VALUES ('c1', '1', 'ANNA', 'a1', 0), ('c2', '2', 'BEN', 'b1', 0), "
            "('c3', '3', 'CAI', '', 0)");
        camera = fixture.addDepartment(QStringLiteral("Camera"), 1);
        const QString sound = fixture.addDepartment(QStringLiteral("Sound"), 2);
        withSheet = fixture.addStrip(QStringLiteral("On a called day"))->key();
        withoutSheet = fixture.addStrip(QStringLiteral("On a quiet day"))->key();
        cameraStrip = fixture.addStrip(QStringLiteral("Camera prep"), 1, camera)->key();
        soundStrip = fixture.addStrip(QStringLiteral("Sound prep"), 1, sound)->key();
        const QString called = fixture.addDay(fixture.boardA, 1);
        const QString quiet = fixture.addDay(fixture.boardA, 2);
        fixture.place(withSheet, called, 1);
        fixture.place(cameraStrip, called, 2);
        fixture.place(withoutSheet, quiet, 1);
        fixture.place(soundStrip, quiet, 2);
        // c1 goes on all four strips, so a strip missing from a list is missing because of its
        // department or its day, not because the actor isn't in it.
        for (const QString& strip : {withSheet, withoutSheet, cameraStrip, soundStrip}) {
            test::insertRow<kestrin::StripCharacter>(production,
                                                     [&strip](kestrin::StripCharacter& row) {
                                                         row.setStripUUID(strip);
                                                         row.setCharacterUUID(QStringLiteral("c1"));
                                                     });
        }
        // The sheet is tied to day 1 through the bound key, so the day has to exist before this
        // insert. Day 2 stays without one.
        fixture.file().execute(
            "INSERT INTO tblCallSheet (CallSheetUUID, StripBoardDayUUID, DeletedFlag) VALUES "
            "('sheet', ?, 0)",
            {called});
        // Loaded last, since the actor's row has to be in the file before it can be read as a
        // record.
        actor = kestrin::getRecordForUUID<kestrin::Actor>(production, "a1");
    }

    // The strips of board A the mode shows, by title.
    QStringList titles(kestrin::ActorStripsMode mode, bool* heading = nullptr) {
        // Sections of other boards are skipped. The heading is written only when a section of
        // board A turns up; otherwise the caller's value stays as it was.
        QStringList shown;
        for (const auto& section : kestrin::actorStrips(fixture.production(), "a1", mode)) {
            if (section.board->key() != fixture.boardA) {
                continue;
            }
            if (heading) {
                *heading = section.heading;
            }
            for (const auto& strip : section.strips) {
                shown << strip->title();
            }
        }
        return shown;
    }

    test::StripsFixture fixture;
    QString camera;
    QString withSheet;
    QString withoutSheet;
    QString cameraStrip;
    QString soundStrip;
    kestrin::ActorPtr actor;
};

TEST_F(ActorWork, EachModeShowsTheStripsItsViewerMaySee) {
    auto& production = fixture.production();
    // The account is the actor's own, yet the answer is Schedule: with the fixture's first user,
    // the right to the schedule comes before being the actor.
    EXPECT_EQ(kestrin::actorStripsMode(production, *actor, QStringLiteral("anna-account")),
              kestrin::ActorStripsMode::Schedule);
    bool heading = false;
    EXPECT_EQ(titles(kestrin::ActorStripsMode::Schedule, &heading),
              (QStringList{QStringLiteral("On a called day"), QStringLiteral("On a quiet day")}));
    EXPECT_TRUE(heading);
    // The strips without a department come first, then the department strips, so the list doesn't
    // run day by day: Camera prep is on day 1 but follows the strip of day 2. The heading was true
    // before this call, so false also shows that a section of board A was found.
    EXPECT_EQ(titles(kestrin::ActorStripsMode::Own, &heading),
              (QStringList{QStringLiteral("On a called day"), QStringLiteral("On a quiet day"),
                           QStringLiteral("Camera prep"), QStringLiteral("Sound prep")}));
    EXPECT_FALSE(heading);

    const QString crew = fixture.addParticipant(QStringLiteral("Cam"), QStringLiteral("Op"));
    fixture.addMembership(crew, fixture.mainUnitUUID, camera);
    fixture.signInAs(crew);
    EXPECT_EQ(kestrin::actorStripsMode(production, *actor, QStringLiteral("cam-account")),
              kestrin::ActorStripsMode::Crew);
    EXPECT_EQ(kestrin::actorStripsMode(production, *actor, QStringLiteral("anna-account")),
              kestrin::ActorStripsMode::Own);
    // Two of the four strips drop out: the quiet day's because day 2 has no sheet, and Sound prep
    // because the membership names Camera only.
    EXPECT_EQ(titles(kestrin::ActorStripsMode::Crew),
              (QStringList{QStringLiteral("On a called day"), QStringLiteral("Camera prep")}));

    // No current user: crew mode without memberships.
    production.setCurrentUser(nullptr);
    EXPECT_EQ(kestrin::actorStripsMode(production, *actor, QString()),
              kestrin::ActorStripsMode::Crew);
    // Camera prep goes with the membership, while the strip of the called day stays because it
    // depends on the sheet alone.
    EXPECT_EQ(titles(kestrin::ActorStripsMode::Crew),
              QStringList{QStringLiteral("On a called day")});
}

TEST_F(ActorWork, RolesAreAddedAndRemovedInOneAnnouncedWrite) {
    auto& production = fixture.production();
    // Connected before the first write, so the counts below are running totals for the whole test.
    test::SignalRecorder roles(production.changes<kestrin::ActorChanges>(),
                               &kestrin::ActorChanges::characterRolesChanged);
    // BEN is played by someone else: only CAI is taken.
    EXPECT_TRUE(kestrin::addCharacterRolesForActorUUID(
        production, QStringLiteral("a1"), {QStringLiteral("c2"), QStringLiteral("c3")}));
    EXPECT_EQ(roles.count(), 1);
    // The inner query sorts the keys before they are joined, which keeps the text comparable.
    EXPECT_EQ(fixture.file().queryText(
                  "SELECT group_concat(CharacterUUID) FROM (SELECT CharacterUUID FROM tblCharacter "
                  "WHERE ActorUUID = 'a1' ORDER BY CharacterUUID)"),
              QStringLiteral("c1,c3"));
    // With c2 as the only key there is nothing left to take, so the call answers false.
    EXPECT_FALSE(kestrin::addCharacterRolesForActorUUID(production, QStringLiteral("a1"),
                                                        {QStringLiteral("c2")}));
    EXPECT_TRUE(kestrin::removeCharacterRoleForCharacterUUID(production, QStringLiteral("c1")));
    // One signal for the add and one for the removal; the refused add in between announced
    // nothing.
    EXPECT_EQ(roles.count(), 2);
    EXPECT_EQ(kestrin::actorCharacterRoles(production, QStringLiteral("a1")).size(), 1u);
    // c1 has no actor any more, so a second removal has nothing to clear and answers false.
    EXPECT_FALSE(kestrin::removeCharacterRoleForCharacterUUID(production, QStringLiteral("c1")));
}

}  // namespace
}  // namespace tarvo
