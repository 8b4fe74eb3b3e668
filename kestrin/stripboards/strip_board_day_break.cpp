/*
 * Breaks a board's schedule at a position by putting a new day there. The board is unrolled into a
 * flat list of lines, in which a strip belongs to whatever day or end-of-day row stands above it,
 * and the break inserts and moves lines. insertDayBreak first tries the place ahead of day 1,
 * where earlier days are numbered downwards; otherwise it splits, which moves the later days up by
 * one and, on a board with a calendar, shifts strips to suit the days off. Moved strips exist only
 * in the lines until writePlacements stores them.
 */
#include "kestrin/stripboards/strip_board_day_break.h"

#include "kestrin/calendar/strip_board_day_dates.h"
#include "kestrin/calendar/strip_board_day_record.h"
#include "kestrin/calendar/strip_board_day_repository.h"
#include "kestrin/calendar/strip_board_day_strip_repository.h"
#include "kestrin/calendar/strip_board_repository.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_day_strip.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"
#include "kestrin/stripboards/strip_board_changes.h"
#include "kestrin/stripboards/strip_board_day_run.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <vector>

namespace kestrin {

namespace {

// One line of the board as the schedule lists it: a day, a day's end-of-day row, or a strip.
struct Line {
    // Null on a strip's line: the strip's day is found from the row above it (daySidedAbove), so
    // moving a line is enough to change its day.
    StripBoardDayPtr day;  // the day, or the day the end-of-day row closes
    StripBoardDayStripPtr placement;
    bool endOfDay = false;
};

// The board's listed days and their placements in the order the schedule lists them: the head's
// strips, then each day, its strips before its end-of-day row, the row and the strips after it.
// The break works on these lines and writes the placements' days and numbers at the end.
class BoardLines {
public:
    BoardLines(Production& production, const QString& stripBoardUUID, const ListedDay& listed)
        : m_production(production),
          m_board(stripBoardUUID),
          m_days(production),
          m_placements(production),
          m_endOfDay(endOfDayRowsOn(production)) {
        retainStripBoardDayStripsForStripBoardUUID(production, m_placements.list(), stripBoardUUID);
        // Strips at the head carry the board's own key in place of a day's, so this second read,
        // with the board's key as the day key, fetches them.
        retainStripBoardDayStripsForStripBoardDayUUID(production, m_placements.list(),
                                                      stripBoardUUID);
        QHash<QString, RecordList<StripBoardDayStrip>> byDay;
        for (const StripBoardDayStripPtr& placement : m_placements) {
            byDay[placement->stripBoardDayUUID()].push_back(placement);
        }
        const auto addStrips = [&](const RecordList<StripBoardDayStrip>& placements, bool after) {
            for (const StripBoardDayStripPtr& placement : placements) {
                // With end-of-day rows shown, a pass takes only the placements of its side;
                // without them the flag is ignored and a single pass takes all.
                if ((placement->afterEndOfDayBannerFlag() == 1) == after || !m_endOfDay) {
                    m_lines.push_back(Line{nullptr, placement, false});
                }
            }
        };
        addStrips(inShownOrder(byDay.value(stripBoardUUID), false), false);
        retainStripBoardDaysForStripBoardUUID(production, m_days.list(), stripBoardUUID);
        sortStripBoardDaysByPhaseDayNumber(m_days.list());
        for (const StripBoardDayPtr& day : m_days) {
            // A day left out here takes its strips out of the lines as well, so the break does not
            // move them.
            if (listed && !listed(*day)) {
                continue;
            }
            const RecordList<StripBoardDayStrip> shown =
                inShownOrder(byDay.value(day->stripBoardDayUUID()), m_endOfDay);
            m_lines.push_back(Line{day, nullptr, false});
            addStrips(shown, false);
            if (m_endOfDay) {
                m_lines.push_back(Line{day, nullptr, true});
                addStrips(shown, true);
            }
        }
    }

