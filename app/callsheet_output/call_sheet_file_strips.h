// The strips and places of the companion app's call-sheet file: the strip writer (scene strips,
// banners and non-scene strips, gathering the locations they name), today's strips, the locations
// and nearest hospitals, the on-site items, the advance schedule and the cover sets.

#pragma once

#include "app/callsheet_output/call_sheet_file_context.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/location.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_board_day_strip.h"

#include <QStringList>

namespace tarvo {

// Main thread; lives for one file.
class CallSheetFileStrips {
public:
    explicit CallSheetFileStrips(const CallSheetFileContext& context) : m_context(context) {}

    // `stripstoday`; the day's placements stay held for the background section.
    void writeStripsToday();
    void writeLocationsInformation();
    void writeNearestHospitals();
    void writeOnSiteItems();
    void writeAdvancedSchedule();
    void writeCoverSets();

    // The day's placements in day order, read by writeStripsToday.
    const kestrin::RecordList<kestrin::StripBoardDayStrip>& placementsToday() const {
        return m_placements.list();
    }

private:
    // One `strip` element per strip key; locations named are added to `locations` when given.
    void writeStrips(const QStringList& stripUUIDs,
                     kestrin::RecordList<kestrin::Location>* locations);
    void writeStripData(const kestrin::Strip& strip);
    QStringList dayStripUUIDs(const QString& stripBoardDayUUID,
                              kestrin::RetainedRecords<kestrin::StripBoardDayStrip>& placements);
    QString settingIsYes(const QString& key, const QString& value) const;

    const CallSheetFileContext& m_context;
    kestrin::RetainedRecords<kestrin::StripBoardDayStrip> m_placements{m_context.production};
    kestrin::RecordList<kestrin::Location> m_locations;
};

}  // namespace tarvo
