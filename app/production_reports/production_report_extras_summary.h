// One row of the extras table of a unit day's production report: a group of extras of the day who
// share pay, call, meal and dismissal times, meal penalties and pay adjustments, with how many
// they are. Rows are sorted to bring equal ones together and only adjacent equal rows merge.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/scheduled_actor.h"

#include <QString>
#include <optional>
#include <vector>

namespace tarvo {

// A value; made and dropped with the report that shows it.
class ProductionReportExtrasSummary {
public:
    using Text = std::optional<QString>;

    float payRate = 0.0f;
    float payRatePerHours = 0.0f;
    // Times of day "HH:mm:ss"; absent on a fresh row, empty for no time.
    Text reportPickUpTime;
    Text lunchOutTime;
    Text lunchInTime;
    qint64 lunchPenalties = 0;
    Text dinnerOutTime;
    Text dinnerInTime;
    qint64 dinnerPenalties = 0;
    Text dismissedFromSetTime;
    Text adjustments;  // bump abbreviations joined by ","
    qint64 count = 0;

    // The stable sort's order: -1, 0 or 1. A pair of times that does not read as times of day
    // answers 0 on that key.
    int sort(const ProductionReportExtrasSummary& other) const;
    // Every value but the count is the same; an absent text equals nothing.
    bool hasEqualValues(const ProductionReportExtrasSummary& other) const;
    // Takes every value of the other row but its count.
    void copy(const ProductionReportExtrasSummary& other);

    // "2L", "1D", "2L,1D" or empty.
    QString mealPenaltiesText() const;
    // Hours worked beyond those the rate covers, "%.01f", or "0.0"; call to dismissal less the
    // meal breaks taken, times read as times of day.
    QString overtimeText() const;

    // The row of an actor cast as an extra, with the abbreviations of its pay bumps in bump order
    // (a bump that is gone adds nothing).
    static ProductionReportExtrasSummary forScheduledActor(kestrin::Production& production,
                                                           const kestrin::ScheduledActor& actor);
    // The rows sorted and adjacent equal rows merged into one with their count.
    static std::vector<ProductionReportExtrasSummary> grouped(
        std::vector<ProductionReportExtrasSummary> rows);
};

}  // namespace tarvo
