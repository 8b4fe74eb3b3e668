// The strip character editor offscreen: the strip window opens it window-modal over itself for
// the breakdown row asked for, with the breakdown pane answering it; Save waits for a change and
// writes, Cancel writes nothing, a refused save keeps the sheet open and says so; with a
// screenshot of the sheet.

#include "app/strip_editor/edit_strip_character_view_controller.h"

#include "app/breakdown/strip_breakdown_pane.h"
#include "app/shell/dialogs/sheet_host.h"
#include "app/strip_editor/strip_window.h"
#include "support/app/temporary_home.h"

#include "edit_strip_character_test_file.h"
#include "support/screenshot.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tarvo {
namespace {

// Opens the editor through a real strip window, works on its fields and buttons, and then checks
// the sheet, the stored row and the shared record. The pane factory is registered before the
// window exists, because the window's breakdown pane comes from it and becomes the editor's
// delegate. A closed sheet is hidden at once but deleted later, so the tests send the deferred
// deletes themselves where the window must have let go of it.
class EditStripCharacterViewControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        registerStripBreakdownPaneFactory([](StripEditorHost& host) -> StripBreakdownPane* {
            return new StripBreakdownPaneWidget(host);
        });
        strip = f.addStrip(QStringLiteral("12"));
        stripCharacter = test::addAnnaToStrip(f, strip->stripUUID(), 30, QStringLiteral("Wig"));
        window = std::make_unique<StripWindow>(f.production(), nullptr);
        window->setStripsList({strip->stripUUID()});
        window->setStripUUID(strip->stripUUID());
    }

    void TearDown() override {
        // The window goes first, while the production it shows is still open; the factory is
        // cleared last so that it does not carry over into other tests.
        if (window) {
            window->cleanHouse();
        }
        window.reset();
        // No event loop runs here, so objects waiting for deleteLater would otherwise stay until
        // after the fixture is gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        registerStripBreakdownPaneFactory({});
    }

    // The editor the window opens for the strip character, over the window.
    EditStripCharacterViewController* openEditor() {
        // Goes through the host interface, the one the breakdown pane is given. The cast below
        // gives null if no sheet or another kind of sheet is open, so callers assert the result
        // first.
        static_cast<StripEditorHost&>(*window).editCharacter(stripCharacter);
        return qobject_cast<EditStripCharacterViewController*>(window->openSheet());
    }

    // QLineEdit::setText emits neither textEdited nor editingFinished, so both are sent by hand,
    // in the order that typing and leaving the field would give.
    static void type(QLineEdit* field, const QString& text) {
        field->setText(text);
        Q_EMIT field->textEdited(text);
        Q_EMIT field->editingFinished();
    }

    qint64 storedMinutes() { return test::storedPrepMinutes(f, stripCharacter->key()); }
    QString storedNotes() { return test::storedNotes(f, stripCharacter->key()); }
    // Looks at the dialog around the editor, and a missing dialog counts as not shown.
    bool sheetShows(EditStripCharacterViewController* editor) {
        const QDialog* dialog = SheetHost::sheetOf(editor);
        return dialog && dialog->isVisible();
    }

    // Declared first, so the temporary home is in place before the other members are made and
    // outlasts them.
    test::TemporaryHome home;
    test::StripsFixture f;
    kestrin::StripPtr strip;
    kestrin::StripCharacterPtr stripCharacter;
    std::unique_ptr<StripWindow> window;
};

