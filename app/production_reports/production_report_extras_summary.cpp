/*
 * Condenses extras' rows into groups with a count, and formats the penalties and overtime of a
 * group. summarize sorts the rows so that matching ones become neighbours, then walks them once,
 * comparing each with the group being built. The sort order and the equality test are separate
 * functions over the same fields: a field added to one belongs in the other too, or matching rows
 * may not end up side by side.
 */
#include "app/production_reports/production_report_extras_summary.h"

#include "app/callsheet_output/compressed_time.h"
#include "kestrin/core/merge_sort.h"

namespace tarvo {

namespace {

using Summary = ProductionReportExtrasSummary;

// Has no result for equality, so callers compare the values first and come here only when they
// differ.
int compareNumbers(double first, double second) {
    return first > second ? 1 : -1;
}

// Differing texts read as times of day; 0 when either doesn't read.
int compareTimes(const std::optional<QString>& first, const std::optional<QString>& second) {
    const auto firstSeconds = CompressedTime::secondsOfDay(first.value_or(QString()));
    const auto secondSeconds = CompressedTime::secondsOfDay(second.value_or(QString()));
    if (!firstSeconds || !secondSeconds) {
        return 0;
    }
    return kestrin::compareSign(*firstSeconds - *secondSeconds);
}

// Two absent texts don't count as the same, so a row lacking one of the compared texts matches no
// other row and forms a group of its own.
bool sameText(const std::optional<QString>& first, const std::optional<QString>& second) {
    return first && second && *first == *second;
}

// An interval between two times of day in seconds; 0 when either doesn't read.
qint64 interval(const std::optional<QString>& from, const std::optional<QString>& to) {
    const auto start = CompressedTime::secondsOfDay(from.value_or(QString()));
    const auto end = CompressedTime::secondsOfDay(to.value_or(QString()));
    return start && end ? *end - *start : 0;
}

}  // namespace

// The first differing field decides, and later ones are not consulted, even when that field holds
// times that don't read and the answer is 0.
int Summary::sort(const Summary& other) const {
    if (m_payRate != other.m_payRate) {
        return compareNumbers(m_payRate, other.m_payRate);
    }
    if (m_payRatePerHours != other.m_payRatePerHours) {
        return compareNumbers(m_payRatePerHours, other.m_payRatePerHours);
    }
    const std::optional<QString> Summary::*times[] = {
        &Summary::m_reportPickUpTime, &Summary::m_lunchOutTime, &Summary::m_lunchInTime,
        &Summary::m_dinnerOutTime, &Summary::m_dinnerInTime};
    for (const auto time : times) {
        if (this->*time != other.*time) {
            return compareTimes(this->*time, other.*time);
        }
    }
    if (m_lunchPenalties != other.m_lunchPenalties) {
        return compareNumbers(double(m_lunchPenalties), double(other.m_lunchPenalties));
    }
    if (m_dinnerPenalties != other.m_dinnerPenalties) {
        return compareNumbers(double(m_dinnerPenalties), double(other.m_dinnerPenalties));
    }
    if (m_dismissedFromSetTime != other.m_dismissedFromSetTime) {
        return compareTimes(m_dismissedFromSetTime, other.m_dismissedFromSetTime);
    }
    return kestrin::compareSign(QString::compare(m_adjustments.value_or(QString()),
                                                 other.m_adjustments.value_or(QString()),
                                                 Qt::CaseInsensitive));
}

bool Summary::hasEqualValues(const Summary& other) const {
    return m_payRate == other.m_payRate && m_payRatePerHours == other.m_payRatePerHours &&
           sameText(m_reportPickUpTime, other.m_reportPickUpTime) &&
           sameText(m_lunchOutTime, other.m_lunchOutTime) &&
           sameText(m_lunchInTime, other.m_lunchInTime) &&
           m_lunchPenalties == other.m_lunchPenalties &&
           sameText(m_dinnerOutTime, other.m_dinnerOutTime) &&
           sameText(m_dinnerInTime, other.m_dinnerInTime) &&
           m_dinnerPenalties == other.m_dinnerPenalties &&
           sameText(m_dismissedFromSetTime, other.m_dismissedFromSetTime) &&
           sameText(m_adjustments, other.m_adjustments);
}

// Takes over the values but keeps this object's own count, which belongs to the group and not to
// the row copied.
void Summary::copy(const Summary& other) {
    const qint64 count = m_count;
    *this = other;
    m_count = count;
}

// Two lunch penalties and one dinner penalty give "2L,1D"; a meal without penalties is left out,
// comma included.
QString Summary::mealPenaltiesText() const {
    QString text;
    if (m_lunchPenalties > 0) {
        text = QStringLiteral("%1L").arg(m_lunchPenalties);
    }
    if (m_dinnerPenalties > 0) {
        if (!text.isEmpty()) {
            text += QLatin1Char(',');
        }
        text += QStringLiteral("%1D").arg(m_dinnerPenalties);
    }
    return text;
}

QString Summary::overtimeText() const {
    qint64 worked = interval(m_reportPickUpTime, m_dismissedFromSetTime);
    // A break is deducted only when its start is filled in; if one of its ends doesn't read, the
    // interval is 0 and nothing comes off.
    if (!m_lunchOutTime.value_or(QString()).isEmpty()) {
        worked -= interval(m_lunchOutTime, m_lunchInTime);
    }
    if (!m_dinnerOutTime.value_or(QString()).isEmpty()) {
        worked -= interval(m_dinnerOutTime, m_dinnerInTime);
    }
    // Integer division drops the part hour. Pick-up at 06:00 and dismissal at 19:30 make 48600
    // seconds; less a lunch from 12:00 to 12:30 that is 46800, or 13 hours, and against a rate for
    // 8 hours the text is "5.0".
    const qint64 hours = worked / 60 / 60;
    if (double(hours) > double(m_payRatePerHours)) {
        return QString::asprintf("%.01f", double(hours) - double(m_payRatePerHours));
    }
    return QStringLiteral("0.0");
}

std::vector<Summary> Summary::summarize(std::vector<Summary> rows) {
    // Sorts the function's own copy, as rows is taken by value; the caller's order is untouched.
    kestrin::mergeSort(
        rows, [](const Summary& later, const Summary& earlier) { return later.sort(earlier) < 0; });
    std::vector<Summary> groups;
    Summary current;
    for (const Summary& row : rows) {
        // Only the latest group is compared, which is enough because of the sort. With all texts
        // filled in and only the pay rate differing, rates 200, 100, 200 sort to 100, 200, 200 and
        // give a group of 1 and a group of 2.
        if (!groups.empty() && row.hasEqualValues(current)) {
            current.m_count += 1;
            groups.back().m_count = current.m_count;
            continue;
        }
        current = Summary();
        current.copy(row);
        // A row counts as one whatever count it came with.
        current.m_count = 1;
        groups.push_back(current);
    }
    return groups;
}

}  // namespace tarvo
