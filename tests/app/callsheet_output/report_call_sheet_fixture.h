// What the printed call sheet's tests share: a day of board A at 07:30 with three later days, a
// location, rows of each section added through the record classes, and the sheet printed to PDF,
// read back and checked for texts over one another or struck through by rules (its pages
// rendered to PNG in the build folder for a person to look at).

#pragma once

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

QString run(const QString& program, const QStringList& arguments);

// Prints the report into the folder; its pages go to PNG under the build folder.
QString printInto(const TempFolder& folder, const ReportCallSheet& report, const QString& name,
                  int resolution = 60);

// "page N: 'word' [box] under the rule (x1,y1)-(x2,y2)" for each word read back from the PDF that
// a rule of the layout runs through (more than `depth`, a hair, inside its box).
QStringList wordsStruckByRules(const std::vector<PdfPageWords>& pages, const ReportLayout& layout,
                               qreal depth = 0.05);

// The PDF's text; with pdftotext there, every page also passes the check that no text stands
// over another text or is struck through by a rule.
QString printed(const ReportCallSheet& report, const QString& name);

// The ink of a text item's glyphs on its page: the union of their outlines' bounds.
QRectF inkOf(const ReportItem& item);
// The ink the text would have laid out in the box in the font.
QRectF inkOf(const QString& text, const QRectF& box, const QFont& font,
             Qt::Alignment alignment = Qt::AlignLeft);

// Whether the parts stand in the text one after another (a failure names the first missing).
bool inOrder(const QString& text, const QStringList& parts);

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
        auto day = fixture.load<kestrin::StripBoardDay>(dayUUID);
        EXPECT_TRUE(day->setNextDayCrewCallTime("06:45:00"));
        EXPECT_TRUE(day->save());
        location = fixture.add<kestrin::Location>([](kestrin::Location& row) {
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
        const QString note =
            fixture.add<kestrin::Note>([&](kestrin::Note& row) { row.setNote(text); });
        fixture.add<kestrin::CallSheetNote>([&](kestrin::CallSheetNote& row) {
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
        const QString actor = fixture.add<kestrin::Actor>([](kestrin::Actor& row) {
            row.setFirstName("Eeva");
            row.setLastName("Lind");
            row.setCallSheetNameType(1);
        });
        for (const auto& [number, name, player] :
             {std::tuple{"1", "MAYA", actor}, std::tuple{"2", "GUARD", QString()}}) {
            const QString character = fixture.add<kestrin::Character>([&](kestrin::Character& row) {
                row.setCharacterNumber(number);
                row.setCharacterName(name);
                row.setActorUUID(player);
            });
            fixture.add<kestrin::StripCharacter>([&](kestrin::StripCharacter& link) {
                link.setStripUUID(stripUUID);
                link.setCharacterUUID(character);
            });
        }
        fixture.add<kestrin::ScheduledActor>([&](kestrin::ScheduledActor& call) {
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
        const QString block =
            fixture.add<kestrin::ScheduledDepartment>([&](kestrin::ScheduledDepartment& row) {
                row.setStripBoardDayUUID(dayUUID);
                row.setDepartmentUUID(department);
            });
        QString call;
        for (const QString& lastName : lastNames) {
            const QString person = fixture.addParticipant(firstName, lastName);
            call =
                fixture.add<kestrin::ScheduledParticipant>([&](kestrin::ScheduledParticipant& row) {
                    row.setStripBoardDayUUID(dayUUID);
                    row.setParticipantUUID(person);
                    row.setCallSheetTimeType(2);
                    row.setCallSheetTimePlusMinus(-30);
                });
            fixture.add<kestrin::ScheduledDepartmentParticipant>(
                [&](kestrin::ScheduledDepartmentParticipant& row) {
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
        const QString type =
            fixture.add<kestrin::ExtraType>([&](kestrin::ExtraType& row) { row.setTitle(title); });
        fixture.add<kestrin::StripExtra>([&](kestrin::StripExtra& need) {
            need.setStripUUID(stripUUID);
            need.setExtraTypeUUID(type);
            need.setQuantityRequired(quantity);
        });
        return fixture.add<kestrin::ScheduledExtra>([&](kestrin::ScheduledExtra& row) {
            row.setStripBoardDayUUID(dayUUID);
            row.setExtraTypeUUID(type);
        });
    }

    // Ilkka Koski of Camera and a van at six; the crew call's key.
    QString addCameraCrewAndVan() {
        const QString call =
            addCrewBlock(fixture.addDepartment("Camera", 1), QString(), "Ilkka", {"Koski"});
        fixture.add<kestrin::ScheduledTransportation>([&](kestrin::ScheduledTransportation& row) {
            row.setStripBoardDayUUID(dayUUID);
            EXPECT_TRUE(row.setTime("06:00:00"));
            row.setDescription("Van from the hotel");
        });
        return call;
    }

    std::unique_ptr<ReportCallSheet> report(
        qint64 status, const CallSheetPieceOptions& options = CallSheetPieceOptions()) {
        const QString sheet = fixture.add<kestrin::CallSheet>([&](kestrin::CallSheet& row) {
            row.setStripBoardDayUUID(dayUUID);
            row.setCallSheetStatus(status);
            row.setVersionColor("255|255|204|255");
        });
        return std::make_unique<ReportCallSheet>(
            fixture.production(), *fixture.load<kestrin::StripBoardDay>(dayUUID),
            kestrin::newMasterReportSetting(), *fixture.load<kestrin::CallSheet>(sheet), options);
    }

    // The sheet's front alone, for half-page sides (on one or both halves) or not, on letter paper
    // of the margins.
    std::unique_ptr<ReportCallSheet> frontReport(const QMarginsF& margins, bool forSides,
                                                 bool bothSides = false) {
        CallSheetPieceOptions options;
        options.includeBackPage = false;
        options.includeAdvanceSchedule = false;
        options.forSides = forSides;
        options.bothSides = bothSides;
        options.paper = QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, margins,
                                    QPageLayout::Point);
        return report(0, options);
    }

    // The production's call-sheet logo: a PNG of the image, attached.
    void setLogo(const QImage& logo) {
        QByteArray png;
        QBuffer buffer(&png);
        ASSERT_TRUE(buffer.open(QIODevice::WriteOnly) && logo.save(&buffer, "PNG"));
        const QString attachment = fixture.add<kestrin::Attachment>(
            [](kestrin::Attachment& row) { row.setFileName("logo.png"); });
        ASSERT_TRUE(
            kestrin::saveObjectFromData(*fixture.load<kestrin::Attachment>(attachment), png));
        fixture.setSetting(QString::fromLatin1(kestrin::TRCallSheetLogoAttachmentUUID), attachment);
    }

    CallSheetOutputFixture fixture;
    QString dayUUID;
    QString location;
};

}  // namespace tarvo::test
