// The default attachments window over real production and master files: the file owner adds to
// the call sheet's holder through the sheet, a user who is neither file owner, schedule owner nor
// paperwork PA gets no Add, the window takes no drops and keeps the list's row height, a production
// without a holder lists nothing and writes nothing under an empty key, the list holds other users'
// private attachments too, Add's sheet has no private box, whoever may change the list edits any of
// its attachments and no one else any, and the master window is application-modal under its own
// title.

#include "app/locations/default_attachments_window.h"

#include "app/notes_views/add_attachment_sheet.h"
#include "app/notes_views/attachment_row_delegate.h"
#include "app/notes_views/entity_notes_editing.h"
#include "support/files/master_file.h"
#include "support/files/strips_fixture.h"
#include "support/screenshot.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>

namespace tarvo::test {
namespace {

// GoogleTest builds a new fixture object for each test, so the folder and the drop payload are
// made afresh. The windows are locals of the test bodies, so they are destroyed before the
// production held here.
class DefaultAttachments : public ::testing::Test {
protected:
    // Both URLs name files that exist in the folder, so a drop that attaches nothing was refused
    // by the window and did not fail for want of a file.
    void SetUp() override {
        dropped.setUrls({QUrl::fromLocalFile(folder.writeFile(QStringLiteral("Map.pdf"), "%PDF")),
                         QUrl::fromLocalFile(folder.writeFile(QStringLiteral("Covid.txt"), "c"))});
    }
    // Deleted rows count too, as DeletedFlag is not asked about. A result of 0 therefore means
    // that no row stands under the key at all, not merely that none is shown.
    qint64 attachmentsOn(const QString& key) {
        return f.count("SELECT COUNT(*) FROM tblAttachment WHERE EntityUUID = ?", {key});
    }

