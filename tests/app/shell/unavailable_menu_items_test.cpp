// The menu items that say "Not Available Yet" (their command is nobody's, or the window they open
// is not registered) are exactly the ones README.md lists under "What it does not do"; an item
// that would do nothing and say nothing (Save As) is not in the menus.

#include "app/shell/app_controller.h"
#include "app/shell/command_registry.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/popover.h"  // before the alert: its header needs it
#include "app/shell/document.h"
#include "app/shell/document_controller.h"
#include "app/shell/main_menu.h"
#include "app/shell/window_registry.h"
#include "app/shell/window_route.h"
#include "support/app/menu_bar_driver.h"
#include "support/app/modal_alert_driver.h"
#include "support/app/shell_fixture.h"
#include "support/app/widget_waiting.h"
#include "support/file_hash.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>

namespace tarvo::test {
namespace {

const QString kSeparator = QStringLiteral(" › ");

// Every item of `menu` and its submenus, as "Menu › Submenu › Item", with its action.
void collectItems(const QMenu& menu, const QString& path, QList<QPair<QString, QAction*>>& items) {
    for (QAction* action : menu.actions()) {
        if (action->isSeparator()) {
            continue;
        }
        if (const QMenu* submenu = action->menu()) {
            collectItems(*submenu, path + kSeparator + submenu->title(), items);
        } else if (!action->objectName().isEmpty()) {
            items.append({path + kSeparator + action->text(), action});
        }
    }
}

// The items of the README's bullet "These menu items say "Not Available Yet": A › B, C › D."
QStringList readmeItems() {
    QFile readme(QStringLiteral(TARVO_TEST_DATA_DIR "/../../README.md"));
    EXPECT_TRUE(readme.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString text = QString::fromUtf8(readme.readAll());
    const QString heading = QStringLiteral("## What it does not do");
    const QString lead = QStringLiteral("- These menu items say \"Not Available Yet\":");
    const qsizetype section = text.indexOf(heading);
    EXPECT_GE(section, 0);
    // Without the bullet no item says so.
    const qsizetype start = section < 0 ? -1 : text.indexOf(lead, section);
    if (start < 0) {
        return {};
    }
    // The bullet runs to the next bullet or the end of the section.
    qsizetype end = text.indexOf(QStringLiteral("\n- "), start);
    end = end < 0 ? text.size() : end;
    QString bullet = text.mid(start + lead.size(), end - start - lead.size()).simplified();
    if (bullet.endsWith(QLatin1Char('.'))) {
        bullet.chop(1);
    }
    QStringList items = bullet.split(QStringLiteral(", "), Qt::SkipEmptyParts);
    for (QString& item : items) {
        item = item.trimmed();
    }
    return items;
}

TEST(UnavailableMenuItems, TheReadmeListsEveryItemThatSaysNotAvailableYetAndNoOther) {
    ShellFixture shell;
    const QString path = shell.makeProductionFile(QStringLiteral("Menus.tarvo"));
    ASSERT_FALSE(path.isEmpty());
    Document* document = shell.documents().openDocumentWithPath(path);
    ASSERT_NE(document, nullptr);
    const QMenuBar* bar = MainMenu::menuBarOf(document->mainWindow());
    ASSERT_NE(bar, nullptr);
    QList<QPair<QString, QAction*>> items;
    for (const QAction* action : bar->actions()) {
        if (const QMenu* menu = action->menu()) {
            collectItems(*menu, menu->title().remove(QLatin1Char('&')), items);
        }
    }
    ASSERT_GT(items.size(), 80);

    const CommandRegistry& commands = shell.app().commands();
    const WindowRegistry& windows = shell.app().windows();
    QStringList unavailable;
    for (const auto& [name, action] : items) {
        const Command* command = commands.find(MainMenu::commandOf(action));
        if (!command || (command->opens && !windows.contains(command->opens->storyboard,
                                                             command->opens->identifier))) {
            unavailable.append(name);
        }
    }
    QStringList listed = readmeItems();
    unavailable.sort();
    listed.sort();
    EXPECT_TRUE(listed == unavailable)
        << "README lists:\n  " << listed.join(u"\n  ").toStdString() << "\nthe menus have:\n  "
        << unavailable.join(u"\n  ").toStdString();

    // Chosen from a menu, an item of an unregistered window says so over the production's window,
    // and an item of nobody's command in a message.
    QWidget* main = document->mainWindow();
    const auto choose = [&](const QPair<QString, QAction*>& item) {
        return chooseFromMenuBar(main, item.first.section(kSeparator, 0, 0),
                                 item.second->objectName());
    };
    const auto ofNobody = std::find_if(items.begin(), items.end(), [&](const auto& item) {
        return commands.find(MainMenu::commandOf(item.second)) == nullptr;
    });
    auto ofMissingWindow = std::find_if(items.begin(), items.end(), [&](const auto& item) {
        const Command* command = commands.find(MainMenu::commandOf(item.second));
        return command && unavailable.contains(item.first);
    });
    const bool anyOfNobody = ofNobody != items.end();
    if (ofMissingWindow == items.end()) {
        // Every window the menus open is registered: another item of nobody's, or else an item
        // that opens a window, opens one that is not.
        ofMissingWindow = std::find_if(items.begin(), items.end(), [&](const auto& item) {
            return anyOfNobody && item.first != ofNobody->first &&
                   commands.find(MainMenu::commandOf(item.second)) == nullptr;
        });
        if (ofMissingWindow == items.end()) {
            ofMissingWindow = std::find_if(items.begin(), items.end(), [&](const auto& item) {
                const Command* command = commands.find(MainMenu::commandOf(item.second));
                return (!anyOfNobody || item.first != ofNobody->first) && command &&
                       command->opens && item.second->isEnabled();
            });
        }
        ASSERT_NE(ofMissingWindow, items.end());
        shell.app().commands().add(MainMenu::commandOf(ofMissingWindow->second),
                                   CommandRegistry::windowCommand(singleWindowRoute(
                                       "NoSuchStoryboard", "noSuchWindow", "NoSuchWindow")));
    }
    {
        const ModalAlertDriver alerts;
        if (anyOfNobody) {
            ASSERT_TRUE(choose(*ofNobody)) << ofNobody->first.toStdString();
        } else {
            // Every item has a command: nobody's command goes the way a menu item sends it.
            Q_EMIT shell.app().mainMenu().commandTriggered(QStringLiteral("noSuchCommand"),
                                                           QString());
        }
        EXPECT_EQ(alerts.titles(), QStringList{QStringLiteral("Not Available Yet")});
    }
    ASSERT_TRUE(choose(*ofMissingWindow)) << ofMissingWindow->first.toStdString();
    AlertViewController* sheet = nullptr;
    ASSERT_TRUE(waitFor([&] {
        sheet = main->findChild<AlertViewController*>(QStringLiteral("unavailableWindowAlert"));
        return sheet != nullptr;
    }));
    EXPECT_EQ(sheet->title(), QStringLiteral("Not Available Yet"));
    sheet->alertPanelButtonClicked(1);

    // Save As is in the File menu; it changes nothing and shows nothing.
    QAction* saveAs = shell.app().mainMenu().item(QStringLiteral("menuFSaveAs"));
    ASSERT_NE(saveAs, nullptr);
    EXPECT_EQ(saveAs->text(), QStringLiteral("Save As…"));
    const QByteArray before = fileHash(path);
    {
        const ModalAlertDriver alerts;
        Q_EMIT shell.app().mainMenu().commandTriggered(MainMenu::commandOf(saveAs), QString());
        EXPECT_TRUE(alerts.titles().isEmpty());
    }
    EXPECT_EQ(
        main->findChildren<AlertViewController*>(QStringLiteral("unavailableWindowAlert")).size(),
        1);
    EXPECT_EQ(fileHash(path), before);
}

}  // namespace
}  // namespace tarvo::test
