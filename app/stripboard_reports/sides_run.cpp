/*
 * Turns a request and a choice of recipients into PDF files and the log rows that go with them.
 * Both entry points gather copies into groups, a group being one file in one page layout with a
 * watermark per copy, and pass them to produceGroup, which notes the written path or the kind of
 * failure in the run's result. oneOff logs its single copy itself, while forRecipients leaves its
 * rows in the result until the caller passes them to logCopies. The request must carry a day; a
 * missing board just leaves the title part of the names empty.
 */
#include "app/stripboard_reports/sides_run.h"

#include "app/reports/report_output_folder.h"
#include "app/stripboard_reports/tr.h"
#include "kestrin/callsheet/sides_log_repository.h"
#include "kestrin/cast/actor_record.h"
#include "kestrin/core/string_utilities.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/records/actor.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace tarvo {

namespace {

using stripboard_reports::Tr;

constexpr qint64 kFullPage = 1;
constexpr qint64 kHalfPage = 2;

// A file name as the run uses it: no characters a file name can't hold, no separators.
QString safeName(const QString& name) {
    return ReportOutputFolder::plainFileName(
        kestrin::stringByStrippingIllegalFileNameCharacters(name));
}

// Board "Main" and day label "Day 3" give "Main - Day 3", the stem of the run's folder and file
// names.
QString baseName(kestrin::Production& production, const SidesRunRequest& request) {
    return QStringLiteral("%1 - %2").arg(request.board ? request.board->title() : QString(),
                                         ProduceSides::dayLabel(production, *request.day));
}

// The first free name of the folder: the name, then the name with " 1", " 2" and so on.
QString freeFilePath(const QString& folder, const QString& name, int& lastNumber) {
    // The counter belongs to the caller and is not reset here, so numbers run on through a run: if
    // one title took " 1", the next title that clashes tries " 2". A name counts as taken once its
    // file exists, so each file has to be written before the next name is asked for.
    QString path = QDir(folder).filePath(safeName(name + QStringLiteral(".pdf")));
    while (QFileInfo::exists(path)) {
        path = QDir(folder).filePath(
            safeName(QStringLiteral("%1 %2.pdf").arg(name).arg(++lastNumber)));
    }
    return path;
}

// One group's copies: the file, full page or two-up, with one watermark per copy.
struct Group {
    QString title;
    bool fullPage = true;
    QStringList watermarks;
    // In a recipients' run a row is added together with its watermark, so the two lists stay in
    // step; the rows reach the result once the file is written.
    std::vector<kestrin::SidesLogEntry> entries;
};

bool produceGroup(kestrin::Production& production, const SidesRunRequest& request,
                  const QString& path, const Group& group, SidesRunResult& result) {
    // Both calls take the same arguments; the group's layout alone decides between them.
    const SidesOutcome outcome =
        group.fullPage ? ProduceSides::createFullPageScriptForSelectedStripBoardDay(
                             production, *request.day, path, group.watermarks, request.useCoverSets,
                             request.sortOrder, request.callSheet)
                       : ProduceSides::createScriptForSelectedStripBoardDay(
                             production, *request.day, path, group.watermarks, request.useCoverSets,
                             request.sortOrder, request.callSheet);
    switch (outcome) {
        case SidesOutcome::Written:
            result.files.append(path);
            return true;
        // Both outcomes are told to the user as one. The flags are set here but not cleared, so a
        // group that fails stays visible in the result even when later groups succeed.
        case SidesOutcome::NoScenes:
        case SidesOutcome::NoPages:
            result.noScenes = true;
            return false;
        case SidesOutcome::Failed:
            result.failed = true;
            return false;
    }
    return false;
}

}  // namespace

void SidesRun::logCopies(kestrin::Production& production, const SidesRunRequest& request,
                         SidesRunResult& result) {
    // With no rows, the logged flag keeps its value, which is false in a new result.
    if (result.logRows.empty()) {
        return;
    }
    result.logged = kestrin::insertSidesLogEntries(production, request.day->stripBoardDayUUID(),
                                                   request.generatedByParticipantUUID,
                                                   QDateTime::currentDateTime(), result.logRows);
    // The rows go whatever the insert answered, so calling this twice can't log the same copies
    // twice.
    result.logRows.clear();
}

QString SidesRun::freshFolder(kestrin::Production& production, const SidesRunRequest& request) {
    const QString privateFolder = ReportOutputFolder::path();
    // An empty path would make QDir mean the current directory, and the removal below would then
    // work there.
    if (privateFolder.isEmpty()) {
        return {};
    }
    const QString folder =
        QDir(privateFolder)
            .filePath(safeName(baseName(production, request) + QStringLiteral(" Sides ")));
    // Files of an earlier run for the same board and day are deleted here, so those paths don't
    // outlive a new run.
    QDir(folder).removeRecursively();
    // mkpath also answers true for a folder that already exists, so a removal that failed does not
    // fail the run; freeFilePath then steps round what was left behind.
    return QDir().mkpath(folder) ? folder : QString();
}

