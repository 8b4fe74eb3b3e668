// The cast actor times editor's widgets around CallSheetActorTimes. Its Save stops on the first
// problem the core finds and shows it beside the control concerned.

#include "app/callsheet_editor/call_sheet_cast_actor_view_controller.h"

#include "app/callsheet_editor/call_sheet_actor_pickers.h"
#include "app/callsheet_panels/call_sheet_segue_registry.h"
#include "app/callsheet_panels/call_sheet_time_field.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "kestrin/cast/actor_record.h"
#include "kestrin/core/production.h"
#include "kestrin/core/string_utilities.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvo {

// Builds the controls from top to bottom and fills them at the end. The bump list, its two buttons
// and m_times are not made here but come from the base class, so they must exist before this body
// runs. addTime() and addPickups() also enter their controls in the maps that hideRow() and fill()
// use later. From then on form() reads the controls back, save() passes that form to m_times, and
// the result either ends the editing or points at the control to correct.
CallSheetCastActorViewController::CallSheetCastActorViewController(
    kestrin::Production& production, const kestrin::ScheduledActorPtr& scheduledActor,
    QWidget* parent)
    : CallSheetActorEditor(production, scheduledActor, parent) {
    setObjectName(QStringLiteral("CallSheetCastActorViewController"));
    setFocusBackAfterInvalidTime(true);
    auto* layout = new QVBoxLayout(this);
    m_lblHeading = new QLabel(this);
    QFont bold = m_lblHeading->font();
    bold.setBold(true);
    m_lblHeading->setFont(bold);
    layout->addWidget(m_lblHeading);
    auto* grid = new QGridLayout;
    layout->addLayout(grid);
    m_cmbActorPU = addPickups(grid, 0, tr("RPT/PU"));
    m_tfPUTime = addTime(grid, 1, tr("RPT/PU Time"));
    m_chkIsStandIn = new QCheckBox(tr("Works as a stand-in"), this);
    grid->addWidget(m_chkIsStandIn, 2, 1);
    m_cmbStandInPU = addPickups(grid, 3, tr("Stand-In RPT/PU"));
    m_tfStandInTime = addTime(grid, 4, tr("Stand-In Time"));
    // The order must match CallSheetActorTimes::Time and the length kTimeCount: the same index
    // picks the caption here, the slot in m_timeFields, and the value in the form. Moving one
    // caption alone would label a field with another field's time.
    const QStringList captions = {tr("Hair/Make-Up/Wardrobe"),
                                  tr("Ready"),
                                  tr("Hair/Make-Up Done"),
                                  tr("Leave for Location"),
                                  tr("Arrive on Location"),
                                  tr("On Set"),
                                  tr("Breakfast Out"),
                                  tr("Breakfast In"),
                                  tr("Lunch Out"),
                                  tr("Lunch In"),
                                  tr("Dinner Out"),
                                  tr("Dinner In"),
                                  tr("Dismissed from Set"),
                                  tr("Dismissed from HMU"),
                                  tr("Leave Location"),
                                  tr("Arrive at HQ")};
    // Two columns of eight times.
    for (int index = 0; index < CallSheetActorTimes::kTimeCount; ++index) {
        // Each time takes three grid columns: caption, field and picker button. Index 10, "Dinner
        // Out", lands in row 5 + 10 % 8 = 7 with its caption in column 3, its field in 4 and its
        // button in 5. The times fill rows 5 to 12, so the next free row is 13.
        m_timeFields[size_t(index)] =
            addTime(grid, 5 + index % 8, captions[index], index < 8 ? 0 : 3);
    }
    m_chkNDBBreakfast = new QCheckBox(tr("NDB Breakfast"), this);
    grid->addWidget(m_chkNDBBreakfast, 13, 1);
    // The items run from 0 to 10 without a gap, so an item's index is also its count. fill() and
    // form() rely on this and pass the index as the number of penalties.
    const auto penalties = [this, grid](const QString& caption, int row) {
        grid->addWidget(new QLabel(caption, this), row, 0);
        auto* combo = new QComboBox(this);
        for (int count = 0; count <= 10; ++count) {
            combo->addItem(QString::number(count));
        }
        grid->addWidget(combo, row, 1);
        return combo;
    };
    m_cmbLunchPenalties = penalties(tr("Lunch Penalties"), 14);
    m_cmbDinnerPenalties = penalties(tr("Dinner Penalties"), 15);
    // These captions are not entered in m_labels, so hideRow() on such a field would leave its
    // caption standing.
    const auto text = [this, grid](const QString& caption, int row, int column) {
        grid->addWidget(new QLabel(caption, this), row, column);
        auto* field = new QLineEdit(this);
        grid->addWidget(field, row, column + 1);
        return field;
    };
    m_tfPayRate = text(tr("Pay Rate"), 16, 0);
    m_tfPayHours = text(tr("Paid Hours"), 16, 3);
    m_tfNotes = text(tr("Notes"), 17, 0);
    m_tfProductionNotes = text(tr("Production Notes"), 17, 3);
    m_tfContractSignedDate = text(tr("Contract Signed"), 18, 0);
    m_cmdPickDate = new QPushButton(tr("Pick"), this);
    grid->addWidget(m_cmdPickDate, 18, 2);
    // fill() sets no text in this field, and form() takes the date from contractSignedDate()
    // instead of reading the field.
    setUpContractDate(m_tfContractSignedDate, m_cmdPickDate);
    // The amount typed, as currency text or as a plain number ("150"), shown as currency.
    connect(m_tfPayRate, &QLineEdit::editingFinished, this,
            [this] { m_tfPayRate->setText(kestrin::currencyString(m_tfPayRate->text())); });
    // Text that is not a number converts to 0, so an emptied field becomes "0.00", while "7.5"
    // becomes "7.50". The signal comes when the user leaves the field or presses Return, not from
    // setText(), so the value fill() puts in stays as it was given.
    connect(m_tfPayHours, &QLineEdit::editingFinished, this, [this] {
        m_tfPayHours->setText(
            QString::asprintf("%.02f", m_tfPayHours->text().trimmed().toDouble()));
    });

    m_tvBumps->setMaximumHeight(120);
    layout->addWidget(m_tvBumps);
    auto* bumpButtons = new QHBoxLayout;
    bumpButtons->addWidget(m_cmdAddBump);
    bumpButtons->addWidget(m_cmdDeleteBump);
    bumpButtons->addStretch();
    auto* cancelButton = new QPushButton(tr("Cancel"), this);
    auto* saveButton = new QPushButton(tr("Save"), this);
    bumpButtons->addWidget(cancelButton);
    bumpButtons->addWidget(saveButton);
    layout->addLayout(bumpButtons);
    connect(cancelButton, &QPushButton::clicked, this, &CallSheetCastActorViewController::cancel);
    connect(saveButton, &QPushButton::clicked, this, &CallSheetCastActorViewController::save);
    // A list item may have no widget or one of another class; the cast then gives null and the
    // double click does nothing.
    connect(m_tvBumps, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        if (auto* cell = qobject_cast<CallSheetExtraBumpCellView*>(m_tvBumps->itemWidget(item))) {
            callSheetExtraBumpCellWantsToEditBump(cell);
        }
    });
    // Must stay last: fill() writes to the controls made above, and its read-only pass reaches
    // only the children that exist by then.
    fill();
}

