// What the unit member editor decides, kept apart from its widgets: the person (contact data,
// dates, leave, notify method, file ownership, data sharing), the person's membership of the unit
// (department and title) and its unit roles. Stored records are written as each edit ends; Save
// writes the new person, the file-owner flag and the roles, and brings the person's crew rows on
// the unit's strips in line with the roles, all in one transaction.

#pragma once

#include "app/crew_views/participant_editor_form.h"
#include "app/crew_views/role_selection.h"
#include "app/shell/dialogs/alert_answer.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/department.h"
#include "kestrin/records/department_participant_title.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/unit_participant.h"
#include "kestrin/records/unit_participant_role.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace kestrin {
class MasterData;
class Production;
}  // namespace kestrin

namespace tarvo {

// Main thread only. Holds the person and the roles (one use each) until save(), cancel() or
// abandon().
class UnitMemberEditorForm {
public:
    // `member` is stored (from the units window) or new (carrying the unit and a department).
    UnitMemberEditorForm(kestrin::Production& production, kestrin::MasterData* masterData,
                         kestrin::UnitParticipantPtr member);
    ~UnitMemberEditorForm();
    UnitMemberEditorForm(const UnitMemberEditorForm&) = delete;
    UnitMemberEditorForm& operator=(const UnitMemberEditorForm&) = delete;

    const kestrin::UnitParticipantPtr& member() const { return m_member; }
    const kestrin::ParticipantPtr& participant() const { return m_participant; }
    bool isMemberStored() const { return !m_member->unitParticipantUUID().isEmpty(); }
    bool isPersonStored() const { return !m_participant->participantUUID().isEmpty(); }

    // --- what the sheet shows -----------------------------------------------------------------
    ParticipantContactFields contactFields() const;
    // File owner, or schedule owner or paperwork PA of this unit.
    bool editable() const { return m_editable; }
    bool addToMasterShown() const { return !isMemberStored(); }
    bool cancelShown() const { return !isMemberStored(); }
    QString hireDateText() const;
    QString terminationDateText() const;
    bool eligibleForLeave() const { return m_participant->eligibleForLeaveFlag() == 1; }
    bool addToAllStrips() const { return m_member->addToAllStripsFlag() == 1; }
    qint64 dataMethod() const;
    bool shareProjectDataChecked() const;
    bool shareProjectDataEnabled() const;
    const RoleSelection& roles() const { return m_roles; }

    const std::vector<kestrin::BuiltInCountry>& countries() const { return m_countries; }
    int departmentCount() const { return static_cast<int>(m_departments.size()); }
    QString departmentText(int index) const;
    int titleCount() const { return static_cast<int>(m_titles.size()); }
    QString titleText(int index) const;
    int selectedDepartment() const { return m_departmentIndex; }
    int selectedTitle() const { return m_titleIndex; }
    int selectedCountry() const;
    // Exact, case-sensitive; -1 for no match.
    int indexOfDepartment(const QString& text) const;
    int indexOfTitle(const QString& text) const;
    int indexOfCountry(const QString& text) const;

    // --- edits --------------------------------------------------------------------------------
    void commitFields(const ParticipantContactFields& fields, int countryIndex);
    void selectCountry(int index);
    // Another department: its below-the-line titles, the first one chosen (none when it has none),
    // and the person's crew rows on the unit's boards moved to the new department's section of
    // the same strip (a strip without one keeps the row as it was).
    void selectDepartment(int index);
    void selectTitle(int index);
    void setHireDate(const std::optional<QDate>& date);
    void setTerminationDate(const std::optional<QDate>& date);
    EditorClick methodClicked(qint64 method);
    void setEligibleForLeave(bool eligible);
    // Written at once for a stored membership, with the membership's insert for a new one.
    void setAddToAllStrips(bool added);
    // A click on a role box (or the file-owner box): the rules run again. Unchecking the file
    // owner box of the production's last file owner is refused (LastFileOwner).
    EditorClick roleClicked(RoleBox box, bool checked);

    EditorClick shareProjectDataClicked();
    EditorQuestion pendingQuestion() const { return m_question; }
    std::optional<QString> answerShareQuestion(AlertAnswer button);
    void removalConfirmed();

    // --- save ---------------------------------------------------------------------------------
    // Writes everything Save decides in one transaction; false (with nothing of it written, the
    // roles and flag as before) when a write failed. The held records are given back either way.
    bool save(bool addToMaster);
    void cancel();
    // Drops the held records without giving them back (the production has gone).
    void abandon();

    // The answers read by the crew selection after a save.
    bool participantIsSelected() const { return m_saved.isChecked(RoleBox::Participant); }
    bool departmentHeadIsSelected() const { return m_saved.isChecked(RoleBox::DepartmentHead); }
    bool scheduleOwnerIsSelected() const { return m_saved.isChecked(RoleBox::ScheduleOwner); }
    bool paperworkPAIsSelected() const { return m_saved.isChecked(RoleBox::PaperworkPA); }
    bool stripboardApproverIsSelected() const {
        return m_saved.isChecked(RoleBox::StripboardApprover);
    }
    bool callSheetApproverIsSelected() const {
        return m_saved.isChecked(RoleBox::CallSheetApprover);
    }
    bool callSheetReviewerIsSelected() const {
        return m_saved.isChecked(RoleBox::CallSheetReviewer);
    }
    // Whether the service must be told of the saved name: a name, e-mail or phone changed and the
    // service holds the person's invitation.
    bool needsNameUpdate() const;
    // Crew rows the last save inserted or deleted on the strips.
    int stripRowsChanged() const { return m_stripRowsChanged; }
    // Runs when the file refuses an edit of a stored record; the record is read back first.
    void setWriteRefused(std::function<void()> refused) { m_writeRefused = std::move(refused); }

private:
    void loadTitles(bool belowTheLineOnly);
    // A change of the person or the membership: written at once when the record is stored, else
    // kept in memory for its insert; a refused write is told through the write-refused callback.
    void editPerson(const std::function<void(kestrin::Participant&)>& change);
    void editMembership(const std::function<void(kestrin::UnitParticipant&)>& change);
    void writeRefused() const;
    void release();
    void postChanged(bool nameChanged) const;

    kestrin::Production& m_production;
    kestrin::MasterData* m_masterData;
    kestrin::UnitParticipantPtr m_member;
    kestrin::ParticipantPtr m_participant;
    kestrin::RecordList<kestrin::UnitParticipantRole> m_heldRoles;
    bool m_held = true;
    bool m_editable = false;
    std::function<void()> m_writeRefused;
    RoleSelection m_roles;
    RoleSelection m_saved;
    std::vector<kestrin::BuiltInCountry> m_countries;
    std::vector<kestrin::DepartmentPtr> m_departments;
    std::vector<kestrin::DepartmentParticipantTitlePtr> m_titles;
    int m_departmentIndex = -1;
    int m_titleIndex = -1;
    EditorQuestion m_question = EditorQuestion::None;
    int m_stripRowsChanged = 0;
    // A name, e-mail or phone was changed; never cleared.
    bool m_nameChanged = false;
};

}  // namespace tarvo
