// Strip departments and their element rows on real files: the orders of sections and rows, the
// scene breakdown list of the user's department, the removal of a department from every scene,
// the removal of an element row with its linked rows and the clean-up of script selections, and
// records soft-deleted elsewhere that no finder hands out again.

#include "kestrin/breakdown/strip_department_element_deletion.h"
#include "kestrin/breakdown/strip_department_element_ordering.h"
#include "kestrin/scenes/scene_breakdown_sections.h"
#include "kestrin/strips/strip_department_element_repository.h"
#include "kestrin/strips/strip_department_repository.h"

#include "breakdown_fixture.h"
#include "kestrin/records/character.h"
#include "kestrin/records/element_script_part.h"
#include "kestrin/records/episode.h"
#include "kestrin/records/note.h"
#include "kestrin/records/scene.h"
#include "kestrin/records/script_revision.h"
#include "kestrin/records/strip_department.h"

#include <gtest/gtest.h>

namespace tarvo::test {
namespace {

using namespace kestrin;

// The tests book elements as rows in sections, where a section stands for one department in a
// strip or a scene, then run the orders, finders and deletions on them. Results are checked
// through returned keys, through DeletedFlag in the file and through the change log. Records are
// shared through a cache while a list retains them, so several tests also check which object comes
// back and when it is dropped. This helper loads one record by key; a missing one fails the test
// with its key and gives null, so callers that dereference the result need a key that exists.
template <class R>
std::shared_ptr<R> get(BreakdownFixture& f, const QString& key) {
    auto record = getRecordForUUID<R>(f.production(), key);
    EXPECT_TRUE(record) << key.toStdString();
    return record;
}

TEST(StripDepartmentOrderTest, EqualDepartmentOrdersNeverCompareAsTheSame) {
    BreakdownFixture f;
    const QString camera = f.addDepartment(QStringLiteral("Camera"), 1);  // as Props
    const QString strip = f.addStrip(QStringLiteral("1"))->key();
    const auto props = get<StripDepartment>(f, f.sectionFor(strip, f.props));
    const auto cameraSection = get<StripDepartment>(f, f.sectionFor(strip, camera));
    // A tie answers 1 in both directions, so a caller that tests for less than zero sees neither
    // section as the earlier one.
    EXPECT_EQ(sortByDepartmentSortOrder(f.production(), *props, *cameraSection), 1);
    EXPECT_EQ(sortByDepartmentSortOrder(f.production(), *cameraSection, *props), 1);
    // This order reads only the sections' own sort orders, both still 0, and not those of their
    // departments.
    EXPECT_EQ(sortBySortOrder(*props, *cameraSection), 0);
    EXPECT_LT(sortByDepartmentTitle(f.production(), *cameraSection, *props), 0);
    EXPECT_EQ(maxStripDepartmentSortOrderForStripUUID(f.production(), strip), 0);
    // The strip's sections now stand at 0 and 4, so the maximum moves from 0 to 4 although Props
    // is unchanged.
    cameraSection->setSortOrder(4);
    ASSERT_TRUE(cameraSection->save());
    EXPECT_EQ(maxStripDepartmentSortOrderForStripUUID(f.production(), strip), 4);
}

TEST(StripDepartmentElementOrderTest, TiesOfTheSceneOrderAnswerOneBothWaysAndStripRowsZero) {
    BreakdownFixture f;
    const QString lamp = f.addElement(QStringLiteral("Lamp"));
    const QString scene = f.addScene(QStringLiteral("1"), 5);
    const QString strip = f.addStrip(QStringLiteral("1"))->key();
    // Both rows book the same element in the same section of the same scene, which leaves
    // department, episode and scene nothing to tell them apart.
    const auto first = get<StripDepartmentElement>(f, f.book(scene, f.props, lamp));
    const auto second = get<StripDepartmentElement>(f, f.book(scene, f.props, lamp));
    const auto stripRow1 = get<StripDepartmentElement>(f, f.book(strip, f.props, lamp));
    const auto stripRow2 = get<StripDepartmentElement>(f, f.book(strip, f.props, lamp));
    EXPECT_EQ(sortElementByDepartmentEpisodeScene(f.production(), *first, *second), 1);
    EXPECT_EQ(sortElementByDepartmentEpisodeScene(f.production(), *second, *first), 1);
    // Rows of a strip that has no scene give 0 on a tie, unlike the scene rows above.
    EXPECT_EQ(sortElementByDepartmentEpisodeScene(f.production(), *stripRow1, *stripRow2), 0);

    // Coat in Wardrobe against Lamp in Props makes the two title orders disagree. The first looks
    // at the department before the element, so Lamp leads; the second looks at the element title
    // first, so coat leads. Its lower-case c would sort after L if case counted.
    const QString wardrobeRow = f.book(strip, f.wardrobe, f.addElement(QStringLiteral("coat")));
    const auto coat = get<StripDepartmentElement>(f, wardrobeRow);
    EXPECT_LT(sortByStripDepartmentElementTitle(f.production(), *stripRow1, *coat), 0);
    EXPECT_LT(sortByElementTitleStripDepartment(f.production(), *coat, *stripRow1), 0);
}

TEST(StripDepartmentBreakdownTest,
     OneCharacterInTwoDepartmentsListsCharacterSectionRowsSectionRows) {
    BreakdownFixture f;
    const QString scene = f.addScene(QStringLiteral("1"), 1);
    const QString anna = f.addCharacter(QStringLiteral("1"), QStringLiteral("ANNA"));
    const QString hat = f.addElement(QStringLiteral("Hat"));
    const QString coat = f.addElement(QStringLiteral("coat"));
    const QString gun = f.addElement(QStringLiteral("Gun"));
    // Hat is booked before coat, yet coat is expected first: rows inside a section follow their
    // titles without regard to case, not the order of booking.
    const QString hatRow = f.book(scene, f.wardrobe, hat, anna);
    const QString coatRow = f.book(scene, f.wardrobe, coat, anna);
    const QString gunRow = f.book(scene, f.props, gun, anna);
    // Another department's own row of the scene is not the user's.
    f.book(scene, f.props, gun, QString(), f.wardrobe);

    // The list is of the base type Record because it mixes characters, sections and element rows,
    // and a reader has to cast each entry to learn its kind.
    RecordList<Record> list;
    retainStripDepartmentElementsForSceneUUID(f.production(), list, scene);
    // The character comes once, followed by each section and that section's rows. Anna's three
    // rows in two departments thus give six entries: one character, two sections and three rows.
    EXPECT_EQ(keysOf(list), (QStringList{anna, f.sectionFor(scene, f.props), gunRow,
                                         f.sectionFor(scene, f.wardrobe), coatRow, hatRow}));
    ASSERT_TRUE(std::dynamic_pointer_cast<Character>(list.front()));
    releaseRecords(f.production(), list, false);
    // The row is still in the file; the lookup fails because releasing the list dropped the last
    // hold on the cached record.
    EXPECT_FALSE(recordForUUID<StripDepartmentElement>(f.production(), gunRow));

    // A scene without sections leaves the list empty, with no heading entries.
    RecordList<Record> none;
    retainStripDepartmentElementsForSceneUUID(f.production(), none,
                                              f.addScene(QStringLiteral("2"), 2));
    EXPECT_TRUE(none.empty());
}

TEST(StripDepartmentBreakdownTest,
     RemovingADepartmentKeepsSectionsWithNotesOrRowsAndDeletesTheModel) {
    BreakdownFixture f;
    const QString model = f.addScene(QStringLiteral("1"), 1);
    const QString withNote = f.addScene(QStringLiteral("2"), 2);
    const QString withRow = f.addScene(QStringLiteral("3"), 3);
    const QString empty = f.addScene(QStringLiteral("4"), 4);
    const QString lamp = f.addElement(QStringLiteral("Lamp"));
    // This section is the model: its key tells the deletion which department to remove from the
    // other scenes.
    const QString modelSection = f.sectionFor(model, f.props);
    // The model holds a row as withRow's section does, but it is deleted all the same, and its row
    // with it. Rows protect only the sections of other scenes.
    const QString modelRow = f.book(model, f.props, lamp);
    const QString noteSection = f.sectionFor(withNote, f.props);
    Note note;
    // The note is tied to the section by its key alone, and that is enough to keep a section
    // without rows.
    note.setEntityUUID(noteSection);
    ASSERT_TRUE(note.insertIntoDatabase(f.production(), true));
    const QString rowSection = f.sectionFor(withRow, f.props);
    f.book(withRow, f.props, lamp);
    const QString emptySection = f.sectionFor(empty, f.props);
    // This section shares scene and department with emptySection and is just as empty; only its
    // owner department differs, and that keeps it.
    const QString otherOwner = f.sectionFor(empty, f.props, f.wardrobe);

    // The owner argument names no department here, yet emptySection is deleted and the
    // Wardrobe-owned one stays, so the owner to match does not come from this argument.
    EXPECT_TRUE(deleteStripDepartmentUUIDFromAllScenesWithDepartmentOwnerUUID(
        f.production(), modelSection, QStringLiteral("ignored"), QStringLiteral("group-1")));

    EXPECT_EQ(f.deletedFlag("tblStripDepartment", modelSection), 1);
    EXPECT_EQ(f.deletedFlag("tblStripDepartmentElement", modelRow), 1);
    EXPECT_EQ(f.deletedFlag("tblStripDepartment", noteSection), 0);
    EXPECT_EQ(f.deletedFlag("tblStripDepartment", rowSection), 0);
    EXPECT_EQ(f.deletedFlag("tblStripDepartment", emptySection), 1);
    EXPECT_EQ(f.deletedFlag("tblStripDepartment", otherOwner), 0);
    EXPECT_EQ(f.deletedFlag("tblNote", note.key()), 0);
}

TEST(StripDepartmentElementDeletionTest, TheRowGoesWithItsLinkedRowsOfTheSameSection) {
    BreakdownFixture f;
    const QString gun = f.addElement(QStringLiteral("Gun"));
    const QString holster = f.addElement(QStringLiteral("Holster"));
    const QString bullets = f.addElement(QStringLiteral("Bullets"));
    const QString belt = f.addElement(QStringLiteral("Belt"));
    // Links run from the gun to the holster and the bullets, so deleting the gun's row should take
    // three rows in all.
    f.addLink(gun, holster);
    f.addLink(gun, bullets);
    f.addLink(holster, belt);  // a link of a linked element is not followed
    const QString strip = f.addStrip(QStringLiteral("1"))->key();
    const QString gunRow = f.book(strip, f.props, gun);
    const QString holsterRow = f.book(strip, f.props, holster);
    const QString bulletsRow = f.book(strip, f.props, bullets);
    const QString beltRow = f.book(strip, f.props, belt);
    // The holster is linked to the gun, but this row sits in the strip's Wardrobe section and must
    // survive a deletion in Props.
    const QString holsterElsewhere = f.book(strip, f.wardrobe, holster);
    f.publish();

    EXPECT_TRUE(deleteStripDepartmentElementUUID(f.production(), gunRow));

    for (const QString& row : {gunRow, holsterRow, bulletsRow}) {
        EXPECT_EQ(f.deletedFlag("tblStripDepartmentElement", row), 1);
    }
    EXPECT_EQ(f.deletedFlag("tblStripDepartmentElement", beltRow), 0);
    EXPECT_EQ(f.deletedFlag("tblStripDepartmentElement", holsterElsewhere), 0);
    // Three deleted rows must share one delete group. A count of 3 would mean a group for each
    // row, and 0 that no deletion was logged with a group.
    EXPECT_EQ(f.count("SELECT COUNT(DISTINCT DeleteGroupUUID) FROM tblDataChangeLog WHERE "
                      "ChangeType = 'D' AND TableName = 'tblStripDepartmentElement'"),
              1);
}

TEST(StripDepartmentElementDeletionTest, SelectionsStayWhileAStripWithTheirSceneCarriesTheElement) {
    BreakdownFixture f;
    const QString lamp = f.addElement(QStringLiteral("Lamp"));
    const QString scene1 = f.addScene(QStringLiteral("1"), 1);
    const QString scene2 = f.addScene(QStringLiteral("2"), 2);
    // The lamp is selected once in the script of each scene, so the two selections can be told
    // apart when one row goes.
    const QString inScene1 = f.addSelection(lamp, f.addScriptPart(scene1));
    const QString inScene2 = f.addSelection(lamp, f.addScriptPart(scene2));
    const QString strip1 = f.addStrip(QStringLiteral("1"))->key();
    const QString strip2 = f.addStrip(QStringLiteral("2"))->key();
    // The rows are booked on strips, not on scenes; these links are what lead from a deleted row
    // to the script selections of a scene.
    f.linkScene(strip1, scene1, 1);
    f.linkScene(strip2, scene2, 1);
    const QString row1 = f.book(strip1, f.props, lamp);
    const QString row2 = f.book(strip2, f.props, lamp);

    // With row2 gone no strip of scene 2 carries the lamp, so that selection is deleted. Strip 1
    // still carries it for scene 1, whose selection stays.
    EXPECT_TRUE(deleteStripDepartmentElementUUID(f.production(), row2));
    EXPECT_EQ(f.deletedFlag("tblElementScriptPart", inScene1), 0);
    EXPECT_EQ(f.deletedFlag("tblElementScriptPart", inScene2), 1);

    f.publish();
    // Row1 was the last booking of the lamp, so the selection in scene 1 now goes too.
    EXPECT_TRUE(deleteStripDepartmentElementUUID(f.production(), row1));
    EXPECT_EQ(f.deletedFlag("tblElementScriptPart", inScene1), 1);
    // Two selections have been deleted by now, one before publish() and one after it, but only one
    // log row with an empty delete group is expected.
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblDataChangeLog WHERE TableName = "
                      "'tblElementScriptPart' AND DeleteGroupUUID = ''"),
              1);
}

