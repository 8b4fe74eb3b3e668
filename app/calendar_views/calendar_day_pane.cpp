/*
 * Holds the rows of one calendar date: unit headings, strip board days under them and the strips
 * placed on those days, all in the flat list m_items. refreshView builds the shape of the list,
 * and the text and colours of placement rows are filled in later, a few rows at a time, when rowAt
 * first meets an unread one. A drag starts with dragTextForRow and dragBegan, is judged by
 * validateDrop and lands through acceptDrop, which either reorders this pane or takes strips and
 * whole days from elsewhere. Records shown are held through m_uses until cleanHouse gives them
 * back. Change signals rebuild the pane or redraw one row.
 */
#include "app/calendar_views/calendar_day_pane.h"

#include "app/calendar_views/dragging_custom_view_delegate.h"
#include "app/calendar_views/tr.h"
#include "app/common/drag_reorder.h"
#include "app/shell/application_defaults.h"
#include "app/shell/dialogs/select_time_view_controller.h"
#include "kestrin/calendar/calendar_changes.h"
#include "kestrin/calendar/calendar_day_placements.h"
#include "kestrin/calendar/calendar_phase_repository.h"
#include "kestrin/calendar/strip_board_day_counts.h"
#include "kestrin/calendar/strip_board_day_dates.h"
#include "kestrin/calendar/strip_board_day_repository.h"
#include "kestrin/calendar/unit_role_queries.h"
#include "kestrin/calendar/working_day_calendar.h"
#include "kestrin/core/read_snapshot.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_scene.h"
#include "kestrin/stripboards/strip_strip_color_repository.h"
#include "kestrin/strips/strip_changes.h"
#include "kestrin/strips/strip_colors.h"
#include "kestrin/strips/strip_ordering.h"
#include "kestrin/strips/strip_repository.h"
#include "kestrin/strips/strip_scene_repository.h"

#include <QCoreApplication>
#include <QHash>
#include <QLocale>

#include <algorithm>

