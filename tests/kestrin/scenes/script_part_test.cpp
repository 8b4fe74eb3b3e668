// Script parts, their elements and dialogue numbers on a real file: cue texts, the dialogue count
// of a character, the delete of a paragraph with what points at it, the element look-ups by code
// and name, numbering, and the link word of a selection.

#include "kestrin/scenes/script_part_repository.h"

#include "kestrin/core/transaction.h"
#include "kestrin/scenes/dialogue_numbering.h"
#include "kestrin/scenes/script_element_repository.h"
#include "kestrin/schema/scheduling_database_tables.h"
#include "support/files/production_file.h"
#include "support/files/script_rows.h"
#include "support/statement_count.h"

#include <sqlite3.h>
#include <QSet>
#include <functional>
#include <utility>

#include <gtest/gtest.h>

namespace kestrin {
namespace {

using tarvo::test::SceneRow;

// The cue is cut at the opening parenthesis: the modifier runs from there to the end, and the name
// also loses the one character before it, normally a blank. In "JOHN (V.O.)" the parenthesis is at
// 5, so the name is the first 4 characters. In "JOHN(V.O.)" it is at 4, so only "JOH" is left. A
// cue without a parenthesis is all name, and an unclosed one still splits.
TEST(ScriptPartTexts, CharacterOnlyAndModifier) {
    struct Case {
        const char* cue;
        const char* character;
        const char* modifierText;
    };
    const Case cases[] = {
        {"JOHN (V.O.)", "JOHN", "(V.O.)"}, {"JOHN", "JOHN", ""},
        {"(V.O.)", "", "(V.O.)"},          {"", "", ""},
        {"JOHN(V.O.)", "JOH", "(V.O.)"},   {"JOHN (", "JOHN", "("},
    };
    for (const Case& test : cases) {
        ScriptPart part;
        part.setCharacter(QString::fromLatin1(test.cue));
        EXPECT_EQ(characterOnly(part), QString::fromLatin1(test.character)) << test.cue;
        EXPECT_EQ(modifier(part), QString::fromLatin1(test.modifierText)) << test.cue;
    }
}

// Two parts with equal page order answer 1 whichever comes first, so a caller can't recognise a
// tie by looking for 0.
TEST(ScriptPartTexts, PageOrderNeverAnswersSameAndCopyMarksOnlyChanges) {
    ScriptPart a;
    ScriptPart b;
    a.setPageOrder(3);
    b.setPageOrder(3);
    EXPECT_EQ(sortByPageOrder(a, b), 1);
    EXPECT_EQ(sortByPageOrder(b, a), 1);
    // Setting the page order may itself mark a part as changed, so the flags are cleared first. A
    // dirty flag after the copy could then come only from the copy, which here finds equal values.
    a.clearDirtyFlags();
    b.clearDirtyFlags();
    copyFromScriptPart(a, b);
    EXPECT_FALSE(a.isDirty());
}

// One selection in a paragraph and the link expected for it. A length of 0 means an insertion
// point. The result location is where the link is placed, which for a word before the point is the
// point itself and not the start of the word.
struct LinkCase {
    qint64 partType;
    const char* text;
    qsizetype location;
    qsizetype length;
    const char* word;
    LinkPosition position;
    qsizetype resultLocation;
};

TEST(ScriptLinkWord, SelectionsAndInsertionPoints) {
    // In "He runs, fast." the word "runs" covers 3 to 6. Point 3 is at its start, point 7 directly
    // behind it, and point 8 behind the comma, which is skipped to reach the word. In a dialogue
    // paragraph a selection inside the cue line moves to the first word of the speech, at 5 after
    // "JOHN" and the line break; the same selection in an action paragraph is taken as it stands.
    // When there is no word before the point, the text is empty.
    const LinkCase cases[] = {
        {kPartAction, "He runs, fast.", 3, 4, "runs", LinkPosition::Selection, 3},
        {kPartAction, "He runs, fast.", 3, 0, "runs", LinkPosition::WordAtPoint, 3},
        {kPartAction, "He runs, fast.", 7, 0, "runs", LinkPosition::WordBefore, 7},
        {kPartAction, "He runs, fast.", 8, 0, "runs", LinkPosition::WordBefore, 8},
        {kPartAction, "He runs, fast.", 14, 0, "fast", LinkPosition::WordBefore, 14},
        {kPartAction, "He runs fast", 8, 0, "fast", LinkPosition::WordAtPoint, 8},
        {kPartAction, "I go", 1, 0, "I", LinkPosition::WordBefore, 1},
        {kPartDialogue, "JOHN\nHello there.", 1, 3, "Hello", LinkPosition::WordAtPoint, 5},
        {kPartAction, "JOHN\nHello there.", 1, 3, "OHN", LinkPosition::Selection, 1},
        {kPartAction, "... ", 4, 0, "", LinkPosition::WordBefore, 4},
    };
    for (const LinkCase& test : cases) {
        const ScriptLinkWord word = parseScriptPartType(
            test.partType, QString::fromLatin1(test.text), test.location, test.length);
        EXPECT_EQ(word.linkText, QString::fromLatin1(test.word))
            << test.text << " " << test.location;
        EXPECT_EQ(word.position, test.position) << test.text << " " << test.location;
        EXPECT_EQ(word.rangeLocation, test.resultLocation) << test.text;
        // Only a real selection keeps a length. The other two positions describe a point, so their
        // range must be empty.
        if (test.position != LinkPosition::Selection) {
            EXPECT_EQ(word.rangeLength, 0);
        }
    }
}

// Opens a file with one script revision, under which the helpers put scenes and paragraphs. Tests
// that write strip, camera line or dialogue change rows call createInitialOskelarTables first.
class ScriptPartFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(file.isOpen());
        tarvo::test::insertScriptRevision(file, QStringLiteral("rev"), QStringLiteral("ep"), 1);
    }

