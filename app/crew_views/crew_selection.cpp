/*
 * Builds the list of people to pick from and holds the choices made for each. The entries are
 * shared objects: m_productionEntries and m_savedEntries keep the full sets, and m_shown is a
 * filtered, sorted view of the same objects, so a choice made on a row survives a search that
 * hides it. The constructor fills the production set, setIncludeSaved() the saved one, and
 * refreshList() rebuilds m_shown from both. Role clicks start from rowRoles(), so the state that
 * is stored is the one the user saw.
 */
#include "app/crew_views/crew_selection.h"

#include "app/crew_views/crew_rights.h"
#include "app/crew_views/tr.h"
#include "kestrin/calendar/unit_role_queries.h"
#include "kestrin/core/master_data.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/production.h"
#include "kestrin/core/search_text.h"
#include "kestrin/crew/department_participant_title_record.h"
#include "kestrin/crew/department_participant_title_repository.h"
#include "kestrin/crew/department_repository.h"
#include "kestrin/crew/master_participant_repository.h"
#include "kestrin/crew/participant_record.h"

#include <QCoreApplication>
#include <QSet>

namespace tarvo {

namespace {

using crew_views::Tr;

// A text of the row's person, read from its participant or its saved participant; empty for an
// entry of neither source.
template <typename Read>
QString personText(const SelectParticipantForUnit& entry, Read read) {
    // Source and pointer must agree, so an entry marked as a production participant whose pointer
    // is null gives an empty text instead of a null dereference. `read` is compiled for both
    // record types, which is why callers pass generic lambdas and why both types must offer the
    // getter used.
    if (entry.participantSource == SelectParticipantForUnit::kProductionParticipant &&
        entry.participant) {
        return read(*entry.participant);
    }
    if (entry.participantSource == SelectParticipantForUnit::kSavedParticipant &&
        entry.masterParticipant) {
        return read(*entry.masterParticipant);
    }
    return QString();
}

}  // namespace

// Can't go through personText(), because the two record types name their key getters differently.
// setIncludeSaved() compares the two kinds of key with each other to find people who are in both
// places.
QString SelectParticipantForUnit::participantUUID() const {
    if (participantSource == kProductionParticipant && participant) {
        return participant->participantUUID();
    }
    if (participantSource == kSavedParticipant && masterParticipant) {
        return masterParticipant->masterParticipantUUID();
    }
    return QString();
}

QString SelectParticipantForUnit::firstName() const {
    return personText(*this, [](const auto& person) { return person.firstName(); });
}

QString SelectParticipantForUnit::lastName() const {
    return personText(*this, [](const auto& person) { return person.lastName(); });
}

QString SelectParticipantForUnit::address1() const {
    return personText(*this, [](const auto& person) { return person.address1(); });
}

QString SelectParticipantForUnit::cityStateCountry() const {
    // The kestrin:: prefix is needed: inside this method the plain name would find the member
    // itself, which takes no argument.
    return personText(*this, [](const auto& person) { return kestrin::cityStateCountry(person); });
}

QString SelectParticipantForUnit::emailAddress() const {
    return personText(*this, [](const auto& person) { return person.emailAddress(); });
}

QString SelectParticipantForUnit::phone() const {
    return personText(*this, [](const auto& person) { return person.phone(); });
}

QString SelectParticipantForUnit::fullName() const {
    return kestrin::fullNameFromNames(firstName(), lastName());
}

int sortSelectParticipantForUnitByLastNameFirstName(const SelectParticipantForUnit& receiver,
                                                    const SelectParticipantForUnit& other) {
    // A non-zero result on the last names decides at once. For "Lee, Ann" and "lee, Bob" the last
    // names compare as 0, so the first names decide and Ann comes first.
    if (const int byLast = kestrin::compareCaseInsensitive(receiver.lastName(), other.lastName())) {
        return byLast;
    }
    return kestrin::compareCaseInsensitive(receiver.firstName(), other.firstName());
}

UnitCrewSelection::UnitCrewSelection(kestrin::Production& production,
                                     kestrin::MasterData* masterData, const QString& unitUUID,
                                     const QString& defaultDepartmentUUID,
                                     kestrin::DepartmentParticipantTitlePtr additionalCrewTitle)
    : m_production(production),
      m_masterData(masterData),
      m_unitUUID(unitUUID),
      m_defaultDepartmentUUID(defaultDepartmentUUID),
      m_additionalCrewTitle(std::move(additionalCrewTitle)) {
    {
        // The inner block ends the life of the retaining helper as soon as its list has been
        // assigned to m_departments, which is then sorted on its own.
        kestrin::RetainedRecords<kestrin::Department> departments(production);
        departments.retainAll();
        m_departments = departments.list();
    }
    kestrin::sortWithComparison(
        m_departments, static_cast<int (*)(const kestrin::Department&, const kestrin::Department&)>(
                           kestrin::sortBySortOrder));
    kestrin::RetainedRecords<kestrin::Participant> participants(production);
    participants.retainAll();
    for (const auto& participant : participants) {
        // newEntry() reads the unit, default department and title members, so these must be set
        // before this loop; the initialiser list sees to that.
        auto entry = newEntry(SelectParticipantForUnit::kProductionParticipant);
        entry->participant = participant;
        m_productionEntries.push_back(entry);
    }
    refreshList();
}

// Gives the defaults of a row: not picked, added to strips, participant box ticked. The caller
// must still set the pointer that matches `source`; until then the entry's key and name texts are
// empty.
SelectParticipantForUnitPtr UnitCrewSelection::newEntry(int source) const {
    auto entry = std::make_shared<SelectParticipantForUnit>();
    entry->participantSource = source;
    entry->unitUUID = m_unitUUID;
    entry->departmentUUID = m_defaultDepartmentUUID;
    entry->addAsStripsParticipant = true;
    entry->roles.setChecked(RoleBox::Participant, true);
    // In additional-crew mode the title's own department replaces the default one, so that
    // department and title form a matching pair.
    if (m_additionalCrewTitle) {
        entry->departmentUUID = m_additionalCrewTitle->departmentUUID();
        entry->titleUUID = m_additionalCrewTitle->departmentParticipantTitleUUID();
    }
    return entry;
}

bool UnitCrewSelection::applySearchText(const QString& text) {
    // The text is compared as typed, before kestrin::searchText() has worked on it. An unchanged
    // text leaves m_shown and its row numbers as they were.
    if (text == m_searchText) {
        return false;
    }
    m_searchText = text;
    refreshList();
    return true;
}

void UnitCrewSelection::setIncludeSaved(bool include) {
    m_includeSaved = include;
    // The old saved entries go in both directions, so opening the lock again starts with fresh
    // default choices. Without master data the flag is still set, but no saved people are listed.
    m_savedEntries.clear();
    if (include && m_masterData) {
        // Keeps a person from being listed twice. With production keys A and B and saved keys B
        // and C, just C gets a saved entry. People added through addEntry() count as production
        // entries here.
        QSet<QString> inProduction;
        for (const auto& entry : m_productionEntries) {
            inProduction.insert(entry->participantUUID());
        }
        kestrin::RetainedRecords<kestrin::MasterParticipant> saved(*m_masterData);
        saved.retainAll();
        for (const auto& master : saved) {
            if (inProduction.contains(master->masterParticipantUUID())) {
                continue;
            }
            auto entry = newEntry(SelectParticipantForUnit::kSavedParticipant);
            entry->masterParticipant = master;
            m_savedEntries.push_back(entry);
        }
    }
    refreshList();
}

// Rebuilds the view from the full sets, so row numbers taken before the call may point to other
// people afterwards. The entries themselves aren't touched.
void UnitCrewSelection::refreshList() {
    m_shown.clear();
    const QString search = kestrin::searchText(m_searchText);
    const auto add = [&](const std::vector<SelectParticipantForUnitPtr>& entries) {
        for (const auto& entry : entries) {
            // The search looks at the full name alone; an e-mail address or city doesn't match.
            if (kestrin::searchTextFound(entry->fullName(), search)) {
                m_shown.push_back(entry);
            }
        }
    };
    add(m_productionEntries);
    if (m_includeSaved) {
        add(m_savedEntries);
    }
    // Sorting after both sets are in mixes saved and production people by name instead of leaving
    // them in two blocks.
    kestrin::sortWithComparison(m_shown, &sortSelectParticipantForUnitByLastNameFirstName);
}

// Searches the shown rows, so a person hidden by the search gives -1 although the entry still
// exists.
int UnitCrewSelection::rowOfParticipantUUID(const QString& uuid) const {
    for (size_t row = 0; row < m_shown.size(); ++row) {
        if (m_shown[row]->participantUUID() == uuid) {
            return static_cast<int>(row);
        }
    }
    return -1;
}

bool UnitCrewSelection::departmentBoxEnabled() const {
    const CrewRights rights(m_production);
    return rights.hasFileOwnerFlag() || rights.managesUnitCrew(m_unitUUID);
}

// Works on a copy and leaves the entry as it is, which makes it fit for drawing a row;
// roleClicked() is the method that stores a result.
RoleSelection UnitCrewSelection::rowRoles(const SelectParticipantForUnit& entry) const {
    RoleSelection roles = entry.roles;
    const CrewRights rights(m_production);
    // The tick must be set before configure(), so that the role rules work on the boxes with the
    // participant box already on.
    if (!rights.hasFileOwnerFlag() &&
        rights.holdsRoleInUnit(entry.unitUUID, kestrin::kUnitRoleDepartmentHead)) {
        roles.setChecked(RoleBox::Participant, true);
    }
    roles.configure(roleStandingForCurrentUser(m_production, entry.unitUUID));
    return roles;
}

void UnitCrewSelection::roleClicked(SelectParticipantForUnit& entry, RoleBox box,
                                    bool checked) const {
    RoleSelection roles = rowRoles(entry);
    // A click on a disabled box changes nothing, not even the ticks that rowRoles() added to the
    // copy.
    if (!roles.isEnabled(box)) {
        return;
    }
    roles.setChecked(box, checked);
    // The rules run a second time because the click may change which boxes go together. What is
    // stored is the whole result, including a participant tick that rowRoles() had set.
    roles.configure(roleStandingForCurrentUser(m_production, entry.unitUUID));
    entry.roles = roles;
}

kestrin::RecordList<kestrin::DepartmentParticipantTitle> UnitCrewSelection::titlesOfDepartment(
    const QString& departmentUUID) const {
    kestrin::RetainedRecords<kestrin::DepartmentParticipantTitle> titles(m_production);
    kestrin::retainBelowTheLineDepartmentParticipantTitlesForDepartmentUUID(
        m_production, titles.list(), departmentUUID);
    // Sorts a copy, leaving the retained list in its own order. The titles are fetched on each
    // call, so callers that ask per table cell pay for it each time.
    kestrin::RecordList<kestrin::DepartmentParticipantTitle> sorted = titles.list();
    kestrin::sortDepartmentParticipantTitlesBySortOrder(sorted);
    return sorted;
}

void UnitCrewSelection::chooseDepartment(SelectParticipantForUnit& entry,
                                         const QString& departmentUUID) const {
    // Choosing the department already set keeps the title. A real change drops it, since the old
    // title belongs to the other department, and a picked row then fails validate() until a new
    // title is chosen.
    if (entry.departmentUUID != departmentUUID) {
        entry.titleUUID.clear();
    }
    entry.departmentUUID = departmentUUID;
}

void UnitCrewSelection::chooseTitle(SelectParticipantForUnit& entry,
                                    const QString& titleUUID) const {
    entry.titleUUID = titleUUID;
}

SelectParticipantForUnitPtr UnitCrewSelection::addEntry(SelectParticipantForUnitPtr entry) {
    // The entry goes into both lists: the full set makes it survive the next refreshList(), where
    // the search applies to it again, and m_shown makes it visible now, even if its name doesn't
    // match. The sort is needed because push_back() puts it last.
    m_productionEntries.push_back(entry);
    m_shown.push_back(entry);
    kestrin::sortWithComparison(m_shown, &sortSelectParticipantForUnitByLastNameFirstName);
    return entry;
}

// Makes the entry but doesn't list it; that takes a call of addEntry().
SelectParticipantForUnitPtr UnitCrewSelection::entryForNewMember(
    const kestrin::ParticipantPtr& participant, const QString& departmentUUID,
    const QString& titleUUID, const RoleSelection& roles) const {
    auto entry = newEntry(SelectParticipantForUnit::kProductionParticipant);
    entry->participant = participant;
    entry->departmentUUID = departmentUUID;
    entry->titleUUID = titleUUID;
    // The editor's six flags; the reviewer box starts off.
    entry->roles = RoleSelection(false);
    // Just the ticks are carried over; which boxes are enabled is worked out by rowRoles() when
    // the row is shown.
    for (const RoleBox box :
         {RoleBox::Participant, RoleBox::DepartmentHead, RoleBox::ScheduleOwner,
          RoleBox::PaperworkPA, RoleBox::StripboardApprover, RoleBox::CallSheetApprover}) {
        entry->roles.setChecked(box, roles.isChecked(box));
    }
    entry->selected = true;
    return entry;
}

SelectParticipantForUnitPtr UnitCrewSelection::entryForNewParticipant(
    const kestrin::ParticipantPtr& participant) const {
    // Department and title stay as newEntry() set them, from the additional-crew title when there
    // is one. The roles and the strips flag are turned back off below because newEntry() switches
    // them on.
    auto entry = newEntry(SelectParticipantForUnit::kProductionParticipant);
    entry->participant = participant;
    entry->roles = RoleSelection(false);
    entry->addAsStripsParticipant = false;
    entry->selected = true;
    return entry;
}

// Checks run in a fixed order and the first failure ends the walk, so the user gets one message at
// a time. If row 0 isn't picked and row 1 is a picked saved person with a department but no title,
// the result is row 1 with the title message. The row counts in m_shown, which lets the caller
// point at the row in the list.
std::optional<UnitCrewSelection::Problem> UnitCrewSelection::validate() const {
    if (selectingForAdditionalCrew()) {
        return std::nullopt;
    }
    for (size_t row = 0; row < m_shown.size(); ++row) {
        const SelectParticipantForUnit& entry = *m_shown[row];
        if (!entry.selected) {
            continue;
        }
        const int index = static_cast<int>(row);
        // Saved people skip this query, as they have no membership in the production yet. The same
        // person may be picked again with another department or title, because all three must
        // match.
        if (entry.participantSource == SelectParticipantForUnit::kProductionParticipant &&
            kestrin::participantUUIDIsParticipantInUnitUUIDInDepartmentUUIDWithTitle(
                m_production, entry.participantUUID(), m_unitUUID, entry.departmentUUID,
                entry.titleUUID)) {
            return Problem{index,
                           Tr::tr("This person is already in the selected department with that "
                                  "title for this unit."),
                           false};
        }
        if (entry.departmentUUID.isEmpty()) {
            return Problem{index, Tr::tr("Be sure to select the Department for all selected crew."),
                           false};
        }
        if (entry.titleUUID.isEmpty()) {
            return Problem{index, Tr::tr("Be sure to select the Title for all selected crew."),
                           false};
        }
        if (!entry.roles.anyRoleChecked()) {
            return Problem{index, Tr::tr("Be sure to select the Role for all selected crew."),
                           true};
        }
    }
    return std::nullopt;
}

}  // namespace tarvo
