// The crew times editor: its fields, the refusal of an unreadable time and the segue that opens
// it over the call-sheet window.

#include "app/callsheet_panels/call_sheet_participant_view_controller.h"

#include "app/callsheet_panels/call_sheet_pane.h"
#include "app/callsheet_panels/call_sheet_participant_view_delegate.h"
#include "app/callsheet_panels/call_sheet_segue_registry.h"
#include "app/callsheet_panels/call_sheet_time_field.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/number_field_limit.h"
#include "app/shell/dialogs/sheet_host.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/string_utilities.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/daily_schedule/crew_times_worked.h"
#include "kestrin/records/department.h"
#include "kestrin/records/participant.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace tarvo {

namespace {

// The penalty lists offer the counts 0 to this.
constexpr qint64 kMostPenalties = 10;

// The six stored times of either record, in the editor's order.
template <class R>
std::array<QString, CallSheetParticipantViewController::TimeFieldCount> storedTimes(const R& row) {
    // The order must match the TimeField enum, because load() copies entry i into field i;
    // swapping two getters would show one time under another's caption. The template asks only for
    // these six getters, so a ScheduledParticipant and a ScheduledDepartment both fit.
    return {row.timeIn(),      row.timeOut(),       row.timeOutLunch(),
            row.timeInLunch(), row.timeOutDinner(), row.timeInDinner()};
}

}  // namespace

// The department is dropped when a member is given, so at most one of m_member and m_department is
// set, and load() and save() can choose their branch by testing the member first.
CallSheetParticipantViewController::CallSheetParticipantViewController(
    kestrin::Production& production,
    const kestrin::ScheduledDepartmentParticipantPtr& scheduledDepartmentParticipant,
    const kestrin::ScheduledDepartmentPtr& scheduledDepartment, const QString& callTime,
    QWidget* parent)
    : QWidget(parent),
      m_production(&production),
      m_member(scheduledDepartmentParticipant),
      m_department(scheduledDepartmentParticipant ? nullptr : scheduledDepartment),
      m_callTime(callTime) {
    // The widgets must exist before load(), which writes into them without testing the pointers.
    buildView();
    load();
}

// An alert or a time picker may still be open when the editor goes. m_popover is a QPointer, so it
// reads as null if that popover has already been deleted.
CallSheetParticipantViewController::~CallSheetParticipantViewController() {
    if (m_popover) {
        m_popover->close();
    }
}

