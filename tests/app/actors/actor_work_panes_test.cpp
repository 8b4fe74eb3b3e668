// The actor editor's roles, extras roles, strips and locations panes on a real production with two
// boards: the strips under each board's heading with its working days (a strip with a department
// the owner has no membership of left out), a location, a set and one "No Location Set" row in the
// whole list, the booked day followed by its booking, a role removed after its question through
// the real button (the strips follow), roles added through the picker, and no role buttons for a
// user without the right.

#include "app/actors/actor_work_panes.h"
#include "app/actors/actor_view_controller.h"
#include "app/actors/casting_row_delegate.h"
#include "app/actors/casting_rows_model.h"
#include "app/actors/select_character_sheet.h"
#include "app/notes_views/row_buttons.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "kestrin/cast/actor_changes.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/actor.h"
#include "kestrin/records/location.h"
#include "kestrin/records/scene_location.h"
#include "kestrin/records/strip_board_day_extra_type_actor.h"
#include "kestrin/records/strip_character.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"
#include "kestrin/settings/settings_changes.h"
#include "kestrin/strips/strip_changes.h"
#include "support/files/master_file.h"
#include "support/files/strips_fixture.h"
#include "support/screenshot.h"
#include "support/signal_recorder.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QListView>
#include <QPushButton>
#include <QTabWidget>

namespace tarvo {
namespace {

// The titles come in model order with the headings among them, so one comparison checks grouping,
// order and missing rows together.
QStringList titles(const CastingRowsModel& model) {
    QStringList texts;
    for (const CastingRow& row : model.rows()) {
        texts << row.title;
    }
    return texts;
}

// Each test starts from one actor, a1, whose work is reached through the character c1 and through
// one booking as an extra. Four strips are spread over two boards so that each way of finding a
// location, and the department rule, has its own strip. The tests act on the panes and read the
// results from their models or from the file.
class ActorWorkPanesTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& production = fixture.production();
        fixture.file().execute(
            "INSERT INTO tblActor (ActorUUID, FirstName, LastName, ActorType, DeletedFlag) "
            "VALUES ('a1', 'Anna', 'Smith', 1, 0)");
        // c1 is played by a1, while c2 has an empty ActorUUID. That makes c2 the one character
        // left to cast, which the role picker test depends on.
        fixture.file().execute(
            "INSERT INTO tblCharacter (CharacterUUID, CharacterNumber, CharacterName, ActorUUID, "
            "DeletedFlag) VALUES ('c1', '1', 'ANNA', 'a1', 0), ('c2', '2', 'BEN', '', 0)");
        fixture.file().execute(
            "INSERT INTO tblExtraType (ExtraTypeUUID, Title, DeletedFlag) VALUES ('x1', "
            "'Crowd', 0)");
        const QString location =
            fixture.addLocation(QStringLiteral("Harbour"), QString(), QString());
        // The set is given a title but no location, so KITCHEN can reach the locations list only
        // under its own name.
        const auto set = test::insertRow<kestrin::SceneLocation>(
            production,
            [](kestrin::SceneLocation& row) { row.setTitle(QStringLiteral("KITCHEN")); });
        const QString department = fixture.addDepartment(QStringLiteral("Camera"), 1);
        // This strip carries its location itself. It is saved again because the location is set
        // after addStrip has made the strip.
        const auto atHarbour = fixture.addStrip(QStringLiteral("Harbour scene"));
        atHarbour->setLocationUUID(location);
        ASSERT_TRUE(atHarbour->save());
        // This strip has no location of its own; it leads to KITCHEN through its linked scene.
        const auto inKitchen = fixture.addStrip(QStringLiteral("Kitchen scene"));
        fixture.linkScene(inKitchen->key(), fixture.addScene(QStringLiteral("2"), 2, set->key()),
                          1);
        // With neither a location nor a scene, this strip is the source of the "No Location Set"
        // row.
        const auto nowhere = fixture.addStrip(QStringLiteral("Nowhere"));
        const auto cameraOnly = fixture.addStrip(QStringLiteral("Camera prep"), 1, department);
        // All four strips get c1, the one with the department too, so when Camera prep is missing
        // from the pane it is not for want of the actor's character.
        for (const auto& strip : {atHarbour, inKitchen, nowhere, cameraOnly}) {
            test::insertRow<kestrin::StripCharacter>(production,
                                                     [&strip](kestrin::StripCharacter& row) {
                                                         row.setStripUUID(strip->key());
                                                         row.setCharacterUUID(QStringLiteral("c1"));
                                                     });
        }
        // Board A has two days and board B one, which gives the counts in the headings. Day 2 of
        // board A still counts as a working day through the Nowhere strip, although Camera prep
        // beside it is not listed.
        const QString dayA1 = fixture.addDay(fixture.boardA, 1);
        const QString dayA2 = fixture.addDay(fixture.boardA, 2);
        const QString dayB1 = fixture.addDay(fixture.boardB, 1);
        fixture.place(atHarbour->key(), dayA1, 1);
        fixture.place(inKitchen->key(), dayA1, 2);
        fixture.place(nowhere->key(), dayA2, 1);
        fixture.place(cameraOnly->key(), dayA2, 2);
        // The same strip is placed on both boards, so it has a row under each heading in the
        // strips pane.
        fixture.place(nowhere->key(), dayB1, 1);
        // The booking ties the actor to an extra type on a day directly, without a character or a
        // strip.
        test::insertRow<kestrin::StripBoardDayExtraTypeActor>(
            production, [&dayB1](kestrin::StripBoardDayExtraTypeActor& row) {
                row.setStripBoardDayUUID(dayB1);
                row.setExtraTypeUUID(QStringLiteral("x1"));
                row.setActorUUID(QStringLiteral("a1"));
            });
        // The editor is made and given its actor only after all the rows are stored. A test that
        // adds strips later has to set the actor again to get them listed.
        editor = std::make_unique<ActorViewController>(&production, &master.masterData());
        editor->setActor(kestrin::getRecordForUUID<kestrin::Actor>(production, "a1"));
        panes = editor->workPanes();
        // A fatal failure in SetUp keeps the test body from running, so the tests use this pointer
        // without checking it.
        ASSERT_TRUE(panes);
    }

