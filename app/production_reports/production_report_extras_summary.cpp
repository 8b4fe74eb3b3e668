#include "app/production_reports/production_report_extras_summary.h"

#include "kestrin/core/merge_sort.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/daily_schedule/entity_bump_repository.h"
#include "kestrin/records/bump.h"
#include "kestrin/records/entity_bump.h"

#include <QTime>
#include <cmath>

namespace tarvo {

namespace {

std::optional<QTime> timeOfDay(const ProductionReportExtrasSummary::Text& text) {
    if (!text) {
        return std::nullopt;
    }
    const auto read = kestrin::dateTimeFromTimeString(*text);
    return read ? std::optional<QTime>(read->time()) : std::nullopt;
}

// 1 when the receiver's value is the greater, -1 when the other's; 0 when equal.
template <class T>
int compareNumbers(T receiver, T other) {
    if (receiver == other) {
        return 0;
    }
    return receiver > other ? 1 : -1;
}

// Texts that differ compare as times of day, earlier first; 0 when either does not read.
int compareTimes(const ProductionReportExtrasSummary::Text& receiver,
                 const ProductionReportExtrasSummary::Text& other) {
    if (receiver == other) {
        return 0;
    }
    const auto first = timeOfDay(receiver);
    const auto second = timeOfDay(other);
    if (!first || !second || *first == *second) {
        return 0;
    }
    return *first < *second ? -1 : 1;
}

bool sameText(const ProductionReportExtrasSummary::Text& first,
              const ProductionReportExtrasSummary::Text& second) {
    return first && second && *first == *second;
}

// Seconds from the earlier to the later time of day; 0 when either does not read.
qint64 interval(const ProductionReportExtrasSummary::Text& from,
                const ProductionReportExtrasSummary::Text& to) {
    const auto start = timeOfDay(from);
    const auto end = timeOfDay(to);
    return start && end ? start->secsTo(*end) : 0;
}

}  // namespace

int ProductionReportExtrasSummary::sort(const ProductionReportExtrasSummary& other) const {
    if (const int rate = compareNumbers(payRate, other.payRate)) {
        return rate;
    }
    if (const int hours = compareNumbers(payRatePerHours, other.payRatePerHours)) {
        return hours;
    }
    const Text ProductionReportExtrasSummary::*times[] = {
        &ProductionReportExtrasSummary::reportPickUpTime,
        &ProductionReportExtrasSummary::lunchOutTime, &ProductionReportExtrasSummary::lunchInTime,
        &ProductionReportExtrasSummary::dinnerOutTime,
        &ProductionReportExtrasSummary::dinnerInTime};
    for (const auto time : times) {
        if (this->*time != other.*time) {
            return compareTimes(this->*time, other.*time);
        }
    }
    if (const int lunch = compareNumbers(lunchPenalties, other.lunchPenalties)) {
        return lunch;
    }
    if (const int dinner = compareNumbers(dinnerPenalties, other.dinnerPenalties)) {
        return dinner;
    }
    if (dismissedFromSetTime != other.dismissedFromSetTime) {
        return compareTimes(dismissedFromSetTime, other.dismissedFromSetTime);
    }
    const int order = adjustments.value_or(QString()).compare(other.adjustments.value_or(QString()),
                                                              Qt::CaseInsensitive);
    return compareNumbers(order, 0);
}

bool ProductionReportExtrasSummary::hasEqualValues(
    const ProductionReportExtrasSummary& other) const {
    return payRate == other.payRate && payRatePerHours == other.payRatePerHours &&
           sameText(reportPickUpTime, other.reportPickUpTime) &&
           sameText(lunchOutTime, other.lunchOutTime) && sameText(lunchInTime, other.lunchInTime) &&
           lunchPenalties == other.lunchPenalties && sameText(dinnerOutTime, other.dinnerOutTime) &&
           sameText(dinnerInTime, other.dinnerInTime) && dinnerPenalties == other.dinnerPenalties &&
           sameText(dismissedFromSetTime, other.dismissedFromSetTime) &&
           sameText(adjustments, other.adjustments);
}

void ProductionReportExtrasSummary::copy(const ProductionReportExtrasSummary& other) {
    const qint64 kept = count;
    *this = other;
    count = kept;
}

QString ProductionReportExtrasSummary::mealPenaltiesText() const {
    QString text;
    if (lunchPenalties > 0) {
        text = QStringLiteral("%1L").arg(lunchPenalties);
    }
    if (dinnerPenalties > 0) {
        if (!text.isEmpty()) {
            text += QLatin1Char(',');
        }
        text += QStringLiteral("%1D").arg(dinnerPenalties);
    }
    return text;
}

QString ProductionReportExtrasSummary::overtimeText() const {
    qint64 worked = interval(reportPickUpTime, dismissedFromSetTime);
    if (!lunchOutTime.value_or(QString()).isEmpty()) {
        worked -= interval(lunchOutTime, lunchInTime);
    }
    if (!dinnerOutTime.value_or(QString()).isEmpty()) {
        worked -= interval(dinnerOutTime, dinnerInTime);
    }
    const qint64 hours = (worked / 60) / 60;
    if (float(hours) > payRatePerHours) {
        return QString::asprintf("%.01f", double(float(hours) - payRatePerHours));
    }
    return QStringLiteral("0.0");
}

ProductionReportExtrasSummary ProductionReportExtrasSummary::forScheduledActor(
    kestrin::Production& production, const kestrin::ScheduledActor& actor) {
    ProductionReportExtrasSummary row;
    row.payRate = float(actor.payRate());
    row.payRatePerHours = float(actor.payRatePerHours());
    row.reportPickUpTime = actor.reportPickupLeaveTime();
    row.lunchOutTime = actor.lunchOutTime();
    row.lunchInTime = actor.lunchInTime();
    row.lunchPenalties = actor.lunchMealPenalties();
    row.dinnerOutTime = actor.dinnerOutTime();
    row.dinnerInTime = actor.dinnerInTime();
    row.dinnerPenalties = actor.dinnerMealPenalties();
    row.dismissedFromSetTime = actor.dismissSetTime();
    kestrin::RetainedRecords<kestrin::EntityBump> bumps(production);
    kestrin::retainEntityBumpsForEntityUUID(production, bumps.list(), actor.scheduledActorUUID());
    kestrin::sortEntityBumpsByBumpSortOrder(production, bumps.list());
    QString abbreviations;
    for (const auto& entityBump : bumps) {
        const auto bump =
            kestrin::getRecordForUUID<kestrin::Bump>(production, entityBump->bumpUUID());
        if (!bump) {
            continue;
        }
        if (!abbreviations.isEmpty()) {
            abbreviations += QLatin1Char(',');
        }
        abbreviations += bump->abbreviation();
    }
    row.adjustments = abbreviations;
    return row;
}

std::vector<ProductionReportExtrasSummary> ProductionReportExtrasSummary::grouped(
    std::vector<ProductionReportExtrasSummary> rows) {
    kestrin::mergeSort(
        rows, [](const ProductionReportExtrasSummary& later,
                 const ProductionReportExtrasSummary& earlier) { return later.sort(earlier) < 0; });
    std::vector<ProductionReportExtrasSummary> groups;
    ProductionReportExtrasSummary current;
    for (const ProductionReportExtrasSummary& row : rows) {
        if (row.hasEqualValues(current)) {
            ++groups.back().count;
            current.count = groups.back().count;
            continue;
        }
        current = ProductionReportExtrasSummary();
        current.copy(row);
        current.count = 1;
        groups.push_back(current);
    }
    return groups;
}

}  // namespace tarvo
