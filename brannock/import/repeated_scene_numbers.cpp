#include "brannock/import/repeated_scene_numbers.h"

#include <QHash>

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
        if (counts.value(upper) > 1) {
            repeated.append(scene.sceneNumber);
            counts.remove(upper);  // listed once
        }
    }
    return repeated;
}

}  // namespace brannock
