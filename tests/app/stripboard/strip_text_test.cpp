// Tests of a strip drawn in a strip style, on real files: the texts of field types (scene numbers,
// elements by department), the re-flow that closes up an empty row, and the window width a style
// needs.

#include "app/stripboard/custom_strip_utilities.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/character.h"
#include "kestrin/records/element.h"
#include "kestrin/records/extra_type.h"
#include "kestrin/records/note.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_character.h"
#include "kestrin/records/strip_department_element.h"
#include "kestrin/records/strip_extra.h"
#include "kestrin/records/strip_style_field.h"
#include "schedule_fixture.h"

#include <gtest/gtest.h>
#include <tuple>
#include <vector>

namespace tarvo {
namespace {

using kestrin::RecordList;
using kestrin::StripStyleField;
using test::ScheduleFixture;

class StripTextTest : public ::testing::Test {
protected:
    kestrin::StripBoardPtr board() {
        return kestrin::getRecordForUUID<kestrin::StripBoard>(f.production(), f.boardA);
    }

    // A style field in memory: the face and the fill read only these columns.
    static kestrin::StripStyleFieldPtr field(qint64 type, qint64 left, qint64 top, qint64 width) {
        auto made = std::make_shared<StripStyleField>();
        made->setFieldType(type);
        made->setPositionLeft(left);
        made->setPositionTop(top);
        made->setWidth(width);
        return made;
    }

    // The sources read for the whole board, and those read for the strips named together.
    std::vector<StripTextSources> boardAndNamedSources(const QStringList& stripUUIDs) {
        std::vector<StripTextSources> sources(2);
        sources[0] = StripTextSources::forStripBoard(*board());
        sources[1].readStrips(*board(), stripUUIDs);
        return sources;
    }

    QString text(const kestrin::Strip& strip, qint64 type) {
        return CustomStripUtilities::textForStrip(strip, type, *board());
    }

    // A row of the section; one with an owner department is seen by that department alone.
    void addElement(const QString& stripDepartmentUUID, const QString& title,
                    const QString& ownerDepartmentUUID = QString()) {
        kestrin::Element element;
        element.setTitle(title);
        ASSERT_TRUE(element.insertIntoDatabase(f.production(), true));
        kestrin::StripDepartmentElement row;
        row.setStripDepartmentUUID(stripDepartmentUUID);
        row.setElementUUID(element.key());
        if (!ownerDepartmentUUID.isEmpty()) {
            row.setDepartmentUUID(ownerDepartmentUUID);
        }
        ASSERT_TRUE(row.insertIntoDatabase(f.production(), true));
    }

