/*
 * Finds the border or text colour for a pair of INT/EXT and DAY/NIGHT keys and falls back to a
 * fresh record in the default colour when no row exists. The public functions mostly just choose a
 * record type, a finder text and a default component for the templates, which do the work. New
 * records and fallbacks both come from newColor, so they look the same. Master lookups have their
 * own template because they check the found records again and can end without a colour.
 */
#include "kestrin/strips/strip_colors.h"

#include "kestrin/core/finder_text.h"
#include "kestrin/core/repository.h"

namespace kestrin {

namespace {

const FinderText kBorderOfPair(
    "SELECT StripBorderColorUUID FROM tblStripBorderColor WHERE IntExtUUID = ? AND "
    "DayNightUUID = ?");
const FinderText kTextOfPair(
    "SELECT StripTextColorUUID FROM tblStripTextColor WHERE IntExtUUID = ? AND DayNightUUID = ?");
// DatabaseKind::Master ties the statement to the master database; the two finders above leave it
// out and run against the production. Table and column names differ as well, so the texts cannot
// be exchanged.
const FinderText kMasterBorderOfPair(
    "SELECT MasterStripBorderColorUUID FROM tblMasterStripBorderColor WHERE MasterIntExtUUID = ? "
    "AND MasterDayNightUUID = ?",
    DatabaseKind::Master);
const FinderText kMasterTextOfPair(
    "SELECT MasterStripTextColorUUID FROM tblMasterStripTextColor WHERE MasterIntExtUUID = ? AND "
    "MasterDayNightUUID = ?",
    DatabaseKind::Master);

// Used for red, green and blue alike. New border records and lookups without a row both take it
// from here, in the production and the master, so they change together.
constexpr qint64 kBorderGrey = 193;

// Gives all three colour components the same value, so the result is a shade from black to white:
// 193 gives (193, 193, 193, 255), and 0 gives opaque black.
template <class R>
std::shared_ptr<R> newColor(qint64 component) {
    auto record = std::make_shared<R>();
    record->setRed(component);
    record->setGreen(component);
    record->setBlue(component);
    record->setAlpha(255);
    // The defaults were written through the setters. Clearing the flags makes them the record's
    // starting state, so a colour nobody edited does not count as changed.
    record->clearDirtyFlags();
    return record;
}

template <class R>
std::shared_ptr<R> colorOfPair(Production& production, const FinderText& finder,
                               const QString& intExtUUID, const QString& dayNightUUID,
                               qint64 component) {
    RetainedRecords<R> colors(production, Query(finder, {intExtUUID, dayNightUUID}));
    // Each miss builds another record, so two lookups of the same missing pair share nothing, and
    // a change to one result does not show in the other.
    return colors.empty() ? newColor<R>(component) : colors.front();
}

template <class R>
std::shared_ptr<R> masterColorOfPair(MasterData& masterData, const FinderText& finder,
                                     const QString& intExtUUID, const QString& dayNightUUID,
                                     qint64 component) {
    RetainedRecords<R> colors(masterData, Query(finder, {intExtUUID, dayNightUUID}));
    if (colors.empty()) {
        return newColor<R>(component);
    }
    // The query matched stored values, but a record may carry key changes made in memory. A row
    // stored for pair A and B whose record now says A and C is passed over. If no other record
    // fits, the result is null and not the default colour, so callers must test for it, unlike
    // with colorOfPair.
    for (const auto& color : colors) {
        if (color->masterIntExtUUID() == intExtUUID &&
            color->masterDayNightUUID() == dayNightUUID) {
            return color;
        }
    }
    return nullptr;
}

}  // namespace

StripBorderColorPtr newStripBorderColor() {
    return newColor<StripBorderColor>(kBorderGrey);
}

StripTextColorPtr newStripTextColor() {
    return newColor<StripTextColor>(0);
}

MasterStripBorderColorPtr newMasterStripBorderColor() {
    return newColor<MasterStripBorderColor>(kBorderGrey);
}

MasterStripTextColorPtr newMasterStripTextColor() {
    return newColor<MasterStripTextColor>(0);
}

void copyFromMasterStripBorderColor(StripBorderColor& target,
                                    const MasterStripBorderColor& master) {
    target.copyFromTwin(master);
}

void copyFromMasterStripTextColor(StripTextColor& target, const MasterStripTextColor& master) {
    target.copyFromTwin(master);
}

StripBorderColorPtr getStripBorderColorForIntExtUUIDForDayNightUUID(Production& production,
                                                                    const QString& intExtUUID,
                                                                    const QString& dayNightUUID) {
    return colorOfPair<StripBorderColor>(production, kBorderOfPair, intExtUUID, dayNightUUID,
                                         kBorderGrey);
}

StripTextColorPtr getStripTextColorForIntExtUUIDForDayNightUUID(Production& production,
                                                                const QString& intExtUUID,
                                                                const QString& dayNightUUID) {
    // The text default is a literal 0 here, in the master lookup and in both functions that make
    // new text colours; changing it in one place alone would make fallbacks and new records
    // differ.
    return colorOfPair<StripTextColor>(production, kTextOfPair, intExtUUID, dayNightUUID, 0);
}

MasterStripBorderColorPtr getMasterStripBorderColorForIntExtUUIDForDayNightUUID(
    MasterData& masterData, const QString& masterIntExtUUID, const QString& masterDayNightUUID) {
    return masterColorOfPair<MasterStripBorderColor>(
        masterData, kMasterBorderOfPair, masterIntExtUUID, masterDayNightUUID, kBorderGrey);
}

MasterStripTextColorPtr getMasterStripTextColorForIntExtUUIDForDayNightUUID(
    MasterData& masterData, const QString& masterIntExtUUID, const QString& masterDayNightUUID) {
    return masterColorOfPair<MasterStripTextColor>(masterData, kMasterTextOfPair, masterIntExtUUID,
                                                   masterDayNightUUID, 0);
}

}  // namespace kestrin
