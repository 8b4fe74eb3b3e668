// The sheet that asks for one call time for all the people of a department on a call sheet:
// they keep their own calls, or all get the time picked. It writes nothing; its delegate (the
// crew pane, which opens it through the window's segue "setDepartmentCallTime" with the
// scheduled department) applies the answer.

#pragma once

#include "app/callsheet_panels/call_sheet_set_call_time_view_delegate.h"
#include "app/shell/dialogs/popover.h"
#include "app/shell/dialogs/select_time_view_delegate.h"

#include <QPointer>
#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tarvo {

class CallSheetSetCallTimeViewController : public QWidget, public SelectTimeViewDelegate {
    Q_OBJECT

public:
    // `callTime` is the stored "HH:mm:ss" offered, or empty for none.
    CallSheetSetCallTimeViewController(const QString& department, const QString& callTime,
                                       QWidget* parent = nullptr);
    ~CallSheetSetCallTimeViewController() override;

    void setDelegate(CallSheetSetCallTimeViewDelegate* delegate) { m_delegate = delegate; }
    // The time the department gets, stored form; empty with own call.
    const QString& selectedTime() const { return m_selectedTime; }
    bool ownCall() const;

    void ownCallChanged(bool ticked);
    void selectDepartmentTime();
    void setTime();
    void cancel();

    void selectTimeViewWantsToCancel(SelectTimeViewController* picker) override;
    void selectTimeViewSelectedTimeForTextField(SelectTimeViewController* picker,
                                                QLineEdit* textField) override;

    QCheckBox* chkOwnCall() const { return m_chkOwnCall; }
    QLineEdit* tfTime() const { return m_tfTime; }
    QLabel* lblTitle() const { return m_lblTitle; }
    Popover* popover() const { return m_popover; }

private:
    void closePopover();

    QString m_callTime;
    QString m_selectedTime;
    CallSheetSetCallTimeViewDelegate* m_delegate = nullptr;
    QLabel* m_lblTitle = nullptr;
    QCheckBox* m_chkOwnCall = nullptr;
    QLineEdit* m_tfTime = nullptr;
    QPushButton* m_cmdSetTime = nullptr;
    QPointer<Popover> m_popover;
};

}  // namespace tarvo