    bool endOfDay() const { return m_endOfDay; }
    int size() const { return static_cast<int>(m_lines.size()); }
    // The tests built on this answer false outside the list, so callers may probe line - 1 or
    // size() without a check of their own.
    bool inRange(int i) const { return i >= 0 && i < size(); }
    bool isStrip(int i) const { return inRange(i) && m_lines[i].placement; }
    bool isEndOfDay(int i) const { return inRange(i) && m_lines[i].endOfDay; }
    bool isDay(int i) const { return inRange(i) && m_lines[i].day && !m_lines[i].endOfDay; }
    StripBoardDayPtr dayAt(int i) const { return isDay(i) ? m_lines[i].day : nullptr; }
    StripBoardDayPtr endOfDayAt(int i) const { return isEndOfDay(i) ? m_lines[i].day : nullptr; }
    // Has no range check, unlike the tests above: call it only with a line known to be in the
    // list. It is null for a day or end-of-day row.
    const StripBoardDayStripPtr& placementAt(int i) const { return m_lines[i].placement; }
    void setEndOfDayDay(int i, const StripBoardDayPtr& day) { m_lines[i].day = day; }

    // The line of the position, or -1 when its day is not listed.
    int lineOf(const DayPosition& at) const {
        int line = 0;
        if (at.dayUUID != m_board) {
            line = -1;
            for (int i = 0; i < size(); ++i) {
                if (isDay(i) && m_lines[i].day->stripBoardDayUUID() == at.dayUUID) {
                    line = i + 1;
                    break;
                }
            }
            if (line < 0) {
                return -1;
            }
            // Goes on to the line just below the day's end-of-day row, from which the index is
            // then counted.
            if (m_endOfDay && at.afterEndOfDay) {
                while (line < size() && !isEndOfDay(line)) {
                    ++line;
                }
                line = std::min(line + 1, size());
            }
        }
        for (int index = 0; index < at.index && isStrip(line); ++index) {
            ++line;
        }
        return line;
    }

    // Looks strictly above the line and passes over end-of-day rows, so giving it a day's own line
    // finds the day before that one. Answers -1 when there is none.
    int nearestDayAbove(int line) const {
        for (int i = std::min(line, size()) - 1; i >= 0; --i) {
            if (isDay(i)) {
                return i;
            }
        }
        return -1;
    }

    // Finds the record by pointer, and afresh on each call, because every insert or move shifts
    // the line numbers a caller may have kept.
    int lineOf(const StripBoardDayStripPtr& placement) const {
        for (int i = 0; i < size(); ++i) {
            if (m_lines[i].placement == placement) {
                return i;
            }
        }
        return -1;
    }

    int lineOf(const StripBoardDay* day) const {
        for (int i = 0; i < size(); ++i) {
            if (isDay(i) && m_lines[i].day.get() == day) {
                return i;
            }
        }
        return -1;
    }

    // The day the line's strip sits on: the day or end-of-day row above it; null at the head.
    StripBoardDayPtr daySidedAbove(int line) const {
        for (int i = std::min(line, size()) - 1; i >= 0; --i) {
            if (!isStrip(i)) {
                return m_lines[i].day;
            }
        }
        return nullptr;
    }

    void insertDay(int at, const StripBoardDayPtr& day) {
        m_lines.insert(m_lines.begin() + at, Line{day, nullptr, false});
    }
    void insertEndOfDay(int at, const StripBoardDayPtr& day) {
        m_lines.insert(m_lines.begin() + at, Line{day, nullptr, true});
    }
    // Takes the line out and puts it at `to`, counted without it.
    void move(int from, int to) {
        // `to` may not be size(), since the list is one shorter once the line is out. In A B C D,
        // move(0, 2) erases A and puts it back at 2, giving B C A D.
        if (!inRange(from) || to < 0 || to >= size() || from == to) {
            return;
        }
        const Line line = m_lines[from];
        m_lines.erase(m_lines.begin() + from);
        m_lines.insert(m_lines.begin() + to, line);
    }

    // A new day of the board, stored and held here; null when the insert failed.
    StripBoardDayPtr newDay(qint64 phaseDayNumber, UnitOfWork& unitOfWork) {
        auto day = std::make_shared<StripBoardDay>();
        day->setStripBoardUUID(m_board);
        day->setPhaseDayNumber(phaseDayNumber);
        if (!unitOfWork.insert(day)) {
            return nullptr;
        }
        addInsertedRecord(m_production, day);
        // Only the record is kept here; the caller still has to insert the day's line, and its
        // end-of-day row where those are shown.
        m_days.list().push_back(day);
        return day;
    }

