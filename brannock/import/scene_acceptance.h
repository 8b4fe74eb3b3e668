// Whether an import writes a parsed scene: a new scene or a changed one is written (as a new scene
// or a new version), an unchanged one is not and only takes the script's page numbers and act, and
// a changed scene with camera lines drawn on its script is kept and reported as skipped.
// Characters the user added to the current version by hand go over to the new version.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/character_in_scene.h"
#include "kestrin/records/scene.h"
#include "kestrin/records/script_part.h"

#include <QString>
#include <QStringList>

namespace brannock {

// Used on the import's thread, with the import's own production.
class SceneAcceptance {
public:
    enum class Answer { Add, Keep, WriteFailed };

    // `firstImport`: the episode has the one revision being imported, so every scene is new.
    SceneAcceptance(kestrin::Production& production, qint64 productionType, bool firstImport);

    // `scene` is the version the import built (number, included flag, act, page number read);
    // `current` the current scene it stands for (none for a new scene); `scriptParts` its new
    // paragraphs in script order. Add may append to `charactersInScene`; Keep may save page
    // numbers or the act into the current version, or append the number to `skippedScenes`.
    Answer sceneShouldBeAdded(const kestrin::Scene& scene, const kestrin::ScenePtr& current,
                              const kestrin::RecordList<kestrin::ScriptPart>& scriptParts,
                              kestrin::RecordList<kestrin::CharacterInScene>& charactersInScene,
                              QStringList& skippedScenes);

private:
    kestrin::Production& m_production;
    const qint64 m_productionType;
    const bool m_firstImport;
};

}  // namespace brannock
