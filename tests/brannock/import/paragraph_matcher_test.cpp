// Paragraph pairing between two versions of a scene: which kinds may pair, the exact and the
// word passes in order, and selections fitted to a paragraph's new text (cut at its end, moved to
// their text, or deleted; never kept with a length of zero or less).

#include "brannock/import/paragraph_matcher.h"
#include "import_test_file.h"

#include <gtest/gtest.h>

namespace tarvo::test {

namespace {

// The record is made in memory only and is not written to the file. An empty key marks a paragraph
// of the new version that has not been paired yet.
kestrin::ScriptPartPtr paragraph(qint64 type, const QString& text,
                                 const QString& character = QString(),
                                 const QString& key = QString()) {
    auto made = std::make_shared<kestrin::ScriptPart>();
    made->setScriptPartUUID(key);
    made->setPartType(type);
    made->setScriptText(text);
    made->setCharacter(character);
    return made;
}

}  // namespace

// The types must be equal, and for types 3 and 5 the cue must name the same character once
// extensions such as (CONT'D) or (V.O.) are left aside. The same speaker does not make up for a
// different type: JOHN in type 3 does not fit JOHN in type 5.
TEST(ParagraphMatcher, KindsThatMayPair) {
    const struct {
        qint64 oldType;
        const char* oldCue;
        qint64 newType;
        const char* newCue;
        bool fit;
    } cases[] = {
        {3, "JOHN", 3, "JOHN (CONT'D)", true},
        {3, "JOHN", 3, "MARY", false},
        {5, "JOHN", 5, "JOHN (V.O.)", true},
        {3, "JOHN", 5, "JOHN", false},
        {2, "", 2, "", true},
        {2, "", 1, "", false},
        {2, "", 3, "JOHN", false},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.oldCue);
        EXPECT_EQ(brannock::ParagraphMatcher::kindsFit(
                      *paragraph(entry.oldType, QString(), QString::fromUtf8(entry.oldCue)),
                      *paragraph(entry.newType, QString(), QString::fromUtf8(entry.newCue))),
                  entry.fit);
    }
    // The test goes one way: every word of the first text must occur in the second, whatever its
    // case, and the second may have more. "He runs" is found within "Then he RUNS away", while
    // "fast" has no match in "He runs".
    EXPECT_TRUE(brannock::ParagraphMatcher::wordsContained(QStringLiteral("He runs"),
                                                           QStringLiteral("Then he RUNS away")));
    EXPECT_FALSE(brannock::ParagraphMatcher::wordsContained(QStringLiteral("He runs fast"),
                                                            QStringLiteral("He runs")));
}

// The first new paragraph is the trap here: "Slowly the door opens." holds all the words of old-1
// and old-2. Were the word pass to run first, or both passes to run paragraph by paragraph, it
// would take old-1 from a paragraph with the same text. Exact text is compared without regard to
// case, so "THE DOOR OPENS." counts as exact.
TEST(ParagraphMatcher, PairsExactTextFirstThenAllWordsInOrder) {
    ImportTestFile file;
    brannock::ParagraphMatcher matcher(file.production());
    kestrin::RecordList<kestrin::ScriptPart> oldParts{
        paragraph(2, QStringLiteral("The door opens."), {}, QStringLiteral("old-1")),
        paragraph(2, QStringLiteral("The door opens."), {}, QStringLiteral("old-2")),
        paragraph(3, QStringLiteral("Hello."), QStringLiteral("JOHN"), QStringLiteral("old-3")),
        paragraph(2, QStringLiteral("Gone for good."), {}, QStringLiteral("old-4"))};
    kestrin::RecordList<kestrin::ScriptPart> newParts{
        paragraph(2, QStringLiteral("Slowly the door opens.")),
        paragraph(2, QStringLiteral("THE DOOR OPENS.")),
        paragraph(2, QStringLiteral("the door opens.")), paragraph(2, QStringLiteral("Hello.")),
        paragraph(3, QStringLiteral("Hello."), QStringLiteral("JOHN (CONT'D)"))};
    ASSERT_TRUE(matcher.matchScriptParts(oldParts, newParts, QStringLiteral("live")));
    // Identical paragraphs pair in order; the action "Hello." is no partner for dialogue.
    EXPECT_EQ(newParts[1]->scriptPartUUID(), "old-1");
    // A key is given out once, so the second identical paragraph gets old-2 and not old-1 again.
    EXPECT_EQ(newParts[2]->scriptPartUUID(), "old-2");
    EXPECT_EQ(newParts[4]->scriptPartUUID(), "old-3");
    // Both old paragraphs whose words it holds were already taken by exact text, and "Gone for
    // good." shares none of them, so it stays without a key.
    EXPECT_TRUE(newParts[0]->scriptPartUUID().isEmpty());
    EXPECT_TRUE(newParts[3]->scriptPartUUID().isEmpty());
    EXPECT_TRUE(newParts[4]->matchFound());
    // A paired paragraph also takes the scene key passed as the last argument.
    EXPECT_EQ(newParts[4]->sceneUUID(), "live");
    // Paired old paragraphs give their keys away; the unpaired one keeps its own.
    EXPECT_TRUE(oldParts[0]->scriptPartUUID().isEmpty());
    EXPECT_EQ(oldParts[3]->scriptPartUUID(), "old-4");
}

