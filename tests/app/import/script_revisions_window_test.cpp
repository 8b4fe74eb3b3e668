// The script revisions window on a real document: the buttons the episode's script manager sees,
// a new revision shown in the list with its title in edit, and a screenshot of the window.

#include "app/import/script_revisions_window.h"
#include "app/import/script_import_route.h"
#include "app/import/script_revisions_model.h"
#include "app/shell/document.h"
#include "app/shell/document_controller.h"
#include "kestrin/records/participant.h"
#include "support/app/model_checking.h"
#include "support/app/shell_fixture.h"
#include "support/app/widget_waiting.h"
#include "support/screenshot.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

namespace tarvo::test {

TEST(ScriptRevisionsWindow, TheScriptManagerAddsARevisionAndSeesImport) {
    ShellFixture shell;
    Document* document =
        shell.documents().newDocumentAtPath(shell.pathFor(QStringLiteral("Radio.tarvo")), false);
    ASSERT_NE(document, nullptr);
    kestrin::Production& production = *document->currentProduction();

    auto window = std::make_unique<ScriptRevisionsWindow>(document->services(), *document);
    // Qt's model tester follows the revisions model through every step below.
    const auto tester = watchModel(window->model());
    EXPECT_EQ(scriptRevisionsRoute().identifier, "scripts");
    const kestrin::EpisodePtr episode = window->rules().episode();
    ASSERT_TRUE(episode);
    episode->setScriptManagerParticipantUUID(production.currentUser()->participantUUID());
    ASSERT_TRUE(episode->save());
    window->configureButtons();
    window->show();
    EXPECT_FALSE(window->addButton()->isHidden());
    EXPECT_TRUE(window->deleteButton()->isHidden());
    EXPECT_TRUE(window->importButton()->isHidden());

    window->addButton()->click();
    ASSERT_EQ(window->model()->rowCount(), 1);
    EXPECT_EQ(window->model()->index(0, 0).data().toString(), "NEW REVISION");
    // The new title is in edit. Offscreen no window is active, so the document's own window may
    // take the focus and commit the title as it stands; the date is then in edit next.
    EXPECT_TRUE(waitFor([&] {
        const auto* editor = window->revisionsTable()->viewport()->findChild<QLineEdit*>();
        if (!editor || !editor->isVisible()) {
            return false;
        }
        const int column = window->revisionsTable()->currentIndex().column();
        return (column == ScriptRevisionsModel::kTitleColumn && editor->text() == "NEW REVISION") ||
               column == ScriptRevisionsModel::kRevisionDateColumn;
    }));
    EXPECT_EQ(window->model()->index(0, 0).data().toString(), "NEW REVISION");
    EXPECT_TRUE(window->addButton()->isHidden());
    EXPECT_FALSE(window->importButton()->isHidden());
    EXPECT_FALSE(window->deleteButton()->isHidden());
    window->setImportStatus(QStringLiteral("Reading File..."));
    EXPECT_FALSE(window->statusLabel()->isHidden());
    const Screenshot shot = saveScreenshot(window.get(), QStringLiteral("import/script_revisions"));
    EXPECT_TRUE(shot.shows(QStringLiteral("Reading File...")));
    EXPECT_TRUE(shot.shows(QStringLiteral("NEW REVISION")));
    window->setImportStatus(QString());
    EXPECT_TRUE(window->statusLabel()->isHidden());
}

}  // namespace tarvo::test
