// The date picker's widgets and its two actions. Dark mode is read from the application's
// palette: a window colour darker than mid-grey is a dark appearance.

#include "brannock/views/select_date_view_controller.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

namespace brannock {

namespace {

// Lightness runs from 0 to 255; a colour at exactly 128 counts as light.
constexpr int kMidLightness = 128;

}  // namespace

// A dark window colour is used as it is, while any light one is replaced by plain white: lightness
// 30 is kept, a pale grey of 239 turns white.
QColor SelectDateViewController::backgroundColorForPalette(const QPalette& palette) {
    const QColor window = palette.color(QPalette::Active, QPalette::Window);
    return window.lightness() < kMidLightness ? window : QColor(Qt::white);
}

SelectDateViewController::SelectDateViewController(const std::optional<QDateTime>& date,
                                                   bool canEraseDate, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("SelectDateViewController"));

    QPalette background = palette();
    background.setColor(QPalette::Window, backgroundColorForPalette(QApplication::palette()));
    setPalette(background);
    // Without this a plain child widget shows its parent's background, and the colour set above
    // would not be seen.
    setAutoFillBackground(true);

    m_dpDatePicker = new QCalendarWidget(this);
    m_dpDatePicker->setObjectName(QStringLiteral("dpDatePicker"));
    m_dpDatePicker->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    m_dpDatePicker->setGridVisible(false);

    m_chkEraseDate = new QCheckBox(tr("Erase date"), this);
    m_chkEraseDate->setObjectName(QStringLiteral("chkEraseDate"));

    auto* cancelButton = new QPushButton(tr("Cancel"), this);
    // In a dialog, an auto-default button takes the Enter key while it has the focus; switching
    // that off for Cancel leaves Enter to Save.
    cancelButton->setAutoDefault(false);
    auto* saveButton = new QPushButton(tr("Save"), this);
    saveButton->setDefault(true);
    connect(cancelButton, &QPushButton::clicked, this, &SelectDateViewController::cancel);
    connect(saveButton, &QPushButton::clicked, this, &SelectDateViewController::save);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_chkEraseDate);
    buttons->addStretch(1);
    buttons->addWidget(cancelButton);
    buttons->addWidget(saveButton);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(m_dpDatePicker);
    layout->addLayout(buttons);

    // A missing or invalid date opens the picker on the current day and time.
    const QDateTime shown = date && date->isValid() ? *date : QDateTime::currentDateTime();
    m_dpDatePicker->setSelectedDate(shown.date());
    // The calendar holds only a day, so the time is kept here for dateValue() to put back: opened
    // at 09:30 on the 14th, picking the 20th gives the 20th at 09:30.
    m_timeOfDay = shown.time();
    if (!canEraseDate) {
        // The box starts unchecked, so while it is hidden the user can't reach the erasing branch
        // of save().
        m_chkEraseDate->hide();
    }
}

QDateTime SelectDateViewController::dateValue() const {
    return QDateTime(m_dpDatePicker->selectedDate(), m_timeOfDay);
}

// Hands the choice to the delegate and leaves closing the view to others; without a delegate
// nothing happens.
void SelectDateViewController::save() {
    SelectDateViewDelegate* delegate = m_delegate.get();
    if (!delegate) {
        return;
    }
    // Erasing wins over whatever day is selected, and the return keeps the delegate from also
    // receiving a date.
    if (m_chkEraseDate->checkState() == Qt::Checked) {
        delegate->selectDateViewWantsToSelectDate(this, std::nullopt);
        return;
    }
    delegate->selectDateViewWantsToSelectDate(this, dateValue());
}

// The selected day is not passed on, and nothing in the picker is reset.
void SelectDateViewController::cancel() {
    if (SelectDateViewDelegate* delegate = m_delegate.get()) {
        delegate->selectDateViewWantsToCancel(this);
    }
}

}  // namespace brannock
