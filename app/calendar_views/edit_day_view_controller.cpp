/*
 * Edits a copy of one shoot day's title and flag in widgets and writes them only on Save. Each
 * setter reloads the widgets through loadDay, so the day and the calendar flag may be set in
 * either order. User edits set the change marks and enable Save; save() then writes both values in
 * one unit of work and, on success, passes the marks to the delegate.
 */
#include "app/calendar_views/edit_day_view_controller.h"

#include "app/calendar_views/calendar_message.h"
#include "app/calendar_views/edit_day_view_delegate.h"
#include "app/shell/dialogs/sheet_button_row.h"
#include "kestrin/calendar/strip_board_day_edits.h"
#include "kestrin/core/unit_of_work.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvo {

EditDayViewController::EditDayViewController(QWidget* parent) : QWidget(parent) {
    setWindowTitle(tr("Edit Shoot Day"));
    m_tfTitle = new QLineEdit(this);
    m_chkNonShootingDay = new QCheckBox(tr("Non-Shooting Day"), this);
    const auto buttonRow =
        SheetButtonRow::make(this, tr("Save"),
                             SheetButtonRow::SaveIsDefault | SheetButtonRow::SaveStartsDisabled |
                                 SheetButtonRow::SaveFocusedBeforeCancel);
    m_cmdSave = buttonRow.save;

    auto* form = new QFormLayout;
    form->addRow(tr("Title:"), m_tfTitle);
    form->addRow(QString(), m_chkNonShootingDay);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttonRow.layout);

    // textEdited and clicked fire for the user's actions but not for setText() or setChecked(), so
    // filling the widgets in loadDay neither sets a mark nor enables Save.
    connect(m_tfTitle, &QLineEdit::textEdited, this, &EditDayViewController::titleTextChanged);
    connect(m_chkNonShootingDay, &QCheckBox::clicked, this, [this] { nonShootingDayChanged(); });
    connect(m_cmdSave, &QPushButton::clicked, this, [this] { save(); });
    connect(buttonRow.cancel, &QPushButton::clicked, this, &EditDayViewController::cancel);
    loadDay();
}

void EditDayViewController::setStripBoardDay(const kestrin::StripBoardDayPtr& day) {
    m_stripBoardDay = day;
    loadDay();
}

void EditDayViewController::setStripBoardHasCalendar(bool hasCalendar) {
    m_stripBoardHasCalendar = hasCalendar;
    loadDay();
}

// Overwrites whatever the widgets hold, so a reload after the user has typed loses the typed
// title. Without a day only the box is disabled.
void EditDayViewController::loadDay() {
    if (!m_stripBoardDay) {
        m_chkNonShootingDay->setEnabled(false);
        return;
    }
    m_loading = true;
    m_tfTitle->setText(m_stripBoardDay->title());
    const bool flagged = m_stripBoardDay->nonShootingDayFlag() == 1;
    m_chkNonShootingDay->setChecked(flagged);
    // A day the calendar already makes a day off cannot be flagged; without a calendar the flag
    // cannot change at all.
    m_chkNonShootingDay->setEnabled(m_stripBoardHasCalendar &&
                                    (m_stripBoardDay->accountingDayNumber() != 0 || flagged));
    m_loading = false;
}

void EditDayViewController::titleTextChanged(const QString& text) {
    if (m_loading) {
        return;
    }
    // When the signal calls this the texts already match; a direct call brings the field into
    // line, because save() reads the field and not this argument.
    if (m_tfTitle->text() != text) {
        m_tfTitle->setText(text);
    }
    m_titleChanged = true;
    m_cmdSave->setEnabled(true);
}

void EditDayViewController::nonShootingDayChanged() {
    m_nonShootingChanged = true;
    m_cmdSave->setEnabled(true);
}

bool EditDayViewController::save() {
    setFocus();
    if (!m_stripBoardDay) {
        return false;
    }
    // The day is written on its own file; a refused write leaves it as the file holds it.
    bool written = false;
    // A day without an owner skips the write, leaves written false and so ends in the failure
    // message below.
    if (kestrin::DatabaseObject* owner = m_stripBoardDay->owner()) {
        kestrin::UnitOfWork work(*owner);
        // The commit is tried only if the edit succeeded; a failure of either one leads to the
        // rollback.
        written = kestrin::setStripBoardDayTitle(work, m_stripBoardDay, m_tfTitle->text(),
                                                 m_chkNonShootingDay->isChecked()) &&
                  work.commit();
        if (!written) {
            work.rollback();
        }
    }
    if (!written) {
        // The record layer logged the error.
        showWriteFailure(m_cmdSave);
        return false;
    }
    if (m_delegate) {
        // The opener dismisses the sheet in this call, so no member is touched after it.
        m_delegate->editDayViewDidChangeTitle(this, m_titleChanged, m_nonShootingChanged);
    }
    return true;
}

void EditDayViewController::cancel() {
    if (m_delegate) {
        m_delegate->editDayViewWantsToCancel(this);
    }
}

}  // namespace tarvo
