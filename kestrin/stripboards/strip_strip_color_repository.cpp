/*
 * Looks up the fill colour record of an INT/EXT and DAY/NIGHT pair in the production or the master
 * file. A pair without a row gets a fresh opaque white record that is not inserted here; the
 * caller sets its pair and inserts it if a colour is to be kept.
 */
#include "kestrin/stripboards/strip_strip_color_repository.h"

#include "kestrin/core/finder_text.h"
#include "kestrin/core/repository.h"

namespace kestrin {

namespace {

// Neither colour query tests a deleted flag or names an order.
const FinderText kColorOfPair(
    "SELECT StripStripColorUUID FROM tblStripStripColor WHERE IntExtUUID = ? AND DayNightUUID = ?");
const FinderText kMasterColorOfPair(
    "SELECT MasterStripStripColorUUID FROM tblMasterStripStripColor WHERE MasterIntExtUUID = ? AND "
    "MasterDayNightUUID = ?",
    DatabaseKind::Master);

template <class R>
std::shared_ptr<R> opaqueWhite() {
    auto record = std::make_shared<R>();
    record->setRed(255);
    record->setGreen(255);
    record->setBlue(255);
    record->setAlpha(255);
    // The white set above is a default, so it must not count as a pending change of the record.
    record->clearDirtyFlags();
    return record;
}

}  // namespace

StripStripColorPtr newStripStripColor() {
    return opaqueWhite<StripStripColor>();
}

MasterStripStripColorPtr newMasterStripStripColor() {
    return opaqueWhite<MasterStripStripColor>();
}

void copyFromMasterStripStripColor(StripStripColor& target, const MasterStripStripColor& master) {
    target.copyFromTwin(master);
}

StripStripColorPtr getStripStripColorForIntExtUUIDForDayNightUUID(Production& production,
                                                                  const QString& intExtUUID,
                                                                  const QString& dayNightUUID) {
    // Rows come in insertion order, so of two rows for one pair the first inserted is used.
    RetainedRecords<StripStripColor> colors(production,
                                            Query(kColorOfPair, {intExtUUID, dayNightUUID}));
    return colors.empty() ? newStripStripColor() : colors.front();
}

// Unlike the production finder, this one compares the keys of each record again and returns the
// first that matches. No rows gives opaque white, but rows without a match give null, so callers
// have to handle null.
MasterStripStripColorPtr getMasterStripStripColorForIntExtUUIDForDayNightUUID(
    MasterData& masterData, const QString& masterIntExtUUID, const QString& masterDayNightUUID) {
    RetainedRecords<MasterStripStripColor> colors(
        masterData, Query(kMasterColorOfPair, {masterIntExtUUID, masterDayNightUUID}));
    if (colors.empty()) {
        return newMasterStripStripColor();
    }
    for (const auto& color : colors) {
        if (color->masterIntExtUUID() == masterIntExtUUID &&
            color->masterDayNightUUID() == masterDayNightUUID) {
            return color;
        }
    }
    return nullptr;
}

}  // namespace kestrin
