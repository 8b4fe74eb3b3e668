// A run of the call sheet's sides tab: one-off sides for the user, or a copy for each chosen crew
// member and actor in the size set on their record, written into a folder of the run's own in the
// private report folder. Every chosen person is counted and logged, a person without a sides size
// too (they get no copy); the people of a file that could not be written are not logged. The chosen
// people's log rows are written only when the caller asks, once the user has been told of the run.

#pragma once

#include "app/stripboard_reports/produce_sides.h"
#include "kestrin/callsheet/sides_recipients.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/scheduled_actor.h"
#include "kestrin/records/strip_board.h"

#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace tarvo {

struct SidesRunRequest {
    kestrin::StripBoardPtr board;
    kestrin::StripBoardDayPtr day;
    bool useCoverSets = false;
    qint64 sortOrder = 0;
    std::optional<SidesCallSheet> callSheet;
    // The participant who makes the sides, for the log.
    QString generatedByParticipantUUID;
};

struct SidesRunResult {
    QStringList files;       // written, in the order they were made
    qint64 crewMembers = 0;  // the chosen crew members, with a sides size or not
    qint64 actors = 0;       // the chosen actors and stand-ins, with a sides size or not
    bool noScenes = false;   // the day has no scenes (or none with script text)
    bool failed = false;     // a file that should have been written was not
    bool logged = false;     // the copies' log rows were written
    // A run for chosen recipients: the log rows its copies call for, not yet written.
    std::vector<kestrin::SidesLogEntry> logRows;
};

// Main thread only.
class SidesRun {
public:
    // One copy, full page or two-up, under the watermark, behind the call sheet; logged as
    // one-off sides.
    static SidesRunResult oneOff(kestrin::Production& production, const SidesRunRequest& request,
                                 bool fullPage, const QString& watermark);
    // A copy for each selected crew member and actor in their sides size (unselected entries are
    // skipped); the selected are counted, and their log rows kept in the result whether or not
    // their size gets a copy, for logCopies. `written`, when given, is told each file right after
    // it is written.
    static SidesRunResult forRecipients(kestrin::Production& production,
                                        const SidesRunRequest& request,
                                        const kestrin::RecordList<kestrin::Participant>& crew,
                                        const kestrin::RecordList<kestrin::ScheduledActor>& cast,
                                        const std::function<void(const QString&)>& written = {});
    // Writes the run's log rows, all at one time, and notes in the result whether they were.
    static void logCopies(kestrin::Production& production, const SidesRunRequest& request,
                          SidesRunResult& result);
    // The run's folder for the day ("<board> - <day> Sides ", with its trailing blank), emptied
    // and made anew; empty when it can't be made.
    static QString freshFolder(kestrin::Production& production, const SidesRunRequest& request);
};

}  // namespace tarvo
