// The revisions window's rules: the buttons the script manager and others see, the lines per page
// made sane on load, title and date edits, the once-only help, and the delete of the last
// revision, which brings back each scene's earlier version (strips moved to it) in one transaction
// that a failed write undoes whole.

#include "app/import/script_revisions_rules.h"
#include "app/shell/application_defaults.h"
#include "driver_session.h"
#include "kestrin/platform/user_defaults.h"
#include "kestrin/records/episode.h"
#include "kestrin/records/participant.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"

#include <gtest/gtest.h>

namespace tarvo::test {

namespace {

// Makes the current user the episode's script manager (or someone else).
void setScriptManager(ImportTestFile& file, bool currentUser) {
    const auto episode =
        kestrin::getRecordForUUID<kestrin::Episode>(file.production(), file.episodeUUID());
    ASSERT_TRUE(episode);
    episode->setScriptManagerParticipantUUID(
        currentUser ? file.production().currentUser()->participantUUID()
                    : QStringLiteral("someone-else"));
    ASSERT_TRUE(episode->save());
}

void setDefault(const char* key, const char* value) {
    kestrin::UserDefaults::standard().setString(QString::fromLatin1(key),
                                                QString::fromLatin1(value));
}

}  // namespace

TEST(ScriptRevisionsRules, ButtonsFollowTheScriptManagerAndTheLastRevision) {
    TemporaryHome home;
    ImportTestFile file;
    const struct {
        const char* label;
        bool manager;
        int revisions;      // added before the rules load
        bool lastImported;  // the last one has an import date
        int selectedRow;
        bool add;
        bool remove;
        bool import;
    } cases[] = {
        {"someone else", false, 1, false, 0, false, false, false},
        {"manager, no revision", true, 0, false, -1, true, false, false},
        {"manager, new revision selected", true, 1, false, 0, false, true, true},
        {"manager, new revision not selected", true, 1, false, -1, false, false, true},
        {"manager, imported last selected", true, 2, true, 1, true, true, false},
        {"manager, imported first selected", true, 2, true, 0, true, false, false},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.label);
        file.file.execute("DELETE FROM tblScriptRevision");
        file.reloadRevisions();
        for (int index = 0; index < entry.revisions; ++index) {
            file.addRevision();
        }
        if (entry.lastImported) {
            file.revisions().back()->setImportDate(QStringLiteral("03/01/2026"));
            ASSERT_TRUE(file.revisions().back()->save());
        }
        setScriptManager(file, entry.manager);
        ScriptRevisionsRules rules(file.production());
        rules.load();
        ASSERT_EQ(rules.rowCount(), entry.revisions);
        const ScriptRevisionsRules::Buttons buttons = rules.buttons(entry.selectedRow);
        EXPECT_EQ(buttons.add, entry.add);
        EXPECT_EQ(buttons.remove, entry.remove);
        EXPECT_EQ(buttons.import, entry.import);
    }
}

TEST(ScriptRevisionsRules, LoadingAddingAndEditing) {
    TemporaryHome home;
    ImportTestFile file;
    const QString linesKey = QString::fromLatin1(kestrin::OSKELARAverageLinesPerPage);
    kestrin::setSettingValueForKey(file.production(), QStringLiteral("0"), linesKey);
    setDefault(TRPPHAddScriptRevision, "N");
    setDefault(TRPPHSelectAndImportScript, "N");

    ScriptRevisionsRules rules(file.production());
    rules.load();
    EXPECT_EQ(kestrin::settingValueForKey(file.production(), linesKey), "54");
    EXPECT_EQ(rules.linesPerPage(), 54);
    EXPECT_EQ(rules.episodeUUID(), file.episodeUUID());
    EXPECT_TRUE(rules.addRevisionHelpDue());
    ScriptRevisionsRules::markHelpShown(TRPPHAddScriptRevision);
    EXPECT_FALSE(rules.addRevisionHelpDue());

    // A new revision belongs to the episode the window lists, even when the scenes window has
    // since remembered another: read again, the remembered episode would get a revision that the
    // list shows as one of its own.
    kestrin::UserDefaults::standard().setString(
        QString::fromLatin1(TRLastSelectedEpisode) + file.production().productionUUID(),
        QStringLiteral("another-episode"));
    ASSERT_EQ(rules.addRevision(), 0);
    EXPECT_EQ(rules.titleText(0), "NEW REVISION");
    EXPECT_EQ(rules.scriptRevisions()[0]->importOrder(), 1);
    EXPECT_EQ(rules.scriptRevisions()[0]->episodeUUID(), file.episodeUUID());
    EXPECT_FALSE(rules.scriptRevisions()[0]->revisionDate().isEmpty());
    EXPECT_TRUE(rules.selectAndImportHelpDue());

    using Edit = ScriptRevisionsRules::Edit;
    EXPECT_EQ(rules.setTitle(0, QStringLiteral("blue pages")), Edit::Saved);
    EXPECT_EQ(file.text("SELECT Title FROM tblScriptRevision"), "BLUE PAGES");
    EXPECT_EQ(rules.setTitle(0, QString()), Edit::EmptyTitle);
    EXPECT_EQ(rules.titleText(0), "BLUE PAGES");
    EXPECT_EQ(rules.setRevisionDate(0, QStringLiteral("not a date")), Edit::InvalidDate);
    EXPECT_EQ(rules.setRevisionDate(0, QString()), Edit::Saved);
    EXPECT_EQ(rules.revisionDateText(0), "");
    EXPECT_EQ(rules.importDateText(0), "");

    ASSERT_EQ(rules.addRevision(), 1);
    EXPECT_EQ(rules.scriptRevisions()[1]->importOrder(), 2);
    EXPECT_FALSE(rules.selectAndImportHelpDue());  // only for the episode's only revision
}