    StripsFixture f;
    TempFolder folder;
    QMimeData dropped;
};

// Adds through the window's Add button and its sheet; whether the sheet came.
bool addThroughTheSheet(QWidget& window, EntityNotesEditing& pane, const QString& description,
                        const QString& path) {
    // The real button is clicked, so a sheet that fails to come shows up as a null child and a
    // false result, which the caller asserts on.
    pane.cmdAddAttachment()->click();
    auto* sheet = window.findChild<AddAttachmentSheet*>();
    if (!sheet) {
        return false;
    }
    sheet->tfDescription()->setText(description);
    // The chooser must be in place before selectFile() runs, since it supplies the path that a
    // file dialog would otherwise have to ask for.
    sheet->setFileChooser([path] { return path; });
    sheet->selectFile();
    sheet->cmdSave()->click();
    // Lets events posted by the save run before the caller counts rows or measures the list.
    QApplication::processEvents();
    return true;
}

TEST_F(DefaultAttachments, OnlyAManagerAddsToTheCallSheetsHolderAndNeverByADrop) {
    const QString member = f.addParticipant(QStringLiteral("Mikko"), QStringLiteral("M"));
    // The order matters because both passes share one production. The member's pass leaves the
    // holder empty, while the owner's pass stores a row. With the owner first, the member's pass
    // would find 1 where it expects 0.
    const struct {
        QString user;
        bool adds;
    } cases[] = {{member, false}, {f.owner->participantUUID(), true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.adds);
        // Signing in comes before the window is made, so the window is built and refreshed for
        // this user.
        f.signInAs(c.user);
        DefaultAttachmentsWindow window(f.production());
        window.refreshView();
        window.show();
        // Guards the counts below: under an empty key they would be 0 whatever the window did.
        ASSERT_FALSE(window.holderUUID().isEmpty());
        EntityNotesEditing& pane = *window.pane();
        // isVisibleTo() asks whether the button would show with the window shown, so the result
        // does not hang on the platform having mapped the window.
        EXPECT_EQ(pane.cmdAddAttachment()->isVisibleTo(&window), c.adds);
        // Drops are checked at three levels: the viewport's own flag, the question whether this
        // payload may be dropped, and the drop called directly, which must attach 0 files even
        // when the first two are passed by. The owner, who may add, is held to the same.
        EXPECT_FALSE(pane.tvAttachments()->viewport()->acceptDrops());
        EXPECT_FALSE(pane.canDropOnAttachments(&dropped));
        EXPECT_EQ(pane.dropOnAttachments(&dropped), 0);
        EXPECT_EQ(attachmentsOn(window.holderUUID()), 0);
        EXPECT_FALSE(pane.notesPage()->isVisibleTo(&window));
        if (c.adds) {
            // A description of several lines keeps the list's own row height.
            const QString description = QStringLiteral(
                "Map of the valley with every road the trucks may take, the "
                "bridges they may not cross and the base camp's gate");
            ASSERT_TRUE(addThroughTheSheet(window, pane, description,
                                           folder.writeFile(QStringLiteral("valley.pdf"), "%PDF")));
            EXPECT_EQ(attachmentsOn(window.holderUUID()), 1);
            // The attachment just added is the sole row, so index 0 is the one with the long
            // description. Its height must equal what the delegate gives for a row, with nothing
            // added for wrapped text.
            QListView* list = pane.tvAttachments();
            EXPECT_EQ(list->visualRect(list->model()->index(0, 0)).height(),
                      AttachmentRowDelegate::rowHeight(0));
            const Screenshot shot =
                saveScreenshot(&window, QStringLiteral("locations/default-attachments"));
            EXPECT_TRUE(shot.shows(description));
        }
    }
}

TEST_F(DefaultAttachments, WithoutAHolderNothingIsListedOrWritten) {
    // With no WHERE clause this marks each holder row in the file as deleted. It runs before the
    // window is made, so the first refresh already finds none.
    f.file().execute("UPDATE tblDefaultAttachment SET DeletedFlag = 1");
    DefaultAttachmentsWindow window(f.production());
    window.refreshView();
    window.show();
    EXPECT_TRUE(window.holderUUID().isEmpty());
    EXPECT_FALSE(window.pane()->cmdAddAttachment()->isVisibleTo(&window));
    EXPECT_EQ(window.pane()->dropOnAttachments(&dropped), 0);
    // Counts the whole table rather than one key, so a row written under an empty key, or under
    // any other, would be noticed.
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblAttachment"), 0);
}

TEST_F(DefaultAttachments, OtherUsersPrivateAttachmentsAreListedAndAddingHasNoPrivateBox) {
    const QString member = f.addParticipant(QStringLiteral("Mikko"), QStringLiteral("M"));
    f.signInAs(f.owner->participantUUID());
    DefaultAttachmentsWindow window(f.production());
    // The first refresh comes before holderUUID() is read, because the row inserted below must
    // hang on that very key.
    window.refreshView();
    ASSERT_FALSE(window.holderUUID().isEmpty());
    // The three values fill the placeholders in turn: the holder and the member for 'theirs', then
    // the member for 'other'. The first row is private and belongs to someone other than the
    // signed-in owner. The second hangs on 'elsewhere' and must stay out of the list.
    f.file().execute(
        "INSERT INTO tblAttachment (AttachmentUUID, EntityUUID, Description, "
        "AttachmentOwnerUUID, PrivateFlag) VALUES ('theirs', ?, 'Their private map', ?, 1), "
        "('other', 'elsewhere', 'Not a default', ?, 0)",
        {window.holderUUID(), member, member});
    // The rows were written by plain SQL behind the window's back, so the list has to be read
    // again.
    window.refreshView();
    window.show();
    EntityNotesEditing& pane = *window.pane();
    // Of the two inserted rows one is listed. A count of 0 would mean the private row was held
    // back, and 2 that the key was not filtered on.
    ASSERT_EQ(pane.attachmentCount(), 1);
    EXPECT_EQ(pane.attachmentKeyAt(0), QStringLiteral("theirs"));

    pane.cmdAddAttachment()->click();
    auto* sheet = window.findChild<AddAttachmentSheet*>();
    ASSERT_TRUE(sheet);
    EXPECT_FALSE(sheet->chkPrivate()->isVisibleTo(sheet));
    sheet->tfDescription()->setText(QStringLiteral("Covid rules"));
    const QString path = folder.writeFile(QStringLiteral("rules.txt"), "r");
    sheet->setFileChooser([path] { return path; });
    sheet->selectFile();
    sheet->cmdSave()->click();
    QApplication::processEvents();
    // Flag and owner are joined into one text, so a single comparison checks both: "0|" followed
    // by the owner's key means not private and owned by whoever added it.
    EXPECT_EQ(f.file().queryText("SELECT PrivateFlag || '|' || AttachmentOwnerUUID FROM "
                                 "tblAttachment WHERE Description = 'Covid rules'"),
              QStringLiteral("0|") + f.owner->participantUUID());
    // The private map and the new rules, listed without an explicit refresh by the test.
    EXPECT_EQ(pane.attachmentCount(), 2);
    // Editing keeps its box.
    auto* edit = pane.editAttachment(QStringLiteral("theirs"), false, false);
    // editAttachment() hands back the sheet it opened, and null when it opened none, which the
    // next test relies on.
    ASSERT_TRUE(edit);
    EXPECT_TRUE(edit->chkPrivate()->isVisibleTo(edit));
    EXPECT_TRUE(edit->chkPrivate()->isChecked());
    edit->cancel();
    test::saveScreenshot(&window, QStringLiteral("locations/default-attachments-everyone"));
}

TEST_F(DefaultAttachments, WhoeverMayChangeTheListEditsEveryAttachmentAndNoOneElseAny) {
    const QString member = f.addParticipant(QStringLiteral("Mikko"), QStringLiteral("M"));
    // Both users meet an attachment owned by the member, so owning it and being allowed to change
    // the list point in opposite directions in each pass.
    const struct {
        QString user;
        bool edits;
    } cases[] = {{f.owner->participantUUID(), true}, {member, false}};
    const QString key = QStringLiteral("mikkos");
    // Turns "did a sheet come" into a bool and cancels the sheet, so that one attempt's sheet is
    // dismissed before the next way of editing is tried.
    const auto presented = [](AddAttachmentSheet* sheet) {
        if (sheet) {
            sheet->cancel();
        }
        return sheet != nullptr;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edits);
        f.signInAs(c.user);
        DefaultAttachmentsWindow window(f.production());
        window.refreshView();
        // Mikko's own attachment: the file owner edits it, Mikko, without the right, does not.
        f.file().execute(
            "INSERT OR REPLACE INTO tblAttachment (AttachmentUUID, EntityUUID, Description, "
            "FileName, FileObject, AttachmentOwnerUUID, PrivateFlag, DeletedFlag) VALUES (?, ?, "
            "'Map', '/elsewhere/map.txt', CAST('m' AS BLOB), ?, 0, 0)",
            {key, window.holderUUID(), member});
        // The SQL above replaces the same key in both passes, so the list is refreshed to show the
        // row as just written.
        window.refreshView();
        window.show();
        EntityNotesEditing& pane = *window.pane();
        ASSERT_EQ(pane.attachmentCount(), 1);
        const QModelIndex row = pane.tvAttachments()->model()->index(0, 0);
        // The editable role is what the delegate is told about the row. It must agree with the
        // double click, the direct call and the opened file checked below.
        EXPECT_EQ(row.data(AttachmentRowDelegate::EditableRole).toBool(), c.edits);
        // The signal is emitted directly, so the check does not depend on where the row lies on
        // the screen.
        Q_EMIT pane.tvAttachments()->doubleClicked(row);
        EXPECT_EQ(presented(window.findChild<AddAttachmentSheet*>()), c.edits);
        EXPECT_EQ(presented(pane.editAttachment(key, false, false)), c.edits);
        // The stored file opens for everyone; only the sheet after it is refused.
        QString opened;
        // The replacement opener just notes the path, so no outside program starts. The row's
        // bytes come from FileObject, and the path is set in both passes, whether or not a sheet
        // follows.
        pane.setFileOpener([&opened](const QString& path) { opened = path; });
        EXPECT_EQ(presented(pane.openAttachedFile(key)), c.edits);
        EXPECT_FALSE(opened.isEmpty());
    }
}

TEST_F(DefaultAttachments, TheMasterWindowIsApplicationModalAndAddsToTheMasterHolder) {
    MasterFile master;
    // The holder has to be in the master file before the window is refreshed, as its key 'h1' is
    // what holderUUID() must report afterwards.
    master.execute(
        "INSERT INTO tblMasterDefaultAttachment (MasterDefaultAttachmentUUID, "
        "TarvoSystemUserUUID, AttachmentType, DeletedFlag) VALUES ('h1', 'u1', 1, 0)");
    DefaultAttachmentsWindow window(master.masterData());
    window.refreshView();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Master Default Attachments"));
    EXPECT_EQ(window.windowModality(), Qt::ApplicationModal);
    ASSERT_EQ(window.holderUUID(), QStringLiteral("h1"));
    // The drop is refused here as well, so the single row counted at the end can come from the
    // sheet alone.
    EXPECT_EQ(window.pane()->dropOnAttachments(&dropped), 0);
    ASSERT_TRUE(addThroughTheSheet(window, *window.pane(), QStringLiteral("Map"),
                                   folder.writeFile(QStringLiteral("map.pdf"), "%PDF")));
    // Counted in the master file's own attachment table, which is where a window over master data
    // must write.
    EXPECT_EQ(master.queryInteger("SELECT COUNT(*) FROM tblMasterAttachment WHERE EntityUUID = ?",
                                  {window.holderUUID()}),
              1);
}

}  // namespace
}  // namespace tarvo::test
