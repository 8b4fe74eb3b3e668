// The user's own library of crew colour codes in the master database
// (tblMasterCallSheetCrewColorCode). Production codes are saved into it, never filled from it:
// the look-up by title that keeps a saved code from being entered twice, the list editor's title
// and SortOrder questions, and its data-sharing record builders, which have no table number to
// write and so write nothing.

#pragma once

#include "kestrin/core/master_data.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/master_call_sheet_crew_color_code.h"

#include <QString>
#include <optional>

namespace kestrin {

// A new code: white fill, black text, the rest empty or 0; nothing dirty.
MasterCallSheetCrewColorCodePtr newMasterCallSheetCrewColorCode();
// Ascending SortOrder; never the same (the receiver goes after on a tie). Lists sort with
// sortRowsBySortOrder (call_sheet_row_order.h).
int sortBySortOrder(const MasterCallSheetCrewColorCode& receiver,
                    const MasterCallSheetCrewColorCode& other);

// A code, deleted ones included, has exactly that title (letter case counts); no when the query
// fails.
bool masterCallSheetCrewColorCodeTitleInUse(MasterData& masterData, const QString& title);
// The highest SortOrder of the live codes; 0 without one or when the query fails.
qint64 maxSortOrderForMasterCallSheetCrewColorCode(MasterData& masterData);

// The data-sharing records of the table: nothing, logged, since the master table list gives it
// no number and a record without one can't be read back.
std::optional<QString> initialMasterCallSheetCrewColorCodeDataSharingRecords(MasterData& masterData,
                                                                             const QString& token);
std::optional<QString> dataSharingInsertForMasterCallSheetCrewColorCode(
    MasterData& masterData, const QString& token, const QString& masterCallSheetCrewColorCodeUUID);

}  // namespace kestrin
