// Breakdown elements on real files: the delete with everything that names the element, under one
// group and all or nothing; the removal of a link; the cost of a board; the finders by links and
// titles; the in-use test; the element's own operations.

#include "kestrin/breakdown/call_sheet_element_texts.h"
#include "kestrin/breakdown/element_deletion.h"
#include "kestrin/breakdown/element_department_repository.h"
#include "kestrin/breakdown/element_link_repository.h"
#include "kestrin/breakdown/element_record.h"
#include "kestrin/breakdown/element_repository.h"
#include "kestrin/strips/strip_department_element_repository.h"

#include "breakdown_fixture.h"
#include "kestrin/breakdown/breakdown_changes.h"
#include "kestrin/records/master_element.h"
#include "support/log_capture.h"
#include "support/signal_recorder.h"

#include <gtest/gtest.h>

namespace tarvo::test {
namespace {

using namespace kestrin;

// Element "Lamp" booked on two strips and for two characters, held by those characters and a set,
// with a default department, a selection, and links to and from another element.
struct BookedLamp {
    // Only keys are kept, so the struct is a plain list of names for rows the fixture has written.
    // The tests read those rows back through the fixture by table and key.
    explicit BookedLamp(BreakdownFixture& f) {
        lamp = f.addElement(QStringLiteral("Lamp"));
        shade = f.addElement(QStringLiteral("Shade"));
        strip1 = f.addStrip(QStringLiteral("1"))->key();
        strip2 = f.addStrip(QStringLiteral("2"))->key();
        anna = f.addCharacter(QStringLiteral("1"), QStringLiteral("ANNA"));
        bert = f.addCharacter(QStringLiteral("2"), QStringLiteral("BERT"));
        // The first two bookings are for props, one on each strip. The third is for wardrobe on
        // strip1 and names Anna, so she is reached both by a booking and by a character row.
        bookings = {f.book(strip1, f.props, lamp), f.book(strip2, f.props, lamp),
                    f.book(strip1, f.wardrobe, lamp, anna)};
        // Shade shares strip1 and props with Lamp. That gives the call-sheet line something to
        // keep, and shows that a delete of Lamp leaves its neighbour's booking alone.
        shadeBooking = f.book(strip1, f.props, shade);
        characterRows = {f.addCharacterElement(anna, lamp, f.wardrobe),
                         f.addCharacterElement(bert, lamp, f.props)};
        setRow = f.addSetElement(f.addSet(QStringLiteral("KITCHEN")), lamp, f.props);
        defaultDepartment = f.addElementDepartment(lamp, f.props);
        const QString scene = f.addScene(QStringLiteral("1"), 1);
        selection = f.addSelection(lamp, f.addScriptPart(scene));
        // One link in each direction, so a delete that looked only at the linking side or only at
        // the linked side would leave one of them live.
        links = {f.addLink(lamp, shade), f.addLink(shade, lamp)};
    }

