// The printed call sheet's title block, production office and strips table on known pages: read
// from the layout and from the PDF (rendered to PNG in the build folder for a person to look at).

#include "app/callsheet_output/report_call_sheet.h"
#include "app/reports/report_printer.h"
#include "app/shell/dialogs/report_page_settings.h"
#include "call_sheet_output_fixture.h"
#include "kestrin/records/actor.h"
#include "kestrin/records/call_sheet.h"
#include "kestrin/records/call_sheet_approval.h"
#include "kestrin/records/call_sheet_crew_color_code.h"
#include "kestrin/records/call_sheet_note.h"
#include "kestrin/records/character.h"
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
#include "kestrin/records/scheduled_department_participant.h"
#include "kestrin/records/scheduled_extra.h"
#include "kestrin/records/scheduled_extra_time.h"
#include "kestrin/records/scheduled_participant.h"
#include "kestrin/records/scheduled_transportation.h"
#include "kestrin/records/strip_character.h"
#include "kestrin/records/strip_department_element.h"
#include "kestrin/records/strip_extra.h"
#include "kestrin/settings/master_report_settings.h"
#include "kestrin/settings/production_setting_keys.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <cmath>

namespace tarvo::test {
namespace {

using namespace kestrin;

QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The PDF's text; its pages go to PNG under the build folder.
QString printed(const ReportCallSheet& report, const QString& name) {
    TempFolder folder;
    const QString path = folder.filePath(name + ".pdf");
    EXPECT_TRUE(ReportPrinter::printToFile(report, path));
    const QString pngFolder = QStringLiteral(TARVO_BUILD_DIR "/callsheet-pages/") + name;
    QDir(pngFolder).removeRecursively();
    QDir().mkpath(pngFolder);
    run("pdftoppm", {"-png", "-r", "60", path, pngFolder + "/page"});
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
    const auto sheet = report(0);
    const QStringList texts = sheet->layout().textsOnPage(0);
    EXPECT_TRUE(texts.contains("Eeva Lind"));
    EXPECT_TRUE(texts.contains("MAYA"));
    EXPECT_TRUE(texts.contains("GUARD (not cast)"));
    const ReportItem* makeup = sheet->layout().findText("6:00A");
    ASSERT_NE(makeup, nullptr);
    EXPECT_EQ(makeup->color, QColor(Qt::red));
    EXPECT_EQ(sheet->layout().findText("7:00A")->color, QColor(Qt::black));
    const QString text = printed(*sheet, "cast");
    EXPECT_TRUE(inOrder(text, {"Total Pages:", "STAT", "PART OF", "READY"}));
    EXPECT_TRUE(text.contains("Eeva Lind"));
    EXPECT_TRUE(text.contains("GUARD (not cast)"));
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
        const QString type = fixture.add<ExtraType>(
            [&](ExtraType& row) { row.setTitle(QStringLiteral("Type %1").arg(index)); });
        fixture.add<StripExtra>([&](StripExtra& need) {
            need.setStripUUID(stripUUID);
            need.setExtraTypeUUID(type);
            need.setQuantityRequired(index + 1);
        });
        fixture.add<ScheduledExtra>([&](ScheduledExtra& extra) {
            extra.setStripBoardDayUUID(dayUUID);
            extra.setExtraTypeUUID(type);
        });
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

TEST_F(ReportCallSheetTest, BackPageWithCrewTransportationHospitalAndColourLegend) {
    addStrips(1);
    auto harbour = fixture.load<Location>(location);
    harbour->setNearestHospitalName("TYKS");
    harbour->setNearestHospital("Kiinamyllynkatu 4");
    ASSERT_TRUE(harbour->save());
    const QString camera = fixture.addDepartment("Camera", 1);
    const QString block = fixture.add<ScheduledDepartment>([&](ScheduledDepartment& row) {
        row.setStripBoardDayUUID(dayUUID);
        row.setDepartmentUUID(camera);
    });
    const QString person = fixture.addParticipant("Ilkka", "Koski");
    const QString call = fixture.add<ScheduledParticipant>([&](ScheduledParticipant& row) {
        row.setStripBoardDayUUID(dayUUID);
        row.setParticipantUUID(person);
        row.setCallSheetTimeType(2);
        row.setCallSheetTimePlusMinus(-30);
    });
    fixture.add<ScheduledDepartmentParticipant>([&](ScheduledDepartmentParticipant& row) {
        row.setScheduledDepartmentUUID(block);
        row.setScheduledParticipantUUID(call);
    });
    fixture.add<ScheduledTransportation>([&](ScheduledTransportation& row) {
        row.setStripBoardDayUUID(dayUUID);
        EXPECT_TRUE(row.setTime("06:00:00"));
        row.setDescription("Van from the hotel");
    });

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
    EXPECT_TRUE(inOrder(printed(*sheet, "whole"),
                        {"PRELIMINARY", "SHOOTING CALL", "DAY 1 of 4", "SCENE #",
                         "Total Pages:", "CAST", "ADVANCE SCHEDULE", "CREW CALL: 7:30A",
                         "TRANSPORTATION", "HOSPITAL", "Crew Color Legend"}));
}

// A department with a substitute phrase prints it turned down its block in place of its members'
// call times; the other departments keep theirs.
TEST_F(ReportCallSheetTest, SubstitutePhraseRunsDownItsDepartmentInPlaceOfCallTimes) {
    addStrips(1);
    const auto addCrew = [&](const QString& department, const QString& title,
                             const QString& lastName) {
        const QString block = fixture.add<ScheduledDepartment>([&](ScheduledDepartment& row) {
            row.setStripBoardDayUUID(dayUUID);
            row.setDepartmentUUID(department);
        });
        const QString titleUUID =
            fixture.add<DepartmentParticipantTitle>([&](DepartmentParticipantTitle& row) {
                row.setDepartmentUUID(department);
                row.setTitle(title);
            });
        const QString person = fixture.addParticipant("Aino", lastName);
        const QString call = fixture.add<ScheduledParticipant>([&](ScheduledParticipant& row) {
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
    };
    const QString camera = fixture.addDepartment("Camera", 1);
    const QString grip = fixture.addDepartment("Grip", 2);
    auto gripRecord = fixture.load<Department>(grip);
    gripRecord->setCallSheetSubstitutePhrase("AS NEEDED");
    ASSERT_TRUE(gripRecord->save());
    addCrew(camera, "Operator", "Koski");
    addCrew(grip, "Key Grip", "Virta");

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
    const ReportItem* heading = sheet->layout().findText("Grip (1)");
    ASSERT_NE(heading, nullptr);
    EXPECT_GE(bounds.center().y(), heading->rect.top());
    EXPECT_GT(bounds.center().x(), heading->rect.left() + heading->rect.width() / 2);

    const QString text = printed(*sheet, "substitute-phrase");
    EXPECT_EQ(text.count("AS NEEDED"), 1);
    EXPECT_EQ(text.count("7:00A"), 1);
    EXPECT_TRUE(text.contains("Aino Virta"));
}

TEST_F(ReportCallSheetTest, HeaderVersionAndOnSiteNotesAroundTheStrips) {
    addStrips(1);
    const auto callSheetNote = [&](qint64 type, const QString& text, const QString& entity) {
        const QString note = fixture.add<Note>([&](Note& row) { row.setNote(text); });
        fixture.add<CallSheetNote>([&](CallSheetNote& row) {
            row.setStripBoardDayUUID(dayUUID);
            row.setCallSheetNoteType(type);
            row.setNoteUUID(note);
            row.setEntityUUID(entity);
            row.setIncludeOnCallSheetFlag(1);
        });
    };
    callSheetNote(1, "Closed set today", QString());
    const QString catering =
        fixture.add<OnSiteItem>([](OnSiteItem& row) { row.setTitle("Catering"); });
    callSheetNote(8, "Lunch at noon", catering);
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

}  // namespace
}  // namespace tarvo::test
