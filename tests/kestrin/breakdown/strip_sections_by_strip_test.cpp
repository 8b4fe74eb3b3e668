// The finders that read the rows of all the sections of a strip in one query give, section by
// section, the same rows in the same order as the finders of one section, on a real file whose
// rows were written out of key order, with deleted rows and sections and another strip's rows.

#include "breakdown_fixture.h"
#include "kestrin/breakdown/special_equipment_repository.h"
#include "kestrin/breakdown/strip_breakdown_writes.h"
#include "kestrin/records/element.h"
#include "kestrin/strips/strip_board_crew_repository.h"
#include "kestrin/strips/strip_board_strips.h"
#include "kestrin/strips/strip_department_element_repository.h"
#include "support/files/production_file.h"

#include <gtest/gtest.h>

namespace tarvo::test {
namespace {

using namespace kestrin;

// Each test reads the rows of strip s1 both section by section and for the whole strip, and
// compares the keys. bySection regroups the whole-strip list in the order of kLiveSections, the
// order in which the one-section finders are called, so the two key lists line up. It passes over
// rows of other sections, which is why the tests also check the size of the list. Fixed counts or
// key lists catch two reads that agree but are both wrong. The element tests share the fixture's
// rows, while the equipment and crew tests write their own after writeSections.
const QStringList kLiveSections = {QStringLiteral("d1"), QStringLiteral("d2")};

// The keys of the rows of each live section in turn, in the order the list holds them.
template <class R>
QStringList bySection(const RecordList<R>& rows) {
    // The list is walked once per section, so rows keep their order within a section whatever the
    // order of the sections in the list. A row of d3 or d4 leaves no trace here: with r4 in the
    // list its size would be 8 and not 7, but these keys would be the same.
    QStringList keys;
    for (const QString& section : kLiveSections) {
        for (const auto& row : rows) {
            if (row->stripDepartmentUUID() == section) {
                keys.append(row->key());
            }
        }
    }
    return keys;
}

// The keys `read` gives for each live section in turn (a finder of one section).
template <class R, class Read>
QStringList keysSectionBySection(ProductionFile& file, Read read) {
    QStringList keys;
    for (const QString& section : kLiveSections) {
        // A new list for each section, so keysOf sees no rows of the section before. R appears
        // only in the body and cannot be deduced, so callers name it and leave Read to the
        // compiler.
        RetainedRecords<R> rows(file.production());
        read(rows.list(), section);
        keys += keysOf(rows.list());
    }
    return keys;
}

// d2 is written before d1, so a read that follows the order of writing meets the sections in the
// reverse of kLiveSections. d3 is a deleted section of s1, and d4 is live but belongs to s2; no
// row of either may turn up in a read of s1.
void writeSections(ProductionFile& file) {
    file.execute(
        "INSERT INTO tblStripDepartment (StripDepartmentUUID, StripUUID, DepartmentUUID, "
        "DeletedFlag) VALUES ('d2', 's1', 'wardrobe', 0), ('d1', 's1', 'props', 0), "
        "('d3', 's1', 'vehicles', 1), ('d4', 's2', 'props', 0)");
}

// Holds one set of element rows for the tests of the plain, owner and user reads. GoogleTest
// builds a new fixture for each test, so what one test adds, such as the tblElement rows, is not
// there for another.
class StripSectionsByStrip : public ::testing::Test {
protected:
    StripSectionsByStrip() {
        writeSections(file);
        // Live rows in the order of writing are r9, r5, r1, r7, r0 in d1 and r2, r3 in d2, seven
        // in all. Three ways of being left out are covered: r8 is deleted itself, r4 is live in
        // the deleted section d3, and r6 is live on the other strip. By key d1 would start with
        // r0, so a read sorted by key fails.
        file.execute(
            "INSERT INTO tblStripDepartmentElement (StripDepartmentElementUUID, "
            "StripDepartmentUUID, ElementUUID, DepartmentUUID, DeletedFlag) VALUES "
            "('r9', 'd1', 'lamp', '', 0), ('r2', 'd2', 'hat', 'props', 0), "
            "('r5', 'd1', 'rope', 'props', 0), ('r1', 'd1', 'cart', '', 0), "
            "('r7', 'd1', 'boat', 'wardrobe', 0), ('r3', 'd2', 'coat', '', 0), "
            "('r8', 'd1', 'gone', '', 1), ('r4', 'd3', 'van', '', 0), "
            "('r6', 'd4', 'lamp', '', 0), ('r0', 'd1', 'bell', 'props', 0)");
    }

