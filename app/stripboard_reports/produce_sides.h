// Sides: the script pages on which the scenes of a shoot day (or of an actor) have text, printed
// for each recipient under the recipient's watermark, full page or two-up (half size, two
// recipients a sheet), optionally behind the day's call sheet. Every piece is printed to a file of
// its own in the run's private report folder and the pieces are joined into the output file; a
// run that fails anywhere leaves no output file.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/actor.h"
#include "kestrin/records/call_sheet.h"
#include "kestrin/records/master_report_setting.h"
#include "kestrin/records/scene.h"
#include "kestrin/records/strip_board_day.h"
#include "kestrin/scenes/scene_statistics.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace tarvo {

// The call sheet printed in front of each recipient's pages.
struct SidesCallSheet {
    const kestrin::StripBoardDay* day = nullptr;
    const kestrin::CallSheet* version = nullptr;
    kestrin::MasterReportSettingPtr settings;
};

// How a run of sides ended.
enum class SidesOutcome {
    NoScenes,  // the subject has no scenes: nothing written
    NoPages,   // scenes without script text (or an order or size that prints none): nothing written
    Written,   // the output file is complete
    Failed,    // a piece could not be printed or joined: nothing written
};

// The order of a shoot day's scenes in its sides.
enum class SidesOrder : qint64 { Day = 0, Script = 1 };

// Main thread only. Stateless.
class ProduceSides {
public:
    // The label of a day in messages and file names: its title; else, on a board with a calendar,
    // "<phase> Day <accounting number>" or "Non-<phase> Day"; else "<phase> Day <phase day>".
    static QString dayLabel(kestrin::Production& production, const kestrin::StripBoardDay& day);

    // The pages on which the scenes have text, each once, in the order the scenes first reach them.
    static std::vector<kestrin::ScriptPage> pagesOfScenes(
        kestrin::Production& production, const kestrin::RecordList<kestrin::Scene>& scenes);

    // The actor's scenes (of the episode, when one is given) in script order, full page for sides
    // size 0 or 1, two-up for 2, with the one watermark; no call sheet.
    static SidesOutcome createScriptForSelectedActor(kestrin::Production& production,
                                                     const kestrin::Actor& actor,
                                                     const QString& file, const QString& watermark,
                                                     const QString& episodeUUID);
    // The day's scenes (of its cover-set strips with useCoverSets) in the order asked, for every
    // recipient: full page, or two-up.
    static SidesOutcome createFullPageScriptForSelectedStripBoardDay(
        kestrin::Production& production, const kestrin::StripBoardDay& day, const QString& file,
        const QStringList& watermarks, bool useCoverSets, qint64 sortOrder,
        const std::optional<SidesCallSheet>& callSheet);
    static SidesOutcome createScriptForSelectedStripBoardDay(
        kestrin::Production& production, const kestrin::StripBoardDay& day, const QString& file,
        const QStringList& watermarks, bool useCoverSets, qint64 sortOrder,
        const std::optional<SidesCallSheet>& callSheet);

    // Prints the pages for each recipient in turn: the call sheet, then one full page each.
    static bool createFullPageScriptForPages(kestrin::Production& production,
                                             const std::vector<kestrin::ScriptPage>& pages,
                                             const kestrin::RecordList<kestrin::Scene>& scenes,
                                             const QString& file, const QStringList& watermarks,
                                             const std::optional<SidesCallSheet>& callSheet);
    // Prints the pages two-up for the recipients in pairs (the last one of an odd number alone on
    // the left half): the call sheet on both halves (one for a lone recipient), then one sheet a
    // page.
    static bool createScriptForPages(kestrin::Production& production,
                                     const std::vector<kestrin::ScriptPage>& pages,
                                     const kestrin::RecordList<kestrin::Scene>& scenes,
                                     const QString& file, const QStringList& watermarks,
                                     const std::optional<SidesCallSheet>& callSheet);
};

}  // namespace tarvo
