// What the schedule follows once it is shown: the changes announced of its strips (a strip's
// text, length, cast or colours, a saved banner's colours and title), of its board's days, cover
// sets and styles, of the calendar and availability, and of the production's colours, markers and
// day or night titles; each refreshes the rows it touches, or every row.

#include "app/strip_editor/strip_window_events.h"
#include "app/stripboard/banner_strip_colors.h"
#include "app/stripboard/schedule_model.h"
#include "app/stripboard/schedule_row_looks.h"
#include "app/stripboard/schedule_table_view.h"
#include "app/stripboard/strip_board_schedule.h"
#include "app/stripboard/strip_board_schedule_view_controller.h"
#include "kestrin/breakdown/breakdown_changes.h"
#include "kestrin/calendar/calendar_changes.h"
#include "kestrin/cast/cast_changes.h"
#include "kestrin/crew/department_changes.h"
#include "kestrin/settings/settings_changes.h"
#include "kestrin/stripboards/strip_board_changes.h"
#include "kestrin/stripboards/strip_style_changes.h"
#include "kestrin/strips/banner_changes.h"
#include "kestrin/strips/strip_changes.h"
#include "kestrin/type_lists/type_list_changes.h"

#include <QItemSelectionModel>
#include <algorithm>
#include <utility>

