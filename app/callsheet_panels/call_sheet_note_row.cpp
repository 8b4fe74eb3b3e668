// The look of a call-sheet note on its row and the height the row needs.

#include "app/callsheet_panels/call_sheet_note_row.h"

#include "app/notes_views/text_row_height.h"
#include "brannock/views/color_text.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace tarvo {

namespace {

constexpr int kMinimumRowHeight = 22;
constexpr int kLabelInset = 174;  // the include box, the edit and delete controls and margins

std::optional<QColor> colorOf(const QString& text) {
    if (text.isEmpty()) {
        return std::nullopt;
    }
    return brannock::colorFromColorString(text);
}

}  // namespace

CallSheetNoteRowStyle callSheetNoteRowStyle(const kestrin::Note* note, const QFont& labelFont) {
    CallSheetNoteRowStyle style;
    style.font = labelFont;
    if (!note) {
        return style;
    }
    style.text = note->note();
    if (!note->fontName().isEmpty()) {
        style.font.setFamily(note->fontName());
    }
    style.font.setPointSize(note->fontSize() > 0 ? static_cast<int>(note->fontSize())
                                                 : static_cast<int>(labelFont.pointSizeF()));
    style.fill = colorOf(note->backgroundColor());
    style.outline = colorOf(note->borderColor());
    style.textColor = colorOf(note->textColor());
    return style;
}

int callSheetNoteRowHeightForTextHeight(float textHeight) {
    return std::max(kMinimumRowHeight, static_cast<int>(textHeight + 4.0f));
}

float wrappedTextHeight(const QString& text, float width, const QFont& font) {
    // Shared by every note and item row of the main thread, so heights carry across tab changes.
    // Measured as the rows paint: on the screen, whose units are not the printed page's points,
    // in the whole pixels of the rectangle the text is drawn in (a last line's fraction counts).
    static QHash<QString, float> heights;
    constexpr qsizetype kMostTexts = 4096;
    const QString key =
        QString::number(width) + QLatin1Char('\x1f') + font.key() + QLatin1Char('\x1f') + text;
    if (const auto found = heights.constFind(key); found != heights.constEnd()) {
        return found.value();
    }
    if (heights.size() >= kMostTexts) {
        heights.clear();
    }
    return heights.insert(key, std::ceil(paintedTextHeight(text, width, font))).value();
}

int callSheetNoteRowHeight(const QString& text, float labelWidth, const QFont& font) {
    return callSheetNoteRowHeightForTextHeight(wrappedTextHeight(text, labelWidth, font));
}

int extrasNoteRowHeightForTextHeight(float textHeight) {
    const int height = static_cast<int>(textHeight + 4.0f);
    return height <= 20 ? 28 : height + 8;
}

int extrasNoteRowHeight(const QString& text, float labelWidth, const QFont& font) {
    return extrasNoteRowHeightForTextHeight(wrappedTextHeight(text, labelWidth, font));
}

float callSheetNoteLabelWidth(int rowWidth) {
    return static_cast<float>(std::max(rowWidth - kLabelInset, 40));
}

}  // namespace tarvo
