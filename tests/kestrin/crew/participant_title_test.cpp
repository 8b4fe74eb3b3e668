// Participant titles on a real file: their orders, taken texts, next sort order and use, the lists
// of a department's titles, and the copy of a master title.

#include "crew_fixture.h"
#include "kestrin/crew/department_participant_title_record.h"
#include "kestrin/crew/department_participant_title_repository.h"

#include "support/files/record_keys.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

using tarvo::test::keysOf;
using tarvo::test::sortedKeysOf;

// A and B share sort order 1, and C has 2. The title's own order comes first, and the department's
// breaks the tie: B (department 1) goes before A (department 2), and C is last although its
// department is the first one.
TEST(ParticipantTitle, SortOrderThenTheDepartmentsOrder) {
    tarvo::test::CrewFile crew;
    Production& production = crew.production();
    const QString first = crew.addDepartment(QStringLiteral("First"), 1);
    const QString second = crew.addDepartment(QStringLiteral("Second"), 2);
    const QString a = crew.addTitle(second, QStringLiteral("A"), 1);
    const QString b = crew.addTitle(first, QStringLiteral("B"), 1);
    const QString c = crew.addTitle(first, QStringLiteral("C"), 2);
    RetainedRecords<DepartmentParticipantTitle> titles(production);
    // The titles are retained as A, B, C, which is not the expected order, so a sort that did
    // nothing would fail. It also fixes titles[0] as A and titles[1] as B for the checks at the
    // end.
    for (const QString& key : {a, b, c}) {
        titles.retain(queryForKey(DepartmentParticipantTitle::tableDef(), key));
    }
    // The sort works on a copy of the list, so the positions in titles stay as they were retained.
    RecordList<DepartmentParticipantTitle> sorted = titles.list();
    sortDepartmentParticipantTitlesBySortOrderDepartmentSortOrder(sorted);
    ASSERT_EQ(sorted.size(), 3u);
    EXPECT_EQ(sorted[0]->key(), b);
    EXPECT_EQ(sorted[1]->key(), a);
    EXPECT_EQ(sorted[2]->key(), c);
    // This comparison looks at the title's own sort order and nothing else. A and B are equal
    // here, though the full sort above tells them apart by department.
    EXPECT_EQ(sortBySortOrder(*titles[0], *titles[1]), 0);
    // The new texts are set on the records in memory and not saved, which is enough because the
    // comparison takes the records themselves. They differ in case alone and must compare as
    // equal.
    titles[0]->setTitle(QStringLiteral("key grip"));
    titles[1]->setTitle(QStringLiteral("Key Grip"));
    EXPECT_EQ(sortByTitle(*titles[0], *titles[1]), 0);
}

// The department holds two live titles with orders 2 and 1 and a deleted one with order 5. The
// deleted one must count neither as a taken text nor towards the highest order.
TEST(ParticipantTitle, TakenTextsAndTheNextSortOrder) {
    tarvo::test::CrewFile crew;
    Production& production = crew.production();
    const QString grip = crew.addDepartment(QStringLiteral("Grip"), 1);
    crew.addTitle(grip, QStringLiteral("Best Boy Grip"), 2);
    const QString key = crew.addTitle(grip, QStringLiteral("Key Grip"), 1);
    const QString gone = crew.addTitle(grip, QStringLiteral("Dolly Grip"), 5);
    crew.markDeleted("tblDepartmentParticipantTitle", "DepartmentParticipantTitleUUID", gone);
    // The production and department stay the same in each check, so the calls below differ just in
    // the text and in the title to leave out of the search.
    auto taken = [&](const char* text, const QString& except) {
        return departmentParticipantTitleExistsWithTitleInDepartmentUUIDExceptForDepartmentParticipantTitleUUID(
            production, QString::fromUtf8(text), grip, except);
    };
    // Case is ignored: "key grip" collides with the stored "Key Grip".
    EXPECT_TRUE(taken("key grip", QString()));
    // A title doesn't collide with itself. Without the exception, saving a title under its
    // unchanged text would be refused as a duplicate.
    EXPECT_FALSE(taken("key grip", key));
    // The text is compared with its spaces, so one in front makes it another text. A caller that
    // wants the two to collide has to trim first.
    EXPECT_FALSE(taken(" key grip", QString()));
    EXPECT_FALSE(taken("dolly grip", QString()));
    // The deleted title's 5 is passed over, which leaves 2 as the highest. A department key
    // without titles gives 0 and no error.
    EXPECT_EQ(maxSortOrderInDepartmentUUID(production, grip), 2);
    EXPECT_EQ(maxSortOrderInDepartmentUUID(production, QStringLiteral("none")), 0);
    const auto found =
        getDepartmentParticipantTitleForTitle(production, QStringLiteral("Key Grip"));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->key(), key);
    // Unlike the check for taken texts, this lookup is exact about case. A text can thus be
    // reported as taken and still not be found here.
    EXPECT_FALSE(getDepartmentParticipantTitleForTitle(production, QStringLiteral("key grip")));
}

