// The character editor's strips and elements lists.

#include "app/characters/character_editor_lists.h"

#include "kestrin/breakdown/character_element_department_repository.h"
#include "kestrin/breakdown/strip_department_element_ordering.h"
#include "kestrin/breakdown/strip_department_finders.h"
#include "kestrin/calendar/strip_board_day_strip_repository.h"
#include "kestrin/calendar/strip_board_repository.h"
#include "kestrin/calendar/strip_board_visibility.h"
#include "kestrin/core/merge_sort.h"

namespace tarvo {

using kestrin::RecordList;

void CharacterEditorLists::cleanHouse() {
    releaseStrips();
    releaseElements();
    releaseStripElements();
}

void CharacterEditorLists::releaseStrips() {
    kestrin::releaseRecords(m_production, m_placements, false);
    kestrin::releaseRecords(m_production, m_boards, false);
    m_placements.clear();
    m_boards.clear();
    m_stripRows.clear();
}

void CharacterEditorLists::releaseElements() {
    kestrin::releaseRecords(m_production, m_links, false);
    m_links.clear();
    m_elementRows.clear();
}

void CharacterEditorLists::releaseStripElements() {
    kestrin::releaseRecords(m_production, m_stripElements, false);
    m_stripElements.clear();
    m_stripElementRows.clear();
}

void CharacterEditorLists::refreshStrips(const QString& characterUUID) {
    releaseStrips();
    kestrin::retainActiveAndApprovedStripBoards(m_production, m_boards);
    kestrin::retainActiveNotApprovedStripBoards(m_production, m_boards);
    kestrin::mergeSort(m_boards, [this](const auto& later, const auto& earlier) {
        return kestrin::sortByCalendarPhaseStartDateThenUnit(m_production, *later, *earlier) < 0;
    });
    for (const auto& board : m_boards) {
        m_stripRows.emplace_back(board);
        RecordList<kestrin::StripBoardDayStrip> placements;
        kestrin::retainStripBoardDayStripsForCharacterUUIDInStripBoardUUID(
            m_production, placements, characterUUID, board->stripBoardUUID());
        kestrin::mergeSort(placements, [this](const auto& later, const auto& earlier) {
            return kestrin::sortByStripBoardDayOrder(m_production, *later, *earlier) < 0;
        });
        for (const auto& placement : placements) {
            m_stripRows.emplace_back(placement);
            m_placements.push_back(placement);
        }
    }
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
            continue;
        }
        if (!shownDepartments.contains(link->departmentUUID())) {
            if (const auto department = kestrin::getRecordForUUID<kestrin::Department>(
                    m_production, link->departmentUUID())) {
                m_elementRows.emplace_back(department);
            }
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
        if (!shownElements.contains(row->elementUUID())) {
            if (const auto element =
                    kestrin::getRecordForUUID<kestrin::Element>(m_production, row->elementUUID())) {
                m_stripElementRows.emplace_back(element);
            }
            shownElements.append(row->elementUUID());
        }
        m_stripElementRows.emplace_back(row);
    }
}

}  // namespace tarvo
