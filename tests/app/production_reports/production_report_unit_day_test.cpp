// The printed report of a unit's shoot day, read from its layout and printed from fixtures (the
// pages rendered to PNG in the build folder for a person to look at): the schedule status, the
// production office's phone and fax, the times block's labels shown whole, the extras rows and
// totals, the script and production notes (those typed on the call sheet too), and a crew list
// that runs on over columns and pages with every name printed and none over the footer.

#include "app/production_reports/production_report_unit_day.h"
#include "app/production_reports/production_report_printing.h"
#include "app/reports/report_test_support.h"
#include "kestrin/callsheet/call_sheet_note_repository.h"
#include "kestrin/core/bundled_fonts.h"
#include "kestrin/core/date_display_texts.h"
#include "kestrin/core/text_measuring.h"
#include "kestrin/notes/note_writes.h"
#include "kestrin/records/call_sheet_production_note.h"
#include "kestrin/records/call_sheet_scene_note.h"
#include "kestrin/records/department_participant_title.h"
#include "kestrin/records/location.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/production_report.h"
#include "kestrin/records/production_report_day.h"
#include "kestrin/records/scene.h"
#include "kestrin/records/scene_location.h"
#include "kestrin/records/scheduled_participant.h"
#include "kestrin/records/strip_board_day.h"
#include "kestrin/records/strip_scene.h"
#include "kestrin/scenes/scene_record.h"
#include "production_report_print_fixture.h"

#include <gtest/gtest.h>
#include <cmath>
#include <utility>
#include <variant>
#include <vector>

namespace tarvo::test {
namespace {

// Holds one shoot day of the fixture's report, to which a test adds its own rows before it asks
// for a report. The print fixture is a member and not the base class, so its helpers are reached
// through f. Members are constructed in the order written, which means the fixed date is in place
// before the fixture stores anything and goes away after it.
class ProductionReportUnitDayTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The fonts have to be loaded before a report is laid out, since widths, line breaks and
        // page counts depend on them.
        kestrin::BundledFonts::load();
        reportDay = f.addReportDay(f.report, f.boardA);
        // Both keys are kept: the report is made for the report day, while crew, extras, notes and
        // strips are attached to the shoot day behind it.
        day = f.shootDayOf(reportDay);
    }

    // Lays out a new report at each call, so rows have to be saved before it. A report made
    // earlier keeps its old layout, and a test that changes data in between calls this again.
    std::unique_ptr<ReportProductionReport> makeReport(bool summary = true) {
        return std::make_unique<ReportProductionReport>(f.production(), letterSettings(), f.report,
                                                        reportDay, f.version,
                                                        QStringLiteral("Main Unit"), summary);
    }
    // Loads the record afresh and saves it, so the next report made reads the value from storage.
    void setOnSchedule(qint64 days) {
        const auto shootDay =
            kestrin::getRecordForUUID<kestrin::StripBoardDay>(f.production(), day);
        shootDay->setOnScheduleDays(days);
        ASSERT_TRUE(shootDay->save());
    }

    FixedReportDate date;
    ProductionReportPrintFixture f;
    QString reportDay;
    QString day;
};

// Negative days are behind schedule and positive ones ahead, shown without the sign: -5 reads "5
// days behind schedule." At 31 in either direction the number gives way to a fixed wording, whose
// leading space is part of the text and has to match.
TEST_F(ProductionReportUnitDayTest, ScheduleStatusOfTheDay) {
    const std::pair<qint64, const char*> cases[] = {{0, "On Schedule"},
                                                    {-5, "5 days behind schedule."},
                                                    {12, "12 days ahead of schedule."},
                                                    {31, " More than 30 days ahead of schedule."},
                                                    {-31, " More than 30 days behind schedule."}};
    for (const auto& [days, text] : cases) {
        EXPECT_EQ(ReportProductionReport::scheduleStatus(days), QString::fromLatin1(text));
    }
    // The cases above call the wording function directly. From here on the value goes through the
    // stored shoot day, which shows that the layout uses the same function's result.
    setOnSchedule(-5);
    EXPECT_NE(makeReport()->layout().findText("5 days behind schedule."), nullptr);
    setOnSchedule(31);
    EXPECT_NE(makeReport()->layout().findText(" More than 30 days ahead of schedule."), nullptr);
}

