// Writes of a strip's breakdown and of an element's place in it: sections added or removed, one
// strip's breakdown copied onto another, a character taken off a strip, an extra written to or
// taken off a strip, an element row edited with its element, an element renamed, elements linked,
// and an element's default department carried onto the strips that hold it. Each runs in the
// caller's unit of work; the notifications follow its commit.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/element.h"
#include "kestrin/records/element_link.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_character.h"
#include "kestrin/records/strip_department.h"
#include "kestrin/records/strip_department_element.h"
#include "kestrin/records/strip_extra.h"
#include "kestrin/strips/element_rows_seen.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace kestrin {

// Who books an element row: the participant, and the department of a user who is not the file
// owner (empty for the file owner).
struct BookingStamps {
    QString participantUUID;
    QString ownerDepartment;
};

// The strip's live section of the department, inserted with the next sort order when it has none;
// none when the insert failed.
StripDepartmentPtr stripDepartmentOrNew(Production& production, const QString& stripUUID,
                                        const QString& departmentUUID, UnitOfWork& work);
// Inserts one element row into the section; gives whether it was written.
bool bookElementOnSection(Production& production, const QString& stripDepartmentUUID,
                          const QString& elementUUID, const QString& notes,
                          const QString& characterUUID, const BookingStamps& stamps,
                          UnitOfWork& work);

// The element rows of the strip's section that the user sees (elementRowsSeen). Retained for the
// caller.
void retainVisibleStripDepartmentElements(Production& production,
                                          RecordList<StripDepartmentElement>& list,
                                          const Strip& strip, const QString& stripDepartmentUUID,
                                          const Participant* user);
// The same rule for every section of the strip at once, one or two queries: the rows grouped by
// section, in each section the shared rows before those of the user's department. Retained for
// the caller.
void retainVisibleStripDepartmentElementsOfStrip(Production& production,
                                                 RecordList<StripDepartmentElement>& list,
                                                 const Strip& strip, const Participant* user);

// Adds a section of each department to the strip, numbered on from `lastSortOrder`. Announces the
// strip and its sections.
bool addStripDepartments(Production& production, const StripPtr& strip,
                         const QStringList& departmentUUIDs, qint64 lastSortOrder,
                         UnitOfWork& work);
// Copies the element rows of the source strip that the user sees onto the target strip, into the
// target's section of each department (made with the source's sort order when missing), skipping
// an element the section holds already; the copies are the user's, each owned by the department
// its source row is owned by (none for a shared row).
bool copyStripBreakdown(Production& production, const Strip& target, const Strip& source,
                        const Participant& user, UnitOfWork& work);
// Takes the character row off the strip with the strip's element rows of that character, under
// one delete group; all leave their caches. Announces the character's strips and the strip.
bool removeCharacterFromStrip(Production& production, const StripPtr& strip,
                              const StripCharacterPtr& stripCharacter, UnitOfWork& work);

// Deletes the strip's section with its crew bookings, element rows, additional crew and notes,
// under one delete group. Announces the strip and its sections.
bool removeStripDepartment(Production& production, const StripPtr& strip,
                           const StripDepartmentPtr& section, UnitOfWork& work);
// Writes the strip's extra as the user gave it: a new one (no key yet) is inserted on the strip, an
// edited one saved. Announces the strip and the extras' roles.
bool saveStripExtra(Production& production, const StripPtr& strip, const StripExtraPtr& extra,
                    UnitOfWork& work);
// Deletes the strip's extra row and, when no placed strip needs its extra type any more, the
// actors booked as that type on shoot days. Announces the strip and the extras' roles.
bool removeStripExtra(Production& production, const StripPtr& strip, const StripExtraPtr& extra,
                      UnitOfWork& work);

// An element row's edit: its notes and, when given, its character; the element's title and
// description when the user may edit the element.
struct StripElementEdit {
    std::optional<QString> title;
    QString description;
    QString notes;
    std::optional<QString> characterUUID;
};
bool editStripElement(Production& production, const StripDepartmentElementPtr& row,
                      const StripElementEdit& edit, UnitOfWork& work);

// Gives the element the title (with whatever else it holds unsaved). Announces the element's
// title.
bool renameElement(Production& production, const ElementPtr& element, const QString& title,
                   UnitOfWork& work);

// Links each element to the element `fromElementUUID`; `made` gets the new links, which join the
// cache once the caller has committed (addInsertedRecord).
bool linkElements(Production& production, const QString& fromElementUUID,
                  const RecordList<Element>& elements, RecordList<ElementLink>& made,
                  UnitOfWork& work);
// An element given a default department: it is booked in that department's section (made when
// missing) of every strip that holds the element and lacks such a row; the rows are the user's.
bool addElementToDepartmentOnStrips(Production& production, const QString& elementUUID,
                                    const QString& departmentUUID, const Participant& user,
                                    UnitOfWork& work);
// An element's default department taken away: its rows in that department's sections go, under
// one delete group, and leave their caches.
bool removeElementFromDepartmentOnStrips(Production& production, const QString& elementUUID,
                                         const QString& departmentUUID, UnitOfWork& work);

}  // namespace kestrin
