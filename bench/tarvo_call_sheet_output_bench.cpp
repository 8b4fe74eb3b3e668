// One shoot day's call sheet on the real production (bench_real_production.h) of 2,000 and of
// 8,000 strips over 120 days, on its 60th day, on a copy of the file that the benchmark writes:
// - the call sheet made, printed to PDF, put in place and stored as the version's attachment,
//   against a plain QPdfWriter loop writing the texts and lines of its finished layout on as many
//   pages (goal: at most 2x at 2,000 and at 8,000 strips; besides, under 60 ms at 8,000);
// - the day's call-sheet rows regenerated from its strips after an edit elsewhere in the file (a
//   day already in line, so nothing is written: what the refresh reads, none of it kept from
//   before the edit), against bare SQL reading the same rows (goals: under 30 ms at 2,000 strips,
//   under 60 ms at 8,000);
// - every one of the 120 days regenerated in turn, nothing edited in between, against the bare
//   reads of every day (goal: at most 2x).
// All in the same run. Files go to a temporary folder that is removed.

#include "app/callsheet_output/call_sheet_pdf_generation.h"
#include "app/callsheet_output/report_call_sheet.h"
#include "app/reports/report_pipeline.h"
#include "bench_real_production.h"
#include "bench_report_printing.h"
#include "bench_window.h"
#include "kestrin/calendar/strip_board_day_repository.h"
#include "kestrin/callsheet/call_sheet_regeneration.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/call_sheet.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_day.h"
#include "kestrin/settings/master_report_settings.h"
#include "ratio_reporter.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QPrinter>
#include <QTemporaryDir>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace kestrin;
using tarvo::bench::sizedName;

constexpr int kSizes[] = {2000, 8000};
constexpr int kShownDay = 60;

// One size's copy of the file, its board's days in order and the call sheet of the shown day.
struct OpenedDay {
    std::unique_ptr<Production> production;
    QString boardUUID;
    QString unitUUID;
    std::vector<StripBoardDayPtr> days;
    StripBoardDayPtr day;
    CallSheetPtr callSheet;
};

std::map<int, OpenedDay> g_days;
MasterReportSettingPtr g_settings;
QString g_folder;

void openDay(int strips) {
    OpenedDay& opened = g_days[strips];
    opened.production = tarvo::bench::openRealProductionCopy(
        strips, g_folder + QStringLiteral("/call-sheet-%1.tarvo").arg(strips));
    Production& production = *opened.production;
    opened.boardUUID = tarvo::bench::realProductionFile(strips).stripBoardUUID;
    opened.unitUUID = getRecordForUUID<StripBoard>(production, opened.boardUUID)->unitUUID();
    RetainedRecords<StripBoardDay> days(production);
    retainStripBoardDaysForStripBoardUUID(production, days.list(), opened.boardUUID);
    opened.days.assign(days.begin(), days.end());
    std::stable_sort(opened.days.begin(), opened.days.end(), [](const auto& a, const auto& b) {
        return a->phaseDayNumber() < b->phaseDayNumber();
    });
    opened.day = opened.days.at(kShownDay - 1);
    opened.callSheet = std::make_shared<CallSheet>();
    opened.callSheet->setStripBoardDayUUID(opened.day->key());
    opened.callSheet->setVersion(QStringLiteral("A"));
    tarvo::bench::insertRecord(production, *opened.callSheet);
}

using tarvo::bench::paintBare;

void GenerateCallSheet(benchmark::State& state, int strips) {
    const OpenedDay& opened = g_days.at(strips);
    const auto print = [](const tarvo::ReportRun& run, const tarvo::ReportPipeline::Factory& make) {
        const QString printed = g_folder + QLatin1Char('/') + run.intermediateFileName;
        const QString target = g_folder + QLatin1Char('/') + run.fileName;
        const auto report = make(g_settings);
        QPrinter printer(QPrinter::HighResolution);
        return tarvo::ReportPipeline::printInto(*report, printer, printed, target) ? target
                                                                                   : QString();
    };
    for (auto _ : state) {
        const auto result = tarvo::CallSheetPdfGeneration::generateCallSheetPDF(
            *opened.production, opened.callSheet,
            [&opened](const MasterReportSettingPtr& settings) {
                return std::make_unique<tarvo::ReportCallSheet>(*opened.production, *opened.day,
                                                                settings, *opened.callSheet);
            },
            print);
        if (!result.stored) {
            state.SkipWithError("the call sheet was not stored");
        }
    }
}

