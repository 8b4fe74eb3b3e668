// The keys of the phase, scheduled date and title order of strips, read once per strip: a list
// of strips (or of strip departments by their strips) sorts with a few reads per strip instead of
// several queries per comparison. The order is the one sortByPhaseScheduledDateTitle answers.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/records/scene.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_department.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <optional>

namespace kestrin {

struct StripScheduleKey {
    StripPtr strip;
    qint64 phaseSortOrder = 0;
    std::optional<QDate> scheduledDate;
    qint64 daySortOrder = -1;  // read only for a scheduled strip
    ScenePtr firstScene;       // none when the strip has no scene or its first scene is gone
};

// The answer of sortByPhaseScheduledDateTitle for the two keys' strips.
int compareStripScheduleKeys(const StripScheduleKey& receiver, const StripScheduleKey& other);

// The keys of the strips by their UUIDs.
QHash<QString, StripScheduleKey> stripScheduleKeys(Production& production,
                                                   const RecordList<Strip>& strips);
void sortStripsByPhaseScheduledDateTitle(Production& production, RecordList<Strip>& strips);
void sortStripsByPhaseScheduledDateTitle(RecordList<Strip>& strips,
                                         const QHash<QString, StripScheduleKey>& keys);
// Strip departments by their strips' order, from the keys of those strips; a section whose strip
// has no key sorts first.
void sortStripDepartmentsByStripPhaseScheduledDateTitle(
    RecordList<StripDepartment>& sections, const QHash<QString, StripScheduleKey>& keys);

}  // namespace kestrin
