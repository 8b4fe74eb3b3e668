// The script-progress pane of the call-sheet window's "Production" tab: scenes, pages and setups
// shot, rolls, the free-text lists, the days ahead of or behind schedule and the projected finish
// date of the shoot day. Every finished edit is written at once; showing a day writes nothing.

#pragma once

#include "app/callsheet_panels/call_sheet_pane.h"
#include "app/shell/dialogs/popover.h"
#include "brannock/views/select_date_view_delegate.h"

#include <QHash>
#include <QPointer>

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

namespace tarvo {

class ProductionScriptViewController : public CallSheetPane,
                                       public brannock::SelectDateViewDelegate {
    Q_OBJECT

public:
    explicit ProductionScriptViewController(QWidget* parent = nullptr);
    ~ProductionScriptViewController() override;

    void setStripBoardDay(const kestrin::StripBoardDayPtr& stripBoardDay) override;
    // The pane holds no counted records.
    void cleanHouse() override {}

    // Commits the field whose editing ended.
    void controlTextDidEndEditing(QLineEdit* field);
    void onScheduleSliderChanged(int value);
    void selectProjectedFinishDate();
    void selectDateViewWantsToSelectDate(brannock::SelectDateViewController* picker,
                                         const std::optional<QDateTime>& date) override;
    void selectDateViewWantsToCancel(brannock::SelectDateViewController* picker) override;

    // The field of a control name ("tfPages", ...), or null.
    QLineEdit* field(const QString& name) const { return m_fields.value(name); }
    QSlider* sliOnSchedule() const { return m_slider; }
    QLabel* lblOnScheduleDays() const { return m_lblDays; }
    QLineEdit* tfProjectedFinish() const { return m_tfProjectedFinish; }
    QPushButton* cmdSelectProjectedFinish() const { return m_cmdSelect; }

private:
    QLineEdit* addField(QGridLayout* grid, int row, int column, const QString& caption,
                        const char* name);
    void showSchedule(qint64 days);
    void showProjectedFinish();
    void fill();

    QHash<QString, QLineEdit*> m_fields;
    QSlider* m_slider = nullptr;
    QLabel* m_lblDays = nullptr;
    QLineEdit* m_tfProjectedFinish = nullptr;
    QPushButton* m_cmdSelect = nullptr;
    QPointer<Popover> m_popover;
    bool m_filling = false;
};

}  // namespace tarvo
