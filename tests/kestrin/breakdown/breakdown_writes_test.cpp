// Breakdown writes on real files: sections added to a strip or taken off it, a strip's breakdown
// copied, a character or an extra taken off a strip, an element row edited with its element, an
// element renamed, an element's default department carried onto its strips, and elements added to
// a set.
// Each is announced once after its commit; a write refused part-way leaves the file and the
// records in memory as they were and announces nothing.

#include "kestrin/breakdown/breakdown_changes.h"
#include "kestrin/breakdown/element_additions.h"
#include "kestrin/breakdown/strip_breakdown_writes.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/element.h"
#include "kestrin/records/strip_character.h"
#include "kestrin/records/strip_department.h"
#include "kestrin/records/strip_extra.h"
#include "kestrin/strips/strip_changes.h"

#include "breakdown_fixture.h"
#include "support/announcement_log.h"
#include "support/files/refused_writes.h"
#include "support/signal_recorder.h"

#include <gtest/gtest.h>
#include <functional>

namespace tarvo::test {
namespace {

using namespace kestrin;

// Runs the operation in a unit of work as a view does: commit, or roll back on failure.
bool run(BreakdownFixture& f, const std::function<bool(UnitOfWork&)>& operation) {
    // The tests go through this one path, so an operation only has to return false to be undone.
    UnitOfWork work(f.production());
    // The commit is tried only when the operation succeeded. A failed commit takes the same way
    // out as a failed operation, so both end in a rollback.
    if (!operation(work) || !work.commit()) {
        work.rollback();
        return false;
    }
    return true;
}

// What a unit announced, in order: its posts, and each typed change by its name and key
// ("stripChanged <key>").
struct Announced : AnnouncementLog {
    // Must be constructed before the unit of work it watches, since a signal sent before follow()
    // connects is not logged. The names given here are the first words of the log entries, so the
    // expected lists in the tests have to spell them the same way.
    explicit Announced(Production& production) {
        auto& strips = production.changes<StripChanges>();
        follow(strips, &StripChanges::stripChanged, QStringLiteral("stripChanged"));
        follow(strips, &StripChanges::characterStripsChanged,
               QStringLiteral("characterStripsChanged"));
        follow(strips, &StripChanges::extrasRolesChanged, QStringLiteral("extrasRolesChanged"));
        auto& breakdown = production.changes<BreakdownChanges>();
        follow(breakdown, &BreakdownChanges::stripDepartmentsChanged,
               QStringLiteral("stripDepartmentsChanged"));
        follow(breakdown, &BreakdownChanges::elementTitleChanged,
               QStringLiteral("elementTitleChanged"));
        follow(breakdown, &BreakdownChanges::sceneLocationElementsChanged,
               QStringLiteral("sceneLocationElementsChanged"));
        follow(breakdown, &BreakdownChanges::stripCharacterElementsChanged,
               QStringLiteral("stripCharacterElementsChanged"));
    }
};

// Builds the entry as the log writes it: name, one space, key. The space stays when the key is
// empty, which is why some expected entries end in a space.
QString stripChanged(const StripPtr& strip) {
    return QStringLiteral("stripChanged ") + strip->key();
}

// Adds no condition of its own, so the SQL passed in has to carry the DeletedFlag = 0 test.
qint64 liveRows(BreakdownFixture& f, const char* sql, const QStringList& values = {}) {
    return f.count(sql, values);
}

TEST(AddStripDepartmentsTest, SectionsFollowTheLastOrderAndAreAnnouncedOnceAfterTheCommit) {
    BreakdownFixture f;
    const auto strip = f.addStrip(QStringLiteral("1"));
    Announced announced(f.production());
    ASSERT_TRUE(run(f, [&](UnitOfWork& work) {
        // The 3 is the last sort order in use, so the new sections get 4 and 5 in the order of the
        // list.
        const bool added =
            addStripDepartments(f.production(), strip, {f.props, f.wardrobe}, 3, work);
        // Still inside the unit: run() commits only after this lambda returns, so an entry here
        // would mean an announcement before the commit.
        EXPECT_TRUE(announced.order().isEmpty());
        return added;
    }));
    // Each half of the OR ties one department to one order. Sections added in the wrong order
    // would give 0, where a plain count would still give 2.
    EXPECT_EQ(liveRows(f,
                       "SELECT COUNT(*) FROM tblStripDepartment WHERE StripUUID = ? AND "
                       "DeletedFlag = 0 AND ((DepartmentUUID = ? AND SortOrder = 4) OR "
                       "(DepartmentUUID = ? AND SortOrder = 5))",
                       {strip->key(), f.props, f.wardrobe}),
              2);
    // Two sections were added, yet each signal appears once. The section signal carries an empty
    // key, hence the space at its end.
    EXPECT_EQ(announced.order(),
              (QStringList{stripChanged(strip), QStringLiteral("stripDepartmentsChanged ")}));
}

// Three bookings of one hat mark the limits of the removal: Anna's on this strip goes, while the
// one without a character here and Anna's on the other strip stay.
TEST(RemoveCharacterFromStripTest, TheCharacterLeavesWithItsRowsOnlyThere) {
    BreakdownFixture f;
    const auto strip = f.addStrip(QStringLiteral("1"));
    const auto other = f.addStrip(QStringLiteral("2"));
    const QString anna = f.addCharacter(QStringLiteral("1"), QStringLiteral("ANNA"));
    const QString hat = f.addElement(QStringLiteral("Hat"));
    const QString onStrip = f.standOnStrip(anna, strip->key());
    const QString annasHat = f.book(strip->key(), f.props, hat, anna);
    const QString sharedHat = f.book(strip->key(), f.props, hat);
    const QString elsewhere = f.book(other->key(), f.props, hat, anna);
    const auto row = getRecordForUUID<StripCharacter>(f.production(), onStrip);
    // Both recorders are connected after the setup and before the unit, so they hold only what the
    // removal sends.
    SignalRecorder spy(f.production().changes<StripChanges>(),
                       &StripChanges::characterStripsChanged);
    SignalRecorder changed(f.production().changes<StripChanges>(), &StripChanges::stripChanged);
    ASSERT_TRUE(run(f, [&](UnitOfWork& work) {
        return removeCharacterFromStrip(f.production(), strip, row, work);
    }));
    // Removing marks the row as deleted and keeps it in the file, so the checks read the flag and
    // do not count rows.
    EXPECT_EQ(f.deletedFlag("tblStripCharacter", onStrip), 1);
    EXPECT_EQ(f.deletedFlag("tblStripDepartmentElement", annasHat), 1);
    EXPECT_EQ(f.deletedFlag("tblStripDepartmentElement", sharedHat), 0);
    EXPECT_EQ(f.deletedFlag("tblStripDepartmentElement", elsewhere), 0);
    EXPECT_EQ(spy.count(), 1);
    // Comparing with a list of one key checks the number of signals as well as the strip they
    // name.
    EXPECT_EQ(changed.firstArguments(), std::vector<QString>{strip->key()});
    EXPECT_EQ(spy.firstArguments().front(), anna);
}

// Live rows of an element in a strip's sections of a department.
const char* const kBookedOnStrip =
    "SELECT COUNT(*) FROM tblStripDepartmentElement e JOIN tblStripDepartment d ON "
    "d.StripDepartmentUUID = e.StripDepartmentUUID WHERE d.StripUUID = ? AND "
    "d.DepartmentUUID = ? AND e.ElementUUID = ? AND e.DeletedFlag = 0 AND d.DeletedFlag = 0";

// The current user copies the source's breakdown onto the target, as the breakdown pane does.
bool copyBreakdown(BreakdownFixture& f, const Strip& target, const Strip& source) {
    // The user is dereferenced, so the production must have a current user before this is called.
    return run(f, [&](UnitOfWork& work) {
        return copyStripBreakdown(f.production(), target, source, *f.production().currentUser(),
                                  work);
    });
}

// A source strip holding a hat in its props, and a target strip; a coat besides.
class CopyStripBreakdownTest : public ::testing::Test {
protected:
    // The body runs after the member initializers below, so the strips and the hat already exist
    // when the booking is made.
    CopyStripBreakdownTest() { f.book(source->key(), f.props, hat); }

