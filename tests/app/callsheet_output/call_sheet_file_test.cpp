// The companion app's call-sheet file written for a small production: its bytes, its 35 sections
// in order as an XML reader sees them in a wrapper root, and the values the app depends on.

#include "app/callsheet_output/call_sheet_file_writer.h"
#include "app/callsheet_output/call_sheet_xml_stream.h"
#include "call_sheet_output_fixture.h"
#include "kestrin/records/actor.h"
#include "kestrin/records/attachment.h"
#include "kestrin/records/call_sheet.h"
#include "kestrin/records/call_sheet_attachment.h"
#include "kestrin/records/character.h"
#include "kestrin/records/department.h"
#include "kestrin/records/element.h"
#include "kestrin/records/element_link.h"
#include "kestrin/records/extra_type.h"
#include "kestrin/records/location.h"
#include "kestrin/records/scheduled_actor.h"
#include "kestrin/records/scheduled_department.h"
#include "kestrin/records/scheduled_department_participant.h"
#include "kestrin/records/scheduled_extra.h"
#include "kestrin/records/scheduled_extra_time.h"
#include "kestrin/records/scheduled_participant.h"
#include "kestrin/records/strip_character.h"
#include "kestrin/records/strip_department_element.h"
#include "kestrin/records/strip_extra.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QLocale>
#include <QXmlStreamReader>

