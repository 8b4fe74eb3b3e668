// The shared time picker: a clock, a text field and an erase box, shown in a popover beside one
// text field of its opener. Saving writes the chosen time (short time style) or nothing into that
// field and tells the opener, which converts the text for storage and closes the popover.

#pragma once

#include "app/shell/dialogs/popover.h"

#include <QLineEdit>
#include <QPointer>
#include <QTime>
#include <QWidget>
#include <optional>

class QCheckBox;
class QTimeEdit;

namespace tarvo {

class SelectTimeViewDelegate;

// Main thread only. The opener owns the picker (usually through the popover that shows it).
class SelectTimeViewController : public QWidget {
    Q_OBJECT

public:
    // The picker starts at `selectTime`, or at the current time when none is given; the text
    // field shows it in the short time style. `textField` receives the result.
    SelectTimeViewController(std::optional<QTime> selectTime, QLineEdit* textField,
                             QWidget* parent = nullptr);
    ~SelectTimeViewController() override;

    // Shows the picker in a new popover beside `textField` (MaxX edge), owned by the popover.
    Popover* showInPopover(QWidget* anchor);

    // Validates the text (an alert in a popover when it reads as no time), then writes the
    // target field (empty when the erase box is on) and calls the delegate.
    void save();
    // Empties the picker's text and calls the delegate; the target field keeps its text.
    void cancel();
    // Whether the picker's text reads as a time; when it does the clock is set to it.
    bool validateTime();

    SelectTimeViewDelegate* delegate() const { return m_delegate; }
    void setDelegate(SelectTimeViewDelegate* delegate) { m_delegate = delegate; }
    QLineEdit* textField() const { return m_textField; }
    QTimeEdit* dpDatePicker() const { return m_dpDatePicker; }
    QCheckBox* chkEraseTime() const { return m_chkEraseTime; }
    QLineEdit* tfTime() const { return m_tfTime; }
    // The error alert's popover while it is open.
    Popover* popover() const { return m_popover; }

    // --- the conversions the picker and its openers share -----------------------------------
    // A time in the user's short time style ("7:30 PM" in en_US).
    static QString shortTimeString(const QTime& time);
    // A typed time in any accepted form (short style, 12- and 24-hour forms), or none.
    static std::optional<QTime> timeFromText(const QString& text);
    // A stored "HH:mm:ss" text in the short time style; empty for an empty or unreadable text.
    static QString shortTimeFromStoredTime(const QString& stored);
    // A short-style text as the stored "HH:mm:ss"; empty for an empty or unreadable text.
    static QString storedTimeFromShortTime(const QString& shortTime);
    // A stored "HH:mm:ss" text as a time, or none.
    static std::optional<QTime> timeFromStoredTime(const QString& stored);

private:
    QTimeEdit* m_dpDatePicker = nullptr;
    QCheckBox* m_chkEraseTime = nullptr;
    QLineEdit* m_tfTime = nullptr;
    QPointer<QLineEdit> m_textField;
    QPointer<Popover> m_popover;
    SelectTimeViewDelegate* m_delegate = nullptr;
    bool m_syncing = false;
};

}  // namespace tarvo