TEST(ParagraphMatcher, SelectionsAreFittedToTheNewText) {
    ImportTestFile file;
    const QString newText = QStringLiteral("Kay looks at the posters.");  // 25 characters
    // `location` and `length` are the stored range and `selected` the text stored with it. "the
    // posters" is no longer at 0 but is found at 13, so its range moves there. "posters in the
    // window" is not in the new text, yet its range starts inside at 17 and runs past the end, so
    // it is cut to 25 - 17 = 8. "window" at 0 to 6 lies wholly inside and is found nowhere, so it
    // is deleted. A start at 25 or 40 leaves nothing to cut to (0 or -15), so only finding the
    // text can save the selection.
    const struct {
        const char* key;
        int location;
        int length;
        const char* selected;
        const char* fitted;  // "deleted", or "location length"
    } cases[] = {
        {"same place", 4, 5, "looks", "4 5"},
        {"moved", 0, 11, "the posters", "13 11"},
        {"text gone", 0, 6, "window", "deleted"},
        {"cut at the end", 17, 20, "posters in the window", "17 8"},
        {"starts at the end, text there", 25, 4, "Kay ", "0 4"},
        {"starts past the end, text gone", 40, 4, "shop", "deleted"},
    };
    // Both strip parts link the same paragraph, but only 'sp' is given selections below. Two of
    // those six are deleted and four stay, which is enough to keep 'sp'.
    file.file.execute(
        "INSERT INTO tblStripScriptPart (StripScriptPartUUID, StripUUID, ScriptPartUUID, "
        "DeletedFlag) VALUES ('sp', 'strip', 'part', 0), ('sp-empty', 'strip', 'part', 0)");
    for (const auto& entry : cases) {
        // The same cases go into both tables under the same keys, so strips and elements are held
        // to the same fitting rules.
        for (const char* table : {"strip", "element"}) {
            const QStringList values{QString::fromUtf8(entry.key), QString::number(entry.location),
                                     QString::number(entry.length),
                                     QString::fromUtf8(entry.selected)};
            if (QLatin1String(table) == QLatin1String("strip")) {
                file.file.execute(
                    "INSERT INTO tblStripScriptPartSelection (StripScriptPartSelectionUUID, "
                    "StripScriptPartUUID, RangeLocation, RangeLength, SelectedText, "
                    "FullTextSelected, DeletedFlag) VALUES (?, 'sp', ?, ?, ?, 0, 0)",
                    values);
            } else {
                // An element's row holds its range itself, whereas a strip's selection hangs on a
                // strip part. That is why only strips have a parent row that can be left empty.
                file.file.execute(
                    "INSERT INTO tblElementScriptPart (ElementScriptPartUUID, ElementUUID, "
                    "ScriptPartUUID, RangeLocation, RangeLength, SelectedText, DeletedFlag) "
                    "VALUES (?, 'element', 'part', ?, ?, ?, 0)",
                    values);
            }
        }
    }
    brannock::ParagraphMatcher matcher(file.production());
    // The call gets only the paragraph's key and its new text; the ranges to fit are those stored
    // in the file.
    ASSERT_TRUE(matcher.fitLinks(QStringLiteral("part"), newText));
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.key);
        for (const char* sql :
             {"SELECT DeletedFlag, RangeLocation || ' ' || RangeLength FROM "
              "tblStripScriptPartSelection WHERE StripScriptPartSelectionUUID = ?",
              "SELECT DeletedFlag, RangeLocation || ' ' || RangeLength FROM tblElementScriptPart "
              "WHERE ElementScriptPartUUID = ?"}) {
            const QStringList row = file.column(sql, {QString::fromUtf8(entry.key)});
            // A deleted selection keeps its row and only has its flag set, so one row is expected
            // in either case.
            ASSERT_EQ(row.size(), 1);
            const bool deleted = file.integer(sql, {QString::fromUtf8(entry.key)}) == 1;
            if (QLatin1String(entry.fitted) == QLatin1String("deleted")) {
                EXPECT_TRUE(deleted);
            } else {
                EXPECT_FALSE(deleted);
                // With "DeletedFlag, " taken out, the range is the query's first and only column
                // and is read as "location length". The temporary byte array behind constData()
                // lives until the whole call has ended.
                EXPECT_EQ(file.text(QString::fromUtf8(sql)
                                        .replace(QStringLiteral("DeletedFlag, "), QString())
                                        .toUtf8()
                                        .constData(),
                                    {QString::fromUtf8(entry.key)}),
                          entry.fitted);
            }
        }
    }
    // A strip part keeps going while it has a selection; one without any goes.
    EXPECT_EQ(file.integer("SELECT DeletedFlag FROM tblStripScriptPart WHERE StripScriptPartUUID "
                           "= 'sp'"),
              0);
    EXPECT_EQ(file.integer("SELECT DeletedFlag FROM tblStripScriptPart WHERE StripScriptPartUUID "
                           "= 'sp-empty'"),
              1);
    // A range cut without a check on its start would show up here: the one at 25 with length 0,
    // the one at 40 with -15.
    EXPECT_EQ(file.integer("SELECT COUNT(*) FROM tblStripScriptPartSelection WHERE DeletedFlag = 0 "
                           "AND RangeLength <= 0"),
              0);
}

}  // namespace tarvo::test
