/*
 * Retains ten whole lookup lists in the first constructor; the second delegates to it, then adds
 * the strips of one stripboard. The records stay held as long as this object lives.
 */
#include "app/reports/held_lookup_lists.h"

#include "kestrin/strips/strip_board_strips.h"

namespace tarvo {

// m_strips is only bound to the production here and is left empty.
HeldLookupLists::HeldLookupLists(kestrin::Production& production)
    : m_departments(production),
      m_people(production),
      m_characters(production),
      m_elements(production),
      m_extraTypes(production),
      m_locations(production),
      m_scenes(production),
      m_sets(production),
      m_dayNights(production),
      m_intExts(production),
      m_strips(production) {
    m_departments.retainAll();
    m_people.retainAll();
    m_characters.retainAll();
    m_elements.retainAll();
    m_extraTypes.retainAll();
    m_locations.retainAll();
    m_scenes.retainAll();
    m_sets.retainAll();
    m_dayNights.retainAll();
    m_intExts.retainAll();
}

HeldLookupLists::HeldLookupLists(kestrin::Production& production, const QString& stripBoardUUID)
    : HeldLookupLists(production) {
    kestrin::retainStripsOnStripBoardUUID(production, m_strips.list(), stripBoardUUID);
}

}  // namespace tarvo