    // Puts every strip on the day its line sits under, keeping its side; the days that gained or
    // lost strips number theirs 1, 2, 3 ... as they show them (the head keeps its numbers).
    bool writePlacements(UnitOfWork& unitOfWork) {
        QSet<QString> changed;
        QHash<QString, RecordList<StripBoardDayStrip>> byDay;
        QStringList order;
        for (int i = 0; i < size(); ++i) {
            if (!isStrip(i)) {
                continue;
            }
            const StripBoardDayPtr day = daySidedAbove(i);
            const QString dayUUID = day ? day->stripBoardDayUUID() : m_board;
            const StripBoardDayStripPtr& placement = m_lines[i].placement;
            // Both ends of a move are marked: a strip going from day 2 to day 3 leaves a gap in
            // the numbers of the one and needs a place in the other.
            if (placement->stripBoardDayUUID() != dayUUID) {
                changed.insert(placement->stripBoardDayUUID());
                changed.insert(dayUUID);
                placement->setStripBoardDayUUID(dayUUID);
                if (!unitOfWork.save(placement)) {
                    return false;
                }
            }
            if (!byDay.contains(dayUUID)) {
                order.append(dayUUID);
            }
            byDay[dayUUID].push_back(placement);
        }
        for (const QString& dayUUID : std::as_const(order)) {
            if (dayUUID == m_board || !changed.contains(dayUUID)) {
                continue;
            }
            RecordList<StripBoardDayStrip> shown = byDay.value(dayUUID);
            // The side comes from the placement's flag and not from its line. If A is flagged and
            // the lines run A, B, C, they are numbered B 1, C 2, A 3, each side keeping its line
            // order.
            if (m_endOfDay) {
                std::stable_partition(shown.begin(), shown.end(),
                                      [](const StripBoardDayStripPtr& placement) {
                                          return placement->afterEndOfDayBannerFlag() != 1;
                                      });
            }
            qint64 sortOrder = 0;
            for (const StripBoardDayStripPtr& placement : shown) {
                // Only numbers that differ are saved: 1, 2, 4 leads to one write, the 4 becoming
                // 3.
                if (placement->sortOrder() != ++sortOrder) {
                    placement->setSortOrder(sortOrder);
                    if (!unitOfWork.save(placement)) {
                        return false;
                    }
                }
            }
        }
        return unitOfWork.ok();
    }

private:
    Production& m_production;
    QString m_board;
    RetainedRecords<StripBoardDay> m_days;
    RetainedRecords<StripBoardDayStrip> m_placements;
    // Taken once, when the lines are built, so their layout and the later inserts follow the same
    // mode throughout.
    bool m_endOfDay;
    std::vector<Line> m_lines;
};

// The break itself, on the lines of one board.
class DayBreak {
public:
    DayBreak(Production& production, const QString& stripBoardUUID, const ListedDay& listed,
             UnitOfWork& unitOfWork)
        : m_production(production),
          m_board(stripBoardUUID),
          m_lines(production, stripBoardUUID, listed),
          m_work(unitOfWork) {}

    BoardLines& lines() { return m_lines; }

    // Ahead of day 1 from the head or a day numbered below 1: answers false when the line is
    // elsewhere, else true with `made` set unless a write failed.
    bool aheadOfFirstDay(int line, StripBoardDayPtr& made) {
        // Finds the next day at or below the line. The break counts as ahead of day 1 only if that
        // day exists and is numbered 1 or lower.
        int firstDay = line;
        while (firstDay < m_lines.size() && !m_lines.isDay(firstDay)) {
            ++firstDay;
        }
        if (firstDay >= m_lines.size() || m_lines.dayAt(firstDay)->phaseDayNumber() > 1) {
            return false;
        }
        // Days above make room by moving down one, so day 1 and those after it keep their numbers.
        // With days -1, 0 and 1 and the line among day 0's strips, they become -2 and -1, and the
        // new day takes 0.
        for (int above = m_lines.nearestDayAbove(firstDay); above >= 0;
             above = m_lines.nearestDayAbove(above)) {
            const StripBoardDayPtr earlier = m_lines.dayAt(above);
            earlier->setPhaseDayNumber(earlier->phaseDayNumber() - 1);
            if (!m_work.save(earlier)) {
                // True with `made` still null tells insertDayBreak that the break was handled here
                // and failed, so it does not go on to a split.
                return true;
            }
        }
        made = m_lines.newDay(m_lines.dayAt(firstDay)->phaseDayNumber() - 1, m_work);
        if (!made) {
            return true;
        }
        // Put directly above the next day, the new day takes no strips from the one before it,
        // which is why this path needs no writePlacements.
        m_lines.insertDay(firstDay, made);
        if (m_lines.endOfDay()) {
            m_lines.insertEndOfDay(firstDay + 1, made);
        }
        return true;
    }

