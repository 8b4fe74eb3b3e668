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

#include <QWidget>

namespace tarvo {

namespace {

using actors::Tr;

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

QString ActorScriptReport::pathForActor(const kestrin::Actor& actor) {
    return ReportOutputFolder::pathForFile(
        kestrin::stringByStrippingIllegalFileNameCharacters(kestrin::fullName(actor)) +
        QStringLiteral(".pdf"));
}

ActorScriptOutcome ActorScriptReport::reportScriptForActor(kestrin::Production& production,
                                                           const kestrin::Actor& actor,
                                                           QWidget* anchor, const QRect& rect) {
    const qint64 type = production.productionType();
    const QString path = pathForActor(actor);
    ActorScriptOutcome outcome = ActorScriptOutcome::NotInScenes;
    if (!installedProducer() || path.isEmpty()) {
        outcome = ActorScriptOutcome::Failed;
    } else if (type == kestrin::kFilmProductionType || type == kestrin::kSeriesProductionType) {
        outcome = installedProducer()(production, actor, path,
                                      kestrin::actorScriptWatermark(production, actor),
                                      episodeUUID(production));
    }
    if (outcome == ActorScriptOutcome::Written) {
        ReportPipeline::open(path);
    } else if (anchor) {
        auto* alert = new AlertViewController(AlertViewController::kMessageOnly,
                                              Tr::tr("Actor Script"), messageFor(outcome),
                                              QStringLiteral("Ok"), QString(), QString(), 1, 1);
        alert->setAnswer([alert](qint64) { alert->dismiss(); });
        if (rect.isValid()) {
            alert->showInPopoverRelativeToRect(rect, anchor);
        } else {
            alert->showInPopover(anchor);
        }
    }
    return outcome;
}

}  // namespace tarvo