namespace tarvo::test {
namespace {

using namespace kestrin;

// Compared as a whole list, so a missing, extra or moved section fails the test. Sections without
// content stay in it, because the file writes them as empty elements.
const QStringList kTopLevel = {"productiontitle",
                               "productionsubtitle",
                               "callsheetdate",
                               "crewcall",
                               "status",
                               "shootingcall",
                               "nextdaycall",
                               "callsheetday",
                               "secondtimecolumn",
                               "secondtimecolumntitle",
                               "productioncompany",
                               "productionoffice",
                               "headerparticipants",
                               "footerparticipants",
                               "weather",
                               "headernotespageone",
                               "headernotespagetwo",
                               "footernotespageone",
                               "footernotespagetwo",
                               "transportationnotes",
                               "stripstoday",
                               "locationsinformation",
                               "nearesthospitals",
                               "onsiteitems",
                               "castnotes",
                               "cast",
                               "extrasnotes",
                               "standins",
                               "photodoubles",
                               "background",
                               "elements",
                               "advancedschedule",
                               "coversets",
                               "callsheetcrew",
                               "attachments"};

// One shoot day (day 3 of the board, the first with strips): a scene strip of 11 eighths at a
// location with a hospital, a banner and a non-scene strip; one actor with a stand-in; a
// special-effects breakdown with linked elements; a camera crew member on crew call less 30; an
// attachment for every department.
class CallSheetFileTest : public ::testing::Test {
protected:
    CallSheetFileTest() {
        // The default locale belongs to the whole process. m_locale is a member, so it has
        // captured the earlier default before this body runs, and the destructor puts that back.
        // Without a fixed locale the expected dates and times could depend on the machine.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // The title holds an ampersand and both angle brackets, so one field shows the escaping in
        // the raw bytes and its reversal in the reader.
        fixture.production().setTitle("A & B <1>");
        // The first time is the crew call, 7:30A in the file, and the second the shooting call,
        // 8:00A. The day sits at 3 on the board but is the only one with strips, hence "DAY 1 of
        // 1".
        dayUUID = fixture.addShootDay(3, "07:30:00", "08:00:00");
        locationUUID = fixture.add<Location>([](Location& location) {
            location.setLocationName("Harbour");
            location.setAddress1("1 Quay");
            location.setCity("Turku");
            location.setParkingInstructions("Lot B");
            // The hospital's name and its text are separate fields. Both appear under the
            // location, but the nearesthospitals section takes only the second.
            location.setNearestHospitalName("TYKS");
            location.setNearestHospital("Kiinamyllynkatu 4");
        });
        sceneStrip = fixture.addStrip("Scene 1");
        // Eleven eighths are one whole page of 8 and 3 left over, written as "1 3/8".
        sceneStrip->setStripEighths(11);
        sceneStrip->setLocationUUID(locationUUID);
        EXPECT_TRUE(sceneStrip->save());
        // The 2 makes this a banner, whose strip data is a text and three colours in place of
        // scene details. A strip added without the argument is written as type 1.
        const auto banner = fixture.addStrip("LUNCH", 2);
        // Only red and alpha are set, so the background 255|0|0|255 shows that red comes first and
        // alpha last. The text and border colours are left unset and come out as four zeros.
        banner->setStripColorRed(255);
        banner->setStripColorAlpha(255);
        EXPECT_TRUE(banner->save());
        // Type 3 has a scheduled time in place of pages and cast; with none set it reads "Not
        // Scheduled".
        const auto travel = fixture.addStrip("Travel", 3);
        // All three go on the same day, and the positions give the order in which stripstoday
        // lists them.
        fixture.place(sceneStrip->key(), dayUUID, 1);
        fixture.place(banner->key(), dayUUID, 2);
        fixture.place(travel->key(), dayUUID, 3);

        const QString actorUUID = fixture.add<Actor>([](Actor& actor) {
            actor.setFirstName("Eeva");
            actor.setLastName("Lind");
            actor.setCallSheetNameType(1);
        });
        const QString characterUUID = fixture.add<Character>([&](Character& character) {
            character.setCharacterNumber("1");
            character.setCharacterName("MAYA");
            character.setActorUUID(actorUUID);
        });
        fixture.add<StripCharacter>([&](StripCharacter& link) {
            link.setStripUUID(sceneStrip->key());
            link.setCharacterUUID(characterUUID);
        });
        const QString scheduledActorUUID = fixture.add<ScheduledActor>([&](ScheduledActor& call) {
            call.setStripBoardDayUUID(dayUUID);
            call.setActorUUID(actorUUID);
            call.setShootDayActorType(1);
            EXPECT_TRUE(call.setReadyTime("07:15:00"));
        });
        fixture.add<ScheduledExtraTime>([&](ScheduledExtraTime& time) {
            time.setScheduledExtraUUID(scheduledActorUUID);
            time.setSpecialtyType(1);
            EXPECT_TRUE(time.setReadyTime("07:00:00"));
            // Both spans are counted back from the ready time: 7:00 less 30 minutes is the report
            // time, 6:30A, and 15 more gives the leave time, 6:15A.
            time.setReportPickupMinutes(30);
            time.setLeaveMinutes(15);
        });

        const QString effects = fixture.addDepartment("Special Effects", 2);
        // Breakdown elements hang on this section, which joins one strip to one department, and
        // not on the strip itself.
        const QString section = fixture.addStripDepartment(sceneStrip->key(), effects);
        auto element = [&](const QString& title) {
            return fixture.add<Element>([&](Element& row) { row.setTitle(title); });
        };
        const QString smoke = element("Smoke machine");
        const QString hose = element("Hose");
        const QString fan = element("Fan");
        const QString wind = element("Wind");
        // The links are added with Hose before Fan, while the file lists Fan first, so linked
        // elements are put in title order after the one they hang on.
        for (const QString& linked : {hose, fan}) {
            fixture.add<ElementLink>([&](ElementLink& link) {
                link.setLinkedFromElementUUID(smoke);
                link.setLinkedElementUUID(linked);
            });
        }
        // Wind is added before Smoke machine but listed last, so the order of adding does not
        // show. The notes of Smoke machine follow its linked elements: "Smoke machine,Fan,Hose(two
        // units),Wind".
        for (const auto& [elementUUID, notes] :
             {std::pair{wind, QString()}, std::pair{smoke, QString("two units")}}) {
            fixture.add<StripDepartmentElement>([&](StripDepartmentElement& row) {
                row.setStripDepartmentUUID(section);
                row.setElementUUID(elementUUID);
                row.setNotes(notes);
                row.setIncludeOnCallSheetFlag(1);
            });
        }
        // This block has no people in it, and the expected file names only Camera under
        // callsheetcrew. Special Effects appears there only in the elements section.
        fixture.add<ScheduledDepartment>([&](ScheduledDepartment& block) {
            block.setStripBoardDayUUID(dayUUID);
            block.setDepartmentUUID(effects);
        });

        const QString camera = fixture.addDepartment("Camera", 1);
        const QString cameraBlock =
            fixture.add<ScheduledDepartment>([&](ScheduledDepartment& block) {
                block.setStripBoardDayUUID(dayUUID);
                block.setDepartmentUUID(camera);
            });
        const QString person = fixture.addParticipant("Ilkka", "Koski");
        const QString call = fixture.add<ScheduledParticipant>([&](ScheduledParticipant& row) {
            row.setStripBoardDayUUID(dayUUID);
            row.setParticipantUUID(person);
            // Type 2 is relative to the day's crew call, and the minutes may be negative: 7:30
            // less 30 gives 7:00A.
            row.setCallSheetTimeType(2);
            row.setCallSheetTimePlusMinus(-30);
        });
        // Being called on the day and belonging to a department's block are separate rows; this
        // one joins them. No job title is set, so the title element of the crew member is empty.
        fixture.add<ScheduledDepartmentParticipant>([&](ScheduledDepartmentParticipant& row) {
            row.setScheduledDepartmentUUID(cameraBlock);
            row.setScheduledParticipantUUID(call);
        });

        attachmentUUID = fixture.add<Attachment>([](Attachment& attachment) {
            attachment.setDescription("Map");
            // The file shows only "harbour.pdf", so the folder part with its backslashes has to be
            // cut off.
            attachment.setFileName("C:\\maps\\harbour.pdf");
        });
        // No department is set on the link, which is why departmentuuid is empty in the expected
        // bytes.
        fixture.add<CallSheetAttachment>([&](CallSheetAttachment& link) {
            link.setStripBoardDayUUID(dayUUID);
            link.setAttachmentUUID(attachmentUUID);
            link.setOwnerUUID("owner-1");
        });
        // No status is given, and the file then reads PRELIMINARY.
        callSheetUUID = fixture.add<CallSheet>([&](CallSheet& sheet) {
            sheet.setStripBoardDayUUID(dayUUID);
            sheet.setVersion("A");
        });
    }
    // Puts the earlier default back even when a test fails, so that later tests in the process do
    // not run under the US locale.
    ~CallSheetFileTest() override { QLocale::setDefault(m_locale); }

