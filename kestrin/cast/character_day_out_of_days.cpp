/*
 * Turns a character's strip placements into one code per day, with day totals and first and last
 * dates. The one-board form matches days by phase day number; the episode form gathers days from
 * several boards and matches them by date. Both fit the caller's code list to the day list and
 * write start and work codes, then add finish, drop and hold marks, then blocked marks, and count
 * totals last, because each step reads what the earlier ones wrote. A lone shoot day skips the
 * later steps. CastBoardSchedule and CastBoardEpisodes objects can be read once and passed in for
 * many rows.
 */
#include "kestrin/cast/character_day_out_of_days.h"

#include "kestrin/breakdown/dood_codes.h"
#include "kestrin/calendar/strip_board_day_dates.h"
#include "kestrin/calendar/strip_board_day_record.h"
#include "kestrin/calendar/strip_board_day_repository.h"
#include "kestrin/calendar/strip_board_repository.h"
#include "kestrin/cast/cast_board_calendar.h"
#include "kestrin/cast/cast_schedule.h"
#include "kestrin/core/date_display_texts.h"
#include "kestrin/core/finder_text.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/read_snapshot.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/value_queries.h"
#include "kestrin/platform/logging.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace kestrin {

namespace {

// What a position of the day list is in its board's calendar.
struct CalendarFacts {
    std::vector<bool> working;  // its weekday is worked by the covering unit calendar
    std::vector<bool> blocked;  // a blocked date of the covering unit calendar falls on it
};

// The character's strips on one day (or date): the codes count them up to three.
struct StripsOnDay {
    std::array<QString, 3> strips;  // the first ones met, each once
    // Number of filled slots in strips, from 0 to 3; the slots past it are not looked at.
    qsizetype count = 0;
    bool travel = false;
    bool fitting = false;

