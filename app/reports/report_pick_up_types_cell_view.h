// One row of the editor of the report and pick-up location types: the type's title and an edit
// button that asks the editor to edit it. The row shows a production's type or a master list's.

#pragma once

#include "brannock/views/delegate_pointer.h"
#include "kestrin/records/master_report_pickup.h"
#include "kestrin/records/report_pickup.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace tarvo {

class ReportPickUpTypesCellView;

// The editor's view controller.
class ReportPickUpTypesCellDelegate {
public:
    virtual ~ReportPickUpTypesCellDelegate() = default;
    virtual void reportPickUpTypesCellWantsToEditReportPickup(ReportPickUpTypesCellView& cell) = 0;
};

// Main thread only. The delegate is not owned.
class ReportPickUpTypesCellView : public QWidget {
    Q_OBJECT

public:
    explicit ReportPickUpTypesCellView(QWidget* parent = nullptr);

    // Keep the record and, unless it is null, show its title; null leaves the label.
    void setReportPickup(const kestrin::ReportPickupPtr& reportPickup);
    void setMasterReportPickup(const kestrin::MasterReportPickupPtr& masterReportPickup);
    const kestrin::ReportPickupPtr& reportPickup() const { return m_reportPickup; }
    const kestrin::MasterReportPickupPtr& masterReportPickup() const {
        return m_masterReportPickup;
    }
    void setDelegate(ReportPickUpTypesCellDelegate* delegate) { m_delegate = delegate; }
    ReportPickUpTypesCellDelegate* delegate() const { return m_delegate.get(); }

    QLabel* lblTitle() const { return m_lblTitle; }
    QPushButton* cmdEditTitle() const { return m_cmdEditTitle; }

    void editReportPickupTitle();

private:
    QLabel* m_lblTitle = nullptr;
    QPushButton* m_cmdEditTitle = nullptr;
    kestrin::ReportPickupPtr m_reportPickup;
    kestrin::MasterReportPickupPtr m_masterReportPickup;
    brannock::DelegatePointer<ReportPickUpTypesCellDelegate> m_delegate;
};

}  // namespace tarvo
