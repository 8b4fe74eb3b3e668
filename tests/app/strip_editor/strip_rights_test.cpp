// The strip rights as tables of users and strips on a real production file: the editor's rule,
// the element cell's wider one, the header boxes' narrower one, the department heading buttons
// and the crew booking buttons.

#include "app/strip_editor/strip_rights.h"

#include "kestrin/calendar/unit_role_queries.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/participant.h"
#include "support/files/strips_fixture.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

using kestrin::kUnitRoleDepartmentHead;
using kestrin::kUnitRolePaperworkPA;
using kestrin::kUnitRoleScheduleOwner;

// A file with a camera department, a scheduled and an unscheduled main scene strip, a scheduled
// main to-do, a camera strip of someone else and one of the signed-in creator, and one user of
// each kind.
class StripRightsTest : public ::testing::Test {
protected:
    // The order matters. Departments come first because strips and users take their keys, the day
    // comes before the placements on it, and the creator comes before the strip that records his
    // key as its owner. GoogleTest builds a new fixture for each test, so a test may change these
    // records without touching another.
    void SetUp() override {
        camera = f.addDepartment(QStringLiteral("Camera"), 1);
        sound = f.addDepartment(QStringLiteral("Sound"), 2);
        // A strip counts as scheduled here once it is placed on this day. The strip titled 11 gets
        // no placement, which is all that sets it apart from the one titled 10 for the schedule
        // owner and the PA.
        const QString day = f.addDay(f.boardA, 1);
        scheduledScene = f.addStrip(QStringLiteral("10"), 1);
        unscheduledScene = f.addStrip(QStringLiteral("11"), 1);
        scheduledToDo = f.addStrip(QStringLiteral("Rig"), 3);
        f.place(scheduledScene->stripUUID(), day, 1);
        f.place(scheduledToDo->stripUUID(), day, 2);
        othersCamera = f.addStrip(QStringLiteral("Cam"), 1, camera);
        // The strips of others get an owner key that belongs to none of the users below, so a
        // right found on them comes from a role, a department or owning the file. The setters
        // change only the record in memory, with no save, and the tests hand these same records to
        // the rules.
        othersCamera->setStripOwnerUUID(QStringLiteral("somebody"));
        scheduledScene->setStripOwnerUUID(QStringLiteral("somebody"));
        scheduledToDo->setStripOwnerUUID(QStringLiteral("somebody"));
        unscheduledScene->setStripOwnerUUID(QStringLiteral("somebody"));
        f.place(othersCamera->stripUUID(), day, 3);
        unownedCamera = f.addStrip(QStringLiteral("Loose"), 1, camera);
        // The empty owner key equals the empty key of the keyless user, so a rule that merely
        // compared the two would take him for the strip's owner.
        unownedCamera->setStripOwnerUUID(QString());
        keyless = std::make_shared<kestrin::Participant>();

        creator = person(QStringLiteral("Cora"), QString(), 0);
        // A to-do of the sound department that is on no day. The creator has no department and
        // role 0, so his ownership is what can give him rights on it.
        creatorsStrip = f.addStrip(QStringLiteral("Mine"), 3, sound);
        creatorsStrip->setStripOwnerUUID(creator->participantUUID());
        // Two heads with the same role in different departments show that the role alone is not
        // enough: the head's department has to match the strip's.
        head = person(QStringLiteral("Hilda"), camera, kUnitRoleDepartmentHead);
        soundHead = person(QStringLiteral("Sam"), sound, kUnitRoleDepartmentHead);
        scheduleOwner = person(QStringLiteral("Otto"), QString(), kUnitRoleScheduleOwner);
        pa = person(QStringLiteral("Paula"), QString(), kUnitRolePaperworkPA);
        crew = person(QStringLiteral("Carl"), camera, 0);
        owner = f.owner;
    }

