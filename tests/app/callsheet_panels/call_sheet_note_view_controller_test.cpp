// The styled note editor on a real file: a note reopened shows the font and size it was written
// in, also when the editor's lists lack them, and a save keeps them.

#include "app/callsheet_panels/call_sheet_note_view_controller.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/note.h"
#include "support/files/production_file.h"
#include "support/files/strips_fixture.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>

namespace tarvo {
namespace {

TEST(CallSheetNoteEditor, AReopenedNoteShowsAndKeepsItsOwnFontAndSize) {
    struct Case {
        const char* font;
        qint64 size;
    };
    // A size of the box's list, a size typed in, a font no font list holds.
    const Case cases[] = {
        {"", 14}, {"", 15}, {"Missing Family Sans", 0}, {"Missing Family Sans", 17}};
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
        EXPECT_EQ(editor.cmbFont()->currentText(), QString::fromLatin1(c.font));
        EXPECT_EQ(editor.cmbSize()->currentText(),
                  c.size > 0 ? QString::number(c.size) : QString());
        EXPECT_EQ(editor.txtNote()->font().pointSize(), c.size > 0 ? c.size : 12);

        editor.txtNote()->setPlainText(QStringLiteral("Scene 12 moves to the afternoon."));
        editor.cmdSave()->click();
        EXPECT_EQ(file.queryInteger("SELECT FontSize FROM tblNote WHERE NoteUUID = ?",
                                    {note->noteUUID()}),
                  c.size);
        EXPECT_EQ(
            file.queryText("SELECT FontName FROM tblNote WHERE NoteUUID = ?", {note->noteUUID()}),
            QString::fromLatin1(c.font));
    }
}

}  // namespace
}  // namespace tarvo
