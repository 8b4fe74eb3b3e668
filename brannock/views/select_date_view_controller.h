// The date picker shown in a popover beside a date field (contract-signed, hire and termination
// dates, a shoot day's projected finish, a strip's completion, a production report's date): a
// calendar, an optional box for erasing the date, and Save and Cancel.

#pragma once

#include "brannock/views/delegate_pointer.h"
#include "brannock/views/select_date_view_delegate.h"

#include <QDateTime>
#include <QWidget>
#include <optional>

class QCalendarWidget;
class QCheckBox;

namespace brannock {

// Main thread only. Made anew for each opening; the opener owns it (usually through its popover)
// and closes it in both delegate messages. The delegate is not owned (see DelegatePointer).
class SelectDateViewController : public QWidget {
    Q_OBJECT

public:
    // Shows `date`, or the current date and time when none is given. Without `canEraseDate` the
    // erase box is hidden, so saving always reports the chosen date.
    explicit SelectDateViewController(const std::optional<QDateTime>& date,
                                      bool canEraseDate = true, QWidget* parent = nullptr);

    // Reports none when the erase box is checked (a partly checked box counts as off), else the
    // chosen day at the time of day the picker opened with.
    void save();
    void cancel();
    // The moment that saving reports when the erase box is off.
    QDateTime dateValue() const;

    SelectDateViewDelegate* delegate() const { return m_delegate.get(); }
    void setDelegate(SelectDateViewDelegate* delegate) { m_delegate = delegate; }
    QCalendarWidget* dpDatePicker() const { return m_dpDatePicker; }
    QCheckBox* chkEraseDate() const { return m_chkEraseDate; }

    // The picker's background: the window colour of a dark palette, white otherwise.
    static QColor backgroundColorForPalette(const QPalette& palette);

private:
    QCalendarWidget* m_dpDatePicker = nullptr;
    QCheckBox* m_chkEraseDate = nullptr;
    QTime m_timeOfDay;
    DelegatePointer<SelectDateViewDelegate> m_delegate;
};

}  // namespace brannock
