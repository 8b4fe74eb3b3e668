#include "kestrin/strips/strip_type_strip_updates.h"

#include "kestrin/core/finder_text.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/crew/department_group_repository.h"
#include "kestrin/crew/department_lookups.h"
#include "kestrin/records/department_group_department.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_department.h"
#include "kestrin/strips/strip_department_repository.h"
#include "kestrin/strips/strip_repository.h"

#include <QHash>

namespace kestrin {

namespace {

// The live departments of the type's live strips, read at once.
const FinderText kSectionsOfStripsOfType(
    "SELECT d.StripDepartmentUUID FROM tblStripDepartment d JOIN tblStrip s ON s.StripUUID = "
    "d.StripUUID WHERE s.DepartmentGroupUUID = ? AND s.DeletedFlag = 0 AND d.DeletedFlag = 0");

}  // namespace

qint64 updateStripsForDepartmentGroupUUID(Production& production,
                                          const QString& departmentGroupUUID) {
    RetainedRecords<DepartmentGroupDepartment> links(production);
    retainDepartmentGroupDepartmentsForDepartmentGroupUUID(production, links.list(),
                                                           departmentGroupUUID);
    QHash<QString, qint64> linkOrders;
    for (const auto& link : links) {
        linkOrders.insert(link->departmentUUID(), link->sortOrder());
    }
    RetainedRecords<Strip> strips(production);
    retainStripsForDepartmentGroupUUID(production, strips.list(), departmentGroupUUID);
    RetainedRecords<StripDepartment> sections(production);
    sections.retain(Query(kSectionsOfStripsOfType, {departmentGroupUUID}));
    QHash<QString, RecordList<StripDepartment>> byStrip;
    for (const auto& section : sections) {
        byStrip[section->stripUUID()].push_back(section);
    }

    qint64 counter = maxDepartmentSortOrder(production);
    UnitOfWork work(production);
    for (const auto& strip : strips) {
        RecordList<StripDepartment>& own = byStrip[strip->stripUUID()];
        sortWithComparison(own, &sortBySortOrder);
        for (const auto& section : own) {
            const auto linked = linkOrders.constFind(section->departmentUUID());
            work.touch(section);
            section->setSortOrder(linked != linkOrders.constEnd() ? *linked : ++counter);
            if (!work.save(section)) {
                work.rollback();
                return -1;
            }
        }
        work.postAfterCommit(QLatin1String(TRStripTypeDepartmentSortOrderChangeNotification),
                             strip);
    }
    if (!work.commit()) {
        return -1;
    }
    return static_cast<qint64>(strips.size());
}

}  // namespace kestrin