// Makes a caption, a field and a picker button in three neighbouring columns starting at `column`.
// The field is the key to both the caption and the button, which lets hideRow() remove the whole
// row from the field alone.
QLineEdit* CallSheetCastActorViewController::addTime(QGridLayout* grid, int row,
                                                     const QString& caption, int column) {
    auto* label = new QLabel(caption, this);
    grid->addWidget(label, row, column);
    auto* field = new QLineEdit(this);
    m_labels.insert(field, label);
    watchTimeField(field);
    grid->addWidget(field, row, column + 1);
    auto* picker = new QPushButton(tr("Select"), this);
    grid->addWidget(picker, row, column + 2);
    m_timeButtons.insert(field, picker);
    connect(picker, &QPushButton::clicked, this, [this, field] { selectTime(field); });
    return field;
}

QComboBox* CallSheetCastActorViewController::addPickups(QGridLayout* grid, int row,
                                                        const QString& caption) {
    auto* label = new QLabel(caption, this);
    grid->addWidget(label, row, 0);
    // The box takes text, as a place box does: emptying it chooses no place.
    auto* combo = new QComboBox(this);
    combo->setEditable(true);
    // Return on typed text would otherwise add it as a new item, and the item indexes would no
    // longer match the positions in reportPickups().
    combo->setInsertPolicy(QComboBox::NoInsert);
    m_labels.insert(combo, label);
    // Items keep the order of reportPickups() with no blank entry in front, so an index in the
    // form is a position in that list and -1 stands for no place.
    for (const auto& place : m_times->reportPickups()) {
        combo->addItem(place->title());
    }
    grid->addWidget(combo, row, 1);
    return combo;
}