    QString lamp, shade, strip1, strip2, anna, bert, shadeBooking, setRow, defaultDepartment,
        selection;
    QStringList bookings, characterRows, links;
};

// The delete has to reach the rows of five tables in one step, then tell observers which
// characters changed. The test checks the rows, the signal, the change log and a second delete in
// turn.
TEST(ElementDeletionTest, EverythingNamingTheElementGoesUnderOneGroupAndTheSetRowStays) {
    BreakdownFixture f;
    BookedLamp lamp(f);
    f.publish();
    QStringList posted;
    {
        // The recorder lives in its own block, so it is gone before the second delete further
        // down. The callback checks run only if a signal arrives; the comparison of posted keys
        // after the block proves that signals did.
        tarvo::test::SignalRecorder spy(
            f.production().changes<BreakdownChanges>(), &BreakdownChanges::characterElementsChanged,
            [&](const auto&) {
                // Heard after commit: observers read the file as the delete left it.
                EXPECT_EQ(f.deletedFlag("tblElement", lamp.lamp), 1);
                EXPECT_EQ(f.deletedFlag("tblStripDepartmentElement", lamp.bookings[0]), 1);
            });
        EXPECT_TRUE(deleteElementForElementUUID(f.production(), lamp.lamp));
        // The keys are copied out here because the recorder, and what it holds, ends with the
        // block.
        for (const QString& key : spy.firstArguments()) {
            posted.append(key);
        }
    }
    // Both lists are sorted since the order of the signals is not part of the rule. The equality
    // still fails on a repeat, so Anna must be posted once although a character row and a booking
    // both name her.
    posted.sort();
    QStringList characters{lamp.anna, lamp.bert};
    characters.sort();
    EXPECT_EQ(posted, characters);
    for (const QString& booking : lamp.bookings) {
        EXPECT_EQ(f.deletedFlag("tblStripDepartmentElement", booking), 1);
    }
    for (const QString& row : lamp.characterRows) {
        EXPECT_EQ(f.deletedFlag("tblCharacterElementDepartment", row), 1);
    }
    // The link to it from Shade goes too: left live it would link Shade to an element no longer
    // there, and Shade's call-sheet line would end in an empty entry ("Shade,").
    for (const QString& link : lamp.links) {
        EXPECT_EQ(f.deletedFlag("tblElementLink", link), 1);
    }
    // Lamp and Shade were both booked for props on strip1. With Lamp's booking and both links
    // gone, the line holds the one title and no separator.
    EXPECT_EQ(
        callSheetElementsTextForStripUUIDForDepartmentUUID(f.production(), lamp.strip1, f.props),
        QStringLiteral("Shade"));
    EXPECT_EQ(f.deletedFlag("tblElementScriptPart", lamp.selection), 1);
    EXPECT_EQ(f.deletedFlag("tblElement", lamp.lamp), 1);
    // From here on, the rows that must stay live: another element's booking, the set's row and the
    // default department. The last two still name the deleted element.
    EXPECT_EQ(f.deletedFlag("tblStripDepartmentElement", lamp.shadeBooking), 0);
    EXPECT_EQ(f.deletedFlag("tblSceneLocationElementDepartment", lamp.setRow), 0);
    EXPECT_EQ(f.deletedFlag("tblElementDepartment", lamp.defaultDepartment), 0);

    // Nine rows: three bookings, two character rows, two links, one selection and the element
    // itself. A new kind of row added to the delete changes this number and the one at the end.
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblDataChangeLog WHERE ChangeType = 'D'"), 9);
    // One distinct group for all nine entries. COUNT(DISTINCT) would also give 1 if each entry
    // held the same empty text, which is why the next check asks for a group that is not empty.
    EXPECT_EQ(f.count("SELECT COUNT(DISTINCT DeleteGroupUUID) FROM tblDataChangeLog WHERE "
                      "ChangeType = 'D'"),
              1);
    EXPECT_FALSE(f.file()
                     .queryText("SELECT DeleteGroupUUID FROM tblDataChangeLog WHERE ChangeType = "
                                "'D'")
                     .isEmpty());
    // The row is still in the table with its flag set, yet the lookup by key no longer gives a
    // record for it.
    EXPECT_FALSE(recordForUUID<Element>(f.production(), lamp.lamp));
    // Deleting it again changes nothing.
    EXPECT_TRUE(deleteElementForElementUUID(f.production(), lamp.lamp));
    // The second call reports success, and the count stays at nine because rows already deleted
    // are not logged again.
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblDataChangeLog WHERE ChangeType = 'D'"), 9);
}

// A delete refused part of the way through must undo the writes that had already gone through,
// post no signal and leave no log entries.
TEST(ElementDeletionTest, AFailedWriteHalfWayLeavesEveryRowAsItWas) {
    BreakdownFixture f;
    BookedLamp lamp(f);
    f.publish();
    // The snapshot is one digit per row across four tables. A row left deleted turns its 0 into a
    // 1, and a row lost or added changes the length. The link table is left out, as the trigger
    // below refuses changes to its flag.
    const QString before = f.file().queryText(
        "SELECT group_concat(DeletedFlag, '') FROM (SELECT DeletedFlag FROM "
        "tblStripDepartmentElement "
        "UNION ALL SELECT DeletedFlag FROM tblCharacterElementDepartment UNION ALL SELECT "
        "DeletedFlag FROM tblElementScriptPart UNION ALL SELECT DeletedFlag FROM tblElement)");
    // The links are deleted after the bookings: refuse them.
    f.file().execute(
        "CREATE TRIGGER refuseLinkDelete BEFORE UPDATE OF DeletedFlag ON tblElementLink BEGIN "
        "SELECT RAISE(ABORT, 'refused'); END");
    // This booking record stays held across the failed delete, so the reading at the end takes
    // place while a record loaded before the delete is still in use.
    auto held = retainRecordForUUID<StripDepartmentElement>(f.production(), lamp.bookings[0]);
    LogCapture log;
    // Set up after the fixture rows are written, so the recorder hears nothing but what the delete
    // posts.
    tarvo::test::SignalRecorder spy(f.production().changes<BreakdownChanges>(),
                                    &BreakdownChanges::characterElementsChanged);

    EXPECT_FALSE(deleteElementForElementUUID(f.production(), lamp.lamp));
    // Signals belong after the commit. One posted while the rows were being written would already
    // be out when the rollback came, and observers would react to a change that never took place.
    EXPECT_EQ(spy.count(), 0);

    // The trigger's own message has to reach the log, along with the note of the rollback.
    // RAISE(ABORT) undoes only the failing statement and leaves the transaction open, so the
    // earlier writes come back only through that rollback.
    EXPECT_TRUE(log.contains(QStringLiteral("refused")));
    EXPECT_TRUE(log.contains(QStringLiteral("rolled back")));
    // The same query as above, table for table in the same order, so the two texts can be compared
    // directly.
    EXPECT_EQ(
        f.file().queryText("SELECT group_concat(DeletedFlag, '') FROM (SELECT DeletedFlag FROM "
                           "tblStripDepartmentElement UNION ALL SELECT DeletedFlag FROM "
                           "tblCharacterElementDepartment UNION ALL SELECT DeletedFlag FROM "
                           "tblElementScriptPart UNION ALL SELECT DeletedFlag FROM tblElement)"),
        before);
    // The entries for the bookings deleted before the refusal must go with them. A log entry that
    // outlived the rollback would report a delete the file does not show.
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblDataChangeLog"), 0);
    // The rolled-back rows read live again, from fresh records.
    RetainedRecords<StripDepartmentElement> again(f.production());
    retainStripDepartmentElementsForElementUUID(f.production(), again.list(), lamp.lamp);
    // Lamp's three bookings. Shade's booking on strip1 is not among them, as the finder goes by
    // element.
    EXPECT_EQ(again.size(), 3u);
}

// Only the bookings the link brought go: a booking of Holster on a strip without Gun is Holster's
// own, and taking it (as every booking of the linked element would be) would lose it.
TEST(ElementLinkTest, RemovingALinkTakesTheLinkedBookingsOnlyFromStripsOfTheLinkingElement) {
    // Gun links to Holster. Strip 1 has both, strip 2 has Holster alone, so the same element has
    // one booking that goes with the link and one that stays.
    BreakdownFixture f;
    const QString a = f.addElement(QStringLiteral("Gun"));
    const QString b = f.addElement(QStringLiteral("Holster"));
    const QString withBoth = f.addStrip(QStringLiteral("1"))->key();
    const QString withB = f.addStrip(QStringLiteral("2"))->key();
    const QString aBooking = f.book(withBoth, f.props, a);
    const QString bWithA = f.book(withBoth, f.wardrobe, b);
    const QString bAlone = f.book(withB, f.wardrobe, b);
    const QString link = f.addLink(a, b);
    f.publish();

    EXPECT_TRUE(deleteElementLinkForElementLinkUUID(f.production(), link));

    EXPECT_EQ(f.deletedFlag("tblElementLink", link), 1);
    // Holster is booked for wardrobe and Gun for props, so the match is made by strip and not by
    // department.
    EXPECT_EQ(f.deletedFlag("tblStripDepartmentElement", bWithA), 1);
    EXPECT_EQ(f.deletedFlag("tblStripDepartmentElement", bAlone), 0);
    // The linking element keeps its own booking; removing the link touches only the linked side.
    EXPECT_EQ(f.deletedFlag("tblStripDepartmentElement", aBooking), 0);
    // Two entries, the link and Holster's booking on strip 1, both with an empty group. This
    // differs from the delete of an element, where the rows share one group.
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblDataChangeLog WHERE ChangeType = 'D' AND "
                      "DeleteGroupUUID = ''"),
              2);
    // A link that is gone changes nothing.
    EXPECT_TRUE(deleteElementLinkForElementLinkUUID(f.production(), link));
    // Counted here without regard to group, so the total also shows that the first removal logged
    // no grouped deletes besides those two.
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblDataChangeLog WHERE ChangeType = 'D'"), 2);
}

