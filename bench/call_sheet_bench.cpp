// What the call-sheet window and printout read of a shoot day, on a production of 120 days, each
// with 3 versions (4 approvals and a PDF each), 30 call-sheet notes over the ten sections with
// their Note records, header, footer and production notes, 5 on-site notes and 5 attachments:
// the versions in time order with each one's approver count and approvals, every section's notes
// with their texts, the page and production notes, the on-site notes and the attachments, each
// list sorted, and the lists given back at the end of the day. One day and all 120 days, each
// against bare SQL reading the same rows in order in the same run (goal: at most 2x). Each day is
// read under one snapshot of the file, as the printed call sheet and the call-sheet file read it,
// so the bare side reads each day inside one read transaction (BEGIN ... COMMIT). Afterwards the
// caches of these tables must be empty.

#include "bench_production.h"
#include "kestrin/calendar/unit_repository.h"
#include "kestrin/calendar/unit_role_queries.h"
#include "kestrin/callsheet/call_sheet_attachment_repository.h"
#include "kestrin/callsheet/call_sheet_day_finders.h"
#include "kestrin/callsheet/call_sheet_note_repository.h"
#include "kestrin/callsheet/call_sheet_note_texts.h"
#include "kestrin/callsheet/call_sheet_on_site_note_repository.h"
#include "kestrin/callsheet/call_sheet_page_note_repository.h"
#include "kestrin/callsheet/call_sheet_repository.h"
#include "kestrin/callsheet/call_sheet_row_order.h"
#include "kestrin/callsheet/call_sheet_section_note_repository.h"
#include "kestrin/core/read_snapshot.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/transaction.h"
#include "kestrin/records/attachment.h"
#include "kestrin/records/note.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_day.h"
#include "kestrin/records/unit_participant.h"
#include "kestrin/records/unit_participant_role.h"
#include "ratio_reporter.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdio>

