// The strips of a whole stripboard in one query: its days' strips and its head's, each once, and
// none of another board, of a deleted placement or of a deleted strip; the cast, extras, notes,
// special-equipment bookings and crew of all of them in one query each.

#include "kestrin/strips/strip_board_strips.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/records/character.h"
#include "kestrin/records/extra_type.h"
#include "kestrin/records/note.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/strip_board_day_strip.h"
#include "kestrin/records/strip_board_strip_department_participant.h"
#include "kestrin/records/strip_character.h"
#include "kestrin/records/strip_department.h"
#include "kestrin/records/strip_department_special_equipment.h"
#include "kestrin/records/strip_extra.h"
#include "kestrin/records/strip_scene.h"
#include "kestrin/strips/strip_scene_repository.h"
#include "support/files/strips_fixture.h"

#include <gtest/gtest.h>
#include <vector>

namespace tarvo::test {
namespace {

using namespace kestrin;

// Builds a small production for each test, with strips on the days and at the head of one board
// and on a day of another, then checks what the reads for the whole first board return. Beside the
// rows that must come back stand rows that must not: another board's, deleted ones, and some whose
// linked record doesn't exist. The first tests fill lists of records; the later ones get a hash
// from strip key to that strip's values. For those, the number of keys is checked as well as the
// values, since a strip of the other board would show up as an extra key.
TEST(StripBoardStripsTest, ReadsTheStripsOfTheBoardsDaysAndHeadOnce) {
    StripsFixture f;
    const QString day1 = f.addDay(f.boardA, 1);
    const QString day2 = f.addDay(f.boardA, 2);
    const QString otherDay = f.addDay(f.boardB, 1);
    const StripPtr twice = f.addStrip(QStringLiteral("on two days"));
    f.place(twice->key(), day1, 1);
    f.place(twice->key(), day2, 1);
    // A placement at the head carries the board's own key where the others carry a day's key, so a
    // read that went only through the board's days would lose this strip.
    f.place(f.addStrip(QStringLiteral("at the head"))->key(), f.boardA, 1);
    f.place(f.addStrip(QStringLiteral("other board"))->key(), otherDay, 1);
    const QString taken = f.place(f.addStrip(QStringLiteral("taken off"))->key(), day1, 2);
    // Only the placement is flagged here, and its strip stays live. The strip deleted below is the
    // opposite case, so the read has to check both flags.
    f.file().execute(
        "UPDATE tblStripBoardDayStrip SET DeletedFlag = 1 WHERE StripBoardDayStripUUID = ?",
        {taken});
    const StripPtr deleted = f.addStrip(QStringLiteral("deleted strip"));
    f.place(deleted->key(), day2, 2);
    ASSERT_TRUE(deleted->deleteFromDatabaseWithGroupUUID(QString()));
    const StripPtr held = f.addStrip(QStringLiteral("held before"));
    f.place(held->key(), day2, 3);

    RetainedRecords<Strip> strips(f.production());
    // The list holds this strip before the read, and it also has a live placement on day 2. A read
    // that simply appended what it found would give "held before" twice.
    strips.list().push_back(retainRecordForUUID<Strip>(f.production(), held->key()));
    retainStripsOnStripBoardUUID(f.production(), strips.list(), f.boardA);
    QStringList titles;
    for (const auto& strip : strips) {
        titles << strip->title();
    }
    // The order of the strips isn't part of this check. Sorting keeps duplicates, so a strip read
    // twice would still make the lists differ.
    titles.sort();
    EXPECT_EQ(titles, QStringList({"at the head", "held before", "on two days"}));
}

// The two lists are filled by different rules: a live placement comes back whatever became of its
// strip, while a strip comes back only if it is live itself.
TEST(StripBoardStripsTest, PlacementsComeWithTheirStripsAndWithoutOneWhoseStripIsGone) {
    StripsFixture f;
    const QString day = f.addDay(f.boardA, 1);
    const QString otherDay = f.addDay(f.boardB, 1);
    const StripPtr placed = f.addStrip(QStringLiteral("placed"));
    const QString onDay = f.place(placed->key(), day, 1);
    // The same strip is placed a second time, so two placements must come back but only one strip
    // for them.
    const QString atHead = f.place(placed->key(), f.boardA, 1);
    const StripPtr deleted = f.addStrip(QStringLiteral("deleted strip"));
    const QString ofDeleted = f.place(deleted->key(), day, 2);
    ASSERT_TRUE(deleted->deleteFromDatabaseWithGroupUUID(QString()));
    // No strip has this key. The placement must still be returned, with nothing added to the
    // strips for it.
    const QString ofMissing = f.place(QStringLiteral("no such strip"), day, 3);
    const QString taken = f.place(f.addStrip(QStringLiteral("taken off"))->key(), day, 4);
    f.file().execute(
        "UPDATE tblStripBoardDayStrip SET DeletedFlag = 1 WHERE StripBoardDayStripUUID = ?",
        {taken});
    f.place(f.addStrip(QStringLiteral("other board"))->key(), otherDay, 1);

    RetainedRecords<StripBoardDayStrip> placements(f.production());
    RetainedRecords<Strip> strips(f.production());
    retainPlacementsAndStripsOnStripBoardUUID(f.production(), placements.list(), strips.list(),
                                              f.boardA);
    QStringList keys;
    for (const auto& placement : placements) {
        keys << placement->key();
    }
    // Only the set of placements counts, so both sides are sorted. Of the five placements made on
    // this board, the one taken off drops out and four are left.
    keys.sort();
    QStringList expected{onDay, atHead, ofDeleted, ofMissing};
    expected.sort();
    EXPECT_EQ(keys, expected);
    // Stops the test when the list is empty, because calling front() on it in the next check would
    // be undefined.
    ASSERT_EQ(strips.list().size(), 1u);
    EXPECT_EQ(strips.list().front()->title(), QStringLiteral("placed"));
}

// Whether the read says that a live placement of the board places no live strip, case by case;
// the placements of each case on one day, in the order listed.
TEST(StripBoardStripsTest, ThePlacementsReadTellWhetherOneOfThemPlacesAGoneStrip) {
    // Live has a live strip and placement. Deleted has a live placement of a deleted strip.
    // Missing has a live placement of a key no strip has, and MissingTakenOff is the same with the
    // placement flagged deleted in the file. LiveDeletedInMemory leaves strip and placement live
    // in the file and flags only the held placement record.
    enum class Placed { Live, Deleted, Missing, MissingTakenOff, LiveDeletedInMemory };
    struct Case {
        const char* name;
        std::vector<Placed> placed;
        // The value the read must return: true when some live placement of the board places a
        // strip that is deleted or not in the file.
        bool placesGoneStrip;
    };
    const std::vector<Case> cases{
        {"no placements", {}, false},
        {"live strips", {Placed::Live, Placed::Live}, false},
        {"a deleted strip", {Placed::Live, Placed::Deleted}, true},
        {"a strip gone from the file, first", {Placed::Missing, Placed::Live}, true},
        {"a strip gone from the file, last", {Placed::Live, Placed::Missing}, true},
        {"a gone strip's placement taken off", {Placed::MissingTakenOff, Placed::Live}, false},
        {"a gone strip before a placement deleted in memory",
         {Placed::Missing, Placed::LiveDeletedInMemory},
         true},
        {"a placement deleted in memory alone", {Placed::LiveDeletedInMemory, Placed::Live}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new fixture for each case, so that a gone strip placed by one case can't make the next
        // one return true.
        StripsFixture f;
        const QString day = f.addDay(f.boardA, 1);
        // Declared outside the inner loop so that the placements flagged in memory are still held
        // when the read runs. Held only inside the loop, they could be let go before it and the
        // flag lost.
        RetainedRecords<StripBoardDayStrip> held(f.production());
        int order = 0;
        for (Placed placed : c.placed) {
            // Counted before the branches, so an entry that leaves the loop early still uses up
            // its number. For Missing then Live, the live strip is placed second and titled "strip
            // 2".
            ++order;
            if (placed == Placed::Missing || placed == Placed::MissingTakenOff) {
                const QString placement = f.place(QStringLiteral("no such strip"), day, order);
                if (placed == Placed::MissingTakenOff) {
                    f.file().execute(
                        "UPDATE tblStripBoardDayStrip SET DeletedFlag = 1 WHERE "
                        "StripBoardDayStripUUID = ?",
                        {placement});
                }
                // There is no strip to add or delete in these two cases, so the rest of the loop
                // body doesn't apply.
                continue;
            }
            const StripPtr strip = f.addStrip(QStringLiteral("strip %1").arg(order));
            const QString placement = f.place(strip->key(), day, order);
            if (placed == Placed::Deleted) {
                ASSERT_TRUE(strip->deleteFromDatabaseWithGroupUUID(QString()));
            } else if (placed == Placed::LiveDeletedInMemory) {
                held.list().push_back(
                    retainRecordForUUID<StripBoardDayStrip>(f.production(), placement));
                // No save follows, so the record says deleted while its row in the file still says
                // live. The cases with this value check that such a record neither hides a gone
                // strip read before it nor counts as one itself.
                held.list().back()->setDeletedFlagInMemory(1);
            }
        }
        RetainedRecords<StripBoardDayStrip> placements(f.production());
        RetainedRecords<Strip> strips(f.production());
        // Only the returned flag is compared here; what goes into the two lists is checked in the
        // test before this one.
        EXPECT_EQ(retainPlacementsAndStripsOnStripBoardUUID(f.production(), placements.list(),
                                                            strips.list(), f.boardA),
                  c.placesGoneStrip);
    }
}

TEST(StripBoardStripsTest, SceneKeysOfEachStripInTheOrderOfItsOwnFinder) {
    StripsFixture f;
    const QString day = f.addDay(f.boardA, 1);
    const QString otherDay = f.addDay(f.boardB, 1);
    const StripPtr twoScenes = f.addStrip(QStringLiteral("two scenes"));
    const QString later = f.addScene(QStringLiteral("9"), 2);
    const QString earlier = f.addScene(QStringLiteral("8"), 1);
    // The links are numbered 1, 2 and 3, and scene "9" gets the first while "8" gets the last. The
    // expected order, "9" before "8", therefore follows the links and not the scenes' own numbers.
    f.linkScene(twoScenes->key(), later, 1);
    const QString dropped = f.linkScene(twoScenes->key(), f.addScene(QStringLiteral("7"), 3), 2);
    f.linkScene(twoScenes->key(), earlier, 3);
    // Deletes the middle link and leaves its scene live, so the result has to close the gap
    // between links 1 and 3.
    f.file().execute("UPDATE tblStripScene SET DeletedFlag = 1 WHERE StripSceneUUID = ?",
                     {dropped});
    f.place(twoScenes->key(), day, 1);
    const StripPtr elsewhere = f.addStrip(QStringLiteral("elsewhere"));
    // This strip shares a scene with the one on the board. Its key must still stay out of the
    // hash, because what counts is where the strip is placed and not which scenes it has.
    f.linkScene(elsewhere->key(), earlier, 1);
    f.place(elsewhere->key(), otherDay, 1);

    const QHash<QString, QStringList> scenes =
        sceneUUIDsOfStripsOnStripBoardUUID(f.production(), f.boardA);
    EXPECT_EQ(scenes.size(), 1);
    QStringList own;
    RetainedRecords<StripScene> rows(f.production());
    retainStripScenesForStripUUID(f.production(), rows.list(), twoScenes->key());
    for (const auto& row : rows) {
        own << row->sceneUUID();
    }
    // The board's read must agree with the finder for a single strip. Two empty lists would agree
    // too, so the next check fixes the exact keys.
    EXPECT_EQ(scenes.value(twoScenes->key()), own);
    EXPECT_EQ(own, QStringList({later, earlier}));
}

// A board of one day: a strip on the day, one at the head and one on the other board.
struct BoardWithStrips {
    // The strips are added in the initialisers because the body needs their keys to place them.
    // The fixture is used only during construction and isn't kept, so afterwards the struct is
    // just three keys.
    explicit BoardWithStrips(StripsFixture& f)
        : onDay(f.addStrip(QStringLiteral("on the day"))->key()),
          atHead(f.addStrip(QStringLiteral("at the head"))->key()),
          elsewhere(f.addStrip(QStringLiteral("other board"))->key()) {
        f.place(onDay, f.addDay(f.boardA, 1), 1);
        // Passing the board's key instead of a day's puts the strip at the head.
        f.place(atHead, f.boardA, 1);
        f.place(elsewhere, f.addDay(f.boardB, 1), 1);
    }
    QString onDay;
    QString atHead;
    QString elsewhere;
};

// The cast comes back as one text per link, "number - name", in the order of the character
// numbers.
TEST(StripBoardStripsTest, CastOfEachStripByCharacterNumberWithTheCharactersNotFoundLast) {
    StripsFixture f;
    const BoardWithStrips board(f);
    const auto character = [&](const QString& number, const QString& name) {
        return insertRow<Character>(f.production(),
                                    [&](Character& r) {
                                        r.setCharacterNumber(number);
                                        r.setCharacterName(name);
                                    })
            ->key();
    };
    // Numbers 10 and 2 tell a numeric order from a text order: as text "10" would come before "2",
    // but "2 - Two" is expected first.
    const QString ten = character(QStringLiteral("10"), QStringLiteral("Ten"));
    const QString two = character(QStringLiteral("2"), QStringLiteral("Two"));
    const QString three = character(QStringLiteral("3"), QStringLiteral("Three"));
    const auto cast = [&](const QString& strip, const QString& characterUUID) {
        return insertRow<StripCharacter>(f.production(), [&](StripCharacter& r) {
            r.setStripUUID(strip);
            r.setCharacterUUID(characterUUID);
        });
    };
    // This link is inserted first and points to no character. It isn't dropped but gives an empty
    // text, and that text must come last.
    cast(board.onDay, QStringLiteral("no such character"));
    cast(board.onDay, ten);
    // Removes the link and not the character, which is why "3 - Three" is still expected for the
    // strip at the head.
    ASSERT_TRUE(cast(board.onDay, three)->deleteFromDatabaseWithGroupUUID(QString()));
    cast(board.onDay, two);
    cast(board.atHead, three);
    cast(board.elsewhere, two);

    const QHash<QString, QStringList> texts =
        castTextsOfStripsOnStripBoardUUID(f.production(), f.boardA);
    // Two keys, for the day and the head. The strip on the other board has a cast as well and
    // would make a third.
    EXPECT_EQ(texts.size(), 2);
    EXPECT_EQ(texts.value(board.onDay), QStringList({"2 - Two", "10 - Ten", QString()}));
    EXPECT_EQ(texts.value(board.atHead), QStringList({"3 - Three"}));
}

// Rows are ordered by the title of their type. Rows with the same title stay in the order they
// were inserted.
TEST(StripBoardStripsTest, ExtrasOfEachStripByTypeTitleKeepingTheRowOrderOfOneTitle) {
    StripsFixture f;
    const BoardWithStrips board(f);
    const auto type = [&](const QString& title) {
        return insertRow<ExtraType>(f.production(), [&](ExtraType& r) { r.setTitle(title); })
            ->key();
    };
    const QString zebra = type(QStringLiteral("zebra"));
    const QString apple = type(QStringLiteral("Apple"));
    const QString banana = type(QStringLiteral("banana"));
    const auto extra = [&](const QString& strip, const QString& typeUUID, qint64 quantity,
                           const QString& notes = QString()) {
        return insertRow<StripExtra>(f.production(), [&](StripExtra& r) {
            r.setStripUUID(strip);
            r.setExtraTypeUUID(typeUUID);
            r.setQuantityRequired(quantity);
            r.setNotes(notes);
        });
    };
    extra(board.onDay, zebra, 3, QStringLiteral("striped"));
    extra(board.onDay, apple, 5);
    // The only other banana row belongs to the other board, so no banana may appear in the result
    // at all.
    ASSERT_TRUE(extra(board.onDay, banana, 2)->deleteFromDatabaseWithGroupUUID(QString()));
    // A type that can't be found leaves the title empty, and an empty title sorts first. This is
    // the reverse of the cast, where the character not found goes last.
    extra(board.onDay, QStringLiteral("no such type"), 4);
    // The second Apple row has the smaller quantity, so sorting by quantity within a title would
    // put 1 before 5 and fail the test.
    extra(board.onDay, apple, 1);
    extra(board.elsewhere, banana, 9);

    const auto extras = extrasOfStripsOnStripBoardUUID(f.production(), f.boardA);
    // The strip at the head has no extras and so gets no key, not an empty list. That leaves one
    // key.
    EXPECT_EQ(extras.size(), 1);
    QStringList read;
    for (const StripExtraValues& row : extras.value(board.onDay)) {
        // An empty title or note leaves its place empty but keeps the spaces, so the row without a
        // type reads " 4 ".
        read << QStringLiteral("%1 %2 %3")
                    .arg(row.extraTypeTitle, QString::number(row.quantityRequired), row.notes);
    }
    EXPECT_EQ(read, QStringList({" 4 ", "Apple 5 ", "Apple 1 ", "zebra 3 striped"}));
}

TEST(StripBoardStripsTest, NotesOfEachStripThatTheParticipantSeesInNoteOrder) {
    StripsFixture f;
    const BoardWithStrips board(f);
    const QString owner = f.owner->participantUUID();
    // Leaving out the last argument makes a public note of the participant. Giving a key makes a
    // private note owned by that person.
    const auto note = [&](const QString& strip, const QString& text, qint64 sortOrder,
                          const QString& privateTo = QString()) {
        return insertRow<Note>(f.production(), [&](Note& r) {
            r.setEntityUUID(strip);
            r.setNote(text);
            r.setSortOrder(sortOrder);
            r.setPrivateFlag(privateTo.isEmpty() ? 0 : 1);
            r.setNoteOwnerUUID(privateTo.isEmpty() ? owner : privateTo);
        });
    };
    note(board.onDay, QStringLiteral("third"), 3);
    note(board.onDay, QStringLiteral("first"), 1);
    // Note order 0 would put this one first if it were let through, and the same goes for the
    // deleted note below.
    note(board.onDay, QStringLiteral("someone else's"), 0, QStringLiteral("someone else"));
    ASSERT_TRUE(note(board.onDay, QStringLiteral("deleted"), 0)
                    ->deleteFromDatabaseWithGroupUUID(QString()));
    // Inserted last of this strip's notes but with order 2, so it has to land between "first" and
    // "third". A private note stays visible to its owner.
    note(board.onDay, QStringLiteral("own private"), 2, owner);
    note(board.atHead, QStringLiteral("at the head"), 1);
    note(board.elsewhere, QStringLiteral("other board"), 1);

    const QHash<QString, QStringList> texts =
        noteTextsOfStripsOnStripBoardUUID(f.production(), f.boardA, owner);
    EXPECT_EQ(texts.size(), 2);
    EXPECT_EQ(texts.value(board.onDay), QStringList({"first", "own private", "third"}));
    EXPECT_EQ(texts.value(board.atHead), QStringList({"at the head"}));
}

// The notes a strip's face shows: those the participant sees, as the strip's own finder finds them,
// by their created dates whatever their note order.
TEST(StripBoardStripsTest, SeenNotesOfEachStripByCreatedDate) {
    StripsFixture f;
    const BoardWithStrips board(f);
    const QString owner = f.owner->participantUUID();
    const auto note = [&](const QString& strip, const QString& text, const QString& created,
                          qint64 sortOrder, const QString& privateTo = QString()) {
        return insertRow<Note>(f.production(), [&](Note& r) {
            r.setEntityUUID(strip);
            r.setNote(text);
            // The dates are written month first, as 01/15/2024 shows. The check makes a date the
            // setter refuses fail the test here instead of showing up later as a wrong order.
            EXPECT_TRUE(r.setCreatedDate(created));
            r.setSortOrder(sortOrder);
            r.setPrivateFlag(privateTo.isEmpty() ? 0 : 1);
            r.setNoteOwnerUUID(privateTo.isEmpty() ? owner : privateTo);
        });
    };
    note(board.onDay, QStringLiteral("March"), QStringLiteral("03/02/2024"), 1);
    // The note orders run against the dates: by note order the visible notes would be March, own
    // private, January, exactly the reverse of what is expected.
    note(board.onDay, QStringLiteral("January"), QStringLiteral("01/15/2024"), 3);
    note(board.onDay, QStringLiteral("someone else's"), QStringLiteral("01/01/2024"), 0,
         QStringLiteral("someone else"));
    // Dated between "own private" and "March", so it would turn up in the middle if the deleted
    // flag were ignored.
    ASSERT_TRUE(note(board.onDay, QStringLiteral("deleted"), QStringLiteral("02/20/2024"), 0)
                    ->deleteFromDatabaseWithGroupUUID(QString()));
    note(board.onDay, QStringLiteral("own private"), QStringLiteral("02/10/2024"), 2, owner);
    note(board.atHead, QStringLiteral("at the head"), QStringLiteral("05/05/2024"), 1);
    note(board.elsewhere, QStringLiteral("other board"), QStringLiteral("05/05/2024"), 1);

    const QHash<QString, QStringList> texts =
        seenNoteTextsOfStripsOnStripBoardUUID(f.production(), f.boardA, owner);
    EXPECT_EQ(texts.size(), 2);
    EXPECT_EQ(texts.value(board.onDay), QStringList({"January", "own private", "March"}));
    EXPECT_EQ(texts.value(board.atHead), QStringList({"at the head"}));
}

// Bookings follow the SortOrder of their section. Where two sections share an order, as the two
// with 2 do here, the bookings keep the order in which they were read.
TEST(StripBoardStripsTest, BookingsOfEachStripBySectionSortOrderKeepingTheReadOrderOfOneOrder) {
    StripsFixture f;
    const BoardWithStrips board(f);
    const auto section = [&](const QString& strip, qint64 sortOrder) {
        return insertRow<StripDepartment>(f.production(),
                                          [&](StripDepartment& r) {
                                              r.setStripUUID(strip);
                                              r.setSortOrder(sortOrder);
                                          })
            ->key();
    };
    const auto booking = [&](const QString& sectionUUID, const QString& item, qint64 quantity) {
        return insertRow<StripDepartmentSpecialEquipment>(f.production(),
                                                          [&](StripDepartmentSpecialEquipment& r) {
                                                              r.setStripDepartmentUUID(sectionUUID);
                                                              // The items are plain keys with no equipment records
                                                              // behind them. The bookings still come back,
                                                              // carrying the key and the quantity.
                                                              r.setSpecialEquipmentUUID(item);
                                                              r.setQuantity(quantity);
                                                          });
    };
    const QString later = section(board.onDay, 2);
    booking(later, QStringLiteral("crane"), 1);
    booking(later, QStringLiteral("dolly"), 2);
    const QString earlier = section(board.onDay, 1);
    booking(earlier, QStringLiteral("jib"), 3);
    ASSERT_TRUE(booking(earlier, QStringLiteral("taken off"), 4)
                    ->deleteFromDatabaseWithGroupUUID(QString()));
    // A second section with order 2 books the crane again. The two crane bookings must stay
    // separate, 1 and 5, and not be added up.
    booking(section(board.onDay, 2), QStringLiteral("crane"), 5);
    const QString gone = section(board.onDay, 0);
    booking(gone, QStringLiteral("of a deleted section"), 6);
    // The section is flagged by SQL while its booking stays live. With order 0 it would come first
    // if only the booking's own flag were checked.
    f.file().execute("UPDATE tblStripDepartment SET DeletedFlag = 1 WHERE StripDepartmentUUID = ?",
                     {gone});
    booking(section(board.atHead, 0), QStringLiteral("dolly"), 7);
    booking(section(board.elsewhere, 0), QStringLiteral("other board"), 8);

    const auto bookings =
        specialEquipmentBookingsOfStripsOnStripBoardUUID(f.production(), f.boardA);
    EXPECT_EQ(bookings.size(), 2);
    const auto read = [&](const QString& strip) {
        QStringList texts;
        for (const StripBookingValues& row : bookings.value(strip)) {
            texts << QStringLiteral("%1 %2").arg(row.specialEquipmentUUID).arg(row.quantity);
        }
        return texts;
    };
    // Traced: section order 1 gives "jib 3", the first section with order 2 gives "crane 1" and
    // "dolly 2", and the second gives "crane 5".
    EXPECT_EQ(read(board.onDay), QStringList({"jib 3", "crane 1", "dolly 2", "crane 5"}));
    EXPECT_EQ(read(board.atHead), QStringList({"dolly 7"}));
}

// Sections by SortOrder; in each, the people with a place in the board's unit and the section's
// department by name, those without one after them in booking order; no one of another board, of
// a deleted booking or who can't be found.
TEST(StripBoardStripsTest, CrewOfEachStripBySectionThenPlaceTitleAndName) {
    StripsFixture f;
    const BoardWithStrips board(f);
    const QString camera = f.addDepartment(QStringLiteral("Camera"), 1);
    const QString grip = f.addDepartment(QStringLiteral("Grip"), 2);
    const QString ann = f.addParticipant(QStringLiteral("Ann"), QStringLiteral("Young"));
    const QString bo = f.addParticipant(QStringLiteral("Bo"), QStringLiteral("Adams"));
    const QString cy = f.addParticipant(QStringLiteral("Cy"), QStringLiteral("Baker"));
    const QString dee = f.addParticipant(QStringLiteral("Dee"), QStringLiteral("Archer"));
    // Ann and Bo have a place in Camera and Cy has one in Grip. Dee has none, so she always comes
    // after those with a place.
    f.addMembership(ann, f.mainUnitUUID, camera);
    f.addMembership(bo, f.mainUnitUUID, camera);
    f.addMembership(cy, f.mainUnitUUID, grip);
    // Sets the order by SQL after the section is made, which lets the section created first, Grip,
    // come second.
    const auto section = [&](const QString& strip, const QString& department, qint64 sortOrder) {
        const QString key = f.addStripDepartment(strip, department);
        f.file().execute(
            "UPDATE tblStripDepartment SET SortOrder = ? WHERE StripDepartmentUUID = ?",
            {QString::number(sortOrder), key});
        return key;
    };
    const QString grips = section(board.onDay, grip, 2);
    // Ann's place is in Camera, so in the Grip section she counts as having none. She is booked
    // before Cy here but must be listed after him.
    f.addCrew(f.boardA, grips, ann);
    f.addCrew(f.boardA, grips, cy);
    const QString cameras = section(board.onDay, camera, 1);
    f.addCrew(f.boardA, cameras, dee);
    f.addCrew(f.boardA, cameras, ann);
    // Unlike a character that can't be found in the cast, an unknown person leaves no empty entry
    // in the names.
    f.addCrew(f.boardA, cameras, QStringLiteral("no such person"));
    f.addCrew(f.boardA, cameras, bo);
    // Same strip and same section, but booked for the other board. The read must look at the
    // booking's own board and not only at where the strip is placed.
    f.addCrew(f.boardB, cameras, cy);
    ASSERT_TRUE(getRecordForUUID<StripBoardStripDepartmentParticipant>(
                    f.production(), f.addCrew(f.boardA, cameras, cy))
                    ->deleteFromDatabaseWithGroupUUID(QString()));
    f.addCrew(f.boardB, section(board.elsewhere, camera, 1), bo);

    const QHash<QString, QStringList> names =
        crewNamesOfStripsOnStripBoardUUID(f.production(), f.boardA);
    EXPECT_EQ(names.size(), 1);
    const auto nameOf = [&](const QString& key) {
        return fullName(*getRecordForUUID<Participant>(f.production(), key));
    };
    // Camera comes first with Adams and Young by family name, then Dee without a place; Grip
    // follows with Cy and then Ann. Ann is listed twice because each section lists its own crew.
    EXPECT_EQ(names.value(board.onDay),
              QStringList({nameOf(bo), nameOf(ann), nameOf(dee), nameOf(cy), nameOf(ann)}));
}

}  // namespace
}  // namespace tarvo::test
