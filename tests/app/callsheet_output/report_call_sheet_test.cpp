// The printed call sheet's title block, production office and strips table on known pages: read
// from the layout and from the PDF (rendered to PNG in the build folder for a person to look at).

#include "app/callsheet_output/report_call_sheet.h"
#include "app/reports/report_printer.h"
#include "app/shell/dialogs/report_page_settings.h"
#include "call_sheet_output_fixture.h"
#include "kestrin/callsheet/call_sheet_note_repository.h"
#include "kestrin/notes/attachment_record.h"
#include "kestrin/records/actor.h"
#include "kestrin/records/attachment.h"
#include "kestrin/records/call_sheet.h"
#include "kestrin/records/call_sheet_approval.h"
#include "kestrin/records/call_sheet_crew_color_code.h"
#include "kestrin/records/call_sheet_note.h"
#include "kestrin/records/character.h"
#include "kestrin/records/day_night.h"
#include "kestrin/records/department.h"
#include "kestrin/records/department_participant_title.h"
#include "kestrin/records/element.h"
#include "kestrin/records/extra_type.h"
#include "kestrin/records/location.h"
#include "kestrin/records/note.h"
#include "kestrin/records/on_site_item.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/scheduled_actor.h"
#include "kestrin/records/scheduled_department.h"
#include "kestrin/records/scheduled_department_additional_crew.h"
#include "kestrin/records/scheduled_department_participant.h"
#include "kestrin/records/scheduled_extra.h"
#include "kestrin/records/scheduled_extra_time.h"
#include "kestrin/records/scheduled_participant.h"
#include "kestrin/records/scheduled_transportation.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_character.h"
#include "kestrin/records/strip_department_element.h"
#include "kestrin/records/strip_extra.h"
#include "kestrin/settings/master_report_settings.h"
#include "kestrin/settings/production_setting_keys.h"
#include "support/pdf_text_boxes.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <cmath>
#include <map>

namespace tarvo::test {
namespace {

using namespace kestrin;

QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Prints the report into the folder; its pages go to PNG under the build folder.
QString printInto(const TempFolder& folder, const ReportCallSheet& report, const QString& name,
                  int resolution = 60) {
    const QString path = folder.filePath(name + ".pdf");
    EXPECT_TRUE(ReportPrinter::printToFile(report, path));
    const QString pngFolder = QStringLiteral(TARVO_BUILD_DIR "/callsheet-pages/") + name;
    QDir(pngFolder).removeRecursively();
    QDir().mkpath(pngFolder);
    run("pdftoppm", {"-png", "-r", QString::number(resolution), path, pngFolder + "/page"});
    return path;
}

// "page N: 'word' [box] under the rule (x1,y1)-(x2,y2)" for each word read back from the PDF that
// a rule of the layout runs through (more than a hair inside its box).
QStringList wordsStruckByRules(const std::vector<PdfPageWords>& pages, const ReportLayout& layout) {
    constexpr qreal kHair = 0.05;
    QStringList found;
    for (size_t page = 0; page < pages.size(); ++page) {
        const qreal top = layout.pageHeight() * qreal(page);
        for (const ReportItem* item : layout.itemsOnPage(qint64(page))) {
            if (item->kind != ReportItem::Kind::Line) {
                continue;
            }
            const QLineF rule = item->line.translated(0, -top);
            for (const PdfWord& word : pages[page]) {
                const QRectF inside = word.box.adjusted(kHair, kHair, -kHair, -kHair);
                const bool horizontal = rule.dy() == 0 && rule.y1() > inside.top() &&
                                        rule.y1() < inside.bottom() &&
                                        std::max(rule.x1(), rule.x2()) > inside.left() &&
                                        std::min(rule.x1(), rule.x2()) < inside.right();
                const bool vertical = rule.dx() == 0 && rule.x1() > inside.left() &&
                                      rule.x1() < inside.right() &&
                                      std::max(rule.y1(), rule.y2()) > inside.top() &&
                                      std::min(rule.y1(), rule.y2()) < inside.bottom();
                if (horizontal || vertical) {
                    found << QStringLiteral("page %1: %2 under the rule (%3,%4)-(%5,%6)")
                                 .arg(page + 1)
                                 .arg(describedWord(word))
                                 .arg(rule.x1())
                                 .arg(rule.y1())
                                 .arg(rule.x2())
                                 .arg(rule.y2());
                }
            }
        }
    }
    return found;
}

// The PDF's text; with pdftotext there, every page also passes the check that no text stands
// over another text or is struck through by a rule.
QString printed(const ReportCallSheet& report, const QString& name) {
    TempFolder folder;
    const QString path = printInto(folder, report, name);
    if (hasPdfToText()) {
        const auto pages = pdfPageWords(path);
        EXPECT_TRUE(pages.has_value()) << name.toStdString();
        if (pages) {
            const QStringList faults =
                overlappingWords(*pages) + wordsStruckByRules(*pages, report.layout());
            EXPECT_TRUE(faults.isEmpty()) << name.toStdString() << ":\n"
                                          << faults.join('\n').toStdString();
        }
    }
    return run("pdftotext", {path, "-"});
}

bool inOrder(const QString& text, const QStringList& parts) {
    qsizetype from = 0;
    for (const QString& part : parts) {
        const qsizetype at = text.indexOf(part, from);
        if (at < 0) {
            ADD_FAILURE() << "missing after " << from << ": " << part.toStdString();
            return false;
        }
        from = at + part.size();
    }
    return true;
}

class ReportCallSheetTest : public ::testing::Test {
protected:
    ReportCallSheetTest() {
        ReportPageSettings::sharedPrintInfo().setPageLayout(QPageLayout(
            QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(), QPageLayout::Point));
        for (qint64 number = 1; number <= 3; ++number) {
            const QString other = fixture.addShootDay(number + 3, "09:00:00");
            fixture.place(fixture.addStrip("Other")->key(), other, 1);
        }
        dayUUID = fixture.addShootDay(3, "07:30:00", "08:15:00");
        auto day = fixture.load<StripBoardDay>(dayUUID);
        EXPECT_TRUE(day->setNextDayCrewCallTime("06:45:00"));
        EXPECT_TRUE(day->save());
        location = fixture.add<Location>([](Location& row) {
            row.setLocationName("Harbour");
            row.setAddress1("1 Quay");
        });
    }

    void addStrips(int count) {
        for (int index = 0; index < count; ++index) {
            auto strip = fixture.addStrip(QString::number(index + 1));
            strip->setStripEighths(3);
            strip->setLocationUUID(location);
            EXPECT_TRUE(strip->save());
            fixture.place(strip->key(), dayUUID, index + 1);
        }
    }

    // A printed call-sheet note of the day: its Note with the text, linked as the type.
    void addCallSheetNote(qint64 type, const QString& text, const QString& entity = QString()) {
        const QString note = fixture.add<Note>([&](Note& row) { row.setNote(text); });
        fixture.add<CallSheetNote>([&](CallSheetNote& row) {
            row.setStripBoardDayUUID(dayUUID);
            row.setCallSheetNoteType(type);
            row.setNoteUUID(note);
            row.setEntityUUID(entity);
            row.setIncludeOnCallSheetFlag(1);
        });
    }

