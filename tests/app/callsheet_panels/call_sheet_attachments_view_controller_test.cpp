// The call sheet's attachments pane on a real file, driven through its buttons: the day's links
// the user's department sees, Add and Delete by the manager and department-head rules, an added
// file and its link written together (the link in the department of a head who does not manage),
// Delete taking only the link away, dropped files named when refused, and a picture.

#include "app/callsheet_panels/call_sheet_attachments_view_controller.h"
#include "app/callsheet_editor/call_sheet_editor_fixture.h"
#include "app/callsheet_editor/call_sheet_view_controller.h"
#include "app/callsheet_editor/panes/pane_test_host.h"
#include "app/callsheet_panels/call_sheet_pane_registry.h"
#include "app/notes_views/add_attachment_sheet.h"
#include "app/notes_views/entity_notes_editing.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "kestrin/calendar/strip_board_day_repository.h"
#include "kestrin/calendar/unit_role_queries.h"
#include "kestrin/callsheet/call_sheet_attachment_writes.h"
#include "kestrin/notes/attachable_file.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/strip_board.h"
#include "support/files/strips_fixture.h"
#include "support/screenshot.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>

namespace tarvo {
namespace {

// Gives one day three attachments, linked to the whole sheet, the camera department and the sound
// department. A test signs someone in and sets the host's rights first, then calls open(), and
// from there works through the pane's own controls.
class CallSheetAttachmentsPane : public ::testing::Test {
protected:
    void SetUp() override {
        // The day comes first: the host's day and the rows inserted below are all tied to its key.
        dayUUID = f.addDay(f.boardA, 1);
        host.day = kestrin::getStripBoardDayForUUID(f.production(), dayUUID);
        host.board = kestrin::getRecordForUUID<kestrin::StripBoard>(f.production(), f.boardA);
        f.file().execute(
            "INSERT INTO tblAttachment (AttachmentUUID, EntityUUID, Description, "
            "AttachmentOwnerUUID) VALUES ('map', ?, 'Map to set', ''), ('plan', ?, 'camera "
            "plan', ''), ('menu', ?, 'Lunch menu', '')",
            {dayUUID, dayUUID, dayUUID});
        // An empty DepartmentUUID makes a link for the whole sheet. The link keys differ from the
        // attachment keys ('global' points to 'map'), so a query can tell a deleted link from a
        // deleted attachment.
        f.file().execute(
            "INSERT INTO tblCallSheetAttachment (CallSheetAttachmentUUID, StripBoardDayUUID, "
            "AttachmentUUID, DepartmentUUID, OwnerUUID) VALUES ('global', ?, 'map', '', ''), "
            "('camera', ?, 'plan', 'camera-dept', ''), ('sound', ?, 'menu', 'sound-dept', '')",
            {dayUUID, dayUUID, dayUUID});
    }
    // Signs in a crew member of the camera department, head of it in the board's unit or not.
    void signInCameraCrew(bool head) {
        // The head and the ordinary member differ only in the role given to the membership, so a
        // difference between their tests comes from that role.
        const QString person = f.addParticipant(QStringLiteral("Kaisa"), QStringLiteral("K"));
        f.addMembership(person, f.mainUnitUUID, QStringLiteral("camera-dept"),
                        head ? kestrin::kUnitRoleDepartmentHead : 0);
        f.signInAs(person);
        // Set after signInAs, since currentUser() has to be the new person by then.
        f.production().currentUser()->setDepartmentUUID(QStringLiteral("camera-dept"));
        f.production().currentUser()->setPermissionsDepartmentUUID(QStringLiteral("camera-dept"));
    }
    void open() {
        pane = static_cast<CallSheetAttachmentsViewController*>(CallSheetPaneRegistry::instantiate(
            QStringLiteral("callSheetAttachmentsViewController"), QStringLiteral("Attachments")));
        ASSERT_TRUE(pane);
        host.show(*pane);
        // Messages are collected in told instead of being shown, so a test can check their text or
        // that there were none.
        pane->attachmentsPane()->setMessageHandler(
            [this](const QString&, const QString& text) { told << text; });
        pane->show();
    }
    // Runs before the fixture's members are destroyed, so the pane goes while the host and the
    // file still exist. If open() never ran, pane is null and the delete does nothing.
    void TearDown() override { delete pane; }
    EntityNotesEditing& notes() { return *pane->attachmentsPane(); }
    // Reads the texts in the model's order, so comparing the list checks the sorting as well as
    // the content.
    QStringList rows() {
        QStringList texts;
        const auto* model = notes().tvAttachments()->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            texts << model->index(row, 0).data().toString();
        }
        return texts;
    }
    // Delete depends on the current row, so the row is selected before the button is looked at.
    // The row stays selected afterwards, and a following click on Delete acts on it.
    bool deleteShownOn(int row) {
        notes().tvAttachments()->setCurrentIndex(notes().tvAttachments()->model()->index(row, 0));
        return notes().cmdDeleteAttachment()->isVisibleTo(pane);
    }
    // Adds through the Add button's sheet.
    void addThroughSheet(const QString& description, const QString& path) {
        notes().cmdAddAttachment()->click();
        // The sheet is looked up by type under the pane's window, as clicking Add returns nothing
        // to hold on to.
        auto* sheet = pane->window()->findChild<AddAttachmentSheet*>();
        ASSERT_TRUE(sheet);
        EXPECT_FALSE(sheet->chkPrivate()->isVisibleTo(sheet));
        sheet->tfDescription()->setText(description);
        // Answers the file choice with the given path, so selectFile() needs no dialog. It must be
        // set before that call.
        sheet->setFileChooser([path] { return path; });
        sheet->selectFile();
        sheet->cmdSave()->click();
        // Lets events queued by Save run before the caller reads the rows.
        QApplication::processEvents();
    }

