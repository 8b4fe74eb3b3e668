// The state of one project conversion while its phases run, and the reading of the project's rows.
// Every phase reads one old table through one SELECT on the attached project (schema OldDB) and
// writes records into the new production through the run's one unit of work.
//
// The project is untrusted: a text read where the SELECT does not wrap the column in ifnull must
// not be NULL, texts and blobs have capped lengths, and every old table a phase reads must be a
// real table. A fault ends the run with a message naming the table, the column and the row; the
// phases test failed() after each row and stop.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/episode.h"
#include "kestrin/records/participant.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <memory>

namespace kestrin {

class MasterData;

// The longest text and the largest blob taken from the project.
inline constexpr int kMaxProjectTextBytes = 1 << 20;
inline constexpr int kMaxProjectBlobBytes = 64 << 20;

class ConversionRun {
public:
    ConversionRun(Production& production, UnitOfWork& work, MasterData* masterData)
        : m_production(production),
          m_work(work),
          m_masterData(masterData),
          m_noteDate(dateStringForTransportingFromDate(QDateTime::currentDateTime())) {}

    Production& production() const { return m_production; }
    UnitOfWork& work() const { return m_work; }
    MasterData* masterData() const { return m_masterData; }
    sqlite3* database() const { return m_production.database(); }

    // The converting user's participant: the owner of the notes and elements the phases make.
    const ParticipantPtr& owner() const { return m_owner; }
    void setOwner(const ParticipantPtr& owner) { m_owner = owner; }
    // The department the owner works in for the phases (its script-supervisor line).
    const QString& ownerDepartmentUUID() const { return m_ownerDepartmentUUID; }
    void setOwnerDepartmentUUID(const QString& uuid) { m_ownerDepartmentUUID = uuid; }
    // The first episode of the new production: the episode of revisions, scenes and shots.
    const QString& episodeUUID() const { return m_episodeUUID; }
    // The created date of the notes the conversion makes: the day it runs ("MM/dd/yyyy").
    const QString& noteDate() const { return m_noteDate; }
    void setEpisodeUUID(const QString& uuid) { m_episodeUUID = uuid; }

    // Ends the run: the first message stays.
    void fail(const QString& message);
    bool failed() const { return !m_failure.isEmpty(); }
    const QString& failure() const { return m_failure; }

    // A phase that did not run because the project lacks a table or column it reads.
    void skip(const QString& phase) { m_skippedPhases.append(phase); }
    const QStringList& skippedPhases() const { return m_skippedPhases; }

    // Inserts through the unit of work; a failed insert ends the run naming the old row.
    bool insert(const RecordPtr& record, bool generateID, const QString& where);
    // The same, the row named only when the insert fails.
    bool insert(const RecordPtr& record, bool generateID, const class ProjectRow& row);
    bool save(const RecordPtr& record, const QString& where);

private:
    bool insertNamed(const RecordPtr& record, bool generateID,
                     const std::function<QString()>& where);

    Production& m_production;
    UnitOfWork& m_work;
    MasterData* m_masterData;
    ParticipantPtr m_owner;
    QString m_ownerDepartmentUUID;
    QString m_episodeUUID;
    QString m_noteDate;
    QString m_failure;
    QStringList m_skippedPhases;
};

// One row of a phase's SELECT. Column names come from the statement, so a message names the
// column as the SELECT does.
class ProjectRow {
public:
    ProjectRow(ConversionRun& run, const Statement& statement, const char* table)
        : m_run(run), m_statement(statement), m_table(table) {}

    // A text column: NULL, or a text longer than the cap, ends the run.
    QString text(int column) const;
    // The same, trimmed of white space and line ends.
    QString trimmed(int column) const { return text(column).trimmed(); }
    // Integer and real columns; NULL reads as 0. An integer column read as 32 bits keeps the low
    // 32 bits' signed value, as the old product stored it.
    qint64 integer(int column) const;
    int integer32(int column) const { return static_cast<int>(integer(column)); }
    double real(int column) const;
    // The ID text of an old key: its 64-bit value in decimal.
    QString idText(int column) const { return QString::number(integer(column)); }
    // The ID text, or "" for 0.
    QString idTextOrEmpty(int column) const;
    // A blob column: none for NULL; one larger than the cap ends the run.
    QByteArray blob(int column) const;

    // Counts the row the statement stands on, from 1.
    void nextRow() { ++m_ordinal; }

    // "tblScene, row 17": the old table and the row's key (its first column); a row without an
    // integer key by its place, "tblProduction, the row at 1".
    QString where() const;
    // "SceneNumber of tblScene, row 17".
    QString where(int column) const;

private:
    ConversionRun& m_run;
    const Statement& m_statement;
    const char* m_table;
    qint64 m_ordinal = 0;
};

// A note of the converting user on the record, dated today; null when its insert failed.
std::shared_ptr<class Note> insertConversionNote(ConversionRun& run, const QString& entityUUID,
                                                 const QString& text, qint64 sortOrder,
                                                 const QString& where);

// Whether the attached project holds a real table of that name (a view or a missing table is
// not one). `isView` tells the two apart.
bool projectHasTable(sqlite3* database, const char* table, bool* isView = nullptr);

// Runs one phase: checks every old table the SELECT reads, prepares it, and hands each row to
// `convert` until the rows end or the run fails. A missing old table or a SELECT that can't be
// prepared (a missing column) skips the phase under `phase`; an old table that is a view, or a
// step that fails, ends the run. Gives whether the phase ran.
bool runPhase(ConversionRun& run, const QString& phase, std::initializer_list<const char*> tables,
              const char* sql, const std::function<void(const ProjectRow&)>& convert);

}  // namespace kestrin
