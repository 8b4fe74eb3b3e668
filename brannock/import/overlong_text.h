// The lengths a parsed script's texts may have to be imported. Past them a production still takes
// the script, but its windows can no longer show it in reasonable time or memory (a scene number
// of megabytes, a paragraph of tens of megabytes), so a script with a longer text is refused whole
// before anything is written: by the import flow before its preview, and by the import job itself.

#pragma once

#include "brannock/parsers/pdf_parsed_script.h"

#include <QString>
#include <optional>

namespace brannock {

// Lengths in characters (UTF-16 units, as QString counts them).
inline constexpr qsizetype kMaxSceneNumberLength = 20;
inline constexpr qsizetype kMaxHeadingLength = 500;
inline constexpr qsizetype kMaxCueLength = 200;
inline constexpr qsizetype kMaxParagraphLength = 64 * 1024;

// A text past its limit and the scene it is in.
struct OverlongText {
    enum class Kind { SceneNumber, Heading, Cue, Paragraph };
    Kind kind = Kind::Paragraph;
    // The scene's number; "" when it has none, or when the number is the text that is too long.
    QString sceneNumber;
    // The start of the scene's heading (its first paragraph when it has no heading), simplified
    // and cut with an ellipsis; "" when the scene has no paragraph.
    QString sceneStart;
    qsizetype scenePlace = 0;  // the scene's place in the script, from 1
    qsizetype length = 0;
    qsizetype limit = 0;
};

// The first text past its limit, scene by scene in script order (a scene's number before its
// paragraphs); none when every text fits. Paragraphs outside every scene are never imported and
// are not looked at.
std::optional<OverlongText> firstOverlongText(const PDFParsedScript& script);

}  // namespace brannock
