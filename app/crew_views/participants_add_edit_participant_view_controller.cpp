/*
 * Lays out the participant editor and keeps its widgets showing what ParticipantEditorForm holds.
 * A click goes to m_form first, which takes it or has the user asked; showBoxes(), showSettings()
 * or showPhoto() then redraws from the form, so a click it refused does not stay visible. save()
 * commits the contact fields to the form before it saves. Save and Cancel both end in the
 * m_finished callback, through which the opener closes the sheet.
 */
#include "app/crew_views/participants_add_edit_participant_view_controller.h"

#include "app/crew_views/contact_fields_view.h"
#include "app/crew_views/editor_date_field.h"
#include "app/crew_views/person_sheet_wiring.h"
#include "app/crew_views/radio_choice_box.h"
#include "app/shell/dialogs/send_notification_participant_cell_view.h"
#include "app/shell/dialogs/sheet_button_row.h"
#include "brannock/views/drop_image_view.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/records/participant.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvo {

// The form takes over both record pointers, so the body asks m_form about the record and does not
// use the moved-from arguments.
ParticipantsAddEditParticipantViewController::ParticipantsAddEditParticipantViewController(
    kestrin::Production* production, kestrin::MasterData* masterData,
    kestrin::ParticipantPtr participant, kestrin::MasterParticipantPtr masterParticipant,
    QWidget* parent, bool addingForAdditionalCrew)
    : QWidget(parent),
      m_form(production, masterData, std::move(participant), std::move(masterParticipant),
             addingForAdditionalCrew) {
    setObjectName(QStringLiteral("ParticipantsAddEditParticipantViewController"));
    setWindowTitle(m_form.isStored() ? tr("Edit Participant") : tr("Add Participant"));
    m_contact = new ContactFieldsView(this);
    m_contact->setFields(m_form.contactFields());
    m_contact->setCountries(m_form.countries(), m_form.selectedCountry());
    m_contact->setEditable(m_form.contactEditable());
    m_photo = new brannock::DropImageView(this);
    // The size has to be fixed before showPhoto(), which scales the picture to m_photo->size().
    m_photo->setFixedSize(96, 96);
    m_photo->setAlignment(Qt::AlignCenter);
    m_photo->setToolTip(tr("Drop a photo here; double-click to remove it."));
    m_photo->setDelegate(this);
    showPhoto();
    m_hireDate = new EditorDateField(this);
    m_terminationDate = new EditorDateField(this);
    m_notifyMethod = newNotifyMethodBox(this);
    m_sidesSize =
        new RadioChoiceBox(tr("Sides"), {{1, tr("Full Size")}, {2, tr("Half Size")}}, this);

    m_cmbDepartment = new QComboBox(this);
    m_cmbTitle = new QComboBox(this);
    // The contact fields and both combo boxes must exist by now, because the wiring takes their
    // pointers as they are.
    wirePersonSheet(this, m_form, m_contact, m_cmbDepartment, m_cmbTitle);
    m_chkFileOwner = new QCheckBox(tr("File owner"), this);
    m_chkScriptManager = new QCheckBox(tr("Script manager"), this);
    m_chkShare = new QCheckBox(tr("Share project data"), this);
    m_chkAddToMaster = new QCheckBox(tr("Add to saved participants"), this);
    // A hidden box stays unchecked, as nothing here checks it, so save() then passes false to the
    // form.
    m_chkAddToMaster->setVisible(m_form.addToMasterShown());

    const auto buttonRow = SheetButtonRow::make(this, m_form.isStored() ? tr("Done") : tr("Save"),
                                                SheetButtonRow::SaveIsDefault);
    buttonRow.cancel->setVisible(m_form.cancelShown());
    // Return in a field saves: the sheet's dialog must not take Cancel for its default button.
    buttonRow.cancel->setAutoDefault(false);
    buttonRow.layout->insertWidget(0, m_chkAddToMaster);
    m_cmdSave = buttonRow.save;
    // A refused edit: the fields show the record as the file holds it again.
    m_form.setWriteRefused([this] {
        m_contact->setFields(m_form.contactFields());
        showBoxes();
        showSettings();
        showPhoto();
        m_questions.showMessage(tr("Save Participant"), tr("The participant could not be saved."),
                                m_cmdSave);
    });

    auto* side = new QVBoxLayout;
    side->addWidget(m_photo);
    // Kept as a member because showBoxes() and showSettings() hide whole rows of it, label and
    // field together.
    m_membership = new QFormLayout;
    m_membership->addRow(tr("Department:"), m_cmbDepartment);
    m_membership->addRow(tr("Title:"), m_cmbTitle);
    m_membership->addRow(tr("Hired:"), m_hireDate);
    m_membership->addRow(tr("Finished:"), m_terminationDate);
    side->addLayout(m_membership);
    for (QCheckBox* box : {m_chkFileOwner, m_chkScriptManager, m_chkShare}) {
        side->addWidget(box);
    }
    side->addStretch(1);
    auto* columns = new QHBoxLayout;
    columns->addWidget(m_contact, 3);
    columns->addLayout(side, 2);
    auto* settings = new QHBoxLayout;
    settings->addWidget(m_notifyMethod);
    settings->addWidget(m_sidesSize);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(settings);
    layout->addLayout(buttonRow.layout);
    // setRowVisible() finds a row by its field widget, so these two calls must come after the
    // addRow() calls.
    showBoxes();
    showSettings();

    // clicked is emitted for the user's click but not for setChecked(), so showBoxes() can set the
    // box without starting this handler again.
    connect(m_chkFileOwner, &QCheckBox::clicked, this, [this] {
        const EditorClick click = m_form.fileOwnerClicked();
        if (click == EditorClick::Ask) {
            m_questions.askYesNoQuestion(EditorQuestion::ChangeFileOwner, m_chkFileOwner,
                                         [this](bool yes) {
                                             m_form.answerFileOwner(yes);
                                             showBoxes();
                                         });
        } else if (click == EditorClick::LastFileOwner) {
            showLastFileOwnerMessage(m_questions, m_chkFileOwner);
        }
        // Qt has already toggled the box when this runs. The redraw puts it back to what the form
        // holds, so neither a question nor the last-owner message leaves it showing a change the
        // form has not taken.
        showBoxes();
    });
    connect(m_chkScriptManager, &QCheckBox::clicked, this, [this] {
        if (m_form.scriptManagerClicked() == EditorClick::Ask) {
            m_questions.askYesNoQuestion(EditorQuestion::ChangeScriptManager, m_chkScriptManager,
                                         [this](bool yes) {
                                             m_form.answerScriptManager(yes);
                                             showBoxes();
                                         });
        }
        showBoxes();
    });
    connect(m_chkShare, &QCheckBox::clicked, this,
            &ParticipantsAddEditParticipantViewController::shareProjectDataClicked);
    wirePersonSettings(this, m_form, m_hireDate, m_terminationDate, m_notifyMethod,
                       [this] { showSettings(); });
    // size is 1 or 2, the codes given to the box above. The redraw moves the choice back if the
    // form kept another size.
    connect(m_sidesSize, &RadioChoiceBox::codeClicked, this, [this](qint64 size) {
        m_form.sidesSizeClicked(size);
        showSettings();
    });
    connect(m_cmdSave, &QPushButton::clicked, this,
            &ParticipantsAddEditParticipantViewController::save);
    // Cancel hands nothing from the fields to the form. m_finished may be unset, and calling an
    // empty std::function would throw.
    connect(buttonRow.cancel, &QPushButton::clicked, this, [this] {
        if (m_finished) {
            m_finished(false);
        }
    });
}