void BareCallSheetPainting(benchmark::State& state, int strips) {
    const OpenedDay& opened = g_days.at(strips);
    const tarvo::ReportCallSheet report(*opened.production, *opened.day, g_settings,
                                        *opened.callSheet);
    for (auto _ : state) {
        paintBare(report.layout(), report.pageCount(), g_folder + QStringLiteral("/bare.pdf"));
    }
}

void regenerate(Production& production, const StripBoardDay& day) {
    const CallSheetRegeneration made =
        updateCallSheetDataForStripBoardDayUUID(production, day.key(), true);
    if (!made.succeeded || made.inserted + made.updated + made.deleted != 0) {
        qFatal("the regeneration of a day in line with its strips wrote or failed");
    }
}

// A write that changes nothing of the day's rows but is a write all the same: what was read of
// the file before it no longer holds.
void editElsewhere(const OpenedDay& opened) {
    tarvo::bench::readBare(opened.production->database(),
                           "UPDATE tblStripBoard SET Title = Title WHERE StripBoardUUID = ?",
                           {opened.boardUUID.toUtf8()});
}

void RegenerateDay(benchmark::State& state, int strips) {
    const OpenedDay& opened = g_days.at(strips);
    for (auto _ : state) {
        state.PauseTiming();
        editElsewhere(opened);
        state.ResumeTiming();
        regenerate(*opened.production, *opened.day);
    }
}

void RegenerateEveryDay(benchmark::State& state, int strips) {
    const OpenedDay& opened = g_days.at(strips);
    for (auto _ : state) {
        for (const StripBoardDayPtr& day : opened.days) {
            regenerate(*opened.production, *day);
        }
    }
}

