// The production the window, report and call-sheet benchmarks run on, made the way users make
// one: the import job writes the numbered feature (its scenes repeated, numbered on, until the
// script has `strips` scenes) into a new file, then the breakdown is added on top: 6 departments
// of 4 elements on every strip, 2 extras, a location and a note, an actor cast for every
// character, 3 crew in each department on the main unit (one booked on each strip's section of
// the department), the board spread over 120 shoot days of a calendar, a 12-field scene strip
// style, and each day's call-sheet rows brought in line with its strips. Each size is made once
// per process into a temporary folder; a benchmark opens the file, or a copy it may write.

#pragma once

#include "bench_board.h"
#include "bench_production.h"
#include "bench_removed_on_signal.h"
#include "brannock/import/import_parsed_script.h"
#include "brannock/parsers/xml_parsed_script.h"
#include "kestrin/calendar/strip_board_day_repository.h"
#include "kestrin/callsheet/call_sheet_regeneration.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/transaction.h"
#include "kestrin/crew/current_user.h"
#include "kestrin/records/actor.h"
#include "kestrin/records/character.h"
#include "kestrin/records/department.h"
#include "kestrin/records/department_participant_title.h"
#include "kestrin/records/element.h"
#include "kestrin/records/extra_type.h"
#include "kestrin/records/location.h"
#include "kestrin/records/note.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/script_revision.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_day.h"
#include "kestrin/records/strip_board_day_strip.h"
#include "kestrin/records/strip_board_strip_department_participant.h"
#include "kestrin/records/strip_department.h"
#include "kestrin/records/strip_department_element.h"
#include "kestrin/records/strip_extra.h"
#include "kestrin/records/strip_style.h"
#include "kestrin/records/strip_style_field.h"
#include "kestrin/records/unit_participant.h"
#include "kestrin/schema/new_production_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#ifndef TARVO_SCRIPT_FIXTURES
#error "a benchmark on the real production needs TARVO_SCRIPT_FIXTURES"
#endif

