// The edits of a shoot day's transport line made in its row.

#include "kestrin/daily_schedule/transportation_line_edits.h"

#include "kestrin/core/repository.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/crew/live_records.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/daily_schedule/transportation_type_repository.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/scheduled_department_participant.h"
#include "kestrin/records/scheduled_participant.h"

namespace kestrin {

namespace {

// The value the field holds now.
QString valueOf(const ScheduledTransportation& line, TransportationLineField field) {
    // There is no default case, so a compiler that checks switches over enums can point at a new
    // field left out here. The return after the switch covers only a value that is none of the
    // enumerators.
    switch (field) {
        case TransportationLineField::Type:
            return line.transportationTypeUUID();
        case TransportationLineField::Time:
            return line.time();
        case TransportationLineField::Description:
            return line.description();
        case TransportationLineField::Notes:
            return line.notes();
    }
    return {};
}

// Each field has to reach the same property here as in valueOf. setTransportationLineField
// compares through valueOf and writes through this, so a mismatch would report Unchanged or Stored
// for the wrong property.
void setValue(ScheduledTransportation& line, TransportationLineField field, const QString& value) {
    switch (field) {
        case TransportationLineField::Type:
            line.setTransportationTypeUUID(value);
            return;
        case TransportationLineField::Time:
            line.setTime(value);
            return;
        case TransportationLineField::Description:
            line.setDescription(value);
            return;
        case TransportationLineField::Notes:
            line.setNotes(value);
            return;
    }
}

}  // namespace

// Both keys are checked and the present value compared before a unit of work exists, so NotFound
// and Unchanged cost no write. Only a real change gets as far as the unit.
TransportationLineEdit setTransportationLineField(Production& production,
                                                  const QString& scheduledTransportationUUID,
                                                  TransportationLineField field,
                                                  const QString& value) {
    const auto line =
        liveRecordForUUID<ScheduledTransportation>(production, scheduledTransportationUUID);
    // An empty value is judged by field. For Type, "" passes without a look-up and leaves the line
    // with no type; for Time, "" makes the whole test false, and the edit ends as NotFound; for
    // Description and Notes, any text passes, "" included.
    const bool valueIsKnown = (field != TransportationLineField::Type || value.isEmpty() ||
                               liveRecordForUUID<TransportationType>(production, value)) &&
                              (field != TransportationLineField::Time || !value.isEmpty());
    if (!line || !valueIsKnown) {
        return TransportationLineEdit::NotFound;
    }
    // QString treats a null and an empty string as equal, so clearing a field that was never set
    // counts as Unchanged.
    if (valueOf(*line, field) == value) {
        return TransportationLineEdit::Unchanged;
    }
    UnitOfWork work(production);
    // The line joins the unit before its value changes, so that a rollback has the state from
    // before the edit to go back to. Keep touch ahead of setValue.
    work.touch(line);
    setValue(*line, field, value);
    if (!work.save(line) || !work.commit()) {
        work.rollback();
        return TransportationLineEdit::Failed;
    }
    return TransportationLineEdit::Stored;
}

// The new type and the line's use of it are stored together or not at all: a failure at either
// write rolls the unit back, so no type is left behind that the line did not take.
TransportationTypePtr addTransportationTypeForLine(Production& production,
                                                   const QString& scheduledTransportationUUID,
                                                   const QString& title) {
    const auto line =
        liveRecordForUUID<ScheduledTransportation>(production, scheduledTransportationUUID);
    if (!line) {
        return nullptr;
    }
    auto type = std::make_shared<TransportationType>();
    type->setTitle(title);
    type->setProductionUUID(production.productionUUID());
    // Only live types count. With live orders 1, 2 and 5 the new type gets 6, and gaps are not
    // filled; the place of a deleted last type is given out again.
    type->setSortOrder(maxTransportationSortOrder(production) + 1);
    UnitOfWork work(production);
    // The type goes in before the line takes its key, so the line is never saved naming a type
    // that has no row.
    if (!work.insert(type)) {
        work.rollback();
        return nullptr;
    }
    work.touch(line);
    line->setTransportationTypeUUID(type->transportationTypeUUID());
    if (!work.save(line) || !work.commit()) {
        work.rollback();
        return nullptr;
    }
    // The type enters the cache only after the commit. Added earlier, it would stay there after a
    // rollback without a row behind it.
    addInsertedRecord(production, type);
    return type;
}

// Neither the entity's key nor the day's is looked up here, so a caller has to pass keys it has
// checked, as addCrewMemberTransportation does.
ScheduledTransportationPtr insertPersonTransportation(Production& production,
                                                      const QString& entityUUID,
                                                      const QString& stripBoardDayUUID,
                                                      const QString& time,
                                                      const QString& description) {
    auto line = std::make_shared<ScheduledTransportation>();
    line->setEntityUUID(entityUUID);
    line->setStripBoardDayUUID(stripBoardDayUUID);
    line->setTime(time);
    line->setDescription(description);
    UnitOfWork work(production);
    if (!work.insert(line) || !work.commit()) {
        work.rollback();
        return nullptr;
    }
    addInsertedRecord(production, line);
    return line;
}

ScheduledTransportationPtr addCrewMemberTransportation(
    Production& production, const QString& scheduledDepartmentParticipantUUID) {
    const auto member = liveRecordForUUID<ScheduledDepartmentParticipant>(
        production, scheduledDepartmentParticipantUUID);
    // The day is not on the assignment itself but on the call it belongs to, so two records are
    // followed. A missing assignment gives a null call, and the one test below covers both cases.
    const auto call = member ? liveRecordForUUID<ScheduledParticipant>(
                                   production, member->scheduledParticipantUUID())
                             : nullptr;
    if (!call) {
        return nullptr;
    }
    // The person only supplies the name. When none is found the line is still added, described "PU
    // - " with nothing after it.
    const auto person = getRecordForUUID<Participant>(production, call->participantUUID());
    // The line hangs on the assignment's key, not on the participant's, while the day comes from
    // the call. It starts without a time; setTransportationLineField can give it one later.
    return insertPersonTransportation(
        production, scheduledDepartmentParticipantUUID, call->stripBoardDayUUID(), QString(),
        QStringLiteral("PU - %1").arg(person ? fullName(*person) : QString()));
}

}  // namespace kestrin
