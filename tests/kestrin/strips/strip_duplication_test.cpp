// Copying strips with their breakdown, and the part titles of a scene spread over main strips.

#include "kestrin/strips/strip_duplication.h"
#include "kestrin/notes/attachment_record.h"
#include "kestrin/records/attachment.h"
#include "kestrin/records/note.h"
#include "kestrin/records/strip_character.h"
#include "kestrin/records/strip_department_element.h"
#include "kestrin/records/strip_extra.h"
#include "kestrin/records/strip_script_part.h"
#include "kestrin/records/strip_script_part_selection.h"
#include "kestrin/strips/strip_changes.h"
#include "support/files/strips_fixture.h"
#include "support/signal_recorder.h"

#include <gtest/gtest.h>

namespace tarvo::test {
namespace {

using namespace kestrin;

struct SceneTwelve {
    explicit SceneTwelve(StripsFixture& f) {
        Production& production = f.production();
        scene = f.addScene(QStringLiteral("12"), 12);
        strip = f.addStrip(QStringLiteral("12"));
        const QString id = strip->key();
        f.linkScene(id, scene, 1);
        insertRow<StripCharacter>(production, [&](StripCharacter& r) {
            r.setStripUUID(id);
            r.setCharacterUUID(QStringLiteral("character-1"));
        });
        insertRow<StripExtra>(production, [&](StripExtra& r) { r.setStripUUID(id); });
        const auto part = insertRow<StripScriptPart>(production, [&](StripScriptPart& r) {
            r.setStripUUID(id);
            r.setScriptPartUUID(QStringLiteral("paragraph-1"));
        });
        insertRow<StripScriptPartSelection>(production, [&](StripScriptPartSelection& r) {
            r.setStripScriptPartUUID(part->key());
            r.setRangeLocation(3);
            r.setRangeLength(5);
            r.setSelectedText(QStringLiteral("boats"));
            r.setFullTextSelected(1);
        });
        const QString department = f.addDepartment(QStringLiteral("Props"), 2);
        section = f.addStripDepartment(id, department);
        insertRow<StripDepartmentElement>(production, [&](StripDepartmentElement& r) {
            r.setStripDepartmentUUID(section);
            r.setElementUUID(QStringLiteral("element-1"));
        });
        const QString person = f.addParticipant(QStringLiteral("Ilmari"), QStringLiteral("Koski"));
        f.addCrew(f.boardA, section, person);
        f.addCrew(f.boardB, section, person);
        insertRow<Note>(production, [&](Note& r) {
            r.setEntityUUID(id);
            r.setNote(QStringLiteral("Bring the boat"));
        });
        attachment = insertRow<Attachment>(production, [&](Attachment& r) {
            r.setEntityUUID(id);
            r.setDescription(QStringLiteral("Harbour map"));
        });
        fileBytes = QByteArray("\x00\x01map bytes\xff", 13);
        EXPECT_TRUE(saveObjectFromData(*attachment, fileBytes));
        EXPECT_TRUE(saveThumbnail(*attachment, QByteArray("thumb")));
        f.place(id, f.addDay(f.boardA, 1), 1);
    }

    QString scene;
    StripPtr strip;
    QString section;
    AttachmentPtr attachment;
    QByteArray fileBytes;
};

TEST(StripDuplicationTest, OwnersCopyOfTheOnlyMainStripBecomesPartTwoWithItsBreakdown) {
    StripsFixture f;
    SceneTwelve source(f);
    SignalRecorder changed(f.production().changes<StripChanges>(), &StripChanges::stripChanged);

    const StripPtr copy =
        newStripFromStripUUIDInStripBoardUUID(f.production(), source.strip->key(), f.boardA);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->title(), QStringLiteral("12 pt2"));
    EXPECT_EQ(
        f.file().queryText("SELECT Title FROM tblStrip WHERE StripUUID = ?", {source.strip->key()}),
        QStringLiteral("12 pt1"));
    EXPECT_EQ(changed.count(), 1);

