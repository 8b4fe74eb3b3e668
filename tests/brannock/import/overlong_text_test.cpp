// Texts past their length limits: the first one found names its scene (by number, else by the
// start of its heading), texts at their limits pass, and the import job refuses a script with one
// before the file is opened, leaving its bytes as they were.

#include "brannock/import/overlong_text.h"
#include "import_test_file.h"
#include "support/file_hash.h"

#include <gtest/gtest.h>

namespace tarvo::test {

namespace {

using Kind = brannock::OverlongText::Kind;

// Scenes 1 and 2 of headingAndActionScript, with one text of scene 2 replaced.
enum class Changed { Nothing, Number, Heading, Cue, Paragraph };

// The result is a new script built from copies of the base script's scenes and parts, so the base
// itself stays unchanged. `length` is the exact length of the replaced text and goes unused for
// Changed::Nothing. `number` also goes into the heading the base script makes, so an empty one
// gives an unnumbered scene.
std::shared_ptr<brannock::PDFParsedScript> scriptWith(Changed changed, qsizetype length,
                                                      const QString& number = QStringLiteral("2")) {
    const auto base =
        headingAndActionScript({{QStringLiteral("1"), 1, QString()}, {number, 1, QString()}});
    std::vector<brannock::ScriptImportScene> scenes = base->scenes();
    std::vector<brannock::ScriptImportScriptPart> parts = base->scriptParts();
    const QString filler(length, QLatin1Char('x'));
    // Each scene gives a heading and then an action, so parts 0 and 1 belong to scene 1, parts 2
    // and 3 to scene 2. Both references point into `parts` and must not be used once it has been
    // moved away at the end.
    brannock::ScriptImportScriptPart& heading = parts[2];
    brannock::ScriptImportScriptPart& action = parts[3];
    switch (changed) {
        case Changed::Nothing:
            break;
        case Changed::Number:
            // Only the scene's number changes. Its heading was written from `number` and still
            // reads "INT. ROOM 2 - DAY", which the test expects as the scene's start.
            scenes[1].sceneNumber = filler;
            break;
        case Changed::Heading:
            // "INT. " takes 5 characters, so 501 gives 5 + 496 and the heading is exactly `length`
            // long. This needs a length of at least 5.
            heading.scriptText = QStringLiteral("INT. ") + filler.left(length - 5);
            break;
        case Changed::Cue:
            // A cue belongs to dialogue, so the action has to change its type as well as gain a
            // character.
            action.partType = brannock::kPartDialogue;
            action.character = filler;
            break;
        case Changed::Paragraph:
            action.scriptText = filler;
            break;
    }
    return brannock::PDFParsedScript::withResults(std::move(scenes), std::move(parts), {}, 1, {});
}

}  // namespace

TEST(OverlongText, TheFirstTextPastItsLimitNamesItsScene) {
    const QString headingStart = QStringLiteral("INT. ROOM 2 - DAY");
    // Each limit is tried at its exact value and one past it. Rows that are not refused leave the
    // loop early, so their kind, limit and scene fields are placeholders. A number that is itself
    // too long is not repeated as the scene's number. A long heading is cut to 40 characters
    // ("INT. " and 35 of the filler) and an ellipsis.
    const struct {
        const char* label;
        Changed changed;
        qsizetype length;
        const char* number;
        bool refused;
        Kind kind;
        qsizetype limit;
        const char* sceneNumber;
        QString sceneStart;
    } cases[] = {
        {"number at its limit", Changed::Number, 20, "2", false, Kind::SceneNumber, 0, "", {}},
        {"number past it", Changed::Number, 21, "2", true, Kind::SceneNumber, 20, "", headingStart},
        {"heading at its limit", Changed::Heading, 500, "2", false, Kind::Heading, 0, "", {}},
        {"heading past it", Changed::Heading, 501, "2", true, Kind::Heading, 500, "2",
         QStringLiteral("INT. ") + QString(35, QLatin1Char('x')) + QChar(0x2026)},
        {"cue at its limit", Changed::Cue, 200, "2", false, Kind::Cue, 0, "", {}},
        {"cue past it", Changed::Cue, 201, "2", true, Kind::Cue, 200, "2", headingStart},
        {"paragraph at its limit",
         Changed::Paragraph,
         65536,
         "2",
         false,
         Kind::Paragraph,
         0,
         "",
         {}},
        {"paragraph past it", Changed::Paragraph, 65537, "2", true, Kind::Paragraph, 65536, "2",
         headingStart},
        {"paragraph of an unnumbered scene", Changed::Paragraph, 65537, "", true, Kind::Paragraph,
         65536, "", QStringLiteral("INT. ROOM  - DAY").simplified()},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.label);
        const auto script =
            scriptWith(entry.changed, entry.length, QString::fromUtf8(entry.number));
        const std::optional<brannock::OverlongText> overlong = brannock::firstOverlongText(*script);
        // This has to stop the test on a mismatch, since the lines below read through the
        // optional.
        ASSERT_EQ(overlong.has_value(), entry.refused);
        if (!entry.refused) {
            continue;
        }
        EXPECT_EQ(overlong->kind, entry.kind);
        EXPECT_EQ(overlong->length, entry.length);
        EXPECT_EQ(overlong->limit, entry.limit);
        EXPECT_EQ(overlong->sceneNumber, entry.sceneNumber);
        EXPECT_EQ(overlong->sceneStart, entry.sceneStart);
        // Places count from 1, and the changed scene is the second.
        EXPECT_EQ(overlong->scenePlace, 2);
    }
    EXPECT_FALSE(brannock::firstOverlongText(*scriptWith(Changed::Nothing, 0)));
}

TEST(OverlongText, TheImportJobRefusesItAndLeavesTheFileAsItWas) {
    ImportTestFile file;
    file.addRevision();
    // Taken after the revision is added, so that only what the import does could make a
    // difference.
    const QString before = file.snapshot();
    const QByteArray bytes = fileHash(file.file.path());
    // Two empty hashes would compare equal below and prove nothing.
    ASSERT_FALSE(bytes.isEmpty());

    // One character past the paragraph limit of 65536 is enough for the whole script to be
    // refused.
    const brannock::ScriptImportResult result =
        file.runImport(scriptWith(Changed::Paragraph, 65537));
    EXPECT_EQ(result.outcome, brannock::ScriptImportResult::Outcome::Overlong);
    ASSERT_TRUE(result.overlongText);
    EXPECT_EQ(result.overlongText->kind, Kind::Paragraph);
    EXPECT_EQ(result.overlongText->sceneNumber, "2");
    EXPECT_EQ(file.snapshot(), before);
    EXPECT_EQ(fileHash(file.file.path()), bytes);
}

}  // namespace tarvo::test
