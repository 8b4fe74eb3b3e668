// One scene of an import. The working scene carries the parsed sceneID as a temporary key that
// ties its new paragraphs to it until it is written. Cached records never change their keys here:
// the rows that take new keys are written from objects the cache does not hold, so a later look-up
// by key never finds an object that now stands for another row.

#include "brannock/import/import_scene_writer.h"

#include "kestrin/breakdown/element_script_part_repository.h"
#include "kestrin/calendar/phase_repository.h"
#include "kestrin/cast/character_in_scene_repository.h"
#include "kestrin/core/string_utilities.h"
#include "kestrin/crew/department_group_repository.h"
#include "kestrin/platform/localized_strings.h"
#include "kestrin/records/department_group_department.h"
#include "kestrin/records/strip_character.h"
#include "kestrin/records/strip_department.h"
#include "kestrin/records/strip_scene.h"
#include "kestrin/scenes/scene_record.h"
#include "kestrin/scenes/scene_repository.h"
#include "kestrin/scenes/script_element_repository.h"
#include "kestrin/scenes/script_part_repository.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"
#include "kestrin/strips/scene_ordering.h"
#include "kestrin/strips/strip_repository.h"
#include "kestrin/strips/strip_script_part_repository.h"

#include <QSet>
#include <algorithm>