    // The split at the line; null when a write failed.
    StripBoardDayPtr split(int line) {
        const bool calendar = hasCalendar();
        // Strips that sat on a day off, and strips that sat after a day's end-of-day row.
        std::vector<StripBoardDayStripPtr> onDaysOff;
        std::vector<StripBoardDayStripPtr> afterEndOfDay;
        if (calendar) {
            // Starts false, so strips between the line and the next day row are not collected.
            // Both lists have to be gathered before any line is inserted or day renumbered, as
            // they record where strips stood before the break.
            bool offDay = false;
            for (int i = line; i < m_lines.size(); ++i) {
                if (m_lines.isDay(i)) {
                    offDay = m_lines.dayAt(i)->accountingDayNumber() == 0;
                } else if (m_lines.isEndOfDay(i)) {
                    offDay = false;
                } else if (offDay) {
                    onDaysOff.push_back(m_lines.placementAt(i));
                }
            }
        }
        for (int i = line; i < m_lines.size(); ++i) {
            if (m_lines.isStrip(i) && m_lines.daySidedAbove(i) &&
                m_lines.placementAt(i)->afterEndOfDayBannerFlag() == 1) {
                afterEndOfDay.push_back(m_lines.placementAt(i));
            }
        }

        // Numbering: one past the day above, or 1.
        const StripBoardDayPtr dayAbove = m_lines.dayAt(m_lines.nearestDayAbove(line));
        // A day above numbered below 1 does not count as the previous one, and the new day then
        // becomes day 1. Broken inside day 2 of 1, 2, 3, the board gets a new day 3 and the old 3
        // becomes 4.
        const StripBoardDayPtr previous =
            dayAbove && dayAbove->phaseDayNumber() >= 1 ? dayAbove : nullptr;
        const StripBoardDayPtr day =
            m_lines.newDay(previous ? previous->phaseDayNumber() + 1 : 1, m_work);
        if (!day) {
            return nullptr;
        }
        // stopLine is as far up as the first step of keepDates looks; firstFollowing is the first
        // line below the inserted rows, so the renumbering loop does not shift the new day itself.
        int stopLine = line;
        int firstFollowing = line + 1;
        if (!m_lines.endOfDay()) {
            m_lines.insertDay(line, day);
        } else if (line == 0 || m_lines.isEndOfDay(line - 1) || !previous) {
            m_lines.insertDay(line, day);
            m_lines.insertEndOfDay(line + 1, day);
            stopLine = line + 1;
            firstFollowing = line + 2;
        } else {
            // The previous day's strips above the point get an end-of-day row of their own.
            m_lines.insertEndOfDay(line, previous);
            // Breaking day 2, a, b, row 2 between a and b gives day 2, a, row 2, day 3, b, row 3:
            // the old end-of-day row stays in place and the loop below hands it to the new day.
            m_lines.insertDay(line + 1, day);
            stopLine = line + 1;
            firstFollowing = line + 2;
        }
        // The later days move on by one; their end-of-day rows follow them.
        StripBoardDayPtr current = day;
        for (int i = firstFollowing; i < m_lines.size(); ++i) {
            if (m_lines.isDay(i)) {
                current = m_lines.dayAt(i);
                current->setPhaseDayNumber(current->phaseDayNumber() + 1);
                if (!m_work.save(current)) {
                    return nullptr;
                }
            } else if (m_lines.isEndOfDay(i)) {
                m_lines.setEndOfDayDay(i, current);
            }
        }
        // Has to come before keepDates, which tells days off by accountingDayNumber being 0 and
        // would otherwise judge the shifted days by their old counts.
        if (!recountAccountingDays(m_production, m_board, m_work)) {
            return nullptr;
        }
        if (calendar && !keepDates(stopLine, onDaysOff, afterEndOfDay)) {
            return nullptr;
        }
        return day;
    }

private:
    bool hasCalendar() const {
        const StripBoardPtr board = getRecordForUUID<StripBoard>(m_production, m_board);
        return board && !board->calendarUUID().isEmpty();
    }