    // Writes the fixture's call sheet and returns the raw bytes undecoded, because the exact-bytes
    // test has to see a byte order mark if there is one. If writing fails, the writer's own error
    // text is shown.
    QByteArray written() {
        const QString path = folder.filePath("callsheet");
        CallSheetFileWriter writer(fixture.production(), *fixture.load<CallSheet>(callSheetUUID));
        EXPECT_TRUE(writer.write(path)) << writer.errorString().toStdString();
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    QLocale m_locale;  // the default before the test
    CallSheetOutputFixture fixture;
    TempFolder folder;
    QString dayUUID;
    QString locationUUID;
    QString attachmentUUID;
    QString callSheetUUID;
    kestrin::StripPtr sceneStrip;
};

// Returns the text of the first element at the path, so where strips or crew members repeat, only
// the first is seen. Text of child elements is included, so a section holding only empty elements
// gives an empty string.
QString textOf(const QByteArray& bytes, const QString& path) {
    // The sections stand side by side with no root, so the reader needs one wrapped around them.
    QXmlStreamReader reader("<root>" + bytes + "</root>");
    QStringList where;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            where << reader.name().toString();
            if (where.join('/') == "root/" + path) {
                // Returning here means the stack of names need not be put right, although the read
                // has passed the end tag.
                return reader.readElementText(QXmlStreamReader::IncludeChildElements);
            }
        } else if (reader.isEndElement()) {
            where.removeLast();
        }
    }
    // A text of its own keeps an absent element apart from an empty one; with an empty string
    // here, checks that expect "" would pass for an element never written.
    return "(missing)";
}

TEST_F(CallSheetFileTest, ReadsAsThirtyFiveSectionsInOrderInAWrapperRoot) {
    const QByteArray bytes = written();
    QXmlStreamReader reader("<root>" + bytes + "</root>");
    QStringList topLevel;
    int depth = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            // Depth 1 is the wrapper root, so depth 2 is a section of the file. Deeper elements
            // are counted but not collected, since names such as strip and title recur inside
            // sections.
            if (++depth == 2) {
                topLevel << reader.name().toString();
            }
        } else if (reader.isEndElement()) {
            --depth;
        }
    }
    // The loop also ends when the reader meets malformed XML, and the names gathered up to then
    // could mislead, so the error is checked before the list.
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    EXPECT_EQ(topLevel, kTopLevel);

    // The reader has turned the entities back, so this is the title as it was set.
    EXPECT_EQ(textOf(bytes, "productiontitle"), "A & B <1>");
    EXPECT_EQ(textOf(bytes, "status"), "PRELIMINARY");
    EXPECT_EQ(textOf(bytes, "callsheetday"), "DAY 1 of 1");
    EXPECT_EQ(textOf(bytes, "callsheetdate"), "Wed - 3/5/25");
    EXPECT_EQ(textOf(bytes, "stripstoday/strip/stripdata/pages"), "1 3/8");
    // One string covers three rules: title order, linked elements directly after their source, and
    // the notes in brackets at the end of that group.
    EXPECT_EQ(textOf(bytes, "elements/element/strips/strip/stripelements"),
              "Smoke machine,Fan,Hose(two units),Wind");
    EXPECT_EQ(textOf(bytes, "standins/standin/characterNumber"), "1");
    EXPECT_EQ(textOf(bytes, "standins/standin/leavetime"), "6:15A");
    EXPECT_EQ(textOf(bytes, "standins/standin/reporttime"), "6:30A");
    EXPECT_EQ(textOf(bytes, "standins/standin/readytime"), "7:00A");
    // This is the only crew member in the file, called 30 minutes before the 7:30 crew call.
    EXPECT_EQ(textOf(bytes, "callsheetcrew/department/crew/crewmember/calltime"), "7:00A");
    EXPECT_EQ(textOf(bytes, "attachments/attachment/originalfilename"), "harbour.pdf");
}

