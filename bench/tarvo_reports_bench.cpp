// The printed reports against bare painting: the shooting schedule of a 120-day board with 500
// strips (3 cast, 2 extras, a location, 6 departments of 4 elements and a note each) made and
// printed to PDF, against a plain QPdfWriter loop writing the same texts and lines at the same
// places (goal: at most 3x); and the cast Day-Out-of-Days of 200 characters over the 120 days at
// 100 %, its codes gathered, laid out and printed, against a plain loop drawing the same grid
// (goal: at most 2x). Both in the same run; files go to a temporary folder that is removed.

#include "app/reports/report_dood.h"
#include "app/reports/report_printer.h"
#include "app/reports/report_shooting_schedule.h"
#include "bench_board.h"
#include "bench_production.h"
#include "bench_report_printing.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/transaction.h"
#include "kestrin/records/character.h"
#include "kestrin/records/department.h"
#include "kestrin/records/element.h"
#include "kestrin/records/extra_type.h"
#include "kestrin/records/location.h"
#include "kestrin/records/note.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_day.h"
#include "kestrin/records/strip_board_day_strip.h"
#include "kestrin/records/strip_character.h"
#include "kestrin/records/strip_department.h"
#include "kestrin/records/strip_department_element.h"
#include "kestrin/records/strip_extra.h"
#include "kestrin/settings/master_report_settings.h"
#include "ratio_reporter.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QTemporaryDir>