namespace {

using namespace kestrin;

// A day comes to 3 versions, 12 approvals, 30 section notes, 8 page notes, 3 production notes, 5
// on-site notes and 5 linked attachments. Both sides read these same rows, so a changed count
// moves both.
constexpr int kDays = 120;
constexpr int kVersions = 3;
constexpr int kApprovers = 4;
constexpr int kNotesPerSection = 3;
constexpr int kSections = 10;
constexpr int kPageNotes = 2;  // per page, of headers and of footers
constexpr int kProductionNotes = 3;
constexpr int kOnSiteNotes = 5;
constexpr int kAttachments = 5;

// Global because benchmark functions receive nothing but their State. main closes and releases it
// by hand, as it would otherwise outlive main's locals, the temporary folder among them.
std::unique_ptr<Production> g_production;
// Day keys in shooting order: g_days[i] has PhaseDayNumber i + 1.
QStringList g_days;

template <class R>
void insert(Production& production, R& record) {
    // A build with rows missing would still run and give times for less data, so a failed write
    // ends the program with status 1 before anything is measured.
    if (!record.insertIntoDatabase(production, true)) {
        std::fprintf(stderr, "could not write the benchmark's production\n");
        std::exit(1);
    }
}

QString addAttachment(Production& production, const QString& entity, const QString& description) {
    Attachment attachment;
    attachment.setEntityUUID(entity);
    attachment.setDescription(description);
    attachment.setFileName(QStringLiteral("file.pdf"));
    insert(production, attachment);
    // The key is handed back because the rows that use an attachment, a CallSheet or a
    // CallSheetAttachment, point at it by this key.
    return attachment.key();
}

template <class R>
void addPageNotes(Production& production, const QString& day) {
    // Works for header and footer notes alike because both records have the same setters. The
    // reading side walks from kCallSheetFrontPage to kCallSheetBackPage, so a page written outside
    // that range would not be read.
    for (qint64 page = 1; page <= 2; ++page) {
        for (int i = 0; i < kPageNotes; ++i) {
            R note;
            note.setStripBoardDayUUID(day);
            note.setPage(page);
            note.setNotes(QStringLiteral("Page note %1").arg(i));
            // Counts down, so note 0 gets 2 and note 1 gets 1: insertion order is the reverse of
            // the sorted order. The other notes below do the same.
            note.setSortOrder(kPageNotes - i);
            insert(production, note);
        }
    }
}

void buildProduction(const QString& path) {
    g_production = newBenchProductionFile(path);
    Production& production = *g_production;
    // Everything is written in one transaction, which spares SQLite a commit for each record.
    Transaction transaction(production.database());

    const QString unit = mainUnitUUID(production);
    QStringList approvers;
    for (int i = 0; i < kApprovers; ++i) {
        // An approver is a membership of the unit plus a role on that membership. Both rows are
        // needed, since the count joins through the two tables, and the membership goes in first
        // because the role stores its key.
        UnitParticipant membership;
        membership.setUnitUUID(unit);
        membership.setParticipantUUID(QStringLiteral("approver-%1").arg(i));
        insert(production, membership);
        UnitParticipantRole role;
        role.setUnitParticipantUUID(membership.key());
        role.setUnitRoleType(kUnitRoleCallSheetApprover);
        insert(production, role);
        approvers << membership.participantUUID();
    }
    // The board must belong to the approvers' unit. The approver count goes from the call sheet to
    // its day, its board and the board's unit, and finds nobody if that chain leads elsewhere.
    StripBoard board;
    board.setUnitUUID(unit);
    board.setTitle(QStringLiteral("Board"));
    insert(production, board);

    for (int d = 0; d < kDays; ++d) {
        StripBoardDay shootDay;
        shootDay.setStripBoardUUID(board.key());
        shootDay.setPhaseDayNumber(d + 1);
        insert(production, shootDay);
        const QString day = shootDay.key();
        g_days << day;
        for (int v = 0; v < kVersions; ++v) {
            CallSheet version;
            version.setStripBoardDayUUID(day);
            version.setVersion(QStringLiteral("V%1").arg(v));
            // Made out of order, so the sort has work to do.
            version.setVersionDateTime(
                QStringLiteral("03/%1/2026 0%2:15:00").arg(10 + d % 18).arg(9 - v * 2));
            // The three versions of a day share one date and have two-digit hours, 09:15, 07:15
            // and 05:15. Their text order therefore equals their time order, which the bare query
            // relies on when it orders by the stored text.
            version.setVersionColor(QStringLiteral("255|255|255|255"));
            // Inserted before its PDF is made, because the attachment names the version's key as
            // its entity. The link back from version to attachment then needs the second write,
            // the save below.
            insert(production, version);
            version.setAttachmentUUID(
                addAttachment(production, version.key(), QStringLiteral("Call Sheet")));
            requireWritten(version.save());
            // The same four participants approve each version, which makes 3 * 4 = 12 approvals a
            // day.
            for (const QString& approver : approvers) {
                CallSheetApproval approval;
                approval.setCallSheetUUID(version.key());
                approval.setParticipantUUID(approver);
                insert(production, approval);
            }
        }
        for (qint64 type = 1; type <= kSections; ++type) {
            for (int i = 0; i < kNotesPerSection; ++i) {
                // The text lives in a Note record of its own and the call-sheet note just refers
                // to it, so the Note has to be written first to supply the key.
                Note note;
                note.setEntityUUID(day);
                note.setNote(QStringLiteral("Section %1 note %2").arg(type).arg(i));
                insert(production, note);
                CallSheetNote sheetNote;
                sheetNote.setStripBoardDayUUID(day);
                sheetNote.setCallSheetNoteType(type);
                sheetNote.setNoteUUID(note.key());
                sheetNote.setSortOrder(kNotesPerSection - i);
                // Some sections are read with the condition that this flag is 1. Setting it on
                // each note gives both kinds of section their full three rows.
                sheetNote.setIncludeOnCallSheetFlag(1);
                insert(production, sheetNote);
            }
        }
        addPageNotes<CallSheetHeaderNote>(production, day);
        addPageNotes<CallSheetFooterNote>(production, day);
        for (int i = 0; i < kProductionNotes; ++i) {
            CallSheetProductionNote note;
            note.setStripBoardDayUUID(day);
            note.setNotes(QStringLiteral("Production note %1").arg(i));
            note.setSortOrder(kProductionNotes - i);
            insert(production, note);
        }
        for (int i = 0; i < kOnSiteNotes; ++i) {
            CallSheetOnSiteNote note;
            note.setStripBoardDayUUID(day);
            note.setOnSiteItemUUID(QStringLiteral("item-%1").arg(i));
            note.setNotes(QStringLiteral("On-site note %1").arg(i));
            note.setSortOrder(kOnSiteNotes - i);
            insert(production, note);
        }
        for (int i = 0; i < kAttachments; ++i) {
            CallSheetAttachment link;
            link.setStripBoardDayUUID(day);
            // Descriptions run from "Map 5" down to "Map 1", so sorting by description has to turn
            // the list around. The versions' PDFs get no CallSheetAttachment and stay out of this
            // list.
            link.setAttachmentUUID(
                addAttachment(production, day, QStringLiteral("Map %1").arg(kAttachments - i)));
            insert(production, link);
        }
    }
    transaction.commit();
}

// --- Through the call-sheet data -------------------------------------------------------------

qsizetype readDay(Production& production, const QString& day) {
    // Declared before the lists, so it is destroyed after them: the day is read and its records
    // are given back while the snapshot is still open. A later place would leave the first reads
    // outside it.
    const ReadSnapshot reading(production.database());
    qsizetype length = 0;
    RetainedRecords<CallSheet> versions(production);
    retainCallSheetsForStripBoardDayUUID(production, versions.list(), day);
    sortCallSheetsByVersionDateTime(versions.list());
    // One list serves the three versions of the day, so their approvals are held together and
    // given back together when the function returns.
    RetainedRecords<CallSheetApproval> approvals(production);
    for (const auto& version : versions) {
        length += version->version().size();
        length += totalCallSheetApproversForCallSheetUUID(production, version->callSheetUUID());
        retainCallSheetApprovalsForCallSheetUUID(production, approvals.list(),
                                                 version->callSheetUUID());
    }
    length += static_cast<qsizetype>(approvals.size());

    // Every section's Notes in one read, as the printout holds them; the look-ups find them cached.
    RetainedRecords<Note> texts(production);
    retainNotesForCallSheetNotesForStripBoardDayUUID(production, texts.list(), day);
    RetainedRecords<CallSheetNote> sections(production);
    for (qint64 type = 1; type <= kSections; ++type) {
        // A plain list does not give its records back. The rows are retained into it, sorted
        // section by section, and then passed on to sections, which does so at the end of the day.
        RecordList<CallSheetNote> section;
        // From this type on the finder for the call sheet is used, and below it the general one.
        // readDayRowsBare makes the same choice through its third binding, so the two conditions
        // must change together.
        if (type >= kCallSheetNoteTransportation) {
            retainCallSheetNotesForCallSheetForStripBoardDayUUIDForCallSheetNoteType(
                production, section, day, type);
        } else {
            retainCallSheetNotesForStripBoardDayUUIDForCallSheetNoteType(production, section, day,
                                                                         type);
        }
        sortRowsBySortOrder(section);
        for (const auto& sheetNote : section) {
            // A call-sheet note may refer to a Note that cannot be found. It then adds no text but
            // remains a row, as with the LEFT JOIN on the bare side.
            if (const auto note = getRecordForUUID<Note>(production, sheetNote->noteUUID())) {
                length += note->note().size();
            }
            // Stands outside the test for the text on purpose: a row that is not passed on would
            // stay retained, and cachesAreEmpty would report its table.
            sections.list().push_back(sheetNote);
        }
    }

    RetainedRecords<CallSheetHeaderNote> headers(production);
    RetainedRecords<CallSheetFooterNote> footers(production);
    for (qint64 page = kCallSheetFrontPage; page <= kCallSheetBackPage; ++page) {
        // Sorted page by page in a plain list and then moved into headers, as with the sections.
        // One sort over both pages would mix them, because SortOrder starts again on each page.
        RecordList<CallSheetHeaderNote> header;
        retainCallSheetHeaderNotesForStripBoardDayUUIDForPage(production, header, day, page);
        sortRowsBySortOrder(header);
        RecordList<CallSheetFooterNote> footer;
        retainCallSheetFooterNotesForStripBoardDayUUIDForPage(production, footer, day, page);
        sortRowsBySortOrder(footer);
        for (const auto& note : header) {
            length += note->notes().size();
            headers.list().push_back(note);
        }
        for (const auto& note : footer) {
            length += note->notes().size();
            footers.list().push_back(note);
        }
    }
    RetainedRecords<CallSheetProductionNote> productionNotes(production);
    retainCallSheetProductionNotesForStripBoardDayUUID(production, productionNotes.list(), day);
    sortRowsBySortOrder(productionNotes.list());
    RetainedRecords<CallSheetOnSiteNote> onSite(production);
    retainCallSheetOnSiteNotesForStripBoardDayUUID(production, onSite.list(), day);
    sortRowsBySortOrder(onSite.list());
    for (const auto& note : productionNotes) {
        length += note->notes().size();
    }
    for (const auto& note : onSite) {
        length += note->notes().size();
    }

    RetainedRecords<CallSheetAttachment> links(production);
    retainGlobalAndDepartmentalCallSheetAttachmentsForStripBoardDayUUID(production, links.list(),
                                                                        day);
    // The linked attachments read once and held: the sort and the look-ups find them cached.
    RetainedRecords<Attachment> attachments(production);
    // Must come before the sort below. The sort is given the links alone, and the descriptions it
    // compares are in the attachments.
    retainAttachmentsForGlobalAndDepartmentalCallSheetAttachmentsForStripBoardDayUUID(
        production, attachments.list(), day);
    sortCallSheetAttachmentsByAttachmentDescription(links.list());
    for (const auto& link : links) {
        if (const auto attachment =
                getRecordForUUID<Attachment>(production, link->attachmentUUID())) {
            length += attachment->description().size();
        }
    }
    // Adds up some text lengths and counts, while the bare side adds the length of each column.
    // The two totals are not meant to match and give the benchmark a result to keep.
    return length;
}

// --- Bare SQL ----------------------------------------------------------------------------------

// Every column of every row as text, as the records hold them.
qsizetype readRows(Statement& statement) {
    qsizetype length = 0;
    while (statement.step() == SQLITE_ROW) {
        for (int column = 0; column < statement.columnCount(); ++column) {
            length += statement.columnText(column).size();
        }
    }
    // Ends the query, so the caller can bind new values to the same statement for the next day,
    // version or section.
    statement.reset();
    return length;
}

// Keeps the nine queries prepared across days, so a measured pass does not parse SQL. The
// statements must be gone before the database is closed. They are, because each benchmark holds
// them in a local that ends with it.
struct BareStatements {
    explicit BareStatements(sqlite3* database)
        : connection(database),
          versions(database,
                   "SELECT CallSheetUUID, DeletedFlag, StripBoardDayUUID, Version, "
                   "VersionDateTime, CallSheetStatus, AttachmentUUID, VersionNotes, VersionColor "
                   "FROM tblCallSheet WHERE StripBoardDayUUID = ? AND DeletedFlag = 0 ORDER BY "
                   "VersionDateTime"),
          approvers(database,
                    "SELECT COUNT(DISTINCT up.UnitParticipantUUID) FROM tblCallSheet c JOIN "
                    "tblStripBoardDay d ON d.StripBoardDayUUID = c.StripBoardDayUUID JOIN "
                    "tblStripBoard b ON b.StripBoardUUID = d.StripBoardUUID JOIN "
                    "tblUnitParticipant up ON up.UnitUUID = b.UnitUUID AND up.DeletedFlag = 0 "
                    "JOIN tblUnitParticipantRole r ON r.UnitParticipantUUID = "
                    "up.UnitParticipantUUID AND r.DeletedFlag = 0 AND r.UnitRoleType = 3 WHERE "
                    "c.CallSheetUUID = ?"),
          approvals(database,
                    "SELECT CallSheetApprovalUUID, DeletedFlag, CallSheetUUID, ParticipantUUID, "
                    "ApprovedDateTime, ApprovalMethod, ApprovedByUUID, Notes FROM "
                    "tblCallSheetApproval WHERE CallSheetUUID = ? AND DeletedFlag = 0"),
          sectionNotes(database,
                       "SELECT c.CallSheetNoteUUID, c.DeletedFlag, c.StripBoardDayUUID, "
                       "c.CallSheetNoteType, c.EntityUUID, c.SortOrder, c.NoteUUID, "
                       "c.CopiedFromCallSheetNoteUUID, c.IncludeOnCallSheetFlag, n.Note FROM "
                       "tblCallSheetNote c LEFT JOIN tblNote n ON n.NoteUUID = c.NoteUUID AND "
                       "n.DeletedFlag = 0 WHERE c.StripBoardDayUUID = ? AND c.CallSheetNoteType "
                       "= ? AND c.DeletedFlag = 0 AND (? = 0 OR c.IncludeOnCallSheetFlag = 1) "
                       "ORDER BY c.SortOrder"),
          headers(database,
                  "SELECT CallSheetHeaderNoteUUID, DeletedFlag, StripBoardDayUUID, Page, Notes, "
                  "SortOrder, CopiedFromCallSheetHeaderNoteUUID FROM tblCallSheetHeaderNote "
                  "WHERE StripBoardDayUUID = ? AND Page = ? AND DeletedFlag = 0 ORDER BY "
                  "SortOrder"),
          footers(database,
                  "SELECT CallSheetFooterNoteUUID, DeletedFlag, StripBoardDayUUID, Page, Notes, "
                  "SortOrder, CopiedFromCallSheetFooterNoteUUID FROM tblCallSheetFooterNote "
                  "WHERE StripBoardDayUUID = ? AND Page = ? AND DeletedFlag = 0 ORDER BY "
                  "SortOrder"),
          productionNotes(database,
                          "SELECT CallSheetProductionNoteUUID, DeletedFlag, StripBoardDayUUID, "
                          "Notes, SortOrder FROM tblCallSheetProductionNote WHERE "
                          "StripBoardDayUUID = ? AND DeletedFlag = 0 ORDER BY SortOrder"),
          onSite(database,
                 "SELECT CallSheetOnSiteNoteUUID, DeletedFlag, StripBoardDayUUID, OnSiteItemUUID, "
                 "Notes, SortOrder, CopiedFromCallSheetOnSiteNoteUUID FROM "
                 "tblCallSheetOnSiteNote WHERE StripBoardDayUUID = ? AND DeletedFlag = 0 ORDER "
                 "BY SortOrder"),
          attachments(database,
                      "SELECT l.CallSheetAttachmentUUID, l.DeletedFlag, l.StripBoardDayUUID, "
                      "l.AttachmentUUID, l.DepartmentUUID, l.OwnerUUID, "
                      "l.CopiedFromCallSheetAttachmentUUID, a.Description FROM "
                      "tblCallSheetAttachment l LEFT JOIN tblAttachment a ON a.AttachmentUUID = "
                      "l.AttachmentUUID AND a.DeletedFlag = 0 WHERE l.StripBoardDayUUID = ? AND "
                      "(l.DepartmentUUID = '' OR l.DepartmentUUID = ?) AND l.DeletedFlag = 0 "
                      "ORDER BY a.Description IS NULL, a.Description COLLATE NOCASE") {}