// Compares everything written for the day, so any change to a tag, a format or an order shows here
// even when the checks by path still pass.
TEST_F(CallSheetFileTest, IsTheExactBytesOfTheDay) {
    const QByteArray bytes = written();
    // The file has to begin directly with its first tag, without a UTF-8 byte order mark.
    ASSERT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
    QString expected = QStringLiteral(
        "<productiontitle>A &amp; B &lt;1&gt;</productiontitle><productionsubtitle>"
        "</productionsubtitle><callsheetdate>Wed - 3/5/25</callsheetdate><crewcall>7:30A"
        "</crewcall><status>PRELIMINARY</status><shootingcall>8:00A</shootingcall><nextdaycall>"
        "</nextdaycall><callsheetday>DAY 1 of 1</callsheetday><secondtimecolumn>0"
        "</secondtimecolumn><secondtimecolumntitle></secondtimecolumntitle><productioncompany>"
        "</productioncompany><productionoffice></productionoffice><headerparticipants>"
        "</headerparticipants><footerparticipants></footerparticipants><weather><weathernotes>"
        "</weathernotes><hightemperature>0</hightemperature><lowtemperature>0</lowtemperature>"
        "<sunrise></sunrise><sunset></sunset></weather><headernotespageone></headernotespageone>"
        "<headernotespagetwo></headernotespagetwo><footernotespageone></footernotespageone>"
        "<footernotespagetwo></footernotespagetwo><transportationnotes></transportationnotes>"
        "<stripstoday><strip><striptype>1</striptype><stripdata><title>Scene 1</title>"
        "<sceneheading></sceneheading><continuityday></continuityday><stripcast>1</stripcast>"
        "<pages>1 3/8</pages><locationname>Harbour</locationname><locationaddress>1 Quay, Turku"
        "</locationaddress><stripdescription></stripdescription></stripdata></strip><strip>"
        "<striptype>2</striptype><stripdata><bannertext>LUNCH</bannertext><backgroundcolor>"
        "255|0|0|255</backgroundcolor><textcolor>0|0|0|0</textcolor><bordercolor>0|0|0|0"
        "</bordercolor></stripdata></strip><strip><striptype>3</striptype><stripdata><title>"
        "Travel</title><scheduledtime>Not Scheduled</scheduledtime><locationname></locationname>"
        "<locationaddress></locationaddress><stripdescription></stripdescription></stripdata>"
        "</strip></stripstoday><locationsinformation><location><locationname>Harbour"
        "</locationname><address1>1 Quay</address1><address2></address2><address3></address3>"
        "<city>Turku</city><state></state><postalcode></postalcode><phone></phone><fax></fax>"
        "<description></description><parkinginstructions>Lot B</parkinginstructions>"
        "<parkingaddress></parkingaddress><navigationlocation></navigationlocation>"
        "<directionsone></directionsone><directionstwo></directionstwo><directionsthree>"
        "</directionsthree><directionsfour></directionsfour><nearestsubwaybusstop>"
        "</nearestsubwaybusstop><nearesthospitalname>TYKS</nearesthospitalname><nearesthospital>"
        "Kiinamyllynkatu 4</nearesthospital><setting></setting><transportation></transportation>"
        "</location></locationsinformation><nearesthospitals>Kiinamyllynkatu 4</nearesthospitals>"
        "<onsiteitems></onsiteitems><castnotes></castnotes><cast><character><characternumber>1"
        "</characternumber><actorname>Eeva Lind</actorname><tarvosystemuseruuid>"
        "</tarvosystemuseruuid><dood>SWF</dood><partof>MAYA</partof><reportpickup></reportpickup>"
        "<reportpickuptime></reportpickuptime><hairmakeupwardrobetime></hairmakeupwardrobetime>"
        "<rehearsaltime></rehearsaltime><readytime>7:15A</readytime></character></cast>"
        "<extrasnotes></extrasnotes><standins><standin><characterNumber>1</characterNumber>"
        "<leavetime>6:15A</leavetime><reporttime>6:30A</reporttime><readytime>7:00A</readytime>"
        "</standin></standins><photodoubles></photodoubles><background><totalbackground>0"
        "</totalbackground><totalsag>0</totalsag></background><elements><element><department>"
        "Special Effects</department><strips><strip><striptitle>Scene 1</striptitle>"
        "<stripelements>Smoke machine,Fan,Hose(two units),Wind</stripelements></strip></strips>"
        "</element></elements><advancedschedule></advancedschedule><coversets></coversets>"
        "<callsheetcrew><department><title>Camera</title><totalcrew>1</totalcrew>"
        "<totaladditionalcrew>0</totaladditionalcrew><substitutephrase></substitutephrase>"
        "<walkiechannel></walkiechannel><crew><crewmember><tarvosystemuseruuid>"
        "</tarvosystemuseruuid><title></title><crewname>Ilkka Koski</crewname><asterisk>"
        "</asterisk><calltime>7:00A</calltime><secondtime></secondtime><colorcode></colorcode>"
        "</crewmember></crew><departmentalitems></departmentalitems><additionalcrews>"
        "</additionalcrews><departmentalnotes></departmentalnotes></department></callsheetcrew>"
        "<attachments><attachment><title>Map</title><owneruuid>owner-1</owneruuid>"
        "<departmentuuid></departmentuuid><attachmentuuid>%1</attachmentuuid><originalfilename>"
        "harbour.pdf</originalfilename></attachment></attachments>");
    // The attachment's key is made when the fixture adds the record, so it can be filled in only
    // at run time. The literal has no other percent marker that arg() could replace.
    expected = expected.arg(attachmentUUID);
    // Both sides become std::string so that a failure prints readable text.
    EXPECT_EQ(QString::fromUtf8(bytes).toStdString(), expected.toStdString());
}

