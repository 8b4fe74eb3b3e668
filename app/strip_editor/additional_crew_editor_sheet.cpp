// The additional-crew editor's widgets over its form.

#include "app/strip_editor/additional_crew_editor_sheet.h"

#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/popover.h"  // before the alert: its header needs it
#include "app/shell/dialogs/sheet_host.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvo {

namespace {

// These names tell the questions apart for whoever inspects the alert; the answer itself is routed
// by the method pointer given to showAlert(), not by the name.
const QString kOverrideQuantity = QStringLiteral("overrideQuantity");
const QString kNewSpecialEquipment = QStringLiteral("newSpecialEquipment");
const QString kNewTitle = QStringLiteral("newTitle");

}  // namespace

// Exactly one record is filled, which is how the form recognises the kind. The strip department is
// set before the sheet is built, because the form's constructor reads it to find the department
// and its titles.
AddEditAdditionalCrewSheet* AddEditAdditionalCrewSheet::forNewStripDepartmentLine(
    kestrin::Production& production, const QString& stripDepartmentUUID, bool equipment,
    QWidget* parent) {
    AdditionalCrewEditorForm::Records records;
    if (equipment) {
        records.stripDepartmentSpecialEquipment =
            std::make_shared<kestrin::StripDepartmentSpecialEquipment>();
        records.stripDepartmentSpecialEquipment->setStripDepartmentUUID(stripDepartmentUUID);
    } else {
        records.stripDepartmentAdditionalCrew =
            std::make_shared<kestrin::StripDepartmentAdditionalCrew>();
        records.stripDepartmentAdditionalCrew->setStripDepartmentUUID(stripDepartmentUUID);
    }
    return new AddEditAdditionalCrewSheet(production, std::move(records), parent);
}