namespace brannock {

namespace {

// A heading this short is no "OMITTED" line.
constexpr qsizetype kShortestOmissionHeading = 4;
constexpr qint64 kFullStrip = 1;

// Uppercased because both uses need capitals: the prefix sought at the start of a heading and the
// slug written on the scene. The comparison there is case-sensitive.
QString upperLocalized(const char* key) {
    return kestrin::localizedString(QString::fromLatin1(key)).toUpper();
}

// The progress phrase before a scene's number: the strings table's, else the program's own
// (the table's key names no wording).
QString importingScenePhrase() {
    const QString key = QStringLiteral("MESSAGE76");
    const QString phrase = kestrin::localizedString(key);
    // Getting the key itself back counts as having no entry in the table, so the status line never
    // shows the bare key.
    return phrase == key ? QStringLiteral("Importing Scene") : phrase;
}

// Deletes the strips' links to a paragraph; false when a delete failed.
bool deleteStripLinksOfPart(kestrin::Production& production, const QString& scriptPartUUID) {
    kestrin::RetainedRecords<kestrin::StripScriptPart> stripParts(production);
    kestrin::retainStripScriptPartsForScriptPartUUID(production, stripParts.list(), scriptPartUUID);
    for (const auto& stripPart : stripParts) {
        // The first failed delete ends the loop with the earlier deletes already made. Nothing is
        // restored here; the false has to travel up so that the whole run is undone.
        if (!kestrin::deleteStripScriptPartUUID(production, stripPart->stripScriptPartUUID(),
                                                QString())) {
            return false;
        }
    }
    stripParts.release(true);
    return true;
}

}  // namespace

// The state is kept by reference and has to outlive the writer. Its production, production type,
// first-import flag and episode key must be filled in before this runs, since they are handed to
// the helpers here.
ImportSceneWriter::ImportSceneWriter(ImportRunState& state)
    : m_state(state),
      m_production(state.production),
      m_numberDialogue(kestrin::intValue(kestrin::settingValueForKey(
          state.production, QString::fromLatin1(kNumberDialogueSettingKey)))),
      m_acceptance(state.production, state.productionType, state.firstImport),
      m_headingReader(state.production, state.productionType, state.episodeUUID),
      m_matcher(state.production) {}

std::optional<ImportSceneWriter::OmittedRange> ImportSceneWriter::omittedRangeOf(
    const QString& sceneNumber) {
    // The split is at the first dash only, and a side may come out empty: "12-15-18" gives "12"
    // and "15-18", "12-" gives "12" and an empty end. No check is made that the parts are numbers
    // or in order.
    const qsizetype dash = sceneNumber.indexOf(QLatin1Char('-'));
    if (dash < 0) {
        return std::nullopt;
    }
    return OmittedRange{
        SceneHeadingReader::trimmed(sceneNumber.left(dash), TrimSet::WhiteSpace),
        SceneHeadingReader::trimmed(sceneNumber.mid(dash + 1), TrimSet::WhiteSpace)};
}

void ImportSceneWriter::appendAct(const QString& act) {
    // Acts are gathered once each in the order they are first met, so a scene without an act or
    // with a known one changes nothing.
    if (!act.isEmpty() && !m_state.acts.contains(act)) {
        m_state.acts.append(act);
    }
}

kestrin::ScenePtr ImportSceneWriter::workingScene(const brannock::ScriptImportScene& parsed,
                                                  const kestrin::ScenePtr& current) {
    // Loaded again by key instead of using the object in hand, because the setters below change
    // the key and the values, and the cached scene must keep its own until the acceptance has
    // compared the two.
    kestrin::ScenePtr scene =
        current ? kestrin::loadRecord<kestrin::Scene>(m_production, current->sceneUUID()) : nullptr;
    if (!scene) {
        scene = kestrin::newScene();
    }
    // Set twice so that the column is always among the saved ones.
    scene->setProductionUUID(QStringLiteral("totriggerDirtyFlag"));
    scene->setProductionUUID(m_production.productionUUID());
    scene->setSceneUUID(QString::number(parsed.sceneID));
    scene->setScriptRevisionUUID(m_state.targetRevision->scriptRevisionUUID());
    scene->setSceneNumber(parsed.sceneNumber);
    // Provisional: an added scene gets its final place from the run's counter in writeScene.
    scene->setSortOrder(parsed.sortOrder);
    scene->setAct(parsed.act);
    appendAct(parsed.act);
    scene->setScriptPageNumber(parsed.scriptPageNumber);
    scene->setIncludedFlag(parsed.includedFlag);
    // A scene that already has a slug keeps it at this point; the parsed one only fills a gap. The
    // heading may still replace it in applyHeadingToIncludedFlag.
    if (scene->slug().isEmpty()) {
        scene->setSlug(parsed.slug);
    }
    scene->setHasHeadingFlag(parsed.hasHeading);
    return scene;
}

bool ImportSceneWriter::buildScriptParts(const brannock::ScriptImportScene& parsed,
                                         kestrin::Scene& scene) {
    for (const brannock::ScriptImportScriptPart* parsedPart :
         m_state.partsOfScene.value(parsed.sceneID)) {
        auto part = std::make_shared<kestrin::ScriptPart>();
        // This is the temporary key. Both write paths replace it with the real scene key before
        // the paragraph is stored.
        part->setSceneUUID(scene.sceneUUID());
        part->setPageNumber(parsedPart->pageNumber);
        part->setPageOrder(parsedPart->pageOrder);
        part->setPartType(parsedPart->partType);
        part->setScriptText(parsedPart->scriptText);
        part->setCharacter(parsedPart->character);
        // The list shares the object, so whatever is set on the paragraph while its heading or cue
        // is read below is also seen by the acceptance and the write.
        m_newParts.push_back(part);
        // Only an included scene has its heading parsed into the scene's fields. The heading of a
        // scene parsed as omitted stays plain text.
        if (part->partType() == kestrin::kPartSceneHeading && parsed.includedFlag == 1) {
            if (!m_state.check(m_headingReader.parseHeading(*part, scene))) {
                return false;
            }
        } else if (kestrin::isDialoguePartType(part->partType())) {
            if (!m_state.check(m_headingReader.readCue(*part, m_newCharactersInScene,
                                                       m_state.allCharacters))) {
                return false;
            }
        }
    }
    return true;
}

bool ImportSceneWriter::resolvesOmittedRange(const kestrin::Scene& scene,
                                             const kestrin::ScenePtr& current) const {
    // A range is only considered for an omitted scene that claimed no current scene. If a current
    // scene is itself numbered "12-15" and was claimed, the ordinary comparison handles it.
    if (scene.includedFlag() != 0 || current) {
        return false;
    }
    const auto range = omittedRangeOf(scene.sceneNumber());
    if (!range) {
        return false;
    }
    // The first number must belong to a current scene. With "12-15" and no current scene 12, the
    // parsed scene is written as a single scene numbered "12-15". The last number is not looked
    // for here; writeOmittedRange deals with its absence.
    return std::any_of(m_state.currentScenes.begin(), m_state.currentScenes.end(),
                       [&](const auto& other) { return other->sceneNumber() == range->from; });
}

bool ImportSceneWriter::writeScene(const brannock::ScriptImportScene& parsed,
                                   const kestrin::ScenePtr& current) {
    m_state.sendStatusMessage(
        QStringLiteral("%1 %2...").arg(importingScenePhrase(), parsed.sceneNumber));
    // The members describe one parsed scene at a time. Clearing them first also drops what a call
    // that returned early left behind, and it means lastSceneUUIDs() holds good only until the
    // next call.
    m_newParts.clear();
    m_newCharactersInScene.clear();
    m_lastSceneUUIDs.clear();
    const kestrin::ScenePtr scene = workingScene(parsed, current);
    // A failure in there has already gone through m_state.check, so it is returned as it is.
    if (!buildScriptParts(parsed, *scene)) {
        return false;
    }
    bool written = true;
    if (resolvesOmittedRange(*scene, current)) {
        // The paragraphs built above are not used for a range; writeOmittedVersion puts a heading
        // of its own in their place for each covered scene. The range can be dereferenced because
        // resolvesOmittedRange has just found one.
        written = writeOmittedRange(parsed, *omittedRangeOf(scene->sceneNumber()));
    } else {
        const SceneAcceptance::Answer answer = m_acceptance.sceneShouldBeAdded(
            *scene, current, m_newParts, m_newCharactersInScene, m_state.skippedScenes);
        // Kept and added scenes draw from the same counter, so their sort orders follow the script
        // without clashes. It has to advance before keepScene and the Add case read it. A range
        // advances it once for each covered scene instead.
        ++m_state.sortOrderCounter;
        switch (answer) {
            case SceneAcceptance::Answer::WriteFailed:
                written = false;
                break;
            case SceneAcceptance::Answer::Keep:
                written = keepScene(current, parsed.scriptPageNumber);
                break;
            case SceneAcceptance::Answer::Add: {
                scene->setSortOrder(m_state.sortOrderCounter);
                m_state.processedScenes.push_back(scene);
                // Done after the acceptance has judged the scene as parsed, and before the write,
                // because writeNewScene makes a strip only when the included flag is 1. A new
                // scene headed "OMITTED" thus ends up without a strip.
                applyHeadingToIncludedFlag(*scene);
                // The earlier version is written from a copy of its own, outside the cache.
                const kestrin::ScenePtr previous = current ? kestrin::loadRecord<kestrin::Scene>(
                                                                 m_production, current->sceneUUID())
                                                           : nullptr;
                written = previous ? writeNewVersion(*scene, *previous) : writeNewScene(*scene);
                // The key can only be noted after the write, as until then the scene still carries
                // the temporary one.
                m_lastSceneUUIDs.append(scene->sceneUUID());
                break;
            }
        }
    }
    m_newParts.clear();
    m_newCharactersInScene.clear();
    return m_state.check(written);
}

void ImportSceneWriter::applyHeadingToIncludedFlag(kestrin::Scene& scene) const {
    if (scene.hasHeadingFlag() == 0 || m_newParts.empty()) {
        return;
    }
    // With the heading flag set, the first paragraph is taken as the heading, whatever its part
    // type.
    const QString heading = m_newParts.front()->scriptText();
    const QString omit = upperLocalized("OMIT");
    // Omission is tested first, so it also overrules a scene parsed as included. If the look-up
    // gives "OMIT", the heading "OMITTED" sets the flag to 0, while "INT. KITCHEN" on a scene
    // parsed as omitted sets it to 1 with the restored slug. An included scene with an ordinary
    // heading is left alone.
    if (heading.size() >= kShortestOmissionHeading && heading.startsWith(omit)) {
        scene.setIncludedFlag(0);
        scene.setSlug(upperLocalized("OMITTED"));
    } else if (scene.includedFlag() == 0) {
        scene.setIncludedFlag(1);
        scene.setSlug(upperLocalized("RESTORED"));
    }
}

bool ImportSceneWriter::keepScene(const kestrin::ScenePtr& current,
                                  const QString& scriptPageNumber) {
    // Keeping makes sense only for a scene that exists, so an answer of Keep without one counts as
    // a failed write and stops the run.
    if (!current) {
        return false;
    }
    // This changes the cached record itself, which is allowed because its key stays the same. The
    // paragraphs and characters just parsed are dropped, and the stored ones remain.
    current->setScriptPageNumber(scriptPageNumber);
    current->setSortOrder(m_state.sortOrderCounter);
    if (!current->save()) {
        return false;
    }
    m_state.processedScenes.push_back(current);
    m_lastSceneUUIDs.append(current->sceneUUID());
    return true;
}

void ImportSceneWriter::numberDialogue(bool numbering) {
    if (!numbering) {
        return;
    }
    // Counting starts again at 1 in each scene, and other paragraphs use up no number: heading,
    // dialogue, action, dialogue gives the two dialogues 1 and 2.
    qint64 number = 0;
    for (const auto& part : m_newParts) {
        if (kestrin::isDialoguePartType(part->partType())) {
            part->setDialogueNumber(QString::number(++number));
        }
    }
}

bool ImportSceneWriter::writeNewVersion(kestrin::Scene& scene, kestrin::Scene& previous) {
    // The key has to be saved first, because the copy gives it up below. With live key L and a
    // parsed scene 7, the working scene goes from "7" to L, and the copy goes from L to empty to a
    // new key E. The old character links and paragraphs then move to E and the new ones go under
    // L.
    const QString liveUUID = previous.sceneUUID();
    scene.setSceneUUID(liveUUID);
    kestrin::RetainedRecords<kestrin::CharacterInScene> oldLinks(m_production);
    // Read before anything is written: once the new links are stored under the live key, this
    // look-up could no longer tell old from new.
    kestrin::retainCharacterInScenesForSceneUUID(m_production, oldLinks.list(), liveUUID);

    // The copy becomes the earlier version, a row of its own.
    previous.setSceneUUID(QString());
    previous.setCurrentVersionFlag(0);
    if (!kestrin::insertScene(m_production, previous, true) || !scene.save()) {
        return false;
    }
    // Only known after the insert, so the old links and paragraphs cannot be moved any earlier.
    const QString earlierUUID = previous.sceneUUID();
    for (const auto& link : oldLinks) {
        link->setSceneUUID(earlierUUID);
        if (!link->save()) {
            return false;
        }
    }
    for (const auto& link : m_newCharactersInScene) {
        link->setSceneUUID(liveUUID);
        if (!link->insertIntoDatabase(m_production, true)) {
            return false;
        }
    }

    // The old paragraphs leave the cache before matching, since a paired one gives its key away.
    kestrin::RecordList<kestrin::ScriptPart> oldParts;
    // The old paragraphs still point to the live key here, so this must come before the new ones
    // are stored under it.
    kestrin::retainScriptPartsForSceneUUID(m_production, oldParts, liveUUID);
    // The list goes on holding the objects after the release; the matching and the loop below
    // still work on them.
    kestrin::releaseRecords(m_production, oldParts, true);
    kestrin::sortScriptPartsByPageOrder(oldParts);
    // From here on the keys tell the result: an old paragraph with an empty key was paired, and a
    // new paragraph with a key has taken over that row. Both loops below depend on this.
    if (!m_matcher.matchScriptParts(oldParts, m_newParts, liveUUID)) {
        return false;
    }
    for (const auto& oldPart : oldParts) {
        oldPart->setSceneUUID(earlierUUID);
        if (oldPart->scriptPartUUID().isEmpty()) {
            // Paired: the new paragraph took the row; the earlier version gets a copy.
            if (!oldPart->insertIntoDatabase(m_production, true)) {
                return false;
            }
            continue;
        }
        // An unpaired paragraph is no longer in the live scene. Its row moves to the earlier
        // version, and the strips' links to it are removed so that no strip goes on pointing at
        // text that was cut.
        if (!deleteStripLinksOfPart(m_production, oldPart->scriptPartUUID()) || !oldPart->save()) {
            return false;
        }
    }

    // The numbers must be set before the loop below, which stores them.
    numberDialogue(m_numberDialogue == 1);
    qint64 pageOrder = 0;
    for (const auto& part : m_newParts) {
        part->setSceneUUID(liveUUID);
        // Page order is counted afresh from 1 without gaps, replacing the parsed values. A new
        // scene keeps the parsed ones.
        part->setPageOrder(++pageOrder);
        if (part->scriptPartUUID().isEmpty()) {
            if (!part->insertIntoDatabase(m_production, true)) {
                return false;
            }
        } else {
            // A paired paragraph was built in memory and never loaded, but its row exists, so it
            // is saved over that row instead of inserted. Unlike insertIntoDatabase, save() is
            // given no production, so the owner has to be set first.
            part->setOwner(&m_production);
            if (!part->save()) {
                return false;
            }
        }
    }
    return true;
}

bool ImportSceneWriter::writeNewScene(kestrin::Scene& scene) {
    if (!kestrin::insertScene(m_production, scene, true)) {
        return false;
    }
    // Recorded after the insert, when the scene no longer depends on the temporary key. The links
    // and paragraphs below read the key again for the same reason.
    m_state.newSceneUUIDs.insert(scene.sceneUUID());
    for (const auto& link : m_newCharactersInScene) {
        link->setSceneUUID(scene.sceneUUID());
        if (!link->insertIntoDatabase(m_production, true)) {
            return false;
        }
    }
    numberDialogue(m_numberDialogue != 0);
    for (const auto& part : m_newParts) {
        part->setSceneUUID(scene.sceneUUID());
        if (!part->insertIntoDatabase(m_production, true)) {
            return false;
        }
        // Registered only once stored, so the cache and the list of inserted paragraphs never hold
        // one whose insert failed.
        kestrin::addInsertedRecord(m_production, part);
        m_state.insertedParts.push_back(part);
    }
    // A scene that is not included counts as fully written without a strip.
    return scene.includedFlag() != 1 || makeStrip(scene);
}

const ImportSceneWriter::StripDefaults& ImportSceneWriter::stripDefaults() {
    if (!m_stripDefaults) {
        StripDefaults defaults;
        defaults.phaseUUID = kestrin::phaseUUIDForProductionPhase(m_production);
        defaults.departmentGroupUUID = kestrin::settingValueForKey(
            m_production, QString::fromLatin1(kestrin::TRDefaultDepartmentGroup));
        kestrin::RetainedRecords<kestrin::DepartmentGroupDepartment> links(m_production);
        kestrin::retainDepartmentGroupDepartmentsForDepartmentGroupUUID(
            m_production, links.list(), defaults.departmentGroupUUID);
        for (const auto& link : links) {
            defaults.departments.emplace_back(link->departmentUUID(), link->sortOrder());
        }
        // Stored only when complete, and never replaced afterwards, so the reference returned
        // stays good for the writer's lifetime and later strips cost no further look-ups.
        m_stripDefaults = std::move(defaults);
    }
    return *m_stripDefaults;
}

bool ImportSceneWriter::makeStrip(const kestrin::Scene& scene) {
    const StripDefaults& defaults = stripDefaults();
    auto strip = std::make_shared<kestrin::Strip>();
    strip->setProductionUUID(m_production.productionUUID());
    strip->setStripOwnerUUID(m_state.participantUUID);
    strip->setTitle(scene.sceneNumber());
    strip->setPhaseUUID(defaults.phaseUUID);
    strip->setDepartmentGroupUUID(defaults.departmentGroupUUID);
    strip->setStripType(kestrin::kSceneStrip);
    // These values are copied, not linked, so the scene must already carry what its heading gave
    // it when the strip is made.
    strip->setStripEighths(scene.scriptedEighths());
    strip->setIntExtUUID(scene.intExtUUID());
    strip->setSceneLocationUUID(scene.sceneLocationUUID());
    strip->setDayNightUUID(scene.dayNightUUID());
    strip->setFullPartialType(kFullStrip);
    // The strip goes in before its scene, character and department rows, because each of them
    // needs its key.
    if (!strip->insertIntoDatabase(m_production, true)) {
        return false;
    }
    m_state.newStripOfScene.insert(scene.sceneUUID(), strip);

    kestrin::StripScene stripScene;
    stripScene.setStripUUID(strip->stripUUID());
    stripScene.setSceneUUID(scene.sceneUUID());
    // The strip is made for this one scene, which is therefore first in it.
    stripScene.setSceneSortOrder(1);
    if (!stripScene.insertIntoDatabase(m_production, true)) {
        return false;
    }
    QSet<QString> characters;
    for (const auto& link : m_newCharactersInScene) {
        // A character may be linked to the scene more than once, but goes on the strip once: links
        // to A, B and A give two rows.
        if (characters.contains(link->characterUUID())) {
            continue;
        }
        characters.insert(link->characterUUID());
        kestrin::StripCharacter stripCharacter;
        stripCharacter.setStripUUID(strip->stripUUID());
        stripCharacter.setCharacterUUID(link->characterUUID());
        if (!stripCharacter.insertIntoDatabase(m_production, true)) {
            return false;
        }
    }
    for (const auto& [departmentUUID, sortOrder] : defaults.departments) {
        kestrin::StripDepartment department;
        department.setStripUUID(strip->stripUUID());
        department.setDepartmentUUID(departmentUUID);
        department.setSortOrder(sortOrder);
        if (!department.insertIntoDatabase(m_production, true)) {
            return false;
        }
    }
    return true;
}

bool ImportSceneWriter::writeOmittedRange(const brannock::ScriptImportScene& parsed,
                                          const OmittedRange& range) {
    // Sorting works on a copy, so the order of the run's own list of current scenes is untouched.
    kestrin::RecordList<kestrin::Scene> ordered = m_state.currentScenes;
    kestrin::sortWithComparison(ordered, kestrin::sortBySortOrder);
    kestrin::RecordList<kestrin::Scene> covered;
    bool metFrom = false;
    bool metTo = false;
    for (const auto& current : ordered) {
        metFrom = metFrom || current->sceneNumber() == range.from;
        // With current scenes 11 to 16 and the range "12-15", collecting starts at 12 and stops
        // after 15. If 13 was claimed before, only 12, 14 and 15 are covered.
        if (metFrom && !m_state.currentMatch.isClaimed(*current)) {
            covered.push_back(current);  // a scene claimed by an earlier scene stays with it
        }
        if (current->sceneNumber() == range.to) {
            metTo = true;
            break;
        }
    }
    // When the last number is not found, the loop has run to the end of the script and gathered
    // every unclaimed scene after the first number. Cutting the list keeps those from being
    // omitted by mistake.
    if (!metTo && covered.size() > 1) {
        covered.resize(1);  // without its last scene the range covers its first alone
    }
    for (const auto& scene : covered) {
        // Claimed before the write, so that no later omitted range takes the same scene again.
        m_state.currentMatch.claim(*scene);
        if (!writeOmittedVersion(parsed, scene)) {
            return false;
        }
    }
    return true;
}

bool ImportSceneWriter::writeOmittedVersion(const brannock::ScriptImportScene& parsed,
                                            const kestrin::ScenePtr& covered) {
    // Unlike writeNewVersion, the omitted version is a row with a key of its own. The covered row
    // keeps its key and paragraphs and only stops being the current version.
    const kestrin::ScenePtr scene = kestrin::newScene();
    scene->setProductionUUID(m_production.productionUUID());
    scene->setSceneNumber(covered->sceneNumber());
    scene->setScriptRevisionUUID(m_state.targetRevision->scriptRevisionUUID());
    scene->setHasHeadingFlag(1);
    auto heading = std::make_shared<kestrin::ScriptPart>();
    heading->setScriptText(QStringLiteral("OMITTED"));
    // Without a heading format in the production the indents are simply left unset.
    if (const auto format =
            kestrin::scriptElementForPartType(m_production, kestrin::kPartSceneHeading)) {
        heading->setLeftIndent(format->leftIndent());
        heading->setRightIndent(format->rightIndent());
    }
    heading->setPartType(kestrin::kPartSceneHeading);
    heading->setLines(1);
    heading->setPageOrder(1);
    heading->setPageNumber(parsed.scriptPageNumber);
    // The acceptance is asked about this lone heading with no characters, not about what the
    // parser read for the range.
    m_newParts = {heading};
    m_newCharactersInScene.clear();

    const kestrin::ScenePtr& previous = covered;
    const SceneAcceptance::Answer answer = m_acceptance.sceneShouldBeAdded(
        *scene, previous, m_newParts, m_newCharactersInScene, m_state.skippedScenes);
    ++m_state.sortOrderCounter;
    bool written = true;
    if (answer == SceneAcceptance::Answer::WriteFailed) {
        written = false;
    } else if (answer == SceneAcceptance::Answer::Keep) {
        written = keepScene(previous, parsed.scriptPageNumber);
    } else {
        if (previous) {
            previous->setCurrentVersionFlag(0);
            // The selections come off only if the save worked, and a failure of either keeps the
            // omitted version from being inserted below.
            written = previous->save() && deleteTextLinksOfScene(previous->sceneUUID());
        } else {
            scene->setAct(parsed.act);
            appendAct(parsed.act);
        }
        m_state.processedScenes.push_back(scene);
        scene->setScriptPageNumber(parsed.scriptPageNumber);
        scene->setSlug(QStringLiteral("OMITTED"));
        scene->setIncludedFlag(0);
        scene->setSortOrder(m_state.sortOrderCounter);
        scene->setScriptedEighths(0);
        written = written && kestrin::insertScene(m_production, *scene, true);
        if (written) {
            // The heading needs the key the scene has after its insert, so it is stored second.
            heading->setSceneUUID(scene->sceneUUID());
            written = heading->insertIntoDatabase(m_production, true);
            m_lastSceneUUIDs.append(scene->sceneUUID());
        }
    }
    m_newParts.clear();
    return written;
}

bool ImportSceneWriter::deleteTextLinksOfScene(const QString& sceneUUID) {
    kestrin::RetainedRecords<kestrin::ScriptPart> parts(m_production);
    kestrin::retainScriptPartsForSceneUUID(m_production, parts.list(), sceneUUID);
    // The paragraphs themselves stay as the text of the earlier version; only the rows that tie
    // strips and elements to them are deleted.
    for (const auto& part : parts) {
        if (!deleteStripLinksOfPart(m_production, part->scriptPartUUID())) {
            return false;
        }
        kestrin::RetainedRecords<kestrin::ElementScriptPart> elementParts(m_production);
        kestrin::retainElementScriptPartsForScriptPartUUID(m_production, elementParts.list(),
                                                           part->scriptPartUUID());
        if (!kestrin::deleteRecordsWithGroupUUID(elementParts, QString())) {
            return false;
        }
    }
    return true;
}

}  // namespace brannock
