// The crew pane's rows: departments, crew, transport lines, additional-crew lines and notes.

#include "app/callsheet_panels/crew_rows.h"

#include "app/callsheet_output/call_sheet_sorts.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/read_snapshot.h"
#include "kestrin/crew/scheduled_additional_crew_repository.h"
#include "kestrin/crew/scheduled_crew_day_reads.h"
#include "kestrin/crew/scheduled_department_participant_repository.h"
#include "kestrin/crew/scheduled_department_repository.h"
#include "kestrin/crew/scheduled_participant_repository.h"
#include "kestrin/daily_schedule/scheduled_transportation_repository.h"
#include "kestrin/notes/note_repository.h"
#include "kestrin/records/department.h"
#include "kestrin/records/department_participant_title.h"

#include <QHash>
#include <QSet>

namespace tarvo {

namespace {

// The department record's special type of the non-departmental additional crew.
constexpr qint64 kNonDepartmentalAdditionalCrew = 1;

// Gives an empty string when no title record is found, so callers can put the result straight into
// a row's text.
QString titleOf(kestrin::Production& production, const QString& titleUUID) {
    const auto title =
        kestrin::getRecordForUUID<kestrin::DepartmentParticipantTitle>(production, titleUUID);
    return title ? title->title() : QString();
}

// A row of the kind under the department; the caller sets the rest.
CrewRow rowOf(CrewRow::Kind kind, const kestrin::ScheduledDepartmentPtr& department) {
    // Whatever the caller leaves unset keeps its default, a null record pointer or false, so code
    // reading a row has to look at its kind before following any pointer but the department.
    CrewRow row;
    row.kind = kind;
    row.department = department;
    return row;
}

}  // namespace

// The production is kept by pointer and has to outlive this object. There are no rows until load()
// runs.
CrewRows::CrewRows(kestrin::Production& production)
    : m_production(&production),
      m_departments(production),
      m_members(production),
      m_calls(production),
      m_lines(production),
      m_transportations(production),
      m_records(production),
      m_titles(production),
      m_notes(production) {}

// Out-of-range rows give null, so callers may probe a neighbour such as row + 1 or pass on a -1
// from a search. The pointer leads into m_rows and must not be kept across load(), clear(),
// moveRow() or removeRow().
const CrewRow* CrewRows::at(int row) const {
    return row >= 0 && row < count() ? &m_rows[static_cast<size_t>(row)] : nullptr;
}

// The rows go first because they point to the records that the lists then give back. The lists
// follow in the reverse of their order of declaration.
void CrewRows::clear() {
    m_rows.clear();
    m_notes.release();
    m_namesByPerson.clear();
    m_titles.release();
    m_records.release();
    m_transportations.release();
    m_lines.release();
    m_calls.release();
    m_members.release();
    m_departments.release();
}

// The list is taken by value because it is sorted here. A null line marks the department's own
// notes; otherwise the header and every note row carry the line.
void CrewRows::appendNotes(const kestrin::ScheduledDepartmentPtr& department,
                           const kestrin::ScheduledDepartmentAdditionalCrewPtr& line,
                           kestrin::RecordList<kestrin::Note> notes) {
    // Without this return a department or line without notes would show a bare header.
    if (notes.empty()) {
        return;
    }
    // The test is strict, so of two notes with equal sort order neither claims to go ahead of the
    // other.
    kestrin::mergeSort(notes, [](const auto& first, const auto& second) {
        return kestrin::sortBySortOrder(*first, *second) < 0;
    });
    m_rows.push_back(rowOf(CrewRow::Kind::NotesHeader, department));
    m_rows.back().line = line;
    for (const auto& note : notes) {
        m_rows.push_back(rowOf(CrewRow::Kind::Note, department));
        m_rows.back().line = line;
        m_rows.back().note = note;
    }
}

// Works in three stages: whole-day reads into the retained lists, hashes that group those records
// by the key of their owner, and one walk over the departments that pushes the rows in display
// order. The hashes spare a search through the day's records for each row.
void CrewRows::load(const QString& stripBoardDayUUID, const QString& unitUUID,
                    const QString& currentUserUUID) {
    // Clearing comes before the test for an empty key, so that choosing no day also removes the
    // previous day's rows.
    clear();
    if (stripBoardDayUUID.isEmpty()) {
        return;
    }
    kestrin::Production& production = *m_production;
    // One read of the file for everything the rows show.
    const kestrin::ReadSnapshot reading(production.database());
    // The day's records read a table at a time and held while the rows show, so that the rows'
    // and the calls' look-ups find them.
    m_records.retainAll();
    kestrin::retainScheduledDepartmentsForStripBoardDayUUID(production, m_departments.list(),
                                                            stripBoardDayUUID);
    // The walk at the end follows this list as it stands, so the order of the departments in the
    // pane is settled here.
    kestrin::sortScheduledDepartmentsByDepartmentCallSheetOrder(production, m_departments.list());
    // Of each crew call's person only the name and the data-sharing mark are shown.
    const QHash<QString, kestrin::ScheduledCrewPerson> people =
        kestrin::scheduledCrewPeopleForStripBoardDayUUID(production, stripBoardDayUUID);
    kestrin::retainScheduledParticipantsForStripBoardDayUUID(production, m_calls.list(),
                                                             stripBoardDayUUID);
    kestrin::retainScheduledDepartmentParticipantsForStripBoardDayUUID(production, m_members.list(),
                                                                       stripBoardDayUUID);
    kestrin::retainScheduledDepartmentAdditionalCrewsForStripBoardDayUUID(
        production, m_lines.list(), stripBoardDayUUID);
    // Has to follow the reads of the members and the lines, because their lists tell it which
    // titles to fetch.
    kestrin::retainDepartmentParticipantTitlesOf(production, m_titles.list(), m_members.list(),
                                                 m_lines.list());
    kestrin::retainAllScheduledTransportationsForStripBoardDayUUID(
        production, m_transportations.list(), stripBoardDayUUID);
    kestrin::retainScheduledCrewNotesForStripBoardDayUUIDNoteOwnerUUID(
        production, m_notes.list(), stripBoardDayUUID, currentUserUUID);
    // A note's entity is either a scheduled department or an additional-crew line. One hash serves
    // both, and the walk asks it with whichever key it has at hand.
    QHash<QString, kestrin::RecordList<kestrin::Note>> notesOf;
    for (const auto& note : m_notes) {
        notesOf[note->entityUUID()].push_back(note);
    }

    QHash<QString, kestrin::ScheduledParticipantPtr> calls;
    for (const auto& call : m_calls) {
        calls.insert(call->scheduledParticipantUUID(), call);
        const auto person = people.constFind(call->scheduledParticipantUUID());
        // The people are found by the key of the call, but the names are filed by the key of the
        // person, so several calls of one person share an entry. People who are not live get none.
        if (person != people.constEnd() && person->live) {
            m_namesByPerson.insert(call->participantUUID(), person->fullName);
        }
    }
    // Every transport line of a member, the newest first: a line added from the member's row
    // shows directly below it, where it stays.
    QHash<QString, kestrin::RecordList<kestrin::ScheduledTransportation>> transportationsOf;
    for (const auto& transportation : m_transportations) {
        transportationsOf[transportation->entityUUID()].push_back(transportation);
    }
    // The lists are sorted in place through the reference. Row IDs 4, 9 and 7 come out as 9, 7, 4.
    for (auto& lines : transportationsOf) {
        kestrin::mergeSort(lines, [](const auto& moving, const auto& ahead) {
            return moving->rowID() > ahead->rowID();
        });
    }
    // The regular crew sorted once for the whole day, then taken department by department.
    kestrin::RecordList<kestrin::ScheduledDepartmentParticipant> crew;
    // Members with a non-zero additional-crew flag, under their department and title joined by a
    // slash: department D1 and title T7 give "D1/T7". The walk builds the same key from a line to
    // find who fills it, so both places have to change together. A member whose key matches no
    // line gets no row.
    QHash<QString, kestrin::RecordList<kestrin::ScheduledDepartmentParticipant>> filling;
    for (const auto& member : m_members) {
        if (member->additionalCrewFlag() == 0) {
            crew.push_back(member);
        } else {
            filling[member->scheduledDepartmentUUID() + QLatin1Char('/') +
                    member->departmentParticipantTitleUUID()]
                .push_back(member);
        }
    }
    CallSheetSorts::sortScheduledDepartmentParticipantsForCallSheet(production, crew, unitUUID,
                                                                    true);
    // Members are appended in sorted sequence, so each department's list comes out sorted without
    // a sort of its own.
    QHash<QString, kestrin::RecordList<kestrin::ScheduledDepartmentParticipant>> crewOf;
    for (const auto& member : crew) {
        crewOf[member->scheduledDepartmentUUID()].push_back(member);
    }
    QHash<QString, kestrin::RecordList<kestrin::ScheduledDepartmentAdditionalCrew>> linesOf;
    for (const auto& line : m_lines) {
        linesOf[line->scheduledDepartmentUUID()].push_back(line);
    }

    const QSet<QString> sharing =
        kestrin::dataSharingScheduledDepartmentUUIDsOf(m_members.list(), people);
    for (const auto& department : m_departments) {
        const QString departmentUUID = department->scheduledDepartmentUUID();
        // The department record may not be found. The row then has an empty title, and the
        // department is treated below as an ordinary one.
        const auto record = kestrin::getRecordForUUID<kestrin::Department>(
            production, department->departmentUUID());
        m_rows.push_back(rowOf(CrewRow::Kind::Department, department));
        m_rows.back().title = record ? record->title() : QString();
        m_rows.back().sharesData = sharing.contains(departmentUUID);
        // Adds a member's row and the member's transport lines directly after it. Regular crew
        // pass a null line; crew filling a line pass that line, which the model later uses to work
        // out their call.
        const auto appendMember = [&](const kestrin::ScheduledDepartmentParticipantPtr& member,
                                      const kestrin::ScheduledDepartmentAdditionalCrewPtr& line) {
            CrewRow row = rowOf(CrewRow::Kind::Member, department);
            row.member = member;
            // A member without a call that day gets a null pointer here, and the row still shows.
            row.call = calls.value(member->scheduledParticipantUUID());
            row.line = line;
            const kestrin::ScheduledCrewPerson person =
                people.value(member->scheduledParticipantUUID());
            row.sharesData = person.sharesData;
            row.headShotAttachmentUUID = person.headShotAttachmentUUID;
            // Both texts go into one arg() call, so a percent sign in a name is not taken for a
            // place marker. "Kim" with the title "Gaffer" reads "Kim, Gaffer".
            row.title = QStringLiteral("%1, %2").arg(
                person.fullName, titleOf(production, member->departmentParticipantTitleUUID()));
            m_rows.push_back(row);
            for (const auto& transportation :
                 transportationsOf.value(member->scheduledDepartmentParticipantUUID())) {
                m_rows.push_back(rowOf(CrewRow::Kind::Transportation, department));
                m_rows.back().member = member;
                m_rows.back().transportation = transportation;
            }
        };
        for (const auto& member : crewOf.value(departmentUUID)) {
            appendMember(member, nullptr);
        }
        // A copy, sorted by title for this department.
        auto lines = linesOf.value(departmentUUID);
        kestrin::sortScheduledDepartmentAdditionalCrewsByTitle(production, lines);
        // The header needs at least one line below it and is left out for the non-departmental
        // department. A department whose record is missing still gets it.
        if (!lines.empty() &&
            !(record && record->specialDepartmentType() == kNonDepartmentalAdditionalCrew)) {
            m_rows.push_back(rowOf(CrewRow::Kind::AdditionalCrewHeader, department));
        }
        for (const auto& line : lines) {
            CrewRow row = rowOf(CrewRow::Kind::AdditionalCrew, department);
            row.line = line;
            row.title = titleOf(production, line->departmentParticipantTitleUUID());
            m_rows.push_back(row);
            // The crew filling a line come before the line's notes, and each brings their own
            // transport lines.
            for (const auto& member : filling.value(departmentUUID + QLatin1Char('/') +
                                                    line->departmentParticipantTitleUUID())) {
                appendMember(member, line);
            }
            appendNotes(department, line,
                        notesOf.value(line->scheduledDepartmentAdditionalCrewUUID()));
        }
        // The department's own notes close its block. The model's note drops count on this: the
        // place above the next department is the end of these notes.
        appendNotes(department, nullptr, notesOf.value(departmentUUID));
    }
}

// Counts the loaded rows and reads no records from the file. An empty key counts every department,
// which is how totalCrew() uses it. Crew filling an additional-crew line are left out by their
// flag.
int CrewRows::crewOfDepartment(const QString& scheduledDepartmentUUID) const {
    int crew = 0;
    for (const CrewRow& row : m_rows) {
        if (row.kind == CrewRow::Kind::Member && row.member->additionalCrewFlag() == 0 &&
            (scheduledDepartmentUUID.isEmpty() ||
             row.member->scheduledDepartmentUUID() == scheduledDepartmentUUID)) {
            ++crew;
        }
    }
    return crew;
}

// Adds up the quantities asked for, however many members fill the lines: lines for 3 and 2 give 5
// even if nobody has been assigned. An empty key takes in all departments.
int CrewRows::additionalCrewOfDepartment(const QString& scheduledDepartmentUUID) const {
    int wanted = 0;
    for (const CrewRow& row : m_rows) {
        if (row.kind == CrewRow::Kind::AdditionalCrew &&
            (scheduledDepartmentUUID.isEmpty() ||
             row.line->scheduledDepartmentUUID() == scheduledDepartmentUUID)) {
            wanted += static_cast<int>(row.line->quantity());
        }
    }
    return wanted;
}

int CrewRows::totalCrew() const {
    return crewOfDepartment(QString());
}

int CrewRows::totalAdditionalCrew() const {
    return additionalCrewOfDepartment(QString());
}

// The kind is tested before the member is read, because department, header, line and note rows
// have a null member. Transport rows do carry one, and the test passes over them too.
int CrewRows::rowOfMember(const QString& scheduledDepartmentParticipantUUID) const {
    for (int row = 0; row < count(); ++row) {
        const CrewRow& crew = m_rows[static_cast<size_t>(row)];
        if (crew.kind == CrewRow::Kind::Member &&
            crew.member->scheduledDepartmentParticipantUUID() ==
                scheduledDepartmentParticipantUUID) {
            return row;
        }
    }
    return -1;
}

// Needs no test of the kind, since load() sets the note and the transport line on rows of their
// own kind and leaves both null elsewhere.
int CrewRows::rowOfNoteOrTransportation(const QString& key) const {
    for (int row = 0; row < count(); ++row) {
        const CrewRow& crew = m_rows[static_cast<size_t>(row)];
        if ((crew.note && crew.note->key() == key) ||
            (crew.transportation && crew.transportation->key() == key)) {
            return row;
        }
    }
    return -1;
}

// Each row gives the record it stands for, not the others it points to: a transport row gives its
// transport line and not its member. Header rows stand for no record and are skipped.
std::vector<kestrin::RecordPtr> CrewRows::entities() const {
    std::vector<kestrin::RecordPtr> entities;
    for (const CrewRow& row : m_rows) {
        switch (row.kind) {
            case CrewRow::Kind::Department:
                entities.push_back(row.department);
                break;
            case CrewRow::Kind::Member:
                entities.push_back(row.member);
                break;
            case CrewRow::Kind::Transportation:
                entities.push_back(row.transportation);
                break;
            case CrewRow::Kind::AdditionalCrew:
                entities.push_back(row.line);
                break;
            case CrewRow::Kind::Note:
                entities.push_back(row.note);
                break;
            default:
                break;
        }
    }
    return entities;
}

// Places that do not exist, and a move onto itself, are ignored. Since `to` counts after the
// removal, moving row 0 to 2 in A B C D gives B C A D.
void CrewRows::moveRow(int from, int to) {
    if (!at(from) || to < 0 || to >= count() || from == to) {
        return;
    }
    // Copied out before the erase, which shifts the later rows down over this place.
    CrewRow moved = m_rows[static_cast<size_t>(from)];
    m_rows.erase(m_rows.begin() + from);
    m_rows.insert(m_rows.begin() + to, std::move(moved));
}

// The counts and searches read m_rows directly, so they leave the row out from here on. Rows below
// move up by one, and row numbers taken earlier no longer fit.
void CrewRows::removeRow(int row) {
    if (at(row)) {
        m_rows.erase(m_rows.begin() + row);
    }
}

}  // namespace tarvo
