// The master twins of the departments editor's production writes: the master department and
// title that share a production record's key, or stand in for it by title, kept in step with it.
// The twin lives in the master file and is written after the production's own write.

#pragma once

#include "kestrin/core/master_data.h"
#include "kestrin/core/production.h"
#include "kestrin/records/department.h"
#include "kestrin/records/department_participant_title.h"
#include "kestrin/records/master_department.h"

#include <QString>

namespace kestrin {

// Back-of-call-sheet columns a department fills; 0 is none.
inline bool isBackOfCallSheetColumn(qint64 column) {
    return column == 2 || column == 3;
}

// The first live master department whose title equals `title` ignoring case; none when there is
// none or it can't be read.
MasterDepartmentPtr liveMasterDepartmentForTitle(MasterData& masterData, const QString& title);

// A new production department's twin: a live master department of its title stands in unchanged;
// else a new one of the user under the department's key takes its title, marker, call-time rule,
// wrap rule and column (not its walkie channel) after the highest order. The other master
// departments holding the twin's column then give it up. Gives whether every write was made.
bool addMasterTwinOfDepartment(MasterData& masterData, const Department& department,
                               const QString& tarvoSystemUserUUID);
// An edited production department's twin of its key, when there is one, takes its title, marker,
// walkie channel, call-time rule, wrap rule and column, and the other master departments holding
// that column give it up; with no twin nothing is written, as an edit in one production would
// otherwise strip the column from every master department holding it, losing a setting of the
// user's master list that nothing replaces. Gives whether every write was made.
bool updateMasterTwinOfDepartment(MasterData& masterData, const Department& department);

// A new production title's twin under its key in the live master department titled
// `departmentTitle` (ignoring case), unless that department has a live title of that name or
// there is no such department. Gives whether every write was made.
bool addMasterTwinOfDepartmentTitle(MasterData& masterData, const DepartmentParticipantTitle& title,
                                    const QString& departmentTitle);
// An edited production title's twin of its key, when there is one, takes its title, flags and
// call-time and wrap rules.
bool updateMasterTwinOfDepartmentTitle(MasterData& masterData,
                                       const DepartmentParticipantTitle& title);

// A department ticked on a production strip type, with the box: the master type of the type's key,
// when there is a live one, gets a link (no place yet) to the live master department of the
// department's title, made for the user when there is none, unless it has such a link already.
// With no master type nothing is written. Gives whether every write was made.
bool addMasterTwinOfTypeDepartment(MasterData& masterData, const QString& departmentGroupUUID,
                                   const QString& departmentTitle,
                                   const QString& tarvoSystemUserUUID);
// A department unticked on a production strip type, with the box: the first link of the live master
// type of the type's title to the master department of the department's title is deleted.
bool removeMasterTwinOfTypeDepartment(MasterData& masterData, const QString& typeTitle,
                                      const QString& departmentTitle);

// A production strip type's departments reordered, with the box: the live master type of the
// type's title (ignoring case; made for the user when there is none) takes, for each of the type's
// live links in their order, that link's order on its link to the live master department of the
// link department's title, which is made for the user after the highest order when there is none;
// a missing link is made. The master type's links to other departments keep their orders. One unit
// of work; gives whether every write was made (true when the type has nothing to mirror).
bool reorderMasterTwinOfTypeDepartments(Production& production, MasterData& masterData,
                                        const QString& departmentGroupUUID,
                                        const QString& tarvoSystemUserUUID);

}  // namespace kestrin
