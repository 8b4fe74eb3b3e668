// The stripboards views' hook into the shell: the stripboard window opens through its route, with
// the board's key as the route argument "stripBoardUUID", the list of boards through the
// Production menu's Stripboards item, and every active board through Open Active Stripboards; the
// schedule's items of the Production menu (its commands and the board's boneyard) and the board's
// reports of the Reports menu (the list the window's report button offers too) run on the
// production's stripboard window in front (the one whose menu was used, else the one the user was
// in last) and are enabled by its schedule's rules.

#include "app/calendar_views/calendar_routes.h"
#include "app/shell/application_services.h"
#include "app/shell/command_registry.h"
#include "app/shell/document.h"
#include "app/shell/main_menu.h"
#include "app/shell/password_confirmation.h"
#include "app/shell/subsystems.h"
#include "app/shell/window_in_front.h"
#include "app/shell/window_registry.h"
#include "app/strip_editor/strip_window.h"
#include "app/stripboard/strip_board_schedule_view_controller.h"
#include "app/stripboards/strip_board_report_items.h"
#include "app/stripboards/strip_board_view_controller.h"
#include "app/stripboards/strip_boards_view_controller.h"

#include "app/stripboards/stripboards_windows.h"
#include "app/stripboards/tr.h"
#include "kestrin/calendar/strip_board_visibility.h"
#include "kestrin/core/repository.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"

#include <QAction>
#include <QCoreApplication>
#include <QPointer>
#include <functional>
#include <memory>

