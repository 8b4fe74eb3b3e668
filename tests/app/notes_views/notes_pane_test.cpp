// The one notes and attachments pane on real files, production and saved: the listing rule, the
// delete questions acting on the record asked about, the rights without a current user, drops of
// paths (regular files only, links resolved, under the cap; the others named), text and images, an
// edit that reads the file at its path again (the user's own file name only), the editing copy of
// one attachment, and rows dragged out.

#include "app/notes_views/entity_notes_editing.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "kestrin/core/image_utilities.h"
#include "kestrin/core/statement.h"
#include "kestrin/crew/current_user.h"
#include "kestrin/notes/attachable_file.h"
#include "kestrin/notes/attachment_from_file.h"
#include "support/files/master_file.h"
#include "support/files/production_file.h"
#include "support/screenshot.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace tarvo {
namespace {

// Drives the pane that edits an entity's notes and attachments against real SQLite files: a
// production database in the fixture's tests, the master database in the last one. Tests put rows
// in by SQL, by library calls, by drops or through the sheets the pane opens, then compare the
// texts in the lists, the rows as stored and the messages told to the user. The fixture sets the
// current user before it builds the pane, since rights and note ownership hang on that user. The
// file helper replaces the content at a path and hands the path back, so calls to it can be
// nested.
QString overwriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(bytes);
    }
    return path;
}

// Reads column 0 of the model from top to bottom, so a comparison checks the order of the rows as
// well as their texts. It asks the model, not the widget, and so works on a list that was not
// shown.
QStringList paneRowTexts(const QListView* list) {
    QStringList texts;
    for (int row = 0; row < list->model()->rowCount(); ++row) {
        texts << list->model()->index(row, 0).data().toString();
    }
    return texts;
}

// Goes through the current index instead of a mouse click, so no visible window or row geometry is
// needed. The buttons that depend on the selection follow from this.
void selectPaneRow(QListView* list, int row) {
    list->setCurrentIndex(list->model()->index(row, 0));
}

class NotesPane : public ::testing::Test {
protected:
    // A failed assertion here makes gtest skip the test body, so no test runs with a null pane.
    void SetUp() override {
        ASSERT_TRUE(kestrin::setCurrentUserForTarvoSystemUserUUID(
            file.production(), QString::fromLatin1(test::ProductionFile::kOwnerUserUUID)));
        // The pointer from currentUser() is used without a check; the assertion above is what
        // guarantees that a user is set.
        me = file.production().currentUser()->participantUUID();
        pane = new EntityNotesEditing(file.production(), &host);
        // Keeps the message text and drops the first argument. Tests that compare the list with an
        // exact value rely on it starting empty or clear it themselves.
        pane->setMessageHandler([this](const QString&, const QString& text) { told << text; });
        auto* layout = new QVBoxLayout(&host);
        layout->addWidget(pane->notesPage());
        layout->addWidget(pane->attachmentsPage());
        host.resize(420, 520);
    }
    // Each note gets the same entity and the same date, so the order in the list is decided by the
    // text. The values are bound in the order of the question marks, which differs from the order
    // of the parameters: key, text, private flag, owner.
    void addNote(const char* key, const QString& owner, const char* text, int isPrivate) {
        file.execute(
            "INSERT INTO tblNote (NoteUUID, EntityUUID, Note, PrivateFlag, NoteOwnerUUID, "
            "CreatedDate, SortOrder, DeletedFlag) VALUES (?, 'e', ?, ?, ?, "
            "'03/14/2026', 1, 0)",
            {QLatin1String(key), QLatin1String(text), QString::number(isPrivate), owner});
    }
    // Joins description and content with a colon so that one comparison covers both, as in "Plan
    // B:one". The content is a blob and needs the cast to be joined as text. In SQL a NULL on
    // either side would make the whole result NULL.
    QString stored(const QString& key) {
        return file.queryText(
            "SELECT Description || ':' || CAST(FileObject AS TEXT) FROM "
            "tblAttachment WHERE AttachmentUUID = ?",
            {key});
    }
    // Answers the question shown by the pane.
    QString answer(qint64 button) {
        // With no question open the result is a null string, which fails a comparison with an
        // alert name instead of crashing the test.
        AlertViewController* alert = pane->popoverAlert();
        if (!alert) {
            return QString();
        }
        // The name is copied before the click, because the answer may close the alert and the
        // pointer is not used again afterwards.
        const QString name = alert->alertName();
        alert->alertPanelButtonClicked(button);
        QApplication::processEvents();
        return name;
    }

