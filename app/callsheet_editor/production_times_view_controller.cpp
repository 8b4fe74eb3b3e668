// The production-times pane. Its crew records come with the day and go back in cleanHouse.

#include "app/callsheet_editor/production_times_view_controller.h"

#include "app/callsheet_panels/call_sheet_pane_registry.h"
#include "app/callsheet_panels/call_sheet_time_field.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "kestrin/core/production.h"
#include "kestrin/core/unit_of_work.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tarvo {

// Builds one table row per ProductionTimes::Field. The loop index serves as grid row, slot in
// m_fields and m_pickers, and enum value, so the rest of the class can cast an index straight to a
// Field. m_times is not made here; setStripBoardDay makes it once a production is current.
ProductionTimesViewController::ProductionTimesViewController(QWidget* parent)
    : CallSheetPane(parent) {
    auto* grid = new QGridLayout(this);
    // Read by position, so the captions must keep the order of ProductionTimes::Field and number
    // kFieldCount. A shorter list would be indexed past its end.
    const QStringList captions = {tr("First Shot"),
                                  tr("Lunch Out"),
                                  tr("Lunch In"),
                                  tr("First Shot After Lunch"),
                                  tr("Dinner Out"),
                                  tr("Dinner In"),
                                  tr("First Shot After Dinner"),
                                  tr("Camera Wrap"),
                                  tr("Sound Wrap"),
                                  tr("Script Wrap"),
                                  tr("Last Man Out")};
    for (int index = 0; index < ProductionTimes::kFieldCount; ++index) {
        grid->addWidget(new QLabel(captions[index], this), index, 0);
        auto* field = new QLineEdit(this);
        field->setProperty("tag", 1);
        auto* pick = new QPushButton(tr("Select"), this);
        grid->addWidget(field, index, 1);
        grid->addWidget(pick, index, 2);
        m_fields[size_t(index)] = field;
        m_pickers[size_t(index)] = pick;
        // QLineEdit also emits editingFinished when it loses focus, which an opening popover can
        // cause. While m_popover is set the signal is ignored, so a field is not committed behind
        // an open picker or alert.
        connect(field, &QLineEdit::editingFinished, this, [this, field] {
            if (!m_popover && !field->isReadOnly()) {
                controlTextDidEndEditing(field);
            }
        });
        connect(pick, &QPushButton::clicked, this, [this, field] { selectTime(field); });
    }
    // The items run from 0 to 10 in order, so a combo's index is the penalty count itself. The
    // signal is connected after the items are added, because the first addItem moves the index
    // from -1 to 0 and would otherwise reach the slot.
    const auto penalties = [this, grid](const QString& caption, int row) {
        grid->addWidget(new QLabel(caption, this), row, 3);
        auto* combo = new QComboBox(this);
        for (int count = 0; count <= 10; ++count) {
            combo->addItem(QString::number(count));
        }
        grid->addWidget(combo, row, 4);
        connect(combo, &QComboBox::currentIndexChanged, this,
                [this, combo] { comboBoxSelectionDidChange(combo); });
        return combo;
    };
    // Rows 2 and 5 put the combos beside "Lunch In" and "Dinner In".
    m_cmbLunch = penalties(tr("Lunch Penalties"), 2);
    m_cmbDinner = penalties(tr("Dinner Penalties"), 5);
}

ProductionTimesViewController::~ProductionTimesViewController() {
    closePopover();
    cleanHouse();
}

void ProductionTimesViewController::cleanHouse() {
    if (m_times) {
        m_times->setStripBoardDay(nullptr);
    }
}

// m_times is made on the first call that finds a current production and is reused for later days.
// A null day is still passed to it before the early return, so it lets go of the previous day.
void ProductionTimesViewController::setStripBoardDay(
    const kestrin::StripBoardDayPtr& stripBoardDay) {
    CallSheetPane::setStripBoardDay(stripBoardDay);
    if (!m_times && currentProduction()) {
        m_times = std::make_unique<ProductionTimes>(*currentProduction());
    }
    if (!m_times) {
        return;
    }
    m_times->setStripBoardDay(stripBoardDay);
    if (!stripBoardDay) {
        return;
    }
    const bool manager = canManageCallSheet();
    for (int index = 0; index < ProductionTimes::kFieldCount; ++index) {
        m_pickers[size_t(index)]->setVisible(manager);
        m_fields[size_t(index)]->setReadOnly(!manager);
        // setText does not emit editingFinished, so filling the fields stores nothing.
        m_fields[size_t(index)]->setText(CallSheetTimeField::shownTime(
            ProductionTimes::storedValue(*stripBoardDay, ProductionTimes::Field(index))));
    }
    m_cmbLunch->setEnabled(manager);
    m_cmbDinner->setEnabled(manager);
    // setCurrentIndex does emit currentIndexChanged when the index moves. m_skipIt keeps
    // comboBoxSelectionDidChange from taking the fill for a user's choice.
    m_skipIt = true;
    m_cmbLunch->setCurrentIndex(int(stripBoardDay->mealPenalties()));
    m_cmbDinner->setCurrentIndex(int(stripBoardDay->dinnerMealPenalties()));
    m_skipIt = false;
}

