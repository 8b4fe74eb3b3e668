// One row of the extras table of a unit's production report: a group of extras of a shoot day who
// share pay, call, meal and dismissal times, meal penalties and pay adjustments, with how many
// they are. Lives only while a report is built; never stored.

#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace tarvo {

// Plain value; any thread.
class ProductionReportExtrasSummary {
public:
    float payRate() const { return m_payRate; }
    void setPayRate(float value) { m_payRate = value; }
    float payRatePerHours() const { return m_payRatePerHours; }
    void setPayRatePerHours(float value) { m_payRatePerHours = value; }
    // Texts are absent until set: an absent text equals nothing, an empty one equals an empty one.
    const std::optional<QString>& reportPickUpTime() const { return m_reportPickUpTime; }
    void setReportPickUpTime(const QString& value) { m_reportPickUpTime = value; }
    const std::optional<QString>& lunchOutTime() const { return m_lunchOutTime; }
    void setLunchOutTime(const QString& value) { m_lunchOutTime = value; }
    const std::optional<QString>& lunchInTime() const { return m_lunchInTime; }
    void setLunchInTime(const QString& value) { m_lunchInTime = value; }
    qint64 lunchPenalties() const { return m_lunchPenalties; }
    void setLunchPenalties(qint64 value) { m_lunchPenalties = value; }
    const std::optional<QString>& dinnerOutTime() const { return m_dinnerOutTime; }
    void setDinnerOutTime(const QString& value) { m_dinnerOutTime = value; }
    const std::optional<QString>& dinnerInTime() const { return m_dinnerInTime; }
    void setDinnerInTime(const QString& value) { m_dinnerInTime = value; }
    qint64 dinnerPenalties() const { return m_dinnerPenalties; }
    void setDinnerPenalties(qint64 value) { m_dinnerPenalties = value; }
    const std::optional<QString>& dismissedFromSetTime() const { return m_dismissedFromSetTime; }
    void setDismissedFromSetTime(const QString& value) { m_dismissedFromSetTime = value; }
    const std::optional<QString>& adjustments() const { return m_adjustments; }
    void setAdjustments(const QString& value) { m_adjustments = value; }
    qint64 count() const { return m_count; }
    void setCount(qint64 value) { m_count = value; }

    // -1, 0 or 1: pay rate, hours covered, the five times of day (0 as soon as one of a differing
    // pair doesn't read), the penalties, dismissal, then the adjustments without regard to case.
    int sort(const ProductionReportExtrasSummary& other) const;
    // Every value but the count is equal; texts exactly, and an absent text equals nothing.
    bool hasEqualValues(const ProductionReportExtrasSummary& other) const;
    // Every value but the count taken from `other`.
    void copy(const ProductionReportExtrasSummary& other);

    // "2L", "1D", "2L,1D" or empty.
    QString mealPenaltiesText() const;
    // Whole hours worked (call to dismissal less the meal breaks) beyond the hours the rate
    // covers, "%.1f"; "0.0" when not beyond.
    QString overtimeText() const;

    // The rows sorted (stably) and each run of adjacent equal rows merged into one counted row.
    static std::vector<ProductionReportExtrasSummary> summarize(
        std::vector<ProductionReportExtrasSummary> rows);

private:
    float m_payRate = 0;
    float m_payRatePerHours = 0;
    std::optional<QString> m_reportPickUpTime;
    std::optional<QString> m_lunchOutTime;
    std::optional<QString> m_lunchInTime;
    qint64 m_lunchPenalties = 0;
    std::optional<QString> m_dinnerOutTime;
    std::optional<QString> m_dinnerInTime;
    qint64 m_dinnerPenalties = 0;
    std::optional<QString> m_dismissedFromSetTime;
    std::optional<QString> m_adjustments;
    qint64 m_count = 0;
};

// The extras totals under the rows: each extra counts once, as a stand-in or else by whether the
// actor is a union member (an actor that can't be found counts as other).
struct ProductionReportExtrasTotals {
    qint64 standIns = 0;
    qint64 sag = 0;
    qint64 other = 0;

    void add(bool isStandIn, bool isSAG) {
        qint64& kind = isStandIn ? standIns : (isSAG ? sag : other);
        kind += 1;
    }
    qint64 total() const { return standIns + sag + other; }
};

}  // namespace tarvo
