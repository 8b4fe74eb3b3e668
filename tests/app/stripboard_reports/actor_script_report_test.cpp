// The actor's script through the hook the stripboard reports install at start-up: the sides of
// the actor's scenes written under the actor's plain name in the run's report folder and opened,
// an actor in no scene told so, also through Reports › Script for with the actor's editor in
// front; the watermark and episode handed to the sides production as the settings ask.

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
#include "kestrin/platform/user_defaults.h"
#include "kestrin/records/character.h"
#include "kestrin/records/character_in_scene.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"
#include "sides_fixture.h"
#include "support/app/document_windows.h"
#include "support/app/menu_bar_driver.h"
#include "support/app/shell_fixture.h"
#include "support/screenshot.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QListView>
#include <QWidget>

namespace tarvo::test {
namespace {

class ActorScriptReportTest : public SidesFixture {
protected:
    std::shared_ptr<kestrin::Actor> addActor(const QString& first, const QString& last) {
        auto actor = std::make_shared<kestrin::Actor>();
        actor->setFirstName(first);
        actor->setLastName(last);
        actor->setSidesSize(1);
        EXPECT_TRUE(actor->insertIntoDatabase(m_file.production(), true));
        return actor;
    }
    QString addCharacter(const QString& name, const QString& actorUUID) {
        kestrin::Character character;
        character.setCharacterName(name);
        character.setActorUUID(actorUUID);
        EXPECT_TRUE(character.insertIntoDatabase(m_file.production(), true));
        return character.key();
    }
    void cast(const QString& characterUUID, const kestrin::Scene& scene) {
        kestrin::CharacterInScene link;
        link.setCharacterUUID(characterUUID);
        link.setSceneUUID(scene.sceneUUID());
        EXPECT_TRUE(link.insertIntoDatabase(m_file.production(), true));
    }
    void setSetting(const char* key, const QString& value) {
        ASSERT_TRUE(
            kestrin::setSettingValueForKey(m_file.production(), value, QString::fromLatin1(key)));
    }
};

TEST_F(ActorScriptReportTest, TheActorsScenesOpenUnderThePlainNameAndNoSceneIsTold) {
    // The application's start-up installs the sides production behind the actors' report.
    ShellFixture shell;
    QStringList opened;
    ReportPipeline::setOpener([&](const QString& path) { opened << path; });
    const kestrin::ScenePtr scene = shoot(QStringLiteral("4"), 4, QStringLiteral("7"), 1);
    const auto actor = addActor(QStringLiteral("Ann/Lee"), QStringLiteral("Jr:"));
    cast(addCharacter(QStringLiteral("MAEVE"), actor->key()), *scene);
    QWidget anchor;
    anchor.show();

    EXPECT_EQ(ActorScriptReport::reportScriptForActor(m_file.production(), *actor, &anchor),
              ActorScriptOutcome::Written);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(QFileInfo(opened.front()).fileName(), QStringLiteral("AnnLee Jr-.pdf"));
    EXPECT_TRUE(opened.front().startsWith(ReportOutputFolder::path()));
    EXPECT_GT(QFileInfo(opened.front()).size(), 0);
    EXPECT_FALSE(anchor.findChild<AlertViewController*>());

    const auto idle = addActor(QStringLiteral("Bo"), QString());
    EXPECT_EQ(ActorScriptReport::reportScriptForActor(m_file.production(), *idle, &anchor),
              ActorScriptOutcome::NotInScenes);
    EXPECT_EQ(opened.size(), 1);
    EXPECT_FALSE(QFileInfo::exists(ActorScriptReport::pathForActor(*idle)));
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
    const auto actor = addActor(QStringLiteral("Ann"), QStringLiteral("Lee"));
    addCharacter(QStringLiteral("MAEVE"), actor->key());
    setSetting(kestrin::TRIncludeWatermarkOnActorScripts, QStringLiteral("Y"));
    setSetting(kestrin::TRActorWatermarkType, QStringLiteral("C"));
    kestrin::UserDefaults::standard().setString(
        lastSelectedEpisodeKey(m_file.production().productionUUID()), QStringLiteral("episode-2"));
    QStringList asked;
    ActorScriptReport::installProducer([&](kestrin::Production&, const kestrin::Actor&,
                                           const QString&, const QString& watermark,
                                           const QString& episodeUUID) {
        asked << watermark + QLatin1Char('|') + episodeUUID;
        return ActorScriptOutcome::NotInScenes;
    });
    for (const qint64 type : {kestrin::kFilmProductionType, kestrin::kSeriesProductionType}) {
        m_file.production().setProductionType(type);
        ActorScriptReport::reportScriptForActor(m_file.production(), *actor, nullptr);
    }
    EXPECT_EQ(asked, (QStringList{QStringLiteral("MAEVE|"), QStringLiteral("MAEVE|episode-2")}));
    // The application's start-up puts the sides production back.
    ShellFixture shell;
}

TEST(ActorScriptMenu, ScriptForNamesTheActorInFrontAndTellsWhenTheActorIsInNoScene) {
    ShellFixture shell;
    const QString path = shell.makeProductionFile(QStringLiteral("Cast.tarvo"));
    ASSERT_FALSE(path.isEmpty());
    Document* document = shell.documents().openDocumentWithPath(path);
    ASSERT_TRUE(document && document->currentProduction());
    kestrin::Actor actor;
    actor.setFirstName(QStringLiteral("Ann"));
    actor.setActorType(1);
    ASSERT_TRUE(actor.insertIntoDatabase(*document->currentProduction(), true));
    ASSERT_EQ(document->openWindow(actorWindowRoute(actor.key(), false)), RouteResult::Opened);
    const auto editors = openWindowsOf<ActorViewController>(*document);
    ASSERT_EQ(editors.size(), 1U);
    ActorViewController* editor = editors.front();

    ASSERT_TRUE(chooseFromMenuBar(editor, kReportsMenu, QStringLiteral("mnuRScriptForActor")));
    const QAction* item = shell.app().mainMenu().item(QStringLiteral("mnuRScriptForActor"));
    ASSERT_TRUE(item);
    EXPECT_EQ(item->text(), QStringLiteral("Script for Ann"));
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
    ASSERT_GT(list->tvActors()->model()->rowCount(), 0);
    list->tvActors()->setCurrentIndex(list->tvActors()->model()->index(0, 0));
    ASSERT_TRUE(chooseFromMenuBar(list, kReportsMenu, QStringLiteral("mnuRScriptForActor")));
    auto* rowAlert = list->findChild<AlertViewController*>();
    ASSERT_TRUE(rowAlert);
    EXPECT_EQ(rowAlert->message(), QStringLiteral("This actor is not in any scenes."));
    document->closeAllWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace tarvo::test
