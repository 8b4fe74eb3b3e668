// The names an import makes from headings and cues take one form whatever the file wrote: curly
// or straight apostrophes give the same sets and characters, INT./EXT. is one INT/EXT value, and
// closing brackets and abbreviations stay in set names, while the script text keeps what was
// written.

#include "import_test_file.h"

#include <gtest/gtest.h>

namespace tarvo::test {

namespace {

struct ImportedNames {
    QStringList sets;
    QStringList intExts;
    QStringList characters;  // by name, with their number of scenes: "DJ 1"
    QStringList headings;
};

// The names of the file's first `scenes` current scenes (all when 0), after importing `script`.
ImportedNames importedNames(std::shared_ptr<brannock::PDFParsedScript> script, int scenes = 0) {
    ImportTestFile file;
    file.addRevision();
    EXPECT_EQ(file.runImport(std::move(script)).outcome,
              brannock::ScriptImportResult::Outcome::Imported);
    ImportedNames names;
    if (scenes > 0) {
        const QByteArray limit = QByteArray::number(scenes);
        const QByteArray sets =
            "SELECT tblSceneLocation.Title FROM tblScene JOIN tblSceneLocation USING "
            "(SceneLocationUUID) WHERE tblScene.CurrentVersionFlag = 1 AND tblScene.SortOrder <= " +
            limit + " ORDER BY tblScene.SortOrder";
        const QByteArray characters =
            "SELECT CharacterName || ' ' || COUNT(*) FROM tblCharacter JOIN tblCharacterInScene "
            "USING (CharacterUUID) JOIN tblScene USING (SceneUUID) WHERE tblScene.SortOrder <= " +
            limit +
            " AND tblScene.CurrentVersionFlag = 1 GROUP BY CharacterName ORDER BY "
            "CharacterName";
        names.sets = file.column(sets.constData());
        names.characters = file.column(characters.constData());
        return names;
    }
    names.sets = file.column(
        "SELECT tblSceneLocation.Title FROM tblScene JOIN tblSceneLocation USING "
        "(SceneLocationUUID) WHERE tblScene.CurrentVersionFlag = 1 ORDER BY tblScene.SortOrder");
    names.intExts = file.column(
        "SELECT tblIntExt.Title FROM tblScene JOIN tblIntExt USING (IntExtUUID) WHERE "
        "tblScene.CurrentVersionFlag = 1 ORDER BY tblScene.SortOrder");
    names.characters = file.column(
        "SELECT CharacterName || ' ' || (SELECT COUNT(*) FROM tblCharacterInScene WHERE "
        "tblCharacterInScene.CharacterUUID = tblCharacter.CharacterUUID) FROM tblCharacter WHERE "
        "DeletedFlag = 0 ORDER BY CharacterName");
    names.headings =
        file.column("SELECT ScriptText FROM tblScriptPart WHERE PartType = 1 ORDER BY SceneUUID");
    return names;
}

// A typed screenplay of `scenes` scenes in the fixed-width layout the plain-text reader shares with
// the PDF reader's line loop, four scenes a page: in each, McCOY (a cue with lower-case letters,
// as printed), then KIRK, then McCOY again.
QByteArray mccoyScript(int scenes) {
    QByteArray text;
    for (int scene = 1; scene <= scenes; ++scene) {
        text += "INT. SICKBAY - DAY\n\nThe lights flicker in room " + QByteArray::number(scene) +
                ".\n\n"
                "                      McCOY\n"
                "          He's dead, Jim.\n\n"
                "                      KIRK\n"
                "          Bones.\n\n"
                "                      McCOY (CONT'D)\n"
                "          I'm a doctor.\n\n";
        if (scene % 4 == 0) {
            text += '\f';  // four scenes a page, none broken across pages
        }
    }
    return text;
}

}  // namespace

// A cue printed with lower-case letters is one character however many scenes it speaks in, and
// each scene lists it once.
TEST(ImportedNames, ACueWithLowerCaseLettersIsOneCharacterOverEveryScene) {
    constexpr int kScenes = 200;
    ImportTestFile file;
    file.addRevision();
    ASSERT_EQ(file.runImport(parsedText(mccoyScript(kScenes))).outcome,
              brannock::ScriptImportResult::Outcome::Imported);
    EXPECT_EQ(file.integer("SELECT COUNT(*) FROM tblScene WHERE CurrentVersionFlag = 1"), kScenes);
    EXPECT_EQ(
        file.column("SELECT CharacterName || ' ' || (SELECT COUNT(*) FROM tblCharacterInScene "
                    "WHERE tblCharacterInScene.CharacterUUID = tblCharacter.CharacterUUID) "
                    "FROM tblCharacter WHERE DeletedFlag = 0 ORDER BY CharacterName"),
        QStringList(
            {QStringLiteral("KIRK %1").arg(kScenes), QStringLiteral("MCCOY %1").arg(kScenes)}));
    // The script text keeps the cue as printed.
    EXPECT_EQ(file.integer("SELECT COUNT(*) FROM tblScriptPart WHERE Character = 'McCOY'"),
              kScenes);
}

TEST(ImportedNames, CurlyAndStraightApostrophesGiveTheSameSetsAndCharacters) {
    const QByteArray curly = scriptFixture(QStringLiteral("fdx_radio-studio_curly-names.fdx"));
    const ImportedNames fromCurly = importedNames(parsedFinalDraft(curly));
    EXPECT_EQ(fromCurly.sets, QStringList({"JIM'S RADIO STUDIO (A.M. SHOW)", "KAY'S R.V."}));
    EXPECT_EQ(fromCurly.intExts, QStringList({"INT", "INT/EXT"}));
    EXPECT_EQ(fromCurly.characters, QStringList({"DAVE 1", "DJ 1", "JIM'S MOM 1", "KAY 1"}));
    // The Final Draft reader straightens the apostrophes of the script text itself.
    EXPECT_TRUE(fromCurly.headings.contains(QStringLiteral("INT./EXT. KAY'S R.V.")));

    QByteArray straight = curly;
    straight.replace("\xE2\x80\x99", "'");
    const ImportedNames fromStraight = importedNames(parsedFinalDraft(straight));
    EXPECT_EQ(fromStraight.sets, fromCurly.sets);
    EXPECT_EQ(fromStraight.intExts, fromCurly.intExts);
    EXPECT_EQ(fromStraight.characters, fromCurly.characters);
    EXPECT_TRUE(fromStraight.headings.contains(QStringLiteral("INT./EXT. KAY'S R.V.")));
}

// The same scenes read from Final Draft and from a PDF printed in a proportional face (straightened
// apostrophes in the one, curly ones and the PDF's own line breaks in the other) make the same
// sets and characters.
TEST(ImportedNames, TheSameScriptFromFinalDraftAndFromPDFGivesTheSameSetsAndCharacters) {
    constexpr int kScenesInThePDF = 12;
    const ImportedNames fromFinalDraft = importedNames(
        parsedFinalDraft(
            scriptFixture(QStringLiteral("fdx_vikings-scrambled_v4_dual-dialogue.fdx"))),
        kScenesInThePDF);
    const ImportedNames fromPDF =
        importedNames(parsedPDF(scriptFixturePath(
                          QStringLiteral("pdf_vikings-12-scenes_liberation-serif_qpdfwriter.pdf"))),
                      kScenesInThePDF);
    EXPECT_FALSE(fromFinalDraft.sets.isEmpty());
    EXPECT_EQ(fromPDF.sets, fromFinalDraft.sets);
    EXPECT_FALSE(fromFinalDraft.characters.isEmpty());
    EXPECT_EQ(fromPDF.characters, fromFinalDraft.characters);
}

}  // namespace tarvo::test
