// Special equipment on real files: the items offered to a department, the items of a board's
// scheduled strips, a section's and a shoot day's bookings (a deleted section keeps its bookings,
// which the day no longer shows), and the orders by title.

#include "kestrin/breakdown/special_equipment_repository.h"
#include "kestrin/strips/strip_department_repository.h"

#include "breakdown_fixture.h"

#include <gtest/gtest.h>

namespace tarvo::test {
namespace {

using namespace kestrin;

// Each test fills a production of its own through addItem and bookItem, marks rows deleted by SQL
// on the same file, and compares the keys the finders return with the keys it kept. An item
// reaches a strip through a booking in one of the strip's sections, so the finders for a board or
// a day must pass from placements to strips, sections and bookings. A row deleted anywhere on that
// path takes the item or booking out of their answer. Lists that serve several finders are
// released in between, so that each expectation sees one answer.
class SpecialEquipmentTest : public ::testing::Test {
protected:
    // An item without an owner department, the default here, counts as shared. The insert is
    // checked with EXPECT_TRUE because gtest's ASSERT macros cannot be used in a function that
    // returns a value.
    QString addItem(const QString& title, const QString& ownerDepartmentUUID = QString()) {
        SpecialEquipment item;
        item.setTitle(title);
        item.setOwnerDepartmentUUID(ownerDepartmentUUID);
        EXPECT_TRUE(item.insertIntoDatabase(f.production(), true));
        return item.key();
    }
    // The booking goes into the strip's Props section whichever department owns the item, and
    // nothing here checks that itemUUID exists: the title order test books "no-item".
    QString bookItem(const QString& stripUUID, const QString& itemUUID) {
        StripDepartmentSpecialEquipment booking;
        booking.setStripDepartmentUUID(f.sectionFor(stripUUID, f.props));
        booking.setSpecialEquipmentUUID(itemUUID);
        EXPECT_TRUE(booking.insertIntoDatabase(f.production(), true));
        return booking.key();
    }