    // A strip already held or met after three are held leaves count alone, but its travel and
    // fitting flags are still taken. So count means "one, two, or three and more distinct strips",
    // while the flags cover every placement added.
    void add(const CastPlacement& placement, const CastStripTypes& types) {
        const auto end = strips.begin() + count;
        if (count < qsizetype(strips.size()) &&
            std::find(strips.begin(), end, placement.stripUUID) == end) {
            strips[static_cast<size_t>(count++)] = placement.stripUUID;
        }
        travel = travel || types.isTravel(placement);
        fitting = fitting || types.isFitting(placement);
    }
};

// A stretch of free days between two work days. length counts the free days alone, so first +
// length need not be where the run ends: travel or blocked days may lie in between.
struct Run {
    qsizetype first = 0;
    qint64 length = 0;
};

// The field order matters: the one-day cases fill this by position, as Totals{1, 0, 0, 0}, meaning
// one work day.
struct Totals {
    qint64 work = 0;
    qint64 travel = 0;
    qint64 hold = 0;
    qint64 blocked = 0;
};

// Looks for the letter anywhere, so SW, PWF, TRW and FTW all count as work. This relies on H, /,
// TR and FT holding no W, even after F, D or P is added to them.
bool hasWork(const QString& code) {
    return code.contains(u'W');
}

// The caller's code list, fitted to the day list so that no position is missing.
QStringList fittedCodes(const QStringList& codes, size_t length) {
    // After this the codes and the day list have the same length, which lets later loops index
    // both with one position. Two codes for four days gain two empty ones; six codes for four days
    // lose the last two.
    QStringList fitted = codes.mid(0, static_cast<qsizetype>(length));
    while (fitted.size() < static_cast<qsizetype>(length)) {
        fitted.append(QString());
    }
    return fitted;
}

QString shortDate(const QDate& date) {
    return localizedShortDateStringForDays(1, stringFromCalendarDay(date));
}

// The finish mark, then (unless holds are off) the free runs between the first and last coded
// day: the earliest of the longest runs of at least dropDays becomes the drop, every other run
// becomes holds.
void markFinishDropAndHolds(QStringList& codes, qint64 dropDays, bool holdsOff,
                            const CalendarFacts& facts) {
    // -1 means that no coded day was found. A list without codes gets no finish mark and no holds.
    qsizetype first = -1;
    qsizetype last = -1;
    for (qsizetype i = 0; i < codes.size(); ++i) {
        if (!codes[i].isEmpty()) {
            first = first < 0 ? i : first;
            last = i;
        }
    }
    if (last < 0) {
        return;
    }
    // The mark is appended, so a W turns into WF. The search for runs stops before this position,
    // so the finish day is not part of a run.
    codes[last] += u'F';
    if (holdsOff) {
        return;
    }
    // Traced with every day worked and none blocked: SW, empty, TR, empty, WF gives one run with
    // first 1 and length 2, since TR is passed over. Without a drop, positions 1 and 3 become H
    // and TR stays.
    std::vector<Run> runs;
    std::optional<Run> open;
    for (qsizetype i = first + 1; i < last; ++i) {
        const auto at = static_cast<size_t>(i);
        if (codes[i].isEmpty() && facts.working[at] && !facts.blocked[at]) {
            if (!open) {
                open = Run{i, 0};
            }
            ++open->length;
        } else if (open && hasWork(codes[i])) {
            // Travel, fitting, non-working and blocked days neither lengthen nor end a run.
            runs.push_back(*open);
            open.reset();
        }
    }
    // A run still open here reaches up to the finish day, which the loop leaves out, so it has to
    // be closed by hand.
    if (open) {
        runs.push_back(*open);
    }

    std::optional<size_t> drop;
    qint64 best = 0;
    for (size_t k = 0; k < runs.size(); ++k) {
        // The strict comparison with best keeps the earliest of equally long runs: lengths 2, 4, 4
        // with dropDays 3 select the second run. A dropDays of 0 turns drops off, and then every
        // run becomes holds.
        if (dropDays > 0 && runs[k].length > best && runs[k].length >= dropDays) {
            drop = k;
            best = runs[k].length;
        }
    }
    // Traced with dropDays 3: SW, three free days, WF becomes SWD, three empty codes, PWF. D goes
    // at the end of the nearest coded day before the run and P in front of the first coded day
    // after its start. Both searches succeed, because a run starts after the first coded day and
    // before the last one.
    if (drop) {
        const qsizetype start = runs[*drop].first;
        for (qsizetype i = start - 1; i >= 0; --i) {
            if (!codes[i].isEmpty()) {
                codes[i] += u'D';
                break;
            }
        }
        for (qsizetype i = start; i < codes.size(); ++i) {
            if (!codes[i].isEmpty()) {
                codes[i].prepend(u'P');
                break;
            }
        }
    }
    for (size_t k = 0; k < runs.size(); ++k) {
        if (drop && k == *drop) {
            continue;
        }
        // The walk passes travel, fitting, non-working and blocked days as the run did, and stops
        // at the next work day.
        qint64 holds = 0;
        // Counting up to the run's length, instead of stepping to first + length, is what lets the
        // walk cross days that take no hold and still fill every free day of the run.
        for (qsizetype j = runs[k].first;
             j < codes.size() && holds < runs[k].length && !hasWork(codes[j]); ++j) {
            const auto at = static_cast<size_t>(j);
            if (codes[j].isEmpty() && facts.working[at] && !facts.blocked[at]) {
                codes[j] = QStringLiteral("H");
                ++holds;
            }
        }
    }
}

// Work counts every code with W and (on one board) "FT", or (across episodes) every code with FT;
// travel "TR" (or every code with TR); the marked travel and fitting codes of one board count
// nowhere.
Totals totalsOf(const QStringList& codes, bool acrossEpisodes) {
    Totals totals;
    for (const QString& code : codes) {
        const bool fitting =
            acrossEpisodes ? code.contains(QLatin1String("FT")) : code == QLatin1String("FT");
        const bool travel =
            acrossEpisodes ? code.contains(QLatin1String("TR")) : code == QLatin1String("TR");
        // Work is tested first, so a combined code such as TRW counts once, as work, and not as
        // travel too.
        if (hasWork(code) || fitting) {
            ++totals.work;
        } else if (travel) {
            ++totals.travel;
        } else if (code == QLatin1String("H")) {
            ++totals.hold;
        } else if (code == QLatin1String("/")) {
            ++totals.blocked;
        }
    }
    return totals;
}

// Total days are work plus hold; travel and blocked days are left out. For example SW, H, /, TR,
// WF gives work 2, hold 1, blocked 1, travel 1 and a total of 3.
template <class Target>
void storeTotals(Target& target, const Totals& totals) {
    target.setWorkDays(totals.work);
    target.setTravelDays(totals.travel);
    target.setHoldDays(totals.hold);
    target.setBlockedDays(totals.blocked);
    target.setTotalDays(totals.work + totals.hold);
}

// The row has plain fields instead of setters. As a non-template overload with the same arguments
// it is preferred over the template above, so the two must keep the same formula for total days.
void storeTotals(DOODCharacterEpisode& row, const Totals& totals) {
    row.workDays = totals.work;
    row.travelDays = totals.travel;
    row.holdDays = totals.hold;
    row.blockedDays = totals.blocked;
    row.totalDays = totals.work + totals.hold;
}

// Travel wins over fitting, and either one hides work: a travel strip and a scene strip on the
// same day of one board give TR, where the form across boards gives TRW.
QString codeForStrips(const StripsOnDay& strips) {
    if (strips.travel) {
        return QStringLiteral("TR");
    }
    return strips.fitting ? QStringLiteral("FT") : QStringLiteral("W");
}

// The codes are tested from the most to the least demanding, since a day with travel, fitting and
// three strips would also pass both two-strip tests. A single strip falls through to the one-board
// codes.
QString codeForStripsAcrossBoards(const StripsOnDay& strips) {
    const qsizetype count = strips.count;
    if (strips.travel && strips.fitting && count >= 3) {
        return QStringLiteral("TRFTW");
    }
    if (strips.travel && count >= 2) {
        return QStringLiteral("TRW");
    }
    if (strips.fitting && count >= 2) {
        return QStringLiteral("FTW");
    }
    return codeForStrips(strips);
}

}  // namespace