namespace tarvo::bench {

inline constexpr int kRealShootDays = 120;
inline constexpr int kRealDepartments = 6;
inline constexpr int kRealElementsPerDepartment = 4;
inline constexpr int kRealCrewPerDepartment = 3;

// The fields of the real production's scene strip style, on three rows: title, heading, pages,
// cast; set, day or night, location, extras; description, elements; notes, crew.
struct RealStyleField {
    qint64 type;
    int left;
    int top;
    int width;
};
inline constexpr RealStyleField kRealStyleFields[] = {
    {1, 4, 4, 80},    {2, 90, 4, 300},    {17, 396, 4, 60},   {19, 462, 4, 400},
    {11, 4, 25, 200}, {13, 210, 25, 80},  {25, 296, 25, 200}, {23, 502, 25, 360},
    {3, 4, 46, 386},  {40, 396, 46, 466}, {42, 4, 67, 386},   {44, 396, 67, 466},
};

// The numbered feature with its scenes repeated in turn, numbered 1 to `scenes`.
inline QByteArray repeatedFeatureScript(int scenes) {
    QFile file(
        QStringLiteral(TARVO_SCRIPT_FIXTURES "/fdx_vikings-scrambled_many-numbered-scenes.fdx"));
    if (!file.open(QIODevice::ReadOnly)) {
        qFatal("the feature script can't be read");
    }
    const QByteArray script = file.readAll();
    const QByteArray headingTag = "<Paragraph Type=\"Scene Heading\"";
    const qsizetype first = script.indexOf(headingTag);
    const qsizetype end = script.indexOf("</Content>");
    std::vector<QByteArray> chunks;
    for (qsizetype at = first; at >= 0 && at < end;) {
        qsizetype next = script.indexOf(headingTag, at + 1);
        if (next < 0 || next > end) {
            next = end;
        }
        chunks.push_back(script.mid(at, next - at));
        at = next;
    }
    static const QRegularExpression number(
        QStringLiteral("^(<Paragraph Type=\"Scene Heading\" "
                       "Number=\")[0-9]+\""));
    QByteArray out = script.left(first);
    for (int scene = 0; scene < scenes; ++scene) {
        QString chunk = QString::fromUtf8(chunks[static_cast<size_t>(scene) % chunks.size()]);
        chunk.replace(number, QStringLiteral("\\1%1\"").arg(scene + 1));
        out += chunk.toUtf8();
    }
    // The locked pages stay: the reader counts the pages from them.
    return out + script.mid(end);
}

// The import job's run of the script into the new file at `path`, as a first import.
inline void importScript(const QString& path, const QByteArray& script) {
    std::unique_ptr<kestrin::Production> production = newBenchProduction(path);
    if (!production) {
        qFatal("the real production can't be made");
    }
    sqlite3* database = production->database();
    brannock::ScriptImportRequest request;
    request.productionFilePath = path;
    {
        kestrin::Statement episode(database,
                                   "SELECT EpisodeUUID FROM tblEpisode WHERE DeletedFlag = 0");
        episode.step();
        request.episodeUUID = episode.columnText(0);
    }
    request.participantUUID = production->currentUser()->participantUUID();
    request.tarvoSystemUserUUID = production->currentUser()->tarvoSystemUserUUID();
    kestrin::ScriptRevision revision;
    revision.setProductionUUID(production->productionUUID());
    revision.setTitle(QStringLiteral("WHITE"));
    revision.setImportOrder(1);
    revision.setEpisodeUUID(request.episodeUUID);
    request.scriptRevisionUUIDs = {insertRecord(*production, revision)};
    // The job opens the file on its own connection.
    production->closeDatabase();
    auto reader = brannock::XMLParsedScript::withScriptDataOkayWithoutSceneNumbers(script);
    reader->main();
    auto job = std::make_shared<brannock::ImportParsedScript>(
        brannock::PDFParsedScript::withResults(reader->scenes(), reader->scriptParts(),
                                               reader->pdfElements(), reader->originalPagesCount(),
                                               reader->endOfActPages()),
        request);
    job->main();
    if (job->result().outcome != brannock::ScriptImportResult::Outcome::Imported) {
        qFatal("the import of the real production failed");
    }
}

// The open file with its owner as the current user.
inline std::unique_ptr<kestrin::Production> openRealProductionFile(const QString& path) {
    std::unique_ptr<kestrin::Production> production = kestrin::openProductionFile(path, false);
    if (!production) {
        qFatal("the real production can't be opened");
    }
    makeOwnerCurrent(*production);
    return production;
}

// Everything the import does not make, on the imported board; `stripBoardUUID` is the board.
inline void addBreakdownAndSchedule(kestrin::Production& production,
                                    const QString& stripBoardUUID) {
    using namespace kestrin;
    Transaction transaction(production.database());
    const auto board = getRecordForUUID<StripBoard>(production, stripBoardUUID);
    const ShootingCalendar calendar =
        insertShootingCalendar(production, QStringLiteral("03/03/2025"), kRealShootDays * 2,
                               QStringLiteral("Shooting"), true);
    insertMainUnitCalendar(production, calendar.calendarPhaseUUID, QStringLiteral("03/03/2025"),
                           QString());

    StripStyle style;
    style.setTitle(QStringLiteral("Twelve fields"));
    style.setStripStyleType(1);
    insertRecord(production, style);
    for (const RealStyleField& place : kRealStyleFields) {
        StripStyleField field;
        field.setStripStyleUUID(style.key());
        field.setFieldType(place.type);
        field.setPositionLeft(place.left);
        field.setPositionTop(place.top);
        field.setWidth(place.width);
        insertRecord(production, field);
    }
    board->setCalendarUUID(calendar.calendarUUID);
    board->setSceneBasedStripStyleUUID(style.key());
    requireWritten(board->save());

    // Departments with their elements, titles and crew on the main unit.
    const QString unitUUID = mainUnitUUID(production);
    QStringList departments;
    QList<QStringList> elements;
    QList<QStringList> crew;
    for (int index = 1; index <= kRealDepartments; ++index) {
        Department department;
        department.setTitle(QStringLiteral("Department %1").arg(index));
        department.setSortOrder(100 + index);
        departments << insertRecord(production, department);
        DepartmentParticipantTitle title;
        title.setDepartmentUUID(departments.back());
        title.setTitle(QStringLiteral("Head of department %1").arg(index));
        const QString titleUUID = insertRecord(production, title);
        QStringList owned;
        // Twice the elements a strip books, so strips differ in what they show.
        for (int element = 1; element <= kRealElementsPerDepartment * 2; ++element) {
            Element record;
            record.setDepartmentUUID(departments.back());
            // Titles out of key order, so the sort by title has work to do.
            record.setTitle(
                QStringLiteral("%1 element %2").arg(QChar(u'Z' - (element * 7) % 26)).arg(index));
            owned << insertRecord(production, record);
        }
        elements << owned;
        QStringList people;
        for (int member = 1; member <= kRealCrewPerDepartment; ++member) {
            Participant person;
            person.setFirstName(QStringLiteral("Crew%1").arg(member));
            person.setLastName(QStringLiteral("Department%1").arg(index));
            const QString personUUID = insertRecord(production, person);
            UnitParticipant onUnit;
            onUnit.setUnitUUID(unitUUID);
            onUnit.setDepartmentUUID(departments.back());
            onUnit.setParticipantUUID(personUUID);
            onUnit.setDepartmentParticipantTitleUUID(titleUUID);
            insertRecord(production, onUnit);
            people << personUUID;
        }
        crew << people;
    }
    QStringList extraTypes;
    for (int index = 1; index <= 10; ++index) {
        ExtraType type;
        type.setTitle(QStringLiteral("Extras type %1").arg(index));
        extraTypes << insertRecord(production, type);
    }
    QStringList locations;
    for (int index = 1; index <= 20; ++index) {
        Location location;
        location.setLocationName(QStringLiteral("Location %1").arg(index));
        location.setNotes(QStringLiteral("Park by the gate"));
        locations << insertRecord(production, location);
    }
    // An actor for each character.
    RetainedRecords<Character> characters(production);
    characters.retainAll();
    for (const auto& character : characters) {
        Actor actor;
        actor.setFirstName(QStringLiteral("Actor"));
        actor.setLastName(character->characterName());
        character->setActorUUID(insertRecord(production, actor));
        requireWritten(character->save());
    }

    // The strips in board order, spread over the days, each with its breakdown.
    RetainedRecords<StripBoardDayStrip> placements(production);
    placements.retainAll();
    std::vector<StripBoardDayStripPtr> order(placements.begin(), placements.end());
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a->sortOrder() < b->sortOrder(); });
    QList<StripBoardDayPtr> days;
    days << getRecordForUUID<StripBoardDay>(production, order.front()->stripBoardDayUUID());
    days.front()->setAccountingDayNumber(1);
    requireWritten(days.front()->save());
    for (int number = 2; number <= kRealShootDays; ++number) {
        auto day = std::make_shared<StripBoardDay>();
        day->setStripBoardUUID(stripBoardUUID);
        day->setPhaseDayNumber(number);
        day->setAccountingDayNumber(number);
        requireWritten(day->insertIntoDatabase(production, true));
        days << day;
    }
    const int strips = static_cast<int>(order.size());
    for (int index = 0; index < strips; ++index) {
        const StripBoardDayStripPtr& placement = order[static_cast<size_t>(index)];
        placement->setStripBoardDayUUID(days[index * kRealShootDays / strips]->key());
        placement->setSortOrder(index + 1);
        requireWritten(placement->save());
        const auto strip = getRecordForUUID<Strip>(production, placement->stripUUID());
        strip->setLocationUUID(locations[index % locations.size()]);
        requireWritten(strip->save());
        for (int extra = 0; extra < 2; ++extra) {
            StripExtra link;
            link.setStripUUID(strip->key());
            link.setExtraTypeUUID(extraTypes[(index + extra) % extraTypes.size()]);
            link.setQuantityRequired(1 + extra * 4);
            insertRecord(production, link);
        }
        for (int department = 0; department < kRealDepartments; ++department) {
            StripDepartment section;
            section.setStripUUID(strip->key());
            section.setDepartmentUUID(departments[department]);
            section.setSortOrder(100 + department);
            const QString sectionUUID = insertRecord(production, section);
            for (int element = 0; element < kRealElementsPerDepartment; ++element) {
                StripDepartmentElement link;
                link.setStripDepartmentUUID(sectionUUID);
                link.setElementUUID(
                    elements[department][(index + element) % elements[department].size()]);
                link.setIncludeOnCallSheetFlag(1);
                insertRecord(production, link);
            }
            StripBoardStripDepartmentParticipant booking;
            booking.setStripBoardUUID(stripBoardUUID);
            booking.setStripDepartmentUUID(sectionUUID);
            booking.setParticipantUUID(crew[department][index % kRealCrewPerDepartment]);
            insertRecord(production, booking);
        }
        Note note;
        note.setEntityUUID(strip->key());
        note.setNoteOwnerUUID(production.currentUser()->participantUUID());
        note.setNote(QStringLiteral("Note for strip %1: the light goes at five").arg(index + 1));
        insertRecord(production, note);
    }
    requireWritten(transaction.commit());
    // Each day's call-sheet rows, as the call-sheet window's refresh writes them.
    for (const StripBoardDayPtr& day : days) {
        const CallSheetRegeneration made =
            updateCallSheetDataForStripBoardDayUUID(production, day->key(), false);
        requireWritten(made.succeeded);
    }
}