TEST(SoftDeletedRecordsTest, ARowDeletedWhileAnotherListHoldsItComesBackFromNoFinder) {
    BreakdownFixture f;
    const QString lamp = f.addElement(QStringLiteral("Lamp"));
    const QString strip = f.addStrip(QStringLiteral("1"))->key();
    const QString section = f.sectionFor(strip, f.props);
    const QString row = f.book(strip, f.props, lamp);
    // The view retains the row until the test ends, so its record is still held in memory while
    // the row is deleted under it. The sections list does the same for the section.
    RetainedRecords<StripDepartmentElement> view(f.production());
    retainStripDepartmentElementsForStripUUID(f.production(), view.list(), strip);
    ASSERT_EQ(view.size(), 1u);
    RetainedRecords<StripDepartment> sections(f.production());
    retainStripDepartmentsForStripUUID(f.production(), sections.list(), strip);

    ASSERT_TRUE(deleteStripDepartmentforUUIDWithDeleteGroupUUID(f.production(), section,
                                                                QStringLiteral("g")));

    RetainedRecords<StripDepartmentElement> rows(f.production());
    // The section, the element and the strip each lead to the deleted row by another path, and
    // none may return it, even though the view still holds its record.
    retainStripDepartmentElementsForStripDepartmentUUID(f.production(), rows.list(), section);
    retainStripDepartmentElementsForElementUUID(f.production(), rows.list(), lamp);
    retainStripDepartmentElementsForStripUUID(f.production(), rows.list(), strip);
    EXPECT_TRUE(rows.empty());
    EXPECT_FALSE(getStripDepartmentForStripUUIDForDepartmentUUID(f.production(), strip, f.props));
    EXPECT_FALSE(anyElementsForStripDepartmentUUID(f.production(), section));

    // The deleted rows come back as fresh records outside the cache, for restoring the strip.
    RecordList<StripDepartmentElement> deleted;
    retainDeletedStripDepartmentElementsForStripDepartmentUUID(f.production(), deleted, section);
    ASSERT_EQ(keysOf(deleted), (QStringList{row}));
    // The restored record must be another object than the one the view holds, so changing one does
    // not alter the other.
    EXPECT_NE(deleted.front(), view[0]);
    // Lookup by key finds neither object: the deletion took the view's record out of the cache,
    // and the fresh one was not put in.
    EXPECT_FALSE(recordForUUID<StripDepartmentElement>(f.production(), row));
    releaseRecords(f.production(), deleted, false);
    RecordList<StripDepartment> deletedSections;
    retainDeletedStripDepartmentsForStripUUID(f.production(), deletedSections, strip);
    EXPECT_EQ(keysOf(deletedSections), (QStringList{section}));
}

