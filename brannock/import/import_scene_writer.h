// Writes one parsed scene of an import into the production: a new scene with its paragraphs,
// characters in the scene and (when included) a strip; a new version of a scene that changed, the
// live row keeping its key so everything linked to the scene stays with it while the earlier text
// moves to a new row; the existing scene kept with new page numbers; or, for an omitted range
// ("12-15"), one omitted version of each scene the range covers.

#pragma once

#include "brannock/import/import_run_state.h"
#include "brannock/import/paragraph_matcher.h"
#include "brannock/import/scene_acceptance.h"
#include "brannock/import/scene_heading_reader.h"

#include "kestrin/records/character_in_scene.h"
#include "kestrin/records/scene.h"
#include "kestrin/records/script_part.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

namespace brannock {

// Used on the import's thread for one run.
class ImportSceneWriter {
public:
    // The production setting that numbers dialogue paragraphs when it reads as a number.
    static constexpr char kNumberDialogueSettingKey[] = "OSKELARNumberDialogueFlag";

    explicit ImportSceneWriter(ImportRunState& state);

    // Writes the parsed scene, which stands for `current` (the cached current scene it claimed,
    // none for a new scene); false when a write failed (the run stops and is undone).
    bool writeScene(const brannock::ScriptImportScene& parsed, const kestrin::ScenePtr& current);
    // The keys of the scenes the last written parsed scene left: the new or kept scene, or the
    // versions an omitted range wrote or kept.
    const QStringList& lastSceneUUIDs() const { return m_lastSceneUUIDs; }

    // The first and last scene numbers an omitted scene's number covers ("12 - 15" gives 12 and
    // 15); none without a "-".
    struct OmittedRange {
        QString from;
        QString to;
    };
    static std::optional<OmittedRange> omittedRangeOf(const QString& sceneNumber);

private:
    // The working scene: an uncached copy of the current scene, else a new scene, taking the
    // parsed values.
    kestrin::ScenePtr workingScene(const brannock::ScriptImportScene& parsed,
                                   const kestrin::ScenePtr& current);
    bool buildScriptParts(const brannock::ScriptImportScene& parsed, kestrin::Scene& scene);
    bool resolvesOmittedRange(const kestrin::Scene& scene, const kestrin::ScenePtr& current) const;
    // The heading decides whether an accepted scene is omitted or restored.
    void applyHeadingToIncludedFlag(kestrin::Scene& scene) const;
    bool keepScene(const kestrin::ScenePtr& current, const QString& scriptPageNumber);
    bool writeNewVersion(kestrin::Scene& scene, kestrin::Scene& previous);
    bool writeNewScene(kestrin::Scene& scene);
    bool makeStrip(const kestrin::Scene& scene);
    bool writeOmittedRange(const brannock::ScriptImportScene& parsed, const OmittedRange& range);
    bool writeOmittedVersion(const brannock::ScriptImportScene& parsed,
                             const kestrin::ScenePtr& covered);
    // Takes the strip selections and element selections off a scene version's paragraphs.
    bool deleteTextLinksOfScene(const QString& sceneUUID);
    // Numbers the dialogues of the new paragraphs 1, 2, ... when `numbering`.
    void numberDialogue(bool numbering);
    void appendAct(const QString& act);

    // What every new strip of the run takes from the production, read at the first strip.
    struct StripDefaults {
        QString phaseUUID;
        QString departmentGroupUUID;
        std::vector<std::pair<QString, qint64>> departments;  // key and sort order, in the group
    };
    const StripDefaults& stripDefaults();

    ImportRunState& m_state;
    kestrin::Production& m_production;
    // The dialogue-numbering setting as read at the start of the run.
    const qint64 m_numberDialogue;
    std::optional<StripDefaults> m_stripDefaults;
    SceneAcceptance m_acceptance;
    SceneHeadingReader m_headingReader;
    ParagraphMatcher m_matcher;
    // The scene being written: its new paragraphs and characters in the scene.
    kestrin::RecordList<kestrin::ScriptPart> m_newParts;
    kestrin::RecordList<kestrin::CharacterInScene> m_newCharactersInScene;
    QStringList m_lastSceneUUIDs;
};

}  // namespace brannock