    // The order of these members matters: host is built from f.file(), so f has to come first and
    // is destroyed after it.
    test::StripsFixture f;
    test::PaneTestHost host{f.file()};
    test::TempFolder folder;
    QString dayUUID;
    CallSheetAttachmentsViewController* pane = nullptr;
    QStringList told;
};

TEST_F(CallSheetAttachmentsPane, AManagerAddsForTheWholeSheetAndDeletesOnlyItsLinks) {
    f.signInAs(f.owner->participantUUID());
    // The department is what brings "camera plan" into the owner's list; "Lunch menu" belongs to
    // sound and stays out.
    f.production().currentUser()->setDepartmentUUID(QStringLiteral("camera-dept"));
    open();
    // The whole sheet's and the camera department's, by description without regard to case.
    EXPECT_EQ(rows(), (QStringList{"camera plan", "Map to set"}));
    EXPECT_TRUE(notes().cmdAddAttachment()->isVisibleTo(pane));
    EXPECT_FALSE(deleteShownOn(0));  // a department's link
    EXPECT_TRUE(deleteShownOn(1));

    addThroughSheet(QStringLiteral("Weather"), folder.writeFile("weather.pdf", "%PDF"));
    EXPECT_EQ(rows(), (QStringList{"camera plan", "Map to set", "Weather"}));
    // Joins the new link to its attachment and checks four values at once: day, file bytes,
    // department and owner. The empty place in "|%PDF||" is the department, so a manager's file is
    // linked to the whole sheet.
    EXPECT_EQ(f.file().queryText(
                  "SELECT a.EntityUUID || '|' || CAST(a.FileObject AS TEXT) || '|' || "
                  "l.DepartmentUUID || '|' || l.OwnerUUID FROM tblCallSheetAttachment AS l JOIN "
                  "tblAttachment AS a ON a.AttachmentUUID = l.AttachmentUUID WHERE "
                  "a.Description = 'Weather'"),
              dayUUID + QStringLiteral("|%PDF||") + f.owner->participantUUID());

    // "Map to set" is still row 1, as "Weather" sorts after it. This check also selects the row
    // that the click below deletes.
    ASSERT_TRUE(deleteShownOn(1));
    notes().cmdDeleteAttachment()->click();
    AlertViewController* alert = notes().popoverAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->alertName(), QStringLiteral("deleteAttachment"));
    // Button 2 goes through with the deletion, as the next check of the rows shows.
    alert->alertPanelButtonClicked(2);
    QApplication::processEvents();
    EXPECT_EQ(rows(), (QStringList{"camera plan", "Weather"}));
    // Only the link went; the attachment and its row stay in the file.
    EXPECT_EQ(f.file().queryText("SELECT group_concat(CallSheetAttachmentUUID || DeletedFlag) "
                                 "FROM tblCallSheetAttachment WHERE AttachmentUUID = 'map'"),
              QStringLiteral("global1"));
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblAttachment WHERE AttachmentUUID = 'map' AND "
                      "DeletedFlag = 0"),
              1);
    // Read again from the file, the pane shows the same.
    pane->refreshAttachments();
    EXPECT_EQ(rows(), (QStringList{"camera plan", "Weather"}));
    test::saveScreenshot(pane, QStringLiteral("callsheet_panels/attachments_pane.png"));
    EXPECT_TRUE(told.isEmpty());
}

