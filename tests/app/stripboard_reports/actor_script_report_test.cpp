// The actor's script through the hook the stripboard reports install at start-up: the sides of
// the actor's scenes written under the actor's plain name in the run's report folder and opened,
// an actor in no scene told so, also through Reports › Script for with the actor's editor in
// front; the watermark and episode handed to the sides production as the settings ask; the whole
// cast's scripts in a chosen folder, one file per listed actor, through Reports › Scripts for
// Entire Cast with the actors list in front.

#include "app/actors/actor_script_report.h"
#include "app/actors/actor_view_controller.h"
#include "app/actors/actor_window_route.h"
#include "app/actors/actors_view_controller.h"
#include "app/reports/report_output_folder.h"
#include "app/reports/report_pipeline.h"
#include "app/shell/app_controller.h"
#include "app/shell/application_defaults.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/document.h"
#include "app/shell/document_controller.h"
#include "app/shell/main_menu.h"
#include "kestrin/callsheet/sides_recipients.h"
#include "kestrin/cast/actor_record.h"
#include "kestrin/platform/user_defaults.h"
#include "kestrin/records/character.h"
#include "kestrin/records/character_in_scene.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"
#include "sides_fixture.h"
#include "support/app/document_windows.h"
#include "support/app/menu_bar_driver.h"
#include "support/app/shell_fixture.h"
#include "support/app/widget_waiting.h"
#include "support/screenshot.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QListView>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QWidget>
#include <tuple>