void calculateDOODForStripBoard(Production& production, Character& character,
                                const StripBoard& board, const RecordList<StripBoardDay>& days) {
    calculateDOODForStripBoard(CastBoardSchedule::forStripBoard(production, board), character,
                               days);
}

void calculateDOODForStripBoard(const CastBoardSchedule& schedule, Character& character,
                                const RecordList<StripBoardDay>& days) {
    QStringList codes = fittedCodes(character.doodCodes(), days.size());
    // Ordered by phase day number, so the first and last entries give the start and finish days
    // without a separate search. Several placements on one day gather in one entry.
    std::map<qint64, StripsOnDay> byNumber;
    QSet<QString> shootDays;
    for (const CastPlacement& placement : schedule.placementsOf(character.characterUUID())) {
        shootDays.insert(placement.stripBoardDayUUID);
        byNumber[placement.phaseDayNumber].add(placement, schedule.stripTypes());
    }
    // Without placements the whole list is blanked, including codes the caller had put in. In the
    // other cases the caller's codes stay on days where the character has nothing.
    if (byNumber.empty()) {
        character.setDoodCodes(QStringList(codes.size(), QString()));
        storeTotals(character, Totals{});
        character.setStartDate(QString());
        character.setFinishDate(QString());
        return;
    }
    const qint64 firstNumber = byNumber.begin()->first;
    const qint64 lastNumber = byNumber.rbegin()->first;
    // Counts distinct days, not strips: three strips on one day still make an only day, coded SWF.
    const bool onlyDay = shootDays.size() == 1;
    const CastBoardCalendar& calendar = schedule.calendar();

    for (size_t i = 0; i < days.size(); ++i) {
        const qint64 number = days[i]->phaseDayNumber();
        const auto at = static_cast<qsizetype>(i);
        if (number == firstNumber) {
            codes[at] = onlyDay ? QStringLiteral("SWF") : QStringLiteral("SW");
            // SWF already holds start and finish, so no other position needs a code.
            if (onlyDay) {
                break;
            }
        } else if (const auto found = byNumber.find(number); found != byNumber.end()) {
            codes[at] = codeForStrips(found->second);
        }
    }

    if (onlyDay) {
        // The total is set directly, without totalsOf, so codes kept from the caller do not add to
        // it.
        storeTotals(character, Totals{1, 0, 0, 0});
    } else {
        // One entry per position of the day list, in step with codes; markFinishDropAndHolds
        // indexes both with the same number.
        CalendarFacts facts;
        for (const auto& day : days) {
            const CastBoardSchedule::DayFacts& dayFacts = schedule.dayFacts(day->phaseDayNumber());
            facts.working.push_back(dayFacts.working);
            facts.blocked.push_back(dayFacts.blocked);
        }
        // A negative value is raised to 0, which means no drop.
        const qint64 dropDays = std::max<qint64>(character.dropDays(), 0);
        markFinishDropAndHolds(codes, dropDays, character.disableHoldFlag() == 1, facts);
        // Blocked marks must come after the drop search, which stops at the first non-empty code.
        // With SW, a blocked day and then a long free run, D has to pass the blocked day and reach
        // SW; a "/" written earlier would catch it. The mark needs a worked weekday as well, so a
        // blocked date on a weekday that is not worked gets none.
        for (size_t i = 0; i < days.size(); ++i) {
            const qint64 number = days[i]->phaseDayNumber();
            const auto at = static_cast<qsizetype>(i);
            if (number >= firstNumber && number <= lastNumber && takesBlockedMark(codes[at]) &&
                facts.working[i] && facts.blocked[i]) {
                codes[at] = QStringLiteral("/");
            }
        }
        // Counted after the "/" marks, because a mark replaces the code that stood there and moves
        // that day to the blocked total.
        storeTotals(character, totalsOf(codes, false));
    }
    character.setDoodCodes(codes);
    if (!schedule.hasCalendar()) {
        character.setStartDate(QStringLiteral("?"));
        character.setFinishDate(QStringLiteral("?"));
    } else {
        character.setStartDate(shortDate(calendar.dateForPhaseDayNumber(firstNumber)));
        character.setFinishDate(shortDate(calendar.dateForPhaseDayNumber(lastNumber)));
    }
}