    // Eeva Lind plays MAYA (1) on the strip, called for make-up at six, rehearsal at half past and
    // ready at seven; GUARD (2) has no actor.
    void addMayaAndGuard(const QString& stripUUID) {
        const QString actor = fixture.add<Actor>([](Actor& row) {
            row.setFirstName("Eeva");
            row.setLastName("Lind");
            row.setCallSheetNameType(1);
        });
        for (const auto& [number, name, player] :
             {std::tuple{"1", "MAYA", actor}, std::tuple{"2", "GUARD", QString()}}) {
            const QString character = fixture.add<Character>([&](Character& row) {
                row.setCharacterNumber(number);
                row.setCharacterName(name);
                row.setActorUUID(player);
            });
            fixture.add<StripCharacter>([&](StripCharacter& link) {
                link.setStripUUID(stripUUID);
                link.setCharacterUUID(character);
            });
        }
        fixture.add<ScheduledActor>([&](ScheduledActor& call) {
            call.setStripBoardDayUUID(dayUUID);
            call.setActorUUID(actor);
            call.setShootDayActorType(1);
            EXPECT_TRUE(call.setHairMakeupTime("06:00:00"));
            EXPECT_TRUE(call.setRehearsalTime("06:30:00"));
            EXPECT_TRUE(call.setReadyTime("07:00:00"));
        });
    }

    // One block of the department on the day with a member for each last name (first name
    // `firstName`, title `titleUUID` or none), each called half an hour before the crew; the last
    // call's key.
    QString addCrewBlock(const QString& department, const QString& titleUUID,
                         const QString& firstName, const QStringList& lastNames) {
        const QString block = fixture.add<ScheduledDepartment>([&](ScheduledDepartment& row) {
            row.setStripBoardDayUUID(dayUUID);
            row.setDepartmentUUID(department);
        });
        QString call;
        for (const QString& lastName : lastNames) {
            const QString person = fixture.addParticipant(firstName, lastName);
            call = fixture.add<ScheduledParticipant>([&](ScheduledParticipant& row) {
                row.setStripBoardDayUUID(dayUUID);
                row.setParticipantUUID(person);
                row.setCallSheetTimeType(2);
                row.setCallSheetTimePlusMinus(-30);
            });
            fixture.add<ScheduledDepartmentParticipant>([&](ScheduledDepartmentParticipant& row) {
                row.setScheduledDepartmentUUID(block);
                row.setScheduledParticipantUUID(call);
                row.setDepartmentParticipantTitleUUID(titleUUID);
            });
        }
        return call;
    }

    // A background type `title` that the strip needs `quantity` of, called on the day; the key of
    // the day's call.
    QString addBackground(const QString& title, const QString& stripUUID, qint64 quantity) {
        const QString type = fixture.add<ExtraType>([&](ExtraType& row) { row.setTitle(title); });
        fixture.add<StripExtra>([&](StripExtra& need) {
            need.setStripUUID(stripUUID);
            need.setExtraTypeUUID(type);
            need.setQuantityRequired(quantity);
        });
        return fixture.add<ScheduledExtra>([&](ScheduledExtra& row) {
            row.setStripBoardDayUUID(dayUUID);
            row.setExtraTypeUUID(type);
        });
    }

    // Ilkka Koski of Camera and a van at six; the crew call's key.
    QString addCameraCrewAndVan() {
        const QString call =
            addCrewBlock(fixture.addDepartment("Camera", 1), QString(), "Ilkka", {"Koski"});
        fixture.add<ScheduledTransportation>([&](ScheduledTransportation& row) {
            row.setStripBoardDayUUID(dayUUID);
            EXPECT_TRUE(row.setTime("06:00:00"));
            row.setDescription("Van from the hotel");
        });
        return call;
    }

    std::unique_ptr<ReportCallSheet> report(qint64 status) {
        const QString sheet = fixture.add<CallSheet>([&](CallSheet& row) {
            row.setStripBoardDayUUID(dayUUID);
            row.setCallSheetStatus(status);
            row.setVersionColor("255|255|204|255");
        });
        return std::make_unique<ReportCallSheet>(
            fixture.production(), *fixture.load<StripBoardDay>(dayUUID), newMasterReportSetting(),
            *fixture.load<CallSheet>(sheet));
    }