// What the regeneration of a day reads, each row whole, in plain statements inside one read
// transaction, each joined in the order that reads fewest rows: the day's additional-crew requests,
// its strips' departments, extras, extra bookings, characters and crew bookings, the day's
// scheduled rows of every kind, the actors of the cast, the board's cast placements (the cast's
// Day-Out-of-Days codes) and the unit's crew.
const char* const kDayReads[] = {
    "SELECT * FROM tblStripBoardDay WHERE StripBoardDayUUID = ?1",
    "SELECT * FROM tblStripBoard WHERE StripBoardUUID = ?2",
    "SELECT * FROM tblAdditionalCrew WHERE StripBoardDayUUID = ?1 AND DeletedFlag = 0",
    "SELECT a.* FROM tblStripDepartmentAdditionalCrew a JOIN tblStripDepartment sd ON "
    "sd.StripDepartmentUUID = a.StripDepartmentUUID JOIN tblStripBoardDayStrip ds ON "
    "ds.StripUUID = sd.StripUUID WHERE ds.StripBoardDayUUID = ?1 AND ds.DeletedFlag = 0 AND "
    "sd.DeletedFlag = 0 AND a.DeletedFlag = 0",
    "SELECT * FROM tblScheduledDepartment WHERE StripBoardDayUUID = ?1 AND DeletedFlag = 0",
    "SELECT * FROM tblDepartment WHERE DepartmentUUID IN (SELECT sd.DepartmentUUID FROM "
    "tblStripDepartment sd JOIN tblStripBoardDayStrip ds ON ds.StripUUID = sd.StripUUID WHERE "
    "ds.StripBoardDayUUID = ?1 AND ds.DeletedFlag = 0 AND sd.DeletedFlag = 0)",
    "SELECT * FROM tblScheduledExtra WHERE StripBoardDayUUID = ?1 AND DeletedFlag = 0",
    "SELECT * FROM tblScheduledExtraTime WHERE DeletedFlag = 0 AND ScheduledExtraUUID IN (SELECT "
    "ScheduledExtraUUID FROM tblScheduledExtra WHERE StripBoardDayUUID = ?1 AND DeletedFlag = 0)",
    "SELECT e.* FROM tblStripExtra e JOIN tblStripBoardDayStrip ds ON ds.StripUUID = e.StripUUID "
    "WHERE ds.StripBoardDayUUID = ?1 AND ds.DeletedFlag = 0 AND e.DeletedFlag = 0",
    "SELECT * FROM tblStripBoardDayExtraTypeActor WHERE StripBoardDayUUID = ?1",
    "SELECT * FROM tblScheduledActor WHERE StripBoardDayUUID = ?1 AND DeletedFlag = 0",
    "SELECT * FROM tblCharacter WHERE CharacterUUID IN (SELECT sc.CharacterUUID FROM "
    "tblStripCharacter sc JOIN tblStripBoardDayStrip ds ON ds.StripUUID = sc.StripUUID WHERE "
    "ds.StripBoardDayUUID = ?1 AND ds.DeletedFlag = 0 AND sc.DeletedFlag = 0) AND ActorUUID <> ''",
    "SELECT * FROM tblActor WHERE ActorUUID IN (SELECT ActorUUID FROM tblCharacter WHERE "
    "ActorUUID <> '' AND DeletedFlag = 0)",
    "SELECT * FROM tblScheduledExtraTime WHERE DeletedFlag = 0 AND ScheduledExtraUUID IN (SELECT "
    "ScheduledActorUUID FROM tblScheduledActor WHERE StripBoardDayUUID = ?1 AND DeletedFlag = 0)",
    "SELECT sc.CharacterUUID, d.PhaseDayNumber, s.StripType, s.DepartmentGroupUUID, c.ActorUUID "
    "FROM tblStripBoardDay d JOIN tblStripBoardDayStrip ds ON ds.StripBoardDayUUID = "
    "d.StripBoardDayUUID JOIN tblStrip s ON s.StripUUID = ds.StripUUID JOIN tblStripCharacter sc "
    "ON sc.StripUUID = s.StripUUID JOIN tblCharacter c ON c.CharacterUUID = sc.CharacterUUID "
    "WHERE d.StripBoardUUID = ?2 AND d.DeletedFlag = 0 AND ds.DeletedFlag = 0 AND "
    "s.DeletedFlag = 0 AND sc.DeletedFlag = 0 AND c.DeletedFlag = 0",
    "SELECT * FROM tblScheduledParticipant WHERE StripBoardDayUUID = ?1 AND DeletedFlag = 0",
    "SELECT p.*, sd.* FROM tblStripBoardDayStrip ds CROSS JOIN tblStripDepartment sd ON "
    "sd.StripUUID = ds.StripUUID CROSS JOIN tblStripBoardStripDepartmentParticipant p ON "
    "p.StripDepartmentUUID = sd.StripDepartmentUUID WHERE ds.StripBoardDayUUID = ?1 AND "
    "p.StripBoardUUID = ?2 AND p.DeletedFlag = 0 AND sd.DeletedFlag = 0 AND ds.DeletedFlag = 0",
    "SELECT * FROM tblUnitParticipant WHERE UnitUUID = ?3 AND DeletedFlag = 0",
    "SELECT * FROM tblDepartmentParticipantTitle WHERE DeletedFlag = 0",
    "SELECT * FROM tblScheduledDepartmentParticipant WHERE DeletedFlag = 0 AND "
    "ScheduledDepartmentUUID IN (SELECT ScheduledDepartmentUUID FROM tblScheduledDepartment "
    "WHERE StripBoardDayUUID = ?1 AND DeletedFlag = 0)",
    "SELECT a.* FROM tblScheduledDepartmentAdditionalCrew a JOIN tblScheduledDepartment d ON "
    "d.ScheduledDepartmentUUID = a.ScheduledDepartmentUUID WHERE d.StripBoardDayUUID = ?1 AND "
    "d.DeletedFlag = 0 AND a.DeletedFlag = 0",
    "SELECT i.* FROM tblScheduledDepartmentItem i JOIN tblScheduledDepartment d ON "
    "d.ScheduledDepartmentUUID = i.ScheduledDepartmentUUID WHERE d.StripBoardDayUUID = ?1 AND "
    "d.DeletedFlag = 0 AND i.DeletedFlag = 0",
    "SELECT e.* FROM tblStripDepartmentSpecialEquipment e JOIN tblStripDepartment sd ON "
    "sd.StripDepartmentUUID = e.StripDepartmentUUID JOIN tblStripBoardDayStrip ds ON "
    "ds.StripUUID = sd.StripUUID WHERE ds.StripBoardDayUUID = ?1 AND ds.DeletedFlag = 0 AND "
    "sd.DeletedFlag = 0 AND e.DeletedFlag = 0",
};