// The fixture's phase starts on Monday 3 March 2025 and plans 20 shoot days: on a Monday to
// Friday calendar the last is Friday 28 March, not Saturday 22 March, 20 days from the start.
TEST_F(ProductionReportUnitDayTest, TheScheduledFinishIsThePhasesLastWorkingDay) {
    const QString phaseStart = QStringLiteral("03/03/2025");
    // Counts the start as day 1, so finish(20) is 3 March plus 19 days, 22 March, and finish(26)
    // is 3 March plus 25 days, 28 March.
    const auto finish = [&](qint64 days) {
        return kestrin::localizedShortDateStringForDays(days, phaseStart);
    };
    // Without a unit calendar every day is worked.
    EXPECT_NE(makeReport()->layout().findText(finish(20)), nullptr);
    // The calendar must reach past the expected finish: 20 working days from 3 March are four full
    // weeks, ending on 28 March, and the calendar runs to the 31st.
    f.addWeekdaysUnitCalendar(phaseStart, QStringLiteral("03/31/2025"));
    const auto report = makeReport();
    EXPECT_NE(report->layout().findText(finish(26)), nullptr);
    // The uncorrected date must be gone too, or a report that printed both would pass.
    EXPECT_EQ(report->layout().findText(finish(20)), nullptr);
}

TEST_F(ProductionReportUnitDayTest, APhoneWithoutFaxEndsInTheSlash) {
    const QString office = f.addLocation("Office", "1 Main St", "Springfield");
    const auto location = kestrin::getRecordForUUID<kestrin::Location>(f.production(), office);
    // Only the phone is given. Phone and fax share one text with a slash between them, and the
    // slash stays when the fax is empty.
    location->setPhone(QStringLiteral("555-0100"));
    ASSERT_TRUE(location->save());
    // The report finds the office through the production's own link to a location, so the link has
    // to be saved and not just the location.
    f.production().setProductionCompanyLocationUUID(office);
    ASSERT_TRUE(f.production().save());

    const auto report = makeReport();
    EXPECT_NE(report->layout().findText("555-0100/"), nullptr);
    EXPECT_NE(report->layout().findText("Prod Office:"), nullptr);
}

TEST_F(ProductionReportUnitDayTest, ExtrasRowsAndTotals) {
    // Each extra works from 07:00 to 17:00 without meals, 10 hours, of which the rate covers 8.
    // That leaves 2 hours of overtime, the "2.0" looked for at the end.
    const auto extra = [&](bool sag, bool standIn, float rate) {
        f.addExtra(day, sag, [&](kestrin::ScheduledActor& row) {
            row.setIsStandInFlag(standIn ? 1 : 0);
            row.setPayRate(rate);
            row.setPayRatePerHours(8);
            EXPECT_TRUE(row.setReportPickupLeaveTime(QStringLiteral("07:00:00")));
            EXPECT_TRUE(row.setDismissSetTime(QStringLiteral("17:00:00")));
        });
    };
    // Two stand-ins (one a union member), three union members, four others; three of them at
    // 150, the rest at 100.
    extra(true, true, 150);
    extra(false, true, 150);
    extra(true, false, 150);
    for (int k = 0; k < 2; ++k) {
        extra(true, false, 100);
    }
    for (int k = 0; k < 4; ++k) {
        extra(false, false, 100);
    }
    const auto report = makeReport();
    ASSERT_EQ(report->extrasSummary().size(), 2U);
    // The lower rate sorts first: two union members and four others at 100 make 6, followed by the
    // 3 at 150.
    EXPECT_EQ(report->extrasSummary()[0].count(), 6);
    EXPECT_EQ(report->extrasSummary()[1].count(), 3);
    EXPECT_EQ(report->extrasTotals().standIns, 2);
    EXPECT_EQ(report->extrasTotals().sag, 3);
    EXPECT_EQ(report->extrasTotals().other, 4);
    const QString page = report->layout().textsOnPage(0).join(QLatin1Char('|'));
    // Joining the texts with bars makes this one comparison check the labels, the values and their
    // order together. The space after "SAG:" and the other labels belongs to the printed text.
    EXPECT_TRUE(
        page.contains(QStringLiteral("EXTRAS TOTALS|STAND-INS:|2|SAG: |3|NON-SAG: |4|TOTAL: |9")))
        << page.toStdString();
    // The bars on both sides ask for a cell that reads exactly 2.0; a cell with 12.0 would not
    // match.
    EXPECT_TRUE(page.contains(QStringLiteral("|2.0|"))) << page.toStdString();
}