    const QString id = copy->key();
    auto rowsOf = [&](const char* sql) { return f.count(sql, {id}); };
    EXPECT_EQ(
        rowsOf("SELECT COUNT(*) FROM tblStripScene WHERE StripUUID = ? AND SceneSortOrder = 1"), 1);
    EXPECT_EQ(rowsOf("SELECT COUNT(*) FROM tblStripCharacter WHERE StripUUID = ? AND "
                     "CharacterUUID = 'character-1'"),
              1);
    EXPECT_EQ(rowsOf("SELECT COUNT(*) FROM tblStripScriptPartSelection s JOIN tblStripScriptPart p "
                     "ON p.StripScriptPartUUID = s.StripScriptPartUUID WHERE p.StripUUID = ? AND "
                     "s.RangeLocation = 3 AND s.RangeLength = 5 AND s.SelectedText = 'boats' AND "
                     "s.FullTextSelected = 0"),
              1);
    EXPECT_EQ(rowsOf("SELECT COUNT(*) FROM tblStripDepartmentElement e JOIN tblStripDepartment d "
                     "ON d.StripDepartmentUUID = e.StripDepartmentUUID WHERE d.StripUUID = ? AND "
                     "e.ElementUUID = 'element-1'"),
              1);
    // The crew of the given board only.
    EXPECT_EQ(rowsOf("SELECT COUNT(*) FROM tblStripBoardStripDepartmentParticipant c JOIN "
                     "tblStripDepartment d ON d.StripDepartmentUUID = c.StripDepartmentUUID WHERE "
                     "d.StripUUID = ?"),
              1);
    EXPECT_EQ(rowsOf("SELECT COUNT(*) FROM tblNote WHERE EntityUUID = ? AND "
                     "Note = 'Bring the boat'"),
              1);
    EXPECT_EQ(rowsOf("SELECT COUNT(*) FROM tblStripExtra WHERE StripUUID = ?"), 0);
    EXPECT_EQ(rowsOf("SELECT COUNT(*) FROM tblStripBoardDayStrip WHERE StripUUID = ?"), 0);

    Attachment copied;
    copied.loadFromPrimaryKey(
        f.file().queryText("SELECT AttachmentUUID FROM tblAttachment WHERE EntityUUID = ?", {id}),
        f.production());
    EXPECT_EQ(copied.description(), QStringLiteral("Harbour map"));
    EXPECT_EQ(getObject(copied), source.fileBytes);
    EXPECT_EQ(getThumbnail(copied), QByteArray("thumb"));
}

TEST(StripDuplicationTest, ThirdPartAndCopiesByOtherUsersRenameNoOtherStrip) {
    StripsFixture f;
    SceneTwelve source(f);
    ASSERT_TRUE(
        newStripFromStripUUIDInStripBoardUUID(f.production(), source.strip->key(), QString()));
    {
        SignalRecorder changed(f.production().changes<StripChanges>(), &StripChanges::stripChanged);
        const StripPtr third =
            newStripFromStripUUIDInStripBoardUUID(f.production(), source.strip->key(), QString());
        ASSERT_TRUE(third);
        EXPECT_EQ(third->title(), QStringLiteral("12 pt3"));
        EXPECT_EQ(changed.count(), 0);
    }
    // A crew member who is not the file owner gets the next part without renaming anybody's.
    StripsFixture g;
    SceneTwelve other(g);
    g.signInAs(g.addParticipant(QStringLiteral("Eero"), QStringLiteral("Lahti")));
    const StripPtr copy =
        newStripFromStripUUIDInStripBoardUUID(g.production(), other.strip->key(), QString());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->title(), QStringLiteral("12 pt2"));
    EXPECT_EQ(
        g.file().queryText("SELECT Title FROM tblStrip WHERE StripUUID = ?", {other.strip->key()}),
        QStringLiteral("12"));
}

