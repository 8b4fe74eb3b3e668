// Fountain blocks laid out as the pages of a typed screenplay, ten characters an inch, columns
// counted from the action column: headings and action at it (60 wide), cues at 22, dialogue at
// 10 (35 wide), parentheticals at 16 (25 wide), transitions ending at 60, a dual dialogue's two
// speeches side by side (cues at 6 and 38, speech at 2 and 30, 24 wide). A blank row parts the
// blocks; a block that does not fit in what is left of a page starts the next one, and a heading
// goes with the first rows under it. Only a block longer than a page is parted, a speech's cue
// repeated with "(CONT'D)" above the rest. "===" starts a page.
//
// Stateless; any thread.

#pragma once

#include <QString>
#include <vector>

#include "brannock/parsers/fountain_script.h"

namespace brannock {

struct LaidOutText {
    int column = 0;
    QString text;
};

struct LaidOutRow {
    int line = 0;  // from the page's top, 0 first
    std::vector<LaidOutText> texts;
    bool heading = false;  // a scene heading's first row
    QString sceneNumber;   // the heading's
};

using LaidOutPage = std::vector<LaidOutRow>;

// The pages, none empty, of at most `linesPerPage` rows each.
std::vector<LaidOutPage> layOutFountain(const std::vector<FountainBlock>& blocks, int linesPerPage);

}  // namespace brannock
