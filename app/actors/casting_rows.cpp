// Rows of the actor and extras casting lists.

#include "app/actors/casting_rows.h"

#include "app/actors/actor_head_shot.h"
#include "app/actors/actor_location_days.h"
#include "app/actors/actor_row_texts.h"
#include "app/actors/tr.h"
#include "app/common/character_strip_row_text.h"
#include "app/common/schedule_colors.h"
#include "app/crew_views/strip_participant_texts.h"
#include "app/shell/dialogs/named_colors.h"
#include "kestrin/calendar/calendar_phase_repository.h"
#include "kestrin/calendar/entity_availability_date_repository.h"
#include "kestrin/calendar/strip_board_day_dates.h"
#include "kestrin/calendar/strip_board_day_record.h"
#include "kestrin/calendar/strip_board_day_repository.h"
#include "kestrin/calendar/strip_board_day_strip_repository.h"
#include "kestrin/calendar/strip_board_visibility.h"
#include "kestrin/cast/actor_day_status.h"
#include "kestrin/cast/actor_record.h"
#include "kestrin/cast/master_actor_record.h"
#include "kestrin/core/date_display_texts.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/repository.h"
#include "kestrin/notes/attachment_creation.h"
#include "kestrin/notes/attachment_row_state.h"
#include "kestrin/notes/head_shot_reference.h"
#include "kestrin/records/calendar_phase.h"
#include "kestrin/records/extra_type.h"
#include "kestrin/records/master_attachment.h"
#include "kestrin/records/scene.h"
#include "kestrin/records/strip_board_day_strip.h"
#include "kestrin/records/strip_scene.h"
#include "kestrin/scenes/scene_record.h"
#include "kestrin/strips/strip_ordering.h"
#include "kestrin/strips/strip_repository.h"
#include "kestrin/strips/strip_scene_repository.h"
#include "kestrin/strips/strip_schedule_dates.h"

#include <QCoreApplication>
#include <functional>