    // What the finder of one section gives for each live section in turn.
    QStringList perSection() {
        // Gives r9, r5, r1, r7, r0 and then r2, r3 when the finder keeps to live rows in the order
        // of writing.
        QStringList keys;
        for (const QString& section : kLiveSections) {
            RetainedRecords<StripDepartmentElement> rows(file.production());
            retainStripDepartmentElementsForStripDepartmentUUID(file.production(), rows.list(),
                                                                section);
            keys += keysOf(rows.list());
        }
        return keys;
    }

    // Members are built before the constructor's body runs, so the inserts there can already use
    // it.
    ProductionFile file;
};

TEST_F(StripSectionsByStrip, EveryRowOfTheStripAsTheSectionFindersGiveThem) {
    RetainedRecords<StripDepartmentElement> rows(file.production());
    // Only the strip's key is passed; the finder has to work out for itself that d1 and d2 are the
    // live sections.
    retainStripDepartmentElementsForStripUUIDBySection(file.production(), rows.list(),
                                                       QStringLiteral("s1"));
    EXPECT_EQ(bySection(rows.list()), perSection());
    EXPECT_EQ(rows.list().size(), 7u);
    // perSection's lists are gone by now and `rows` is the one list left, so a count of 1 means
    // the whole-strip read took each hold once and the section lists gave theirs back.
    EXPECT_EQ(rows.list().front()->userCount(), 1);
}

TEST_F(StripSectionsByStrip, TheRowsOfAnOwnerAsTheSectionFindersGiveThem) {
    // The no-owner case gives 3 rows, props gives r5, r0 and r2, wardrobe gives r7 alone, and x
    // owns nothing, so both reads must come back empty.
    for (const QString& owner :
         {QString(), QStringLiteral("props"), QStringLiteral("wardrobe"), QStringLiteral("x")}) {
        QStringList expected;
        for (const QString& section : kLiveSections) {
            RetainedRecords<StripDepartmentElement> rows(file.production());
            retainStripDepartmentElementsForStripDepartmentUUIDOwnedByDepartmentUUID(
                file.production(), rows.list(), section, owner);
            expected += keysOf(rows.list());
        }
        RetainedRecords<StripDepartmentElement> rows(file.production());
        retainStripDepartmentElementsForStripUUIDBySectionOwnedByDepartmentUUID(
            file.production(), rows.list(), QStringLiteral("s1"), owner);
        EXPECT_EQ(bySection(rows.list()), expected) << owner.toStdString();
        EXPECT_EQ(rows.list().size(), static_cast<size_t>(expected.size()));
    }
    RetainedRecords<StripDepartmentElement> rows(file.production());
    retainStripDepartmentElementsForStripUUIDBySectionOwnedByDepartmentUUID(
        file.production(), rows.list(), QStringLiteral("s1"), QString());
    // The loop above compares the finders with each other; this list fixes the answer itself. A
    // null QString as owner has to match the rows stored with an empty DepartmentUUID.
    EXPECT_EQ(bySection(rows.list()),
              (QStringList{QStringLiteral("r9"), QStringLiteral("r1"), QStringLiteral("r3")}));
}

// Whom a strip shows which element rows: the whole-strip read and the rows read for a whole board
// give, section by section, what the one-section read of the same rule gives, for a department's
// strip and a shared one, its owner and others, with and without a department of their own, and no
// user at all.
TEST_F(StripSectionsByStrip, TheRowsAUserSeesAsTheSectionRuleGivesThem) {
    // An empty stripDepartment makes a shared strip, a null user stands for nobody, and count is
    // the number of rows both reads must give over the two live sections.
    struct Case {
        const char* stripDepartment;
        const char* user;
        const char* userDepartment;
        size_t count;
    };
    // Of the seven live rows three have no department, three belong to props and one to wardrobe.
    // On the shared strip ann therefore sees 3 + 3 = 6 from props and 3 + 1 = 4 from wardrobe. On
    // the props strip the owner sees all 7 whatever the department, and ann sees none, even from
    // props.
    const std::vector<Case> cases = {
        {"", "ann", "", 3},           {"", "ann", "props", 6},   {"", "ann", "wardrobe", 4},
        {"", nullptr, "", 3},         {"props", "owner", "", 7}, {"props", "owner", "wardrobe", 7},
        {"props", "ann", "props", 0}, {"props", nullptr, "", 0},
    };
    // The strip stands at the head of board b (the boat's element is missing), for the rows read
    // for a whole board.
    file.execute(
        "INSERT INTO tblElement (ElementUUID, Title, DeletedFlag) VALUES ('lamp', 'Lamp', 0), "
        "('hat', 'Hat', 0), ('rope', 'Rope', 0), ('cart', 'Cart', 0), ('coat', 'Coat', 0), "
        "('bell', 'Bell', 0)");
    // The board's own key stands in the day column, which is what places the strip at the head; no
    // row for a day is written.
    file.execute(
        "INSERT INTO tblStripBoardDayStrip (StripBoardDayStripUUID, StripBoardDayUUID, StripUUID, "
        "DeletedFlag) VALUES ('p1', 'b', 's1', 0)");
    // Read once, before the cases, because it depends on neither user nor strip owner.
    // visibleElementRows applies the rule to these rows later, for each case.
    const auto boardRows =
        elementRowsOfStripsOnStripBoardUUID(file.production(), QStringLiteral("b"));
    for (const Case& c : cases) {
        // The strip is built in memory and never inserted. Its key leads to the rows in the file,
        // while its department and owner are what change the outcome of the rule.
        Strip strip;
        strip.setStripUUID(QStringLiteral("s1"));
        strip.setDepartmentUUID(QString::fromLatin1(c.stripDepartment));
        strip.setStripOwnerUUID(QStringLiteral("owner"));
        Participant person;
        person.setParticipantUUID(QString::fromLatin1(c.user));
        person.setPermissionsDepartmentUUID(QString::fromLatin1(c.userDepartment));
        // For a null name fromLatin1 gives a null string, so `person` can be filled in every case,
        // but the finders must get a null pointer to stand for no user.
        const Participant* user = c.user ? &person : nullptr;
        QStringList expected;
        QStringList expectedTitles;
        QStringList boardTitles;
        for (const QString& section : kLiveSections) {
            RetainedRecords<StripDepartmentElement> rows(file.production());
            retainVisibleStripDepartmentElements(file.production(), rows.list(), strip, section,
                                                 user);
            expected += keysOf(rows.list());
            for (const auto& row : rows.list()) {
                // No element is stored for r7's boat, so the lookup gives null and an empty title
                // is added in its place. The board side does the same through elementFound, which
                // keeps both title lists the same length and in step.
                const auto element =
                    getRecordForUUID<Element>(file.production(), row->elementUUID());
                expectedTitles.append(element ? element->title() : QString());
            }
            // Picking the rows by section key puts the titles in kLiveSections order, whatever
            // order the board read gives the sections in.
            for (const SectionElementRows& read : boardRows.value(QStringLiteral("s1"))) {
                if (read.stripDepartmentUUID == section) {
                    for (const ElementRowValues* row : visibleElementRows(strip, read, user)) {
                        boardTitles.append(row->elementFound ? row->elementTitle : QString());
                    }
                }
            }
        }
        RetainedRecords<StripDepartmentElement> rows(file.production());
        retainVisibleStripDepartmentElementsOfStrip(file.production(), rows.list(), strip, user);
        // Names the failing case, for example "props/none/". The check on the user is needed
        // because a std::string cannot be made from a null pointer.
        const std::string what = std::string(c.stripDepartment) + "/" + (c.user ? c.user : "none") +
                                 "/" + c.userDepartment;
        EXPECT_EQ(bySection(rows.list()), expected) << what;
        EXPECT_EQ(rows.list().size(), c.count) << what;
        // The count is checked on the one-section side too, so two reads that both lose the same
        // rows still fail.
        EXPECT_EQ(static_cast<size_t>(expected.size()), c.count) << what;
        EXPECT_EQ(boardTitles, expectedTitles) << what;
    }
    // Without a department of one's own: the shared rows, section by section.
    Strip shared;
    shared.setStripUUID(QStringLiteral("s1"));
    Participant ann;
    ann.setParticipantUUID(QStringLiteral("ann"));
    RetainedRecords<StripDepartmentElement> rows(file.production());
    retainVisibleStripDepartmentElementsOfStrip(file.production(), rows.list(), shared, &ann);
    // keysOf and not bySection, so the list's own order counts here: d1's r9 and r1 come before
    // d2's r3, although the section d2 was written first.
    EXPECT_EQ(keysOf(rows.list()),
              (QStringList{QStringLiteral("r9"), QStringLiteral("r1"), QStringLiteral("r3")}));
}

TEST(StripSectionsByStripEquipment, EveryBookingOfTheStripAsTheSectionFinderGivesThem) {
    ProductionFile file;
    writeSections(file);
    // Four bookings count: b1 and b0 in d1, b9 and b5 in d2. b2 is deleted, b3 sits in the deleted
    // section and b4 on the other strip.
    file.execute(
        "INSERT INTO tblStripDepartmentSpecialEquipment (StripDepartmentSpecialEquipmentUUID, "
        "StripDepartmentUUID, SpecialEquipmentUUID, DeletedFlag) VALUES ('b9', 'd2', 'crane', 0), "
        "('b1', 'd1', 'dolly', 0), ('b5', 'd2', 'jib', 0), ('b2', 'd1', 'gone', 1), "
        "('b3', 'd3', 'boom', 0), ('b4', 'd4', 'crane', 0), ('b0', 'd1', 'track', 0)");
    const QStringList expected = keysSectionBySection<StripDepartmentSpecialEquipment>(
        file, [&](auto& list, const QString& section) {
            retainStripDepartmentSpecialEquipmentForStripDepartmentUUID(file.production(), list,
                                                                        section);
        });
    RetainedRecords<StripDepartmentSpecialEquipment> bookings(file.production());
    retainStripDepartmentSpecialEquipmentForStripUUIDBySection(file.production(), bookings.list(),
                                                               QStringLiteral("s1"));
    EXPECT_EQ(bySection(bookings.list()), expected);
    EXPECT_EQ(bookings.list().size(), 4u);
    // Both sections hold their keys in falling order, so sorting by key would give b0, b1, b5, b9
    // and fail.
    EXPECT_EQ(expected, (QStringList{QStringLiteral("b1"), QStringLiteral("b0"),
                                     QStringLiteral("b9"), QStringLiteral("b5")}));
}

TEST(StripSectionsByStripCrew, TheBoardsCrewOfTheStripAsTheSectionFinderGivesIt) {
    ProductionFile file;
    writeSections(file);
    // Crew rows also belong to a board, so there is one more way to be left out: c6 is live in the
    // live section d1 but stands on board 'other'. Without c2, c3 and c4 as well, four of the
    // eight rows remain.
    file.execute(
        "INSERT INTO tblStripBoardStripDepartmentParticipant "
        "(StripBoardStripDepartmentParticipantUUID, StripDepartmentUUID, StripBoardUUID, "
        "ParticipantUUID, DeletedFlag) VALUES ('c9', 'd2', 'b', 'ann', 0), "
        "('c1', 'd1', 'b', 'bob', 0), ('c5', 'd2', 'b', 'cy', 0), ('c2', 'd1', 'b', 'dee', 1), "
        "('c3', 'd3', 'b', 'eve', 0), ('c4', 'd4', 'b', 'fay', 0), "
        "('c6', 'd1', 'other', 'gus', 0), ('c0', 'd1', 'b', 'hal', 0)");
    const QStringList expected = keysSectionBySection<StripBoardStripDepartmentParticipant>(
        file, [&](auto& list, const QString& section) {
            // Both finders get the same board 'b'; the section here and the strip below are the
            // only difference between the two reads.
            retainStripBoardStripDepartmentParticipantsForStripDepartmentUUIDForStripBoardUUID(
                file.production(), list, section, QStringLiteral("b"));
        });
    RetainedRecords<StripBoardStripDepartmentParticipant> crew(file.production());
    retainStripBoardStripDepartmentParticipantsForStripUUIDForStripBoardUUIDBySection(
        file.production(), crew.list(), QStringLiteral("s1"), QStringLiteral("b"));
    EXPECT_EQ(bySection(crew.list()), expected);
    EXPECT_EQ(crew.list().size(), 4u);
    EXPECT_EQ(expected, (QStringList{QStringLiteral("c1"), QStringLiteral("c0"),
                                     QStringLiteral("c9"), QStringLiteral("c5")}));
}

}  // namespace
}  // namespace tarvo::test
