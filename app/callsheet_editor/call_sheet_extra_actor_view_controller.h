// The extra actor times editor, the small twin of the cast actor editor for an actor working as
// an extra: time in, time out and the day's pay bumps. Save stops only on an unreadable time.

#pragma once

#include "app/callsheet_editor/call_sheet_actor_times.h"
#include "app/shell/dialogs/alert_view_controller_delegate.h"
#include "app/shell/dialogs/popover.h"

#include <QPointer>
#include <QWidget>
#include <memory>

class QLabel;
class QLineEdit;
class QListWidget;

namespace tarvo {

class CallSheetExtraActorViewController;

class CallSheetExtraActorViewDelegate {
public:
    virtual ~CallSheetExtraActorViewDelegate() = default;
    virtual void callSheetExtraActorViewWantsToCancel(
        CallSheetExtraActorViewController* editor) = 0;
    virtual void callSheetExtraActorViewWantsToSave(CallSheetExtraActorViewController* editor) = 0;
};

class CallSheetExtraActorViewController : public QWidget, public AlertViewControllerDelegate {
    Q_OBJECT

public:
    CallSheetExtraActorViewController(kestrin::Production& production,
                                      const kestrin::ScheduledActorPtr& scheduledActor,
                                      QWidget* parent = nullptr);
    ~CallSheetExtraActorViewController() override;

    void setDelegate(CallSheetExtraActorViewDelegate* delegate) { m_delegate = delegate; }
    CallSheetActorTimes& times() { return *m_times; }
    void save();
    void cancel();
    void alertViewControllerDidClickButton(AlertViewController* alert, qint64 button) override;

    QLineEdit* tfTimeIn() const { return m_tfTimeIn; }
    QLineEdit* tfTimeOut() const { return m_tfTimeOut; }
    Popover* popover() const { return m_popover; }

private:
    kestrin::Production& m_production;
    std::unique_ptr<CallSheetActorTimes> m_times;
    kestrin::ScheduledActorPtr m_scheduledActor;
    CallSheetExtraActorViewDelegate* m_delegate = nullptr;
    QLabel* m_lblTitle = nullptr;
    QLineEdit* m_tfTimeIn = nullptr;
    QLineEdit* m_tfTimeOut = nullptr;
    QListWidget* m_tvBumps = nullptr;
    QPointer<Popover> m_popover;
    QString m_contractSignedDate;
};

}  // namespace tarvo
