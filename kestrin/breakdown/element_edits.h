// The elements window's writes of one element: its description, a new element of the user, and its
// default departments switched on or off. Each runs in the caller's unit of work: a record it
// changes is touched first, so a rollback puts it back as the file holds it.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/element.h"
#include "kestrin/records/element_department.h"
#include "kestrin/records/participant.h"

#include <QString>

namespace kestrin {

// Writes what the element holds unsaved (nothing when it is clean).
bool saveElement(UnitOfWork& work, const ElementPtr& element);
bool setElementDescription(UnitOfWork& work, const ElementPtr& element, const QString& description);

// A new element of the production owned by the user, in the user's department unless the user
// owns the file; null when the insert failed. It joins the cache once the caller has committed
// (addInsertedRecord).
ElementPtr addElement(Production& production, const Participant& user, UnitOfWork& work);

// The element's new default department; null when the insert failed. It joins the cache once the
// caller has committed.
ElementDepartmentPtr addElementDefaultDepartment(UnitOfWork& work, const QString& elementUUID,
                                                 const QString& departmentUUID);
// Takes a default department off its element.
bool removeElementDefaultDepartment(UnitOfWork& work, const ElementDepartmentPtr& link);

}  // namespace kestrin
