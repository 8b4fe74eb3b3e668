// What the add-episode sheet decides, apart from its widgets: the units it offers, the unit a
// typed text names, the checks of a save and the new episode it writes into the production.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/records/episode.h"
#include "kestrin/records/unit.h"

#include <QString>

namespace tarvo {

// Stateless; main thread (the production's).
class AddEpisodeForm {
public:
    enum class Refusal { None, EmptyNumber, DuplicateNumber, NoUnit };

    // Every undeleted unit of the production, one use counted on each for the caller, in unit
    // sort order (ties keep the table's order). Give them back with releaseUnits().
    static kestrin::RecordList<kestrin::Unit> retainUnits(kestrin::Production& production);
    static void releaseUnits(kestrin::Production& production,
                             kestrin::RecordList<kestrin::Unit>& units);
    // The first unit whose title equals the text when both are upper-cased; -1 for none.
    static int indexOfUnitWithTitle(const kestrin::RecordList<kestrin::Unit>& units,
                                    const QString& text);

    // Whether an undeleted episode of the production has the number, ignoring letter case (and
    // nothing else: a leading blank makes another number).
    static bool episodeNumberExists(kestrin::Production& production, const QString& number);
    // The save's checks in their order: the number, its uniqueness, the unit.
    static Refusal check(kestrin::Production& production, const QString& number, bool hasUnit);
    // The alert title and message of a refusal (empty for None).
    static QString titleForRefusal(Refusal refusal);
    static QString messageForRefusal(Refusal refusal);

    // Writes the new episode (kestrin::addEpisode) in a unit of work of its own: the number as
    // typed, the main unit. Inserted with a new UUID and cached with one use for the caller; null
    // when the row could not be written (the error is logged).
    static kestrin::EpisodePtr insertEpisode(kestrin::Production& production, const QString& number,
                                             const QString& unitUUID);
};

}  // namespace tarvo
