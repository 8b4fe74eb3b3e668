// The call-sheet file of the companion app: its order of sections, the header elements, the
// breakdown elements, the crew by department and the attachments.

#include "app/callsheet_output/call_sheet_file_writer.h"
#include "app/common/record_lookup.h"

#include "app/callsheet_output/call_sheet_department_rows.h"
#include "app/callsheet_output/call_sheet_file_cast.h"
#include "app/callsheet_output/call_sheet_file_context.h"
#include "app/callsheet_output/call_sheet_file_strips.h"
#include "app/callsheet_output/call_sheet_sorts.h"
#include "app/callsheet_output/call_time_rules.h"
#include "app/callsheet_output/compressed_time.h"
#include "app/callsheet_output/tr.h"
#include "kestrin/breakdown/call_sheet_element_texts.h"
#include "kestrin/calendar/strip_board_day_counts.h"
#include "kestrin/callsheet/call_sheet_day_finders.h"
#include "kestrin/callsheet/call_sheet_note_repository.h"
#include "kestrin/callsheet/call_sheet_row_order.h"
#include "kestrin/core/date_display_texts.h"
#include "kestrin/core/read_snapshot.h"
#include "kestrin/crew/department_participant_title_record.h"
#include "kestrin/crew/department_participant_title_repository.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/crew/scheduled_additional_crew_repository.h"
#include "kestrin/crew/scheduled_department_item_repository.h"
#include "kestrin/crew/scheduled_department_participant_repository.h"
#include "kestrin/crew/scheduled_department_repository.h"
#include "kestrin/crew/unit_participant_repository.h"
#include "kestrin/notes/note_repository.h"
#include "kestrin/records/attachment.h"
#include "kestrin/records/call_sheet_attachment.h"
#include "kestrin/records/call_sheet_crew_color_code.h"
#include "kestrin/records/department.h"
#include "kestrin/records/department_participant_title.h"
#include "kestrin/records/element.h"
#include "kestrin/records/element_link.h"
#include "kestrin/records/location.h"
#include "kestrin/records/note.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/report_pickup.h"
#include "kestrin/records/scheduled_department_additional_crew.h"
#include "kestrin/records/scheduled_department_item.h"
#include "kestrin/records/scheduled_department_participant.h"
#include "kestrin/records/scheduled_participant.h"
#include "kestrin/records/special_equipment.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_department.h"
#include "kestrin/records/strip_department_element.h"
#include "kestrin/strips/location_record.h"
#include "kestrin/strips/strip_department_element_repository.h"
#include "kestrin/strips/strip_department_repository.h"
#include "kestrin/strips/strip_repository.h"

#include <QCoreApplication>

