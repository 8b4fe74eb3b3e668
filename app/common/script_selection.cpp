// Picked ranges of script text.

#include "app/common/script_selection.h"

#include "kestrin/records/strip_script_part_selection.h"

#include <algorithm>

namespace tarvo {

namespace {

// Writes the four fields of a range together so that they agree. Whether the full text is selected
// is judged by comparing the texts, so the selected text must be set first. An empty paragraph
// picked as a whole counts as fully selected.
void setRange(kestrin::StripScriptPartSelection& selection, qsizetype location, qsizetype length,
              const QString& shownText) {
    selection.setRangeLocation(location);
    selection.setRangeLength(length);
    selection.setSelectedText(shownText.mid(location, length));
    selection.setFullTextSelected(selection.selectedText() == shownText ? 1 : 0);
}

}  // namespace

kestrin::StripScriptPartPtr ScriptSelection::partFor(const QString& scriptPartUUID) const {
    for (const auto& part : m_parts) {
        if (part->scriptPartUUID() == scriptPartUUID) {
            return part;
        }
    }
    return nullptr;
}

// Looks up or creates the paragraph's entry, then either grows a recorded range that overlaps the
// new one or adds a new range.
std::optional<PickedRange> ScriptSelection::pickRange(const QString& scriptPartUUID,
                                                      qsizetype location, qsizetype length,
                                                      const QString& shownText) {
    // Checked before the entry is created, so that an empty pick leaves no entry without ranges,
    // which `isPartialFor` would count as a picked paragraph.
    if (length <= 0) {
        return std::nullopt;
    }
    kestrin::StripScriptPartPtr part = partFor(scriptPartUUID);
    if (!part) {
        part = std::make_shared<kestrin::StripScriptPart>();
        part->setScriptPartUUID(scriptPartUUID);
        m_parts.push_back(part);
    }
    const qsizetype end = location + length;
    for (const auto& selection : part->scriptPartSelections()) {
        const qsizetype start = selection->rangeLocation();
        const qsizetype stop = start + selection->rangeLength();
        // The ends are exclusive, so ranges that only touch stay apart. With 2 to 5 recorded, a
        // pick of 4 to 8 grows it to location 2, length 6, while a pick of 5 to 7 is added on its
        // own.
        if (location < stop && start < end) {
            const qsizetype grownStart = std::min(start, location);
            const qsizetype grownEnd = std::max(stop, end);
            setRange(*selection, grownStart, grownEnd - grownStart, shownText);
            return PickedRange{grownStart, grownEnd - grownStart};
        }
    }
    auto selection = std::make_shared<kestrin::StripScriptPartSelection>();
    setRange(*selection, location, length, shownText);
    part->scriptPartSelections().push_back(selection);
    return PickedRange{location, length};
}

void ScriptSelection::pickWholeParagraph(const QString& scriptPartUUID, const QString& shownText) {
    m_parts.erase(std::remove_if(m_parts.begin(), m_parts.end(),
                                 [&](const auto& part) {
                                     if (part->scriptPartUUID() != scriptPartUUID) {
                                         return false;
                                     }
                                     // The entries are shared pointers, so the removed record may
                                     // still be held elsewhere; emptying it first means such a
                                     // holder sees no old ranges.
                                     part->scriptPartSelections().clear();
                                     return true;
                                 }),
                  m_parts.end());
    auto part = std::make_shared<kestrin::StripScriptPart>();
    part->setScriptPartUUID(scriptPartUUID);
    auto selection = std::make_shared<kestrin::StripScriptPartSelection>();
    setRange(*selection, 0, shownText.size(), shownText);
    part->scriptPartSelections().push_back(selection);
    // The new entry goes to the end, so picking a paragraph again can change which entry
    // `firstSelectedText` reads.
    m_parts.push_back(part);
}

void ScriptSelection::clear() {
    for (const auto& part : m_parts) {
        // As in `pickWholeParagraph`, the ranges are emptied in the shared records too, not just
        // dropped from this list.
        part->scriptPartSelections().clear();
    }
    m_parts.clear();
}

QString ScriptSelection::firstSelectedText() const {
    // Only the front entry is looked at: if it has no ranges the answer is empty, even when a
    // later entry has some.
    if (m_parts.empty() || m_parts.front()->scriptPartSelections().empty()) {
        return QString();
    }
    return m_parts.front()->scriptPartSelections().front()->selectedText();
}

bool ScriptSelection::isPartialFor(qint64 paragraphCount) const {
    const auto picked = static_cast<qint64>(m_parts.size());
    if (picked == 0) {
        return false;
    }
    // Entries are counted, not ranges. For a scene of 5 paragraphs, 3 entries are partial at once;
    // with 5, one range that is not full text is enough.
    if (picked != paragraphCount) {
        return true;
    }
    for (const auto& part : m_parts) {
        for (const auto& selection : part->scriptPartSelections()) {
            if (selection->fullTextSelected() == 0) {
                return true;
            }
        }
    }
    return false;
}

QRectF dragRectangle(const QPointF& start, const QPointF& current) {
    // A drag up or left has a negative size, a straight one none across: the rectangle is what
    // the pointer crossed, at least one point each way.
    QRectF rectangle = QRectF(start, current).normalized();
    // The sizes are raised after normalizing, or a leftward drag would shrink to 1. From (10, 20)
    // to (10, 5) the result starts at (10, 5), 1 wide and 15 high.
    rectangle.setWidth(std::max<qreal>(rectangle.width(), 1));
    rectangle.setHeight(std::max<qreal>(rectangle.height(), 1));
    return rectangle;
}

}  // namespace tarvo
