/*
 * Turns bump types and amounts into localized text, copies a master bump into a production bump,
 * and answers the in-use, title and sort-order questions of both lists. The overloads for Bump and
 * MasterBump hand their type and amount to the same shared functions, so both kinds read alike.
 * The queries are constant texts, run on the production's database unless DatabaseKind::Master is
 * given. A failed title or sort-order query counts as 0, whereas a failed count of applied bumps
 * reads as in use.
 */
#include "kestrin/daily_schedule/bump_repository.h"

#include "kestrin/core/folded_titles.h"
#include "kestrin/core/sort_orders.h"
#include "kestrin/core/value_queries.h"
#include "kestrin/crew/live_records.h"
#include "kestrin/platform/localized_strings.h"
#include "kestrin/platform/number_formatter.h"

namespace kestrin {

namespace {

const FinderText kCountAppliedOfBump(
    "SELECT COUNT(EntityBumpUUID) FROM tblEntityBump WHERE BumpUUID = ? AND DeletedFlag = 0");
const FinderText kCountOfTitle(
    "SELECT COUNT(BumpUUID) FROM tblBump WHERE Title = ? AND tblBump.DeletedFlag = 0");
const FinderText kBumpMaxSortOrder("SELECT MAX(SortOrder) FROM tblBump WHERE DeletedFlag = 0");
// Unlike the production's title and sort-order queries, this one and the next have no DeletedFlag
// condition, so a soft-deleted master bump still holds its title and its place.
const FinderText kCountOfMasterTitle(
    "SELECT COUNT(MasterBumpUUID) FROM tblMasterBump WHERE Title = ?", DatabaseKind::Master);
const FinderText kMaxMasterSortOrder("SELECT MAX(SortOrder) FROM tblMasterBump",
                                     DatabaseKind::Master);
const FinderText kLiveMasterBumps("SELECT MasterBumpUUID FROM tblMasterBump WHERE DeletedFlag = 0",
                                  DatabaseKind::Master);

// One body serves both record types, which need to offer just title(), bumpType() and
// bumpAmount(). The title is joined outside arg(), so a title that itself holds "%1" stays as
// typed.
template <class R>
QString fullDescription(const R& bump) {
    const QString amount = formattedBumpAmount(bump.bumpType(), bump.bumpAmount());
    switch (bump.bumpType()) {
        case kBumpFlatAmount:
            return bump.title() + QStringLiteral(" (%1)").arg(amount);
        case kBumpPercentage:
            // Both values go into one arg() call, which fills %1 and %2 in a single pass, so a
            // percent sign in the first is not taken for a place marker. Title "Night" with 12.5
            // gives "Night (12.5 %)" in an English locale.
            return bump.title() +
                   QStringLiteral(" (%1 %2)").arg(amount, localizedString(QStringLiteral("%")));
        case kBumpMultiplier:
            return bump.title() +
                   QStringLiteral(" (%1 %2)").arg(amount, bumpTypeTitle(bump.bumpType()));
        default:
            return bump.title();
    }
}

}  // namespace

QString bumpTypeTitle(qint64 bumpType) {
    switch (bumpType) {
        case kBumpMultiplier:
            return localizedString(QStringLiteral("Multiplier"));
        case kBumpPercentage:
            return localizedString(QStringLiteral("Percentage"));
        case kBumpFlatAmount:
            return localizedString(QStringLiteral("Flat Amount"));
        default:
            return {};
    }
}

QString formattedBumpAmount(qint64 bumpType, double amount) {
    // A style brings its own fraction digits, as the locale's decimal and currency styles do;
    // without one the 1 to 3 digits stand.
    if (bumpType == kBumpMultiplier || bumpType == kBumpPercentage) {
        return NumberFormatter(NumberFormatter::Style::Decimal).format(amount);
    }
    if (bumpType == kBumpFlatAmount) {
        return NumberFormatter(NumberFormatter::Style::Currency).format(amount);
    }
    // Reached for a code outside the three types: 2 is shown with one decimal, 1.23456 with three.
    NumberFormatter plain(NumberFormatter::Style::Plain);
    plain.setFractionDigits(1, 3);
    return plain.format(amount);
}

QString bumpTypeTitle(const Bump& bump) {
    return bumpTypeTitle(bump.bumpType());
}

QString bumpTypeTitle(const MasterBump& bump) {
    return bumpTypeTitle(bump.bumpType());
}

QString formattedAmount(const Bump& bump) {
    return formattedBumpAmount(bump.bumpType(), bump.bumpAmount());
}

QString formattedAmount(const MasterBump& bump) {
    return formattedBumpAmount(bump.bumpType(), bump.bumpAmount());
}

QString fullBumpDescription(const Bump& bump) {
    return fullDescription(bump);
}

QString fullBumpDescription(const MasterBump& bump) {
    return fullDescription(bump);
}

// Two bumps with equal sort orders give 1 whichever of them is the receiver, so 1 means "not
// smaller" rather than "larger".
int sortBySortOrder(const Bump& receiver, const Bump& other) {
    return compareSortOrderNeverSame(receiver, other);
}

int sortBySortOrder(const MasterBump& receiver, const MasterBump& other) {
    return compareSortOrderNeverSame(receiver, other);
}

void copyFromMasterBump(Bump& bump, const MasterBump& masterBump) {
    // The master's key becomes the bump's own key, so two copies of one master bump carry the same
    // BumpUUID.
    bump.setBumpUUID(masterBump.masterBumpUUID());
    bump.setTitle(masterBump.title());
    bump.setAbbreviation(masterBump.abbreviation());
    bump.setBumpType(masterBump.bumpType());
    bump.setBumpAmount(masterBump.bumpAmount());
    bump.setSortOrder(masterBump.sortOrder());
}

bool bumpInUseForBumpUUID(Production& production, const QString& bumpUUID) {
    return countIsPositiveOrInUse(production, kCountAppliedOfBump, {bumpUUID});
}

bool bumpTitleInUse(Production& production, const QString& title) {
    // A failed query yields no value and so reads as a count of 0; the other value_or(0) calls
    // below work the same way.
    return integerForQuery(production, kCountOfTitle, {title}).value_or(0) > 0;
}

qint64 maxBumpSortOrder(Production& production) {
    return integerForQuery(production, kBumpMaxSortOrder, {}).value_or(0);
}

bool masterBumpTitleInUse(MasterData& masterData, const QString& title) {
    return integerForQuery(masterData, kCountOfMasterTitle, {title}).value_or(0) > 0;
}

qint64 maxMasterBumpSortOrder(MasterData& masterData) {
    return integerForQuery(masterData, kMaxMasterSortOrder, {}).value_or(0);
}

void retainMasterBumpsForTitle(MasterData& masterData, RecordList<MasterBump>& list,
                               const QString& title) {
    // The query lists the live keys without a title condition; the folded comparison is left to
    // the helper, because SQL's "=" in the queries above matches the exact text.
    retainRecordsWithFoldedTitle(masterData, list, kLiveMasterBumps, title);
}

}  // namespace kestrin
