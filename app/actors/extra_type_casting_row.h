// What one extra type's row of the extras casting list shows for a shoot day: the numbers needed
// and cast, the day's strips that use the type (held until the row takes another type or goes
// away) with the height of the inner strips view, and which buttons show. In the needs list of a
// whole stripboard, the board's numbers and the type's description.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/extra_type.h"
#include "kestrin/records/strip_board_day_strip.h"

#include <QString>

namespace tarvo {

// Main thread only. The production outlives the row.
class ExtraTypeCastingRow {
public:
    static constexpr int kStripRowHeight = 21;
    static constexpr int kStripsMargin = 6;

    explicit ExtraTypeCastingRow(kestrin::Production& production) : m_production(production) {}
    ~ExtraTypeCastingRow() { clear(); }
    ExtraTypeCastingRow(const ExtraTypeCastingRow&) = delete;
    ExtraTypeCastingRow& operator=(const ExtraTypeCastingRow&) = delete;

    // The casting list of a shoot day.
    void setExtraTypeForDay(const kestrin::ExtraTypePtr& extraType,
                            const QString& stripBoardDayUUID);
    // The needs list of a stripboard.
    void setExtraTypeForBoard(const kestrin::ExtraTypePtr& extraType,
                              const QString& stripBoardUUID);

    const QString& title() const { return m_title; }
    qint64 needed() const { return m_needed; }
    qint64 cast() const { return m_cast; }
    const QString& description() const { return m_description; }
    bool showsClearLinks() const { return m_showsClearLinks; }
    bool showsDeleteAllActors() const { return m_showsDeleteAllActors; }
    const kestrin::RecordList<kestrin::StripBoardDayStrip>& strips() const { return m_strips; }
    // Every strip shows without scrolling: 21 points a strip plus 6.
    int stripsViewHeight() const {
        return kStripRowHeight * static_cast<int>(m_strips.size()) + kStripsMargin;
    }

private:
    void clear();

    kestrin::Production& m_production;
    kestrin::RecordList<kestrin::StripBoardDayStrip> m_strips;
    QString m_title;
    QString m_description;
    qint64 m_needed = 0;
    qint64 m_cast = 0;
    bool m_showsClearLinks = false;
    bool m_showsDeleteAllActors = false;
};

}  // namespace tarvo