// A scene strip without a title (its scene has no number) is written with its empty title
// wherever the file names a strip: its strip data, a background's strips, a department's strips.
TEST_F(CallSheetFileTest, AStripWithoutATitleIsWrittenWithItsEmptyTitle) {
    ASSERT_TRUE(sceneStrip->setTitle(QString()));
    ASSERT_TRUE(sceneStrip->save());
    // Links a scene whose number is empty, so the scene offers no text to stand in for the missing
    // title.
    fixture.linkScene(sceneStrip->key(), fixture.addScene(QString(), 7), 0);
    const QString type = fixture.add<ExtraType>([](ExtraType& row) { row.setTitle("Passengers"); });
    // The strip's need gives the quantity, and the scheduled extra below puts the same type on the
    // day. The two meet through the type's key, which yields a background entry with quantity 12
    // for this strip.
    fixture.add<StripExtra>([&](StripExtra& need) {
        need.setStripUUID(sceneStrip->key());
        need.setExtraTypeUUID(type);
        need.setQuantityRequired(12);
    });
    fixture.add<ScheduledExtra>([&](ScheduledExtra& extra) {
        extra.setStripBoardDayUUID(dayUUID);
        extra.setExtraTypeUUID(type);
    });
    const QByteArray bytes = written();
    // An absent element would read "(missing)", so an empty string proves that the title was
    // written.
    EXPECT_EQ(textOf(bytes, "stripstoday/strip/stripdata/title"), "");
    EXPECT_EQ(textOf(bytes, "background/scheduledextra/strips"), "");
    // Shows that the background entry itself was found, so the empty strips text above is not due
    // to an entry without its need.
    EXPECT_EQ(textOf(bytes, "background/scheduledextra/quantity"), "12");
    EXPECT_EQ(textOf(bytes, "elements/element/strips/strip/striptitle"), "");
}