    sqlite3* connection;
    Statement versions;
    // Counts memberships with DISTINCT, so a participant who holds the role twice counts once. The
    // literal 3 in the query has to equal kUnitRoleCallSheetApprover, the role buildProduction
    // writes, or the join would miss those rows.
    Statement approvers;
    Statement approvals;
    // The third parameter switches the flag condition: with 0 the first half of the OR is true for
    // each row, and with 1 the row also needs IncludeOnCallSheetFlag = 1. One statement thus
    // covers both kinds of section.
    Statement sectionNotes;
    Statement headers;
    Statement footers;
    Statement productionNotes;
    Statement onSite;
    // SQLite sorts NULL before text. Ordering by "IS NULL" first, which gives 0 or 1, puts links
    // without a readable attachment at the end instead.
    Statement attachments;
};

// Runs 24 queries for a day: 1 for the versions, 3 for approver counts, 3 for approvals, 10 for
// the sections, 4 for headers and footers, 2 for production and on-site notes and 1 for the
// attachments. The caller must have opened the read transaction.
qsizetype readDayRowsBare(BareStatements& bare, const QString& day) {
    qsizetype length = 0;
    // The keys are collected first, so the versions query is finished and reset before the queries
    // for each version begin.
    QStringList versionKeys;
    bare.versions.bindText(1, day);
    while (bare.versions.step() == SQLITE_ROW) {
        versionKeys << bare.versions.columnText(0);
        for (int column = 0; column < bare.versions.columnCount(); ++column) {
            length += bare.versions.columnText(column).size();
        }
    }
    bare.versions.reset();
    for (const QString& version : versionKeys) {
        bare.approvers.bindText(1, version);
        if (bare.approvers.step() == SQLITE_ROW) {
            length += bare.approvers.columnInteger(0);
        }
        bare.approvers.reset();
        bare.approvals.bindText(1, version);
        length += readRows(bare.approvals);
    }
    for (qint64 type = 1; type <= kSections; ++type) {
        bare.sectionNotes.bindText(1, day);
        bare.sectionNotes.bindInteger(2, type);
        // Uses the same boundary as readDay. If the two differed, the sides could read different
        // rows and the ratio would mean nothing.
        bare.sectionNotes.bindInteger(3, type >= kCallSheetNoteTransportation ? 1 : 0);
        length += readRows(bare.sectionNotes);
    }
    for (qint64 page = kCallSheetFrontPage; page <= kCallSheetBackPage; ++page) {
        // Headers and footers take the same two parameters, day and page, so one loop body can run
        // both through pointers.
        for (Statement* notes : {&bare.headers, &bare.footers}) {
            notes->bindText(1, day);
            notes->bindInteger(2, page);
            length += readRows(*notes);
        }
    }
    for (Statement* notes : {&bare.productionNotes, &bare.onSite}) {
        notes->bindText(1, day);
        length += readRows(*notes);
    }
    bare.attachments.bindText(1, day);
    bare.attachments.bindText(2, QString());
    length += readRows(bare.attachments);
    return length;
}

qsizetype readDayBare(BareStatements& bare, const QString& day) {
    // DEFERRED takes no lock yet. The first SELECT starts the read, and the queries after it see
    // the same state of the file until COMMIT, which matches the snapshot in readDay.
    executeStatement(bare.connection, "BEGIN DEFERRED");
    const qsizetype length = readDayRowsBare(bare, day);
    // The statements have been reset by now, so no running SELECT keeps the read open beyond this
    // point.
    executeStatement(bare.connection, "COMMIT");
    return length;
}

void OneDay(benchmark::State& state) {
    for (auto _ : state) {
        // The day at index 60, from the middle of the production. BareOneDay takes the same index,
        // and the two must stay equal.
        benchmark::DoNotOptimize(readDay(*g_production, g_days[kDays / 2]));
    }
}

void BareOneDay(benchmark::State& state) {
    // Prepared outside the timed loop, so what is compared is the reading of the rows.
    BareStatements bare(g_production->database());
    for (auto _ : state) {
        benchmark::DoNotOptimize(readDayBare(bare, g_days[kDays / 2]));
    }
}

void AllDays(benchmark::State& state) {
    for (auto _ : state) {
        qsizetype length = 0;
        for (const QString& day : g_days) {
            // readDay gives its lists back before it returns, so a day does not profit from
            // records held for the day before.
            length += readDay(*g_production, day);
        }
        benchmark::DoNotOptimize(length);
    }
}

void BareAllDays(benchmark::State& state) {
    BareStatements bare(g_production->database());
    for (auto _ : state) {
        qsizetype length = 0;
        for (const QString& day : g_days) {
            length += readDayBare(bare, day);
        }
        benchmark::DoNotOptimize(length);
    }
}

// The tables read above whose caches must be empty once every list was given back.
bool cachesAreEmpty(Production& production) {
    // A table read in readDay belongs in this list as well. Otherwise records left behind in its
    // cache would go unnoticed.
    const TableDef* tables[] = {
        &CallSheet::tableDef(),           &CallSheetApproval::tableDef(),
        &CallSheetNote::tableDef(),       &CallSheetHeaderNote::tableDef(),
        &CallSheetFooterNote::tableDef(), &CallSheetProductionNote::tableDef(),
        &CallSheetOnSiteNote::tableDef(), &CallSheetAttachment::tableDef(),
        &Attachment::tableDef(),          &Note::tableDef(),
        &UnitParticipant::tableDef(),
    };
    bool empty = true;
    for (const TableDef* table : tables) {
        // Goes on after a cache that still holds records, so one run names each table concerned
        // and not just the first.
        if (!production.cache(*table).isEmpty()) {
            std::printf("cache of %s holds %lld records\n", table->name,
                        static_cast<long long>(production.cache(*table).size()));
            empty = false;
        }
    }
    return empty;
}

}  // namespace

// Microseconds for a single day and milliseconds for the 120, to keep the printed figures
// readable.
BENCHMARK(OneDay)->Unit(benchmark::kMicrosecond);
BENCHMARK(BareOneDay)->Unit(benchmark::kMicrosecond);
BENCHMARK(AllDays)->Unit(benchmark::kMillisecond);
BENCHMARK(BareAllDays)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QTemporaryDir folder;
    // Has to run before the benchmarks: they read g_production and g_days without testing whether
    // these are filled.
    buildProduction(folder.filePath(QStringLiteral("callsheet.tarvo")));
    tarvo::bench::runAndPrintRatios(
        argc, argv,
        {{"one day", "OneDay", "BareOneDay", 2.0}, {"120 days", "AllDays", "BareAllDays", 2.0}});
    // Asked after the last benchmark, when the lists have been given back, and before the
    // production is closed. The answer is printed and does not change the exit status.
    std::printf("caches empty afterwards: %s\n", cachesAreEmpty(*g_production) ? "yes" : "no");
    g_production->closeDatabase();
    // Destroys the production here, while the application object and the temporary folder still
    // exist. Left to the end of the program, a global would go after both.
    g_production.reset();
    return 0;
}