namespace tarvo::test {
namespace {

// Stores actors, characters and scene links as rows in a production file and runs the actor script
// report over them. A scene reaches an actor through keys: a link row joins a character to a
// scene, and the character row carries the actor's key. The report passes the work to an installed
// producer and the result to an installed opener, and both stay installed after a test ends.
// Creating a ShellFixture installs the real producer, so a test that wants real sides creates it
// first, while one that installs a recorder creates another at its end. The menu tests reach the
// same report from open windows.
class ActorScriptReportTest : public SidesFixture {
protected:
    // Returns the stored record itself, so a test can give its key to a character and pass the
    // same object to the report or into a cast list.
    std::shared_ptr<kestrin::Actor> addActor(const QString& first, const QString& last) {
        auto actor = std::make_shared<kestrin::Actor>();
        actor->setFirstName(first);
        actor->setLastName(last);
        actor->setSidesSize(1);
        // A failed insert is noted with EXPECT because a fatal ASSERT can stand only in a function
        // that returns void.
        EXPECT_TRUE(actor->insertIntoDatabase(m_file.production(), true));
        return actor;
    }
    // Ties the character to the actor but to no scene; until cast is called with the returned key,
    // the actor still counts as being in no scene.
    QString addCharacter(const QString& name, const QString& actorUUID) {
        kestrin::Character character;
        character.setCharacterName(name);
        character.setActorUUID(actorUUID);
        EXPECT_TRUE(character.insertIntoDatabase(m_file.production(), true));
        return character.key();
    }
    // Adds one link row, so several characters can be put into the same scene by calling it once
    // for each of them.
    void cast(const QString& characterUUID, const kestrin::Scene& scene) {
        kestrin::CharacterInScene link;
        link.setCharacterUUID(characterUUID);
        link.setSceneUUID(scene.sceneUUID());
        EXPECT_TRUE(link.insertIntoDatabase(m_file.production(), true));
    }
    // ASSERT works here because the helper returns void, but a failure leaves only the helper and
    // the calling test carries on.
    void setSetting(const char* key, const QString& value) {
        ASSERT_TRUE(
            kestrin::setSettingValueForKey(m_file.production(), value, QString::fromLatin1(key)));
    }
};

TEST_F(ActorScriptReportTest, TheActorsScenesOpenUnderThePlainNameAndNoSceneIsTold) {
    // The application's start-up installs the sides production behind the actors' report.
    ShellFixture shell;
    QStringList opened;
    // The lambda writes to a local list by reference, so the opener has to be replaced at the end
    // of the test, before the list goes away.
    ReportPipeline::setOpener([&](const QString& path) { opened << path; });
    const kestrin::ScenePtr scene = shoot(QStringLiteral("4"), 4, QStringLiteral("7"), 1);
    // The names hold characters that file names can't. "Ann/Lee" and "Jr:" must come out as
    // "AnnLee Jr-.pdf": the slash is dropped and the colon becomes a hyphen.
    const auto actor = addActor(QStringLiteral("Ann/Lee"), QStringLiteral("Jr:"));
    cast(addCharacter(QStringLiteral("MAEVE"), actor->key()), *scene);
    // The report's alert becomes a child of this widget, which is how the checks below find it or
    // see that there is none.
    QWidget anchor;
    anchor.show();

    EXPECT_EQ(ActorScriptReport::reportScriptForActor(m_file.production(), *actor, &anchor),
              ActorScriptOutcome::Written);
    // The count is fatal because the next lines read the first entry, which an empty list doesn't
    // have.
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(QFileInfo(opened.front()).fileName(), QStringLiteral("AnnLee Jr-.pdf"));
    EXPECT_TRUE(opened.front().startsWith(ReportOutputFolder::path()));
    EXPECT_GT(QFileInfo(opened.front()).size(), 0);
    // A written script is opened without a message, so the anchor must have no alert yet; this
    // also ensures that the alert found later comes from the second actor.
    EXPECT_FALSE(anchor.findChild<AlertViewController*>());

    // This actor has neither a character nor a last name, so no link row can lead to a scene.
    const auto idle = addActor(QStringLiteral("Bo"), QString());
    EXPECT_EQ(ActorScriptReport::reportScriptForActor(m_file.production(), *idle, &anchor),
              ActorScriptOutcome::NotInScenes);
    // The count is still the one from the first actor, so nothing was opened for the second.
    EXPECT_EQ(opened.size(), 1);
    // pathForActor gives the place where this actor's script would go, so the check shows that no
    // empty or partial file is left there.
    EXPECT_FALSE(QFileInfo::exists(ActorScriptReport::pathForActor(*idle)));
    // The call has already returned while the alert still exists, so the message doesn't block the
    // caller and can be read here.
    auto* alert = anchor.findChild<AlertViewController*>();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title(), QStringLiteral("Actor Script"));
    EXPECT_EQ(alert->message(), QStringLiteral("This actor is not in any scenes."));
    EXPECT_EQ(alert->buttonCaption(1), QStringLiteral("Ok"));
    ReportPipeline::setOpener({});
}

// What the report hands the sides production: the settings' watermark, and for a series the
// episode last chosen in the scenes window.
TEST_F(ActorScriptReportTest, ASeriesScriptCoversTheRememberedEpisodeUnderTheSettingsWatermark) {
    // The actor's name and the character's name differ, so the recorded text shows which of the
    // two became the watermark.
    const auto actor = addActor(QStringLiteral("Ann"), QStringLiteral("Lee"));
    // The character is in no scene, which is enough here: the recorder installed below replaces
    // the real production and needs no sides.
    addCharacter(QStringLiteral("MAEVE"), actor->key());
    setSetting(kestrin::TRIncludeWatermarkOnActorScripts, QStringLiteral("Y"));
    setSetting(kestrin::TRActorWatermarkType, QStringLiteral("C"));
    // The episode is remembered under a key made from this production's UUID. It is set before
    // both runs, so the film run shows that a stored episode is left out and not merely absent.
    kestrin::UserDefaults::standard().setString(
        lastSelectedEpisodeKey(m_file.production().productionUUID()), QStringLiteral("episode-2"));
    QStringList asked;
    // The producer receives the finished decisions as arguments, so recording them tests the
    // report's own part without making a PDF.
    ActorScriptReport::installProducer([&](kestrin::Production&, const kestrin::Actor&,
                                           const QString&, const QString& watermark,
                                           const QString& episodeUUID, QWidget*) {
        // The bar keeps the two values apart: a film gives "MAEVE|" with nothing after it, a
        // series "MAEVE|episode-2".
        asked << watermark + QLatin1Char('|') + episodeUUID;
        // The recorder makes no file, so it answers with the outcome that leaves nothing to open.
        return ActorScriptOutcome::NotInScenes;
    });
    // The same production runs first as a film and then as a series, so the type is the one thing
    // that differs between the two recorded entries.
    for (const qint64 type : {kestrin::kFilmProductionType, kestrin::kSeriesProductionType}) {
        m_file.production().setProductionType(type);
        ActorScriptReport::reportScriptForActor(m_file.production(), *actor, nullptr);
    }
    EXPECT_EQ(asked, (QStringList{QStringLiteral("MAEVE|"), QStringLiteral("MAEVE|episode-2")}));
    // The application's start-up puts the sides production back.
    ShellFixture shell;
}

// Real sides in a real folder: a file per actor with scenes, none for an actor in no scene, and
// two actors whose names are equal once made safe as file names write one file, the later's.
TEST_F(ActorScriptReportTest, TheCastsScriptsGoIntoTheFolderOneFilePerActorWithScenes) {
    ShellFixture shell;
    const kestrin::ScenePtr scene = shoot(QStringLiteral("4"), 4, QStringLiteral("7"), 1);
    const auto ann = addActor(QStringLiteral("Ann"), QStringLiteral("Lee"));
    cast(addCharacter(QStringLiteral("MAEVE"), ann->key()), *scene);
    const auto idle = addActor(QStringLiteral("Bo"), QStringLiteral("Diaz"));
    // "Ann" with "Lee?" loses the question mark in the file name and so meets the first actor's
    // "Ann Lee.pdf". The actor without scenes stands between them, which shows that skipping one
    // doesn't end the run.
    const auto twin = addActor(QStringLiteral("Ann"), QStringLiteral("Lee?"));
    cast(addCharacter(QStringLiteral("ROSE"), twin->key()), *scene);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());