TEST_F(ProductionReportUnitDayTest, TwoHundredCrewRunOnOverColumnsAndPagesEveryNamePrinted) {
    const QString department = f.addDepartment(QStringLiteral("Grip"), 1);
    const QString title = f.addTitle(department, QStringLiteral("Grip"));
    const QString block = f.addScheduledDepartment(day, department);
    QStringList names;
    for (int k = 0; k < 200; ++k) {
        // Padding to three digits makes the order by name the same as the order of adding. It also
        // keeps one name from being part of another, as "Pat Crew1" would be of "Pat Crew10",
        // which the search in the printed text relies on.
        const QString last = QStringLiteral("Crew%1").arg(k, 3, 10, QLatin1Char('0'));
        f.addCrewMember(day, block, title, QStringLiteral("Pat"), last);
        names << QStringLiteral("Pat ") + last;
    }
    const auto report = makeReport();
    // Makes sure the list really runs over several pages, without which the checks below would say
    // little.
    ASSERT_GT(report->pageCount(), 3);
    // Every name stands clear of its page's footer, in the order of the list.
    const qreal footerTop = report->paperHeight() - report->bottomMargin() - 30;
    // Starts below any possible position, so the first name passes even at the very top.
    qreal lastTop = -1;
    for (const QString& name : names) {
        const ReportItem* item = report->layout().findText(name);
        ASSERT_NE(item, nullptr) << name.toStdString();
        // The layout is one tall strip in which page n, counted from 0, begins at n times the
        // paper height. Dividing the top by that height and dropping the fraction gives the page,
        // and subtracting the page's start gives the position on it.
        const qint64 page = qint64(item->rect.top() / report->paperHeight());
        EXPECT_LE(item->rect.bottom() - report->paperHeight() * qreal(page), footerTop)
            << name.toStdString();
        // Turns page, column and height into one number that grows in reading order. On the first
        // page a name at 700 on the left gives 700, one at 100 on the right gives 500100, and
        // names on the next page start above 1000000. By height alone, the top of the right column
        // would come before the bottom of the left.
        const qreal order = item->rect.top() + qreal(page) * 1e6 +
                            (item->rect.left() > report->paperWidth() / 2 ? 5e5 : 0);
        EXPECT_GT(order, lastTop) << name.toStdString();
        lastTop = order;
    }
    const PrintedReport printed = printAndRead(*report, QStringLiteral("production-report-crew"));
    ASSERT_TRUE(printed.written);
    // The file written must have as many pages as the layout announced, since the page numbers in
    // the footers depend on that count.
    EXPECT_EQ(printed.pages, report->pageCount());
    // pageText counts pages from 1, so this is the last page. QString::arg replaces both %1 marks
    // at once, giving for instance "Page 5 of 5".
    EXPECT_TRUE(printed.pageText(printed.pages)
                    .contains(QStringLiteral("Page %1 of %1").arg(printed.pages)));
    // The loop above looked at the layout; this one looks at the text read back from the PDF, so a
    // name lost in drawing is noticed too.
    for (const QString& name : names) {
        EXPECT_TRUE(printed.text.contains(name)) << name.toStdString();
    }
}

// A crew member's "In" is their own time in, not their call: one with a call and no time in
// leaves it empty.
TEST_F(ProductionReportUnitDayTest, ACrewMembersInIsTheirOwnTimeInNotTheirCall) {
    const QString department = f.addDepartment(QStringLiteral("Grip"), 1);
    const QString title = f.addTitle(department, QStringLiteral("Grip"));
    const QString block = f.addScheduledDepartment(day, department);
    // Ann has a time in and Bob has none, and both get the same call below. A report that fell
    // back to the call would show it in Bob's row.
    const struct {
        const char* name;
        const char* timeIn;
    } members[] = {{"Ann", "07:15:00"}, {"Bob", ""}};
    for (const auto& member : members) {
        f.addCrewMember(day, block, title, QLatin1String(member.name), QStringLiteral("Crew"));
        // addCrewMember returns no key, so the scheduled row is looked up through the person's
        // first name, which is different for each member here.
        const auto call = kestrin::getRecordForUUID<kestrin::ScheduledParticipant>(
            f.production(), f.file().queryText("SELECT ScheduledParticipantUUID FROM "
                                               "tblScheduledParticipant JOIN tblParticipant USING "
                                               "(ParticipantUUID) WHERE FirstName = ?",
                                               {QLatin1String(member.name)}));
        ASSERT_TRUE(call);
        // The call differs from both times in, so if it turned up on the report it could not be
        // mistaken for one of them.
        ASSERT_TRUE(call->setCallTime(QStringLiteral("05:50:00")));
        // For Bob the empty text replaces the 07:00 that addCrewMember had stored.
        ASSERT_TRUE(call->setTimeIn(QLatin1String(member.timeIn)));
        ASSERT_TRUE(call->save());
    }
    const auto report = makeReport();
    // Line 1 of a row's first time column, level with its title, right of the name column.
    const auto inOfRow = [&](const char* name) {
        const ReportItem* person =
            report->layout().findText(QLatin1String(name) + QStringLiteral(" Crew"));
        QStringList texts;
        // Testing person first keeps a name that was not found from being used; the list then
        // stays empty.
        for (qint64 page = 0; person && page < report->pageCount(); ++page) {
            for (const ReportItem* item : report->layout().itemsOnPage(page)) {
                // The name is drawn 9 lower than the title, so taking 9 off its top gives the
                // level of the title line. The tolerance of 0.5 absorbs rounding in the
                // coordinates.
                if (!item->text.isEmpty() &&
                    std::abs(item->rect.top() - (person->rect.top() - 9)) < 0.5 &&
                    item->rect.left() > person->rect.right()) {
                    texts << item->text;
                }
            }
        }
        return texts;
    };
    EXPECT_EQ(inOfRow("Ann"),
              QStringList{kestrin::compressedTimeFromDate(QStringLiteral("07:15:00"))});
    EXPECT_EQ(inOfRow("Bob"), QStringList{});
    // Looks at the whole report, not only the two rows, so the call may not be printed in another
    // column either.
    EXPECT_EQ(
        report->layout().findText(kestrin::compressedTimeFromDate(QStringLiteral("05:50:00"))),
        nullptr);
}