TEST_F(EditStripCharacterViewControllerTest, OpensOverTheWindowAndSavesWhatWasTyped) {
    EditStripCharacterViewController* editor = openEditor();
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->stripCharacter(), stripCharacter);
    QDialog* dialog = SheetHost::sheetOf(editor);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->parentWidget(), window.get());
    EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
    EXPECT_TRUE(dynamic_cast<StripBreakdownPaneWidget*>(editor->delegate()));
    EXPECT_EQ(editor->lblHeading()->text(), "Edit Strip Character: 3 - ANNA");
    EXPECT_EQ(editor->tfPrepHours()->text(), "0");
    EXPECT_EQ(editor->tfPrepMinutes()->text(), "30");
    EXPECT_EQ(editor->tfNotes()->text(), "Wig");
    // Nothing has been changed yet, so there is nothing to save.
    EXPECT_FALSE(editor->cmdSave()->isEnabled());
    // A second request while it shows opens nothing more.
    static_cast<StripEditorHost&>(*window).editCharacter(stripCharacter);
    EXPECT_EQ(window->openSheet(), editor);

    // The hours are finished first, giving 1:30. The 75 then makes 60 + 75 = 135 minutes, and the
    // fields are rewritten as 2 and 15.
    type(editor->tfPrepHours(), QStringLiteral("1"));
    type(editor->tfPrepMinutes(), QStringLiteral("75"));
    type(editor->tfNotes(), QStringLiteral("Wig, beard"));
    EXPECT_TRUE(editor->cmdSave()->isEnabled());
    EXPECT_EQ(editor->tfPrepHours()->text(), "2");
    EXPECT_EQ(editor->tfPrepMinutes()->text(), "15");
    const test::Screenshot shot =
        test::saveScreenshot(editor, QStringLiteral("strip_editor/edit_strip_character"));
    EXPECT_TRUE(shot.shows(QStringLiteral("Wig, beard")));
    EXPECT_TRUE(shot.shows(QStringLiteral("15")));

    editor->cmdSave()->click();
    // The save reads the rewritten fields: 2 * 60 + 15 is the same 135 minutes.
    EXPECT_EQ(storedMinutes(), 135);
    EXPECT_EQ(storedNotes(), "Wig, beard");
    EXPECT_FALSE(sheetShows(editor));
    // After this the editor is deleted and its pointer must not be used again; the window then
    // reports no open sheet.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window->openSheet());
}

TEST_F(EditStripCharacterViewControllerTest, CancelAfterEditingWritesNothing) {
    EditStripCharacterViewController* editor = openEditor();
    ASSERT_TRUE(editor);
    type(editor->tfPrepMinutes(), QStringLiteral("90"));
    type(editor->tfNotes(), QStringLiteral("Beard"));
    editor->cancel();
    EXPECT_FALSE(sheetShows(editor));
    EXPECT_EQ(storedMinutes(), 30);
    EXPECT_EQ(storedNotes(), "Wig");
    // The edits lived only in the fields, so the shared record needs no undoing.
    EXPECT_EQ(stripCharacter->prepMinutes(), 30);
    EXPECT_EQ(stripCharacter->notes(), "Wig");
}

TEST_F(EditStripCharacterViewControllerTest, ARefusedSaveKeepsTheSheetOpenAndSaysSo) {
    EditStripCharacterViewController* editor = openEditor();
    ASSERT_TRUE(editor);
    f.file().execute(
        "CREATE TRIGGER refuseStripCharacter BEFORE UPDATE ON tblStripCharacter BEGIN SELECT "
        "RAISE(ABORT, 'refused'); END");
    // 45 is below an hour, so nothing carries over and the field keeps the text as typed.
    type(editor->tfPrepMinutes(), QStringLiteral("45"));
    editor->save();
    ASSERT_TRUE(editor->currentAlert());
    EXPECT_EQ(editor->currentAlert()->message(), "The strip character could not be saved.");
    EXPECT_TRUE(sheetShows(editor));
    EXPECT_EQ(window->openSheet(), editor);
    EXPECT_EQ(storedMinutes(), 30);
    // What was typed stays for another try.
    EXPECT_EQ(editor->tfPrepMinutes()->text(), "45");

    // With the trigger gone the same sheet can save, without reopening or typing again.
    f.file().execute("DROP TRIGGER refuseStripCharacter");
    editor->currentAlert()->button(1)->click();
    editor->save();
    EXPECT_EQ(storedMinutes(), 45);
    EXPECT_FALSE(sheetShows(editor));
}

TEST_F(EditStripCharacterViewControllerTest, ASheetWhosePaneWentAwayClosesItself) {
    EditStripCharacterViewController* editor = openEditor();
    ASSERT_TRUE(editor);
    // Showing the strip anew makes a new pane; the editor's pane is gone.
    window->selectTab(StripWindow::Breakdown);
    // The delegate reads as null once the pane is destroyed, so cancel has nobody to tell and the
    // sheet must close on its own.
    EXPECT_FALSE(editor->delegate());
    editor->cancel();
    EXPECT_FALSE(sheetShows(editor));
}

}  // namespace
}  // namespace tarvo