void CallSheetParticipantViewController::buildView() {
    setObjectName(QStringLiteral("callSheetParticipantViewController"));
    m_lblTitle = new QLabel(this);
    QFont bold = m_lblTitle->font();
    bold.setBold(true);
    m_lblTitle->setFont(bold);
    static const char* const captions[TimeFieldCount] = {"Time In",  "Time Out",   "Lunch Out",
                                                         "Lunch In", "Dinner Out", "Dinner In"};
    static const char* const names[TimeFieldCount] = {"tfTimeIn",  "tfTimeOut",   "tfLunchOut",
                                                      "tfLunchIn", "tfDinnerOut", "tfDinnerIn"};
    auto* grid = new QGridLayout;
    // Two times share a grid row, each taking three columns for caption, field and picker button.
    // LunchIn is field 3, so its row is 3 / 2 = 1 and its first column is (3 % 2) * 3 = 3; the
    // text field then sits in column 4 and the button in column 5.
    for (int field = 0; field < TimeFieldCount; ++field) {
        m_times[field] = new QLineEdit(this);
        m_times[field]->setObjectName(QLatin1String(names[field]));
        m_pickers[field] = new QPushButton(QStringLiteral("…"), this);
        const int row = field / 2;
        const int column = (field % 2) * 3;
        grid->addWidget(new QLabel(tr(captions[field]), this), row, column);
        grid->addWidget(m_times[field], row, column + 1);
        grid->addWidget(m_pickers[field], row, column + 2);
        // Captured by value, so each button and field keeps its own TimeField after the loop has
        // moved on.
        const auto which = static_cast<TimeField>(field);
        connect(m_pickers[field], &QPushButton::clicked, this,
                [this, which] { selectTime(which); });
        connect(m_times[field], &QLineEdit::editingFinished, this,
                [this, which] { timeEditingFinished(which); });
        // textEdited reports typing only; the setText() calls in load() do not emit it.
        connect(m_times[field], &QLineEdit::textEdited, this,
                &CallSheetParticipantViewController::enableDone);
    }
    m_lblLeaveTime = new QLabel(tr("Leave Time"), this);
    m_tfLeaveTime = new QLineEdit(this);
    m_tfLeaveTime->setObjectName(QStringLiteral("tfLeaveTime"));
    NumberFieldLimit::watch(m_tfLeaveTime);
    // The typed text is replaced by the number it was read as, so the user sees the value save()
    // will take. A text read as 8.5 is shown as 8.5, whatever zeros followed it.
    connect(m_tfLeaveTime, &QLineEdit::editingFinished, this, [this] {
        m_tfLeaveTime->setText(
            QString::number(static_cast<double>(kestrin::floatValue(m_tfLeaveTime->text()))));
    });
    m_cmbMealPenalties = new QComboBox(this);
    m_cmbMealPenalties->setObjectName(QStringLiteral("cmbMealPenalties"));
    m_cmbDinnerPenalties = new QComboBox(this);
    m_cmbDinnerPenalties->setObjectName(QStringLiteral("cmbDinnerPenalties"));
    for (QComboBox* box : {m_cmbMealPenalties, m_cmbDinnerPenalties}) {
        // The items run from 0 to kMostPenalties, so an item's index is also its count; save()
        // relies on this when it stores currentIndex().
        for (qint64 count = 0; count <= kMostPenalties; ++count) {
            box->addItem(QString::number(count));
        }
        // Connected after the items are added, since the first addItem() moves the index from -1
        // to 0 and would emit the signal. Unlike textEdited, currentIndexChanged also fires for
        // changes made by code, hence m_skipIt in load().
        connect(box, &QComboBox::currentIndexChanged, this,
                &CallSheetParticipantViewController::enableDone);
    }
    m_tfNotes = new QLineEdit(this);
    m_tfNotes->setObjectName(QStringLiteral("tfNotes"));
    connect(m_tfNotes, &QLineEdit::textEdited, this,
            &CallSheetParticipantViewController::enableDone);
    grid->addWidget(m_lblLeaveTime, 3, 0);
    grid->addWidget(m_tfLeaveTime, 3, 1);
    grid->addWidget(new QLabel(tr("Meal Penalties"), this), 4, 0);
    grid->addWidget(m_cmbMealPenalties, 4, 1);
    grid->addWidget(new QLabel(tr("Dinner Penalties"), this), 4, 3);
    grid->addWidget(m_cmbDinnerPenalties, 4, 4);
    grid->addWidget(new QLabel(tr("Notes"), this), 5, 0);
    grid->addWidget(m_tfNotes, 5, 1, 1, 5);
    m_chkOverwrite = new QCheckBox(tr("Overwrite existing times"), this);
    m_chkOverwrite->setObjectName(QStringLiteral("chkOverwriteExistingTimes"));
    m_cmdDone = new QPushButton(tr("Done"), this);
    m_cmdDone->setObjectName(QStringLiteral("cmdDone"));
    m_cmdDone->setDefault(true);
    m_cmdCancel = new QPushButton(tr("Cancel"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_chkOverwrite);
    buttons->addStretch();
    buttons->addWidget(m_cmdCancel);
    buttons->addWidget(m_cmdDone);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_lblTitle);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    resize(560, 260);
    connect(m_cmdDone, &QPushButton::clicked, this, &CallSheetParticipantViewController::save);
    connect(m_cmdCancel, &QPushButton::clicked, this, &CallSheetParticipantViewController::cancel);
}