TEST(StripDuplicationTest, TitlesOfOtherKindsAndAnUnknownStrip) {
    StripsFixture f;
    const QString four = f.addScene(QStringLiteral("4"), 4);
    const QString five = f.addScene(QStringLiteral("5"), 5);
    const StripPtr twoScenes = f.addStrip(QStringLiteral("4, 5"));
    f.linkScene(twoScenes->key(), four, 1);
    f.linkScene(twoScenes->key(), five, 3);
    const StripPtr travel = f.addStrip(QStringLiteral("Travel"), 3);
    const StripPtr banner = f.addStrip(QStringLiteral("Day off"), 2);

    const StripPtr copy =
        newStripFromStripUUIDInStripBoardUUID(f.production(), twoScenes->key(), QString());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->title(), QStringLiteral("4, 5"));
    EXPECT_EQ(f.count("SELECT SceneSortOrder FROM tblStripScene WHERE StripUUID = ? AND "
                      "SceneUUID = ?",
                      {copy->key(), five}),
              4);
    EXPECT_EQ(
        newStripFromStripUUIDInStripBoardUUID(f.production(), travel->key(), QString())->title(),
        QStringLiteral("Travel Copy"));
    EXPECT_EQ(
        newStripFromStripUUIDInStripBoardUUID(f.production(), banner->key(), QString())->title(),
        QStringLiteral("Day off"));

    const qint64 strips = f.count("SELECT COUNT(*) FROM tblStrip");
    EXPECT_FALSE(newStripFromStripUUIDInStripBoardUUID(f.production(), QStringLiteral("no-such"),
                                                       QString()));
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStrip"), strips);
}

TEST(StripDuplicationTest, ResettingTheFirstStripTitle) {
    StripsFixture f;
    const QString seven = f.addScene(QStringLiteral("7"), 7);
    const StripPtr strip = f.addStrip(QStringLiteral("7 pt2"));
    f.linkScene(strip->key(), seven, 1);
    SignalRecorder changed(f.production().changes<StripChanges>(), &StripChanges::stripChanged);

    resetTitleForFirstStripForSceneUUIDAsPart(f.production(), seven, false);
    EXPECT_EQ(f.file().queryText("SELECT Title FROM tblStrip WHERE StripUUID = ?", {strip->key()}),
              QStringLiteral("7"));
    resetTitleForFirstStripForSceneUUIDAsPart(f.production(), seven, true);
    EXPECT_EQ(f.file().queryText("SELECT Title FROM tblStrip WHERE StripUUID = ?", {strip->key()}),
              QStringLiteral("7 pt1"));
    resetTitleForFirstStripForSceneUUIDAsPart(f.production(), seven, true);
    EXPECT_EQ(f.file().queryText("SELECT Title FROM tblStrip WHERE StripUUID = ?", {strip->key()}),
              QStringLiteral("7 pt1"));
    EXPECT_EQ(changed.count(), 3);
}

TEST(StripDuplicationTest, CopyStripTakesEveryColumnButKeyDeletedFlagAndEvent) {
    Strip source;
    source.setTitle(QStringLiteral("12"));
    source.setCalendarAppID(QStringLiteral("event-1"));
    source.setStripEighths(11);
    source.setScheduledTime(QStringLiteral("08:30:00"));
    source.setBannerUUID(QStringLiteral("banner-1"));
    Strip receiver;
    receiver.setKey(QStringLiteral("receiver"));
    receiver.setCalendarAppID(QStringLiteral("event-2"));
    receiver.clearDirtyFlags();

    copyStrip(receiver, source);
    EXPECT_EQ(receiver.key(), QStringLiteral("receiver"));
    EXPECT_EQ(receiver.calendarAppID(), QStringLiteral("event-2"));
    EXPECT_EQ(receiver.stripEighths(), 11);
    EXPECT_EQ(receiver.scheduledTime(), QStringLiteral("08:30:00"));
    EXPECT_EQ(receiver.bannerUUID(), QStringLiteral("banner-1"));
    EXPECT_TRUE(receiver.titleIsDirty());
    EXPECT_FALSE(receiver.descriptionIsDirty());
    EXPECT_FALSE(receiver.calendarAppIDIsDirty());
}

}  // namespace
}  // namespace tarvo::test
