// The shell opens the character views through their routes (one characters window and one
// extras window per document, a character's editor by its key), and the lock command asks
// first, locks every number and names the next action.

#include "app/characters/character_view_routes.h"
#include "app/characters/character_window.h"
#include "app/characters/characters_window.h"
#include "app/characters/extra_types_window.h"
#include "app/shell/app_controller.h"
#include "app/shell/command_registry.h"
#include "app/shell/document.h"
#include "app/shell/document_controller.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/character.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"
#include "support/app/document_windows.h"
#include "support/app/modal_alert_driver.h"
#include "support/app/shell_fixture.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QCoreApplication>

namespace tarvo::test {
namespace {

TEST(CharacterRoutes, TheWindowsOpenOncePerDocumentAndTheLockNamesTheNextAction) {
    ShellFixture shell;
    const QString path = shell.makeProductionFile(QStringLiteral("Cast.tarvo"));
    ASSERT_FALSE(path.isEmpty());
    Document* document = shell.documents().openDocumentWithPath(path);
    ASSERT_TRUE(document);
    kestrin::Production& production = *document->currentProduction();
    auto character = std::make_shared<kestrin::Character>();
    character->setCharacterName(QStringLiteral("ANNA"));
    ASSERT_TRUE(character->insertIntoDatabase(production, true));

    for (int run = 0; run < 2; ++run) {
        EXPECT_TRUE(document->performCommand(QStringLiteral("charactersMenuClicked")));
        EXPECT_TRUE(document->performCommand(QStringLiteral("extraTypesMenuClicked")));
    }
    EXPECT_EQ(openWindowCount<CharactersWindow>(*document), 1);
    EXPECT_EQ(openWindowCount<ExtraTypesWindow>(*document), 1);
    EXPECT_EQ(document->openWindow(characterWindowRoute(character->characterUUID(),
                                                        {character->characterUUID()},
                                                        QStringLiteral("Characters List"))),
              RouteResult::Opened);
    EXPECT_EQ(openWindowCount<CharacterWindow>(*document), 1);

    const Command* lock =
        shell.app().commands().find(QStringLiteral("lockCharacterNumbersClicked"));
    ASSERT_TRUE(lock);
    QAction item;
    {
        ModalAlertDriver no(2);
        EXPECT_TRUE(document->performCommand(QStringLiteral("lockCharacterNumbersClicked")));
    }
    EXPECT_NE(kestrin::settingValueForKey(production,
                                          QString::fromLatin1(kestrin::TRCharacterNumbersLocked)),
              QStringLiteral("Y"));
    {
        ModalAlertDriver yes(1);
        EXPECT_TRUE(document->performCommand(QStringLiteral("lockCharacterNumbersClicked")));
        ASSERT_EQ(yes.titles().size(), 1);
        EXPECT_EQ(yes.titles().front(), QStringLiteral("Lock Character Numbers"));
    }
    EXPECT_EQ(kestrin::settingValueForKey(production,
                                          QString::fromLatin1(kestrin::TRCharacterNumbersLocked)),
              QStringLiteral("Y"));
    EXPECT_EQ(kestrin::loadRecord<kestrin::Character>(production, character->characterUUID())
                  ->numberLockedFlag(),
              1);
    if (lock->validate) {
        lock->validate(&item);
        EXPECT_EQ(item.text(), QStringLiteral("Unlock Character Numbers"));
    }
    document->closeAllWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace tarvo::test
