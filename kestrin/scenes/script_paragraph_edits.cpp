/*
 * Sets paragraph fields through writeRecordChange, which gets each change as a function to apply
 * to the record. Saving and exchanging run in the caller's unit of work and return whether the
 * writes succeeded, while adding a paragraph needs no unit from the caller.
 */
#include "kestrin/scenes/script_paragraph_edits.h"

#include "kestrin/core/record_change.h"
#include "kestrin/scenes/script_element_repository.h"

namespace kestrin {

bool saveScriptParagraph(UnitOfWork& work, const ScriptPartPtr& part,
                         const ScriptParagraphValues& values) {
    return writeRecordChange(work, part, [&](ScriptPart& record) {
        record.setPageNumber(values.pageNumber);
        record.setScriptText(values.scriptText);
        if (values.character) {
            record.setCharacter(*values.character);
        }
        if (values.partType) {
            record.setPartType(*values.partType);
        }
    });
}

ScriptPartPtr addScriptParagraph(Production& production, const QString& sceneUUID,
                                 const ScriptPart* last) {
    auto part = std::make_shared<ScriptPart>();
    part->setSceneUUID(sceneUUID);
    part->setPartType(kPartAction);
    part->setPageOrder(last ? last->pageOrder() + 1 : 1);
    part->setPageNumber(last ? last->pageNumber() : QString());
    return insertAndCacheAlone(production, part) ? part : nullptr;
}

bool exchangeScriptParagraphs(UnitOfWork& work, const ScriptPartPtr& part,
                              const ScriptPartPtr& neighbour, bool up) {
    // A missing paragraph is reported to the unit as a failed step, not just returned as false.
    if (!part || !neighbour) {
        return work.check(false);
    }
    const qint64 own = part->pageOrder();
    const qint64 theirs = neighbour->pageOrder();
    // Swapping equal orders would change nothing, so only the neighbour moves: with both at 4 it
    // goes to 5 for up and to 3 for down.
    if (own == theirs) {
        return writeRecordChange(work, neighbour, [&](ScriptPart& record) {
            record.setPageOrder(up ? own + 1 : own - 1);
        });
    }
    // Both orders were read before the first write, and the second write runs only if the first
    // succeeded.
    return writeRecordChange(work, neighbour,
                             [&](ScriptPart& record) { record.setPageOrder(own); }) &&
           writeRecordChange(work, part, [&](ScriptPart& record) { record.setPageOrder(theirs); });
}

}  // namespace kestrin
