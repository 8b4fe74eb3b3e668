// What the crew selection sheet decides, kept apart from its widgets: one entry per person of the
// production (and, once the lock is opened, per saved participant not yet in it) with the
// department, title, roles and strip choice the user gives it; the name search; the role rules of
// a row; new people made in an editor; and the checks of Save. Nothing here writes to a database.

#pragma once

#include "app/crew_views/role_selection.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/department.h"
#include "kestrin/records/department_participant_title.h"
#include "kestrin/records/master_participant.h"
#include "kestrin/records/participant.h"

#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace kestrin {
class MasterData;
class Production;
}  // namespace kestrin

namespace tarvo {

// The choices of one listed person.
struct SelectParticipantForUnit {
    static constexpr int kProductionParticipant = 1;
    static constexpr int kSavedParticipant = 2;

    int participantSource = 0;
    kestrin::ParticipantPtr participant;              // source 1
    kestrin::MasterParticipantPtr masterParticipant;  // source 2
    bool selected = false;
    bool addAsStripsParticipant = false;
    QString unitUUID;
    QString departmentUUID;
    QString titleUUID;
    // The seven role flags (no file-owner box).
    RoleSelection roles{false};

    QString participantUUID() const;
    QString firstName() const;
    QString lastName() const;
    QString fullName() const;
    // The lines of the row's labels: first address line, "City, State, Country", e-mail, phone.
    QString address1() const;
    QString cityStateCountry() const;
    QString emailAddress() const;
    QString phone() const;
};
using SelectParticipantForUnitPtr = std::shared_ptr<SelectParticipantForUnit>;

// Last name, then first name, without regard to case; an entry of neither source counts as
// having empty names. Negative, 0 or positive.
int sortSelectParticipantForUnitByLastNameFirstName(const SelectParticipantForUnit& receiver,
                                                    const SelectParticipantForUnit& other);

// Main thread only; the production outlives the selection.
class UnitCrewSelection {
public:
    // Outside additional-crew mode `unitUUID` is the unit crew is picked for; in additional-crew
    // mode `additionalCrewTitle` is the department title people are picked for.
    UnitCrewSelection(kestrin::Production& production, kestrin::MasterData* masterData,
                      const QString& unitUUID, const QString& defaultDepartmentUUID,
                      kestrin::DepartmentParticipantTitlePtr additionalCrewTitle = nullptr);

    bool selectingForAdditionalCrew() const { return m_additionalCrewTitle != nullptr; }
    const kestrin::DepartmentParticipantTitlePtr& additionalCrewTitle() const {
        return m_additionalCrewTitle;
    }
    const QString& unitUUID() const { return m_unitUUID; }

    // The search applies when its text differs from the last applied one; gives whether the list
    // was rebuilt.
    bool applySearchText(const QString& text);
    // The lock: opening lists the saved participants not yet in the production, closing drops
    // them with their choices.
    void setIncludeSaved(bool include);
    bool includeSaved() const { return m_includeSaved; }
    void refreshList();
    const std::vector<SelectParticipantForUnitPtr>& participants() const { return m_shown; }
    int rowOfParticipantUUID(const QString& uuid) const;

    // --- a row's controls ---------------------------------------------------------------------
    // The department box: the file owner, or a schedule owner or paperwork PA of the unit.
    bool departmentBoxEnabled() const;
    // The role boxes as the row shows them: the entry's flags (a department head of the unit who
    // is not the file owner sees the participant box ticked), after the role rules.
    RoleSelection rowRoles(const SelectParticipantForUnit& entry) const;
    // A click on a role box: the rules run, then the entry takes the boxes' states.
    void roleClicked(SelectParticipantForUnit& entry, RoleBox box, bool checked) const;
    // Every department by SortOrder, and a department's below-the-line titles by SortOrder.
    const kestrin::RecordList<kestrin::Department>& departments() const { return m_departments; }
    kestrin::RecordList<kestrin::DepartmentParticipantTitle> titlesOfDepartment(
        const QString& departmentUUID) const;
    // Choosing a department clears the entry's title.
    void chooseDepartment(SelectParticipantForUnit& entry, const QString& departmentUUID) const;
    void chooseTitle(SelectParticipantForUnit& entry, const QString& titleUUID) const;

    // --- new people ---------------------------------------------------------------------------
    // An entry for a person made in an editor, picked, added to the list whatever the search.
    SelectParticipantForUnitPtr addEntry(SelectParticipantForUnitPtr entry);
    // The entry of a person made in the unit member editor (its department, title and roles).
    SelectParticipantForUnitPtr entryForNewMember(const kestrin::ParticipantPtr& participant,
                                                  const QString& departmentUUID,
                                                  const QString& titleUUID,
                                                  const RoleSelection& roles) const;
    // The entry of a person made in the participant editor (additional-crew mode).
    SelectParticipantForUnitPtr entryForNewParticipant(
        const kestrin::ParticipantPtr& participant) const;

    // --- save ---------------------------------------------------------------------------------
    struct Problem {
        int row = -1;
        QString message;
        bool aboutRoles = false;
    };
    // The first picked row that can't be saved, in list order; none when all pass (always in
    // additional-crew mode).
    std::optional<Problem> validate() const;

private:
    SelectParticipantForUnitPtr newEntry(int source) const;

    kestrin::Production& m_production;
    kestrin::MasterData* m_masterData;
    QString m_unitUUID;
    QString m_defaultDepartmentUUID;
    kestrin::DepartmentParticipantTitlePtr m_additionalCrewTitle;
    kestrin::RecordList<kestrin::Department> m_departments;
    std::vector<SelectParticipantForUnitPtr> m_productionEntries;
    std::vector<SelectParticipantForUnitPtr> m_savedEntries;
    std::vector<SelectParticipantForUnitPtr> m_shown;
    bool m_includeSaved = false;
    QString m_searchText;
};

}  // namespace tarvo
