/*
 * Builds the sheet for adding or editing a crew member around m_form, which holds the state being
 * edited. A click on a role or a setting goes to the form first, and the show methods then redraw
 * the controls from it, so the form and not the widget decides what is displayed. The contact
 * fields are handed over when save runs. Saving and cancelling end in a delegate call; the sheet
 * does not close itself.
 */
#include "app/crew_views/unit_add_edit_participant_view_controller.h"

#include "app/crew_views/contact_fields_view.h"
#include "app/crew_views/editor_date_field.h"
#include "app/crew_views/person_sheet_wiring.h"
#include "app/crew_views/radio_choice_box.h"
#include "app/crew_views/unit_add_edit_participant_view_controller_delegate.h"
#include "app/shell/dialogs/sheet_button_row.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/records/participant.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvo {

// `member` is moved into the form and is empty from then on, so the body asks m_form whenever it
// needs to know about the membership.
UnitAddEditParticipantViewController::UnitAddEditParticipantViewController(
    kestrin::Production& production, kestrin::MasterData* masterData,
    kestrin::UnitParticipantPtr member, QWidget* parent)
    : QWidget(parent), m_form(production, masterData, std::move(member)) {
    setObjectName(QStringLiteral("UnitAddEditParticipantViewController"));
    setWindowTitle(m_form.isMemberStored() ? tr("Edit Crew Member") : tr("Add Crew Member"));
    m_contact = new ContactFieldsView(this);
    m_contact->setFields(m_form.contactFields());
    m_contact->setCountries(m_form.countries(), m_form.selectedCountry());
    m_contact->setEditable(m_form.editable());

    m_cmbDepartment = new QComboBox(this);
    m_cmbTitle = new QComboBox(this);
    // The contact view and both combo boxes must exist by now, since the wiring receives the
    // pointers themselves.
    wirePersonSheet(this, m_form, m_contact, m_cmbDepartment, m_cmbTitle);
    m_cmbDepartment->setEnabled(m_form.editable());
    m_cmbTitle->setEnabled(m_form.editable());
    m_hireDate = new EditorDateField(this);
    m_terminationDate = new EditorDateField(this);
    m_chkEligibleForLeave = new QCheckBox(tr("Eligible for leave time"), this);
    // The membership's own flag: with it on, the member is put on the crew of every strip of the
    // unit's boards in their department (the crew selection sets it too).
    m_chkAddToAllStrips = new QCheckBox(tr("Add to all strips"), this);
    m_notifyMethod = newNotifyMethodBox(this);
    // Without the right to edit the person these are disabled.
    for (QWidget* control :
         {static_cast<QWidget*>(m_hireDate->button()),
          static_cast<QWidget*>(m_terminationDate->button()),
          static_cast<QWidget*>(m_chkEligibleForLeave), static_cast<QWidget*>(m_chkAddToAllStrips),
          static_cast<QWidget*>(m_notifyMethod)}) {
        control->setEnabled(m_form.editable());
    }
    // The first fill. Later calls come from the click handlers, from the callback passed to
    // wirePersonSettings and from the refused-write callback.
    showSettings();
    wirePersonSettings(this, m_form, m_hireDate, m_terminationDate, m_notifyMethod,
                       [this] { showSettings(); });
    // `clicked` is not emitted by setChecked, so showSettings can set the box without starting
    // this handler again. Reading the value back afterwards makes the box show what the form kept,
    // even if that is not what was clicked. The handler for the strips box works the same way.
    connect(m_chkEligibleForLeave, &QCheckBox::clicked, this, [this](bool eligible) {
        m_form.setEligibleForLeave(eligible);
        showSettings();
    });
    connect(m_chkAddToAllStrips, &QCheckBox::clicked, this, [this](bool added) {
        m_form.setAddToAllStrips(added);
        showSettings();
    });

    auto* rolesBox = new QGroupBox(tr("Roles"), this);
    auto* rolesLayout = new QGridLayout(rolesBox);
    // The captions must stand in the order of the RoleBox values, because the loop casts the index
    // to RoleBox. Moving a caption alone would put it on the box of another role.
    const QString captions[kRoleBoxCount] = {tr("File owner"),          tr("Participant"),
                                             tr("Schedule owner"),      tr("Stripboard approver"),
                                             tr("Call sheet approver"), tr("Paperwork PA"),
                                             tr("Department head"),     tr("Call sheet reviewer")};
    for (int i = 0; i < kRoleBoxCount; ++i) {
        auto* box = new QCheckBox(captions[i], rolesBox);
        m_roles[static_cast<size_t>(i)] = box;
        // Two boxes per grid row: index 5, "Paperwork PA", lands in row 2, column 1, counted from
        // 0.
        rolesLayout->addWidget(box, i / 2, i % 2);
        // `i` is captured by value because the loop variable is gone by the time a click arrives.
        connect(box, &QCheckBox::clicked, this, [this, i](bool checked) {
            if (m_form.roleClicked(static_cast<RoleBox>(i), checked) ==
                EditorClick::LastFileOwner) {
                // Qt has already flipped the box when the click is reported, so a refused change
                // still shows while this message is requested; the showRoles call after it draws
                // the form's state again.
                showLastFileOwnerMessage(m_questions, m_roles[static_cast<size_t>(i)]);
            }
            showRoles();
        });
    }
    showRoles();
    m_chkShare = new QCheckBox(tr("Share project data"), this);
    showShareBox();
    // The slot takes no argument, so the new check state is dropped; what a click means depends on
    // the form's state.
    connect(m_chkShare, &QCheckBox::clicked, this,
            &UnitAddEditParticipantViewController::shareProjectDataClicked);

    m_chkAddToMaster = new QCheckBox(tr("Add to saved participants"), this);
    // The sheet never sets this check mark itself, so a box that stays hidden is read as unchecked
    // in save().
    m_chkAddToMaster->setVisible(m_form.addToMasterShown());
    const auto buttonRow = SheetButtonRow::make(
        this, m_form.isMemberStored() ? tr("Done") : tr("Save"), SheetButtonRow::SaveIsDefault);
    buttonRow.cancel->setVisible(m_form.cancelShown());
    // Return in a field saves: the sheet's dialog must not take Cancel for its default button.
    buttonRow.cancel->setAutoDefault(false);
    buttonRow.layout->insertWidget(0, m_chkAddToMaster);
    // Needed by the callback below and by save(), which both pass the button to showMessage, so it
    // must be set before either can run.
    m_cmdSave = buttonRow.save;
    // A refused edit: the fields show the record as the file holds it again.
    m_form.setWriteRefused([this] {
        // The callback is not told which edit was refused, so each group is read from the form
        // again. Contact text that the form has not taken over is replaced as well.
        m_contact->setFields(m_form.contactFields());
        showRoles();
        showShareBox();
        showSettings();
        m_questions.showMessage(tr("Save"), tr("The crew member could not be saved."), m_cmdSave);
    });

    // Layouts made without a parent get one when they are added to another layout, up to the outer
    // one created on the sheet; the same step places their widgets in the sheet.
    auto* membership = new QFormLayout;
    membership->addRow(tr("Department:"), m_cmbDepartment);
    membership->addRow(tr("Title:"), m_cmbTitle);
    auto* settingsBox = new QGroupBox(this);
    auto* settings = new QFormLayout(settingsBox);
    settings->addRow(tr("Hired:"), m_hireDate);
    settings->addRow(tr("Finished:"), m_terminationDate);
    settings->addRow(m_chkEligibleForLeave);
    settings->addRow(m_chkAddToAllStrips);
    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(m_contact);
    // The stretch takes up spare height, so the fields stay at the top when the other column is
    // taller. Both columns have stretch factor 1 and share spare width equally.
    left->addStretch(1);
    columns->addLayout(left, 1);
    auto* right = new QVBoxLayout;
    right->addLayout(membership);
    right->addWidget(rolesBox);
    right->addWidget(settingsBox);
    right->addWidget(m_notifyMethod);
    right->addWidget(m_chkShare);
    right->addStretch(1);
    columns->addLayout(right, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(buttonRow.layout);

    buttonRow.connectTo(this, &UnitAddEditParticipantViewController::cancel,
                        &UnitAddEditParticipantViewController::save);
}

UnitAddEditParticipantViewController::~UnitAddEditParticipantViewController() = default;

// Redraws every box and not just the clicked one, so a click that changes other roles, or whether
// they may be changed, shows at once.
void UnitAddEditParticipantViewController::showRoles() {
    const RoleSelection& roles = m_form.roles();
    for (int i = 0; i < kRoleBoxCount; ++i) {
        const auto box = static_cast<RoleBox>(i);
        m_roles[static_cast<size_t>(i)]->setChecked(roles.isChecked(box));
        m_roles[static_cast<size_t>(i)]->setEnabled(roles.isEnabled(box));
    }
}

// The dates come straight from the person's record, the other settings through the form. The form
// must hold a participant here, as the pointer is used without a check.
void UnitAddEditParticipantViewController::showSettings() {
    const kestrin::ParticipantPtr& person = m_form.participant();
    m_hireDate->setStoredDate(person->hireDate());
    m_terminationDate->setStoredDate(person->terminationDate());
    m_chkEligibleForLeave->setChecked(m_form.eligibleForLeave());
    m_chkAddToAllStrips->setChecked(m_form.addToAllStrips());
    m_notifyMethod->setCode(m_form.dataMethod());
}

void UnitAddEditParticipantViewController::showShareBox() {
    m_chkShare->setChecked(m_form.shareProjectDataChecked());
    m_chkShare->setEnabled(m_form.shareProjectDataEnabled());
}

// showShareBox is passed as a callback, so the box can be drawn from the form again once the click
// has been dealt with.
void UnitAddEditParticipantViewController::shareProjectDataClicked() {
    shareBoxClicked(
        this, m_form, m_questions, m_removeFromDataSharing, [this] { showShareBox(); },
        EditorQuestions::SharingPerson::UnitMember);
}

// Typed contact fields reach the form before anything else happens; otherwise the save and the
// name-update test after it would work with the old values.
void UnitAddEditParticipantViewController::save() {
    m_form.commitFields(m_contact->fields(), m_contact->countryIndex());
    // After a failure neither the name update nor the delegate call runs, so the opener does not
    // take the sheet for finished.
    if (!m_form.save(m_chkAddToMaster->isChecked())) {
        m_questions.showMessage(tr("Save"), tr("The crew member could not be saved."), m_cmdSave);
        return;
    }
    // As the participant editor does: without it the service would keep the person's old name
    // and address for the invitation and the data sharing.
    if (m_form.needsNameUpdate() && m_sendNameUpdate) {
        // Sent only after a successful save, so a refused name never goes out. The callback is
        // optional: without one the update is skipped and the save still counts.
        m_sendNameUpdate(*m_form.participant());
    }
    // Kept last because a delegate may dispose of the sheet in this call; no member should be used
    // after it.
    if (m_delegate) {
        m_delegate->unitAddEditParticipantViewControllerDidSave(this);
    }
}

// The form cancels first, so this happens even when no delegate is set, and a delegate that is
// told finds the form already cancelled.
void UnitAddEditParticipantViewController::cancel() {
    m_form.cancel();
    if (m_delegate) {
        m_delegate->unitAddEditParticipantViewControllerDidCancel(this);
    }
}

}  // namespace tarvo
