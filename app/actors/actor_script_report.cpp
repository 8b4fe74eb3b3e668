/*
 * Turns actors' scripts into PDF files by calling a producer function that is installed once and
 * kept for the whole run. The single-actor path picks a file in the report folder, runs the
 * producer, and then either opens the file or explains the outcome in an alert. The cast path
 * starts with a save panel, whose answer leads to a loop that writes one file per actor and then
 * shows the folder. Both paths need installProducer to have run first; without a producer the
 * first ends as Failed and the second writes nothing.
 */
#include "app/actors/actor_script_report.h"

#include "app/actors/tr.h"
#include "app/reports/report_output_folder.h"
#include "app/reports/report_pipeline.h"
#include "app/shell/application_defaults.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/popover.h"
#include "kestrin/callsheet/sides_recipients.h"
#include "kestrin/cast/actor_record.h"
#include "kestrin/core/string_utilities.h"
#include "kestrin/platform/user_defaults.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <QWidget>

namespace tarvo {

namespace {

using actors::Tr;

// A function-local static is built on first use, so installing does not depend on the order in
// which other statics are initialised. It starts as an empty function, and calling an empty
// std::function throws, so callers test it first.
ActorScriptProducer& installedProducer() {
    static ActorScriptProducer producer;
    return producer;
}

QString messageFor(ActorScriptOutcome outcome) {
    switch (outcome) {
        case ActorScriptOutcome::Written:
            return {};
        case ActorScriptOutcome::NotInScenes:
            return Tr::tr("This actor is not in any scenes.");
        case ActorScriptOutcome::NoPages:
            return Tr::tr("The actor's scenes have no script text to print.");
        case ActorScriptOutcome::Failed:
            // Failed shares the general message after the switch with any value the cases do not
            // name.
            break;
    }
    return Tr::tr("The actor's script could not be written.");
}

}  // namespace

void ActorScriptReport::installProducer(ActorScriptProducer producer) {
    installedProducer() = std::move(producer);
}

QString ActorScriptReport::episodeUUID(kestrin::Production& production) {
    return production.productionType() == kestrin::kSeriesProductionType
               ? rememberedEpisodeUUID(production.productionUUID())
               : QString();
}

QString ActorScriptReport::fileNameForActor(const kestrin::Actor& actor) {
    return kestrin::stringByStrippingIllegalFileNameCharacters(kestrin::fullName(actor)) +
           QStringLiteral(".pdf");
}

QString ActorScriptReport::pathForActor(const kestrin::Actor& actor) {
    return ReportOutputFolder::pathForFile(fileNameForActor(actor));
}

ActorScriptOutcome ActorScriptReport::reportScriptForActor(kestrin::Production& production,
                                                           const kestrin::Actor& actor,
                                                           QWidget* anchor, const QRect& rect) {
    const qint64 type = production.productionType();
    const QString path = pathForActor(actor);
    // A production that is neither a film nor a series keeps this starting value, so the producer
    // is not run and the user reads that the actor is in no scenes.
    ActorScriptOutcome outcome = ActorScriptOutcome::NotInScenes;
    // An empty path means there is no report folder to write into.
    if (!installedProducer() || path.isEmpty()) {
        outcome = ActorScriptOutcome::Failed;
    } else if (type == kestrin::kFilmProductionType || type == kestrin::kSeriesProductionType) {
        outcome = installedProducer()(production, actor, path,
                                      kestrin::actorScriptWatermark(production, actor),
                                      episodeUUID(production), anchor);
    }
    if (outcome == ActorScriptOutcome::Written) {
        ReportPipeline::open(path);
    } else if (anchor) {
        auto* alert = new AlertViewController(AlertViewController::kMessageOnly,
                                              Tr::tr("Actor Script"), messageFor(outcome),
                                              QStringLiteral("Ok"), QString(), QString(), 1, 1);
        alert->setAnswer([alert](AlertAnswer) { alert->dismiss(); });
        // The default QRect is invalid, which places the alert at the whole anchor.
        if (rect.isValid()) {
            alert->showInPopoverRelativeToRect(rect, anchor);
        } else {
            alert->showInPopover(anchor);
        }
    }
    return outcome;
}

int ActorScriptReport::writeScriptsForCast(kestrin::Production& production,
                                           const std::vector<kestrin::ActorPtr>& actors,
                                           const QString& folder) {
    const qint64 type = production.productionType();
    if (!installedProducer() || folder.isEmpty() ||
        (type != kestrin::kFilmProductionType && type != kestrin::kSeriesProductionType)) {
        return 0;
    }
    // Read once before the loop so that all files of one run cover the same episode.
    const QString episode = episodeUUID(production);
    int written = 0;
    for (const auto& actor : actors) {
        // Null actors are skipped, and only Written counts. Five entries with one null, one actor
        // in no scenes and three complete files answer 3. The null parent keeps the run from
        // showing progress.
        if (actor &&
            installedProducer()(production, *actor, QDir(folder).filePath(fileNameForActor(*actor)),
                                kestrin::castScriptWatermark(production, *actor), episode,
                                nullptr) == ActorScriptOutcome::Written) {
            ++written;
        }
    }
    return written;
}

QFileDialog* ActorScriptReport::reportScriptForEntireCast(kestrin::Production& production,
                                                          std::vector<kestrin::ActorPtr> actors,
                                                          QWidget* parent) {
    QString start =
        kestrin::UserDefaults::standard().stringForKey(QString::fromLatin1(TRLastSavePath));
    if (start.isEmpty()) {
        start = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    }
    auto* panel =
        new QFileDialog(parent, Tr::tr("Select Location for PDF Script Files"),
                        QDir(start).filePath(QStringLiteral("Script.pdf")), Tr::tr("PDF (*.pdf)"));
    panel->setObjectName(QStringLiteral("castScriptsPanel"));
    panel->setAcceptMode(QFileDialog::AcceptSave);
    panel->setDefaultSuffix(QStringLiteral("pdf"));
    // open() returns at once and the panel deletes itself when it closes, so the returned pointer
    // is good only until then.
    panel->setAttribute(Qt::WA_DeleteOnClose);
    // The callback holds the production by reference, so the production must outlive the panel.
    // The actors are moved into the callback and live as long as the connection does.
    QObject::connect(panel, &QFileDialog::fileSelected, panel,
                     [&production, actors = std::move(actors)](const QString& path) {
                         // Choosing "/scripts/Script.pdf" yields "/scripts"; the file names come
                         // from the actors.
                         const QString folder = QFileInfo(path).absolutePath();
                         writeScriptsForCast(production, actors, folder);
                         ReportPipeline::open(folder);
                     });
    panel->open();
    return panel;
}

}  // namespace tarvo