TEST_F(ProductionReportUnitDayTest, ALocationShowsOnTheFirstRowOfARunAtIt) {
    const QString studio = f.addLocation("Studio", "5 Lot Rd", "Burbank");
    const QString beach = f.addLocation("Beach", "1 Shore Dr", "Malibu");
    // The places form four runs: studio twice, none, studio again, then beach. The strip without a
    // location ends the first studio run, so Studio is printed on rows 1 and 4 and Beach on row 5.
    // Row 2 repeats the row above and stays blank.
    const QString places[] = {studio, studio, QString(), studio, beach};
    for (int k = 0; k < 5; ++k) {
        const auto strip = f.addStrip(QString::number(k + 1));
        strip->setLocationUUID(places[k]);
        // Five strips of 4 eighths make 20 eighths, which is 2 pages and 4 eighths, the "2 4/8"
        // expected at the end.
        strip->setStripEighths(4);
        ASSERT_TRUE(strip->save());
        f.place(strip->key(), day, k + 1);
    }
    // A banner adds no row and no eighths.
    f.place(f.addStrip(QStringLiteral("Banner"), 2)->key(), day, 6);

    const auto report = makeReport();
    // Exactly two: one would mean that the run went on across the strip without a location, three
    // that a repeated location was printed again.
    EXPECT_EQ(report->layout().findTexts("Studio").size(), 2U);
    EXPECT_EQ(report->layout().findTexts("Beach").size(), 1U);
    EXPECT_EQ(report->layout().findText("Banner"), nullptr);
    const QStringList texts = report->layout().textsOnPage(0);
    // In the list of texts a value follows directly after its label, so the total is the entry
    // behind "Total Pages:".
    EXPECT_EQ(texts.at(texts.indexOf(QStringLiteral("Total Pages:")) + 1), QStringLiteral("2 4/8"));
}