SidesRunResult SidesRun::oneOff(kestrin::Production& production, const SidesRunRequest& request,
                                bool fullPage, const QString& watermark) {
    SidesRunResult result;
    // No fresh folder and no search for a free name here: the same board and day ask for the same
    // file name each time.
    const QString path = ReportOutputFolder::pathForFile(
        safeName(baseName(production, request) + QStringLiteral(" Sides.pdf")));
    if (path.isEmpty()) {
        result.failed = true;
        return result;
    }
    // The copy's log row has no recipient UUID and goes under the crew kind.
    Group group{
        QString(), fullPage, {watermark}, {{QString(), kestrin::kSidesRecipientCrew, 1, {}}}};
    // A file not written is not opened (the viewer would be asked for a file that does not
    // exist) and its copy is not logged.
    if (produceGroup(production, request, path, group, result)) {
        result.crewMembers = 1;
        result.logRows = group.entries;
        logCopies(production, request, result);
    }
    return result;
}

SidesRunResult SidesRun::forRecipients(kestrin::Production& production,
                                       const SidesRunRequest& request,
                                       const kestrin::RecordList<kestrin::Participant>& crew,
                                       const kestrin::RecordList<kestrin::ScheduledActor>& cast,
                                       const std::function<void(const QString&)>& written) {
    // For example, crew member A with size 1, crew member B with size 0 and actor C with size 2
    // give two files, a full page one for A and a half page one for C. The counts are two crew
    // members and one actor, and the log rows come out in the order B, A, C.
    SidesRunResult result;
    const QString base = baseName(production, request);
    Group fullCrew{Tr::tr("%1 Full Page Sides for Crew").arg(base), true, {}, {}};
    Group halfCrew{Tr::tr("%1 Half Page Sides for Crew").arg(base), false, {}, {}};
    Group fullCast{Tr::tr("%1 Full Page Sides for Cast").arg(base), true, {}, {}};
    Group halfCast{Tr::tr("%1 Half Page Sides for Cast").arg(base), false, {}, {}};
    // The log rows: people without a sides size at once, each group's once its file is written.
    std::vector<kestrin::SidesLogEntry>& logRows = result.logRows;
    for (const auto& person : crew) {
        if (!person || !person->selected()) {
            continue;
        }
        ++result.crewMembers;
        const kestrin::SidesLogEntry logEntry{
            person->participantUUID(), kestrin::kSidesRecipientCrew, 1, {}};
        const qint64 size = person->sidesSize();
        // Size 1 joins the full page group, 2 the half page group, and any other value none.
        Group* group = size == kFullPage ? &fullCrew : (size == kHalfPage ? &halfCrew : nullptr);
        if (!group) {
            logRows.push_back(logEntry);
            continue;
        }
        group->watermarks.append(kestrin::fullName(*person));
        group->entries.push_back(logEntry);
    }
    for (const auto& entry : cast) {
        if (!entry || !entry->selected()) {
            continue;
        }
        const auto actor =
            kestrin::getRecordForUUID<kestrin::Actor>(production, entry->actorUUID());
        ++result.actors;
        const kestrin::SidesLogEntry logEntry{entry->actorUUID(),
                                              entry->sidesForStandIn()
                                                  ? kestrin::kSidesRecipientStandIn
                                                  : kestrin::kSidesRecipientCast,
                                              1, entry->lowestCharacterNumberInStripBoardDay()};
        // An actor whose record isn't found is treated like one without a size: counted and
        // logged, but given no copy.
        const qint64 size = actor ? actor->sidesSize() : 0;
        Group* group = size == kFullPage ? &fullCast : (size == kHalfPage ? &halfCast : nullptr);
        if (!group) {
            logRows.push_back(logEntry);
            continue;
        }
        group->watermarks.append(kestrin::sidesWatermarkForScheduledActor(production, *entry));
        group->entries.push_back(logEntry);
    }
    // Everyone chosen is counted, and those without a size logged, also when no file can be made.
    const QString folder = freshFolder(production, request);
    // Assigned outright, so it must stay ahead of the loop, where produceGroup may set the flag
    // for a single file.
    result.failed = folder.isEmpty();
    int lastNumber = 0;
    // This order decides the order of the files and of their log rows. A group nobody joined makes
    // no file.
    for (Group* group : {&fullCrew, &halfCrew, &fullCast, &halfCast}) {
        if (folder.isEmpty() || group->watermarks.isEmpty()) {
            continue;
        }
        const QString path = freeFilePath(folder, group->title, lastNumber);
        // Only a written file is opened: asking the viewer for a file that does not exist opens
        // nothing and reports no sides as though they were there.
        if (produceGroup(production, request, path, *group, result)) {
            logRows.insert(logRows.end(), group->entries.begin(), group->entries.end());
            // Called before the next group is begun, so the caller can deal with the first file
            // while others are still to be made.
            if (written) {
                written(path);
            }
        }
    }
    return result;
}

}  // namespace tarvo