    CallSheetOutputFixture fixture;
    QString dayUUID;
    QString location;
};

TEST_F(ReportCallSheetTest, TitleBlockAndStripsOnOnePage) {
    addStrips(3);
    const auto sheet = report(0);
    // The front and the back page.
    EXPECT_EQ(sheet->pageCount(), 2);
    EXPECT_EQ(sheet->totalPages(), 1);
    const QStringList texts = sheet->layout().textsOnPage(0);
    EXPECT_TRUE(texts.contains("7:30A"));
    EXPECT_TRUE(texts.contains("8:15A"));
    EXPECT_TRUE(texts.contains("DAY 1 of 4"));
    EXPECT_EQ(texts.count("Harbour"), 1);
    EXPECT_TRUE(texts.contains("1 1/8"));
    const QString text = printed(*sheet, "one-page");
    EXPECT_TRUE(inOrder(
        text, {"PRELIMINARY", "SHOOTING CALL", "DAY 1 of 4", "SCENE #", "CAST", "Total Pages:"}));
}

TEST_F(ReportCallSheetTest, ApprovedVersionPrintsNoPreliminary) {
    addStrips(1);
    const QStringList texts = report(1)->layout().textsOnPage(0);
    EXPECT_FALSE(texts.contains("PRELIMINARY"));
    EXPECT_TRUE(texts.contains("SHOOTING CALL"));
}

// Page one is headed by the production's title and the day's header text; the D/N column reads a
// strip's continuity day, or its day or night where it has none; a group of background without
// notes is its head count alone.
TEST_F(ReportCallSheetTest, PageOneNamesTheProductionHeaderTextAndEachStripsDayOrNight) {
    fixture.production().setTitle("Road");
    auto day = fixture.load<StripBoardDay>(dayUUID);
    EXPECT_TRUE(day->setCallSheetHeaderNote("CLOSED SET - NO VISITORS"));
    EXPECT_TRUE(day->save());
    const QString night = fixture.add<DayNight>([](DayNight& row) { row.setTitle("NIGHT"); });
    auto atNight = fixture.addStrip("1");
    atNight->setDayNightUUID(night);
    EXPECT_TRUE(atNight->save());
    fixture.place(atNight->key(), dayUUID, 1);
    auto secondDay = fixture.addStrip("2");
    secondDay->setDayNightUUID(night);
    secondDay->setContinuityDay("D2");
    EXPECT_TRUE(secondDay->save());
    fixture.place(secondDay->key(), dayUUID, 2);
    // A long day or night is made smaller to stay clear of the cast beside it.
    const QString dusk =
        fixture.add<DayNight>([](DayNight& row) { row.setTitle("RUS YBOB RUPURUP"); });
    auto atDusk = fixture.addStrip("3");
    atDusk->setDayNightUUID(dusk);
    EXPECT_TRUE(atDusk->save());
    fixture.place(atDusk->key(), dayUUID, 3);
    const QString maya = fixture.add<Character>([](Character& row) {
        row.setCharacterNumber("1");
        row.setCharacterName("MAYA");
    });
    fixture.add<StripCharacter>([&](StripCharacter& link) {
        link.setStripUUID(atDusk->key());
        link.setCharacterUUID(maya);
    });
    const QString extra = addBackground("NEIGHBOURS", atNight->key(), 3);
    fixture.add<ScheduledExtraTime>([&](ScheduledExtraTime& time) {
        time.setScheduledExtraUUID(extra);
        EXPECT_TRUE(time.setQuantity(3));
    });

    const auto sheet = report(0);
    const QStringList texts = sheet->layout().textsOnPage(0);
    EXPECT_TRUE(texts.contains("Road"));
    EXPECT_TRUE(texts.contains("CLOSED SET - NO VISITORS"));
    EXPECT_TRUE(texts.contains("NIGHT"));
    EXPECT_TRUE(texts.contains("D2"));
    EXPECT_TRUE(texts.contains("3-0"));
    // A background group without notes is its head count: "3 - " would read as a line cut short.
    EXPECT_TRUE(texts.contains("3"));
    EXPECT_FALSE(texts.contains("3 - "));
    EXPECT_TRUE(texts.contains("RUS YBOB RUPURUP"));
    // The printed page also passes the check that no text stands over another.
    EXPECT_TRUE(
        inOrder(printed(*sheet, "title-and-day-or-night"),
                {"Road", "CLOSED SET - NO VISITORS", "SHOOTING CALL", "D/N", "NEIGHBOURS"}));
}

TEST_F(ReportCallSheetTest, ManyStripsRunOntoLaterPagesHeadedWithTheCrewCall) {
    addStrips(80);
    const auto sheet = report(0);
    ASSERT_GE(sheet->pageCount(), 2);
    EXPECT_EQ(sheet->totalPages(), sheet->pageCount() - 1);
    const QStringList second = sheet->layout().textsOnPage(1);
    EXPECT_TRUE(second.contains("CALL SHEET"));
    EXPECT_TRUE(second.contains("CREW CALL: 7:30A"));
    EXPECT_TRUE(second.contains("SCENE #"));
    const QStringList last = sheet->layout().textsOnPage(sheet->pageCount() - 2);
    EXPECT_TRUE(last.contains("Total Pages:"));
    EXPECT_TRUE(last.contains("30 0/8"));  // 80 strips of 3/8
    const QString text = printed(*sheet, "strips-pages");
    EXPECT_TRUE(inOrder(text, {"SHOOTING CALL", "SCENE #", "CREW CALL: 7:30A", "Total Pages:"}));
}

TEST_F(ReportCallSheetTest, CastRowsWithEarlyMakeupInRedAndUncastCharacters) {
    addStrips(1);
    const QString stripUUID = fixture.file().queryText(
        "SELECT StripUUID FROM tblStripBoardDayStrip WHERE "
        "StripBoardDayUUID = ?",
        {dayUUID});
    auto first = fixture.load<Strip>(stripUUID);
    first->setDescription("Maya finds the letter");
    ASSERT_TRUE(first->save());
    addMayaAndGuard(stripUUID);
    const auto sheet = report(0);
    const QStringList texts = sheet->layout().textsOnPage(0);
    EXPECT_TRUE(texts.contains("Eeva Lind"));
    EXPECT_TRUE(texts.contains("MAYA"));
    EXPECT_TRUE(texts.contains("GUARD (not cast)"));
    const ReportItem* makeup = sheet->layout().findText("6:00A");
    ASSERT_NE(makeup, nullptr);
    EXPECT_EQ(makeup->color, QColor(Qt::red));
    EXPECT_EQ(sheet->layout().findText("7:00A")->color, QColor(Qt::black));
    // Each time's head stands over its cell: HMU 311 points from the content's left edge, 197
    // right of STAT.
    const ReportItem* head = sheet->layout().findText("HMU");
    ASSERT_NE(head, nullptr);
    EXPECT_DOUBLE_EQ(head->rect.left(), makeup->rect.left());
    EXPECT_DOUBLE_EQ(head->rect.left() - sheet->layout().findText("STAT")->rect.left(), 197);
    EXPECT_DOUBLE_EQ(sheet->layout().findText("READY")->rect.left(),
                     sheet->layout().findText("7:00A")->rect.left());
    const QString text = printed(*sheet, "cast");
    EXPECT_TRUE(inOrder(text, {"Total Pages:", "STAT", "PART OF", "READY"}));
    EXPECT_TRUE(text.contains("Eeva Lind"));
    EXPECT_TRUE(text.contains("GUARD (not cast)"));
}

// A sheet made while an earlier one is still open prints a character as the file holds it now.
TEST_F(ReportCallSheetTest, ASheetMadeWhileAnotherIsOpenShowsACharacterEditedInBetween) {
    addStrips(1);
    addMayaAndGuard(fixture.file().queryText(
        "SELECT StripUUID FROM tblStripBoardDayStrip WHERE StripBoardDayUUID = ?", {dayUUID}));
    const auto first = report(0);
    EXPECT_TRUE(first->layout().textsOnPage(0).contains("MAYA"));
    auto maya = fixture.load<Character>(
        fixture.file().queryText("SELECT CharacterUUID FROM tblCharacter WHERE CharacterName = ?",
                                 {QStringLiteral("MAYA")}));
    maya->setCharacterName("MAYA ROSE");
    ASSERT_TRUE(maya->save());
    const QStringList texts = report(0)->layout().textsOnPage(0);
    EXPECT_TRUE(texts.contains("MAYA ROSE"));
    EXPECT_FALSE(texts.contains("MAYA"));
}

TEST_F(ReportCallSheetTest, BackgroundBesideSpecialRequirementsBreakingPagesWithTotals) {
    addStrips(1);
    const QString stripUUID = fixture.file().queryText(
        "SELECT StripUUID FROM tblStripBoardDayStrip WHERE "
        "StripBoardDayUUID = ?",
        {dayUUID});
    const QString actor = fixture.add<Actor>([](Actor& row) { row.setFirstName("Eeva"); });
    const QString character = fixture.add<Character>([&](Character& row) {
        row.setCharacterNumber("4");
        row.setActorUUID(actor);
    });
    fixture.add<StripCharacter>([&](StripCharacter& link) {
        link.setStripUUID(stripUUID);
        link.setCharacterUUID(character);
    });
    const QString call = fixture.add<ScheduledActor>([&](ScheduledActor& row) {
        row.setStripBoardDayUUID(dayUUID);
        row.setActorUUID(actor);
        row.setShootDayActorType(1);
    });
    fixture.add<ScheduledExtraTime>([&](ScheduledExtraTime& time) {
        time.setScheduledExtraUUID(call);
        time.setSpecialtyType(1);
        EXPECT_TRUE(time.setReadyTime("07:00:00"));
        time.setReportPickupMinutes(30);
    });
    // Enough background types to run the left half onto a second page.
    for (int index = 0; index < 120; ++index) {
        addBackground(QStringLiteral("Type %1").arg(index), stripUUID, index + 1);
    }
    const QString effects = fixture.addDepartment("Special Effects", 1);
    const QString section = fixture.addStripDepartment(stripUUID, effects);
    const QString smoke = fixture.add<Element>([](Element& row) { row.setTitle("Smoke"); });
    fixture.add<StripDepartmentElement>([&](StripDepartmentElement& row) {
        row.setStripDepartmentUUID(section);
        row.setElementUUID(smoke);
        row.setIncludeOnCallSheetFlag(1);
    });
    fixture.add<ScheduledDepartment>([&](ScheduledDepartment& block) {
        block.setStripBoardDayUUID(dayUUID);
        block.setDepartmentUUID(effects);
    });

    const auto sheet = report(0);
    ASSERT_GE(sheet->pageCount(), 2);
    const QStringList first = sheet->layout().textsOnPage(0);
    EXPECT_TRUE(first.contains("STAND-INS #"));
    EXPECT_TRUE(first.contains("BACKGROUND"));
    EXPECT_TRUE(first.contains("SPECIAL REQUIREMENTS"));
    EXPECT_TRUE(first.contains("Special Effects"));
    EXPECT_TRUE(first.contains("Smoke"));
    QStringList all;
    for (qint64 page = 0; page < sheet->pageCount(); ++page) {
        all << sheet->layout().textsOnPage(page);
    }
    EXPECT_TRUE(all.contains("Type 119"));
    EXPECT_TRUE(all.contains("120-0"));
    EXPECT_TRUE(all.contains("Extras: 0   SAG: (0)   NS: 0"));
    EXPECT_TRUE(inOrder(printed(*sheet, "background"),
                        {"CAST", "STAND-INS #", "BACKGROUND", "Type 0", "Type 119", "TOTALS:"}));
}

struct TotalsCase {
    const char* name;
    int types;    // background rows, each with a time row of 12
    int strips;   // strips with effects under one department
    int effects;  // effects of each strip: 5 run to a second line
};

void PrintTo(const TotalsCase& c, std::ostream* os) {
    *os << c.name;
}

class BackgroundTotalsTest : public ReportCallSheetTest,
                             public ::testing::WithParamInterface<TotalsCase> {};

// The totals line stands under the last background row whichever half ends lower: a left half
// a few points shorter than the special requirements beside it is not printed over.
TEST_P(BackgroundTotalsTest, TheTotalsStandBelowTheLastBackgroundRow) {
    const TotalsCase& c = GetParam();
    const QString effects = fixture.addDepartment("Special Effects", 1);
    fixture.add<ScheduledDepartment>([&](ScheduledDepartment& block) {
        block.setStripBoardDayUUID(dayUUID);
        block.setDepartmentUUID(effects);
    });
    QStringList strips;
    for (int index = 0; index < std::max(c.types, c.strips); ++index) {
        const auto strip = fixture.addStrip(QString::number(index + 1));
        fixture.place(strip->key(), dayUUID, index + 1);
        strips << strip->key();
        if (index < c.strips) {
            const QString section = fixture.addStripDepartment(strip->key(), effects);
            for (int effect = 0; effect < c.effects; ++effect) {
                const QString element = fixture.add<Element>([&](Element& row) {
                    row.setTitle(QStringLiteral("Smoke machine %1-%2").arg(index).arg(effect));
                });
                fixture.add<StripDepartmentElement>([&](StripDepartmentElement& row) {
                    row.setStripDepartmentUUID(section);
                    row.setElementUUID(element);
                    row.setIncludeOnCallSheetFlag(1);
                });
            }
        }
    }
    for (int index = 0; index < c.types; ++index) {
        const QString extra =
            addBackground(QStringLiteral("Villagers %1").arg(index), strips[index], 12);
        fixture.add<ScheduledExtraTime>([&](ScheduledExtraTime& time) {
            time.setScheduledExtraUUID(extra);
            time.setQuantity(12);
            EXPECT_TRUE(time.setReadyTime("07:00:00"));
        });
    }
    const auto sheet = report(0);
    const ReportItem* totals = sheet->layout().findText("TOTALS:");
    ASSERT_NE(totals, nullptr);
    for (const ReportItem* item : sheet->layout().itemsOnPage(sheet->pageCount() - 1)) {
        if (item->kind == ReportItem::Kind::Text &&
            (item->text.startsWith("12 - ") || item->text.startsWith("Villagers"))) {
            EXPECT_LE(item->rect.bottom(), totals->rect.top()) << item->text.toStdString();
        }
    }
    // Read back from the PDF, no text stands over another.
    EXPECT_TRUE(printed(*sheet, c.name).contains("TOTALS:"));
}

INSTANTIATE_TEST_SUITE_P(
    Halves, BackgroundTotalsTest,
    ::testing::Values(TotalsCase{"totals-one-beside-one", 1, 1, 1},
                      TotalsCase{"totals-one-beside-two-lines", 1, 1, 5},
                      TotalsCase{"totals-two-beside-two-lines", 2, 2, 5},
                      TotalsCase{"totals-one-beside-many", 1, 6, 1},
                      TotalsCase{"totals-many-beside-one", 6, 1, 1}),
    [](const ::testing::TestParamInfo<TotalsCase>& shown) {
        return QString::fromLatin1(shown.param.name).remove(QLatin1Char('-')).toStdString();
    });

// Strips of scenes without numbers carry no title: the background row names the titled ones.
TEST_F(ReportCallSheetTest, ABackgroundRowNamesOnlyTheTitledStripsOfItsType) {
    const QString type = fixture.add<ExtraType>([](ExtraType& row) { row.setTitle("Villagers"); });
    int place = 0;
    for (const char* title : {"", "7", "", "9"}) {
        const auto strip = fixture.addStrip(QLatin1String(title));
        fixture.place(strip->key(), dayUUID, ++place);
        fixture.add<StripExtra>([&](StripExtra& need) {
            need.setStripUUID(strip->key());
            need.setExtraTypeUUID(type);
            need.setQuantityRequired(place * 4);
        });
    }
    fixture.add<ScheduledExtra>([&](ScheduledExtra& extra) {
        extra.setStripBoardDayUUID(dayUUID);
        extra.setExtraTypeUUID(type);
    });
    const QStringList texts = report(0)->layout().textsOnPage(0);
    EXPECT_TRUE(inOrder(texts.join(QLatin1Char('\n')), {"7,9", "16-0", "Villagers"}));
    for (const QString& text : texts) {
        EXPECT_FALSE(text.startsWith(QLatin1Char(',')) || text.endsWith(QLatin1Char(',')))
            << text.toStdString();
    }
}

TEST_F(ReportCallSheetTest, BackPageWithCrewTransportationHospitalAndColourLegend) {
    addStrips(1);
    auto harbour = fixture.load<Location>(location);
    harbour->setNearestHospitalName("TYKS");
    harbour->setNearestHospital("Kiinamyllynkatu 4");
    ASSERT_TRUE(harbour->save());
    const QString call = addCameraCrewAndVan();

    auto sheet = report(0);
    EXPECT_EQ(sheet->pageCount(), 2);
    const QStringList back = sheet->layout().textsOnPage(1);
    EXPECT_TRUE(back.contains("CREW CALL: 7:30A"));
    EXPECT_TRUE(back.contains("Camera (1)"));
    EXPECT_TRUE(back.contains("Ilkka Koski"));
    EXPECT_TRUE(back.contains("7:00A"));
    EXPECT_TRUE(back.contains("Van from the hotel"));
    EXPECT_TRUE(back.contains("TYKS\nKiinamyllynkatu 4"));

    // A crew colour code adds the legend page.
    const QString code = fixture.add<CallSheetCrewColorCode>([](CallSheetCrewColorCode& row) {
        row.setTitle("Second unit");
        row.setFillColor("255|0|0|255");
        row.setTextColor("255|255|255|255");
    });
    auto stored = fixture.load<ScheduledParticipant>(call);
    stored->setCallSheetCrewColorCodeUUID(code);
    ASSERT_TRUE(stored->save());
    sheet = report(0);
    EXPECT_EQ(sheet->pageCount(), 3);
    EXPECT_TRUE(sheet->layout().textsOnPage(2).contains("Second unit"));
    const auto swatches = sheet->layout().itemsOnPage(2);
    EXPECT_TRUE(std::any_of(swatches.begin(), swatches.end(), [](const ReportItem* item) {
        return item->kind == ReportItem::Kind::FillBox && item->cornerRadius == 2.0 &&
               item->color == QColor(255, 0, 0);
    }));
    EXPECT_TRUE(inOrder(printed(*sheet, "whole"),
                        {"PRELIMINARY", "SHOOTING CALL", "DAY 1 of 4", "SCENE #",
                         "Total Pages:", "CAST", "ADVANCE SCHEDULE", "CREW CALL: 7:30A",
                         "TRANSPORTATION", "HOSPITAL", "Crew Color Legend"}));
}

// A department with a substitute phrase prints it turned down its block in place of its members'
// call times, or upright in the first row's time cell when the block is too short to hold it
// turned; the other departments keep their times.
TEST_F(ReportCallSheetTest, SubstitutePhraseRunsDownItsDepartmentInPlaceOfCallTimes) {
    addStrips(1);
    // One block of the department with a member of the title for each last name.
    const auto addCrew = [&](const QString& department, const QString& title,
                             const QStringList& lastNames) {
        const QString titleUUID =
            fixture.add<DepartmentParticipantTitle>([&](DepartmentParticipantTitle& row) {
                row.setDepartmentUUID(department);
                row.setTitle(title);
            });
        addCrewBlock(department, titleUUID, "Aino", lastNames);
    };
    const auto substitute = [&](const QString& department, const QString& phrase) {
        auto record = fixture.load<Department>(department);
        record->setCallSheetSubstitutePhrase(phrase);
        ASSERT_TRUE(record->save());
    };
    const QString camera = fixture.addDepartment("Camera", 1);
    const QString grip = fixture.addDepartment("Grip", 2);
    const QString electric = fixture.addDepartment("Electric", 3);
    substitute(grip, "AS NEEDED");
    substitute(electric, "ON CALL");
    addCrew(camera, "Operator", {"Koski"});
    addCrew(grip, "Key Grip", {"Virta", "Laine", "Salo"});
    addCrew(electric, "Gaffer", {"Aalto"});

    auto sheet = report(0);
    const QStringList back = sheet->layout().textsOnPage(1);
    EXPECT_TRUE(back.contains("Key Grip"));
    EXPECT_EQ(back.count("7:00A"), 1);
    const auto phrases = sheet->layout().findTexts("AS NEEDED");
    ASSERT_EQ(phrases.size(), 1u);
    const ReportItem& phrase = *phrases.front();
    EXPECT_EQ(phrase.angle, 90.0);
    // Turned, it stands taller than wide, over the time cells at the right of the Grip block.
    const QRectF bounds = phrase.bounds();
    EXPECT_GT(bounds.height(), bounds.width());
    const ReportItem* heading = sheet->layout().findText("Grip (3)");
    ASSERT_NE(heading, nullptr);
    EXPECT_GE(bounds.center().y(), heading->rect.top());
    EXPECT_GT(bounds.center().x(), heading->rect.left() + heading->rect.width() / 2);
    // The one-row Electric block holds its phrase upright, right of its member's name.
    const ReportItem* onCall = sheet->layout().findText("ON CALL");
    const ReportItem* gaffer = sheet->layout().findText("Aino Aalto");
    ASSERT_TRUE(onCall && gaffer);
    EXPECT_EQ(onCall->angle, 0.0);
    EXPECT_GE(onCall->rect.left(), gaffer->rect.right());
    EXPECT_LT(onCall->rect.top(), gaffer->rect.bottom());
    EXPECT_GT(onCall->rect.bottom(), gaffer->rect.top());

    const QString text = printed(*sheet, "substitute-phrase");
    EXPECT_EQ(text.count("AS NEEDED"), 1);
    EXPECT_EQ(text.count("ON CALL"), 1);
    EXPECT_EQ(text.count("7:00A"), 1);
    EXPECT_TRUE(text.contains("Aino Virta"));
}

// A crew block running on past a page break fills the columns of each new page to that page's
// space less 9: the tall back-page notes that shortened the first crew page do not shorten the
// next one, and no row runs into the foot of its page.
TEST_F(ReportCallSheetTest, CrewColumnsAfterAPageBreakFillThatPagesSpace) {
    addStrips(1);
    const QString note = fixture.add<Note>(
        [](Note& row) { row.setNote(QStringLiteral("Rigging notes\n").repeated(16)); });
    fixture.add<CallSheetNote>([&](CallSheetNote& row) {
        row.setStripBoardDayUUID(dayUUID);
        row.setCallSheetNoteType(kestrin::kCallSheetNotePageTwoHeader);
        row.setNoteUUID(note);
        row.setIncludeOnCallSheetFlag(1);
    });
    QStringList names;
    for (int index = 0; index < 600; ++index) {
        names.append(QStringLiteral("Crew%1").arg(index, 3, 10, QLatin1Char('0')));
    }
    addCrewBlock(fixture.addDepartment("Grip", 1), QString(), "Aino", names);

    const auto sheet = report(0);
    const ReportLayout& layout = sheet->layout();
    const qreal pageHeight = layout.pageHeight();
    const qreal firstColumnEnd = sheet->leftMargin() + sheet->printableWidth() / 3;
    // The lowest crew name of the first column on each page, from the page's top.
    std::map<qint64, qreal> lowest;
    for (const ReportItem& item : layout.items()) {
        if (item.kind == ReportItem::Kind::Text &&
            item.text.startsWith(QLatin1String("Aino Crew")) && item.rect.left() < firstColumnEnd) {
            const auto page = static_cast<qint64>(std::floor(item.rect.top() / pageHeight));
            lowest[page] = std::max(lowest[page], item.rect.bottom() - pageHeight * qreal(page));
        }
    }
    ASSERT_GE(lowest.size(), 3u);
    const qreal pageEnd = sheet->topMargin() +
                          (sheet->paperHeight() - sheet->topMargin() - sheet->bottomMargin() - 30);
    const auto first = lowest.begin();
    const auto second = std::next(first);
    // Both pages' columns end where their space does, 9 points short; one row may stand lower.
    for (const auto& [page, bottom] : {*first, *second}) {
        EXPECT_GT(bottom, pageEnd - 9 - 9 - 9) << page;
        EXPECT_LE(bottom, pageEnd) << page;
    }
}

TEST_F(ReportCallSheetTest, HeaderVersionAndOnSiteNotesAroundTheStrips) {
    addStrips(1);
    addCallSheetNote(1, "Closed set today");
    const QString catering =
        fixture.add<OnSiteItem>([](OnSiteItem& row) { row.setTitle("Catering"); });
    addCallSheetNote(8, "Lunch at noon", catering);
    auto lunch = fixture.load<Note>(
        fixture.file().queryText("SELECT NoteUUID FROM tblNote WHERE Note = 'Lunch at noon'"));
    lunch->setFontName("Courier Prime");
    lunch->setFontSize(9);
    ASSERT_TRUE(lunch->save());
    const QString sheetUUID = fixture.add<CallSheet>([&](CallSheet& row) {
        row.setStripBoardDayUUID(dayUUID);
        row.setVersionNotes("Pink revision");
    });
    const ReportCallSheet sheet(fixture.production(), *fixture.load<StripBoardDay>(dayUUID),
                                newMasterReportSetting(), *fixture.load<CallSheet>(sheetUUID));
    const QStringList texts = sheet.layout().textsOnPage(0);
    const auto at = [&](const QString& text) { return texts.indexOf(text); };
    EXPECT_LT(at("DAY 1 of 4"), at("Closed set today"));
    EXPECT_LT(at("Closed set today"), at("Pink revision"));
    EXPECT_LT(at("Pink revision"), at("SCENE #"));
    EXPECT_LT(at("Total Pages:"), at("Catering:"));
    EXPECT_LT(at("Catering:"), at("Lunch at noon"));
    EXPECT_LT(at("Lunch at noon"), at("STAT"));
    // A note is printed in its own font at its own size; one without a font in the sheet's.
    const ReportItem* note = sheet.layout().findText("Lunch at noon");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->font.family(), "Courier Prime");
    EXPECT_DOUBLE_EQ(note->font.pointSizeF(), 9);
    EXPECT_NE(sheet.layout().findText("Closed set today")->font.family(), "Courier Prime");
}

TEST_F(ReportCallSheetTest, LocationDetailsOnceAndSignaturesAtTheFootOfPageOne) {
    addStrips(2);
    auto harbour = fixture.load<Location>(location);
    harbour->setParkingInstructions("Lot B");
    harbour->setDirections2("Second left");
    ASSERT_TRUE(harbour->save());
    const QString sheetUUID =
        fixture.add<CallSheet>([&](CallSheet& row) { row.setStripBoardDayUUID(dayUUID); });
    for (const char* name : {"Outi", "", "Pekka"}) {
        const QString person = fixture.addParticipant(name, "Approver");
        auto record = fixture.load<Participant>(person);
        record->setNameForSignature(name);
        record->setSignatureFontSize(12);
        ASSERT_TRUE(record->save());
        fixture.add<CallSheetApproval>([&](CallSheetApproval& approval) {
            approval.setCallSheetUUID(sheetUUID);
            approval.setParticipantUUID(person);
        });
    }
    const ReportCallSheet sheet(fixture.production(), *fixture.load<StripBoardDay>(dayUUID),
                                newMasterReportSetting(), *fixture.load<CallSheet>(sheetUUID));
    const QStringList texts = sheet.layout().textsOnPage(0);
    EXPECT_LT(texts.indexOf("Total Pages:"), texts.indexOf("ADDITIONAL LOCATION INFORMATION"));
    EXPECT_EQ(texts.count("Lot B"), 1);
    EXPECT_EQ(texts.count("Second left"), 1);
    EXPECT_TRUE(texts.contains("Parking:"));
    const ReportItem* first = sheet.layout().findText("Outi");
    const ReportItem* second = sheet.layout().findText("Pekka");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->rect.left(), 20);
    EXPECT_EQ(first->rect.top(), sheet.paperHeight() - 40);
    EXPECT_EQ(second->rect.left(), std::trunc(20 + first->rect.width() + 10));
}