    // Members are destroyed in reverse order, so the host widget goes before the folder and the
    // database that the pane works on. Keep the file first if you add members.
    test::ProductionFile file;
    test::TempFolder folder;
    QWidget host;
    EntityNotesEditing* pane = nullptr;
    QString me;
    QStringList told;
};

TEST_F(NotesPane, ListsWhatTheUserMaySeeAndDeletesTheNoteAskedAbout) {
    // The three notes cover the listing rule: one's own private note is listed, another's public
    // note is listed, another's private note is not.
    addNote("n1", me, "mine, private", 1);
    addNote("n2", "other", "Another's public note", 0);
    addNote("n3", "other", "another's private note", 1);
    pane->setEntityUUID(QStringLiteral("e"));
    // One day: by the texts without regard to case.
    EXPECT_EQ(paneRowTexts(pane->tvNotes()), (QStringList{QStringLiteral("Another's public note"),
                                                          QStringLiteral("mine, private")}));
    // Editing is narrower than deleting: the file owner is refused the edit of another's public
    // note, yet may delete that same note below.
    EXPECT_FALSE(pane->editNote(QStringLiteral("n2"), true));
    EXPECT_TRUE(pane->cmdDeleteNote()->isHidden());
    selectPaneRow(pane->tvNotes(), 0);
    EXPECT_FALSE(pane->cmdDeleteNote()->isHidden());  // the file owner deletes any note
    pane->cmdDeleteNote()->click();
    // The question was asked about n2 in row 0, and the selection now stands on n1. The answer has
    // to act on the key held since the question, not on the row selected when it is given.
    selectPaneRow(pane->tvNotes(), 1);  // moves before "Yes"
    EXPECT_EQ(answer(2), EntityNotesEditing::kDeleteNoteAlert);
    // Each item is the key followed by its flag, so "n21" means that n2 has the flag 1. Deleting
    // marks the row and leaves it in the table, which is why all three keys are still there.
    EXPECT_EQ(file.queryText("SELECT GROUP_CONCAT(NoteUUID || DeletedFlag) FROM tblNote"),
              QStringLiteral("n10,n21,n30"));
    EXPECT_EQ(paneRowTexts(pane->tvNotes()), QStringList{QStringLiteral("mine, private")});

    // No current user: no rights, and nothing breaks.
    file.production().setCurrentUser(nullptr);
    // The remaining note n1 is private to the former user. With nobody to match its owner, the
    // list becomes empty although the row is not deleted.
    pane->refresh();
    EXPECT_EQ(paneRowTexts(pane->tvNotes()), QStringList{});
    addNote("n4", "other", "public", 0);
    pane->refresh();
    selectPaneRow(pane->tvNotes(), 0);
    EXPECT_TRUE(pane->cmdDeleteNote()->isHidden());
    // Calls the action directly, past the hidden button: the right is checked in the action too,
    // so no question appears.
    pane->deleteNote();
    EXPECT_FALSE(pane->popoverAlert());
    EXPECT_FALSE(pane->editNote(QStringLiteral("n4"), true));
}

