// The rebuilds of the scenes list and the searches of older scenes.

#include "app/scenes/scenes_list.h"
#include "app/common/record_lookup.h"

#include "kestrin/cast/character_in_scene_repository.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/search_text.h"
#include "kestrin/core/string_utilities.h"
#include "kestrin/notes/note_repository.h"
#include "kestrin/records/character.h"
#include "kestrin/records/character_in_scene.h"
#include "kestrin/records/day_night.h"
#include "kestrin/records/int_ext.h"
#include "kestrin/records/note.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/scene_location.h"
#include "kestrin/records/strip_script_part.h"
#include "kestrin/records/strip_script_part_selection.h"
#include "kestrin/scenes/scene_repository.h"
#include "kestrin/scenes/scene_search.h"
#include "kestrin/scenes/script_part_display.h"
#include "kestrin/scenes/script_part_repository.h"
#include "kestrin/strips/character_record.h"
#include "kestrin/strips/scene_ordering.h"

#include <utility>

namespace tarvo {

namespace {

using kestrin::Production;
using kestrin::RecordList;
using kestrin::Scene;

// Keeps the current and the previous scenes of the list as held records, along with the sets,
// INT/EXT and DAY/NIGHT entries they refer to. A rebuild moves the old rows into a scoped holder,
// fetches and sorts the new ones by the typed criteria, and returns a ScenesListRebuild with the
// match count, alerts and the rows to select or scroll to. Searches of current scenes are left to
// the repository; for previous scenes the scene criteria are tested here, and script matches are
// fetched and then marked part by part.
void clearMatchMarks(Scene& scene) {
    // The marks sit on the scene records themselves, which can stay cached from one rebuild to the
    // next, so marks of an earlier search would show up in a plain listing if they were not wiped.
    scene.setCriteriaMatch(false);
    scene.setMatchesFound({});
    scene.stripScriptPartsWithCriteriaMatch().clear();
}

// `criteria` is upper-cased.
bool previousSceneMatches(Production& production, const Scene& scene, const QString& criteria) {
    // Only the text is upper-cased here: a title "Night" is found by "NIGHT". Empty criteria would
    // be contained in every text, so callers come here only with something typed.
    const auto contains = [&criteria](const QString& text) {
        return text.toUpper().contains(criteria);
    };
    // The scene's own fields and titles come first; notes and cast, which need fetches of their
    // own, are read only when nothing has matched yet.
    if (contains(titleForKey<kestrin::IntExt>(production, scene.intExtUUID())) ||
        contains(titleForKey<kestrin::SceneLocation>(production, scene.sceneLocationUUID())) ||
        contains(scene.extension()) || contains(scene.scriptPageNumber()) ||
        contains(scene.scriptDay()) ||
        contains(titleForKey<kestrin::DayNight>(production, scene.dayNightUUID()))) {
        return true;
    }
    // A number also finds scenes by length, as an exact count of eighths: "12" finds a scene of 12
    // eighths, not one of 112. The test for more than 0 keeps scenes without a length from
    // matching criteria that read as 0.
    if (scene.scriptedEighths() > 0 &&
        scene.scriptedEighths() == kestrin::longLongValue(criteria)) {
        return true;
    }
    // Private notes of another participant are not searched: the search would tell of them.
    const auto user = production.currentUser();
    // Held by scope, so the return from inside the loop gives the notes back too.
    kestrin::RetainedRecords<kestrin::Note> notes(production);
    kestrin::retainNotesForEntityUUIDNoteOwnerUUID(production, notes.list(), scene.sceneUUID(),
                                                   user ? user->participantUUID() : QString());
    for (const auto& note : notes) {
        if (contains(note->note())) {
            return true;
        }
    }
    kestrin::RetainedRecords<kestrin::CharacterInScene> links(production);
    kestrin::retainCharacterInScenesForSceneUUID(production, links.list(), scene.sceneUUID());
    for (const auto& link : links) {
        const auto character =
            kestrin::getRecordForUUID<kestrin::Character>(production, link->characterUUID());
        // The number-and-name text is compared in its stored letter case.
        if (character && kestrin::characterNumberName(*character).contains(criteria)) {
            return true;
        }
    }
    return false;
}

}  // namespace

ScenesList::ScenesList(Production& production) : m_production(production) {}

// Releasing goes through the production reference, so the production must outlive this list.
ScenesList::~ScenesList() {
    releaseCurrent();
    releasePrevious();
    releaseLookUps();
}

void ScenesList::holdLookUps() {
    // The entries held so far are given back after the new holds, so they stay cached.
    const kestrin::RetainedRecords<kestrin::SceneLocation> sets(m_production,
                                                                std::exchange(m_sets, {}));
    const kestrin::RetainedRecords<kestrin::IntExt> intExts(m_production,
                                                            std::exchange(m_intExts, {}));
    const kestrin::RetainedRecords<kestrin::DayNight> dayNights(m_production,
                                                                std::exchange(m_dayNights, {}));
    // The members were emptied by the exchanges above, so each fetch fills a fresh list and
    // repeated calls do not pile up entries.
    kestrin::retainRecordsAll(m_production, m_sets);
    kestrin::retainRecordsAll(m_production, m_intExts);
    kestrin::retainRecordsAll(m_production, m_dayNights);
}

void ScenesList::releaseLookUps() {
    kestrin::releaseRecords(m_production, m_sets, false);
    kestrin::releaseRecords(m_production, m_intExts, false);
    kestrin::releaseRecords(m_production, m_dayNights, false);
    // The lists are emptied along with the release; otherwise a second call, or the destructor,
    // would give the same uses back again.
    m_sets.clear();
    m_intExts.clear();
    m_dayNights.clear();
}

void ScenesList::releaseCurrent() {
    kestrin::releaseRecords(m_production, m_current, false);
    m_current.clear();
}

void ScenesList::releasePrevious() {
    kestrin::releaseRecords(m_production, m_previous, false);
    m_previous.clear();
}

// Gives the first row with the key, or -1 when the scene is not in the list.
int ScenesList::rowOfScene(const RecordList<Scene>& list, const QString& key) {
    for (size_t row = 0; row < list.size(); ++row) {
        if (list[row]->key() == key) {
            return static_cast<int>(row);
        }
    }
    return -1;
}

ScenesListRebuild ScenesList::rebuildCurrent(const QString& episodeUUID,
                                             const QString& typedSceneCriteria,
                                             const QString& typedScriptCriteria,
                                             const QString& firstVisibleSceneUUID) {
    // The fields' texts as typed, but for the NUL characters of the script text: its search
    // matches with SQLite's LIKE, whose pattern a NUL would end early (one typed first would find
    // every scene).
    const QString& sceneCriteria = typedSceneCriteria;
    const QString scriptCriteria = kestrin::withoutNulCharacters(typedScriptCriteria);
    // The rows listed so far are given back once the new rows hold theirs: a scene in both lists
    // stays cached rather than being read again.
    const kestrin::RetainedRecords<Scene> earlier(m_production, std::exchange(m_current, {}));
    ScenesListRebuild rebuild;
    // The old rows have been moved out by now, so without an episode the list ends up empty and
    // the result keeps its defaults.
    if (episodeUUID.isEmpty()) {
        return rebuild;
    }
    holdLookUps();
    const qint64 productionType = m_production.productionType();
    // Tested on the cleaned script text: one made up of NUL characters alone counts as no search
    // and gives the plain listing.
    if (sceneCriteria.isEmpty() && scriptCriteria.isEmpty()) {
        kestrin::retainScenesCurrentForEpisodeUUID(m_production, m_current, episodeUUID);
        for (const auto& scene : m_current) {
            clearMatchMarks(*scene);
        }
        // The first level decides whether the chosen sorting applies at all; when it is kSortNone,
        // the scenes follow their own sort order.
        if (m_sortLevels[0] != kSortNone) {
            sortScenesUsingSortLevels(m_current, m_sortLevels, productionType);
        } else {
            kestrin::sortWithComparison(m_current, kestrin::sortBySortOrder);
        }
    } else {
        // Unlike the plain listing, this search is not passed the episode key.
        kestrin::retainCurrentScenesSearchInScenesOrSearchInScriptTextForApp(
            m_production, m_current, sceneCriteria, scriptCriteria,
            QString::fromLatin1(kestrin::kSearchNotesOfScene));
        // A search by script text alone keeps the order in which the repository returned the
        // scenes.
        if (!sceneCriteria.isEmpty()) {
            sortScenesUsingSortLevels(m_current, m_sortLevels, productionType);
        }
        rebuild.matchCount = static_cast<qint64>(m_current.size());
    }

    const int rows = static_cast<int>(m_current.size());
    // After a search the first match is selected, or -1 when there is none. The first visible
    // scene is ignored, and the scroll row stays at its default.
    if (!scriptCriteria.isEmpty() || !sceneCriteria.isEmpty()) {
        rebuild.scriptAlert = !scriptCriteria.isEmpty();
        rebuild.selectRow = rows > 0 ? 0 : -1;
        return rebuild;
    }
    if (rows == 0) {
        return rebuild;
    }
    // Keeps the user's place across a rebuild: if the scene seen first is now at row 7, both rows
    // become 7; if it is no longer listed, both fall back to 0.
    if (!firstVisibleSceneUUID.isEmpty()) {
        const int row = rowOfScene(m_current, firstVisibleSceneUUID);
        rebuild.selectRow = row >= 0 ? row : 0;
        rebuild.scrollRow = rebuild.selectRow;
        return rebuild;
    }
    // With no place to keep, the first included scene is taken: flags 0, 0, 1 give row 2. When
    // none is included, both rows keep their defaults.
    for (int row = 0; row < rows; ++row) {
        if (m_current[static_cast<size_t>(row)]->includedFlag() == 1) {
            rebuild.selectRow = row;
            rebuild.scrollRow = row;
            break;
        }
    }
    return rebuild;
}

// Works like rebuildCurrent, but never sets a row to select; a search reports its count and an
// alert, a plain listing at most a scroll row.
ScenesListRebuild ScenesList::rebuildPrevious(const QString& episodeUUID,
                                              const QString& typedSceneCriteria,
                                              const QString& typedScriptCriteria,
                                              const QString& firstVisibleSceneUUID) {
    // As for the current scenes.
    const QString& sceneCriteria = typedSceneCriteria;
    const QString scriptCriteria = kestrin::withoutNulCharacters(typedScriptCriteria);
    const kestrin::RetainedRecords<Scene> earlier(m_production, std::exchange(m_previous, {}));
    ScenesListRebuild rebuild;
    if (episodeUUID.isEmpty()) {
        return rebuild;
    }
    holdLookUps();
    const qint64 productionType = m_production.productionType();
    // Scene criteria win: when both fields are filled, this branch returns before the script text
    // is looked at.
    if (!sceneCriteria.isEmpty()) {
        kestrin::retainScenesPreviousForEpisodeUUID(m_production, m_previous, episodeUUID);
        // Filtering comes before the sort and the count, so matchCount holds only the scenes that
        // are kept.
        keepPreviousScenesMatching(m_production, m_previous, sceneCriteria);
        sortScenesUsingSortLevels(m_previous, m_sortLevels, productionType);
        rebuild.matchCount = static_cast<qint64>(m_previous.size());
        rebuild.scenesAlert = true;
        return rebuild;
    }
    if (!scriptCriteria.isEmpty()) {
        kestrin::retainPreviousScenesWithScriptTextContainingForEpisodeUUID(
            m_production, m_previous, scriptCriteria, episodeUUID);
        sortScenesUsingSortLevels(m_previous, m_sortLevels, productionType);
        rebuild.matchCount = static_cast<qint64>(m_previous.size());
        // The fetch tells only which scenes match; the places within their script parts are worked
        // out here.
        markPreviousScriptMatches(m_production, m_previous, scriptCriteria);
        rebuild.scriptAlert = true;
        return rebuild;
    }
    kestrin::retainScenesPreviousForEpisodeUUID(m_production, m_previous, episodeUUID);
    if (m_sortLevels[0] != kSortNone) {
        sortScenesUsingSortLevels(m_previous, m_sortLevels, productionType);
    } else {
        kestrin::sortWithComparison(m_previous, kestrin::sortBySceneNumberRevision);
    }
    if (!firstVisibleSceneUUID.isEmpty()) {
        // A scene that is no longer listed gives -1 here, where the current list falls back to row
        // 0.
        rebuild.scrollRow = rowOfScene(m_previous, firstVisibleSceneUUID);
    }
    return rebuild;
}

// The list must come in with a use of each scene. It goes out with the matching scenes only, in
// their former order and still held, while the uses of the others are given back. The criteria
// must not be empty, or every scene would match.
void keepPreviousScenesMatching(Production& production, RecordList<Scene>& scenes,
                                const QString& criteria) {
    const QString upperCriteria = criteria.toUpper();
    RecordList<Scene> matched;
    RecordList<Scene> unmatched;
    for (const auto& scene : scenes) {
        const bool matches = previousSceneMatches(production, *scene, upperCriteria);
        // Set on the dropped scenes as well, so a record that stays cached does not carry a match
        // from an earlier search.
        scene->setCriteriaMatch(matches);
        (matches ? matched : unmatched).push_back(scene);
    }
    kestrin::releaseRecords(production, unmatched, false);
    scenes = std::move(matched);
}

void markPreviousScriptMatches(Production& production, RecordList<Scene>& scenes,
                               const QString& text) {
    const QString& wanted = text;
    for (const auto& scene : scenes) {
        // Emptied first, since the loop only appends: searching twice would otherwise list the
        // same part twice.
        scene->stripScriptPartsWithCriteriaMatch().clear();
        kestrin::RetainedRecords<kestrin::ScriptPart> parts(production);
        kestrin::retainScriptPartsForSceneUUID(production, parts.list(), scene->sceneUUID());
        // Needed before the loop, because index 0 is passed on as the scene's first part and the
        // matches are appended in page order.
        kestrin::sortScriptPartsByPageOrder(parts.list());
        for (size_t index = 0; index < parts.size(); ++index) {
            const auto& part = parts[index];
            // Letter case is ignored on the text itself rather than on a capitalised copy, whose
            // places move where a capital is longer than its letter ("ß", "SS").
            const qsizetype at = part->scriptText().indexOf(wanted, 0, Qt::CaseInsensitive);
            const kestrin::ScriptPartDisplay display =
                kestrin::scriptPartDisplay(*scene, *part, index == 0);
            // An empty text has to be ruled out separately, as indexOf finds it at 0. A negative
            // textOffset leaves the part unmarked even though its text matches.
            if (at < 0 || wanted.isEmpty() || display.textOffset < 0) {
                continue;
            }
            auto selection = std::make_shared<kestrin::StripScriptPartSelection>();
            // The place is moved from the script text into the displayed text: "door" in "He opens
            // the door" is at 13, and with a textOffset of 5 the range starts at 18 and is 4 long.
            // Only the first occurrence in each part is marked.
            selection->setRangeLocation(at + display.textOffset);
            selection->setRangeLength(wanted.size());
            // This is the text as typed, so its letter case can differ from the script's.
            selection->setSelectedText(wanted);
            // Full means the match covers the whole part: "cut" sets 1 for a part reading "CUT"
            // and 0 for "CUT TO:".
            selection->setFullTextSelected(
                at == 0 && wanted.size() == part->scriptText().size() ? 1 : 0);
            auto match = std::make_shared<kestrin::StripScriptPart>();
            match->setScriptPartUUID(part->scriptPartUUID());
            match->scriptPartSelections().push_back(selection);
            scene->stripScriptPartsWithCriteriaMatch().push_back(match);
        }
    }
}

}  // namespace tarvo