// A strip's heading in the scenes table is that of the scene its first live link names; a strip
// without one, or whose first link names a scene that is gone, shows its description.
TEST_F(ProductionReportUnitDayTest, AStripsHeadingIsThatOfTheSceneOfItsFirstLink) {
    // Stores a set and a scene that takes place in it, then marks the scene as included and as
    // having a heading before saving it. Returns the record, because both its key and the heading
    // built from it are needed.
    const auto sceneAt = [&](const QString& number, const QString& set) {
        const QString location =
            insertRow<kestrin::SceneLocation>(f.production(), [&](kestrin::SceneLocation& row) {
                row.setTitle(set);
            })->key();
        const auto scene = kestrin::getRecordForUUID<kestrin::Scene>(
            f.production(), f.addScene(number, number.toLongLong(), location));
        scene->setHasHeadingFlag(1);
        scene->setIncludedFlag(1);
        EXPECT_TRUE(scene->save());
        return scene;
    };
    const auto kitchen = sceneAt(QStringLiteral("1"), QStringLiteral("KITCHEN"));
    const auto garden = sceneAt(QStringLiteral("2"), QStringLiteral("GARDEN"));
    // The expected text comes from the same heading function the application offers, so the test
    // does not fix the wording of a heading, only which scene it belongs to.
    const QString kitchenHeading = kestrin::sceneHeadingShort(*kitchen);
    const QString gardenHeading = kestrin::sceneHeadingShort(*garden);
    // Empty or identical headings would let a wrong choice of scene go unnoticed in the rows
    // below.
    ASSERT_FALSE(kitchenHeading.isEmpty());
    ASSERT_NE(kitchenHeading, gardenHeading);
    struct StripCase {
        const char* title;
        std::vector<std::pair<QString, bool>> links;  // scene, live
    };
    // The cases set apart a deleted link and a missing scene. A deleted link is skipped and the
    // next one counts, so row 2 shows the garden. A live link to a scene that is gone still counts
    // as the first, so row 4 falls back to its description even though a good link to the garden
    // follows.
    const StripCase cases[] = {
        {"kitchen then garden", {{kitchen->key(), true}, {garden->key(), true}}},
        {"garden after a deleted kitchen", {{kitchen->key(), false}, {garden->key(), true}}},
        {"no scene", {}},
        {"a scene that is gone", {{QStringLiteral("gone"), true}, {garden->key(), true}}},
    };
    for (int k = 0; k < 4; ++k) {
        const auto strip = f.addStrip(QString::number(k + 1));
        // The case's title doubles as the strip's description, which is the text expected in rows
        // 3 and 4.
        strip->setDescription(QString::fromLatin1(cases[k].title));
        ASSERT_TRUE(strip->save());
        for (const auto& [scene, live] : cases[k].links) {
            const auto link = kestrin::getRecordForUUID<kestrin::StripScene>(
                f.production(), f.linkScene(strip->key(), scene, 1));
            if (!live) {
                // The link is flagged and saved, not removed, so its row is still there and the
                // report has to pass over it.
                link->setDeletedFlag(1);
                ASSERT_TRUE(link->save());
            }
        }
        f.place(strip->key(), day, k + 1);
    }
    const auto report = makeReport();
    const QStringList texts = report->layout().textsOnPage(0);
    // Each row: its number, its heading, its pages, then its description below.
    const QString expected[][2] = {{"1", kitchenHeading},
                                   {"2", gardenHeading},
                                   {"3", "no scene"},
                                   {"4", "a scene that is gone"}};
    // Numbers such as "1" can also appear in other parts of the page, so the search starts at the
    // table's column title and goes on from the last match, never back to the top.
    qsizetype from = texts.indexOf(QStringLiteral("LOCATION"));
    ASSERT_GE(from, 0);
    for (const auto& [number, heading] : expected) {
        from = texts.indexOf(number, from + 1);
        ASSERT_GE(from, 0) << number.toStdString();
        // The heading is the text right behind the number. QStringList::value returns an empty
        // string past the end, so a row cut short fails the comparison instead of stopping the
        // program.
        EXPECT_EQ(texts.value(from + 1), heading) << number.toStdString();
    }
    const PrintedReport printed =
        printAndRead(*report, QStringLiteral("production-report-scene-headings"));
    ASSERT_TRUE(printed.written);
    for (const QString& text : {kitchenHeading, gardenHeading}) {
        // Looks for the headings on the first page of the PDF as well, since being in the layout
        // does not prove that they were drawn.
        EXPECT_TRUE(printed.pageText(1).contains(text)) << text.toStdString();
    }
}

// A crew member's name is drawn bold at the size its bold face fits the title and name column.
TEST_F(ProductionReportUnitDayTest, ACrewNameIsFittedInItsBoldFace) {
    const QString department = f.addDepartment(QStringLiteral("Grip"), 1);
    const QString title = f.addTitle(department, QStringLiteral("Grip"));
    const QString block = f.addScheduledDepartment(day, department);
    // Long enough that it does not fit at the starting size of 7 in either face without a change
    // that differs between the two.
    const QString last = QStringLiteral("Wolfeschlegelsteinhausenbergerdorff-Featherstonehaugh");
    f.addCrewMember(day, block, title, QStringLiteral("Bartholomew"), last);
    const auto report = makeReport();
    const QString name = QStringLiteral("Bartholomew ") + last;
    // Rebuilds the width available to the name: half the printable width less 121 (3 times 27,
    // plus 20 and 20), cut down to a whole number. A printable width of 540 would give 270 less
    // 121, so 149. It has to follow the report's own column widths if those change.
    const int w = int(std::trunc(report->printableWidth() * 0.5 - 3 * 27 - 20 - 20));
    const int bold = kestrin::fitFontSizeStartingWithFontSize(name, 7, w, true);
    // The test proves something only if bold and regular type lead to different sizes for this
    // name; with equal sizes the last check would pass whichever face had been measured.
    ASSERT_NE(bold, kestrin::fitFontSizeStartingWithFontSize(name, 7, w, false));
    const ReportItem* item = report->layout().findText(name);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->font.bold());
    EXPECT_EQ(item->font.pointSizeF(), qreal(bold));
}

