// The File menu's data-sharing preferences chosen from a production's menu bar: each stores its
// master setting, ticks what was stored, and a new publish frequency rearms the open production's
// update timer at once.

#include "app/scenes/scenes_window.h"
#include "app/shell/app_controller.h"
#include "app/shell/document.h"
#include "app/shell/document_controller.h"
#include "app/shell/main_menu.h"
#include "kestrin/core/production.h"
#include "kestrin/schema/master_setting_keys.h"
#include "kestrin/settings/master_settings.h"
#include "kestrin/settings/settings_changes.h"
#include "support/app/menu_bar_driver.h"
#include "support/app/shell_fixture.h"
#include "support/app/widget_waiting.h"
#include "support/signal_recorder.h"

#include <QAction>
#include <QCoreApplication>
#include <QTimer>

#include <gtest/gtest.h>

namespace tarvo {
namespace {

// Drives the File menu of a real, opened production window and checks what each choice leaves
// behind. The fixture opens a production file through the shell and keeps its document and window
// for the test body. A choice goes through choose(), which works the window's menu bar; stored()
// then reads the master data and ticked() the menu item, so setting and tick are checked
// separately.
class SharingPreferencesTest : public ::testing::Test {
protected:
    void SetUp() override {
        const QString path = shell.makeProductionFile(QStringLiteral("Shared.tarvo"));
        ASSERT_FALSE(path.isEmpty());
        document = shell.documents().openDocumentWithPath(path);
        ASSERT_NE(document, nullptr);
        window = dynamic_cast<ScenesWindow*>(document->mainWindow());
        ASSERT_NE(window, nullptr);
        window->show();
        ASSERT_TRUE(test::waitFor([this] { return window->isVisible(); }));
    }
    void TearDown() override {
        // TearDown also runs when an assertion ended SetUp early, and then document may still be
        // null.
        if (document) {
            document->close();
        }
    }

    QString stored(const char* key) {
        return kestrin::settingValueForKey(*shell.app().masterData(), QString::fromLatin1(key));
    }
    bool ticked(const char* outlet) {
        return shell.app().mainMenu().item(QString::fromLatin1(outlet))->isChecked();
    }
    bool choose(const char* outlet) {
        const bool chosen =
            test::chooseFromMenuBar(window, QStringLiteral("File"), QString::fromLatin1(outlet));
        // Events still queued by the choice are handled here, so callers can check its effects
        // straight away.
        QCoreApplication::processEvents();
        return chosen;
    }

    test::ShellFixture shell;
    Document* document = nullptr;
    ScenesWindow* window = nullptr;
};

TEST_F(SharingPreferencesTest, EachFrequencyIsStoredTickedAloneAndPostedOnce) {
    struct Case {
        const char* outlet;
        const char* value;
    };
    // Each choice differs from the one before it, so every pass is a real change of the frequency.
    for (const Case& choice : {Case{"mnuFSP10Minutes", "1"}, Case{"mnuFSP30Minutes", "2"},
                               Case{"mnuFSPManually", "0"}}) {
        // A new recorder for each pass starts from zero, so the count of 1 belongs to this choice
        // alone.
        test::SignalRecorder posted(shell.app().masterData()->changes<kestrin::SettingsChanges>(),
                                    &kestrin::SettingsChanges::postChangesFrequenceyChanged);
        ASSERT_TRUE(choose(choice.outlet)) << choice.outlet;
        EXPECT_EQ(stored(kestrin::TRPublishFrequency), QString::fromLatin1(choice.value));
        EXPECT_EQ(posted.count(), 1) << choice.outlet;
        for (const char* outlet : {"mnuFSPManually", "mnuFSP10Minutes", "mnuFSP30Minutes"}) {
            // All three items are compared by text: after mnuFSP30Minutes the expected ticks are
            // false, false, true.
            EXPECT_EQ(ticked(outlet), qstrcmp(outlet, choice.outlet) == 0)
                << choice.outlet << " / " << outlet;
        }
    }
}

TEST_F(SharingPreferencesTest, ANewFrequencyRearmsThePublishedProductionsTimer) {
    ASSERT_TRUE(document->currentProduction()->setPublishedDate(QStringLiteral("01/05/2026")));
    window->startCheckForUpdatesTimer();
    ASSERT_NE(window->dataUpdatesTimer(), nullptr);
    // Intervals are in milliseconds: 60 * 1000 is one minute before any choice, and 600 * 1000
    // below is ten.
    EXPECT_EQ(window->dataUpdatesTimer()->interval(), 60 * 1000);

    ASSERT_TRUE(choose("mnuFSP10Minutes"));
    // The timer is fetched again after each choice, so the test holds whether the window keeps its
    // timer or makes another.
    ASSERT_NE(window->dataUpdatesTimer(), nullptr);
    EXPECT_EQ(window->dataUpdatesTimer()->interval(), 600 * 1000);
    EXPECT_TRUE(window->dataUpdatesTimer()->isActive());
    ASSERT_TRUE(choose("mnuFSP30Minutes"));
    EXPECT_EQ(window->dataUpdatesTimer()->interval(), 1800 * 1000);
}

TEST_F(SharingPreferencesTest, CheckingForUpdatesOnOpeningTogglesItsSetting) {
    // The toggle needs a known start: from "N" the first choice must give "Y" and the second "N"
    // again.
    ASSERT_EQ(stored(kestrin::TRCheckForUpdatesOnOpeningFile), QStringLiteral("N"));
    for (const char* expected : {"Y", "N"}) {
        ASSERT_TRUE(choose("mnuFCheckForUpdatesWhenOpeningFile"));
        EXPECT_EQ(stored(kestrin::TRCheckForUpdatesOnOpeningFile), QString::fromLatin1(expected));
        EXPECT_EQ(ticked("mnuFCheckForUpdatesWhenOpeningFile"), qstrcmp(expected, "Y") == 0);
    }
}

}  // namespace
}  // namespace tarvo
