// The orders of element rows of strip departments. Each looks the related records up through the
// production on every comparison: the row's element (its title), the row's section and that
// section's department (its sort order), the character, the section's strip, or the scene whose
// key the section holds with its script revision and episode. A record that is not found counts
// as an empty title or sort order 0.
//
// sortByElementTitle, the order by element title alone, is declared in strip_department_finders.h.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/records/strip_department_element.h"

namespace kestrin {

// Element titles ignoring case, then the department order (0 for equal titles in departments of
// equal sort order).
int sortByElementTitleStripDepartment(Production& production,
                                      const StripDepartmentElement& receiver,
                                      const StripDepartmentElement& other);
// The department order, then the element titles ignoring case.
int sortByStripDepartmentElementTitle(Production& production,
                                      const StripDepartmentElement& receiver,
                                      const StripDepartmentElement& other);
// The schedule order of the sections' strips; a row whose section names no strip comes first.
int sortByStripPhaseScheduledDateTitle(Production& production,
                                       const StripDepartmentElement& receiver,
                                       const StripDepartmentElement& other);
// Rows without a character first; two characters by type and number; then the department order,
// then the element titles ignoring case.
int sortForSceneBreakdown(Production& production, const StripDepartmentElement& receiver,
                          const StripDepartmentElement& other);
// Element titles, the department order, then for rows of scenes' own breakdowns the episodes'
// sort order and the scenes' sort order, which never answers "same" (1 both ways on a tie); rows
// whose sections are not a scene's give 0 after the department order.
int sortElementByDepartmentEpisodeScene(Production& production,
                                        const StripDepartmentElement& receiver,
                                        const StripDepartmentElement& other);

}  // namespace kestrin
