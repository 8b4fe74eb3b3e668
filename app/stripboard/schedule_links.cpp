/*
 * Keeps a board's placements in memory, grouped by the day key they carry, with one cache use held
 * per link. load fills the groups, adopt, refile and forget keep them in step with writes made
 * elsewhere, and clear gives the uses back. A link marked deleted stays filed until it is
 * forgotten, so the look-ups skip it while size and all still include it.
 */
#include "app/stripboard/schedule_links.h"

#include "kestrin/strips/strip_board_strips.h"

#include <algorithm>

namespace tarvo {

using kestrin::RecordList;
using kestrin::StripBoardDayStrip;
using kestrin::StripBoardDayStripPtr;

ScheduleLinks::ScheduleLinks(kestrin::Production& production) : m_production(production) {}

ScheduleLinks::~ScheduleLinks() {
    clear();
}

bool ScheduleLinks::load(const QString& stripBoardUUID, RecordList<kestrin::Strip>& strips) {
    // Gives back the uses of the former board's links first; filling over them would mix two
    // boards.
    clear();
    RecordList<StripBoardDayStrip> links;
    const bool placesGoneStrip = kestrin::retainPlacementsAndStripsOnStripBoardUUID(
        m_production, links, strips, stripBoardUUID);
    for (const StripBoardDayStripPtr& link : links) {
        m_byDay[link->stripBoardDayUUID()].push_back(link);
    }
    return placesGoneStrip;
}

void ScheduleLinks::clear() {
    // Read through as_const so that the loop does not detach the hash, which would copy it if it
    // were shared.
    for (const RecordList<StripBoardDayStrip>& links : std::as_const(m_byDay)) {
        kestrin::releaseRecords(m_production, links, false);
    }
    m_byDay.clear();
}

StripBoardDayStripPtr ScheduleLinks::find(const QString& stripBoardDayUUID,
                                          const QString& stripUUID) const {
    const auto day = m_byDay.constFind(stripBoardDayUUID);
    if (day == m_byDay.constEnd()) {
        return nullptr;
    }
    for (const StripBoardDayStripPtr& link : *day) {
        if (link->stripUUID() == stripUUID && link->deletedFlag() == 0) {
            return link;
        }
    }
    return nullptr;
}

RecordList<StripBoardDayStrip> ScheduleLinks::linksOnDay(const QString& stripBoardDayUUID) const {
    RecordList<StripBoardDayStrip> links;
    // value() gives an empty list for an unknown day, where operator[] would file an empty day and
    // could not be used in a const method.
    for (const StripBoardDayStripPtr& link : m_byDay.value(stripBoardDayUUID)) {
        if (link->deletedFlag() == 0) {
            links.push_back(link);
        }
    }
    return links;
}

// Counts deleted links too: a day with three links, one marked deleted, adds 3 here while
// linksOnDay returns 2.
int ScheduleLinks::size() const {
    int count = 0;
    for (const RecordList<StripBoardDayStrip>& links : m_byDay) {
        count += static_cast<int>(links.size());
    }
    return count;
}

bool ScheduleLinks::containsStrip(const QString& stripUUID) const {
    for (const RecordList<StripBoardDayStrip>& links : m_byDay) {
        for (const StripBoardDayStripPtr& link : links) {
            if (link->stripUUID() == stripUUID && link->deletedFlag() == 0) {
                return true;
            }
        }
    }
    return false;
}

// Nothing checks for a link already filed. Adopt a link once, or it is listed twice and its use is
// given back twice.
void ScheduleLinks::adopt(const StripBoardDayStripPtr& link) {
    if (link) {
        m_byDay[link->stripBoardDayUUID()].push_back(link);
    }
}

// The link already carries its new day, so the caller must supply the old one to find it. It goes
// to the end of the new day's list, with its use unchanged; a link not filed under the former day
// is left alone.
void ScheduleLinks::refile(const StripBoardDayStripPtr& link, const QString& formerDayUUID) {
    if (!link || formerDayUUID == link->stripBoardDayUUID()) {
        return;
    }
    auto former = m_byDay.find(formerDayUUID);
    if (former == m_byDay.end()) {
        return;
    }
    const auto found = std::find(former->begin(), former->end(), link);
    if (found == former->end()) {
        return;
    }
    // Erased before the new day is looked up, because operator[] may insert that day and
    // invalidate the iterator to the former one.
    former->erase(found);
    m_byDay[link->stripBoardDayUUID()].push_back(link);
}

void ScheduleLinks::forget(const StripBoardDayStripPtr& link, bool alsoDeleting) {
    if (!link) {
        return;
    }
    // Searches every day instead of trusting the link's own day key, which may have changed since
    // it was filed.
    for (auto day = m_byDay.begin(); day != m_byDay.end(); ++day) {
        const auto found = std::find(day->begin(), day->end(), link);
        if (found != day->end()) {
            day->erase(found);
            kestrin::releaseRecords(m_production, RecordList<StripBoardDayStrip>{link},
                                    alsoDeleting);
            return;
        }
    }
}

// Unlike find, this matches deleted links as well, so no use stays behind for the strip. Each list
// is rebuilt from the links kept, in their old order, and a day left without links remains as an
// empty list.
void ScheduleLinks::forgetStrip(const QString& stripUUID, bool alsoDeleting) {
    for (auto day = m_byDay.begin(); day != m_byDay.end(); ++day) {
        RecordList<StripBoardDayStrip> kept;
        for (const StripBoardDayStripPtr& link : *day) {
            if (link->stripUUID() == stripUUID) {
                kestrin::releaseRecords(m_production, RecordList<StripBoardDayStrip>{link},
                                        alsoDeleting);
            } else {
                kept.push_back(link);
            }
        }
        *day = std::move(kept);
    }
}

RecordList<StripBoardDayStrip> ScheduleLinks::all() const {
    RecordList<StripBoardDayStrip> links;
    for (const RecordList<StripBoardDayStrip>& day : m_byDay) {
        links.insert(links.end(), day.begin(), day.end());
    }
    return links;
}

}  // namespace tarvo