void CallSheetCastActorViewController::fill() {
    const CallSheetActorTimes::Form form = m_times->initialForm();
    m_lblHeading->setText(m_times->actor() ? kestrin::fullName(*m_times->actor()) : QString());
    m_tfPayRate->setText(form.payRate);
    m_tfPayHours->setText(form.payHours);
    // An index of -1 empties the box. Without this call it would show the first place, because a
    // combo box selects the first item added to it.
    m_cmbActorPU->setCurrentIndex(form.actorPickup);
    m_tfPUTime->setText(form.pickupTime);
    m_chkIsStandIn->setChecked(form.isStandIn);
    m_cmbStandInPU->setCurrentIndex(form.standInPickup);
    m_tfStandInTime->setText(form.standInTime);
    for (int index = 0; index < CallSheetActorTimes::kTimeCount; ++index) {
        m_timeFields[size_t(index)]->setText(form.times[size_t(index)]);
    }
    m_chkNDBBreakfast->setChecked(form.ndbBreakfast);
    m_cmbLunchPenalties->setCurrentIndex(form.lunchPenalties);
    m_cmbDinnerPenalties->setCurrentIndex(form.dinnerPenalties);
    m_tfNotes->setText(form.notes);
    m_tfProductionNotes->setText(form.productionNotes);
    // An actor cast as an extra has no calls of their own and no stand-in here; an actor without
    // a stand-in has no stand-in box.
    if (m_times->castAsExtra()) {
        // Disabled, not hidden: the place stays readable, and form() still picks up its text.
        m_cmbActorPU->setEnabled(false);
        hideRow(m_timeFields[size_t(CallSheetActorTimes::Time::HairMakeup)]);
        hideRow(m_timeFields[size_t(CallSheetActorTimes::Time::Ready)]);
    }
    // Hidden controls keep the values set above, and form() goes on reading them, so hiding a row
    // does not blank what is passed to save().
    if (m_times->castAsExtra() || !m_times->hasStandIn()) {
        hideRow(m_cmbStandInPU);
        hideRow(m_tfStandInTime);
    }
    // The right to change bumps also governs the fields and boxes here. The picker buttons have to
    // go as well, since a read-only line edit refuses typing but still accepts text set by code.
    if (!m_times->canChangeBumps()) {
        m_cmdPickDate->hide();
        for (QPushButton* picker : std::as_const(m_timeButtons)) {
            picker->hide();
        }
        for (QLineEdit* field : findChildren<QLineEdit*>()) {
            field->setReadOnly(true);
        }
        for (QComboBox* combo : findChildren<QComboBox*>()) {
            combo->setEnabled(false);
        }
    }
    reloadBumps();
}

// Both maps answer null for a control they don't hold, so a place box, which has no picker button,
// loses just its caption.
void CallSheetCastActorViewController::hideRow(QWidget* control) {
    control->hide();
    if (QLabel* label = m_labels.value(control)) {
        label->hide();
    }
    if (auto* field = qobject_cast<QLineEdit*>(control)) {
        if (QPushButton* picker = m_timeButtons.value(field)) {
            picker->hide();
        }
    }
}

// Goes by the text because the current index of an editable box can still point at the last chosen
// item after the user has cleared or retyped the text. The whole text must match: with "Hotel" and
// "Airport" listed, "airport" gives 1 and "air" gives -1.
int CallSheetCastActorViewController::chosenPickup(const QComboBox& box) {
    const QString text = box.currentText();
    return text.isEmpty() ? -1 : box.findText(text, Qt::MatchFixedString);
}