TEST_F(NotesPane, ANoteAddedThroughTheButtonIsTheUsersAndListed) {
    NotesPaneRules rules;
    bool manager = false;
    // The rule captures the local flag by reference, so the test can change the answer later
    // without setting the rules again. The flag has to outlive the pane's last use of the rule.
    rules.mayAdd = [&manager] { return manager; };
    pane->setRules(rules);
    pane->setEntityUUID(QStringLiteral("e"));
    EXPECT_TRUE(pane->cmdAddNote()->isHidden());
    // A hidden button is not the whole guard; the method itself returns no sheet while the rule
    // says no.
    EXPECT_FALSE(pane->addNote());
    manager = true;
    // The pane cannot know that the flag behind the rule has changed. This call makes it ask again
    // and show the button.
    pane->configureButtons();
    ASSERT_FALSE(pane->cmdAddNote()->isHidden());
    pane->cmdAddNote()->click();
    // The click returns while the sheet is still open, so the test can find it below the host and
    // fill it in.
    auto* sheet = host.findChild<AddEditNoteSheet*>();
    ASSERT_TRUE(sheet);
    sheet->txtNote()->setPlainText(QStringLiteral("Bring the lantern."));
    sheet->cmdSave()->click();
    // No owner was typed in, so the stored owner shows that the sheet took the current user's
    // participant key.
    EXPECT_EQ(file.queryText("SELECT NoteOwnerUUID || ':' || Note FROM tblNote"),
              me + QStringLiteral(":Bring the lantern."));
    EXPECT_EQ(paneRowTexts(pane->tvNotes()), QStringList{QStringLiteral("Bring the lantern.")});
}

TEST_F(NotesPane, DroppedPathsCountOnlyAsRegularFilesUnderTheCap) {
    pane->setEntityUUID(QStringLiteral("e"));
    // This attachment is stored through the library and not through the pane, and must appear in
    // the list beside the dropped ones.
    ASSERT_TRUE(kestrin::addAttachmentToEntityUUID(
        file.production(), QStringLiteral("e"), QStringLiteral("Map"),
        overwriteFile(folder.filePath("map.txt"), "m"), false));
    QDir(folder.path()).mkpath(QStringLiteral("Folder"));
    const QString fifo = folder.filePath(QStringLiteral("pipe"));
    // Opening a pipe for reading blocks until a writer appears, so a drop that tried to read it
    // would hang the test. The kind of file must be found out before it is opened.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QFile::link(overwriteFile(folder.filePath("Zebra script.txt"), "z"),
                folder.filePath(QStringLiteral("link to zebra")));
    QFile::link(folder.filePath(QStringLiteral("Folder")),
                folder.filePath(QStringLiteral("link to folder")));
    // The cap is a setting shared by the whole process. It is kept here and put back right after
    // the drop; the check in between is an EXPECT, which does not leave the test early.
    const qint64 cap = kestrin::maxAttachableFileSize();
    kestrin::setMaxAttachableFileSize(8);
    const QStringList names = {
        QStringLiteral("Costume.pdf"),    QStringLiteral("Folder"),
        QStringLiteral("pipe"),           QStringLiteral("link to zebra"),
        QStringLiteral("link to folder"), QStringLiteral("Too large.txt"),
        QStringLiteral("Tool.app"),       QStringLiteral("missing.txt"),
        QStringLiteral("alpha.txt"),      QStringLiteral("Notes.APP"),
    };
    overwriteFile(folder.filePath("Costume.pdf"), "%PDF");
    overwriteFile(folder.filePath("Too large.txt"), "more than eight bytes");
    overwriteFile(folder.filePath("Tool.app"), "app");
    overwriteFile(folder.filePath("alpha.txt"), "a");
    // Only the exact "app" extension names a bundle.
    overwriteFile(folder.filePath("Notes.APP"), "n");
    QList<QUrl> urls;
    for (const QString& name : names) {
        urls << QUrl::fromLocalFile(folder.filePath(name));
    }
    QMimeData dropped;
    dropped.setUrls(urls);
    // Of the ten paths four are attached: Costume.pdf, the link to the script, alpha.txt and
    // Notes.APP. Two are refused with a message, and four are passed over: the folder, the link to
    // it, Tool.app and the missing path.
    EXPECT_EQ(pane->dropOnAttachments(&dropped), 4);
    kestrin::setMaxAttachableFileSize(cap);
    // Descriptions lose the file's extension and are sorted without regard to case. The attached
    // link keeps its own name, not that of the file it points to.
    EXPECT_EQ(paneRowTexts(pane->tvAttachments()),
              (QStringList{QStringLiteral("alpha"), QStringLiteral("Costume"),
                           QStringLiteral("link to zebra"), QStringLiteral("Map"),
                           QStringLiteral("Notes")}));
    // The content is the target's, which shows that the link was followed when the file was read.
    EXPECT_EQ(file.queryText("SELECT CAST(FileObject AS TEXT) FROM tblAttachment WHERE "
                             "Description = 'link to zebra'"),
              QStringLiteral("z"));
    // The pipe and the file over the cap are named; the folder, the bundle and the missing path
    // are passed over.
    EXPECT_EQ(told, QStringList{QStringLiteral("These files could not be attached: pipe, "
                                               "Too large.txt")});
}

