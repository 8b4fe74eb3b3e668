// The text that the script pane shows for one paragraph, and where the paragraph's own text and
// its character cue stand within it. Every position of script text that the views keep (picked
// ranges of strips, search matches, highlights) counts UTF-16 units of this text, so they all take
// it from here.

#pragma once

#include "kestrin/records/scene.h"
#include "kestrin/records/script_part.h"

#include <QString>

namespace kestrin {

struct ScriptPartDisplay {
    QString text;
    // Where the paragraph's scriptText starts in `text`; -1 when it is not shown (the first
    // paragraph of an omitted scene shows "OMITTED" alone).
    qsizetype textOffset = 0;
    // Where the character cue starts; -1 for a paragraph without a cue line.
    qsizetype cueOffset = -1;
};

// A speech (part type 3 or 5): ten blanks, the cue, "  (n)" with its dialogue number when it has
// one, a line break, the text. Any other first paragraph of its scene (first in page order): the
// scene number and a blank before the text, or "OMITTED" alone in an omitted scene. Any other
// paragraph: its text.
ScriptPartDisplay scriptPartDisplay(const Scene& scene, const ScriptPart& part, bool firstOfScene);

}  // namespace kestrin