namespace tarvo {

namespace {

using actors::Tr;

// Sets the three colours together. One that is invalid makes the delegate use its default for it.
void setScheme(CastingRow& row, const ColorScheme& scheme) {
    row.fill = scheme.fill;
    row.border = scheme.border;
    row.text = scheme.text;
}

// The strip's scene links by scene order, live or (when recovering) deleted.
kestrin::RecordList<kestrin::StripScene> sortedStripScenes(kestrin::Production& production,
                                                           const QString& stripUUID, bool deleted) {
    // Both callers put the returned list straight into a RetainedRecords, as the functions here do
    // with the lists they fill themselves.
    kestrin::RecordList<kestrin::StripScene> scenes;
    if (deleted) {
        kestrin::retainDeletedStripScenesForStripUUID(production, scenes, stripUUID);
    } else {
        kestrin::retainStripScenesForStripUUID(production, scenes, stripUUID);
    }
    // The comparator gets the later element first and answers whether it belongs before the
    // earlier one, so the result is ascending. Callers depend on this, because they take front()
    // as the strip's first scene.
    kestrin::mergeSort(scenes, [](const auto& later, const auto& earlier) {
        return kestrin::sortBySceneSortOrder(*later, *earlier) < 0;
    });
    return scenes;
}

// The phase day numbers of the board's days (in day order) on which a strip matches; each day
// counts once.
QList<qint64> countedDays(kestrin::Production& production, const kestrin::StripBoard& board,
                          const QString& actorUUID, bool everyStrip,
                          const std::function<bool(kestrin::Strip&)>& matches) {
    // Sorting the days first makes the result ascending, so days with a match on 1 and 3 but not
    // on 2 give 1, 3. The search of a day stops at its first match, which is why two matching
    // strips on day 1 still add a single 1.
    kestrin::RetainedRecords<kestrin::StripBoardDay> days(production);
    kestrin::retainStripBoardDaysForStripBoardUUID(production, days.list(), board.stripBoardUUID());
    kestrin::mergeSort(days.list(), [](const auto& later, const auto& earlier) {
        return kestrin::sortByPhaseDayNumber(*later, *earlier) < 0;
    });
    QList<qint64> counted;
    for (const auto& day : days) {
        bool found = false;
        // With everyStrip the day's placements are read, whoever works in those strips, and
        // actorUUID plays no part. Otherwise only the actor's strips on that day are fetched.
        if (everyStrip) {
            kestrin::RetainedRecords<kestrin::StripBoardDayStrip> placements(production);
            kestrin::retainStripBoardDayStripsForStripBoardDayUUID(production, placements.list(),
                                                                   day->stripBoardDayUUID());
            for (const auto& placement : placements) {
                const auto strip =
                    kestrin::getRecordForUUID<kestrin::Strip>(production, placement->stripUUID());
                // A placement whose strip record cannot be found is passed over rather than
                // counted.
                if (strip && matches(*strip)) {
                    found = true;
                    break;
                }
            }
        } else {
            kestrin::RetainedRecords<kestrin::Strip> strips(production);
            kestrin::retainStripsForActorUUIDInStripBoardDayUUID(
                production, strips.list(), actorUUID, day->stripBoardDayUUID());
            for (const auto& strip : strips) {
                if (matches(*strip)) {
                    found = true;
                    break;
                }
            }
        }
        if (found) {
            counted.append(day->phaseDayNumber());
        }
    }
    return counted;
}

// A strip's colours worked out for a row, as ScheduleColors::actorStripScheme gives a strip
// record's: the table's for a scene strip's pair, the non-scene defaults for any other strip (a
// banner too) that follows them, else its own.
ColorScheme rowColors(kestrin::Production& production, const kestrin::ExtrasCastStrip& strip) {
    // The scene test comes first, so the default-colours flag has no effect on a scene strip. A
    // strip of another type with the flag at 1 takes the non-scene setting; with any other value
    // it takes its stored components.
    if (strip.stripType == kestrin::kSceneStrip) {
        return ScheduleColors::sceneStripScheme(production, strip.intExtUUID, strip.dayNightUUID);
    }
    if (strip.usingDefaultColorsFlag == 1) {
        return ScheduleColors::settingScheme(production, ScheduleColors::Set::NonScene);
    }
    return ScheduleColors::componentsScheme(strip.fill, strip.border, strip.text);
}

CastingStripLine lineOf(const QString& title, const ColorScheme& scheme) {
    CastingStripLine line;
    line.title = title;
    line.fill = scheme.fill;
    line.border = scheme.border;
    line.text = scheme.text;
    return line;
}

// The row has no record behind it, so its key stays empty and it shows no Open button.
CastingRow noLocationRow(kestrin::Production& production, const kestrin::StripBoard& board,
                         const QString& actorUUID) {
    CastingRow row;
    row.kind = CastingRow::Kind::Location;
    row.title = Tr::tr("No Location Set");
    // A strip belongs here when its location is empty. This is the one count that looks at every
    // strip of a day instead of the actor's own.
    const ActorLocationDays days = ActorLocationDays::forDays(
        ActorLocationDays::Row::NoLocation,
        countedDays(production, board, actorUUID, true,
                    [](kestrin::Strip& strip) { return strip.locationUUID().isEmpty(); }));
    row.scheduled = days.countText();
    // An empty caution hides the icon, so the text is passed on only when it should show.
    row.caution = days.showsCaution ? days.caution : QString();
    return row;
}

// The contact facts both kinds of actor share.
template <class A>
void fillContact(CastingRow& row, const A& actor) {
    // A template because production and saved actors are separate types with the same accessors.
    // Names are last name first here, unlike in actorFacts, which gives the full name.
    row.title = kestrin::lastNameFirstName(actor);
    row.email = actor.emailAddress();
    row.phone = actor.phone();
    row.method = notifyMethodText(actor.dataMethod());
    // The agent's phone follows the name after two spaces, and without a phone the name stands
    // alone, with no trailing space.
    row.agent = actor.agentPhone().isEmpty()
                    ? actor.agent()
                    : actor.agent() + QStringLiteral("  ") + actor.agentPhone();
    row.notes = actor.notes();
}

// Takes the caller's half-filled row by value and returns it completed, so the kind, key and
// showsRemove set before the call are kept.
CastingRow actorFacts(kestrin::Production& production, kestrin::Actor& actor, CastingRow row) {
    row.photo = ActorHeadShot::imageForActor(production, actor);
    row.title = kestrin::fullName(actor);
    row.phone = actor.phone();
    row.showsOpen = true;
    return row;
}

}  // namespace

// Puts together a strip's title, date, caution, colours and first scene heading. The date is
// worked out before the caution because the availability checks are made against it. With
// recovering set, the scene heading is taken from the strip's deleted scene links instead of its
// live ones.
CastingRow CastingRows::stripRow(kestrin::Production& production, kestrin::Strip& strip,
                                 const kestrin::StripBoard* board, const QString& actorUUID,
                                 bool recovering) {
    CastingRow row;
    row.kind = CastingRow::Kind::Strip;
    row.key = strip.stripUUID();
    {
        // The inner block ends this list's life once the title is built, and leaves the name free
        // for the sorted list below.
        kestrin::RetainedRecords<kestrin::StripScene> scenes(production);
        kestrin::retainStripScenesForStripUUID(production, scenes.list(), strip.stripUUID());
        row.title = CharacterStripRowText::actorStripTitle(
            strip.title(), static_cast<qint64>(scenes.list().size()),
            kestrin::stripSceneHeadingShort(production, strip));
    }
    row.description = strip.description();
    // With a board the date is looked up on that board alone; a null board is allowed and asks for
    // the strip's date without naming one.
    QString date = board ? kestrin::scheduledDateForStripUUIDInStripBoardUUID(
                               production, strip.stripUUID(), board->stripBoardUUID())
                         : kestrin::scheduledDateForStripUUID(production, strip.stripUUID());
    row.scheduled = CharacterStripRowText::dateText(date);
    QString message;
    // The second check runs only when the first finds the date available, so the caution carries
    // the message of the first check that fails. When both pass, the caution stays empty and no
    // icon is drawn.
    if (!kestrin::dateIsAvailableForActorUUID(production, date, actorUUID, message) ||
        !kestrin::dateIsAvailableForEntityUUID(production, date, actorUUID, QString(), QString(),
                                               message)) {
        row.caution = message;
    }
    setScheme(row, ScheduleColors::actorStripScheme(production, strip));
    if (strip.stripType() == kestrin::kSceneStrip) {
        kestrin::RetainedRecords<kestrin::StripScene> scenes(
            production, sortedStripScenes(production, strip.stripUUID(), recovering));
        // There are three outcomes: no links leave the heading empty, a link whose scene is found
        // gives that scene's heading, and a link whose scene is gone gives "Missing". Taking
        // front() needs the check for an empty list.
        if (!scenes.list().empty()) {
            const auto scene = kestrin::getRecordForUUID<kestrin::Scene>(
                production, scenes.list().front()->sceneUUID());
            row.sceneHeading = scene ? kestrin::sceneHeading(*scene) : Tr::tr("Missing");
        }
    }
    row.selected = strip.selected();
    row.showsOpen = true;
    return row;
}

// The key, notes and Open button are set before the strip is looked up, so an entry whose strip
// cannot be found still shows its notes and can be opened. Such a row has no title and is drawn in
// the delegate's default colours.
CastingRow CastingRows::extraTypeStripRow(kestrin::Production& production,
                                          const kestrin::StripExtra& entry) {
    CastingRow row;
    row.kind = CastingRow::Kind::Strip;
    row.key = entry.stripUUID();
    row.description = entry.notes();
    row.showsOpen = true;
    const auto strip = kestrin::getRecordForUUID<kestrin::Strip>(production, entry.stripUUID());
    if (!strip) {
        return row;
    }
    // The description line already holds the entry's notes, so the strip's own description joins
    // the title: "12A" with "Market" reads "12A - Market".
    row.title = strip->description().isEmpty()
                    ? strip->title()
                    : Tr::tr("%1 - %2").arg(strip->title(), strip->description());
    row.scheduled = CharacterStripRowText::dateText(
        kestrin::scheduledDateForStripUUID(production, entry.stripUUID()));
    setScheme(row, ScheduleColors::actorStripScheme(production, *strip));
    return row;
}

// A null location stands for the "No Location Set" row. Otherwise the days counted are those on
// which one of the actor's strips is at this location.
CastingRow CastingRows::locationRow(kestrin::Production& production,
                                    const kestrin::Location* location,
                                    const kestrin::StripBoard& board, const QString& actorUUID) {
    if (!location) {
        return noLocationRow(production, board, actorUUID);
    }
    CastingRow row;
    row.kind = CastingRow::Kind::Location;
    row.key = location->locationUUID();
    row.title = location->locationName();
    row.description = location->description();
    const QString key = location->locationUUID();
    const ActorLocationDays days = ActorLocationDays::forDays(
        ActorLocationDays::Row::Location,
        countedDays(production, board, actorUUID, false,
                    [&key](kestrin::Strip& strip) { return strip.locationUUID() == key; }));
    row.scheduled = days.countText();
    row.caution = days.showsCaution ? days.caution : QString();
    row.showsOpen = true;
    return row;
}

CastingRow CastingRows::setRow(kestrin::Production& production, const kestrin::SceneLocation* set,
                               const kestrin::StripBoard& board, const QString& actorUUID) {
    // As in locationRow, a null set gives the row for strips without a location.
    if (!set) {
        return noLocationRow(production, board, actorUUID);
    }
    CastingRow row;
    row.kind = CastingRow::Kind::Location;
    row.key = set->sceneLocationUUID();
    row.title = set->title();
    row.description = set->description();
    const QString key = set->sceneLocationUUID();
    // Decides whether a strip counts for this set. A strip with a department or a location of its
    // own does not; for the rest the first scene in scene order decides. A strip with a scene in
    // set A followed by one in set B therefore counts for A only.
    const auto inSet = [&production, &key](kestrin::Strip& strip) {
        if (!strip.departmentUUID().isEmpty() || !strip.locationUUID().isEmpty()) {
            return false;
        }
        kestrin::RetainedRecords<kestrin::StripScene> scenes(
            production, sortedStripScenes(production, strip.stripUUID(), false));
        // front() below needs at least one link, and a strip without scenes belongs to no set.
        if (scenes.list().empty()) {
            return false;
        }
        const auto scene = kestrin::getRecordForUUID<kestrin::Scene>(
            production, scenes.list().front()->sceneUUID());
        return scene && scene->sceneLocationUUID() == key;
    };
    const ActorLocationDays days = ActorLocationDays::forDays(
        ActorLocationDays::Row::Set, countedDays(production, board, actorUUID, false, inSet));
    row.scheduled = days.countText();
    row.caution = days.caution;
    // showsOpen is left false, so a set row has no Open button even though it has a key.
    return row;
}

// The heading has a date only if the board, its calendar, the phase and the phase's start date can
// all be found; otherwise it gives just the day number.
CastingRow CastingRows::dayRow(kestrin::Production& production, const kestrin::StripBoardDay& day) {
    CastingRow row;
    row.kind = CastingRow::Kind::Day;
    row.key = day.stripBoardDayUUID();
    const auto board =
        kestrin::getRecordForUUID<kestrin::StripBoard>(production, day.stripBoardUUID());
    QString date;
    bool blocked = false;
    // Whether the day is blocked is asked only once a start date is known, so a day without one
    // always gets the day-break colours.
    if (board && !board->calendarUUID().isEmpty()) {
        const auto phase = kestrin::getCalendarPhaseForCalendarUUIDForPhaseUUID(
            production, board->calendarUUID(), board->phaseUUID());
        if (phase && !phase->startDate().isEmpty()) {
            date = kestrin::localizedShortDateStringWithWeekdayForDays(day.phaseDayNumber(),
                                                                       phase->startDate());
            blocked = kestrin::isBlockedOrNonWorkingStripBoardDayUUID(production,
                                                                      day.stripBoardDayUUID());
        }
    }
    setScheme(row,
              ScheduleColors::settingScheme(production, blocked ? ScheduleColors::Set::Blocked
                                                                : ScheduleColors::Set::DayBreak));
    const QString title = board ? board->title() : QString();
    // For a board "Main" and day 3 this gives "Main: Day 3", with a comma and the date after it
    // when there is one.
    row.title = date.isEmpty()
                    ? Tr::tr("%1: Day %2").arg(title).arg(day.phaseDayNumber())
                    : Tr::tr("%1: Day %2, %3").arg(title).arg(day.phaseDayNumber()).arg(date);
    return row;
}

CastingRow CastingRows::boardHeadingRow(kestrin::Production& production,
                                        const kestrin::StripBoard& board, qint64 workingDays) {
    CastingRow row;
    row.kind = CastingRow::Kind::Heading;
    row.key = board.stripBoardUUID();
    row.title = Tr::tr("%1: Working %2 days.").arg(board.title()).arg(workingDays);
    // An inactive board is red whether or not it is approved, and approval is looked up for the
    // others only: green if approved, yellow if not. The delegate fills the whole row with this
    // colour and writes on it in black.
    row.fill = board.activeFlag() == 0 ? NamedColors::redColor()
               : kestrin::isApprovedForStripBoardUUID(production, board.stripBoardUUID())
                   ? NamedColors::greenColor()
                   : NamedColors::yellowColor();
    return row;
}

// The label and the dates are kept apart because the delegate measures the label and starts the
// dates after it. This kind's Open button is captioned "Edit".
CastingRow CastingRows::availabilityRow(const kestrin::EntityAvailabilityDate& window) {
    CastingRow row;
    row.kind = CastingRow::Kind::Availability;
    row.key = window.entityAvailabilityDateUUID();
    const ActorRowTexts::Availability texts = ActorRowTexts::availability(window);
    row.typeLabel = texts.type;
    row.title = texts.dates;
    row.unavailable = texts.unavailable;
    row.showsOpen = true;
    return row;
}

CastingStripLine CastingRows::stripLine(kestrin::Production& production,
                                        const kestrin::StripBoardDayStrip& placement) {
    // A placement whose strip is missing gives an empty line instead of none. The delegate reports
    // a click as "strip:<n>", so dropping a line would shift the numbers of those after it.
    const auto strip = kestrin::getRecordForUUID<kestrin::Strip>(production, placement.stripUUID());
    return strip ? lineOf(CharacterStripRowText::stripTitle(production, *strip),
                          ScheduleColors::actorStripScheme(production, *strip))
                 : CastingStripLine();
}

CastingStripLine CastingRows::stripLine(kestrin::Production& production,
                                        const kestrin::ExtrasCastStrip& strip) {
    // When the entry carries a strip record the title is worked out from it, else the stored title
    // is used. The colours come from the entry's own values in both cases.
    const QString title = strip.sceneStrip
                              ? CharacterStripRowText::stripTitle(production, *strip.sceneStrip)
                              : strip.title;
    return lineOf(title, rowColors(production, strip));
}

// Without forDay the row has the title, numbers and Open button only, and with stripsHeight at 0
// it is 52 high. With it, the row also gets the day's strips and the buttons that act on its
// actors.
CastingRow CastingRows::extraTypeRow(kestrin::Production& production,
                                     const ExtraTypeCastingRow& source, bool forDay) {
    CastingRow row;
    row.kind = CastingRow::Kind::ExtraType;
    row.title = source.title();
    row.needed = source.needed();
    row.cast = source.cast();
    row.description = source.description();
    row.showsOpen = true;
    if (forDay) {
        row.showsClearLinks = source.showsClearLinks();
        row.showsDeleteAllActors = source.showsDeleteAllActors();
        row.showsAddActors = true;
        // The lines keep the order of source.strips(), so the number in "strip:<n>" is also an
        // index into that list.
        for (const auto& placement : source.strips()) {
            row.stripLines.append(stripLine(production, *placement));
        }
        row.stripsHeight = source.stripsViewHeight();
    }
    return row;
}

// The key is the actor's own, whereas bookingRow uses the same kind with the booking's key. Code
// that handles clicks has to know which of the two lists it serves.
CastingRow CastingRows::actorRow(kestrin::Production& production, kestrin::Actor& actor) {
    CastingRow row;
    row.kind = CastingRow::Kind::Actor;
    row.key = actor.actorUUID();
    return actorFacts(production, actor, row);
}

CastingRow CastingRows::bookingRow(kestrin::Production& production,
                                   const kestrin::StripBoardDayExtraTypeActor& booking) {
    const auto actor = kestrin::getRecordForUUID<kestrin::Actor>(production, booking.actorUUID());
    // The local actor keeps the record alive while the other overload uses the plain pointer,
    // which is null if no actor was found.
    return bookingRow(production, booking.stripBoardDayExtraTypeActorUUID(), actor.get());
}

// The key is the booking, so Remove acts on the booking and not on the actor. A null actor leaves
// a row with no name, the placeholder photo and only the Remove button, so the booking can still
// be taken away.
CastingRow CastingRows::bookingRow(kestrin::Production& production, const QString& bookingUUID,
                                   kestrin::Actor* actor) {
    CastingRow row;
    row.kind = CastingRow::Kind::Actor;
    row.key = bookingUUID;
    row.showsRemove = true;
    if (actor) {
        row = actorFacts(production, *actor, row);
    }
    return row;
}

// Rows of this kind have no photo, and the phone decides their height: 26 without one, 40 with
// one.
CastingRow CastingRows::extraTypeActorRow(const kestrin::Actor& actor) {
    CastingRow row;
    row.kind = CastingRow::Kind::ExtraTypeActor;
    row.key = actor.actorUUID();
    row.title = kestrin::fullName(actor);
    row.phone = actor.phone();
    row.showsOpen = true;
    return row;
}

// The fill stays invalid, so unlike boardHeadingRow this heading gets no coloured band. The height
// of 30 replaces the 22 of its kind.
CastingRow CastingRows::extraTypeBoardRow(const kestrin::StripBoard& board) {
    CastingRow row;
    row.kind = CastingRow::Kind::Heading;
    row.key = board.stripBoardUUID();
    row.title = board.title();
    row.height = 30;
    return row;
}

// Text and colour are written only where a case sets them, so callers pass them in empty. An
// unknown status leaves both alone and the delegate then draws no state line; status 0 sets the
// text but no colour, so it appears in the row's text colour.
void CastingRows::actorStatus(qint64 status, QString& text, QColor& color) {
    switch (status) {
        case 0:
            text = Tr::tr("No Data Sharing");
            return;
        case 1:
            text = Tr::tr("Pending Invite");
            color = NamedColors::cyanColor();
            return;
        case 2:
            text = Tr::tr("Invited");
            color = NamedColors::yellowColor();
            return;
        case 3:
            text = Tr::tr("Sharing Data");
            color = NamedColors::greenColor();
            return;
        case 4:
            text = Tr::tr("Revoked");
            color = NamedColors::redColor();
            return;
        case 5:
            text = Tr::tr("Pending Re-Invite");
            color = NamedColors::cyanColor();
            return;
        case 99:
            text = Tr::tr("Accepted");
            color = QColor(Qt::green);
            return;
        default:
            return;
    }
}

CastingRow CastingRows::actorEntryRow(kestrin::Production& production, kestrin::Actor& actor) {
    CastingRow row;
    row.kind = CastingRow::Kind::ActorEntry;
    row.key = actor.actorUUID();
    row.photo = ActorHeadShot::imageForActor(production, actor);
    fillContact(row, actor);
    actorStatus(actor.dataSharingStatus(), row.status, row.statusColor);
    // An actor without a signed date keeps an empty contract, and since showsContract is set
    // regardless, the label still appears with nothing after it.
    row.contract = actor.contractSignedDate().isEmpty()
                       ? QString()
                       : kestrin::localizedShortDateStringForDays(1, actor.contractSignedDate());
    row.showsContract = true;
    row.showsOpen = true;
    return row;
}

// A saved actor has no sharing state or contract here, so those lines stay hidden. Without master
// data, or without a photo named on the actor, the photo stays null and the placeholder is drawn.
CastingRow CastingRows::actorEntryRow(kestrin::MasterData* masterData,
                                      kestrin::MasterActor& actor) {
    CastingRow row;
    row.kind = CastingRow::Kind::ActorEntry;
    row.key = actor.masterActorUUID();
    const QString photo = actor.headShotAttachmentUUID();
    if (masterData && !photo.isEmpty()) {
        // The row state is asked before the attachment is loaded, because only a photo known to be
        // missing or deleted may be dropped from the actor. An unknown state leaves the reference
        // as it is.
        switch (kestrin::masterAttachmentRowStateForUUID(*masterData, photo)) {
            case kestrin::AttachmentRowState::Live:
                if (const auto attachment =
                        kestrin::getRecordForUUID<kestrin::MasterAttachment>(*masterData, photo)) {
                    // A live attachment that has no thumbnail, or one that cannot be decoded,
                    // leaves the photo null without touching the actor.
                    if (const auto thumbnail = kestrin::getThumbnail(*attachment)) {
                        row.photo = QImage::fromData(*thumbnail);
                    }
                }
                break;
            case kestrin::AttachmentRowState::Missing:
            case kestrin::AttachmentRowState::Deleted:
                // As for a production actor: the saved actor stops naming the photo.
                (void)kestrin::forgetMissingHeadShot(actor);
                break;
            case kestrin::AttachmentRowState::Unknown:
                break;
        }
    }
    fillContact(row, actor);
    row.showsOpen = true;
    return row;
}

// Both overloads give rows of the same kind with a different sort of key, a character's here and a
// booking's in the other, so whoever handles Open must tell them apart.
CastingRow CastingRows::roleRow(kestrin::Production& production,
                                const kestrin::Character& character) {
    CastingRow row;
    row.kind = CastingRow::Kind::Role;
    row.key = character.characterUUID();
    row.title = ActorRowTexts::roleText(production, character);
    row.showsOpen = true;
    return row;
}

CastingRow CastingRows::roleRow(kestrin::Production& production,
                                const kestrin::StripBoardDayExtraTypeActor& booking) {
    CastingRow row;
    row.kind = CastingRow::Kind::Role;
    row.key = booking.stripBoardDayExtraTypeActorUUID();
    const auto type =
        kestrin::getRecordForUUID<kestrin::ExtraType>(production, booking.extraTypeUUID());
    // A booking whose extra type cannot be found keeps its row and its Open button, with an empty
    // title.
    row.title = type ? type->title() : QString();
    row.showsOpen = true;
    return row;
}

}  // namespace tarvo
