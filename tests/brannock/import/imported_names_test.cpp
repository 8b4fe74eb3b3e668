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

ImportedNames importedNames(const QByteArray& data) {
    ImportTestFile file;
    file.addRevision();
    EXPECT_EQ(file.runImport(parsedFinalDraft(data)).outcome,
              brannock::ScriptImportResult::Outcome::Imported);
    ImportedNames names;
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

}  // namespace

TEST(ImportedNames, CurlyAndStraightApostrophesGiveTheSameSetsAndCharacters) {
    const QByteArray curly = scriptFixture(QStringLiteral("fdx_radio-studio_curly-names.fdx"));
    const ImportedNames fromCurly = importedNames(curly);
    EXPECT_EQ(fromCurly.sets, QStringList({"JIM'S RADIO STUDIO (A.M. SHOW)", "KAY'S R.V."}));
    EXPECT_EQ(fromCurly.intExts, QStringList({"INT", "INT/EXT"}));
    EXPECT_EQ(fromCurly.characters, QStringList({"DAVE 1", "DJ 1", "JIM'S MOM 1", "KAY 1"}));
    EXPECT_TRUE(fromCurly.headings.contains(QStringLiteral("INT./EXT. KAY\u2019S R.V.")));

    QByteArray straight = curly;
    straight.replace("\xE2\x80\x99", "'");
    const ImportedNames fromStraight = importedNames(straight);
    EXPECT_EQ(fromStraight.sets, fromCurly.sets);
    EXPECT_EQ(fromStraight.intExts, fromCurly.intExts);
    EXPECT_EQ(fromStraight.characters, fromCurly.characters);
    EXPECT_TRUE(fromStraight.headings.contains(QStringLiteral("INT./EXT. KAY'S R.V.")));
}

}  // namespace tarvo::test