    // A current value of 0 makes a scene that isn't current, which the tests use to check that its
    // paragraphs are neither counted nor numbered.
    void scene(const char* key, qint64 order, qint64 current = 1) {
        SceneRow row(QString::fromLatin1(key), QStringLiteral("rev"), QString::number(order),
                     order);
        row.current = current;
        tarvo::test::insertScene(file, row);
    }

    // The order serves as the page order and also goes into the text, so the third paragraph reads
    // "Text 3".
    void part(const char* key, const char* sceneKey, qint64 order, qint64 type,
              const char* cue = "") {
        tarvo::test::insertScriptPart(file, QString::fromLatin1(key), QString::fromLatin1(sceneKey),
                                      order, type, QStringLiteral("Text %1").arg(order),
                                      QString::fromLatin1(cue));
    }

    // Reads the column from the file, so the tests see what numbering stored and not a value held
    // in a record.
    QString numberOf(const char* key) {
        return file.queryText("SELECT DialogueNumber FROM tblScriptPart WHERE ScriptPartUUID = ?",
                              {QString::fromLatin1(key)});
    }

    tarvo::test::ProductionFile file;
};

TEST_F(ScriptPartFileTest, DialogueCountOfACharacter) {
    scene("s", 1);
    scene("old", 2, 0);
    const char* cues[] = {"JOHN", "JOHN (V.O.)", "john (cont.)", "john", "JOHNNY", "JOHN(V.O.)"};
    qint64 order = 1;
    for (const char* cue : cues) {
        // The byte array behind constData() is a temporary that lives until the end of this whole
        // statement, long enough for the call. Keeping the pointer in a variable first would leave
        // it dangling.
        part(QStringLiteral("p%1").arg(order).toLatin1().constData(), "s", order, kPartDialogue,
             cue);
        ++order;
    }
    // This paragraph and the deleted one below both carry the exact cue JOHN, so either would
    // raise the count if the scene's current flag or the deleted flag were ignored.
    part("older", "old", 1, kPartDialogue, "JOHN");
    file.execute(
        "INSERT INTO tblScriptPart (ScriptPartUUID, SceneUUID, Character, DeletedFlag) "
        "VALUES ('gone', 's', 'JOHN', 1)");
    EXPECT_EQ(totalDialogueParagraphsForCharacter(file.production(), QStringLiteral("JOHN")), 3);
    // An underscore matches any one character in an SQL LIKE pattern, so an unescaped A_B would
    // find AXB (V.O.). The count of 0 shows that the name is taken literally.
    part("wild", "s", 20, kPartDialogue, "AXB (V.O.)");
    EXPECT_EQ(totalDialogueParagraphsForCharacter(file.production(), QStringLiteral("A_B")), 0);

    // The grouped count gives every name what the single count gives it.
    tarvo::test::insertScriptPart(file, QStringLiteral("accent"), QStringLiteral("s"), 21,
                                  kPartDialogue, QStringLiteral("Text"),
                                  QStringLiteral("\u00c9LISE (O.S.)"));
    // A cue with two extensions counts for the name and for the name with its first extension;
    // one opening with a blank counts for the empty name.
    part("twice", "s", 22, kPartDialogue, "John (V.O.) (CONT'D)");
    part("bare", "s", 23, kPartDialogue, " (V.O.)");
    // A paragraph with no cue counts only for the empty name.
    part("action", "s", 24, kPartAction);
    // JOHN is in the list twice, so 11 names make 10 distinct ones. The list also mixes case, an
    // accented letter, the empty name and names that already carry an extension.
    const QStringList names{"JOHN",
                            "john",
                            "JOHNNY",
                            "A_B",
                            "AXB",
                            "\u00e9lise",
                            "\u00c9LISE",
                            "",
                            "JOHN (V.O.)",
                            "JOHN",
                            "JOHN (V.O.) (CONT'D)"};
    // A null name is treated as the empty one. The two matches are the cue that opens with a blank
    // and the action paragraph without a cue.
    EXPECT_EQ(totalDialogueParagraphsForCharacter(file.production(), QString()), 2);
    // Asked with and without the empty name.
    QStringList named = names;
    // The empty name is the special case, as it also matches paragraphs without a cue, so the
    // grouped count is checked with and without it.
    named.removeAll(QString());
    for (const QStringList& asked : {names, named}) {
        const auto grouped = totalDialogueParagraphsForCharacters(file.production(), asked);
        ASSERT_TRUE(grouped);
        // Every distinct name asked for needs an entry, even one with a count of 0 such as A_B.
        // The comparison below can't show a missing entry, because value() then gives 0 as well.
        EXPECT_EQ(grouped->size(), QSet<QString>(asked.begin(), asked.end()).size());
        for (const QString& name : asked) {
            EXPECT_EQ(grouped->value(name),
                      totalDialogueParagraphsForCharacter(file.production(), name))
                << name.toStdString();
        }
    }
}