    bool keepDates(int stopLine, const std::vector<StripBoardDayStripPtr>& onDaysOff,
                   const std::vector<StripBoardDayStripPtr>& afterEndOfDay) {
        // With a value other than "Y" or "N" the first step is skipped, while strips are still
        // taken back in the second and third.
        const QString setting =
            settingValueForKey(m_production, QString::fromLatin1(TRIncludeEndOfDayBanner));
        const bool endOfDayMode = setting == QLatin1String("Y");
        const bool dayMode = setting == QLatin1String("N");
        const QSet<const StripBoardDayStrip*> keptOnDayOff = [&] {
            QSet<const StripBoardDayStrip*> kept;
            for (const StripBoardDayStripPtr& placement : onDaysOff) {
                kept.insert(placement.get());
            }
            return kept;
        }();

        // 1. Strips the shift put on a day off go on to the next working day.
        if (endOfDayMode || dayMode) {
            // Walks upwards, because pushGroup moves strips only among lines below the day row, so
            // the lines still to be visited keep their numbers. With "Y" the end-of-day row tells
            // whether the strips above it are on a day off; with "N" they are gathered first and
            // the day row above them decides.
            bool open = false;
            std::vector<int> group;
            for (int i = m_lines.size() - 1; i >= stopLine && i >= 0; --i) {
                if (m_lines.isEndOfDay(i)) {
                    if (endOfDayMode) {
                        open = m_lines.endOfDayAt(i)->accountingDayNumber() == 0;
                        group.clear();
                    }
                } else if (m_lines.isStrip(i)) {
                    // Strips that were on a day off before the break are left for the second step,
                    // which takes them back instead of on.
                    if (open && !keptOnDayOff.contains(m_lines.placementAt(i).get())) {
                        group.push_back(i);
                    }
                } else if (m_lines.isDay(i)) {
                    // Example: day 6 falls on a day off and day 5 is broken between a and b. The
                    // new day 6 starts with b, which goes on to day 7 if that is worked, ahead of
                    // the strips already there.
                    if (open && m_lines.dayAt(i)->accountingDayNumber() == 0 && !group.empty() &&
                        !pushGroup(i, group)) {
                        return false;
                    }
                    open = dayMode;
                    group.clear();
                }
            }
        }

        // 2. Strips that sat on a day off go back to the day that now holds that date; 3. strips
        // that sat after an end-of-day row go back after the earlier day's one.
        const auto backOneDay = [&](const StripBoardDayStripPtr& placement, bool afterRow) {
            const int line = m_lines.lineOf(placement);
            const int dayLine = m_lines.nearestDayAbove(line);
            const int earlierLine = dayLine >= 0 ? m_lines.nearestDayAbove(dayLine) : -1;
            // A strip with fewer than two day rows above it has no earlier day to go back to and
            // stays where it is.
            if (line >= 0 && earlierLine >= 0) {
                m_lines.move(line, afterRow ? dayLine : earlierLine + 1);
            }
        };
        // Each strip lands directly under the earlier day's row, above those moved before it, so
        // the list is taken from its end: moving y and then x leaves x, y.
        for (auto placement = onDaysOff.rbegin(); placement != onDaysOff.rend(); ++placement) {
            backOneDay(*placement, false);
        }
        // Here each strip lands directly above its day's row, so forward order keeps theirs. In
        // day 2, a, row 2, day 3, b, row 3, z, the strip z moves above day 3 and so stands after
        // row 2 again.
        for (const StripBoardDayStripPtr& placement : afterEndOfDay) {
            backOneDay(placement, true);
        }
        return m_work.ok();
    }

