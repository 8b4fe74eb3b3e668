// A scene's days are those of the active stripboards holding a strip of it: the main strips, and
// for a user who neither owns the file nor owns a schedule, also the strips of the user's own
// department. Days sort by board title, then day number. The strips of every scene, the days of
// every strip and what a day's text needs of its board are read once for the whole report.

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
#include "kestrin/core/row_retain.h"
#include "kestrin/platform/localized_strings.h"
#include "kestrin/records/calendar_phase.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/phase.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_scene.h"
#include "kestrin/scenes/scene_repository.h"
#include "kestrin/strips/scene_ordering.h"
#include "kestrin/strips/strip_ordering.h"
#include "kestrin/strips/strip_scene_repository.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <utility>

namespace tarvo {

struct ReportScenesSchedule::ScheduleReads {
    // What a day's text needs of its board.
    struct Board {
        QString title;
        bool found = false;
        bool hasCalendar = false;
        QString phaseTitle;
        QString phaseStartDate;  // of the board's calendar phase; "" without one
    };

    explicit ScheduleReads(kestrin::Production& production)
        : days(production), boards(production) {}

    QHash<QString, QStringList> mainStripsOfScene;
    QHash<QString, QStringList> departmentStripsOfScene;
    QHash<QString, QStringList> daysOfStrip;
    // Every day named, held while the report lives: looking one up finds it cached.
    kestrin::RetainedRecords<kestrin::StripBoardDay> days;
    QHash<QString, kestrin::StripBoardDayPtr> dayOfKey;
    kestrin::RetainedRecords<kestrin::StripBoard> boards;  // likewise, for the days' sort
    QHash<QString, Board> boardOfKey;
};

// The texts of days made in one layout, by day key: alone on a line, and among several.
struct ReportScenesSchedule::DayTexts {
    QHash<QString, QString> made[2];
};

ReportScenesSchedule::~ReportScenesSchedule() = default;

ReportScenesSchedule::ScheduleReads& ReportScenesSchedule::reads() {
    if (m_reads) {
        return *m_reads;
    }
    kestrin::Production& file = *production();
    const kestrin::ReadSnapshot reading(file.database());
    m_reads = std::make_unique<ScheduleReads>(file);
    ScheduleReads& reads = *m_reads;
    reads.mainStripsOfScene = kestrin::stripUUIDsOfScenesForDepartmentUUID(file, QString());
    if (m_userSeesDepartmentStrips) {
        reads.departmentStripsOfScene =
            kestrin::stripUUIDsOfScenesForDepartmentUUID(file, m_userDepartmentUUID);
    }
    reads.daysOfStrip = kestrin::activeStripBoardDayUUIDsOfStrips(file);
    QSet<QString> dayKeys;
    for (const QStringList& keys : std::as_const(reads.daysOfStrip)) {
        dayKeys.unite(QSet<QString>(keys.begin(), keys.end()));
    }
    kestrin::retainRecordsForKeys(file, reads.days.list(), dayKeys.values());
    for (const kestrin::StripBoardDayPtr& day : reads.days) {
        reads.dayOfKey.insert(day->key(), day);
        if (reads.boardOfKey.contains(day->stripBoardUUID())) {
            continue;
        }
        ScheduleReads::Board& info = reads.boardOfKey[day->stripBoardUUID()];
        const kestrin::StripBoardPtr board =
            kestrin::retainRecordForUUID<kestrin::StripBoard>(file, day->stripBoardUUID());
        if (!board) {
            continue;
        }
        reads.boards.list().push_back(board);
        info.found = true;
        info.title = board->title();
        info.hasCalendar = !board->calendarUUID().isEmpty();
        const kestrin::PhasePtr phase = kestrin::getPhaseForUUID(file, board->phaseUUID());
        info.phaseTitle = phase ? phase->title() : QString();
        const kestrin::CalendarPhasePtr calendarPhase =
            info.hasCalendar ? kestrin::getCalendarPhaseForCalendarUUIDForPhaseUUID(
                                   file, board->calendarUUID(), board->phaseUUID())
                             : nullptr;
        info.phaseStartDate = calendarPhase ? calendarPhase->startDate() : QString();
    }
    return reads;
}

ReportScenesSchedule::ReportScenesSchedule(kestrin::Production& production,
                                           const kestrin::MasterReportSettingPtr& settings)
    : BaseReport(production, settings, kestrin::localizedString(QStringLiteral("SCENES SCHEDULE")),
                 1, false) {
    const kestrin::ReadSnapshot reading(production.database());
    m_lines = kestrin::currentSceneColumnsByEpisodeSortOrder(production);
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

const kestrin::RecordList<kestrin::Scene>& ReportScenesSchedule::scenes() const {
    if (!m_scenes) {
        kestrin::Production& file = *production();
        m_scenes = std::make_unique<kestrin::RetainedRecords<kestrin::Scene>>(file);
        QStringList keys;
        for (const kestrin::CurrentSceneColumns& line : m_lines) {
            keys.append(line.sceneUUID);
        }
        kestrin::retainRecordsForKeysInKeyOrder(file, m_scenes->list(), keys);
    }
    return m_scenes->list();
}

QString ReportScenesSchedule::scheduleTextForScene(const kestrin::Scene& scene) {
    return scheduleTextForScene(scene.sceneUUID(), nullptr);
}

QString ReportScenesSchedule::scheduleTextForScene(const QString& sceneUUID, DayTexts* dayTexts) {
    kestrin::Production& file = *production();
    ScheduleReads& known = reads();
    QStringList strips = known.mainStripsOfScene.value(sceneUUID);
    if (m_userSeesDepartmentStrips) {
        strips += known.departmentStripsOfScene.value(sceneUUID);
    }
    // A day that holds several of the scene's strips (its parts, or a department's strip beside
    // the main one) is named once: a scene has a few days, looked through for the one met.
    kestrin::RecordList<kestrin::StripBoardDay> days;
    for (const QString& strip : std::as_const(strips)) {
        const auto daysOfStrip = known.daysOfStrip.constFind(strip);
        if (daysOfStrip == known.daysOfStrip.cend()) {
            continue;
        }
        for (const QString& key : *daysOfStrip) {
            const kestrin::StripBoardDayPtr day = known.dayOfKey.value(key);
            if (day && std::none_of(days.begin(), days.end(), [&key](const auto& collected) {
                    return collected->key() == key;
                })) {
                days.push_back(day);
            }
        }
    }
    kestrin::sortStripBoardDaysByStripBoardTitlePhaseDayNumber(file, days);

    const bool several = days.size() >= 2;
    QString text;
    for (const kestrin::StripBoardDayPtr& day : days) {
        QHash<QString, QString>* made = dayTexts ? &dayTexts->made[several ? 1 : 0] : nullptr;
        if (made) {
            const auto found = made->constFind(day->key());
            if (found != made->cend()) {
                text += *found;
                continue;
            }
        }
        const qsizetype start = text.size();
        const ScheduleReads::Board board = known.boardOfKey.value(day->stripBoardUUID());
        const QString& boardTitle = board.title;
        const bool hasCalendar = board.found && board.hasCalendar;
        const QString& phaseTitle = board.phaseTitle;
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
        const QString date = hasCalendar && !board.phaseStartDate.isEmpty()
                                 ? kestrin::localizedShortDateStringWithWeekdayForDays(
                                       day->phaseDayNumber(), board.phaseStartDate)
                                 : kestrin::localizedString(QStringLiteral("Not Scheduled"));
        text += QStringLiteral("%1, ").arg(date);
        if (made) {
            made->insert(day->key(), text.mid(start));
        }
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
    // Each line's scene is live: its episode is that of its revision.
    const QHash<QString, QString> episodes = kestrin::episodeNumbersOfScriptRevisions(file);
    DayTexts dayTexts;
    QString previousEpisode;
    for (const kestrin::CurrentSceneColumns& scene : m_lines) {
        const QString episode = episodes.value(scene.scriptRevisionUUID);
        const bool newEpisode = !previousEpisode.isEmpty() && previousEpisode != episode;
        previousEpisode = episode;
        if (newEpisode || remaining < kRowHeight) {
            ++page;
            remaining = available;
            y = pageTop(page);
        }
        if (!scene.sceneNumber.isEmpty()) {
            layout.addText(QRectF(left, y, 0.55 * width, kRowHeight), scene.sceneNumber, font());
        }
        const QString schedule = scheduleTextForScene(scene.sceneUUID, &dayTexts);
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