// The titles are added in reverse order, so links read in the order they were added are not
// already sorted.
TEST(ElementLinkTest, LinksSortByTheLinkedElementsTitles) {
    BreakdownFixture f;
    const QString from = f.addElement(QStringLiteral("Desk"));
    f.addLink(from, f.addElement(QStringLiteral("banana")));
    f.addLink(from, f.addElement(QStringLiteral("Apple")));
    // This link points at Desk, not from it. It must not turn up in the list below, which is read
    // by the linking side.
    f.addLink(f.addElement(QStringLiteral("Other")), from);
    RetainedRecords<ElementLink> links(f.production());
    retainElementLinksForLinkedFromElementUUID(f.production(), links.list(), from);
    // An assertion that stops the test, because the next lines index both entries.
    ASSERT_EQ(links.size(), 2u);
    // The first link leads to banana and the second to Apple, so the comparison is positive one
    // way and negative with the arguments swapped. A sort needs both signs to agree.
    EXPECT_GT(sortByLinkedElementTitle(f.production(), *links[0], *links[1]), 0);
    EXPECT_LT(sortByLinkedElementTitle(f.production(), *links[1], *links[0]), 0);
}

TEST(ElementLinkTest, AnElementIsNamedWithTheElementsItLinksTo) {
    BreakdownFixture f;
    const QString gun = f.addElement(QStringLiteral("Gun"));
    const QString holster = f.addElement(QStringLiteral("Holster"));
    const QString gone = f.addElement(QStringLiteral("Gone"));
    // Holster is linked before Blanks, while the expected title lists Blanks first: the linked
    // titles are sorted, not taken in the order of the links.
    f.addLink(gun, holster);
    f.addLink(gun, f.addElement(QStringLiteral("Blanks")));
    f.addLink(gun, gone);
    f.file().execute("UPDATE tblElement SET Description = 'prop' WHERE ElementUUID = ?", {gun});
    f.file().execute("UPDATE tblElement SET Description = 'leather' WHERE ElementUUID = ?",
                     {holster});
    // Gone gets a description as well as its deleted flag, and its link stays live. If the text
    // followed the link without looking at the element, both "Gone" and "x" would show.
    f.file().execute(
        "UPDATE tblElement SET Description = 'x', DeletedFlag = 1 WHERE ElementUUID = ?", {gone});
    // The record is loaded after the updates, since they are written by SQL straight to the table
    // and a record loaded earlier could hold the old description.
    const ElementWithLinks text =
        elementWithLinks(f.production(), *loadRecord<Element>(f.production(), gun));
    EXPECT_EQ(text.title, QStringLiteral("Gun (Blanks,Holster)"));
    // The element's own description comes first without a name, then a line for a linked element
    // in the form title:description. Blanks was given no description and adds no line.
    EXPECT_EQ(text.description, QStringLiteral("prop\nHolster:leather"));
    // Without a description of its own the first linked description starts the text.
    const ElementWithLinks plain =
        elementWithLinks(f.production(), *loadRecord<Element>(f.production(), holster));
    // Holster is the target of a link but links to nothing itself, so its title has no brackets
    // and its description no added lines.
    EXPECT_EQ(plain.title, QStringLiteral("Holster"));
    EXPECT_EQ(plain.description, QStringLiteral("leather"));
}