// The counterpart of fill(): a value added to one needs its line in the other. Texts are taken as
// they stand in the fields, and checking them is left to m_times->save().
CallSheetActorTimes::Form CallSheetCastActorViewController::form() const {
    CallSheetActorTimes::Form form;
    form.payRate = m_tfPayRate->text();
    form.payHours = m_tfPayHours->text();
    form.actorPickup = chosenPickup(*m_cmbActorPU);
    form.pickupTime = m_tfPUTime->text();
    form.isStandIn = m_chkIsStandIn->isChecked();
    form.standInPickup = chosenPickup(*m_cmbStandInPU);
    form.standInTime = m_tfStandInTime->text();
    for (int index = 0; index < CallSheetActorTimes::kTimeCount; ++index) {
        form.times[size_t(index)] = m_timeFields[size_t(index)]->text();
    }
    form.ndbBreakfast = m_chkNDBBreakfast->isChecked();
    form.lunchPenalties = m_cmbLunchPenalties->currentIndex();
    form.dinnerPenalties = m_cmbDinnerPenalties->currentIndex();
    form.notes = m_tfNotes->text();
    form.productionNotes = m_tfProductionNotes->text();
    form.contractSignedDate = contractSignedDate();
    return form;
}

// Only Problem::None ends the editing. Every other result returns with the editor still open and
// the controls' contents kept, so the user can correct them and save again. With a delegate set,
// closing is left to it.
void CallSheetCastActorViewController::save() {
    const CallSheetActorTimes::SaveResult result = m_times->save(form());
    switch (result.problem) {
        case CallSheetActorTimes::Problem::None:
            if (m_delegate) {
                m_delegate->callSheetCastActorViewWantsToSave(this);
            } else {
                SheetHost::dismissSheet(this);
            }
            return;
        case CallSheetActorTimes::Problem::InvalidTime: {
            // -1 and -2 stand for the two time fields outside m_timeFields, and other values index
            // the array, so 9 is "Lunch In". Both negatives must be sorted out first, as size_t
            // would turn them into huge indexes.
            QLineEdit* field = result.field == -1   ? m_tfPUTime
                               : result.field == -2 ? m_tfStandInTime
                                                    : m_timeFields[size_t(result.field)];
            showInvalidTime(field);
            return;
        }
        case CallSheetActorTimes::Problem::SelectActorPU:
            showSaveAlert(QStringLiteral("selectActorPU"), tr("Please select the RPT/PU Type."),
                          m_cmbActorPU, m_cmbActorPU);
            return;
        case CallSheetActorTimes::Problem::SelectStandInPU:
            showSaveAlert(QStringLiteral("selectStandInPU"),
                          tr("Please select the Stand Ins RPT/PU Type."), m_cmbStandInPU,
                          m_cmbStandInPU);
            return;
        case CallSheetActorTimes::Problem::WriteFailed:
            showSaveFailed();
            return;
    }
}

// Leaves the controls' contents unsaved by never calling m_times->save(). Bumps already passed to
// addBumps() are not taken back here.
void CallSheetCastActorViewController::cancel() {
    if (m_delegate) {
        m_delegate->callSheetCastActorViewWantsToCancel(this);
    } else {
        SheetHost::dismissSheet(this);
    }
}

// Reloads the bump list alone; calling fill() instead would overwrite whatever the user has typed
// but not yet saved.
void CallSheetCastActorViewController::selectBumpsWantsToSelectBumps(
    const std::vector<kestrin::BumpPtr>& chosen) {
    m_times->addBumps(chosen);
    reloadBumps();
}

void CallSheetCastActorViewController::selectTimeViewWantsToCancel(
    SelectTimeViewController* picker) {
    Q_UNUSED(picker);
    closePopover();
}

// Only closes the popover; this method puts no time into the field itself.
void CallSheetCastActorViewController::selectTimeViewSelectedTimeForTextField(
    SelectTimeViewController* picker, QLineEdit* textField) {
    Q_UNUSED(picker);
    Q_UNUSED(textField);
    closePopover();
}

void CallSheetCastActorViewController::selectTime(QLineEdit* field) {
    closePopover();
    const QLineEdit* previous = nullptr;
    for (int index = 0; index < CallSheetActorTimes::kTimeCount; ++index) {
        const int before = CallSheetActorTimes::pickerPredecessor(CallSheetActorTimes::Time(index));
        if (m_timeFields[size_t(index)] == field && before >= 0) {
            previous = m_timeFields[size_t(before)];
        }
    }
    m_pickers->selectTime(field, previous);
}

}  // namespace tarvo

// Ties the segue name to this editor class. The name is plain text, so the build won't catch a
// spelling that differs from the one used to open the sheet.
TARVO_CALL_SHEET_SEGUE("editCastActor",
                       tarvo::openActorEditorSheet<tarvo::CallSheetCastActorViewController>)