// The first advance day shows the crew call this day announces for it; later days their own.
TEST_F(ReportCallSheetTest, AdvanceScheduleShowsTheNextDaysWithStripsAndTheirProjectedCalls) {
    addStrips(1);
    fixture.setSetting(TRNumberOfAdvanceDays, "2");
    const auto sheet = report(0);
    QStringList projected;
    QStringList texts;
    for (qint64 page = 0; page < sheet->pageCount(); ++page) {
        texts << sheet->layout().textsOnPage(page);
    }
    for (const QString& text : texts) {
        if (text.startsWith("Projected Crew Call ")) {
            projected << text.mid(20, 4);
        }
    }
    EXPECT_EQ(projected, (QStringList{"6:45", "9:00"}));
    EXPECT_EQ(texts.count("ADVANCE SCHEDULE"), 1);
    EXPECT_EQ(texts.count("Other"), 2);
    EXPECT_TRUE(inOrder(printed(*sheet, "advance"),
                        {"SHOOTING CALL", "SCENE #", "Total Pages:", "ADVANCE SCHEDULE",
                         "Projected Crew Call", "Other", "Projected Crew Call", "Other"}));
}

// With a second time column each crew column is headed by its two time heads, over the cells of
// the rows, the first one framed by a rule on each side; the head of the second time stands first
// when the column says so (-1).
TEST_F(ReportCallSheetTest, SecondTimeColumnHeadsStandOverTheirCells) {
    addStrips(1);
    addCameraCrewAndVan();
    for (const qint64 column : {qint64(1), qint64(-1)}) {
        auto day = fixture.load<StripBoardDay>(dayUUID);
        ASSERT_TRUE(day->setSecondTimeColumn(column));
        ASSERT_TRUE(day->setSecondTimeColumnTitle("Wrap"));
        ASSERT_TRUE(day->save());
        const auto sheet = report(0);
        const ReportItem* call = nullptr;
        const ReportItem* wrap = nullptr;
        for (const ReportItem* item : sheet->layout().itemsOnPage(1)) {
            if (item->kind == ReportItem::Kind::Text && item->text == "Call") {
                call = item;
            } else if (item->kind == ReportItem::Kind::Text && item->text == "Wrap") {
                wrap = item;
            }
        }
        ASSERT_TRUE(call && wrap) << column;
        const ReportItem* first = column == -1 ? wrap : call;
        const ReportItem* second = column == -1 ? call : wrap;
        EXPECT_DOUBLE_EQ(second->rect.left() - first->rect.left(), 25) << column;
        // The heads' rules start a few points above the heads' tops.
        const qreal top = first->rect.top();
        int rules = 0;
        for (const ReportItem* item : sheet->layout().itemsOnPage(1)) {
            if (item->kind == ReportItem::Kind::Line && item->line.dx() == 0 &&
                item->line.length() == 11 &&
                (item->line.x1() == first->rect.left() ||
                 item->line.x1() == second->rect.left() + 1) &&
                item->line.y1() >= top - 4 && item->line.y1() < top) {
                ++rules;
            }
        }
        EXPECT_EQ(rules, 2) << column;
    }
}

