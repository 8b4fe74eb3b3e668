// The INT/EXT prefix that makes a paragraph a scene heading in a script without a heading style of
// its own: one of the production's INT/EXT titles or one of the usual spellings, matched without
// regard to case and only as a whole word ("INT." and "INT" start "INT. HALL", not "INTERIOR").

#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace brannock {

// The usual spellings: "INT.", "EXT.", "INT./EXT.", "EXT./INT.", "INT/EXT", "I/E", "EST.".
const QStringList& usualSceneHeadingPrefixes();

// The production's titles followed by the usual spellings, without empty or repeated entries.
QStringList sceneHeadingPrefixes(const QStringList& productionTitles);

// The length of the longest of `prefixes` that starts `text` (after its leading white space) and
// is not followed by a letter or digit; 0 when none does.
qsizetype sceneHeadingPrefixLength(QStringView text, const QStringList& prefixes);

}  // namespace brannock
