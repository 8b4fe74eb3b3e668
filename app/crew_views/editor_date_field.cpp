/*
 * Shows a stored date in a read-only field and lets the user change it through a picker in a
 * popover. The picker reports back through the delegate methods, which close the popover; a choice
 * is then emitted as dateChosen. Neither m_stored nor the field changes on a choice, so the
 * receiver has to call setStoredDate.
 */
#include "app/crew_views/editor_date_field.h"

#include "app/crew_views/editor_dates.h"
#include "brannock/views/select_date_view_controller.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace tarvo {

EditorDateField::EditorDateField(QWidget* parent) : QWidget(parent) {
    m_field = new QLineEdit(this);
    m_field->setReadOnly(true);
    // Room for a short date of any day with its frame.
    m_field->setMinimumWidth(
        m_field->fontMetrics().horizontalAdvance(QStringLiteral("00/00/0000")) +
        2 * m_field->fontMetrics().averageCharWidth() + 8);
    m_button = new QPushButton(tr("Select…"), this);
    // Inside a dialog an auto-default button can be triggered by Enter, which would open the
    // picker.
    m_button->setAutoDefault(false);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_field, 1);
    layout->addWidget(m_button);
    connect(m_button, &QPushButton::clicked, this, &EditorDateField::openPicker);
}

// The popover is created on the window, not on this field, so it could otherwise outlive the
// delegate its picker calls.
EditorDateField::~EditorDateField() {
    closePicker();
}

void EditorDateField::setStoredDate(const QString& stored) {
    m_stored = stored;
    m_field->setText(shownDate(stored));
}

void EditorDateField::openPicker() {
    closePicker();
    auto* picker = new brannock::SelectDateViewController(kestrin::dateFromString(m_stored));
    picker->setDelegate(this);
    m_popover = new Popover(window());
    m_popover->setContentWidget(picker);
    m_popover->showRelativeToWidget(m_field, Popover::Edge::MaxX);
    m_field->setFocus();
}

void EditorDateField::closePicker() {
    if (m_popover) {
        m_popover->close();
    }
    m_popover.clear();
}

void EditorDateField::selectDateViewWantsToSelectDate(brannock::SelectDateViewController*,
                                                      const std::optional<QDateTime>& date) {
    closePicker();
    Q_EMIT dateChosen(date ? std::optional<QDate>(date->date()) : std::nullopt);
}

void EditorDateField::selectDateViewWantsToCancel(brannock::SelectDateViewController*) {
    closePicker();
}

}  // namespace tarvo