namespace tarvo {

namespace {

using stripboards::Tr;

// The strip window's requests on the first open window of the board: a scene strip or a to-do
// after the strip, a copy after it, or the strip to the boneyard.
StripWindow::StripBoardAnswer insertStripOnOpenBoard(Document* document,
                                                     const QString& stripBoardUUID,
                                                     const QString& stripUUID,
                                                     StripWindow::StripBoardRequest request) {
    using Request = StripWindow::StripBoardRequest;
    if (!document) {
        return StripWindow::StripBoardAnswer::NoWindow;
    }
    for (QWidget* window : document->windowControllers()) {
        auto* board = qobject_cast<StripBoardViewController*>(window);
        if (board && board->stripBoard() && board->stripBoard()->key() == stripBoardUUID) {
            bool done = false;
            switch (request) {
                case Request::InsertSceneStrip:
                    done = board->insertStripAfterStripUUID(stripUUID);
                    break;
                case Request::InsertToDo:
                    done = board->insertToDoAfterStripUUID(stripUUID);
                    break;
                case Request::Copy:
                    done = board->copyStripWithUUID(stripUUID);
                    break;
                case Request::MoveToBoneyard:
                    done = board->moveStripToBoneyard(stripUUID);
                    break;
            }
            return done ? StripWindow::StripBoardAnswer::Done
                        : StripWindow::StripBoardAnswer::Failed;
        }
    }
    return StripWindow::StripBoardAnswer::NoWindow;
}

// Brings the document's strip window that shows the strip to the front; false when none does.
bool raiseStripWindow(Document& document, const QString& stripUUID) {
    for (QWidget* window : document.windowControllers()) {
        auto* strip = qobject_cast<StripWindow*>(window);
        if (strip && strip->stripUUID() == stripUUID) {
            strip->raise();
            strip->activateWindow();
            return true;
        }
    }
    return false;
}

StripBoardScheduleViewController* scheduleOf(StripBoardViewController* window) {
    return window ? window->scheduleViewController() : nullptr;
}

// An item run on the stripboard window in front and enabled while there is one (and, given
// `enabled`, while that window allows it).
void addWindowItem(ShellRegistrar& shell, MenuGroup group, int order, const char* outlet,
                   const QString& title, std::function<void(StripBoardViewController&)> action,
                   std::function<bool(const StripBoardViewController&)> enabled = {}) {
    const QString name = QString::fromLatin1(outlet);
    ApplicationServices& services = shell.services;
    Command command;
    command.scope = Command::Scope::Production;
    command.runOnDocument = [action](Document& document) {
        if (auto* window = document.windowInFront<StripBoardViewController>()) {
            action(*window);
        }
    };
    command.validate = [&services, enabled](QAction*) {
        const auto* window = windowInFront<StripBoardViewController>(services);
        return window && window->stripBoard() && (!enabled || enabled(*window));
    };
    shell.commands.add(name, std::move(command));
    shell.menu.declare({group, order, name, name, title});
}

// The schedule report's choice between the departments and the crew's names.
void addScheduleReportOption(ShellRegistrar& shell, int order, const char* outlet,
                             const char* command, const char* title, const QString& value) {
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
    shell.menu.declare({MenuGroup::ReportsSchedule, order, outlet, command, Tr::tr(title),
                        QKeySequence::UnknownKey, MenuItemKind::Radio});
}

// A schedule item of the Production menu: enabled by the schedule in front, run on it.
// The strip window whose menu is in use (or that is active, or that a sheet in use is over).
StripWindow* stripWindowInUse(ApplicationServices& services) {
    for (QWidget* window = services.documentController().windowInFront(); window;
         window = window->parentWidget() ? window->parentWidget()->window() : nullptr) {
        if (auto* strip = qobject_cast<StripWindow*>(window)) {
            return strip;
        }
    }
    return nullptr;
}

// An item of the Stripboard menu run on the schedule of the board window in front; with
// `stripAction` the strip window in use answers it instead, for the board it was opened from.
void addScheduleItem(ShellRegistrar& shell, int order, const char* outlet, const char* title,
                     std::function<void(StripBoardScheduleViewController&, Document&)> action,
                     bool writesProduction = true,
                     std::function<void(StripWindow&)> stripAction = {}) {
    const QString name = QString::fromLatin1(outlet);
    ApplicationServices& services = shell.services;
    Command command;
    command.scope = Command::Scope::Production;
    command.writesProduction = writesProduction;
    command.runOnDocument = [action, stripAction, &services](Document& document) {
        if (StripWindow* strip = stripAction ? stripWindowInUse(services) : nullptr) {
            stripAction(*strip);
            return;
        }
        if (StripBoardScheduleViewController* schedule =
                scheduleOf(document.windowInFront<StripBoardViewController>())) {
            action(*schedule, document);
        }
    };
    command.validate = [name, stripAction, &services](QAction*) {
        if (StripWindow* strip = stripAction ? stripWindowInUse(services) : nullptr) {
            return strip->validateMenuItem(name);
        }
        StripBoardScheduleViewController* schedule =
            scheduleOf(windowInFront<StripBoardViewController>(services));
        return schedule && schedule->validateMenuItem(name);
    };
    shell.commands.add(name, std::move(command));
    shell.menu.declare({MenuGroup::ProductionStripboard, order, name, name, Tr::tr(title)});
}

// The log-in window in verify-only mode; whether the user logged in again.
bool verifyAccount(Document& document) {
    return confirmPasswordWithLogInWindow(document.services()).has_value();
}

// Opens (or brings forward) the window of every active stripboard the user may see: the approved
// ones first, then those waiting for approval.
void openActiveStripBoards(Document& document) {
    kestrin::Production* production = document.currentProduction();
    if (!production) {
        return;
    }
    kestrin::RetainedRecords<kestrin::StripBoard> boards(*production);
    kestrin::retainActiveAndApprovedStripBoards(*production, boards.list());
    kestrin::retainActiveNotApprovedStripBoards(*production, boards.list());
    for (const auto& board : boards.list()) {
        document.openWindow(stripBoardRoute(board->stripBoardUUID()));
    }
}

void registerStripboardViews(ShellRegistrar& shell) {
    shell.windows.registerFactory(kStripBoardWindow, [](Document* document) -> QWidget* {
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
        window->scheduleViewController()->setStripWindowRaiser([owner](const QString& stripUUID) {
            return owner && raiseStripWindow(*owner, stripUUID);
        });
        window->setRouteOpener(opener);
        window->setServices(&document->services());
        window->setDocumentName(document->baseFileName());
        window->setDocument(document);
        window->setAccountVerifier([owner] { return owner && verifyAccount(*owner); });
        return window;
    });
    StripWindow::setStripBoardInserter(insertStripOnOpenBoard);
    // The production's list of boards, from the Production menu's Stripboards item.
    shell.windows.registerFactory(kStripBoardsWindow, [](Document* document) -> QWidget* {
        kestrin::Production* production = document ? document->currentProduction() : nullptr;
        if (!production) {
            return nullptr;
        }
        auto* list = new StripBoardsViewController(*production, document);
        list->setServices(&document->services());
        return list;
    });
    WindowRoute stripBoards;
    stripBoards.setWindow(kStripBoardsWindow);
    stripBoards.frameKey = StripBoardsViewController::kFrameDefault;
    stripBoards.leastKeptFrame = StripBoardsViewController::kLeastKeptFrame;
    shell.commands.addWindowCommand(QStringLiteral("stripboardsMenuClicked"), stripBoards);
    shell.commands.addProductionCommand(QStringLiteral("openActiveStripboardsClicked"),
                                        openActiveStripBoards);
    shell.menu.declareAll({
        {MenuGroup::ProductionSchedule, 10, "menuStripboards", "stripboardsMenuClicked",
         Tr::tr("Stripboards")},
        {MenuGroup::ProductionSchedule, 20, "menuActiveStripboards", "openActiveStripboardsClicked",
         Tr::tr("Open Active Stripboards")},
    });
    using Schedule = StripBoardScheduleViewController;
    addScheduleItem(shell, 10, "mnuSSInsertDayBreak", "Insert Day Break",
                    [](Schedule& schedule, Document&) { schedule.insertDayBreak(); });
    addScheduleItem(shell, 20, "mnuSSInsertBlankBanner", "Insert Blank Banner",
                    [](Schedule& schedule, Document&) { schedule.insertBlankBanner(); });
    addScheduleItem(
        shell, 30, "mnuSSInsertSceneStrip", "Insert Scene Strip",
        [](Schedule& schedule, Document&) { schedule.insertStrip(1); }, true,
        [](StripWindow& window) { window.stripboardInsertSceneStrip(); });
    addScheduleItem(
        shell, 40, "mnuSSInsertToDo", "Insert To Do",
        [](Schedule& schedule, Document&) { schedule.insertStrip(3); }, true,
        [](StripWindow& window) { window.stripboardInsertToDo(); });
    addScheduleItem(shell, 50, "mnuSSDuplicateStrip", "Duplicate Strip",
                    [](Schedule& schedule, Document&) { schedule.duplicateStrip(); });
    addScheduleItem(
        shell, 60, "mnuSSRemoveToBoneyard", "Remove to Boneyard",
        [](Schedule& schedule, Document&) { schedule.removeToBoneyard(); }, true,
        [](StripWindow& window) { window.sendToBoneyard(); });
    addScheduleItem(shell, 70, "mnuSSRelocateSelecteditems", "Relocate Selected Items",
                    [](Schedule& schedule, Document&) { schedule.relocateSelectedItems(); });
    addScheduleItem(shell, 80, "mnuSSCancelRelocation", "Cancel Relocation",
                    [](Schedule& schedule, Document&) { schedule.cancelRelocation(); });
    addScheduleItem(shell, 90, "mnuSSInsertSelectedItems", "Insert Selected Items",
                    [](Schedule& schedule, Document&) { schedule.insertSelectedItems(); });
    addWindowItem(shell, MenuGroup::ProductionStripboard, 100, "mnuSSExportStripboard",
                  Tr::tr("Export Stripboard as Text..."),
                  [](StripBoardViewController& window) { window.exportStripBoardToTextFile(); });
    for (const StripBoardReportItem& item : stripBoardReportItems()) {
        addWindowItem(shell, MenuGroup::ReportsSchedule, item.order, item.outlet,
                      Tr::tr(item.title), item.run, item.enabled);
    }
    // The Day-Out-of-Days over the boards selected in the Stripboards window, the list's own
    // item: over any other window it is disabled and its check (with its alert) does not run.
    Command multiple;
    multiple.scope = Command::Scope::Production;
    multiple.runOnDocument = [](Document& document) {
        if (auto* list = qobject_cast<StripBoardsViewController*>(
                windowOfMenu(document, StripBoardsViewController::staticMetaObject))) {
            list->reportDOODMultipleStripBoards();
        }
    };
    multiple.validate = [&services = shell.services](QAction*) {
        auto* list = windowOfMenu<StripBoardsViewController>(services);
        return list && list->canReportDOODMultipleStripBoards();
    };
    shell.commands.add(QStringLiteral("mnuRDOODMultipleStripBoards"), std::move(multiple));
    shell.menu.declare({MenuGroup::ReportsSchedule, 110, "mnuRDOODMultipleStripBoards",
                        "mnuRDOODMultipleStripBoards",
                        Tr::tr("Day Out of Days for Selected Stripboards")});
    addScheduleReportOption(shell, 10, "mnuRSDepartmentsOnly", "reportDepartmentsOnly",
                            "Departments Only", QStringLiteral("Y"));
    addScheduleReportOption(shell, 20, "mnuRSParticipantName", "reportParticipantName",
                            "Participant Name", QStringLiteral("N"));
    addScheduleItem(
        shell, 110, "mnuVShowBoneyard", "Show Boneyard",
        [](Schedule& schedule, Document& document) {
            document.openWindow(schedule.boneyardRoute());
        },
        false);
}

}  // namespace

}  // namespace tarvo

TARVO_SUBSYSTEM(26, "stripboards", tarvo::registerStripboardViews)