namespace tarvo {

void StripBoardScheduleViewController::observe() {
    // A strip announced changed fills its row again, its episode included.
    m_connections.add(connect(&m_production.changes<kestrin::StripChanges>(),
                              &kestrin::StripChanges::stripChanged, this,
                              [this](const QString& stripUUID) {
                                  m_looks->fillAgain(stripUUID);
                                  stripChanged(stripUUID);
                              }));
    m_connections.add(connect(
        &m_production.changes<kestrin::StripChanges>(), &kestrin::StripChanges::stripsDeleted, this,
        [this](const QStringList& stripUUIDs) {
            const bool listed =
                std::any_of(stripUUIDs.begin(), stripUUIDs.end(), [this](const QString& key) {
                    return m_schedule->entities().firstStripRow(key) >= 0;
                });
            if (listed) {
                refreshScheduledItems();
            }
        }));
    m_connections.add(connect(&m_production.changes<kestrin::CalendarChanges>(),
                              &kestrin::CalendarChanges::availabilityChanged, this,
                              [this] { refreshScheduledItems(); }));
    // The day whose last cover set went loses its mark.
    m_connections.add(connect(&m_production.changes<kestrin::StripBoardChanges>(),
                              &kestrin::StripBoardChanges::allCoverSetsDeleted, this,
                              [this](const QString& stripBoardDayUUID) {
                                  const int row =
                                      m_schedule->entities().firstDayRow(stripBoardDayUUID);
                                  if (const auto day = m_schedule->entities().dayAt(row)) {
                                      m_looks->forget(day.get());
                                      m_schedule->entities().rowChanged(row);
                                  }
                              }));
    m_connections.add(connect(&m_production.changes<kestrin::CalendarChanges>(),
                              &kestrin::CalendarChanges::stripboardChangedInCalendar, this,
                              [this](const QString& stripBoardUUID) {
                                  if (m_schedule->stripBoard() &&
                                      stripBoardUUID == m_schedule->stripBoardUUID()) {
                                      refreshScheduledItems();
                                  }
                              }));
    m_connections.add(connect(
        &m_production.changes<StripWindowEvents>(), &StripWindowEvents::stripSelected, this,
        [this](const QString& stripBoardUUID, const QString& stripUUID) {
            if (!m_schedule->stripBoard() || stripBoardUUID != m_schedule->stripBoardUUID()) {
                return;
            }
            const int row = m_schedule->entities().firstStripRow(stripUUID);
            if (row >= 0) {
                m_table->selectionModel()->select(m_model->index(row),
                                                  QItemSelectionModel::ClearAndSelect);
            }
        }));
    // A style was saved: the board reads its styles again when it shows one.
    auto& styles = m_production.changes<kestrin::StripStyleChanges>();
    m_connections.add(
        connect(&styles, &kestrin::StripStyleChanges::stripStyleChanged, this,
                [this](const QString& styleUUID) {
                    const kestrin::StripBoardPtr& board = m_schedule->stripBoard();
                    if (!board) {
                        return;
                    }
                    const QString scene = board->sceneBasedStripStyleUUID();
                    const QString nonScene = board->nonSceneBasedStripStyleUUID();
                    // A change that names no style may be any of them.
                    if ((!scene.isEmpty() && (styleUUID.isEmpty() || styleUUID == scene)) ||
                        (!nonScene.isEmpty() && (styleUUID.isEmpty() || styleUUID == nonScene))) {
                        setStripBoard(board);
                    }
                }));
    m_connections.add(connect(&styles, &kestrin::StripStyleChanges::stripStyleSelectedForStripBoard,
                              this, [this](const QString& stripBoardUUID) {
                                  if (m_schedule->stripBoard() &&
                                      stripBoardUUID == m_schedule->stripBoardUUID()) {
                                      setStripBoard(m_schedule->stripBoard());
                                  }
                              }));
    // What a strip row shows of one strip changed: its title (then shown plain, without the
    // episode of a series), length or cast.
    const auto stripTextChanged = [this](const QString& stripUUID) { stripChanged(stripUUID); };
    auto& strips = m_production.changes<kestrin::StripChanges>();
    m_connections.add(connect(&strips, &kestrin::StripChanges::stripTitleChanged, this,
                              [this](const QString& stripUUID) {
                                  m_looks->showPlainTitle(stripUUID);
                                  stripChanged(stripUUID);
                              }));
    m_connections.add(
        connect(&strips, &kestrin::StripChanges::stripEighthsChanged, this, stripTextChanged));
    m_connections.add(connect(&m_production.changes<kestrin::CastChanges>(),
                              &kestrin::CastChanges::stripCharactersChanged, this,
                              stripTextChanged));
    // The counts of the day rows: the cast of a character's strips, the crew or the departments of
    // strips changed (whichever strips: every day row counts again).
    m_connections.add(connect(&strips, &kestrin::StripChanges::characterStripsChanged, this,
                              [this] { recountDays(); }));
    m_connections.add(connect(&strips, &kestrin::StripChanges::stripParticipantsChanged, this,
                              [this] { recountDays(); }));
    m_connections.add(connect(&m_production.changes<kestrin::BreakdownChanges>(),
                              &kestrin::BreakdownChanges::stripDepartmentsChanged, this,
                              [this] { recountDays(); }));
    // What many rows show: the departments' markers, the day or night titles, the colours of the
    // scene strips' pairs.
    m_connections.add(connect(&m_production.changes<kestrin::DepartmentChanges>(),
                              &kestrin::DepartmentChanges::departmentMarkerChanged, this,
                              [this] { redrawAll(); }));
    m_connections.add(connect(&m_production.changes<kestrin::TypeListChanges>(),
                              &kestrin::TypeListChanges::dayNightsChanged, this,
                              [this] { redrawAll(); }));
    m_connections.add(connect(&styles, &kestrin::StripStyleChanges::productionStripColorsChanged,
                              this, [this] { redrawAll(); }));
    // The production's colours of a row kind changed.
    auto& settings = m_production.changes<kestrin::SettingsChanges>();
    for (const auto changed : {&kestrin::SettingsChanges::productionBannerColorChanged,
                               &kestrin::SettingsChanges::productionNonSceneColorChanged}) {
        m_connections.add(connect(&settings, changed, this, [this] { redrawAll(); }));
    }
    // The work days' or the days off's colours: the end-of-day rows of such days already shown take
    // the scheme's text colour again, an overrun day's red too, until their days are refreshed.
    for (const auto& [changed, daysOff] :
         {std::pair{&kestrin::SettingsChanges::productionDayBreakColorChanged, false},
          std::pair{&kestrin::SettingsChanges::productionBlockedColorChanged, true}}) {
        m_connections.add(connect(&settings, changed, this, [this, daysOff] {
            m_looks->liftEndOfDayRed(daysOff);
            redrawAll();
        }));
    }
    // A strip's or a saved banner's colours, or a saved banner's title, changed: each listed
    // banner strip follows once.
    auto& banners = m_production.changes<kestrin::BannerChanges>();
    m_connections.add(connect(&banners, &kestrin::BannerChanges::bannerOrNonSceneStripColorChanged,
                              this, [this](const QString& colorOwnerUUID) {
                                  for (const ScheduledEntity& entity :
                                       m_schedule->entities().rows()) {
                                      if (entity.isStrip()) {
                                          BannerStripColors::followColorChange(
                                              m_production, *entity.strip(), colorOwnerUUID);
                                      }
                                  }
                                  redrawAll();
                              }));
    m_connections.add(connect(
        &banners, &kestrin::BannerChanges::bannerTitleChanged, this,
        [this](const QString& bannerUUID) {
            for (const ScheduledEntity& entity : m_schedule->entities().rows()) {
                if (entity.isStrip()) {
                    BannerStripColors::followTitleChange(m_production, *entity.strip(), bannerUUID);
                }
            }
            redrawAll();
        }));
}

void StripBoardScheduleViewController::stopObserving() {
    m_connections.clear();
}

}  // namespace tarvo
