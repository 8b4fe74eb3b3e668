/*
 * Builds what a strip's row shows, branching on the strip's type. compactStripLook completes a
 * banner at once; for other strips it adds the cautions, takes the texts from sceneStripTexts or
 * nonSceneStripTexts and derives the row's height from them. The texts are read from the
 * production when the look is built, so a later change shows only after the look is built again
 * or, for a new title, after givePlainTitle has patched it.
 */
#include "app/stripboard/compact_strip_look.h"

#include "app/common/record_lookup.h"
#include "app/stripboard/availability_conflicts.h"
#include "app/stripboard/tr.h"
#include "kestrin/core/date_display_texts.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/string_utilities.h"
#include "kestrin/records/day_night.h"
#include "kestrin/records/location.h"
#include "kestrin/records/strip_scene.h"
#include "kestrin/scenes/scene_repository.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"
#include "kestrin/strips/location_record.h"
#include "kestrin/strips/strip_ordering.h"
#include "kestrin/strips/strip_repository.h"
#include "kestrin/strips/strip_scene_repository.h"
#include "kestrin/strips/strip_schedule_dates.h"

#include <QStringList>
#include <QTime>

namespace tarvo {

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
    // A banner returns from this branch with a fixed height, so it gets no cautions, no mark of
    // another board and no skinny texts.
    if (strip.stripType() == kestrin::kBannerStrip) {
        look.banner = true;
        look.detail = strip.description();
        // A duration of 0 leaves the trailing text empty instead of showing a length of zero.
        if (strip.durationMinutes() != 0) {
            look.trailing = stripboard::Tr::tr("Duration: %1")
                                .arg(kestrin::stringWithHoursMinutes(strip.durationMinutes()));
        }
        look.height = ScheduleRowLooks::kFixedRowHeight;
        return look;
    }
    const bool scene = strip.stripType() == kestrin::kSceneStrip;
    if (book) {
        // The last argument is true for a scene strip, which limits its check to whole days; other
        // strips are also checked within their time window.
        look.cautions = stripRowCautions(*book, board, strip, scheduledDate, scene);
    } else {
        kestrin::AvailabilityBook own(production);
        look.cautions = stripRowCautions(own, board, strip, scheduledDate, scene);
    }
    if (scene && board) {
        look.onOtherBoard = kestrin::stripUUIDIsOnActiveStripboardOtherThanStripboard(
            production, strip.stripUUID(), *board);
    }
    // The texts have to be filled before the height is taken, because the layout computes it from
    // them.
    look.skinny =
        scene ? sceneStripTexts(production, strip) : nonSceneStripTexts(production, strip);
    look.height = SkinnyStripLayout::height(*look.skinny);
    return look;
}

// The title is held twice, in the look and in its skinny texts, and both copies are replaced so
// that they can't disagree. Strips of other types never carry an episode in their title and are
// left alone.
void givePlainTitle(ScheduleRowLook& look, const kestrin::Strip& strip) {
    if (strip.stripType() != kestrin::kSceneStrip) {
        return;
    }
    look.title = strip.title();
    if (look.skinny) {
        look.skinny->title = strip.title();
    }
}

SkinnyStripTexts sceneStripTexts(kestrin::Production& production, const kestrin::Strip& strip) {
    SkinnyStripTexts texts;
    texts.scene = true;
    kestrin::RetainedRecords<kestrin::StripScene> scenes(production);
    kestrin::retainStripScenesForStripUUID(production, scenes.list(), strip.stripUUID());
    texts.title = strip.title();
    // A series names the episode of the strip's first scene.
    if (production.productionType() == 2 && !scenes.empty() &&
        kestrin::settingValueForKey(production,
                                    QString::fromLatin1(kestrin::TRIncludeEpisodeNumberInSeries)) ==
            QLatin1String("Y")) {
        texts.title = QStringLiteral("%1 (%2)").arg(
            strip.title(),
            kestrin::episodeNumberForSceneUUID(production, scenes.list().front()->sceneUUID()));
    }
    texts.heading = kestrin::stripSceneHeadingShort(production, strip);
    // The star after the heading tells that the strip holds two or more scenes.
    if (scenes.size() >= 2) {
        texts.heading = QStringLiteral("%1 *").arg(texts.heading);
    }
    texts.description = strip.description();
    // Without a location record the name and the address both stay empty.
    if (const auto location =
            kestrin::getRecordForUUID<kestrin::Location>(production, strip.locationUUID())) {
        texts.location = location->locationName();
        texts.address = kestrin::oneLineAddressOnly(*location);
    }
    texts.dayNight = titleForKey<kestrin::DayNight>(production, strip.dayNightUUID());
    texts.scriptDay = strip.continuityDay();
    texts.characters = kestrin::characterNumbersInStripUUID(production, strip.stripUUID());
    texts.pages = kestrin::stringWithPages(strip.stripEighths());
    texts.markers = kestrin::markersForStripUUID(production, strip.stripUUID());
    return texts;
}

SkinnyStripTexts nonSceneStripTexts(kestrin::Production& production, const kestrin::Strip& strip) {
    SkinnyStripTexts texts;
    texts.scene = false;
    texts.title = strip.title();
    texts.description = strip.description();
    // Notes start on a line of their own below the description. Without a description the break is
    // left out, so the text doesn't open with an empty line.
    if (!strip.notes().isEmpty()) {
        texts.description +=
            (texts.description.isEmpty() ? QString() : QStringLiteral("\n")) + strip.notes();
    }
    // Name and address share one text here, while a scene strip keeps them in separate fields.
    if (const auto location =
            kestrin::getRecordForUUID<kestrin::Location>(production, strip.locationUUID())) {
        texts.location = kestrin::locationWithAddress(*location);
    }
    // The parsed time serves to validate the stored text and to compute the end. QTime carries no
    // date and wraps at midnight, so 23:30:00 plus 60 minutes gives 00:30:00.
    const QTime start = QTime::fromString(strip.scheduledTime(), QStringLiteral("HH:mm:ss"));
    if (!strip.scheduledTime().isEmpty() && start.isValid()) {
        texts.scheduledTime =
            stripboard::Tr::tr("%1 to").arg(kestrin::localizedTimeFromDate(strip.scheduledTime()));
        texts.endTime = kestrin::localizedTimeFromDate(
            start.addSecs(strip.durationMinutes() * 60).toString(QStringLiteral("HH:mm:ss")));
    } else {
        // The end time stays empty when the start is missing or isn't a valid "HH:mm:ss" text.
        texts.scheduledTime = stripboard::Tr::tr("No Time Set");
    }
    texts.markers = kestrin::markersForStripUUID(production, strip.stripUUID());
    return texts;
}

}  // namespace tarvo
