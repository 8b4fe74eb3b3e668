// One row of a stripboard's schedule: a shoot day, a strip (scene strip, banner or non-scene
// strip) or the end-of-day row that closes a day. The row list holds these by value; each shares
// its record with the production's cache.

#pragma once

#include "app/stripboard/end_of_strip_board_day.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_board_day.h"

namespace tarvo {

class ScheduledEntity {
public:
    enum class Kind { Day, Strip, EndOfDay };

    static ScheduledEntity forDay(kestrin::StripBoardDayPtr day) {
        ScheduledEntity entity(Kind::Day);
        entity.m_day = std::move(day);
        return entity;
    }
    static ScheduledEntity forStrip(kestrin::StripPtr strip) {
        ScheduledEntity entity(Kind::Strip);
        entity.m_strip = std::move(strip);
        return entity;
    }
    static ScheduledEntity forEndOfDay(EndOfStripBoardDayPtr endOfDay) {
        ScheduledEntity entity(Kind::EndOfDay);
        entity.m_endOfDay = std::move(endOfDay);
        return entity;
    }

    Kind kind() const { return m_kind; }
    bool isDay() const { return m_kind == Kind::Day; }
    bool isStrip() const { return m_kind == Kind::Strip; }
    bool isEndOfDay() const { return m_kind == Kind::EndOfDay; }

    // The day of a day row; null for the other kinds.
    const kestrin::StripBoardDayPtr& day() const { return m_day; }
    const kestrin::StripPtr& strip() const { return m_strip; }
    const EndOfStripBoardDayPtr& endOfDay() const { return m_endOfDay; }
    // The object the row shows, for finding a row by identity.
    const void* identity() const {
        switch (m_kind) {
            case Kind::Day:
                return m_day.get();
            case Kind::Strip:
                return m_strip.get();
            case Kind::EndOfDay:
                return m_endOfDay.get();
        }
        return nullptr;
    }

private:
    explicit ScheduledEntity(Kind kind) : m_kind(kind) {}

    Kind m_kind;
    kestrin::StripBoardDayPtr m_day;
    kestrin::StripPtr m_strip;
    EndOfStripBoardDayPtr m_endOfDay;
};

}  // namespace tarvo