// A department marked to start a column heads the next crew column, however much room the one
// before has left; the first department heads the first column whatever it says.
TEST_F(ReportCallSheetTest, ADepartmentMarkedForANewColumnHeadsTheNextOne) {
    addStrips(1);
    const QString camera = fixture.addDepartment("Camera", 1);
    const QString sound = fixture.addDepartment("Sound", 2);
    for (const QString& key : {camera, sound}) {
        auto department = fixture.load<Department>(key);
        ASSERT_TRUE(department->setBackOfCallSheetColumn(1));
        ASSERT_TRUE(department->save());
    }
    addCrewBlock(camera, QString(), "Ilkka", {"Koski"});
    addCrewBlock(sound, QString(), "Sanna", {"Laine"});
    const auto sheet = report(0);
    const ReportItem* first = sheet->layout().findText("Camera (1)");
    const ReportItem* second = sheet->layout().findText("Sound (1)");
    ASSERT_TRUE(first && second);
    const qreal column = sheet->printableWidth() / 3.0;
    EXPECT_DOUBLE_EQ(first->rect.left(), sheet->leftMargin() + 2);
    EXPECT_DOUBLE_EQ(second->rect.left(), sheet->leftMargin() + column + 2);
    EXPECT_DOUBLE_EQ(second->rect.top(), first->rect.top());
}

