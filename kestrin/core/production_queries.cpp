// The production's derived values: the current user's default unit, the script supervisor line
// and the scene statistics of an episode.

#include "kestrin/calendar/unit_repository.h"
#include "kestrin/core/logging.h"
#include "kestrin/core/production.h"
#include "kestrin/crew/participant_titles.h"
#include "kestrin/platform/user_defaults.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/unit_participant.h"
#include "kestrin/records/unit_participant_role.h"
#include "kestrin/scenes/scene_credits.h"
#include "kestrin/scenes/scene_repository.h"

#include <cmath>

namespace kestrin {

QString Production::defaultUnitForCurrentUser() {
    if (!m_currentUserRoles.empty() && m_currentUserRoles.front()) {
        // A role's unit is the unit of the membership it belongs to.
        const auto membership = getRecordForUUID<UnitParticipant>(
            *this, m_currentUserRoles.front()->unitParticipantUUID());
        if (membership) {
            return membership->unitUUID();
        }
    }
    return mainUnitUUID(*this);
}

QString Production::scriptSupervisorInfo() {
    if (!m_currentUser) {
        return QString();
    }
    const Participant& user = *m_currentUser;
    QString info = titleInFirstUnitFound(*this, user).value_or(QString());
    info += QStringLiteral(" * ") + fullName(user);
    if (!user.phone().isEmpty()) {
        info += QStringLiteral(" * ") + user.phone();
    }
    if (!user.emailAddress().isEmpty()) {
        info += QStringLiteral(" * ") + user.emailAddress();
    }
    return info;
}

void Production::calcStatisticsForEpisodeUUID(const QString& episodeUUID) {
    m_statistics = CurrentScenesStatistics();
    CurrentScenesStatistics& totals = m_statistics;

    RecordList<Scene> scenes;
    if (UserDefaults::standard().integerForKey(QStringLiteral("OSKELARSceneTotalsSelectedTab")) !=
        0) {
        retainScenesCurrent(*this, scenes);
    } else {
        retainScenesCurrentForEpisodeUUID(*this, scenes, episodeUUID);
    }
    RecordList<EighthsChanged> changes;
    retainEighthsChangedsForEpisodeUUID(*this, changes, episodeUUID);

    for (const auto& change : changes) {
        const qint64 eighths = change->eighths();
        if (change->stripBoardDayUUID().isEmpty()) {
            // A change between script versions.
            switch (change->changeType()) {
                case 1:
                    totals.totalScriptedScenes += 1;
                    totals.totalScriptedEighths += eighths;
                    break;
                case 2:
                    totals.totalScriptedScenes -= 1;
                    totals.totalScriptedEighths -= eighths;
                    break;
                case 3:
                    totals.totalScriptedEighths += eighths;
                    break;
                default:
                    totals.totalScriptedEighths -= eighths;
                    break;
            }
        } else {
            // A change reported on a shoot day.
            switch (change->changeType()) {
                case 1:
                    totals.totalAddedScenes += 1;
                    totals.totalAddedEighths += eighths;
                    break;
                case 3:
                    totals.totalAddedEighths += eighths;
                    break;
                case 2:
                    totals.totalCutScenes += 1;
                    totals.totalCutEighths += eighths;
                    break;
                case 4:
                    totals.totalCutEighths += eighths;
                    break;
                default:
                    break;
            }
        }
    }

    sortScenesBySortOrder(scenes);
    for (const auto& scene : scenes) {
        if (scene->includedFlag() != 1 || scene->placeholderSceneFlag() != 0) {
            qCInfo(lcKestrin).noquote()
                << QStringLiteral("%1 not counted").arg(scene->sceneNumber());
            continue;
        }
        const SceneCreditTotals credits = sceneCreditTotals(*this, *scene);
        totals.totalScenes += 1;
        if (!credits.stripBoardDayCreditedUUID.isEmpty()) {
            totals.creditedScenes += 1.0f;
            totals.totalRemainingEstimatedTime = static_cast<qint64>(
                std::trunc(static_cast<float>(totals.totalRemainingEstimatedTime) +
                           credits.totalSecondsCredited));
        } else {
            totals.totalRemainingEstimatedTime += scene->estimatedRunningTime();
        }
        totals.creditedEighths += credits.totalEighthsCredited;
        totals.actualTime = static_cast<qint64>(
            std::trunc(static_cast<float>(totals.actualTime) + credits.totalSecondsCredited));
        totals.totalEighths += scene->scriptedEighths();
        totals.estimatedTime += scene->estimatedRunningTime();
    }
    releaseRecords(*this, scenes, false);
    releaseRecords(*this, changes, false);
}

}  // namespace kestrin
