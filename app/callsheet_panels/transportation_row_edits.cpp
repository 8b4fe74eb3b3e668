// What a transportation row does with the user's edits.

#include "app/callsheet_panels/transportation_row_edits.h"

#include "kestrin/calendar/unit_role_queries.h"
#include "kestrin/callsheet/call_sheet_row_order.h"
#include "kestrin/daily_schedule/transportation_type_repository.h"
#include "kestrin/records/participant.h"

namespace tarvo {

TransportationRowEdits::TransportationRowEdits(kestrin::Production& production)
    : m_production(&production), m_types(production) {
    refreshTypes();
}

void TransportationRowEdits::refreshTypes() {
    m_types.release();
    m_types.retainAll();
    kestrin::sortRowsBySortOrder(m_types.list());
    m_typeList.setRecords(&m_types.list());
}

QString TransportationRowEdits::typeTitle(const kestrin::ScheduledTransportation& row) const {
    for (const auto& type : m_types) {
        if (!row.transportationTypeUUID().isEmpty() &&
            type->transportationTypeUUID() == row.transportationTypeUUID()) {
            return type->title();
        }
    }
    return {};
}

bool TransportationRowEdits::mayDelete(kestrin::Production& production) {
    const auto user = production.currentUser();
    if (!user) {
        return false;
    }
    return user->fileOwnerFlag() == 1 ||
           kestrin::participantUUIDHasRoleForUnitRoleType(production, user->participantUUID(),
                                                          kestrin::kUnitRoleScheduleOwner);
}

void TransportationRowEdits::pickType(kestrin::ScheduledTransportation& row, int typeIndex) {
    if (typeIndex < 0 || typeIndex >= static_cast<int>(m_types.size())) {
        return;
    }
    row.setTransportationTypeUUID(
        m_types[static_cast<size_t>(typeIndex)]->transportationTypeUUID());
}

bool TransportationRowEdits::pickTypeTitled(kestrin::ScheduledTransportation& row,
                                            const QString& title) {
    const int index = m_typeList.indexOfText(title);
    if (index < 0) {
        return false;
    }
    pickType(row, index);
    return true;
}

bool TransportationRowEdits::addType(kestrin::ScheduledTransportation& row, const QString& title) {
    auto type = std::make_shared<kestrin::TransportationType>();
    type->setTitle(title);
    type->setProductionUUID(m_production->productionUUID());
    type->setSortOrder(kestrin::maxTransportationSortOrder(*m_production) + 1);
    if (!type->insertIntoDatabase(*m_production, true)) {
        return false;
    }
    // The cache's use is the one this row's list holds.
    kestrin::addInsertedRecord(*m_production, type);
    m_types.list().push_back(type);
    m_typeList.reload();
    pickType(row, static_cast<int>(m_types.size()) - 1);
    return true;
}

TransportationRowEdits::TimeEdit TransportationRowEdits::setTime(
    kestrin::ScheduledTransportation& row, const QString& text) {
    const CallSheetTimeReading reading = CallSheetTimeField::read(text);
    // A line keeps a time: an empty text is refused like an unreadable one.
    if (!reading.isTime()) {
        return TimeEdit::Invalid;
    }
    if (reading.stored != row.time()) {
        row.setTime(reading.stored);
    }
    return row.entityUUID().isEmpty() ? TimeEdit::Moved : TimeEdit::Saved;
}

void TransportationRowEdits::setDescription(kestrin::ScheduledTransportation& row,
                                            const QString& text) {
    row.setDescription(text);
}

void TransportationRowEdits::setNotes(kestrin::ScheduledTransportation& row, const QString& text) {
    row.setNotes(text);
}

}  // namespace tarvo