ParticipantsAddEditParticipantViewController::~ParticipantsAddEditParticipantViewController() =
    default;

void ParticipantsAddEditParticipantViewController::showPhoto() {
    const std::optional<QByteArray> thumbnail = m_form.photoThumbnail();
    QPixmap picture;
    if (!thumbnail || !picture.loadFromData(*thumbnail)) {
        // The generic user image. A reference to an attachment that is not in the file stays as
        // it is: a shared file's attachment may arrive after the participant, and clearing the
        // reference at loading (and saving it, for every peer) would lose the photo for good.
        picture = SendNotificationParticipantCellView::genericUserImage(128);
    }
    // Keeping the aspect ratio fits the picture inside the 96 by 96 view: 200 by 100 becomes 96 by
    // 48, centred by the view's alignment.
    m_photo->setPixmap(picture.scaled(m_photo->size(), Qt::KeepAspectRatio));
}

// Also the way back after a refused write, so it reads its values from the form and not from the
// widgets.
void ParticipantsAddEditParticipantViewController::showSettings() {
    const bool dates = m_form.datesAndSharingShown();
    for (EditorDateField* date : {m_hireDate, m_terminationDate}) {
        m_membership->setRowVisible(date, dates);
        // Only those who may change contact data pick dates.
        date->button()->setVisible(m_form.contactEditable());
    }
    // The form may hold no production participant; the date fields then keep what they show.
    if (const kestrin::ParticipantPtr& participant = m_form.participant()) {
        m_hireDate->setStoredDate(participant->hireDate());
        m_terminationDate->setStoredDate(participant->terminationDate());
    }
    m_notifyMethod->setCode(m_form.dataMethod());
    m_sidesSize->setCode(m_form.sidesSize());
}