    // Stores a participant and his membership in the main unit, then reads the participant back as
    // the record the rules receive. Callers pass 0 as the role for a member who holds none of the
    // three named ones, and an empty department for one who belongs to none.
    kestrin::ParticipantPtr person(const QString& name, const QString& department, qint64 role) {
        const QString key = f.addParticipant(name, QStringLiteral("X"), department);
        f.addMembership(key, f.mainUnitUUID, department, role);
        auto record = kestrin::getRecordForUUID<kestrin::Participant>(f.production(), key);
        // Set on the record only, without a save, so a test must pass this very record on; another
        // one read from the file need not carry the department.
        record->setPermissionsDepartmentUUID(department);
        return record;
    }

    // Declared first and so destroyed last: the records held below are released before the
    // production they belong to.
    test::StripsFixture f;
    QString camera, sound;
    kestrin::StripPtr scheduledScene, unscheduledScene, scheduledToDo, othersCamera, creatorsStrip,
        unownedCamera;
    kestrin::ParticipantPtr owner, creator, head, soundHead, scheduleOwner, pa, crew;
    // A user record without a key, who owns no strip, not even one without an owner.
    kestrin::ParticipantPtr keyless;
};

// Runs both rules over one table, so each row shows where they part. They differ in two rows, the
// schedule owner on a scheduled camera strip and the PA on a scheduled main scene strip, and there
// the cell allows what the editor refuses.
TEST_F(StripRightsTest, EditorAndElementCellRules) {
    struct Case {
        const char* what;
        kestrin::ParticipantPtr user;
        kestrin::StripPtr strip;
        bool editor;
        bool cell;
    };
    // For the PA the kind of strip and its placement both count: a scheduled to-do gives true and
    // true, a scheduled scene strip false and true, an unscheduled scene strip false and false.
    const std::vector<Case> cases = {
        {"owner, main strip", owner, scheduledScene, true, true},
        {"owner, another's camera strip", owner, othersCamera, false, false},
        {"creator, own department strip", creator, creatorsStrip, true, true},
        {"camera head, camera strip", head, othersCamera, true, true},
        {"sound head, camera strip", soundHead, othersCamera, false, false},
        {"schedule owner, scheduled main scene strip", scheduleOwner, scheduledScene, true, true},
        {"schedule owner, unscheduled scene strip", scheduleOwner, unscheduledScene, false, false},
        {"schedule owner, scheduled camera strip", scheduleOwner, othersCamera, false, true},
        {"PA, scheduled main to-do", pa, scheduledToDo, true, true},
        {"PA, scheduled main scene strip", pa, scheduledScene, false, true},
        {"PA, unscheduled scene strip", pa, unscheduledScene, false, false},
        {"crew, main strip", crew, scheduledScene, false, false},
        {"a user without a key, a camera strip without an owner", keyless, unownedCamera, false,
         false},
        {"nobody", nullptr, scheduledScene, false, false},
    };
    // Guards the keyless row: if either key were filled, the two would differ and the row would
    // pass without testing the match of empty keys.
    ASSERT_TRUE(unownedCamera->stripOwnerUUID().isEmpty() && keyless->participantUUID().isEmpty());
    for (const Case& c : cases) {
        // The row for nobody holds a null pointer, so the rule receives a null user, while the
        // strip is passed by reference and must exist. A failed expectation does not end the loop,
        // and the label tells which row it was.
        EXPECT_EQ(canManageStrip(f.production(), c.user.get(), *c.strip), c.editor) << c.what;
        EXPECT_EQ(elementCellCanManageStrip(f.production(), c.user.get(), *c.strip), c.cell)
            << c.what;
    }
    // The file owner who heads the camera department in some unit manages the camera strip.
    f.addMembership(owner->participantUUID(), f.mainUnitUUID, camera, kUnitRoleDepartmentHead);
    // The fixture's owner was not made by person(), so his department is set here as it is there.
    // This has to follow the loop, whose second row expects the owner to be refused this same
    // camera strip.
    owner->setPermissionsDepartmentUUID(camera);
    EXPECT_TRUE(canManageStrip(f.production(), owner.get(), *othersCamera));
}

