// The participant editor's rules on real files: the last file owner keeps the flag, the combo
// boxes never read out of range, a photo whose attachment is missing keeps its reference, a saved
// participant's dropped photo is scaled to 512, and the sharing box's questions.

#include "app/crew_views/participant_editor_form.h"
#include "kestrin/crew/master_participant_repository.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/notes/master_attachment_repository.h"
#include "kestrin/records/master_attachment.h"
#include "kestrin/records/participant.h"
#include "support/files/crew_file.h"
#include "support/files/master_file.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

namespace tarvo {
namespace {

// Runs the participant editor's form without its widgets, on a production participant or on a
// saved one from the master list. Clicks and selections write to the file as they happen, so the
// tests act on the form and then read the row by SQL. Where a click needs a confirmation it
// returns a value saying so, and the change waits for the matching answer call. The fixture keeps
// the file's owner as both a record and the current user.
class ParticipantEditorFormTest : public ::testing::Test {
protected:
    ParticipantEditorFormTest() {
        owner =
            kestrin::getRecordForUUID<kestrin::Participant>(crew.production(), crew.ownerUUID());
        crew.production().setCurrentUser(owner);
    }

    kestrin::ParticipantPtr participant(const QString& key) {
        return kestrin::getRecordForUUID<kestrin::Participant>(crew.production(), key);
    }

