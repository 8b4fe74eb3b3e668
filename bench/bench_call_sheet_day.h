// The rows of a shoot day's call sheet for the call-sheet benchmarks: scheduled departments with
// their crew, hand-made items and additional-crew lines, cast, extras groupings with their times
// and places, notes and the day's own notes. Each row is one prepared insert with its values
// bound; the caller chooses the keys, so a benchmark can find its rows again.

#pragma once

#include "kestrin/core/statement.h"

#include <sqlite3.h>
#include <QList>
#include <QString>
#include <QVariant>
#include <map>
#include <memory>
#include <string_view>

namespace tarvo::bench {

class CallSheetDayRows {
public:
    explicit CallSheetDayRows(sqlite3* database) : m_database(database) {}

    // A shoot day with the same phase and accounting day number.
    void addDay(const QString& key, const QString& stripBoardUUID, int dayNumber) {
        run("INSERT INTO tblStripBoardDay (StripBoardDayUUID, StripBoardUUID, PhaseDayNumber, "
            "AccountingDayNumber) VALUES (?, ?, ?, ?)",
            {key, stripBoardUUID, dayNumber, dayNumber});
    }

    // A department of the day, with no call time of its own.
    void addDepartment(const QString& key, const QString& day, const QString& departmentUUID) {
        run("INSERT INTO tblScheduledDepartment (ScheduledDepartmentUUID, StripBoardDayUUID, "
            "DepartmentUUID, CallTime) VALUES (?, ?, ?, ?)",
            {key, day, departmentUUID, QVariant()});
    }

    // A person of the day under a department's title, keyed `key` (its department row `key`-in);
    // `additional` puts them under the title's additional-crew line.
    void addCrewMember(const QString& key, const QString& day, const QString& department,
                       const QString& person, const QString& title, bool additional) {
        run("INSERT INTO tblScheduledParticipant (ScheduledParticipantUUID, StripBoardDayUUID, "
            "ParticipantUUID, DeletedFlag) VALUES (?, ?, ?, 0)",
            {key, day, person});
        run("INSERT INTO tblScheduledDepartmentParticipant (ScheduledDepartmentParticipantUUID, "
            "ScheduledDepartmentUUID, ScheduledParticipantUUID, DepartmentParticipantTitleUUID, "
            "AdditionalCrewFlag, DeletedFlag) VALUES (?, ?, ?, ?, ?, 0)",
            {key + QStringLiteral("-in"), department, key, title, additional ? 1 : 0});
    }

    // A cast member (type 1) or an extra (type 2) of the day.
    void addActor(const QString& key, const QString& day, const QString& actorUUID, int type) {
        run("INSERT INTO tblScheduledActor (ScheduledActorUUID, StripBoardDayUUID, ActorUUID, "
            "ShootDayActorType) VALUES (?, ?, ?, ?)",
            {key, day, actorUUID, type});
    }

    void addExtrasGrouping(const QString& key, const QString& day, const QString& extraTypeUUID) {
        run("INSERT INTO tblScheduledExtra (ScheduledExtraUUID, StripBoardDayUUID, ExtraTypeUUID) "
            "VALUES (?, ?, ?)",
            {key, day, extraTypeUUID});
    }

    void addExtrasTime(const QString& key, const QString& grouping, int quantity) {
        run("INSERT INTO tblScheduledExtraTime (ScheduledExtraTimeUUID, ScheduledExtraUUID, "
            "Quantity) VALUES (?, ?, ?)",
            {key, grouping, quantity});
    }

    void addExtrasPlace(const QString& key, const QString& grouping, const QString& actor,
                        const QString& time) {
        run("INSERT INTO tblScheduledExtraScheduledActor (ScheduledExtraScheduledActorUUID, "
            "ScheduledExtraUUID, ScheduledActorUUID, ScheduledExtraTimeUUID) VALUES (?, ?, ?, ?)",
            {key, grouping, actor, time});
    }

    // A hand-made special-equipment item of a department.
    void addDepartmentItem(const QString& key, const QString& department, const QString& lineItem,
                           int sortOrder) {
        run("INSERT INTO tblScheduledDepartmentItem (ScheduledDepartmentItemUUID, "
            "ScheduledDepartmentUUID, LineItem, Source, SortOrder) VALUES (?, ?, ?, 2, ?)",
            {key, department, lineItem, sortOrder});
    }

    // A hand-made additional-crew line of one person under a department's title.
    void addAdditionalCrewLine(const QString& key, const QString& department, const QString& title,
                               const QString& callTime) {
        run("INSERT INTO tblScheduledDepartmentAdditionalCrew "
            "(ScheduledDepartmentAdditionalCrewUUID, ScheduledDepartmentUUID, "
            "DepartmentParticipantTitleUUID, Quantity, Source, CallTime, DeletedFlag) VALUES (?, "
            "?, ?, 1, 2, ?, 0)",
            {key, department, title, callTime});
    }

    void addNote(const QString& key, const QString& entityUUID, const QString& text) {
        run("INSERT INTO tblNote (NoteUUID, EntityUUID, Note) VALUES (?, ?, ?)",
            {key, entityUUID, text});
    }

    void addCallSheetNote(const QString& key, const QString& day, int type, int sortOrder,
                          const QString& noteUUID) {
        run("INSERT INTO tblCallSheetNote (CallSheetNoteUUID, StripBoardDayUUID, "
            "CallSheetNoteType, SortOrder, NoteUUID) VALUES (?, ?, ?, ?, ?)",
            {key, day, type, sortOrder, noteUUID});
    }

    enum class DayNotes { OnSite, Transportation };
    enum class PageNotes { Header, Footer };

    void addDayNote(DayNotes kind, const QString& key, const QString& day, const QString& notes,
                    int sortOrder) {
        run(kind == DayNotes::OnSite
                ? "INSERT INTO tblCallSheetOnSiteNote (CallSheetOnSiteNoteUUID, StripBoardDayUUID, "
                  "Notes, SortOrder) VALUES (?, ?, ?, ?)"
                : "INSERT INTO tblCallSheetTransportationNote (CallSheetTransportationNoteUUID, "
                  "StripBoardDayUUID, Notes, SortOrder) VALUES (?, ?, ?, ?)",
            {key, day, notes, sortOrder});
    }

    void addPageNote(PageNotes kind, const QString& key, const QString& day, int page,
                     const QString& notes, int sortOrder) {
        run(kind == PageNotes::Header
                ? "INSERT INTO tblCallSheetHeaderNote (CallSheetHeaderNoteUUID, StripBoardDayUUID, "
                  "Page, Notes, SortOrder) VALUES (?, ?, ?, ?, ?)"
                : "INSERT INTO tblCallSheetFooterNote (CallSheetFooterNoteUUID, StripBoardDayUUID, "
                  "Page, Notes, SortOrder) VALUES (?, ?, ?, ?, ?)",
            {key, day, page, notes, sortOrder});
    }

    // Runs one statement of this object with its values bound; each is prepared once.
    void run(const char* sql, const QVariantList& values) {
        std::unique_ptr<kestrin::Statement>& statement = m_statements[sql];
        if (!statement) {
            statement = std::make_unique<kestrin::Statement>(m_database, sql);
        }
        kestrin::bindValues(*statement, values);
        statement->step();
        statement->reset();
    }

private:
    sqlite3* m_database;
    std::map<std::string_view, std::unique_ptr<kestrin::Statement>> m_statements;
};

}  // namespace tarvo::bench
