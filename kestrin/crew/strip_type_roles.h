// The unit roles of a strip type (a department group): the role records naming the codes a crew
// member must hold to be attached to the type's strips, none meaning every member. The strip
// types editor shows codes 1 to 5 as boxes; a stored code 6 has no box and is kept.

#pragma once

#include "kestrin/core/master_data.h"
#include "kestrin/core/production.h"

#include <QList>
#include <QString>

namespace kestrin {

// The codes the editor shows as boxes.
inline constexpr qint64 kFirstStripTypeRoleBox = 1;
inline constexpr qint64 kLastStripTypeRoleBox = 5;

// The codes of the type's live role records, each once, ascending.
QList<qint64> departmentGroupRoleTypes(Production& production, const QString& departmentGroupUUID);
QList<qint64> masterDepartmentGroupRoleTypes(MasterData& masterData,
                                             const QString& masterDepartmentGroupUUID);

// Writes the boxes in one unit of work: with `participant` every role record of the type goes;
// else each record of a code from 1 to 5 not in `ticked` goes and each ticked code without a record
// gets one. Records of other codes stay.
bool setDepartmentGroupRoles(Production& production, const QString& departmentGroupUUID,
                             const QList<qint64>& ticked, bool participant);
bool setMasterDepartmentGroupRoles(MasterData& masterData, const QString& masterDepartmentGroupUUID,
                                   const QList<qint64>& ticked, bool participant);

// The master type of the production type's key, when there is one, takes the production type's
// role records in place of its own. True when there is none.
bool copyDepartmentGroupRolesToMasterTwin(Production& production, MasterData& masterData,
                                          const QString& departmentGroupUUID);

}  // namespace kestrin
