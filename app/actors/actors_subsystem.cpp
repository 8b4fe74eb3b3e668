// The actors' hook into the shell: the production's actors window (Production > Actors), the
// user's saved actors (Master > Saved Actors), which opens application-modal over the master
// database, the actor and extra-type editors that the document's routes open, and the script and
// schedule reports of the actor in front (Reports menu).

#include "app/actors/actor_script_report.h"
#include "app/actors/actor_view_controller.h"
#include "app/actors/actor_window_route.h"
#include "app/actors/actors_view_controller.h"
#include "app/actors/document_actor_opener.h"
#include "app/actors/extra_type_view_controller.h"
#include "app/common/character_window_route.h"
#include "app/common/location_window_route.h"
#include "app/common/strip_window_route.h"
#include "app/reports/report_actions.h"
#include "app/service_client/account_client.h"
#include "app/shell/application_services.h"
#include "app/shell/command_registry.h"
#include "app/shell/dialogs/popover.h"
#include "app/shell/document.h"
#include "app/shell/document_controller.h"
#include "app/shell/main_menu.h"
#include "app/shell/subsystems.h"
#include "app/shell/window_registry.h"
#include "kestrin/cast/actor_record.h"
#include "kestrin/records/actor.h"

#include <QAction>
#include <QCoreApplication>
#include <QListView>
#include <QPointer>
#include <QRect>
#include <functional>
#include "app/actors/extra_type_window_route.h"
#include "app/actors/tr.h"

