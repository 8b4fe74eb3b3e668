/*
 * Finds live production reports, versions and approvals, deletes a report with its day links, and
 * puts reports, versions and days in order. The orderings share one path: a stored text or a chain
 * of lookups becomes an optional value, and compareKnownFirst ranks those values with the missing
 * ones last. The list sorts pass mergeSort a test of the later element against the earlier one,
 * which is true only when the later must move ahead, so equal elements stay as they were. Dates
 * are parsed before comparing because month-first text doesn't sort by time across years.
 */
#include "kestrin/notes/production_report_repository.h"

#include "kestrin/core/cascade_transaction.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/row_retain.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/notes/production_report_day_repository.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_day.h"
#include "kestrin/records/unit.h"

#include <QDate>
#include <QTime>
#include <initializer_list>
#include <optional>

namespace kestrin {

namespace {

const FinderText kAllReports(
    "SELECT ProductionReportUUID FROM tblProductionReport WHERE DeletedFlag = 0");
const FinderText kVersionsOfReport(
    "SELECT ProductionReportVersionUUID FROM tblProductionReportVersion WHERE "
    "ProductionReportUUID = ? AND DeletedFlag = 0");
const FinderText kApprovalsOfVersion(
    "SELECT ProductionReportVersionApprovalUUID FROM tblProductionReportVersionApproval WHERE "
    "ProductionReportVersionUUID = ? AND DeletedFlag = 0");
const FinderText kApprovalsOfVersionAndApprover(
    "SELECT ProductionReportVersionApprovalUUID FROM tblProductionReportVersionApproval WHERE "
    "ProductionReportVersionUUID = ? AND ParticipantUUID = ? AND DeletedFlag = 0");

// The day of a "MM/dd/yyyy" text: read digit by digit when the text has exactly that shape (a
// list sort reads every report's date), any other text by QDate's own reading of the pattern.
QDate dayOfText(const QString& text) {
    if (text.size() == 10 && text.at(2) == u'/' && text.at(5) == u'/') {
        // Gives -1 when a character is not a digit from 0 to 9; for "07" the value goes to 0 and
        // then to 0 * 10 + 7 = 7.
        const auto number = [&text](std::initializer_list<qsizetype> places) {
            int value = 0;
            for (const qsizetype place : places) {
                const char16_t unit = text.at(place).unicode();
                if (unit < u'0' || unit > u'9') {
                    return -1;
                }
                value = value * 10 + int(unit - u'0');
            }
            return value;
        };
        const int month = number({0, 1});
        const int day = number({3, 4});
        const int year = number({6, 7, 8, 9});
        // A part that is not all digits, or a year of 0, sends the text on to fromString. A month
        // of 13 passes and gives an invalid QDate, which reportDay turns into no value.
        if (month >= 0 && day >= 0 && year > 0) {
            return QDate(year, month, day);
        }
    }
    return QDate::fromString(text, QStringLiteral("MM/dd/yyyy"));
}

// An unreadable date becomes no value and not an invalid QDate, which would compare as earlier
// than every real date and sort first.
std::optional<QDate> reportDay(const ProductionReport& report) {
    const QDate day = dayOfText(report.productionReportDate());
    return day.isValid() ? std::optional<QDate>(day) : std::nullopt;
}

// "MM/dd/yyyy HH:mm:ss" read as a day and a time of day, so that no time zone enters.
std::optional<std::pair<QDate, QTime>> versionMoment(const ProductionReportVersion& version) {
    const QString& text = version.versionDateTime();
    // In "12/30/2023 18:05:00" the first 10 characters are the day and those from index 11 the
    // time; unless both can be read there is no moment.
    const QDate day = QDate::fromString(text.left(10), QStringLiteral("MM/dd/yyyy"));
    const QTime time = QTime::fromString(text.mid(11), QStringLiteral("HH:mm:ss"));
    if (!day.isValid() || !time.isValid()) {
        return std::nullopt;
    }
    return std::pair(day, time);
}

// Missing values go last and equal among themselves.
template <class T>
int compareKnownFirst(const std::optional<T>& first, const std::optional<T>& second) {
    // With one value missing, the known one gives -1 as first and 1 as second, so swapping the
    // arguments flips the sign, as a sort needs.
    if (!first || !second) {
        return first.has_value() == second.has_value() ? 0 : (first ? -1 : 1);
    }
    return *first == *second ? 0 : (*first < *second ? -1 : 1);
}

// Follows link, shoot day, stripboard and unit by key and gives up at the first that isn't found.
// A unit whose order is 0 still counts as known.
std::optional<qint64> unitSortOrderOfDay(Production& production, const ProductionReportDay& day) {
    const auto shootDay = getRecordForUUID<StripBoardDay>(production, day.stripBoardDayUUID());
    const auto board =
        shootDay ? getRecordForUUID<StripBoard>(production, shootDay->stripBoardUUID()) : nullptr;
    const auto unit = board ? getRecordForUUID<Unit>(production, board->unitUUID()) : nullptr;
    return unit ? std::optional<qint64>(unit->sortOrder()) : std::nullopt;
}

}  // namespace

void retainProductionReportsAll(Production& production, RecordList<ProductionReport>& list) {
    retainRecordsFromRows(production, list, kAllReports, {});
}

bool productionReportExistsWithDateIgnoreProductionReportUUID(
    Production& production, const QDate& date, const QString& ignoreProductionReportUUID) {
    RetainedRecords<ProductionReport> reports(production);
    retainProductionReportsAll(production, reports.list());
    for (const auto& report : reports) {
        // A report without a readable date has no value here, and an empty optional differs from
        // every QDate, so it can't match the day.
        if (report->productionReportUUID() != ignoreProductionReportUUID &&
            reportDay(*report) == date) {
            return true;
        }
    }
    return false;
}

bool deleteProductionReport(Production& production, const QString& productionReportUUID) {
    // Counts as success, so a caller with no report to delete can go on.
    if (productionReportUUID.isEmpty()) {
        return true;
    }
    CascadeTransaction cascade(production, stringWithUUID(), "the production report's delete");
    cascade.deleteRecordForUUID<ProductionReport>(productionReportUUID);
    cascade.deleteRetained<ProductionReportDay>([&](RecordList<ProductionReportDay>& days) {
        // The links are found by the report key they hold, so it doesn't matter that the report
        // itself was deleted just before.
        retainProductionReportDaysForProductionReportUUID(production, days, productionReportUUID);
    });
    return cascade.commit();
}

void retainProductionReportVersionsForProductionReportUUID(
    Production& production, RecordList<ProductionReportVersion>& list,
    const QString& productionReportUUID) {
    retainRecordsFromRows(production, list, kVersionsOfReport, {productionReportUUID});
}

void retainProductionReportVersionApprovalsForProductionReportVersionUUID(
    Production& production, RecordList<ProductionReportVersionApproval>& list,
    const QString& productionReportVersionUUID) {
    retainRecordsFromRows(production, list, kApprovalsOfVersion, {productionReportVersionUUID});
}

void retainProductionReportVersionApprovalsForProductionReportVersionUUIDForParticipantUUID(
    Production& production, RecordList<ProductionReportVersionApproval>& list,
    const QString& productionReportVersionUUID, const QString& participantUUID) {
    // Bound by position: the version first, then the approver.
    retainRecordsFromRows(production, list, kApprovalsOfVersionAndApprover,
                          {productionReportVersionUUID, participantUUID});
}

int sortProductionReportsByDate(const ProductionReport& first, const ProductionReport& second) {
    return compareKnownFirst(reportDay(first), reportDay(second));
}

void sortProductionReportsByDate(RecordList<ProductionReport>& list) {
    std::vector<std::pair<std::optional<QDate>, ProductionReportPtr>> dated;
    dated.reserve(list.size());
    for (auto& report : list) {
        // std::move only casts here, so the date can be read whichever argument is evaluated
        // first. The entry in the list stays moved-from until the last loop, which fills every
        // place again because the count hasn't changed.
        dated.emplace_back(reportDay(*report), std::move(report));
    }
    mergeSort(dated, [](const auto& later, const auto& earlier) {
        return compareKnownFirst(later.first, earlier.first) < 0;
    });
    for (size_t i = 0; i < dated.size(); ++i) {
        list[i] = std::move(dated[i].second);
    }
}

int sortProductionReportVersionByVersionDateTime(const ProductionReportVersion& first,
                                                 const ProductionReportVersion& second) {
    // By the moment: as text, a version of 2 January would come before one of 30 December.
    return compareKnownFirst(versionMoment(first), versionMoment(second));
}

int sortProductionReportDayByUnitSortOrder(Production& production, const ProductionReportDay& first,
                                           const ProductionReportDay& second) {
    // A day whose unit can't be found (its shoot day went on another machine) lists and prints
    // after the others, wherever the sort meets it.
    const auto firstOrder = unitSortOrderOfDay(production, first);
    // Two days of unit order 3 give 1 both ways round and two unknown ones give 0, so only a
    // result below 0 says that the first goes ahead.
    const int order = compareKnownFirst(firstOrder, unitSortOrderOfDay(production, second));
    // One sort order: the first stands after the second, so a stable sort keeps their order.
    return order == 0 && firstOrder ? 1 : order;
}

void sortProductionReportDaysByUnitSortOrder(Production& production,
                                             RecordList<ProductionReportDay>& list) {
    // Each comparison looks up both units anew, up to three records a side, where the report sort
    // reads every date once beforehand.
    mergeSort(list,
              [&](const ProductionReportDayPtr& later, const ProductionReportDayPtr& earlier) {
                  return sortProductionReportDayByUnitSortOrder(production, *later, *earlier) < 0;
              });
}

}  // namespace kestrin