CastBoardSchedules castBoardSchedulesForStripBoards(Production& production,
                                                    const RecordList<StripBoard>& boards,
                                                    const CastStripReads* strips) {
    CastBoardSchedules schedules;
    for (const auto& board : boards) {
        // Null entries are skipped, and a board listed twice has its schedule read once.
        if (board && !schedules.contains(board->stripBoardUUID())) {
            schedules.insert(board->stripBoardUUID(),
                             CastBoardSchedule::forStripBoard(production, *board, strips));
        }
    }
    return schedules;
}

void calculateDOODForEpisode(Production& production, DOODCharacterEpisode& row,
                             const RecordList<StripBoardDay>& dates,
                             const RecordList<StripBoard>& boards) {
    // Reads the schedules of all boards for this one row. For many rows, build them once and use
    // the overload that takes them.
    calculateDOODForEpisode(production, row, dates, boards,
                            castBoardSchedulesForStripBoards(production, boards));
}

namespace {

// Declared ahead so that the public overloads can share one body. episodes may be null; each
// board's days are then read from the repository for this character and episode.
void calculateForEpisode(Production& production, DOODCharacterEpisode& row,
                         const RecordList<StripBoardDay>& dates,
                         const RecordList<StripBoard>& boards, const CastBoardSchedules& schedules,
                         const CastBoardsEpisodes* episodes);

}  // namespace

