// The pickers of the actor times editors: time, contract date, bumps and a bump's amount, each in
// the editor's one popover.

#include "app/callsheet_editor/call_sheet_actor_pickers.h"

#include "app/callsheet_editor/call_sheet_actor_times.h"
#include "app/callsheet_editor/call_sheet_extra_bump_cell_view.h"
#include "app/callsheet_panels/call_sheet_time_field.h"
#include "app/shell/dialogs/select_time_view_controller.h"
#include "brannock/views/select_date_view_controller.h"
#include "kestrin/cast/actor_record.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/string_utilities.h"
#include "kestrin/records/bump.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <limits>

namespace tarvo {

CallSheetActorPickers::CallSheetActorPickers(CallSheetActorTimes& times, QWidget* editor)
    : QObject(editor), m_times(times), m_editor(editor) {}

CallSheetActorPickers::~CallSheetActorPickers() {
    close();
}

// A field with text starts the picker from its own text; a blank one borrows the previous field's.
// With "  " in the field and "7:00" in the previous one, the picker starts at "7:00".
QString CallSheetActorPickers::pickerStartText(const QLineEdit* field, const QLineEdit* previous) {
    if (!field->text().trimmed().isEmpty() || !previous) {
        return field->text();
    }
    return previous->text();
}

// Rebuilds all rows, so cells and items from before the call must not be used afterwards. The size
// hint is taken after the bump is set, so that it reflects the filled cell.
void CallSheetActorPickers::fillBumpList(QListWidget* list, const CallSheetActorTimes& times,
                                         CallSheetExtraBumpCellDelegate* delegate) {
    list->clear();
    for (const auto& entry : times.bumps()) {
        auto* item = new QListWidgetItem(list);
        auto* cell = new CallSheetExtraBumpCellView(times.production(), list);
        cell->setDelegate(delegate);
        cell->setEntityBump(entry);
        item->setSizeHint(cell->sizeHint());
        list->setItemWidget(item, cell);
    }
}

// Text that can't be read as a date is shown as empty, the same as no date.
QString CallSheetActorPickers::shownDate(const QString& stored) {
    const std::optional<QDateTime> date = kestrin::dateFromString(stored);
    return date ? QLocale().toString(date->date(), QLocale::ShortFormat) : QString();
}

void CallSheetActorPickers::close() {
    if (m_popover) {
        m_popover->close();
    }
    m_popover.clear();
}

// The common way to open a picker: whatever is open closes first, so one popover at most is held
// here. The time picker doesn't come through here, since it creates its own popover.
void CallSheetActorPickers::show(QWidget* content, QWidget* anchor) {
    close();
    m_popover = new Popover(m_editor ? m_editor->window() : nullptr);
    m_popover->setContentWidget(content);
    m_popover->showRelativeToWidget(anchor, Popover::Edge::MaxX);
}

void CallSheetActorPickers::selectTime(QLineEdit* field, const QLineEdit* previous) {
    close();
    auto* picker = new SelectTimeViewController(
        CallSheetTimeField::pickerTime(pickerStartText(field, previous)), field);
    picker->setDelegate(this);
    m_popover = picker->showInPopover(field);
}

// The field is remembered because the answer comes later through the delegate call, which carries
// no field. The picker opens on the actor's stored date, or with none if there is no actor.
void CallSheetActorPickers::selectDate(QLineEdit* dateField) {
    m_dateField = dateField;
    const kestrin::ActorPtr& actor = m_times.actor();
    auto* picker = new brannock::SelectDateViewController(
        actor ? kestrin::dateFromString(actor->contractSignedDate()) : std::nullopt);
    picker->setDelegate(this);
    show(picker, dateField);
    dateField->setFocus();
}

void CallSheetActorPickers::selectBumps(QWidget* anchor) {
    auto* picker = new SelectBumpsViewController(m_times.production());
    picker->setDelegate(this);
    show(picker, anchor);
}

QString CallSheetActorPickers::amountAsNumber(qint64 bumpType, float amount) {
    // A fixed amount goes in as currency text: Save reads it back as currency, and a plain "12.5"
    // saved unchanged would read as 0 and the bump would pay nothing.
    if (bumpType == 3) {
        return kestrin::currencyStringFromFloat(amount);
    }
    // Seven significant digits, one more than a float is sure to hold, hide the noise of widening
    // to double: 0.1f shows as "0.1", not 0.100000001.
    return QString::number(double(amount), 'g', std::numeric_limits<float>::digits10 + 1);
}

// Opens the amount sheet for one bump and remembers that bump until the answer. If its bump record
// isn't found, the type counts as 0 and the title stays empty.
void CallSheetActorPickers::editBumpAmount(const kestrin::EntityBumpPtr& entityBump,
                                           QWidget* anchor) {
    if (!entityBump || !m_times.canChangeBumps()) {
        return;
    }
    const auto bump =
        kestrin::getRecordForUUID<kestrin::Bump>(m_times.production(), entityBump->bumpUUID());
    const qint64 bumpType = bump ? bump->bumpType() : 0;
    m_editingEntityBump = entityBump;
    auto* sheet = new BumpAmountViewController;
    // Type 0 stops the sheet from rewriting the text as decimals or currency, which number mode
    // needs; the label below still uses the real type.
    sheet->setBumpType(m_amountsAsNumbers ? 0 : bumpType);
    sheet->lblBumpTitle()->setText(bump ? bump->title() : QString());
    // The sheet names a fixed amount "Amount", where the bump rows say "Fixed Amount".
    sheet->lblType()->setText(bumpType == 3 ? tr("Amount")
                                            : CallSheetExtraBumpCellView::typeName(bumpType));
    // Number mode shows the amount in the user's locale, and the same flag goes to setBumpAmount()
    // on Save, so the text is written and read under one mode.
    sheet->tfAmount()->setText(m_amountsAsNumbers ? QLocale().toString(double(entityBump->amount()))
                                                  : amountAsNumber(bumpType, entityBump->amount()));
    sheet->setDelegate(this);
    show(sheet, anchor);
}

void CallSheetActorPickers::selectTimeViewWantsToCancel(SelectTimeViewController* picker) {
    Q_UNUSED(picker);
    close();
}

// The popover is closed before the signal, so a listener that ends the field's editing or opens
// something else doesn't meet this one.
void CallSheetActorPickers::selectTimeViewSelectedTimeForTextField(SelectTimeViewController* picker,
                                                                   QLineEdit* textField) {
    Q_UNUSED(picker);
    close();
    Q_EMIT timePicked(textField);
}

void CallSheetActorPickers::selectDateViewWantsToSelectDate(
    brannock::SelectDateViewController* picker, const std::optional<QDateTime>& date) {
    Q_UNUSED(picker);
    close();
    // No date gives an empty string, which clears the field and is still announced, so a contract
    // date can be removed. The signal carries the stored form, not the text shown.
    m_selectedDate = date ? kestrin::dateStringForTransportingFromDate(*date) : QString();
    if (m_dateField) {
        m_dateField->setText(shownDate(m_selectedDate));
    }
    Q_EMIT dateSelected(m_selectedDate);
}

void CallSheetActorPickers::selectDateViewWantsToCancel(
    brannock::SelectDateViewController* picker) {
    Q_UNUSED(picker);
    close();
}

void CallSheetActorPickers::selectBumpsViewDelegateWantsToCancel(
    SelectBumpsViewController* picker) {
    Q_UNUSED(picker);
    close();
}

void CallSheetActorPickers::selectBumpsViewDelegateWantsToSelectBumps(
    SelectBumpsViewController* picker, const kestrin::RecordList<kestrin::Bump>& bumps) {
    Q_UNUSED(picker);
    // Copied before close(), because the list is only a reference and may belong to the picker
    // that is about to go.
    const std::vector<kestrin::BumpPtr> chosen(bumps.begin(), bumps.end());
    close();
    // An empty choice, or bumps that could not be added, closes the picker without a signal, so
    // the list is not refilled for nothing.
    if (!chosen.empty() && m_times.addBumps(chosen)) {
        Q_EMIT bumpsChanged();
    }
}

void CallSheetActorPickers::bumpAmountViewWantsToCancel(BumpAmountViewController* picker) {
    Q_UNUSED(picker);
    // Forgets the bump, so no later answer can act on it.
    m_editingEntityBump.reset();
    close();
}

void CallSheetActorPickers::bumpAmountViewWantsToSave(BumpAmountViewController* picker) {
    // Moving the pointer out leaves the member empty, so a bump is saved once per opening. The
    // text is read before close(), which may take the sheet and its field away.
    const kestrin::EntityBumpPtr entityBump = std::move(m_editingEntityBump);
    const QString text = picker->tfAmount()->text();
    close();
    if (entityBump &&
        m_times.setBumpAmount(entityBump->entityBumpUUID(), text, m_amountsAsNumbers)) {
        Q_EMIT bumpsChanged();
    }
}

}  // namespace tarvo
