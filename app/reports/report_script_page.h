// One page of the screenplay printed for sides: the script parts of one script page laid out in
// the script font by script element, under a title line (production, episode and revision) and
// the page number at the top right, with an optional watermark on every printed page. Scenes not
// chosen for the sides are printed and crossed out; omitted scenes print their numbers and
// "OMITTED"; acts are marked where they begin and end. Parts that don't fit continue on further
// printed pages headed "<page> (cont)".

#pragma once

#include "app/reports/printable_report.h"
#include "app/reports/report_layout.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/episode.h"
#include "kestrin/records/scene.h"
#include "kestrin/records/script_revision.h"
#include "kestrin/scenes/scene_statistics.h"

#include <QHash>
#include <QPageLayout>
#include <vector>

namespace tarvo {

// One part of the page: a script paragraph of the file, or an act marker made by the report.
struct ScriptPagePart {
    QString scriptPartUUID;
    QString sceneUUID;
    qint64 partType = 0;
    QString text;
    QString character;
    QString dialogueNumber;
    QString pageNumber;
};

// Main thread only. The view is laid out once, page after page, when it is made.
class ReportScriptPage : public PrintableReport {
public:
    static constexpr qreal kLineHeight = 10.0;
    // The room above and below the parts of a printed page: 20 + 20 + 25 + 40.
    static constexpr float kReservedHeight = 105.0f;
    // Scene headings start at least this far from the paper's left edge.
    static constexpr qreal kLeastHeadingIndent = 127.0;

    // A part placed on a printed page.
    struct PlacedPart {
        std::size_t part = 0;  // index into scriptPartsOnThisPage()
        qint64 page = 0;
        QRectF box;
    };

    ReportScriptPage(kestrin::Production& production, const kestrin::ScriptPage& scriptPage,
                     const kestrin::RecordList<kestrin::Scene>& onlyIncludeScenes, qint64 version,
                     const QPageLayout& printInfo, const QString& watermark);

    QSizeF paperSize() const override { return m_paperSize; }
    qint64 pageCount() const override { return m_pageCount; }
    void paintPage(QPainter& painter, qint64 page) const override;

    const std::vector<ScriptPagePart>& scriptPartsOnThisPage() const { return m_parts; }
    const std::vector<PlacedPart>& placedParts() const { return m_placed; }
    // The crossed-out runs of every printed page, in report coordinates.
    const std::vector<QRectF>& crossedOutRects() const { return m_crossedOut; }
    const ReportLayout& layout() const { return m_layout; }
    qint64 version() const { return m_version; }
    // The height a part needs before its gap: its lines at 10 points each, plus 12.
    qreal scriptPartHeight(const ScriptPagePart& part) const;

private:
    struct Element {
        qreal leftIndent = 0.0;   // points
        qreal rightIndent = 0.0;  // points
        qreal width = 0.0;        // whole points
    };
    void gatherParts(const kestrin::ScriptPage& scriptPage);
    void layOut();
    // Places what fits of `remaining` on the page and takes it out of the list.
    std::vector<PlacedPart> fitParts(std::vector<std::size_t>& remaining, qint64 page) const;
    // The element that places a part: its own, the Action for dual dialogue, the one of the part
    // before for a general part (the Action when it opens its scene).
    const Element& placementElement(std::size_t index) const;
    qreal boxWidth(const ScriptPagePart& part) const;
    QString composedDialogue(const ScriptPagePart& part) const;
    void layOutPart(const PlacedPart& placed, bool opensScene);
    void layOutSceneNumbers(const QString& sceneNumber, qreal indent, qreal y);

    kestrin::Production& m_production;
    QString m_pageNumber;
    QSizeF m_paperSize;
    qreal m_topMargin = 0.0;
    qreal m_leftMargin = 0.0;
    qint64 m_version = 0;
    QString m_watermark;
    QSet<QString> m_chosenScenes;
    kestrin::ScriptRevisionPtr m_scriptRevision;
    kestrin::EpisodePtr m_episode;
    QHash<QString, kestrin::ScenePtr> m_scenes;
    Element m_sceneHeading;
    Element m_action;
    Element m_dialogue;
    Element m_transition;
    qreal m_offset = 0.0;
    std::vector<ScriptPagePart> m_parts;
    std::vector<PlacedPart> m_placed;
    std::vector<QRectF> m_crossedOut;
    qint64 m_pageCount = 1;
    ReportLayout m_layout;
};

}  // namespace tarvo
