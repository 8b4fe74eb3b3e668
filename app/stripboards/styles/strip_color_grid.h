// The strip colours of every pair of an INT/EXT entry (a column) and a DAY/NIGHT entry (a row),
// of the production or of the user's master file: the background, border and text colour each
// pair draws with (white, grey 193 and black without a record), and a chosen colour stored as one
// record of its pair and kind, inserted when the pair had none.

#pragma once

#include "app/common/schedule_colors.h"
#include "kestrin/core/master_data.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/day_night.h"
#include "kestrin/records/int_ext.h"
#include "kestrin/records/master_day_night.h"
#include "kestrin/records/master_int_ext.h"
#include "kestrin/stripboards/strip_color_store.h"

#include <QColor>
#include <QStringList>

namespace tarvo {

class StripColorGrid {
public:
    using Kind = kestrin::StripColorPart;

    // Production colours with a production, the master file's defaults without one.
    StripColorGrid(kestrin::Production* production, kestrin::MasterData* masterData);
    ~StripColorGrid();
    StripColorGrid(const StripColorGrid&) = delete;
    StripColorGrid& operator=(const StripColorGrid&) = delete;

    bool managingMasterStripColors() const { return m_production == nullptr; }
    // Reads the entries, each list by its sort order.
    void refresh();
    // Gives the entries back.
    void cleanHouse();

    int rowCount() const;     // DAY/NIGHT entries
    int columnCount() const;  // INT/EXT entries
    QStringList rowTitles() const;
    QStringList columnTitles() const;

    // The pair's colour of the kind; invalid outside the grid.
    QColor color(Kind kind, int row, int column) const;
    ColorScheme scheme(int row, int column) const;
    // Stores the chosen colour (its 0 to 255 components) in the pair's record of the kind,
    // inserting the record when the pair has none; in the production it is announced once.
    // Answers whether it was written.
    bool choose(Kind kind, int row, int column, const QColor& color);

private:
    QString intExtUUID(int column) const;
    QString dayNightUUID(int row) const;

    kestrin::Production* m_production;
    kestrin::MasterData* m_masterData;
    kestrin::RecordList<kestrin::IntExt> m_intExts;
    kestrin::RecordList<kestrin::DayNight> m_dayNights;
    kestrin::RecordList<kestrin::MasterIntExt> m_masterIntExts;
    kestrin::RecordList<kestrin::MasterDayNight> m_masterDayNights;
};

}  // namespace tarvo
