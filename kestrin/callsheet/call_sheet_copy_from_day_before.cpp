// The copy runs its steps in a fixed order inside the caller's unit of work. Copied rows carry the
// key of their source, so a repeated copy skips what it copied before; updates of existing rows
// carry no link. Records of the two days are matched through maps keyed by department, person,
// actor or extra type, each record looked up once. Every cached record the copy changes is
// touched in the unit, so a rollback reads it again from the file.

#include "kestrin/callsheet/call_sheet_copy_from_day_before.h"

#include "kestrin/breakdown/location_repository.h"
#include "kestrin/calendar/strip_board_day_repository.h"
#include "kestrin/callsheet/call_sheet_attachment_repository.h"
#include "kestrin/callsheet/call_sheet_changes.h"
#include "kestrin/callsheet/call_sheet_on_site_note_repository.h"
#include "kestrin/callsheet/call_sheet_page_note_repository.h"
#include "kestrin/callsheet/call_sheet_section_note_repository.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/crew/scheduled_additional_crew_repository.h"
#include "kestrin/crew/scheduled_department_item_repository.h"
#include "kestrin/crew/scheduled_department_participant_repository.h"
#include "kestrin/crew/scheduled_department_repository.h"
#include "kestrin/crew/scheduled_participant_repository.h"
#include "kestrin/daily_schedule/scheduled_actor_repository.h"
#include "kestrin/daily_schedule/scheduled_extra_actor_repository.h"
#include "kestrin/daily_schedule/scheduled_extra_repository.h"
#include "kestrin/daily_schedule/scheduled_extra_time_repository.h"
#include "kestrin/notes/note_repository.h"
#include "kestrin/records/location.h"
#include "kestrin/records/note.h"
#include "kestrin/records/scheduled_actor.h"
#include "kestrin/records/scheduled_department.h"
#include "kestrin/records/scheduled_department_additional_crew.h"
#include "kestrin/records/scheduled_department_item.h"
#include "kestrin/records/scheduled_department_participant.h"
#include "kestrin/records/scheduled_extra.h"
#include "kestrin/records/scheduled_extra_scheduled_actor.h"
#include "kestrin/records/scheduled_extra_time.h"
#include "kestrin/records/scheduled_participant.h"

#include <QHash>
#include <QSet>
#include <vector>