    // Has to stay the first member: members are initialized in the order of declaration, and the
    // strips and elements below are made through it.
    BreakdownFixture f;
    const StripPtr source = f.addStrip(QStringLiteral("1"));
    const StripPtr target = f.addStrip(QStringLiteral("2"));
    const QString hat = f.addElement(QStringLiteral("Hat"));
    const QString coat = f.addElement(QStringLiteral("Coat"));
};

// The target starts with the hat in its props and nothing in wardrobe. The copy must skip the
// first and make the section for the second.
TEST_F(CopyStripBreakdownTest, RowsTheTargetLacksAreCopiedIntoItsSections) {
    f.book(source->key(), f.wardrobe, coat);
    f.book(target->key(), f.props, hat);
    ASSERT_TRUE(copyBreakdown(f, *target, *source));
    // Still 1: the hat the target already held was not booked again.
    EXPECT_EQ(liveRows(f, kBookedOnStrip, {target->key(), f.props, hat}), 1);
    // The count joins the section, so 1 also shows that a live wardrobe section now stands on the
    // target.
    EXPECT_EQ(liveRows(f, kBookedOnStrip, {target->key(), f.wardrobe, coat}), 1);
}

// Live sections of a strip for a department.
const char* const kSectionsOfStrip =
    "SELECT COUNT(*) FROM tblStripDepartment WHERE StripUUID = ? AND DepartmentUUID = ? AND "
    "DeletedFlag = 0";

// A source with two sections of one department copies into one section on the target: with two,
// adding an element the strip holds already in that department would find one section of them
// and book the element a second time when it stood in the other.
TEST_F(CopyStripBreakdownTest, TwoSourceSectionsOfOneDepartmentFillOneSection) {
    // The owner "camera" does not match the section made in the constructor, so sectionFor adds a
    // second props section and the coat goes there while the hat stays in the first.
    f.file().execute(
        "INSERT INTO tblStripDepartmentElement (StripDepartmentElementUUID, "
        "StripDepartmentUUID, ElementUUID) VALUES ('coat', ?, ?)",
        {f.sectionFor(source->key(), f.props, QStringLiteral("camera")), coat});
    // Checks the setup itself: with a single source section the test would pass without trying the
    // merging.
    ASSERT_EQ(f.count(kSectionsOfStrip, {source->key(), f.props}), 2);
    ASSERT_TRUE(copyBreakdown(f, *target, *source));
    EXPECT_EQ(f.count(kSectionsOfStrip, {target->key(), f.props}), 1);

    // Asks for the two elements the target has just received, in the same department, so nothing
    // new should be booked.
    ElementsToAdd request;
    request.stripUUID = target->key();
    request.elementUUIDs = {hat, coat};
    request.departmentUUIDs = {f.props};
    request.stamps = {f.production().currentUser()->participantUUID(), QString()};
    // Having nothing to add counts as success, so the operation must still return true and be
    // committed.
    ASSERT_TRUE(run(f, [&](UnitOfWork& work) {
        return addElementsToBreakdown(f.production(), request, work);
    }));
    // A 2 for either element would mean that the addition missed a booking the copy had made.
    EXPECT_EQ(liveRows(f, kBookedOnStrip, {target->key(), f.props, hat}), 1);
    EXPECT_EQ(liveRows(f, kBookedOnStrip, {target->key(), f.props, coat}), 1);
}

// An element held in both source sections of one department is copied once into the target's one
// section: the second source finds the copy the first made.
TEST_F(CopyStripBreakdownTest, AnElementInBothSourceSectionsOfADepartmentIsCopiedOnce) {
    // Books the same hat again in a second props section with another owner, so the source holds
    // it twice in one department.
    f.file().execute(
        "INSERT INTO tblStripDepartmentElement (StripDepartmentElementUUID, "
        "StripDepartmentUUID, ElementUUID) VALUES ('hat2', ?, ?)",
        {f.sectionFor(source->key(), f.props, QStringLiteral("camera")), hat});
    ASSERT_EQ(f.count(kSectionsOfStrip, {source->key(), f.props}), 2);
    ASSERT_TRUE(copyBreakdown(f, *target, *source));
    EXPECT_EQ(f.count(kSectionsOfStrip, {target->key(), f.props}), 1);
    // The count spans the target's live props sections, so a second copy would show in whichever
    // of them it stood.
    EXPECT_EQ(liveRows(f, kBookedOnStrip, {target->key(), f.props, hat}), 1);
}

// The first strip holds the hat in props only, the second in props and wardrobe, so the addition
// has one booking to make and one to leave alone.
TEST(ElementDefaultDepartmentTest, AddedOntoEveryStripOfTheElementAndTakenOffAgain) {
    BreakdownFixture f;
    const auto first = f.addStrip(QStringLiteral("1"));
    const auto second = f.addStrip(QStringLiteral("2"));
    const QString hat = f.addElement(QStringLiteral("Hat"));
    f.book(first->key(), f.props, hat);
    f.book(second->key(), f.props, hat);
    f.book(second->key(), f.wardrobe, hat);  // held already: not booked twice
    // Names no strip, so it counts the element's live rows in a department over the whole file.
    const char* wardrobeRows =
        "SELECT COUNT(*) FROM tblStripDepartmentElement e JOIN tblStripDepartment d ON "
        "d.StripDepartmentUUID = e.StripDepartmentUUID WHERE d.DepartmentUUID = ? AND "
        "e.ElementUUID = ? AND e.DeletedFlag = 0 AND d.DeletedFlag = 0";
    ASSERT_TRUE(run(f, [&](UnitOfWork& work) {
        return addElementToDepartmentOnStrips(f.production(), hat, f.wardrobe,
                                              *f.production().currentUser(), work);
    }));
    // One row is new on the first strip and one was on the second from the start; booking twice
    // there would give 3.
    EXPECT_EQ(liveRows(f, wardrobeRows, {f.wardrobe, hat}), 2);
    ASSERT_TRUE(run(f, [&](UnitOfWork& work) {
        return removeElementFromDepartmentOnStrips(f.production(), hat, f.wardrobe, work);
    }));
    // The wardrobe row booked by hand in the setup goes too, so the removal is not limited to rows
    // the addition made.
    EXPECT_EQ(liveRows(f, wardrobeRows, {f.wardrobe, hat}), 0);
    // Taking the hat out of wardrobe leaves its props booking on both strips.
    EXPECT_EQ(liveRows(f, wardrobeRows, {f.props, hat}), 2);
}

TEST(AddElementsToBreakdownTest, AnExistingElementOfASetReachesItsStripsAnnouncedOnce) {
    BreakdownFixture f;
    const QString set = f.addSet(QStringLiteral("Kitchen"));
    const auto strip = f.addStrip(QStringLiteral("1"));
    // This link is how the set reaches the strip: the scene plays in the set and is placed on the
    // strip, while the request below names only the set.
    f.linkScene(strip->key(), f.addScene(QStringLiteral("1"), 1, set), 1);
    f.sectionFor(strip->key(), f.props);
    const QString hat = f.addElement(QStringLiteral("Hat"));
    ElementsToAdd request;
    request.sceneLocationUUID = set;
    request.elementUUIDs = {hat};
    // The first title must be stored without the spaces round it. The second is blank and must not
    // make an element, so the request stands for two elements, not three.
    request.newTitles = {QStringLiteral(" Coat "), QStringLiteral(" ")};
    request.departmentUUIDs = {f.props};
    request.notes = QStringLiteral("two");
    request.stamps = {f.production().currentUser()->participantUUID(), QString()};
    // Connected after the setup, so rows added by the fixture are not counted.
    SignalRecorder spy(f.production().changes<BreakdownChanges>(),
                       &BreakdownChanges::sceneLocationElementsChanged);
    ASSERT_TRUE(run(f, [&](UnitOfWork& work) {
        return addElementsToBreakdown(f.production(), request, work);
    }));
    // Two rows: the existing Hat and the new Coat, each tied to the set under props.
    EXPECT_EQ(liveRows(f,
                       "SELECT COUNT(*) FROM tblSceneLocationElementDepartment WHERE "
                       "SceneLocationUUID = ? AND DepartmentUUID = ? AND DeletedFlag = 0",
                       {set, f.props}),
              2);
    // Matches the exact text 'Coat', so a title kept as " Coat " would count as 0.
    EXPECT_EQ(
        liveRows(f, "SELECT COUNT(*) FROM tblElement WHERE Title = 'Coat' AND DeletedFlag = 0"), 1);
    // The notes of the request mark its strip rows: both elements reached the strip, and each row
    // carries the text.
    EXPECT_EQ(liveRows(f,
                       "SELECT COUNT(*) FROM tblStripDepartmentElement WHERE Notes = 'two' AND "
                       "DeletedFlag = 0"),
              2);
    // Only the existing element's new row is announced.
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.firstArguments(), std::vector<QString>{set});
}

// Creates the trigger, then runs the operation as a view does: it fails, and nothing is announced.
void expectRefused(BreakdownFixture& f, const char* trigger,
                   const std::function<bool(UnitOfWork&)>& operation) {
    // The trigger is created here, after the caller's setup, because the fixture writes to the
    // same tables and would be refused as well.
    f.file().execute(trigger);
    // Constructed after the setup too, so an empty log speaks only for the refused unit.
    Announced announced(f.production());
    EXPECT_FALSE(run(f, operation));
    EXPECT_TRUE(announced.order().isEmpty());
}

TEST(BreakdownWritesFailureTest, SectionsRefusedAtTheSecondLeaveNone) {
    BreakdownFixture f;
    const auto strip = f.addStrip(QStringLiteral("1"));
    // The condition lets the first insert through while the table is empty and refuses the second.
    // In SQLite, RAISE(ABORT) undoes only the failing statement, so the first section stays in the
    // open transaction until run() rolls it back.
    expectRefused(
        f,
        "CREATE TRIGGER refuse BEFORE INSERT ON tblStripDepartment WHEN "
        "(SELECT COUNT(*) FROM tblStripDepartment) > 0 BEGIN "
        "SELECT RAISE(ABORT, 'refused'); END",
        [&](UnitOfWork& work) {
            return addStripDepartments(f.production(), strip, {f.props, f.wardrobe}, 0, work);
        });
    // Counts without a DeletedFlag condition: the first section must be gone from the file, not
    // merely marked as deleted.
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripDepartment"), 0);
}

TEST(BreakdownWritesFailureTest, ACharacterWhoseRowsAreRefusedStaysOnTheStrip) {
    BreakdownFixture f;
    const auto strip = f.addStrip(QStringLiteral("1"));
    const QString anna = f.addCharacter(QStringLiteral("1"), QStringLiteral("ANNA"));
    const QString hat = f.book(strip->key(), f.props, f.addElement(QStringLiteral("Hat")), anna);
    RetainedRecords<StripCharacter> row(f.production());
    // The record is held in a list for the whole test, so its state in memory can still be read
    // after the rollback.
    row.list().push_back(
        retainRecordForUUID<StripCharacter>(f.production(), f.standOnStrip(anna, strip->key())));
    // Only updates of the element rows are refused; the character's own row could be written. Its
    // flag must still be 0 at the end, whichever of the two is written first.
    expectRefused(f,
                  "CREATE TRIGGER refuse BEFORE UPDATE ON tblStripDepartmentElement BEGIN "
                  "SELECT RAISE(ABORT, 'refused'); END",
                  [&](UnitOfWork& work) {
                      return removeCharacterFromStrip(f.production(), strip, row.front(), work);
                  });
    EXPECT_EQ(f.deletedFlag("tblStripCharacter", row.front()->key()), 0);
    // The rollback has to reset the object as well as the file, or a view holding this record
    // would show the character as removed.
    EXPECT_EQ(row.front()->deletedFlag(), 0);
    EXPECT_EQ(f.deletedFlag("tblStripDepartmentElement", hat), 0);
}

// The edit touches two tables: the new title belongs to the element, the notes to the booked row.
// Refusing only the row shows whether the element's change is taken back with it.
TEST(BreakdownWritesFailureTest, AnEditRefusedAtTheRowLeavesItsElementAsStored) {
    BreakdownFixture f;
    const QString hatKey = f.addElement(QStringLiteral("Hat"));
    RetainedRecords<Element> hat(f.production());
    // Keeps the element's record in memory during the edit, so the title can be checked there as
    // well as in the file.
    hat.list().push_back(retainRecordForUUID<Element>(f.production(), hatKey));
    const auto row = getRecordForUUID<StripDepartmentElement>(
        f.production(), f.book(f.addStrip(QStringLiteral("1"))->key(), f.props, hatKey));
    expectRefused(f,
                  "CREATE TRIGGER refuse BEFORE UPDATE ON tblStripDepartmentElement BEGIN "
                  "SELECT RAISE(ABORT, 'refused'); END",
                  [&](UnitOfWork& work) {
                      const StripElementEdit edit{QStringLiteral("Cap"), QStringLiteral("red"),
                                                  QStringLiteral("note"), std::nullopt};
                      return editStripElement(f.production(), row, edit, work);
                  });
    // One 'Hat' in the file shows that "Cap" was not stored.
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblElement WHERE Title = 'Hat'"), 1);
    EXPECT_EQ(hat.front()->title(), QStringLiteral("Hat"));
    // The note set on the row by the refused edit must be gone from the object too.
    EXPECT_TRUE(row->notes().isEmpty());
}

TEST(BreakdownWritesFailureTest, ElementsWhoseStripRowIsRefusedLeaveTheSetAsItWas) {
    BreakdownFixture f;
    const QString set = f.addSet(QStringLiteral("Kitchen"));
    const auto strip = f.addStrip(QStringLiteral("1"));
    f.linkScene(strip->key(), f.addScene(QStringLiteral("1"), 1, set), 1);
    // Gives the strip a props section for the elements to go into, so the request comes to insert
    // a strip row and meets the trigger.
    f.sectionFor(strip->key(), f.props);
    ElementsToAdd request;
    request.sceneLocationUUID = set;
    request.elementUUIDs = {f.addElement(QStringLiteral("Hat"))};
    request.newTitles = {QStringLiteral("Coat")};
    request.departmentUUIDs = {f.props};
    // The trigger refuses the strip rows, while the checks look at the set's rows and at the new
    // element. Whatever was written to those tables earlier in the unit has to be undone.
    expectRefused(
        f,
        "CREATE TRIGGER refuse BEFORE INSERT ON tblStripDepartmentElement BEGIN "
        "SELECT RAISE(ABORT, 'refused'); END",
        [&](UnitOfWork& work) { return addElementsToBreakdown(f.production(), request, work); });
    // The table was empty before, so the total must be 0 again, deleted rows included.
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblSceneLocationElementDepartment"), 0);
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblElement WHERE Title = 'Coat'"), 0);
}

// The three single-row removals and the rename: each is written, announced once after its commit
// with the strip (or element) as sender; refused (a trigger on its first write, or a read-only
// file), the file and the record in memory stay as they were and nothing is announced.
TEST(SingleBreakdownWritesTest, WrittenAndAnnouncedAfterCommitOrRefusedWithNothingChanged) {
    BreakdownFixture f;
    const auto strip = f.addStrip(QStringLiteral("1"));
    const QString hat = f.addElement(QStringLiteral("Hat"));
    // These two locals are keys of sections on the strip, not the departments f.props and
    // f.wardrobe they are made for.
    const QString props = f.sectionFor(strip->key(), f.props);
    // Not part of any operation below; it is there to show that removing the props section leaves
    // its neighbour alone.
    const QString wardrobe = f.sectionFor(strip->key(), f.wardrobe);
    const QString booked = f.book(strip->key(), f.props, hat);
    // The section, and the element below, are held as records because the cases check the objects
    // in memory as well as the file.
    RetainedRecords<StripDepartment> section(f.production());
    section.list().push_back(retainRecordForUUID<StripDepartment>(f.production(), props));
    auto extra = std::make_shared<StripExtra>();
    extra->setStripUUID(strip->key());
    extra->setExtraTypeUUID(QStringLiteral("crowd"));
    extra->setQuantityRequired(10);
    ASSERT_TRUE(extra->insertIntoDatabase(f.production(), true));
    RetainedRecords<Element> element(f.production());
    element.list().push_back(retainRecordForUUID<Element>(f.production(), hat));

    // One row of the table: the operation, the trigger that stops it, the exact log expected after
    // success, and a check of the state that is told which of the two outcomes to expect.
    struct Case {
        const char* name;
        const char* refuse;  // a trigger on the operation's first write
        std::function<bool(UnitOfWork&)> operation;
        QStringList announced;
        std::function<void(bool written)> expectFile;
    };
    // The lambdas capture the locals above by reference, so they act on the same records in the
    // refused and in the successful runs.
    const Case cases[] = {
        {"section",
         "CREATE TRIGGER refuse BEFORE UPDATE ON tblStripDepartmentElement BEGIN "
         "SELECT RAISE(ABORT, 'refused'); END",
         [&](UnitOfWork& work) {
             // The booked row goes with its section. The trigger above sits on the rows and not on
             // the section, so a refusal there must also leave the section live.
             return removeStripDepartment(f.production(), strip, section.front(), work);
         },
         {stripChanged(strip), "stripDepartmentsChanged " + strip->key()},
         [&](bool written) {
             EXPECT_EQ(f.deletedFlag("tblStripDepartment", props), written ? 1 : 0);
             EXPECT_EQ(f.deletedFlag("tblStripDepartmentElement", booked), written ? 1 : 0);
             EXPECT_EQ(f.deletedFlag("tblStripDepartment", wardrobe), 0);
             // The record in memory is checked only after a refusal; for a successful removal this
             // case looks at the file alone.
             if (!written) {
                 EXPECT_EQ(section.front()->deletedFlag(), 0);
             }
         }},
        {"extra",
         "CREATE TRIGGER refuse BEFORE UPDATE ON tblStripExtra BEGIN "
         "SELECT RAISE(ABORT, 'refused'); END",
         [&](UnitOfWork& work) { return removeStripExtra(f.production(), strip, extra, work); },
         {stripChanged(strip), QStringLiteral("extrasRolesChanged")},
         [&](bool written) {
             // The same value is expected in the file and in the object, so the two cannot drift
             // apart in either outcome.
             EXPECT_EQ(f.deletedFlag("tblStripExtra", extra->key()), written ? 1 : 0);
             EXPECT_EQ(extra->deletedFlag(), written ? 1 : 0);
         }},
        {"rename",
         "CREATE TRIGGER refuse BEFORE UPDATE ON tblElement BEGIN "
         "SELECT RAISE(ABORT, 'refused'); END",
         [&](UnitOfWork& work) {
             return renameElement(f.production(), element.front(), QStringLiteral("Cap"), work);
         },
         {"elementTitleChanged " + hat},
         [&](bool written) {
             // Both outcomes are checked by one count: the title expected must be held by exactly
             // one element, "Cap" after the rename and "Hat" after a refusal.
             const QString title = written ? QStringLiteral("Cap") : QStringLiteral("Hat");
             EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblElement WHERE Title = ?", {title}), 1);
             EXPECT_EQ(element.front()->title(), title);
         }},
    };
    // The refused runs come first and the successful one last, on the same records. Success
    // therefore also shows that a refusal leaves the records fit for another try.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The body runs anew for each kind of refusal, with a new log each time. By the time this
        // returns the file has to take writes again, or the successful run below fails.
        forEachRefusedWrite(f.file(), c.refuse, [&] {
            Announced announced(f.production());
            EXPECT_FALSE(run(f, c.operation));
            EXPECT_TRUE(announced.order().isEmpty());
            // Passing false asks for the state before the operation, so it must hold after every
            // refused run and not just after the last.
            c.expectFile(false);
        });
        // A separate log, made after the refusals, so the comparison below sees only the
        // successful run.
        Announced announced(f.production());
        ASSERT_TRUE(run(f, [&](UnitOfWork& work) {
            const bool written = c.operation(work);
            // Checked after the writes and before run() commits, so an announcement sent too early
            // is caught here.
            EXPECT_TRUE(announced.order().isEmpty());
            return written;
        }));
        // Compares whole lists: a missing, repeated or misplaced announcement fails the case.
        EXPECT_EQ(announced.order(), c.announced);
        c.expectFile(true);
    }
}

}  // namespace
}  // namespace tarvo::test
