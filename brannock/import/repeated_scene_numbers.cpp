/*
 * Reads a parsed script without changing it: a first pass over the scenes collects counts or ids,
 * and a second pass in script order turns them into the list.
 */
#include "brannock/import/repeated_scene_numbers.h"

#include <QHash>
#include <QSet>

namespace brannock {

QStringList repeatedSceneNumbers(const PDFParsedScript& script) {
    QHash<QString, qsizetype> counts;
    for (const ScriptImportScene& scene : script.scenes()) {
        if (!scene.sceneNumber.isEmpty()) {
            ++counts[scene.sceneNumber.toUpper()];
        }
    }
    QStringList repeated;
    for (const ScriptImportScene& scene : script.scenes()) {
        const QString upper = scene.sceneNumber.toUpper();
        // Counts are kept by upper-case number, so "12a" and "12A" count 2 and "12a" is listed; an
        // empty or already listed number has no count and reads as 0.
        if (counts.value(upper) > 1) {
            repeated.append(scene.sceneNumber);
            counts.remove(upper);  // listed once
        }
    }
    return repeated;
}

QStringList unnumberedSceneHeadings(const PDFParsedScript& script) {
    QSet<qint64> unnumbered;
    bool anyNumber = false;
    for (const ScriptImportScene& scene : script.scenes()) {
        if (!scene.sceneNumber.isEmpty()) {
            anyNumber = true;
        } else if (scene.hasHeading == 1) {
            unnumbered.insert(scene.sceneID);
        }
    }
    QStringList headings;
    if (!anyNumber) {
        return headings;
    }
    for (const ScriptImportScriptPart& part : script.scriptParts()) {
        // `remove` is true just once for an id, so a scene with several heading paragraphs gives
        // its first one.
        if (part.partType == kPartSceneHeading && unnumbered.remove(part.sceneID)) {
            headings.append(part.scriptText);
        }
    }
    return headings;
}

}  // namespace brannock
