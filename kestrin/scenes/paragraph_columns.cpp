/*
 * Picks a column in two steps: a table gives the revision's values for each kind, then a switch
 * alters just the entries where another count departs from them. The width function turns the
 * result into points by way of the kind's format.
 */
#include "kestrin/scenes/paragraph_columns.h"

#include "kestrin/scenes/script_element_repository.h"

namespace kestrin {

namespace {

// The revision's columns; the other counts start from these.
ParagraphColumn tableColumn(qint64 partType) {
    switch (partType) {
        case kPartSceneHeading:
            return {kPartAction, 12};
        case kPartAction:
            return {kPartAction, 5};
        case kPartDialogue:
            return {kPartDialogue, 5};
        case kPartTransition:
            return {kPartTransition, 10};
        case kPartDualDialogue:
            // A negative margin narrows the column: a Dialogue format 250 points wide leaves 230
            // here.
            return {kPartDialogue, -20};
        default:
            return {};
    }
}

}  // namespace

ParagraphColumn paragraphColumn(qint64 partType, LineCount count) {
    ParagraphColumn column = tableColumn(partType);
    switch (count) {
        case LineCount::Revision:
            break;
        case LineCount::Import:
            if (partType == kPartAction) {
                // Only the margin changes, from 5 to 8; the Action format set by the table stays.
                column.margin = kImportActionMargin;
            } else if (partType == kPartGeneral) {
                column = {kPartGeneral, kImportGeneralMargin};
            }
            break;
        case LineCount::Preview:
            if (partType == kPartSceneHeading) {
                // The table's 12 point margin is kept; only the format that supplies the width is
                // swapped.
                column.formatPartType = kPartSceneHeading;
            }
            break;
    }
    return column;
}

qint64 paragraphColumnWidth(Production& production, qint64 partType, LineCount count) {
    const ParagraphColumn column = paragraphColumn(partType, count);
    if (column.formatPartType == 0) {
        return 0;
    }
    return widthForElement(production, elementTypeForPartType(column.formatPartType)) +
           column.margin;
}

}  // namespace kestrin
