// The production-times pane of the call-sheet window's "Production" tab: eleven times of the
// shoot day, each typed or picked, and the lunch and dinner penalties.

#pragma once

#include "app/callsheet_panels/call_sheet_pane.h"
#include "app/shell/dialogs/popover.h"
#include "app/shell/dialogs/select_time_view_delegate.h"
#include "kestrin/callsheet/production_times.h"

#include <QPointer>
#include <array>
#include <memory>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace tarvo {

using kestrin::ProductionTimes;

class ProductionTimesViewController : public CallSheetPane, public SelectTimeViewDelegate {
    Q_OBJECT

public:
    explicit ProductionTimesViewController(QWidget* parent = nullptr);
    ~ProductionTimesViewController() override;

    void setStripBoardDay(const kestrin::StripBoardDayPtr& stripBoardDay) override;
    void cleanHouse() override;

    // A time field's editing ended: a readable time is stored (and a wrap time carried to the
    // crew); nonsense gets the "Time" alert and stores nothing.
    void controlTextDidEndEditing(QLineEdit* field);
    void selectTime(QLineEdit* field);
    void comboBoxSelectionDidChange(QComboBox* combo);
    void selectTimeViewWantsToCancel(SelectTimeViewController* picker) override;
    void selectTimeViewSelectedTimeForTextField(SelectTimeViewController* picker,
                                                QLineEdit* textField) override;

    QLineEdit* field(ProductionTimes::Field field) const { return m_fields[size_t(field)]; }
    QPushButton* picker(ProductionTimes::Field field) const { return m_pickers[size_t(field)]; }
    QComboBox* cmbLunchPenalties() const { return m_cmbLunch; }
    QComboBox* cmbDinnerPenalties() const { return m_cmbDinner; }
    Popover* popover() const { return m_popover; }
    ProductionTimes& times() { return *m_times; }

private:
    int indexOf(const QLineEdit* field) const;
    // Stores the field's time and its crew cascade in one unit of work.
    void storeTime(int index, const QString& stored, ProductionTimes::Entry entry);
    void closePopover();

    std::unique_ptr<ProductionTimes> m_times;
    std::array<QLineEdit*, ProductionTimes::kFieldCount> m_fields{};
    std::array<QPushButton*, ProductionTimes::kFieldCount> m_pickers{};
    QComboBox* m_cmbLunch = nullptr;
    QComboBox* m_cmbDinner = nullptr;
    QPointer<Popover> m_popover;
    bool m_skipIt = false;
};

}  // namespace tarvo