// Every label of the times block shows whole: bold, on one line in its box (at bold 8 in the
// report's font "Meal Penalties:" would wrap and be cut to "Meal").
TEST_F(ProductionReportUnitDayTest, TheTimesLabelsShowWholeInTheirBoxes) {
    const auto report = makeReport();
    for (const char* label :
         {"Crew Call:", "Shooting Call:", "Meal Penalties:", "Camera Wrap:", "Last Man Out:"}) {
        // A label may occur more than once in the layout, so each occurrence is checked and not
        // just the first.
        const auto items = report->layout().findTexts(QString::fromLatin1(label));
        ASSERT_FALSE(items.empty()) << label;
        for (const ReportItem* item : items) {
            EXPECT_TRUE(item->font.bold()) << label;
            // The lines are read through a pointer that has to be set before their number is
            // taken. More than one line would mean that the label was wrapped to fit its box.
            ASSERT_NE(item->lines, nullptr) << label;
            EXPECT_EQ(item->lines->size(), 1u) << label;
        }
    }
}

// Each department lists its own people by title order, then by name, whatever order they were
// added in across the departments.
TEST_F(ProductionReportUnitDayTest, EachDepartmentListsItsOwnCrewByTitleThenName) {
    // addTitle leaves the sort order unset, so the stored title is loaded again to give it one.
    // The key returned is what addCrewMember expects.
    const auto titled = [&](const QString& department, const QString& title, qint64 order) {
        const auto row = kestrin::getRecordForUUID<kestrin::DepartmentParticipantTitle>(
            f.production(), f.addTitle(department, title));
        row->setSortOrder(order);
        EXPECT_TRUE(row->save());
        return row->key();
    };
    const QString camera = f.addDepartment(QStringLiteral("Camera"), 1);
    const QString sound = f.addDepartment(QStringLiteral("Sound"), 2);
    // The order given here runs against the alphabet in both departments, Operator before
    // Assistant and Mixer before Boom, so sorting by the title's text would give a different list.
    const QString operatorTitle = titled(camera, QStringLiteral("Operator"), 1);
    const QString assistant = titled(camera, QStringLiteral("Assistant"), 2);
    const QString mixer = titled(sound, QStringLiteral("Mixer"), 1);
    const QString boom = titled(sound, QStringLiteral("Boom"), 2);
    // Sound is scheduled first; the list follows the departments' order.
    const QString soundBlock = f.addScheduledDepartment(day, sound);
    const QString cameraBlock = f.addScheduledDepartment(day, camera);
    // The two departments are filled in turn, and within each the later title comes first. A list
    // in the order of adding, or one that mixed up the departments, cannot match.
    f.addCrewMember(day, cameraBlock, assistant, QStringLiteral("Zoe"), QStringLiteral("Adams"));
    f.addCrewMember(day, soundBlock, boom, QStringLiteral("Ben"), QStringLiteral("Dahl"));
    f.addCrewMember(day, cameraBlock, operatorTitle, QStringLiteral("Max"), QStringLiteral("Cole"));
    f.addCrewMember(day, soundBlock, mixer, QStringLiteral("Ann"), QStringLiteral("Bell"));
    // Shares title and last name with Max, who was added before, so only the first name puts Al
    // ahead of him.
    f.addCrewMember(day, cameraBlock, operatorTitle, QStringLiteral("Al"), QStringLiteral("Cole"));

    const auto report = makeReport();
    QStringList listed;
    // The crew list is flat: department entries and person entries follow each other in one
    // sequence of variants. std::get_if returns null when an entry is of another kind, and entries
    // of neither kind are passed over. Brackets mark the departments in the list that is compared.
    for (const auto& entry : report->crew()) {
        if (const auto* department = std::get_if<ReportProductionReport::CrewDepartment>(&entry)) {
            listed << QStringLiteral("[%1]").arg(department->title);
        } else if (const auto* person = std::get_if<ReportProductionReport::CrewPerson>(&entry)) {
            listed << person->participant->firstName() + QLatin1Char(' ') +
                          person->participant->lastName();
        }
    }
    // Camera comes before Sound because of its department order 1, although Sound was scheduled
    // first. In Camera the two operators precede the assistant Zoe, and in Sound the mixer
    // precedes the boom.
    EXPECT_EQ(listed, (QStringList{"[Camera]", "Al Cole", "Max Cole", "Zoe Adams", "[Sound]",
                                   "Ann Bell", "Ben Dahl"}));
}

