// The participant editor sheet of the participants window: contact fields, the photo that takes
// a dropped image and is cleared by a double click, department and title, the hired and finished
// dates, file owner, script manager, data sharing, the notify method, the sides size and Save,
// which tells the online service of a sharing participant's new name. Its rules live in
// ParticipantEditorForm; questions the form asks are put to the user here.

#pragma once

#include "app/crew_views/editor_questions.h"
#include "app/crew_views/participant_editor_form.h"
#include "app/crew_views/person_sheet_wiring.h"
#include "brannock/views/drop_image_view_delegate.h"

#include <QWidget>
#include <functional>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QPushButton;

namespace brannock {
class DropImageView;
}

namespace tarvo {

class ContactFieldsView;
class EditorDateField;
class RadioChoiceBox;

// Main thread only; the production or master data outlive the sheet.
class ParticipantsAddEditParticipantViewController : public QWidget,
                                                     public brannock::DropImageViewDelegate {
    Q_OBJECT

public:
    ParticipantsAddEditParticipantViewController(kestrin::Production* production,
                                                 kestrin::MasterData* masterData,
                                                 kestrin::ParticipantPtr participant,
                                                 kestrin::MasterParticipantPtr masterParticipant,
                                                 QWidget* parent = nullptr,
                                                 bool addingForAdditionalCrew = false);
    ~ParticipantsAddEditParticipantViewController() override;

    ParticipantEditorForm& form() { return m_form; }
    brannock::DropImageView* photo() const { return m_photo; }
    QComboBox* cmbDepartment() const { return m_cmbDepartment; }
    QComboBox* cmbTitle() const { return m_cmbTitle; }
    EditorDateField* hireDate() const { return m_hireDate; }
    EditorDateField* terminationDate() const { return m_terminationDate; }
    RadioChoiceBox* notifyMethod() const { return m_notifyMethod; }
    RadioChoiceBox* sidesSize() const { return m_sidesSize; }
    QCheckBox* chkFileOwner() const { return m_chkFileOwner; }
    QCheckBox* chkShareProjectData() const { return m_chkShare; }
    QPushButton* cmdSave() const { return m_cmdSave; }

    // Called with the sheet once it was saved or cancelled; the opener closes it.
    void setFinished(std::function<void(bool saved)> finished) { m_finished = std::move(finished); }
    void save();

    // Runs a removal from data sharing that a sharing question decided.
    void setRemoveFromDataSharing(RemoveFromDataSharing remove) {
        m_removeFromDataSharing = std::move(remove);
    }
    // Tells the online service of a sharing participant's new name once it is saved.
    void setSendNameUpdate(SendNameUpdate send) { m_sendNameUpdate = std::move(send); }
    QCheckBox* chkScriptManager() const { return m_chkScriptManager; }
    EditorQuestions& questions() { return m_questions; }
    // Beside the e-mail field: an invitation needs this person's e-mail address.
    void showMissingEmailMessage();

    // The photo view: an image dropped becomes the photo; a double click asks to clear it.
    void dropImageViewDropComplete(brannock::DropImageView* view) override;
    void dropImageViewWantsToClearImage(brannock::DropImageView* view) override;

private:
    void showPhoto();
    void showBoxes();
    void showSettings();
    void shareProjectDataClicked();

    ParticipantEditorForm m_form;
    ContactFieldsView* m_contact = nullptr;
    brannock::DropImageView* m_photo = nullptr;
    EditorDateField* m_hireDate = nullptr;
    EditorDateField* m_terminationDate = nullptr;
    RadioChoiceBox* m_notifyMethod = nullptr;
    RadioChoiceBox* m_sidesSize = nullptr;
    QComboBox* m_cmbDepartment = nullptr;
    QComboBox* m_cmbTitle = nullptr;
    QFormLayout* m_membership = nullptr;
    QCheckBox* m_chkFileOwner = nullptr;
    QCheckBox* m_chkScriptManager = nullptr;
    QCheckBox* m_chkShare = nullptr;
    QCheckBox* m_chkAddToMaster = nullptr;
    QPushButton* m_cmdSave = nullptr;
    std::function<void(bool)> m_finished;
    RemoveFromDataSharing m_removeFromDataSharing;
    SendNameUpdate m_sendNameUpdate;
    EditorQuestions m_questions{this};
};

}  // namespace tarvo
