// The unit member editor sheet: the person's contact fields, department and title in the unit,
// hired and finished dates, leave, notify method, file ownership, the role boxes and Save, which
// tells the online service of a sharing person's new name. Its rules live in
// UnitMemberEditorForm; the boxes show what the form's role rules leave.

#pragma once

#include "app/crew_views/editor_questions.h"
#include "app/crew_views/person_sheet_wiring.h"
#include "app/crew_views/unit_member_editor_form.h"

#include <QWidget>
#include <array>

class QCheckBox;
class QComboBox;
class QPushButton;

namespace tarvo {

class ContactFieldsView;
class EditorDateField;
class RadioChoiceBox;
class UnitAddEditParticipantViewControllerDelegate;

// Main thread only; the production outlives the sheet.
class UnitAddEditParticipantViewController : public QWidget {
    Q_OBJECT

public:
    UnitAddEditParticipantViewController(kestrin::Production& production,
                                         kestrin::MasterData* masterData,
                                         kestrin::UnitParticipantPtr member,
                                         QWidget* parent = nullptr);
    ~UnitAddEditParticipantViewController() override;

    void setDelegate(UnitAddEditParticipantViewControllerDelegate* delegate) {
        m_delegate = delegate;
    }
    UnitMemberEditorForm& form() { return m_form; }
    QCheckBox* roleBox(RoleBox box) const { return m_roles[static_cast<size_t>(box)]; }
    QComboBox* cmbDepartment() const { return m_cmbDepartment; }
    QComboBox* cmbTitle() const { return m_cmbTitle; }
    EditorDateField* hireDate() const { return m_hireDate; }
    EditorDateField* terminationDate() const { return m_terminationDate; }
    QCheckBox* chkEligibleForLeaveTime() const { return m_chkEligibleForLeave; }
    QCheckBox* chkAddToAllStrips() const { return m_chkAddToAllStrips; }
    RadioChoiceBox* notifyMethod() const { return m_notifyMethod; }
    QPushButton* cmdSave() const { return m_cmdSave; }

    void save();
    void cancel();
    EditorQuestions& questions() { return m_questions; }
    // Runs a removal from data sharing that a sharing question decided.
    void setRemoveFromDataSharing(RemoveFromDataSharing remove) {
        m_removeFromDataSharing = std::move(remove);
    }
    // Tells the online service of a sharing person's new name once it is saved.
    void setSendNameUpdate(SendNameUpdate send) { m_sendNameUpdate = std::move(send); }
    QCheckBox* chkShareProjectData() const { return m_chkShare; }
    void shareProjectDataClicked();

private:
    void showRoles();
    void showShareBox();
    void showSettings();

    UnitMemberEditorForm m_form;
    UnitAddEditParticipantViewControllerDelegate* m_delegate = nullptr;
    ContactFieldsView* m_contact = nullptr;
    QComboBox* m_cmbDepartment = nullptr;
    QComboBox* m_cmbTitle = nullptr;
    EditorDateField* m_hireDate = nullptr;
    EditorDateField* m_terminationDate = nullptr;
    QCheckBox* m_chkEligibleForLeave = nullptr;
    QCheckBox* m_chkAddToAllStrips = nullptr;
    RadioChoiceBox* m_notifyMethod = nullptr;
    std::array<QCheckBox*, kRoleBoxCount> m_roles{};
    QCheckBox* m_chkAddToMaster = nullptr;
    QCheckBox* m_chkShare = nullptr;
    RemoveFromDataSharing m_removeFromDataSharing;
    SendNameUpdate m_sendNameUpdate;
    QPushButton* m_cmdSave = nullptr;
    EditorQuestions m_questions{this};
};

}  // namespace tarvo