    bool pushGroup(int closingDayLine, std::vector<int> groupLines) {
        // The lines were gathered from the bottom up; sorting puts the strips back in schedule
        // order. They are then held as records, since the first move makes the line numbers stale.
        std::sort(groupLines.begin(), groupLines.end());
        std::vector<StripBoardDayStripPtr> placements;
        for (int line : groupLines) {
            placements.push_back(m_lines.placementAt(line));
        }
        int targetLine = -1;
        for (int i = closingDayLine + 1; i < m_lines.size(); ++i) {
            if (m_lines.isDay(i) && m_lines.dayAt(i)->accountingDayNumber() >= 1) {
                targetLine = i;
                break;
            }
        }
        // No worked day is listed below, so days are appended. If none of them turns out to be
        // worked, the strips go onto the last one appended.
        if (targetLine < 0) {
            targetLine = appendDaysUntilWorked();
            if (!m_work.ok()) {
                return false;
            }
        }
        const StripBoardDayPtr target = m_lines.dayAt(targetLine);
        if (!target) {
            return true;
        }
        for (size_t k = 0; k < placements.size(); ++k) {
            const int line = m_lines.lineOf(placements[k]);
            const int dayLine = m_lines.lineOf(target.get());
            // move() counts without the line taken out. With strips at 5 and 6 and the day at 8,
            // the day drops to 7 and the first strip goes to 8, right under it; k then puts the
            // second strip below the first.
            const int dayLineAfterRemoval = dayLine - (line < dayLine ? 1 : 0);
            m_lines.move(line, dayLineAfterRemoval + 1 + static_cast<int>(k));
        }
        return true;
    }

    // Appends days until one is worked, or no worked day can come; answers the last day's line.
    int appendDaysUntilWorked() {
        int lastLine = -1;
        for (int appended = 0; appended < kMostAppendedDays; ++appended) {
            // One past every day of the board, listed or not, so no two days share a place.
            RetainedRecords<StripBoardDay> board(m_production);
            // Read again on each pass so that the day appended before is counted. If the listed
            // days end at 9 but the board also has a day 12, the new one is 13.
            retainStripBoardDaysForStripBoardUUID(m_production, board.list(), m_board);
            qint64 highest = 0;
            for (const StripBoardDayPtr& existing : board) {
                highest = std::max(highest, existing->phaseDayNumber());
            }
            const StripBoardDayPtr day = m_lines.newDay(highest + 1, m_work);
            if (!day) {
                return -1;
            }
            lastLine = m_lines.size();
            m_lines.insertDay(lastLine, day);
            if (m_lines.endOfDay()) {
                m_lines.insertEndOfDay(m_lines.size(), day);
            }
            if (!recountAccountingDays(m_production, m_board, m_work)) {
                return -1;
            }
            // The recount just above has given the new day its accounting number. The loop also
            // ends when the calendar offers no working day after this date, and kMostAppendedDays
            // bounds it in any case.
            if (day->accountingDayNumber() >= 1 ||
                !aWorkingDayCanCome(
                    m_production, m_board,
                    dateForStripBoardDayUUID(m_production, day->stripBoardDayUUID()))) {
                break;
            }
        }
        return lastLine;
    }

    Production& m_production;
    QString m_board;
    BoardLines m_lines;
    UnitOfWork& m_work;
};

}  // namespace

StripBoardDayPtr insertDayBreak(Production& production, const QString& stripBoardUUID,
                                const DayPosition& at, const ListedDay& listed,
                                UnitOfWork& unitOfWork) {
    // A missing board, like a position on an unlisted day below, fails the whole unit of work, so
    // the caller cannot commit other changes made in it.
    if (!getRecordForUUID<StripBoard>(production, stripBoardUUID)) {
        unitOfWork.check(false);
        return nullptr;
    }
    DayBreak dayBreak(production, stripBoardUUID, listed, unitOfWork);
    const int line = dayBreak.lines().lineOf(at);
    if (line < 0) {
        unitOfWork.check(false);
        return nullptr;
    }
    StripBoardDayPtr made;
    // A true answer means aheadOfFirstDay has taken the break over, even if its write failed, and
    // the split must not run as well.
    const bool ahead = line < dayBreak.lines().size() - 1 && dayBreak.aheadOfFirstDay(line, made);
    if (!ahead) {
        made = dayBreak.split(line);
        // The strips' days are stored before unused days at the end are removed, because until
        // then a moved strip's record still carries the key of its old day.
        if (!made || !dayBreak.lines().writePlacements(unitOfWork) ||
            !removeUnusedDaysAtEndOfStripBoard(production, stripBoardUUID, listed, unitOfWork)) {
            return nullptr;
        }
    }
    if (!made || !unitOfWork.ok()) {
        return nullptr;
    }
    // Queued only after either path has succeeded, so a break that returns null does not reach
    // these announcements.
    unitOfWork.emitAfterCommit(&StripBoardChanges::stripBoardsChanged, QString());
    announceScheduleChange(stripBoardUUID, unitOfWork);
    return made;
}

}  // namespace kestrin