// Fills the fields from the member's scheduled participant or from the department. Values start
// empty and zero, so a record that is not found leaves blank times and no penalties.
void CallSheetParticipantViewController::load() {
    // Keeps enableDone() from taking the setCurrentIndex() calls below for changes by the user.
    m_skipIt = true;
    std::array<QString, TimeFieldCount> times;
    qint64 meals = 0;
    qint64 dinners = 0;
    QString notes;
    if (m_member) {
        // The member row only points to the scheduled participant, which holds the times, and that
        // one points to the person, who supplies the name and the leave eligibility. Either lookup
        // can give null: without a person the title is empty and the leave field is disabled.
        m_scheduledParticipant = kestrin::getRecordForUUID<kestrin::ScheduledParticipant>(
            *m_production, m_member->scheduledParticipantUUID());
        const auto person = m_scheduledParticipant
                                ? kestrin::getRecordForUUID<kestrin::Participant>(
                                      *m_production, m_scheduledParticipant->participantUUID())
                                : nullptr;
        m_lblTitle->setText(person ? kestrin::fullName(*person) : QString());
        // Overwriting is a question only when a department's times are copied to its crew.
        m_chkOverwrite->hide();
        if (m_scheduledParticipant) {
            times = storedTimes(*m_scheduledParticipant);
            meals = m_scheduledParticipant->mealPenalties();
            dinners = m_scheduledParticipant->dinnerMealPenalties();
            notes = m_scheduledParticipant->notes();
            m_tfLeaveTime->setText(
                QString::number(static_cast<double>(m_scheduledParticipant->leaveTime())));
        }
        // A disabled field keeps its loaded text, and save() still reads it, so the leave time of
        // someone not eligible is passed on and not left out.
        m_tfLeaveTime->setEnabled(person && person->eligibleForLeaveFlag() != 0);
    } else if (m_department) {
        const auto department = kestrin::getRecordForUUID<kestrin::Department>(
            *m_production, m_department->departmentUUID());
        m_lblTitle->setText(
            tr("Set Times for %1").arg(department ? department->title() : QString()));
        m_lblLeaveTime->hide();
        m_tfLeaveTime->hide();
        times = storedTimes(*m_department);
        meals = m_department->mealPenalties();
        dinners = m_department->dinnerMealPenalties();
        notes = m_department->notes();
    }
    for (int field = 0; field < TimeFieldCount; ++field) {
        // Stored times are turned into their display form here; save() turns the text back through
        // CallSheetTimeField::read().
        m_times[field]->setText(CallSheetTimeField::shownTime(times[field]));
    }
    // The index must lie within the list, or the box would show no selection. A stored count of 14
    // is shown as 10 and one of -2 as 0, and Done then stores the number shown.
    m_cmbMealPenalties->setCurrentIndex(
        static_cast<int>(std::clamp<qint64>(meals, 0, kMostPenalties)));
    m_cmbDinnerPenalties->setCurrentIndex(
        static_cast<int>(std::clamp<qint64>(dinners, 0, kMostPenalties)));
    m_tfNotes->setText(notes);
    m_skipIt = false;
}

void CallSheetParticipantViewController::enableDone() {
    if (!m_skipIt) {
        m_cmdDone->setEnabled(true);
    }
}

// The local pointer starts as null and m_popover is replaced only when endEditing() handed one
// back, so a popover that is already open is not forgotten when it did not.
void CallSheetParticipantViewController::timeEditingFinished(TimeField field) {
    Popover* popover = nullptr;
    CallSheetTimeField::endEditing(m_times[field], nullptr, &popover);
    if (popover) {
        m_popover = popover;
    }
}

// A popover already open is closed first, since m_popover can track only one. The editor passes
// itself as the delegate, so the picker's answer arrives in the two selectTimeView methods below.
void CallSheetParticipantViewController::selectTime(TimeField field) {
    if (m_popover) {
        m_popover->close();
    }
    m_popover = CallSheetTimeField::selectTime(m_times[field], this);
}

void CallSheetParticipantViewController::selectTimeViewWantsToCancel(
    SelectTimeViewController* picker) {
    Q_UNUSED(picker);
    if (m_popover) {
        m_popover->close();
    }
}

void CallSheetParticipantViewController::selectTimeViewSelectedTimeForTextField(
    SelectTimeViewController* picker, QLineEdit* textField) {
    Q_UNUSED(picker);
    Q_UNUSED(textField);
    // A time set by code does not emit textEdited, so Done is enabled here directly.
    m_cmdDone->setEnabled(true);
    if (m_popover) {
        m_popover->close();
    }
}

