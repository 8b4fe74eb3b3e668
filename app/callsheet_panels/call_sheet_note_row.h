// The look of a call-sheet note on its row: the note's own font, or the row label's, and its fill,
// outline and text colours; and the row height a note needs. The note row delegate draws with it
// and the panes measure their rows with it, so both agree.

#pragma once

#include "kestrin/records/note.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <optional>

namespace tarvo {

struct CallSheetNoteRowStyle {
    QString text;
    QFont font;
    std::optional<QColor> fill;     // the row's background
    std::optional<QColor> outline;  // the row's border, 1 point wide
    std::optional<QColor> textColor;
};

// The note's style over the label's font: its font name or else the label's, at its size or else
// the label's (whole points); a colour only where its colour text is not empty. A missing note
// gives the label's font and no text.
CallSheetNoteRowStyle callSheetNoteRowStyle(const kestrin::Note* note, const QFont& labelFont);

// The height of a text wrapped at the width in the font as a row paints it on the screen
// (paintedTextHeight), laid out once per text, width and font and remembered after: lists measure
// their rows on every layout, and a tab's panes are made anew each time it is shown. Main thread
// only.
float wrappedTextHeight(const QString& text, float width, const QFont& font);

// The row height for a laid-out text height: that height plus 4, cut to whole points, at least 22.
int callSheetNoteRowHeightForTextHeight(float textHeight);
// The row height of a note's text laid out at the label width in its font.
int callSheetNoteRowHeight(const QString& text, float labelWidth, const QFont& font);

// The row height of an extra type's note on the extras pane for a laid-out text height h (plus 4,
// cut to whole points): 28 up to 20 points, else h + 8.
int extrasNoteRowHeightForTextHeight(float textHeight);
int extrasNoteRowHeight(const QString& text, float labelWidth, const QFont& font);

// The width of a call-sheet note row's label: the row's width less the controls beside it.
float callSheetNoteLabelWidth(int rowWidth);

}  // namespace tarvo