namespace kestrin {

namespace {

// The call-time fields a department, a person and an additional-crew line share.
template <class T, class S>
void copyCallTimeFields(T& target, const S& source) {
    // The call link is not among these fields. Callers that copy a person or an additional-crew
    // line set it separately right after this, while a department's own row takes only the fields
    // here. Values are taken as they stand, so an unset one on the source replaces a set one on
    // the target.
    target.setCallSheetTimeType(source.callSheetTimeType());
    target.setCallSheetTimePlusMinus(source.callSheetTimePlusMinus());
    target.setCallTime(source.callTime());
    target.setAsterisk(source.asterisk());
    target.setCallSheetCrewColorCodeUUID(source.callSheetCrewColorCodeUUID());
    target.setSecondTimePlusMinus(source.secondTimePlusMinus());
    target.setSecondTime(source.secondTime());
}

// Keeps the first value put under each key.
template <class V>
void insertFirst(QHash<QString, V>& map, const QString& key, const V& value) {
    // QHash::insert replaces the value of a key it already holds, so without this test the last
    // record would win instead of the first.
    if (!map.contains(key)) {
        map.insert(key, value);
    }
}

// The first record of `list` under each key, for matching by key instead of a walk per pair.
template <class R, class Key>
QHash<QString, std::shared_ptr<R>> firstByKey(const RecordList<R>& list, Key key) {
    // With rows D1 and D2 of department A and D3 of department B, the map holds D1 under A and D3
    // under B. Looking up a key it does not hold with value() gives a null pointer, which is what
    // the callers test for "no match".
    QHash<QString, std::shared_ptr<R>> map;
    for (const auto& record : list) {
        insertFirst(map, key(*record), record);
    }
    return map;
}

// Every record of `list` under each key, in list order.
template <class R, class Key>
QHash<QString, RecordList<R>> allByKey(const RecordList<R>& list, Key key) {
    // The same three rows give A the list D1, D2 and B the list D3. The map shares the records
    // without taking cache uses of its own; those stay with the holder of the list it was built
    // from.
    QHash<QString, RecordList<R>> map;
    for (const auto& record : list) {
        map[key(*record)].push_back(record);
    }
    return map;
}

// A scheduled department has its own key on each day, so rows of two days can be matched only by
// the department they stand for.
QString departmentOf(const ScheduledDepartment& department) {
    return department.departmentUUID();
}

// Extras are matched across days by their type for the same reason.
QString extraTypeOf(const ScheduledExtra& extra) {
    return extra.extraTypeUUID();
}

// The scheduled participants of a department's people on their day, first one per person.
QHash<QString, ScheduledParticipantPtr> scheduledParticipantsByPerson(
    Production& production, const RecordList<ScheduledDepartmentParticipant>& people) {
    // Keyed by the person rather than by the scheduled participant, whose key belongs to a single
    // day. People whose scheduled participant is not found are left out, so they match nobody.
    QHash<QString, ScheduledParticipantPtr> map;
    for (const auto& person : people) {
        if (const auto scheduled = getRecordForUUID<ScheduledParticipant>(
                production, person->scheduledParticipantUUID())) {
            insertFirst(map, scheduled->participantUUID(), scheduled);
        }
    }
    return map;
}

// One run: the two days, the departments of both, and the cached records it changed.
class CopyRun {
public:
    // The unit and the source day are kept as references, so the caller must keep both alive as
    // long as the run; the target day is shared.
    CopyRun(Production& production, UnitOfWork& work, const StripBoardDayPtr& target,
            const StripBoardDay& source)
        : m_production(production),
          m_work(work),
          m_target(target),
          m_source(source),
          m_targetDepartments(production),
          m_sourceDepartments(production) {
        // The departments are loaded once here because several steps need them. Extras and cast
        // are read by the steps that use them.
        retainScheduledDepartmentsForStripBoardDayUUID(production, m_targetDepartments.list(),
                                                       target->stripBoardDayUUID());
        retainScheduledDepartmentsForStripBoardDayUUID(production, m_sourceDepartments.list(),
                                                       source.stripBoardDayUUID());
        // The two maps serve two directions. A step that walks the target's departments takes its
        // values from one source row, the first of that department. A step that walks the source's
        // departments reaches every target row of the department, so two target rows of department
        // A both receive what is copied.
        m_firstSourceDepartment = firstByKey(m_sourceDepartments.list(), departmentOf);
        m_targetDepartmentsByDepartment = allByKey(m_targetDepartments.list(), departmentOf);
    }

    // Each step answers false at its first refused write and leaves the rest undone. Having
    // nothing to copy or finding no match counts as success, so false stands for a write failure
    // alone.
    bool crewCallTimeSettings();
    bool additionalCrew();
    bool departmentalNotes();
    bool castTimes();
    bool extrasTimeGroupings();
    bool extrasNotes();
    bool specialEquipment();
    bool headerInformation();
    // Copies the notes of one parent to another, skipping those copied before.
    bool copyNotes(const QString& sourceEntityUUID, const QString& targetEntityUUID);

private:
    bool save(const RecordPtr& record) { return m_work.save(record); }
    bool insert(const RecordPtr& record) { return m_work.insert(record); }
    bool placePerson(const ScheduledDepartment& target,
                     const ScheduledDepartmentParticipant& person, const QString& titleUUID);