namespace tarvo {

using namespace kestrin;

namespace {

// Colours are stored as 0 to 255 per channel.
template <typename R>
QColor colorOfRecord(const R& record) {
    return QColor(static_cast<int>(record.red()), static_cast<int>(record.green()),
                  static_cast<int>(record.blue()), static_cast<int>(record.alpha()));
}

// The array holds red, green, blue and alpha, in the order QColor takes them.
QColor channels(const std::array<qint64, 4>& color) {
    return QColor(static_cast<int>(color[0]), static_cast<int>(color[1]),
                  static_cast<int>(color[2]), static_cast<int>(color[3]));
}

using calendar_views::Tr;

// The placement rows whose looks one read of the file gives: about what a cell shows.
constexpr int kLookBatch = 4;

// The placed strips of the placement rows, in their order.
QStringList stripUUIDsOfRows(const std::vector<CalendarDayPaneRow*>& rows) {
    QStringList stripUUIDs;
    for (const CalendarDayPaneRow* row : rows) {
        stripUUIDs.append(row->placement->stripUUID());
    }
    return stripUUIDs;
}

// The cached record with one more use, else the live row's record retained; none when absent.
template <class R>
std::shared_ptr<R> holdRecord(Production& production, const QString& key,
                              std::vector<RecordPtr>& uses) {
    if (auto cached = recordForUUID<R>(production, key)) {
        // A record deleted in memory counts as absent even if its row in the file is still live.
        if (cached->deletedFlagValue() != 0) {
            return nullptr;
        }
        // Each use counted here needs its entry in `uses`, the list cleanHouse later hands to
        // releaseRecords; a count without an entry would never be given back.
        cached->setUserCount(cached->userCount() + 1);
        uses.push_back(cached);
        return cached;
    }
    auto held = retainRecordForUUID<R>(production, key);
    if (held) {
        uses.push_back(held);
    }
    return held;
}

// The value the month keeps for the key (none kept outside a month's build), else the one `make`
// gives, which the month then keeps.
template <class V, class Make>
V keptOrMade(QHash<std::pair<QString, QString>, V>* kept, std::pair<QString, QString> key,
             Make make) {
    if (kept) {
        if (const auto found = kept->constFind(key); found != kept->cend()) {
            return *found;
        }
    }
    V made = make(key);
    if (kept) {
        kept->insert(std::move(key), made);
    }
    return made;
}

// Without a fill record for the pair, the fill keeps the default that CalendarPairColors gives it.
CalendarPairColors pairColorsOf(Production& production, const QString& intExtUUID,
                                const QString& dayNightUUID) {
    CalendarPairColors colors;
    if (const auto fill =
            getStripStripColorForIntExtUUIDForDayNightUUID(production, intExtUUID, dayNightUUID)) {
        colors.fill = colorOfRecord(*fill);
    }
    colors.border = colorOfRecord(
        *getStripBorderColorForIntExtUUIDForDayNightUUID(production, intExtUUID, dayNightUUID));
    colors.text = colorOfRecord(
        *getStripTextColorForIntExtUUIDForDayNightUUID(production, intExtUUID, dayNightUUID));
    return colors;
}

// The day's own title wins over its accounting number, and 0 counts as no number. On a board
// "Main", a day titled "Travel" reads "Main: Travel", an untitled day 12 reads "Main: Day 12", and
// a day with neither reads "Main".
QString dayRowText(Production& production, const StripBoardDay& day) {
    const auto board = getRecordForUUID<StripBoard>(production, day.stripBoardUUID());
    const QString title = board ? board->title() : QString();
    if (!day.title().isEmpty()) {
        // Both values go in through one arg call, so a "%2" typed in the board's title is not
        // taken for a place to fill.
        return QStringLiteral("%1: %2").arg(title, day.title());
    }
    if (day.accountingDayNumber() != 0) {
        return Tr::tr("%1: Day %2").arg(title, QLocale().toString(day.accountingDayNumber()));
    }
    return title;
}

// "7:00 AM to 9:30 AM": a non-scene strip's start and its end after DurationMinutes.
QString timeLineOf(const CalendarDayStrip& strip) {
    const std::optional<QTime> start =
        SelectTimeViewController::timeFromStoredTime(strip.scheduledTime);
    if (!start) {
        return Tr::tr("No Time Set");
    }
    // QTime wraps at midnight: 7:00 and 150 minutes end at 9:30, and 23:30 and 60 minutes end at
    // 0:30 with nothing to mark the next day.
    const QTime end = start->addSecs(strip.durationMinutes * 60);
    return QStringLiteral("%1 %2 %3")
        .arg(SelectTimeViewController::shortTimeString(*start), Tr::tr("to"),
             SelectTimeViewController::shortTimeString(end));
}

}  // namespace

// The month's look serves only the first build. m_month is cleared afterwards, so a later
// refreshView reads the placements from the file again instead of the records the month had read;
// m_pairs stays and goes on sharing colours and headings.
CalendarDayPane::CalendarDayPane(Production& production, StripBoardPtr stripBoard,
                                 const QDate& date, CalendarMonthLook* month)
    : m_production(production),
      m_stripBoard(std::move(stripBoard)),
      m_date(date),
      m_month(month),
      m_pairs(month ? month->pairs : nullptr) {
    observe();
    refreshView();
    m_month = nullptr;
}

// The signals are cut and the callbacks dropped before cleanHouse, which would otherwise call
// rowsReset from a pane that is being destroyed.
CalendarDayPane::~CalendarDayPane() {
    stopObserving();
    rowsReset = nullptr;
    emptied = nullptr;
    cleanHouse();
}

void CalendarDayPane::observe() {
    // These connections have no receiver object whose end would break them, and the lambdas
    // capture `this`; m_changes must therefore be cleared before the pane goes.
    m_changes.add(QObject::connect(&m_production.changes<CalendarChanges>(),
                                   &CalendarChanges::calendarDayReceivedItem,
                                   [this](const QDate& fromDate) { stripsMoved(fromDate); }));
    m_changes.add(QObject::connect(&m_production.changes<StripChanges>(),
                                   &StripChanges::stripChanged,
                                   [this](const QString& stripUUID) { stripChanged(stripUUID); }));
}

void CalendarDayPane::stopObserving() {
    m_changes.clear();
}

// The view is borrowed, not owned. The index names this cell in drags of whole days: validateDrop
// and performInsert compare it with the cell a day came from.
void CalendarDayPane::setMonthView(DraggingCustomViewDelegate* monthView, qint64 cellIndex) {
    m_monthView = monthView;
    m_cellIndex = cellIndex;
}

void CalendarDayPane::setSelectedStripBoard(const StripBoardPtr& stripBoard) {
    m_stripBoard = stripBoard;
    refreshView();
}

// An invalid date is stored but leaves the rows of the earlier date standing. The next
// refreshView, such as one from setSelectedStripBoard, then finds nothing for it and empties the
// pane.
void CalendarDayPane::setDate(const QDate& date) {
    m_date = date;
    if (date.isValid()) {
        refreshView();
    }
}

// The rows go before the uses are released, so no row is left showing a record the pane has
// stopped holding. rowsReset comes last and sees an empty list.
void CalendarDayPane::cleanHouse() {
    m_items.clear();
    m_stripboardDayUUIDs.clear();
    releaseRecords(m_production, m_uses, false);
    m_uses.clear();
    if (rowsReset) {
        rowsReset();
    }
}

// Gives the row without reading its look, which is enough for its kind, board and strip type. The
// pointer leads into m_items and holds only until rows are inserted, erased or rebuilt; a row out
// of range gives null.
const CalendarDayPaneRow* CalendarDayPane::shapeAt(int row) const {
    return row >= 0 && row < rowCount() ? &m_items[static_cast<size_t>(row)] : nullptr;
}

const CalendarDayPaneRow* CalendarDayPane::rowAt(int row) const {
    const CalendarDayPaneRow* found = shapeAt(row);
    // An unread row is the first that readLooksFrom finds from here on, so it is sure to be in the
    // batch. The read fills rows in place, so `found` stays valid.
    if (found && found->kind == CalendarDayPaneRow::Kind::Placement && !found->looked) {
        readLooksFrom(row);
    }
    return found;
}

// Reads every look still missing, batch by batch: ten unread placement rows take three reads, of
// 4, 4 and 2.
const std::vector<CalendarDayPaneRow>& CalendarDayPane::items() const {
    for (int row = 0; row < rowCount(); ++row) {
        rowAt(row);
    }
    return m_items;
}

// Units, days and rows already read are passed over and do not count towards the batch. With a
// unit, a day, three strips, another day and two strips in rows 0 to 7, all unread, a start at 2
// gives rows 2, 3, 4 and 6.
std::vector<CalendarDayPaneRow*> CalendarDayPane::unreadLooksFrom(int first) const {
    std::vector<CalendarDayPaneRow*> rows;
    for (int row = first; row < rowCount() && static_cast<int>(rows.size()) < kLookBatch; ++row) {
        CalendarDayPaneRow& found = m_items[static_cast<size_t>(row)];
        if (found.kind == CalendarDayPaneRow::Kind::Placement && !found.looked) {
            rows.push_back(&found);
        }
    }
    return rows;
}

// Names the strips whose looks takeFirstLooks will fill, so that a caller can read them together
// with other strips. Both ask for the unread rows from 0; if the rows change in between, a strip
// missing from the looks is read by fillLook on its own.
QStringList CalendarDayPane::stripsOfFirstLooks() const {
    return stripUUIDsOfRows(unreadLooksFrom(0));
}

void CalendarDayPane::takeFirstLooks(const std::optional<StripLooks>& looks) {
    fillLooks(unreadLooksFrom(0), looks);
}

void CalendarDayPane::fillLooks(const std::vector<CalendarDayPaneRow*>& rows,
                                const std::optional<StripLooks>& looks) const {
    for (CalendarDayPaneRow* row : rows) {
        // The empty iterator only stands in when there are no looks at all; the test of `looks`
        // below keeps it from being compared or followed.
        const auto read =
            looks ? looks->constFind(row->placement->stripUUID()) : StripLooks::const_iterator();
        fillLook(*row, looks && read != looks->cend() ? &*read : nullptr);
    }
}

void CalendarDayPane::readLooksFrom(int first) const {
    const std::vector<CalendarDayPaneRow*> rows = unreadLooksFrom(first);
    // The strips, their pairs' colours and headings read under one lock of the file.
    const ReadSnapshot reading(m_production.database());
    fillLooks(rows, calendarDayStripLooks(m_production, stripUUIDsOfRows(rows)));
}

// Walks the placements in the order given and adds a unit row when a unit first comes up, a day
// row when a day first comes up, and a placement row for each strip the user may see. A hidden
// strip still brings its unit and day: with A and a hidden B on day 1 and C on day 2 of one unit,
// the rows are unit, day 1, A, day 2, C.
void CalendarDayPane::refreshView() {
    const auto reset = std::exchange(rowsReset, nullptr);  // one reset for the whole rebuild
    cleanHouse();
    rowsReset = reset;

    std::vector<CalendarDayPlacement> found;
    const CalendarMonthRecords* monthRecords = m_month ? m_month->records : nullptr;
    // A date found in the month's records takes its placements from there. A date missing from
    // them is read from the file, as is every date outside the month's build.
    if (const auto read = monthRecords
                              ? monthRecords->placementsOnDate.constFind(m_date)
                              : QHash<QDate, std::vector<CalendarDayPlacement>>::const_iterator();
        monthRecords && read != monthRecords->placementsOnDate.cend()) {
        found = *read;
    } else if (m_date.isValid()) {
        auto placements = placementsOnCalendarDate(
            m_production, m_date, m_stripBoard ? m_stripBoard->stripBoardUUID() : QString());
        if (placements) {
            found = std::move(*placements);
        } else {
            // A failed read is only logged, and the pane goes on as if the date had no placements.
            qCWarning(lcTarvo).noquote() << QStringLiteral("Error retainStripBoards:'%1'")
                                                .arg(sqliteMessage(m_production.database()));
        }
    }

    const auto user = m_production.currentUser();
    // These two keep the answers for this rebuild only, so each unit and each day is asked about
    // at most once however many strips it has.
    QHash<QString, bool> scheduleOwnerOfUnit;
    QHash<QString, bool> dayHasCallSheet;
    QSet<QString> units;
    for (const CalendarDayPlacement& result : found) {
        if (!units.contains(result.unitUUID)) {
            if (const UnitPtr unit = holdRecord<Unit>(m_production, result.unitUUID, m_uses)) {
                // A unit counts as shown only once its record is held. If it cannot be had, there
                // is no heading, but its days and strips still follow.
                units.insert(result.unitUUID);
                CalendarDayPaneRow row;
                row.kind = CalendarDayPaneRow::Kind::Unit;
                row.unit = unit;
                row.unitUUID = unit->unitUUID();
                row.text = unit->title();
                m_items.push_back(row);
            }
        }
        StripBoardDayPtr day;
        if (!m_stripboardDayUUIDs.contains(result.stripBoardDayUUID)) {
            day = holdRecord<StripBoardDay>(m_production, result.stripBoardDayUUID, m_uses);
            if (!day) {
                // Without its day the strip is left out too. The day is not noted as shown, so the
                // next placement on it tries again.
                continue;
            }
            m_stripboardDayUUIDs.append(result.stripBoardDayUUID);
            CalendarDayPaneRow row;
            row.kind = CalendarDayPaneRow::Kind::Day;
            row.day = day;
            row.stripBoardUUID = result.stripBoardUUID;
            row.unitUUID = result.unitUUID;
            row.text = dayRowText(m_production, *day);
            m_items.push_back(row);
        } else {
            // The day was held when its row was added, so the cache still has it.
            day = recordForUUID<StripBoardDay>(m_production, result.stripBoardDayUUID);
        }

        // Without a current user no strip shows. A strip with a department shows to users of that
        // department and to its owner; one without shows to the file's owner, to a schedule owner
        // of the unit, and to everyone once the day has a call sheet.
        bool visible = false;
        if (user && !result.departmentUUID.isEmpty()) {
            visible = result.departmentUUID == user->permissionsDepartmentUUID() ||
                      result.stripOwnerUUID == user->participantUUID();
        } else if (user) {
            // Each asked only when what comes before it does not already show the strip.
            const auto isScheduleOwner = [&] {
                if (!scheduleOwnerOfUnit.contains(result.unitUUID)) {
                    scheduleOwnerOfUnit.insert(
                        result.unitUUID,
                        participantUUIDIsScheduleOwnerForUnitUUID(
                            m_production, user->participantUUID(), result.unitUUID));
                }
                return scheduleOwnerOfUnit.value(result.unitUUID);
            };
            const auto hasCallSheet = [&] {
                if (!dayHasCallSheet.contains(result.stripBoardDayUUID)) {
                    dayHasCallSheet.insert(
                        result.stripBoardDayUUID,
                        anyCallSheetsForStripBoardDayUUID(m_production, result.stripBoardDayUUID));
                }
                return dayHasCallSheet.value(result.stripBoardDayUUID);
            };
            visible = user->fileOwnerFlag() == 1 || isScheduleOwner() || hasCallSheet();
        }
        if (!visible) {
            continue;
        }
        const auto placement =
            holdRecord<StripBoardDayStrip>(m_production, result.stripBoardDayStripUUID, m_uses);
        if (!placement) {
            continue;
        }
        CalendarDayPaneRow row;
        row.kind = CalendarDayPaneRow::Kind::Placement;
        row.placement = placement;
        row.day = day;
        row.stripBoardUUID = result.stripBoardUUID;
        row.unitUUID = result.unitUUID;
        row.departmentUUID = result.departmentUUID;
        row.stripOwnerUUID = result.stripOwnerUUID;
        // The type as the look will show it: a strip the production holds as it stands in memory.
        const QString& stripUUID = placement->stripUUID();
        if (const auto held = recordForUUID<Strip>(m_production, stripUUID)) {
            row.stripType = held->stripType();
        } else if (stripUUID == result.stripUUID) {
            // The type read along with the placement counts only while the held placement names
            // the same strip. If it was pointed at another strip in memory, this type would belong
            // to the wrong one.
            row.stripType = result.stripType;
        } else if (const auto loaded = getRecordForUUID<Strip>(m_production, stripUUID)) {
            row.stripType = loaded->stripType();
        }
        m_items.push_back(std::move(row));
    }
    if (rowsReset) {
        rowsReset();
    }
    // Told after the reset, so the view already knows of the empty list when `emptied` runs.
    if (m_items.empty() && emptied) {
        emptied();
    }
}

// Fills type, text and colours of one placement row. `read` is what a batch read gave for the
// strip, or null, in which case the missing parts are fetched one by one.
void CalendarDayPane::fillLook(CalendarDayPaneRow& row, const CalendarDayStripLook* read) const {
    // Set before anything is found, so a strip that cannot be loaded is not looked for again each
    // time rowAt asks for the row.
    row.looked = true;
    const QString& stripUUID = row.placement->stripUUID();
    // A strip the production holds shows as it stands in memory, any other as the file has it.
    CalendarDayStrip fields;
    // Points at the local copy or straight into `read`, which must therefore live as long as this
    // call.
    const CalendarDayStrip* strip = &fields;
    if (const auto held = recordForUUID<Strip>(m_production, stripUUID)) {
        fields = calendarDayStripOf(*held);
    } else if (read) {
        strip = &read->strip;
    } else if (const auto loaded = getRecordForUUID<Strip>(m_production, stripUUID)) {
        fields = calendarDayStripOf(*loaded);
    } else {
        row.text.clear();
        return;
    }
    row.stripType = strip->stripType;
    // A scene strip takes the production's colours of its interior/exterior and time of day; a
    // banner or a non-scene strip carries its own.
    const bool ownColors = row.stripType != kestrin::kSceneStrip;
    if (row.stripType == kestrin::kSceneStrip) {
        const QString heading = keptOrMade(
            m_pairs ? &m_pairs->headings : nullptr,
            std::pair(strip->intExtUUID, strip->sceneLocationUUID), [&](const auto& place) {
                return stripSceneHeadingShort(m_production, place.first, place.second);
            });
        // Title "12" and heading "INT. HOUSE" give "12-INT. HOUSE"; with two or more scenes on the
        // strip it becomes "12-INT. HOUSE *".
        QString text = strip->title + QStringLiteral("-%1").arg(heading);
        qint64 sceneCount = 0;
        // The count from the batch read is used even when the strip's fields came from memory.
        // Only without a read are the scenes retained here, just to be counted.
        if (read) {
            sceneCount = read->liveScenes;
        } else {
            RetainedRecords<StripScene> scenes(m_production);
            retainStripScenesForStripUUID(m_production, scenes.list(), stripUUID);
            sceneCount = static_cast<qint64>(scenes.size());
        }
        if (sceneCount >= 2) {
            text = QStringLiteral("%1 *").arg(text);
        }
        row.text = text;
    } else if (row.stripType == kestrin::kBannerStrip) {
        row.text = strip->title;
    } else {
        // The line break makes this a two-line row, for which rowHeightFactor answers 2.
        row.text = strip->title + QLatin1Char('\n') + timeLineOf(*strip);
    }
    if (ownColors) {
        row.fill = channels(strip->stripColor);
        row.border = channels(strip->borderColor);
        row.textColor = channels(strip->textColor);
        return;
    }
    // Colours hang on interior/exterior and time of day, headings on interior/exterior and
    // location, so each is kept under its own pair of keys.
    const CalendarPairColors colors = keptOrMade(
        m_pairs ? &m_pairs->pairColors : nullptr, std::pair(strip->intExtUUID, strip->dayNightUUID),
        [&](const auto& pair) { return pairColorsOf(m_production, pair.first, pair.second); });
    row.fill = colors.fill;
    row.border = colors.border;
    row.textColor = colors.text;
}

bool CalendarDayPane::isGroupRow(int row) const {
    const CalendarDayPaneRow* found = shapeAt(row);
    return found && found->kind == CalendarDayPaneRow::Kind::Unit;
}

// Works from the strip type that refreshView has already set, so a view can ask for all heights
// without any look being read.
int CalendarDayPane::rowHeightFactor(int row) const {
    const CalendarDayPaneRow* found = shapeAt(row);
    return found && found->kind == CalendarDayPaneRow::Kind::Placement &&
                   found->stripType == kestrin::kNonSceneStrip
               ? 2
               : 1;
}

// Keeps a selection to placements of a single strip board. With rows 3 and 5 of one board
// selected, row 8 of another board is refused.
bool CalendarDayPane::canSelectRow(int row, const QList<int>& selectedRows) const {
    const CalendarDayPaneRow* found = shapeAt(row);
    if (!found || found->kind != CalendarDayPaneRow::Kind::Placement) {
        return false;
    }
    QList<int> others = selectedRows;
    // The row itself is taken out, so asking again about a row already selected does not compare
    // it with itself.
    others.removeAll(row);
    std::sort(others.begin(), others.end());
    if (others.isEmpty()) {
        return true;
    }
    // One comparison is enough: the other selected rows had to pass this same test to get in.
    const CalendarDayPaneRow* first = shapeAt(others.first());
    return first && first->stripBoardUUID == found->stripBoardUUID;
}

// A unit row gives an untouched request, and a banner one that names its board but keeps the
// default kind. Any other strip brings along the strips of its own type on the same board and
// date, itself included, in row order.
CalendarOpenRequest CalendarDayPane::openRequestForRow(int row) const {
    CalendarOpenRequest request;
    const CalendarDayPaneRow* found = shapeAt(row);
    if (!found || found->kind == CalendarDayPaneRow::Kind::Unit) {
        return request;
    }
    request.stripBoardUUID = found->stripBoardUUID;
    if (found->kind == CalendarDayPaneRow::Kind::Day) {
        request.kind = CalendarOpenRequest::Kind::StripBoard;
        return request;
    }
    if (found->stripType == kestrin::kBannerStrip) {
        return request;
    }
    request.kind = CalendarOpenRequest::Kind::Strip;
    request.stripUUID = found->placement->stripUUID();
    request.sceneStrip = found->stripType == kestrin::kSceneStrip;
    for (const CalendarDayPaneRow& other : m_items) {
        const bool sameKind = request.sceneStrip ? other.stripType == kestrin::kSceneStrip
                                                 : other.stripType == kestrin::kNonSceneStrip;
        if (other.kind == CalendarDayPaneRow::Kind::Placement && sameKind &&
            other.stripBoardUUID == found->stripBoardUUID) {
            request.stripsList.append(other.placement->stripUUID());
        }
    }
    const auto board = getRecordForUUID<StripBoard>(m_production, found->stripBoardUUID);
    const QString date = QLocale().toString(m_date, QLocale::ShortFormat);
    request.title = (request.sceneStrip ? Tr::tr("Master Calendar : %1 - %2")
                                        : Tr::tr("Master Calendar: %1 - %2"))
                        .arg(date, board ? board->title() : QString());
    return request;
}

// A strip without a department can be dragged by the file's owner, a schedule owner of the unit or
// a holder of the kUnitRolePaperworkPA role there. A department's strip needs that department's
// head in the unit; the privileges above do not reach it. A strip's owner can drag it in either
// case.
bool CalendarDayPane::canDragRow(int row) const {
    const CalendarDayPaneRow* found = shapeAt(row);
    const auto user = m_production.currentUser();
    if (!found || found->kind != CalendarDayPaneRow::Kind::Placement || !user) {
        return false;
    }
    const QString& participant = user->participantUUID();
    const bool privileged =
        user->fileOwnerFlag() == 1 ||
        participantUUIDIsScheduleOwnerForUnitUUID(m_production, participant, found->unitUUID) ||
        participantUUIDHasRoleInUnitUUID(m_production, participant, found->unitUUID,
                                         kUnitRolePaperworkPA);
    if (privileged && found->departmentUUID.isEmpty()) {
        return true;
    }
    return (found->departmentUUID == user->permissionsDepartmentUUID() &&
            participantUUIDHasRoleInUnitUUID(m_production, participant, found->unitUUID,
                                             kUnitRoleDepartmentHead)) ||
           found->stripOwnerUUID == participant;
}

QString CalendarDayPane::dragTextForRow(int row) const {
    if (!canDragRow(row)) {
        return QString();
    }
    // canDragRow has already made sure that the row exists and is a placement, so the direct
    // access and the use of its placement hold.
    const CalendarDayPaneRow& found = m_items[static_cast<size_t>(row)];
    return CalendarDragItem::placementText(found.stripType == kestrin::kBannerStrip,
                                           found.stripBoardUUID,
                                           found.placement->stripBoardDayStripUUID(), row, m_date);
}

// Stores the span from the lowest to the highest dragged row, with unselected rows between them
// counted in: rows 4, 2 and 7 give first 2 and count 6.
void CalendarDayPane::dragBegan(const QList<int>& rows) {
    qCDebug(lcTarvo) << "willBegin";
    if (rows.isEmpty()) {
        return;
    }
    // Both iterators are followed at once, which needs the list not to be empty.
    const auto [low, high] = std::minmax_element(rows.begin(), rows.end());
    m_dragFirst = *low;
    m_dragCount = *high - *low + 1;
}

void CalendarDayPane::dragEnded() {
    // validateDrop takes a count above 0 as the sign that a drag from this pane is under way.
    m_dragFirst = -1;
    m_dragCount = 0;
}

int CalendarDayPane::rowOfPlacementUUID(const QString& stripBoardDayStripUUID) const {
    for (int row = 0; row < rowCount(); ++row) {
        const CalendarDayPaneRow& found = m_items[static_cast<size_t>(row)];
        if (found.kind == CalendarDayPaneRow::Kind::Placement &&
            found.placement->stripBoardDayStripUUID() == stripBoardDayStripUUID) {
            return row;
        }
    }
    return -1;
}

// Tells whether a strip of the board may land at this position, judged by the row above. With rows
// unit, day A, strip A, day B, position 3 suits board A and position 4 suits board B. Position 0
// has nothing above it and is refused.
bool CalendarDayPane::rowAboveAllows(int proposedRow, const QString& boardUUID,
                                     bool unitRowLooksBelow) const {
    if (proposedRow <= 0) {
        return false;
    }
    // A position past the end is judged by the last row.
    const CalendarDayPaneRow* above = shapeAt(std::min(proposedRow, rowCount()) - 1);
    if (!above) {
        return false;
    }
    // A unit row belongs to no single board, so the row below decides: in the example position 1
    // suits board A, but only when the caller lets the unit row look below.
    if (above->kind == CalendarDayPaneRow::Kind::Unit) {
        const CalendarDayPaneRow* below = shapeAt(proposedRow);
        return unitRowLooksBelow && below && below->stripBoardUUID == boardUUID;
    }
    return above->stripBoardUUID == boardUUID;
}

// Finds the day of the strip's own board that falls on this pane's date. There is none when the
// placement or its day is gone, when the placement now stands on another board than the one the
// drag names, or when the board has no day on the date.
StripBoardDayPtr CalendarDayPane::targetDayForPlacementItem(const CalendarDragItem& item) const {
    const auto placement =
        getRecordForUUID<StripBoardDayStrip>(m_production, item.stripBoardDayStripUUID());
    if (!placement || placement->deletedFlag() != 0) {
        return nullptr;
    }
    const StripBoardDayPtr source =
        getStripBoardDayForUUID(m_production, placement->stripBoardDayUUID());
    if (!source || source->stripBoardUUID() != item.stripBoardUUID()) {
        return nullptr;
    }
    return getStripBoardDayForStripBoardUUIDWithDate(m_production, item.stripBoardUUID(), m_date);
}

CalendarDayPane::DropAnswer CalendarDayPane::validateDrop(const QString& text, bool hasText,
                                                          bool fromThisPane,
                                                          int proposedRow) const {
    const QList<CalendarDragItem> items = CalendarDragItem::itemsOf(text);
    // Answers moves within the pane that leave the dragged span. With rows 2 and 3 dragged (first
    // 2, count 2), positions up to 1 and from 5 are settled here, while 2, 3 and 4 go on to the
    // checks below.
    if (fromThisPane && m_dragCount > 0 &&
        (proposedRow < m_dragFirst || proposedRow > m_dragFirst + m_dragCount)) {
        DropAnswer answer = DropAnswer::Move;
        // Passing false means that a strip moved within the pane cannot land directly under a unit
        // row.
        if (items.isEmpty() ||
            (!m_items.empty() && !rowAboveAllows(proposedRow, items.first().field(1), false))) {
            answer = DropAnswer::None;
        }
        qCDebug(lcTarvo) << "returnType =" << static_cast<int>(answer);
        return answer;
    }
    if (!hasText) {
        return DropAnswer::None;
    }
    // One item that cannot land refuses the whole drop.
    for (const CalendarDragItem& item : items) {
        if (item.kind() == CalendarDragItem::Kind::Day) {
            const qint64 from = item.cellIndex();
            if (from == m_cellIndex || !m_monthView ||
                !m_monthView->draggingCustomViewCanMoveDayAtIndex(from, m_cellIndex)) {
                return DropAnswer::None;
            }
            continue;
        }
        const auto board = getRecordForUUID<StripBoard>(m_production, item.stripBoardUUID());
        if (!board || board->deletedFlag() != 0) {
            return DropAnswer::None;
        }
        if (item.isPlacement() && !targetDayForPlacementItem(item)) {
            return DropAnswer::None;
        }
        // An empty pane has no row above to judge by, so the start of the board's phase decides
        // instead: a date before it is refused, and a missing or unreadable start sets no limit.
        if (m_items.empty()) {
            const auto calendarPhase = getCalendarPhaseForCalendarUUIDForPhaseUUID(
                m_production, board->calendarUUID(), board->phaseUUID());
            const QDate start =
                calendarPhase ? calendarDayFromString(calendarPhase->startDate()) : QDate();
            if (start.isValid() && m_date < start) {
                return DropAnswer::None;
            }
        } else if (!rowAboveAllows(proposedRow, board->stripBoardUUID(), true)) {
            return DropAnswer::None;
        }
    }
    return DropAnswer::Copy;
}

bool CalendarDayPane::acceptDrop(const QString& text, bool fromThisPane, int row) {
    const QList<CalendarDragItem> items = CalendarDragItem::itemsOf(text);
    return fromThisPane ? performDragReorder(items, row) : performInsert(items, row);
}

// Gives the day's placements in the order the rows show them, which is the order placeOnDay is to
// write. `joining` is a strip whose row has just been inserted but whose record may still name the
// day it came from, so it is matched by its pointer.
QStringList CalendarDayPane::placementsOfDay(const QString& stripBoardDayUUID,
                                             const StripBoardDayStripPtr& joining) const {
    QStringList keys;
    for (const CalendarDayPaneRow& row : m_items) {
        if (row.kind == CalendarDayPaneRow::Kind::Placement &&
            (row.placement == joining || row.placement->stripBoardDayUUID() == stripBoardDayUUID)) {
            keys.append(row.placement->stripBoardDayStripUUID());
        }
    }
    return keys;
}

// Writes all strips of the drop in one unit of work, so they land together or not at all. Whole
// days are only collected on the way and moved after the commit.
bool CalendarDayPane::performInsert(const QList<CalendarDragItem>& items, int row) {
    QList<qint64> dayMoves;
    bool changed = false;
    int position = row;
    kestrin::UnitOfWork work(m_production);
    for (int k = 0; k < items.size(); ++k) {
        const CalendarDragItem& item = items.at(k);
        if (item.kind() == CalendarDragItem::Kind::Day) {
            if (item.cellIndex() != m_cellIndex) {
                dayMoves.append(item.cellIndex());
            }
            continue;
        }
        if (!item.isPlacement()) {
            continue;
        }
        // The day is looked up again here; an item that has none is passed over and the others
        // still land.
        const StripBoardDayPtr target = targetDayForPlacementItem(item);
        if (!target) {
            continue;
        }
        const auto placement =
            holdRecord<StripBoardDayStrip>(m_production, item.stripBoardDayStripUUID(), m_uses);
        const auto board = getRecordForUUID<StripBoard>(m_production, item.stripBoardUUID());
        const auto strip =
            placement ? getRecordForUUID<Strip>(m_production, placement->stripUUID()) : nullptr;
        if (!placement || !board || !strip) {
            continue;
        }
        // A strip already shown here is taken out first so it does not appear twice. If it stood
        // above the landing place, that place moves up by one: removed from row 2, position 5
        // becomes 4.
        if (const int shown = rowOfPlacementUUID(placement->stripBoardDayStripUUID()); shown >= 0) {
            m_items.erase(m_items.begin() + shown);
            if (shown < position) {
                --position;
            }
        }
        // Each item landed earlier has added a row, hence the k. A drop after 6 rows has row 6;
        // the second strip finds 7 rows and 1 + 6 is again the end.
        if (k + row == rowCount()) {
            // After the last row: after the last row of the strip's own board.
            for (int index = 0; index < rowCount(); ++index) {
                if (m_items[static_cast<size_t>(index)].stripBoardUUID == board->stripBoardUUID()) {
                    position = index + 1;
                }
            }
        }
        // A position beyond the end would give the insert below an invalid iterator.
        position = std::clamp(position, 0, rowCount());
        CalendarDayPaneRow inserted;
        inserted.kind = CalendarDayPaneRow::Kind::Placement;
        inserted.placement = placement;
        inserted.day = target;
        inserted.stripBoardUUID = board->stripBoardUUID();
        inserted.unitUUID = board->unitUUID();
        inserted.departmentUUID = strip->departmentUUID();
        inserted.stripOwnerUUID = strip->stripOwnerUUID();
        inserted.stripType = strip->stripType();
        // The row has to be in the list before placementsOfDay is called, since the order to be
        // written is read from the rows.
        m_items.insert(m_items.begin() + position, inserted);
        if (!placeOnDay(m_production, target->stripBoardDayUUID(),
                        placementsOfDay(target->stripBoardDayUUID(), placement),
                        calendarDayFromString(item.paneDateText()), work)) {
            break;
        }
        changed = true;
    }
    // m_items has already been changed, so after the rollback the rows are rebuilt from what the
    // file still holds. The collected day moves are dropped as well.
    if (!work.ok() || !work.commit()) {
        work.rollback();
        refreshView();
        if (writeFailed) {
            writeFailed();
        }
        return false;
    }
    if (changed && rowsReset) {
        rowsReset();
    }
    // Last: a date move rebuilds cells, this pane's own among them.
    DraggingCustomViewDelegate* monthView = m_monthView;
    // Both values are copied out because a move may rebuild this very pane; the loop below must
    // not touch its members.
    const qint64 ownIndex = m_cellIndex;
    for (const qint64 from : dayMoves) {
        // Asked again before each move, since an earlier one may have changed what the month
        // allows.
        if (monthView && monthView->draggingCustomViewCanMoveDayAtIndex(from, ownIndex)) {
            monthView->draggingCustomViewWantsToMoveDayAtIndex(from, ownIndex);
            changed = true;
        }
    }
    return changed;
}

// Moves the rows in memory first, then writes the day in the order they now have. It returns false
// when none of the items is shown here or when the write fails.
bool CalendarDayPane::performDragReorder(const QList<CalendarDragItem>& items, int row) {
    QString boardUUID;
    landDraggedItems(
        rowCount(), static_cast<int>(items.size()), row,
        [&](int k) {
            const CalendarDragItem& item = items.at(k);
            // Items that are not placements, or are no longer shown, answer -1 and leave boardUUID
            // as it is.
            const int from =
                item.isPlacement() ? rowOfPlacementUUID(item.stripBoardDayStripUUID()) : -1;
            if (from >= 0) {
                boardUUID = item.stripBoardUUID();
            }
            return from;
        },
        [this](int from, int to) { moveListItem(m_items, from, to); });
    if (boardUUID.isEmpty()) {
        return false;
    }
    if (const StripBoardDayPtr day =
            getStripBoardDayForStripBoardUUIDWithDate(m_production, boardUUID, m_date)) {
        kestrin::UnitOfWork work(m_production);
        // The strips stay on their day, so an invalid date is passed where performInsert gives the
        // date they came from.
        if (!placeOnDay(m_production, day->stripBoardDayUUID(),
                        placementsOfDay(day->stripBoardDayUUID()), QDate(), work) ||
            !work.commit()) {
            // The rollback comes before the rebuild, which then brings back the order from before
            // the drag.
            work.rollback();
            refreshView();
            if (writeFailed) {
                writeFailed();
            }
            return false;
        }
    }
    if (rowsReset) {
        rowsReset();
    }
    return true;
}

// Only the pane of the date given by the signal rebuilds; panes of other dates ignore it.
void CalendarDayPane::stripsMoved(const QDate& fromDate) {
    if (fromDate == m_date) {
        refreshView();
    }
}

void CalendarDayPane::stripChanged(const QString& stripUUID) {
    for (int row = 0; row < rowCount(); ++row) {
        CalendarDayPaneRow& found = m_items[static_cast<size_t>(row)];
        if (found.kind != CalendarDayPaneRow::Kind::Placement) {
            continue;
        }
        if (found.placement->stripUUID() == stripUUID) {
            // Read again, the pairs' colours and headings too.
            if (m_pairs) {
                *m_pairs = CalendarPairLooks();
            }
            // The row has to count as unread for the batch to pick it up. Up to three unread rows
            // after it are filled by the same read, but only this one is reported as redrawn.
            found.looked = false;
            readLooksFrom(row);
            if (rowRedrawn) {
                rowRedrawn(row);
            }
            return;
        }
    }
}

}  // namespace tarvo
