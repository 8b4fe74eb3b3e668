#include "kestrin/continuity/continuity_type_lookups.h"

#include "kestrin/core/finder_text.h"
#include "kestrin/core/value_queries.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"

#include <algorithm>

namespace kestrin {

namespace {

constexpr qint64 kLastFirstZone = 5;

const FinderText kSmallestShotLookZone(
    "SELECT MIN(Zone) FROM tblShotLookType WHERE DeletedFlag = 0");

}  // namespace

int sortCameraTypeBySortOrder(const CameraType& receiver, const CameraType& other) {
    return receiver.sortOrder() >= other.sortOrder() ? 1 : -1;
}

qint64 firstZoneForShootLooks(Production& production) {
    // MIN of no rows is NULL, read as 0: only a count of rows tells "none" from a zone of 0.
    const auto rows = rowsForQuery(production, kSmallestShotLookZone);
    if (!rows || rows->empty() || rows->front().front().isEmpty()) {
        return kLastFirstZone;
    }
    return std::min(rows->front().front().toLongLong(), kLastFirstZone);
}

QString defaultTakeTypeUUID(Production& production) {
    return settingValueForKey(production, QString::fromLatin1(OSKELARRegularTakeTypeUUID));
}

}  // namespace kestrin
