// Scenes of scripts without scene numbers start at an INT/EXT prefix (on one row or wrapped) or a
// one-row omission marker. In a PDF a row in capitals without a prefix starts one too when it has
// a heading's shape, judged by the script's own headings:
//
//   headings with INT/EXT   the row stands in no sentence (the action before it does not run
//                           into it and it does not run on itself) and reads as a place and its
//                           time of day ("CAFETERIA - SAME"); or, where the script sets its
//                           INT/EXT headings under more space than its action, it stands under
//                           that space with action or a cue under it ("BACK IN THE APARTMENT",
//                           forced by the writer). A shot, a thing, a name or a line of action
//                           in capitals ("ANGLE ON DAVID", "A FAT CATFISH", "KARL",
//                           "...grabbing hold of / THE BEAST.") under the action's space is
//                           action.
//   headings without        ordinary action follows the row at the action column; or a cue
//                           follows it, with more space above the row than between it and the
//                           cue, as a heading's space before sets it apart, and it stands in no
//                           sentence. A capitals row before another capitals row or the page's
//                           end is a shot, a montage's line or multicam action, and so is one
//                           before a cue that stands as close to the row above as to the cue.
//
// A writer's software never leaves a heading at the foot of a page.

#include <cmath>

#include "brannock/parsers/heading_shapes.h"
#include "brannock/parsers/parser_text.h"
#include "brannock/parsers/pdf_line_loop.h"

namespace brannock {

namespace {

// How much more space than there is between the row and its cue a heading stands under (two blank
// lines over it, one under, against one and one for a shot), in points.
constexpr double kWiderSpaceAbove = 6;

// A row's space above may differ this much from the heading space it is measured against, in
// points (rounding, a font's own leading).
constexpr double kSpaceSlack = 1;

constexpr float kCueFrom = 3.0f;  // inches
constexpr float kCueTo = 4.5f;

}  // namespace

bool PDFLineLoop::opensCue(const Run& run, std::size_t index) const {
    const float inches = run.x / 72.0f;
    return inches >= kCueFrom && inches <= kCueTo && rowReadsAsCue(index);
}

bool PDFLineLoop::startsUnnumberedScene(const QString& text, const Run& next, std::size_t index,
                                        bool sentinel, double spaceBelow) const {
    if (intExtPrefixLength(text, m_intExtTitles) > 0 ||
        (!m_multiLine && m_words.beginsWithOmissionMarker(text))) {
        return true;
    }
    if (!m_capitalsHeadings || m_multiLine || sentinel) {
        return false;
    }
    const bool inSentence = m_previousRunsOn || endsInClause(text);
    if (m_prefixedHeadings) {
        if (inSentence) {
            return false;
        }
        if (readsAsPlaceAndTime(text, m_dayNightTitles)) {
            return true;
        }
        // Forced by the writer ("BACK IN THE APARTMENT", "INSIDE"): under a heading's space,
        // which no shot or name in capitals has, with action or a cue of its own under it.
        const bool actionUnder = std::round(next.x) == std::round(m_page.actionColumn) &&
                                 readsAsCapitalsHeading(text, rowText(index));
        return m_forcedHeadingSpace > 0 && m_spaceAbove >= m_forcedHeadingSpace - kSpaceSlack &&
               readsAsCapitalsRow(text) && (actionUnder || opensCue(next, index));
    }
    if (std::round(next.x) == std::round(m_page.actionColumn) &&
        readsAsCapitalsHeading(text, rowText(index))) {
        return true;
    }
    return !inSentence && m_spaceAbove > spaceBelow + kWiderSpaceAbove && opensCue(next, index) &&
           readsAsCapitalsRow(text);
}

}  // namespace brannock