// After a move the source of a drag may remove its original, so a drop here must not report one,
// even when the user holds Shift.
TEST_F(NotesPane, ADropIsALinkWhereTheSourceAllowsOneElseACopyNeverAMove) {
    pane->setEntityUUID(QStringLiteral("e"));
    QMimeData dropped;
    dropped.setUrls({QUrl::fromLocalFile(overwriteFile(folder.filePath("call.txt"), "c"))});
    // An item view takes its drag and drop events through the viewport, so they are sent there and
    // not to the list itself.
    QWidget* viewport = pane->tvAttachments()->viewport();
    const QPoint at(10, 10);
    // Shift asks the toolkit for a move.
    const struct {
        Qt::DropActions possible;
        Qt::DropAction taken;
    } cases[] = {
        {Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, Qt::LinkAction},
        {Qt::CopyAction | Qt::MoveAction, Qt::CopyAction},
        {Qt::MoveAction, Qt::IgnoreAction},
    };
    int made = 0;
    for (const auto& c : cases) {
        // The trace shows the offered actions as a bit mask: 7 for copy, move and link, 3 for copy
        // and move, 2 for move alone.
        SCOPED_TRACE(static_cast<int>(c.possible));
        const bool taken = c.taken != Qt::IgnoreAction;
        QDragEnterEvent enter(at, c.possible, &dropped, Qt::LeftButton, Qt::ShiftModifier);
        QApplication::sendEvent(viewport, &enter);
        EXPECT_EQ(enter.isAccepted(), taken);
        if (taken) {
            EXPECT_EQ(enter.dropAction(), c.taken);
        }
        QDropEvent drop(QPointF(at), c.possible, &dropped, Qt::LeftButton, Qt::ShiftModifier);
        QApplication::sendEvent(viewport, &drop);
        EXPECT_EQ(drop.isAccepted(), taken);
        if (taken) {
            EXPECT_EQ(drop.dropAction(), c.taken);
            // The count runs 1, 2, 2. The same file dropped twice gives two attachments, and the
            // refused move adds none.
            ++made;
        }
        EXPECT_EQ(pane->attachmentCount(), made);
    }
}