TEST(ElementCostTest, TheBoardTotalCountsEachLivePlacedBookingOfNonKitElements) {
    BreakdownFixture f;
    // Two units at 10.5 make 21 for each booking of Lamp.
    const QString lamp = f.addElement(QStringLiteral("Lamp"), 2, 10.5f);
    // The last argument marks this element as kit. Counted, it would add 5 × 100 = 500 for each
    // booking, so a slip in the filter can't be missed.
    const QString kit = f.addElement(QStringLiteral("Kit"), 5, 100.0f, 1);
    const QString day = f.addDay(f.boardA, 1);
    QStringList placements;
    for (int i = 0; i < 3; ++i) {
        const QString strip = f.addStrip(QStringLiteral("S%1").arg(i))->key();
        f.book(strip, f.props, lamp);
        f.book(strip, f.props, kit);
        placements.append(f.place(strip, day, i + 1));
    }
    // Three placed strips with one Lamp each: 3 × 21 = 63. The element is counted once per
    // booking, unlike in the finders, which list it once.
    EXPECT_FLOAT_EQ(totalCostOfElementsForStripBoardUUID(f.production(), f.boardA), 63.0f);
    // A board with no placements gives a total of zero.
    EXPECT_FLOAT_EQ(totalCostOfElementsForStripBoardUUID(f.production(), f.boardB), 0.0f);

    f.file().execute(
        "UPDATE tblStripBoardDayStrip SET DeletedFlag = 1 WHERE StripBoardDayStripUUID = ?",
        {placements[0]});
    // With one placement deleted, two bookings count: 2 × 21 = 42. The strip and its booking are
    // still live, so the total has to go by the placement.
    EXPECT_FLOAT_EQ(totalCostOfElementsForStripBoardUUID(f.production(), f.boardA), 42.0f);
}