// An additional-crew line prints in grey under its department's heading, which counts it: its
// wanted and booked quantities (bold when they differ), its title marked (AC) and its call, in
// the call cell with the rule a point left of it.
TEST_F(ReportCallSheetTest, AnAdditionalCrewLineStandsUnderItsDepartment) {
    addStrips(1);
    const QString grip = fixture.addDepartment("Grip", 1);
    const QString dolly =
        fixture.add<DepartmentParticipantTitle>([&](DepartmentParticipantTitle& row) {
            row.setDepartmentUUID(grip);
            row.setTitle("Dolly");
        });
    const QString block = fixture.add<ScheduledDepartment>([&](ScheduledDepartment& row) {
        row.setStripBoardDayUUID(dayUUID);
        row.setDepartmentUUID(grip);
    });
    fixture.add<ScheduledDepartmentAdditionalCrew>([&](ScheduledDepartmentAdditionalCrew& row) {
        row.setScheduledDepartmentUUID(block);
        row.setDepartmentParticipantTitleUUID(dolly);
        row.setQuantity(3);
        row.setMaximumQuantity(5);
        row.setCallSheetTimeType(2);
    });
    const auto sheet = report(0);
    const ReportLayout& layout = sheet->layout();
    ASSERT_NE(layout.findText("Grip (0) (3 AC)"), nullptr);
    const ReportItem* wanted = layout.findText("5/3");
    ASSERT_NE(wanted, nullptr);
    EXPECT_TRUE(wanted->font.bold());
    ASSERT_NE(layout.findText("Dolly (AC)"), nullptr);
    const ReportItem* call = nullptr;
    for (const ReportItem* item : layout.findTexts("7:30A")) {
        if (item->rect.top() > sheet->paperHeight()) {
            call = item;
        }
    }
    ASSERT_NE(call, nullptr);
    const auto rules = layout.itemsOnPage(1);
    EXPECT_TRUE(std::any_of(rules.begin(), rules.end(), [&](const ReportItem* item) {
        return item->kind == ReportItem::Kind::Line && item->line.dx() == 0 &&
               item->line.x1() == call->rect.left() && item->line.y1() == call->rect.top() - 1;
    }));
}

