// The day-range sheet a report of one stripboard asks first: the first and the last shoot day to
// print, chosen among the board's days, and, for the reports that have one, a zoom percentage.
// It prints nothing: its answer goes to the opener, which closes it and prints.

#pragma once

#include "app/stripboard_reports/report_day_range.h"

#include <QDialog>
#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QSlider;

namespace tarvo {

// Main thread only. The production outlives the sheet.
class ReportsSelectDaysViewController : public QDialog {
    Q_OBJECT

public:
    using Proceed = std::function<void(ReportsSelectDaysViewController& sheet,
                                       const kestrin::StripBoardDayPtr& first,
                                       const kestrin::StripBoardDayPtr& last, qint64 zoom)>;

    // A zero percentage hides the zoom controls.
    ReportsSelectDaysViewController(kestrin::Production& production,
                                    const kestrin::StripBoardPtr& board, qint64 sliderPercentage,
                                    const QDate& today, QWidget* parent = nullptr);
    ~ReportsSelectDaysViewController() override;

    void setProceedHandler(Proceed handler) { m_proceed = std::move(handler); }

    // Answers the chosen days when both boxes have one; false (nothing answered) otherwise.
    bool proceed();
    void sliderChanged(int value);

    const ReportDayRange& range() const { return *m_range; }
    QComboBox* cmbFrom() const { return m_cmbFrom; }
    QComboBox* cmbTo() const { return m_cmbTo; }
    QSlider* sliPercentage() const { return m_sliPercentage; }
    QLabel* lblPercentage() const { return m_lblPercentage; }
    QWidget* vPercentage() const { return m_vPercentage; }

private:
    std::unique_ptr<ReportDayRange> m_range;
    QComboBox* m_cmbFrom = nullptr;
    QComboBox* m_cmbTo = nullptr;
    QSlider* m_sliPercentage = nullptr;
    QLabel* m_lblPercentage = nullptr;
    QWidget* m_vPercentage = nullptr;
    Proceed m_proceed;
};

}  // namespace tarvo
