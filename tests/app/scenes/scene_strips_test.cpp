// The strips of a scene on real files: a partial strip made from picked script text with its
// ranges and speaking cast, a second main strip that makes the first "12 pt1" and its delete that
// makes it "12" again, a department member's strip, strips linked to further scenes, and deleted
// strips brought back to their last places.

#include "app/scenes/scene_strips.h"

#include "app/notes_views/row_buttons.h"
#include "app/scenes/scene_strip_delegate.h"
#include "app/scenes/scene_strips_model.h"
#include "kestrin/records/scene.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_scene.h"
#include "kestrin/scenes/script_element_repository.h"
#include "kestrin/scenes/strip_edits.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"
#include "kestrin/stripboards/strip_recovery.h"
#include "kestrin/strips/strip_deletion.h"
#include "kestrin/strips/strip_repository.h"
#include "support/app/row_button_background.h"
#include "support/files/scenes_test_file.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QListView>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>

namespace tarvo {
namespace {

using kestrin::RecordList;
using kestrin::Scene;

// Deletes a strip of the scene in a unit of work of its own, as the scenes window does.
bool deleteSceneStripAlone(kestrin::Production& production, const kestrin::StripPtr& strip,
                           const Scene& scene) {
    kestrin::UnitOfWork work(production);
    // The commit is tried only when the delete succeeded; a failure of either one falls through to
    // the rollback, so the caller sees false with nothing half done.
    if (kestrin::deleteSceneStrip(production, strip, scene.sceneUUID(), work) && work.commit()) {
        return true;
    }
    work.rollback();
    return false;
}

// One scene, "12", with a heading and two dialogue parts, both spoken by BOB, while BOB and EVE
// are both linked to it. That difference lets the tests tell a strip cast from the scene's links
// (two characters) from one cast from picked dialogue (one).
class SceneStripsTest : public ::testing::Test {
protected:
    void SetUp() override {
        episode = data.firstEpisode();
        test::insertScriptRevision(data.file, QStringLiteral("rev"), episode, 1);
        data.addScene(QStringLiteral("s"), QStringLiteral("rev"), QStringLiteral("12"), 1);
        test::insertScriptPart(data.file, QStringLiteral("heading"), QStringLiteral("s"), 1,
                               kestrin::kPartSceneHeading, QStringLiteral("INT. HOUSE"));
        // The speaker here carries "(V.O.)" and the next part's does not; both have to lead to the
        // one character BOB.
        test::insertScriptPart(data.file, QStringLiteral("bob1"), QStringLiteral("s"), 2,
                               kestrin::kPartDialogue, QStringLiteral("Hi."),
                               QStringLiteral("BOB (V.O.)"));
        test::insertScriptPart(data.file, QStringLiteral("bob2"), QStringLiteral("s"), 3,
                               kestrin::kPartDialogue, QStringLiteral("Bye."),
                               QStringLiteral("BOB"));
        test::insertCharacter(data.file, QStringLiteral("bob"), QStringLiteral("1"),
                              QStringLiteral("BOB"));
        // Eve is linked to the scene but speaks no line, so she belongs on a whole-scene strip and
        // not on one made from picked dialogue.
        test::insertCharacter(data.file, QStringLiteral("eve"), QStringLiteral("2"),
                              QStringLiteral("EVE"));
        test::linkCharacter(data.file, QStringLiteral("l-bob"), QStringLiteral("s"),
                            QStringLiteral("bob"), 1);
        test::linkCharacter(data.file, QStringLiteral("l-eve"), QStringLiteral("s"),
                            QStringLiteral("eve"), 1);
        // Fetched once the scene's rows are in place, since the record is read from the file.
        scene = kestrin::getRecordForUUID<Scene>(data.production(), QStringLiteral("s"));
        user = data.production().currentUser();
        // A fatal failure in SetUp keeps the test body from running, so the tests may dereference
        // both pointers without asking again.
        ASSERT_TRUE(scene && user);
        values.title = QStringLiteral("12");
        values.departmentGroupUUID = kestrin::settingValueForKey(
            data.production(), QString::fromLatin1(kestrin::TRDefaultDepartmentGroup));
        // Puts a department into the group that new strips name, so that there is one for the
        // tests that expect rows in tblStripDepartment.
        data.file.execute(
            "INSERT INTO tblDepartmentGroupDepartment (DepartmentGroupDepartmentUUID, "
            "DepartmentGroupUUID, DepartmentUUID, SortOrder) VALUES ('dgd', ?, 'wardrobe', 1)",
            {values.departmentGroupUUID});
    }