namespace tarvo {

namespace {

// Formats one shoot day as nested elements of a file, in a single run from top to bottom. write()
// loads the day and its board under a read snapshot, opens the stream and builds one context that
// the section methods share, so the order of its calls is the order of the sections in the file. A
// section retains its records, opens a wrapper, writes an element per record and closes the
// wrapper. Records are joined by UUID lookups, and a lookup that finds nothing gives an empty text
// instead of stopping the file. Only a missing day or a stream failure makes write() return false.
QString colorCodeFill(kestrin::Production& production, const QString& colorCodeUUID) {
    const auto code =
        kestrin::getRecordForUUID<kestrin::CallSheetCrewColorCode>(production, colorCodeUUID);
    return code ? code->fillColor() : QString();
}

// Writes the notes attached to one entity, by sort order, inside the given wrapper. The wrapper is
// opened and closed outside the loop, so an entity without notes still gets an empty one.
// writeCrew uses this for the notes of an additional-crew line; a department's own notes come
// ready from its rows.
void writeNotesOf(const CallSheetFileContext& context, const char* wrapper,
                  const QString& entityUUID) {
    kestrin::RetainedRecords<kestrin::Note> notes(context.production);
    kestrin::retainNotesForEntityUUID(context.production, notes.list(), entityUUID);
    // Sorting has to come before the first begin(): each note goes to the stream as the loop
    // reaches it, and nothing is rearranged afterwards.
    kestrin::sortWithComparison<kestrin::Note>(notes.list(), &kestrin::sortBySortOrder);
    context.stream.begin(wrapper);
    for (const auto& note : notes) {
        context.stream.begin("note");
        context.writeNoteFields(note->noteUUID());
        context.stream.end("note");
    }
    context.stream.end(wrapper);
}

// One crew entry; the entries of additional-crew lines leave out the account.
void writeCrewMember(const CallSheetFileContext& context, const CallTimeRules& rules,
                     const kestrin::ScheduledDepartmentParticipant& entry,
                     const kestrin::ScheduledDepartment& department, bool withAccount) {
    kestrin::Production& production = context.production;
    // The person is reached in two steps: the entry names a scheduled participant, and that record
    // names the participant. If the first step finds nothing, the second is not tried, and the
    // name, asterisk, times and colour are all written empty. The title hangs on the entry itself,
    // so it can still appear.
    const auto call = kestrin::getRecordForUUID<kestrin::ScheduledParticipant>(
        production, entry.scheduledParticipantUUID());
    const auto person =
        call ? kestrin::getRecordForUUID<kestrin::Participant>(production, call->participantUUID())
             : nullptr;
    const auto title = kestrin::getRecordForUUID<kestrin::DepartmentParticipantTitle>(
        production, entry.departmentParticipantTitleUUID());
    CallSheetXmlStream& stream = context.stream;
    stream.begin("crewmember");
    // The account element is left out altogether for additional crew, not written empty. For
    // regular crew it is written even when the person is not found, so there an empty value means
    // no known account.
    if (withAccount) {
        stream.text("tarvosystemuseruuid", person ? person->tarvoSystemUserUUID() : QString());
    }
    stream.text("title", title ? title->title() : QString());
    stream.text("crewname", person ? kestrin::fullName(*person) : QString());
    stream.text("asterisk", call ? call->asterisk() : QString());
    // The call time is worked out by the rules from both the participant's call and the department
    // block, so it need not equal a time stored on the call. The second time below has no such
    // rule: it is the call's own text, only put into the compressed form.
    stream.text("calltime",
                call ? rules.callTimeForScheduledParticipant(*call, &department) : QString());
    stream.text("secondtime", call ? CompressedTime::fromTimeText(call->secondTime()) : QString());
    stream.text("colorcode",
                call ? colorCodeFill(production, call->callSheetCrewColorCodeUUID()) : QString());
    stream.end("crewmember");
}

}  // namespace

// Copies the day's key and the status out of the call sheet and keeps no reference to it, so a
// status changed afterwards is not seen by write(). The production is held by reference and must
// outlive the writer.
CallSheetFileWriter::CallSheetFileWriter(kestrin::Production& production,
                                         const kestrin::CallSheet& callSheet)
    : m_production(production),
      m_stripBoardDayUUID(callSheet.stripBoardDayUUID()),
      m_callSheetStatus(callSheet.callSheetStatus()) {}

bool CallSheetFileWriter::write(const QString& path) {
    // A writer can be used again, so the error of an earlier run must not linger after a run that
    // succeeds.
    m_errorString.clear();
    // Everything the file holds of the day, read under one lock of the file.
    const kestrin::ReadSnapshot reading(m_production.database());
    // The day is looked up on each run, from the key taken at construction. This comes before the
    // stream is opened, so a missing day returns false without the path having been touched.
    const auto day =
        kestrin::getRecordForUUID<kestrin::StripBoardDay>(m_production, m_stripBoardDayUUID);
    if (!day) {
        m_errorString = callsheet_output::Tr::tr("The shoot day of the call sheet is missing.");
        return false;
    }
    // A missing board is no error, unlike a missing day: the context is then given a null board
    // pointer and the file is still written.
    const auto board =
        kestrin::getRecordForUUID<kestrin::StripBoard>(m_production, day->stripBoardUUID());
    CallSheetXmlStream stream;
    if (!stream.open(path)) {
        m_errorString = stream.errorString();
        return false;
    }
    // The context refers to the day, the board and the stream, which are locals of this function.
    // They are declared before it and so outlive it and the section writers built on it.
    const CallSheetFileContext context(m_production, *day, board.get(), stream);
    writeHeader(context);
    // The same method writes both lists. The last argument picks the titles marked for the header
    // or those for the footer, and must match the wrapper and element names passed with it.
    writeParticipants(context, "headerparticipants", "headerparticipant", true);
    writeParticipants(context, "footerparticipants", "footerparticipant", false);
    writeWeather(context);
    using Included = CallSheetFileContext::Included;
    using Order = CallSheetFileContext::Order;
    // The page notes are written whether or not they are printed.
    const std::pair<const char*, qint64> pageNotes[] = {
        {"headernotespageone", kestrin::kCallSheetNotePageOneHeader},
        {"headernotespagetwo", kestrin::kCallSheetNotePageTwoHeader},
        {"footernotespageone", kestrin::kCallSheetNotePageOneFooter},
        {"footernotespagetwo", kestrin::kCallSheetNotePageTwoFooter},
    };
    // The table order is the file order: both headers, page one then page two, then both footers.
    // A further kind of page note needs only a row here, as the inner element name, the filter and
    // the sorting are shared.
    for (const auto& [wrapper, noteType] : pageNotes) {
        context.writeCallSheetNotes(wrapper, "callsheetnote", noteType, Included::Every,
                                    Order::SortOrder);
    }
    // Transportation notes are filtered, unlike the page notes above: Included::OnCallSheet is
    // passed here in place of Included::Every.
    context.writeCallSheetNotes("transportationnotes", "transportationnote",
                                kestrin::kCallSheetNoteTransportation, Included::OnCallSheet,
                                Order::SortOrder);

    // One strips object serves the whole function, because its sections fall in two places of the
    // file and the background section needs the placements it holds. writeStripsToday() must run
    // before placementsToday() is read, or the list handed on would not hold the day's placements
    // yet.
    CallSheetFileStrips strips(context);
    strips.writeStripsToday();
    strips.writeLocationsInformation();
    strips.writeNearestHospitals();
    strips.writeOnSiteItems();
    {
        // The cast writer lives in a scope of its own, so whatever it holds is let go before the
        // departments are loaded. The strips object stays outside the scope, since the advance
        // schedule and the cover sets are still to come.
        CallSheetFileCast cast(context);
        cast.writeCastNotes();
        cast.writeCast();
        cast.writeExtrasNotes();
        cast.writeSpecialty(1);
        cast.writeSpecialty(2);
        cast.writeBackground(strips.placementsToday());
    }
    // The scheduled departments are loaded and sorted once and then passed to both the breakdown
    // elements and the crew, so the two sections list departments in the same call-sheet order.
    kestrin::RetainedRecords<kestrin::ScheduledDepartment> departments(m_production);
    kestrin::retainScheduledDepartmentsForStripBoardDayUUID(m_production, departments.list(),
                                                            day->stripBoardDayUUID());
    kestrin::sortScheduledDepartmentsByDepartmentCallSheetOrder(m_production, departments.list());
    writeElements(context, departments.list());
    strips.writeAdvancedSchedule();
    strips.writeCoverSets();
    const CallTimeRules rules(m_production, *day);
    writeCrew(context, rules, departments.list());
    writeAttachments(context);
    // The section methods return nothing, so a failure while writing does not interrupt them. The
    // result of finish() decides whether the file counts as written, and it must come after the
    // last section.
    if (!stream.finish()) {
        m_errorString = stream.errorString();
        return false;
    }
    return true;
}

void CallSheetFileWriter::writeHeader(const CallSheetFileContext& context) {
    CallSheetXmlStream& stream = context.stream;
    const kestrin::StripBoardDay& day = context.day;
    stream.text("productiontitle", m_production.title());
    stream.text("productionsubtitle", m_production.subtitle());
    stream.text("callsheetdate", context.dayDate(day, QString()));
    stream.text("crewcall", CompressedTime::fromTimeText(day.crewCallTime()));
    // Zero is the only status written as preliminary; any other value, 1 or 2 alike, comes out as
    // approved. The value is the one copied at construction, not a fresh read.
    stream.text("status", m_callSheetStatus == 0 ? callsheet_output::Tr::tr("PRELIMINARY")
                                                 : callsheet_output::Tr::tr("APPROVED"));
    stream.text("shootingcall", CompressedTime::fromTimeText(day.shootCallTime()));
    stream.text("nextdaycall", CompressedTime::fromTimeText(day.nextDayCrewCallTime()));
    stream.text("callsheetday",
                QStringLiteral("DAY ") + kestrin::dayWithStripsOfDaysWithStripsForStripBoardDayUUID(
                                             m_production, day.stripBoardDayUUID()));
    stream.integer("secondtimecolumn", day.secondTimeColumn());
    stream.text("secondtimecolumntitle", day.secondTimeColumnTitle());
    const auto company = kestrin::getRecordForUUID<kestrin::Location>(
        m_production, m_production.productionCompanyLocationUUID());
    // The office line stays empty without a company location. With address A and phone P it reads
    // "Production Office: A  P", with two blanks before the phone; with no phone it ends after the
    // address, without trailing blanks.
    QString office;
    if (company) {
        office = QStringLiteral("Production Office: ") + kestrin::oneLineAddressOnly(*company);
        if (!company->phone().isEmpty()) {
            office += QStringLiteral("  ") + company->phone();
        }
    }
    stream.text("productioncompany", company ? company->locationName() : QString());
    stream.text("productionoffice", office);
}

// Writes one line per person, not per title: a title held by two people in the unit gives two
// elements, and a title nobody holds gives none. The lines follow the order of the titles, then
// the order in which the people are returned.
void CallSheetFileWriter::writeParticipants(const CallSheetFileContext& context,
                                            const char* wrapper, const char* element, bool header) {
    kestrin::RetainedRecords<kestrin::DepartmentParticipantTitle> titles(m_production);
    if (header) {
        kestrin::retainDepartmentParticipantTitlesForCallSheetHeader(m_production, titles.list());
    } else {
        kestrin::retainDepartmentParticipantTitlesForCallSheetFooter(m_production, titles.list());
    }
    kestrin::sortDepartmentParticipantTitlesBySortOrderDepartmentSortOrder(titles.list());
    context.stream.begin(wrapper);
    for (const auto& title : titles) {
        const auto people = kestrin::participantsForUnitUUIDForDepartmentParticipantTitleUUID(
            m_production, context.unitUUID(), title->departmentParticipantTitleUUID());
        for (const auto& person : people) {
            // Both values go into one arg() call, which fills the two places in a single pass.
            // With chained calls, a title that itself contains "%2" would have the name put inside
            // it. The title "Producer" gives "PRODUCER: " and then the name in capitals.
            context.stream.text(element,
                                QStringLiteral("%1: %2").arg(title->title().toUpper(),
                                                             kestrin::fullName(*person).toUpper()));
        }
    }
    context.stream.end(wrapper);
}

// Temperatures go out as the plain integers held by the day, with no unit beside them. Sunrise and
// sunset are formatted as localized times and do not pass through the compressed form used for
// call times.
void CallSheetFileWriter::writeWeather(const CallSheetFileContext& context) {
    CallSheetXmlStream& stream = context.stream;
    stream.begin("weather");
    stream.text("weathernotes", context.day.weatherNotes());
    stream.integer("hightemperature", context.day.temperatureHigh());
    stream.integer("lowtemperature", context.day.temperatureLow());
    stream.text("sunrise", kestrin::localizedTimeFromDate(context.day.sunrise()));
    stream.text("sunset", kestrin::localizedTimeFromDate(context.day.sunset()));
    stream.end("weather");
}

// Adds no rule of its own, so a change to the wording or the order of elements belongs in the
// kestrin function. Being static, it can be called without a writer.
QString CallSheetFileWriter::elementsText(kestrin::Production& production, const QString& stripUUID,
                                          const QString& departmentUUID) {
    return kestrin::callSheetElementsTextForStripUUIDForDepartmentUUID(production, stripUUID,
                                                                       departmentUUID);
}

void CallSheetFileWriter::writeElements(
    const CallSheetFileContext& context,
    const kestrin::RecordList<kestrin::ScheduledDepartment>& departments) {
    CallSheetXmlStream& stream = context.stream;
    stream.begin("elements");
    for (const auto& block : departments) {
        // Strips are fetched afresh for each department, so a strip with elements of two scheduled
        // departments appears under both, each time with that department's elements only. They are
        // not sorted here and keep the order in which the list was filled.
        kestrin::RetainedRecords<kestrin::Strip> strips(m_production);
        kestrin::retainStripsWithElementsForDepartmentUUIDForStripBoardDayUUID(
            m_production, strips.list(), block->departmentUUID(), context.day.stripBoardDayUUID());
        // The check stands before the element is opened, so a department without strips leaves no
        // trace in this section. It can still appear in the crew section, which has its own test.
        if (strips.empty()) {
            continue;
        }
        const auto department =
            kestrin::getRecordForUUID<kestrin::Department>(m_production, block->departmentUUID());
        stream.begin("element");
        stream.text("department", department ? department->title() : QString());
        stream.begin("strips");
        for (const auto& strip : strips) {
            stream.begin("strip");
            stream.text("striptitle", strip->title());
            stream.text("stripelements",
                        elementsText(m_production, strip->stripUUID(), block->departmentUUID()));
            stream.end("strip");
        }
        stream.end("strips");
        stream.end("element");
    }
    stream.end("elements");
}

void CallSheetFileWriter::writeCrew(
    const CallSheetFileContext& context, const CallTimeRules& rules,
    const kestrin::RecordList<kestrin::ScheduledDepartment>& departments) {
    CallSheetXmlStream& stream = context.stream;
    stream.begin("callsheetcrew");
    for (const auto& block : departments) {
        const QString& blockUUID = block->scheduledDepartmentUUID();
        // The rows gather the block's crew, items, additional-crew lines and notes for the
        // context's unit. The references taken below point into this object, so it must stay alive
        // for the whole turn of the loop.
        const CallSheetDepartmentRows rows(m_production, blockUUID, context.unitUUID());
        if (rows.empty()) {
            continue;
        }
        const auto& items = rows.items;
        const auto& crew = rows.crew;
        const auto& lines = rows.lines;
        const auto department =
            kestrin::getRecordForUUID<kestrin::Department>(m_production, block->departmentUUID());
        stream.begin("department");
        stream.text("title", department ? department->title() : QString());
        // Both totals count records, not heads. Two additional-crew lines with quantities 5 and 3
        // give a total of 2, not 8. Each counted entry is written below even when its person is
        // not found, so the totals agree with the number of elements.
        stream.integer("totalcrew", static_cast<qint64>(crew.size()));
        stream.integer("totaladditionalcrew", static_cast<qint64>(lines.size()));
        stream.text("substitutephrase",
                    department ? department->callSheetSubstitutePhrase() : QString());
        stream.text("walkiechannel", department ? department->walkieChannel() : QString());
        stream.begin("crew");
        for (const auto& entry : crew) {
            writeCrewMember(context, rules, *entry, *block, true);
        }
        stream.end("crew");
        stream.begin("departmentalitems");
        for (const auto& item : items) {
            const auto equipment = kestrin::getRecordForUUID<kestrin::SpecialEquipment>(
                m_production, item->specialEquipmentUUID());
            // The pickup is looked up only for an item with a call time. Without one the report or
            // pickup text is left empty, even if the item names a pickup.
            const auto pickup = item->callTime().isEmpty()
                                    ? nullptr
                                    : kestrin::getRecordForUUID<kestrin::ReportPickup>(
                                          m_production, item->reportPickupUUID());
            stream.begin("departmentalitem");
            stream.integer("quantity", item->quantity());
            stream.text("title", equipment ? equipment->title() : QString());
            stream.text("note", item->lineItem());
            stream.text("reportpickup", pickup ? pickup->title() : QString());
            stream.text("calltime", CompressedTime::fromTimeText(item->callTime()));
            stream.end("departmentalitem");
        }
        stream.end("departmentalitems");
        stream.begin("additionalcrews");
        for (const auto& line : lines) {
            const auto title = kestrin::getRecordForUUID<kestrin::DepartmentParticipantTitle>(
                m_production, line->departmentParticipantTitleUUID());
            stream.begin("additionalcrew");
            stream.integer("maxquantity", line->maximumQuantity());
            stream.integer("quantity", line->quantity());
            stream.text("title", title ? title->title() : QString());
            stream.text("colorcode",
                        colorCodeFill(m_production, line->callSheetCrewColorCodeUUID()));
            stream.text("asterisk", line->asterisk());
            stream.text("calltime", rules.callTimeForAdditionalCrew(*line, block.get()));
            stream.text("secondtime", CompressedTime::fromTimeText(line->secondTime()));
            // People are matched by the block and the line's title, and the list is new for each
            // line, so nobody is carried over from the line before. It is sorted before writing,
            // as the stream keeps the order of the loop.
            kestrin::RetainedRecords<kestrin::ScheduledDepartmentParticipant> people(m_production);
            kestrin::
                retainAdditionalCrewScheduledDepartmentParticipantsForScheduledDepartmentUUIDForDepartmentParticipantTitleUUID(
                    m_production, people.list(), blockUUID, line->departmentParticipantTitleUUID());
            kestrin::sortScheduledDepartmentParticipantsByDepartmentTitleSortOrder(m_production,
                                                                                   people.list());
            stream.begin("crewmembers");
            for (const auto& person : people) {
                // False leaves out the account element; the block still goes along because the
                // call-time rules need it.
                writeCrewMember(context, rules, *person, *block, false);
            }
            stream.end("crewmembers");
            writeNotesOf(context, "notes", line->scheduledDepartmentAdditionalCrewUUID());
            stream.end("additionalcrew");
        }
        stream.end("additionalcrews");
        context.stream.begin("departmentalnotes");
        for (const auto& note : rows.notes) {
            context.stream.begin("note");
            context.writeNoteFields(note->noteUUID());
            context.stream.end("note");
        }
        context.stream.end("departmentalnotes");
        stream.end("department");
    }
    stream.end("callsheetcrew");
}

void CallSheetFileWriter::writeAttachments(const CallSheetFileContext& context) {
    kestrin::RetainedRecords<kestrin::CallSheetAttachment> links(m_production);
    kestrin::retainGlobalAndDepartmentalCallSheetAttachmentsForStripBoardDayUUID(
        m_production, links.list(), context.day.stripBoardDayUUID());
    CallSheetXmlStream& stream = context.stream;
    stream.begin("attachments");
    // Global and departmental attachments share this one list and are told apart by the link's
    // owner and department keys, which are written as they stand.
    for (const auto& link : links) {
        const auto attachment =
            kestrin::getRecordForUUID<kestrin::Attachment>(m_production, link->attachmentUUID());
        // A link whose attachment is not found is still written, with its owner and department
        // keys. Its attachment key is then empty, because that key is taken from the record found
        // and not from the link.
        QString fileName = attachment ? attachment->fileName() : QString();
        // Stored names may carry a path in either style, so backslashes become slashes before the
        // last part is taken: "docs\maps\route.pdf" turns into "docs/maps/route.pdf" and gives
        // "route.pdf". A name without any separator passes unchanged.
        fileName.replace(QLatin1Char('\\'), QLatin1Char('/'));
        stream.begin("attachment");
        stream.text("title", attachment ? attachment->description() : QString());
        stream.text("owneruuid", link->ownerUUID());
        stream.text("departmentuuid", link->departmentUUID());
        stream.text("attachmentuuid", attachment ? attachment->attachmentUUID() : QString());
        stream.text("originalfilename", fileName.section(QLatin1Char('/'), -1));
        stream.end("attachment");
    }
    stream.end("attachments");
}

}  // namespace tarvo
