// The first page's rows start right under the header, later pages' 5 points lower. A department's
// heading moves to the next page when fewer than 30 points are left; its later lines break
// without repeating it.

#include "app/reports/report_crew_list.h"

#include "kestrin/core/production.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/crew/unit_participant_record.h"
#include "kestrin/crew/unit_participant_repository.h"
#include "kestrin/platform/localized_strings.h"
#include "kestrin/records/department.h"
#include "kestrin/records/department_participant_title.h"
#include "kestrin/records/participant.h"

namespace tarvo {

ReportCrewList::ReportCrewList(kestrin::Production& production,
                               const kestrin::MasterReportSettingPtr& settings,
                               const kestrin::Unit& unit)
    : BaseReport(production, settings, kestrin::localizedString(QStringLiteral("Crew")), 0,
                 unit.title()),
      m_unitParticipants(production) {
    kestrin::retainUnitParticipantsForUnitUUID(production, m_unitParticipants.list(),
                                               unit.unitUUID());
    kestrin::sortUnitParticipantsByDepartmentSortOrderTitleParticipantName(
        m_unitParticipants.list());
    layOutReport();
}

qint64 ReportCrewList::layOutBody(ReportLayout& layout) {
    kestrin::Production& file = *production();
    const float available = bodyHeight();
    const qreal left = leftMargin();
    const qreal width = printableWidth();
    qint64 page = 0;
    float remaining = available;
    qreal y = topMargin() + qreal(totalHeaderHeight());
    bool firstHeadingOnPage = true;
    QString previousDepartment;
    const auto newPage = [&] {
        ++page;
        remaining = available;
        y = paperHeight() * qreal(page) + topMargin() + qreal(totalHeaderHeight()) + 5.0;
        firstHeadingOnPage = true;
    };

    for (const kestrin::UnitParticipantPtr& membership : m_unitParticipants) {
        if (membership->departmentUUID() != previousDepartment) {
            if (remaining < kHeadingRoom) {
                newPage();
            }
            const kestrin::DepartmentPtr department =
                kestrin::getRecordForUUID<kestrin::Department>(file, membership->departmentUUID());
            if (!firstHeadingOnPage) {
                layout.addLine(QPointF(left, y), QPointF(left + width, y), 1.0);
            }
            layout.addLine(QPointF(left, y + 13.0), QPointF(left + width, y + 13.0), 0.5);
            layout.addText(QRectF(left, y, width, kRowHeight),
                           department ? department->title() : QString(), boldFont());
            firstHeadingOnPage = false;
            remaining -= float(kRowHeight);
            y += kRowHeight;
        }
        if (remaining < kRowHeight) {
            newPage();
        }
        const kestrin::ParticipantPtr participant =
            kestrin::getRecordForUUID<kestrin::Participant>(file, membership->participantUUID());
        const kestrin::DepartmentParticipantTitlePtr title =
            kestrin::getRecordForUUID<kestrin::DepartmentParticipantTitle>(
                file, membership->departmentParticipantTitleUUID());
        layout.addText(
            QRectF(left, y, width, kRowHeight),
            QStringLiteral("%1, %2").arg(participant ? kestrin::fullName(*participant) : QString(),
                                         title ? title->title() : QString()),
            font());
        remaining -= float(kRowHeight);
        y += kRowHeight;
        previousDepartment = membership->departmentUUID();
    }
    return page + 1;
}

}  // namespace tarvo
