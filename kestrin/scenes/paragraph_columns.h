// The one table of the columns script paragraphs are measured in when their printed lines are
// counted: the paragraph format whose indents give the column's width, and the points added to it.
// Three counts read it: a new revision's (the table as it stands), the script import's pagination
// and the import preview's layout, each differing from the table only where named below.

#pragma once

#include "kestrin/core/production.h"

namespace kestrin {

enum class LineCount {
    Revision,  // a new revision's paragraphs
    Import,    // the script import's pagination
    Preview,   // the import preview's layout
};

struct ParagraphColumn {
    qint64 formatPartType = 0;  // the kind whose format gives the width; 0: no column
    qint64 margin = 0;          // points added to the format's width
};

// The import counts action 3 points wider than the revision and the preview do.
constexpr qint64 kImportActionMargin = 8;
// Only the import measures General paragraphs (in the General format, 5 points added); the others
// give them no column.
constexpr qint64 kImportGeneralMargin = 5;
// The preview measures a scene heading in the scene heading's own format, the others in Action's.

// The column of a paragraph kind for the count; none (formatPartType 0) for a kind not measured.
ParagraphColumn paragraphColumn(qint64 partType, LineCount count);
// The column's width in points: its format's width cut to whole points (widthForElement) plus the
// margin; 0 without a column.
qint64 paragraphColumnWidth(Production& production, qint64 partType, LineCount count);

}  // namespace kestrin