TEST_F(NotesPane, DroppedTextAndImagesBecomeAttachments) {
    pane->setEntityUUID(QStringLiteral("e"));
    QMimeData text;
    text.setText(QStringLiteral("Rain {cover}"));
    EXPECT_EQ(pane->dropOnAttachments(&text), 1);
    // Plain text is stored as an RTF document. Its opening is compared here, not how the braces of
    // the text are written.
    EXPECT_TRUE(file.queryText("SELECT CAST(FileObject AS TEXT) FROM tblAttachment WHERE "
                               "Description = 'Dropped Text'")
                    .startsWith(QStringLiteral("{\\rtf1")));
    QImage photo(300, 600, QImage::Format_RGB32);
    photo.fill(Qt::darkGreen);
    QMimeData image;
    image.setImageData(photo);
    // The image is scaled down with its proportions kept: 300 by 600 times 512/600 gives 256 by
    // 512, the size read back below.
    EXPECT_EQ(pane->dropOnAttachments(&image), 1);
    // This local statement hides the fixture's method of the same name for the rest of the test.
    kestrin::Statement stored(file.database(),
                              "SELECT FileObject FROM tblAttachment WHERE Description = "
                              "'Dropped Image'");
    ASSERT_EQ(stored.step(), SQLITE_ROW);
    EXPECT_EQ(kestrin::readImageData(stored.columnBlob(0)).size(), QSize(256, 512));
    QMimeData rtfOnly;
    rtfOnly.setData(QStringLiteral("text/rtf"), "{\\rtf1 x}");
    // That a drop is allowed does not promise an attachment: RTF without plain text passes this
    // check, yet the drop returns 0 and the count stays at 2.
    EXPECT_TRUE(pane->canDropOnAttachments(&rtfOnly));
    EXPECT_EQ(pane->dropOnAttachments(&rtfOnly), 0);
    EXPECT_EQ(pane->attachmentCount(), 2);
}