CastBoardEpisodes CastBoardEpisodes::forStripBoardUUID(Production& production,
                                                       const QString& stripBoardUUID,
                                                       const CastStripReads* strips) {
    // Each placement's strip, characters and episodes are read whole and joined here, which takes
    // a fraction of looking each of them up for every placement.
    CastBoardEpisodes read;
    // Lives at function level because strips points into it for the rest of the function when the
    // caller passed no reads.
    std::optional<CastStripReads> own;
    if (!strips) {
        own = CastStripReads::readWhole(production);
        strips = &*own;
    }
    // A failed read gives an empty result, here and below, and its look-ups return empty lists.
    if (!strips->read) {
        return read;
    }
    std::vector<CastStripEpisodes> ownEpisodes;
    const auto* episodesOfStrip = strips->episodesOfStrips(production, ownEpisodes);
    std::vector<CastBoardPlacementRow> ownPlacements;
    const auto* placements = strips->placementsOf(production, stripBoardUUID, ownPlacements);
    if (!episodesOfStrip || !placements) {
        return read;
    }
    // Each character and episode met, with its SortOrder and first row while the episode is live,
    // in the order of the day's, the placement's, the strip scene's and the character row's place
    // in the file, and its days on live strips.
    using Place = std::array<qint64, 4>;
    struct Met {
        bool named = false;  // character and episode are set
        QString character;
        QString episode;
        bool listed = false;
        qint64 sortOrder = 0;
        Place first{};
        QStringList days;
        QSet<QString> seen;
    };
    // By the character's and the episode's numbers in the reads.
    QHash<std::pair<qsizetype, qsizetype>, Met> met;
    for (const CastBoardPlacementRow& row : *placements) {
        // The placement's strip number indexes the episodes, the characters and the live strips
        // alike, which joins them without a search by UUID.
        const auto at = static_cast<size_t>(row.strip);
        const auto& episodes = (*episodesOfStrip)[at];
        const auto& stripCharacters = strips->characters[at];
        const QString& day = row.stripBoardDayUUID;
        const bool live = strips->liveStrips[at].has_value();
        for (const CastStripEpisode& episode : episodes) {
            for (const auto& [rowid, character, number] : stripCharacters) {
                // One entry per pair of character and episode, however many strips and days bring
                // them together. The integer key avoids hashing two UUID strings for every
                // combination.
                Met& found = met[{number, episode.episode}];
                if (!found.named) {
                    found.named = true;
                    found.character = character;
                    found.episode = episode.episodeUUID;
                }
                // Being listed depends on the episode being live, while the days collected below
                // depend on the strip being live. A pair can therefore have days without being
                // listed, and the other way round.
                if (episode.live) {
                    const Place place{row.dayRowid, row.rowid, episode.rowid, rowid};
                    // Keeps the smallest place. Arrays compare element by element, so the day's
                    // row decides first, then the placement's, the episode entry's and the
                    // character's.
                    if (!found.listed || place < found.first) {
                        found.first = place;
                    }
                    found.listed = true;
                    found.sortOrder = episode.sortOrder;
                }
                // A day's placements come together: its text is the one of the day last added.
                if (live &&
                    (found.days.isEmpty() || found.days.back().constData() != day.constData()) &&
                    !found.seen.contains(day)) {
                    found.seen.insert(day);
                    found.days.push_back(day);
                }
            }
        }
    }
    // By SortOrder, equal ones as first read.
    QHash<QString, std::vector<std::pair<std::pair<qint64, Place>, QString>>> episodes;
    for (auto found = met.begin(); found != met.end(); ++found) {
        if (found->listed) {
            episodes[found->character].push_back(
                {{found->sortOrder, found->first}, found->episode});
        }
        if (!found->days.isEmpty()) {
            read.m_days.insert({found->character, found->episode}, std::move(found->days));
        }
    }
    for (auto found = episodes.begin(); found != episodes.end(); ++found) {
        std::sort(found->begin(), found->end());
        QStringList& keys = read.m_episodes[found.key()];
        for (const auto& episode : std::as_const(*found)) {
            keys.push_back(episode.second);
        }
    }
    return read;
}

