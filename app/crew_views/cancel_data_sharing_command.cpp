// Production › Cancel Data Sharing…: the creator's question (cancel only, or cancel and delete
// the participants' copies), the password, then the cancellation, one run per document at a time.
// Its enabling rule is the scenes window's.

#include "app/crew_views/data_sharing_cancellation.h"
#include "app/crew_views/password_confirmation.h"
#include "app/crew_views/tr.h"
#include "app/service_client/account_client.h"
#include "app/shell/application_services.h"
#include "app/shell/command_registry.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/popover.h"  // before the alert: its header needs it
#include "app/shell/document.h"
#include "app/shell/document_controller.h"
#include "app/shell/main_menu.h"
#include "app/shell/production_window.h"
#include "app/shell/subsystems.h"

#include "kestrin/core/production.h"
#include "kestrin/records/participant.h"

#include <QPointer>

namespace tarvo {

namespace {

using crew_views::Tr;

QString cancelTitle() {
    return Tr::tr("Cancel Data Sharing");
}

// Each question can end the command before anything is sent: no production, a run in progress, a
// declined alert or no password.
void cancelDataSharing(ApplicationServices& services, Document& document) {
    kestrin::Production* production = document.currentProduction();
    if (!production) {
        return;
    }
    // The run is kept as a child of the document and found again by type, so no separate pointer
    // to it is needed and each document has its own.
    auto* running = document.findChild<DataSharingCancellation*>();
    if (running && running->isRunning()) {
        services.showMessage(cancelTitle(), Tr::tr("The data sharing is being cancelled."));
        return;
    }
    AlertViewController question(
        AlertViewController::kMessageOnly, cancelTitle(),
        Tr::tr("Are you sure you want to cancel data sharing for this project?\n\nIf so, if you "
               "also want to delete the file from the computer's of those with whom the file had "
               "been shared, click Cancel and Delete File."),
        Tr::tr("Do Not Cancel"), Tr::tr("Cancel Only"), Tr::tr("Cancel and Delete File"), 1, 1);
    const qint64 answer = services.showModalAlert(&question);
    // Answer 2 cancels only and 3 also deletes the copies; any other answer leaves the sharing as
    // it is.
    if (answer != 2 && answer != 3) {
        return;
    }
    const std::optional<std::pair<QString, QString>> typed =
        confirmPasswordWithLogInWindow(services);
    if (!typed) {
        return;
    }
    // A finished run is used again with the callbacks it was given at first; they are built just
    // once per document.
    if (!running) {
        // The callback can outlast the document's window, so it looks the window up when it runs
        // and goes through a guarded pointer. The closing message is shown even if no production
        // window is found.
        const QPointer<Document> shown(&document);
        DataSharingCancellation::Ui ui;
        ui.tell = [&services](const QString& message) {
            services.showMessage(cancelTitle(), message);
        };
        ui.cancelled = [&services, shown] {
            if (shown) {
                if (auto* window = dynamic_cast<ProductionWindow*>(shown->mainWindow())) {
                    window->clearDataSharingIndicators();
                }
            }
            services.showMessage(cancelTitle(), Tr::tr("Data sharing cancelled."));
        };
        // Passing the document as parent is what lets findChild() above discover this run next
        // time, and it ties the run's life to the document.
        running = new DataSharingCancellation(services.accountClient().transport(), *production,
                                              std::move(ui), &document);
    }
    running->cancel(
        QString::fromLatin1(answer == 2 ? DataSharingCancellation::kCancelOnly
                                        : DataSharingCancellation::kCancelAndDeleteFile),
        typed->first, typed->second);
}

// The file's creator (flag 1) cancels a published production; another kind of owner (flag 2)
// any time.
bool mayCancel(const kestrin::Production& production) {
    // No current user counts as flag 0 and is refused. Flag 1 with an empty published date is
    // refused, flag 1 with a date is allowed, and flag 2 is allowed with or without one.
    const std::shared_ptr<kestrin::Participant> user = production.currentUser();
    const qint64 flag = user ? user->fileCreatorFlag() : 0;
    return flag != 0 && (flag != 1 || !production.publishedDate().isEmpty());
}

void registerCancelDataSharing(ShellRegistrar& shell) {
    // Both lambdas below keep this reference, so the services must outlive the registered command.
    ApplicationServices& services = shell.services;
    Command command;
    command.scope = Command::Scope::Production;
    command.writesProduction = true;
    command.runOnDocument = [&services](Document& document) {
        cancelDataSharing(services, document);
    };
    // Unavailable without a document, for a read-only one, and for a user whom mayCancel()
    // refuses.
    command.validate = [&services](QAction*) {
        Document* document = services.documentController().currentDocument();
        const kestrin::Production* production =
            document && !document->isReadOnly() ? document->currentProduction() : nullptr;
        return production && mayCancel(*production);
    };
    // The menu entry below names the command by this same string, so the two must change together.
    shell.commands.add(QStringLiteral("cancelDataSharingClicked"), std::move(command));
    shell.menu.declareAll({
        {MenuGroup::ProductionBreakdown, 95, "menuParticipantsCancelDataSharing",
         "cancelDataSharingClicked", Tr::tr("Cancel Data Sharing…")},
    });
}

}  // namespace

}  // namespace tarvo

// The registration function sits in an unnamed namespace, so this line has to stay in the same
// source file to reach it.
TARVO_SUBSYSTEM(20, "cancel data sharing", tarvo::registerCancelDataSharing)
