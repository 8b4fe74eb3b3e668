// Pairs the paragraphs of a scene's current version with the paragraphs of its new version, so
// that a new paragraph takes over an old one's key and with it the strip parts, text selections
// and breakdown element selections that point at it; where the text changed, those selections
// are fitted to the new text or deleted.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/script_part.h"

#include <QString>

namespace brannock {

// Used on the import's thread, with the import's own production.
class ParagraphMatcher {
public:
    explicit ParagraphMatcher(kestrin::Production& production) : m_production(production) {}

    // Whether the two can be paired: two dialogues (or two dual-dialogue halves) of the same
    // speaker without cue extensions, or two paragraphs of one non-dialogue kind.
    static bool kindsFit(const kestrin::ScriptPart& oldPart, const kestrin::ScriptPart& newPart);
    // Whether every word of the old text (split at single blanks) is among the new text's words,
    // letter case ignored.
    static bool wordsContained(const QString& oldText, const QString& newText);

    // Pairs each old paragraph (in page order; objects the caller holds outside the cache, since
    // a paired one loses its key) with the first fitting new paragraph of the same text (letter
    // case ignored), else of all its words. A paired new paragraph takes the old key, the live
    // scene's key, the old page order and `matchFound`; the old one is left without a key. False
    // when a selection could not be written.
    bool matchScriptParts(kestrin::RecordList<kestrin::ScriptPart>& oldParts,
                          kestrin::RecordList<kestrin::ScriptPart>& newParts,
                          const QString& liveSceneUUID);

    // Fits the strip selections and element selections of the paragraph to its new text: a range
    // past the end is cut there, one whose text occurs moves to its first occurrence, any other is
    // deleted, and a strip part left without selections goes with them. A range that starts at or
    // after the end moves or goes; none is kept with a length of 0 or less.
    bool fitLinks(const QString& scriptPartUUID, const QString& newText);

private:
    kestrin::Production& m_production;
};

}  // namespace brannock
