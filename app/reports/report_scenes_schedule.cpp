// A scene's days are those of the active stripboards holding a strip of it: the main strips, and
// for a user who neither owns the file nor owns a schedule, also the strips of the user's own
// department. Days sort by board title, then day number.

#include "app/reports/report_scenes_schedule.h"

#include "kestrin/calendar/calendar_phase_repository.h"
#include "kestrin/calendar/phase_repository.h"
#include "kestrin/calendar/strip_board_day_record.h"
#include "kestrin/calendar/strip_board_day_repository.h"
#include "kestrin/calendar/unit_role_queries.h"
#include "kestrin/core/date_display_texts.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/production.h"
#include "kestrin/core/read_snapshot.h"
#include "kestrin/platform/localized_strings.h"
#include "kestrin/records/calendar_phase.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/phase.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_scene.h"
#include "kestrin/scenes/scene_repository.h"
#include "kestrin/strips/scene_ordering.h"
#include "kestrin/strips/strip_scene_repository.h"

namespace tarvo {

ReportScenesSchedule::ReportScenesSchedule(kestrin::Production& production,
                                           const kestrin::MasterReportSettingPtr& settings)
    : BaseReport(production, settings, kestrin::localizedString(QStringLiteral("SCENES SCHEDULE")),
                 1, false),
      m_scenes(production) {
    const kestrin::ReadSnapshot reading(production.database());
    kestrin::retainScenesCurrent(production, m_scenes.list());
    kestrin::sortWithComparison(m_scenes.list(), &kestrin::sortByEpisodeSortOrder);
    if (const kestrin::ParticipantPtr user = production.currentUser()) {
        m_userSeesDepartmentStrips =
            user->fileOwnerFlag() == 0 && !kestrin::participantUUIDIsScheduleOwnerForUnitUUID(
                                              production, user->participantUUID(), QString());
        m_userDepartmentUUID = user->permissionsDepartmentUUID();
    }
    layOutReport();
}

void ReportScenesSchedule::addHeaderForPage(ReportLayout& layout, qint64 page) {
    BaseReport::addHeaderForPage(layout, page);
    const qreal y = paperHeight() * qreal(page) + topMargin() + qreal(totalHeaderHeight()) - 16.0;
    layout.addText(QRectF(leftMargin(), y, 100, 12), QStringLiteral("Scene"), boldFont());
    layout.addText(QRectF(leftMargin() + 0.1 * printableWidth(), y, 0.9 * printableWidth(), 12),
                   QStringLiteral("Schedule"), boldFont());
}

QString ReportScenesSchedule::scheduleTextForScene(const kestrin::Scene& scene) {
    kestrin::Production& file = *production();
    kestrin::RetainedRecords<kestrin::StripScene> stripScenes(file);
    kestrin::retainStripScenesForSceneUUIDForDepartmentUUID(file, stripScenes.list(),
                                                            scene.sceneUUID(), QString());
    if (m_userSeesDepartmentStrips) {
        kestrin::retainStripScenesForSceneUUIDForDepartmentUUID(
            file, stripScenes.list(), scene.sceneUUID(), m_userDepartmentUUID);
    }
    kestrin::RetainedRecords<kestrin::StripBoardDay> days(file);
    for (const kestrin::StripScenePtr& stripScene : stripScenes) {
        kestrin::retainActiveStripBoardDaysForStripUUID(file, days.list(), stripScene->stripUUID());
    }
    kestrin::sortStripBoardDaysByStripBoardTitlePhaseDayNumber(file, days.list());

    const bool several = days.size() >= 2;
    QString text;
    for (const kestrin::StripBoardDayPtr& day : days) {
        const kestrin::StripBoardPtr board =
            kestrin::getRecordForUUID<kestrin::StripBoard>(file, day->stripBoardUUID());
        const QString boardTitle = board ? board->title() : QString();
        const bool hasCalendar = board && !board->calendarUUID().isEmpty();
        const kestrin::PhasePtr phase =
            board ? kestrin::getPhaseForUUID(file, board->phaseUUID()) : nullptr;
        const QString phaseTitle = phase ? phase->title() : QString();
        if (!day->title().isEmpty()) {
            text += several ? QStringLiteral("%1 - %2: ").arg(boardTitle, day->title())
                            : QStringLiteral("%1: ").arg(day->title());
        } else if (hasCalendar && day->accountingDayNumber() != 0) {
            text += several ? QStringLiteral("%1 - %2 Day %3: ")
                                  .arg(boardTitle, phaseTitle)
                                  .arg(day->accountingDayNumber())
                            : QStringLiteral("%1 Day %2: ")
                                  .arg(phaseTitle, QString::number(day->accountingDayNumber()));
        } else if (hasCalendar) {
            text += several ? QStringLiteral("%1 - Non-%2 Day: ").arg(boardTitle, phaseTitle)
                            : QStringLiteral("Non-%1 Day: ").arg(phaseTitle);
        } else {
            text += several ? QStringLiteral("%1 - %2 Day %3, ")
                                  .arg(boardTitle, phaseTitle)
                                  .arg(day->phaseDayNumber())
                            : QStringLiteral("%1 Day %2, ")
                                  .arg(phaseTitle, QString::number(day->phaseDayNumber()));
        }
        const kestrin::CalendarPhasePtr calendarPhase =
            hasCalendar ? kestrin::getCalendarPhaseForCalendarUUIDForPhaseUUID(
                              file, board->calendarUUID(), board->phaseUUID())
                        : nullptr;
        const QString date = calendarPhase && !calendarPhase->startDate().isEmpty()
                                 ? kestrin::localizedShortDateStringWithWeekdayForDays(
                                       day->phaseDayNumber(), calendarPhase->startDate())
                                 : kestrin::localizedString(QStringLiteral("Not Scheduled"));
        text += QStringLiteral("%1, ").arg(date);
    }
    text.chop(2);
    return text;
}

qint64 ReportScenesSchedule::layOutBody(ReportLayout& layout) {
    kestrin::Production& file = *production();
    const float available = bodyHeight();
    const qreal left = leftMargin();
    const qreal width = printableWidth();
    qint64 page = 0;
    float remaining = available;
    const auto pageTop = [&](qint64 index) {
        return paperHeight() * qreal(index) + topMargin() + qreal(totalHeaderHeight()) + 5.0;
    };
    qreal y = pageTop(page);
    QString previousEpisode;
    for (const kestrin::ScenePtr& scene : m_scenes) {
        const QString episode = kestrin::episodeNumberForSceneUUID(file, scene->sceneUUID());
        const bool newEpisode = !previousEpisode.isEmpty() && previousEpisode != episode;
        previousEpisode = episode;
        if (newEpisode || remaining < kRowHeight) {
            ++page;
            remaining = available;
            y = pageTop(page);
        }
        layout.addText(QRectF(left, y, 0.55 * width, kRowHeight), scene->sceneNumber(), font());
        const QString schedule = scheduleTextForScene(*scene);
        if (!schedule.isEmpty()) {
            layout.addText(QRectF(left + 0.1 * width, y, 0.9 * width, kRowHeight), schedule,
                           font());
        }
        y += kRowHeight;
        remaining -= float(kRowHeight);
    }
    return page + 1;
}

}  // namespace tarvo
