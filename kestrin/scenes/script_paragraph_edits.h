// The paragraph editor's writes of one scene's paragraphs (ScriptPart): a paragraph's fields, a
// new Action paragraph after the last one, and two neighbours exchanging their places. Each
// touches what it changes before changing it; a failed write leaves the paragraphs as the file
// holds them.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/script_part.h"

#include <QString>
#include <optional>

namespace kestrin {

// What a paragraph's Save stores; a field left empty (nullopt) keeps the paragraph's value.
struct ScriptParagraphValues {
    QString pageNumber;
    QString scriptText;
    std::optional<QString> character;  // the cue with its extension
    std::optional<qint64> partType;
};

// Writes the values in the caller's unit.
bool saveScriptParagraph(UnitOfWork& work, const ScriptPartPtr& part,
                         const ScriptParagraphValues& values);

// A new Action paragraph of the scene after `last` (its page number and the next page order; the
// first paragraph has order 1 and no page number), inserted in a unit of its own and cached with
// one use for the caller. None when the insert failed.
ScriptPartPtr addScriptParagraph(Production& production, const QString& sceneUUID,
                                 const ScriptPart* last);

// `part` and its neighbour above (`up`) or below exchange their stored page orders, so the file
// follows the list also where a deleted paragraph left a gap; equal orders are set one apart.
bool exchangeScriptParagraphs(UnitOfWork& work, const ScriptPartPtr& part,
                              const ScriptPartPtr& neighbour, bool up);

}  // namespace kestrin
