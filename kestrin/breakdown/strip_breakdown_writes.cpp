// Breakdown writes over several rows, as writes of one unit of work.

#include "kestrin/breakdown/strip_breakdown_writes.h"

#include "kestrin/breakdown/breakdown_changes.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/strips/strip_changes.h"
#include "kestrin/strips/strip_department_element_repository.h"
#include "kestrin/strips/strip_department_repository.h"
#include "kestrin/strips/strip_extra_repository.h"
#include "kestrin/strips/strip_repository.h"

#include <algorithm>

namespace kestrin {

namespace {

// Soft-deletes each record under the group and drops it from the cache; the list ends empty.
template <class R>
bool deleteAll(RetainedRecords<R>& records, const QString& group, UnitOfWork& work) {
    // Stops at the first failure with the earlier records already deleted in the unit and the list
    // not yet released. The caller must pass the false on and not carry on with a half-done group.
    for (const auto& record : records) {
        if (!work.softDelete(record, group)) {
            return false;
        }
    }
    // Released only after the whole loop, since the loop still walks the list. An empty list comes
    // straight here and counts as success.
    records.release(true);
    return true;
}

}  // namespace

// Looks for the strip's section of the department before making one, which keeps a strip to one
// section per department. Null means that the insert failed, so callers must test the result
// before taking its key.
StripDepartmentPtr stripDepartmentOrNew(Production& production, const QString& stripUUID,
                                        const QString& departmentUUID, UnitOfWork& work) {
    if (auto section = getStripDepartmentForStripUUIDForDepartmentUUID(production, stripUUID,
                                                                       departmentUUID)) {
        return section;
    }
    auto section = std::make_shared<StripDepartment>();
    section->setStripUUID(stripUUID);
    section->setDepartmentUUID(departmentUUID);
    // A new section goes last: when the strip's highest sort order is 4, it gets 5.
    section->setSortOrder(maxStripDepartmentSortOrderForStripUUID(production, stripUUID) + 1);
    return work.insert(section) ? section : nullptr;
}

// Always inserts, without looking for a booking of the element that is already there;
// copyStripBreakdown and addElementToDepartmentOnStrips make that test before they call. The
// stamps carry two separate things: the participant who owns the row, and the department it is
// private to, where an empty department makes the row shared.
bool bookElementOnSection(Production& /*production*/, const QString& stripDepartmentUUID,
                          const QString& elementUUID, const QString& notes,
                          const QString& characterUUID, const BookingStamps& stamps,
                          UnitOfWork& work) {
    auto row = std::make_shared<StripDepartmentElement>();
    row->setStripDepartmentUUID(stripDepartmentUUID);
    row->setElementUUID(elementUUID);
    row->setNotes(notes);
    row->setCharacterUUID(characterUUID);
    row->setStripDepartmentElementOwnerUUID(stamps.participantUUID);
    row->setDepartmentUUID(stamps.ownerDepartment);
    return work.insert(row);
}

// elementRowsSeen decides what the user may see, and this turns the answer into finders: one for
// all rows, one or two for shared and own rows, and none for any other answer, which leaves the
// list as it was.
void retainVisibleStripDepartmentElements(Production& production,
                                          RecordList<StripDepartmentElement>& list,
                                          const Strip& strip, const QString& stripDepartmentUUID,
                                          const Participant* user) {
    const ElementRowsSeen seen = elementRowsSeen(strip, user);
    if (seen.rows == ElementRowsSeen::Rows::All) {
        retainStripDepartmentElementsForStripDepartmentUUID(production, list, stripDepartmentUUID);
    }
    if (seen.rows != ElementRowsSeen::Rows::SharedThenOwn) {
        return;
    }
    // The empty department selects the shared rows. They are fetched first, so they stand before
    // the department's own.
    retainStripDepartmentElementsForStripDepartmentUUIDOwnedByDepartmentUUID(
        production, list, stripDepartmentUUID, QString());
    // Without this test a user with no department would run the shared look-up a second time, as
    // the empty text means shared rows.
    if (!seen.ownDepartmentUUID.isEmpty()) {
        retainStripDepartmentElementsForStripDepartmentUUIDOwnedByDepartmentUUID(
            production, list, stripDepartmentUUID, seen.ownDepartmentUUID);
    }
}

// Applies the same visibility rule to all sections of the strip at once, saving a look-up per
// section. With shared and own rows the two finders run one after the other over the whole strip,
// so one section's own rows do not directly follow its shared rows; a caller has to group by
// section itself.
void retainVisibleStripDepartmentElementsOfStrip(Production& production,
                                                 RecordList<StripDepartmentElement>& list,
                                                 const Strip& strip, const Participant* user) {
    const ElementRowsSeen seen = elementRowsSeen(strip, user);
    if (seen.rows == ElementRowsSeen::Rows::All) {
        retainStripDepartmentElementsForStripUUIDBySection(production, list, strip.stripUUID());
    }
    if (seen.rows != ElementRowsSeen::Rows::SharedThenOwn) {
        return;
    }
    retainStripDepartmentElementsForStripUUIDBySectionOwnedByDepartmentUUID(
        production, list, strip.stripUUID(), QString());
    if (!seen.ownDepartmentUUID.isEmpty()) {
        retainStripDepartmentElementsForStripUUIDBySectionOwnedByDepartmentUUID(
            production, list, strip.stripUUID(), seen.ownDepartmentUUID);
    }
}

bool addStripDepartments(Production& /*production*/, const StripPtr& strip,
                         const QStringList& departmentUUIDs, qint64 lastSortOrder,
                         UnitOfWork& work) {
    // Nothing to add is treated as a failure of the unit, not as an empty success, so a caller
    // should not come here with an empty list.
    if (!strip || departmentUUIDs.isEmpty()) {
        return work.check(false);
    }
    for (const QString& departmentUUID : departmentUUIDs) {
        auto section = std::make_shared<StripDepartment>();
        section->setStripUUID(strip->stripUUID());
        section->setDepartmentUUID(departmentUUID);
        // Raised before use, so the argument is the highest order already taken: with 3 and two
        // departments the sections get 4 and 5, in the order of the list.
        section->setSortOrder(++lastSortOrder);
        if (!work.insert(section)) {
            return false;
        }
    }
    work.emitAfterCommit(&StripChanges::stripChanged, strip->stripUUID());
    work.emitAfterCommit(&BreakdownChanges::stripDepartmentsChanged, QString());
    return true;
}

// Merges the source's visible bookings into the target, section by section, matching sections by
// department because their keys differ between strips. Nothing on the target is removed or
// overwritten. No change signal is queued here, so telling the views is left to the caller.
bool copyStripBreakdown(Production& production, const Strip& target, const Strip& source,
                        const Participant& user, UnitOfWork& work) {
    RetainedRecords<StripDepartment> sources(production);
    retainStripDepartmentsForStripUUID(production, sources.list(), source.stripUUID());
    RetainedRecords<StripDepartment> targets(production);
    retainStripDepartmentsForStripUUID(production, targets.list(), target.stripUUID());
    // A plain list beside the retained one: sections made below are added here for later matching,
    // while `targets` gives back only the uses it took itself.
    RecordList<StripDepartment> sections(targets.list().begin(), targets.list().end());
    for (const auto& from : sources.list()) {
        // Only the rows the user sees: copying every row whatever its department would put
        // other departments' own rows, which the user has no right to read, on this strip.
        RetainedRecords<StripDepartmentElement> rows(production);
        retainVisibleStripDepartmentElements(production, rows.list(), source, from->key(), &user);
        // A source section in which the user sees no row is passed over, so the target gets no
        // empty section that would reveal it.
        if (rows.list().empty()) {
            continue;
        }
        const auto found = std::find_if(sections.begin(), sections.end(), [&](const auto& section) {
            return section->departmentUUID() == from->departmentUUID();
        });
        StripDepartmentPtr section = found == sections.end() ? nullptr : *found;
        // Stays empty for a section made just below, so that every visible row is copied into it.
        RetainedRecords<StripDepartmentElement> present(production);
        if (section) {
            retainStripDepartmentElementsForStripDepartmentUUID(production, present.list(),
                                                                section->key());
        } else {
            section = std::make_shared<StripDepartment>();
            section->setStripUUID(target.stripUUID());
            section->setDepartmentUUID(from->departmentUUID());
            // Keeps the place the section has on the source strip, unlike stripDepartmentOrNew,
            // which puts a new section last.
            section->setSortOrder(from->sortOrder());
            if (!work.insert(section)) {
                return false;
            }
            // A second source of the department adds to this section. Two sections of one
            // department store wrong rows: the writes that find a strip's section of a department
            // take one of them, so adding an element held in the other books it twice, and
            // removing a character's or set's element leaves its booking there.
            sections.push_back(section);
        }
        for (const auto& row : rows.list()) {
            // Compares the element alone: a booking of it for one character also stops a copy for
            // another. `present` does not grow within this loop, so when the target lacks an
            // element that the source section books for two characters, both rows are copied.
            const bool held = std::any_of(
                present.list().begin(), present.list().end(),
                [&](const auto& other) { return other->elementUUID() == row->elementUUID(); });
            // A copy is the user's; a shared row's copy is shared (no department). A row private
            // to the user's department stays private to it: copied as shared it would show that
            // department's row to every other department.
            const BookingStamps stamps{user.participantUUID(), row->departmentUUID()};
            if (!held && !bookElementOnSection(production, section->key(), row->elementUUID(),
                                               row->notes(), row->characterUUID(), stamps, work)) {
                return false;
            }
        }
    }
    return true;
}

// Takes the character off the strip together with the strip's bookings made for that character, in
// whichever section they stand. Bookings of the same elements for other characters, or for none,
// stay.
bool removeCharacterFromStrip(Production& production, const StripPtr& strip,
                              const StripCharacterPtr& stripCharacter, UnitOfWork& work) {
    if (!strip || !stripCharacter) {
        return work.check(false);
    }
    const QString characterUUID = stripCharacter->characterUUID();
    // One fresh group is shared by the character's row and its bookings, marking them as a single
    // deletion.
    const QString group = stringWithUUID();
    if (!work.softDelete(stripCharacter, group)) {
        return false;
    }
    RetainedRecords<StripDepartmentElement> tied(production);
    {
        RetainedRecords<StripDepartmentElement> all(production);
        retainStripDepartmentElementsForStripUUID(production, all.list(), strip->stripUUID());
        for (const auto& element : all.list()) {
            if (element->characterUUID() == characterUUID) {
                tied.list().push_back(element);
                // Both lists give back a use of each record they hold, but only `all` took one.
                // The extra use keeps the record held when `all` ends with this block, until
                // deleteAll releases `tied`.
                element->setUserCount(element->userCount() + 1);
            }
        }
    }
    if (!deleteAll(tied, group, work)) {
        return false;
    }
    work.emitAfterCommit(&StripChanges::characterStripsChanged, characterUUID);
    work.emitAfterCommit(&StripChanges::stripChanged, strip->stripUUID());
    return true;
}

bool removeStripDepartment(Production& production, const StripPtr& strip,
                           const StripDepartmentPtr& section, UnitOfWork& work) {
    // The null tests come first, as section->key() is evaluated in the same condition. The
    // repository's delete runs outside the unit's own softDelete, so its result and the section
    // are handed to check; a false result fails the unit.
    if (!strip || !section ||
        !work.check(
            deleteStripDepartmentforUUIDWithDeleteGroupUUID(production, section->key(), QString()),
            {section})) {
        return work.check(false);
    }
    work.emitAfterCommit(&StripChanges::stripChanged, strip->stripUUID());
    work.emitAfterCommit(&BreakdownChanges::stripDepartmentsChanged, strip->stripUUID());
    return true;
}

bool saveStripExtra(Production& /*production*/, const StripPtr& strip, const StripExtraPtr& extra,
                    UnitOfWork& work) {
    if (!strip || !extra) {
        return work.check(false);
    }
    // An empty key marks an extra that was never stored: it is tied to the strip and inserted. One
    // with a key is saved as it stands, and its strip is not changed.
    if (extra->key().isEmpty()) {
        extra->setStripUUID(strip->stripUUID());
        if (!work.insert(extra)) {
            return false;
        }
    } else if (!work.save(extra)) {
        return false;
    }
    work.emitAfterCommit(&StripChanges::stripChanged, strip->stripUUID());
    work.emitAfterCommit(&StripChanges::extrasRolesChanged);
    return true;
}

bool removeStripExtra(Production& production, const StripPtr& strip, const StripExtraPtr& extra,
                      UnitOfWork& work) {
    // The dereference of `extra` relies on the null tests to its left, so their order must stay.
    if (!strip || !extra || !work.check(deleteStripExtra(production, *extra), {extra})) {
        return work.check(false);
    }
    work.emitAfterCommit(&StripChanges::stripChanged, strip->stripUUID());
    work.emitAfterCommit(&StripChanges::extrasRolesChanged);
    return true;
}

// Bookings refer to the element by UUID, so the new title shows wherever the element is booked,
// not on one strip only.
bool renameElement(Production& /*production*/, const ElementPtr& element, const QString& title,
                   UnitOfWork& work) {
    if (!element) {
        return work.check(false);
    }
    // The unit is told of the record before the first setter runs, so the change is under its care
    // even when the save then fails. editStripElement keeps the same order.
    work.touch(element);
    element->setTitle(title);
    if (!work.save(element)) {
        return false;
    }
    work.emitAfterCommit(&BreakdownChanges::elementTitleChanged, element->elementUUID());
    return true;
}

// Edits up to two records: the element itself, which other bookings may share, and this one
// booking row. Notes and character belong to the row, title and description to the element.
bool editStripElement(Production& production, const StripDepartmentElementPtr& row,
                      const StripElementEdit& edit, UnitOfWork& work) {
    if (!row) {
        return work.check(false);
    }
    // The description travels with the title: without a title in the edit, a changed description
    // is not written. If the element can't be found, this part is passed over and the row is still
    // saved.
    if (edit.title) {
        if (const auto element = retainRecordForUUID<Element>(production, row->elementUUID())) {
            // Takes charge of the use that retainRecordForUUID gave, so it is given back on the
            // early return as well as at the end of the block.
            RetainedRecords<Element> held(production, RecordList<Element>{element});
            work.touch(element);
            element->setTitle(*edit.title);
            element->setDescription(edit.description);
            if (!work.save(element)) {
                return false;
            }
        }
    }
    work.touch(row);
    row->setNotes(edit.notes);
    // No value keeps the row's character; a value that is the empty text clears it.
    if (edit.characterUUID) {
        row->setCharacterUUID(*edit.characterUUID);
    }
    return work.save(row);
}

// Makes one link per element, all pointing from the given element to the others; no link back is
// made and links already there are not looked for.
bool linkElements(Production& /*production*/, const QString& fromElementUUID,
                  const RecordList<Element>& elements, RecordList<ElementLink>& made,
                  UnitOfWork& work) {
    for (const auto& element : elements) {
        auto link = std::make_shared<ElementLink>();
        link->setLinkedFromElementUUID(fromElementUUID);
        link->setLinkedElementUUID(element->elementUUID());
        if (!work.insert(link)) {
            // On failure the caller gets no links at all, since those inserted before belong to a
            // unit that has failed. This also empties whatever the list held before the call.
            made.clear();
            return false;
        }
        made.push_back(link);
    }
    // With no elements the loop does nothing, and the answer is whether the unit was still good
    // beforehand.
    return work.ok();
}

// Starts from the strips that already carry the element and gives each a booking in the department
// where it has none. With the element on strips A, B and C and the department's booking only on A,
// B and C get one each.
bool addElementToDepartmentOnStrips(Production& production, const QString& elementUUID,
                                    const QString& departmentUUID, const Participant& user,
                                    UnitOfWork& work) {
    // Rows added by a file owner are shared; those of anyone else are private to the user's own
    // department.
    const BookingStamps stamps{user.participantUUID(),
                               user.fileOwnerFlag() == 0 ? user.departmentUUID() : QString()};
    RetainedRecords<Strip> strips(production);
    retainStripsForElementUUID(production, strips.list(), elementUUID);
    for (const auto& strip : strips.list()) {
        RetainedRecords<StripDepartmentElement> held(production);
        retainStripDepartmentElementsForStripUUIDForDepartmentUUIDForElementUUID(
            production, held.list(), strip->stripUUID(), departmentUUID, elementUUID);
        if (!held.list().empty()) {
            continue;
        }
        // Reuses the strip's section when there is one. The test above must come first, or a strip
        // could gain a second booking.
        const auto section =
            stripDepartmentOrNew(production, strip->stripUUID(), departmentUUID, work);
        if (!section || !bookElementOnSection(production, section->key(), elementUUID, QString(),
                                              QString(), stamps, work)) {
            return false;
        }
    }
    return work.ok();
}

// Deletes the element's bookings in the department over all strips as one group. The sections
// stay, even when this empties them, and finding no booking counts as success.
bool removeElementFromDepartmentOnStrips(Production& production, const QString& elementUUID,
                                         const QString& departmentUUID, UnitOfWork& work) {
    RetainedRecords<StripDepartmentElement> rows(production);
    retainStripDepartmentElementsForDepartmentUUIDForElementUUID(production, rows.list(),
                                                                 departmentUUID, elementUUID);
    return deleteAll(rows, stringWithUUID(), work);
}

}  // namespace kestrin
