// The acceptance test of an import, rule by rule; the first rule that applies answers. Paragraphs
// compare exactly (a trailing blank is a change), yet a paragraph whose text is the same but for
// blanks at its ends takes its new page number whether or not the scene is written.

#include "brannock/import/scene_acceptance.h"

#include "brannock/import/scene_heading_reader.h"
#include "kestrin/cast/character_in_scene_repository.h"
#include "kestrin/continuity/camera_line_part_repository.h"
#include "kestrin/scenes/script_element_repository.h"
#include "kestrin/scenes/script_part_repository.h"

namespace brannock {

SceneAcceptance::SceneAcceptance(kestrin::Production& production, qint64 productionType,
                                 bool firstImport)
    : m_production(production), m_productionType(productionType), m_firstImport(firstImport) {}

SceneAcceptance::Answer SceneAcceptance::sceneShouldBeAdded(
    const kestrin::Scene& scene, const kestrin::ScenePtr& current,
    const kestrin::RecordList<kestrin::ScriptPart>& scriptParts,
    kestrin::RecordList<kestrin::CharacterInScene>& charactersInScene, QStringList& skippedScenes) {
    if (m_firstImport || (m_productionType != 1 && m_productionType != 2) || !current) {
        return Answer::Add;
    }
    kestrin::RetainedRecords<kestrin::ScriptPart> oldParts(m_production);
    kestrin::retainScriptPartsForSceneUUID(m_production, oldParts.list(), current->sceneUUID());
    kestrin::sortScriptPartsByPageOrder(oldParts.list());

    if (current->includedFlag() == 0 && scene.includedFlag() == 0) {
        current->setScriptPageNumber(scene.scriptPageNumber());
        if (!current->save()) {
            return Answer::WriteFailed;
        }
        for (const auto& part : oldParts) {
            part->setPageNumber(scene.scriptPageNumber());
            if (!part->save()) {
                return Answer::WriteFailed;
            }
        }
        return Answer::Keep;
    }

    bool unchanged = oldParts.size() == scriptParts.size();
    if (unchanged) {
        for (std::size_t index = 0; index < oldParts.size(); ++index) {
            kestrin::ScriptPart& oldPart = *oldParts[index];
            const kestrin::ScriptPart& newPart = *scriptParts[index];
            if (oldPart.scriptText() != newPart.scriptText() ||
                (kestrin::isDialoguePartType(oldPart.partType()) &&
                 oldPart.character() != newPart.character())) {
                unchanged = false;
            }
            if (SceneHeadingReader::trimmed(oldPart.scriptText(), TrimSet::WhiteSpace) ==
                SceneHeadingReader::trimmed(newPart.scriptText(), TrimSet::WhiteSpace)) {
                oldPart.setPageNumber(newPart.pageNumber());
                if (!oldPart.save()) {
                    return Answer::WriteFailed;
                }
            }
        }
    }
    oldParts.release();

    if (unchanged && current->includedFlag() == 1 && scene.includedFlag() == 1) {
        current->setAct(scene.act());
        return current->save() ? Answer::Keep : Answer::WriteFailed;
    }
    if (kestrin::anyCameraLinesForSceneUUID(m_production, current->sceneUUID())) {
        skippedScenes.append(scene.sceneNumber());
        return Answer::Keep;
    }
    kestrin::RetainedRecords<kestrin::CharacterInScene> links(m_production);
    kestrin::retainCharacterInScenesForSceneUUID(m_production, links.list(), current->sceneUUID());
    for (const auto& link : links) {
        if (link->characterInSceneType() != kestrin::kCharacterNonSpeaking) {
            continue;
        }
        // A fresh object: the current version's link stays with the earlier version, and the new
        // version gets a row of its own.
        auto carried = std::make_shared<kestrin::CharacterInScene>();
        carried->setCharacterUUID(link->characterUUID());
        carried->setCharacterInSceneType(link->characterInSceneType());
        charactersInScene.push_back(std::move(carried));
    }
    return Answer::Add;
}

}  // namespace brannock
