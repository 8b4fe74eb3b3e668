// The participant editor sheet of the participants window: contact fields, photo, department and
// title, file owner, script manager, data sharing and Save. Its rules live in
// ParticipantEditorForm; questions the form asks are put to the user here.

#pragma once

#include "app/crew_views/editor_questions.h"
#include "app/crew_views/participant_editor_form.h"
#include "app/crew_views/person_sheet_wiring.h"

#include <QWidget>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace tarvo {

class ContactFieldsView;

// Main thread only; the production or master data outlive the sheet.
class ParticipantsAddEditParticipantViewController : public QWidget {
    Q_OBJECT

public:
    ParticipantsAddEditParticipantViewController(kestrin::Production* production,
                                                 kestrin::MasterData* masterData,
                                                 kestrin::ParticipantPtr participant,
                                                 kestrin::MasterParticipantPtr masterParticipant,
                                                 QWidget* parent = nullptr);
    ~ParticipantsAddEditParticipantViewController() override;

    ParticipantEditorForm& form() { return m_form; }
    QLabel* photo() const { return m_photo; }
    QComboBox* cmbDepartment() const { return m_cmbDepartment; }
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
    QCheckBox* chkScriptManager() const { return m_chkScriptManager; }
    EditorQuestions& questions() { return m_questions; }
    // Beside the e-mail field: an invitation needs this person's e-mail address.
    void showMissingEmailMessage();

private:
    void showPhoto();
    void showBoxes();
    void shareProjectDataClicked();

    ParticipantEditorForm m_form;
    ContactFieldsView* m_contact = nullptr;
    QLabel* m_photo = nullptr;
    QComboBox* m_cmbDepartment = nullptr;
    QComboBox* m_cmbTitle = nullptr;
    QCheckBox* m_chkFileOwner = nullptr;
    QCheckBox* m_chkScriptManager = nullptr;
    QCheckBox* m_chkShare = nullptr;
    QCheckBox* m_chkAddToMaster = nullptr;
    QPushButton* m_cmdSave = nullptr;
    std::function<void(bool)> m_finished;
    RemoveFromDataSharing m_removeFromDataSharing;
    EditorQuestions m_questions{this};
};

}  // namespace tarvo