namespace {

using namespace kestrin;

constexpr int kDays = 120;
constexpr int kStrips = 500;
constexpr int kCharacters = 200;
constexpr int kExtraTypes = 10;
constexpr int kLocations = 20;
constexpr int kDepartments = 6;
constexpr int kElementsPerDepartment = 4;

std::unique_ptr<Production> g_production;
StripBoardPtr g_board;
StripBoardDayPtr g_firstDay;
StripBoardDayPtr g_lastDay;
MasterReportSettingPtr g_settings;
QString g_folder;

using tarvo::bench::insertRecord;

void buildProduction(const QString& path) {
    g_production = newBenchProduction(path);
    Production& production = *g_production;
    Transaction transaction(production.database());
    const tarvo::bench::ShootingCalendar calendar = tarvo::bench::insertShootingCalendar(
        production, QStringLiteral("03/03/2025"), kDays * 2, QStringLiteral("Shooting"), true);
    const QString phaseUUID = calendar.phaseUUID;
    g_board = tarvo::bench::insertStripBoard(production, QStringLiteral("Main"), phaseUUID,
                                             calendar.calendarUUID, true);
    const QList<StripBoardDayPtr> shootDays =
        tarvo::bench::insertShootDays(production, g_board->key(), kDays, true);
    g_firstDay = shootDays.front();
    g_lastDay = shootDays.back();
    const QStringList days = tarvo::bench::keysOfDays(shootDays);
    QStringList characters;
    for (int index = 1; index <= kCharacters; ++index) {
        Character character;
        character.setCharacterNumber(QString::number(index));
        character.setCharacterName(QStringLiteral("CHARACTER %1").arg(index));
        characters << insertRecord(production, character);
    }
    QStringList extraTypes;
    for (int index = 1; index <= kExtraTypes; ++index) {
        ExtraType type;
        type.setTitle(QStringLiteral("Extras type %1").arg(index));
        extraTypes << insertRecord(production, type);
    }
    QStringList locations;
    for (int index = 1; index <= kLocations; ++index) {
        Location location;
        location.setLocationName(QStringLiteral("Location %1").arg(index));
        location.setNotes(QStringLiteral("Park by the gate"));
        locations << insertRecord(production, location);
    }
    QStringList departments;
    QList<QStringList> elements;
    for (int index = 1; index <= kDepartments; ++index) {
        Department department;
        department.setTitle(QStringLiteral("Department %1").arg(index));
        department.setSortOrder(index);
        departments << insertRecord(production, department);
        QStringList owned;
        for (int element = 1; element <= kElementsPerDepartment; ++element) {
            Element record;
            record.setDepartmentUUID(departments.back());
            record.setTitle(QStringLiteral("Element %1.%2").arg(index).arg(element));
            owned << insertRecord(production, record);
        }
        elements << owned;
    }

    for (int index = 0; index < kStrips; ++index) {
        Strip strip;
        strip.setTitle(QString::number(index + 1));
        strip.setStripType(1);
        strip.setPhaseUUID(phaseUUID);
        strip.setStripEighths(8 + index % 16);
        strip.setDescription(
            QStringLiteral("Strip %1 where something happens at length").arg(index));
        strip.setLocationUUID(locations[index % kLocations]);
        const QString stripUUID = insertRecord(production, strip);
        for (int cast = 0; cast < 3; ++cast) {
            StripCharacter link;
            link.setStripUUID(stripUUID);
            link.setCharacterUUID(characters[(index * 3 + cast) % kCharacters]);
            insertRecord(production, link);
        }
        for (int extra = 0; extra < 2; ++extra) {
            StripExtra link;
            link.setStripUUID(stripUUID);
            link.setExtraTypeUUID(extraTypes[(index + extra) % kExtraTypes]);
            link.setQuantityRequired(1 + extra * 4);
            insertRecord(production, link);
        }
        for (int department = 0; department < kDepartments; ++department) {
            StripDepartment section;
            section.setStripUUID(stripUUID);
            section.setDepartmentUUID(departments[department]);
            section.setSortOrder(department);
            const QString sectionUUID = insertRecord(production, section);
            for (const QString& element : elements[department]) {
                StripDepartmentElement link;
                link.setStripDepartmentUUID(sectionUUID);
                link.setElementUUID(element);
                link.setIncludeOnCallSheetFlag(1);
                insertRecord(production, link);
            }
        }
        Note note;
        note.setEntityUUID(stripUUID);
        note.setNote(QStringLiteral("A note for strip %1").arg(index));
        insertRecord(production, note);
        StripBoardDayStrip placement;
        placement.setStripUUID(stripUUID);
        placement.setStripBoardDayUUID(days[index * kDays / kStrips]);
        placement.setSortOrder(index);
        insertRecord(production, placement);
    }
    transaction.commit();
}

using tarvo::bench::paintBare;

void ShootingSchedule(benchmark::State& state) {
    for (auto _ : state) {
        const tarvo::ReportShootingSchedule report(*g_production, g_board, g_settings, *g_firstDay,
                                                   *g_lastDay);
        tarvo::ReportPrinter::printToFile(report, g_folder + QStringLiteral("/schedule.pdf"));
    }
}

void BareSchedulePainting(benchmark::State& state) {
    const tarvo::ReportShootingSchedule report(*g_production, g_board, g_settings, *g_firstDay,
                                               *g_lastDay);
    for (auto _ : state) {
        paintBare(report.layout(), report.pageCount(), g_folder + QStringLiteral("/bare.pdf"));
    }
}

void CastDayOutOfDays(benchmark::State& state) {
    for (auto _ : state) {
        const tarvo::ReportDooD report(*g_production, g_board, g_settings, *g_firstDay, *g_lastDay);
        tarvo::ReportPrinter::printToFile(report, g_folder + QStringLiteral("/dood.pdf"));
    }
}

void BareGridPainting(benchmark::State& state) {
    const tarvo::ReportDooD report(*g_production, g_board, g_settings, *g_firstDay, *g_lastDay);
    for (auto _ : state) {
        paintBare(report.layout(), report.pageCount(), g_folder + QStringLiteral("/bare.pdf"));
    }
}

}  // namespace

BENCHMARK(ShootingSchedule)->Unit(benchmark::kMillisecond);
BENCHMARK(BareSchedulePainting)->Unit(benchmark::kMillisecond);
BENCHMARK(CastDayOutOfDays)->Unit(benchmark::kMillisecond);
BENCHMARK(BareGridPainting)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QTemporaryDir folder;
    tarvo::bench::prepareOffscreenRun(folder);
    QApplication application(argc, argv);
    g_folder = folder.path();
    buildProduction(folder.filePath(QStringLiteral("reports.tarvo")));
    tarvo::bench::printOnLetterPages();
    g_settings = newMasterReportSetting();
    tarvo::bench::runAndPrintRatios(
        argc, argv,
        {{"shooting schedule to PDF", "ShootingSchedule", "BareSchedulePainting", 3.0},
         {"cast Day-Out-of-Days to PDF", "CastDayOutOfDays", "BareGridPainting", 2.0}});
    g_board.reset();
    g_firstDay.reset();
    g_lastDay.reset();
    g_production->closeDatabase();
    g_production.reset();
    return 0;
}