QSet<QString> liveDayUUIDsWithNonBannerStripsForStripBoardUUID(Production& production,
                                                               const QString& stripBoardUUID,
                                                               const CastStripReads& strips) {
    QSet<QString> days;
    if (!strips.read) {
        return days;
    }
    std::vector<CastBoardPlacementRow> own;
    const auto* placements = strips.placementsOf(production, stripBoardUUID, own);
    if (!placements) {
        return days;
    }
    // Several placements on one day collapse to one entry in the set.
    for (const CastBoardPlacementRow& row : *placements) {
        const std::optional<CastLiveStrip>& strip =
            strips.liveStrips[static_cast<size_t>(row.strip)];
        if (strip && (strip->stripType == 1 || strip->stripType == 3)) {
            days.insert(row.stripBoardDayUUID);
        }
    }
    return days;
}

const QStringList& CastBoardEpisodes::episodeUUIDsOf(const QString& characterUUID) const {
    // A static empty list lets the method return a reference on a miss too. A reference to a found
    // list is valid only while this object lives and stays unchanged.
    static const QStringList kNone;
    const auto found = m_episodes.constFind(characterUUID);
    return found == m_episodes.cend() ? kNone : *found;
}

const QStringList& CastBoardEpisodes::dayUUIDsOf(const QString& characterUUID,
                                                 const QString& episodeUUID) const {
    static const QStringList kNone;
    const auto found = m_days.constFind({characterUUID, episodeUUID});
    return found == m_days.cend() ? kNone : *found;
}

CastBoardsEpisodes castBoardEpisodesForStripBoards(Production& production,
                                                   const RecordList<StripBoard>& boards,
                                                   const CastStripReads* strips) {
    const ReadSnapshot reading(production.database());
    CastBoardsEpisodes episodes;
    for (const auto& board : boards) {
        if (board && !episodes.contains(board->stripBoardUUID())) {
            episodes.insert(board->stripBoardUUID(),
                            CastBoardEpisodes::forStripBoardUUID(production, board->key(), strips));
        }
    }
    return episodes;
}

void calculateDOODForEpisode(Production& production, DOODCharacterEpisode& row,
                             const RecordList<StripBoardDay>& dates,
                             const RecordList<StripBoard>& boards,
                             const CastBoardSchedules& schedules) {
    // The null pointer selects the repository read of days for every board.
    calculateForEpisode(production, row, dates, boards, schedules, nullptr);
}

void calculateDOODForEpisode(Production& production, DOODCharacterEpisode& row,
                             const RecordList<StripBoardDay>& dates,
                             const RecordList<StripBoard>& boards,
                             const CastBoardSchedules& schedules,
                             const CastBoardsEpisodes& episodes) {
    calculateForEpisode(production, row, dates, boards, schedules, &episodes);
}