    // gtest builds a new test object for each TEST_F, so no test sees the records of another.
    BreakdownFixture f;
};

TEST_F(SpecialEquipmentTest, ADepartmentIsOfferedTheSharedItemsAndItsOwn) {
    const QString shared = addItem(QStringLiteral("Crane"));
    const QString mine = addItem(QStringLiteral("Dolly"), f.props);
    addItem(QStringLiteral("Jib"), f.wardrobe);
    const QString gone = addItem(QStringLiteral("Gone"));
    // Gone has no owner, so a finder that overlooked DeletedFlag would offer it as a shared item.
    f.file().execute(
        "UPDATE tblSpecialEquipment SET DeletedFlag = 1 WHERE SpecialEquipmentUUID = ?", {gone});

    RetainedRecords<SpecialEquipment> offered(f.production());
    retainSpecialEquipmentForDepartmentUUID(f.production(), offered.list(), f.props);
    QStringList keys = keysOf(offered.list());
    // Sorting both sides compares which items are offered and leaves their order open.
    keys.sort();
    QStringList expected{shared, mine};
    expected.sort();
    EXPECT_EQ(keys, expected);
    offered.release();
    // With an empty department key only the ownerless Crane is left; Dolly belongs to Props and
    // drops out.
    retainSpecialEquipmentForDepartmentUUID(f.production(), offered.list(), QString());
    EXPECT_EQ(keysOf(offered.list()), (QStringList{shared}));
}

TEST_F(SpecialEquipmentTest, TheBoardListsEachItemOfItsLivePlacedStripsOnce) {
    const QString crane = addItem(QStringLiteral("Crane"));
    const QString dolly = addItem(QStringLiteral("Dolly"));
    const QString unplaced = addItem(QStringLiteral("Jib"));
    const QString day = f.addDay(f.boardA, 1);
    // Two placed strips book the same crane, so one result per booking would list it twice.
    for (int i = 0; i < 2; ++i) {
        const QString strip = f.addStrip(QString::number(i))->key();
        bookItem(strip, crane);
        f.place(strip, day, i + 1);
    }
    const QString dollyStrip = f.addStrip(QStringLiteral("3"))->key();
    bookItem(dollyStrip, dolly);
    const QString dollyPlacement = f.place(dollyStrip, day, 3);
    // This strip is booked but never placed on a day, so Jib must stay out of the list.
    bookItem(f.addStrip(QStringLiteral("4"))->key(), unplaced);
    // A deleted item on a placed strip, and a placed strip's deleted booking of a live item.
    const QString gone = addItem(QStringLiteral("Gone"));
    const QString unbooked = addItem(QStringLiteral("Slider"));
    const QString withDeletions = f.addStrip(QStringLiteral("5"))->key();
    bookItem(withDeletions, gone);
    const QString deletedBooking = bookItem(withDeletions, unbooked);
    f.place(withDeletions, day, 4);
    f.file().execute(
        "UPDATE tblSpecialEquipment SET DeletedFlag = 1 WHERE SpecialEquipmentUUID = ?", {gone});
    f.file().execute(
        "UPDATE tblStripDepartmentSpecialEquipment SET DeletedFlag = 1 WHERE "
        "StripDepartmentSpecialEquipmentUUID = ?",
        {deletedBooking});

    RetainedRecords<SpecialEquipment> items(f.production());
    retainSpecialEquipmentInStripBoardUUID(f.production(), items.list(), f.boardA);
    QStringList keys = keysOf(items.list());
    keys.sort();
    QStringList expected{crane, dolly};
    expected.sort();
    EXPECT_EQ(keys, expected);
    items.release();

    // Only the placement is deleted. Dolly, its strip and its booking stay live, yet the item
    // leaves the board, while the crane stays through its two strips.
    f.file().execute(
        "UPDATE tblStripBoardDayStrip SET DeletedFlag = 1 WHERE StripBoardDayStripUUID = ?",
        {dollyPlacement});
    retainSpecialEquipmentInStripBoardUUID(f.production(), items.list(), f.boardA);
    EXPECT_EQ(keysOf(items.list()), (QStringList{crane}));
    items.release();
    retainSpecialEquipmentInStripBoardUUID(f.production(), items.list(), f.boardB);
    EXPECT_TRUE(items.empty());
}

TEST_F(SpecialEquipmentTest, ADeletedSectionKeepsItsBookingsButTheDayNoLongerShowsThem) {
    const QString crane = addItem(QStringLiteral("Crane"));
    const QString strip = f.addStrip(QStringLiteral("1"))->key();
    const QString booking = bookItem(strip, crane);
    const QString day = f.addDay(f.boardA, 1);
    f.place(strip, day, 1);
    const QString section = f.sectionFor(strip, f.props);

    RetainedRecords<StripDepartmentSpecialEquipment> onDay(f.production());
    // Finding the booking first shows that the path from day to booking works, so the empty answer
    // further down can only come from the deleted section.
    retainStripDepartmentSpecialEquipmentForStripBoardDayUUID(f.production(), onDay.list(), day);
    EXPECT_EQ(keysOf(onDay.list()), (QStringList{booking}));
    onDay.release();

    ASSERT_TRUE(
        deleteStripDepartmentforUUIDWithDeleteGroupUUID(f.production(), section, QString()));

    retainStripDepartmentSpecialEquipmentForStripBoardDayUUID(f.production(), onDay.list(), day);
    EXPECT_TRUE(onDay.empty());
    RetainedRecords<StripDepartmentSpecialEquipment> ofSection(f.production());
    // The same booking is still found by its section's key: deleting the section leaves the
    // booking live, and this finder does not ask whether the section is.
    retainStripDepartmentSpecialEquipmentForStripDepartmentUUID(f.production(), ofSection.list(),
                                                                section);
    EXPECT_EQ(keysOf(ofSection.list()), (QStringList{booking}));
}

TEST_F(SpecialEquipmentTest, BookingsSortByTheirItemsTitlesAndAMissingItemFirst) {
    const QString strip = f.addStrip(QStringLiteral("1"))->key();
    const auto crane = getRecordForUUID<StripDepartmentSpecialEquipment>(
        f.production(), bookItem(strip, addItem(QStringLiteral("crane"))));
    // The two titles differ only in case, so the 0 below shows that case does not count.
    const auto craneAgain = getRecordForUUID<StripDepartmentSpecialEquipment>(
        f.production(), bookItem(strip, addItem(QStringLiteral("CRANE"))));
    const auto missing = getRecordForUUID<StripDepartmentSpecialEquipment>(
        f.production(), bookItem(strip, QStringLiteral("no-item")));
    EXPECT_EQ(sortStripDepartmentSpecialEquipmentByTitle(f.production(), *crane, *craneAgain), 0);
    // The booking of "no-item" has no title to compare and goes before any titled one, with the
    // mirrored answer when the arguments are swapped.
    EXPECT_EQ(sortStripDepartmentSpecialEquipmentByTitle(f.production(), *missing, *crane), -1);
    EXPECT_EQ(sortStripDepartmentSpecialEquipmentByTitle(f.production(), *crane, *missing), 1);
}

}  // namespace
}  // namespace tarvo::test
