// The editor of one departmental item of a shoot day's call sheet.

#include "app/callsheet_panels/departmental_item_view_controller.h"

#include "app/callsheet_panels/call_sheet_pane.h"
#include "app/callsheet_panels/call_sheet_segue_registry.h"
#include "app/callsheet_panels/call_sheet_time_field.h"
#include "app/callsheet_panels/departmental_item_view_delegate.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/number_field_limit.h"
#include "app/shell/dialogs/sheet_host.h"
#include "kestrin/breakdown/pick_list_additions.h"
#include "kestrin/breakdown/special_equipment_repository.h"
#include "kestrin/calendar/unit_role_queries.h"
#include "kestrin/callsheet/call_sheet_row_order.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/string_utilities.h"
#include "kestrin/crew/scheduled_department_item_repository.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/scheduled_department.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvo {

namespace {

const QString kSelectItem = QStringLiteral("selectItem");
const QString kNewSpecialEquipment = QStringLiteral("newSpecialEquipment");
const QString kInvalidTime = QStringLiteral("messageOnly");

}  // namespace

// load() fills the widgets that buildView() makes, so the order is fixed. The item is dereferenced
// at once in load() and must not be null; the segues' helper checks that before it makes an
// editor.
DepartmentalItemViewController::DepartmentalItemViewController(
    kestrin::Production& production, const kestrin::ScheduledDepartmentItemPtr& item,
    QWidget* parent)
    : QWidget(parent),
      m_production(&production),
      m_item(item),
      m_specialEquipment(production),
      m_reportPickup(production),
      m_equipmentList(PickListMatch::IgnoringCase,
                      PickListModel<kestrin::SpecialEquipment>::First::Record),
      m_reportPickupList(PickListMatch::IgnoringCase,
                         PickListModel<kestrin::ReportPickup>::First::Record) {
    buildView();
    load();
}

// The slot is a QPointer, which reads null once its popover has been deleted, so the test covers a
// popover never shown as well as one already gone.
DepartmentalItemViewController::~DepartmentalItemViewController() {
    if (m_popover) {
        m_popover->close();
    }
}

// Makes the widgets, lays them out and connects the signals last, so nothing set up before that
// reaches a slot.
void DepartmentalItemViewController::buildView() {
    setObjectName(QStringLiteral("departmentalItemViewController"));
    m_lblHeading = new QLabel(this);
    QFont bold = m_lblHeading->font();
    bold.setBold(true);
    m_lblHeading->setFont(bold);
    m_cmbItem = new QComboBox(this);
    // Editable without insertion: the user may type any text, but Enter does not put it into the
    // model. New equipment enters the list through newEquipmentAnswered() alone.
    m_cmbItem->setEditable(true);
    m_cmbItem->setInsertPolicy(QComboBox::NoInsert);
    m_cmbItem->setModel(&m_equipmentList);
    // A typed text names the entry of that title ignoring case, or none: completion would turn
    // "Cr" into "Crane" and never ask to add it.
    m_cmbItem->setCompleter(nullptr);
    m_tfItem = new QLineEdit(this);
    m_tfQuantity = new QLineEdit(this);
    NumberFieldLimit::watch(m_tfQuantity);
    m_cmbReportPickup = new QComboBox(this);
    m_cmbReportPickup->setEditable(true);
    m_cmbReportPickup->setInsertPolicy(QComboBox::NoInsert);
    m_cmbReportPickup->setModel(&m_reportPickupList);
    m_cmbReportPickup->setCompleter(nullptr);
    m_tfTime = new QLineEdit(this);
    m_cmdTime = new QPushButton(QStringLiteral("…"), this);
    m_cmdSave = new QPushButton(tr("Save"), this);
    m_cmdSave->setDefault(true);
    // Save stays off until something is changed; load() runs under m_skipIt so that filling the
    // form does not count as a change.
    m_cmdSave->setEnabled(false);
    m_cmdCancel = new QPushButton(tr("Cancel"), this);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("Item"), this), 0, 0);
    grid->addWidget(m_cmbItem, 0, 1, 1, 3);
    grid->addWidget(new QLabel(tr("Note"), this), 1, 0);
    grid->addWidget(m_tfItem, 1, 1, 1, 3);
    grid->addWidget(new QLabel(tr("Quantity"), this), 2, 0);
    grid->addWidget(m_tfQuantity, 2, 1);
    grid->addWidget(new QLabel(tr("Report / Pick-up"), this), 3, 0);
    grid->addWidget(m_cmbReportPickup, 3, 1, 1, 3);
    grid->addWidget(new QLabel(tr("Time"), this), 4, 0);
    grid->addWidget(m_tfTime, 4, 1);
    grid->addWidget(m_cmdTime, 4, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cmdCancel);
    buttons->addWidget(m_cmdSave);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_lblHeading);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    resize(460, 240);

    connect(m_cmdSave, &QPushButton::clicked, this, &DepartmentalItemViewController::save);
    connect(m_cmdCancel, &QPushButton::clicked, this, &DepartmentalItemViewController::cancel);
    connect(m_cmdTime, &QPushButton::clicked, this, &DepartmentalItemViewController::selectTime);
    // editingFinished comes on Enter and when the field loses focus. lineEdit() is null for a box
    // that is not editable, so setEditable(true) has to come before these connections.
    connect(m_cmbItem->lineEdit(), &QLineEdit::editingFinished, this,
            &DepartmentalItemViewController::itemEditingFinished);
    connect(m_tfTime, &QLineEdit::editingFinished, this,
            &DepartmentalItemViewController::timeEditingFinished);
    // textEdited reports the user's typing and not setText(), so values written by load() or
    // save() do not enable Save this way.
    for (QLineEdit* field :
         {m_tfItem, m_tfQuantity, m_tfTime, m_cmbItem->lineEdit(), m_cmbReportPickup->lineEdit()}) {
        connect(field, &QLineEdit::textEdited, this, &DepartmentalItemViewController::enableSave);
    }
    // Unlike textEdited, currentIndexChanged also fires when code sets the index. That is what
    // m_skipIt is for.
    for (QComboBox* box : {m_cmbItem, m_cmbReportPickup}) {
        connect(box, &QComboBox::currentIndexChanged, this,
                &DepartmentalItemViewController::enableSave);
    }
}

