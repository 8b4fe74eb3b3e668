// The character editor's scenes, strips and elements lists.

#include "app/characters/character_editor_lists.h"

#include "kestrin/breakdown/character_element_department_repository.h"
#include "kestrin/breakdown/strip_department_element_ordering.h"
#include "kestrin/breakdown/strip_department_finders.h"
#include "kestrin/calendar/strip_board_day_strip_repository.h"
#include "kestrin/calendar/strip_board_repository.h"
#include "kestrin/calendar/strip_board_visibility.h"
#include "kestrin/cast/character_in_scene_repository.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/records/strip_board_day_strip.h"
#include "kestrin/strips/scene_ordering.h"

namespace tarvo {

using kestrin::RecordList;

// Called by the destructor as well. Each release empties its lists, so a second call has no
// records left to give back.
void CharacterEditorLists::cleanHouse() {
    releaseScenes();
    releaseStrips();
    releaseElements();
    releaseStripElements();
}

void CharacterEditorLists::releaseScenes() {
    // The uses are given back while the lists still name the records; clearing first would leave
    // nothing to release. The rows point at the same records and are emptied along with them.
    kestrin::releaseRecords(m_production, m_sceneLinks, false);
    kestrin::releaseRecords(m_production, m_episodes, false);
    m_sceneLinks.clear();
    m_episodes.clear();
    m_sceneRows.clear();
}

void CharacterEditorLists::releaseStrips() {
    kestrin::releaseRecords(m_production, m_placements, false);
    kestrin::releaseRecords(m_production, m_boards, false);
    m_placements.clear();
    m_boards.clear();
    m_stripRows.clear();
}

void CharacterEditorLists::releaseElements() {
    // Only the links are released. The department headings in the rows came from getRecordForUUID,
    // are not kept in a list of their own, and are simply dropped with the rows.
    kestrin::releaseRecords(m_production, m_links, false);
    m_links.clear();
    m_elementRows.clear();
}

void CharacterEditorLists::releaseStripElements() {
    kestrin::releaseRecords(m_production, m_stripElements, false);
    m_stripElements.clear();
    m_stripElementRows.clear();
}

// Releases the old lists first, so a refresh for another character does not add to the rows of the
// previous one. The sorted records are then laid out as one flat list of rows.
void CharacterEditorLists::refreshScenes(const QString& characterUUID) {
    releaseScenes();
    // True only when the later record sorts strictly before the earlier one, so two equal records
    // do not count as out of order.
    const auto bySceneOrder = [](const auto& later, const auto& earlier) {
        return kestrin::sortBySceneSortOrder(*later, *earlier) < 0;
    };
    // Production type 1 takes the flat path: links only, with no episode rows and m_episodes left
    // empty.
    if (m_production.productionType() == 1) {
        kestrin::retainCharacterInScenesForCharacterUUID(m_production, m_sceneLinks, characterUUID);
        kestrin::mergeSort(m_sceneLinks, bySceneOrder);
        m_sceneRows.assign(m_sceneLinks.begin(), m_sceneLinks.end());
        return;
    }
    // A series: every episode, also one without scenes of the character, with its links.
    kestrin::retainRecordsAll(m_production, m_episodes);
    kestrin::mergeSort(m_episodes, [](const auto& later, const auto& earlier) {
        return kestrin::sortEpisodesBySortOrder(*later, *earlier) < 0;
    });
    for (const auto& episode : m_episodes) {
        m_sceneRows.emplace_back(episode);
        // A list for each episode keeps the sort within that episode; sorting the shared member
        // would mix the links of different episodes.
        RecordList<kestrin::CharacterInScene> links;
        kestrin::retainCharacterInScenesForCharacterUUIDForEpisodeUUID(
            m_production, links, characterUUID, episode->episodeUUID());
        kestrin::mergeSort(links, bySceneOrder);
        for (const auto& link : links) {
            m_sceneRows.emplace_back(link);
            // The member gathers the links of all episodes, because releaseScenes gives back only
            // what it finds there, and the local list ends with this pass.
            m_sceneLinks.push_back(link);
        }
    }
}

void CharacterEditorLists::refreshStrips(const QString& characterUUID) {
    releaseStrips();
    // Both look-ups fill m_boards, and the sort below then puts approved and unapproved boards
    // into one common order.
    kestrin::retainActiveAndApprovedStripBoards(m_production, m_boards);
    kestrin::retainActiveNotApprovedStripBoards(m_production, m_boards);
    kestrin::mergeSort(m_boards, [this](const auto& later, const auto& earlier) {
        return kestrin::sortByCalendarPhaseStartDateThenUnit(m_production, *later, *earlier) < 0;
    });
    for (const auto& board : m_boards) {
        // The board's row goes in before its placements are looked up, so a board without any
        // still shows. Board A with two placements and board B with none give the rows A, a1, a2,
        // B; stripUUIDsBeside relies on this layout.
        m_stripRows.emplace_back(board);
        RecordList<kestrin::StripBoardDayStrip> placements;
        kestrin::retainStripBoardDayStripsForCharacterUUIDInStripBoardUUID(
            m_production, placements, characterUUID, board->stripBoardUUID());
        kestrin::mergeSort(placements, [this](const auto& later, const auto& earlier) {
            return kestrin::sortByStripBoardDayOrder(m_production, *later, *earlier) < 0;
        });
        for (const auto& placement : placements) {
            m_stripRows.emplace_back(placement);
            // Recorded beside the row so that releaseStrips can give the use back.
            m_placements.push_back(placement);
        }
    }
}

// Walks back to the board's row, then forward to the next one. For the rows A, a1, a2, B, b1 and
// `row` 2, `first` becomes 0 and the strips of a1 and a2 are collected until B at index 3 ends the
// loop.
QStringList CharacterEditorLists::stripUUIDsBeside(size_t row) const {
    // Also catches a negative index: converted to size_t it is larger than any list.
    if (row >= m_stripRows.size()) {
        return {};
    }
    size_t first = row;
    while (first > 0 &&
           std::holds_alternative<kestrin::StripBoardDayStripPtr>(m_stripRows[first])) {
        --first;
    }
    QStringList strips;
    for (size_t at = first; at < m_stripRows.size(); ++at) {
        const auto* placement = std::get_if<kestrin::StripBoardDayStripPtr>(&m_stripRows[at]);
        if (!placement) {
            // Only the board row at `first` is passed over; a later one begins the next group.
            // Given a board's own row, the method therefore returns that board's placements.
            if (at > first) {
                break;
            }
            continue;
        }
        strips.append((*placement)->stripUUID());
    }
    return strips;
}

void CharacterEditorLists::refreshElements(const QString& characterUUID,
                                           const QString& permissionsDepartmentUUID) {
    releaseElements();
    kestrin::retainCharacterElementDepartmentsForCharacterUUID(m_production, m_links,
                                                               characterUUID);
    kestrin::mergeSort(m_links, [](const auto& later, const auto& earlier) {
        return kestrin::sortByDepartmentSortOrderElementTitle(*later, *earlier) < 0;
    });
    QStringList shownDepartments;
    for (const auto& link : m_links) {
        // A link another department owns is not this user's to see.
        if (!link->departmentOwnerUUID().isEmpty() &&
            link->departmentOwnerUUID() != permissionsDepartmentUUID) {
            // Skipped before the heading is added, so a department whose links are all left out
            // gets no row. The link stays in m_links and is released with the others. An empty
            // permissionsDepartmentUUID leaves only links without an owner.
            continue;
        }
        if (!shownDepartments.contains(link->departmentUUID())) {
            if (const auto department = kestrin::getRecordForUUID<kestrin::Department>(
                    m_production, link->departmentUUID())) {
                m_elementRows.emplace_back(department);
            }
            // Noted even when the department was not found, so it is not looked up again for each
            // link; its links are then listed without a heading.
            shownDepartments.append(link->departmentUUID());
        }
        m_elementRows.emplace_back(link);
    }
}

void CharacterEditorLists::refreshStripElements(const QString& characterUUID) {
    releaseStripElements();
    kestrin::retainStripDepartmentElementsForCharacterUUID(m_production, m_stripElements,
                                                           characterUUID);
    kestrin::mergeSort(m_stripElements, [this](const auto& later, const auto& earlier) {
        return kestrin::sortByElementTitleStripDepartment(m_production, *later, *earlier) < 0;
    });
    QStringList shownElements;
    for (const auto& row : m_stripElements) {
        // The first row of an element brings the element's heading with it; later rows of the same
        // element follow without another one.
        if (!shownElements.contains(row->elementUUID())) {
            if (const auto element =
                    kestrin::getRecordForUUID<kestrin::Element>(m_production, row->elementUUID())) {
                m_stripElementRows.emplace_back(element);
            }
            // Noted whether or not the element was found, as for the departments in
            // refreshElements.
            shownElements.append(row->elementUUID());
        }
        m_stripElementRows.emplace_back(row);
    }
}

}  // namespace tarvo