TEST(ScriptRevisionsRules, DeletingTheLastRevisionBringsBackEarlierVersions) {
    DriverSession session;
    ImportTestFile& file = session.file;
    const QByteArray script = radioStudioWithLockedPage();
    ASSERT_TRUE(session.importFile(file.writeFile(QStringLiteral("radio.fdx"), script)));
    const QString scene2 = file.text(
        "SELECT SceneUUID FROM tblScene WHERE SceneNumber = '2' AND CurrentVersionFlag = 1");
    const QString strip2 = file.text("SELECT StripUUID FROM tblStrip WHERE Title = '2'");
    const QString afterFirst = file.snapshot();

    session.addRevision(QStringLiteral("BLUE"));
    QByteArray changed = script;
    changed.replace("Maybe there's a job for me here.", "Maybe there's no job for me here.");
    ASSERT_TRUE(session.importFile(file.writeFile(QStringLiteral("radio-blue.fdx"), changed)));
    session.driver.reset();
    const QString earlier = file.text(
        "SELECT SceneUUID FROM tblScene WHERE SceneNumber = '2' AND CurrentVersionFlag = 0");
    ASSERT_FALSE(earlier.isEmpty());

    // A write the delete needs is refused: nothing changes.
    file.file.execute(
        "CREATE TRIGGER refuse_move BEFORE UPDATE OF SceneUUID ON tblStripScene BEGIN SELECT "
        "RAISE(ABORT, 'move refused'); END");
    const QString beforeDelete = file.snapshot();
    {
        ScriptRevisionsRules rules(file.production());
        rules.load();
        ASSERT_EQ(rules.rowCount(), 2);
        EXPECT_FALSE(rules.deleteLastRevision());
        EXPECT_EQ(rules.rowCount(), 2);
    }
    EXPECT_EQ(file.snapshot(), beforeDelete);
    file.file.execute("DROP TRIGGER refuse_move");

    ScriptRevisionsRules rules(file.production());
    rules.load();
    ASSERT_TRUE(rules.deleteLastRevision());
    EXPECT_EQ(rules.rowCount(), 1);
    // The earlier row of scene 2 is current again and holds its strip; the changed version went.
    EXPECT_EQ(
        file.integer("SELECT CurrentVersionFlag FROM tblScene WHERE SceneUUID = ?", {earlier}), 1);
    EXPECT_EQ(file.text("SELECT StripUUID FROM tblStripScene WHERE SceneUUID = ? AND DeletedFlag "
                        "= 0",
                        {earlier}),
              strip2);
    EXPECT_EQ(file.integer("SELECT DeletedFlag FROM tblScene WHERE SceneUUID = ?", {scene2}), 1);
    EXPECT_EQ(file.integer("SELECT DeletedFlag FROM tblStrip WHERE StripUUID = ?", {strip2}), 0);
    EXPECT_EQ(file.integer("SELECT COUNT(*) FROM tblScene WHERE CurrentVersionFlag = 1 AND "
                           "DeletedFlag = 0"),
              2);
    EXPECT_EQ(file.integer("SELECT COUNT(*) FROM tblScriptRevision WHERE DeletedFlag = 0"), 1);
    EXPECT_NE(file.snapshot(), afterFirst);  // soft deletes stay as rows

    // Deleting the only revision takes its scenes and their strips with it.
    ASSERT_TRUE(rules.deleteLastRevision());
    EXPECT_EQ(file.integer("SELECT COUNT(*) FROM tblScene WHERE DeletedFlag = 0"), 0);
    EXPECT_EQ(file.integer("SELECT COUNT(*) FROM tblStrip WHERE DeletedFlag = 0 AND StripType = 1"),
              0);
}

}  // namespace tarvo::test
