/*
 * Keeps the rows of one stripboard in step with the file: strips at the head, then each shown day
 * with its strips and, if the setting asks for it, an end-of-day row that splits them.
 * refreshScheduledItems() reads placements, strips and days in one snapshot and rebuilds the rows.
 * The position methods walk up those rows to turn a row number into a place on a day. Methods that
 * take a unit of work leave the commit to the caller, and restoreOnRollback() ties a failed write
 * to a full reread.
 */
#include "app/stripboard/strip_board_schedule.h"

#include "kestrin/calendar/calendar_phase_repository.h"
#include "kestrin/calendar/cover_set_strip_repository.h"
#include "kestrin/calendar/strip_board_day_counts.h"
#include "kestrin/calendar/strip_board_day_record.h"
#include "kestrin/calendar/strip_board_day_repository.h"
#include "kestrin/calendar/strip_board_day_strip_repository.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/read_snapshot.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/platform/user_defaults.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"
#include "kestrin/stripboards/strip_board_changes.h"
#include "kestrin/stripboards/strip_board_day_break.h"

#include <QHash>
#include <QSet>
#include <vector>

namespace tarvo {

using kestrin::RecordList;
using kestrin::Strip;
using kestrin::StripBoardDay;
using kestrin::StripBoardDayPtr;
using kestrin::StripBoardDayStrip;
using kestrin::StripBoardDayStripPtr;
using kestrin::StripPtr;

StripBoardSchedule::StripBoardSchedule(kestrin::Production& production)
    : m_production(production),
      m_entities(production),
      m_links(production),
      m_permissions(production) {
    // The moves of the data layer announce themselves: every schedule of the board reads it again.
    m_changes.add(QObject::connect(&production.changes<kestrin::StripBoardChanges>(),
                                   &kestrin::StripBoardChanges::stripBoardScheduleChanged,
                                   [this](const QString& changedBoardUUID) {
                                       // While m_rowsFollow is set the signal is passed over and
                                       // the rows are not rebuilt. Announcements about other
                                       // boards are ignored as well.
                                       if (m_board && !m_rowsFollow &&
                                           changedBoardUUID == stripBoardUUID()) {
                                           refreshScheduledItems();
                                       }
                                   }));
    m_changes.add(
        QObject::connect(&production.changes<kestrin::StripBoardChanges>(),
                         &kestrin::StripBoardChanges::coverSetsChanged, [this](const QString&) {
                             // Any cover set change rereads the sets of this board, whichever UUID
                             // the signal carries. The rows themselves stay as they are.
                             if (m_board) {
                                 m_coverSets = kestrin::coverSetStripUUIDsByDayForStripBoardUUID(
                                     m_production, stripBoardUUID());
                             }
                         }));
}

StripBoardSchedule::~StripBoardSchedule() = default;

// Switches to another board, or empties the schedule for null. The permissions are reset first
// because reading the rows asks them which strips the user may see.
void StripBoardSchedule::setStripBoard(const kestrin::StripBoardPtr& board) {
    m_board = board;
    m_permissions.reset(board);
    if (board) {
        refreshScheduledItems();
        // A placement whose strip is gone from the file goes too; the rows just read tell.
        if (m_placesGoneStrip) {
            kestrin::UnitOfWork work(m_production);
            if (kestrin::deleteOrphanPlacements(m_production, stripBoardUUID(), work)) {
                work.commit();
            }
            // m_links still holds the placements read before the deletion, so the board is read
            // once more.
            refreshScheduledItems();
        }
    } else {
        cleanHouseSchedule();
    }
}

// The board's UUID starts the key, so each board remembers its own choice. A changed suffix would
// lose the choices already stored.
QString StripBoardSchedule::futureDaysKey(const QString& stripBoardUUID) {
    return stripBoardUUID + QStringLiteral("ShowingFutureDays");
}

QString StripBoardSchedule::nonWorkingDaysKey(const QString& stripBoardUUID) {
    return stripBoardUUID + QStringLiteral("ShowingNonWorkingDays");
}

bool StripBoardSchedule::showingFutureDays() const {
    return m_board && kestrin::UserDefaults::standard().boolForKey(futureDaysKey(stripBoardUUID()));
}

void StripBoardSchedule::setShowingFutureDays(bool showing) {
    if (m_board) {
        kestrin::UserDefaults::standard().setBool(futureDaysKey(stripBoardUUID()), showing);
    }
}

bool StripBoardSchedule::showingNonWorkingDays() const {
    return m_board &&
           kestrin::UserDefaults::standard().boolForKey(nonWorkingDaysKey(stripBoardUUID()));
}

void StripBoardSchedule::setShowingNonWorkingDays(bool showing) {
    if (m_board) {
        kestrin::UserDefaults::standard().setBool(nonWorkingDaysKey(stripBoardUUID()), showing);
    }
}

// Null without a calendar; callers must also expect null when the phase isn't found.
kestrin::CalendarPhasePtr StripBoardSchedule::calendarPhase() const {
    if (!hasCalendar()) {
        return nullptr;
    }
    return kestrin::getCalendarPhaseForCalendarUUIDForPhaseUUID(
        m_production, m_board->calendarUUID(), m_board->phaseUUID());
}

// Decides whether a day gets a row. A negative accounting number hides it in every mode, and a
// board without a calendar shows all the rest. With a calendar, a number above 0 is a working day
// and 0 a non-working one.
bool StripBoardSchedule::dayIsShown(const StripBoardDay& day) {
    if (day.accountingDayNumber() < 0) {
        return false;
    }
    if (!hasCalendar()) {
        return true;
    }
    if (showingFutureDays()) {
        const kestrin::CalendarPhasePtr phase = calendarPhase();
        // Without a phase and a readable start date no day can be dated, so this mode then shows
        // none.
        if (!phase || phase->startDate().isEmpty()) {
            return false;
        }
        const auto start = kestrin::dateFromString(phase->startDate());
        if (!start) {
            return false;
        }
        // Phase day 1 falls on the start date itself, hence the minus one: with a start on 3
        // March, phase day 5 is 7 March. A day dated today still counts as future.
        const QDate date = start->date().addDays(day.phaseDayNumber() - 1);
        if (date < today()) {
            return false;
        }
        // In this mode strips on a non-working day don't bring it into view, unlike in the rule
        // below.
        return day.accountingDayNumber() > 0 || showingNonWorkingDays();
    }
    if (day.accountingDayNumber() > 0) {
        return true;
    }
    // A non-working day that holds strips is shown even with the setting off, so that its strips
    // stay reachable.
    return showingNonWorkingDays() ||
           kestrin::anyStripsForStripBoardDayUUID(m_production, day.stripBoardDayUUID());
}

// Decides whether the current user sees a strip on a day. Without a current user nothing is
// visible.
bool StripBoardSchedule::stripIsVisible(const Strip& strip, const StripBoardDay& day) {
    const kestrin::ParticipantPtr user = m_production.currentUser();
    if (!user) {
        return false;
    }
    // A department's strip is visible to that department and to the strip's owner. Being file
    // owner or schedule owner gives no access here, since this branch returns before those rights
    // are asked.
    if (!strip.departmentUUID().isEmpty()) {
        return strip.departmentUUID() == user->permissionsDepartmentUUID() ||
               strip.stripOwnerUUID() == user->participantUUID();
    }
    // Users without either right see a strip without a department once its day has a call sheet.
    return m_permissions.isFileOwner() || m_permissions.isScheduleOwner() ||
           kestrin::anyCallSheetsForStripBoardDayUUID(m_production, day.stripBoardDayUUID());
}

bool StripBoardSchedule::isCoverSetOfDay(const QString& stripBoardDayUUID,
                                         const QString& stripUUID) const {
    const auto day = m_coverSets.constFind(stripBoardDayUUID);
    return day != m_coverSets.constEnd() && day->contains(stripUUID);
}

// Rows, placements and cover sets are dropped inside one reset, so that views are told after all
// three are empty.
void StripBoardSchedule::cleanHouseSchedule() {
    m_entities.beginReset();
    m_entities.clear();
    m_links.clear();
    m_coverSets.clear();
    m_entities.endReset();
}

// Appends the strips of one side of a day. With end-of-day rows on it is called twice, before and
// after that row, and picks links by their flag. With them off a single call takes every link of
// the day, whatever its flag says.
void StripBoardSchedule::appendDayPart(const StripBoardDayPtr& day, bool afterEndOfDay,
                                       bool sortedOrder, bool endOfDayRows,
                                       QList<kestrin::DayStrips>* sortedParts) {
    RecordList<StripBoardDayStrip> links;
    for (const StripBoardDayStripPtr& link : m_links.linksOnDay(day->stripBoardDayUUID())) {
        if (!endOfDayRows || (link->afterEndOfDayBannerFlag() == 1) == afterEndOfDay) {
            links.push_back(link);
        }
    }
    if (sortedOrder) {
        links = StripSort::sortLinks(m_production, links, m_sortLevels);
        // The part is filled before the visibility test below, so strips hidden from this user are
        // numbered too when the sorted order is stored. With end-of-day rows a day yields two
        // parts with the same day UUID.
        kestrin::DayStrips part{day->stripBoardDayUUID(), {}};
        for (const StripBoardDayStripPtr& link : links) {
            part.stripUUIDs.append(link->stripUUID());
        }
        sortedParts->append(part);
    } else {
        kestrin::sortStripBoardDayStripListBySortOrder(links);
    }
    for (const StripBoardDayStripPtr& link : links) {
        const StripPtr strip = kestrin::getRecordForUUID<Strip>(m_production, link->stripUUID());
        // A placement whose strip can't be found gets no row; one the user may not see is left out
        // the same way.
        if (strip && stripIsVisible(*strip, *day)) {
            m_entities.append(ScheduledEntity::forStrip(strip));
        }
    }
}

// Rebuilds all rows from the file. Every path must pair beginReset() with endReset(), the early
// return included.
void StripBoardSchedule::refreshScheduledItems() {
    m_entities.beginReset();
    m_entities.clear();
    if (!m_board) {
        m_links.clear();
        m_coverSets.clear();
        m_entities.endReset();
        return;
    }
    const bool sorted = m_sortLevels.isOn();
    QList<kestrin::DayStrips> sortedParts;
    {
        // The board's placements, strips and days as one state of the file, under one lock that
        // goes before the views hear of the new rows.
        const kestrin::ReadSnapshot reading(m_production.database());
        // Comes before any row is added, because stripIsVisible() asks these permissions for
        // strips without a department.
        m_permissions.reset(m_board);
        // What a drag asks of the user's rights is read now, with the rows, and kept.
        m_permissions.isPrivileged();
        m_permissions.isDepartmentHead();
        // Every strip of the board read with its placements: the look-ups by key below then find
        // them cached.
        kestrin::RetainedRecords<Strip> boardStrips(m_production);
        // Loading tells whether a placement points to a missing strip; setStripBoard() uses that
        // to decide on a clean-up.
        m_placesGoneStrip = m_links.load(stripBoardUUID(), boardStrips.list());
        m_coverSets =
            kestrin::coverSetStripUUIDsByDayForStripBoardUUID(m_production, stripBoardUUID());
        m_endOfDayRows = kestrin::settingValueForKey(
                             m_production, QString::fromLatin1(kestrin::TRIncludeEndOfDayBanner)) ==
                         QLatin1String("Y");
        const bool endOfDay = m_endOfDayRows;

        // The head of the board: neither the visibility rule nor the sort applies.
        RecordList<StripBoardDayStrip> head = m_links.linksOnDay(stripBoardUUID());
        kestrin::sortStripBoardDayStripListBySortOrder(head);
        for (const StripBoardDayStripPtr& link : head) {
            if (const StripPtr strip =
                    kestrin::getRecordForUUID<Strip>(m_production, link->stripUUID())) {
                m_entities.append(ScheduledEntity::forStrip(strip));
            }
        }

        kestrin::RetainedRecords<StripBoardDay> days(m_production);
        kestrin::retainStripBoardDaysForStripBoardUUID(m_production, days.list(), stripBoardUUID());
        // Rows must follow phase day order: appendCountedDays() and listShownDaysInFileOrder()
        // rely on it.
        kestrin::sortWithComparison(days.list(), &kestrin::sortByPhaseDayNumber);
        for (const StripBoardDayPtr& day : days) {
            if (!dayIsShown(*day)) {
                continue;
            }
            m_entities.append(ScheduledEntity::forDay(day));
            appendDayPart(day, false, sorted, endOfDay, &sortedParts);
            if (endOfDay) {
                m_entities.append(
                    ScheduledEntity::forEndOfDay(std::make_shared<EndOfStripBoardDay>(day)));
                appendDayPart(day, true, sorted, endOfDay, &sortedParts);
            }
        }
    }
    m_entities.endReset();
    // A sorted board keeps the order it shows: strips dropped, pasted or put into a sorted day
    // take their sorted places in the file too, so what reads the sort orders (the printed board,
    // the call sheets) lists them as the board does.
    if (sorted) {
        // Runs after the snapshot's scope has closed and the rows are announced, since it opens a
        // write of its own.
        storeSortedOrder(sortedParts);
    }
}

// Finds the placement behind a strip row. The nearest day above is tried first, then the head of
// the board; a row that isn't a strip gives null.
StripBoardDayStripPtr StripBoardSchedule::linkForRow(int row) const {
    const StripPtr strip = m_entities.stripAt(row);
    if (!strip) {
        return nullptr;
    }
    const int dayRow = m_entities.nearestDayRowAbove(row);
    if (dayRow >= 0) {
        if (auto link =
                m_links.find(m_entities.dayAt(dayRow)->stripBoardDayUUID(), strip->stripUUID())) {
            return link;
        }
    }
    return m_links.find(stripBoardUUID(), strip->stripUUID());
}

// Finds the day a row belongs to and the side of its end-of-day row, looking strictly above the
// row. For the rows day, strip A, end of day, strip B, row 2 gives the day with false and row 4
// the same day with true. Above the first day the result is null and the flag false.
StripBoardDayPtr StripBoardSchedule::daySidedAbove(int row, bool* afterEndOfDay) const {
    for (int i = std::min(row, m_entities.size()) - 1; i >= 0; --i) {
        if (m_entities.isEndOfDay(i)) {
            if (afterEndOfDay) {
                *afterEndOfDay = true;
            }
            return m_entities.endOfDayAt(i)->stripBoardDay();
        }
        if (m_entities.isDay(i)) {
            if (afterEndOfDay) {
                *afterEndOfDay = false;
            }
            return m_entities.dayAt(i);
        }
    }
    if (afterEndOfDay) {
        *afterEndOfDay = false;
    }
    return nullptr;
}

// Gives the drop position for a row: the nearest day or end-of-day row above and the number of
// strips in between. Strips being moved aren't counted, since they leave their old places. With
// rows day, A, B, C and A dropped at row 3, B alone counts and the index is 1. Without a day
// above, the place is the head of the board, under the board's UUID.
kestrin::DayPosition StripBoardSchedule::positionAbove(int row, const QStringList& moving) const {
    kestrin::DayPosition position{stripBoardUUID(), 0, false};
    for (int i = std::min(row, m_entities.size()) - 1; i >= 0; --i) {
        if (m_entities.isStrip(i)) {
            if (!moving.contains(m_entities.stripAt(i)->stripUUID())) {
                ++position.index;
            }
        } else if (m_entities.isEndOfDay(i)) {
            position.dayUUID = m_entities.endOfDayAt(i)->stripBoardDay()->stripBoardDayUUID();
            position.afterEndOfDay = true;
            return position;
        } else if (m_entities.isDay(i)) {
            position.dayUUID = m_entities.dayAt(i)->stripBoardDayUUID();
            return position;
        }
    }
    return position;
}

// Like positionAbove(), but the place is always before the end of the day, so afterEndOfDay stays
// false. Row 2 of day, A, end of day, B gives index 1; row 4 has passed the end-of-day row, so its
// count is dropped for index 0.
kestrin::DayPosition StripBoardSchedule::placeOnDayAbove(int row) const {
    kestrin::DayPosition position{stripBoardUUID(), 0, false};
    bool pastEndOfDay = false;
    for (int i = std::min(row, m_entities.size()) - 1; i >= 0; --i) {
        if (m_entities.isStrip(i)) {
            ++position.index;
        } else if (m_entities.isEndOfDay(i)) {
            pastEndOfDay = true;
        } else if (m_entities.isDay(i)) {
            position.dayUUID = m_entities.dayAt(i)->stripBoardDayUUID();
            if (pastEndOfDay) {
                position.index = 0;
            }
            return position;
        }
    }
    // With no day above, the place is the very top of the board, whatever number of strips was
    // counted.
    position.index = 0;
    return position;
}

// The new day goes where positionAbove() puts the row, with no strips moving. The predicate gives
// the data layer the same rule for shown days as the rows use.
kestrin::StripBoardDayPtr StripBoardSchedule::insertDayBreakAtRow(int row,
                                                                  kestrin::UnitOfWork& unitOfWork) {
    return kestrin::insertDayBreak(
        m_production, stripBoardUUID(), positionAbove(row, {}),
        [this](const StripBoardDay& day) { return dayIsShown(day); }, unitOfWork);
}

// The callback holds this schedule by pointer, so the schedule must still exist if the unit rolls
// back.
void StripBoardSchedule::restoreOnRollback(kestrin::UnitOfWork& unitOfWork) {
    unitOfWork.onRollback([this] { restoreAfterFailedWrite(); });
}

// Lists the strips day by day as the rows show them. End-of-day rows are passed over, so both
// sides of a day form one list: day, A, end of day, B gives A, B. Strips above the first day are
// left out, as are those without a row.
QList<kestrin::DayStrips> StripBoardSchedule::shownStripOrder() const {
    QList<kestrin::DayStrips> order;
    for (const ScheduledEntity& entity : m_entities.rows()) {
        if (entity.isDay()) {
            order.append(kestrin::DayStrips{entity.day()->stripBoardDayUUID(), {}});
        } else if (entity.isStrip() && !order.isEmpty()) {
            order.back().stripUUIDs.append(entity.strip()->stripUUID());
        }
    }
    return order;
}

bool StripBoardSchedule::resetSortOrders(kestrin::UnitOfWork& write) {
    return kestrin::numberStrips(m_production, stripBoardUUID(), shownStripOrder(), write);
}

bool StripBoardSchedule::storeSortedOrder(const QList<kestrin::DayStrips>& parts) {
    // Only sort orders change, which the rows do not show: a failed write leaves the rows as they
    // are (the unit puts the placements back as the file holds them).
    kestrin::UnitOfWork work(m_production);
    // Numbering and commit share one failure path: if either fails, the unit is rolled back and
    // the result is false.
    if (!kestrin::numberStrips(m_production, stripBoardUUID(), parts, work) || !work.commit()) {
        work.rollback();
        return false;
    }
    return true;
}

// Recounts the board's accounting days in the caller's unit, then adds rows for days at the end
// that now pass the showing rule. Without a board there is nothing to count and the unit's present
// state is returned.
bool StripBoardSchedule::recountAccountingDays(kestrin::UnitOfWork& write) {
    if (!m_board) {
        return write.ok();
    }
    if (!kestrin::recountAccountingDays(m_production, stripBoardUUID(), write)) {
        return false;
    }
    appendCountedDays();
    return write.ok();
}

void StripBoardSchedule::appendCountedDays() {
    // Days are added at the bottom, so they must have a phase number above every listed one. With
    // days 1 to 5 listed, day 6 may be added, while a hidden day 3 waits for the next full
    // refresh.
    qint64 lastListed = 0;
    for (const ScheduledEntity& entity : m_entities.rows()) {
        if (entity.isDay()) {
            lastListed = std::max(lastListed, entity.day()->phaseDayNumber());
        }
    }
    kestrin::RetainedRecords<StripBoardDay> days(m_production);
    kestrin::retainStripBoardDaysForStripBoardUUID(m_production, days.list(), stripBoardUUID());
    kestrin::sortWithComparison(days.list(), &kestrin::sortByPhaseDayNumber);
    for (const StripBoardDayPtr& day : days) {
        // The look-up by key keeps a day that already has a row from getting a second one.
        if (day->phaseDayNumber() <= lastListed || m_entities.firstDayRow(day->key()) >= 0 ||
            !dayIsShown(*day)) {
            continue;
        }
        appendEmptyDayRows(day);
    }
}

// Adds the day's row and, if the setting is on, its end-of-day row, but no strips. Use it for days
// without placements, or their strips stay unseen until a refresh.
void StripBoardSchedule::appendEmptyDayRows(const StripBoardDayPtr& day) {
    m_entities.insert(m_entities.size(), ScheduledEntity::forDay(day));
    if (endOfDayRowsOn()) {
        m_entities.insert(m_entities.size(),
                          ScheduledEntity::forEndOfDay(std::make_shared<EndOfStripBoardDay>(day)));
    }
}

// Tells whether the present rows can stay, with at most some empty days added at the end. Listed
// days D1, D2 against shown days D1, D2, D3 in the file return true with D3 in `appended`,
// provided D3 is empty. If the file has D2 before D1 the result is false. On false, `appended` may
// be partly filled and must not be used.
bool StripBoardSchedule::listShownDaysInFileOrder(std::vector<StripBoardDayPtr>& appended) {
    std::vector<const StripBoardDay*> listed;
    for (const ScheduledEntity& entity : m_entities.rows()) {
        if (entity.isDay()) {
            listed.push_back(entity.day().get());
        }
    }
    kestrin::RetainedRecords<StripBoardDay> days(m_production);
    kestrin::retainStripBoardDaysForStripBoardUUID(m_production, days.list(), stripBoardUUID());
    kestrin::sortWithComparison(days.list(), &kestrin::sortByPhaseDayNumber);
    size_t next = 0;
    for (const StripBoardDayPtr& day : days) {
        if (!dayIsShown(*day)) {
            continue;
        }
        // The rows show the file's own records: another object would show other numbers.
        if (next < listed.size()) {
            if (listed[next++] != day.get()) {
                return false;
            }
        } else if (!m_links.linksOnDay(day->stripBoardDayUUID()).empty()) {
            // This day's strips would need rows as well, which calls for a full refresh.
            return false;
        } else {
            appended.push_back(day);
        }
    }
    // Listed days left over are no longer shown in the file's order, so the rows can't be kept.
    return next == listed.size();
}

// Updates the rows after days moved, without a reread where possible. A sorted board takes the
// full refresh, which also sorts the strips and stores their order.
void StripBoardSchedule::showMovedDays() {
    if (!m_board || m_sortLevels.isOn()) {
        refreshScheduledItems();
        return;
    }
    // Decided before the views hear of it, so that a fallback resets them once.
    std::vector<StripBoardDayPtr> appended;
    if (!listShownDaysInFileOrder(appended)) {
        refreshScheduledItems();
        return;
    }
    // The reset makes views ask for every row again, since kept day rows may carry new numbers.
    m_entities.beginReset();
    for (const StripBoardDayPtr& day : appended) {
        appendEmptyDayRows(day);
    }
    m_entities.endReset();
}

// Writes phase day numbers that follow the order of the day rows, so the rows must already stand
// in the wanted order. Days without a row aren't in the list passed on.
bool StripBoardSchedule::renumberPhaseDays(kestrin::UnitOfWork& write) {
    if (!m_board) {
        return write.ok();
    }
    // The listed days take the places of the listed days in the order the rows now show them.
    QStringList listed;
    for (const ScheduledEntity& entity : m_entities.rows()) {
        if (entity.isDay()) {
            listed.append(entity.day()->stripBoardDayUUID());
        }
    }
    if (!kestrin::renumberPhaseDays(m_production, stripBoardUUID(), listed, write)) {
        return false;
    }
    // The rows keep their places; each day row is announced because its number may differ now.
    for (int row = 0; row < m_entities.size(); ++row) {
        if (m_entities.isDay(row)) {
            m_entities.rowChanged(row);
        }
    }
    return write.ok();
}

// Announces changed days to the views. Rows are found by the record object itself, so another
// object for the same day isn't matched, and days without a row are skipped.
void StripBoardSchedule::refreshDayBreaks(const RecordList<StripBoardDay>& days) {
    const bool endOfDay = endOfDayRowsOn();
    for (const StripBoardDayPtr& day : days) {
        const int row = m_entities.rowOfIdentity(day.get());
        if (row < 0) {
            continue;
        }
        m_entities.rowChanged(row);
        if (!endOfDay) {
            continue;
        }
        // The first end-of-day row below the day is its own, as each shown day is followed by one;
        // the search stops there.
        for (int below = row + 1; below < m_entities.size(); ++below) {
            if (m_entities.isEndOfDay(below)) {
                m_entities.rowChanged(below);
                break;
            }
        }
    }
}

// Brings the records in memory back to what the file holds after a write failed, then rebuilds the
// rows. Reloading fills the same objects again, so others who hold them see the file's values too.
void StripBoardSchedule::restoreAfterFailedWrite() {
    const auto restore = [this](const std::shared_ptr<kestrin::Record>& record) {
        if (!record->loadFromPrimaryKey(record->key(), m_production)) {
            // Inserted by the command that failed: the row never reached the file.
            kestrin::repository_detail::releaseRecord(m_production, record, true);
        }
    };
    // Placements and rows are walked before the refresh, which replaces both lists and with them
    // the way to the records the failed command touched.
    for (const StripBoardDayStripPtr& link : m_links.all()) {
        restore(link);
    }
    for (const ScheduledEntity& entity : m_entities.rows()) {
        if (entity.isDay()) {
            restore(entity.day());
        } else if (entity.isStrip()) {
            restore(entity.strip());
        }
    }
    if (m_board) {
        restore(m_board);
    }
    refreshScheduledItems();
}

}  // namespace tarvo