    // The result counts scripts written and not files left in the folder: Ann gives 1, Bo 0 and
    // the second Ann 1, so it is 2 although one file remains.
    EXPECT_EQ(ActorScriptReport::writeScriptsForCast(m_file.production(), {ann, idle, twin},
                                                     folder.path()),
              2);
    // Comparing the whole listing also shows that Bo got no file and that no helper file was left
    // behind.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files),
              QStringList{QStringLiteral("Ann Lee.pdf")});
    EXPECT_GT(QFileInfo(QDir(folder.path()).filePath(QStringLiteral("Ann Lee.pdf"))).size(), 0);
    // A folder that can't be written to writes nothing and raises nothing.
    EXPECT_EQ(ActorScriptReport::writeScriptsForCast(m_file.production(), {ann},
                                                     folder.filePath(QStringLiteral("no/such"))),
              0);
}

// Takes the whole way from the menu item through the panel to the producer three times over one
// window: saved, cancelled, and prepared for the other tab, where the list alone is checked.
TEST(ActorScriptMenu, ScriptsForEntireCastWriteTheShownTabsActorsIntoTheChosenFolder) {
    ShellFixture shell;
    Document* document = shell.openNewProduction(QStringLiteral("Cast.tarvo"));
    ASSERT_TRUE(document && document->currentProduction());
    kestrin::Production& production = *document->currentProduction();
    // Two actors have type 1 and one has type 2. The first tab must therefore list two and the
    // second tab one, which makes a run over the wrong actors visible.
    for (const auto& [first, last, type] :
         {std::tuple{"Ann", "Lee", 1}, std::tuple{"Bo", "Diaz", 1}, std::tuple{"Cy", "Moe", 2}}) {
        kestrin::Actor actor;
        actor.setFirstName(QString::fromLatin1(first));
        actor.setLastName(QString::fromLatin1(last));
        actor.setActorType(type);
        ASSERT_TRUE(actor.insertIntoDatabase(production, true));
    }
    // The cast's watermark is the actor's name, also when the character's is asked for.
    ASSERT_TRUE(kestrin::setSettingValueForKey(
        production, QStringLiteral("Y"),
        QString::fromLatin1(kestrin::TRIncludeWatermarkOnActorScripts)));
    // "C" is the value that gave the character's name in the single actor's test; here the
    // recorded watermark must still be the actor's full name.
    ASSERT_TRUE(kestrin::setSettingValueForKey(production, QStringLiteral("C"),
                                               QString::fromLatin1(kestrin::TRActorWatermarkType)));
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QStringList written;
    // The recorder answers Written without making a file, so the run counts as successful and goes
    // on to open the folder.
    ActorScriptReport::installProducer([&](kestrin::Production&, const kestrin::Actor&,
                                           const QString& file, const QString& watermark,
                                           const QString&, QWidget*) {
        // The path is made absolute so that it can be compared as text with the expected paths,
        // which are built from the folder's absolute path.
        written << QFileInfo(file).absoluteFilePath() + QLatin1Char('|') + watermark;
        return ActorScriptOutcome::Written;
    });
    QStringList opened;
    ReportPipeline::setOpener([&](const QString& path) { opened << path; });

    ASSERT_TRUE(document->performCommand(QStringLiteral("actorsMenuClicked")));
    const auto lists = openWindowsOf<ActorsViewController>(*document);
    ASSERT_EQ(lists.size(), 1U);
    ActorsViewController* list = lists.front();
    list->refreshView();
    // Two of the three stored actors are listed, the ones of type 1; the expected files below are
    // built from this same list.
    ASSERT_EQ(list->listedProductionActors().size(), 2U);
    ASSERT_TRUE(chooseFromMenuBar(list, kReportsMenu, QStringLiteral("mnuRScriptForEntireCast")));
    QFileDialog* panel = nullptr;
    // The panel doesn't block the menu choice, so the test waits for it. The lambda sets the outer
    // pointer, which is usable once the wait has succeeded.
    ASSERT_TRUE(waitFor([&] {
        panel = list->findChild<QFileDialog*>();
        return panel && panel->isVisible();
    }));
    EXPECT_EQ(panel->windowTitle(), QStringLiteral("Select Location for PDF Script Files"));
    const Screenshot shot = saveScreenshot(panel, QStringLiteral("actors/cast-scripts-panel"));
    // The panel suggests a file name although the choice is of a place, because it is a save panel
    // whose folder is what counts.
    EXPECT_TRUE(shot.shows(QStringLiteral("Script.pdf")));
    // The name typed is not used: the files go into its folder under the actors' names.
    panel->selectFile(QDir(folder.path()).filePath(QStringLiteral("Anything.pdf")));
    auto* buttons = panel->findChild<QDialogButtonBox*>();
    ASSERT_TRUE(buttons && buttons->button(QDialogButtonBox::Save));
    buttons->button(QDialogButtonBox::Save)->click();
    // Opening the folder is the sign that the run is over; the list of written files is compared
    // after it.
    ASSERT_TRUE(waitFor([&] { return !opened.isEmpty(); }));
    const QString chosen = QFileInfo(folder.path()).absoluteFilePath();
    QStringList expected;
    // The expected entries follow the list's own order, so the test assumes no sorting but does
    // require the scripts to be produced in the shown order. Ann Lee gives the folder's path, then
    // "Ann Lee.pdf|Ann Lee".
    for (const auto& actor : list->listedProductionActors()) {
        expected << QDir(chosen).filePath(kestrin::fullName(*actor) + QStringLiteral(".pdf")) +
                        QLatin1Char('|') + kestrin::fullName(*actor);
    }
    EXPECT_EQ(written, expected);
    // The folder is opened once for the whole cast, instead of one file after another.
    EXPECT_EQ(opened, QStringList{chosen});

    // A cancelled panel writes nothing.
    written.clear();
    ASSERT_TRUE(chooseFromMenuBar(list, kReportsMenu, QStringLiteral("mnuRScriptForEntireCast")));
    // The visibility check matters more this time: if the first panel still exists after closing,
    // it is not taken for the new one.
    ASSERT_TRUE(waitFor([&] {
        panel = list->findChild<QFileDialog*>();
        return panel && panel->isVisible();
    }));
    panel->reject();
    // Pending events run before the check, so that work queued by closing the panel would show up
    // in the list.
    QCoreApplication::processEvents();
    EXPECT_TRUE(written.isEmpty());

    // Only the shown tab's actors get a file: the background tab's one.
    list->segTab()->setCurrentIndex(1);
    list->refreshView();
    const auto background = list->listedProductionActors();
    ASSERT_EQ(background.size(), 1U);
    EXPECT_EQ(kestrin::fullName(*background.front()), QStringLiteral("Cy Moe"));

    // The opener captures lists local to this test, so it is taken out before they go.
    ReportPipeline::setOpener({});
    document->closeAllWindows();
    // Windows waiting for deferred deletion aren't removed by processing events outside an event
    // loop, so that event type is sent by hand while the shell still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The application's start-up puts the sides production back.
    ShellFixture restored;
}