TEST_F(ProductionReportUnitDayTest, NotesRunOnToLaterPagesAndTheCrewFollowsOnAFreshPage) {
    QStringList notes;
    // Sixty notes of this length need more than one page. Their numbers make each text different,
    // so each note can be found by itself.
    for (int k = 0; k < 60; ++k) {
        notes << QStringLiteral(
                     "Production note %1: the water truck arrives late, the generator "
                     "moves to the north lot and the crew parks by the gate.")
                     .arg(k);
        insertRow<kestrin::CallSheetProductionNote>(f.production(),
                                                    [&](kestrin::CallSheetProductionNote& note) {
                                                        note.setStripBoardDayUUID(day);
                                                        note.setNotes(notes.back());
                                                        note.setSortOrder(k);
                                                    });
    }
    const QString department = f.addDepartment(QStringLiteral("Camera"), 1);
    // A single crew member is enough, since the crew's position only marks where the list begins
    // and here also where the report ends.
    f.addCrewMember(day, f.addScheduledDepartment(day, department),
                    f.addTitle(department, QStringLiteral("Operator")), "Ona", "Lens");
    const auto report = makeReport();
    const qreal pageHeight = report->paperHeight();
    // The lowest position that body content may reach on a page, leaving 30 above the bottom
    // margin for the footer.
    const qreal bodyEnd = pageHeight - report->bottomMargin() - 30;
    qint64 lastNotePage = 0;
    for (const QString& note : notes) {
        const ReportItem* item = report->layout().findText(note);
        ASSERT_NE(item, nullptr) << note.toStdString();
        const qint64 page = qint64(item->rect.top() / pageHeight);
        // The page is taken from the note's top edge, so a note that ran across a page break would
        // have its bottom beyond this limit. It therefore also shows that a note moves to the next
        // page as a whole.
        EXPECT_LE(item->rect.bottom() - pageHeight * qreal(page), bodyEnd) << note.toStdString();
        lastNotePage = std::max(lastNotePage, page);
    }
    // At least one note must stand on the second page, number 1 when counted from 0, or the test
    // would not have seen the notes run on.
    ASSERT_GE(lastNotePage, 1);
    // The crew list begins on the page after the extras, and every page is counted.
    const ReportItem* crew = report->layout().findText("Ona Lens");
    ASSERT_NE(crew, nullptr);
    // A strictly greater page shows that the crew does not start in the space left under the last
    // note.
    EXPECT_GT(qint64(crew->rect.top() / pageHeight), lastNotePage);
    // The crew member stands on the last page, so its number counted from 0 plus 1 is the page
    // count. Pages taken up by notes but left out of the count would make the two differ.
    EXPECT_EQ(report->pageCount(), qint64(crew->rect.top() / pageHeight) + 1);
}

// The notes typed on the call sheet's Script Notes and Production Notes tabs print in their
// boxes, in their tabs' order, after a file's plain-text notes of the day; a deleted one, one of
// another tab and one of another day do not.
TEST_F(ProductionReportUnitDayTest, NotesTypedOnTheCallSheetPrintInTheirBoxes) {
    // Stores a note in the way the call sheet does: a styled note for the day gets its text first
    // and is then attached to a tab by its type. The row is returned because one of the notes is
    // deleted again by its key.
    const auto typed = [&](const QString& dayUUID, qint64 type, const char* text) {
        const auto note = kestrin::newStyledNote(f.production(), dayUUID, QString());
        note->setNote(QString::fromLatin1(text));
        const auto row = kestrin::insertCallSheetNoteWithNote(f.production(), dayUUID, type, note);
        EXPECT_NE(row, nullptr) << text;
        return row;
    };
    // This is the other form of note, a plain text in a table of its own, and it has to come
    // before the typed ones in the same box.
    insertRow<kestrin::CallSheetSceneNote>(f.production(), [&](kestrin::CallSheetSceneNote& row) {
        row.setStripBoardDayUUID(day);
        row.setNotes(QStringLiteral("Plain scene note"));
    });
    typed(day, kestrin::kCallSheetNoteScene, "Scene 12 is moved to the morning.");
    typed(day, kestrin::kCallSheetNoteScene, "Scene 14 loses its last line.");
    typed(day, kestrin::kCallSheetNoteProduction, "The generator moves to the north lot.");
    const auto gone = typed(day, kestrin::kCallSheetNoteProduction, "Deleted note");
    // The left side guards the right: without a row there is no key to read, and the assertion
    // fails instead of using a null pointer.
    ASSERT_TRUE(gone && kestrin::deleteCallSheetNote(f.production(), gone->callSheetNoteUUID()));
    typed(day, kestrin::kCallSheetNoteTransportation, "Vans leave at six.");
    // The second report has the same date and its day lies on the same board, so only the shoot
    // day itself can keep this note off the page.
    typed(f.shootDayOf(f.addReportDay(f.addReport(QStringLiteral("03/05/2025")), f.boardA)),
          kestrin::kCallSheetNoteScene, "Another day's note");

    const auto report = makeReport();
    // Gives the top of a text within the whole layout. This includes the offset of its page, so
    // the order below also holds across a page break. A missing text is reported by name and
    // yields -1, which lets the remaining checks run.
    const auto y = [&](const char* text) {
        const ReportItem* item = report->layout().findText(text);
        EXPECT_NE(item, nullptr) << text;
        return item ? item->rect.top() : -1.0;
    };
    // These comparisons form a chain from one heading to the next: the scene notes lie between
    // "Script Notes:" and "Production Notes:", and the production note lies below the latter. That
    // shows the box each note is in as well as the order.
    EXPECT_LT(y("Script Notes:"), y("Plain scene note"));
    EXPECT_LT(y("Plain scene note"), y("Scene 12 is moved to the morning."));
    EXPECT_LT(y("Scene 12 is moved to the morning."), y("Scene 14 loses its last line."));
    EXPECT_LT(y("Scene 14 loses its last line."), y("Production Notes:"));
    EXPECT_LT(y("Production Notes:"), y("The generator moves to the north lot."));
    for (const char* absent : {"Deleted note", "Vans leave at six.", "Another day's note"}) {
        EXPECT_EQ(report->layout().findText(absent), nullptr) << absent;
    }
}

