// The styled note editor on a real file: a reopened note selects its font and size where the
// lists hold them (a font without a size previews at 12 points), and neither list grows by a
// stored or typed value it does not hold.

#include "app/callsheet_panels/call_sheet_note_view_controller.h"
#include "kestrin/core/bundled_fonts.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/note.h"
#include "kestrin/records/on_site_item.h"
#include "support/files/production_file.h"
#include "support/files/strips_fixture.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace tarvo {
namespace {

// Each case writes its font and size straight into the note's row, loads the editor, changes only
// the text and saves. The save writes what the boxes select, not what the row held, so a value the
// lists lack is dropped: size 15 comes back as 0 and "Missing Family Sans" as an empty name, while
// the listed 14 survives.
TEST(CallSheetNoteEditor, AReopenedNoteSelectsOnlyAListedFontAndSize) {
    struct Case {
        const char* font;
        qint64 size;
        const char* storedFont;  // after a save that leaves both boxes alone
        // 0 stands for no size: the size box is then expected to be empty.
        qint64 storedSize;
    };
    // A size of the box's list, a size the list lacks, a font no font list holds.
    const Case cases[] = {{"", 14, "", 14},
                          {"", 15, "", 0},
                          {"Missing Family Sans", 0, "", 0},
                          {"Missing Family Sans", 17, "", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.font) + " " + std::to_string(c.size));
        test::ProductionFile file;
        const auto note =
            test::insertRow<kestrin::Note>(file.production(), [&](kestrin::Note& row) {
                row.setNote(QStringLiteral("Scene 12 moves to the morning."));
                row.setFontName(QString::fromLatin1(c.font));
                row.setFontSize(c.size);
            });
        CallSheetNoteViewController editor(file.production());
        editor.setCallSheetNoteType(6);
        editor.setNote(note);
        editor.load();
        // Counted after load(), as the baseline for the counts compared after the save.
        const int fonts = editor.cmbFont()->count();
        const int sizes = editor.cmbSize()->count();
        // Without a listed font or size of its own the note leaves that box empty.
        EXPECT_EQ(editor.cmbFont()->currentIndex(), -1);
        EXPECT_EQ(editor.cmbFont()->currentText(), QString());
        // An editable combo box can show text that matches no entry, so the text itself is
        // checked: a stored 15 must not appear as if it had been typed.
        EXPECT_EQ(editor.cmbSize()->currentText(),
                  c.storedSize > 0 ? QString::number(c.storedSize) : QString());

        // Only the text changes, so the font and size saved are the ones load() left in the boxes.
        editor.txtNote()->setPlainText(QStringLiteral("Scene 12 moves to the afternoon."));
        editor.cmdSave()->click();
        EXPECT_EQ(editor.cmbFont()->count(), fonts);
        EXPECT_EQ(editor.cmbSize()->count(), sizes);
        // Read by SQL from the file, so the check covers what was written rather than what the
        // note object holds.
        EXPECT_EQ(file.queryInteger("SELECT FontSize FROM tblNote WHERE NoteUUID = ?",
                                    {note->noteUUID()}),
                  c.storedSize);
        EXPECT_EQ(
            file.queryText("SELECT FontName FROM tblNote WHERE NoteUUID = ?", {note->noteUUID()}),
            QString::fromLatin1(c.storedFont));
    }
}

// The 12 points belong to the preview alone. The size box stays unselected, and the save must not
// turn the preview's size into a stored one.
TEST(CallSheetNoteEditor, ANoteWithAFontButNoSizePreviewsAtTwelvePointsAndKeepsNoSize) {
    test::ProductionFile file;
    const QString family = kestrin::BundledFonts::generalFamily();
    const auto note = test::insertRow<kestrin::Note>(file.production(), [&](kestrin::Note& row) {
        row.setNote(QStringLiteral("Quiet on set."));
        row.setFontName(family);
    });
    CallSheetNoteViewController editor(file.production());
    editor.setCallSheetNoteType(5);
    editor.setNote(note);
    editor.load();
    EXPECT_EQ(editor.cmbFont()->currentText(), family);
    EXPECT_EQ(editor.cmbSize()->currentIndex(), -1);
    EXPECT_EQ(editor.txtNote()->font().family(), family);
    EXPECT_EQ(editor.txtNote()->font().pointSize(), 12);
    editor.txtNote()->setPlainText(QStringLiteral("Quiet on set, please."));
    editor.cmdSave()->click();
    // Joining both columns checks them in one query: the expected text is the family followed by
    // "/0", and a preview size that leaked into the row would end it in "/12".
    EXPECT_EQ(file.queryText("SELECT FontName || '/' || FontSize FROM tblNote WHERE NoteUUID = ?",
                             {note->noteUUID()}),
              family + QStringLiteral("/0"));
}

