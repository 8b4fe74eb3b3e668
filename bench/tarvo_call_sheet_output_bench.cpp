// Generating a call sheet against bare painting: a day with 12 strips, 30 cast, 30 crew in 6
// departments, notes, the back page and a crew colour code; the call sheet made, printed to PDF,
// its pages copied and the PDF stored as the version's attachment, against a plain QPdfWriter loop
// writing the same texts and lines on as many pages (goal: at most 3x), in the same run. Files go
// to a temporary folder that is removed.

#include "app/callsheet_output/call_sheet_pdf_generation.h"
#include "app/callsheet_output/report_call_sheet.h"
#include "app/reports/report_printer.h"
#include "bench_board.h"
#include "bench_production.h"
#include "bench_report_printing.h"
#include "brannock/pdf/pdf_page_copy.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/transaction.h"
#include "kestrin/records/actor.h"
#include "kestrin/records/call_sheet.h"
#include "kestrin/records/call_sheet_crew_color_code.h"
#include "kestrin/records/character.h"
#include "kestrin/records/department.h"
#include "kestrin/records/department_participant_title.h"
#include "kestrin/records/note.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/scheduled_actor.h"
#include "kestrin/records/scheduled_department.h"
#include "kestrin/records/scheduled_department_participant.h"
#include "kestrin/records/scheduled_participant.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_day.h"
#include "kestrin/records/strip_board_day_strip.h"
#include "kestrin/records/strip_character.h"
#include "kestrin/settings/master_report_settings.h"
#include "ratio_reporter.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QTemporaryDir>

