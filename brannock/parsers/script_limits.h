// The sizes past which a script is refused as no script, whichever reader read it: no real one
// comes near them (a feature holds a few thousand paragraphs and some hundred scenes; a season's
// scripts in one file some tens of thousands of paragraphs and a few thousand scenes). Past them a
// production would still take it, but its preview and its windows could no longer show it in
// reasonable time or memory.

#pragma once

#include "brannock/parsers/script_import_scene.h"
#include "brannock/parsers/script_import_script_part.h"

#include <QtGlobal>
#include <optional>
#include <vector>

namespace brannock {

inline constexpr qsizetype kMaxScriptScenes = 20000;
// Paragraphs of the script: the elements of an XML script, the lines of a plain-text one.
inline constexpr qsizetype kMaxScriptParagraphs = 500000;
// Characters of the script's text (UTF-16 units, as QString counts them).
inline constexpr qsizetype kMaxScriptCharacters = qsizetype(64) << 20;

// A limit a script passed, and by how much.
struct ScriptLimitPassed {
    enum class Kind { Scenes, Paragraphs, Characters };
    Kind kind = Kind::Scenes;
    qsizetype count = 0;  // as far as it was counted: at least limit + 1
    qsizetype limit = 0;
};

// The first limit the read script passes (scenes, then paragraphs, then characters); none when
// it keeps within them.
std::optional<ScriptLimitPassed> firstScriptLimitPassed(
    const std::vector<ScriptImportScene>& scenes,
    const std::vector<ScriptImportScriptPart>& scriptParts);

}  // namespace brannock
