// The scene numbers a parsed script gives more than one scene, for the import preview and the
// closing message: each such scene is imported as a scene of its own. And the headings that have
// no number in a script that numbers its scenes, for the preview.

#pragma once

#include "brannock/parsers/pdf_parsed_script.h"

#include <QStringList>

namespace brannock {

// Each number (letter case ignored) that two or more scenes carry, once, as first written, in
// script order; an empty number names no scene and is never listed.
QStringList repeatedSceneNumbers(const PDFParsedScript& script);

// The heading text of each scene opened by a heading without a number, in script order, when
// another scene of the script has a number; none in a script without numbers.
QStringList unnumberedSceneHeadings(const PDFParsedScript& script);

}  // namespace brannock
