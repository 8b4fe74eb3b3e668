// The length check of a parsed script: its parts gathered by scene once, then each scene's number
// and paragraphs looked at in script order until the first text past its limit.

#include "brannock/import/overlong_text.h"

#include <QHash>
#include <vector>

namespace brannock {

namespace {

// How much of a heading names its scene.
constexpr qsizetype kSceneStartLength = 40;

QString sceneStartOf(const std::vector<const ScriptImportScriptPart*>& parts) {
    if (parts.empty()) {
        return QString();
    }
    const ScriptImportScriptPart* named = parts.front();
    for (const ScriptImportScriptPart* part : parts) {
        if (part->partType == kPartSceneHeading) {
            named = part;
            break;
        }
    }
    // Only the start is simplified, whatever the paragraph's length.
    const QString start = named->scriptText.left(kSceneStartLength * 4).simplified();
    return start.size() > kSceneStartLength || named->scriptText.size() > kSceneStartLength * 4
               ? start.left(kSceneStartLength).trimmed() + QChar(0x2026)
               : start;
}

OverlongText overlongOf(OverlongText::Kind kind, qsizetype length, qsizetype limit) {
    OverlongText overlong;
    overlong.kind = kind;
    overlong.length = length;
    overlong.limit = limit;
    return overlong;
}

// The first of a paragraph's texts past its limit: its cue, then its text.
std::optional<OverlongText> overlongIn(const ScriptImportScriptPart& part) {
    if (part.character.size() > kMaxCueLength) {
        return overlongOf(OverlongText::Kind::Cue, part.character.size(), kMaxCueLength);
    }
    if (part.partType == kPartSceneHeading) {
        if (part.scriptText.size() > kMaxHeadingLength) {
            return overlongOf(OverlongText::Kind::Heading, part.scriptText.size(),
                              kMaxHeadingLength);
        }
    } else if (part.scriptText.size() > kMaxParagraphLength) {
        return overlongOf(OverlongText::Kind::Paragraph, part.scriptText.size(),
                          kMaxParagraphLength);
    }
    return std::nullopt;
}

}  // namespace

std::optional<OverlongText> firstOverlongText(const PDFParsedScript& script) {
    QHash<qint64, std::vector<const ScriptImportScriptPart*>> partsOfScene;
    for (const ScriptImportScriptPart& part : script.scriptParts()) {
        partsOfScene[part.sceneID].push_back(&part);
    }
    const std::vector<ScriptImportScene>& scenes = script.scenes();
    for (std::size_t index = 0; index < scenes.size(); ++index) {
        const ScriptImportScene& scene = scenes[index];
        const std::vector<const ScriptImportScriptPart*> parts = partsOfScene.value(scene.sceneID);
        std::optional<OverlongText> overlong;
        if (scene.sceneNumber.size() > kMaxSceneNumberLength) {
            overlong = overlongOf(OverlongText::Kind::SceneNumber, scene.sceneNumber.size(),
                                  kMaxSceneNumberLength);
        }
        for (std::size_t part = 0; !overlong && part < parts.size(); ++part) {
            overlong = overlongIn(*parts[part]);
        }
        if (overlong) {
            if (overlong->kind != OverlongText::Kind::SceneNumber) {
                overlong->sceneNumber = scene.sceneNumber;
            }
            overlong->sceneStart = sceneStartOf(parts);
            overlong->scenePlace = static_cast<qsizetype>(index) + 1;
            return overlong;
        }
    }
    return std::nullopt;
}

}  // namespace brannock