// Every path by which a booking leaves the board's elements of a department: the element, the
// booking, its section, the placement or the day deleted; another department; another board.
TEST(ElementFindersTest, ABoardsDepartmentElementsAreTheLiveBookingsOfItsLivePlacementsOnce) {
    BreakdownFixture f;
    const QString day = f.addDay(f.boardA, 1);
    const QString goneDay = f.addDay(f.boardA, 2);
    const QString otherBoardDay = f.addDay(f.boardB, 1);
    // Makes a strip and places it on the given day, and returns both keys, so that a case can
    // delete the placement and leave the strip standing.
    const auto placedStrip = [&](const QString& title, const QString& onDay) {
        const QString strip = f.addStrip(title)->key();
        return std::pair(strip, f.place(strip, onDay, 1));
    };
    const auto [first, firstPlacement] = placedStrip(QStringLiteral("1"), day);
    const auto [second, secondPlacement] = placedStrip(QStringLiteral("2"), day);
    const auto [unplaced, unplacedPlacement] = placedStrip(QStringLiteral("3"), day);
    const auto [onGoneDay, goneDayPlacement] = placedStrip(QStringLiteral("4"), goneDay);
    const auto [elsewhere, elsewherePlacement] = placedStrip(QStringLiteral("5"), otherBoardDay);
    const auto [sectionGone, sectionGonePlacement] = placedStrip(QStringLiteral("6"), day);

    const QString lamp = f.addElement(QStringLiteral("Lamp"));
    const QString desk = f.addElement(QStringLiteral("Desk"));
    // Lamp is booked on two placed strips, which would list it twice if the bookings were not
    // reduced to distinct elements.
    f.book(first, f.props, lamp);
    f.book(second, f.props, lamp);
    f.book(second, f.props, desk);
    const QString gone = f.addElement(QStringLiteral("Gone"));
    f.book(first, f.props, gone);
    // The booking of this element stays live; only the element's own flag keeps it out of the
    // list.
    f.file().execute("UPDATE tblElement SET DeletedFlag = 1 WHERE ElementUUID = ?", {gone});
    const QString unbooked = f.addElement(QStringLiteral("Unbooked"));
    f.file().execute(
        "UPDATE tblStripDepartmentElement SET DeletedFlag = 1 WHERE "
        "StripDepartmentElementUUID = ?",
        {f.book(first, f.props, unbooked)});
    const QString coat = f.addElement(QStringLiteral("Coat"));
    f.book(first, f.wardrobe, coat);
    const QString vase = f.addElement(QStringLiteral("Vase"));
    f.book(unplaced, f.props, vase);
    // Only the placement is deleted. The strip, the booking and the day all remain.
    f.file().execute(
        "UPDATE tblStripBoardDayStrip SET DeletedFlag = 1 WHERE StripBoardDayStripUUID = ?",
        {unplacedPlacement});
    const QString rug = f.addElement(QStringLiteral("Rug"));
    f.book(onGoneDay, f.props, rug);
    // The day is deleted but the placement on it is not, so the finder has to check the flag of
    // the day as well as that of the placement.
    f.file().execute("UPDATE tblStripBoardDay SET DeletedFlag = 1 WHERE StripBoardDayUUID = ?",
                     {goneDay});
    const QString chair = f.addElement(QStringLiteral("Chair"));
    f.book(elsewhere, f.props, chair);
    const QString sofa = f.addElement(QStringLiteral("Sofa"));
    f.book(sectionGone, f.props, sofa);
    // The section sits between the strip and its bookings. Deleting it leaves the booking's own
    // flag at 0, so the finder can't rely on the booking alone.
    f.file().execute("UPDATE tblStripDepartment SET DeletedFlag = 1 WHERE StripDepartmentUUID = ?",
                     {f.sectionFor(sectionGone, f.props)});

    RetainedRecords<Element> props(f.production());
    retainDistinctElementsForStripBoardUUIDForDepartmentUUID(f.production(), props.list(), f.boardA,
                                                             f.props);
    // Lamp and Desk are what remains of the nine elements. The keys are sorted on both sides
    // because this test sets no rule for the order.
    QStringList live{lamp, desk};
    live.sort();
    EXPECT_EQ(sortedKeysOf(props), live);
    RetainedRecords<Element> onB(f.production());
    retainDistinctElementsForStripBoardUUIDForDepartmentUUID(f.production(), onB.list(), f.boardB,
                                                             f.props);
    // Chair was kept off board A by its placement, not by a deleted row, and so it appears when
    // board B is asked for.
    EXPECT_EQ(keysOf(onB), QStringList{chair});
}