    test::CrewFile crew;
    kestrin::ParticipantPtr owner;
};

// Giving the flag asks first and is written by the answer; giving it up is applied by the click
// itself, unless nobody else has it.
TEST_F(ParticipantEditorFormTest, TheLastFileOwnerKeepsTheFlag) {
    ParticipantEditorForm form(&crew.production(), nullptr, owner, nullptr);
    EXPECT_TRUE(form.fileOwnerChecked());
    // The new production has one owner, so the click is turned down and the flag stays 1 in the
    // file.
    EXPECT_EQ(form.fileOwnerClicked(), EditorClick::LastFileOwner);
    EXPECT_EQ(crew.count("SELECT FileOwnerFlag FROM tblParticipant WHERE ParticipantUUID = ?",
                         {crew.ownerUUID()}),
              1);

    const QString other = crew.addParticipant(QStringLiteral("Eva"), QStringLiteral("Ek"));
    ParticipantEditorForm otherForm(&crew.production(), nullptr, participant(other), nullptr);
    EXPECT_EQ(otherForm.fileOwnerClicked(), EditorClick::Ask);
    otherForm.answerFileOwner(true);
    EXPECT_EQ(
        crew.count("SELECT FileOwnerFlag FROM tblParticipant WHERE ParticipantUUID = ?", {other}),
        1);
    // With a second owner the first may give the flag up.
    EXPECT_EQ(form.fileOwnerClicked(), EditorClick::Applied);
    EXPECT_EQ(crew.count("SELECT FileOwnerFlag FROM tblParticipant WHERE ParticipantUUID = ?",
                         {crew.ownerUUID()}),
              0);
}

TEST_F(ParticipantEditorFormTest, SelectionsOutOfRangeAndDepartmentsWithoutTitlesAreSafe) {
    // The sheet lists departments with above-the-line titles.
    const QString empty = crew.addDepartment(QStringLiteral("Empty Dept"), 1);
    // Without this title the department would not be listed at all. "Driver" is not above the
    // line, so it adds nothing to the title count checked below.
    crew.addTitle(empty, QStringLiteral("Director"), 1, /*aboveTheLine=*/true);
    crew.addTitle(empty, QStringLiteral("Driver"), 2);
    const QString person = crew.addParticipant(QStringLiteral("Ida"), QStringLiteral("Ito"));
    ParticipantEditorForm form(&crew.production(), nullptr, participant(person), nullptr);
    const int emptyIndex = form.indexOfDepartment(QStringLiteral("Empty Dept"));
    ASSERT_GT(emptyIndex, 0);
    // The lookup by title respects letter case and gives -1 when nothing matches.
    EXPECT_EQ(form.indexOfDepartment(QStringLiteral("empty dept")), -1);
    // The first two indexes lie just outside the list, one at each end, and must not be read. The
    // last is valid and stays selected for the steps that follow.
    for (const int index : {-1, form.departmentCount(), emptyIndex}) {
        form.selectDepartment(index);
    }
    EXPECT_EQ(form.titleCount(), 2);  // the empty choice and the above-the-line title
    // With two entries the valid indexes are 0 and 1, so -1, 5 and 2 are outside, 2 being the
    // first past the end. The country box gets -1 once and then an index far too large.
    for (const int index : {-1, 5, 2, 0}) {
        form.selectTitle(index);
        form.selectCountry(index < 0 ? index : 100000);
    }
    EXPECT_TRUE(form.titleText(7).isEmpty());
    // The department from the last valid selection is still in the row after all the selections
    // out of range.
    EXPECT_EQ(crew.file().queryText(
                  "SELECT DepartmentUUID FROM tblParticipant WHERE ParticipantUUID = ?", {person}),
              empty);
}

TEST_F(ParticipantEditorFormTest, AMissingPhotoShowsNothingAndKeepsItsReference) {
    const QString person = crew.addParticipant(QStringLiteral("Pia"), QStringLiteral("Photo"));
    // Sets a reference to an attachment that the file does not have.
    crew.file().execute(
        "UPDATE tblParticipant SET HeadShotAttachmentUUID = 'not-arrived-yet' WHERE "
        "ParticipantUUID = ?",
        {person});
    ParticipantEditorForm form(&crew.production(), nullptr, participant(person), nullptr);
    EXPECT_FALSE(form.photoThumbnail().has_value());
    // Hands the form's own fields back unchanged. This commit must not take the photo that can't
    // be shown for a removed one and clear the reference.
    form.commitFields(form.contactFields(), form.selectedCountry());
    EXPECT_EQ(crew.file().queryText(
                  "SELECT HeadShotAttachmentUUID FROM tblParticipant WHERE ParticipantUUID = ?",
                  {person}),
              QStringLiteral("not-arrived-yet"));
}

TEST_F(ParticipantEditorFormTest, ASavedParticipantsPhotoIsScaledTo512) {
    test::MasterFile master;
    auto saved = kestrin::newMasterParticipant();
    saved->setFirstName(QStringLiteral("Sara"));
    ASSERT_TRUE(saved->insertIntoDatabase(master.masterData(), true));
    // For a saved participant the production pair is null and the master pair is filled.
    ParticipantEditorForm form(nullptr, &master.masterData(), nullptr, saved);
    QImage image(1600, 900, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray png;
    // The buffer writes the encoded PNG straight into the byte array, so no image file is needed.
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(image.save(&buffer, "PNG"));
    // Bytes that don't decode as an image are refused with false.
    EXPECT_FALSE(form.dropPhoto(QByteArrayLiteral("not an image")));
    ASSERT_TRUE(form.dropPhoto(png));
    // The key is read from the record held by the test, so the drop has to set it on that same
    // object as well as store the attachment.
    const auto attachment = kestrin::getRecordForUUID<kestrin::MasterAttachment>(
        master.masterData(), saved->headShotAttachmentUUID());
    ASSERT_TRUE(attachment);
    const std::optional<QByteArray> stored = kestrin::getObject(*attachment);
    ASSERT_TRUE(stored.has_value());
    const QImage scaled = QImage::fromData(*stored);
    // The longer side is what is limited. In proportion, 1600 by 900 comes to 512 by 288.
    EXPECT_EQ(std::max(scaled.width(), scaled.height()), 512);
    EXPECT_TRUE(form.photoThumbnail().has_value());
}

// The status decides whether a click acts at once. 0 and 1 swap, and 5 goes to 4 without a
// question; 2, 3, 99 and 4 ask first and keep their status until answered. Going from 4 back to 5
// takes answer 1, and answer 2 leaves it at 4.
TEST_F(ParticipantEditorFormTest, SharingBoxQuestionsAndAnswers) {
    struct Case {
        qint64 status;
        EditorClick click;
        EditorQuestion question;
        qint64 button;
        // No value and a text are different results of the answer. Where a text is returned, for 2
        // and 3, the form leaves the status as it was.
        std::optional<QString> option;
        qint64 statusAfter;
    };
    const Case cases[] = {
        {0, EditorClick::Applied, EditorQuestion::None, 0, std::nullopt, 1},
        {1, EditorClick::Applied, EditorQuestion::None, 0, std::nullopt, 0},
        {5, EditorClick::Applied, EditorQuestion::None, 0, std::nullopt, 4},
        {2, EditorClick::Ask, EditorQuestion::CancelInvitation, 1, QStringLiteral("0"), 2},
        {3, EditorClick::Ask, EditorQuestion::RemoveSharing, 2, QStringLiteral("7"), 3},
        {99, EditorClick::Ask, EditorQuestion::RemoveSharing, 3, std::nullopt, 99},
        {4, EditorClick::Ask, EditorQuestion::IncludeAgain, 1, std::nullopt, 5},
        {4, EditorClick::Ask, EditorQuestion::IncludeAgain, 2, std::nullopt, 4},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        // The counter gives each case a participant with its own name, so a status changed in one
        // case can't affect the next.
        const QString person = crew.addParticipant(QStringLiteral("S"), QString::number(++n));
        crew.file().execute(
            "UPDATE tblParticipant SET DataSharingStatus = ? WHERE ParticipantUUID = ?",
            {QString::number(c.status), person});
        ParticipantEditorForm form(&crew.production(), nullptr, participant(person), nullptr);
        EXPECT_EQ(form.shareProjectDataClicked(), c.click);
        EXPECT_EQ(form.pendingQuestion(), c.question);
        // An answer is given only where a question is pending; the other cases are finished by the
        // click.
        if (c.click == EditorClick::Ask) {
            EXPECT_EQ(form.answerShareQuestion(static_cast<AlertAnswer>(c.button)), c.option);
        }
        EXPECT_EQ(crew.count("SELECT DataSharingStatus FROM tblParticipant WHERE ParticipantUUID "
                             "= ?",
                             {person}),
                  c.statusAfter);
    }
}

}  // namespace
}  // namespace tarvo