// The form is built first, in the initialiser list, since the widgets take their contents, enabled
// state and selections from it.
AddEditAdditionalCrewSheet::AddEditAdditionalCrewSheet(kestrin::Production& production,
                                                       AdditionalCrewEditorForm::Records records,
                                                       QWidget* parent)
    : QWidget(parent),
      m_production(production),
      m_form(std::make_unique<AdditionalCrewEditorForm>(production, std::move(records))) {
    setObjectName(QStringLiteral("addEditAdditionalCrewSheet"));
    auto* layout = new QVBoxLayout(this);
    m_lblHeading = new QLabel(tr("Additional Crew"), this);
    QFont headingFont = m_lblHeading->font();
    headingFont.setBold(true);
    m_lblHeading->setFont(headingFont);
    layout->addWidget(m_lblHeading);
    auto* fields = new QFormLayout;
    m_lblDepartment = new QLabel(tr("Department"), this);
    m_cmbDepartment = new QComboBox(this);
    m_cmbDepartment->setObjectName(QStringLiteral("cmbDepartment"));
    fields->addRow(m_lblDepartment, m_cmbDepartment);
    m_lblTitle = new QLabel(tr("Title"), this);
    m_cmbTitle = new QComboBox(this);
    m_cmbTitle->setObjectName(QStringLiteral("cmbTitle"));
    fields->addRow(m_lblTitle, m_cmbTitle);
    m_tfNeeded = new QLineEdit(this);
    m_tfNeeded->setObjectName(QStringLiteral("tfNeeded"));
    // The validator keeps letters out but sets no lower bound: "-3" can be typed and is turned
    // down only by the form's save.
    m_tfNeeded->setValidator(new QIntValidator(m_tfNeeded));
    fields->addRow(tr("Needed"), m_tfNeeded);
    layout->addLayout(fields);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* cmdCancel = new QPushButton(tr("Cancel"), this);
    m_cmdSave = new QPushButton(tr("Save"), this);
    m_cmdSave->setDefault(true);
    buttons->addWidget(cmdCancel);
    buttons->addWidget(m_cmdSave);
    layout->addLayout(buttons);

    // Equipment has no titles, so the department box doubles as the equipment list. It is editable
    // here for every user, while typing in the title box depends on the user's role.
    if (m_form->isEquipment()) {
        m_lblHeading->setText(tr("Special Equipment"));
        m_lblTitle->hide();
        m_cmbTitle->hide();
        m_lblDepartment->setText(tr("Equipment"));
        m_cmbDepartment->setEditable(true);
    }
    m_cmbDepartment->setEnabled(m_form->departmentListEnabled());
    // Must come before the lineEdit() calls below: a combo box that is not editable has no line
    // edit, and the handler for typed text would not be connected.
    m_cmbTitle->setEditable(m_form->titleListEditable());
    reloadFirstList();
    reloadTitles();
    m_tfNeeded->setText(QString::number(m_form->initialNeeded()));

    // The form keeps the selection and the box only reports it. A new department replaces the
    // form's titles, so the title box has to be filled again or its indexes would point into the
    // old list.
    connect(m_cmbDepartment, &QComboBox::activated, this, [this](int index) {
        if (m_skipIt) {
            return;
        }
        if (m_form->isEquipment()) {
            m_form->selectEquipment(index);
        } else {
            m_form->selectDepartment(index);
            reloadTitles();
        }
    });
    connect(m_cmbTitle, &QComboBox::activated, this, [this](int index) {
        if (!m_skipIt) {
            m_form->selectTitle(index);
        }
    });
    // With a validator set, Qt emits this only for acceptable text, so a field left empty does not
    // bring up the override question.
    connect(m_tfNeeded, &QLineEdit::editingFinished, this,
            &AddEditAdditionalCrewSheet::neededEditingEnded);
    // Null for the crew kinds, whose department box accepts no typing.
    if (QLineEdit* edit = m_cmbDepartment->lineEdit()) {
        connect(edit, &QLineEdit::editingFinished, this,
                &AddEditAdditionalCrewSheet::firstListEditingEnded);
    }
    if (QLineEdit* edit = m_cmbTitle->lineEdit()) {
        connect(edit, &QLineEdit::editingFinished, this,
                &AddEditAdditionalCrewSheet::titleEditingEnded);
    }
    connect(cmdCancel, &QPushButton::clicked, this, &AddEditAdditionalCrewSheet::cancel);
    connect(m_cmdSave, &QPushButton::clicked, this, &AddEditAdditionalCrewSheet::save);
    // Only a new shoot-day line begins with a free choice of department, so the focus starts
    // there.
    if (m_form->kind() == AdditionalCrewEditorForm::Kind::ShootDayCrew && !m_form->isExisting()) {
        m_cmbDepartment->setFocus();
    }
    resize(420, 180);
}

// Destroying the form closes it, which gives back the records it listed.
AddEditAdditionalCrewSheet::~AddEditAdditionalCrewSheet() = default;

QDialog* AddEditAdditionalCrewSheet::presentAsSheet(QWidget* window) {
    return SheetHost::presentAsSheet(this, window);
}

void AddEditAdditionalCrewSheet::dismiss() {
    SheetHost::dismissSheet(this);
}

// The pointer clears itself when the alert is destroyed, so no stale address is returned.
AlertViewController* AddEditAdditionalCrewSheet::currentAlert() const {
    return m_alert.data();
}

// While m_skipIt is set the activated handlers do nothing, so refilling the box cannot change the
// form's selection.
void AddEditAdditionalCrewSheet::reloadFirstList() {
    m_skipIt = true;
    m_cmbDepartment->clear();
    m_cmbDepartment->addItems(m_form->firstListTitles());
    // Qt makes the first entry current when an empty box is filled. Setting the form's index
    // afterwards, possibly -1, keeps the box from showing a choice the form does not hold.
    m_cmbDepartment->setCurrentIndex(m_form->isEquipment() ? m_form->selectedEquipment()
                                                           : m_form->selectedDepartment());
    m_skipIt = false;
}

