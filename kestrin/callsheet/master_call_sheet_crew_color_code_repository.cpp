/*
 * Answers the title and SortOrder questions about the master crew colour codes with two fixed
 * queries, and hands ordering and data sharing to shared helpers, which learn the table from the
 * record type's own definition.
 */
#include "kestrin/callsheet/master_call_sheet_crew_color_code_repository.h"

#include "kestrin/breakdown/master_data_sharing.h"
#include "kestrin/callsheet/call_sheet_row_order.h"
#include "kestrin/core/value_queries.h"

namespace kestrin {

namespace {

// Over no live rows MAX yields NULL, not a number, which is why the reader of this query needs a
// fallback.
const FinderText kMasterCallSheetCrewColorCodeMaxSortOrder(
    "SELECT MAX(SortOrder) FROM tblMasterCallSheetCrewColorCode WHERE DeletedFlag = 0",
    DatabaseKind::Master);
// No DeletedFlag condition here, unlike the query above: a deleted code still holds its title.
const FinderText kMasterCallSheetCrewColorCodeCountWithTitle(
    "SELECT COUNT(*) FROM tblMasterCallSheetCrewColorCode WHERE Title = ?", DatabaseKind::Master);

}  // namespace

MasterCallSheetCrewColorCodePtr newMasterCallSheetCrewColorCode() {
    return std::make_shared<MasterCallSheetCrewColorCode>();
}

int sortBySortOrder(const MasterCallSheetCrewColorCode& receiver,
                    const MasterCallSheetCrewColorCode& other) {
    return compareSortOrderNeverSame(receiver, other);
}

bool masterCallSheetCrewColorCodeTitleInUse(MasterData& masterData, const QString& title) {
    return countIsPositive(masterData, kMasterCallSheetCrewColorCodeCountWithTitle, {title});
}

qint64 maxSortOrderForMasterCallSheetCrewColorCode(MasterData& masterData) {
    // Deleted rows don't count: live codes at 1 and 2 beside a deleted one at 7 give 2, so a
    // number a deleted row holds can come up again.
    return integerForQuery(masterData, kMasterCallSheetCrewColorCodeMaxSortOrder, {}).value_or(0);
}

std::optional<QString> initialMasterCallSheetCrewColorCodeDataSharingRecords(MasterData& masterData,
                                                                             const QString& token) {
    return initialMasterDataSharingRecords(masterData, MasterCallSheetCrewColorCode::tableDef(),
                                           token);
}

std::optional<QString> dataSharingInsertForMasterCallSheetCrewColorCode(
    MasterData& masterData, const QString& token, const QString& masterCallSheetCrewColorCodeUUID) {
    return dataSharingInsertForMasterRecord(masterData, MasterCallSheetCrewColorCode::tableDef(),
                                            token, masterCallSheetCrewColorCodeUUID);
}

}  // namespace kestrin
