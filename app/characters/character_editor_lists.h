// The lists of the character editor apart from its widgets: the character's links to current
// scenes in scene order (in a series under every episode, in episode order); the stripboards the
// user may see, each followed by the placements of the character's strips on it; the character's
// own elements
// under their departments (links owned by another department than the user's are left out); and
// the strip breakdown rows that name the character under their elements. Each list holds one use
// of the records it shows and gives them back when it is refreshed or goes away.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/character_element_department.h"
#include "kestrin/records/character_in_scene.h"
#include "kestrin/records/department.h"
#include "kestrin/records/element.h"
#include "kestrin/records/episode.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_day_strip.h"
#include "kestrin/records/strip_department_element.h"

#include <QString>
#include <QStringList>
#include <variant>
#include <vector>

namespace tarvo {

using CharacterSceneRow = std::variant<kestrin::EpisodePtr, kestrin::CharacterInScenePtr>;
using CharacterStripRow = std::variant<kestrin::StripBoardPtr, kestrin::StripBoardDayStripPtr>;
using CharacterElementRow =
    std::variant<kestrin::DepartmentPtr, kestrin::CharacterElementDepartmentPtr>;
using CharacterStripElementRow =
    std::variant<kestrin::ElementPtr, kestrin::StripDepartmentElementPtr>;

// Main thread only. The production outlives the lists.
class CharacterEditorLists {
public:
    explicit CharacterEditorLists(kestrin::Production& production) : m_production(production) {}
    ~CharacterEditorLists() { cleanHouse(); }
    CharacterEditorLists(const CharacterEditorLists&) = delete;
    CharacterEditorLists& operator=(const CharacterEditorLists&) = delete;

    void refreshScenes(const QString& characterUUID);
    void refreshStrips(const QString& characterUUID);
    // `permissionsDepartmentUUID`: the current user's department for the owner test.
    void refreshElements(const QString& characterUUID, const QString& permissionsDepartmentUUID);
    void refreshStripElements(const QString& characterUUID);
    void cleanHouse();

    const std::vector<CharacterSceneRow>& scenes() const { return m_sceneRows; }
    const std::vector<CharacterStripRow>& strips() const { return m_stripRows; }
    // The strips of the placements listed under the same stripboard as the placement at `row`, in
    // list order: the strips a strip window opened from that row steps through.
    QStringList stripUUIDsBeside(size_t row) const;
    const std::vector<CharacterElementRow>& elements() const { return m_elementRows; }
    const std::vector<CharacterStripElementRow>& stripElements() const {
        return m_stripElementRows;
    }

private:
    void releaseScenes();
    void releaseStrips();
    void releaseElements();
    void releaseStripElements();

    kestrin::Production& m_production;
    kestrin::RecordList<kestrin::Episode> m_episodes;
    kestrin::RecordList<kestrin::CharacterInScene> m_sceneLinks;
    kestrin::RecordList<kestrin::StripBoard> m_boards;
    kestrin::RecordList<kestrin::StripBoardDayStrip> m_placements;
    kestrin::RecordList<kestrin::CharacterElementDepartment> m_links;
    kestrin::RecordList<kestrin::StripDepartmentElement> m_stripElements;
    std::vector<CharacterSceneRow> m_sceneRows;
    std::vector<CharacterStripRow> m_stripRows;
    std::vector<CharacterElementRow> m_elementRows;
    std::vector<CharacterStripElementRow> m_stripElementRows;
};

}  // namespace tarvo
