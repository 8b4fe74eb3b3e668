// Participant titles on a real file: their orders, taken texts, next sort order and use.

#include "crew_fixture.h"
#include "kestrin/crew/department_participant_title_record.h"
#include "kestrin/crew/department_participant_title_repository.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

TEST(ParticipantTitle, SortOrderThenTheDepartmentsOrder) {
    tarvo::test::CrewFile crew;
    Production& production = crew.production();
    const QString first = crew.addDepartment(QStringLiteral("First"), 1);
    const QString second = crew.addDepartment(QStringLiteral("Second"), 2);
    const QString a = crew.addTitle(second, QStringLiteral("A"), 1);
    const QString b = crew.addTitle(first, QStringLiteral("B"), 1);
    const QString c = crew.addTitle(first, QStringLiteral("C"), 2);
    RetainedRecords<DepartmentParticipantTitle> titles(production);
    for (const QString& key : {a, b, c}) {
        titles.retain(queryForKey(DepartmentParticipantTitle::tableDef(), key));
    }
    RecordList<DepartmentParticipantTitle> sorted = titles.list();
    sortDepartmentParticipantTitlesBySortOrderDepartmentSortOrder(sorted);
    ASSERT_EQ(sorted.size(), 3u);
    EXPECT_EQ(sorted[0]->key(), b);
    EXPECT_EQ(sorted[1]->key(), a);
    EXPECT_EQ(sorted[2]->key(), c);
    EXPECT_EQ(sortBySortOrder(*titles[0], *titles[1]), 0);
    titles[0]->setTitle(QStringLiteral("key grip"));
    titles[1]->setTitle(QStringLiteral("Key Grip"));
    EXPECT_EQ(sortByTitle(*titles[0], *titles[1]), 0);
}

TEST(ParticipantTitle, TakenTextsAndTheNextSortOrder) {
    tarvo::test::CrewFile crew;
    Production& production = crew.production();
    const QString grip = crew.addDepartment(QStringLiteral("Grip"), 1);
    crew.addTitle(grip, QStringLiteral("Best Boy Grip"), 2);
    const QString key = crew.addTitle(grip, QStringLiteral("Key Grip"), 1);
    const QString gone = crew.addTitle(grip, QStringLiteral("Dolly Grip"), 5);
    crew.markDeleted("tblDepartmentParticipantTitle", "DepartmentParticipantTitleUUID", gone);
    auto taken = [&](const char* text, const QString& except) {
        return departmentParticipantTitleExistsWithTitleInDepartmentUUIDExceptForDepartmentParticipantTitleUUID(
            production, QString::fromUtf8(text), grip, except);
    };
    EXPECT_TRUE(taken("key grip", QString()));
    EXPECT_FALSE(taken("key grip", key));
    EXPECT_FALSE(taken(" key grip", QString()));
    EXPECT_FALSE(taken("dolly grip", QString()));
    EXPECT_EQ(maxSortOrderInDepartmentUUID(production, grip), 2);
    EXPECT_EQ(maxSortOrderInDepartmentUUID(production, QStringLiteral("none")), 0);
    const auto found =
        getDepartmentParticipantTitleForTitle(production, QStringLiteral("Key Grip"));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->key(), key);
    EXPECT_FALSE(getDepartmentParticipantTitleForTitle(production, QStringLiteral("key grip")));
}

TEST(ParticipantTitle, InUseByAMembershipOrAParticipantsOwnTitle) {
    tarvo::test::CrewFile crew;
    Production& production = crew.production();
    const QString grip = crew.addDepartment(QStringLiteral("Grip"), 1);
    const QString title = crew.addTitle(grip, QStringLiteral("Key Grip"), 1);
    EXPECT_FALSE(
        departmentParticipantTitleInUseForDepartmentParticipantTitleUUID(production, title));
    const QString person = crew.addParticipant(QStringLiteral("Ann"), QStringLiteral("Lee"));
    const QString membership = crew.addMembership(person, crew.mainUnitUUID(), grip, title);
    EXPECT_TRUE(
        departmentParticipantTitleInUseForDepartmentParticipantTitleUUID(production, title));
    crew.markDeleted("tblUnitParticipant", "UnitParticipantUUID", membership);
    EXPECT_FALSE(
        departmentParticipantTitleInUseForDepartmentParticipantTitleUUID(production, title));
    crew.file().execute(
        "UPDATE tblParticipant SET DepartmentParticipantTitleUUID = ? WHERE ParticipantUUID = ?",
        {title, person});
    EXPECT_TRUE(
        departmentParticipantTitleInUseForDepartmentParticipantTitleUUID(production, title));

    // A check that can't be made keeps the title in use.
    crew.file().execute("UPDATE tblParticipant SET DepartmentParticipantTitleUUID = ''");
    EXPECT_FALSE(
        departmentParticipantTitleInUseForDepartmentParticipantTitleUUID(production, title));
    crew.file().execute("DROP TABLE tblUnitParticipant");
    EXPECT_TRUE(
        departmentParticipantTitleInUseForDepartmentParticipantTitleUUID(production, title));
}

TEST(ParticipantTitle, CallSheetHeaderTitles) {
    tarvo::test::CrewFile crew;
    Production& production = crew.production();
    const QString gone = crew.addDepartment(QStringLiteral("Gone"), 1);
    const QString title = crew.addTitle(gone, QStringLiteral("Host"), 1);
    crew.file().execute(
        "UPDATE tblDepartmentParticipantTitle SET IncludeInCallSheetHeaderFlag = 1 "
        "WHERE DepartmentParticipantTitleUUID = ?",
        {title});
    crew.markDeleted("tblDepartment", "DepartmentUUID", gone);
    RetainedRecords<DepartmentParticipantTitle> all(production);
    retainDepartmentParticipantTitlesForCallSheetHeader(production, all.list());
    EXPECT_TRUE(listContainsUUID(all.list(), title));
    RetainedRecords<DepartmentParticipantTitle> live(production);
    retainDepartmentParticipantTitlesForCallSheetHeaderForProductionUUID(production, live.list(),
                                                                         QStringLiteral("any"));
    EXPECT_FALSE(listContainsUUID(live.list(), title));
}

}  // namespace
}  // namespace kestrin