    // Saves a strip of the scene and shows its link in `model`; answers the strip's key, or ""
    // when it was not saved.
    QString showNewStrip(RecordList<kestrin::StripScene>& links, SceneStripsModel& model) {
        // An empty selection asks for a strip of the whole scene.
        ScriptSelection none;
        const auto saved = saveSceneStrip(data.production(), *scene, values, none, *user);
        links = stripLinksForScene(data.production(), *scene, *user);
        // Leaves before the model is touched unless there is exactly one link, so an empty answer
        // means the model was given nothing to show.
        if (!saved || links.size() != 1u) {
            return QString();
        }
        model.setProduction(&data.production());
        // The model gets the address of the caller's list. The list must stay alive while the rows
        // are shown, and callers take it away with setRecords(nullptr) before they release the
        // records.
        model.setRecords(&links);
        return saved->stripUUID();
    }

    // Asks the file and not a loaded record, so a title set in memory but never stored would not
    // show up here.
    QString title(const QString& strip) {
        return data.text("SELECT Title FROM tblStrip WHERE StripUUID = ?", {strip});
    }

    // Members are destroyed in reverse order, so the file, declared first, outlives the scene and
    // user records taken from it.
    test::ScenesTestFile data;
    QString episode;
    kestrin::ScenePtr scene;
    kestrin::ParticipantPtr user;
    kestrin::NewStripValues values;
};

TEST_F(SceneStripsTest, APartialStripStoresItsRangesAndEachSpeakerOnce) {
    ScriptSelection selection;
    // The lengths 3 and 4 are those of "Hi." and "Bye."; the text handed over with each range also
    // carries the indented speaker line.
    selection.pickRange(QStringLiteral("bob1"), 10, 3, QStringLiteral("          BOB (V.O.)\nHi."));
    selection.pickRange(QStringLiteral("bob2"), 14, 4, QStringLiteral("          BOB\nBye."));
    // The heading is not picked, so the selection covers two of the scene's three script parts and
    // counts as partial.
    ASSERT_TRUE(isPartialSceneStrip(data.production(), *scene, selection));
    values.isPartial = true;
    const auto link = saveSceneStrip(data.production(), *scene, values, selection, *user);
    ASSERT_TRUE(link);
    // A successful save empties the caller's selection, so the same ranges are not still picked
    // when the next strip is made.
    EXPECT_TRUE(selection.isEmpty());
    const QString strip = link->stripUUID();
    // 2 is the type stored for a strip saved with isPartial set.
    EXPECT_EQ(data.integer("SELECT FullPartialType FROM tblStrip WHERE StripUUID = ?", {strip}), 2);
    EXPECT_EQ(data.integer("SELECT COUNT(*) FROM tblStripScriptPart WHERE StripUUID = ?", {strip}),
              2);
    // The selections are reached through their script parts: two picks in two different parts give
    // two part rows with one range each, 2 and 2.
    EXPECT_EQ(data.integer("SELECT COUNT(*) FROM tblStripScriptPartSelection s JOIN "
                           "tblStripScriptPart p ON p.StripScriptPartUUID = "
                           "s.StripScriptPartUUID WHERE p.StripUUID = ?",
                           {strip}),
              2);
    // Bob speaks in both picked parts but gets one row. The key alone would only show the first
    // row found, so the count below is needed to rule out a second row for him or one for Eve.
    EXPECT_EQ(data.text("SELECT CharacterUUID FROM tblStripCharacter WHERE StripUUID = ?", {strip}),
              QStringLiteral("bob"));
    EXPECT_EQ(data.integer("SELECT COUNT(*) FROM tblStripCharacter WHERE StripUUID = ?", {strip}),
              1);
    EXPECT_GT(data.integer("SELECT COUNT(*) FROM tblStripDepartment WHERE StripUUID = ?", {strip}),
              0);
    // The scene had no strip before this one, so its link takes the first place.
    EXPECT_EQ(link->sceneSortOrder(), 1);
}

// The first strip's title goes from "12" to "12 pt1" when "12 pt2" is saved, and back to "12" when
// the second strip is deleted and one main strip is left.
TEST_F(SceneStripsTest, ASecondMainStripMakesTheFirstPartOneAndItsDeleteUndoesIt) {
    ScriptSelection none;
    const auto first = saveSceneStrip(data.production(), *scene, values, none, *user);
    ASSERT_TRUE(first);
    // With nothing picked the cast comes from the scene's links, so silent Eve is counted along
    // with Bob.
    EXPECT_EQ(data.integer("SELECT COUNT(*) FROM tblStripCharacter WHERE StripUUID = ?",
                           {first->stripUUID()}),
              2);
    values.title = QStringLiteral("12 pt2");
    const auto second = saveSceneStrip(data.production(), *scene, values, none, *user);
    ASSERT_TRUE(second);
    // Saving the second strip changed a strip that was not passed in, so the new title is looked
    // up in the file.
    EXPECT_EQ(title(first->stripUUID()), QStringLiteral("12 pt1"));
    EXPECT_EQ(second->sceneSortOrder(), 2);

    const RecordList<kestrin::StripScene> links =
        stripLinksForScene(data.production(), *scene, *user);
    ASSERT_EQ(links.size(), 2u);
    // The links come in the scene's order, so the older strip stays in front.
    EXPECT_EQ(links[0]->stripUUID(), first->stripUUID());
    // The list came with its records retained, and the caller gives them back once it has read
    // them.
    kestrin::releaseRecords(data.production(), links, false);

    const auto strip =
        kestrin::getRecordForUUID<kestrin::Strip>(data.production(), second->stripUUID());
    // Permission is a question of its own: deleteSceneStripAlone takes no user and so cannot ask
    // it.
    ASSERT_TRUE(userMayDeleteStrip(*strip, *user));
    ASSERT_TRUE(deleteSceneStripAlone(data.production(), strip, *scene));
    EXPECT_EQ(title(first->stripUUID()), QStringLiteral("12"));
}

TEST_F(SceneStripsTest, LinkedScenesExtendTheTitle) {
    data.addScene(QStringLiteral("s13"), QStringLiteral("rev"), QStringLiteral("13"), 2);
    data.addScene(QStringLiteral("s14"), QStringLiteral("rev"), QStringLiteral("14"), 3);
    // This scene shares the revision and the current-version flag with the others, but its
    // IncludedFlag is 0, which marks it as omitted.
    data.file.execute(
        "INSERT INTO tblScene (SceneUUID, ScriptRevisionUUID, SceneNumber, "
        "CurrentVersionFlag, IncludedFlag) VALUES ('omitted', 'rev', '15', 1, 0)");
    ScriptSelection none;
    const auto link = saveSceneStrip(data.production(), *scene, values, none, *user);
    ASSERT_TRUE(link);
    RecordList<Scene> offered =
        scenesToLinkToStrip(data.production(), QStringLiteral("s"), link->stripUUID());
    ASSERT_EQ(offered.size(), 2u);  // neither the shown scene nor the omitted one
    auto strip = kestrin::getRecordForUUID<kestrin::Strip>(data.production(), link->stripUUID());
    {
        // The scope ends the unit of work before the title is read. Linking alone is not enough;
        // the commit is what makes the new title and links last.
        kestrin::UnitOfWork work(data.production());
        ASSERT_TRUE(kestrin::linkStripToScenes(data.production(), strip, offered, work));
        ASSERT_TRUE(work.commit());
    }
    // Each linked scene adds its number after a comma, in the order the scenes were offered: "12",
    // then "13", then "14".
    EXPECT_EQ(title(link->stripUUID()), QStringLiteral("12, 13, 14"));
    kestrin::releaseRecords(data.production(), offered, false);
    // With the last argument true the added scene gets a bare "pt" with no part number, while the
    // title's own "12 pt2" stays as it was.
    EXPECT_EQ(kestrin::titleLinkedToScene(QStringLiteral("12 pt2"), QStringLiteral("13"), true),
              QStringLiteral("12 pt2, 13 pt"));
    // Scenes 13 and 14 are linked now, and the shown and omitted scenes were not offered before
    // either, so nothing is left to offer.
    EXPECT_TRUE(
        scenesToLinkToStrip(data.production(), QStringLiteral("s"), link->stripUUID()).empty());
}

TEST_F(SceneStripsTest, DeletedStripsComeBackToTheirLastPlaceOnEachLiveBoard) {
    ScriptSelection none;
    const auto link = saveSceneStrip(data.production(), *scene, values, none, *user);
    ASSERT_TRUE(link);
    const QString strip = link->stripUUID();
    // Board a is live and board gone is already deleted; only places on the live one may come
    // back.
    data.file.execute(
        "INSERT INTO tblStripBoard (StripBoardUUID, Title, DeletedFlag) VALUES ('a', 'A', 0), "
        "('gone', 'Gone', 1)");
    // Two days on the live board and one on the deleted board give the strip three places that
    // differ in what recovery should do with them.
    data.file.execute(
        "INSERT INTO tblStripBoardDay (StripBoardDayUUID, StripBoardUUID, PhaseDayNumber, "
        "DeletedFlag) VALUES ('a1', 'a', 1, 0), ('a2', 'a', 2, 0), ('g1', 'gone', 1, 0)");
    // The strip is put on all three days: moved-away on a1, last on a2 and on-gone on g1. Only
    // last should be live at the end, since the first is removed below and the third is on a
    // deleted board.
    for (const auto& [key, day] :
         {std::pair{"moved-away", "a1"}, std::pair{"last", "a2"}, std::pair{"on-gone", "g1"}}) {
        data.file.execute(
            "INSERT INTO tblStripBoardDayStrip (StripBoardDayStripUUID, StripBoardDayUUID, "
            "StripUUID, SortOrder, DeletedFlag) VALUES (?, ?, ?, 1, 0)",
            {QString::fromLatin1(key), QString::fromLatin1(day), strip});
    }
    // Removed before the strip itself is deleted, as a place the strip had already left. Recovery
    // has to tell it from last, which goes with the strip.
    data.file.execute(
        "UPDATE tblStripBoardDayStrip SET DeletedFlag = 1 WHERE StripBoardDayStripUUID = "
        "'moved-away'");
    // This cast row is already deleted when the strip is. Unlike the board place above, it does
    // come back with the strip, which is why the cast count below is 3 and not 2.
    data.file.execute(
        "INSERT INTO tblStripCharacter (StripCharacterUUID, StripUUID, "
        "CharacterUUID, DeletedFlag) VALUES ('removed-before', ?, 'zed', 1)",
        {strip});
    auto record = kestrin::getRecordForUUID<kestrin::Strip>(data.production(), strip);
    ASSERT_TRUE(deleteSceneStripAlone(data.production(), record, *scene));

    RecordList<kestrin::Strip> deleted;
    // Fills the list with the file's deleted strips and retains them; the releaseRecords call
    // after the recovery is its counterpart.
    kestrin::retainDeletedStrips(data.production(), deleted);
    ASSERT_EQ(deleted.size(), 1u);
    {
        kestrin::UnitOfWork work(data.production());
        ASSERT_TRUE(kestrin::recoverDeletedStrips(data.production(), deleted, work));
        ASSERT_TRUE(work.commit());
    }
    kestrin::releaseRecords(data.production(), deleted, false);
    EXPECT_EQ(data.integer("SELECT DeletedFlag FROM tblStrip WHERE StripUUID = ?", {strip}), 0);
    // The link to the scene has to come back with the strip, or the strip would belong to no
    // scene.
    EXPECT_EQ(data.integer("SELECT COUNT(*) FROM tblStripScene WHERE StripUUID = ? AND "
                           "DeletedFlag = 0",
                           {strip}),
              1);
    EXPECT_EQ(data.integer("SELECT COUNT(*) FROM tblStripCharacter WHERE StripUUID = ? AND "
                           "DeletedFlag = 0",
                           {strip}),
              3);  // the scene's two and the one removed before the delete
    // GROUP_CONCAT joins the live keys with commas, so a result of exactly "last" also proves that
    // neither of the other two places is live.
    EXPECT_EQ(data.text("SELECT GROUP_CONCAT(StripBoardDayStripUUID) FROM tblStripBoardDayStrip "
                        "WHERE StripUUID = ? AND DeletedFlag = 0",
                        {strip}),
              QStringLiteral("last"));
    EXPECT_GT(data.integer("SELECT COUNT(*) FROM tblStripDepartment WHERE StripUUID = ? AND "
                           "DeletedFlag = 0",
                           {strip}),
              0);
}

// Recovery is all or nothing: when one table refuses its update, the changes already made to the
// strip's row are not kept.
TEST_F(SceneStripsTest, ARecoveryRefusedPartWayLeavesTheStripDeleted) {
    ScriptSelection none;
    const auto link = saveSceneStrip(data.production(), *scene, values, none, *user);
    ASSERT_TRUE(link);
    const QString strip = link->stripUUID();
    auto record = kestrin::getRecordForUUID<kestrin::Strip>(data.production(), strip);
    ASSERT_TRUE(deleteSceneStripAlone(data.production(), record, *scene));
    // The strip itself comes back; its scene link cannot.
    data.file.execute(
        "CREATE TRIGGER refuseLink BEFORE UPDATE ON tblStripScene "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    RecordList<kestrin::Strip> deleted;
    kestrin::retainDeletedStrips(data.production(), deleted);
    ASSERT_EQ(deleted.size(), 1u);
    test::LogCapture log;
    {
        kestrin::UnitOfWork work(data.production());
        // The trigger aborts the update of the scene link, so the recovery reports failure. The
        // commit that follows has to fail as well, or the part already done would be stored.
        EXPECT_FALSE(kestrin::recoverDeletedStrips(data.production(), deleted, work));
        EXPECT_FALSE(work.commit());
    }
    // The record in memory must read as deleted again too, not just the row; otherwise the list
    // would show a recovered strip that the file still holds as deleted.
    EXPECT_EQ(deleted.front()->deletedFlag(), 1);
    kestrin::releaseRecords(data.production(), deleted, false);
    EXPECT_EQ(data.integer("SELECT DeletedFlag FROM tblStrip WHERE StripUUID = ?", {strip}), 1);
    // The cast is checked as well as the strip's own row, so no dependent row may have come back
    // on its own.
    EXPECT_EQ(data.integer("SELECT COUNT(*) FROM tblStripCharacter WHERE StripUUID = ? AND "
                           "DeletedFlag = 0",
                           {strip}),
              0);
}

TEST_F(SceneStripsTest, ADepartmentMembersStripIsTheirDepartmentsAndRenamesNothing) {
    ScriptSelection none;
    // Saved while the user still has the owner's rights, so this is a main strip; the change of
    // user has to come after it.
    const auto main = saveSceneStrip(data.production(), *scene, values, none, *user);
    ASSERT_TRUE(main);
    // The user's record is changed in memory and not saved. That is enough, because the same
    // record is passed to each call below.
    user->setFileOwnerFlag(0);
    user->setPermissionsDepartmentUUID(QStringLiteral("camera"));
    values.title = QStringLiteral("12 camera");
    const auto own = saveSceneStrip(data.production(), *scene, values, none, *user);
    ASSERT_TRUE(own);
    EXPECT_EQ(
        data.text("SELECT DepartmentUUID FROM tblStrip WHERE StripUUID = ?", {own->stripUUID()}),
        QStringLiteral("camera"));
    // A second main strip would have turned this title into "12 pt1". A department's strip does
    // not count as a part, so it stays "12".
    EXPECT_EQ(title(main->stripUUID()), QStringLiteral("12"));
    const RecordList<kestrin::StripScene> links =
        stripLinksForScene(data.production(), *scene, *user);
    // The member still sees the main strip, with their own after it.
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[1]->stripUUID(), own->stripUUID());
    kestrin::releaseRecords(data.production(), links, false);
    const auto strip =
        kestrin::getRecordForUUID<kestrin::Strip>(data.production(), main->stripUUID());
    // Seeing a strip does not give the right to delete it: the main strip is not their
    // department's.
    EXPECT_FALSE(userMayDeleteStrip(*strip, *user));
    user->setFileOwnerFlag(1);
    user->setPermissionsDepartmentUUID(QString());
}

// The strips tab's model holds the rows' strips: a rename saved while they are shown is what the
// rows show, and the rows taken away give the strips back.
TEST_F(SceneStripsTest, TheStripsRowsShowARenamedStrip) {
    RecordList<kestrin::StripScene> links;
    SceneStripsModel model;
    const QString saved = showNewStrip(links, model);
    ASSERT_FALSE(saved.isEmpty());
    EXPECT_EQ(model.index(0).data().toString(), QStringLiteral("12"));

    // The model keeps showing its own record, so the rename below can reach the row without a new
    // setRecords call only if this lookup leads to that same record.
    const auto strip = kestrin::getRecordForUUID<kestrin::Strip>(data.production(), saved);
    ASSERT_TRUE(strip);
    strip->setTitle(QStringLiteral("12 renamed"));
    ASSERT_TRUE(strip->save());
    EXPECT_EQ(model.index(0).data().toString(), QStringLiteral("12 renamed"));
    // The rename changes the text only; the row still answers with the same strip key.
    EXPECT_EQ(model.index(0).data(SceneStripsModel::StripUUIDRole).toString(), saved);

    // The model lets go of the list first and the links are released after, so no row refers to a
    // record already given back.
    model.setRecords(nullptr);
    EXPECT_EQ(model.rowCount(), 0);
    kestrin::releaseRecords(data.production(), links, false);
}

// A strip row is as tall as its texts wrapped in the list's width: it grows with a longer
// description or a narrower list and comes back when they do, however often the list asks.
TEST_F(SceneStripsTest, AStripRowIsAsTallAsItsTextsInTheListsWidth) {
    RecordList<kestrin::StripScene> links;
    SceneStripsModel model;
    const QString saved = showNewStrip(links, model);
    ASSERT_FALSE(saved.isEmpty());
    QListView list;
    list.setModel(&model);
    // A view does not take ownership of its item delegate, so the list is made its parent to have
    // it deleted.
    auto* delegate = new SceneStripDelegate(&list);
    list.setItemDelegate(delegate);
    list.resize(400, 300);
    list.show();
    // Asks the delegate directly instead of the view. The option carries the list as its widget,
    // so each call sees the list's current width.
    const auto height = [&] {
        QStyleOptionViewItem option;
        option.initFrom(&list);
        option.widget = &list;
        return delegate->sizeHint(option, model.index(0)).height();
    };
    const int shortRow = height();
    const auto strip = kestrin::getRecordForUUID<kestrin::Strip>(data.production(), saved);
    ASSERT_TRUE(strip);
    // The description is set but not saved: the height follows the record in memory.
    strip->setDescription(
        QStringLiteral("They cross the yard in the rain and stop at the gate "
                       "while the dogs bark behind the barn and the lamps go "
                       "out one by one along the road."));
    const int longRow = height();
    EXPECT_GT(longRow, shortRow);
    // Asking again with nothing changed must give the same height, so a remembered size may not
    // grow from call to call.
    EXPECT_EQ(height(), longRow);
    // The same text in 250 instead of 400 pixels needs more lines. Going back to 400 must give the
    // earlier height exactly, not one kept from the narrow list.
    list.resize(250, 300);
    EXPECT_GT(height(), longRow);
    list.resize(400, 300);
    EXPECT_EQ(height(), longRow);
    // With the description gone the row returns to its first height, so the long text's size is
    // not held on to.
    strip->setDescription(QString());
    EXPECT_EQ(height(), shortRow);

    model.setRecords(nullptr);
    kestrin::releaseRecords(data.production(), links, false);
}

// A strip row's open button is painted in the strip's colour, and in red with the row when the row
// is selected; the link button keeps the style's own colour.
TEST(SceneStripRows, TheOpenButtonStandsOnTheStripsColourOrTheSelectionsRed) {
    // A blue far from both the selection's red and the white background, so a button standing on
    // the wrong colour cannot pass for the right one.
    const QColor fill(40, 40, 220);
    // The delegate reads its colours through the model's roles, so a plain item with those roles
    // is enough and no production file is needed.
    QStandardItemModel model;
    auto* item = new QStandardItem(QStringLiteral("12"));
    item->setData(fill, SceneStripsModel::FillColorRole);
    item->setData(QColor(Qt::black), SceneStripsModel::BorderColorRole);
    item->setData(QColor(Qt::white), SceneStripsModel::TextColorRole);
    model.appendRow(item);
    SceneStripDelegate delegate;
    QStyleOptionViewItem option;
    // No view fills the option here, so its rectangle, font, metrics and palette are set by hand;
    // the metrics are taken from the font set just before.
    option.rect = QRect(0, 0, 400, 60);
    option.font = QApplication::font();
    option.fontMetrics = QFontMetrics(option.font);
    option.palette = QApplication::palette();
    for (const bool selected : {false, true}) {
        SCOPED_TRACE(selected);
        option.state =
            selected ? QStyle::State_Enabled | QStyle::State_Selected : QStyle::State_Enabled;
        QImage picture(option.rect.size(), QImage::Format_ARGB32);
        picture.fill(Qt::white);
        {
            // The scope ends the painter before the picture is saved and its pixels are read.
            QPainter painter(&picture);
            delegate.paint(&painter, option, model.index(0, 0));
        }
        // QImage::save does not create missing folders, so the folder is made first.
        QDir().mkpath(QStringLiteral(TARVO_BUILD_DIR "/screenshots/scenes"));
        EXPECT_TRUE(picture.save(
            QStringLiteral(TARVO_BUILD_DIR "/screenshots/scenes/scene_strip_row_%1.png")
                .arg(selected ? QStringLiteral("selected") : QStringLiteral("plain"))));
        // Button 1 is the open button: it stands on the strip's blue in a plain row and on red in
        // a selected one.
        EXPECT_TRUE(test::rowButtonStandsOn(picture, rowButtonRect(option.rect, 1),
                                            selected ? QColor(Qt::red) : fill));
        // Button 0 is the link button, which must not take the strip's colour in either state.
        EXPECT_FALSE(test::rowButtonStandsOn(picture, rowButtonRect(option.rect, 0), fill));
    }
}

}  // namespace
}  // namespace tarvo