TEST_F(ProductionReportUnitDayTest, ADayWhoseShootDayIsGoneReadsAsEmpty) {
    const auto other = kestrin::getRecordForUUID<kestrin::StripBoardDay>(f.production(), day);
    // The report's other day gets 4 scenes shot. If the report put that day in place of the
    // missing one, the "Today" figure would read 4 and not 0.
    other->setNumberOfScenesShot(4);
    ASSERT_TRUE(other->save());
    // This report day names a shoot day that does not exist. It belongs to the same report as the
    // valid day from SetUp.
    const QString gone = insertRow<kestrin::ProductionReportDay>(
                             f.production(),
                             [&](kestrin::ProductionReportDay& row) {
                                 row.setProductionReportUUID(f.report);
                                 row.setStripBoardDayUUID(QStringLiteral("gone"));
                             })
                             ->key();
    // Built directly and not through makeReport, because the day, the version and the title all
    // differ from the usual ones: the version key names no stored version and the unit title is
    // empty.
    const ReportProductionReport report(f.production(), letterSettings(), f.report, gone,
                                        QStringLiteral("missing version"), QString(), true);
    // The header's rows stand without values, and no other day of the report counts for it.
    const QStringList texts = report.layout().textsOnPage(0);
    // With no date to print, the next label follows directly after "Date:", so no blank or made-up
    // value stands between the two.
    EXPECT_EQ(texts.at(texts.indexOf(QStringLiteral("Date:")) + 1), QStringLiteral("Day Number:"));
    EXPECT_EQ(texts.at(texts.indexOf(QStringLiteral("Today")) + 1), QStringLiteral("0"));
    // The report still comes to two pages, so a missing shoot day does not cut it short.
    EXPECT_EQ(report.pageCount(), 2);
}

TEST_F(ProductionReportUnitDayTest, TheRegisteredFactoriesMakeTheReports) {
    // Other parts of the application make reports through these shared functions, not through the
    // classes. Both must be set before they are called.
    const auto& printing = ProductionReportPrinting::shared();
    ASSERT_TRUE(printing.makeUnitDayReport);
    ASSERT_TRUE(printing.makeAllUnitsReport);
    // The factories take the records themselves and not their keys, unlike the report's
    // constructor, so both are loaded first.
    const auto report =
        kestrin::getRecordForUUID<kestrin::ProductionReport>(f.production(), f.report);
    const auto row =
        kestrin::getRecordForUUID<kestrin::ProductionReportDay>(f.production(), reportDay);
    // A day printed from the list has no version.
    const auto unitDay = printing.makeUnitDayReport(f.production(), report, row, nullptr,
                                                    letterSettings(), QStringLiteral("Main"), true);
    // The cast shows which report class stands behind the general type the factory returns. The
    // pointer only borrows the report, so unitDay has to stay alive while it is used.
    const auto* printed = dynamic_cast<const ReportProductionReport*>(unitDay.get());
    ASSERT_NE(printed, nullptr);
    // The title passed to the factory must reach the page, and "Scripted" shows that the summary
    // asked for by the last argument is there.
    EXPECT_NE(printed->layout().findText("Main"), nullptr);
    EXPECT_NE(printed->layout().findText("Scripted"), nullptr);
    const auto allUnits =
        printing.makeAllUnitsReport(f.production(), report, nullptr, letterSettings());
    // Here the cast goes only as far as the common base class, which is enough to search the
    // layout for the title.
    const auto* summary = dynamic_cast<const BaseReport*>(allUnits.get());
    ASSERT_NE(summary, nullptr);
    EXPECT_NE(summary->layout().findText("All Units"), nullptr);
}

}  // namespace
}  // namespace tarvo::test