    test::StripsFixture fixture;
    test::MasterFile master;
    // Declared after the two files, the editor is destroyed before them, and so never outlives the
    // production and master data it was given pointers to.
    std::unique_ptr<ActorViewController> editor;
    ActorWorkPanes* panes = nullptr;
};

TEST_F(ActorWorkPanesTest, TheListsShowTheActorsWorkByBoard) {
    // Nowhere is on both boards, yet its "No Location Set" row comes once, under A. The heading of
    // B stays although no location follows it.
    EXPECT_EQ(titles(panes->locationsModel()),
              (QStringList{QStringLiteral("A: Working 2 days."), QStringLiteral("Harbour"),
                           QStringLiteral("KITCHEN"), QStringLiteral("No Location Set"),
                           QStringLiteral("B: Working 1 days.")}));
    const auto& strips = panes->stripsModel().rows();
    // Two headings, three strips under A and one under B make six rows. The size is asserted first
    // because the indexes below go up to 5.
    ASSERT_EQ(strips.size(), 6u);
    EXPECT_EQ(strips[0].title, QStringLiteral("A: Working 2 days."));
    EXPECT_EQ(strips[4].title, QStringLiteral("B: Working 1 days."));
    // Rows 0 and 4 are the headings, so these four are the remaining rows and each has to be a
    // strip.
    for (size_t row : {1u, 2u, 3u, 5u}) {
        EXPECT_EQ(strips[row].kind, CastingRow::Kind::Strip);
    }
    // The strip with a department the owner has no membership of is left out.
    for (const CastingRow& row : strips) {
        EXPECT_FALSE(row.title.contains(QStringLiteral("Camera prep")));
    }
    // The booking makes two rows: the day it is on, then the title of the extra type.
    const auto& extras = panes->extrasModel().rows();
    ASSERT_EQ(extras.size(), 2u);
    EXPECT_EQ(extras[0].kind, CastingRow::Kind::Day);
    EXPECT_EQ(extras[1].title, QStringLiteral("Crowd"));
    EXPECT_EQ(titles(panes->rolesModel()).size(), 1);
}

TEST_F(ActorWorkPanesTest, ARoleOpensForTheActorFromADoubleClickAndByNameFromItsButton) {
    // The signal's third value tells the two ways apart: a double click sends "for Anna Smith",
    // the button sends the bare name. The recorder is made first so that it catches both.
    test::SignalRecorder opened(*panes, &ActorWorkPanes::openCharacterAsked);
    auto* roles = editor->findChild<QListView*>(QStringLiteral("tvCharacterRoles"));
    ASSERT_TRUE(roles);
    const QModelIndex first = roles->model()->index(0, 0);
    // The signals are emitted directly instead of through mouse events, so the list needs neither
    // to be shown nor to have its rows laid out.
    Q_EMIT roles->doubleClicked(first);
    auto* clicks = roles->findChild<RowButtonClicks*>();
    ASSERT_TRUE(clicks);
    // The button is named by the delegate's own constant, which is how the receiver knows which
    // button of the row was meant.
    Q_EMIT clicks->clicked(first, QString::fromLatin1(CastingRowDelegate::kOpenButton));
    ASSERT_EQ(opened.count(), 2);
    EXPECT_EQ(std::get<2>(opened.emitted()[0]), QStringLiteral("for Anna Smith"));
    EXPECT_EQ(std::get<2>(opened.emitted()[1]), QStringLiteral("Anna Smith"));
    EXPECT_EQ(std::get<0>(opened.emitted()[1]), QStringLiteral("c1"));
}