// Zebra comes before apple because uppercase Z (90) is a smaller byte than lowercase a (97). An
// order that ignored case would turn the two round.
TEST(ElementFindersTest, NotLinkedElementsInByteOrderWithoutTheElementOrItsLiveLinks) {
    BreakdownFixture f;
    const QString desk = f.addElement(QStringLiteral("Desk"));
    const QString apple = f.addElement(QStringLiteral("apple"));
    const QString zebra = f.addElement(QStringLiteral("Zebra"));
    const QString lamp = f.addElement(QStringLiteral("Lamp"));
    f.addLink(desk, lamp);
    const QString gone = f.addLink(desk, zebra);
    // With its link deleted, Zebra counts as not linked and can be offered again. Lamp's link
    // stays live and keeps it out.
    f.file().execute("UPDATE tblElementLink SET DeletedFlag = 1 WHERE ElementLinkUUID = ?", {gone});

    RetainedRecords<Element> list(f.production());
    retainElementsNotLinkedToElementUUID(f.production(), list.list(), desk);
    EXPECT_EQ(keysOf(list.list()), (QStringList{zebra, apple}));
    // The same list is filled a second time on purpose. The entries must not double, and each
    // record must not be held twice, which the user count of 1 checks.
    retainElementsNotLinkedToElementUUID(f.production(), list.list(), desk);
    EXPECT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->userCount(), 1);
}

TEST(ElementFindersTest, GetFindersListOnceOrPerBookingByTitle) {
    BreakdownFixture f;
    const QString lamp = f.addElement(QStringLiteral("lamp"));
    const QString axe = f.addElement(QStringLiteral("Axe"));
    const QString mine = f.addStrip(QStringLiteral("1"))->key();
    const QString other1 = f.addStrip(QStringLiteral("2"))->key();
    const QString other2 = f.addStrip(QStringLiteral("3"))->key();
    f.book(mine, f.props, axe);
    f.book(other1, f.props, lamp);
    f.book(other2, f.props, lamp);
    // The same department and strip as the Lamp booking above, so the owner is the one thing that
    // separates this row in the first finder.
    f.book(other2, f.props, axe, QString(), f.wardrobe);  // owned by another department

    // Without the strip "mine", what is left for props is Lamp on two strips, listed once, and the
    // Axe that wardrobe owns, which is left out.
    EXPECT_EQ(keysOf(getElementsLinkedToDepartmentUUIDExcludingStripUUIDOwnedByDepartmentUUID(
                  f.production(), f.props, mine, QString())),
              (QStringList{lamp}));
    // With no strip to exclude, the Axe booked on "mine" counts, and the list has both, by title.
    EXPECT_EQ(keysOf(getElementsLinkedToDepartmentUUIDExcludingStripUUIDOwnedByDepartmentUUID(
                  f.production(), f.props, QString(), QString())),
              (QStringList{axe, lamp}));
    // This finder gives one entry per booking whoever owns it: the Axe owned by wardrobe is in,
    // and Lamp appears twice.
    EXPECT_EQ(keysOf(getElementsExcludingStripUUID(f.production(), mine)),
              (QStringList{axe, lamp, lamp}));
}