// Copies the item into the widgets. Each list is sorted before its model gets it, because the
// index looked up by UUID is a position in the sorted list.
void DepartmentalItemViewController::load() {
    m_skipIt = true;
    m_reportPickup.retainAll();
    kestrin::sortRowsBySortOrder(m_reportPickup.list());
    m_reportPickupList.setRecords(&m_reportPickup.list());
    m_cmbReportPickup->setCurrentIndex(m_reportPickupList.indexOfKey(m_item->reportPickupUUID()));
    // save() goes by the box's text and not by its index, so with no place selected the text is
    // emptied too; otherwise a leftover text could name a place the item does not have.
    if (m_cmbReportPickup->currentIndex() < 0) {
        m_cmbReportPickup->setEditText(QString());
    }
    const auto user = m_production->currentUser();
    kestrin::retainSpecialEquipmentForDepartmentUUID(
        *m_production, m_specialEquipment.list(),
        user ? user->permissionsDepartmentUUID() : QString());
    reloadEquipment(m_item->specialEquipmentUUID());
    // An item without a UUID of its own counts as new. The add segue sets just the production and
    // the department on its item.
    m_lblHeading->setText(m_item->scheduledDepartmentItemUUID().isEmpty()
                              ? tr("Add Special Equipment")
                              : tr("Edit Special Equipment"));
    m_tfItem->setText(m_item->lineItem());
    m_tfQuantity->setText(QString::number(m_item->quantity()));
    m_tfTime->setText(CallSheetTimeField::shownTime(m_item->callTime()));
    m_skipIt = false;
}

// Sorts the equipment, hands it to the model again and selects the given UUID. Call it after each
// change to the list: both the order and the positions may have moved.
void DepartmentalItemViewController::reloadEquipment(const QString& selectUUID) {
    kestrin::sortWithComparison<kestrin::SpecialEquipment>(m_specialEquipment.list(),
                                                           &kestrin::sortSpecialEquipmentByTitle);
    const bool skipping = m_skipIt;
    m_skipIt = true;
    m_equipmentList.setRecords(&m_specialEquipment.list());
    m_cmbItem->setCurrentIndex(m_equipmentList.indexOfKey(selectUUID));
    // The earlier value is put back instead of false, because load() calls this while it holds the
    // flag itself, whereas newEquipmentAnswered() calls it with the flag clear.
    m_skipIt = skipping;
}

// Turns Save on and never off: typing a value back to what it was leaves the button enabled.
void DepartmentalItemViewController::enableSave() {
    if (!m_skipIt) {
        m_cmdSave->setEnabled(true);
    }
}