TEST_F(ActorWorkPanesTest, ARoleRemovedAfterItsQuestionLeavesTheStripsAndOffersItAgain) {
    editor->show();
    // isHidden tells whether the button itself was hidden, whatever the state of its parents, so
    // the result does not depend on which tab is in front.
    EXPECT_FALSE(panes->cmdAddCharacterRole()->isHidden());
    EXPECT_TRUE(panes->cmdDeleteCharacterRole()->isHidden());
    // Delete is offered only with a role selected; making the row current selects it.
    panes->tvCharacterRoles()->setCurrentIndex(panes->tvCharacterRoles()->model()->index(0, 0));
    ASSERT_FALSE(panes->cmdDeleteCharacterRole()->isHidden());
    // The recorder runs through both the refused and the confirmed question, so the single notice
    // expected at the end also proves that a refusal announces nothing.
    test::SignalRecorder roles(fixture.production().changes<kestrin::ActorChanges>(),
                               &kestrin::ActorChanges::characterRolesChanged);
    panes->cmdDeleteCharacterRole()->click();
    ASSERT_TRUE(panes->popoverAlert());
    EXPECT_EQ(panes->popoverAlert()->alertName(), ActorWorkPanes::kDeleteCharacterRoleAlert);
    // Button 1 refuses: the character still names its actor in the file.
    panes->popoverAlert()->alertPanelButtonClicked(1);
    EXPECT_EQ(fixture.file().queryText("SELECT ActorUUID FROM tblCharacter WHERE "
                                       "CharacterUUID = 'c1'"),
              QStringLiteral("a1"));
    // The row is made current again before the second question, so the test does not depend on
    // what the refusal did to the selection.
    panes->tvCharacterRoles()->setCurrentIndex(panes->tvCharacterRoles()->model()->index(0, 0));
    panes->cmdDeleteCharacterRole()->click();
    // Button 2 confirms, and the character no longer names an actor.
    panes->popoverAlert()->alertPanelButtonClicked(2);
    EXPECT_EQ(fixture.file().queryText("SELECT ActorUUID FROM tblCharacter WHERE "
                                       "CharacterUUID = 'c1'"),
              QString());
    EXPECT_EQ(roles.count(), 1);
    // The only role is gone and the selection with it, which hides Delete. Add stays, since there
    // are characters without an actor.
    EXPECT_TRUE(panes->rolesModel().rows().empty());
    EXPECT_TRUE(panes->cmdDeleteCharacterRole()->isHidden());
    EXPECT_FALSE(panes->cmdAddCharacterRole()->isHidden());
    // Only the headings are left of the strips.
    EXPECT_EQ(panes->stripsModel().rows().size(), 2u);
}

TEST_F(ActorWorkPanesTest, TheRolePickerGivesTheActorTheChosenCharacters) {
    editor->show();
    panes->cmdAddCharacterRole()->click();
    // The picker may hang under the editor or under another window, so both are searched.
    // findChild looks at descendants only, not at the widget it is called on.
    SelectCharacterSheet* picker = editor->findChild<SelectCharacterSheet*>();
    if (!picker) {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if ((picker = top->findChild<SelectCharacterSheet*>())) {
                break;
            }
        }
    }
    ASSERT_TRUE(picker);
    // Row 0 is c2, because c1 already has its actor.
    picker->tvCharacters()->selectionModel()->select(picker->tvCharacters()->model()->index(0, 0),
                                                     QItemSelectionModel::Select);
    // Made after the picker is open, the recorder counts only what Save announces.
    test::SignalRecorder roles(fixture.production().changes<kestrin::ActorChanges>(),
                               &kestrin::ActorChanges::characterRolesChanged);
    picker->cmdSave()->click();
    EXPECT_EQ(fixture.file().queryText("SELECT ActorUUID FROM tblCharacter WHERE "
                                       "CharacterUUID = 'c2'"),
              QStringLiteral("a1"));
    EXPECT_EQ(roles.count(), 1);
    EXPECT_EQ(panes->rolesModel().rows().size(), 2u);
    // Nobody is left to cast.
    EXPECT_TRUE(panes->cmdAddCharacterRole()->isHidden());
}