// An import names the character of the cue YXOW’U ZAQOR (a typographic apostrophe) YXOW'U ZAQOR;
// the script keeps the cue as written, and the count still finds it, both ways and with extensions.
TEST_F(ScriptPartFileTest, DialogueCountComparesQuotationMarksStraightened) {
    scene("s", 1);
    // Three spellings of one name, with a right, a straight and a left quotation mark, the last
    // also with an extension. The last cue has no mark at all and must stay a different name.
    const QString cues[] = {QStringLiteral("YXOW\u2019U ZAQOR"), QStringLiteral("YXOW'U ZAQOR"),
                            QStringLiteral("YXOW\u2018U ZAQOR (V.O.)"),
                            QStringLiteral("\u201cDOC\u201d"), QStringLiteral("YXOWU ZAQOR")};
    qint64 order = 1;
    for (const QString& cue : cues) {
        tarvo::test::insertScriptPart(file, QStringLiteral("q%1").arg(order), QStringLiteral("s"),
                                      order, kPartDialogue, QStringLiteral("Text"), cue);
        ++order;
    }
    const QStringList names{"YXOW'U ZAQOR", "YXOW\u2019U ZAQOR", "\"DOC\"", "YXOWU ZAQOR"};
    // Both spellings of the first name find all three cues, and the straight "DOC" finds the cue
    // in curly quotation marks. Marks are evened out, not removed, so YXOWU ZAQOR counts only
    // itself.
    const qint64 expected[] = {3, 3, 1, 1};
    const auto grouped = totalDialogueParagraphsForCharacters(file.production(), names);
    ASSERT_TRUE(grouped);
    for (qsizetype i = 0; i < names.size(); ++i) {
        EXPECT_EQ(grouped->value(names[i]), expected[i]) << names[i].toStdString();
        EXPECT_EQ(totalDialogueParagraphsForCharacter(file.production(), names[i]), expected[i])
            << names[i].toStdString();
    }
}

