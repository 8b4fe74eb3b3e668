// Pay bumps: the production's list (Bump) and the user's master list (MasterBump, on the master
// database) of named pay adjustments, a multiplier, a percentage or a flat amount (a new bump is a
// multiplier). The texts of its type and amount, its order, the copy of a master bump, and the
// in-use, title and sort-order queries of both lists.

#pragma once

#include "kestrin/core/master_data.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/bump.h"
#include "kestrin/records/master_bump.h"

#include <QString>

namespace kestrin {

// BumpType.
inline constexpr qint64 kBumpMultiplier = 1;
inline constexpr qint64 kBumpPercentage = 2;
inline constexpr qint64 kBumpFlatAmount = 3;

// The localized name of a bump type ("Multiplier", "Percentage", "Flat Amount"); empty for any
// other code.
QString bumpTypeTitle(qint64 bumpType);
// An amount in the style of a bump type in the user's locale, at least 1 and at most 3 fraction
// digits but as the style fixes them: decimal for 1 and 2, currency for 3, no style (no grouping)
// for any other code.
QString formattedBumpAmount(qint64 bumpType, double amount);

QString bumpTypeTitle(const Bump& bump);
QString bumpTypeTitle(const MasterBump& bump);
QString formattedAmount(const Bump& bump);
QString formattedAmount(const MasterBump& bump);
// The title, then the amount in parentheses: "(amount)" for a flat amount, "(amount %)" for a
// percentage, "(amount Multiplier)" for a multiplier; the bare title for any other type.
QString fullBumpDescription(const Bump& bump);
QString fullBumpDescription(const MasterBump& bump);

// -1 when the receiver's SortOrder is smaller (signed), else 1: never the same place.
int sortBySortOrder(const Bump& receiver, const Bump& other);
int sortBySortOrder(const MasterBump& receiver, const MasterBump& other);

// Takes the master bump's key as BumpUUID and its title, abbreviation, type, amount and sort order
// through the setters; DeletedFlag, ProductionUUID and the owner stay; nothing is written.
void copyFromMasterBump(Bump& bump, const MasterBump& masterBump);

// Whether a live applied bump names the bump; yes (logged) when the count fails, so a failed
// count never lets a bump go that applied bumps still name.
bool bumpInUseForBumpUUID(Production& production, const QString& bumpUUID);
// Whether a live bump has exactly this title (case and accents count); no when the count fails.
bool bumpTitleInUse(Production& production, const QString& title);
// The largest SortOrder of the live bumps; 0 for none or a failed query.
qint64 maxBumpSortOrder(Production& production);

// Whether any master bump, soft-deleted ones too, has exactly this title.
bool masterBumpTitleInUse(MasterData& masterData, const QString& title);
// The largest SortOrder of every master bump, soft-deleted ones too; 0 for none.
qint64 maxMasterBumpSortOrder(MasterData& masterData);
// Adds the live master bumps whose title equals the given one with both folded to one case (any
// script, not ASCII alone), cached or not, one use each, none twice, in row order.
void retainMasterBumpsForTitle(MasterData& masterData, RecordList<MasterBump>& list,
                               const QString& title);

}  // namespace kestrin
