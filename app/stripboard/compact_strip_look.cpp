#include "app/stripboard/compact_strip_look.h"

#include "app/common/record_lookup.h"
#include "app/stripboard/availability_conflicts.h"
#include "app/stripboard/tr.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/string_utilities.h"
#include "kestrin/records/day_night.h"
#include "kestrin/records/location.h"
#include "kestrin/strips/strip_ordering.h"
#include "kestrin/strips/strip_repository.h"
#include "kestrin/strips/strip_schedule_dates.h"

#include <QStringList>

namespace tarvo {

namespace {

QString locationNameOf(kestrin::Production& production, const QString& key) {
    const auto location = kestrin::getRecordForUUID<kestrin::Location>(production, key);
    return location ? location->locationName() : QString();
}

}  // namespace

QString stripRowCautions(kestrin::AvailabilityBook& book, const kestrin::StripBoard* board,
                         const kestrin::Strip& strip, const QString& scheduledDate,
                         bool wholeDayOnly) {
    // Only a board with a calendar gives its strips dates to check.
    if (!board || board->calendarUUID().isEmpty()) {
        return QString();
    }
    const AvailabilityConflicts conflicts =
        wholeDayOnly ? AvailabilityConflicts::forSceneStrip(book, strip, scheduledDate)
                     : AvailabilityConflicts::forTimedStrip(book, strip, scheduledDate);
    return conflicts.found ? conflicts.message : QString();
}

ScheduleRowLook compactStripLook(kestrin::Production& production, const kestrin::StripBoard* board,
                                 const kestrin::Strip& strip, const ColorScheme& scheme,
                                 const QString& scheduledDate, kestrin::AvailabilityBook* book) {
    ScheduleRowLook look;
    look.title = strip.title();
    look.scheme = scheme;
    if (strip.stripType() == kestrin::kBannerStrip) {
        look.banner = true;
        look.detail = strip.description();
        if (strip.durationMinutes() != 0) {
            look.trailing = stripboard::Tr::tr("Duration: %1")
                                .arg(kestrin::stringWithHoursMinutes(strip.durationMinutes()));
        }
        look.height = ScheduleRowLooks::kFixedRowHeight;
        return look;
    }
    look.height = ScheduleRowLooks::kSkinnyStripHeight;
    const bool scene = strip.stripType() == kestrin::kSceneStrip;
    if (book) {
        look.cautions = stripRowCautions(*book, board, strip, scheduledDate, scene);
    } else {
        kestrin::AvailabilityBook own(production);
        look.cautions = stripRowCautions(own, board, strip, scheduledDate, scene);
    }
    if (!scene) {
        look.detail = strip.description();
        return look;
    }
    if (board) {
        look.onOtherBoard = kestrin::stripUUIDIsOnActiveStripboardOtherThanStripboard(
            production, strip.stripUUID(), *board);
    }
    QStringList detail{strip.description(), kestrin::stripSceneHeadingShort(production, strip),
                       titleForKey<kestrin::DayNight>(production, strip.dayNightUUID()),
                       strip.continuityDay(), locationNameOf(production, strip.locationUUID())};
    detail.removeAll(QString());
    look.detail = detail.join(QStringLiteral("  ·  "));
    look.trailing = QStringLiteral("%1   %2").arg(
        kestrin::stringWithPages(strip.stripEighths()),
        kestrin::characterNumbersInStripUUID(production, strip.stripUUID()));
    return look;
}

}  // namespace tarvo