TEST_F(NotesPane, AnEditReadsTheFileAtItsPathAgain) {
    const QString path = overwriteFile(folder.filePath("plan.txt"), "one");
    const auto attachment = kestrin::addAttachmentToEntityUUID(
        file.production(), QStringLiteral("e"), QStringLiteral("Plan"), path, false);
    ASSERT_TRUE(attachment);
    const QString key = attachment->key();
    pane->setEntityUUID(QStringLiteral("e"));
    // The file was changed in place: Save takes it back though the field was left as it came.
    overwriteFile(path, "changed in place");
    AddAttachmentSheet* sheet = pane->editAttachment(key, false, true);
    ASSERT_TRUE(sheet);
    sheet->tfDescription()->setText(QStringLiteral("Plan B"));
    sheet->save();
    EXPECT_EQ(stored(key), QStringLiteral("Plan B:changed in place"));
    // The file is put back and the sheet saved untouched, so the stored content follows the file
    // once more. The loop further down relies on the content being "one", hence the assertion.
    overwriteFile(path, "one");
    sheet = pane->editAttachment(key, false, true);
    sheet->save();
    ASSERT_EQ(stored(key), QStringLiteral("Plan B:one"));

    // A file name the record came with that names no readable file (a dropped image's) keeps the
    // stored file without a word; so does another participant's, which is never read here.
    const QString theirs = overwriteFile(folder.filePath("theirs.txt"), "theirs");
    // Row 't' belongs to another participant and holds a path that could be read; row 'd' is the
    // user's own but holds a bare name. The first bound value is the file name of 't', the second
    // the owner of 'd'.
    file.execute(
        "INSERT INTO tblAttachment (AttachmentUUID, EntityUUID, Description, FileName, "
        "FileObject, AttachmentOwnerUUID, PrivateFlag, DeletedFlag) VALUES ('t', 'e', 'Theirs', "
        "?, CAST('kept' AS BLOB), 'other', 0, 0), ('d', 'e', 'Dropped Image', "
        "'ImageFiled.jpg', CAST('png' AS BLOB), ?, 0, 0)",
        {theirs, me});
    // The rows were written behind the pane's back by SQL, so it has to read them before they can
    // be edited.
    pane->refreshAttachments();
    told.clear();
    for (const QString& other : {QStringLiteral("t"), QStringLiteral("d")}) {
        SCOPED_TRACE(other.toStdString());
        sheet = pane->editAttachment(other, false, false);
        ASSERT_TRUE(sheet);
        sheet->tfDescription()->setText(QStringLiteral("Edited"));
        sheet->save();
        EXPECT_EQ(stored(other), QStringLiteral("Edited:") +
                                     QLatin1String(other == QLatin1String("t") ? "kept" : "png"));
    }
    EXPECT_EQ(told, QStringList());

    QDir(folder.path()).mkpath(QStringLiteral("Folder"));
    const QString fifo = folder.filePath(QStringLiteral("pipe"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString large = overwriteFile(folder.filePath("large.txt"), "more than eight bytes");
    // Five ways for a chosen file to fail: a bare name, a missing path, a folder, a pipe, and a
    // file of 21 bytes against the cap of 8.
    const QStringList refused = {QStringLiteral("ImageFile%1.jpg").arg(key),
                                 folder.filePath(QStringLiteral("missing")),
                                 folder.filePath(QStringLiteral("Folder")), fifo, large};
    const qint64 cap = kestrin::maxAttachableFileSize();
    kestrin::setMaxAttachableFileSize(8);
    for (const QString& chosen : refused) {
        SCOPED_TRACE(chosen.toStdString());
        told.clear();
        sheet = pane->editAttachment(key, false, true);
        ASSERT_TRUE(sheet);
        sheet->tfDescription()->setText(QStringLiteral("Plan C"));
        sheet->tfFileName()->setText(chosen);
        sheet->save();
        // A refused file does not undo the rest of the edit: the description is saved, while
        // content and file name stay as they were and one message is told.
        EXPECT_EQ(stored(key), QStringLiteral("Plan C:one"));
        EXPECT_EQ(
            file.queryText("SELECT FileName FROM tblAttachment WHERE AttachmentUUID = ?", {key}),
            path);
        EXPECT_EQ(told.size(), 1);
    }
    kestrin::setMaxAttachableFileSize(cap);
    sheet = pane->editAttachment(key, false, true);
    // Stands in for the file dialog. The file is written when the sheet asks for a choice, and its
    // path then goes into the sheet like a user's pick.
    sheet->setFileChooser([&] { return overwriteFile(folder.filePath("two.txt"), "two"); });
    sheet->selectFile();
    sheet->save();
    EXPECT_EQ(stored(key), QStringLiteral("Plan C:two"));
    EXPECT_EQ(file.queryText("SELECT FileName FROM tblAttachment WHERE AttachmentUUID = ?", {key}),
              folder.filePath("two.txt"));
}

TEST_F(NotesPane, AnEditedAttachmentKeepsItsRowUntilTheListIsReadAgain) {
    for (const char* name : {"A", "B"}) {
        ASSERT_TRUE(kestrin::addAttachmentToEntityUUID(
            file.production(), QStringLiteral("e"), QLatin1String(name),
            overwriteFile(folder.filePath(QLatin1String(name)), "x"), false));
    }
    pane->setEntityUUID(QStringLiteral("e"));
    ASSERT_EQ(paneRowTexts(pane->tvAttachments()), (QStringList{"A", "B"}));
    AddAttachmentSheet* sheet = pane->editAttachment(pane->attachmentKeyAt(0), false, true);
    ASSERT_TRUE(sheet);
    sheet->tfDescription()->setText(QStringLiteral("C"));
    sheet->save();
    // The row shows the new description in its old place, although "C" sorts after "B".
    EXPECT_EQ(paneRowTexts(pane->tvAttachments()), (QStringList{"C", "B"}));
    // A new one is placed by its description, the others sorted with it.
    sheet = pane->addAttachment();
    ASSERT_TRUE(sheet);
    sheet->tfDescription()->setText(QStringLiteral("Aa"));
    sheet->tfFileName()->setText(overwriteFile(folder.filePath("Aa"), "x"));
    sheet->save();
    EXPECT_EQ(paneRowTexts(pane->tvAttachments()), (QStringList{"Aa", "B", "C"}));
}

TEST_F(NotesPane, EditingContentStoresTheCopyOfThatAttachmentOnly) {
    const auto first = kestrin::addAttachmentToEntityUUID(
        file.production(), QStringLiteral("e"), QStringLiteral("A"),
        overwriteFile(folder.filePath("notes.txt"), "first"), false);
    // Both files are called notes.txt, so the names alone cannot tell the two editing copies
    // apart.
    QDir(folder.path()).mkpath(QStringLiteral("other"));
    const auto second = kestrin::addAttachmentToEntityUUID(
        file.production(), QStringLiteral("e"), QStringLiteral("B"),
        overwriteFile(folder.filePath("other/notes.txt"), "second"), false);
    ASSERT_TRUE(first && second);
    pane->setEntityUUID(QStringLiteral("e"));
    QString opened;
    // The opener records the path of the copy instead of starting a program; writing to that path
    // then plays the part of the user's editor.
    pane->setFileOpener([&opened](const QString& path) { opened = path; });
    AddAttachmentSheet* sheet = pane->openAttachedFile(first->key());
    ASSERT_TRUE(sheet);
    ASSERT_FALSE(opened.isEmpty());
    overwriteFile(opened, "first, edited");
    sheet->save();
    EXPECT_EQ(stored(first->key()), QStringLiteral("A:first, edited"));
    EXPECT_EQ(stored(second->key()), QStringLiteral("B:second"));
    // Cancelling keeps the stored file.
    sheet = pane->openAttachedFile(second->key());
    // The opener has run again by now, so the path is that of the second attachment's copy.
    overwriteFile(opened, "not saved");
    sheet->cancel();
    EXPECT_EQ(stored(second->key()), QStringLiteral("B:second"));
}

TEST_F(NotesPane, AttachmentRowsAreDraggedOutOnlyWhereTheHostAllowsIt) {
    const auto attachment = kestrin::addAttachmentToEntityUUID(
        file.production(), QStringLiteral("e"), QStringLiteral("A"),
        overwriteFile(folder.filePath("a.txt"), "a"), false);
    ASSERT_TRUE(attachment);
    pane->setEntityUUID(QStringLiteral("e"));
    QAbstractItemModel* model = pane->tvAttachments()->model();
    EXPECT_FALSE(model->flags(model->index(0, 0)) & Qt::ItemIsDragEnabled);
    NotesPaneRules rules;
    rules.dragOut = true;
    // The new rules reach the model already in use: the same index gains the drag flag without the
    // list being filled again.
    pane->setRules(rules);
    ASSERT_TRUE(model->flags(model->index(0, 0)) & Qt::ItemIsDragEnabled);
    // The caller owns the object that mimeData() returns, hence the unique_ptr.
    std::unique_ptr<QMimeData> dragged(model->mimeData({model->index(0, 0)}));
    ASSERT_TRUE(dragged);
    EXPECT_EQ(dragged->text(), QStringLiteral("Attachment:e:") + attachment->key());
}

TEST_F(NotesPane, PictureOfThePanes) {
    addNote("n1", me, "Rain cover for day 3 is the barn.", 1);
    addNote("n2", "other", "Generator needs a second driver.", 0);
    ASSERT_TRUE(kestrin::addAttachmentToEntityUUID(
        file.production(), QStringLiteral("e"), QStringLiteral("Costume plan"),
        overwriteFile(folder.filePath("plan.txt"), "plan"), true));
    pane->setEntityUUID(QStringLiteral("e"));
    host.show();
    // Lets the pending layout and paint events run, so that the picture shows the finished pane.
    QApplication::processEvents();
    const test::Screenshot shot =
        test::saveScreenshot(&host, QStringLiteral("notes_views/notes_pane"));
    EXPECT_TRUE(shot.shows(QStringLiteral("Costume plan")));
}

TEST(SavedNotesPane, NotesAndAttachmentsLiveInTheMasterDatabase) {
    test::MasterFile master;
    master.execute(
        "INSERT INTO tblMasterParticipant (MasterParticipantUUID, TarvoSystemUserUUID, "
        "FirstName, LastName) VALUES ('mp', ?, 'Outi', 'Lehto')",
        {QString::fromLatin1(test::MasterFile::kUserUUID)});
    test::TempFolder folder;
    QWidget host;
    auto* pane = new EntityNotesEditing(master.masterData(), &host);
    NotesPaneRules rules;
    rules.dragOut = true;
    pane->setRules(rules);
    pane->setEntityUUID(QStringLiteral("m1"));
    // The rules leave mayAdd unset, and adding a note still opens the sheet.
    pane->cmdAddNote()->click();
    auto* sheet = host.findChild<AddEditNoteSheet*>();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->lblTitle()->text(), QStringLiteral("Add Saved Note"));
    // The owner is the master database's user, not "Current Owner".
    EXPECT_EQ(sheet->lblOwner()->text(), QStringLiteral("Outi Lehto"));
    sheet->txtNote()->setPlainText(QStringLiteral("Allergic to cats."));
    sheet->cmdSave()->click();
    QMimeData dropped;
    dropped.setUrls({QUrl::fromLocalFile(overwriteFile(folder.filePath("Head shot.png"), "png"))});
    EXPECT_EQ(pane->dropOnAttachments(&dropped), 1);
    // Removes the first pane together with what it holds in memory, so the second one can show
    // only what was stored.
    delete pane;

    // Listed again once the saved actor is opened again.
    auto* again = new EntityNotesEditing(master.masterData(), &host);
    again->setRules(rules);
    again->setEntityUUID(QStringLiteral("m1"));
    EXPECT_EQ(paneRowTexts(again->tvNotes()), QStringList{QStringLiteral("Allergic to cats.")});
    AddEditNoteSheet* noteSheet = again->editNote(again->noteKeyAt(0), true);
    ASSERT_TRUE(noteSheet);
    EXPECT_EQ(noteSheet->lblTitle()->text(), QStringLiteral("Edit Saved Note"));
    EXPECT_EQ(noteSheet->lblOwner()->text(), QStringLiteral("Outi Lehto"));
    EXPECT_EQ(noteSheet->lblCreatedDate()->text(), QString());
    noteSheet->cancel();
    ASSERT_EQ(paneRowTexts(again->tvAttachments()), QStringList{QStringLiteral("Head shot")});
    // The delete button and the delete action below work on the selected row.
    selectPaneRow(again->tvAttachments(), 0);
    EXPECT_FALSE(again->cmdDeleteAttachment()->isHidden());
    QAbstractItemModel* model = again->tvAttachments()->model();
    std::unique_ptr<QMimeData> dragged(model->mimeData({model->index(0, 0)}));
    ASSERT_TRUE(dragged);
    // The prefix differs from the "Attachment:" of a production, so a receiver can tell which
    // database the key belongs to.
    EXPECT_EQ(dragged->text(), QStringLiteral("MasterAttachment:m1:") + again->attachmentKeyAt(0));
    AddAttachmentSheet* edit = again->editAttachment(again->attachmentKeyAt(0), false, true);
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->lblTitle()->text(), QStringLiteral("Edit Saved Attachment"));
    EXPECT_TRUE(edit->chkPrivate()->isHidden());
    edit->cancel();
    again->deleteAttachment();
    ASSERT_TRUE(again->popoverAlert());
    again->popoverAlert()->alertPanelButtonClicked(2);
    // The table holds a single row, so the query needs no condition. As with notes, the row is
    // marked and stays in the table, while the list no longer counts it.
    EXPECT_EQ(master.queryInteger("SELECT DeletedFlag FROM tblMasterAttachment"), 1);
    EXPECT_EQ(again->attachmentCount(), 0);
}

}  // namespace
}  // namespace tarvo