TEST(ActorScriptMenu, ScriptForNamesTheActorInFrontAndTellsWhenTheActorIsInNoScene) {
    ShellFixture shell;
    Document* document = shell.openNewProduction(QStringLiteral("Cast.tarvo"));
    ASSERT_TRUE(document && document->currentProduction());
    // With no last name the menu text must be exactly "Script for Ann", without a trailing space.
    kestrin::Actor actor;
    actor.setFirstName(QStringLiteral("Ann"));
    actor.setActorType(1);
    ASSERT_TRUE(actor.insertIntoDatabase(*document->currentProduction(), true));
    // The editor is opened by a route built from the actor's key, so the actor has to be stored
    // first.
    ASSERT_EQ(document->openWindow(actorWindowRoute(actor.key(), false)), RouteResult::Opened);
    const auto editors = openWindowsOf<ActorViewController>(*document);
    ASSERT_EQ(editors.size(), 1U);
    ActorViewController* editor = editors.front();

    ASSERT_TRUE(chooseFromMenuBar(editor, kReportsMenu, QStringLiteral("mnuRScriptForActor")));
    // The text is read after the choice was made with the editor in front, since it depends on the
    // actor shown there.
    const QAction* item = shell.app().mainMenu().item(QStringLiteral("mnuRScriptForActor"));
    ASSERT_TRUE(item);
    EXPECT_EQ(item->text(), QStringLiteral("Script for Ann"));
    // The alert is searched for under the editor, which shows that the message belongs to the
    // window the command came from.
    auto* alert = editor->findChild<AlertViewController*>();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message(), QStringLiteral("This actor is not in any scenes."));
    const Screenshot shot =
        saveScreenshot(alert->window(), QStringLiteral("actors/actor-script-no-scenes"));
    EXPECT_TRUE(shot.shows(QStringLiteral("Actor Script")));

    // From the actors list the message points at the selected row.
    editor->close();
    ASSERT_TRUE(document->performCommand(QStringLiteral("actorsMenuClicked")));
    const auto lists = openWindowsOf<ActorsViewController>(*document);
    ASSERT_EQ(lists.size(), 1U);
    ActorsViewController* list = lists.front();
    list->refreshView();
    // An empty list would make the index below invalid and leave no row selected, so the test
    // stops here instead.
    ASSERT_GT(list->tvActors()->model()->rowCount(), 0);
    list->tvActors()->setCurrentIndex(list->tvActors()->model()->index(0, 0));
    ASSERT_TRUE(chooseFromMenuBar(list, kReportsMenu, QStringLiteral("mnuRScriptForActor")));
    // Searching under the list rules out the editor's earlier alert, which had a different parent.
    auto* rowAlert = list->findChild<AlertViewController*>();
    ASSERT_TRUE(rowAlert);
    EXPECT_EQ(rowAlert->message(), QStringLiteral("This actor is not in any scenes."));
    document->closeAllWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace tarvo::test
