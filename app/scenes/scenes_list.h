// The rows of the scenes list, apart from the table: the current scenes of the episode shown (or
// the matches of a search over every episode) and the scenes that earlier script revisions left
// behind, with the rebuilds that fill them, the searches of the older scenes and where each rebuild
// leaves the selection. Every listed scene holds one counted use in the production's cache, given
// back before the next fill of its list and when the list goes away.

#pragma once

#include "app/scenes/scene_sorting.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/day_night.h"
#include "kestrin/records/int_ext.h"
#include "kestrin/records/scene.h"
#include "kestrin/records/scene_location.h"

#include <QString>

namespace tarvo {

// What a rebuild asks of the table around it.
struct ScenesListRebuild {
    // The number of scenes a search found (0 without a search).
    qint64 matchCount = 0;
    // Show "%ld scenes contained a match." beside the script field / the scenes field.
    bool scriptAlert = false;
    bool scenesAlert = false;
    // The row to select and hand to the detail; -1 selects nothing.
    int selectRow = -1;
    // The row to bring into view; -1 means the top.
    int scrollRow = -1;
};

// Main thread only. The production outlives the list.
class ScenesList {
public:
    explicit ScenesList(kestrin::Production& production);
    ~ScenesList();
    ScenesList(const ScenesList&) = delete;
    ScenesList& operator=(const ScenesList&) = delete;

    const kestrin::RecordList<kestrin::Scene>& current() const { return m_current; }
    const kestrin::RecordList<kestrin::Scene>& previous() const { return m_previous; }
    // The rows for the list's model and a reorder in place.
    kestrin::RecordList<kestrin::Scene>& current() { return m_current; }
    kestrin::RecordList<kestrin::Scene>& previous() { return m_previous; }

    const SceneSortLevels& sortLevels() const { return m_sortLevels; }
    void setSortLevels(const SceneSortLevels& levels) { m_sortLevels = levels; }

    // Fills the current rows: with both criteria empty the current scenes of the episode, omitted
    // ones included, their match marks cleared, in the sort levels' order (the stored order without
    // a first level); otherwise the search of current scenes of every episode (the scenes criterion
    // wins), sorted by the levels only for a scenes criterion. No episode gives no rows. Each
    // criterion is taken as typed, but for the NUL characters of the script criterion.
    // `firstVisibleSceneUUID` is the scene that stood first in view before ("" for none).
    ScenesListRebuild rebuildCurrent(const QString& episodeUUID, const QString& sceneCriteria,
                                     const QString& scriptCriteria,
                                     const QString& firstVisibleSceneUUID);
    // Fills the older rows of the episode: the scenes search or the script search of older
    // scenes, or all of them (in the levels' order, else by number and revision). Never selects.
    // The criteria are taken as for the current rows.
    ScenesListRebuild rebuildPrevious(const QString& episodeUUID, const QString& sceneCriteria,
                                      const QString& scriptCriteria,
                                      const QString& firstVisibleSceneUUID);
    void releaseCurrent();
    void releasePrevious();
    // A scene added by hand joins the current rows; its use was counted by its maker.
    void appendCurrent(const kestrin::ScenePtr& scene) { m_current.push_back(scene); }
    // The row of the scene with that key in a list, or -1.
    static int rowOfScene(const kestrin::RecordList<kestrin::Scene>& list, const QString& key);

private:
    // Holds every set, INT/EXT and DAY/NIGHT entry while the list lives, taken again at each
    // rebuild: the sorts and the rows look them up per scene, and a look-up of an entry nobody
    // holds would read it from the file each time.
    void holdLookUps();
    void releaseLookUps();

    kestrin::Production& m_production;
    kestrin::RecordList<kestrin::Scene> m_current;
    kestrin::RecordList<kestrin::Scene> m_previous;
    kestrin::RecordList<kestrin::SceneLocation> m_sets;
    kestrin::RecordList<kestrin::IntExt> m_intExts;
    kestrin::RecordList<kestrin::DayNight> m_dayNights;
    SceneSortLevels m_sortLevels{};
};

// The scenes search of older scenes: each scene of the list is tested in turn (INT/EXT, set,
// extension, page, script day, DAY/NIGHT, length, notes the production's user may read, the
// characters' number-and-name texts) and the first match marks it; the others are given back and
// leave the list. The fields are compared upper-cased with the criteria upper-cased, the
// number-and-name texts as stored; quotation marks are compared as they are.
void keepPreviousScenesMatching(kestrin::Production& production,
                                kestrin::RecordList<kestrin::Scene>& scenes,
                                const QString& criteria);
// Marks, in each scene's paragraphs, the first place of the text, letter case aside and
// quotation marks as they are, counted in the paragraph's shown text; each mark's selected text
// is the text as given. The marks replace the scene's earlier ones.
void markPreviousScriptMatches(kestrin::Production& production,
                               kestrin::RecordList<kestrin::Scene>& scenes, const QString& text);

}  // namespace tarvo
