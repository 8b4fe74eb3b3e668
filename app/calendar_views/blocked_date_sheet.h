// The sheet that adds blocked dates over a range of days or edits one blocked date: description,
// first and last day, the entire-day box and the from and to times. It writes nothing: Save hands
// the records to `saved`; a blank description is refused with an alert.

#pragma once

#include "app/calendar_views/blocked_date_form.h"
#include "app/shell/dialogs/select_time_view_delegate.h"

#include <QPointer>
#include <QWidget>
#include <functional>

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

namespace tarvo {

class Popover;

// Main thread only.
class BlockedDateSheet : public QWidget, public SelectTimeViewDelegate {
    Q_OBJECT

public:
    explicit BlockedDateSheet(kestrin::CalendarDateBlockedPtr edited, QWidget* parent = nullptr);

    BlockedDateForm& form() { return m_form; }
    void save();
    // Opens the time picker beside the field, starting at its time (or now).
    void selectTime(QLineEdit* textField);
    void selectTimeViewWantsToCancel(SelectTimeViewController* picker) override;
    void selectTimeViewSelectedTimeForTextField(SelectTimeViewController* picker,
                                                QLineEdit* textField) override;

    std::function<void(const kestrin::RecordList<kestrin::CalendarDateBlocked>& dates)> saved;
    std::function<void()> cancelled;

    QLineEdit* tfDescription() const { return m_tfDescription; }
    QDateEdit* dpFirstDay() const { return m_dpFirstDay; }
    QDateEdit* dpLastDay() const { return m_dpLastDay; }
    QCheckBox* chkEntireDay() const { return m_chkEntireDay; }
    QLineEdit* tfFromTime() const { return m_tfFromTime; }
    QLineEdit* tfToTime() const { return m_tfToTime; }
    QPushButton* cmdSelectFromTime() const { return m_cmdSelectFromTime; }
    QPushButton* cmdSelectToTime() const { return m_cmdSelectToTime; }

private:
    void showValues();

    BlockedDateForm m_form;
    QLineEdit* m_tfDescription = nullptr;
    QDateEdit* m_dpFirstDay = nullptr;
    QDateEdit* m_dpLastDay = nullptr;
    QCheckBox* m_chkEntireDay = nullptr;
    QLineEdit* m_tfFromTime = nullptr;
    QLineEdit* m_tfToTime = nullptr;
    QPushButton* m_cmdSelectFromTime = nullptr;
    QPushButton* m_cmdSelectToTime = nullptr;
    QPointer<Popover> m_timePopover;
    bool m_skipIt = false;
};

}  // namespace tarvo
