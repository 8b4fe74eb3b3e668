// Distributing a call sheet: the way of each recipient, the summary, the e-mail handed to the mail
// program, the printed distribution list and the companion-app file.

#include "app/callsheet_output/call_sheet_distribution.h"
#include "app/callsheet_output/call_sheet_recipients.h"
#include "app/callsheet_output/report_call_sheet_distribution.h"
#include "app/shell/dialogs/report_page_settings.h"
#include "brannock/scripting/mail_hand_off.h"
#include "call_sheet_output_fixture.h"
#include "kestrin/notes/attachment_record.h"
#include "kestrin/records/actor.h"
#include "kestrin/records/attachment.h"
#include "kestrin/records/call_sheet.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/scheduled_actor.h"
#include "kestrin/records/scheduled_participant.h"
#include "kestrin/settings/master_report_settings.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

namespace tarvo::test {
namespace {

using namespace kestrin;
using Way = CallSheetRecipients::Way;

// Calls wayFor directly on a table of inputs, so the rule that the distribution tests rely on is
// checked without a production or a shoot day.
TEST(CallSheetRecipients, WayFollowsMethodSharingAndAddress) {
    struct Case {
        qint64 method;
        qint64 sharing;
        const char* email;
        Way way;
    };
    // Method 1 is Paper even with an address and sharing 3. Method 2 is Email with an address and
    // Paper without one. Method 3 is App at sharing 3, even with no address; at other sharing
    // values it goes by the address, so 1 with an address is Email and 99 without one is Paper.
    // Methods 0 and 4 lie outside the three and give None, whatever else is set.
    const Case cases[] = {
        {1, 3, "a@b.fi", Way::Paper}, {2, 0, "a@b.fi", Way::Email}, {2, 0, "", Way::Paper},
        {3, 3, "", Way::App},         {3, 1, "a@b.fi", Way::Email}, {3, 99, "", Way::Paper},
        {0, 3, "a@b.fi", Way::None},  {4, 3, "a@b.fi", Way::None},
    };
    for (const Case& c : cases) {
        // All rows share this one expectation, so the inputs are streamed to show which row
        // failed.
        EXPECT_EQ(CallSheetRecipients::wayFor(c.method, c.sharing, c.email), c.way)
            << c.method << " " << c.sharing << " " << c.email;
    }
}

TEST(CallSheetDistribution, SummaryNamesEachWayInItsOrder) {
    // The list text starts with two line breaks of its own and closes every message, even the one
    // where all three counts are zero.
    const QString list =
        "\n\nA distribution list will be generated\nso you'll know who is getting a paper copy.";
    // The text ends in a fixed count of 3, so it fits only calls whose third argument is 3.
    const QString upload =
        "The call sheet info will be uploaded for anyone using the Call Sheet app and be sure to "
        "upload project updates for anyone using Tarvo.\n\nYou have 3 data sharing participants.";
    EXPECT_EQ(CallSheetDistribution::message(2, 1, 0),
              "You will need to print 2 paper copies.\nAn email will be opened that includes 1 "
              "participants." +
                  list);
    EXPECT_EQ(CallSheetDistribution::message(0, 0, 0), list);
    EXPECT_EQ(CallSheetDistribution::message(0, 0, 3), upload + list);
    EXPECT_EQ(CallSheetDistribution::message(1, 0, 3),
              "You will need to print 1 paper copies.\n" + upload + list);
}

// Sets up one day whose recipients come to two paper copies and one e-mail, and hooks that record
// what distribute() asks for instead of showing, opening, printing or uploading it. Tests that
// need other recipients add them before they call distribute().
class CallSheetDistributionTest : public ::testing::Test {
protected:
    CallSheetDistributionTest() {
        // The print info is reached through a static call and not through the fixture, so it is
        // put into a known state before each test.
        ReportPageSettings::sharedPrintInfo().setPageLayout(QPageLayout(
            QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(), QPageLayout::Point));
        // Has to be set before the first call(), which writes this key into the row it adds.
        dayUUID = fixture.addShootDay(3, "07:00:00");
        // The user distributing is called on the day with an address: never counted or mailed.
        fixture.owner->setEmailAddress("owner@example.fi");
        // By method and address alone the owner would be an Email recipient, so a distribution
        // that failed to leave the owner out would count 2 e-mails where the tests expect 1.
        fixture.owner->setDataMethod(2);
        EXPECT_TRUE(fixture.owner->save());
        call(fixture.owner->key());
        // Paula takes paper by method and Erkki falls back to paper because his address is empty,
        // which makes the 2 paper copies. Ella is the single e-mail.
        call(person("Paula", 1, ""));
        call(person("Erkki", 2, ""));
        call(person("Ella", 2, "ella@example.fi"));

        const QString pdf = fixture.add<Attachment>([](Attachment& attachment) {
            // A full Windows path: the file opened later must end in "/CallSheet.pdf", so just the
            // part after the last backslash may be used.
            attachment.setFileName("C:\\Users\\aino\\CallSheet.pdf");
        });
        auto attachment = fixture.load<Attachment>(pdf);
        // These bytes are what the first test expects to read back from the PDF that distribute()
        // puts on disk.
        EXPECT_TRUE(saveObjectFromData(*attachment, QByteArray("%PDF-1.4 call sheet")));
        callSheetUUID = fixture.add<CallSheet>([&](CallSheet& sheet) {
            sheet.setStripBoardDayUUID(dayUUID);
            sheet.setVersion("B");
            // Starts at 1 so that the tests can see distribute() move the saved status to 2.
            sheet.setCallSheetStatus(1);
            sheet.setAttachmentUUID(pdf);
        });
    }

