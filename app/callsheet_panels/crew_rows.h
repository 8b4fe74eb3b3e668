// The rows of the crew pane for one shoot day: each scheduled department in call-sheet order,
// then its crew (each followed by the member's transport lines, the newest first), its
// additional-crew lines (each followed by the crew filling it and the line's notes) and its notes,
// headers before the lines and before each run of notes. Holds one use of each record until it
// reads again or goes; the departments are read afresh at every load, so a department the file no
// longer holds leaves.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/department.h"
#include "kestrin/records/department_participant_title.h"
#include "kestrin/records/note.h"
#include "kestrin/records/scheduled_department.h"
#include "kestrin/records/scheduled_department_additional_crew.h"
#include "kestrin/records/scheduled_department_participant.h"
#include "kestrin/records/scheduled_participant.h"
#include "kestrin/records/scheduled_transportation.h"

#include <QHash>
#include <QString>
#include <vector>

namespace tarvo {

struct CrewRow {
    enum class Kind {
        Department,
        Member,
        Transportation,
        AdditionalCrewHeader,
        AdditionalCrew,
        NotesHeader,
        Note
    };
    Kind kind = Kind::Department;
    // The department of the row (the nearest department row above for the others).
    kestrin::ScheduledDepartmentPtr department;
    kestrin::ScheduledDepartmentParticipantPtr member;
    kestrin::ScheduledParticipantPtr call;  // the member's call of the day
    // The line of the row, of a member filling it, or of a line's note.
    kestrin::ScheduledDepartmentAdditionalCrewPtr line;
    kestrin::ScheduledTransportationPtr transportation;
    kestrin::NotePtr note;
    QString title;  // the department title, the member's "name, title" or the line's title
    // A member who shares data (status 3 or 99), or a department with such a member: they can be
    // notified.
    bool sharesData = false;
    QString headShotAttachmentUUID;  // of a member's person, "" for none
};

// Main thread only.
class CrewRows {
public:
    static constexpr char kAdditionalCrewMarker[] = "AdditionalCrew";
    static constexpr char kNotesMarker[] = "Notes";

    explicit CrewRows(kestrin::Production& production);

    // Reads the day's rows again, the crew sorted by the unit's call-sheet order; the notes are
    // those public or the user's own. An empty day key leaves none.
    void load(const QString& stripBoardDayUUID, const QString& unitUUID,
              const QString& currentUserUUID);
    // Gives every record back.
    void clear();

    int count() const { return static_cast<int>(m_rows.size()); }
    const CrewRow* at(int row) const;
    const std::vector<CrewRow>& rows() const { return m_rows; }
    // The regular crew, and the numbers the additional-crew lines ask for.
    int totalCrew() const;
    int totalAdditionalCrew() const;
    // The regular crew and the number of additional crew of one department, as its row names them.
    int crewOfDepartment(const QString& scheduledDepartmentUUID) const;
    int additionalCrewOfDepartment(const QString& scheduledDepartmentUUID) const;
    // The row of the member's assignment; -1 for none.
    int rowOfMember(const QString& scheduledDepartmentParticipantUUID) const;
    // The row of the note or transport line of the key; -1 for none.
    int rowOfNoteOrTransportation(const QString& key) const;
    // The day's crew calls, held while the rows show.
    const kestrin::RecordList<kestrin::ScheduledParticipant>& calls() const {
        return m_calls.list();
    }
    // The full names of the live people of those calls, by ParticipantUUID.
    const QHash<QString, QString>& namesByPerson() const { return m_namesByPerson; }
    // The records of the rows, in order (the window's notify-all reads them).
    std::vector<kestrin::RecordPtr> entities() const;

    // Moves the row `from` so that it stands at `to` (after the removal), as a note drop does.
    void moveRow(int from, int to);
    // Takes a row out (a removed member, a deleted note); its record is given back with the rest.
    void removeRow(int row);

private:
    // A run of notes of one department or line, in their order, under its header.
    void appendNotes(const kestrin::ScheduledDepartmentPtr& department,
                     const kestrin::ScheduledDepartmentAdditionalCrewPtr& line,
                     kestrin::RecordList<kestrin::Note> notes);

    kestrin::Production* m_production;
    std::vector<CrewRow> m_rows;
    kestrin::RetainedRecords<kestrin::ScheduledDepartment> m_departments;
    kestrin::RetainedRecords<kestrin::ScheduledDepartmentParticipant> m_members;
    kestrin::RetainedRecords<kestrin::ScheduledParticipant> m_calls;
    kestrin::RetainedRecords<kestrin::ScheduledDepartmentAdditionalCrew> m_lines;
    kestrin::RetainedRecords<kestrin::ScheduledTransportation> m_transportations;
    kestrin::RetainedRecords<kestrin::Department> m_records;
    kestrin::RetainedRecords<kestrin::DepartmentParticipantTitle> m_titles;
    QHash<QString, QString> m_namesByPerson;
    kestrin::RetainedRecords<kestrin::Note> m_notes;
};

}  // namespace tarvo