// The redraw reads the thumbnail back from the form, so the view shows the photo as the form holds
// it and not the dropped image itself.
void ParticipantsAddEditParticipantViewController::dropImageViewDropComplete(
    brannock::DropImageView* view) {
    // Text, or an image that does not decode, changes nothing.
    if (view->droppedImage() && m_form.dropPhoto(*view->droppedImage())) {
        showPhoto();
    }
}

void ParticipantsAddEditParticipantViewController::dropImageViewWantsToClearImage(
    brannock::DropImageView* view) {
    m_questions.askYesNoQuestion(EditorQuestion::ClearPhoto, view, [this](bool yes) {
        if (yes) {
            m_form.clearPhoto();
            showPhoto();
        }
    });
}

// Sets visibility, check marks and enabled state from the form alone. The click handlers rely on
// this to undo a toggle that Qt made but the form did not take, so a new box needs its lines here
// as well.
void ParticipantsAddEditParticipantViewController::showBoxes() {
    const bool people = m_form.fileOwnerAndScriptManagerShown();
    m_membership->setRowVisible(m_cmbDepartment, m_form.departmentControlsShown());
    m_membership->setRowVisible(m_cmbTitle, m_form.departmentControlsShown());
    m_chkFileOwner->setVisible(people);
    m_chkScriptManager->setVisible(people);
    m_chkFileOwner->setChecked(m_form.fileOwnerChecked());
    m_chkScriptManager->setChecked(m_form.scriptManagerChecked());
    m_chkScriptManager->setEnabled(m_form.scriptManagerEnabled());
    m_chkShare->setVisible(m_form.datesAndSharingShown());
    m_chkShare->setChecked(m_form.shareProjectDataChecked());
    m_chkShare->setEnabled(m_form.shareProjectDataEnabled());
}

// m_removeFromDataSharing is read at the click and not when the signal is connected, so the opener
// can set it after construction.
void ParticipantsAddEditParticipantViewController::shareProjectDataClicked() {
    shareBoxClicked(this, m_form, m_questions, m_removeFromDataSharing, [this] { showBoxes(); });
}

void ParticipantsAddEditParticipantViewController::showMissingEmailMessage() {
    m_questions.showMessage(tr("Invite Data Sharing Participants"),
                            tr("Please enter an email address. And, check all data sharing "
                               "participants to be sure they have an email address."),
                            m_contact->emailField());
}

// A missing title or a failed write returns early without calling m_finished, so the sheet stays
// open for another try.
void ParticipantsAddEditParticipantViewController::save() {
    // Must precede save(), so that the form judges the text and country the sheet shows now.
    m_form.commitFields(m_contact->fields(), m_contact->countryIndex());
    const ParticipantEditorForm::SaveResult result =
        m_form.save(m_chkAddToMaster->isChecked(), m_contact->fields().email);
    if (result == ParticipantEditorForm::SaveResult::TitleMissing) {
        m_questions.showMessage(tr("Department Title"), tr("You must also select a job/title."),
                                m_cmbTitle, tr("OK"));
        return;
    }
    if (result == ParticipantEditorForm::SaveResult::WriteFailed) {
        m_questions.showMessage(tr("Save Participant"), tr("The participant could not be saved."),
                                m_cmdSave);
        return;
    }
    // Runs only after a successful save, and before m_finished, since the opener may destroy the
    // sheet there. The dereference relies on needsNameUpdate() being true only when the form holds
    // a participant.
    if (m_form.needsNameUpdate() && m_sendNameUpdate) {
        m_sendNameUpdate(*m_form.participant());
    }
    // Kept as the last step: the sheet may be gone after the callback, so no member should be used
    // below it.
    if (m_finished) {
        m_finished(true);
    }
}

}  // namespace tarvo
