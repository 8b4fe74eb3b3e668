// What a transportation row shows and does with the user's edits.

#include "app/callsheet_panels/transportation_row_edits.h"

#include "app/callsheet_panels/tr.h"
#include "kestrin/calendar/unit_role_queries.h"
#include "kestrin/callsheet/call_sheet_row_order.h"
#include "kestrin/daily_schedule/transportation_line_edits.h"
#include "kestrin/records/participant.h"

#include <QColor>

namespace tarvo {

namespace {

using LineField = kestrin::TransportationLineField;

}  // namespace

// Turns a transportation line's stored values into cell text and the user's text back into stored
// values. It holds the production's types, a pick list over them, and a map of typed titles that
// name no type, keyed by line. When edit cannot find a typed title in the list, it puts the title
// in the map and leaves the caller to ask the user and pass the reply to answerTypeOffer.
// typeTitle reads that map first, so a pending title shows until a later edit or an answer removes
// it.
TransportationRowEdits::TransportationRowEdits(kestrin::Production& production)
    : m_production(&production), m_types(production) {
    refreshTypes();
}

void TransportationRowEdits::refreshTypes() {
    m_types.release();
    m_types.retainAll();
    kestrin::sortRowsBySortOrder(m_types.list());
    // The records are sorted before the pick list gets them, so the type box offers them in sort
    // order.
    m_typeList.setRecords(&m_types.list());
}

QString TransportationRowEdits::typeTitle(const kestrin::ScheduledTransportation& row) const {
    // A pending title wins even over a stored type, so the cell shows what the user typed while
    // the offer is open.
    const auto typed = m_typedTitles.constFind(row.scheduledTransportationUUID());
    if (typed != m_typedTitles.constEnd()) {
        return *typed;
    }
    for (const auto& type : m_types) {
        // A row without a type must match nothing, so its empty key is not compared with the list.
        if (!row.transportationTypeUUID().isEmpty() &&
            type->transportationTypeUUID() == row.transportationTypeUUID()) {
            return type->title();
        }
    }
    return {};
}

QString TransportationRowEdits::shown(const kestrin::ScheduledTransportation& row,
                                      Field field) const {
    switch (field) {
        case Field::Type:
            return typeTitle(row);
        case Field::Time:
            return CallSheetTimeField::shownTime(row.time());
        case Field::Description:
            return row.description();
        case Field::Notes:
            return row.notes();
    }
    return {};
}

QVariant TransportationRowEdits::personCellData(const kestrin::ScheduledTransportation& row,
                                                Field field, int role) const {
    const QString text = shown(row, field);
    // Only type and notes have a placeholder; an empty time stays blank, and an empty description
    // still shows its prefix.
    const bool placeholder = text.isEmpty() && (field == Field::Type || field == Field::Notes);
    switch (role) {
        // The editor gets the bare text. The prefix and the placeholders belong to the display
        // role alone, or they would be stored as if the user had typed them.
        case Qt::EditRole:
            return text;
        case Qt::DisplayRole:
            if (field == Field::Description) {
                return callsheet_panels::Tr::tr("Transportation: %1").arg(text);
            }
            if (placeholder) {
                return field == Field::Type ? callsheet_panels::Tr::tr("Type")
                                            : callsheet_panels::Tr::tr("Notes");
            }
            return text;
        case Qt::ForegroundRole:
            return placeholder ? QVariant(QColor(Qt::gray)) : QVariant();
        default:
            return {};
    }
}

bool TransportationRowEdits::mayDelete(kestrin::Production& production) {
    const auto user = production.currentUser();
    if (!user) {
        return false;
    }
    // The owner flag decides without a role lookup; the roles are queried only for other users.
    return user->fileOwnerFlag() == 1 ||
           kestrin::participantUUIDHasRoleForUnitRoleType(production, user->participantUUID(),
                                                          kestrin::kUnitRoleScheduleOwner);
}

TransportationRowEdits::Edit TransportationRowEdits::edit(
    const kestrin::ScheduledTransportation& row, Field field, const QString& text) {
    const QString key = row.scheduledTransportationUUID();
    QString value = text;
    // Notes is the preset field, so the Notes case below has nothing to set and its text is stored
    // as typed.
    LineField lineField = LineField::Notes;
    switch (field) {
        case Field::Type: {
            // With a type "Van" in the list, "van" finds it too, and the type's key is stored
            // rather than the typed text.
            const auto type = m_typeList.recordForIndex(m_typeList.indexOfText(text));
            if (!type) {
                // Kept before returning, so that a redraw of the cell shows the typed title while
                // the user is being asked.
                m_typedTitles.insert(key, text);
                return Edit::TypeNotListed;
            }
            // A listed type replaces an earlier pending title, which would otherwise go on hiding
            // the new type in typeTitle.
            m_typedTitles.remove(key);
            value = type->transportationTypeUUID();
            lineField = LineField::Type;
            break;
        }
        case Field::Time: {
            const CallSheetTimeReading reading = CallSheetTimeField::read(text);
            // A line keeps a time: an empty text is refused like an unreadable one.
            if (!reading.isTime()) {
                return Edit::InvalidTime;
            }
            value = reading.stored;
            lineField = LineField::Time;
            break;
        }
        case Field::Description:
            lineField = LineField::Description;
            break;
        case Field::Notes:
            break;
    }
    switch (kestrin::setTransportationLineField(*m_production, key, lineField, value)) {
        case kestrin::TransportationLineEdit::Stored:
        case kestrin::TransportationLineEdit::Unchanged:
            // An unchanged value counts as taken. Moved needs both a time edit and a line with no
            // entity, and is reported even when the time was the same as before.
            return field == Field::Time && row.entityUUID().isEmpty() ? Edit::Moved : Edit::Stored;
        case kestrin::TransportationLineEdit::NotFound:
        case kestrin::TransportationLineEdit::Failed:
            break;
    }
    return Edit::Failed;
}

bool TransportationRowEdits::answerTypeOffer(const kestrin::ScheduledTransportation& row,
                                             const QString& title, bool yes) {
    const QString key = row.scheduledTransportationUUID();
    if (!yes) {
        // Dropping the pending title is enough to bring the stored type back, since typeTitle then
        // looks up the row's key again.
        if (!row.transportationTypeUUID().isEmpty()) {
            m_typedTitles.remove(key);
        }
        return true;
    }
    const auto type = kestrin::addTransportationTypeForLine(*m_production, key, title);
    // On a failed write the pending title stays in the map, so the cell keeps showing it.
    if (!type) {
        return false;
    }
    // From here the title has to come from the list, which is why the new type is appended below
    // before the cell is drawn again.
    m_typedTitles.remove(key);
    // The cache's use is the one this row's list holds.
    m_types.list().push_back(type);
    // The pick list was given this same list in refreshTypes, so it only has to be told that the
    // list has grown.
    m_typeList.reload();
    return true;
}

}  // namespace tarvo