TEST_F(CallSheetFileTest, ReplacesAFileAlreadyThere) {
    const QString path = folder.filePath("callsheet");
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // The old content begins with x, so if the writer appended to it or left it alone, the check
    // on the opening tag would fail.
    old.write(QByteArray(200000, 'x'));
    // Closing flushes the old content to disk and releases the file before the writer opens the
    // same path.
    old.close();
    CallSheetFileWriter writer(fixture.production(), *fixture.load<CallSheet>(callSheetUUID));
    ASSERT_TRUE(writer.write(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("<productiontitle>"));
}

// The parent folders do not exist and the writer does not create them: write() returns false and
// leaves a text in errorString() for the caller to show.
TEST_F(CallSheetFileTest, AFileThatCannotBeMadeIsReported) {
    CallSheetFileWriter writer(fixture.production(), *fixture.load<CallSheet>(callSheetUUID));
    EXPECT_FALSE(writer.write(folder.filePath("missing/folder/callsheet")));
    EXPECT_FALSE(writer.errorString().isEmpty());
}

TEST(CallSheetXmlStream, EscapesMarkupAmpersandFirstAndDropsWhatXmlForbids) {
    // If the ampersand were replaced after the brackets, the one in "&lt;" would be escaped again.
    // Text that already looks like an entity is treated as plain text, so "&amp;" becomes
    // "&amp;amp;" and reads back as it was typed.
    EXPECT_EQ(CallSheetXmlStream::escaped("A & B <1> &amp;"), "A &amp; B &lt;1&gt; &amp;amp;");
    // The literal is split after \x01 because a hex escape takes in every hex digit that follows,
    // and the b would become part of it. U+0001 and U+FFFE are dropped, while tab, line break and
    // both quotes stay. The last character needs a surrogate pair in a QString, so a filter that
    // judged each half alone would lose it.
    EXPECT_EQ(CallSheetXmlStream::escaped(QString("a\x01"
                                                  "b\tc\n\"d'") +
                                          QChar(0xFFFE) + QString::fromUcs4(U"\U0001F3AC")),
              QString("ab\tc\n\"d'") + QString::fromUcs4(U"\U0001F3AC"));
}

}  // namespace
}  // namespace tarvo::test