void readDayBare(const OpenedDay& opened, const StripBoardDay& day) {
    sqlite3* database = opened.production->database();
    const QList<QByteArray> values = {day.key().toUtf8(), opened.boardUUID.toUtf8(),
                                      opened.unitUUID.toUtf8()};
    sqlite3_exec(database, "BEGIN", nullptr, nullptr, nullptr);
    for (const char* sql : kDayReads) {
        tarvo::bench::readBare(database, sql, values);
    }
    sqlite3_exec(database, "COMMIT", nullptr, nullptr, nullptr);
}

void BareDayReads(benchmark::State& state, int strips) {
    const OpenedDay& opened = g_days.at(strips);
    for (auto _ : state) {
        readDayBare(opened, *opened.day);
    }
}

void BareEveryDayReads(benchmark::State& state, int strips) {
    const OpenedDay& opened = g_days.at(strips);
    for (auto _ : state) {
        for (const StripBoardDayPtr& day : opened.days) {
            readDayBare(opened, *day);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    QTemporaryDir folder;
    tarvo::bench::prepareOffscreenRun(folder);
    QApplication application(argc, argv);
    g_folder = folder.path();
    tarvo::bench::printOnLetterPages();
    g_settings = newMasterReportSetting();
    std::vector<tarvo::bench::SizedRatio> ratios;
    for (int strips : kSizes) {
        openDay(strips);
        tarvo::bench::registerSized(strips, {{"GenerateCallSheet", GenerateCallSheet},
                                             {"BareCallSheetPainting", BareCallSheetPainting},
                                             {"RegenerateDay", RegenerateDay},
                                             {"BareDayReads", BareDayReads},
                                             {"RegenerateEveryDay", RegenerateEveryDay, 1},
                                             {"BareEveryDayReads", BareEveryDayReads}});
        const bool deciding = strips == kSizes[0];
        tarvo::bench::SizedRatio generated =
            tarvo::bench::sizedRatio("day's call sheet made, printed and stored",
                                     "GenerateCallSheet", "BareCallSheetPainting", 2.0, strips);
        if (!deciding) {
            generated.ceiling = 60;
        }
        ratios.push_back(generated);
        tarvo::bench::SizedRatio day =
            tarvo::bench::sizedRatio("day's call-sheet rows regenerated", "RegenerateDay",
                                     "BareDayReads", std::nullopt, strips);
        day.ceiling = deciding ? 30 : 60;
        ratios.push_back(day);
        ratios.push_back(tarvo::bench::sizedRatio("every day's call-sheet rows regenerated",
                                                  "RegenerateEveryDay", "BareEveryDayReads", 2.0,
                                                  strips));
    }
    tarvo::bench::runAndPrintSizedRatios(argc, argv, ratios);
    for (auto& [strips, opened] : g_days) {
        opened.days.clear();
        opened.day.reset();
        opened.callSheet.reset();
        opened.production->closeDatabase();
    }
    return 0;
}
