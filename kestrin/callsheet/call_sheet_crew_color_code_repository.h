// The production's crew colour codes (tblCallSheetCrewColorCode): named fill and text colours
// that mark department, crew and additional-crew lines of a call sheet by the code's key. A new
// code, the list order, and the list editor's questions: the next SortOrder, whether a title is
// taken and whether a code is in use (its Delete button is hidden then).

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/call_sheet_crew_color_code.h"

#include <QString>

namespace kestrin {

// Colour texts ("r|g|b|a", 0 to 255) of a code that was never edited: white fill, black text.
inline constexpr const char* kCrewColorCodeDefaultFillColor =
    CallSheetCrewColorCode::kInitialFillColor;
inline constexpr const char* kCrewColorCodeDefaultTextColor =
    CallSheetCrewColorCode::kInitialTextColor;

// A new code: white fill, black text, the rest empty or 0; nothing dirty.
CallSheetCrewColorCodePtr newCallSheetCrewColorCode();
// Ascending SortOrder; never the same (the receiver goes after on a tie). Lists sort with
// sortRowsBySortOrder (call_sheet_row_order.h).
int sortBySortOrder(const CallSheetCrewColorCode& receiver, const CallSheetCrewColorCode& other);

// The highest SortOrder of the live codes; 0 without one or when the query fails.
qint64 maxSortOrderForCallSheetCrewColorCode(Production& production);
// A code, deleted ones included, has exactly that title (letter case counts); no when the query
// fails.
bool callSheetCrewColorCodeTitleInUse(Production& production, const QString& title);
// A live scheduled department, crew call or additional-crew line carries the code. Deleting a
// code in use would drop its colour off the call sheet, so a count that can't be taken answers
// yes (logged); an empty key, naming no code, answers no.
bool callSheetCrewColorCodeInUserForUUID(Production& production,
                                         const QString& callSheetCrewColorCodeUUID);

}  // namespace kestrin
