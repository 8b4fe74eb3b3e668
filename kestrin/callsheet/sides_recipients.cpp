#include "kestrin/callsheet/sides_recipients.h"

#include "kestrin/callsheet/sides_log_repository.h"
#include "kestrin/cast/actor_character_texts.h"
#include "kestrin/cast/actor_record.h"
#include "kestrin/cast/character_repository.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/read_snapshot.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/crew/scheduled_department_participant_repository.h"
#include "kestrin/crew/scheduled_department_repository.h"
#include "kestrin/daily_schedule/scheduled_actor_repository.h"
#include "kestrin/platform/localized_strings.h"
#include "kestrin/platform/logging.h"
#include "kestrin/records/actor.h"
#include "kestrin/records/character.h"
#include "kestrin/records/department_participant_title.h"
#include "kestrin/records/scheduled_department.h"
#include "kestrin/records/scheduled_department_participant.h"
#include "kestrin/records/scheduled_participant.h"
#include "kestrin/records/sides_log.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"

#include <QHash>

namespace kestrin {

namespace {

constexpr qint64 kCastActorType = 1;

// Goes from the day's departments to their crew rows, and from each row to its title, which
// decides whether the person gets sides, and then to the person behind the scheduled record. Rows
// with a missing link are skipped.
RecordList<Participant> crewWhoPrintSides(Production& production,
                                          const QString& stripBoardDayUUID) {
    RecordList<Participant> crew;
    // One record a person, so that a person listed twice is ticked once.
    QHash<QString, ParticipantPtr> people;
    RetainedRecords<ScheduledDepartment> departments(production);
    retainScheduledDepartmentsForStripBoardDayUUID(production, departments.list(),
                                                   stripBoardDayUUID);
    sortScheduledDepartmentsByDepartmentCallSheetOrder(production, departments.list());
    for (const auto& department : departments) {
        RetainedRecords<ScheduledDepartmentParticipant> rows(production);
        retainCrewScheduledDepartmentParticipantsForScheduledDepartmentUUID(production, rows.list(),
                                                                            department->key());
        sortScheduledDepartmentParticipantsByDepartmentTitleSortOrder(production, rows.list());
        for (const auto& row : rows) {
            const auto title = getRecordForUUID<DepartmentParticipantTitle>(
                production, row->departmentParticipantTitleUUID());
            if (!title || title->printSidesFlag() != 1) {
                continue;
            }
            const auto scheduled =
                getRecordForUUID<ScheduledParticipant>(production, row->scheduledParticipantUUID());
            if (!scheduled) {
                continue;
            }
            // The subscript inserts a null entry at first sight of a person, and the look-up fills
            // it through the reference. Nothing may be added to the hash while that reference is
            // in use, as an insertion can invalidate it. A person who wasn't found stays null, so
            // a later row tries again.
            ParticipantPtr& participant = people[scheduled->participantUUID()];
            if (!participant) {
                participant =
                    getRecordForUUID<Participant>(production, scheduled->participantUUID());
            }
            if (participant) {
                participant->setSelected(true);
                // Added once for each row, not for each person: someone with two printing titles
                // appears twice, and both places share one record and so one tick.
                crew.push_back(participant);
            }
        }
    }
    return crew;
}

}  // namespace

SidesRecipients sidesRecipientsForStripBoardDayUUID(Production& production,
                                                    const QString& stripBoardDayUUID) {
    // Lives until the function returns, so the crew and cast reads both run under it.
    const ReadSnapshot reading(production.database());
    SidesRecipients recipients;
    recipients.crew = crewWhoPrintSides(production, stripBoardDayUUID);

    RecordList<ScheduledActor> standIns;
    // The uses taken here are given back on return; the entries handed out stay alive through the
    // shared pointers in recipients.cast.
    RetainedRecords<ScheduledActor> actors(production);
    retainScheduledActorsForStripBoardDayUUIDOfType(production, actors.list(), stripBoardDayUUID,
                                                    kCastActorType);
    // The stand-ins are made in the day's own order of its actors, and follow the sorted cast in
    // that order.
    for (const auto& scheduled : actors) {
        scheduled->setSelected(true);
        scheduled->setLowestCharacterNumberInStripBoardDay(
            lowestCharacterNumberForActorForStripBoardDayUUID(production, scheduled->actorUUID(),
                                                              stripBoardDayUUID));
        recipients.cast.push_back(scheduled);
        const auto actor = getRecordForUUID<Actor>(production, scheduled->actorUUID());
        if (actor && actor->hasStandInFlag() == 1) {
            auto standIn = std::make_shared<ScheduledActor>();
            standIn->setSidesForStandIn(true);
            standIn->setActorUUID(scheduled->actorUUID());
            standIn->setLowestCharacterNumberInStripBoardDay(
                scheduled->lowestCharacterNumberInStripBoardDay());
            standIn->setSelected(true);
            standIns.push_back(std::move(standIn));
        }
    }
    sortWithComparison(recipients.cast, &sortByCharacterNumber);
    recipients.cast.insert(recipients.cast.end(), standIns.begin(), standIns.end());
    return recipients;
}

QString sidesWatermarkForScheduledActor(Production& production, const ScheduledActor& entry) {
    if (entry.sidesForStandIn()) {
        return localizedString(QStringLiteral("Stand-In - Character # %1"))
            .arg(entry.lowestCharacterNumberInStripBoardDay());
    }
    const auto actor = getRecordForUUID<Actor>(production, entry.actorUUID());
    return actor ? actorScriptWatermark(production, *actor) : QString();
}

QString actorScriptWatermark(Production& production, const Actor& actor) {
    // Only an exact "Y" turns the watermark on; an absent or different value counts as off.
    if (settingValueForKey(production, QString::fromLatin1(TRIncludeWatermarkOnActorScripts)) !=
        QStringLiteral("Y")) {
        return QString();
    }
    if (settingValueForKey(production, QString::fromLatin1(TRActorWatermarkType)) ==
        QStringLiteral("C")) {
        RetainedRecords<Character> characters(production);
        retainCharactersForActorUUID(production, characters.list(), actor.key());
        // Without a character the code falls through to the actor's name, so type "C" doesn't
        // leave the script unmarked for lack of one. The first character is the first in the order
        // the query gave, as nothing sorts the list here.
        if (!characters.empty()) {
            return characters.front()->characterName();
        }
    }
    return fullName(actor);
}

QString castScriptWatermark(Production& production, const Actor& actor) {
    return settingValueForKey(production, QString::fromLatin1(TRIncludeWatermarkOnActorScripts)) ==
                   QStringLiteral("Y")
               ? fullName(actor)
               : QString();
}

bool insertSidesLogEntries(Production& production, const QString& stripBoardDayUUID,
                           const QString& generatedByParticipantUUID, const QDateTime& generated,
                           const std::vector<SidesLogEntry>& entries) {
    // Formatted once for the whole run, so its rows carry identical text. The sides log sorts by
    // this time first, and equal times are what hold a run together as one block.
    const QString when = dateTimeStringForTransportingFromDate(generated);
    UnitOfWork work(production);
    for (const SidesLogEntry& entry : entries) {
        auto log = std::make_shared<SidesLog>();
        log->setStripBoardDayUUID(stripBoardDayUUID);
        log->setGeneratedByParticipantUUID(generatedByParticipantUUID);
        log->setGeneratedDateTime(when);
        log->setReceipientUUID(entry.recipientUUID);
        log->setRecipientType(entry.recipientType);
        // Keeps a method of 0 out of the table; other values are stored as given.
        log->setDeliveryMethod(entry.deliveryMethod == 0 ? 1 : entry.deliveryMethod);
        log->setCharacterNumber(entry.characterNumber);
        // Leaves the loop without returning, so a failed insert and a failed commit end in the
        // same warning and the same false. The failed write has doomed the unit, and the commit
        // below then keeps none of the earlier rows either.
        if (!work.insert(log)) {
            break;
        }
    }
    if (!work.commit()) {
        qCWarning(lcKestrinDatabase).noquote()
            << QStringLiteral("Error insertSidesLogEntries: no entry of the run was kept");
        return false;
    }
    return true;
}

}  // namespace kestrin
