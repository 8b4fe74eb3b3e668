// Scripts with a text past its length limit, read by the real readers from files the tests make:
// each is refused before its preview with a message naming the scene, and the production's bytes
// stay as they were.

#include "driver_session.h"
#include "support/file_hash.h"

#include <gtest/gtest.h>

namespace tarvo::test {

namespace {

// A text of `length` characters, words of "abcd" and a blank.
QByteArray wordsOf(qsizetype length) {
    // Whole chunks are added until the length is reached or passed, then the text is cut one short
    // and closed with a letter. For 483 the loop stops at 485, the cut leaves 482 and the final
    // 'e' makes 483.
    QByteArray words;
    while (words.size() < length) {
        words += "abcd ";
    }
    // A plain cut at 70000 would end in a blank, and a reader that trims its text would then count
    // one character less than the message expects.
    words.truncate(length - 1);
    return words + 'e';
}

// Works on its own copy, so the same script serves the next case, and changes every occurrence. A
// text that isn't found fails the test by name, since the script would otherwise go in unchanged;
// ASSERT can't be used in a function that returns a value.
QByteArray replaced(QByteArray data, const QByteArray& from, const QByteArray& to) {
    EXPECT_TRUE(data.contains(from)) << from.toStdString();
    return data.replace(from, to);
}

}  // namespace

TEST(OverlongImport, AScriptWithATextPastItsLimitIsRefusedBeforeItsPreview) {
    const QByteArray fdx = radioStudioWithLockedPage();
    const QByteArray text = scriptFixture(QStringLiteral("txt_radio-studio_numbered.txt"));
    const QString rest =
        QStringLiteral(" The script was not imported, and the production is as it was.");
    // All but the last case go one past the limit: the heading has 18 characters before its 483
    // added ones, 501 in all, and the cue is DAVE with 197 more, 201. With the number too long or
    // taken out, the message names the scene by its heading.
    const struct {
        const char* label;
        const char* fileName;
        QByteArray contents;
        QString message;
    } cases[] = {
        {"scene number", "radio.fdx",
         replaced(fdx, "<Paragraph Number=\"1\"",
                  "<Paragraph Number=\"" + QByteArray(21, '7') + "\""),
         "The scene number of the scene \u201cINT. RADIO STUDIO\u201d is 21 characters long; a "
         "scene number may have at most 20." +
             rest},
        {"heading", "radio.fdx",
         replaced(fdx, "<Text>INT. RADIO STUDIO</Text>",
                  "<Text>INT. RADIO STUDIO " + wordsOf(483) + "</Text>"),
         "The heading of scene 1 is 501 characters long; a heading may have at most 500." + rest},
        {"cue", "radio.fdx",
         replaced(fdx, "<Text>DAVE</Text>", "<Text>DAVE" + QByteArray(197, 'E') + "</Text>"),
         "A character cue in scene 1 is 201 characters long; a cue may have at most 200." + rest},
        {"paragraph", "radio.fdx", replaced(fdx, "Dave is at the coffee machine.", wordsOf(65537)),
         "A paragraph in scene 1 is 65537 characters long; a paragraph may have at most 65536." +
             rest},
        {"paragraph of an unnumbered scene", "radio.fdx",
         replaced(replaced(replaced(fdx, "<Paragraph Number=\"1\"", "<Paragraph"),
                           "<Paragraph Number=\"2\"", "<Paragraph"),
                  "Dave is at the coffee machine.", wordsOf(65537)),
         "A paragraph in the scene \u201cINT. RADIO STUDIO\u201d is 65537 characters long; a "
         "paragraph may have at most 65536." +
             rest},
        {"plain-text paragraph", "radio.txt",
         replaced(text, "Dave is at the coffee machine.", wordsOf(70000)),
         "A paragraph in scene 1 is 70000 characters long; a paragraph may have at most 65536." +
             rest},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.label);
        // A new session for each case keeps alerts and counters from adding up across cases.
        DriverSession session;
        session.addRevision();
        // Both are taken after the revision is added, so its row belongs to the state that must
        // stay.
        const QString before = session.file.snapshot();
        const QByteArray bytes = fileHash(session.file.file.path());
        // True doesn't mean imported: a refused script gives it too, and the checks below tell the
        // outcome.
        ASSERT_TRUE(session.importFile(
            session.file.writeFile(QString::fromUtf8(entry.fileName), entry.contents)));
        ASSERT_EQ(session.host.alerts.size(), 1);
        EXPECT_EQ(session.host.alerts[0].title, "Import Script");
        EXPECT_EQ(session.host.alerts[0].message, entry.message);
        EXPECT_EQ(session.host.previews, 0);
        EXPECT_EQ(session.finishedImports, 0);
        EXPECT_FALSE(session.host.progressRunning);
        EXPECT_EQ(session.file.snapshot(), before);
        EXPECT_EQ(fileHash(session.file.file.path()), bytes);
    }
}

}  // namespace tarvo::test
