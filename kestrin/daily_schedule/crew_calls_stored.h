// What the crew call edits answer, and the one way they save their changed records and announce
// them (CrewCallChanges::crewCallsStored) after the unit of work commits.

#pragma once

#include "kestrin/core/record.h"
#include "kestrin/core/unit_of_work.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace kestrin {

enum class CrewCallEdit {
    Stored,     // written and announced
    Unchanged,  // the value was stored already: nothing written
    NotFound,   // no live record of that key on a live day
    Refused,    // the value or the drop is not allowed: nothing written
    Failed,     // a write failed: the unit rolled back
};

// Whether a text may be stored as a crew time: "HH:mm:ss" or "" (no time).
bool isCrewTimeText(const QString& time);

// Saves the changed records in the unit and, once it commits, names them with the day; Unchanged
// (the unit rolled back) when nothing changed.
CrewCallEdit saveAndAnnounceCrewCalls(UnitOfWork& work, const std::vector<RecordPtr>& changed,
                                      const QString& dayUUID, const QStringList& calls,
                                      const QStringList& lines = {},
                                      const QStringList& departments = {});

}  // namespace kestrin
