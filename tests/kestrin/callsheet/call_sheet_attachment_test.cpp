// Call-sheet attachments on a real file: what the current user sees of a day, the order by the
// attachments' descriptions and the copy of a day's links to another day.

#include "call_sheet_fixture.h"

#include "kestrin/callsheet/call_sheet_attachment_repository.h"
#include "kestrin/callsheet/call_sheet_attachment_writes.h"
#include "kestrin/callsheet/call_sheet_changes.h"
#include "kestrin/callsheet/call_sheet_day_finders.h"
#include "kestrin/notes/attachable_file.h"
#include "kestrin/records/call_sheet_attachment.h"
#include "kestrin/records/participant.h"
#include "support/image_bytes.h"
#include "support/signal_recorder.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <QDir>
#include <functional>
#include <vector>

namespace kestrin {
namespace {

using tarvo::test::CallSheetFixture;

// Links between a day and its attachments are set up in SQL, then read, ordered, copied, added and
// removed through the call-sheet functions. What a test sees depends on the current user: links
// without a department are for everyone, the others for users of that department. The reading
// tests share one set of links and go through seenOn, which finds, sorts and returns keys. The
// writing tests also watch the change signal, which must come only after a stored change and carry
// the day's key. Most checks end at the tables, so that a result in memory can't hide a missing or
// leftover row.
class CallSheetAttachmentTest : public ::testing::Test {
protected:
    void SetUp() override {
        fixture.file().execute(
            "INSERT INTO tblAttachment (AttachmentUUID, Description) VALUES ('map', 'map to "
            "set'), ('menu', 'Lunch menu'), ('plan', 'Camera plan')");
        // One link for each case: "global" has no department, "camera" and "sound" belong to
        // different ones, "other-day" sits on day 2, and "lost" names an attachment that has no
        // row.
        fixture.file().execute(
            "INSERT INTO tblCallSheetAttachment (CallSheetAttachmentUUID, StripBoardDayUUID, "
            "AttachmentUUID, DepartmentUUID, OwnerUUID) VALUES ('global', ?, 'map', '', 'p1'), "
            "('camera', ?, 'plan', 'camera-dept', 'p2'), ('sound', ?, 'menu', 'sound-dept', "
            "'p3'), ('deleted', ?, 'menu', '', 'p1'), ('other-day', ?, 'menu', '', 'p1'), "
            "('lost', ?, 'no-such-file', '', 'p1')",
            {day1, day1, day1, day1, day2, day1});
        fixture.file().execute(
            "UPDATE tblCallSheetAttachment SET DeletedFlag = 1 WHERE CallSheetAttachmentUUID = "
            "'deleted'");
    }

    // Makes the first participant of the file the current user and sets the department on the
    // record in memory, without saving it. A failed ASSERT here leaves only this helper, not the
    // test that called it.
    void beUserOf(const QString& department) {
        RetainedRecords<Participant> owner(production);
        owner.retainAll();
        ASSERT_FALSE(owner.empty());
        owner.front()->setDepartmentUUID(department);
        production.setCurrentUser(owner.front());
    }

    // Returns keys instead of records, because the retained list ends with this call.
    QStringList seenOn(const QString& day) {
        RetainedRecords<CallSheetAttachment> links(production);
        retainGlobalAndDepartmentalCallSheetAttachmentsForStripBoardDayUUID(production,
                                                                            links.list(), day);
        sortCallSheetAttachmentsByAttachmentDescription(links.list());
        return tarvo::test::keysOf(links.list());
    }