void DepartmentalItemViewController::showAlert(
    const QString& name, const QString& title, const QString& message, const QString& button1,
    const QString& button2, QWidget* anchor,
    void (DepartmentalItemViewController::*answer)(AlertAnswer button)) {
    // There is one slot, so whatever is open closes before its pointer is overwritten; otherwise
    // the editor could no longer close it.
    if (m_popover) {
        m_popover->close();
    }
    auto* alert =
        new AlertViewController(name, title, message, button1, button2, QString(), 1, 0, this);
    // The alert goes first, so the answer may open another popover or move the focus. The view is
    // tested after dismiss(), so an editor deleted by then is not called.
    alert->setAnswer(
        [alert, view = QPointer<DepartmentalItemViewController>(this), answer](AlertAnswer button) {
            alert->dismiss();
            if (view) {
                (view->*answer)(button);
            }
        });
    m_popover = alert->showInPopover(anchor);
}

void DepartmentalItemViewController::itemEditingFinished() {
    const QString typed = m_cmbItem->currentText();
    // With "Crane" in the list, "crane" matches and nothing is asked, while "Crane 2" brings up
    // the question. An empty box is accepted here and refused later by save().
    if (typed.isEmpty() || m_equipmentList.indexOfText(typed) >= 0) {
        return;
    }
    // "Yes" is the second button, and newEquipmentAnswered() tests for exactly that. Swapping the
    // captions means changing the test as well.
    showAlert(kNewSpecialEquipment, tr("Special Equipment"),
              tr("This equipment is not in the list. Do you want to add it?"), tr("No"), tr("Yes"),
              m_cmbItem, &DepartmentalItemViewController::newEquipmentAnswered);
}

void DepartmentalItemViewController::timeEditingFinished() {
    Popover* popover = nullptr;
    CallSheetTimeField::endEditing(m_tfTime, nullptr, &popover);
    // The slot changes just when endEditing() hands back a popover; otherwise it keeps the one it
    // held.
    if (popover) {
        m_popover = popover;
    }
}

void DepartmentalItemViewController::selectTime() {
    if (m_popover) {
        m_popover->close();
    }
    // The editor passes itself as the picker's delegate, so the choice or the cancel comes back
    // through the two methods below.
    m_popover = CallSheetTimeField::selectTime(m_tfTime, this);
}

// Closes the picker and leaves the time field and the Save button as they were.
void DepartmentalItemViewController::selectTimeViewWantsToCancel(SelectTimeViewController* picker) {
    Q_UNUSED(picker);
    if (m_popover) {
        m_popover->close();
    }
}

void DepartmentalItemViewController::selectTimeViewSelectedTimeForTextField(
    SelectTimeViewController* picker, QLineEdit* textField) {
    Q_UNUSED(picker);
    Q_UNUSED(textField);
    // Text set by code emits no textEdited, so a picked time enables Save here directly.
    m_cmdSave->setEnabled(true);
    if (m_popover) {
        m_popover->close();
    }
}

// Both checks, equipment and time, come before the first write to the item, so a refused save
// leaves it untouched.
void DepartmentalItemViewController::save() {
    // The entry the box's text names: the chosen one while the text is its title (titles may
    // repeat), else the first of that title ignoring case; a text typed over a chosen entry
    // never stores that entry.
    const QString text = m_cmbItem->currentText();
    const int current = m_cmbItem->currentIndex();
    // Say entries 2 and 5 are both titled "Crane" and 5 is current. While the text still reads
    // "Crane", 5 is kept, where a lookup by text would give 2. With "Dolly" typed over it, the
    // titles differ and the lookup decides.
    const int chosen =
        current >= 0 && m_cmbItem->itemText(current).compare(text, Qt::CaseInsensitive) == 0
            ? current
            : m_equipmentList.indexOfText(text);
    const auto equipment = m_equipmentList.recordForIndex(chosen);
    if (!equipment) {
        showAlert(kSelectItem, tr("Save Departmental Item"), tr("Please select the item."),
                  tr("Ok"), QString(), m_tfItem,
                  &DepartmentalItemViewController::selectItemAnswered);
        return;
    }
    // A time that does not read would be stored as no time: ask instead and keep the item.
    const CallSheetTimeReading time = CallSheetTimeField::read(m_tfTime->text());
    if (time.isInvalid()) {
        if (m_popover) {
            m_popover->close();
        }
        m_popover = CallSheetTimeField::showInvalidTimeMessage(m_tfTime, nullptr);
        return;
    }
    // From here on nothing returns early, so the item receives all its values together.
    m_item->setSpecialEquipmentUUID(equipment->specialEquipmentUUID());
    m_item->setLineItem(m_tfItem->text());
    const int quantity = kestrin::intValue(m_tfQuantity->text());
    // Shows the number as it was read from the text, so the field and the stored quantity agree.
    m_tfQuantity->setText(QString::number(quantity));
    m_item->setQuantity(quantity);
    // The place the box's text names, ignoring case; a text naming none stores no place.
    const auto place = m_reportPickupList.recordForIndex(
        m_reportPickupList.indexOfText(m_cmbReportPickup->currentText()));
    m_item->setReportPickupUUID(place ? place->reportPickupUUID() : QString());
    // Stores the form that read() derived, not the text as typed.
    m_item->setCallTime(time.stored);
    // The opener dismisses the editor from this call, so keep it last and touch no member after
    // it.
    if (m_delegate) {
        m_delegate->departmentalItemViewWantsToSave(this);
    }
}