// The production's logo stands in the title block right of the centre box, above the weather
// rows; a logo wider than tall as wide as that room allows or, when that is too tall, as tall.
TEST_F(ReportCallSheetTest, TheLogoStandsInTheTitleBlockAboveTheWeather) {
    addStrips(1);
    const auto plain = report(0);
    const auto& plainItems = plain->layout().items();
    EXPECT_TRUE(std::none_of(plainItems.begin(), plainItems.end(), [](const ReportItem& item) {
        return item.kind == ReportItem::Kind::Image;
    }));
    QImage logo(400, 100, QImage::Format_RGB32);
    logo.fill(Qt::darkBlue);
    QByteArray png;
    QBuffer buffer(&png);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly) && logo.save(&buffer, "PNG"));
    const QString attachment =
        fixture.add<Attachment>([](Attachment& row) { row.setFileName("logo.png"); });
    ASSERT_TRUE(saveObjectFromData(*fixture.load<Attachment>(attachment), png));
    fixture.setSetting(QString::fromLatin1(TRCallSheetLogoAttachmentUUID), attachment);

    const auto sheet = report(0);
    const ReportItem* image = nullptr;
    for (const ReportItem& item : sheet->layout().items()) {
        if (item.kind == ReportItem::Kind::Image) {
            image = &item;
        }
    }
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->image.size(), QSize(400, 100));
    const ReportItem* weather = sheet->layout().findText("Weather:");
    const ReportItem* shooting = sheet->layout().findText("SHOOTING CALL");
    ASSERT_TRUE(weather && shooting);
    EXPECT_GT(image->rect.left(), shooting->rect.right());
    EXPECT_LT(image->rect.bottom(), weather->rect.top() - 4);
    EXPECT_DOUBLE_EQ(image->rect.top(), sheet->topMargin() + 4);
    EXPECT_NEAR(image->rect.width() / image->rect.height(), 4.0, 0.1);
    EXPECT_LE(image->rect.right(), sheet->paperWidth() - sheet->rightMargin());
    printed(*sheet, "logo");
}