    // Adds the participant first, then loads the row to set method and address, and returns its
    // key. The person is not on the day until call() is given that key.
    QString person(const QString& name, qint64 method, const QString& email) {
        const QString key = fixture.addParticipant(name, "Crew");
        auto row = fixture.load<Participant>(key);
        row->setDataMethod(method);
        row->setEmailAddress(email);
        EXPECT_TRUE(row->save());
        return key;
    }
    // Adds a new row each time without looking for an existing one; the test of a person scheduled
    // twice depends on that.
    void call(const QString& participantUUID) {
        fixture.add<ScheduledParticipant>([&](ScheduledParticipant& row) {
            row.setStripBoardDayUUID(dayUUID);
            row.setParticipantUUID(participantUUID);
        });
    }

    // The closures hold this and the mail pointer refers to a member, so the result may not be
    // used after the test object is gone. Each call returns a fresh set, which lets a test replace
    // one hook without touching the others.
    CallSheetDistribution::Hooks hooks() {
        CallSheetDistribution::Hooks result;
        result.showMessage = [this](const QString& title, const QString& text) {
            shown << title + ": " + text;
        };
        result.openFile = [this](const QString& path) { opened << path; };
        result.mail = &mail;
        // Builds the report as printing would, but keeps the texts of its first page for the
        // tests. The returned name counts as a finished print; an empty one means the user
        // cancelled.
        result.printList = [this](const auto& makeList) {
            const auto report = makeList(newMasterReportSetting());
            // The cast is unchecked and relies on makeList producing this report type. The texts
            // are stored in a member because the report is destroyed when the lambda returns.
            list = static_cast<ReportCallSheetDistribution*>(report.get())->layout().textsOnPage(0);
            return QStringLiteral("CallSheetDistribution.pdf");
        };
        result.documentsFolder = documents.path();
        result.startUpload = [this](const QString& path, const QString&) { uploaded << path; };
        return result;
    }

    CallSheetOutputFixture fixture;
    TempFolder documents;
    QString dayUUID;
    QString callSheetUUID;
    QStringList shown;
    QStringList opened;
    QStringList uploaded;
    QStringList list;
    QString emlPath;
    // Returns true as if a mail program had taken the message, and keeps the path so that a test
    // can read the file and delete it.
    brannock::EmlMailHandOff mail{[this](const QUrl& url) {
        emlPath = url.toLocalFile();
        return true;
    }};
};

TEST_F(CallSheetDistributionTest, TwoPaperCopiesAndOneEmail) {
    auto sheet = fixture.load<CallSheet>(callSheetUUID);
    const auto outcome =
        CallSheetDistribution::distribute(fixture.production(), sheet, "Day 3", hooks());

    // Loads the record again, so the check is on the saved status and not on the object passed to
    // distribute().
    EXPECT_EQ(fixture.load<CallSheet>(callSheetUUID)->callSheetStatus(), 2);
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(shown.front(),
              "Distribute Call Sheet: You will need to print 2 paper copies.\nAn "
              "email will be opened that includes 1 participants.\n\nA "
              "distribution list will be generated\nso you'll know who is getting "
              "a paper copy.");
    // The e-mail handed to the mail program is told nothing more.
    EXPECT_EQ(shown.size(), 1);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened.front().endsWith("/CallSheet.pdf"));
    QFile pdf(outcome.pdfPath);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_EQ(pdf.readAll(), "%PDF-1.4 call sheet");

    QFile eml(emlPath);
    ASSERT_TRUE(eml.open(QIODevice::ReadOnly));
    const QByteArray message = eml.readAll();
    // Looks at 80 bytes from the To line on, so that an address elsewhere in the message does not
    // decide the two checks below.
    const QByteArray to = message.mid(message.indexOf("\nTo:"), 80);
    EXPECT_TRUE(to.contains("ella@example.fi")) << to.toStdString();
    EXPECT_FALSE(to.contains("owner@example.fi")) << to.toStdString();
    EXPECT_TRUE(message.contains("Subject: Day 3 - B"));
    QFile::remove(emlPath);