// save() alone writes to the item, so there is nothing to undo in it. Equipment added through the
// "Yes" answer was created at that moment and stays.
void DepartmentalItemViewController::cancel() {
    if (m_delegate) {
        m_delegate->departmentalItemViewWantsToCancel(this);
    }
}

void DepartmentalItemViewController::selectItemAnswered(AlertAnswer) {
    m_tfItem->setFocus();
}

void DepartmentalItemViewController::newEquipmentAnswered(AlertAnswer button) {
    // Any answer but the second button counts as "No".
    if (button != AlertAnswer::Second) {
        m_cmbItem->setEditText(QString());
        return;
    }
    // The title is read when the question is answered, not when it was asked. If no record comes
    // back, the text and the list stay as they are.
    const auto equipment = kestrin::addSpecialEquipment(*m_production, m_cmbItem->currentText());
    if (!equipment) {
        return;
    }
    // The cache's use is the one the offered list holds.
    m_specialEquipment.list().push_back(equipment);
    // The record was appended at the end, but sorting may move it, so it is selected by UUID and
    // not by position.
    reloadEquipment(equipment->specialEquipmentUUID());
    // reloadEquipment() suppresses the index signal, so Save has to be enabled explicitly.
    enableSave();
}

namespace {

// The call-sheet window's segues: the editor over the window, for the pane that asked.
bool showDepartmentalItemEditor(CallSheetPaneHost& window, CallSheetPane* pane,
                                const kestrin::ScheduledDepartmentItemPtr& item) {
    // The pane has to implement the delegate interface besides being a pane. The cast gives null
    // for one that does not, and for a null pane.
    auto* delegate = dynamic_cast<DepartmentalItemViewDelegate*>(pane);
    kestrin::Production* production = window.production();
    // Tested before the editor is made, so a refusal leaves nothing to clean up. A null item
    // arrives here when the edit segue's sender holds something else.
    if (!delegate || !production || !item) {
        return false;
    }
    auto* editor = new DepartmentalItemViewController(*production, item);
    // The delegate is set before the sheet appears, so the buttons have a receiver from the first
    // click. The editor keeps a plain pointer and does not own it.
    editor->setDelegate(delegate);
    delegate->departmentalItemViewWillShow(editor);
    SheetHost::presentAsSheet(editor, window.callSheetWidget());
    return true;
}

}  // namespace

}  // namespace tarvo

// A new item of the department the pane hands over.
TARVO_CALL_SHEET_SEGUE("addDepartmentalItem",
                       [](tarvo::CallSheetPaneHost& window, tarvo::CallSheetPane* pane,
                          const QVariant& sender) {
                           // value() gives a null pointer when the sender holds another type,
                           // which the test below turns into a refusal.
                           const auto department = sender.value<kestrin::ScheduledDepartmentPtr>();
                           if (!department) {
                               return false;
                           }
                           auto item = std::make_shared<kestrin::ScheduledDepartmentItem>();
                           item->setProduction(window.production());
                           item->setScheduledDepartmentUUID(department->scheduledDepartmentUUID());
                           return tarvo::showDepartmentalItemEditor(window, pane, item);
                       })
// The item the pane hands over.
TARVO_CALL_SHEET_SEGUE("editDepartmentalItem",
                       [](tarvo::CallSheetPaneHost& window, tarvo::CallSheetPane* pane,
                          const QVariant& sender) {
                           return tarvo::showDepartmentalItemEditor(
                               window, pane, sender.value<kestrin::ScheduledDepartmentItemPtr>());
                       })