    Production& m_production;
    // Belongs to the caller, who also commits it or rolls it back; the steps do neither.
    UnitOfWork& m_work;
    StripBoardDayPtr m_target;
    const StripBoardDay& m_source;
    RetainedRecords<ScheduledDepartment> m_targetDepartments;
    RetainedRecords<ScheduledDepartment> m_sourceDepartments;
    QHash<QString, ScheduledDepartmentPtr> m_firstSourceDepartment;
    QHash<QString, RecordList<ScheduledDepartment>> m_targetDepartmentsByDepartment;
};

// Walks the target's departments, so one that only the source day has is not added. Each matched
// department takes over the source's call-time fields, and after it the crew members who stand in
// the same department on both days do. No people are added here.
bool CopyRun::crewCallTimeSettings() {
    for (const auto& target : m_targetDepartments) {
        const ScheduledDepartmentPtr source =
            m_firstSourceDepartment.value(target->departmentUUID());
        if (!source) {
            continue;
        }
        copyCallTimeFields(*target, *source);
        if (!save(target)) {
            return false;
        }
        RetainedRecords<ScheduledDepartmentParticipant> targetCrew(m_production);
        RetainedRecords<ScheduledDepartmentParticipant> sourceCrew(m_production);
        retainCrewScheduledDepartmentParticipantsForScheduledDepartmentUUID(
            m_production, targetCrew.list(), target->scheduledDepartmentUUID());
        retainCrewScheduledDepartmentParticipantsForScheduledDepartmentUUID(
            m_production, sourceCrew.list(), source->scheduledDepartmentUUID());
        // Built from this department's source crew alone: a person who was in another department
        // the day before finds no match here and keeps the times of the target day.
        const auto sourceByPerson = scheduledParticipantsByPerson(m_production, sourceCrew.list());
        for (const auto& member : targetCrew) {
            const auto person = getRecordForUUID<ScheduledParticipant>(
                m_production, member->scheduledParticipantUUID());
            const ScheduledParticipantPtr match =
                person ? sourceByPerson.value(person->participantUUID()) : nullptr;
            if (!match) {
                continue;
            }
            // A match exists only if `person` was found, because the lookup above runs only then;
            // the dereference relies on that.
            copyCallTimeFields(*person, *match);
            person->setCallLinkToUUID(match->callLinkToUUID());
            if (!save(person)) {
                return false;
            }
        }
    }
    return true;
}

// Adds one person of the source day to a target department as additional crew, in two parts: the
// person's row for the day, found or created, and then the membership that joins it to the
// department and title. If the source person's row is not found there is nobody to place, which
// counts as success.
bool CopyRun::placePerson(const ScheduledDepartment& target,
                          const ScheduledDepartmentParticipant& person, const QString& titleUUID) {
    const auto sourcePerson =
        getRecordForUUID<ScheduledParticipant>(m_production, person.scheduledParticipantUUID());
    if (!sourcePerson) {
        return true;
    }
    QString scheduledParticipantUUID;
    // A person who already has a row on the target day is linked with it, and its call times stay
    // as they are. Only a newly created row takes over the times and the call link of the source
    // day. Creating one regardless would give the person a second row on the same day.
    if (const auto onTarget = getScheduledParticipantForParticipantUUIDInStripBoardDayUUID(
            m_production, sourcePerson->participantUUID(), m_target->stripBoardDayUUID())) {
        scheduledParticipantUUID = onTarget->scheduledParticipantUUID();
    } else {
        auto created = std::make_shared<ScheduledParticipant>();
        created->setStripBoardDayUUID(m_target->stripBoardDayUUID());
        created->setParticipantUUID(sourcePerson->participantUUID());
        copyCallTimeFields(*created, *sourcePerson);
        created->setCallLinkToUUID(sourcePerson->callLinkToUUID());
        if (!insert(created)) {
            return false;
        }
        scheduledParticipantUUID = created->scheduledParticipantUUID();
    }
    auto row = std::make_shared<ScheduledDepartmentParticipant>();
    row->setScheduledDepartmentUUID(target.scheduledDepartmentUUID());
    row->setScheduledParticipantUUID(scheduledParticipantUUID);
    // The title joins the person to an additional-crew line: the people of a line are found by
    // department and title, not by the key of the line.
    row->setDepartmentParticipantTitleUUID(titleUUID);
    row->setAdditionalCrewFlag(1);
    return insert(row);
}

// Walks the source's departments and carries their additional-crew lines, with the people under
// each, to every target row of the same department. A line whose title the target already has is
// updated, another is created; then the people missing under that title are placed. A source
// department without lines is passed over before the target is read.
bool CopyRun::additionalCrew() {
    for (const auto& source : m_sourceDepartments) {
        RetainedRecords<ScheduledDepartmentAdditionalCrew> sourceLines(m_production);
        retainScheduledDepartmentAdditionalCrewsForScheduledDepartmentUUID(
            m_production, sourceLines.list(), source->scheduledDepartmentUUID());
        if (sourceLines.empty()) {
            continue;
        }
        for (const auto& target : m_targetDepartmentsByDepartment.value(source->departmentUUID())) {
            RetainedRecords<ScheduledDepartmentAdditionalCrew> targetLines(m_production);
            retainScheduledDepartmentAdditionalCrewsForScheduledDepartmentUUID(
                m_production, targetLines.list(), target->scheduledDepartmentUUID());
            // Lines are matched by title because the title means the same on both days, unlike the
            // key of the line. If the target has two lines of one title, the first is the one
            // updated.
            const auto lineByTitle =
                firstByKey(targetLines.list(), [](const ScheduledDepartmentAdditionalCrew& line) {
                    return line.departmentParticipantTitleUUID();
                });
            for (const auto& line : sourceLines) {
                // Only lines whose source value is 2 are carried over; specialEquipment applies
                // the same test to items.
                if (line->source() != 2) {
                    continue;
                }
                const QString titleUUID = line->departmentParticipantTitleUUID();
                const ScheduledDepartmentAdditionalCrewPtr existing = lineByTitle.value(titleUUID);
                RetainedRecords<ScheduledDepartmentParticipant> sourcePeople(m_production);
                retainAdditionalCrewScheduledDepartmentParticipantsForScheduledDepartmentUUIDForDepartmentParticipantTitleUUID(
                    m_production, sourcePeople.list(), source->scheduledDepartmentUUID(),
                    titleUUID);
                // Holds the people already under this title on the target, and stays empty when
                // the line is new. With P1 on the target and P1 and P2 on the source, only P2 is
                // placed; for a new line both are.
                QSet<QString> present;
                if (existing) {
                    copyCallTimeFields(*existing, *line);
                    existing->setCallLinkToUUID(line->callLinkToUUID());
                    if (!save(existing)) {
                        return false;
                    }
                    RetainedRecords<ScheduledDepartmentParticipant> targetPeople(m_production);
                    retainAdditionalCrewScheduledDepartmentParticipantsForScheduledDepartmentUUIDForDepartmentParticipantTitleUUID(
                        m_production, targetPeople.list(), target->scheduledDepartmentUUID(),
                        titleUUID);
                    for (const QString& participantUUID :
                         scheduledParticipantsByPerson(m_production, targetPeople.list()).keys()) {
                        present.insert(participantUUID);
                    }
                } else {
                    auto created = std::make_shared<ScheduledDepartmentAdditionalCrew>();
                    copyFromSchedledDepartmentAdditionalCrew(*created, *line);
                    // Set after the row copy, so that the new line ends up under the target's
                    // department whatever the copy took over.
                    created->setScheduledDepartmentUUID(target->scheduledDepartmentUUID());
                    if (!insert(created)) {
                        return false;
                    }
                }
                for (const auto& person : sourcePeople) {
                    const auto scheduled = getRecordForUUID<ScheduledParticipant>(
                        m_production, person->scheduledParticipantUUID());
                    // A person whose scheduled participant is not found passes this test, but
                    // placePerson then skips them without an error.
                    if (scheduled && present.contains(scheduled->participantUUID())) {
                        continue;
                    }
                    if (!placePerson(*target, *person, titleUUID)) {
                        return false;
                    }
                }
            }
        }
    }
    return true;
}

// The notes already under the target tell which source notes were copied before, through the
// origin each one names. With N1 and N2 on the source and a copy of N1 on the target, only N2 is
// copied, and a further run adds nothing. A note copied before is not updated when its source has
// changed since.
bool CopyRun::copyNotes(const QString& sourceEntityUUID, const QString& targetEntityUUID) {
    RetainedRecords<Note> sourceNotes(m_production);
    retainNotesForEntityUUID(m_production, sourceNotes.list(), sourceEntityUUID);
    if (sourceNotes.empty()) {
        return true;
    }
    RetainedRecords<Note> targetNotes(m_production);
    retainNotesForEntityUUID(m_production, targetNotes.list(), targetEntityUUID);
    QSet<QString> copied;
    for (const auto& note : targetNotes) {
        copied.insert(note->copiedFromNoteUUID());
    }
    for (const auto& note : sourceNotes) {
        if (copied.contains(note->noteUUID())) {
            continue;
        }
        auto copy = std::make_shared<Note>();
        copyFromNote(*copy, *note);
        // The check for earlier copies reads this origin, so a copy written without it would be
        // made again on the next run. The parent is set after the row copy as well, so that the
        // note hangs on the target.
        copy->setCopiedFromNoteUUID(note->noteUUID());
        copy->setEntityUUID(targetEntityUUID);
        if (!insert(copy)) {
            return false;
        }
    }
    return true;
}

// Copies the notes of each source parent to the first target parent of the same `matchKey`.
template <class P, class MatchKey, class Key>
bool copyNotesOfParents(CopyRun& run, const RecordList<P>& sources, const RecordList<P>& targets,
                        MatchKey matchKey, Key key) {
    // If the target day has two parents with the same match key, the first receives the notes. If
    // the source has two, the notes of both go to that one target. A source parent without a
    // counterpart is passed over and its notes are not copied.
    const auto firstTarget = firstByKey(targets, matchKey);
    for (const auto& source : sources) {
        const std::shared_ptr<P> target = firstTarget.value(matchKey(*source));
        if (target && !run.copyNotes(key(*source), key(*target))) {
            return false;
        }
    }
    return true;
}

// Gives the notes to one target row per department, the first, whereas additional-crew lines and
// items go to every target row of the department.
bool CopyRun::departmentalNotes() {
    return copyNotesOfParents(
        *this, m_sourceDepartments.list(), m_targetDepartments.list(), departmentOf,
        [](const ScheduledDepartment& d) { return d.scheduledDepartmentUUID(); });
}

// Matches the type 1 cast rows of both days by actor, since the rows themselves belong to one day
// each. Actors who are only on the source day are not added, and those only on the target keep
// their times. If an actor has several source rows, the first supplies the values; each target row
// of the actor takes them.
bool CopyRun::castTimes() {
    RetainedRecords<ScheduledActor> targetCast(m_production);
    RetainedRecords<ScheduledActor> sourceCast(m_production);
    retainScheduledActorsForStripBoardDayUUIDOfType(m_production, targetCast.list(),
                                                    m_target->stripBoardDayUUID(), 1);
    retainScheduledActorsForStripBoardDayUUIDOfType(m_production, sourceCast.list(),
                                                    m_source.stripBoardDayUUID(), 1);
    const auto sourceByActor =
        firstByKey(sourceCast.list(), [](const ScheduledActor& a) { return a.actorUUID(); });
    for (const auto& actor : targetCast) {
        if (const ScheduledActorPtr source = sourceByActor.value(actor->actorUUID())) {
            actor->setReportPickupLeaveUUID(source->reportPickupLeaveUUID());
            actor->setReportPickupLeaveTime(source->reportPickupLeaveTime());
            actor->setHairMakeupTime(source->hairMakeupTime());
            actor->setReadyTime(source->readyTime());
            actor->setStandInReportPickupUUID(source->standInReportPickupUUID());
            actor->setStandInTime(source->standInTime());
            actor->setPayRate(source->payRate());
            actor->setPayRatePerHours(source->payRatePerHours());
            actor->setNDBBreakfastFlag(source->nDBBreakfastFlag());
            actor->setRehearsalTime(source->rehearsalTime());
            if (!save(actor)) {
                return false;
            }
        }
    }
    return true;
}

// For each source extra whose type the target also has, copies the time groupings, moves the
// target's own actor placements into the copies that match the source, and then deletes the
// target's old groupings that are left without a placement. The order matters: a placement needs
// the key of a written grouping, and only after all moves is it known which old groupings are
// empty.
bool CopyRun::extrasTimeGroupings() {
    RetainedRecords<ScheduledExtra> targetExtras(m_production);
    RetainedRecords<ScheduledExtra> sourceExtras(m_production);
    retainScheduledExtrasForStripBoardDayUUID(m_production, targetExtras.list(),
                                              m_target->stripBoardDayUUID());
    retainScheduledExtrasForStripBoardDayUUID(m_production, sourceExtras.list(),
                                              m_source.stripBoardDayUUID());
    const auto firstTarget = firstByKey(targetExtras.list(), extraTypeOf);
    for (const auto& source : sourceExtras) {
        const ScheduledExtraPtr target = firstTarget.value(source->extraTypeUUID());
        if (!target) {
            continue;
        }
        RetainedRecords<ScheduledExtraTime> sourceTimes(m_production);
        retainScheduledExtraTimesForScheduledExtraUUID(m_production, sourceTimes.list(),
                                                       source->scheduledExtraUUID());
        // Read before a copy is inserted, so this list holds only the groupings the target had at
        // the start. The deletion at the end goes through it and therefore cannot touch a grouping
        // written in this run, not even one without actors.
        RetainedRecords<ScheduledExtraTime> existing(m_production);
        retainScheduledExtraTimesForScheduledExtraUUID(m_production, existing.list(),
                                                       target->scheduledExtraUUID());
        // The target's placements.
        RetainedRecords<ScheduledExtraScheduledActor> placements(m_production);
        for (const auto& time : existing) {
            RetainedRecords<ScheduledExtraScheduledActor> held(m_production);
            retainScheduledExtraScheduledActorsForScheduledExtraTimeUUID(
                m_production, held.list(), time->scheduledExtraTimeUUID());
            for (const auto& placement : held) {
                placements.list().push_back(placement);
            }
            held.list().clear();  // the uses pass to `placements`
        }
        // The target's first placement of each actor.
        QHash<QString, ScheduledExtraScheduledActorPtr> placementByActor;
        for (const auto& placement : placements) {
            // A placement names a cast row of its own day, so the two days meet only in the actor
            // behind that row. Here the target's placements are keyed by that actor; below, each
            // source placement is followed through its cast row to the same key. A placement whose
            // cast row is not found cannot be matched and stays where it is.
            if (const auto actor = getRecordForUUID<ScheduledActor>(
                    m_production, placement->scheduledActorUUID())) {
                insertFirst(placementByActor, actor->actorUUID(), placement);
            }
        }
        QSet<QString> copied;
        for (const auto& time : existing) {
            copied.insert(time->copiedFromScheduledExtraTimeUUID());
        }
        for (const auto& time : sourceTimes) {
            if (copied.contains(time->scheduledExtraTimeUUID())) {
                continue;
            }
            auto grouping = std::make_shared<ScheduledExtraTime>();
            // No origin is set here, so the check above for earlier copies depends on this row
            // copy to record the source's key.
            copyFromScheduledExtraTime(*grouping, *time);
            grouping->setScheduledExtraUUID(target->scheduledExtraUUID());
            // Placements move only into a grouping that was written.
            if (!insert(grouping)) {
                return false;
            }
            RetainedRecords<ScheduledExtraScheduledActor> sourcePlacements(m_production);
            retainScheduledExtraScheduledActorsForScheduledExtraTimeUUID(
                m_production, sourcePlacements.list(), time->scheduledExtraTimeUUID());
            for (const auto& sourcePlacement : sourcePlacements) {
                const auto sourceActor = getRecordForUUID<ScheduledActor>(
                    m_production, sourcePlacement->scheduledActorUUID());
                if (!sourceActor) {
                    continue;
                }
                // An actor placed on the source day but not among the target's placements is
                // skipped; no placement is created for them.
                if (const ScheduledExtraScheduledActorPtr placement =
                        placementByActor.value(sourceActor->actorUUID())) {
                    // The target's placement is moved, not duplicated, so the actor does not gain
                    // a second one. An actor who stands in two of the copied source groupings ends
                    // up in the later one, because the same placement is moved twice.
                    placement->setScheduledExtraTimeUUID(grouping->scheduledExtraTimeUUID());
                    if (!save(placement)) {
                        return false;
                    }
                }
            }
        }
        // The copied groupings replace every grouping the target had without a placed actor:
        // the regeneration's count of extras, one made by hand and an earlier copy alike, so
        // that the day does not ask for its extras twice.
        QSet<QString> stillHeld;
        // Reads the grouping keys after the moves, from the same records that were moved. Say the
        // target has G1 without actors and G2 with actor A, and the source has one grouping with
        // A. The copy C takes over A's placement, so only C is held, and both G1 and G2 are
        // deleted. If G2 also had an actor B whom the source does not place, G2 would stay with B.
        for (const auto& placement : placements) {
            stillHeld.insert(placement->scheduledExtraTimeUUID());
        }
        for (const auto& time : existing) {
            if (!stillHeld.contains(time->scheduledExtraTimeUUID())) {
                if (!m_work.softDelete(time)) {
                    return false;
                }
            }
        }
    }
    return true;
}

// Reads the extras of both days itself, so it works whether or not the time groupings are copied
// too. Notes go from an extra to the first target extra of the same type and pass through
// copyNotes, which leaves out those copied before.
bool CopyRun::extrasNotes() {
    RetainedRecords<ScheduledExtra> targetExtras(m_production);
    RetainedRecords<ScheduledExtra> sourceExtras(m_production);
    retainScheduledExtrasForStripBoardDayUUID(m_production, targetExtras.list(),
                                              m_target->stripBoardDayUUID());
    retainScheduledExtrasForStripBoardDayUUID(m_production, sourceExtras.list(),
                                              m_source.stripBoardDayUUID());
    return copyNotesOfParents(*this, sourceExtras.list(), targetExtras.list(), extraTypeOf,
                              [](const ScheduledExtra& e) { return e.scheduledExtraUUID(); });
}

// Carries the items whose source value is 2 to every target row of the same department. Each
// target row is checked by itself: if one of two rows already has a copy of an item, the other
// still receives its own.
bool CopyRun::specialEquipment() {
    for (const auto& source : m_sourceDepartments) {
        RetainedRecords<ScheduledDepartmentItem> sourceItems(m_production);
        retainScheduledDepartmentItemsForScheduledDepartmentUUID(m_production, sourceItems.list(),
                                                                 source->scheduledDepartmentUUID());
        for (const auto& target : m_targetDepartmentsByDepartment.value(source->departmentUUID())) {
            RetainedRecords<ScheduledDepartmentItem> targetItems(m_production);
            retainScheduledDepartmentItemsForScheduledDepartmentUUID(
                m_production, targetItems.list(), target->scheduledDepartmentUUID());
            QSet<QString> copied;
            for (const auto& item : targetItems) {
                copied.insert(item->copiedFromScheduledDepartmentItemUUID());
            }
            for (const auto& item : sourceItems) {
                if (item->source() != 2 || copied.contains(item->scheduledDepartmentItemUUID())) {
                    continue;
                }
                auto copy = std::make_shared<ScheduledDepartmentItem>();
                // The origin that the check above reads is not set in this function, so
                // copyFromScheduledDepartmentItem has to supply it, or a repeated copy would add
                // the item again. The department's key follows the copy so that the item belongs
                // to the target.
                copyFromScheduledDepartmentItem(*copy, *item);
                copy->setScheduledDepartmentUUID(target->scheduledDepartmentUUID());
                if (!insert(copy)) {
                    return false;
                }
            }
        }
    }
    return true;
}

bool CopyRun::headerInformation() {
    // Touched before the first setter because this is the cached day record that other readers
    // share: once it is changed in memory, a rollback of the file alone would leave the new values
    // in it.
    m_work.touch(m_target);
    m_target->setWeatherNotes(m_source.weatherNotes());
    m_target->setTemperatureHigh(m_source.temperatureHigh());
    m_target->setTemperatureLow(m_source.temperatureLow());
    // Sunrise and sunset are taken over as the source day has them and are not worked out anew for
    // the target's date.
    m_target->setSunrise(m_source.sunrise());
    m_target->setSunset(m_source.sunset());
    return save(m_target);
}

}  // namespace

// Ticks everything except the back footer notes and the front and back header notes, which keep
// the defaults of the struct. A choice added later has to be set here if it should be part of this
// preset.
CallSheetCopyChoice CallSheetCopyChoice::mostLocationsShared() {
    CallSheetCopyChoice choice;
    choice.crewCallTimeSettings = true;
    choice.castTimes = true;
    choice.attachments = true;
    choice.extrasNotes = true;
    choice.footerNotes = true;
    choice.specialEquipment = true;
    choice.departmentalNotes = true;
    choice.headerInformation = true;
    choice.transportationNotes = true;
    choice.onSiteNotes = true;
    choice.extrasTimeGroupings = true;
    choice.departmentalAdditionalCrew = true;
    return choice;
}

// Goes by the accounting day number within the same board, not by the calendar: day 5 gives day 4,
// however many dates lie between them. Numbers below 2 have no predecessor, so day 1 answers null
// without a query for day 0. The result can also be null when the lookup finds no such day.
StripBoardDayPtr callSheetCopySourceDay(Production& production, const StripBoardDay& target) {
    if (target.accountingDayNumber() < 2) {
        return nullptr;
    }
    return getStripBoardDayForStripBoardUUIDForAccountingDayNumber(
        production, target.stripBoardUUID(), target.accountingDayNumber() - 1);
}

// The division is a whole-number one and rounds down: with 5 locations 2 matches are enough for
// Most, with 4 locations 1 match is not. The test for zero matches is needed because a day without
// locations, or with just one, would otherwise pass the comparison with 0 matches.
CallSheetCopyAdvice callSheetCopyAdvice(qint64 targetLocations, qint64 matches) {
    const bool most =
        matches != 0 && (matches == targetLocations || matches >= targetLocations / 2);
    CallSheetCopyAdvice advice;
    if (most) {
        advice.share =
            matches == targetLocations ? CallSheetLocationShare::All : CallSheetLocationShare::Most;
        advice.ticks = CallSheetCopyChoice::mostLocationsShared();
    } else {
        // Too few matches: only the crew call times are ticked, and the share keeps its default.
        advice.ticks.crewCallTimeSettings = true;
    }
    return advice;
}

// Counts how many of the target's locations the source has too; further locations of the source
// play no part. With L1, L2, L3 on the target and L2, L3, L9 on the source there are 2 matches of
// 3, which callSheetCopyAdvice rates as Most. Without a source day both numbers stay 0, which
// gives the advice for too few matches.
CallSheetCopyAdvice callSheetCopyAdviceForDay(Production& production, const StripBoardDay& target,
                                              const StripBoardDay* source) {
    qint64 targetCount = 0;
    qint64 matches = 0;
    if (source) {
        RetainedRecords<Location> targetLocations(production);
        RetainedRecords<Location> sourceLocations(production);
        retainLocationsForStripBoardDayUUID(production, targetLocations.list(),
                                            target.stripBoardDayUUID());
        retainLocationsForStripBoardDayUUID(production, sourceLocations.list(),
                                            source->stripBoardDayUUID());
        targetCount = qint64(targetLocations.size());
        QSet<QString> sourceKeys;
        for (const auto& location : sourceLocations) {
            sourceKeys.insert(location->locationUUID());
        }
        for (const auto& location : targetLocations) {
            matches += sourceKeys.contains(location->locationUUID()) ? 1 : 0;
        }
    }
    return callSheetCopyAdvice(targetCount, matches);
}

CallSheetCopyResult copyCallSheetFromDayBefore(Production& production,
                                               const QString& stripBoardDayUUID,
                                               const CallSheetCopyChoice& choice,
                                               UnitOfWork& work) {
    // A target day that is not found answers NoDayBefore, the same as a day without a predecessor.
    // In both cases the unit has not been touched.
    const StripBoardDayPtr target = getRecordForUUID<StripBoardDay>(production, stripBoardDayUUID);
    const StripBoardDayPtr source = target ? callSheetCopySourceDay(production, *target) : nullptr;
    if (!source) {
        return CallSheetCopyResult::NoDayBefore;
    }
    // The run refers to the source day without sharing it; `source` is declared before it and so
    // outlives it.
    CopyRun run(production, work, target, *source);
    const QString from = source->stripBoardDayUUID();
    const QString& to = stripBoardDayUUID;
    // A choice that is not ticked counts as done, and the first failure keeps all later steps from
    // running. A unit that has already failed starts none. The steps of the run write through the
    // unit themselves, while the repository copies only answer true or false, so work.check passes
    // their outcome on to it. The last argument of the footer and header copies is 1 for the front
    // and 2 for the back.
    const bool written =
        work.ok() && (!choice.crewCallTimeSettings || run.crewCallTimeSettings()) &&
        (!choice.departmentalAdditionalCrew || run.additionalCrew()) &&
        (!choice.departmentalNotes || run.departmentalNotes()) &&
        (!choice.castTimes || run.castTimes()) &&
        (!choice.extrasTimeGroupings || run.extrasTimeGroupings()) &&
        (!choice.extrasNotes || run.extrasNotes()) &&
        (!choice.specialEquipment || run.specialEquipment()) &&
        (!choice.onSiteNotes ||
         work.check(copyCallSheetOnSiteNotesFromStripBoardDayUUID(production, from, to))) &&
        (!choice.transportationNotes ||
         work.check(copyCallSheetTransportationNotesFromStripBoardDayUUID(production, from, to))) &&
        (!choice.attachments ||
         work.check(copyCallSheetAttachmentsFromStripBoardDayUUID(production, from, to))) &&
        (!choice.headerInformation || run.headerInformation()) &&
        (!choice.footerNotes ||
         work.check(copyCallSheetFooterNotesFromStripBoardDayUUID(production, from, to, 1))) &&
        (!choice.footerNotesBack ||
         work.check(copyCallSheetFooterNotesFromStripBoardDayUUID(production, from, to, 2))) &&
        (!choice.headerNotesFront ||
         work.check(copyCallSheetHeaderNotesFromStripBoardDayUUID(production, from, to, 1))) &&
        (!choice.headerNotesBack ||
         work.check(copyCallSheetHeaderNotesFromStripBoardDayUUID(production, from, to, 2)));
    if (!written) {
        // Tells the unit as well, because the steps before the failed one have already written and
        // undoing them is left to the caller.
        work.check(false);
        return CallSheetCopyResult::WriteFailed;
    }
    // The event waits for the caller's commit. Copied therefore means that every chosen step was
    // written inside the unit, not yet that the file keeps it.
    work.emitAfterCommit(&CallSheetChanges::callSheetDayCopied, stripBoardDayUUID);
    return CallSheetCopyResult::Copied;
}

}  // namespace kestrin
