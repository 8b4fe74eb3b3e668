// The editor of one extra type's call on a shoot day: its report/pick-up place and call time
// (the scheduled extra's, not its time groups'). Save refuses a missing place, a missing time and
// a time that does not read, each with its alert, and stores nothing then.

#pragma once

#include "app/callsheet_panels/call_sheet_extra_type_set_call_time_view_delegate.h"
#include "app/common/pick_list_model.h"
#include "app/shell/dialogs/popover.h"
#include "app/shell/dialogs/select_time_view_delegate.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/report_pickup.h"
#include "kestrin/records/scheduled_extra.h"

#include <QPointer>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tarvo {

// Main thread only. Holds the offered places until it goes.
class CallSheetExtraTypeSetCallTimeViewController : public QWidget, public SelectTimeViewDelegate {
    Q_OBJECT

public:
    static constexpr char kSelectReportPickupAlert[] = "selectReportPickup";

    CallSheetExtraTypeSetCallTimeViewController(kestrin::Production& production,
                                                const kestrin::ScheduledExtraPtr& scheduledExtra,
                                                QWidget* parent = nullptr);
    ~CallSheetExtraTypeSetCallTimeViewController() override;

    const kestrin::ScheduledExtraPtr& scheduledExtra() const { return m_scheduledExtra; }
    // Without a delegate the editor closes its own sheet.
    void setDelegate(CallSheetExtraTypeSetCallTimeViewDelegate* delegate) { m_delegate = delegate; }

    void save();
    void cancel();
    void selectTime();

    void selectTimeViewWantsToCancel(SelectTimeViewController* picker) override;
    void selectTimeViewSelectedTimeForTextField(SelectTimeViewController* picker,
                                                QLineEdit* textField) override;

    QLabel* lblHeading() const { return m_lblHeading; }
    QComboBox* cmbReportPickup() const { return m_cmbReportPickup; }
    QLineEdit* tfTime() const { return m_tfTime; }
    QPushButton* cmdSave() const { return m_cmdSave; }
    QPushButton* cmdCancel() const { return m_cmdCancel; }
    Popover* popover() const { return m_popover; }

private:
    void buildView();
    void load();
    void closePopover();
    void showSaveAlert(const QString& name, const QString& message, QWidget* anchor);
    void finish(bool saved);

    kestrin::Production* m_production;
    kestrin::ScheduledExtraPtr m_scheduledExtra;
    CallSheetExtraTypeSetCallTimeViewDelegate* m_delegate = nullptr;
    kestrin::RetainedRecords<kestrin::ReportPickup> m_reportPickups;
    PickListModel<kestrin::ReportPickup> m_reportPickupList;

    QLabel* m_lblHeading = nullptr;
    QComboBox* m_cmbReportPickup = nullptr;
    QLineEdit* m_tfTime = nullptr;
    QPushButton* m_cmdSetTime = nullptr;
    QPushButton* m_cmdSave = nullptr;
    QPushButton* m_cmdCancel = nullptr;
    QPointer<Popover> m_popover;
};

}  // namespace tarvo