// The grouped cues are kept between reads: each write that changes them has them read again (a
// paragraph added or deleted, a cue changed, a scene deleted, a paragraph read inside its
// transaction and then rolled back, another connection's commit), and a write to another table
// keeps them. The steps follow one another on one file.
TEST_F(ScriptPartFileTest, DialogueCountsFollowEveryWriteThatChangesThem) {
    using Counts = std::pair<qint64, qint64>;  // JOHN's and MARY's
    // Returns -1 for both names when the read fails, which no real count can equal, so the
    // comparison in the loop reports it. A fatal assertion can't stand here because the lambda
    // returns a value.
    const auto counts = [this] {
        const auto grouped = totalDialogueParagraphsForCharacters(
            file.production(), {QStringLiteral("JOHN"), QStringLiteral("MARY")});
        return grouped ? Counts(grouped->value(QStringLiteral("JOHN")),
                                grouped->value(QStringLiteral("MARY")))
                       : Counts(-1, -1);
    };
    // One write and the counts expected after it. The last field tells whether the kept cues must
    // be read from the file again; only the final step expects no new read.
    struct Step {
        const char* name;
        std::function<void()> change;
        Counts after;
        bool readAgain = true;
    };
    // Each pair builds on the one before, so the steps can't be reordered or removed singly. From
    // (2, 2), adding p4 gives (2, 3), deleting p2 (1, 3), turning p3 into JOHN (2, 2), and
    // deleting scene t, which takes p5 along, (2, 1). The rollback leaves that as it was, and the
    // other connection's update turns p4 into JOHN for (3, 0).
    const Step steps[] = {
        {"a paragraph added", [this] { part("p4", "s", 4, kPartDialogue, "MARY"); }, {2, 3}},
        {"a paragraph deleted",
         [this] { ASSERT_TRUE(deleteScriptPartUUID(file.production(), QStringLiteral("p2"))); },
         {1, 3}},
        {"a cue changed",
         [this] {
             const auto line =
                 retainRecordForUUID<ScriptPart>(file.production(), QStringLiteral("p3"));
             ASSERT_TRUE(line);
             line->setCharacter(QStringLiteral("JOHN"));
             ASSERT_TRUE(line->save());
         },
         {2, 2}},
        {"a scene deleted",
         [this] { file.execute("UPDATE tblScene SET DeletedFlag = 1 WHERE SceneUUID = 't'"); },
         {2, 1}},
        {"a paragraph read inside its transaction and rolled back",
         [this, &counts] {
             // The count inside the transaction sees the uncommitted p6 and may keep it. After the
             // rollback those kept cues are wrong although nothing was committed, so they must not
             // be used again.
             Transaction transaction(file.database());
             part("p6", "s", 6, kPartDialogue, "MARY");
             EXPECT_EQ(counts(), Counts(2, 2));
             transaction.rollback();
         },
         {2, 1}},
        {"another connection's commit",
         [this] {
             // This write goes past the production and its connection altogether, so nothing in
             // the process announces it. The kept cues can be found outdated only by asking the
             // database.
             sqlite3* other = nullptr;
             ASSERT_EQ(sqlite3_open(file.path().toUtf8().constData(), &other), SQLITE_OK);
             EXPECT_EQ(sqlite3_exec(other,
                                    "UPDATE tblScriptPart SET Character = 'JOHN' WHERE "
                                    "Character = 'MARY'",
                                    nullptr, nullptr, nullptr),
                       SQLITE_OK);
             sqlite3_close(other);
         },
         {3, 0}},
        {"a character renumbered",
         [this] { file.execute("UPDATE tblCharacter SET CharacterNumber = '2'"); },
         {3, 0},
         false},
    };
    scene("s", 1);
    scene("t", 2);
    part("p1", "s", 1, kPartDialogue, "JOHN");
    part("p2", "s", 2, kPartDialogue, "JOHN (V.O.)");
    part("p3", "s", 3, kPartDialogue, "MARY");
    part("p5", "t", 1, kPartDialogue, "MARY");
    // The last step needs a row to update. Without one it would change nothing and couldn't show
    // that a write to another table leaves the kept cues valid.
    file.execute(
        "INSERT INTO tblCharacter (CharacterUUID, CharacterNumber, CharacterName) VALUES ('c', "
        "'1', 'JOHN')");
    Counts before(2, 2);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // Makes sure the cues are read and kept before the change. Otherwise the read after it
        // would be a first read and prove nothing.
        EXPECT_EQ(counts(), before);
        step.change();
        // Counting starts after the change, so the read made inside the rolled back transaction
        // isn't included. One grouped statement serves both names, hence 1 and not 2.
        tarvo::test::StatementCount reads(file.database(), "GROUP BY Character");
        EXPECT_EQ(counts(), step.after);
        EXPECT_EQ(reads.count(), step.readAgain ? 1 : 0);
        before = step.after;
    }
}

