// The one place where a strip becomes field texts: the value of each strip field type for one
// strip on one stripboard, and the filling of a whole strip face followed by its re-flow (fields
// with long text grow downwards, rows that show nothing close up) and its final height.

#pragma once

#include "app/stripboard/one_line_text_heights.h"
#include "app/stripboard/strip_face.h"
#include "kestrin/core/text_measuring.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/strips/strip_board_strips.h"

#include <QFont>
#include <QHash>
#include <QStringList>
#include <functional>
#include <vector>

namespace tarvo {

// What the texts of a board's strips read, read once for the whole board or for the strips asked
// about: the scene keys of each strip (in the order the strip's own scenes are listed) and each
// strip's character numbers (a strip missing from a map has none); and the heights of the texts
// measured so far, as the faces of one board repeat many values (pages, sets, DAY/NIGHT).
struct StripTextSources {
    QHash<QString, QStringList> sceneUUIDs;
    QHash<QString, QString> characterNumbers;
    // The element titles of each strip's sections as the current user sees them, read with the
    // strips' other entries (elementTitlesRead); otherwise each strip reads its own.
    QHash<QString, std::vector<kestrin::SectionElementTitles>> elementTitles;
    bool elementTitlesRead = false;
    // The names of the people the board books on each strip, read with the strips' other entries
    // (crewNamesRead); otherwise each strip reads its own.
    QHash<QString, QStringList> crewNames;
    bool crewNamesRead = false;
    // Each strip's extras rows, read with the strips' other entries (extrasRead); otherwise each
    // strip reads its own.
    QHash<QString, std::vector<kestrin::StripExtraValues>> extras;
    bool extrasRead = false;
    // Each strip's notes text for the current user, read with the strips' other entries
    // (notesRead); otherwise each strip reads its own.
    QHash<QString, QString> notes;
    bool notesRead = false;

    // Every entry read for the whole board, element titles, crew names, extras and notes included.
    static StripTextSources forStripBoard(const kestrin::StripBoard& board);
    // Reads every entry of the strips again, one read of each kind for all of them, as each strip
    // alone gives them; the other strips' entries stay. A text is then taken from the sources only
    // for a strip they have read.
    void readStrips(const kestrin::StripBoard& board, const QStringList& stripUUIDs);
    // A measure of the same heights that the caller gives (a printed report measures on the lines
    // it then draws); without one, heightForWidth measures.
    std::function<float(const QString& text, float width, const QFont& font)> measure;
    // kestrin::heightForWidth, measured once per text, width and font, and not at all for a text
    // that plainly fits on one line; or the caller's measure.
    float heightForWidth(const QString& text, float width, const QFont& font) const {
        return measure ? measure(text, width, font) : m_heights.heightForWidth(text, width, font);
    }

private:
    mutable OneLineTextHeights m_heights;
};

class CustomStripUtilities {
public:
    // The row pitch of a face: rows start at 4, 25, 46 ... points.
    static constexpr double kFirstRowTop = 4.0;
    static constexpr double kRowPitch = 21.0;
    static constexpr double kFilledMinimumHeight = 40.0;

    // The value text of the type for the strip, read through the board's production; "" for a
    // type outside 1 to 45 or a record that can't be found.
    // With `sources`, the strip's scenes and character numbers are taken from them.
    static QString textForStrip(const kestrin::Strip& strip, qint64 fieldType,
                                const kestrin::StripBoard& board,
                                const StripTextSources* sources = nullptr);
    // Fills the field's value (and, for type 28, its caption colour: red with markers, black
    // without).
    static void fillInTextFromStrip(const kestrin::Strip& strip, StripFaceField& field,
                                    qint64 styleFieldType, const kestrin::StripBoard& board,
                                    const StripTextSources* sources = nullptr);
    // Fills every field of the face for the style fields, then re-flows it: the face ends at least
    // 40 points high, grows to 4 points below the lowest visible field under the first row, and
    // loses 21 points for each row below the first that shows nothing.
    static void fillInStripFace(StripFace& face, const kestrin::Strip& strip,
                                const kestrin::RecordList<kestrin::StripStyleField>& styleFields,
                                const kestrin::StripBoard& board,
                                const StripTextSources* sources = nullptr);
};

}  // namespace tarvo