// A file attached to the day elsewhere (another window of the day) shows at once; another day's
// does not.
TEST_F(CallSheetAttachmentsPane, AFileAttachedToTheDayElsewhereIsListed) {
    f.signInAs(f.owner->participantUUID());
    open();
    const QString path = folder.writeFile("sides.pdf", "%PDF");
    const QString otherDay = f.addDay(f.boardA, 2);
    // The other day comes first, while the list holds no "Sides" yet. The other way round, this
    // day's own row would still be listed when the other day is checked.
    for (const QString& day : {otherDay, dayUUID}) {
        const QString link =
            kestrin::addCallSheetAttachmentFromFile(f.production(), day, path, "Sides", "");
        ASSERT_FALSE(link.isEmpty());
        // The pane is not told to refresh here, so the row checked next has to appear through its
        // own response to the change.
        kestrin::releaseRecords(
            f.production(),
            kestrin::RecordList<kestrin::CallSheetAttachment>{
                kestrin::getRecordForUUID<kestrin::CallSheetAttachment>(f.production(), link)},
            false);
        EXPECT_EQ(rows().contains(QStringLiteral("Sides")), day == dayUUID);
    }
}

// Two attached files of one name open as two files, each its own attachment's bytes.
TEST_F(CallSheetAttachmentsPane, TwoFilesOfOneNameOpenAsTwoFiles) {
    f.signInAs(f.owner->participantUUID());
    open();
    // A subfolder lets two files share the name notes.pdf while differing in content.
    QDir(folder.path()).mkpath(QStringLiteral("b"));
    QMimeData dropped;
    dropped.setUrls({QUrl::fromLocalFile(folder.writeFile("notes.pdf", "first")),
                     QUrl::fromLocalFile(folder.writeFile("b/notes.pdf", "second"))});
    ASSERT_EQ(notes().dropOnAttachments(&dropped), 2);
    QStringList opened;
    // Records the path handed over for opening, so the written files can be read back below.
    notes().setFileOpener([&opened](const QString& path) { opened << path; });
    for (int row = 0; row < notes().attachmentCount(); ++row) {
        const QString key = notes().attachmentKeyAt(row);
        // 'map' was inserted without any file content; skipping it leaves just the two dropped
        // files.
        if (key == QLatin1String("map")) {
            continue;
        }
        auto* sheet = notes().openAttachedFile(key);
        ASSERT_TRUE(sheet);
        sheet->cancel();
    }
    ASSERT_EQ(opened.size(), 2);
    // With one shared path, the second file would replace the first and both reads would give the
    // same bytes.
    EXPECT_NE(opened[0], opened[1]);
    QStringList contents;
    for (const QString& path : opened) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        contents << QString::fromLatin1(file.readAll());
    }
    // Sorted because the two rows have the same name and their order is not what is tested.
    contents.sort();
    EXPECT_EQ(contents, (QStringList{"first", "second"}));
}

TEST_F(CallSheetAttachmentsPane, ADepartmentHeadAddsAndDeletesForTheirDepartment) {
    // Turns off the right to manage, so what the buttons allow below comes from heading the
    // department.
    host.mayManage = false;
    signInCameraCrew(true);
    open();
    EXPECT_TRUE(notes().cmdAddAttachment()->isVisibleTo(pane));
    EXPECT_TRUE(deleteShownOn(0));  // camera plan
    // Row 1 is "Map to set", the whole sheet's link, which a department head cannot delete. For
    // the manager it is the reverse: that link can be deleted and the department's cannot.
    EXPECT_FALSE(deleteShownOn(1));
    addThroughSheet(QStringLiteral("Lens list"), folder.writeFile("lenses.txt", "50mm"));
    EXPECT_EQ(f.file().queryText("SELECT l.DepartmentUUID FROM tblCallSheetAttachment AS l JOIN "
                                 "tblAttachment AS a ON a.AttachmentUUID = l.AttachmentUUID "
                                 "WHERE a.Description = 'Lens list'"),
              QStringLiteral("camera-dept"));
    EXPECT_EQ(rows(), (QStringList{"camera plan", "Lens list", "Map to set"}));
}

TEST_F(CallSheetAttachmentsPane, SomeoneWhoNeitherManagesNorHeadsSeesNoButtonsAndDropsNothing) {
    host.mayManage = false;
    signInCameraCrew(false);
    open();
    // Viewing needs no role: the camera link and the whole sheet's are both still listed.
    EXPECT_EQ(rows().size(), 2);
    EXPECT_FALSE(notes().cmdAddAttachment()->isVisibleTo(pane));
    EXPECT_FALSE(deleteShownOn(1));
    QMimeData dropped;
    dropped.setUrls({QUrl::fromLocalFile(folder.writeFile("a.txt", "a"))});
    EXPECT_EQ(notes().dropOnAttachments(&dropped), 0);
    // The three rows are those from SetUp, so the refused drop left no attachment behind, not even
    // one without a link.
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblAttachment"), 3);
}