    EXPECT_TRUE(list.contains("Paper - 2")) << list.join('|').toStdString();
    EXPECT_TRUE(list.contains("Email - 1"));
    EXPECT_FALSE(list.contains("Aino Virtanen"));
    // Nobody on this day goes by App, so no companion file is named and no upload starts.
    EXPECT_TRUE(outcome.callSheetFilePath.isEmpty());
    EXPECT_TRUE(uploaded.isEmpty());
    QFile::remove(outcome.pdfPath);
}

// A crew member scheduled twice on the day gets one paper copy, one line and one count.
TEST_F(CallSheetDistributionTest, APersonScheduledTwiceOnTheDayIsOneRecipient) {
    QString paula;
    QString name;
    // The constructor does not keep Paula's key, so it is looked up among the day's recipients.
    for (const auto& recipient :
         CallSheetRecipients::forStripBoardDay(fixture.production(), dayUUID)) {
        if (recipient.participant && recipient.fullName().startsWith("Paula")) {
            paula = recipient.participant->participantUUID();
            name = recipient.fullName();
        }
    }
    ASSERT_FALSE(paula.isEmpty());
    call(paula);
    // Confirms that two undeleted rows exist; with only one, the checks below would pass without
    // testing anything.
    ASSERT_EQ(fixture.count("SELECT COUNT(*) FROM tblScheduledParticipant WHERE "
                            "ParticipantUUID = ? AND StripBoardDayUUID = ? AND DeletedFlag = 0",
                            {paula, dayUUID}),
              2);

    auto sheet = fixture.load<CallSheet>(callSheetUUID);
    const auto outcome =
        CallSheetDistribution::distribute(fixture.production(), sheet, "Day 3", hooks());
    ASSERT_FALSE(shown.isEmpty());
    // Counting rows instead of people would give 3 here.
    EXPECT_TRUE(shown.front().contains("You will need to print 2 paper copies."))
        << shown.front().toStdString();
    EXPECT_TRUE(list.contains("Paper - 2")) << list.join('|').toStdString();
    EXPECT_EQ(list.count(name), 1) << list.join('|').toStdString();
    QFile::remove(emlPath);
    QFile::remove(outcome.pdfPath);
}

// A message no mail program takes is told, and the distribution goes on to its list.
TEST_F(CallSheetDistributionTest, AMailThatCannotBeOpenedIsToldAndTheListFollows) {
    // Records the path like the fixture's hand-off but returns false, as when no program takes the
    // message.
    brannock::EmlMailHandOff refusing([this](const QUrl& url) {
        emlPath = url.toLocalFile();
        return false;
    });
    auto withRefusal = hooks();
    withRefusal.mail = &refusing;
    auto sheet = fixture.load<CallSheet>(callSheetUUID);
    const auto outcome =
        CallSheetDistribution::distribute(fixture.production(), sheet, "Day 3", withRefusal);
    // The summary comes first and the failure second.
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown.back().startsWith("Distribute Call Sheet: No mail program could open"))
        << shown.back().toStdString();
    EXPECT_TRUE(
        shown.back().endsWith("\n\nThe email message did not reach:\nElla Crew "
                              "<ella@example.fi>"))
        << shown.back().toStdString();
    // Ella still counts as an e-mail recipient although the message was refused.
    EXPECT_TRUE(list.contains("Email - 1")) << list.join('|').toStdString();
    EXPECT_EQ(outcome.listPath, "CallSheetDistribution.pdf");
    EXPECT_EQ(fixture.load<CallSheet>(callSheetUUID)->callSheetStatus(), 2);
    QFile::remove(emlPath);
    QFile::remove(outcome.pdfPath);
}

TEST_F(CallSheetDistributionTest, CompanionAppUsersGetTheFileHandedToTheUpload) {
    const QString appUser = person("Aapo", 3, "");
    auto row = fixture.load<Participant>(appUser);
    // Together with method 3 this makes the person an App recipient, with no address needed.
    row->setDataSharingStatus(3);
    EXPECT_TRUE(row->save());
    call(appUser);
    auto sheet = fixture.load<CallSheet>(callSheetUUID);
    const auto outcome =
        CallSheetDistribution::distribute(fixture.production(), sheet, "Day 3", hooks());
    EXPECT_EQ(outcome.app, 1);
    EXPECT_TRUE(list.contains("Tarvo App - 1"));
    ASSERT_EQ(uploaded.size(), 1);
    QFile file(uploaded.front());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("<productiontitle>"));
    QFile::remove(emlPath);
    QFile::remove(outcome.pdfPath);
}

TEST_F(CallSheetDistributionTest, CancelledListEndsBeforeTheFile) {
    const QString appUser = person("Aapo", 3, "");
    auto row = fixture.load<Participant>(appUser);
    row->setDataSharingStatus(3);
    EXPECT_TRUE(row->save());
    call(appUser);
    auto withCancel = hooks();
    // An empty path is how this hook reports a cancelled print.
    withCancel.printList = [](const auto&) { return QString(); };
    auto sheet = fixture.load<CallSheet>(callSheetUUID);
    const auto outcome =
        CallSheetDistribution::distribute(fixture.production(), sheet, "Day 3", withCancel);
    // The day has an App recipient, so an upload would have started had the list not been
    // cancelled.
    EXPECT_TRUE(uploaded.isEmpty());
    // Cancelling the list does not take back the status already saved.
    EXPECT_EQ(fixture.load<CallSheet>(callSheetUUID)->callSheetStatus(), 2);
    QFile::remove(emlPath);
    QFile::remove(outcome.pdfPath);
}

}  // namespace
}  // namespace tarvo::test