// Every text of a full call sheet, read back from the PDF, stands clear of every other and of the
// rules: the crew call above "PRELIMINARY", the version note below the title block's rule, the
// weather, temperature and sun rows one under the other.
TEST_F(ReportCallSheetTest, NoTwoTextsOfAPrintedPageOverlap) {
    if (!hasPdfToText()) {
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    }
    addStrips(3);
    fixture.production().setSubtitle("The Pilot");
    fixture.production().setProductionCompanyLocationUUID(location);
    auto day = fixture.load<StripBoardDay>(dayUUID);
    EXPECT_TRUE(day->setWeatherNotes("Light rain in the afternoon"));
    day->setTemperatureHigh(14);
    day->setTemperatureLow(6);
    EXPECT_TRUE(day->setSunrise("06:41:00"));
    EXPECT_TRUE(day->setSunset("18:02:00"));
    EXPECT_TRUE(day->save());
    addCallSheetNote(1, "Closed set today");
    const QString stripUUID = fixture.file().queryText(
        "SELECT StripUUID FROM tblStripBoardDayStrip WHERE StripBoardDayUUID = ? ORDER BY "
        "SortOrder",
        {dayUUID});
    auto first = fixture.load<Strip>(stripUUID);
    first->setDescription("Maya finds the letter");
    ASSERT_TRUE(first->save());
    addMayaAndGuard(stripUUID);
    addCameraCrewAndVan();
    const QString sheetUUID = fixture.add<CallSheet>([&](CallSheet& row) {
        row.setStripBoardDayUUID(dayUUID);
        row.setCallSheetStatus(0);
        row.setVersionColor("255|255|204|255");
        row.setVersionNotes("V1 WHITE: changes to the morning's scenes");
    });
    const ReportCallSheet sheet(fixture.production(), *fixture.load<StripBoardDay>(dayUUID),
                                newMasterReportSetting(), *fixture.load<CallSheet>(sheetUUID));
    TempFolder folder;
    const auto pages = pdfPageWords(printInto(folder, sheet, "no-overlaps", 110));
    ASSERT_TRUE(pages.has_value());
    ASSERT_EQ(pages->size(), 2u);
    QStringList front;
    for (const PdfWord& word : pages->front()) {
        front << word.text;
    }
    // Labels wider than their cells in this font stay whole: "Temperature:", the head "TO SET".
    for (const char* word :
         {"PRELIMINARY", "7:30A", "SHOOTING", "Pilot", "WHITE:", "Closed",
          "Weather:", "Temperature:", "SET", "Sunrise:", "Eeva", "Quay", "letter"}) {
        EXPECT_TRUE(front.contains(word)) << word;
    }
    const QStringList overlaps = overlappingWords(*pages);
    EXPECT_TRUE(overlaps.isEmpty()) << overlaps.join('\n').toStdString();
    const QStringList struck = wordsStruckByRules(*pages, sheet.layout());
    EXPECT_TRUE(struck.isEmpty()) << struck.join('\n').toStdString();
}

// Every section of a day with many rows of each kind (cast, stand-ins, background beside special
// requirements, notes of every section, crew, transport) breaks onto later pages with no text
// printed over another or struck by a rule.
TEST_F(ReportCallSheetTest, ManyRowsInEverySectionPrintNoTextOverAnother) {
    if (!hasPdfToText()) {
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    }
    addStrips(12);
    const QStringList strips = [&] {
        QStringList keys;
        for (int place = 1; place <= 12; ++place) {
            keys << fixture.file().queryText(
                "SELECT StripUUID FROM tblStripBoardDayStrip WHERE StripBoardDayUUID = ? AND "
                "SortOrder = ?",
                {dayUUID, QString::number(place)});
        }
        return keys;
    }();
    for (int index = 0; index < 30; ++index) {
        const QString actor = fixture.add<Actor>([&](Actor& row) {
            row.setFirstName(QStringLiteral("Actor%1").arg(index));
            row.setLastName("Lind");
            row.setCallSheetNameType(1);
        });
        const QString character = fixture.add<Character>([&](Character& row) {
            row.setCharacterNumber(QString::number(index + 1));
            row.setCharacterName(QStringLiteral("ROLE %1").arg(index + 1));
            row.setActorUUID(actor);
        });
        fixture.add<StripCharacter>([&](StripCharacter& link) {
            link.setStripUUID(strips[index % strips.size()]);
            link.setCharacterUUID(character);
        });
        const QString call = fixture.add<ScheduledActor>([&](ScheduledActor& row) {
            row.setStripBoardDayUUID(dayUUID);
            row.setActorUUID(actor);
            row.setShootDayActorType(1);
            EXPECT_TRUE(row.setHairMakeupTime("06:00:00"));
            EXPECT_TRUE(row.setReadyTime("07:00:00"));
            row.setNotes("Fitting after lunch");
        });
        if (index % 3 == 0) {
            fixture.add<ScheduledExtraTime>([&](ScheduledExtraTime& time) {
                time.setScheduledExtraUUID(call);
                time.setSpecialtyType(1);
                EXPECT_TRUE(time.setReadyTime(index % 2 ? "07:00:00" : "07:30:00"));
            });
        }
    }
    const QString effects = fixture.addDepartment("Special Effects", 1);
    fixture.add<ScheduledDepartment>([&](ScheduledDepartment& block) {
        block.setStripBoardDayUUID(dayUUID);
        block.setDepartmentUUID(effects);
    });
    for (int index = 0; index < strips.size(); ++index) {
        const QString section = fixture.addStripDepartment(strips[index], effects);
        for (int effect = 0; effect < 1 + index % 6; ++effect) {
            const QString element = fixture.add<Element>([&](Element& row) {
                row.setTitle(QStringLiteral("Smoke machine %1-%2").arg(index).arg(effect));
            });
            fixture.add<StripDepartmentElement>([&](StripDepartmentElement& row) {
                row.setStripDepartmentUUID(section);
                row.setElementUUID(element);
                row.setIncludeOnCallSheetFlag(1);
            });
        }
        const QString extra =
            addBackground(QStringLiteral("Villagers %1").arg(index), strips[index], 12);
        fixture.add<ScheduledExtraTime>([&](ScheduledExtraTime& time) {
            time.setScheduledExtraUUID(extra);
            time.setQuantity(12);
            EXPECT_TRUE(time.setReadyTime("07:00:00"));
        });
    }
    for (qint64 type = 1; type <= 10; ++type) {
        for (int note = 0; note < 3; ++note) {
            addCallSheetNote(type, QStringLiteral("Note %1 of section %2: bring rain gear, the "
                                                  "unit moves at noon to the harbour")
                                       .arg(note)
                                       .arg(type));
        }
    }
    QStringList names;
    for (int index = 0; index < 40; ++index) {
        names << QStringLiteral("Member%1").arg(index);
    }
    addCrewBlock(fixture.addDepartment("Camera", 2), QString(), "Ilkka", names);
    addCrewBlock(fixture.addDepartment("Grip", 3), QString(), "Aino", names.mid(0, 20));
    for (int index = 0; index < 15; ++index) {
        fixture.add<ScheduledTransportation>([&](ScheduledTransportation& row) {
            row.setStripBoardDayUUID(dayUUID);
            EXPECT_TRUE(row.setTime("06:00:00"));
            row.setDescription(QStringLiteral("Van %1 from the hotel").arg(index));
        });
    }
    const auto sheet = report(0);
    EXPECT_GE(sheet->pageCount(), 3);
    EXPECT_TRUE(inOrder(printed(*sheet, "many-rows"),
                        {"CAST", "STAND-INS #", "BACKGROUND", "TOTALS:", "TRANSPORTATION"}));
}

}  // namespace
}  // namespace tarvo::test
