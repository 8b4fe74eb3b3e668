// The stripboards views' hook into the shell: the stripboard window opens through its route, with
// the board's key as the route argument "stripBoardUUID", and the list of boards through the
// Production menu's Stripboards item; the schedule's items of the Production
// menu (its commands and the board's boneyard) run on the stripboard window in front and are
// enabled by its schedule's rules.

#include "app/shell/application_services.h"
#include "app/shell/command_registry.h"
#include "app/shell/document.h"
#include "app/shell/login_window_interface.h"
#include "app/shell/main_menu.h"
#include "app/shell/subsystems.h"
#include "app/shell/window_registry.h"
#include "app/strip_editor/strip_window.h"
#include "app/stripboard/strip_board_schedule_view_controller.h"
#include "app/stripboards/strip_board_reports_menu.h"
#include "app/stripboards/strip_board_view_controller.h"
#include "app/stripboards/strip_boards_view_controller.h"

#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"
#include "kestrin/strips/strip_repository.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QPointer>
#include <functional>
#include <memory>

namespace tarvo {

namespace {

QString translate(const char* text) {
    return QCoreApplication::translate("tarvo::StripboardsSubsystem", text);
}

StripBoardViewController* windowInFront() {
    return qobject_cast<StripBoardViewController*>(QApplication::activeWindow());
}

// The strip window's insert buttons: a strip of the type after the strip on the first open
// window of the board; false when none is open.
bool insertStripOnOpenBoard(Document* document, const QString& stripBoardUUID,
                            const QString& stripUUID, qint64 stripType) {
    if (!document) {
        return false;
    }
    for (QWidget* window : document->windowControllers()) {
        auto* board = qobject_cast<StripBoardViewController*>(window);
        if (board && board->stripBoard() && board->stripBoard()->key() == stripBoardUUID) {
            return stripType == kestrin::kNonSceneStrip
                       ? board->insertToDoAfterStripUUID(stripUUID)
                       : board->insertStripAfterStripUUID(stripUUID);
        }
    }
    return false;
}

StripBoardScheduleViewController* scheduleInFront() {
    auto* window = windowInFront();
    return window ? window->scheduleViewController() : nullptr;
}

// An item run on the stripboard window in front and enabled while there is one.
void addWindowItem(ShellRegistrar& shell, MainMenu::Menu menu, const char* outlet,
                   const char* title, std::function<void(StripBoardViewController&)> action) {
    const QString name = QString::fromLatin1(outlet);
    Command command;
    command.scope = Command::Scope::Production;
    command.runOnDocument = [action](Document&) {
        if (StripBoardViewController* window = windowInFront()) {
            action(*window);
        }
    };
    command.validate = [](QAction*) { return windowInFront() != nullptr; };
    shell.commands.add(name, std::move(command));
    shell.menu.addItem(menu, name, name, translate(title));
}

// The schedule report's choice between the departments and the crew's names.
void addScheduleReportOption(ShellRegistrar& shell, const char* command, const QString& value) {
    Command option;
    option.scope = Command::Scope::Production;
    option.writesProduction = true;
    option.runOnDocument = [value](Document& document) {
        if (kestrin::Production* production = document.currentProduction()) {
            kestrin::setSettingValueForKey(
                *production, value, QString::fromLatin1(kestrin::TRScheduleReportDepartmentsOnly));
        }
    };
    shell.commands.add(QString::fromLatin1(command), std::move(option));
}

// A schedule item of the Production menu: enabled by the schedule in front, run on it.
void addScheduleItem(ShellRegistrar& shell, const char* outlet, const char* title,
                     std::function<void(StripBoardScheduleViewController&, Document&)> action,
                     bool writesProduction = true) {
    const QString name = QString::fromLatin1(outlet);
    Command command;
    command.scope = Command::Scope::Production;
    command.writesProduction = writesProduction;
    command.runOnDocument = [action](Document& document) {
        if (StripBoardScheduleViewController* schedule = scheduleInFront()) {
            action(*schedule, document);
        }
    };
    command.validate = [name](QAction*) {
        StripBoardScheduleViewController* schedule = scheduleInFront();
        return schedule && schedule->validateMenuItem(name);
    };
    shell.commands.add(name, std::move(command));
    shell.menu.addItem(MainMenu::Menu::Production, name, name, translate(title));
}

// The log-in window in verify-only mode; whether the user logged in again.
bool verifyAccount(Document& document) {
    std::unique_ptr<QWidget> made(document.services().windows().instantiate(
        QString::fromLatin1(kLoginStoryboard), QString::fromLatin1(kLoginWindowIdentifier),
        nullptr));
    auto* window = qobject_cast<QDialog*>(made.get());
    auto* login = dynamic_cast<LoginWindowInterface*>(made.get());
    if (!window || !login) {
        return false;
    }
    login->setVerifyOnly(true);
    window->setWindowModality(Qt::ApplicationModal);
    return window->exec() == LoginWindowInterface::kResultLoggedIn;
}

void registerStripboardViews(ShellRegistrar& shell) {
    shell.windows.registerFactory(
        QStringLiteral("Stripboard"), QStringLiteral("stripBoardWindowController"),
        [](Document* document) -> QWidget* {
            kestrin::Production* production = document ? document->currentProduction() : nullptr;
            if (!production) {
                return nullptr;
            }
            auto* window = new StripBoardViewController(*production);
            // The schedule opens the board's other windows (its boneyard) through the document.
            const QPointer<Document> owner(document);
            const auto opener = [owner](const WindowRoute& route) {
                if (owner) {
                    owner->openWindow(route);
                }
            };
            window->scheduleViewController()->setRouteOpener(opener);
            window->setRouteOpener(opener);
            window->setServices(&document->services());
            window->setDocumentName(document->baseFileName());
            window->setAccountVerifier([owner] { return owner && verifyAccount(*owner); });
            return window;
        });
    StripWindow::setStripBoardInserter(insertStripOnOpenBoard);
    // The production's list of boards, from the Production menu's Stripboards item.
    shell.windows.registerFactory(
        QStringLiteral("Stripboards"), QStringLiteral("stripBoardsWindowController"),
        [](Document* document) -> QWidget* {
            kestrin::Production* production = document ? document->currentProduction() : nullptr;
            if (!production) {
                return nullptr;
            }
            auto* list = new StripBoardsViewController(*production, document);
            list->setServices(&document->services());
            return list;
        });
    WindowRoute stripBoards;
    stripBoards.storyboard = QStringLiteral("Stripboards");
    stripBoards.identifier = QStringLiteral("stripBoardsWindowController");
    stripBoards.className = QStringLiteral("StripBoardsWindowController");
    shell.commands.addWindowCommand(QStringLiteral("stripboardsMenuClicked"), stripBoards);
    using Schedule = StripBoardScheduleViewController;
    shell.menu.addSeparator(MainMenu::Menu::Production);
    addScheduleItem(shell, "mnuSSInsertDayBreak", "Insert Day Break",
                    [](Schedule& schedule, Document&) { schedule.insertDayBreak(); });
    addScheduleItem(shell, "mnuSSInsertBlankBanner", "Insert Blank Banner",
                    [](Schedule& schedule, Document&) { schedule.insertBlankBanner(); });
    addScheduleItem(shell, "mnuSSInsertSceneStrip", "Insert Scene Strip",
                    [](Schedule& schedule, Document&) { schedule.insertStrip(1); });
    addScheduleItem(shell, "mnuSSInsertToDo", "Insert To Do",
                    [](Schedule& schedule, Document&) { schedule.insertStrip(3); });
    addScheduleItem(shell, "mnuSSDuplicateStrip", "Duplicate Strip",
                    [](Schedule& schedule, Document&) { schedule.duplicateStrip(); });
    addScheduleItem(shell, "mnuSSRemoveToBoneyard", "Remove to Boneyard",
                    [](Schedule& schedule, Document&) { schedule.removeToBoneyard(); });
    addScheduleItem(shell, "mnuSSRelocateSelecteditems", "Relocate Selected Items",
                    [](Schedule& schedule, Document&) { schedule.relocateSelectedItems(); });
    addScheduleItem(shell, "mnuSSCancelRelocation", "Cancel Relocation",
                    [](Schedule& schedule, Document&) { schedule.cancelRelocation(); });
    addScheduleItem(shell, "mnuSSInsertSelectedItems", "Insert Selected Items",
                    [](Schedule& schedule, Document&) { schedule.insertSelectedItems(); });
    addWindowItem(shell, MainMenu::Menu::Production, "mnuSSExportStripboard",
                  "Export Stripboard as Text...",
                  [](StripBoardViewController& window) { window.exportStripBoardToTextFile(); });
    using Reports = StripBoardReportsMenu;
    addWindowItem(
        shell, MainMenu::Menu::Reports, "mnuRShootingSchedule", "Shooting Schedule",
        [](StripBoardViewController& window) { window.startReport(Reports::kShootingSchedule); });
    addWindowItem(
        shell, MainMenu::Menu::Reports, "mnuRDOOD", "Day Out of Days",
        [](StripBoardViewController& window) { window.startReport(Reports::kCastDayOutOfDays); });
    addWindowItem(shell, MainMenu::Menu::Reports, "mnuRDOODSelectedCharacters",
                  "Day Out of Days for Chosen Characters", [](StripBoardViewController& window) {
                      window.startReport(Reports::kCharactersDayOutOfDays);
                  });
    addWindowItem(shell, MainMenu::Menu::Reports, "mnuRDOODDepartmental",
                  "Departmental Day Out of Days", [](StripBoardViewController& window) {
                      window.startReport(Reports::kDepartmentDayOutOfDays);
                  });
    addWindowItem(shell, MainMenu::Menu::Reports, "mnuRDOODSpecialEquipment",
                  "Special Equipment Day Out of Days", [](StripBoardViewController& window) {
                      window.startReport(Reports::kSpecialEquipmentDayOutOfDays);
                  });
    addWindowItem(shell, MainMenu::Menu::Reports, "mnuRDOODLocationsSets",
                  "Locations and Sets Day Out of Days", [](StripBoardViewController& window) {
                      window.startReport(Reports::kLocationsSetsDayOutOfDays);
                  });
    addWindowItem(shell, MainMenu::Menu::Reports, "mnuRExtrasBreakdown", "Extras Breakdown",
                  [](StripBoardViewController& window) { window.printExtrasBreakdown(); });
    // The Day-Out-of-Days over the boards selected in the Stripboards window in front.
    Command multiple;
    multiple.scope = Command::Scope::Production;
    multiple.runOnDocument = [](Document&) {
        if (auto* list = qobject_cast<StripBoardsViewController*>(QApplication::activeWindow())) {
            list->reportDOODMultipleStripBoards();
        }
    };
    multiple.validate = [](QAction*) {
        auto* list = qobject_cast<StripBoardsViewController*>(QApplication::activeWindow());
        return list && list->canReportDOODMultipleStripBoards();
    };
    shell.commands.add(QStringLiteral("mnuRDOODMultipleStripBoards"), std::move(multiple));
    shell.menu.addItem(MainMenu::Menu::Reports, QStringLiteral("mnuRDOODMultipleStripBoards"),
                       QStringLiteral("mnuRDOODMultipleStripBoards"),
                       translate("Day Out of Days for Selected Stripboards"));
    addScheduleReportOption(shell, "reportDepartmentsOnly", QStringLiteral("Y"));
    addScheduleReportOption(shell, "reportParticipantName", QStringLiteral("N"));
    addScheduleItem(
        shell, "mnuVShowBoneyard", "Show Boneyard",
        [](Schedule& schedule, Document& document) {
            document.openWindow(schedule.boneyardRoute());
        },
        false);
}

}  // namespace

}  // namespace tarvo

TARVO_SUBSYSTEM(26, "stripboards", tarvo::registerStripboardViews)
