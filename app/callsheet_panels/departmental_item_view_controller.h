// The editor of one departmental item of a shoot day's call sheet: its special equipment (from the
// equipment the user's department may use, or added on request), line item, quantity, report or
// pick-up place and time. It writes the values into its item and gives it back; storing the item
// is the opener's work.

#pragma once

#include "app/common/pick_list_model.h"
#include "app/shell/dialogs/alert_answer.h"
#include "app/shell/dialogs/popover.h"
#include "app/shell/dialogs/select_time_view_delegate.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/report_pickup.h"
#include "kestrin/records/scheduled_department_item.h"
#include "kestrin/records/special_equipment.h"

#include <QPointer>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tarvo {

class DepartmentalItemViewDelegate;

// Main thread only. Holds the offered equipment and places until it goes.
class DepartmentalItemViewController : public QWidget, public SelectTimeViewDelegate {
    Q_OBJECT

public:
    DepartmentalItemViewController(kestrin::Production& production,
                                   const kestrin::ScheduledDepartmentItemPtr& item,
                                   QWidget* parent = nullptr);
    ~DepartmentalItemViewController() override;

    const kestrin::ScheduledDepartmentItemPtr& scheduledDepartmentItem() const { return m_item; }
    void setDelegate(DepartmentalItemViewDelegate* delegate) { m_delegate = delegate; }

    // Writes the values into the item and tells the opener; without chosen equipment, or with a
    // time that does not read, says so and writes nothing.
    void save();
    void cancel();
    // The time picker beside the time field.
    void selectTime();
    // The equipment box ended editing: offers to add a typed title that is not in the list.
    void itemEditingFinished();
    // The time field ended editing: a time is shown in the short style, else the "Time" alert.
    void timeEditingFinished();

    void selectTimeViewWantsToCancel(SelectTimeViewController* picker) override;
    void selectTimeViewSelectedTimeForTextField(SelectTimeViewController* picker,
                                                QLineEdit* textField) override;

    QLabel* lblHeading() const { return m_lblHeading; }
    QComboBox* cmbItem() const { return m_cmbItem; }
    QLineEdit* tfItem() const { return m_tfItem; }
    QLineEdit* tfQuantity() const { return m_tfQuantity; }
    QComboBox* cmbReportPickup() const { return m_cmbReportPickup; }
    QLineEdit* tfTime() const { return m_tfTime; }
    QPushButton* cmdSave() const { return m_cmdSave; }
    Popover* popover() const { return m_popover; }
    const kestrin::RecordList<kestrin::SpecialEquipment>& specialEquipment() const {
        return m_specialEquipment.list();
    }

private:
    void buildView();
    void load();
    void reloadEquipment(const QString& selectUUID);
    void enableSave();
    // Shows the alert beside `anchor` in the one popover slot; a click closes it, then calls
    // `answer` with the button while the view lives.
    void showAlert(const QString& name, const QString& title, const QString& message,
                   const QString& button1, const QString& button2, QWidget* anchor,
                   void (DepartmentalItemViewController::*answer)(AlertAnswer button));
    void selectItemAnswered(AlertAnswer button);
    // "Yes" (button 2) adds the typed equipment to the list and selects it; "No" empties the box.
    void newEquipmentAnswered(AlertAnswer button);

    kestrin::Production* m_production;
    kestrin::ScheduledDepartmentItemPtr m_item;
    DepartmentalItemViewDelegate* m_delegate = nullptr;
    kestrin::RetainedRecords<kestrin::SpecialEquipment> m_specialEquipment;
    kestrin::RetainedRecords<kestrin::ReportPickup> m_reportPickup;
    PickListModel<kestrin::SpecialEquipment> m_equipmentList;
    PickListModel<kestrin::ReportPickup> m_reportPickupList;
    bool m_skipIt = false;

    QLabel* m_lblHeading = nullptr;
    QComboBox* m_cmbItem = nullptr;
    QLineEdit* m_tfItem = nullptr;
    QLineEdit* m_tfQuantity = nullptr;
    QComboBox* m_cmbReportPickup = nullptr;
    QLineEdit* m_tfTime = nullptr;
    QPushButton* m_cmdTime = nullptr;
    QPushButton* m_cmdSave = nullptr;
    QPushButton* m_cmdCancel = nullptr;
    QPointer<Popover> m_popover;
};

}  // namespace tarvo
