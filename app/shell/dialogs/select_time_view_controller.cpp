// The time picker: a clock (QTimeEdit) kept in step with a text field, an erase box, and the
// Save and Cancel buttons; what saving reads is the text field.

#include "app/shell/dialogs/select_time_view_controller.h"

#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/popover.h"
#include "app/shell/dialogs/select_time_view_delegate.h"
#include "kestrin/core/date_display_texts.h"
#include "kestrin/core/date_utilities.h"
#include "kestrin/core/stored_text_forms.h"

#include <QCheckBox>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace tarvo {

namespace {

// Lets the user pick a time of day by clock or by typing, and hands it as short-style text to a
// line edit of the opener. A clock change is copied into the picker's text at once, while typed
// text reaches the clock only through validateTime, which save runs first. The value written is
// then read back from the clock, so it has one style however it was typed. The delegate hears of
// both endings, and the static functions convert between QTime, short style and stored text.
constexpr char kStoredTimeFormat[] = "HH:mm:ss";

}  // namespace

SelectTimeViewController::SelectTimeViewController(std::optional<QTime> selectTime,
                                                   QLineEdit* textField, QWidget* parent)
    : QWidget(parent), m_textField(textField) {
    setObjectName(QStringLiteral("SelectTimeViewController"));

    auto* heading = new QLabel(tr("Select Time"), this);
    QFont headingFont = heading->font();
    headingFont.setBold(true);
    heading->setFont(headingFont);

    m_dpDatePicker = new QTimeEdit(this);
    m_dpDatePicker->setObjectName(QStringLiteral("dpDatePicker"));
    m_dpDatePicker->setDisplayFormat(QStringLiteral("h:mm AP"));
    // Stepping past the end of a section goes round to its start: minute 59 steps up to 00 instead
    // of stopping.
    m_dpDatePicker->setWrapping(true);
    m_dpDatePicker->setMinimumWidth(120);

    m_tfTime = new QLineEdit(this);
    m_tfTime->setObjectName(QStringLiteral("tfTime"));
    m_tfTime->setPlaceholderText(tr("Time"));
    m_tfTime->setMinimumWidth(120);

    m_chkEraseTime = new QCheckBox(tr("Erase time"), this);
    m_chkEraseTime->setObjectName(QStringLiteral("chkEraseTime"));

    auto* cancelButton = new QPushButton(tr("Cancel"), this);
    cancelButton->setAutoDefault(false);
    auto* saveButton = new QPushButton(tr("Save"), this);
    saveButton->setDefault(true);
    connect(cancelButton, &QPushButton::clicked, this, &SelectTimeViewController::cancel);
    connect(saveButton, &QPushButton::clicked, this, &SelectTimeViewController::save);
    connect(m_tfTime, &QLineEdit::returnPressed, this, &SelectTimeViewController::save);

    auto* fields = new QHBoxLayout;
    fields->addWidget(m_dpDatePicker);
    fields->addWidget(m_tfTime);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cancelButton);
    buttons->addWidget(saveButton);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(heading);
    layout->addLayout(fields);
    layout->addWidget(m_chkEraseTime);
    layout->addLayout(buttons);

    // An optional that holds an invalid QTime counts as no time given. Rebuilding the time from
    // hour, minute and second drops the milliseconds of the current time.
    const QTime initial = selectTime && selectTime->isValid() ? *selectTime : QTime::currentTime();
    m_dpDatePicker->setTime(QTime(initial.hour(), initial.minute(), initial.second()));
    m_tfTime->setText(shortTimeString(m_dpDatePicker->time()));

    // The clock writes the text; typing doesn't move the clock until the text is saved.
    connect(m_dpDatePicker, &QTimeEdit::timeChanged, this, [this](const QTime& time) {
        if (!m_syncing) {
            m_tfTime->setText(shortTimeString(time));
        }
    });
}

// m_popover is the error alert's popover, not the one showInPopover returns for the picker itself.
// As a QPointer it reads null if that popover has already been destroyed.
SelectTimeViewController::~SelectTimeViewController() {
    if (m_popover) {
        m_popover->close();
    }
}

