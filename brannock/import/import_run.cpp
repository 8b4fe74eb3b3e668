// One script import, step by step. Eighths come from the pagination's line counts: the lines of a
// scene's paragraphs (a dual dialogue once, at its longer half) over the production's lines per
// eighth of a page, never below one eighth.

#include "brannock/import/import_run.h"

#include "brannock/import/import_scene_writer.h"
#include "brannock/import/script_line_counter.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/string_utilities.h"
#include "kestrin/platform/localized_strings.h"
#include "kestrin/records/script_element.h"
#include "kestrin/records/strip_scene.h"
#include "kestrin/scenes/character_scene_order.h"
#include "kestrin/scenes/scene_repository.h"
#include "kestrin/scenes/script_element_repository.h"
#include "kestrin/scenes/script_part_repository.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"
#include "kestrin/strips/scene_ordering.h"
#include "kestrin/strips/strip_scene_repository.h"

#include <QDateTime>
#include <QSet>
#include <algorithm>
#include <cmath>

namespace brannock {

namespace {

// Lines per eighth when the production's lines per page read as 0: 54 lines a page.
constexpr double kDefaultLinesPerEighth = 6.75;
// A page of 8 eighths comes to 60 seconds.
constexpr double kSecondsPerEighth = 7.5;

// Whether a measured paragraph layout of the file sets the production's format of that name.
bool layoutSetsFormat(qint64 elementType, const QString& formatName) {
    // One layout can set two formats: type 2 answers for both the scene heading and the action. A
    // type without a case sets none, so its measurements are ignored.
    switch (elementType) {
        case 2:
            return formatName == QLatin1String("Scene Heading") ||
                   formatName == QLatin1String("Action");
        case 3:
            return formatName == QLatin1String("Dialogue");
        case 4:
            return formatName == QLatin1String("Transition");
        case 13:
            return formatName == QLatin1String("Character");
        default:
            return false;
    }
}

// The rounded part of a non-negative value: up from a half.
qint64 roundedHalfUp(double value) {
    // Holds for values of zero or more only: 2.5 gives 3 and 2.4 gives 2, while a negative value
    // would only lose its fraction.
    const double whole = std::trunc(value);
    return static_cast<qint64>(whole) + (value - whole >= 0.5 ? 1 : 0);
}

}  // namespace

ImportRun::ImportRun(ImportRunState& state, const QStringList& scriptRevisionUUIDs)
    : m_state(state), m_scriptRevisionUUIDs(scriptRevisionUUIDs) {}

ImportRun::~ImportRun() {
    // Covers each way out of run(), the early returns included. The state and its production must
    // therefore outlive this object.
    releaseLists();
}

qint64 ImportRun::eighthsForLines(qint64 lines, double linesPerEighth) {
    // The divisor must not be 0; setEighths() puts in the default before it calls. At 6.75 lines
    // an eighth, 10 lines (1.48) give 1, 11 lines (1.63) give 2, and a scene without lines still
    // gets 1.
    const double eighths = static_cast<double>(lines) / linesPerEighth;
    return eighths < 1 ? 1 : roundedHalfUp(eighths);
}

qint64 ImportRun::runningTimeForEighths(qint64 eighths) {
    const double seconds = static_cast<double>(eighths) * kSecondsPerEighth;
    const auto whole = static_cast<qint64>(std::trunc(seconds));
    // 3 eighths are 22.5 s and give 23; 9 eighths are 67.5 s and give 67, because from 60 whole
    // seconds on the half is dropped.
    return whole + (seconds - static_cast<double>(whole) >= 0.5 && whole < 60 ? 1 : 0);
}

bool ImportRun::run() {
    if (!setUp()) {
        return false;
    }
    if (!adaptParagraphFormats()) {
        return false;
    }
    m_state.targetRevision->setWatermark(m_state.script.waterMark());
    // The revision is saved with its watermark before the first scene is written; if that save
    // fails, no scene is attempted.
    if (!m_state.check(m_state.targetRevision->save()) || !writeScenes()) {
        return false;
    }
    paginate();
    // paginate() returns nothing, so a cancel during it is noticed here. The strips come second
    // because they copy the eighths that setEighths() puts on the scenes.
    if (m_state.stopped() || !setEighths() || !setNewStripEighths()) {
        return false;
    }
    // The match was built from the current scenes, so it is emptied before their uses are given
    // back. Clearing the list afterwards keeps releaseLists() from giving the same uses back a
    // second time.
    m_state.currentMatch = CurrentSceneMatch();
    kestrin::releaseRecords(m_state.production, m_state.currentScenes, false);
    m_state.currentScenes.clear();
    if (!orderCharacters()) {
        return false;
    }
    m_state.targetRevision->setImportDate(
        kestrin::dateStringForTransportingFromDate(QDateTime::currentDateTime()));
    if (!m_state.check(m_state.targetRevision->save()) || m_state.stopped()) {
        return false;
    }
    // Comes after the last write, so that it sees the current scenes as the run leaves them. Lost
    // scenes don't make run() false: the caller reads scenesLost() and rolls back itself.
    findLostScenes();
    return true;
}

bool ImportRun::setUp() {
    kestrin::Production& production = m_state.production;
    for (const QString& key : m_scriptRevisionUUIDs) {
        const auto revision =
            kestrin::retainRecordForUUID<kestrin::ScriptRevision>(production, key);
        if (!revision) {
            return false;  // deleted since the import was asked for
        }
        // Each revision is listed as soon as it is retained, so if a later key isn't found,
        // releaseLists() still gives back the earlier ones.
        m_revisions.push_back(revision);
    }
    if (m_revisions.empty()) {
        return false;
    }
    m_state.targetRevision = m_revisions.back();
    // Judged from the list of keys in the request alone; the file isn't asked for other revisions.
    m_state.firstImport = m_revisions.size() == 1;
    kestrin::loadActs(production, m_state.acts);

    // Two separate lists with their own uses: this one is kept as the picture of the start, the
    // other is sorted and perhaps numbered at the end. Each is released on its own.
    kestrin::retainRecordsAll(production, m_state.startedWithCharacters);
    kestrin::retainRecordsAll(production, m_state.allCharacters);
    // For type 2 only the episode's scenes count as current, otherwise the whole production's.
    // findLostScenes() must draw the same line, or scenes would be compared with the wrong set.
    if (m_state.productionType == 2) {
        kestrin::retainScenesCurrentForEpisodeUUID(production, m_state.currentScenes,
                                                   m_state.episodeUUID);
    } else {
        kestrin::retainScenesCurrent(production, m_state.currentScenes);
    }
    kestrin::sortWithComparison(m_state.currentScenes, kestrin::sortBySortOrder);

    // The map holds pointers to the parsed paragraphs, so the script must stay alive and unchanged
    // for as long as the state is used.
    for (const brannock::ScriptImportScriptPart& part : m_state.script.scriptParts()) {
        m_state.partsOfScene[part.sceneID].push_back(&part);
    }
    // Needs both the sorted current scenes and the paragraphs by scene, so it comes last.
    matchCurrentScenes();
    return true;
}

void ImportRun::matchCurrentScenes() {
    std::vector<CurrentSceneMatch::Key> parsedKeys;
    // One key for each parsed scene, even one without paragraphs (its text stays empty), because
    // writeScenes() claims by the scene's index in the script.
    for (const brannock::ScriptImportScene& parsed : m_state.script.scenes()) {
        const auto parts = m_state.partsOfScene.constFind(parsed.sceneID);
        parsedKeys.push_back(
            {parsed.sceneNumber, parts == m_state.partsOfScene.constEnd() || parts->empty()
                                     ? QString()
                                     : parts->front()->scriptText});
    }
    std::vector<CurrentSceneMatch::Key> currentKeys;
    for (const auto& scene : m_state.currentScenes) {
        CurrentSceneMatch::Key key{scene->sceneNumber(), QString()};
        // Only an unnumbered scene has its paragraphs read, for its first text; a numbered one is
        // spared the query and keeps an empty text.
        if (key.number.isEmpty()) {
            kestrin::RetainedRecords<kestrin::ScriptPart> parts(m_state.production);
            kestrin::retainScriptPartsForSceneUUID(m_state.production, parts.list(),
                                                   scene->sceneUUID());
            kestrin::sortScriptPartsByPageOrder(parts.list());
            if (!parts.empty()) {
                key.firstText = parts[0]->scriptText();
            }
        }
        currentKeys.push_back(std::move(key));
    }
    m_state.currentMatch = CurrentSceneMatch(m_state.currentScenes, currentKeys, parsedKeys);
}

void ImportRun::findLostScenes() {
    // The keys alone: a record for every current scene would cost far more than the look-up.
    const QStringList current =
        kestrin::currentSceneUUIDs(m_state.production,
                                   m_state.productionType == 2 ? m_state.episodeUUID : QString())
            .value_or(QStringList());
    // If the look-up gives no value the set is empty, so every parsed scene counts as lost and the
    // caller undoes the run instead of keeping an unchecked one.
    const QSet<QString> currentKeys(current.begin(), current.end());
    const auto& scenes = m_state.script.scenes();
    for (std::size_t index = 0; index < scenes.size(); ++index) {
        // Relies on writeScenes() having added one entry for each parsed scene, which holds
        // because run() gets here only after it succeeded.
        const QStringList& left = m_sceneUUIDsOfParsed[index];
        // One surviving scene is enough when a parsed scene left several; a scene that left none
        // is lost.
        if (std::any_of(left.begin(), left.end(),
                        [&](const QString& key) { return currentKeys.contains(key); })) {
            ++m_scenesLeftCurrent;
            continue;
        }
        const auto parts = m_state.partsOfScene.constFind(scenes[index].sceneID);
        // Also true for a scene with neither number nor paragraphs, which keeps front() from being
        // called on nothing. Such a scene adds an empty string, and the list is still not empty,
        // which is what the caller tests.
        const bool named = !scenes[index].sceneNumber.isEmpty() ||
                           parts == m_state.partsOfScene.constEnd() || parts->empty();
        m_scenesLost.append(named ? scenes[index].sceneNumber
                                  : parts->front()->scriptText.simplified());
    }
}

bool ImportRun::adaptParagraphFormats() {
    const auto& formats = m_state.production.cache(kestrin::ScriptElement::tableDef()).records();
    for (const brannock::PDFElement& layout : m_state.script.elements()) {
        for (const auto& record : formats) {
            auto& format = static_cast<kestrin::ScriptElement&>(*record);
            // Every layout is tried against every format, so when two layouts set the same format,
            // the later one in the script wins.
            if (!layoutSetsFormat(layout.elementType, format.elementType())) {
                continue;
            }
            format.setLeftIndent(layout.leftIndent / 72.0f);
            format.setRightIndent(layout.maxRightPosition / 72.0f);
            // 24 gives 2 lines, and so does 22 by way of 11; 0 gives none. A value that fits both,
            // such as 132, is taken by 12. One that fits neither, such as 18, leaves the format's
            // lines as they were.
            if (layout.spaceBefore % 12 == 0) {
                format.setLinesBeforeText(layout.spaceBefore / 12);
            } else if (layout.spaceBefore % 11 == 0) {
                format.setLinesBeforeText(layout.spaceBefore / 11);
            }
            if (!m_state.check(format.save())) {
                return false;
            }
        }
    }
    return true;
}

bool ImportRun::writeScenes() {
    ImportSceneWriter writer(m_state);
    const auto& scenes = m_state.script.scenes();
    for (std::size_t index = 0; index < scenes.size(); ++index) {
        // The stop is tested first, so after a cancel no further current scene is claimed and
        // nothing more is written.
        if (m_state.stopped() ||
            !writer.writeScene(scenes[index], m_state.currentMatch.claimFor(index))) {
            return false;
        }
        m_sceneUUIDsOfParsed.push_back(writer.lastSceneUUIDs());
    }
    // Settled only once the last parsed scene has made its claim; asked earlier, it would name
    // scenes that are still to be matched.
    m_scenesNotInScript = m_state.currentMatch.unclaimedNames();
    return !m_state.stopped();
}

void ImportRun::paginate() {
    // A new scene's paragraphs are those it was written with, their uses taken over from the
    // inserted list: asking the file for each scene's rows again would cost a search of the
    // growing paragraph index per scene, on pages the run has long left.
    QHash<QString, kestrin::RecordList<kestrin::ScriptPart>> insertedOfScene;
    for (auto& part : m_state.insertedParts) {
        insertedOfScene[part->sceneUUID()].push_back(std::move(part));
    }
    // The uses now belong to the lists by scene; the emptied entries must not be left for
    // releaseLists() to go through.
    m_state.insertedParts.clear();
    kestrin::RecordList<kestrin::ScriptPart> all;
    for (const auto& scene : m_state.processedScenes) {
        auto& parts = m_countedParts[scene->sceneUUID()];
        if (!parts.empty()) {
            continue;  // a scene processed twice is counted once
        }
        const auto inserted = insertedOfScene.find(scene->sceneUUID());
        if (inserted != insertedOfScene.end() &&
            m_state.newSceneUUIDs.contains(scene->sceneUUID())) {
            // The uses pass to m_countedParts, and the entry is erased so that the loop over the
            // leftovers doesn't release them as well.
            parts = std::move(*inserted);
            insertedOfScene.erase(inserted);
        } else {
            kestrin::retainScriptPartsForSceneUUID(m_state.production, parts, scene->sceneUUID());
        }
        kestrin::sortScriptPartsByPageOrder(parts);
        // Copies the pointers without taking uses: m_countedParts holds those until
        // releaseLists(), so this list is never released.
        all.insert(all.end(), parts.begin(), parts.end());
    }
    for (const auto& parts : insertedOfScene) {
        kestrin::releaseRecords(m_state.production, parts, false);
    }
    // One call over the paragraphs of all processed scenes, in the order they were processed,
    // those kept in an older revision included.
    ScriptLineCounter(m_state.production).pageFactorForScriptParts(all);
}

double ImportRun::linesPerEighth() const {
    // 54 lines a page give 6.75. A setting that reads as 0 gives 0, which the caller has to
    // replace before dividing.
    return kestrin::floatValue(kestrin::settingValueForKey(
               m_state.production, QString::fromLatin1(kestrin::OSKELARAverageLinesPerPage))) *
           0.125;
}

bool ImportRun::setEighths() {
    kestrin::Production& production = m_state.production;
    double perEighth = linesPerEighth();
    const QString calculating = kestrin::localizedString(QStringLiteral("Calculating Pages"));
    for (const auto& scene : m_state.processedScenes) {
        if (m_state.stopped()) {
            return false;
        }
        if (scene->scriptRevisionUUID() != m_state.targetRevision->scriptRevisionUUID()) {
            continue;  // kept unchanged in an older revision
        }
        m_state.sendStatusMessage(
            QStringLiteral("%1 - Scene: %2...").arg(calculating, scene->sceneNumber()));
        const bool isNew = m_state.newSceneUUIDs.contains(scene->sceneUUID());
        // A scene that isn't included keeps the eighths it has, and its record isn't saved here.
        if (scene->includedFlag() != 1) {
            continue;
        }
        const auto& parts = m_countedParts.value(scene->sceneUUID());
        qint64 lines = 0;
        for (std::size_t index = 0; index < parts.size(); ++index) {
            // Two neighbouring dual dialogue paragraphs stand side by side: 8 and 5 lines count as
            // 8, and the second is stepped over. Of three in a row the third counts alone, as does
            // one without a partner.
            const bool pair = parts[index]->partType() == kestrin::kPartDualDialogue &&
                              index + 1 < parts.size() &&
                              parts[index + 1]->partType() == kestrin::kPartDualDialogue;
            if (pair) {
                lines += std::max(parts[index]->lines(), parts[index + 1]->lines());
                ++index;
            } else {
                lines += parts[index]->lines();
            }
        }
        // The setting is asked for once more before the default is taken. From then on the value
        // isn't 0 and serves the remaining scenes too.
        if (perEighth == 0) {
            perEighth = linesPerEighth();
            if (perEighth == 0) {
                perEighth = kDefaultLinesPerEighth;
            }
        }
        const qint64 eighths = eighthsForLines(lines, perEighth);
        const qint64 eighthsBefore = scene->scriptedEighths();
        scene->setScriptedEighths(eighths);
        // Only a scene written as new gets an estimate; a new version of an existing scene keeps
        // its running time.
        if (isNew) {
            scene->setEstimatedRunningTime(runningTimeForEighths(eighths));
        }
        // A new scene's strip takes its eighths with the other new strips.
        if (eighths != eighthsBefore && !m_state.newStripOfScene.contains(scene->sceneUUID())) {
            kestrin::RetainedRecords<kestrin::StripScene> stripScenes(production);
            kestrin::retainStripScenesForSceneUUID(production, stripScenes.list(),
                                                   scene->sceneUUID());
            // The strip follows only when the scene has exactly one strip entry. With none or
            // several, no strip is changed.
            if (stripScenes.size() == 1) {
                const auto strip = kestrin::getRecordForUUID<kestrin::Strip>(
                    production, stripScenes[0]->stripUUID());
                if (strip) {
                    strip->setStripEighths(eighths);
                    if (!m_state.check(strip->save())) {
                        return false;
                    }
                }
            }
        }
        if (!m_state.check(scene->save())) {
            return false;
        }
    }
    return true;
}

bool ImportRun::setNewStripEighths() {
    // Each new strip is its new scene's alone.
    for (const auto& scene : m_state.processedScenes) {
        // Taking the strip out of the map means that a scene listed twice finds none the second
        // time, so each strip is saved once.
        const kestrin::StripPtr strip = m_state.newStripOfScene.take(scene->sceneUUID());
        if (!strip) {
            continue;
        }
        strip->setStripEighths(scene->scriptedEighths());
        if (!m_state.check(strip->save())) {
            return false;
        }
    }
    return true;
}

bool ImportRun::orderCharacters() {
    kestrin::Production& production = m_state.production;
    kestrin::sortCharactersByScenesDialogue(production, m_state.allCharacters);
    // Numbers run from 1 in the sorted order, so the sort must come first. In a later import, or
    // in another type of production, the characters keep the numbers they have.
    if (m_state.firstImport && m_state.productionType == 1) {
        qint64 number = 0;
        for (const auto& character : m_state.allCharacters) {
            character->setCharacterNumber(QString::number(++number));
            if (!m_state.check(character->save())) {
                return false;
            }
        }
    }
    // Keys are copied out because the records are released with this run, while the result is read
    // after it.
    for (const auto& character : m_state.allCharacters) {
        m_allCharacterUUIDs.append(character->characterUUID());
    }
    for (const auto& character : m_state.startedWithCharacters) {
        m_startedWithCharacterUUIDs.append(character->characterUUID());
    }
    return true;
}

// Each list is cleared once its uses are given back, so lists that run() has already emptied pass
// through without effect.
void ImportRun::releaseLists() {
    kestrin::Production& production = m_state.production;
    for (auto& parts : m_countedParts) {
        kestrin::releaseRecords(production, parts, false);
    }
    m_countedParts.clear();
    kestrin::releaseRecords(production, m_state.insertedParts, false);
    m_state.insertedParts.clear();
    kestrin::releaseRecords(production, m_state.allCharacters, false);
    m_state.allCharacters.clear();
    kestrin::releaseRecords(production, m_state.startedWithCharacters, false);
    m_state.startedWithCharacters.clear();
    m_state.currentMatch = CurrentSceneMatch();
    kestrin::releaseRecords(production, m_state.currentScenes, false);
    m_state.currentScenes.clear();
    kestrin::releaseRecords(production, m_revisions, false);
    m_revisions.clear();
}

}  // namespace brannock