TEST(StripDepartmentElementFindersTest, SceneAndDayJoinsAndTheCallSheetFlag) {
    BreakdownFixture f;
    const QString lamp = f.addElement(QStringLiteral("Lamp"));
    const QString scene = f.addScene(QStringLiteral("1"), 1);
    const QString strip = f.addStrip(QStringLiteral("1"))->key();
    f.linkScene(strip, scene, 1);
    const QString onStrip = f.book(strip, f.props, lamp);
    // A second row of the same element in the same section lets the finders below differ: some
    // return both rows, one leaves this row out, and one has to choose.
    const QString hidden = f.book(strip, f.props, lamp);
    // Only this row's flag is cleared. The other keeps the value it was inserted with, which the
    // call sheet finder accepts.
    f.file().execute(
        "UPDATE tblStripDepartmentElement SET IncludeOnCallSheetFlag = 0 WHERE "
        "StripDepartmentElementUUID = ?",
        {hidden});
    f.book(scene, f.props, lamp);  // the scene's own breakdown
    const QString day = f.addDay(f.boardA, 1);
    f.place(strip, day, 1);

    RetainedRecords<StripDepartmentElement> rows(f.production());
    // The scene is reached through the strip linked to it, so both strip rows are found, while the
    // row booked on the scene itself is not.
    retainStripDepartmentElementsForElementUUIDForSceneUUID(f.production(), rows.list(), lamp,
                                                            scene);
    EXPECT_EQ(keysOf(rows.list()), (QStringList{onStrip, hidden}));
    rows.release();
    retainStripDepartmentElementsForCallSheetForStripDepartmentUUID(f.production(), rows.list(),
                                                                    f.sectionFor(strip, f.props));
    EXPECT_EQ(keysOf(rows.list()), (QStringList{onStrip}));
    rows.release();
    // The day is reached through the strip's placement. Both rows count, as this finder pays no
    // heed to the call sheet flag.
    retainStripDepartmentElementsForDepartmentUUIDForElementUUIDForStripBoardDayUUID(
        f.production(), rows.list(), f.props, lamp, day);
    EXPECT_EQ(rows.size(), 2u);
    rows.release();
    // Without a strip or day to narrow it, the department also brings in the scene's own row: two
    // strip rows and one scene row make 3.
    retainStripDepartmentElementsForDepartmentUUID(f.production(), rows.list(), f.props);
    EXPECT_EQ(rows.size(), 3u);
    // Two rows match this section and element, and the getter returns the one booked last, even
    // though it is off the call sheet.
    EXPECT_EQ(getStripDepartmentElementForStripDepartmentUUIDForElementUUID(
                  f.production(), f.sectionFor(strip, f.props), lamp)
                  ->key(),
              hidden);

    // A copy into a new row is printed on the call sheet whatever its source holds.
    const auto source = get<StripDepartmentElement>(f, hidden);
    // The source must hold 0 here, or the 1 expected of the copy would prove nothing.
    ASSERT_EQ(source->includeOnCallSheetFlag(), 0);
    auto copy = std::make_shared<StripDepartmentElement>();
    EXPECT_TRUE(copyFromStripDepartmentElement(*copy, *source));
    EXPECT_EQ(copy->includeOnCallSheetFlag(), 1);
    EXPECT_EQ(copy->elementUUID(), lamp);
    // The copy takes no key from its source, so the insert that follows adds a row instead of
    // touching the hidden one.
    EXPECT_TRUE(copy->key().isEmpty());
    ASSERT_TRUE(copy->insertIntoDatabase(f.production(), true));
    // Reading the column from the file shows that the insert stored the 1, and that it was not
    // just set on the object in memory.
    EXPECT_EQ(f.count("SELECT IncludeOnCallSheetFlag FROM tblStripDepartmentElement WHERE "
                      "StripDepartmentElementUUID = ?",
                      {copy->key()}),
              1);
}

}  // namespace
}  // namespace tarvo::test
