// The reading of a printed call sheet's content, in the order the sheet is built.

#include "app/callsheet_output/call_sheet_content.h"
#include "app/common/record_lookup.h"

#include "app/callsheet_output/call_sheet_department_rows.h"
#include "app/callsheet_output/call_sheet_file_writer.h"
#include "app/callsheet_output/call_sheet_sorts.h"
#include "kestrin/breakdown/call_sheet_element_texts.h"
#include "kestrin/calendar/cover_set_strip_repository.h"
#include "kestrin/calendar/strip_board_day_strip_repository.h"
#include "kestrin/callsheet/call_sheet_day_finders.h"
#include "kestrin/callsheet/call_sheet_note_repository.h"
#include "kestrin/callsheet/call_sheet_note_texts.h"
#include "kestrin/callsheet/call_sheet_row_order.h"
#include "kestrin/cast/actor_character_texts.h"
#include "kestrin/cast/character_repository.h"
#include "kestrin/core/row_retain.h"
#include "kestrin/core/text_trimming.h"
#include "kestrin/crew/department_participant_title_record.h"
#include "kestrin/crew/department_participant_title_repository.h"
#include "kestrin/crew/scheduled_additional_crew_repository.h"
#include "kestrin/crew/scheduled_department_item_repository.h"
#include "kestrin/crew/scheduled_department_participant_repository.h"
#include "kestrin/crew/scheduled_department_repository.h"
#include "kestrin/daily_schedule/scheduled_actor_repository.h"
#include "kestrin/daily_schedule/scheduled_extra_repository.h"
#include "kestrin/daily_schedule/scheduled_extra_time_repository.h"
#include "kestrin/daily_schedule/scheduled_transportation_repository.h"
#include "kestrin/notes/attachment_record.h"
#include "kestrin/notes/attachment_repository.h"
#include "kestrin/notes/default_types.h"
#include "kestrin/notes/note_repository.h"
#include "kestrin/records/call_sheet_attachment.h"
#include "kestrin/records/default_attachment.h"
#include "kestrin/records/default_note.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/scheduled_participant.h"
#include "kestrin/records/strip_board_day_cover_set_strip.h"
#include "kestrin/records/strip_board_day_strip.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"
#include "kestrin/strips/character_record.h"
#include "kestrin/strips/strip_repository.h"

