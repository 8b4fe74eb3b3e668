// The look at a read script's size: counts, and the characters of its paragraphs until past the
// limit.

#include "brannock/parsers/script_limits.h"

namespace brannock {

std::optional<ScriptLimitPassed> firstScriptLimitPassed(
    const std::vector<ScriptImportScene>& scenes,
    const std::vector<ScriptImportScriptPart>& scriptParts) {
    using Kind = ScriptLimitPassed::Kind;
    if (qsizetype(scenes.size()) > kMaxScriptScenes) {
        return ScriptLimitPassed{Kind::Scenes, qsizetype(scenes.size()), kMaxScriptScenes};
    }
    if (qsizetype(scriptParts.size()) > kMaxScriptParagraphs) {
        return ScriptLimitPassed{Kind::Paragraphs, qsizetype(scriptParts.size()),
                                 kMaxScriptParagraphs};
    }
    qsizetype characters = 0;
    for (const ScriptImportScriptPart& part : scriptParts) {
        characters += part.scriptText.size();
        if (characters > kMaxScriptCharacters) {
            return ScriptLimitPassed{Kind::Characters, characters, kMaxScriptCharacters};
        }
    }
    return std::nullopt;
}

}  // namespace brannock