TEST_F(ScriptPartFileTest, DeleteOfAParagraphTakesWhatPointsAtIt) {
    SchedulingDatabaseTables::createInitialOskelarTables(file.database());
    scene("s", 1);
    part("p", "s", 1, kPartAction);
    file.execute(
        "INSERT INTO tblElementScriptPart (ElementScriptPartUUID, ScriptPartUUID) "
        "VALUES ('element', 'p')");
    // The selection below points at this link and not at the paragraph, so the delete has to
    // follow two steps: paragraph to link, link to selection.
    file.execute(
        "INSERT INTO tblStripScriptPart (StripScriptPartUUID, StripUUID, ScriptPartUUID) "
        "VALUES ('link', 'strip', 'p')");
    file.execute(
        "INSERT INTO tblStripScriptPartSelection (StripScriptPartSelectionUUID, "
        "StripScriptPartUUID) VALUES ('selection', 'link')");
    file.execute(
        "INSERT INTO tblCameraLinePart (CameraLinePartUUID, ScriptPartUUIDStart) VALUES "
        "('line', 'p')");
    file.execute(
        "INSERT INTO tblDialogChange (DialogChangeUUID, ScriptPartUUID) VALUES "
        "('change', 'p')");
    // The delete marks rows and doesn't remove them, so each check reads the DeletedFlag of a row
    // that is still there.
    ASSERT_TRUE(deleteScriptPartUUID(file.production(), QStringLiteral("p")));
    const char* checks[] = {
        "SELECT DeletedFlag FROM tblScriptPart WHERE ScriptPartUUID = 'p'",
        "SELECT DeletedFlag FROM tblElementScriptPart WHERE ElementScriptPartUUID = 'element'",
        "SELECT DeletedFlag FROM tblStripScriptPart WHERE StripScriptPartUUID = 'link'",
        "SELECT DeletedFlag FROM tblStripScriptPartSelection WHERE StripScriptPartSelectionUUID = "
        "'selection'",
        "SELECT DeletedFlag FROM tblCameraLinePart WHERE CameraLinePartUUID = 'line'",
    };
    for (const char* check : checks) {
        EXPECT_EQ(file.queryInteger(check), 1) << check;
    }
    // The dialogue change also names the paragraph but must stay unmarked, unlike the rows above.
    EXPECT_EQ(file.queryInteger(
                  "SELECT DeletedFlag FROM tblDialogChange WHERE DialogChangeUUID = 'change'"),
              0);
}

TEST_F(ScriptPartFileTest, MaxVersionOfDialogueChanges) {
    SchedulingDatabaseTables::createInitialOskelarTables(file.database());
    const char* change =
        "INSERT INTO tblDialogChange (DialogChangeUUID, ScriptPartUUID, ChangeType, "
        "ScriptPartVersion) VALUES (?, 'p', ?, ?)";
    // A paragraph without any change rows has version 0.
    EXPECT_EQ(maxVersionForScriptPart(file.production(), QStringLiteral("p")), 0);
    // The values are key, change type and version. A change of type 2 is passed over, so its
    // version 9 leaves the answer at 0.
    file.execute(change, {"a", "2", "9"});
    EXPECT_EQ(maxVersionForScriptPart(file.production(), QStringLiteral("p")), 0);
    file.execute(change, {"b", "-1", "3"});
    file.execute(change, {"c", "4", "5"});
    // The highest version is 5, from the change of type 4. The 9 of the type 2 row still doesn't
    // count.
    EXPECT_EQ(maxVersionForScriptPart(file.production(), QStringLiteral("p")), 5);
}

