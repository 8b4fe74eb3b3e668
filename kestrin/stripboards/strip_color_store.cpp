/*
 * Both entry points pick a finder by colour part, then hand its record to one shared template that
 * inserts the record if it has no key and saves the four components. An empty key is the sign that
 * the pair has no stored record yet. The production path also queues an announcement once the
 * store has succeeded; the master path queues none.
 */
#include "kestrin/stripboards/strip_color_store.h"

#include "kestrin/stripboards/strip_strip_color_repository.h"
#include "kestrin/stripboards/strip_style_changes.h"
#include "kestrin/strips/strip_colors.h"

namespace kestrin {

namespace {

// Inserts the pair's record when it has none (its pair set by `setPair`), then stores the colour.
template <class Rec, class SetPair>
bool store(const std::shared_ptr<Rec>& record, SetPair setPair, const QColor& color,
           UnitOfWork& work) {
    // The master fill finder answers null when its query found rows but none whose keys equal the
    // pair, so null is turned into a failure before anything is dereferenced.
    if (!record) {
        return work.check(false);
    }
    // The pair is set before the insert, since a new record from the finder carries no INT/EXT or
    // DAY/NIGHT key. A found record keeps its pair untouched.
    if (record->key().isEmpty()) {
        setPair(*record);
        if (!work.insert(record)) {
            return false;
        }
    }
    work.touch(record);
    // The colour may be held in another model, so it is converted once: HSV 120, 255, 255 is
    // stored as 0, 255, 0 with alpha 255.
    const QColor rgb = color.toRgb();
    record->setRed(rgb.red());
    record->setGreen(rgb.green());
    record->setBlue(rgb.blue());
    record->setAlpha(rgb.alpha());
    return work.save(record);
}

}  // namespace

bool storeStripColor(Production& production, StripColorPart part, const QString& intExtUUID,
                     const QString& dayNightUUID, const QColor& color, UnitOfWork& work) {
    const auto setPair = [&](auto& record) {
        record.setIntExtUUID(intExtUUID);
        record.setDayNightUUID(dayNightUUID);
    };
    const auto stored = [&](const auto& record) {
        if (!store(record, setPair, color, work)) {
            return false;
        }
        work.emitAfterCommit(&StripStyleChanges::productionStripColorsChanged);
        return true;
    };
    switch (part) {
        case StripColorPart::Background:
            return stored(getStripStripColorForIntExtUUIDForDayNightUUID(production, intExtUUID,
                                                                         dayNightUUID));
        case StripColorPart::Border:
            return stored(getStripBorderColorForIntExtUUIDForDayNightUUID(production, intExtUUID,
                                                                          dayNightUUID));
        case StripColorPart::Text:
            return stored(getStripTextColorForIntExtUUIDForDayNightUUID(production, intExtUUID,
                                                                        dayNightUUID));
    }
    // Reached only by a value outside the three enumerators.
    return work.check(false);
}

bool storeMasterStripColor(MasterData& masterData, StripColorPart part,
                           const QString& masterIntExtUUID, const QString& masterDayNightUUID,
                           const QColor& color, UnitOfWork& work) {
    const auto setPair = [&](auto& record) {
        record.setMasterIntExtUUID(masterIntExtUUID);
        record.setMasterDayNightUUID(masterDayNightUUID);
    };
    switch (part) {
        case StripColorPart::Background:
            return store(getMasterStripStripColorForIntExtUUIDForDayNightUUID(
                             masterData, masterIntExtUUID, masterDayNightUUID),
                         setPair, color, work);
        case StripColorPart::Border:
            return store(getMasterStripBorderColorForIntExtUUIDForDayNightUUID(
                             masterData, masterIntExtUUID, masterDayNightUUID),
                         setPair, color, work);
        case StripColorPart::Text:
            return store(getMasterStripTextColorForIntExtUUIDForDayNightUUID(
                             masterData, masterIntExtUUID, masterDayNightUUID),
                         setPair, color, work);
    }
    return work.check(false);
}

}  // namespace kestrin