TEST_F(ActorWorkPanesTest, AUserWithoutTheRightGetsNoRoleButtons) {
    // The user changes before the actor is set again, because the buttons were last set while the
    // owner was signed in.
    fixture.signInAs(fixture.addParticipant(QStringLiteral("Crew"), QStringLiteral("Member")));
    editor->setActor(kestrin::getRecordForUUID<kestrin::Actor>(fixture.production(), "a1"));
    EXPECT_TRUE(panes->cmdAddCharacterRole()->isHidden());
    EXPECT_TRUE(panes->cmdDeleteCharacterRole()->isHidden());
    // The call goes past the hidden button. Without the right, and with no role selected, no
    // question may come up.
    panes->deleteCharacterRole();
    EXPECT_FALSE(panes->popoverAlert());
}

TEST_F(ActorWorkPanesTest, PictureOfTheLocationsPane) {
    editor->show();
    editor->tabs()->setCurrentWidget(panes->locationsPage());
    // The new page is laid out and painted by events, which have to run before the picture is
    // taken.
    QApplication::processEvents();
    const test::Screenshot shot =
        test::saveScreenshot(editor.get(), QStringLiteral("actors/actor_locations"));
    EXPECT_TRUE(shot.shows(QStringLiteral("Harbour")));
    editor->tabs()->setCurrentWidget(panes->stripsPage());
    QApplication::processEvents();
    test::saveScreenshot(editor.get(), QStringLiteral("actors/actor_strips"));
}

}  // namespace
}  // namespace tarvo

namespace tarvo {
namespace {

// A strip row follows its strip's new title and the production's new default colours as they are
// announced, without the actor being loaded again. A banner that follows the defaults takes the
// non-scene defaults as every other strip that is not a scene strip.
TEST_F(ActorWorkPanesTest, AStripRowFollowsItsStripAndTheDefaultColours) {
    auto& production = fixture.production();
    const auto travel = fixture.addStrip(QStringLiteral("Travel"), 3);
    const auto banner = fixture.addStrip(QStringLiteral("Company Move"), 2);
    // Both strips follow the default colours, and each is linked to c1, without which it would not
    // be among the actor's strips.
    for (const auto& strip : {travel, banner}) {
        strip->setUsingDefaultColorsFlag(1);
        ASSERT_TRUE(strip->save());
        test::insertRow<kestrin::StripCharacter>(production, [&](kestrin::StripCharacter& row) {
            row.setStripUUID(strip->key());
            row.setCharacterUUID(QStringLiteral("c1"));
        });
    }
    // The pane lists strips by board, so each strip needs a day on one. The new days keep them
    // apart from the strips of the setup.
    fixture.place(travel->key(), fixture.addDay(fixture.boardA, 3), 1);
    fixture.place(banner->key(), fixture.addDay(fixture.boardA, 4), 1);
    // This loads the two new strips. The actor is not set again after it, so later changes in the
    // rows can come only from the notices.
    editor->setActor(kestrin::getRecordForUUID<kestrin::Actor>(production, "a1"));
    // The row is found by the strip's key, which stays the same when the title changes. The
    // pointer leads into the model's rows, so it is fetched anew after each notice and not kept.
    // Null means the strip is not listed.
    const auto rowOf = [this](const kestrin::StripPtr& strip) -> const CastingRow* {
        for (const CastingRow& row : panes->stripsModel().rows()) {
            if (row.key == strip->key()) {
                return &row;
            }
        }
        return nullptr;
    };
    ASSERT_TRUE(rowOf(travel));
    ASSERT_TRUE(rowOf(banner));

    // The setting is stored before it is announced, so that whoever hears the notice can read the
    // new value. The text "12" must come back as a red of 12 in the row's fill.
    kestrin::setSettingValueForKey(production, QStringLiteral("12"),
                                   QString::fromLatin1(kestrin::TRNonSceneBackgroundColorRed));
    Q_EMIT production.changes<kestrin::SettingsChanges>().productionNonSceneColorChanged();
    for (const auto& strip : {travel, banner}) {
        SCOPED_TRACE(strip->title().toStdString());
        ASSERT_TRUE(rowOf(strip));
        EXPECT_EQ(rowOf(strip)->fill.red(), 12);
        // The default colour goes into the row alone: the strip's record must not be left with
        // unsaved changes by being shown.
        EXPECT_FALSE(strip->isDirty());
    }

    // The title is saved first and announced after, with only the strip's key in the notice.
    travel->setTitle(QStringLiteral("Travel to the harbour"));
    ASSERT_TRUE(travel->save());
    Q_EMIT production.changes<kestrin::StripChanges>().stripChanged(travel->key());
    ASSERT_TRUE(rowOf(travel));
    EXPECT_EQ(rowOf(travel)->title, QStringLiteral("Travel to the harbour"));
}

}  // namespace
}  // namespace tarvo
