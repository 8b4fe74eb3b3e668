// The stripboard reports' hook into the shell: the actors' script report, whose menu item and
// windows sit below this folder, writes its PDF through the sides production installed here.

#include "app/actors/actor_script_report.h"
#include "app/shell/subsystems.h"
#include "app/stripboard_reports/produce_sides.h"
#include "app/stripboard_reports/sides_progress.h"
#include "kestrin/cast/actor_record.h"

namespace tarvo {

namespace {

ActorScriptOutcome produceActorScript(kestrin::Production& production, const kestrin::Actor& actor,
                                      const QString& file, const QString& watermark,
                                      const QString& episodeUUID, QWidget* parent) {
    const SidesProgress progress(parent, kestrin::fullName(actor));
    switch (ProduceSides::createScriptForSelectedActor(production, actor, file, watermark,
                                                       episodeUUID)) {
        case SidesOutcome::Written:
            return ActorScriptOutcome::Written;
        case SidesOutcome::NoScenes:
            return ActorScriptOutcome::NotInScenes;
        case SidesOutcome::NoPages:
            return ActorScriptOutcome::NoPages;
        case SidesOutcome::Failed:
            break;
    }
    return ActorScriptOutcome::Failed;
}

void registerStripboardReports(ShellRegistrar&) {
    ActorScriptReport::installProducer(&produceActorScript);
}

}  // namespace

}  // namespace tarvo

TARVO_SUBSYSTEM(31, "stripboard reports", tarvo::registerStripboardReports)
