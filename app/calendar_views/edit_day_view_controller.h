// The sheet that edits one shoot day of a stripboard: its title and whether it is a non-shooting
// day. The flag can only change on a stripboard with a calendar, and only for a day the calendar
// counts (an accounting day number) or one already flagged. Save writes the day and tells the
// delegate what the user touched.

#pragma once

#include "kestrin/records/strip_board_day.h"

#include <QWidget>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace tarvo {

class EditDayViewDelegate;

// Main thread only. The opener sets the day, the calendar flag and the delegate before the sheet
// is shown.
class EditDayViewController : public QWidget {
    Q_OBJECT

public:
    explicit EditDayViewController(QWidget* parent = nullptr);

    void setStripBoardDay(const kestrin::StripBoardDayPtr& day);
    const kestrin::StripBoardDayPtr& stripBoardDay() const { return m_stripBoardDay; }
    void setStripBoardHasCalendar(bool hasCalendar);
    bool stripBoardHasCalendar() const { return m_stripBoardHasCalendar; }
    void setDelegate(EditDayViewDelegate* delegate) { m_delegate = delegate; }

    // The user's actions: typing in the title, clicking the box, Save and Cancel. Save answers
    // whether the day was written (a failed write is logged, shown and reported to nobody).
    void titleTextChanged(const QString& text);
    void nonShootingDayChanged();
    bool save();
    void cancel();

    bool titleChanged() const { return m_titleChanged; }
    bool nonShootingChanged() const { return m_nonShootingChanged; }
    QLineEdit* tfTitle() const { return m_tfTitle; }
    QCheckBox* chkNonShootingDay() const { return m_chkNonShootingDay; }
    QPushButton* cmdSave() const { return m_cmdSave; }

private:
    void loadDay();

    kestrin::StripBoardDayPtr m_stripBoardDay;
    EditDayViewDelegate* m_delegate = nullptr;
    bool m_stripBoardHasCalendar = false;
    bool m_titleChanged = false;
    bool m_nonShootingChanged = false;
    bool m_loading = false;
    QLineEdit* m_tfTitle = nullptr;
    QCheckBox* m_chkNonShootingDay = nullptr;
    QPushButton* m_cmdSave = nullptr;
};

}  // namespace tarvo