    ScheduleFixture f;
};

TEST_F(StripTextTest, SceneNumbersAreJoinedWithoutSpaces) {
    const auto strip = f.strip("12");
    EXPECT_EQ(text(*strip, 5), QString());
    f.linkScene(strip->stripUUID(), f.addScene("12", 1), 1);
    f.linkScene(strip->stripUUID(), f.addScene("12A", 2), 2);
    EXPECT_EQ(text(*strip, 5), QStringLiteral("12,12A"));
    EXPECT_EQ(text(*strip, 6), QStringLiteral("12,12A"));
}

TEST_F(StripTextTest, ElementsAreListedByDepartment) {
    const auto strip = f.strip("7");
    const QString props = f.addStripDepartment(strip->stripUUID(), f.addDepartment("Props", 1));
    const QString wardrobe =
        f.addStripDepartment(strip->stripUUID(), f.addDepartment("Wardrobe", 2));
    addElement(props, QStringLiteral("Table"));
    addElement(props, QStringLiteral("Chair"));
    addElement(wardrobe, QStringLiteral("Hat"));
    EXPECT_EQ(text(*strip, 41), QStringLiteral("Props: Chair,Table - Wardrobe: Hat"));
    EXPECT_EQ(text(*strip, 40), text(*strip, 41));
}

// Each section lists its shared elements, then those of the user's own department, each sorted
// without regard to case; another department's stay hidden, and a section with none the user sees
// is left out. The board's sources, read for all its strips at once, give the same texts.
TEST_F(StripTextTest, EachSectionListsItsSharedElementsThenTheUsersDepartments) {
    const auto strip = f.strip("7");
    f.place(strip, f.day(f.boardA, 1, 1), 1);
    const QString props = f.addStripDepartment(strip->stripUUID(), f.addDepartment("Props", 1));
    const QString wardrobe =
        f.addStripDepartment(strip->stripUUID(), f.addDepartment("Wardrobe", 2));
    const QString sound = f.addStripDepartment(strip->stripUUID(), f.addDepartment("Sound", 3));
    addElement(props, QStringLiteral("Table"));
    addElement(props, QStringLiteral("Lamp"), QStringLiteral("camera"));
    addElement(props, QStringLiteral("Boom"), QStringLiteral("grip"));
    addElement(props, QStringLiteral("Chair"));
    addElement(props, QStringLiteral("bell"));
    addElement(props, QStringLiteral("Dolly"), QStringLiteral("camera"));
    addElement(wardrobe, QStringLiteral("Hat"), QStringLiteral("camera"));
    addElement(sound, QStringLiteral("Mic"), QStringLiteral("grip"));
    const kestrin::ParticipantPtr user = f.production().currentUser();
    ASSERT_TRUE(user);
    const struct {
        const char* department;
        const char* text;
    } cases[] = {
        {"", "Props: bell,Chair,Table"},
        {"camera", "Props: bell,Chair,Table,Dolly,Lamp - Wardrobe: Hat"},
        {"grip", "Props: bell,Chair,Table,Boom - Sound: Mic"},
    };
    for (const auto& c : cases) {
        user->setPermissionsDepartmentUUID(QString::fromLatin1(c.department));
        EXPECT_EQ(text(*strip, 41), QString::fromLatin1(c.text)) << c.department;
        for (const StripTextSources& sources : boardAndNamedSources({strip->stripUUID()})) {
            EXPECT_EQ(CustomStripUtilities::textForStrip(*strip, 41, *board(), &sources),
                      QString::fromLatin1(c.text))
                << c.department;
        }
    }
    user->setPermissionsDepartmentUUID(QString());
}

TEST_F(StripTextTest, AnEmptyMiddleRowOfThreeClosesUp) {
    // Title on the first row, description in the middle, script day on the third.
    RecordList<StripStyleField> fields{field(1, 4, 4, 200), field(3, 4, 25, 400),
                                       field(15, 4, 46, 200)};
    const auto withText = f.strip("9");
    withText->setDescription(QStringLiteral("A short description"));
    const auto withoutText = f.strip("10");
    for (const auto& strip : {withText, withoutText}) {
        strip->setContinuityDay(QStringLiteral("Day 2"));
    }
    StripFace full = StripFace::build(fields);
    CustomStripUtilities::fillInStripFace(full, *withText, fields, *board());
    StripFace closed = StripFace::build(fields);
    CustomStripUtilities::fillInStripFace(closed, *withoutText, fields, *board());
    EXPECT_EQ(full.frame.height() - closed.frame.height(), 21.0);
}

// The sources a whole board's texts are read from once give each strip the texts it reads alone:
// scenes in their order (the first one, their count), character numbers sorted, each once, and
// extras by their types' titles.
TEST_F(StripTextTest, TheBoardsTextSourcesGiveEachStripItsOwnTexts) {
    const QString day = f.day(f.boardA, 1, 1);
    const QString otherDay = f.day(f.boardB, 1, 1);
    const auto addCharacter = [&](const QString& number) {
        kestrin::Character character;
        character.setCharacterNumber(number);
        EXPECT_TRUE(character.insertIntoDatabase(f.production(), true));
        return character.key();
    };
    const auto cast = [&](const kestrin::StripPtr& strip, const QString& characterUUID) {
        kestrin::StripCharacter row;
        row.setStripUUID(strip->stripUUID());
        row.setCharacterUUID(characterUUID);
        EXPECT_TRUE(row.insertIntoDatabase(f.production(), true));
    };
    const QString one = addCharacter(QStringLiteral("1"));
    const QString two = addCharacter(QStringLiteral("2"));
    const QString twelve = addCharacter(QStringLiteral("12"));
    const auto twoScenes = f.strip("4");
    f.linkScene(twoScenes->stripUUID(), f.addScene("4", 2), 1);
    f.linkScene(twoScenes->stripUUID(), f.addScene("3", 1), 2);
    cast(twoScenes, twelve);
    cast(twoScenes, one);
    cast(twoScenes, twelve);
    f.place(twoScenes, day, 1);
    const auto atHead = f.strip("5");
    f.linkScene(atHead->stripUUID(), f.addScene("5", 3), 1);
    cast(atHead, two);
    f.place(atHead, f.boardA, 1);
    const auto bare = f.strip("6");
    f.place(bare, day, 2);
    const auto elsewhere = f.strip("7");
    cast(elsewhere, one);
    f.place(elsewhere, otherDay, 1);
    // Extras out of their types' title order, one of a type that is gone.
    for (const auto& [strip, title, quantity] :
         {std::tuple{twoScenes, "zebra", 3}, std::tuple{twoScenes, "Apple", 2},
          std::tuple{twoScenes, "", 4}, std::tuple{atHead, "banana", 1}}) {
        kestrin::StripExtra extra;
        extra.setStripUUID(strip->stripUUID());
        extra.setQuantityRequired(quantity);
        if (*title != '\0') {
            kestrin::ExtraType type;
            type.setTitle(QString::fromLatin1(title));
            EXPECT_TRUE(type.insertIntoDatabase(f.production(), true));
            extra.setExtraTypeUUID(type.key());
        }
        EXPECT_TRUE(extra.insertIntoDatabase(f.production(), true));
    }

    const std::vector<StripTextSources> sources =
        boardAndNamedSources({twoScenes->stripUUID(), atHead->stripUUID(), bare->stripUUID()});
    EXPECT_FALSE(sources[0].characterNumbers.contains(elsewhere->stripUUID()));
    EXPECT_EQ(text(*twoScenes, 23), QStringLiteral("(4) , (2) Apple, (3) zebra"));
    for (const StripTextSources& read : sources) {
        EXPECT_EQ(read.characterNumbers.value(twoScenes->stripUUID()), QStringLiteral("1, 12"));
        for (const auto& strip : {twoScenes, atHead, bare}) {
            for (const qint64 type : {1, 2, 5, 19, 23}) {
                EXPECT_EQ(CustomStripUtilities::textForStrip(*strip, type, *board(), &read),
                          text(*strip, type))
                    << strip->title().toStdString() << " type " << type;
            }
        }
    }
}

// The crew a strip reads alone and the crew the board's sources read for all its strips at once
// are the same: sections by their order, each section's people with a place in the board's unit
// and the section's department by name, the others after them.
TEST_F(StripTextTest, TheBoardsCrewIsEachStripsOwnCrew) {
    const auto strip = f.strip("8");
    f.place(strip, f.day(f.boardA, 1, 1), 1);
    const QString camera = f.addDepartment(QStringLiteral("Camera"), 1);
    const QString grip = f.addDepartment(QStringLiteral("Grip"), 2);
    // Each person with a place in the main unit in one department.
    const auto person = [&](const char* first, const char* last, const QString& department) {
        const QString key = f.addParticipant(QString::fromLatin1(first), QString::fromLatin1(last));
        f.addMembership(key, f.mainUnitUUID, department);
        return key;
    };
    const QString ann = person("Ann", "Young", camera);
    const QString bo = person("Bo", "Adams", camera);
    const QString cy = person("Cy", "Baker", grip);
    const QString grips = f.addStripDepartment(strip->stripUUID(), grip);
    const QString cameras = f.addStripDepartment(strip->stripUUID(), camera);
    f.file().execute("UPDATE tblStripDepartment SET SortOrder = 1 WHERE StripDepartmentUUID = ?",
                     {cameras});
    f.file().execute("UPDATE tblStripDepartment SET SortOrder = 2 WHERE StripDepartmentUUID = ?",
                     {grips});
    for (const QString& booked : {cy, ann}) {
        f.addCrew(f.boardA, grips, booked);
    }
    for (const QString& booked : {cy, ann, bo}) {
        f.addCrew(f.boardA, cameras, booked);
    }
    f.addCrew(f.boardB, cameras, ann);

    const QString alone = text(*strip, 44);
    EXPECT_EQ(alone, QStringLiteral("Bo Adams, Ann Young, Cy Baker, Cy Baker, Ann Young"));
    for (const StripTextSources& sources : boardAndNamedSources({strip->stripUUID()})) {
        for (const qint64 type : {44, 45}) {
            EXPECT_EQ(CustomStripUtilities::textForStrip(*strip, type, *board(), &sources), alone)
                << type;
        }
    }
}

// The notes a strip reads alone and those the board's sources read for all its strips at once are
// the same: the ones the user sees (shared and their own private ones, as the strip's own finder
// finds them), by their created dates, one a line.
TEST_F(StripTextTest, TheBoardsNotesAreEachStripsOwnNotes) {
    const QString day = f.day(f.boardA, 1, 1);
    const auto strip = f.strip("11");
    f.place(strip, day, 1);
    const auto atHead = f.strip("12");
    f.place(atHead, f.boardA, 1);
    const auto elsewhere = f.strip("13");
    f.place(elsewhere, f.day(f.boardB, 1, 1), 1);
    const kestrin::ParticipantPtr user = f.production().currentUser();
    ASSERT_TRUE(user);
    const auto note = [&](const kestrin::StripPtr& on, const char* text, const char* created,
                          const QString& privateTo = QString()) {
        kestrin::Note row;
        row.setEntityUUID(on->stripUUID());
        row.setNote(QString::fromLatin1(text));
        EXPECT_TRUE(row.setCreatedDate(QString::fromLatin1(created)));
        row.setPrivateFlag(privateTo.isEmpty() ? 0 : 1);
        row.setNoteOwnerUUID(privateTo.isEmpty() ? user->participantUUID() : privateTo);
        EXPECT_TRUE(row.insertIntoDatabase(f.production(), true));
        return row.key();
    };
    note(strip, "March", "03/02/2024");
    note(strip, "January", "01/15/2024");
    note(strip, "someone else's", "02/01/2024", QStringLiteral("someone else"));
    note(strip, "own private", "02/10/2024", user->participantUUID());
    const QString gone = note(strip, "deleted", "02/20/2024");
    f.file().execute("UPDATE tblNote SET DeletedFlag = 1 WHERE NoteUUID = ?", {gone});
    note(atHead, "at the head", "05/05/2024");
    note(elsewhere, "other board", "05/05/2024");

    const auto withoutNotes = f.strip("14");
    const std::vector<StripTextSources> sources =
        boardAndNamedSources({strip->stripUUID(), atHead->stripUUID(), withoutNotes->stripUUID()});
    EXPECT_FALSE(sources[0].notes.contains(elsewhere->stripUUID()));
    EXPECT_TRUE(text(*strip, 42).startsWith(QStringLiteral("January\nown private\n")));
    for (const StripTextSources& read : sources) {
        EXPECT_TRUE(read.notesRead);
        for (const auto& each : {strip, atHead, withoutNotes}) {
            for (const qint64 type : {42, 43}) {
                EXPECT_EQ(CustomStripUtilities::textForStrip(*each, type, *board(), &read),
                          text(*each, type))
                    << each->title().toStdString() << " type " << type;
            }
        }
    }
}

}  // namespace
}  // namespace tarvo