TEST(ElementFindersTest, TitleAndInUseTests) {
    BreakdownFixture f;
    const QString lamp = f.addElement(QStringLiteral("LAMP"));
    f.file().execute("UPDATE tblElement SET DeletedFlag = 1 WHERE ElementUUID = ?", {lamp});
    // A deleted element still holds its title, and case is ignored. The next line shows that a
    // trailing space makes a different title, so callers that want it ignored must trim first.
    EXPECT_TRUE(elementTitleExists(f.production(), QStringLiteral("lamp")));
    EXPECT_FALSE(elementTitleExists(f.production(), QStringLiteral("lamp ")));

    const QString cup = f.addElement(QStringLiteral("Cup"));
    // As the elements list reads it: every element counts as in use when the read failed.
    const auto inUse = [&f](const QString& element) {
        const auto elements = elementUUIDsInUse(f.production());
        return !elements || elements->contains(element);
    };
    EXPECT_FALSE(inUse(cup));
    const QString row = f.addCharacterElement(
        f.addCharacter(QStringLiteral("1"), QStringLiteral("ANNA")), cup, f.props);
    EXPECT_TRUE(inUse(cup));
    // The character row is deleted before the booking is made, so each of the two checks has a
    // single reason to find the element in use.
    f.file().execute(
        "UPDATE tblCharacterElementDepartment SET DeletedFlag = 1 WHERE "
        "CharacterElementDepartmentUUID = ?",
        {row});
    const QString booking = f.book(f.addStrip(QStringLiteral("1"))->key(), f.props, cup);
    EXPECT_TRUE(inUse(cup));
    f.file().execute(
        "UPDATE tblStripDepartmentElement SET DeletedFlag = 1 WHERE StripDepartmentElementUUID = ?",
        {booking});
    EXPECT_FALSE(inUse(cup));

    // Renaming the table makes the reading fail. Cup has no live row at this point, so a result of
    // true can come only from the failure being treated as in use.
    f.file().execute("ALTER TABLE tblStripDepartmentElement RENAME TO tblAside");
    LogCapture log;
    EXPECT_TRUE(inUse(cup));
    EXPECT_TRUE(log.contains(QStringLiteral("Error: no such table")));
}

// The elements in use are those a live booking, set element or character element names.
TEST(ElementFindersTest, ElementsInUseAreThoseALiveRowNames) {
    BreakdownFixture f;
    const QString cup = f.addElement(QStringLiteral("Cup"));
    const QString lamp = f.addElement(QStringLiteral("Lamp"));
    const QString pin = f.addElement(QStringLiteral("Pin"));
    const QString gone = f.addElement(QStringLiteral("Gone"));
    const QString axe = f.addElement(QStringLiteral("Axe"));
    f.addCharacterElement(f.addCharacter(QStringLiteral("1"), QStringLiteral("ANNA")), cup,
                          f.props);
    // A live set row counts as use, although the delete of an element leaves such rows in place.
    f.addSetElement(f.addSet(QStringLiteral("BARN")), axe, f.props);
    const QString strip = f.addStrip(QStringLiteral("1"))->key();
    f.book(strip, f.props, lamp);
    // A live element whose only booking is deleted just below. Like Pin, which nothing names, it
    // must come out as not in use.
    const QString booking = f.book(strip, f.props, gone);
    f.file().execute(
        "UPDATE tblStripDepartmentElement SET DeletedFlag = 1 WHERE StripDepartmentElementUUID = ?",
        {booking});

    const auto inUse = elementUUIDsInUse(f.production());
    // Stops the test when the reading failed, since the set is taken out of the optional in the
    // next check.
    ASSERT_TRUE(inUse);
    EXPECT_EQ(*inUse, (QSet<QString>{cup, lamp, axe}));
    // One element at a time, the same answers.
    for (const QString& element : {cup, lamp, pin, gone, axe}) {
        // The single test and the set are separate calls, and they must not drift apart: a screen
        // that reads the set and a delete that asks about one element would disagree.
        EXPECT_EQ(elementInUseForElementUUID(f.production(), element), inUse->contains(element));
    }

    f.file().execute("ALTER TABLE tblStripDepartmentElement RENAME TO tblAside");
    LogCapture log;
    // A failed reading gives no set at all. An empty set would mean that no element is in use, and
    // callers could then take them all as free to delete.
    EXPECT_FALSE(elementUUIDsInUse(f.production()));
    EXPECT_TRUE(log.contains(QStringLiteral("Error: no such table")));
    // A count that can't be taken keeps the element from its delete.
    EXPECT_TRUE(elementInUseForElementUUID(f.production(), pin));
}

// The second call with the same pair reports success and adds nothing, so callers need not check
// first.
TEST(ElementDepartmentTest, OneLiveRowPerPairAndADeletedRowIsNotRevived) {
    BreakdownFixture f;
    const QString lamp = f.addElement(QStringLiteral("Lamp"));
    EXPECT_TRUE(addDepartmentIfNotExistsForElement(f.production(), f.props, lamp));
    EXPECT_TRUE(addDepartmentIfNotExistsForElement(f.production(), f.props, lamp));
    // Keys are compared exactly, so the uppercase form of the key counts as another department and
    // brings the live rows to two.
    EXPECT_TRUE(addDepartmentIfNotExistsForElement(f.production(), f.props.toUpper(), lamp));
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblElementDepartment WHERE DeletedFlag = 0"), 2);
    f.file().execute("UPDATE tblElementDepartment SET DeletedFlag = 1");
    EXPECT_TRUE(addDepartmentIfNotExistsForElement(f.production(), f.props, lamp));
    // Two deleted rows and one new one. Had the deleted row been set live again, the total would
    // have stayed at two.
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblElementDepartment"), 3);
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblElementDepartment WHERE DeletedFlag = 0"), 1);
}

