// What a transportation row of a shoot day (a ScheduledTransportation) does with the user's edits:
// the type picked or typed from the production's transportation types, a new type added on
// request, the time read, the description and notes (the caller saves the row), and who sees
// the delete button.
// The rows of the cast, crew and transportation tables go through here; the tables only paint.

#pragma once

#include "app/callsheet_panels/call_sheet_time_field.h"
#include "app/common/pick_list_model.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/scheduled_transportation.h"
#include "kestrin/records/transportation_type.h"

#include <QString>

namespace tarvo {

// Main thread only. Holds one use of each offered type until it goes.
class TransportationRowEdits {
public:
    explicit TransportationRowEdits(kestrin::Production& production);

    // Every live type of the production, in sort order.
    const kestrin::RecordList<kestrin::TransportationType>& types() const { return m_types.list(); }
    // The types as the type box offers them.
    PickListModel<kestrin::TransportationType>* typeList() { return &m_typeList; }
    // Reads the types again (a type added elsewhere).
    void refreshTypes();
    // The title of the row's type, "" for none or a type no longer listed.
    QString typeTitle(const kestrin::ScheduledTransportation& row) const;

    // The delete button: the file owner or a schedule owner of any unit.
    static bool mayDelete(kestrin::Production& production);

    // A type picked from the list: the row takes it. The edits here change the row in memory; the
    // caller saves it.
    void pickType(kestrin::ScheduledTransportation& row, int typeIndex);
    // A typed title: the listed type of that title ignoring case is picked; false when there is
    // none (the caller offers to add it) and nothing changes.
    bool pickTypeTitled(kestrin::ScheduledTransportation& row, const QString& title);
    // Adds the type, after the last one, and the row takes it. False, with nothing changed, when
    // the insert failed.
    bool addType(kestrin::ScheduledTransportation& row, const QString& title);

    // What a typed time did.
    enum class TimeEdit {
        Invalid,  // empty or unreadable: nothing is stored, the field shows the stored time
        Saved,    // taken; a person's line
        Moved,    // taken; a general line of the day, which its table places again by time
    };
    static TimeEdit setTime(kestrin::ScheduledTransportation& row, const QString& text);
    static void setDescription(kestrin::ScheduledTransportation& row, const QString& text);
    static void setNotes(kestrin::ScheduledTransportation& row, const QString& text);

private:
    kestrin::Production* m_production;
    kestrin::RetainedRecords<kestrin::TransportationType> m_types;
    PickListModel<kestrin::TransportationType> m_typeList{
        PickListMatch::IgnoringCase, PickListModel<kestrin::TransportationType>::First::Record};
};

}  // namespace tarvo
