/*
 * Finds, copies and tests the rows saying that two extra types share people on a shoot day, and
 * builds the text of a type's partners. A row has a direction, from a sharing type to a
 * shared-with type, so each side has its own finder and a caller that wants both directions runs
 * both. The finders fill a list that the caller passes in, while the yes-or-no test is a count
 * made in SQL. The partner text is built from the two directed finders, one group of titles for
 * each.
 */
#include "kestrin/calendar/strip_board_day_shared_extra_type_repository.h"

#include "kestrin/core/finder_text.h"
#include "kestrin/core/value_queries.h"
#include "kestrin/records/extra_type.h"

namespace kestrin {

namespace {

const FinderText kOfDayAndSharing(
    "SELECT StripBoardDaySharedExtraTypeUUID FROM tblStripBoardDaySharedExtraType "
    "WHERE StripBoardDayUUID = ? AND SharingExtraTypeUUID = ?");
const FinderText kOfDayAndSharedWith(
    "SELECT StripBoardDaySharedExtraTypeUUID FROM tblStripBoardDaySharedExtraType "
    "WHERE StripBoardDayUUID = ? AND SharedWithExtraTypeUUID = ?");
const FinderText kSharedExtraTypesOfDay(
    "SELECT StripBoardDaySharedExtraTypeUUID FROM tblStripBoardDaySharedExtraType "
    "WHERE StripBoardDayUUID = ?");
// The board is reached through the day's row, so a sharing row whose day has no row in
// tblStripBoardDay is not found.
const FinderText kOfBoard(
    "SELECT s.StripBoardDaySharedExtraTypeUUID FROM tblStripBoardDaySharedExtraType s "
    "JOIN tblStripBoardDay d ON d.StripBoardDayUUID = s.StripBoardDayUUID "
    "WHERE d.StripBoardUUID = ?");
// No record is loaded for a count, so the DeletedFlag test has to stand in the query. The
// placeholders are the day, then the pair one way round, then the pair reversed.
const FinderText kCountSharing(
    "SELECT COUNT(*) FROM tblStripBoardDaySharedExtraType WHERE StripBoardDayUUID = ? "
    "AND DeletedFlag = 0 AND ((SharingExtraTypeUUID = ? AND SharedWithExtraTypeUUID = ?) "
    "OR (SharingExtraTypeUUID = ? AND SharedWithExtraTypeUUID = ?))");

// Appends "(title,title)" for the rows, the title of each row's other type; nothing for no rows.
void appendGroup(Production& production, QString& text,
                 const RecordList<StripBoardDaySharedExtraType>& rows, bool sharingSide) {
    // Without this return, a type that shares in one direction only would get an empty "()" beside
    // its real group.
    if (rows.empty()) {
        return;
    }
    text += QLatin1Char('(');
    for (const auto& row : rows) {
        // The asked type is the same in all the rows of one call, so the partner is read from the
        // opposite column: the sharing type when the rows were found by their shared-with type.
        const QString other =
            sharingSide ? row->sharingExtraTypeUUID() : row->sharedWithExtraTypeUUID();
        if (const auto extraType = getRecordForUUID<ExtraType>(production, other)) {
            text += extraType->title() + QLatin1Char(',');
        }
    }
    // Commas come off both ends of the whole text, as the lists have always been shown.
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin) == QLatin1Char(',')) {
        ++begin;
    }
    // With "(S)" already written, the text is "(S)(Y,Z," here; the last comma goes and the closing
    // parenthesis makes it "(S)(Y,Z)". Commas between titles stay, since only the ends are looked
    // at. When none of the types is found, the group reads "()".
    while (end > begin && text.at(end - 1) == QLatin1Char(',')) {
        --end;
    }
    text = text.mid(begin, end - begin) + QLatin1Char(')');
}

}  // namespace

void retainStripBoardDaySharedExtraTypesForStripBoardDayUUIDForSharingExtraTypeUUID(
    Production& production, RecordList<StripBoardDaySharedExtraType>& list,
    const QString& stripBoardDayUUID, const QString& extraTypeUUID) {
    retainRecords(production, list, Query(kOfDayAndSharing, {stripBoardDayUUID, extraTypeUUID}));
}

void retainStripBoardDaySharedExtraTypesForStripBoardDayUUIDForSharedWithExtraTypeUUID(
    Production& production, RecordList<StripBoardDaySharedExtraType>& list,
    const QString& stripBoardDayUUID, const QString& extraTypeUUID) {
    retainRecords(production, list, Query(kOfDayAndSharedWith, {stripBoardDayUUID, extraTypeUUID}));
}

void retainStripBoardDaySharedExtraTypesForStripBoardDayUUID(
    Production& production, RecordList<StripBoardDaySharedExtraType>& list,
    const QString& stripBoardDayUUID) {
    retainRecords(production, list, Query(kSharedExtraTypesOfDay, {stripBoardDayUUID}));
}

void retainStripBoardDaySharedExtraTypesForStripBoardUUID(
    Production& production, RecordList<StripBoardDaySharedExtraType>& list,
    const QString& stripBoardUUID) {
    retainRecords(production, list, Query(kOfBoard, {stripBoardUUID}));
}

// The target's own key is left alone, so it stays a separate row.
void copyStripBoardDaySharedExtraType(StripBoardDaySharedExtraType& target,
                                      const StripBoardDaySharedExtraType& source) {
    target.setStripBoardDayUUID(source.stripBoardDayUUID());
    target.setSharingExtraTypeUUID(source.sharingExtraTypeUUID());
    target.setSharedWithExtraTypeUUID(source.sharedWithExtraTypeUUID());
}

QString sharingExtraTypeUUIDWithExtraTypesInStripBoardDayUUID(Production& production,
                                                              const QString& extraTypeUUID,
                                                              const QString& stripBoardDayUUID) {
    QString text;
    {
        // These rows name the asked type as the shared-with one, so their sharing types form the
        // first group. The block ends this list before the second one is made.
        RetainedRecords<StripBoardDaySharedExtraType> servingAs(production);
        retainStripBoardDaySharedExtraTypesForStripBoardDayUUIDForSharedWithExtraTypeUUID(
            production, servingAs.list(), stripBoardDayUUID, extraTypeUUID);
        appendGroup(production, text, servingAs.list(), true);
    }
    RetainedRecords<StripBoardDaySharedExtraType> sharing(production);
    retainStripBoardDaySharedExtraTypesForStripBoardDayUUIDForSharingExtraTypeUUID(
        production, sharing.list(), stripBoardDayUUID, extraTypeUUID);
    appendGroup(production, text, sharing.list(), false);
    return text;
}

bool extraTypeUUIDIsSharedWithExtraTypeUUIDInStripBoardDayUUID(Production& production,
                                                               const QString& first,
                                                               const QString& second,
                                                               const QString& stripBoardDayUUID) {
    // The pair is bound in both orders: with a row from A to B, asking for (B, A) fails the first
    // half of the condition and matches the second. A query that yields no value counts as not
    // sharing.
    return integerForQuery(production, kCountSharing,
                           {stripBoardDayUUID, first, second, second, first})
               .value_or(0) >= 1;
}

}  // namespace kestrin
