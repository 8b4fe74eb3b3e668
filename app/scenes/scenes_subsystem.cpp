// The scenes subsystem's hook into the shell: the scenes window becomes the production's main
// window, and the menu items it answers (a new episode file, scenes added by hand, the paragraph
// editor, deleting an episode, bringing deleted strips back) run on the
// active production's scenes window and are enabled by its rules.

#include "app/scenes/scenes_window.h"
#include "app/shell/application_services.h"
#include "app/shell/command_registry.h"
#include "app/shell/document.h"
#include "app/shell/document_controller.h"
#include "app/shell/main_menu.h"
#include "app/shell/subsystems.h"
#include "app/shell/window_registry.h"
#include "app/shell/window_route.h"
#include "kestrin/scenes/scene_record.h"

#include <QAction>
#include <QCoreApplication>
#include <QPointer>
#include "app/scenes/tr.h"

namespace tarvo {

namespace {

using scenes::Tr;

ScenesWindow* scenesWindowOf(Document& document) {
    return qobject_cast<ScenesWindow*>(document.mainWindow());
}

// A production command run by the document's scenes window and enabled by its rules (and, for a
// writing command, never on a production open read-only).
void addWindowItem(ShellRegistrar& shell, const QString& command, void (ScenesWindow::*action)(),
                   bool writesProduction) {
    ApplicationServices& services = shell.services;
    Command entry;
    entry.scope = Command::Scope::Production;
    entry.writesProduction = writesProduction;
    entry.runOnDocument = [action](Document& document) {
        if (ScenesWindow* window = scenesWindowOf(document)) {
            (window->*action)();
        }
    };
    entry.validate = [&services, writesProduction](QAction* item) {
        Document* document = services.documentController().currentDocument();
        ScenesWindow* window = document ? scenesWindowOf(*document) : nullptr;
        if (!window || !window->production()) {
            return false;
        }
        if (writesProduction && document->isReadOnly()) {
            return false;
        }
        return window->validateMenuItem(item).value_or(document->validateMenuItem(item));
    };
    shell.commands.add(command, std::move(entry));
}

// A scene row that could not be written is told in the application's alert once the event loop
// runs again, also when an import's thread wrote it.
void tellSceneInsertFailures(ApplicationServices& services) {
    QPointer<DocumentController> context(&services.documentController());
    kestrin::setSceneInsertFailureAlert(
        [&services, context](const QString& messageText, const QString& informativeText) {
            if (!context) {
                return;
            }
            QMetaObject::invokeMethod(
                context,
                [&services, messageText, informativeText] {
                    services.showMessage(messageText, informativeText);
                },
                Qt::QueuedConnection);
        });
}

void registerScenesSubsystem(ShellRegistrar& shell) {
    ApplicationServices& services = shell.services;
    tellSceneInsertFailures(services);
    shell.windows.registerFactory(kScenesWindow, [&services](Document* document) -> QWidget* {
        return new ScenesWindow(services, document);
    });

    using G = MenuGroup;
    shell.menu.declareAll({
        {G::ProductionWindowInFront, 10, "menuNewEpisode", "newEpisodeClicked",
         Tr::tr("New Episode File…")},
        {G::ProductionWindowInFront, 20, "mnuEDeleteEpisode", "deleteEpisode",
         Tr::tr("Delete Episode")},
        {G::ProductionWindowInFront, 30, "menuScenesForCommercial", "scenesForCommercialClicked",
         Tr::tr("Add Scenes…")},
        {G::ProductionWindowInFront, 40, "menuModifyScene", "modifyScene",
         Tr::tr("Edit Scene Script…")},
        {G::ProductionWindowInFront, 50, "mnuRecoverDeletedStrips", "recoverDeletedStrip",
         Tr::tr("Recover Deleted Strips…")},
        {G::ReportsSchedule, 30, "menuScenesSchedule", "printScenesSchedule",
         Tr::tr("Scenes Schedule")},
        {G::ProductionBreakdown, 93, "menuSendDataSharingInvitations", "sendDataSharingInvitations",
         Tr::tr("Send Data Sharing Invitations…")},
        {G::ProductionBreakdown, 94, "menuCheckForAcceptedInvitations",
         "checkForAcceptedInvitations", Tr::tr("Check for Accepted Invitations")},
        {G::ProductionBreakdown, 95, "menuParticipantsCancelDataSharing",
         "cancelDataSharingClicked", Tr::tr("Cancel Data Sharing…")},
        {G::ProductionBreakdown, 96, "mnuPResetForPublication", "resetForPublication",
         Tr::tr("Reset for Publication…")},
        {G::ProductionBreakdown, 97, "menuRetrieveContactInformation", "updateContactInfo",
         Tr::tr("Retrieve Contact Information…")},
    });

    // After the owner sheet of a new production: its registration with the Tarvo System.
    shell.commands.addProductionCommand(
        QStringLiteral("registerFileCreator"), [](Document& document) {
            if (ScenesWindow* window = scenesWindowOf(document)) {
                window->registerFileCreatorAndShowSuccessAlert(true, false);
            }
        });
    addWindowItem(shell, QStringLiteral("newEpisodeClicked"), &ScenesWindow::newEpisodeClicked,
                  false);
    addWindowItem(shell, QStringLiteral("deleteEpisode"), &ScenesWindow::deleteEpisode, true);
    addWindowItem(shell, QStringLiteral("sendDataSharingInvitations"),
                  &ScenesWindow::sendDataSharingInvitations, true);
    addWindowItem(shell, QStringLiteral("checkForAcceptedInvitations"),
                  &ScenesWindow::checkForAcceptedInvitations, true);
    addWindowItem(shell, QStringLiteral("cancelDataSharingClicked"),
                  &ScenesWindow::cancelDataSharingClicked, true);
    addWindowItem(shell, QStringLiteral("resetForPublication"), &ScenesWindow::resetForPublication,
                  true);
    addWindowItem(shell, QStringLiteral("updateContactInfo"), &ScenesWindow::updateContactInfo,
                  true);
    addWindowItem(shell, QStringLiteral("publishProduction"), &ScenesWindow::publish, true);
    addWindowItem(shell, QStringLiteral("scenesForCommercialClicked"),
                  &ScenesWindow::scenesForCommercialClicked, true);
    addWindowItem(shell, QStringLiteral("modifyScene"), &ScenesWindow::modifyScene, true);
    addWindowItem(shell, QStringLiteral("recoverDeletedStrip"), &ScenesWindow::recoverDeletedStrip,
                  true);
    // The scenes schedule's item runs "printScenesSchedule", which the reports register.
}

}  // namespace

}  // namespace tarvo

TARVO_SUBSYSTEM(9, "scenes", tarvo::registerScenesSubsystem)
