// The strips, locations, hospitals, on-site items, advance schedule and cover sets of the
// call-sheet file.

#include "app/callsheet_output/call_sheet_file_strips.h"

#include "app/callsheet_output/compressed_time.h"
#include "kestrin/calendar/cover_set_strip_repository.h"
#include "kestrin/calendar/strip_board_day_repository.h"
#include "kestrin/calendar/strip_board_day_strip_repository.h"
#include "kestrin/callsheet/call_sheet_note_repository.h"
#include "kestrin/callsheet/call_sheet_row_order.h"
#include "kestrin/core/date_display_texts.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/records/call_sheet_note.h"
#include "kestrin/records/on_site_item.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_board_day_cover_set_strip.h"
#include "kestrin/records/strip_scene.h"
#include "kestrin/scenes/scene_repository.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"
#include "kestrin/strips/location_record.h"
#include "kestrin/strips/strip_ordering.h"
#include "kestrin/strips/strip_repository.h"
#include "kestrin/strips/strip_scene_repository.h"
#include "kestrin/strips/strip_schedule_dates.h"

namespace tarvo {

namespace {

// Writes the strip-based sections of the call-sheet file, with writeStrips as the common path for
// today's strips, the advance days and the cover sets. writeStripsToday has to run first: it fills
// m_placements and collects the day's locations in m_locations. writeLocationsInformation and
// writeNearestHospitals read that collection and come out empty without it. The advance days and
// cover sets pass no location list, so their locations do not join the day's. The on-site items
// come from call-sheet notes and depend on none of this.
QString colorText(qint64 red, qint64 green, qint64 blue, qint64 alpha) {
    // The order is red, green, blue, alpha: 255, 128, 0 and 255 give "255|128|0|255".
    return QStringLiteral("%1|%2|%3|%4").arg(red).arg(green).arg(blue).arg(alpha);
}

}  // namespace

// Fills and sorts the list the caller passes in, then returns the strip keys in that order. The
// caller decides how long the placements live: writeStripsToday passes the member to keep them,
// the advance schedule passes a local list for each day.
QStringList CallSheetFileStrips::dayStripUUIDs(
    const QString& stripBoardDayUUID,
    kestrin::RetainedRecords<kestrin::StripBoardDayStrip>& placements) {
    kestrin::retainStripBoardDayStripsForStripBoardDayUUID(m_context.production, placements.list(),
                                                           stripBoardDayUUID);
    kestrin::sortStripBoardDayStripListBySortOrder(placements.list());
    QStringList keys;
    for (const auto& placement : placements) {
        keys << placement->stripUUID();
    }
    return keys;
}

void CallSheetFileStrips::writeStripsToday() {
    const QStringList keys = dayStripUUIDs(m_context.day.stripBoardDayUUID(), m_placements);
    m_context.stream.begin("stripstoday");
    writeStrips(keys, &m_locations);
    m_context.stream.end("stripstoday");
}

void CallSheetFileStrips::writeStrips(const QStringList& stripUUIDs,
                                      kestrin::RecordList<kestrin::Location>* locations) {
    CallSheetXmlStream& stream = m_context.stream;
    for (const QString& stripUUID : stripUUIDs) {
        // A key that finds no strip still produces an element, with type 0 and empty strip data,
        // so the positions in the section match the keys.
        const auto strip =
            kestrin::getRecordForUUID<kestrin::Strip>(m_context.production, stripUUID);
        stream.begin("strip");
        stream.integer("striptype", strip ? strip->stripType() : 0);
        stream.begin("stripdata");
        if (strip) {
            writeStripData(*strip);
        }
        stream.end("stripdata");
        stream.end("strip");
        // Each location is collected once, in the order the strips first use it: strips at A, B, A
        // leave A, B. A null list means the caller wants no locations, and a key that finds no
        // record adds nothing.
        if (!strip || strip->locationUUID().isEmpty() || locations == nullptr ||
            kestrin::listContainsUUID(*locations, strip->locationUUID())) {
            continue;
        }
        if (const auto location = kestrin::getRecordForUUID<kestrin::Location>(
                m_context.production, strip->locationUUID())) {
            locations->push_back(location);
        }
    }
}

// The strip type decides which fields appear, so a reader has to look at striptype first. A type
// without a case below leaves the strip data empty.
void CallSheetFileStrips::writeStripData(const kestrin::Strip& strip) {
    CallSheetXmlStream& stream = m_context.stream;
    kestrin::Production& production = m_context.production;
    const auto location =
        strip.locationUUID().isEmpty()
            ? nullptr
            : kestrin::getRecordForUUID<kestrin::Location>(production, strip.locationUUID());
    // Shared by scene and non-scene strips so that both end with the same three fields. Without a
    // location the name and address are empty, but the strip's description is still written.
    auto writePlace = [&] {
        stream.text("locationname", location ? location->locationName() : QString());
        stream.text("locationaddress",
                    location ? kestrin::oneLineAddressOnly(*location) : QString());
        stream.text("stripdescription", strip.description());
    };
    switch (strip.stripType()) {
        case kestrin::kSceneStrip: {
            QString title = strip.title();
            // Only a series adds the episode, taken from the first scene of the strip: title "12A"
            // with episode 104 becomes "12A (104)". A strip without scenes keeps its plain title.
            if (production.productionType() == kestrin::kSeriesProductionType) {
                kestrin::RetainedRecords<kestrin::StripScene> scenes(production);
                kestrin::retainStripScenesForStripUUID(production, scenes.list(),
                                                       strip.stripUUID());
                if (!scenes.empty()) {
                    title = QStringLiteral("%1 (%2)").arg(
                        title, kestrin::episodeNumberForSceneUUID(production,
                                                                  scenes.front()->sceneUUID()));
                }
            }
            stream.text("title", title);
            stream.text("sceneheading", kestrin::stripSceneHeadingShort(production, strip));
            stream.text("continuityday", strip.continuityDay());
            stream.text("stripcast",
                        kestrin::characterNumbersInStripUUID(production, strip.stripUUID()));
            // The length is held in eighths of a page, so 11 stands for one page and three
            // eighths.
            stream.text("pages", kestrin::stringWithPages(strip.stripEighths()));
            writePlace();
            break;
        }
        case kestrin::kBannerStrip:
            stream.text("bannertext", strip.title());
            stream.text("backgroundcolor",
                        colorText(strip.stripColorRed(), strip.stripColorGreen(),
                                  strip.stripColorBlue(), strip.stripColorAlpha()));
            stream.text("textcolor", colorText(strip.textColorRed(), strip.textColorGreen(),
                                               strip.textColorBlue(), strip.textColorAlpha()));
            stream.text("bordercolor",
                        colorText(strip.borderColorRed(), strip.borderColorGreen(),
                                  strip.borderColorBlue(), strip.borderColorAlpha()));
            break;
        case kestrin::kNonSceneStrip:
            stream.text("title", strip.title());
            // An empty time is replaced by words before it reaches the time formatter.
            stream.text("scheduledtime",
                        strip.scheduledTime().isEmpty()
                            ? QStringLiteral("Not Scheduled")
                            : kestrin::localizedTimeFromDate(strip.scheduledTime()));
            writePlace();
            break;
        default:
            break;
    }
}

// Only an exact "Y" lets the value through; a lower-case "y" or any other text gives an empty
// string. The caller still writes the element, so switching a setting off empties a field without
// removing it.
QString CallSheetFileStrips::settingIsYes(const QString& key, const QString& value) const {
    return kestrin::settingValueForKey(m_context.production, key) == QLatin1String("Y") ? value
                                                                                        : QString();
}

void CallSheetFileStrips::writeLocationsInformation() {
    CallSheetXmlStream& stream = m_context.stream;
    // One key can govern several fields: parking covers the instructions and the address,
    // directions covers all four parts. The fields written without settingIsYes below do not
    // depend on a setting.
    const QString description = kestrin::TRCallSheetLocationIncludeDescription;
    const QString parking = kestrin::TRCallSheetLocationIncludeParking;
    const QString gps = kestrin::TRCallSheetLocationIncludeGPSAddress;
    const QString directions = kestrin::TRCallSheetLocationIncludeDirections;
    const QString subwayBus = kestrin::TRCallSheetLocationIncludeSubwayBus;
    stream.begin("locationsinformation");
    for (const auto& location : m_locations) {
        stream.begin("location");
        stream.text("locationname", location->locationName());
        stream.text("address1", location->address1());
        stream.text("address2", location->address2());
        stream.text("address3", location->address3());
        stream.text("city", location->city());
        stream.text("state", location->state());
        stream.text("postalcode", location->postalCode());
        stream.text("phone", location->phone());
        stream.text("fax", location->fax());
        stream.text("description", settingIsYes(description, location->description()));
        stream.text("parkinginstructions", settingIsYes(parking, location->parkingInstructions()));
        stream.text("parkingaddress", settingIsYes(parking, location->parkingAddress()));
        stream.text("navigationlocation", settingIsYes(gps, location->navigationLocation()));
        stream.text("directionsone", settingIsYes(directions, location->directions1()));
        stream.text("directionstwo", settingIsYes(directions, location->directions2()));
        stream.text("directionsthree", settingIsYes(directions, location->directions3()));
        stream.text("directionsfour", settingIsYes(directions, location->directions4()));
        stream.text("nearestsubwaybusstop",
                    settingIsYes(subwayBus, location->nearestSubwayBusStop()));
        stream.text("nearesthospitalname", location->nearestHospitalName());
        stream.text("nearesthospital", location->nearestHospital());
        stream.text("setting", location->setting());
        stream.text("transportation", location->transportationInstructions());
        stream.end("location");
    }
    stream.end("locationsinformation");
}

void CallSheetFileStrips::writeNearestHospitals() {
    QString text;
    for (const auto& location : m_locations) {
        const QString& hospital = location->nearestHospital();
        // The check searches the text built so far, so a hospital is left out when it equals an
        // earlier entry or is contained in one. Locations with hospitals A, B, A give A and B once
        // each.
        if (hospital.isEmpty() || text.contains(hospital)) {
            continue;
        }
        if (!text.isEmpty()) {
            // Added only before a second or later entry, so the text neither starts nor ends with
            // a blank line.
            text += QStringLiteral("\n\n");
        }
        text += hospital;
    }
    m_context.stream.text("nearesthospitals", text);
}

void CallSheetFileStrips::writeOnSiteItems() {
    kestrin::Production& production = m_context.production;
    kestrin::RetainedRecords<kestrin::CallSheetNote> notes(production);
    kestrin::retainCallSheetNotesForCallSheetForStripBoardDayUUIDForCallSheetNoteType(
        production, notes.list(), m_context.day.stripBoardDayUUID(), kestrin::kCallSheetNoteOnSite);
    kestrin::sortRowsBySortOrder(notes.list());
    CallSheetXmlStream& stream = m_context.stream;
    stream.begin("onsiteitems");
    for (const auto& note : notes) {
        // The title comes from the on-site item the row points to, while the note fields come from
        // the row's own note. If the item is missing, the note is still written under an empty
        // title.
        const auto item =
            note->entityUUID().isEmpty()
                ? nullptr
                : kestrin::getRecordForUUID<kestrin::OnSiteItem>(production, note->entityUUID());
        stream.begin("onsiteitem");
        stream.text("title", item ? item->title() : QString());
        m_context.writeNoteFields(note->noteUUID());
        stream.end("onsiteitem");
    }
    stream.end("onsiteitems");
}

void CallSheetFileStrips::writeAdvancedSchedule() {
    kestrin::Production& production = m_context.production;
    CallSheetXmlStream& stream = m_context.stream;
    // Leading digits only: a text that does not begin with a number gives 0.
    const QString setting = kestrin::settingValueForKey(production, kestrin::TRNumberOfAdvanceDays);
    qint64 count = 0;
    for (const QChar character : setting.trimmed()) {
        // The limit keeps a long run of digits from overflowing the count. It is tested before a
        // digit is added, so "99999" stops at 9999. "3 days" gives 3, and "-2" gives 0 because the
        // sign is not a digit.
        if (!character.isDigit() || count > 1000) {
            break;
        }
        count = count * 10 + character.digitValue();
    }
    stream.begin("advancedschedule");
    // The loop moves from day to day through a pointer, so the current day is read again by its
    // key. If it is not found, the section is written empty.
    kestrin::StripBoardDayPtr previous = kestrin::getRecordForUUID<kestrin::StripBoardDay>(
        production, m_context.day.stripBoardDayUUID());
    for (qint64 index = 0; index < count && previous; ++index) {
        // Each search starts from the day found last, and days without strips are passed over
        // without using up the count. With a count of 3 and two such days left, two are written.
        const auto next =
            kestrin::nextStripBoardDayWithStripsAfterStripBoardDay(production, *previous);
        if (!next) {
            break;
        }
        stream.begin("advancedday");
        stream.text("date", m_context.dayDate(*next, QStringLiteral("?")));
        stream.text("crewcalltime", CompressedTime::fromTimeText(next->crewCallTime()));
        stream.begin("strips");
        // A fresh list for each day keeps the strips of one advance day out of the next and leaves
        // m_placements holding today's.
        kestrin::RetainedRecords<kestrin::StripBoardDayStrip> placements(production);
        writeStrips(dayStripUUIDs(next->stripBoardDayUUID(), placements), nullptr);
        stream.end("strips");
        stream.end("advancedday");
        previous = next;
    }
    stream.end("advancedschedule");
}

void CallSheetFileStrips::writeCoverSets() {
    kestrin::Production& production = m_context.production;
    kestrin::RetainedRecords<kestrin::StripBoardDayCoverSetStrip> covers(production);
    kestrin::retainStripBoardDayCoverSetStripsForStripBoardDayUUID(
        production, covers.list(), m_context.day.stripBoardDayUUID());
    // The keys are collected after the sort because writeStrips keeps the order it is given.
    kestrin::sortCoverSetListBySortOrder(covers.list());
    QStringList keys;
    for (const auto& cover : covers) {
        keys << cover->stripUUID();
    }
    m_context.stream.begin("coversets");
    writeStrips(keys, nullptr);
    m_context.stream.end("coversets");
}

}  // namespace tarvo
