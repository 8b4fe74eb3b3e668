// Who gets sides on a shoot day, under which watermark, and the log entries of a run: the crew
// whose titles print sides, the day's cast with an entry of its own for each actor with a
// stand-in, and one log row per copy a run produced.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/actor.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/scheduled_actor.h"

#include <QDateTime>
#include <QString>
#include <vector>

namespace kestrin {

// The offer of a day's sides, every entry marked selected.
struct SidesRecipients {
    // By department (call-sheet order), then title; a person under two titles that print sides
    // is listed twice, as the same record.
    RecordList<Participant> crew;
    // The day's cast by character number, each with the lowest character number the actor plays
    // that day, then the stand-in entries (new, unsaved, sidesForStandIn) in the same order.
    RecordList<ScheduledActor> cast;
};

SidesRecipients sidesRecipientsForStripBoardDayUUID(Production& production,
                                                    const QString& stripBoardDayUUID);

// The watermark of an actor's script: with TRIncludeWatermarkOnActorScripts "Y", the name of the
// actor's first character when TRActorWatermarkType is "C" (the actor's name when it plays none),
// else the actor's name; otherwise "".
QString actorScriptWatermark(Production& production, const Actor& actor);
// The watermark of an actor's script written with the whole cast's: the actor's name with
// TRIncludeWatermarkOnActorScripts "Y" (whatever TRActorWatermarkType says), otherwise "".
QString castScriptWatermark(Production& production, const Actor& actor);
// The watermark of a cast entry's copy: "Stand-In - Character # <number>" for a stand-in, else
// its actor's script watermark ("" without the actor).
QString sidesWatermarkForScheduledActor(Production& production, const ScheduledActor& entry);

// One copy of a run.
struct SidesLogEntry {
    QString recipientUUID;  // the participant or actor; "" for one-off sides
    qint64 recipientType = 1;
    qint64 deliveryMethod = 1;  // 0 counts as 1
    QString characterNumber;
};

// The run's log rows, all with the one time, in one unit of work: all of them or none (logged).
bool insertSidesLogEntries(Production& production, const QString& stripBoardDayUUID,
                           const QString& generatedByParticipantUUID, const QDateTime& generated,
                           const std::vector<SidesLogEntry>& entries);

}  // namespace kestrin