namespace {

using namespace kestrin;

constexpr int kStrips = 12;
constexpr int kCast = 30;
constexpr int kDepartments = 6;
constexpr int kCrewPerDepartment = 5;

std::unique_ptr<Production> g_production;
StripBoardDayPtr g_day;
CallSheetPtr g_callSheet;
MasterReportSettingPtr g_settings;
QString g_folder;

using tarvo::bench::insertRecord;

void buildProduction(const QString& path) {
    g_production = newBenchProduction(path);
    Production& production = *g_production;
    Transaction transaction(production.database());
    const tarvo::bench::ShootingCalendar calendar = tarvo::bench::insertShootingCalendar(
        production, QStringLiteral("03/03/2025"), 0, QStringLiteral("Shooting"));
    const QString boardUUID =
        tarvo::bench::insertStripBoard(production, QString(), calendar.phaseUUID,
                                       calendar.calendarUUID, false)
            ->key();
    g_day = std::make_shared<StripBoardDay>();
    g_day->setStripBoardUUID(boardUUID);
    g_day->setPhaseDayNumber(1);
    g_day->setCrewCallTime(QStringLiteral("07:30:00"));
    g_day->setShootCallTime(QStringLiteral("08:30:00"));
    const QString dayUUID = insertRecord(production, *g_day);

    QStringList characters;
    for (int index = 0; index < kCast; ++index) {
        Actor actor;
        actor.setFirstName(QStringLiteral("Actor %1").arg(index));
        actor.setCallSheetNameType(1);
        const QString actorUUID = insertRecord(production, actor);
        Character character;
        character.setCharacterNumber(QString::number(index + 1));
        character.setCharacterName(QStringLiteral("CHARACTER %1").arg(index + 1));
        character.setActorUUID(actorUUID);
        characters << insertRecord(production, character);
        ScheduledActor call;
        call.setStripBoardDayUUID(dayUUID);
        call.setActorUUID(actorUUID);
        call.setShootDayActorType(1);
        call.setHairMakeupTime(QStringLiteral("06:30:00"));
        call.setReadyTime(QStringLiteral("07:30:00"));
        insertRecord(production, call);
    }
    for (int index = 0; index < kStrips; ++index) {
        Strip strip;
        strip.setTitle(QString::number(index + 1));
        strip.setStripType(1);
        strip.setStripEighths(3 + index);
        strip.setDescription(QStringLiteral("Strip %1 where something happens").arg(index));
        const QString stripUUID = insertRecord(production, strip);
        for (int cast = 0; cast < 3; ++cast) {
            StripCharacter link;
            link.setStripUUID(stripUUID);
            link.setCharacterUUID(characters[(index * 3 + cast) % kCast]);
            insertRecord(production, link);
        }
        StripBoardDayStrip placement;
        placement.setStripUUID(stripUUID);
        placement.setStripBoardDayUUID(dayUUID);
        placement.setSortOrder(index + 1);
        insertRecord(production, placement);
    }
    CallSheetCrewColorCode code;
    code.setTitle(QStringLiteral("Second unit"));
    code.setFillColor(QStringLiteral("255|0|0|255"));
    const QString codeUUID = insertRecord(production, code);
    for (int department = 0; department < kDepartments; ++department) {
        Department record;
        record.setTitle(QStringLiteral("Department %1").arg(department));
        record.setSortOrder(department);
        const QString departmentUUID = insertRecord(production, record);
        DepartmentParticipantTitle title;
        title.setDepartmentUUID(departmentUUID);
        title.setTitle(QStringLiteral("Title %1").arg(department));
        const QString titleUUID = insertRecord(production, title);
        ScheduledDepartment block;
        block.setStripBoardDayUUID(dayUUID);
        block.setDepartmentUUID(departmentUUID);
        const QString blockUUID = insertRecord(production, block);
        Note note;
        note.setEntityUUID(blockUUID);
        note.setNote(QStringLiteral("A note of department %1").arg(department));
        insertRecord(production, note);
        for (int member = 0; member < kCrewPerDepartment; ++member) {
            Participant person;
            person.setFirstName(QStringLiteral("Crew %1").arg(member));
            person.setLastName(QStringLiteral("Member %1").arg(department));
            const QString personUUID = insertRecord(production, person);
            ScheduledParticipant call;
            call.setStripBoardDayUUID(dayUUID);
            call.setParticipantUUID(personUUID);
            call.setCallSheetTimeType(2);
            if (member == 0) {
                call.setCallSheetCrewColorCodeUUID(codeUUID);
            }
            const QString callUUID = insertRecord(production, call);
            ScheduledDepartmentParticipant entry;
            entry.setScheduledDepartmentUUID(blockUUID);
            entry.setScheduledParticipantUUID(callUUID);
            entry.setDepartmentParticipantTitleUUID(titleUUID);
            insertRecord(production, entry);
        }
    }
    g_callSheet = std::make_shared<CallSheet>();
    g_callSheet->setStripBoardDayUUID(dayUUID);
    g_callSheet->setVersion(QStringLiteral("A"));
    insertRecord(production, *g_callSheet);
    transaction.commit();
}

using tarvo::bench::paintBare;

void GenerateCallSheet(benchmark::State& state) {
    const auto print = [](const tarvo::ReportRun& run, const tarvo::ReportPipeline::Factory& make) {
        const QString printed = g_folder + QLatin1Char('/') + run.intermediateFileName;
        const QString target = g_folder + QLatin1Char('/') + run.fileName;
        const auto report = make(g_settings);
        tarvo::ReportPrinter::printToFile(*report, printed);
        brannock::PDFPageCopy::copyPages(printed, 1, int(report->pageCount()), target);
        return target;
    };
    for (auto _ : state) {
        tarvo::CallSheetPdfGeneration::generateCallSheetPDF(
            *g_production, g_callSheet,
            [](const MasterReportSettingPtr& settings) {
                return std::make_unique<tarvo::ReportCallSheet>(*g_production, *g_day, settings,
                                                                *g_callSheet);
            },
            print);
    }
}

void BareCallSheetPainting(benchmark::State& state) {
    const tarvo::ReportCallSheet report(*g_production, *g_day, g_settings, *g_callSheet);
    for (auto _ : state) {
        paintBare(report.layout(), report.pageCount(), g_folder + QStringLiteral("/bare.pdf"));
    }
}

}  // namespace

BENCHMARK(GenerateCallSheet)->Unit(benchmark::kMillisecond);
BENCHMARK(BareCallSheetPainting)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QTemporaryDir folder;
    tarvo::bench::prepareOffscreenRun(folder);
    QApplication application(argc, argv);
    g_folder = folder.path();
    buildProduction(folder.filePath(QStringLiteral("callsheet.tarvo")));
    tarvo::bench::printOnLetterPages();
    g_settings = newMasterReportSetting();
    tarvo::bench::runAndPrintRatios(
        argc, argv,
        {{"call sheet generated and stored", "GenerateCallSheet", "BareCallSheetPainting", 3.0}});
    g_day.reset();
    g_callSheet.reset();
    g_production->closeDatabase();
    g_production.reset();
    return 0;
}
