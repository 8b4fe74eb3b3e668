// The extra actor times editor, the small twin of the cast actor editor for an actor working as
// an extra: time in, time out and the day's pay bumps. Save stops only on an unreadable time.

#pragma once

#include "app/callsheet_editor/call_sheet_actor_editor.h"
#include "app/callsheet_panels/call_sheet_extra_actor_view_delegate.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace tarvo {

class CallSheetExtraActorViewController : public CallSheetActorEditor {
    Q_OBJECT

public:
    using Delegate = CallSheetExtraActorViewDelegate;

    CallSheetExtraActorViewController(kestrin::Production& production,
                                      const kestrin::ScheduledActorPtr& scheduledActor,
                                      QWidget* parent = nullptr);

    // Without a delegate, either answer closes the sheet that holds the editor.
    void setDelegate(CallSheetExtraActorViewDelegate* delegate) { m_delegate = delegate; }
    void save();
    void cancel();
    // Opens the time picker of a time field at the field's own time.
    void selectTime(QLineEdit* field);

    QLineEdit* tfTimeIn() const { return m_tfTimeIn; }
    QLineEdit* tfContractSigned() const { return m_tfContractSigned; }
    QPushButton* cmdTimeIn() const { return m_cmdTimeIn; }
    QLineEdit* tfTimeOut() const { return m_tfTimeOut; }

private:
    CallSheetExtraActorViewDelegate* m_delegate = nullptr;
    QLabel* m_lblTitle = nullptr;
    QLineEdit* m_tfTimeIn = nullptr;
    QLineEdit* m_tfTimeOut = nullptr;
    QLineEdit* m_tfContractSigned = nullptr;
    QPushButton* m_cmdSelectDate = nullptr;
    QPushButton* m_cmdTimeIn = nullptr;
    QPushButton* m_cmdTimeOut = nullptr;
};

}  // namespace tarvo
