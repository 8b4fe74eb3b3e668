// The placements (StripBoardDayStrip links) of one stripboard, loaded once per rebuild and kept
// in step by the schedule's writes, so that renumbering, moves and look-ups read them from memory
// instead of running one query per row. The board's head (strips above the first day) is filed
// under the board's own key, as its links store it.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_board_day_strip.h"

#include <QHash>
#include <QString>

namespace tarvo {

// Main thread only; the production outlives the index. Every link held counts one use in the
// production's cache until it is forgotten or the index is cleared.
class ScheduleLinks {
public:
    explicit ScheduleLinks(kestrin::Production& production);
    ~ScheduleLinks();
    ScheduleLinks(const ScheduleLinks&) = delete;
    ScheduleLinks& operator=(const ScheduleLinks&) = delete;

    // Loads the live links on the board's days and at its head, replacing what was held, and adds
    // the live strips they place to `strips` (one use each), read with them. Answers whether a
    // live link places a strip that is deleted or gone from the file.
    bool load(const QString& stripBoardUUID, kestrin::RecordList<kestrin::Strip>& strips);
    void clear();

    // The first live link of the strip on the day (or the board's head); null when none.
    kestrin::StripBoardDayStripPtr find(const QString& stripBoardDayUUID,
                                        const QString& stripUUID) const;
    // The live links on the day, in the order they were loaded or added.
    kestrin::RecordList<kestrin::StripBoardDayStrip> linksOnDay(
        const QString& stripBoardDayUUID) const;
    int size() const;
    // Whether a live link places the strip anywhere on the board (a day, shown or not, or the
    // head).
    bool containsStrip(const QString& stripUUID) const;

    // A link the caller has just inserted (and cached with one use, which the index takes over).
    void adopt(const kestrin::StripBoardDayStripPtr& link);
    // Files the link under its day again after the caller changed its day.
    void refile(const kestrin::StripBoardDayStripPtr& link, const QString& formerDayUUID);
    // Drops a link (deleted, or moved off the board by someone else), giving its use back.
    void forget(const kestrin::StripBoardDayStripPtr& link, bool alsoDeleting);
    // Drops every link of the strip.
    void forgetStrip(const QString& stripUUID, bool alsoDeleting);
    // Every link held, for restoring them after a failed write.
    kestrin::RecordList<kestrin::StripBoardDayStrip> all() const;

private:
    kestrin::Production& m_production;
    QHash<QString, kestrin::RecordList<kestrin::StripBoardDayStrip>> m_byDay;
};

}  // namespace tarvo