TEST(ElementRecordTest, DatesAreStoredInTheTableFormAndReadBackAsDisplayTexts) {
    BreakdownFixture f;
    auto element = std::make_shared<Element>();
    ASSERT_TRUE(element->insertIntoDatabase(f.production(), true));
    // Joining with || gives NULL if either side is NULL, so the comparison also shows that both
    // columns hold a text.
    const char* stored =
        "SELECT AcquisitionDate || '|' || DispositionDate FROM tblElement WHERE ElementUUID = ?";
    // A date never set is stored as the first day of year 1, not as NULL or an empty text.
    EXPECT_EQ(f.file().queryText(stored, {element->key()}),
              QStringLiteral("0001-01-01 00:00:00|0001-01-01 00:00:00"));
    f.publish();
    // The setter takes the display form, month first. The table holds the same day as 2024-03-15
    // with a time of midnight.
    element->setAcquisitionDate(QStringLiteral("03/15/2024"));
    ASSERT_TRUE(element->save());
    EXPECT_EQ(f.file().queryText(stored, {element->key()}),
              QStringLiteral("2024-03-15 00:00:00|0001-01-01 00:00:00"));
    // The one changed column, logged once.
    EXPECT_EQ(f.file().queryText("SELECT group_concat(ChangeType || ColumnName) FROM "
                                 "tblDataChangeLog WHERE RecordUUID = ?",
                                 {element->key()}),
              QStringLiteral("UAcquisitionDate"));
    const auto loaded = getRecordForUUID<Element>(f.production(), element->key());
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->acquisitionDate(), QStringLiteral("03/15/2024"));
    EXPECT_TRUE(loaded->dispositionDate().isEmpty());
}

TEST(ElementRecordTest, CopyFromAMasterElementKeepsTheProductionsOwnColumns) {
    MasterElement master;
    master.setMasterElementUUID(QStringLiteral("m-1"));
    master.setTitle(QStringLiteral("Lamp"));
    master.setMasterCostTypeUUID(QStringLiteral("each"));
    master.setCost(12.99f);
    master.setCostUnits(3);
    ASSERT_TRUE(master.setAcquisitionDate(QStringLiteral("03/15/2024")));
    master.setMasterDispositionTypeUUID(QStringLiteral("sold"));
    Element element;
    // These three are set before the copy, because the point is that the copy leaves them as they
    // are.
    element.setDepartmentUUID(QStringLiteral("props"));
    element.setElementOwnerUUID(QStringLiteral("owner"));
    element.setRecurringFlag(1);

    copyFromMasterElement(element, master);

    // The element takes over the master's key as its own, which ties the two records together by
    // the same value.
    EXPECT_EQ(element.elementUUID(), QStringLiteral("m-1"));
    EXPECT_EQ(element.costTypeUUID(), QStringLiteral("each"));
    EXPECT_EQ(element.dispositionTypeUUID(), QStringLiteral("sold"));
    EXPECT_EQ(element.acquisitionDate(), QStringLiteral("03/15/2024"));
    EXPECT_EQ(element.departmentUUID(), QStringLiteral("props"));
    EXPECT_EQ(element.elementOwnerUUID(), QStringLiteral("owner"));
    EXPECT_EQ(element.recurringFlag(), 1);
    // The nearest float to 12.99 is slightly below it, about 12.9899998, so the format has to
    // round to show the price as entered.
    EXPECT_EQ(formattedCost(element), QStringLiteral("12.99"));
    element.setCost(1234.5f);
    // Thousands are grouped with a comma, and the decimals are not padded: 1234.5 gives one digit
    // after the point, and zero gives a bare 0.
    EXPECT_EQ(formattedCost(element), QStringLiteral("1,234.5"));
    element.setCost(0.0f);
    EXPECT_EQ(formattedCost(element), QStringLiteral("0"));
}

}  // namespace
}  // namespace tarvo::test
