/*
 * Runs fixed SQL texts through the shared value-query helpers to answer questions about crew
 * colour codes, and keeps no changing state between calls. The two yes/no checks use different
 * helpers because they must answer a failed count in opposite ways.
 */
#include "kestrin/callsheet/call_sheet_crew_color_code_repository.h"

#include "kestrin/callsheet/call_sheet_row_order.h"
#include "kestrin/core/value_queries.h"

namespace kestrin {

namespace {

const FinderText kCallSheetCrewColorCodeMaxSortOrder(
    "SELECT MAX(SortOrder) FROM tblCallSheetCrewColorCode WHERE DeletedFlag = 0");
const FinderText kCallSheetCrewColorCodeCountWithTitle(
    "SELECT COUNT(*) FROM tblCallSheetCrewColorCode WHERE Title = ?");
// Adds the live lines of three tables into one number: 2 departments, 0 participants and 1
// additional-crew line give 3, so the code is in use. Each subquery has its own placeholder.
const FinderText kCountLinesWithCode(
    "SELECT (SELECT COUNT(*) FROM tblScheduledDepartment WHERE CallSheetCrewColorCodeUUID = ? AND "
    "DeletedFlag = 0) + (SELECT COUNT(*) FROM tblScheduledParticipant WHERE "
    "CallSheetCrewColorCodeUUID = ? AND DeletedFlag = 0) + (SELECT COUNT(*) FROM "
    "tblScheduledDepartmentAdditionalCrew WHERE CallSheetCrewColorCodeUUID = ? AND "
    "DeletedFlag = 0)");

}  // namespace

CallSheetCrewColorCodePtr newCallSheetCrewColorCode() {
    return std::make_shared<CallSheetCrewColorCode>();
}

int sortBySortOrder(const CallSheetCrewColorCode& receiver, const CallSheetCrewColorCode& other) {
    return compareSortOrderNeverSame(receiver, other);
}

qint64 maxSortOrderForCallSheetCrewColorCode(Production& production) {
    // An absent value becomes 0, so the caller can't tell a failed query from an empty list.
    return integerForQuery(production, kCallSheetCrewColorCodeMaxSortOrder, {}).value_or(0);
}

bool callSheetCrewColorCodeTitleInUse(Production& production, const QString& title) {
    return countIsPositive(production, kCallSheetCrewColorCodeCountWithTitle, {title});
}

bool callSheetCrewColorCodeInUserForUUID(Production& production,
                                         const QString& callSheetCrewColorCodeUUID) {
    // Without this return, lines storing an empty code key would match and be counted.
    if (callSheetCrewColorCodeUUID.isEmpty()) {
        return false;
    }
    // The key is bound three times, once per subquery; a further table needs another entry here.
    return countIsPositiveOrInUse(
        production, kCountLinesWithCode,
        {callSheetCrewColorCodeUUID, callSheetCrewColorCodeUUID, callSheetCrewColorCodeUUID});
}

}  // namespace kestrin