// A header note's font and size are chosen from the application's fonts and the usual sizes; the
// choice styles the note's text and is what a reopened editor selects.
TEST(CallSheetNoteEditor, AChosenFontAndSizeStyleTheNoteAndAreSelectedOnReopening) {
    test::ProductionFile file;
    const auto note = test::insertRow<kestrin::Note>(
        file.production(), [](kestrin::Note& row) { row.setNote(QStringLiteral("Closed set.")); });
    const QString chosen = kestrin::BundledFonts::scriptFamily();
    {
        // The inner scope destroys this editor before the second one is built, so no widget state
        // can carry the choice over.
        CallSheetNoteViewController editor(file.production());
        editor.setCallSheetNoteType(1);
        editor.setNote(note);
        editor.load();
        QComboBox* fonts = editor.cmbFont();
        QComboBox* sizes = editor.cmbSize();
        // An assertion that stops the test, because findText() gives -1 for a missing entry and
        // setCurrentIndex(-1) would clear the box instead of choosing a font.
        ASSERT_GE(fonts->findText(chosen), 0);
        EXPECT_GE(fonts->findText(kestrin::BundledFonts::generalFamily()), 0);
        for (const char* size : {"6", "8", "10", "12", "14", "24"}) {
            EXPECT_GE(sizes->findText(QLatin1String(size)), 0) << size;
        }
        // The index is set from code, with no click by a user, and the preview must follow at
        // once, before any save.
        fonts->setCurrentIndex(fonts->findText(chosen));
        sizes->setCurrentIndex(sizes->findText(QStringLiteral("14")));
        EXPECT_EQ(editor.txtNote()->font().family(), chosen);
        EXPECT_EQ(editor.txtNote()->font().pointSize(), 14);
        editor.cmdSave()->click();
    }
    EXPECT_EQ(file.queryText("SELECT FontName FROM tblNote WHERE NoteUUID = ?", {note->noteUUID()}),
              chosen);
    EXPECT_EQ(
        file.queryInteger("SELECT FontSize FROM tblNote WHERE NoteUUID = ?", {note->noteUUID()}),
        14);
    CallSheetNoteViewController reopened(file.production());
    reopened.setCallSheetNoteType(1);
    reopened.setNote(note);
    reopened.load();
    EXPECT_EQ(reopened.cmbFont()->currentText(), chosen);
    EXPECT_EQ(reopened.cmbSize()->currentText(), QStringLiteral("14"));
}

TEST(CallSheetNoteEditor, ATypedSizeSelectsTheEntryItNamesOrNone) {
    test::ProductionFile file;
    const auto note = test::insertRow<kestrin::Note>(
        file.production(), [](kestrin::Note& row) { row.setNote(QStringLiteral("Rain cover.")); });
    CallSheetNoteViewController editor(file.production());
    editor.setNote(note);
    editor.load();
    QComboBox* size = editor.cmbSize();
    const int sizes = size->count();
    // setText() does not emit editingFinished, so the test emits it by hand, as leaving the field
    // would.
    size->lineEdit()->setText(QStringLiteral("18"));
    Q_EMIT size->lineEdit()->editingFinished();
    EXPECT_EQ(size->currentText(), QStringLiteral("18"));
    // The text would read 18 even if it were merely typed; an index of 0 or more shows that the
    // list's entry is selected.
    EXPECT_GE(size->currentIndex(), 0);
    EXPECT_EQ(editor.txtNote()->font().pointSize(), 18);

    size->lineEdit()->setText(QStringLiteral("15"));
    // The Return key makes a line edit emit returnPressed and then editingFinished. An editable
    // combo box may insert unknown text on returnPressed, depending on its insert policy, so the
    // count below must still equal the one taken before typing.
    Q_EMIT size->lineEdit()->returnPressed();
    Q_EMIT size->lineEdit()->editingFinished();
    EXPECT_EQ(size->currentIndex(), -1);
    EXPECT_EQ(size->count(), sizes);
    editor.cmdSave()->click();
    // Neither the typed 15 nor the 18 selected before it is stored.
    EXPECT_EQ(
        file.queryInteger("SELECT FontSize FROM tblNote WHERE NoteUUID = ?", {note->noteUUID()}),
        0);
}

TEST(CallSheetNoteEditor, ATypedItemTitleSelectsItsItemWithItsLetterCaseElseIsOffered) {
    test::ProductionFile file;
    // Inserted before the editor loads, so that the item exists when the box is filled.
    const auto item = test::insertRow<kestrin::OnSiteItem>(
        file.production(), [](kestrin::OnSiteItem& row) { row.setTitle(QStringLiteral("Crane")); });
    const auto note = test::insertRow<kestrin::Note>(
        file.production(), [](kestrin::Note& row) { row.setNote(QStringLiteral("Rigging")); });
    CallSheetNoteViewController editor(file.production());
    editor.setCallSheetNoteType(8);
    editor.setNote(note);
    editor.load();
    QComboBox* box = editor.cmbItem();
    box->lineEdit()->setText(QStringLiteral("Crane"));
    Q_EMIT box->lineEdit()->editingFinished();
    EXPECT_EQ(editor.selectedOnSiteItemUUID(), item->key());
    EXPECT_FALSE(editor.popover());

    // Differs from the title only in its first letter's case. The earlier selection of "Crane"
    // must be dropped too, so the selected key becomes empty and the popover appears, where the
    // exact title opened none.
    box->lineEdit()->setText(QStringLiteral("crane"));
    Q_EMIT box->lineEdit()->editingFinished();
    EXPECT_EQ(editor.selectedOnSiteItemUUID(), QString());
    EXPECT_TRUE(editor.popover());
}

}  // namespace
}  // namespace tarvo