// A title can be held in two ways, by a unit membership or by a participant's own row, and the
// test switches them on one at a time. The answer must fall back to no in between, so that each
// yes has a single cause.
TEST(ParticipantTitle, InUseByAMembershipOrAParticipantsOwnTitle) {
    tarvo::test::CrewFile crew;
    Production& production = crew.production();
    const QString grip = crew.addDepartment(QStringLiteral("Grip"), 1);
    const QString title = crew.addTitle(grip, QStringLiteral("Key Grip"), 1);
    EXPECT_FALSE(
        departmentParticipantTitleInUseForDepartmentParticipantTitleUUID(production, title));
    const QString person = crew.addParticipant(QStringLiteral("Ann"), QStringLiteral("Lee"));
    // The membership names the title, while Ann's participant row doesn't yet.
    const QString membership = crew.addMembership(person, crew.mainUnitUUID(), grip, title);
    EXPECT_TRUE(
        departmentParticipantTitleInUseForDepartmentParticipantTitleUUID(production, title));
    crew.markDeleted("tblUnitParticipant", "UnitParticipantUUID", membership);
    EXPECT_FALSE(
        departmentParticipantTitleInUseForDepartmentParticipantTitleUUID(production, title));
    // The second way: the title is written on the participant's row, while the membership that
    // named it stays deleted.
    crew.file().execute(
        "UPDATE tblParticipant SET DepartmentParticipantTitleUUID = ? WHERE ParticipantUUID = ?",
        {title, person});
    EXPECT_TRUE(
        departmentParticipantTitleInUseForDepartmentParticipantTitleUUID(production, title));

    // A check that can't be made keeps the title in use.
    crew.file().execute("UPDATE tblParticipant SET DepartmentParticipantTitleUUID = ''");
    // Both holds are gone and the answer is no once more. That makes the yes after the table is
    // dropped the result of the failed check alone.
    EXPECT_FALSE(
        departmentParticipantTitleInUseForDepartmentParticipantTitleUUID(production, title));
    crew.file().execute("DROP TABLE tblUnitParticipant");
    EXPECT_TRUE(
        departmentParticipantTitleInUseForDepartmentParticipantTitleUUID(production, title));
}

// The title is live and flagged for the header, but its department is deleted. The two lists
// differ on exactly this case.
TEST(ParticipantTitle, CallSheetHeaderTitles) {
    tarvo::test::CrewFile crew;
    Production& production = crew.production();
    const QString gone = crew.addDepartment(QStringLiteral("Gone"), 1);
    const QString title = crew.addTitle(gone, QStringLiteral("Host"), 1);
    crew.file().execute(
        "UPDATE tblDepartmentParticipantTitle SET IncludeInCallSheetHeaderFlag = 1 "
        "WHERE DepartmentParticipantTitleUUID = ?",
        {title});
    // The department alone is marked, so the title's own row still looks live.
    crew.markDeleted("tblDepartment", "DepartmentUUID", gone);
    RetainedRecords<DepartmentParticipantTitle> all(production);
    // This list doesn't ask about the department, so the title is still in it. Code that shows it
    // must be ready for a title whose department is gone.
    retainDepartmentParticipantTitlesForCallSheetHeader(production, all.list());
    EXPECT_TRUE(listContainsUUID(all.list(), title));
    RetainedRecords<DepartmentParticipantTitle> live(production);
    retainDepartmentParticipantTitlesForCallSheetHeaderForProductionUUID(production, live.list(),
                                                                         QStringLiteral("any"));
    EXPECT_FALSE(listContainsUUID(live.list(), title));
}