// Three files and a folder make three rows; a file over the cap is named and the others go in.
TEST_F(CallSheetAttachmentsPane, DroppedFilesAreAttachedAndARefusedOneIsNamed) {
    f.signInAs(f.owner->participantUUID());
    open();
    QDir(folder.path()).mkpath(QStringLiteral("Folder"));
    QMimeData dropped;
    // The oversized file comes before three.txt, so the drop has to carry on after a refusal for
    // that last file to get in.
    dropped.setUrls({QUrl::fromLocalFile(folder.writeFile("one.txt", "1")),
                     QUrl::fromLocalFile(folder.filePath("Folder")),
                     QUrl::fromLocalFile(folder.writeFile("two.txt", "2")),
                     QUrl::fromLocalFile(folder.writeFile("Big three.txt", "more than the cap")),
                     QUrl::fromLocalFile(folder.writeFile("three.txt", "3"))});
    const qint64 cap = kestrin::maxAttachableFileSize();
    // With the cap at 8, the 17 characters of "Big three.txt" are refused and the one-character
    // files pass. The cap is not tied to this fixture, so the old value is put back right after
    // the drop.
    kestrin::setMaxAttachableFileSize(8);
    EXPECT_EQ(notes().dropOnAttachments(&dropped), 3);
    kestrin::setMaxAttachableFileSize(cap);
    // The rows take the file names without their extension, and the folder adds none. "camera
    // plan" is missing because this owner was given no department.
    EXPECT_EQ(rows(), (QStringList{"Map to set", "one", "three", "two"}));
    // Five items were dropped but one message came, for the refused file; the folder is passed
    // over without a word.
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told.front().contains(QStringLiteral("Big three.txt")))
        << told.front().toStdString();
    EXPECT_FALSE(told.front().contains(QStringLiteral("Folder")));
    // The owner's drops belong to the whole call sheet.
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblCallSheetAttachment WHERE DepartmentUUID = '' "
                      "AND DeletedFlag = 0"),
              4);

    // A drop with plain text and no files becomes an attachment too, listed as "Dropped Text".
    QMimeData text;
    text.setText(QStringLiteral("Bring umbrellas"));
    EXPECT_EQ(notes().dropOnAttachments(&text), 1);
    EXPECT_TRUE(rows().contains(QStringLiteral("Dropped Text")));
}

// The call-sheet window's Attachments tab shows this pane, no placeholder, with the day's files.
TEST(CallSheetAttachmentsTab, TheWindowsAttachmentsTabShowsTheDaysFiles) {
    test::CallSheetEditorFixture fixture;
    const kestrin::StripBoardDayPtr day = fixture.addDay(1, 1);
    fixture.file().execute(
        "INSERT INTO tblAttachment (AttachmentUUID, EntityUUID, Description) VALUES ('map', ?, "
        "'Map to set')",
        {day->key()});
    // The empty department makes this a link for the whole sheet, so the test needs no department
    // for the user.
    fixture.file().execute(
        "INSERT INTO tblCallSheetAttachment (CallSheetAttachmentUUID, StripBoardDayUUID, "
        "AttachmentUUID, DepartmentUUID) VALUES ('global', ?, 'map', '')",
        {day->key()});
    CallSheetViewController window(fixture.production(), nullptr);
    window.setStripBoardDay(day);
    // Index 8 is the Attachments tab. The day is set beforehand, so the pane has its files to list
    // when it appears.
    window.tabSegmentChanged(8);
    ASSERT_EQ(window.shownPanes().size(), 1u);
    // The checked cast gives null for any other kind of pane, so the assertion below would catch a
    // placeholder.
    auto* pane = dynamic_cast<CallSheetAttachmentsViewController*>(window.shownPanes()[0]);
    ASSERT_TRUE(pane);
    ASSERT_TRUE(pane->attachmentsPane());
    EXPECT_EQ(pane->attachmentsPane()->attachmentKeyAt(0), QStringLiteral("map"));
    // The file owner manages the call sheet: Add shows.
    window.resize(1000, 600);
    window.show();
    EXPECT_TRUE(pane->attachmentsPane()->cmdAddAttachment()->isVisibleTo(&window));
    test::saveScreenshot(&window, QStringLiteral("callsheet_panels/attachments_tab.png"));
    // Empties the window's list of panes; the pane pointer taken from that list is not used after
    // this.
    window.cleanHouse();
    EXPECT_TRUE(window.shownPanes().empty());
}

}  // namespace
}  // namespace tarvo