// This rule takes no production, just the user and the strip. Owning the file opens a main strip
// and owning the strip opens that strip, while the roles that satisfy the editor do not help.
TEST_F(StripRightsTest, HeaderBoxesAreNarrower) {
    EXPECT_TRUE(mayChangeStripSelections(owner.get(), *scheduledScene));
    EXPECT_FALSE(mayChangeStripSelections(owner.get(), *othersCamera));
    EXPECT_TRUE(mayChangeStripSelections(creator.get(), *creatorsStrip));
    // The editor lets these manage the strip; its boxes do not.
    EXPECT_FALSE(mayChangeStripSelections(scheduleOwner.get(), *scheduledScene));
    EXPECT_FALSE(mayChangeStripSelections(head.get(), *othersCamera));
    EXPECT_FALSE(mayChangeStripSelections(nullptr, *scheduledScene));
    EXPECT_FALSE(mayChangeStripSelections(keyless.get(), *unownedCamera));
}

// The department passed is that of the heading row, not of the strip. The camera head gets both
// rights on the sound row of a camera strip, whereas a plain camera member on a main strip gets
// something on the camera row alone.
TEST_F(StripRightsTest, DepartmentHeadingButtons) {
    struct Case {
        const char* what;
        kestrin::ParticipantPtr user;
        kestrin::StripPtr strip;
        QString department;
        // Both flags are compared at once. They differ only for the camera member on the camera
        // row, {false, true}, so that row alone would reveal them being swapped.
        DepartmentCellRights rights;
    };
    const std::vector<Case> cases = {
        {"owner, main strip", owner, scheduledScene, sound, {true, true}},
        {"owner, another's camera strip", owner, othersCamera, camera, {false, false}},
        {"schedule owner, main strip", scheduleOwner, scheduledScene, sound, {true, true}},
        {"creator, own strip", creator, creatorsStrip, camera, {true, true}},
        {"camera crew, main strip, camera row", crew, scheduledScene, camera, {false, true}},
        {"camera crew, main strip, sound row", crew, scheduledScene, sound, {false, false}},
        {"camera head, camera strip", head, othersCamera, sound, {true, true}},
        {"sound head, camera strip", soundHead, othersCamera, sound, {false, false}},
        {"PA, main strip", pa, scheduledScene, sound, {false, false}},
        {"nobody", nullptr, scheduledScene, sound, {false, false}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(departmentCellRights(f.production(), c.user.get(), *c.strip, c.department),
                  c.rights)
            << c.what;
    }
}

// Booking follows neither rule above. The PA may book on the main scene strip that the editor
// refuses her, and the camera head may not book on the camera strip that the editor lets him
// manage.
TEST_F(StripRightsTest, CrewBookingRule) {
    // The unit that person() enrols everyone in. The last check repeats the schedule owner's row
    // with only the unit changed, so the refusal there comes from the unit.
    const QString unit = f.mainUnitUUID;
    struct Case {
        const char* what;
        kestrin::ParticipantPtr user;
        kestrin::StripPtr strip;
        QString department;
        bool may;
    };
    // On a main strip a head is held to his own row: the camera head gets true for camera and
    // false for sound.
    const std::vector<Case> cases = {
        {"owner, main strip", owner, scheduledScene, sound, true},
        {"schedule owner of the unit", scheduleOwner, scheduledScene, sound, true},
        {"PA of the unit", pa, scheduledScene, sound, true},
        {"camera head, camera row of a main strip", head, scheduledScene, camera, true},
        {"camera head, sound row of a main strip", head, scheduledScene, sound, false},
        {"owner, another's camera strip", owner, othersCamera, camera, false},
        {"camera head, camera strip of its own department", head, othersCamera, camera, false},
        {"creator, own department strip", creator, creatorsStrip, sound, true},
        {"crew", crew, scheduledScene, camera, false},
        {"nobody", nullptr, scheduledScene, camera, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(mayBookStripCrew(f.production(), c.user.get(), *c.strip, unit, c.department),
                  c.may)
            << c.what;
    }
    // A schedule owner of another unit may not book for this one.
    EXPECT_FALSE(mayBookStripCrew(f.production(), scheduleOwner.get(), *scheduledScene,
                                  QStringLiteral("other-unit"), sound));
}

}  // namespace
}  // namespace tarvo