namespace tarvo {

namespace {

using actors::Tr;

// Declared ahead because the actors window's opener below calls it before its definition.
void openMasterActor(ApplicationServices& services, const kestrin::MasterActorPtr& actor);

// Returns null when there is no document or it has no current production, since the list in this
// use reads its rows and rights from the production.
QWidget* newActorsWindow(ApplicationServices& services, Document* document) {
    kestrin::Production* production = document ? document->currentProduction() : nullptr;
    if (!production) {
        return nullptr;
    }
    auto* window = new ActorsViewController(production, services.masterData(),
                                            ActorsListUse::ProductionActors);
    // The two kinds of row open differently: a production actor goes through the document, a saved
    // actor gets a modal editor of its own over the master database.
    window->setActorOpener(documentActorOpener(document));
    // The callback keeps a reference to the services and runs on a later double click or Add, so
    // the services must outlive the window.
    window->setMasterActorOpener(
        [&services](const kestrin::MasterActorPtr& actor) { openMasterActor(services, actor); });
    return window;
}

// A saved actor's editor, application-modal over the master database.
void openMasterActor(ApplicationServices& services, const kestrin::MasterActorPtr& actor) {
    kestrin::MasterData* master = services.masterData();
    if (!master || !actor) {
        return;
    }
    // The null production makes this an editor over the master database alone, so it can open with
    // no document.
    auto* editor = new ActorViewController(nullptr, master);
    // No pointer to the editor is kept after this function, so closing it has to delete it.
    editor->setAttribute(Qt::WA_DeleteOnClose);
    editor->setWindowModality(Qt::ApplicationModal);
    editor->setMasterActor(actor);
    // An application-modal window blocks input to the other windows, their menu bars included, so
    // this one is given a menu bar of its own.
    services.mainMenu().attachMenuBar(editor);
    editor->show();
}

void openSavedActors(ApplicationServices& services) {
    kestrin::MasterData* master = services.masterData();
    // Without the master database there would be nothing to list, so the user gets a message in
    // place of an empty window.
    if (!master) {
        services.showMessage(Tr::tr("Saved Actors"),
                             Tr::tr("The saved actors can't be opened without the master "
                                    "preferences file."));
        return;
    }
    auto* window = new ActorsViewController(nullptr, master, ActorsListUse::SavedActors);
    // Add and Add by Name pass this identifier on when they create a saved actor, so it is set
    // before the window is shown.
    window->setTarvoSystemUserUUID(services.currentUserTarvoSystemUserUUID());
    window->setMasterActorOpener(
        [&services](const kestrin::MasterActorPtr& actor) { openMasterActor(services, actor); });
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(Tr::tr("Saved Actors"));
    // An editor opened from this list is application-modal too and comes up over it; closing the
    // editor returns the user to the list.
    window->setWindowModality(Qt::ApplicationModal);
    services.mainMenu().attachMenuBar(window);
    window->show();
}

// The actors window or actor editor in front, with the reports' actor: the list's selected
// production actor, the editor's actor; and where a message about it points: the list's selected
// row, the editor's whole view.
struct ReportActorInFront {
    kestrin::ActorPtr actor;
    QWidget* anchor = nullptr;
    QRect anchorRect;
};

// Both the menu item's check and the report's run ask this function, so the name in the menu and
// the actor reported follow the same rule. With neither window in front, the result holds a null
// actor and no anchor.
ReportActorInFront reportActorInFront(const Document* document) {
    if (!document) {
        return {};
    }
    if (auto* list = document->windowInFront<ActorsViewController>()) {
        // visualRect() answers in the viewport's coordinates, which is why the viewport and not
        // the list view is handed back as the anchor.
        const QRect row = list->tvActors()->visualRect(list->tvActors()->currentIndex());
        // The actor is null when nothing is selected or when the selected row is a saved actor;
        // the reports then stay hidden.
        return {list->selectedProductionActor(), list->tvActors()->viewport(),
                stripThroughRowMiddle(row)};
    }
    if (auto* editor = document->windowInFront<ActorViewController>()) {
        return {editor->actor(), editor, QRect()};
    }
    return {};
}

// A report of the actor in front: the item names the actor ("Script for %1") and shows only while
// there is one.
Command actorReportCommand(
    ApplicationServices& services, const char* titleForActor, const char* titleForNone,
    std::function<void(kestrin::Production&, const kestrin::Actor&, const ReportActorInFront&)>
        report) {
    // The two titles are kept as bare pointers and read at each validation, long after this call,
    // so they must be string literals. The report is copied into the command for the same reason.
    Command command;
    command.scope = Command::Scope::Production;
    command.runOnDocument = [report](Document& document) {
        // The actor is looked up again at the run and not remembered from the validation, since
        // another window or row may be in front by then.
        const ReportActorInFront inFront = reportActorInFront(&document);
        if (inFront.actor && document.currentProduction()) {
            report(*document.currentProduction(), *inFront.actor, inFront);
        }
    };
    command.validate = [&services, titleForActor, titleForNone](QAction* item) {
        // There may be no current document; reportActorInFront() takes null and answers with no
        // actor.
        const auto actor =
            reportActorInFront(services.documentController().currentDocument()).actor;
        // Translated at each validation, then filled in: "Script for %1" with Jane Doe in front
        // reads "Script for Jane Doe", and "Script for Actor" with nobody in front.
        item->setText(actor ? Tr::tr(titleForActor).arg(kestrin::fullName(*actor))
                            : Tr::tr(titleForNone));
        item->setVisible(actor != nullptr);
        return actor != nullptr;
    };
    return command;
}

// The script of every listed production actor into a chosen folder, while the production's actors
// list is in front.
Command castScriptsCommand(ApplicationServices& services) {
    // The use is checked as well as the class, because the saved actors and the pickers are shown
    // by the same class and must not offer this report.
    const auto listInFront = [](const Document* document) -> ActorsViewController* {
        auto* list = document ? document->windowInFront<ActorsViewController>() : nullptr;
        return list && list->use() == ActorsListUse::ProductionActors ? list : nullptr;
    };
    Command command;
    command.scope = Command::Scope::Production;
    command.runOnDocument = [listInFront](Document& document) {
        if (ActorsViewController* list = listInFront(&document)) {
            if (document.currentProduction()) {
                // What is listed decides: the tab and the search text in force narrow the scripts,
                // and the saved actors shown with the lock open are left out. The list is passed
                // along as the window the report belongs to.
                ActorScriptReport::reportScriptForEntireCast(*document.currentProduction(),
                                                             list->listedProductionActors(), list);
            }
        }
    };
    command.validate = [&services, listInFront](QAction* item) {
        const bool shown = listInFront(services.documentController().currentDocument()) != nullptr;
        item->setVisible(shown);
        return shown;
    };
    return command;
}

// Registers factories, commands and menu items; no window is created yet. The lambdas hold
// references to the services and run much later, so the services must outlive the registrations.
void registerActors(ShellRegistrar& shell) {
    ApplicationServices& services = shell.services;
    shell.windows.registerFactory(kActorsWindow, [&services](Document* document) {
        return newActorsWindow(services, document);
    });
    shell.windows.registerFactory(kActorWindow, [&services](Document* document) -> QWidget* {
        // Checked at each opening and not at registration, since the document and its production
        // are known only when the factory is called.
        kestrin::Production* production = document ? document->currentProduction() : nullptr;
        if (!production) {
            return nullptr;
        }
        auto* editor = new ActorViewController(production, services.masterData());
        editor->setBaseFileName(document->baseFileName());
        editor->setTarvoSystemUserUUID(services.currentUserTarvoSystemUserUUID());
        // A removal's reply reaches the document, which outlives the window.
        editor->setSharingService(&services.accountClient().transport(), document);
        // The editor opens no other window itself: it emits a signal, and the document turns that
        // into a route. The editor is also the connection's context, so the connection ends with
        // it.
        QObject::connect(
            editor, &ActorViewController::openStripAsked, editor,
            [document](const QString& strip, const QStringList& strips, const QString& title) {
                document->openWindow(stripWindowRoute(strip, strips, title));
            });
        QObject::connect(
            editor, &ActorViewController::openCharacterAsked, editor,
            [document](const QString& character, const QStringList& characters,
                       const QString& title) {
                document->openWindow(characterWindowRoute(character, characters, title));
            });
        QObject::connect(editor, &ActorViewController::openLocationAsked, editor,
                         [document](const QString& location) {
                             document->openWindow(locationWindowRoute(location));
                         });
        return editor;
    });
    shell.windows.registerFactory(kExtraTypeWindow, [](Document* document) -> QWidget* {
        kestrin::Production* production = document ? document->currentProduction() : nullptr;
        if (!production) {
            return nullptr;
        }
        // This editor takes its production by reference, so the null check above has to come
        // first.
        auto* editor = new ExtraTypeViewController(*production, document->baseFileName());
        QObject::connect(
            editor, &ExtraTypeViewController::openStripAsked, editor,
            [document](const QString& strip, const QStringList& strips, const QString& title) {
                document->openWindow(stripWindowRoute(strip, strips, title));
            });
        QObject::connect(editor, &ExtraTypeViewController::openActorAsked, editor,
                         [document](const QString& actorUUID) {
                             document->openWindow(actorWindowRoute(actorUUID, false));
                         });
        // The list's delete closes the editor showing the deleted type; its Open still finds
        // the editor under the type it was opened with.
        QObject::connect(editor, &ExtraTypeViewController::extraTypeShown, editor,
                         [document, editor](const QString& extraTypeUUID) {
                             document->setShownKey(editor, extraTypeUUID);
                         });
        return editor;
    });
    // Tr::tr() translates at the moment it is called, so this title and the menu texts below are
    // fixed in the language in force at registration.
    shell.commands.addWindowCommand(QStringLiteral("actorsMenuClicked"),
                                    singleWindowRoute(kActorsWindow, Tr::tr("%1 - Actors")));
    // An application command rather than a window command: the saved actors come from the master
    // database and need no document.
    shell.commands.addApplicationCommand(
        QStringLiteral("menuActorsClicked"),
        [&services](const QString&) { openSavedActors(services); });
    // QT_TR_NOOP marks the titles for the translators but returns them unchanged; the command's
    // validation translates them when it knows the actor.
    shell.commands.add(
        QStringLiteral("reportScheduleForSelectedActor"),
        actorReportCommand(services, QT_TR_NOOP("Schedule for %1"),
                           QT_TR_NOOP("Schedule for Actor"),
                           [&services](kestrin::Production& production, const kestrin::Actor& actor,
                                       const ReportActorInFront&) {
                               ReportActions::printActorSchedule(services, production, actor);
                           }));
    // Unlike the schedule, the script report is given the anchor, so that a message about the
    // actor can point at the selected row or at the editor.
    shell.commands.add(
        QStringLiteral("reportScriptForSelectedActor"),
        actorReportCommand(services, QT_TR_NOOP("Script for %1"), QT_TR_NOOP("Script for Actor"),
                           [](kestrin::Production& production, const kestrin::Actor& actor,
                              const ReportActorInFront& inFront) {
                               ActorScriptReport::reportScriptForActor(
                                   production, actor, inFront.anchor, inFront.anchorRect);
                           }));
    shell.commands.add(QStringLiteral("reportScriptForEntireCast"), castScriptsCommand(services));
    // The fourth entry of each item is the name of a command and has to match a name registered
    // above; "menuActorsClicked", for one, leads to openSavedActors(). The titles of the two actor
    // reports are replaced when their commands are validated.
    shell.menu.declareAll({
        {MenuGroup::ReportsSchedule, 185, "mnuRScriptForEntireCast", "reportScriptForEntireCast",
         Tr::tr("Scripts for Entire Cast…")},
        {MenuGroup::ReportsSchedule, 190, "mnuRScriptForActor", "reportScriptForSelectedActor",
         Tr::tr("Script for Actor")},
        {MenuGroup::ReportsSchedule, 200, "mnuRScheduleForActor", "reportScheduleForSelectedActor",
         Tr::tr("Schedule for Actor")},
        {MenuGroup::ProductionBreakdown, 60, "menuActors", "actorsMenuClicked", Tr::tr("Actors")},
        {MenuGroup::MasterSaved, 20, "menuMasterActors", "menuActorsClicked",
         Tr::tr("Saved Actors")},
    });
}

}  // namespace

}  // namespace tarvo

// Stands outside the namespaces, so the function is named in full. It lies in an unnamed
// namespace, whose members are still reached through tarvo:: within this file.
TARVO_SUBSYSTEM(18, "actors", tarvo::registerActors)
