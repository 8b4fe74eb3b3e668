// Requests for additional crew on a real file: the finders by day and by board, the row copy and
// the order by department and title.

#include "call_sheet_fixture.h"

#include "kestrin/callsheet/additional_crew_repository.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

using tarvo::test::CallSheetFixture;
using tarvo::test::keysOf;

// Request rows go into the file with plain SQL, and the finders, the row copy and the comparator
// then read them back as records. The tests name records by key, so an expected result is a list
// of short strings. The finders add to the list they are given, and the retained list holds the
// records while a test looks at them. Every test starts from a new fixture, so rows and changed
// flags don't reach the next one.
class AdditionalCrewTest : public ::testing::Test {
protected:
    // Quantity is fixed at 2, the number the row copy is later checked for. A request needs no
    // existing title or day, which lets a test make broken references on purpose.
    void addRequest(const char* key, const char* day, const char* title, bool deleted = false) {
        fixture.file().execute(
            "INSERT INTO tblAdditionalCrew (AdditionalCrewUUID, StripBoardDayUUID, "
            "DepartmentParticipantTitleUUID, Quantity, DeletedFlag) VALUES (?, ?, ?, 2, ?)",
            {QString::fromLatin1(key), QString::fromLatin1(day), QString::fromLatin1(title),
             deleted ? QStringLiteral("1") : QStringLiteral("0")});
    }

    CallSheetFixture fixture;
    // Refers into the fixture, so it must stay declared after it: members are initialised in the
    // order they are declared.
    Production& production = fixture.production();
};

TEST_F(AdditionalCrewTest, TheBoardsRequestsIncludeThoseOfADeletedDay) {
    addRequest("r1", CallSheetFixture::kDay1, "t");
    addRequest("r2", CallSheetFixture::kDay2, "t");
    addRequest("deleted", CallSheetFixture::kDay2, "t", true);
    // A live request on a day outside the board, which only the board condition can keep out.
    addRequest("elsewhere", "other-board-day", "t");
    // The day is flagged while its request r2 stays live, so both finders must still return r2.
    fixture.file().execute(
        "UPDATE tblStripBoardDay SET DeletedFlag = 1 WHERE StripBoardDayUUID = 'day-2'");
    RetainedRecords<AdditionalCrew> ofBoard(production);
    retainAdditionalCrewForStripBoardUUID(production, ofBoard.list(), CallSheetFixture::kBoard);
    QStringList keys = keysOf(ofBoard.list());
    // Sorted because the finder's own order is not part of this check.
    keys.sort();
    EXPECT_EQ(keys, (QStringList{"r1", "r2"}));
    RetainedRecords<AdditionalCrew> ofDay(production);
    retainAdditionalCrewForStripBoardDayUUID(production, ofDay.list(), CallSheetFixture::kDay2);
    EXPECT_EQ(keysOf(ofDay.list()), (QStringList{"r2"}));
    // A day without requests leaves the list as it was: r2 is still there, so the size is 1 and
    // not 0.
    retainAdditionalCrewForStripBoardDayUUID(production, ofDay.list(), "no-requests");
    EXPECT_EQ(ofDay.size(), 1u);

    // The copy takes the values but not the key, so it stays a record of its own, and the copied
    // quantity is marked as changed.
    AdditionalCrew copy;
    copyAdditionalCrew(copy, *ofDay.front());
    EXPECT_EQ(copy.quantity(), 2);
    EXPECT_EQ(copy.departmentParticipantTitleUUID(), QStringLiteral("t"));
    EXPECT_TRUE(copy.additionalCrewUUID().isEmpty());
    EXPECT_TRUE(copy.quantityIsDirty());
}

TEST_F(AdditionalCrewTest, RequestsByDepartmentThenTitle) {
    auto& file = fixture.file();
    file.execute(
        "INSERT INTO tblDepartment (DepartmentUUID, Title, SortOrder) VALUES ('grip', 'Grip', 2), "
        "('camera', 'Camera', 1)");
    // Operator has the highest title order, 5, but the lowest department order, 1, so it can only
    // come first if the department is compared before the title. Key Grip and Dolly Grip are
    // ordered against the alphabet.
    file.execute(
        "INSERT INTO tblDepartmentParticipantTitle (DepartmentParticipantTitleUUID, "
        "DepartmentUUID, Title, SortOrder) VALUES ('key-grip', 'grip', 'Key Grip', 1), "
        "('dolly', 'grip', 'Dolly Grip', 2), ('operator', 'camera', 'Operator', 5), "
        "('orphan', 'no-such-department', 'Runner', 3)");
    addRequest("dolly", CallSheetFixture::kDay1, "dolly");
    addRequest("key-grip", CallSheetFixture::kDay1, "key-grip");
    addRequest("operator", CallSheetFixture::kDay1, "operator");
    addRequest("lost", CallSheetFixture::kDay1, "no-such-title");
    addRequest("orphan", CallSheetFixture::kDay1, "orphan");
    // The same title as key-grip, to make a tie.
    addRequest("key-grip-2", CallSheetFixture::kDay1, "key-grip");
    RetainedRecords<AdditionalCrew> requests(production);
    retainAdditionalCrewForStripBoardDayUUID(production, requests.list(), CallSheetFixture::kDay1);
    // Requests whose title or department is missing are found as well.
    ASSERT_EQ(requests.size(), 6u);

    const auto request = [this](const char* key) {
        return getRecordForUUID<AdditionalCrew>(production, QString::fromLatin1(key));
    };
    // Department 1 against 2 decides here; the next pair shares department 2, so title order 2
    // against 1 decides.
    EXPECT_EQ(sortByDepartmentTitleSortOrder(*request("operator"), *request("key-grip")), -1);
    EXPECT_EQ(sortByDepartmentTitleSortOrder(*request("dolly"), *request("key-grip")), 1);
    EXPECT_EQ(sortByDepartmentTitleSortOrder(*request("key-grip"), *request("key-grip-2")), 0);
    // Department order 0: a title that is not found, or one of a department that is not.
    EXPECT_EQ(sortByDepartmentTitleSortOrder(*request("lost"), *request("operator")), -1);
    EXPECT_EQ(sortByDepartmentTitleSortOrder(*request("lost"), *request("orphan")), 0);
    EXPECT_EQ(sortByDepartmentTitleSortOrder(*request("orphan"), *request("lost")), 1);

    // A copy of the list is sorted, which leaves the order in requests alone.
    RecordList<AdditionalCrew> sorted = requests.list();
    sortAdditionalCrewByDepartmentTitleSortOrder(sorted);
    const QStringList order = keysOf(sorted);
    // By department and title order: operator 1/5, both key grips 2/1, dolly 2/2. The tied pair
    // keeps the order it was added in. The two requests with department order 0 fill the first two
    // places, in either order.
    EXPECT_EQ(order.mid(2), (QStringList{"operator", "key-grip", "key-grip-2", "dolly"}));
    EXPECT_TRUE(order.mid(0, 2).contains("lost"));
    EXPECT_TRUE(order.mid(0, 2).contains("orphan"));
}

}  // namespace
}  // namespace kestrin