namespace {

void calculateForEpisode(Production& production, DOODCharacterEpisode& row,
                         const RecordList<StripBoardDay>& dates,
                         const RecordList<StripBoard>& boards, const CastBoardSchedules& schedules,
                         const CastBoardsEpisodes* episodes) {
    QStringList codes = fittedCodes(row.doodCodes, dates.size());
    // Without a character the codes are only fitted to the list; the row's totals and dates keep
    // their former values.
    if (!row.character) {
        row.doodCodes = codes;
        return;
    }
    const Character& character = *row.character;
    const QString episodeUUID = row.episode ? row.episode->episodeUUID() : QString();

    // The character's days of every board with their dates, and its strips on every dated day of
    // every board.
    struct DatedDay {
        StripBoardDayPtr day;
        QDate date;
        size_t board = 0;
    };
    std::vector<DatedDay> candidates;
    // Filled from all of the character's placements, whatever their episode, so on a day that
    // belongs to this episode strips of other episodes also shape the code.
    QHash<QDate, StripsOnDay> stripsByDate;
    for (size_t boardIndex = 0; boardIndex < boards.size(); ++boardIndex) {
        const auto& board = boards[boardIndex];
        QHash<QString, const StripBoardDayPtr*> datedDays;  // the board's days with a date
        datedDays.reserve(static_cast<qsizetype>(board->stripBoardDays().size()));
        for (const auto& day : board->stripBoardDays()) {
            if (day && day->thisDate().isValid()) {
                datedDays.insert(day->stripBoardDayUUID(), &day);
            }
        }
        // A character's placements on one day come together and share the day's text, so the day
        // of the placement before answers most look-ups.
        const QString* lastKey = nullptr;
        QDate lastDate;
        const auto dateOf = [&](const QString& key) {
            // Compares the buffer and size, not the text. Equal text in a different buffer costs
            // one more hash look-up and gives the same date.
            if (!lastKey || key.constData() != lastKey->constData() ||
                key.size() != lastKey->size()) {
                const StripBoardDayPtr* day = datedDays.value(key);
                lastDate = day ? (*day)->thisDate() : QDate();
                lastKey = &key;
            }
            return lastDate;
        };
        // Without episodes this is a default iterator, so the condition below must test the
        // pointer before it compares.
        const auto read = episodes ? episodes->constFind(board->stripBoardUUID())
                                   : CastBoardsEpisodes::const_iterator();
        if (episodes && read != episodes->cend()) {
            // The board's days read for every character: a day it does not date has no date.
            for (const QString& key : read->dayUUIDsOf(character.characterUUID(), episodeUUID)) {
                if (const StripBoardDayPtr* day = datedDays.value(key)) {
                    candidates.push_back({*day, (*day)->thisDate(), boardIndex});
                }
            }
        } else {
            RetainedRecords<StripBoardDay> episodeDays(production);
            retainStripBoardDaysForCharacterUUIDForStripBoardUUIDForEpisodeUUID(
                production, episodeDays.list(), character.characterUUID(), board->stripBoardUUID(),
                episodeUUID);
            for (const auto& day : episodeDays) {
                // The date from the board's own day list is preferred; the day just read supplies
                // one only when the board does not date it.
                const StripBoardDayPtr* dated = datedDays.value(day->stripBoardDayUUID());
                const QDate date = dated ? (*dated)->thisDate() : day->thisDate();
                if (date.isValid()) {
                    candidates.push_back({day, date, boardIndex});
                }
            }
        }
        const auto schedule = schedules.constFind(board->stripBoardUUID());
        // The days of a board without a schedule are already candidates, so they still count; only
        // their strips stay unknown.
        if (schedule == schedules.constEnd()) {
            continue;
        }
        for (const CastPlacement& placement : schedule->placementsOf(character.characterUUID())) {
            const QDate date = dateOf(placement.stripBoardDayUUID);
            if (date.isValid()) {
                stripsByDate[date].add(placement, schedule->stripTypes());
            }
        }
    }
    // By date, then by unit, whatever order the boards come in; one day per date.
    mergeSort(candidates, [&](const DatedDay& later, const DatedDay& earlier) {
        if (later.date != earlier.date) {
            return later.date < earlier.date;
        }
        return sortByUnitThenPhase(production, *boards[later.board], *boards[earlier.board]) < 0;
    });
    std::vector<StripBoardDayPtr> characterDays;
    QList<QDate> characterDates;
    QSet<QDate> takenDates;
    // The first candidate of each date wins, so the sort above decides: if two units share a date,
    // the day of the unit sorted first is kept. characterDays and characterDates stay in step,
    // with ascending dates.
    for (const DatedDay& candidate : candidates) {
        if (!takenDates.contains(candidate.date)) {
            takenDates.insert(candidate.date);
            characterDays.push_back(candidate.day);
            characterDates.append(candidate.date);
        }
    }
    // As in the one-board form, a character without days blanks the caller's codes as well.
    if (characterDays.empty()) {
        row.doodCodes = QStringList(codes.size(), QString());
        storeTotals(row, Totals{});
        row.startDate.clear();
        row.finishDate.clear();
        return;
    }
    const QDate firstDate = characterDates.front();
    const bool onlyDay = characterDays.size() == 1;
    for (size_t i = 0; i < dates.size(); ++i) {
        const QDate date = dates[i]->thisDate();
        const auto at = static_cast<qsizetype>(i);
        if (!date.isValid()) {
            continue;
        }
        if (date == firstDate) {
            codes[at] = onlyDay ? QStringLiteral("SWF") : QStringLiteral("SW");
            if (onlyDay) {
                break;
            }
        } else if (takenDates.contains(date)) {
            // A taken date without known strips yields a default StripsOnDay, with count 0 and no
            // flags, which comes out as W.
            codes[at] = codeForStripsAcrossBoards(stripsByDate.value(date));
        }
    }

    // Returns before any calendar is needed, since SWF takes no drop, hold or blocked mark.
    if (onlyDay) {
        storeTotals(row, Totals{1, 0, 0, 0});
        row.startDate = shortDate(firstDate);
        row.finishDate = shortDate(firstDate);
        row.doodCodes = codes;
        return;
    }
    // Each position is judged by the calendar of its own day's board.
    std::map<QString, CastBoardCalendar> unscheduled;  // the calendars of boards without a schedule
    CalendarFacts facts;
    for (const auto& day : dates) {
        const QString& boardUUID = day->stripBoardUUID();
        const auto schedule = schedules.constFind(boardUUID);
        auto own = unscheduled.find(boardUUID);
        // Loads a missing calendar the first time its board turns up; later days of that board
        // find it in the map.
        if (schedule == schedules.cend() && own == unscheduled.end()) {
            const auto board = getRecordForUUID<StripBoard>(production, boardUUID);
            own = unscheduled
                      .emplace(boardUUID, CastBoardCalendar::forStripBoard(production, board.get()))
                      .first;
        }
        const CastBoardCalendar& calendar =
            schedule != schedules.cend() ? schedule->calendar() : own->second;
        facts.working.push_back(calendar.isWorkingWeekday(day->thisDate()));
        facts.blocked.push_back(calendar.isBlockedOnCoveringCalendar(day->thisDate()));
    }
    const qint64 dropDays = std::max<qint64>(character.dropDays(), 0);
    markFinishDropAndHolds(codes, dropDays, character.disableHoldFlag() == 1, facts);
    // Across episodes only the character's own days take the blocked mark; a free holiday inside
    // the span stays empty. Of those days, the ones whose code holds no "W" (travel, fitting)
    // read "/".
    for (size_t i = 0; i < dates.size(); ++i) {
        const auto at = static_cast<qsizetype>(i);
        const QDate date = dates[i]->thisDate();
        if (date.isValid() && takenDates.contains(date) && takesBlockedMark(codes[at]) &&
            facts.working[i] && facts.blocked[i]) {
            codes[at] = QStringLiteral("/");
        }
    }
    row.doodCodes = codes;
    storeTotals(row, totalsOf(codes, true));
    // Taken from the first and last of the character's own days, not from positions in the list,
    // so they are right even if the list does not cover those dates.
    row.startDate =
        shortDate(dateForStripBoardDayUUID(production, characterDays.front()->stripBoardDayUUID()));
    row.finishDate =
        shortDate(dateForStripBoardDayUUID(production, characterDays.back()->stripBoardDayUUID()));
}

}  // namespace

}  // namespace kestrin