// Call this after each change of the form's titles; the box holds copies of the texts and does not
// follow the list by itself.
void AddEditAdditionalCrewSheet::reloadTitles() {
    m_skipIt = true;
    m_cmbTitle->clear();
    m_cmbTitle->addItems(m_form->titleListTitles());
    m_cmbTitle->setCurrentIndex(m_form->selectedTitle());
    m_skipIt = false;
}

void AddEditAdditionalCrewSheet::showAlert(
    const QString& name, const QString& title, const QString& message, const QString& button1,
    const QString& button2, QWidget* anchor,
    void (AddEditAdditionalCrewSheet::*answer)(AlertAnswer)) {
    // One alert at a time: a question still open is closed without its answer method being called
    // from here.
    if (m_alert) {
        m_alert->dismiss();
    }
    auto* alert = new AlertViewController(name, title, message, button1, button2, QString(), 1,
                                          name == AlertViewController::kMessageOnly ? 0 : 1);
    // The alert can outlive the sheet, so the sheet is held through a QPointer and checked before
    // the call. The alert is dismissed first, so an answer method runs with its question already
    // put away. A message without an answer method is simply closed.
    alert->setAnswer(
        [alert, sheet = QPointer<AddEditAdditionalCrewSheet>(this), answer](AlertAnswer button) {
            alert->dismiss();
            if (sheet && answer) {
                (sheet->*answer)(button);
            }
        });
    m_alert = alert;
    alert->showInPopover(anchor);
}

// Nothing is written here. The typed number stays in the field while the question is open, and
// overrideAnswered() either keeps it or puts the stored one back.
void AddEditAdditionalCrewSheet::neededEditingEnded() {
    if (m_form->asksOverride(m_tfNeeded->text().toLongLong())) {
        showAlert(kOverrideQuantity, tr("Strips Additional Crew"),
                  tr("This additional crew was derived from Strips and/or Extras Casting. If you "
                     "override the quantity needed and the strips for the day or the extras "
                     "casting numbers are changed, they will not be reflected here. Are you sure "
                     "you still want to override the quantity?"),
                  QStringLiteral("No"), QStringLiteral("Yes"), m_tfNeeded,
                  &AddEditAdditionalCrewSheet::overrideAnswered);
    }
}

// Runs when typing ends, not on each key, so a half-typed name makes no offer. For the equipment
// kind, text that matches an entry selects it: "dolly" picks "Dolly". Cleared text is searched for
// too, and when nothing matches the selection becomes -1.
void AddEditAdditionalCrewSheet::firstListEditingEnded() {
    const QString text = m_cmbDepartment->currentText();
    if (m_form->offersNewEquipment(text)) {
        showAlert(kNewSpecialEquipment, tr("Special Equipment"),
                  tr("This equipment is not in the list. Do you want to add it?"),
                  QStringLiteral("No"), QStringLiteral("Yes"), m_cmbDepartment,
                  &AddEditAdditionalCrewSheet::newEquipmentAnswered);
    } else if (m_form->isEquipment()) {
        m_form->selectEquipment(m_form->indexOfFirstListTitle(text));
    }
}

// The offer depends on a selected department. Without one the title list is empty, so typed text
// finds nothing and the form's selection becomes -1.
void AddEditAdditionalCrewSheet::titleEditingEnded() {
    const QString text = m_cmbTitle->currentText();
    if (m_form->offersNewTitle(text)) {
        showAlert(kNewTitle, tr("Title"),
                  tr("This title is not in the department. Do you want to add it?"),
                  QStringLiteral("No"), QStringLiteral("Yes"), m_cmbTitle,
                  &AddEditAdditionalCrewSheet::newTitleAnswered);
    } else if (!text.isEmpty()) {
        m_form->selectTitle(m_form->indexOfTitle(text));
    }
}

