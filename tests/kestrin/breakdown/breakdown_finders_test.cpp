// Breakdown finders on a real file: sections by owner department, element rows by character, a
// character's own elements in department and title order, and element selections of a paragraph.

#include "kestrin/breakdown/character_element_department_repository.h"
#include "kestrin/breakdown/element_script_part_repository.h"
#include "kestrin/breakdown/strip_department_finders.h"
#include "kestrin/strips/strip_department_element_repository.h"

#include "kestrin/core/merge_sort.h"
#include "support/files/production_file.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

// GoogleTest builds a new fixture object for each test, so each starts with its own production
// file holding just the rows of SetUp and may reuse keys such as 'mine' or 'ann'.
class BreakdownFindersTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(file.isOpen());
        // The sort orders run against the alphabet: Wardrobe (1) comes before Props (2), so a sort
        // by department title would give a different result.
        file.execute(
            "INSERT INTO tblDepartment (DepartmentUUID, Title, SortOrder) VALUES "
            "('props', 'Props', 2), ('wardrobe', 'Wardrobe', 1)");
        // 'hat' and 'HAT' are two elements whose titles differ only in case, which gives the sorts
        // below a tie to deal with.
        file.execute(
            "INSERT INTO tblElement (ElementUUID, Title) VALUES ('hat', 'hat'), "
            "('coat', 'Coat'), ('cup', 'Cup'), ('HAT', 'HAT')");
    }

    // Reduces a list to its keys in list order, so one comparison checks both which records were
    // found and how they were sorted.
    template <class R>
    static QStringList keysOf(const RecordList<R>& records) {
        QStringList keys;
        for (const auto& record : records) {
            keys << record->key();
        }
        return keys;
    }

    tarvo::test::ProductionFile file;
};

TEST_F(BreakdownFindersTest, SectionsByOwnerAndRowsByCharacter) {
    // Both sections stand on the same strip and differ only in owner, so the owner condition alone
    // must drop 'theirs'.
    file.execute(
        "INSERT INTO tblStripDepartment (StripDepartmentUUID, StripUUID, "
        "StripDepartmentOwnerDepartmentUUID) VALUES ('mine', 'scene', 'art'), "
        "('theirs', 'scene', 'sound')");
    RetainedRecords<StripDepartment> sections(file.production());
    retainStripDepartmentsForStripUUIDOwnerDepartmentUUID(file.production(), sections.list(),
                                                          "scene", "art");
    EXPECT_EQ(keysOf(sections.list()), QStringList{"mine"});

    // Row 'b' fails on the character and 'c' on the section, so only 'a' meets both conditions of
    // the first finder.
    file.execute(
        "INSERT INTO tblStripDepartmentElement (StripDepartmentElementUUID, "
        "StripDepartmentUUID, CharacterUUID, ElementUUID) VALUES ('a', 'mine', 'ann', "
        "'hat'), ('b', 'mine', 'bob', 'cup'), ('c', 'theirs', 'ann', 'coat')");
    RetainedRecords<StripDepartmentElement> rows(file.production());
    retainStripDepartmentElementsForStripDepartmentUUIDForCharacterUUID(file.production(),
                                                                        rows.list(), "mine", "ann");
    EXPECT_EQ(keysOf(rows.list()), QStringList{"a"});
    // Without the section condition ann has two rows, 'a' (hat) and 'c' (Coat). They went in as a,
    // c, and the sort by title must turn them round.
    RetainedRecords<StripDepartmentElement> ofAnn(file.production());
    retainStripDepartmentElementsForCharacterUUID(file.production(), ofAnn.list(), "ann");
    sortByElementTitle(ofAnn.list());
    EXPECT_EQ(keysOf(ofAnn.list()), (QStringList{"c", "a"}));
}

// Sorting a section's rows with their titles read once: no element (no title) first, case
// ignored, rows of equal titles as they came.
TEST_F(BreakdownFindersTest, RowsSortedByElementTitleReadOnce) {
    // Element 'gone' has no row in tblElement, so r4 stands for a row without a title.
    file.execute(
        "INSERT INTO tblStripDepartmentElement (StripDepartmentElementUUID, "
        "StripDepartmentUUID, ElementUUID) VALUES ('r1', 'mine', 'HAT'), ('r2', 'mine', 'cup'), "
        "('r3', 'mine', 'hat'), ('r4', 'mine', 'gone'), ('r5', 'mine', 'coat'), "
        "('r6', 'mine', 'HAT')");
    RetainedRecords<StripDepartmentElement> once(file.production());
    retainStripDepartmentElementsForStripDepartmentUUID(file.production(), once.list(), "mine");
    sortByElementTitle(once.list());
    // r4 has no title, then come Coat (r5) and Cup (r2). HAT, hat and HAT count as equal, so r1,
    // r3 and r6 must keep the order in which the finder gave them.
    EXPECT_EQ(keysOf(once.list()), (QStringList{"r4", "r5", "r2", "r1", "r3", "r6"}));
}

TEST_F(BreakdownFindersTest, OwnElementsByDepartmentThenTitle) {
    // Each row takes the key of its element, so the expected lists below can be read as elements.
    file.execute(
        "INSERT INTO tblCharacterElementDepartment (CharacterElementDepartmentUUID, "
        "CharacterUUID, DepartmentUUID, ElementUUID) VALUES ('cup', 'ann', 'props', "
        "'cup'), ('hat', 'ann', 'wardrobe', 'hat'), ('coat', 'ann', 'wardrobe', 'coat'), "
        "('HAT', 'ann', 'wardrobe', 'HAT')");
    RetainedRecords<CharacterElementDepartment> rows(file.production());
    retainCharacterElementDepartmentsForCharacterUUID(file.production(), rows.list(), "ann");
    sortWithComparison(rows.list(), sortByDepartmentSortOrderElementTitle);
    // Wardrobe sorts first, and in it Coat comes before both hats. The hats tie, so their order is
    // left out of the check.
    EXPECT_EQ(keysOf(rows.list()).mid(0, 1), QStringList{"coat"});
    // By title alone Cup would come before the hats; standing last shows that the department order
    // outweighs the title.
    EXPECT_EQ(keysOf(rows.list()).last(), QStringLiteral("cup"));
    // Positions 1 and 2 hold the two hats. Zero shows that the comparison ignores case and does
    // not fall back on the key to break a tie.
    EXPECT_EQ(sortByDepartmentSortOrderElementTitle(*rows[1], *rows[2]), 0);  // hat and HAT
}

TEST_F(BreakdownFindersTest, ElementSelectionsOfAParagraph) {
    // Each unwanted row fails one condition only: 'gone' is on the paragraph but deleted,
    // 'elsewhere' is live but on paragraph 'q'.
    file.execute(
        "INSERT INTO tblElementScriptPart (ElementScriptPartUUID, ScriptPartUUID, "
        "DeletedFlag) VALUES ('live', 'p', 0), ('gone', 'p', 1), ('elsewhere', 'q', 0)");
    RetainedRecords<ElementScriptPart> selections(file.production());
    retainElementScriptPartsForScriptPartUUID(file.production(), selections.list(), "p");
    EXPECT_EQ(keysOf(selections.list()), QStringList{"live"});
}

}  // namespace
}  // namespace kestrin