// Works in two steps: all fields are read into a local value, and only then is the data layer
// called once. An unreadable dinner time therefore also holds back the lunch times read before it.
// The delegate hears of the save last, because it dismisses the editor.
void CallSheetParticipantViewController::save() {
    kestrin::CrewWorkedTimes entered;
    // Pointers in TimeField order, so that one loop can fill the named members; entry 2 is
    // lunchOut, as LunchOut is 2 in the enum.
    std::array<QString*, TimeFieldCount> slots = {&entered.timeIn,    &entered.timeOut,
                                                  &entered.lunchOut,  &entered.lunchIn,
                                                  &entered.dinnerOut, &entered.dinnerIn};
    for (int field = 0; field < TimeFieldCount; ++field) {
        const CallSheetTimeReading reading = CallSheetTimeField::read(m_times[field]->text());
        // A time that does not read would store an empty time over the stored one.
        if (reading.isInvalid()) {
            if (m_popover) {
                m_popover->close();
            }
            m_popover = CallSheetTimeField::showInvalidTimeMessage(m_times[field], nullptr);
            return;
        }
        *slots[field] = reading.stored;
    }
    entered.leaveTime = kestrin::floatValue(m_tfLeaveTime->text());
    entered.mealPenalties = m_cmbMealPenalties->currentIndex();
    entered.dinnerMealPenalties = m_cmbDinnerPenalties->currentIndex();
    entered.notes = m_tfNotes->text();
    if (m_member) {
        // The write goes to the scheduled participant's key, not to that of the member row the
        // editor was opened with.
        if (m_scheduledParticipant &&
            !saved(kestrin::saveCrewMemberTimes(
                *m_production, m_scheduledParticipant->scheduledParticipantUUID(), entered))) {
            return;
        }
        if (m_delegate) {
            m_delegate->callSheetParticipantViewWantsToSave(this);
        }
        return;
    }
    // The checkbox travels with the department's times, so the data layer can tell whether crew
    // times already entered may be replaced.
    if (m_department &&
        !saved(kestrin::saveDepartmentTimes(*m_production, m_department->scheduledDepartmentUUID(),
                                            entered, m_chkOverwrite->isChecked()))) {
        return;
    }
    if (m_delegate) {
        m_delegate->callSheetParticipantViewWantsToSaveForScheduledDepartment(this);
    }
}

// Every result except Failed lets save() go on to the delegate; Failed makes it return, so the
// delegate is not told and the sheet is not dismissed.
bool CallSheetParticipantViewController::saved(kestrin::CrewCallEdit result) {
    if (result != kestrin::CrewCallEdit::Failed) {
        return true;
    }
    // The file refused the write: the editor stays open with what was entered.
    if (m_popover) {
        m_popover->close();
    }
    auto* alert = new AlertViewController(AlertViewController::kMessageOnly, tr("Times"),
                                          tr("The times could not be saved."), tr("OK"), QString(),
                                          QString(), 1, 1);
    // The alert does not close itself on an answer; its handler has to dismiss it.
    alert->setAnswer([alert](AlertAnswer) { alert->dismiss(); });
    m_popover = alert->showInPopover(m_cmdDone);
    return false;
}

void CallSheetParticipantViewController::cancel() {
    if (m_delegate) {
        m_delegate->callSheetParticipantViewWantsToCancel(this);
    }
}

}  // namespace tarvo

// A crew member's or a department's times, for the crew pane that asked.
TARVO_CALL_SHEET_SEGUE("editParticipant", [](tarvo::CallSheetPaneHost& window,
                                             tarvo::CallSheetPane* pane, const QVariant& sender) {
    // The pane class and the delegate interface are unrelated types, so a dynamic_cast is needed
    // to cross between them. It gives null for a pane that does not implement the interface, and
    // the segue then refuses.
    auto* delegate = dynamic_cast<tarvo::CallSheetParticipantViewDelegate*>(pane);
    kestrin::Production* production = window.production();
    // QVariant::value() gives a null pointer when the variant holds another type, so the type the
    // sender wrapped decides between member and department mode.
    const auto member = sender.value<kestrin::ScheduledDepartmentParticipantPtr>();
    const auto department = sender.value<kestrin::ScheduledDepartmentPtr>();
    if (!delegate || !production || (!member && !department)) {
        return false;
    }
    const auto day = window.stripBoardDay();
    auto* editor = new tarvo::CallSheetParticipantViewController(
        *production, member, department, day ? day->crewCallTime() : QString());
    // Set before the sheet is shown, as Done and Cancel do nothing visible without a delegate to
    // dismiss the editor.
    editor->setDelegate(delegate);
    tarvo::SheetHost::presentAsSheet(editor, window.callSheetWidget());
    return true;
})