void AddEditAdditionalCrewSheet::overrideAnswered(AlertAnswer button) {
    if (button == AlertAnswer::Second) {
        m_form->acceptOverride();
    } else {
        // Setting the text in code does not emit editingFinished, so the question is not raised
        // again. With 4 stored and 6 typed, the field goes back to 4.
        m_tfNeeded->setText(QString::number(m_form->storedQuantity()));
    }
}

void AddEditAdditionalCrewSheet::newEquipmentAnswered(AlertAnswer button) {
    addTypedOnYes(button, m_cmbDepartment, &AdditionalCrewEditorForm::addSpecialEquipment,
                  &AddEditAdditionalCrewSheet::reloadFirstList);
}

void AddEditAdditionalCrewSheet::newTitleAnswered(AlertAnswer button) {
    addTypedOnYes(button, m_cmbTitle, &AdditionalCrewEditorForm::addTitle,
                  &AddEditAdditionalCrewSheet::reloadTitles);
}

// Shared by both offers, which differ only in the box, the form method that adds and the list to
// refill. The text is read from the box when the answer comes, so it must still be there at that
// moment.
void AddEditAdditionalCrewSheet::addTypedOnYes(
    AlertAnswer button, QComboBox* box, bool (AdditionalCrewEditorForm::*add)(const QString& title),
    void (AddEditAdditionalCrewSheet::*reload)()) {
    // The add result is not needed: the reload runs either way. After a success the box shows the
    // new entry as selected; after a failure it shows the form's unchanged list and selection, and
    // the typed text is gone.
    if (button == AlertAnswer::Second) {
        ((*m_form).*add)(box->currentText());
        (this->*reload)();
    } else {
        box->setEditText(QString());
    }
}

// The form checks and writes; the sheet only reports. An empty number field converts to 0 and is
// refused like a typed 0. On a refusal the delegate is not called and the sheet stays open for
// another try.
void AddEditAdditionalCrewSheet::save() {
    bool addedNew = false;
    if (const auto refusal = m_form->save(m_tfNeeded->text().toLongLong(), &addedNew)) {
        showAlert(AlertViewController::kMessageOnly, refusal->title, refusal->message,
                  QStringLiteral("Ok"), QString(),
                  m_form->isEquipment() ? m_cmbDepartment : m_cmbTitle);
        return;
    }
    // The record is already written at this point, so a missing delegate means only that nobody is
    // told.
    if (!m_delegate) {
        return;
    }
    const auto& records = m_form->records();
    // The kind picks both the callback and the one record that belongs to it; the other record
    // pointers were not filled by the opener. The form's own shared record is handed over,
    // carrying what was stored.
    switch (m_form->kind()) {
        case AdditionalCrewEditorForm::Kind::ShootDayCrew:
            m_delegate->addEditAdditionalCrewViewWantsToSaveAdditionalCrew(
                this, records.additionalCrew, addedNew);
            break;
        case AdditionalCrewEditorForm::Kind::StripCrew:
            m_delegate->addEditAdditionalCrewViewWantsToSaveStripDepartmentAdditionalCrew(
                this, records.stripDepartmentAdditionalCrew, addedNew);
            break;
        case AdditionalCrewEditorForm::Kind::StripEquipment:
            m_delegate->addEditAdditionalCrewViewWantsToSaveStripDepartmentSpecialEquipment(
                this, records.stripDepartmentSpecialEquipment, addedNew);
            break;
        case AdditionalCrewEditorForm::Kind::CallSheetCrew:
            m_delegate->addEditAdditionalCrewViewWantsToSaveScheduledDepartmentAdditionalCrew(
                this, records.scheduledDepartmentAdditionalCrew, addedNew);
            break;
    }
}

// Nothing has to be undone on the line, since the typed number, the choice and an accepted
// override stay outside the record until a save. Titles or equipment items added on the way were
// inserted at once and remain.
void AddEditAdditionalCrewSheet::cancel() {
    if (m_delegate) {
        m_delegate->addEditAdditionalCrewViewWantsToCancel(this);
    }
}

}  // namespace tarvo
