// The department and title a participant is shown with: its own (the above-the-line people carry
// them on their record) or those of its first unit membership (the main unit's memberships after
// all others), and the order of crew lists by department, title, call-sheet order and name.
// Nothing here stores anything; a missing department, title or membership leaves a text empty
// or none, as each says.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/unit_participant.h"

#include <QString>
#include <optional>

namespace kestrin {

// The participant's first live membership after sorting by unit; null when it has none.
UnitParticipantPtr firstUnitParticipantFound(Production& production,
                                             const QString& participantUUID);

// The Title of the participant's own department: empty without one, none when it is not found.
std::optional<QString> departmentTitle(Production& production, const Participant& participant);
// The Title of the title of its main-unit membership in its own department; none when there is no
// such membership or title.
std::optional<QString> titleInMainUnit(Production& production, const Participant& participant);
// The Title of the first membership's department; empty when there is none or it is not found.
QString departmentTitleInFirstUnitFound(Production& production, const Participant& participant);
// The Title of the first membership's title: empty when there is no membership, none when its
// title is not found.
std::optional<QString> titleInFirstUnitFound(Production& production,
                                             const Participant& participant);
// The texts a crew row shows, from one read of the memberships: the first membership's department
// Title, else the participant's own department's; the first membership's title, else the
// participant's own title.
struct UnitOrParticipantTitles {
    QString department;
    QString title;
};
UnitOrParticipantTitles titlesForUnitOrParticipant(Production& production,
                                                   const Participant& participant);

// By the own departments' SortOrder, then the own titles' SortOrder (a missing one counts 0), then
// CallSheetSortOrder, then sortParticipantByLastNameFirstName. -1, 0 or 1; the participants'
// production answers the look-ups.
int sortParticipantsBySortOrderLastNameFirstName(const Participant& receiver,
                                                 const Participant& other);
void sortParticipantListBySortOrderLastNameFirstName(RecordList<Participant>& participants);

}  // namespace kestrin
