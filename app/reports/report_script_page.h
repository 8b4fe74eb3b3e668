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

// How a script page is printed: full page, or at reduced size twice on one sheet (two-up sides).
struct ScriptSheetLook {
    // Every indent and width of the script elements, the least heading indent, the act markers
    // and the gap under each part are multiplied by it.
    qreal scale = 1.0;
    qreal fontSize = 10.0;
    qreal titleFontSize = 12.0;
    qreal lineHeight = 10.0;
    // The height of a scene heading's box; 0 for the height the heading needs.
    qreal headingBoxHeight = 12.0;
    // The page laid out in the left half of the sheet and again in the right half.
    bool twoUp = false;
};

// Main thread only. The view is laid out once, page after page, when it is made.
class ReportScriptPage : public PrintableReport {
public:
    // The room above and below the parts of a printed page: 20 + 20 + 25 + 40.
    static constexpr float kReservedHeight = 105.0f;
    // Scene headings start at least this far (times the scale) from the paper's left edge.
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
    // The height a part needs: its lines at the look's line height each, plus the gap under it
    // (12 points times the scale).
    qreal scriptPartHeight(const ScriptPagePart& part) const;

protected:
    // The page in a look of its own, with a watermark for each half of a two-up sheet (the right
    // one unused on a full page).
    ReportScriptPage(kestrin::Production& production, const kestrin::ScriptPage& scriptPage,
                     const kestrin::RecordList<kestrin::Scene>& onlyIncludeScenes, qint64 version,
                     const QPageLayout& printInfo, const QString& watermarkLeft,
                     const QString& watermarkRight, const ScriptSheetLook& look);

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
    void layOutPart(const PlacedPart& placed, bool opensScene, qreal copyX);
    void layOutSceneNumbers(const QString& sceneNumber, qreal indent, qreal y, qreal copyX);
    // The parts placed on one printed page, with the crosses over runs of scenes not chosen, in
    // the copy that starts at copyX.
    void layOutCopy(const std::vector<PlacedPart>& fitting, qreal pageTop, qreal copyX);
    // The width one copy of the page takes: the paper's, or half of it two-up.
    qreal sheetWidth() const;
    QFont scriptFont() const;

    kestrin::Production& m_production;
    QString m_pageNumber;
    QSizeF m_paperSize;
    qreal m_topMargin = 0.0;
    qreal m_leftMargin = 0.0;
    qint64 m_version = 0;
    QString m_watermark;
    QString m_watermarkRight;
    ScriptSheetLook m_look;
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
