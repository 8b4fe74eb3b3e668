// The new-strip sheet's rules.

#include "app/strip_editor/add_strip_form.h"

#include "app/strip_editor/tr.h"
#include "kestrin/calendar/unit_role_queries.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/string_utilities.h"
#include "kestrin/crew/department_group_repository.h"
#include "kestrin/records/department_group_department.h"
#include "kestrin/strips/strip_scene_repository.h"

#include <QCoreApplication>

namespace tarvo {

QString proposedStripTitle(kestrin::Production& production, const kestrin::Scene& scene,
                           const kestrin::Participant& user) {
    if (user.fileOwnerFlag() != 1) {
        return scene.sceneNumber();
    }
    const qint64 strips = kestrin::totalStripsForSceneUUID(production, scene.sceneUUID());
    return strips >= 1 ? QStringLiteral("%1 pt%2").arg(scene.sceneNumber()).arg(strips + 1)
                       : scene.sceneNumber();
}

qint64 minutesOfFields(const QString& hours, const QString& minutes) {
    return kestrin::longLongValue(hours) * 60 + kestrin::longLongValue(minutes);
}

TimeFields timeFieldsForMinutes(qint64 minutes) {
    return {kestrin::stringWithHours(minutes), kestrin::stringWithMinutes(minutes)};
}

TimeFields eighthsFields(const QString& eighthsText) {
    const qint64 eighths = kestrin::longLongValue(eighthsText);
    return {QString::number(eighths), kestrin::stringWithPages(eighths)};
}

bool userMayApplyToEveryone(kestrin::Production& production, const kestrin::Participant& user) {
    return user.fileOwnerFlag() == 1 || kestrin::participantUUIDIsScheduleOwnerForUnitUUID(
                                            production, user.participantUUID(), QString());
}

kestrin::RecordList<kestrin::Department> appliesToChoices(kestrin::Production& production,
                                                          const QString& departmentGroupUUID,
                                                          bool everyone) {
    kestrin::RecordList<kestrin::Department> departments;
    if (!departmentGroupUUID.isEmpty()) {
        kestrin::RetainedRecords<kestrin::DepartmentGroupDepartment> links(production);
        kestrin::retainDepartmentGroupDepartmentsForDepartmentGroupUUID(production, links.list(),
                                                                        departmentGroupUUID);
        for (const auto& link : links) {
            if (const auto department = kestrin::getRecordForUUID<kestrin::Department>(
                    production, link->departmentUUID())) {
                departments.push_back(department);
            }
        }
        kestrin::mergeSort(departments, [](const auto& later, const auto& earlier) {
            return later->sortOrder() < earlier->sortOrder();
        });
    }
    if (everyone) {
        auto all = std::make_shared<kestrin::Department>();
        all->setTitle(strip_editor::Tr::tr("Everyone"));
        departments.insert(departments.begin(), all);
    }
    return departments;
}

AddStripRefusal checkNewStrip(const QString& title, bool stripTypeChosen, bool appliesToChosen,
                              bool phaseChosen) {
    if (title.isEmpty()) {
        return AddStripRefusal::Title;
    }
    if (!stripTypeChosen) {
        return AddStripRefusal::StripType;
    }
    if (!appliesToChosen) {
        return AddStripRefusal::AppliesTo;
    }
    // A strip without a phase would belong to no stripboard at all.
    return phaseChosen ? AddStripRefusal::None : AddStripRefusal::Phase;
}

}  // namespace tarvo