TEST_F(ScriptPartFileTest, DialogueNumbersCountPerCurrentScene) {
    scene("s1", 1);
    scene("s2", 2);
    scene("old", 3, 0);
    struct Paragraph {
        const char* key;
        qint64 pageOrder;
        qint64 type;
    };
    // Stored out of page order: numbering follows the page order.
    const Paragraph paragraphs[] = {{"d4", 7, kPartDialogue},     {"a2", 6, kPartAction},
                                    {"d3", 5, kPartDualDialogue}, {"d2", 4, kPartDualDialogue},
                                    {"d1", 3, kPartDialogue},     {"a1", 2, kPartAction},
                                    {"h", 1, kPartSceneHeading}};
    for (const Paragraph& paragraph : paragraphs) {
        part(paragraph.key, "s1", paragraph.pageOrder, paragraph.type);
    }
    part("next", "s2", 1, kPartDialogue);
    part("olderDialogue", "old", 1, kPartDialogue);
    // Numbers start at 1 in each current scene, so "next" in s2 is 1 again. Each dual dialogue
    // paragraph takes a number of its own: d2 and d3 get 2 and 3.
    EXPECT_TRUE(numberAllDialogue(file.production()));
    EXPECT_EQ(numberOf("d1"), QStringLiteral("1"));
    EXPECT_EQ(numberOf("d2"), QStringLiteral("2"));
    EXPECT_EQ(numberOf("d3"), QStringLiteral("3"));
    EXPECT_EQ(numberOf("d4"), QStringLiteral("4"));
    // A null QString equals an empty one, so this holds whether the column is NULL or an empty
    // text.
    EXPECT_EQ(numberOf("a2"), QString());
    EXPECT_EQ(numberOf("next"), QStringLiteral("1"));
    EXPECT_EQ(numberOf("olderDialogue"), QString());
    // Puts a number into the scene that isn't current. Numbering passes such a scene over, but
    // erasing must reach it too.
    file.execute(
        "UPDATE tblScriptPart SET DialogueNumber = '7' WHERE ScriptPartUUID = "
        "'olderDialogue'");
    EXPECT_TRUE(eraseAllNumberedDialogue(file.production()));
    // In SQL a NULL compared with '' is not true, so rows without a number aren't counted,
    // whichever way they are stored.
    EXPECT_EQ(file.queryInteger("SELECT COUNT(*) FROM tblScriptPart WHERE DialogueNumber <> ''"),
              0);
}

TEST_F(ScriptPartFileTest, ElementsOfANewProduction) {
    Production& production = file.production();
    // A width is the right indent less the left one, times 72, so 432 stands for indents 6 apart.
    EXPECT_EQ(widthForElement(production, QStringLiteral("Action")), 432);
    EXPECT_EQ(widthForElement(production, QStringLiteral("Dialogue")), 252);
    EXPECT_EQ(widthForElement(production, QStringLiteral("Character")), 270);
    EXPECT_EQ(widthForElement(production, QStringLiteral("Transition")), 108);
    EXPECT_EQ(widthForElement(production, QStringLiteral("General")), 0);
    // Names are compared with their case, and a name that isn't found gives width 0.
    EXPECT_EQ(widthForElement(production, QStringLiteral("dialogue")), 0);
    // Several part types can share one element. The stricter elementForPartType below knows code 3
    // but not code 5.
    EXPECT_EQ(scriptElementForPartType(production, 3), scriptElementForPartType(production, 5));
    ASSERT_TRUE(scriptElementForPartType(production, 13));
    EXPECT_EQ(scriptElementForPartType(production, 13)->elementType(), QStringLiteral("Character"));
    // Codes without an element give an empty result, so callers have to check it before use.
    for (qint64 code : {0, 8, 9, 12, 14}) {
        EXPECT_FALSE(scriptElementForPartType(production, code)) << code;
    }
    EXPECT_TRUE(elementForPartType(production, 3));
    EXPECT_FALSE(elementForPartType(production, 5));

    ScriptElement narrow;
    narrow.setElementType(QStringLiteral("Narrow"));
    narrow.setLeftIndent(7.0f);
    narrow.setRightIndent(5.5f);
    narrow.setLinesBeforeText(4);
    auto copy = std::make_shared<ScriptElement>();
    copy->setKey(QStringLiteral("narrow"));
    // Set to a value different from the source's 4, to show that the copy leaves this field of the
    // target alone. The element type and the indents do come across, as the width look-up below
    // needs them.
    copy->setLinesBeforeText(1);
    copyFromScriptElement(*copy, narrow);
    EXPECT_EQ(copy->linesBeforeText(), 1);
    // The look-up goes by name through the production, so the copy has to be added there before it
    // can be found.
    addInsertedRecord(production, copy);
    // (5.5 - 7.0) x 72 = -108: a right indent smaller than the left gives a negative width, which
    // isn't raised to 0.
    EXPECT_EQ(widthForElement(production, QStringLiteral("Narrow")), -108);
}

}  // namespace
}  // namespace kestrin