// A department's titles, above and below the line, without its soft-deleted ones; the finder by
// text appends each title it finds, even one the list holds already.
TEST(ParticipantTitle, ListsOfADepartment) {
    // On both sides of the line there is one live title and one deleted one, so each list has
    // something to keep and something to leave out.
    tarvo::test::CrewFile crew;
    Production& production = crew.production();
    const QString grip = crew.addDepartment(QStringLiteral("Grip"), 1);
    const QString key = crew.addTitle(grip, QStringLiteral("Key Grip"), 1);
    const QString head = crew.addTitle(grip, QStringLiteral("Head of Rigging"), 2, true);
    crew.markDeleted("tblDepartmentParticipantTitle", "DepartmentParticipantTitleUUID",
                     crew.addTitle(grip, QStringLiteral("Dolly Grip"), 3));
    crew.markDeleted("tblDepartmentParticipantTitle", "DepartmentParticipantTitleUUID",
                     crew.addTitle(grip, QStringLiteral("Rigging Boss"), 4, true));
    RetainedRecords<DepartmentParticipantTitle> all(production);
    retainDepartmentParticipantTitlesForDepartmentUUID(production, all.list(), grip);
    // The order of the full list is left open by sorting both sides. The two narrower lists hold
    // one title each, so they are compared as they come.
    QStringList both{key, head};
    both.sort();
    EXPECT_EQ(sortedKeysOf(all), both);
    RetainedRecords<DepartmentParticipantTitle> below(production);
    retainBelowTheLineDepartmentParticipantTitlesForDepartmentUUID(production, below.list(), grip);
    EXPECT_EQ(keysOf(below), QStringList({key}));
    RetainedRecords<DepartmentParticipantTitle> above(production);
    retainAboveTheLineDepartmentParticipantTitlesForDepartmentUUID(production, above.list(), grip);
    EXPECT_EQ(keysOf(above), QStringList({head}));

    RetainedRecords<DepartmentParticipantTitle> byText(production);
    // The count is read before the finder runs, because the test is about how much it grows and
    // not about its absolute value.
    const qint64 usesBefore = below.front()->userCount();
    retainDepartmentParticipantTitleForDepartmentUUIDWithTitle(production, byText.list(), grip,
                                                               QStringLiteral("Key Grip"));
    retainDepartmentParticipantTitleForDepartmentUUIDWithTitle(production, byText.list(), grip,
                                                               QStringLiteral("Key Grip"));
    // A second search for the same text adds the title again. A caller that reuses one list for
    // several searches has to deal with the duplicates itself.
    EXPECT_EQ(keysOf(byText), QStringList({key, key}));
    // Each entry takes a use of its own, and the count seen through the other list rises by 2. The
    // lists therefore share one record for a key, and both entries have to be released.
    EXPECT_EQ(below.front()->userCount(), usesBefore + 2);
    // The finder is exact about case, so "key grip" adds nothing and the list stays at two
    // entries.
    retainDepartmentParticipantTitleForDepartmentUUIDWithTitle(production, byText.list(), grip,
                                                               QStringLiteral("key grip"));
    EXPECT_EQ(byText.size(), 2u);
}

// The copy of a master title keeps the master's key and department key; the progress report flag
// is not copied. A new title has no call-time or wrap rule (0, not 10); its rowid comes with a
// load.
TEST(ParticipantTitle, CopiedFromTheMasterWithoutTheReportHeaderFlag) {
    tarvo::test::CrewFile crew;
    Production& production = crew.production();
    // A new object starts with 0 in these fields, and the row id stays 0 until the title is loaded
    // from the file.
    const auto fresh = std::make_shared<DepartmentParticipantTitle>();
    EXPECT_EQ(fresh->callSheetTimeType(), 0);
    EXPECT_EQ(fresh->defaultWrapTimeType(), 0);
    EXPECT_EQ(fresh->rowID(), 0);

    auto master = std::make_shared<MasterDepartmentParticipantTitle>();
    master->setMasterDepartmentParticipantTitleUUID(QStringLiteral("master-title-1"));
    master->setMasterDepartmentUUID(QStringLiteral("master-dept-1"));
    master->setTitle(QStringLiteral("Editor"));
    master->setSortOrder(3);
    // The master's values differ from what a new title starts with, so a field that wasn't copied
    // shows as 0.
    master->setCallSheetTimeType(10);
    master->setDefaultWrapTimeType(10);
    // Set to 1 on the master on purpose: the copy's 0 then shows that the flag was left out and
    // not that there was nothing to copy.
    master->setOskelarIncludeInReportHeaderFlag(1);
    auto title = std::make_shared<DepartmentParticipantTitle>();
    copyFromMasterDepartmentParticipantTitle(*title, *master);
    EXPECT_EQ(title->departmentParticipantTitleUUID(), QStringLiteral("master-title-1"));
    EXPECT_EQ(title->departmentUUID(), QStringLiteral("master-dept-1"));
    EXPECT_EQ(title->sortOrder(), 3);
    EXPECT_EQ(title->callSheetTimeType(), 10);
    EXPECT_EQ(title->oskelarIncludeInReportHeaderFlag(), 0);
    // The flag must not be marked as changed either. Copying it and then setting it back to 0
    // could give the right value and still fail here.
    EXPECT_FALSE(title->oskelarIncludeInReportHeaderFlagIsDirty());
    ASSERT_TRUE(title->insertIntoDatabase(production, false));
    // The title is loaded under the master's key, which works because the copy took that key over.
    // The loaded record then has the row id that the table itself reports.
    const auto loaded =
        loadRecord<DepartmentParticipantTitle>(production, QStringLiteral("master-title-1"));
    EXPECT_EQ(loaded->title(), QStringLiteral("Editor"));
    EXPECT_EQ(loaded->rowID(), crew.count("SELECT rowid FROM tblDepartmentParticipantTitle WHERE "
                                          "DepartmentParticipantTitleUUID = 'master-title-1'"));
}

}  // namespace
}  // namespace kestrin
