// The ranges of script text picked in the script pane for a strip: at most one entry per
// paragraph, each holding its ranges in the paragraph's shown text. Picking a range that shares a
// character with one already picked grows that range instead of adding one; a dragged rectangle
// picks whole paragraphs. The entries are never stored by the pane; the strips of a scene store
// them (scene_strips.h).

#pragma once

#include "kestrin/core/repository.h"
#include "kestrin/records/strip_script_part.h"

#include <QPointF>
#include <QRectF>
#include <QString>
#include <optional>

namespace tarvo {

// A range of UTF-16 units of a paragraph's shown text.
struct PickedRange {
    qsizetype location = 0;
    qsizetype length = 0;
    bool operator==(const PickedRange&) const = default;
};

// Main thread only.
class ScriptSelection {
public:
    kestrin::RecordList<kestrin::StripScriptPart>& parts() { return m_parts; }
    const kestrin::RecordList<kestrin::StripScriptPart>& parts() const { return m_parts; }
    bool isEmpty() const { return m_parts.empty(); }

    // Picks a range of the paragraph's shown text; answers the range now recorded (grown or new),
    // or none for an empty range. The selected text is read from `shownText`.
    std::optional<PickedRange> pickRange(const QString& scriptPartUUID, qsizetype location,
                                         qsizetype length, const QString& shownText);
    // Replaces the paragraph's entry by one range over the whole shown text.
    void pickWholeParagraph(const QString& scriptPartUUID, const QString& shownText);
    // Adds an entry as it is (ranges already stored for a strip, search matches).
    void addPart(const kestrin::StripScriptPartPtr& part) { m_parts.push_back(part); }
    // Empties every entry's ranges and the entries.
    void clear();
    // The entry of a paragraph, or none.
    kestrin::StripScriptPartPtr partFor(const QString& scriptPartUUID) const;
    // The selected text of the first range of the first entry; "" without one.
    QString firstSelectedText() const;
    // Whether a strip made from this selection covers part of a scene of `paragraphCount`
    // paragraphs: nothing picked is a full strip; a number of picked paragraphs other than the
    // scene's, or any range that is not a whole paragraph, a partial one.
    bool isPartialFor(qint64 paragraphCount) const;

private:
    kestrin::RecordList<kestrin::StripScriptPart> m_parts;
};

// The rectangle of a drag from `start` to `current`, whichever way it went, at least one point
// wide and high.
QRectF dragRectangle(const QPointF& start, const QPointF& current);

}  // namespace tarvo
