/*
 * Puts single-record writes on the caller's unit of work: changes through writeRecordChange, new
 * records through insert, removals through softDeleteOne. Nothing here commits, so a true or
 * non-null result is final only once the caller's own commit has succeeded.
 */
#include "kestrin/breakdown/element_edits.h"

#include "kestrin/core/record_change.h"

namespace kestrin {

bool saveElement(UnitOfWork& work, const ElementPtr& element) {
    // The empty change adds nothing; what gets written is what setters changed on the element
    // before this call.
    return writeRecordChange(work, element, [](Element&) {});
}

bool setElementDescription(UnitOfWork& work, const ElementPtr& element,
                           const QString& description) {
    return writeRecordChange(work, element,
                             [&](Element& record) { record.setDescription(description); });
}

ElementPtr addElement(Production& production, const Participant& user, UnitOfWork& work) {
    auto element = std::make_shared<Element>();
    element->setProductionUUID(production.productionUUID());
    element->setElementOwnerUUID(user.participantUUID());
    // The element repository's finders read an empty DepartmentUUID as global, so an element made
    // by the file's owner is offered to all departments, one made by another user to that user's
    // department.
    if (user.fileOwnerFlag() == 0) {
        element->setDepartmentUUID(user.departmentUUID());
    }
    return work.insert(element) ? element : nullptr;
}

ElementDepartmentPtr addElementDefaultDepartment(UnitOfWork& work, const QString& elementUUID,
                                                 const QString& departmentUUID) {
    auto link = std::make_shared<ElementDepartment>();
    link->setElementUUID(elementUUID);
    link->setDepartmentUUID(departmentUUID);
    return work.insert(link) ? link : nullptr;
}

bool removeElementDefaultDepartment(UnitOfWork& work, const ElementDepartmentPtr& link) {
    return softDeleteOne(work, link);
}

}  // namespace kestrin
