/*
 * Compares two element rows by following their keys to sections, departments, elements,
 * characters, strips or scenes, and returns a negative, zero or positive order. The public orders
 * are built from a few shared steps, mainly the comparison by department and the one by title,
 * applied in different sequence. A later step runs when the earlier ones tie, so the sequence of
 * the steps is the order itself. Nothing is kept between calls, so a changed title or sort order
 * counts from the next comparison on.
 */
#include "kestrin/breakdown/strip_department_element_ordering.h"

#include "kestrin/breakdown/breakdown_ordering.h"
#include "kestrin/core/repository.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/records/character.h"
#include "kestrin/records/episode.h"
#include "kestrin/records/scene.h"
#include "kestrin/records/script_revision.h"
#include "kestrin/records/strip.h"
#include "kestrin/strips/character_record.h"
#include "kestrin/strips/scene_ordering.h"
#include "kestrin/strips/strip_department_repository.h"
#include "kestrin/strips/strip_ordering.h"

namespace kestrin {

namespace {

StripDepartmentPtr sectionOf(Production& production, const StripDepartmentElement& row) {
    return getRecordForUUID<StripDepartment>(production, row.stripDepartmentUUID());
}

// Goes from row to section to department for each side. Two rows of one section tie here, and so
// do a row without a section and one whose department has sort order 0, which leaves the decision
// to the caller's next step.
int compareDepartments(Production& production, const StripDepartmentElement& receiver,
                       const StripDepartmentElement& other) {
    const auto first = sectionOf(production, receiver);
    const auto second = sectionOf(production, other);
    return compareIntegers(
        first ? departmentSortOrderOf(production, first->departmentUUID()) : 0,
        second ? departmentSortOrderOf(production, second->departmentUUID()) : 0);
}

int compareElementTitles(Production& production, const StripDepartmentElement& receiver,
                         const StripDepartmentElement& other) {
    return compareCaseInsensitive(elementTitleOf(production, receiver.elementUUID()),
                                  elementTitleOf(production, other.elementUUID()));
}

// The scene whose own breakdown holds the row; none for a strip's row.
ScenePtr sceneOf(Production& production, const StripDepartmentElement& row) {
    const auto section = sectionOf(production, row);
    // A section's StripUUID holds either a strip's key or a scene's key, and the record type asked
    // for tells them apart: with a strip's key the lookup finds no scene.
    return section ? getRecordForUUID<Scene>(production, section->stripUUID()) : nullptr;
}

// Scenes reach their episode through the script revision; a gap at either step gives 0, which
// places the scene with episodes of sort order 0.
qint64 episodeSortOrderOf(Production& production, const Scene& scene) {
    const auto revision = getRecordForUUID<ScriptRevision>(production, scene.scriptRevisionUUID());
    const auto episode =
        revision ? getRecordForUUID<Episode>(production, revision->episodeUUID()) : nullptr;
    return episode ? episode->sortOrder() : 0;
}

}  // namespace

int sortByElementTitleStripDepartment(Production& production,
                                      const StripDepartmentElement& receiver,
                                      const StripDepartmentElement& other) {
    // Departments are looked up when the titles tie. Example: "Lamp" in a department of sort order
    // 2 and "lamp" in one of 5 tie on title, so the row of department 2 comes first.
    const int titles = compareElementTitles(production, receiver, other);
    return titles != 0 ? titles : compareDepartments(production, receiver, other);
}

int sortByStripDepartmentElementTitle(Production& production,
                                      const StripDepartmentElement& receiver,
                                      const StripDepartmentElement& other) {
    const int departments = compareDepartments(production, receiver, other);
    return departments != 0 ? departments : compareElementTitles(production, receiver, other);
}

int sortByStripPhaseScheduledDateTitle(Production& production,
                                       const StripDepartmentElement& receiver,
                                       const StripDepartmentElement& other) {
    const auto first = sectionOf(production, receiver);
    const auto second = sectionOf(production, other);
    const auto firstStrip =
        first ? getRecordForUUID<Strip>(production, first->stripUUID()) : nullptr;
    const auto secondStrip =
        second ? getRecordForUUID<Strip>(production, second->stripUUID()) : nullptr;
    // The three outcomes mirror each other when the rows are swapped: strip against none gives 1,
    // none against strip gives -1, none against none gives 0. Past this point both strips can be
    // dereferenced.
    if (!firstStrip || !secondStrip) {
        return firstStrip ? 1 : (secondStrip ? -1 : 0);
    }
    return sortByPhaseScheduledDateTitle(production, *firstStrip, *secondStrip);
}

int sortForSceneBreakdown(Production& production, const StripDepartmentElement& receiver,
                          const StripDepartmentElement& other) {
    const bool receiverHasCharacter = !receiver.characterUUID().isEmpty();
    const bool otherHasCharacter = !other.characterUUID().isEmpty();
    // Once this test is passed, either both rows name a character or neither does, so checking the
    // receiver alone is enough below.
    if (receiverHasCharacter != otherHasCharacter) {
        return receiverHasCharacter ? 1 : -1;
    }
    if (receiverHasCharacter) {
        const auto first = getRecordForUUID<Character>(production, receiver.characterUUID());
        const auto second = getRecordForUUID<Character>(production, other.characterUUID());
        // Two characters that tie, or two keys that both find no record, fall through to the
        // department and title order.
        if (first && second) {
            const int characters = sortByTypeCharacterNumber(*first, *second);
            if (characters != 0) {
                return characters;
            }
        } else if (first || second) {
            // One key found no character: that row goes first, on the same side as the rows that
            // name none.
            return first ? 1 : -1;
        }
    }
    return sortByStripDepartmentElementTitle(production, receiver, other);
}

int sortElementByDepartmentEpisodeScene(Production& production,
                                        const StripDepartmentElement& receiver,
                                        const StripDepartmentElement& other) {
    // Title and department come first here, whatever the function's name suggests; episode and
    // scene separate rows of the same element title and department order.
    const int byTitleAndDepartment = sortByElementTitleStripDepartment(production, receiver, other);
    if (byTitleAndDepartment != 0) {
        return byTitleAndDepartment;
    }
    const auto first = sceneOf(production, receiver);
    const auto second = sceneOf(production, other);
    // One side without a scene is enough for a tie, so a strip's row and a scene's row with equal
    // title and department order are left unordered.
    if (!first || !second) {
        return 0;
    }
    // Example: scene 9 of the episode with sort order 1 comes before scene 2 of the episode with
    // sort order 2, since scenes are compared within equal episode orders.
    const int episodes = compareIntegers(episodeSortOrderOf(production, *first),
                                         episodeSortOrderOf(production, *second));
    return episodes != 0 ? episodes : sortBySortOrder(*first, *second);
}

}  // namespace kestrin