namespace tarvo {

namespace {

constexpr qint64 kDefaultCallSheetFooter = 1;
constexpr qint64 kDefaultCallSheetAttachment = 1;
constexpr qint64 kStandIn = 1;
constexpr qint64 kPhotoDouble = 2;

// Notes go through the general comparison sort, while call sheet notes, a different record type,
// are sorted by sortRowsBySortOrder.
void sortNotes(kestrin::RecordList<kestrin::Note>& notes) {
    kestrin::sortWithComparison<kestrin::Note>(notes, &kestrin::sortBySortOrder);
}

}  // namespace

// The order of the calls matters. readStripsAndLocations must come before readRequirements, which
// looks up elements for m_strips; readCast before readBackground, which walks m_scheduledCast; and
// readRequirements before readCrew, which walks m_departments. In another order the later method
// would meet an empty list and leave out its rows without any error.
CallSheetContent::CallSheetContent(kestrin::Production& production,
                                   const kestrin::StripBoardDay& day,
                                   const kestrin::CallSheet& callSheet,
                                   const kestrin::DayCharacterTexts& dayCharacters)
    : m_production(production),
      m_callSheetUUID(callSheet.callSheetUUID()),
      m_approvals(production),
      m_headerTitles(production),
      m_footerTitles(production),
      m_noteTexts(production),
      m_frontHeaderNotes(production),
      m_backHeaderNotes(production),
      m_frontFooterCallSheetNotes(production),
      m_defaultFooterNotes(production),
      m_backFooterNotes(production),
      m_castNotes(production),
      m_scheduledCast(production),
      m_uncast(production),
      m_departments(production),
      m_onSiteItems(production),
      m_transportationNotes(production),
      m_transportation(production) {
    readLogo();
    m_day = kestrin::getRecordForUUID<kestrin::StripBoardDay>(production, day.stripBoardDayUUID());
    if (!m_day) {
        // A blank record replaces a day that is not found, so the readers below can use m_day
        // without a null test. m_board can stay null, and readCrew tests for that.
        m_day = std::make_shared<kestrin::StripBoardDay>();
    }
    m_board = kestrin::getRecordForUUID<kestrin::StripBoard>(production, m_day->stripBoardUUID());
    kestrin::retainCallSheetApprovalsForCallSheetUUID(production, m_approvals.list(),
                                                      m_callSheetUUID);
    kestrin::retainDepartmentParticipantTitlesForCallSheetHeader(production, m_headerTitles.list());
    kestrin::sortDepartmentParticipantTitlesBySortOrderDepartmentSortOrder(m_headerTitles.list());
    kestrin::retainDepartmentParticipantTitlesForCallSheetFooter(production, m_footerTitles.list());
    kestrin::sortDepartmentParticipantTitlesBySortOrderDepartmentSortOrder(m_footerTitles.list());
    readNotes();
    readStripsAndLocations();
    readCast(dayCharacters);
    readBackground(dayCharacters);
    readRequirements();
    readTransportationAndAttachments();
    readCrew();
    readCoverStrips();
}

CallSheetContent::~CallSheetContent() = default;

void CallSheetContent::readLogo() {
    const QString attachmentUUID = kestrin::settingValueForKey(
        m_production, QLatin1String(kestrin::TRCallSheetLogoAttachmentUUID));
    // Without a logo the alignment is not read either and keeps its initial value.
    if (attachmentUUID.isEmpty()) {
        return;
    }
    m_logoAlignment =
        kestrin::settingValueForKey(m_production, QLatin1String(kestrin::TRCallSheetLogoAlignment));
    const auto attachment =
        kestrin::getRecordForUUID<kestrin::Attachment>(m_production, attachmentUUID);
    // A missing attachment and missing bytes end up as the same empty optional, so one test below
    // covers both.
    const std::optional<QByteArray> bytes =
        attachment ? kestrin::getObject(*attachment) : std::nullopt;
    if (bytes && !bytes->isEmpty()) {
        // Bytes that are not a readable image give a null QImage, so m_logo can be null even when
        // a logo is set.
        m_logo = QImage::fromData(*bytes);
    }
}

void CallSheetContent::readNotes() {
    const QString& dayUUID = m_day->stripBoardDayUUID();
    kestrin::retainNotesForCallSheetNotesForStripBoardDayUUID(m_production, m_noteTexts.list(),
                                                              dayUUID);
    // Fills and sorts one section of call sheet notes. onlyPrinted chooses between two queries:
    // the header and footer sections take the day's notes of their type, while the cast, on-site
    // and transportation sections use the narrower call sheet query.
    const auto section = [&](kestrin::RetainedRecords<kestrin::CallSheetNote>& list, qint64 type,
                             bool onlyPrinted) {
        if (onlyPrinted) {
            kestrin::retainCallSheetNotesForCallSheetForStripBoardDayUUIDForCallSheetNoteType(
                m_production, list.list(), dayUUID, type);
        } else {
            kestrin::retainCallSheetNotesForStripBoardDayUUIDForCallSheetNoteType(
                m_production, list.list(), dayUUID, type);
        }
        kestrin::sortRowsBySortOrder(list.list());
    };
    section(m_frontHeaderNotes, kestrin::kCallSheetNotePageOneHeader, false);
    section(m_backHeaderNotes, kestrin::kCallSheetNotePageTwoHeader, false);
    // The default footer notes hang on a default record and not on the day, so they are the same
    // for every day; without that record the list stays empty.
    if (const auto defaults =
            kestrin::getDefaultNoteForType(m_production, kDefaultCallSheetFooter)) {
        kestrin::retainNotesForEntityUUID(m_production, m_defaultFooterNotes.list(),
                                          defaults->defaultNoteUUID());
        sortNotes(m_defaultFooterNotes.list());
    }
    section(m_frontFooterCallSheetNotes, kestrin::kCallSheetNotePageOneFooter, false);
    // The default notes come first, then the day's own. Each group keeps its own sort order; the
    // two are not sorted together, so two defaults and one day note print as default, default,
    // day.
    for (const auto& note : m_defaultFooterNotes) {
        m_frontFooterNotes.emplace_back(note);
    }
    for (const auto& note : m_frontFooterCallSheetNotes) {
        m_frontFooterNotes.emplace_back(note);
    }
    section(m_backFooterNotes, kestrin::kCallSheetNotePageTwoFooter, false);
    section(m_castNotes, kestrin::kCallSheetNoteCast, true);
    section(m_onSiteItems, kestrin::kCallSheetNoteOnSite, true);
    section(m_transportationNotes, kestrin::kCallSheetNoteTransportation, true);
}

void CallSheetContent::readStripsAndLocations() {
    kestrin::RetainedRecords<kestrin::StripBoardDayStrip> placements(m_production);
    kestrin::retainStripBoardDayStripsForStripBoardDayUUID(m_production, placements.list(),
                                                           m_day->stripBoardDayUUID());
    kestrin::sortStripBoardDayStripListBySortOrder(placements.list());
    // Held while the placements and the strips look them up, each table read once.
    kestrin::RetainedRecords<kestrin::Strip> placed(m_production);
    // Distinct keys, because a strip may be placed on the day more than once.
    kestrin::retainRecordsForKeys(
        m_production, placed.list(),
        kestrin::distinctKeysOf(placements.list(), &kestrin::StripBoardDayStrip::stripUUID));
    kestrin::RetainedRecords<kestrin::Location> located(m_production);
    kestrin::retainRecordsForKeys(
        m_production, located.list(),
        kestrin::distinctKeysOf(placed.list(), &kestrin::Strip::locationUUID));
    for (const auto& placement : placements) {
        const auto strip =
            kestrin::getRecordForUUID<kestrin::Strip>(m_production, placement->stripUUID());
        // A placement whose strip is not found adds neither a strip nor a location.
        if (!strip) {
            continue;
        }
        // One entry per placement, so a strip placed twice stands here twice; readRequirements
        // removes the repeats for its own use. Locations are kept once, in order of first use:
        // strips at A, B and A give three strips but only A and B.
        m_strips.push_back(strip);
        if (strip->locationUUID().isEmpty() ||
            kestrin::listContainsUUID(m_locations, strip->locationUUID())) {
            continue;
        }
        if (const auto location =
                kestrin::getRecordForUUID<kestrin::Location>(m_production, strip->locationUUID())) {
            m_locations.push_back(location);
        }
    }
}

void CallSheetContent::readCast(const kestrin::DayCharacterTexts& dayCharacters) {
    const QString& dayUUID = m_day->stripBoardDayUUID();
    kestrin::retainScheduledActorsForStripBoardDayUUIDOfType(m_production, m_scheduledCast.list(),
                                                             dayUUID, kestrin::kScheduledCast);
    // The lowest numbers must be set before the sort on the next line, which orders the actors by
    // them.
    kestrin::setLowestCharacterNumbers(m_scheduledCast.list(), dayCharacters);
    kestrin::sortScheduledActorsByCharacterNumber(m_scheduledCast.list());
    kestrin::retainCharactersWithNoActorForStripBoardDayUUID(m_production, m_uncast.list(),
                                                             dayUUID);
    kestrin::sortCharactersByTypeCharacterNumber(m_production, m_uncast.list());
    // Scheduled actors come first, then the day's characters without an actor, each group in its
    // own order.
    for (const auto& actor : m_scheduledCast) {
        m_cast.emplace_back(actor);
    }
    for (const auto& character : m_uncast) {
        m_cast.emplace_back(character);
    }
}

void CallSheetContent::readBackground(const kestrin::DayCharacterTexts& dayCharacters) {
    kestrin::RetainedRecords<kestrin::CallSheetNote> extrasNotes(m_production);
    kestrin::retainCallSheetNotesForCallSheetForStripBoardDayUUIDForCallSheetNoteType(
        m_production, extrasNotes.list(), m_day->stripBoardDayUUID(),
        kestrin::kCallSheetNoteExtras);
    kestrin::sortRowsBySortOrder(extrasNotes.list());
    for (const auto& note : extrasNotes) {
        m_background.emplace_back(note);
    }
    const std::size_t before = m_background.size();
    addGroupedTimes(kStandIn, QStringLiteral("STAND-INS #"), dayCharacters);
    addGroupedTimes(kPhotoDouble, QStringLiteral("PHOTO DOUBLES #"), dayCharacters);
    if (m_background.size() > before) {
        m_background.emplace_back(QStringLiteral("BACKGROUND"));
    }
    kestrin::RetainedRecords<kestrin::ScheduledExtra> extras(m_production);
    kestrin::retainScheduledExtrasForStripBoardDayUUID(m_production, extras.list(),
                                                       m_day->stripBoardDayUUID());
    kestrin::sortScheduledExtrasByEarliestStrip(m_production, extras.list(),
                                                m_day->stripBoardDayUUID());
    for (const auto& extra : extras) {
        // Each extra is followed at once by its own times and then its notes, so position alone
        // ties them together. An extra with two times and one note takes four entries.
        m_background.emplace_back(extra);
        kestrin::RetainedRecords<kestrin::ScheduledExtraTime> times(m_production);
        kestrin::retainScheduledExtraTimesForScheduledExtraUUID(m_production, times.list(),
                                                                extra->scheduledExtraUUID());
        kestrin::sortScheduledExtraTimesByReadyTime(m_production, times.list());
        for (const auto& time : times) {
            m_background.emplace_back(time);
        }
        kestrin::RetainedRecords<kestrin::Note> notes(m_production);
        kestrin::retainNotesForEntityUUID(m_production, notes.list(), extra->scheduledExtraUUID());
        sortNotes(notes.list());
        for (const auto& note : notes) {
            m_background.emplace_back(note);
        }
    }
}

// Consecutive rows of equal ready, report and leave times print as one row naming their
// character numbers.
void CallSheetContent::addGroupedTimes(qint64 specialtyType, const QString& heading,
                                       const kestrin::DayCharacterTexts& dayCharacters) {
    // The times found for the scheduled cast are gathered here first, so that they can be sorted
    // across all actors before any row is made.
    kestrin::RetainedRecords<kestrin::ScheduledExtraTime> times(m_production);
    for (const auto& actor : m_scheduledCast) {
        // At most one time per actor and specialty type; an actor without one adds nothing.
        if (auto time = kestrin::retainScheduledExtraTimeForScheduledActorUUIDForSpecialtyType(
                m_production, actor->scheduledActorUUID(), specialtyType)) {
            times.list().push_back(std::move(time));
        }
    }
    // Returns before the heading is added, so a type nobody has leaves no trace in the list. It
    // also makes sure that the last close has a group to write.
    if (times.empty()) {
        return;
    }
    // Only neighbours are compared below, so this order decides which times can share a row.
    kestrin::sortScheduledExtraTimesByReadyTimeCharacterNumber(m_production, times.list());
    m_background.emplace_back(heading);
    GroupedTimes group;
    // Every time adds its number and a comma, an empty number too ("3,,7"); only the commas at
    // the ends go.
    QString numbers;
    // Writes the group collected so far and clears the numbers for the next one. The times in
    // group are not cleared, as the loop overwrites them right after.
    const auto close = [&] {
        group.numbers = kestrin::trimmedOfCommas(numbers);
        m_background.emplace_back(group);
        numbers.clear();
    };
    // Say 4 and 9 have equal times and 12 has others. The first two build "4,9,"; at 12 the times
    // differ, so "4,9" is written and a new text starts; the close after the loop writes "12". The
    // index test spares the first time a comparison with a group that has no times yet.
    for (std::size_t index = 0; index < times.size(); ++index) {
        const auto& time = times[index];
        if (index > 0 &&
            (time->readyTime() != group.readyTime || time->reportTime() != group.reportTime ||
             time->leaveTime() != group.leaveTime)) {
            close();
        }
        // For these times the scheduled extra UUID holds the UUID of a scheduled actor, the one
        // they were retained for, which is why it is looked up as one.
        const auto actor = kestrin::getRecordForUUID<kestrin::ScheduledActor>(
            m_production, time->scheduledExtraUUID());
        const QString number =
            actor ? dayCharacters.lowestNumberForActorUUID(actor->actorUUID()) : QString();
        numbers += number + QLatin1Char(',');
        // Set after the possible close, so that a finished row is written with its own times and
        // not with those of the time that ended it.
        group.readyTime = time->readyTime();
        group.reportTime = time->reportTime();
        group.leaveTime = time->leaveTime();
    }
    // The loop closes a group only when a different one follows, so the last one is written here.
    close();
}

// Needs m_strips, and leaves m_departments in call sheet order for readCrew as well. A department
// is listed only when at least one strip of the day has elements for it, but it stays in
// m_departments either way.
void CallSheetContent::readRequirements() {
    kestrin::retainScheduledDepartmentsForStripBoardDayUUID(m_production, m_departments.list(),
                                                            m_day->stripBoardDayUUID());
    kestrin::sortScheduledDepartmentsByDepartmentCallSheetOrder(m_production, m_departments.list());
    // The elements of the day's live strips (those read already), read together; each strip once,
    // in the day's order, under every department it has elements of.
    QStringList stripUUIDs;
    kestrin::RecordList<kestrin::Strip> dayStrips;
    for (const auto& strip : m_strips) {
        // A strip placed twice would otherwise print its elements twice under the same department.
        if (!stripUUIDs.contains(strip->stripUUID())) {
            stripUUIDs << strip->stripUUID();
            dayStrips.push_back(strip);
        }
    }
    const kestrin::CallSheetElementTexts texts(m_production, stripUUIDs);
    std::vector<kestrin::RecordList<kestrin::Strip>> stripsOf;
    for (const auto& department : m_departments) {
        // An entry is made for every department, even one without strips, so that the index in
        // stripsOf matches the index in m_departments. The reference is used only within this
        // turn, as the next emplace_back may move the entries.
        kestrin::RecordList<kestrin::Strip>& strips = stripsOf.emplace_back();
        for (const auto& strip : dayStrips) {
            if (texts.hasElements(strip->stripUUID(), department->departmentUUID())) {
                strips.push_back(strip);
            }
        }
    }
    for (std::size_t index = 0; index < stripsOf.size(); ++index) {
        const auto& department = m_departments[index];
        if (stripsOf[index].empty()) {
            continue;
        }
        // The department acts as the heading of the strips after it: one with two matching strips
        // adds three entries, one with none adds nothing.
        m_requirements.emplace_back(department);
        for (const auto& strip : stripsOf[index]) {
            m_requirements.emplace_back(
                StripElements{strip, texts.text(strip->stripUUID(), department->departmentUUID())});
        }
    }
}

void CallSheetContent::readTransportationAndAttachments() {
    kestrin::retainAllScheduledTransportationsForStripBoardDayUUID(
        m_production, m_transportation.list(), m_day->stripBoardDayUUID());
    kestrin::sortScheduledTransportationsByTime(m_production, m_transportation.list());

    if (const auto defaults =
            kestrin::getDefaultAttachmentForType(m_production, kDefaultCallSheetAttachment)) {
        kestrin::RetainedRecords<kestrin::Attachment> attached(m_production);
        kestrin::retainAttachmentsForEntityUUID(m_production, attached.list(),
                                                defaults->defaultAttachmentUUID());
        // Takes the list of the default attachments as the start; the linked ones are added to it
        // below.
        m_attachments = attached.list();
    }
    kestrin::RetainedRecords<kestrin::CallSheetAttachment> links(m_production);
    kestrin::retainGlobalAndDepartmentalCallSheetAttachmentsForStripBoardDayUUID(
        m_production, links.list(), m_day->stripBoardDayUUID());
    // Held while the links are looked up, so none is read by key.
    kestrin::RetainedRecords<kestrin::Attachment> linked(m_production);
    kestrin::retainAttachmentsForGlobalAndDepartmentalCallSheetAttachmentsForStripBoardDayUUID(
        m_production, linked.list(), m_day->stripBoardDayUUID());
    for (const auto& link : links) {
        if (const auto attachment = kestrin::getRecordForUUID<kestrin::Attachment>(
                m_production, link->attachmentUUID())) {
            m_attachments.push_back(attachment);
        }
    }
    // Sorted once at the end, so default and linked attachments mix by description and the order
    // of reading does not show.
    kestrin::sortWithComparison<kestrin::Attachment>(m_attachments, &kestrin::sortByDescription);
}

// Adds the color code of one scheduled participant to the list of codes in use. A code already
// listed is not added again, so the list keeps the order in which the crew first used them: codes
// R, G and R give R and G.
void CallSheetContent::addColorCodeOf(const QString& scheduledParticipantUUID) {
    const auto call = kestrin::getRecordForUUID<kestrin::ScheduledParticipant>(
        m_production, scheduledParticipantUUID);
    if (!call || call->callSheetCrewColorCodeUUID().isEmpty() ||
        kestrin::listContainsUUID(m_colorCodes, call->callSheetCrewColorCodeUUID())) {
        return;
    }
    if (const auto code = kestrin::getRecordForUUID<kestrin::CallSheetCrewColorCode>(
            m_production, call->callSheetCrewColorCodeUUID())) {
        m_colorCodes.push_back(code);
    }
}

// Lists each scheduled department with its content: crew, additional crew lines, items, then
// notes. m_departments must already be in call sheet order, and entries are tied to their
// department only by coming after it.
void CallSheetContent::readCrew() {
    const QString unitUUID = m_board ? m_board->unitUUID() : QString();
    // Empty without a current user; it is used below to pick the notes of additional crew lines by
    // their owner.
    const QString userUUID =
        m_production.currentUser() ? m_production.currentUser()->participantUUID() : QString();
    for (const auto& department : m_departments) {
        const QString& blockUUID = department->scheduledDepartmentUUID();
        const CallSheetDepartmentRows rows(m_production, blockUUID, unitUUID);
        const auto& crew = rows.crew;
        for (const auto& entry : crew) {
            addColorCodeOf(entry->scheduledParticipantUUID());
        }
        // A department with nothing to show gets no heading.
        if (rows.empty()) {
            continue;
        }
        m_crew.emplace_back(department);
        for (const auto& entry : crew) {
            m_crew.emplace_back(entry);
        }
        for (const auto& line : rows.lines) {
            // Each additional crew line is followed by the people scheduled under its title in
            // this department, then by its notes.
            m_crew.emplace_back(line);
            kestrin::RetainedRecords<kestrin::ScheduledDepartmentParticipant> people(m_production);
            kestrin::
                retainAdditionalCrewScheduledDepartmentParticipantsForScheduledDepartmentUUIDForDepartmentParticipantTitleUUID(
                    m_production, people.list(), blockUUID, line->departmentParticipantTitleUUID());
            kestrin::sortScheduledDepartmentParticipantsByDepartmentTitleSortOrder(m_production,
                                                                                   people.list());
            for (const auto& person : people) {
                // These people come from their own query and not from rows.crew, so their color
                // codes have to be collected here too.
                addColorCodeOf(person->scheduledParticipantUUID());
                m_crew.emplace_back(person);
            }
            kestrin::RetainedRecords<kestrin::Note> lineNotes(m_production);
            kestrin::retainNotesForEntityUUIDNoteOwnerUUID(
                m_production, lineNotes.list(), line->scheduledDepartmentAdditionalCrewUUID(),
                userUUID);
            sortNotes(lineNotes.list());
            // The heading is added only when notes follow it, so a line without notes ends with
            // its people.
            if (!lineNotes.empty()) {
                m_crew.emplace_back(QStringLiteral("Notes"));
                for (const auto& note : lineNotes) {
                    m_crew.emplace_back(note);
                }
            }
        }
        for (const auto& item : rows.items) {
            m_crew.emplace_back(item);
        }
        for (const auto& note : rows.notes) {
            m_crew.emplace_back(note);
        }
    }
}

void CallSheetContent::readCoverStrips() {
    kestrin::RetainedRecords<kestrin::StripBoardDayCoverSetStrip> covers(m_production);
    kestrin::retainStripBoardDayCoverSetStripsForStripBoardDayUUID(m_production, covers.list(),
                                                                   m_day->stripBoardDayUUID());
    // Sorted before the lookup, so m_coverStrips takes over the order of the cover set; a cover
    // whose strip is not found is passed over.
    kestrin::sortCoverSetListBySortOrder(covers.list());
    for (const auto& cover : covers) {
        if (const auto strip =
                kestrin::getRecordForUUID<kestrin::Strip>(m_production, cover->stripUUID())) {
            m_coverStrips.push_back(strip);
        }
    }
}

}  // namespace tarvo