// Returns -1 for a field that is not one of the pane's; callers use that to turn away foreign
// fields.
int ProductionTimesViewController::indexOf(const QLineEdit* field) const {
    for (int index = 0; index < ProductionTimes::kFieldCount; ++index) {
        if (m_fields[size_t(index)] == field) {
            return index;
        }
    }
    return -1;
}

void ProductionTimesViewController::closePopover() {
    if (m_popover) {
        m_popover->close();
    }
    // A QPointer becomes null by itself only once its object is destroyed, so it is cleared here
    // to make the pane count as having no popover at once.
    m_popover.clear();
}

// Readable text is replaced by its normalised shown form and the stored form goes to storeTime.
// Unreadable text stays in the field for correction.
void ProductionTimesViewController::controlTextDidEndEditing(QLineEdit* field) {
    const int index = indexOf(field);
    if (index < 0 || !m_times || !m_times->day()) {
        return;
    }
    const CallSheetTimeReading reading = CallSheetTimeField::read(field->text());
    if (reading.isInvalid()) {
        closePopover();
        m_popover = CallSheetTimeField::showInvalidTimeMessage(
            field, CallSheetTimeField::emptySlot(this, m_popover));
        return;
    }
    field->setText(reading.shown);
    storeTime(index, reading.stored, ProductionTimes::Entry::Typed);
}

// Callers must have checked m_times, its day and the index, since nothing is checked here. The
// unit of work is committed only when setTime returns true.
void ProductionTimesViewController::storeTime(int index, const QString& stored,
                                              ProductionTimes::Entry entry) {
    kestrin::UnitOfWork work(*currentProduction());
    if (m_times->setTime(ProductionTimes::Field(index), stored, entry, work)) {
        work.commit();
    }
}

void ProductionTimesViewController::selectTime(QLineEdit* field) {
    if (indexOf(field) < 0 || !canManageCallSheet()) {
        return;
    }
    closePopover();
    m_popover = CallSheetTimeField::selectTime(field, this);
}

// The time is read from the text field, not from the picker, so it must be in the field before
// this call. The popover closes whether or not a time was stored.
void ProductionTimesViewController::selectTimeViewSelectedTimeForTextField(
    SelectTimeViewController* picker, QLineEdit* textField) {
    Q_UNUSED(picker);
    const int index = indexOf(textField);
    if (index >= 0 && m_times && m_times->day()) {
        storeTime(index, CallSheetTimeField::storedTime(textField->text()),
                  ProductionTimes::Entry::Picked);
    }
    closePopover();
}

void ProductionTimesViewController::selectTimeViewWantsToCancel(SelectTimeViewController* picker) {
    Q_UNUSED(picker);
    closePopover();
}

void ProductionTimesViewController::comboBoxSelectionDidChange(QComboBox* combo) {
    if (m_skipIt || !m_times || !m_times->day() || (combo != m_cmbLunch && combo != m_cmbDinner)) {
        return;
    }
    const bool dinner = combo == m_cmbDinner;
    const kestrin::StripBoardDay& day = *m_times->day();
    const qint64 stored = dinner ? day.dinnerMealPenalties() : day.mealPenalties();
    // A user without the right gets the stored count back. m_skipIt is set around the reset
    // because it would otherwise call this slot again.
    if (!canManageCallSheet()) {
        m_skipIt = true;
        combo->setCurrentIndex(int(stored));
        m_skipIt = false;
        return;
    }
    // With 2 stored, choosing 3 opens a unit of work and passes 3 to setPenalties; an index equal
    // to the stored count opens none.
    if (combo->currentIndex() != stored) {
        kestrin::UnitOfWork work(*currentProduction());
        if (m_times->setPenalties(dinner, combo->currentIndex(), work)) {
            work.commit();
        }
    }
}

}  // namespace tarvo

TARVO_CALL_SHEET_PANE("productionTimesViewController",
                      [] { return new tarvo::ProductionTimesViewController; })
