// Paragraph pairing between two versions of a scene. An exact pass (same text, any letter case)
// leaves every link alone; a pass on words pairs a rewritten paragraph that still holds all its
// old words and then fits the links to the new text.

#include "brannock/import/paragraph_matcher.h"

#include "kestrin/breakdown/element_script_part_repository.h"
#include "kestrin/scenes/script_element_repository.h"
#include "kestrin/scenes/script_part_repository.h"
#include "kestrin/strips/strip_script_part_repository.h"

#include <QStringList>
#include <optional>

namespace brannock {

namespace {

// Changed also covers a selection whose range comes out the same; Deleted means that no usable
// range is left and the caller removes the record.
enum class Fit { Changed, Deleted };

// Where a selection of `selected` at (location, length) goes in the new text of length.
struct FittedRange {
    Fit fit = Fit::Changed;
    qint64 location = 0;
    qint64 length = 0;
};

// A range that runs past the end is cut without comparing any text; otherwise the selected text is
// searched for in the new text. The search runs even when the old range still fits, since text
// before it may have been added or removed.
FittedRange fitRange(qint64 location, qint64 length, const QString& selected,
                     const QString& newText) {
    const qint64 textLength = newText.size();
    const auto moved = [&]() -> FittedRange {
        // An empty text would be found at 0 and give a selection of length 0, so it counts as not
        // found. The search minds letter case, unlike the pairing.
        const qsizetype found = selected.isEmpty() ? -1 : newText.indexOf(selected);
        if (found < 0) {
            return {Fit::Deleted, 0, 0};
        }
        return {Fit::Changed, found, selected.size()};
    };
    if (location + length > textLength) {
        if (location >= textLength) {
            return moved();  // cutting would leave nothing of it
        }
        // With a new text of 40 characters, a selection at 30 of length 20 becomes one at 30 of
        // length 10.
        return {Fit::Changed, location, textLength - location};
    }
    return moved();
}

// Soft-deletes the record with the empty delete group and drops it from the cache.
template <class R>
bool deleteWithEmptyGroup(kestrin::Production& production, const std::shared_ptr<R>& record) {
    if (!record->deleteFromDatabaseWithGroupUUID(QString())) {
        return false;
    }
    // The cache is touched after the database took the deletion, so a failed one leaves the record
    // cached.
    kestrin::releaseRecords(production, kestrin::RecordList<R>{record}, true);
    return true;
}

// Fits one selection (a strip's or an element's) to the new text: whether it is kept, nothing
// when a write failed.
template <class R>
std::optional<bool> fitSelection(kestrin::Production& production, const std::shared_ptr<R>& record,
                                 const QString& newText) {
    const FittedRange range =
        fitRange(record->rangeLocation(), record->rangeLength(), record->selectedText(), newText);
    if (range.fit == Fit::Deleted) {
        return deleteWithEmptyGroup(production, record) ? std::optional<bool>(false) : std::nullopt;
    }
    record->setRangeLocation(range.location);
    record->setRangeLength(range.length);
    return record->save() ? std::optional<bool>(true) : std::nullopt;
}

}  // namespace

bool ParagraphMatcher::kindsFit(const kestrin::ScriptPart& oldPart,
                                const kestrin::ScriptPart& newPart) {
    const qint64 oldType = oldPart.partType();
    const qint64 newType = newPart.partType();
    // Testing either side is enough: the types must be equal in both branches, and dialogue also
    // needs the same speaker.
    if (kestrin::isDialoguePartType(oldType) || kestrin::isDialoguePartType(newType)) {
        return oldType == newType &&
               kestrin::characterOnly(oldPart) == kestrin::characterOnly(newPart);
    }
    return oldType == newType;
}

bool ParagraphMatcher::wordsContained(const QString& oldText, const QString& newText) {
    const QStringList newWords = newText.split(QLatin1Char(' '));
    for (const QString& word : oldText.split(QLatin1Char(' '))) {
        // Whole words are compared with their punctuation, and neither their order nor how often
        // they occur counts: "He runs." is contained in "Now he runs. Fast." but not in "He runs
        // fast.", which has no "runs.".
        if (!newWords.contains(word, Qt::CaseInsensitive)) {
            return false;
        }
    }
    return true;
}

bool ParagraphMatcher::matchScriptParts(kestrin::RecordList<kestrin::ScriptPart>& oldParts,
                                        kestrin::RecordList<kestrin::ScriptPart>& newParts,
                                        const QString& liveSceneUUID) {
    const auto pair = [&](kestrin::ScriptPart& oldPart, kestrin::ScriptPart& newPart) {
        newPart.setScriptPartUUID(oldPart.scriptPartUUID());
        newPart.setSceneUUID(liveSceneUUID);
        newPart.setPageOrder(oldPart.pageOrder());
        newPart.setMatchFound(true);
        // Cleared last, because the key is copied from here first; afterwards the new paragraph
        // alone of the two carries it.
        oldPart.setScriptPartUUID(QString());
    };
    // Each old paragraph goes through both passes before the next one is looked at, so earlier
    // ones choose first; one that fits nothing keeps its key.
    for (const auto& oldPart : oldParts) {
        const QString oldUpper = oldPart->scriptText().toUpper();
        kestrin::ScriptPart* exact = nullptr;
        for (const auto& newPart : newParts) {
            // A new paragraph already taken is passed over, so two equal old lines pair with two
            // different new ones.
            if (!newPart->matchFound() && newPart->scriptText().toUpper() == oldUpper &&
                kindsFit(*oldPart, *newPart)) {
                exact = newPart.get();
                break;
            }
        }
        if (exact) {
            pair(*oldPart, *exact);
            continue;
        }
        for (const auto& newPart : newParts) {
            if (newPart->matchFound() || !kindsFit(*oldPart, *newPart) ||
                !wordsContained(oldPart->scriptText(), newPart->scriptText())) {
                continue;
            }
            pair(*oldPart, *newPart);
            // The key passed here is the old one, which `pair` has just handed over, so the
            // look-up finds the links made to the old paragraph; pairing has to come first.
            if (!fitLinks(newPart->scriptPartUUID(), newPart->scriptText())) {
                return false;
            }
            break;
        }
    }
    return true;
}

bool ParagraphMatcher::fitLinks(const QString& scriptPartUUID, const QString& newText) {
    kestrin::RetainedRecords<kestrin::StripScriptPart> stripParts(m_production);
    kestrin::retainStripScriptPartsForScriptPartUUID(m_production, stripParts.list(),
                                                     scriptPartUUID);
    for (const auto& stripPart : stripParts) {
        kestrin::RetainedRecords<kestrin::StripScriptPartSelection> selections(m_production);
        kestrin::retainStripScriptPartSelectionsForStripScriptPartUUID(
            m_production, selections.list(), stripPart->stripScriptPartUUID());
        // Stays false also when the strip part had no selections to begin with, so such a strip
        // part is deleted as well.
        bool anyLeft = false;
        for (const auto& selection : selections) {
            const auto fitted = fitSelection(m_production, selection, newText);
            if (!fitted) {
                return false;
            }
            anyLeft = anyLeft || *fitted;
        }
        if (!anyLeft && !deleteWithEmptyGroup(m_production, stripPart)) {
            return false;
        }
    }
    stripParts.release();

    kestrin::RetainedRecords<kestrin::ElementScriptPart> elementParts(m_production);
    kestrin::retainElementScriptPartsForScriptPartUUID(m_production, elementParts.list(),
                                                       scriptPartUUID);
    for (const auto& elementPart : elementParts) {
        // This tests whether there is a result, not its value: a deleted selection gives a false
        // inside the optional and is no failure.
        if (!fitSelection(m_production, elementPart, newText)) {
            return false;
        }
    }
    return true;
}

}  // namespace brannock