Popover* SelectTimeViewController::showInPopover(QWidget* anchor) {
    auto* host = new Popover(anchor ? anchor->window() : nullptr);
    host->setContentWidget(this);
    host->showRelativeToWidget(anchor, Popover::Edge::MaxX);
    m_tfTime->setFocus(Qt::PopupFocusReason);
    // With the proposed time selected, the first key typed replaces it.
    m_tfTime->selectAll();
    return host;
}

bool SelectTimeViewController::validateTime() {
    const std::optional<QTime> time = timeFromText(m_tfTime->text());
    if (!time) {
        return false;
    }
    // setTime emits timeChanged before it returns, and the flag keeps that handler from rewriting
    // what the user typed. With "19:30" in the field the clock moves to 19:30 and the text stays
    // "19:30".
    m_syncing = true;
    m_dpDatePicker->setTime(*time);
    m_syncing = false;
    return true;
}

void SelectTimeViewController::save() {
    // Taking the focus ends editing in the clock and the text field before the text is read.
    setFocus(Qt::OtherFocusReason);
    // The text is checked also when the time is to be erased.
    if (!validateTime()) {
        auto* alert = new AlertViewController(AlertViewController::kMessageOnly, tr("Time"),
                                              tr("You have entered an invalid time."), tr("OK"),
                                              QString(), QString(), 1, 1);
        alert->setAnswer(answerWhileAlive(this, [this, alert](AlertAnswer) {
            alert->dismiss();
            m_popover = nullptr;
        }));
        // A second failed save closes the earlier alert first, so m_popover refers to one alert at
        // a time.
        if (m_popover) {
            m_popover->close();
        }
        m_popover = alert->showInPopover(m_tfTime);
        return;
    }
    // The QPointer reads null once the opener's field is destroyed; nothing is written then, but
    // the delegate is still told, with a null field.
    if (m_textField) {
        m_textField->setText(m_chkEraseTime->isChecked() ? QString()
                                                         : shortTimeString(m_dpDatePicker->time()));
    }
    // This call comes last because the opener closes the popover in it, which may take the picker
    // along; no member may be used after it.
    if (m_delegate) {
        m_delegate->selectTimeViewSelectedTimeForTextField(this, m_textField);
    }
}

void SelectTimeViewController::cancel() {
    m_tfTime->clear();
    if (m_delegate) {
        m_delegate->selectTimeViewWantsToCancel(this);
    }
}

QString SelectTimeViewController::shortTimeString(const QTime& time) {
    if (!time.isValid()) {
        return {};
    }
    return kestrin::localizedTimeFromDate(time.toString(QString::fromLatin1(kStoredTimeFormat)));
}

std::optional<QTime> SelectTimeViewController::timeFromText(const QString& text) {
    const std::optional<QDateTime> reading = kestrin::timeFromStringMultipleFormats(text.trimmed());
    if (!reading || !reading->isValid()) {
        return std::nullopt;
    }
    // A reading in another time zone is moved to local time before its date part is dropped.
    return reading->toLocalTime().time();
}

QString SelectTimeViewController::shortTimeFromStoredTime(const QString& stored) {
    return stored.isEmpty() ? QString() : kestrin::localizedTimeFromDate(stored);
}

QString SelectTimeViewController::storedTimeFromShortTime(const QString& shortTime) {
    return shortTime.isEmpty() ? QString()
                               : kestrin::timeStringForTransportingFromShortTimeStyle(shortTime);
}

std::optional<QTime> SelectTimeViewController::timeFromStoredTime(const QString& stored) {
    // The whole format must match: "19:30:00" gives 19:30, while "19:30" without seconds gives
    // none.
    const QTime time = QTime::fromString(stored, QString::fromLatin1(kStoredTimeFormat));
    return time.isValid() ? std::optional<QTime>(time) : std::nullopt;
}

}  // namespace tarvo
