// The single-row deletes the crew pane confirms: a note of a scheduled department or of an
// additional-crew line, and a person's transport line (a crew member's, or on the cast pane an
// actor's). Each soft-deletes the live record of the key under a delete group of its own in one
// unit of work, drops it from the cache and, after commit, announces it
// (CrewCallChanges::crewPaneRowDeleted) with the key of the record it hung on.

#pragma once

#include "kestrin/core/production.h"

#include <QString>

namespace kestrin {

enum class CrewPaneRowDelete {
    Deleted,   // written and announced
    NotFound,  // no live record has the key: nothing written
    Failed,    // a write failed: the unit rolled back
};

CrewPaneRowDelete deleteCrewPaneNote(Production& production, const QString& noteUUID);
CrewPaneRowDelete deleteCrewPaneTransportation(Production& production,
                                               const QString& scheduledTransportationUUID);

}  // namespace kestrin