// A real production of one size: its file and what the benchmarks look for in it.
struct RealProductionFile {
    QString path;
    QString stripBoardUUID;
    int strips = 0;
};

// The real production of `strips` strips, made on the first call for that size in this process;
// with TARVO_BENCH_REAL_PRODUCTIONS naming a folder (scripts/bench names one for its whole run;
// profiling runs may keep one), made there once and found there by later benchmarks (remove the
// folder when the fixture changes).
inline const RealProductionFile& realProductionFile(int strips) {
    static QTemporaryDir temporary;
    static std::map<int, RealProductionFile> made;
    auto found = made.find(strips);
    if (found != made.end()) {
        return found->second;
    }
    const QString kept = qEnvironmentVariable("TARVO_BENCH_REAL_PRODUCTIONS");
    if (kept.isEmpty()) {
        removeOnSignal(temporary.path());
    }
    const QDir folder(kept.isEmpty() ? temporary.path() : kept);
    RealProductionFile file;
    file.strips = strips;
    file.path = folder.filePath(QStringLiteral("real-%1.tarvo").arg(strips));
    if (!QFile::exists(file.path)) {
        // Each process makes its own, so that two benchmarks of one run may start together.
        const QString making =
            file.path + QStringLiteral(".making-%1").arg(QCoreApplication::applicationPid());
        QFile::remove(making);
        importScript(making, repeatedFeatureScript(strips));
        std::unique_ptr<kestrin::Production> production = openRealProductionFile(making);
        kestrin::RetainedRecords<kestrin::StripBoard> boards(*production);
        boards.retainAll();
        if (boards.empty()) {
            qFatal("the import made no stripboard");
        }
        addBreakdownAndSchedule(*production, boards.list().front()->key());
        boards.release();
        production->closeDatabase();
        // Another benchmark that made it first keeps its own.
        if (!QFile::rename(making, file.path) && !QFile::remove(making)) {
            qFatal("the real production can't be kept");
        }
    }
    std::unique_ptr<kestrin::Production> production = openRealProductionFile(file.path);
    kestrin::RetainedRecords<kestrin::StripBoard> boards(*production);
    boards.retainAll();
    file.stripBoardUUID = boards.list().front()->key();
    boards.release();
    production->closeDatabase();
    return made.emplace(strips, file).first->second;
}

// A copy of the real production that a benchmark may write, opened; `copyPath` is in the
// benchmark's temporary folder, which a signal that stops the benchmark removes.
inline std::unique_ptr<kestrin::Production> openRealProductionCopy(int strips,
                                                                   const QString& copyPath) {
    const RealProductionFile& file = realProductionFile(strips);
    removeOnSignal(QFileInfo(copyPath).absolutePath());
    QFile::remove(copyPath);
    if (!QFile::copy(file.path, copyPath)) {
        qFatal("the real production can't be copied");
    }
    return openRealProductionFile(copyPath);
}

}  // namespace tarvo::bench