    CallSheetFixture fixture;
    Production& production = fixture.production();
    QString day1 = QString::fromLatin1(CallSheetFixture::kDay1);
    QString day2 = QString::fromLatin1(CallSheetFixture::kDay2);
};

TEST_F(CallSheetAttachmentTest, WhatTheUserSeesInDescriptionOrder) {
    // With no user, only links without a department are seen. "lost" is among them: a link is
    // listed even if its file can't be found.
    production.setCurrentUser(nullptr);
    EXPECT_EQ(seenOn(day1), (QStringList{"global", "lost"}));
    // A user with an empty department sees the same as no user; the links of named departments
    // stay hidden.
    beUserOf(QString());
    EXPECT_EQ(seenOn(day1), (QStringList{"global", "lost"}));
    beUserOf(QStringLiteral("camera-dept"));
    // "Camera plan" before "map to set" ignoring case; a link without its file goes last.
    EXPECT_EQ(seenOn(day1), (QStringList{"camera", "global", "lost"}));
}

TEST_F(CallSheetAttachmentTest, LinksWithoutTheirAttachmentAreTheSameAndLast) {
    const auto link = [this](const char* key) {
        return getRecordForUUID<CallSheetAttachment>(production, QString::fromLatin1(key));
    };
    // "Camera plan" comes before "map to set", so the result is -1. A link without its attachment
    // comes after one that has it, whichever side it is passed on.
    EXPECT_EQ(sortByAttachmentDescription(*link("camera"), *link("global")), -1);
    EXPECT_EQ(sortByAttachmentDescription(*link("lost"), *link("global")), 1);
    EXPECT_EQ(sortByAttachmentDescription(*link("global"), *link("lost")), -1);
    // A deleted attachment counts as missing, so now neither link has a description and they
    // compare as equal.
    fixture.file().execute("UPDATE tblAttachment SET DeletedFlag = 1 WHERE AttachmentUUID = 'map'");
    EXPECT_EQ(sortByAttachmentDescription(*link("lost"), *link("global")), 0);
}

// The attachments of the links the user sees, in one read: deleted links, another day's links,
// other departments' links and deleted or missing files are left out, a file two links share is
// held once.
TEST_F(CallSheetAttachmentTest, LinkedAttachmentsAreThoseOfTheLinksTheUserSees) {
    // This file has a row, but a deleted one, unlike the file of "lost", which has no row at all.
    fixture.file().execute(
        "INSERT INTO tblAttachment (AttachmentUUID, Description) VALUES ('gone', 'Old map')");
    fixture.file().execute(
        "UPDATE tblAttachment SET DeletedFlag = 1 WHERE AttachmentUUID = 'gone'");
    // "map again" is a second link to a file that "global" already links, so the file must still
    // come back once. "deleted file" is a live link to the deleted attachment.
    fixture.file().execute(
        "INSERT INTO tblCallSheetAttachment (CallSheetAttachmentUUID, StripBoardDayUUID, "
        "AttachmentUUID) VALUES ('map again', ?, 'map'), ('deleted file', ?, 'gone')",
        {day1, day1});
    // The keys are sorted because the order in which attachments are found is not checked.
    const auto linkedOn = [this](const QString& day) {
        RetainedRecords<Attachment> attachments(production);
        retainAttachmentsForGlobalAndDepartmentalCallSheetAttachmentsForStripBoardDayUUID(
            production, attachments.list(), day);
        QStringList keys = tarvo::test::keysOf(attachments.list());
        keys.sort();
        return keys;
    };
    production.setCurrentUser(nullptr);
    // Four links of day 1 are open to everyone: "global" and "map again" share the map, "lost" has
    // no file and the file of "deleted file" is deleted. That leaves one attachment.
    EXPECT_EQ(linkedOn(day1), (QStringList{"map"}));
    beUserOf(QStringLiteral("camera-dept"));
    EXPECT_EQ(linkedOn(day1), (QStringList{"map", "plan"}));
    // Day 2 has only its own link to the menu, and nothing of day 1 comes through.
    EXPECT_EQ(linkedOn(day2), (QStringList{"menu"}));

    // Held, they order the links with no read by key, the same as without them.
    const QStringList unheld = seenOn(day1);
    // These must stay held while the links are read again below, or the second reading would not
    // differ from the first.
    RetainedRecords<Attachment> held(production);
    retainAttachmentsForGlobalAndDepartmentalCallSheetAttachmentsForStripBoardDayUUID(
        production, held.list(), day1);
    EXPECT_EQ(seenOn(day1), unheld);
}

TEST_F(CallSheetAttachmentTest, CopyingADayTwiceLinksEachFileOnce) {
    beUserOf(QStringLiteral("camera-dept"));
    // The copy takes the links the user sees on day 1: "global", "camera" and "lost", the last
    // even though its file is missing. The second run finds them copied already, so day 2 has 1 +
    // 3 = 4 links and not 7.
    ASSERT_TRUE(copyCallSheetAttachmentsFromStripBoardDayUUID(production, day1, day2));
    ASSERT_TRUE(copyCallSheetAttachmentsFromStripBoardDayUUID(production, day1, day2));
    EXPECT_EQ(seenOn(day2).size(), 4);  // the day's own link and three copies
    // A copy keeps the department and the owner of its source link, and names that link as its
    // origin.
    EXPECT_EQ(fixture.file().queryText(
                  "SELECT AttachmentUUID || '|' || DepartmentUUID || '|' || OwnerUUID FROM "
                  "tblCallSheetAttachment WHERE CopiedFromCallSheetAttachmentUUID = 'camera'"),
              QStringLiteral("plan|camera-dept|p2"));
    // The user is not in the sound department, so that link is neither seen nor copied.
    EXPECT_EQ(fixture.file().queryInteger("SELECT COUNT(*) FROM tblCallSheetAttachment WHERE "
                                          "CopiedFromCallSheetAttachmentUUID = 'sound'"),
              0);

    // A link added to the source since is copied; what was copied is not copied again.
    fixture.file().execute(
        "INSERT INTO tblCallSheetAttachment (CallSheetAttachmentUUID, StripBoardDayUUID, "
        "AttachmentUUID) VALUES ('late', ?, 'menu')",
        {day1});
    // Only "late" is new, which makes 4 + 1 = 5. It was stored without naming a department and
    // counts as a link for everyone.
    ASSERT_TRUE(copyCallSheetAttachmentsFromStripBoardDayUUID(production, day1, day2));
    EXPECT_EQ(seenOn(day2).size(), 5);
}

TEST(CallSheetAttachmentWrites, EachFileIsAttachedWithItsLinkAndARefusedOneIsNamed) {
    CallSheetFixture fixture;
    Production& production = fixture.production();
    tarvo::test::TempFolder folder;
    const QString day = QString::fromLatin1(CallSheetFixture::kDay1);
    QDir(folder.path()).mkpath(QStringLiteral("Folder"));
    // Refused and accepted paths are mixed, so one refusal must not stop the files after it. With
    // the cap at 8 bytes, "Too large.txt" fails on its size, while "Tool.app" is only 3 bytes long
    // and fails on its extension.
    const QStringList paths = {
        folder.writeFile("notes.pdf", "%PDF"),
        folder.filePath("Folder"),
        folder.writeFile("Too large.txt", "more than eight bytes"),
        folder.writeFile("Tool.app", "app"),
        folder.filePath("missing.txt"),
        folder.writeFile("map.png", "png"),
        folder.writeFile("call.txt", "c"),
        // Only the exact "app" extension names a bundle.
        folder.writeFile("Notes.APP", "N"),
    };
    // The cap is shared by the whole test program. It is put back right after the call and before
    // the first check, since a failed ASSERT would leave the test with the cap still at 8.
    const qint64 cap = maxAttachableFileSize();
    setMaxAttachableFileSize(8);
    const CallSheetAttachmentsAdded added =
        addCallSheetAttachmentsFromFiles(production, day, paths, QStringLiteral("camera"));
    setMaxAttachableFileSize(cap);
    // Refused files are named with their extension and without their folder, in the order they
    // were passed.
    EXPECT_EQ(added.refused, QStringList({"Folder", "Too large.txt", "Tool.app", "missing.txt"}));
    ASSERT_EQ(added.linkUUIDs.size(), 4);
    auto& file = fixture.file();
    // Each link names its own attachment of the day, holding the file's bytes.
    EXPECT_EQ(file.queryText("SELECT group_concat(a.Description || '=' || CAST(a.FileObject AS "
                             "TEXT) || '@' || l.DepartmentUUID, ',') FROM tblCallSheetAttachment "
                             "AS l JOIN tblAttachment AS a ON a.AttachmentUUID = l.AttachmentUUID "
                             "WHERE l.StripBoardDayUUID = ? AND a.EntityUUID = ?",
                             {day, day}),
              QStringLiteral("notes=%PDF@camera,map=png@camera,call=c@camera,Notes=N@camera"));
    // A refused file leaves no attachment row behind: 8 paths less 4 refused is 4.
    EXPECT_EQ(file.queryInteger("SELECT COUNT(*) FROM tblAttachment"), 4);
    for (const QString& key : added.linkUUIDs) {
        EXPECT_TRUE(getRecordForUUID<CallSheetAttachment>(production, key));
    }
    // Gives back one use of each new link. The records are looked up by key because adding returns
    // keys.
    releaseRecords(production,
                   RecordList<CallSheetAttachment>{
                       getRecordForUUID<CallSheetAttachment>(production, added.linkUUIDs[0]),
                       getRecordForUUID<CallSheetAttachment>(production, added.linkUUIDs[1]),
                       getRecordForUUID<CallSheetAttachment>(production, added.linkUUIDs[2]),
                       getRecordForUUID<CallSheetAttachment>(production, added.linkUUIDs[3])},
                   false);
}

TEST(CallSheetAttachmentWrites, ALinkBelongsToTheWholeSheetForOwnersAndScheduleOwners) {
    CallSheetFixture fixture;
    Production& production = fixture.production();
    RetainedRecords<Participant> people(production);
    people.retainAll();
    ASSERT_FALSE(people.empty());
    const auto user = people.front();
    // Attaching goes by the permissions department, a different field from the department that
    // decides which links a user sees.
    user->setPermissionsDepartmentUUID(QStringLiteral("sound"));
    production.setCurrentUser(user);
    // The owner flag wins over the permissions department: the result is empty, which makes the
    // link one for the whole sheet.
    user->setFileOwnerFlag(1);
    EXPECT_EQ(callSheetAttachmentDepartmentOfCurrentUser(production), QString());
    user->setFileOwnerFlag(0);
    EXPECT_EQ(callSheetAttachmentDepartmentOfCurrentUser(production), QStringLiteral("sound"));
    // The flag is off and the permissions department is still "sound", so it is the membership
    // with its role that makes the result empty again.
    fixture.addMembership(QStringLiteral("m"), user->participantUUID());
    fixture.addRole(QStringLiteral("m"), 1);
    EXPECT_EQ(callSheetAttachmentDepartmentOfCurrentUser(production), QString());
}

// A link that can't be written takes its attachment with it, for a file, an image and text
// alike, and nothing is announced.
TEST(CallSheetAttachmentWrites, AnAttachmentWhoseLinkIsRefusedIsNotKept) {
    CallSheetFixture fixture;
    Production& production = fixture.production();
    tarvo::test::TempFolder folder;
    const QString day = QString::fromLatin1(CallSheetFixture::kDay1);
    const QString path = folder.writeFile("notes.pdf", "%PDF");
    const QByteArray png = tarvo::test::pngOfColour(40, 20, Qt::red);
    ASSERT_FALSE(png.isEmpty());
    // The three ways to add share one shape: they return the key of the new link, or an empty
    // string when nothing was stored. They capture by reference, so the day, path and image must
    // outlive the loop.
    const std::function<QString()> adds[] = {
        [&] { return addCallSheetAttachmentFromFile(production, day, path, "Notes", ""); },
        [&] { return addCallSheetAttachmentFromImageData(production, day, png, 512, ""); },
        [&] { return addCallSheetAttachmentFromRTFString(production, day, "{\\rtf1 hi}", ""); },
    };
    for (const auto& add : adds) {
        // Only the insert of the link is refused, not that of the attachment. An attachment left
        // in the table would therefore show up in the count below.
        fixture.file().execute(
            "CREATE TRIGGER refuse BEFORE INSERT ON tblCallSheetAttachment BEGIN SELECT "
            "RAISE(ABORT, 'refused'); END");
        // A new recorder for each round, so its count covers this way of adding alone.
        tarvo::test::SignalRecorder spy(production.changes<CallSheetChanges>(),
                                        &CallSheetChanges::callSheetAttachmentsChanged);
        EXPECT_EQ(add(), QString());
        EXPECT_EQ(fixture.file().queryInteger("SELECT COUNT(*) FROM tblAttachment"), 0);
        EXPECT_EQ(spy.count(), 0);
        // The same call now succeeds, which shows that the trigger was the only reason for the
        // refusal.
        fixture.file().execute("DROP TRIGGER refuse");
        const QString link = add();
        ASSERT_FALSE(link.isEmpty());
        // One signal in all, for the add that was stored, with the day as its argument.
        EXPECT_EQ(spy.firstArguments(), std::vector<QString>{day});
        EXPECT_EQ(fixture.file().queryInteger(
                      "SELECT COUNT(*) FROM tblCallSheetAttachment AS l JOIN tblAttachment AS a "
                      "ON a.AttachmentUUID = l.AttachmentUUID WHERE l.CallSheetAttachmentUUID = ? "
                      "AND a.EntityUUID = ?",
                      {link, day}),
                  1);
        // The link is given back before its row is erased below.
        releaseRecords(production,
                       RecordList<CallSheetAttachment>{
                           getRecordForUUID<CallSheetAttachment>(production, link)},
                       true);
        // The rows are erased and not just flagged, because the next round expects a plain count
        // of 0 attachments, and flagged rows would still be counted.
        fixture.file().execute("DELETE FROM tblCallSheetAttachment");
        fixture.file().execute("DELETE FROM tblAttachment");
    }
}

// Removing a link keeps the attachment and its bytes, and is announced once it is stored.
TEST_F(CallSheetAttachmentTest, RemovingALinkKeepsItsAttachment) {
    // Two known bytes, so that the check after the removal can tell kept contents from emptied
    // ones.
    fixture.file().execute(
        "UPDATE tblAttachment SET FileObject = X'2550' WHERE AttachmentUUID = "
        "'map'");
    tarvo::test::SignalRecorder spy(production.changes<CallSheetChanges>(),
                                    &CallSheetChanges::callSheetAttachmentsChanged);
    // A link that is already deleted and an empty key both give false, and neither sends a signal.
    EXPECT_FALSE(removeCallSheetAttachmentLink(production, QStringLiteral("deleted")));
    EXPECT_FALSE(removeCallSheetAttachmentLink(production, QString()));
    EXPECT_EQ(spy.count(), 0);
    ASSERT_TRUE(removeCallSheetAttachmentLink(production, QStringLiteral("global")));
    EXPECT_EQ(spy.firstArguments(), std::vector<QString>{day1});
    // Removing a link only flags its row; the row stays in the table.
    EXPECT_EQ(fixture.file().queryInteger("SELECT DeletedFlag FROM tblCallSheetAttachment WHERE "
                                          "CallSheetAttachmentUUID = 'global'"),
              1);
    EXPECT_EQ(fixture.file().queryText("SELECT DeletedFlag || '|' || hex(FileObject) FROM "
                                       "tblAttachment WHERE AttachmentUUID = 'map'"),
              QStringLiteral("0|2550"));
    // Without a user just the links for everyone are read, and with "global" removed, "lost" is
    // the one that remains.
    production.setCurrentUser(nullptr);
    EXPECT_EQ(seenOn(day1), (QStringList{"lost"}));
}

}  // namespace
}  // namespace kestrin
