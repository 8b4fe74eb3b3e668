// Parts are copied out of the file's records (with act markers of the report's own), so nothing
// of the layout lands on shared records. A part that needs more than a whole printed page goes
// alone on one, cut at its end, so that every page takes at least one part and the count ends.

#include "app/reports/report_script_page.h"

#include "app/reports/report_text.h"
#include "kestrin/core/bundled_fonts.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/production.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/platform/localized_strings.h"
#include "kestrin/records/script_element.h"
#include "kestrin/records/script_part.h"
#include "kestrin/scenes/scene_repository.h"
#include "kestrin/scenes/scene_totals.h"
#include "kestrin/scenes/script_element_repository.h"
#include "kestrin/scenes/script_part_repository.h"
#include "kestrin/scenes/script_revision_repository.h"
#include "kestrin/strips/scene_ordering.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace tarvo {

namespace {

constexpr qreal kScriptPointsPerInch = 72.0;
constexpr qreal kGap = 2.0;
constexpr qint64 kSingleProduction = 1;

using kestrin::kPartActHeading;
using kestrin::kPartAction;
using kestrin::kPartDialogue;
using kestrin::kPartDualDialogue;
using kestrin::kPartGeneral;
using kestrin::kPartSceneHeading;
using kestrin::kPartTeaser;
using kestrin::kPartTransition;

// A localized text, or `fallback` when the table has none for the key.
QString localizedOr(const QString& key, const QString& fallback) {
    const QString text = kestrin::localizedString(key);
    return text == key ? fallback : text;
}

}  // namespace

ReportScriptPage::ReportScriptPage(kestrin::Production& production,
                                   const kestrin::ScriptPage& scriptPage,
                                   const kestrin::RecordList<kestrin::Scene>& onlyIncludeScenes,
                                   qint64 version, const QPageLayout& printInfo,
                                   const QString& watermark)
    : ReportScriptPage(production, scriptPage, onlyIncludeScenes, version, printInfo, watermark,
                       QString(), ScriptSheetLook()) {}

ReportScriptPage::ReportScriptPage(kestrin::Production& production,
                                   const kestrin::ScriptPage& scriptPage,
                                   const kestrin::RecordList<kestrin::Scene>& onlyIncludeScenes,
                                   qint64 version, const QPageLayout& printInfo,
                                   const QString& watermarkLeft, const QString& watermarkRight,
                                   const ScriptSheetLook& look)
    : m_production(production),
      m_pageNumber(scriptPage.pageNumber),
      m_paperSize(printInfo.fullRect(QPageLayout::Point).size()),
      m_topMargin(printInfo.margins(QPageLayout::Point).top()),
      m_leftMargin(printInfo.margins(QPageLayout::Point).left()),
      m_version(version),
      m_watermark(watermarkLeft),
      m_watermarkRight(watermarkRight),
      m_look(look) {
    for (const kestrin::ScenePtr& scene : onlyIncludeScenes) {
        if (scene) {
            m_chosenScenes.insert(scene->sceneUUID());
        }
    }
    const qreal scale = m_look.scale;
    const auto element = [&production, scale](const QString& name) {
        Element found;
        if (const kestrin::ScriptElementPtr record =
                kestrin::scriptElementForElementType(production, name)) {
            found.leftIndent = qreal(record->leftIndent()) * kScriptPointsPerInch * scale;
            found.rightIndent = qreal(record->rightIndent()) * kScriptPointsPerInch * scale;
        }
        found.width = qreal(kestrin::widthForElement(production, name)) * scale;
        return found;
    };
    m_sceneHeading = element(QStringLiteral("Scene Heading"));
    m_action = element(QStringLiteral("Action"));
    m_dialogue = element(QStringLiteral("Dialogue"));
    m_transition = element(QStringLiteral("Transition"));
    const qreal leastIndent = kLeastHeadingIndent * scale;
    m_offset =
        m_sceneHeading.leftIndent < leastIndent ? leastIndent - m_sceneHeading.leftIndent : 0.0;
    gatherParts(scriptPage);
    layOut();
}

void ReportScriptPage::gatherParts(const kestrin::ScriptPage& scriptPage) {
    kestrin::Production& production = m_production;
    m_scriptRevision =
        kestrin::latestScriptRevisionForEpisodeUUID(production, scriptPage.episodeUUID);
    m_episode = kestrin::getRecordForUUID<kestrin::Episode>(production, scriptPage.episodeUUID);
    const QString episodeUUID =
        m_scriptRevision ? m_scriptRevision->episodeUUID() : scriptPage.episodeUUID;

    kestrin::RetainedRecords<kestrin::Scene> onPage(production);
    kestrin::retainScenesForScriptPagesInEpisodeUUID(production, onPage.list(), {scriptPage},
                                                     episodeUUID);
    kestrin::sortWithComparison(onPage.list(), &kestrin::sortBySortOrder);
    kestrin::RetainedRecords<kestrin::Scene> current(production);
    kestrin::retainScenesCurrent(production, current.list());
    kestrin::sortWithComparison(current.list(), &kestrin::sortBySortOrder);

    const QString endOf = localizedOr(QStringLiteral("ENDOF"), QStringLiteral("END OF"));
    for (const kestrin::ScenePtr& scene : onPage) {
        m_scenes.insert(scene->sceneUUID(), scene);
        const auto at = std::find_if(current.begin(), current.end(), [&](const auto& other) {
            return other->sceneUUID() == scene->sceneUUID();
        });
        const qsizetype position = at == current.end() ? -1 : qsizetype(at - current.begin());
        const qsizetype count = qsizetype(current.size());
        const bool hasAct = !scene->act().isEmpty();
        const bool actBegins =
            hasAct && (position <= 0 || current[std::size_t(position - 1)]->act() != scene->act());
        const bool actEnds = hasAct && (position < 0 || position == count - 1 ||
                                        current[std::size_t(position + 1)]->act() != scene->act());

        kestrin::RetainedRecords<kestrin::ScriptPart> parts(production);
        kestrin::retainScriptPartsForSceneUUID(production, parts.list(), scene->sceneUUID());
        kestrin::sortScriptPartsByPageOrder(parts.list());
        const bool included = scene->includedFlag() == 1;
        if (included && actBegins) {
            m_parts.push_back({kestrin::stringWithUUID(),
                               scene->sceneUUID(),
                               kPartActHeading,
                               scene->act(),
                               {},
                               {},
                               scene->scriptPageNumber()});
        }
        for (const kestrin::ScriptPartPtr& part : parts) {
            if (!included && part->partType() != kPartSceneHeading) {
                continue;
            }
            m_parts.push_back({part->scriptPartUUID(), part->sceneUUID(), part->partType(),
                               part->scriptText(), part->character(), part->dialogueNumber(),
                               part->pageNumber()});
        }
        if (included && actEnds) {
            m_parts.push_back({kestrin::stringWithUUID(),
                               scene->sceneUUID(),
                               kPartActHeading,
                               QStringLiteral("%1 %2").arg(endOf, scene->act()),
                               {},
                               {},
                               parts.empty() ? QString() : parts.list().back()->pageNumber()});
        }
    }
    // Only the parts that stand on this page are the view's content.
    std::erase_if(m_parts,
                  [this](const ScriptPagePart& part) { return part.pageNumber != m_pageNumber; });
}

QString ReportScriptPage::composedDialogue(const ScriptPagePart& part) const {
    QString text = QString(11, u' ') + part.character;
    if (!part.dialogueNumber.isEmpty()) {
        text += QStringLiteral("  (%1)").arg(part.dialogueNumber);
    }
    return text + QChar(u'\n') + part.text;
}

QFont ReportScriptPage::scriptFont() const {
    return kestrin::BundledFonts::scriptFont(m_look.fontSize);
}

qreal ReportScriptPage::sheetWidth() const {
    return m_look.twoUp ? m_paperSize.width() / 2.0 : m_paperSize.width();
}

qreal ReportScriptPage::scriptPartHeight(const ScriptPagePart& part) const {
    const QFont font = scriptFont();
    const qreal lineHeight = m_look.lineHeight;
    const qreal gap = 12.0 * m_look.scale;
    // Every measured part counts its lines at the line height it is printed with, dialogue and
    // transitions too: measured with the font's own line of about 11.3 points and counted as
    // trunc(h / 13) x 10, a speech of eight lines or more would run into the part under it.
    const auto lines = [&font, lineHeight](const QString& text, qreal width) {
        return lineHeight * ReportText::lineCount(text, width, font);
    };
    switch (part.partType) {
        case kPartActHeading:
            return 12.0 * m_look.scale + gap;
        case kPartSceneHeading:
        case kPartAction:
        case kPartDialogue:
        case kPartTransition:
        case kPartDualDialogue:
        case kPartGeneral:
            break;
        default:
            return 35.0 + gap;
    }
    if (part.text.isEmpty()) {
        return gap;
    }
    const qreal scale = m_look.scale;
    switch (part.partType) {
        case kPartSceneHeading:
            return lines(part.text, m_sceneHeading.width + 50.0 * scale) + gap;
        case kPartDialogue:
            return lines(composedDialogue(part), m_dialogue.width * 0.85) + gap;
        case kPartDualDialogue:
            return lines(composedDialogue(part), (m_dialogue.width - 20.0 * scale) * 0.85) + gap;
        case kPartTransition:
            return lines(part.text, m_transition.width) + gap;
        default:
            return lines(part.text, m_action.width * 0.85) + gap;
    }
}

const ReportScriptPage::Element& ReportScriptPage::placementElement(std::size_t index) const {
    switch (m_parts[index].partType) {
        case kPartSceneHeading:
            return m_sceneHeading;
        case kPartDialogue:
            return m_dialogue;
        case kPartTransition:
            return m_transition;
        case kPartGeneral:
            // Two-up sheets set a general part as action; a full page as the part before it.
            if (!m_look.twoUp && index > 0 &&
                m_parts[index - 1].sceneUUID == m_parts[index].sceneUUID) {
                return placementElement(index - 1);
            }
            return m_action;
        default:
            return m_action;
    }
}

qreal ReportScriptPage::boxWidth(const ScriptPagePart& part) const {
    const qreal scale = m_look.scale;
    switch (part.partType) {
        case kPartSceneHeading:
            return (m_sceneHeading.width + 50.0 * scale) * 0.85;
        case kPartDialogue:
            return m_dialogue.width * 0.85;
        case kPartTransition:
            return m_transition.width * 0.85;
        case kPartDualDialogue:
            return (m_dialogue.width - 20.0 * scale) * 0.85;
        case kPartActHeading:
            return sheetWidth();
        default:
            return m_action.width * 0.85;
    }
}

std::vector<ReportScriptPage::PlacedPart> ReportScriptPage::fitParts(
    std::vector<std::size_t>& remaining, qint64 page) const {
    std::vector<PlacedPart> fitting;
    float space = float(m_paperSize.height()) - kReservedHeight;
    qreal top = m_topMargin + m_paperSize.height() * qreal(page) + 60.0;
    std::size_t at = 0;
    while (at < remaining.size()) {
        const std::size_t index = remaining[at];
        const ScriptPagePart& part = m_parts[index];
        const qreal height = scriptPartHeight(part);
        const bool nextIsDual =
            at + 1 < remaining.size() && m_parts[remaining[at + 1]].partType == kPartDualDialogue;
        qreal need = height + kGap;
        if (part.partType == kPartDualDialogue) {
            need = nextIsDual
                       ? std::max(height, scriptPartHeight(m_parts[remaining[at + 1]])) + kGap
                       : height;
        }
        if (need > qreal(space)) {
            if (!fitting.empty()) {
                break;
            }
            need = std::max<qreal>(qreal(space), 0.0);
        }
        const bool pair = part.partType == kPartDualDialogue && nextIsDual &&
                          m_parts[remaining[at + 1]].sceneUUID == part.sceneUUID;
        const qreal x =
            part.partType == kPartActHeading ? 0.0 : placementElement(index).leftIndent + m_offset;
        QRectF box;
        if (part.partType != kPartTeaser) {
            const bool oneLineHeading =
                part.partType == kPartSceneHeading && m_look.headingBoxHeight > 0.0;
            box = QRectF(x, top, boxWidth(part), oneLineHeading ? m_look.headingBoxHeight : need);
        }
        fitting.push_back({index, page, box});
        if (pair) {
            const qreal scale = m_look.scale;
            fitting.push_back({remaining[at + 1], page,
                               QRectF(x + (m_dialogue.width + 10.0 * scale) * 0.85, top,
                                      (m_dialogue.width - 20.0 * scale) * 0.85, need)});
        }
        top += need;
        space -= float(need);
        at += pair ? 2 : 1;
    }
    remaining.erase(remaining.begin(), remaining.begin() + qsizetype(at));
    return fitting;
}

void ReportScriptPage::layOutSceneNumbers(const QString& sceneNumber, qreal indent, qreal y,
                                          qreal copyX) {
    const QFont font = scriptFont();
    const qreal x = indent + m_offset + copyX;
    m_layout.addText(QRectF(x - 50.0, y, 50, 12), sceneNumber, font);
    m_layout.addText(QRectF(x + m_action.width * 0.85 + 36.0, y, 50, 12), sceneNumber, font);
}

void ReportScriptPage::layOutPart(const PlacedPart& placed, bool opensScene, qreal copyX) {
    const ScriptPagePart& part = m_parts[placed.part];
    const kestrin::ScenePtr scene = m_scenes.value(part.sceneUUID);
    const QString sceneNumber = scene ? scene->sceneNumber() : QString();
    const QFont font = scriptFont();
    const qreal lineHeight = m_look.lineHeight;
    const QRectF box = placed.box.translated(copyX, 0.0);
    if (part.partType == kPartSceneHeading) {
        layOutSceneNumbers(sceneNumber, m_sceneHeading.leftIndent, box.y(), copyX);
        const bool included = scene && scene->includedFlag() == 1;
        m_layout.addText(
            box,
            included ? part.text
                     : localizedOr(QStringLiteral("OMITTED"), QStringLiteral("OMITTED")).toUpper(),
            font);
        return;
    }
    if (opensScene && scene && scene->hasHeadingFlag() == 0) {
        layOutSceneNumbers(sceneNumber, m_action.leftIndent, box.y(), copyX);
    }
    if (part.text.isEmpty()) {
        return;
    }
    switch (part.partType) {
        case kPartAction:
        case kPartGeneral:
            m_layout.addText(box, part.text, font, Qt::AlignLeft, Qt::black, lineHeight);
            break;
        case kPartDialogue:
        case kPartDualDialogue:
            m_layout.addText(box, composedDialogue(part), font, Qt::AlignLeft, Qt::black,
                             lineHeight);
            break;
        case kPartTransition:
            m_layout.addText(box, part.text, font, Qt::AlignRight);
            break;
        case kPartActHeading:
            m_layout.addText(box, part.text, font, Qt::AlignHCenter);
            break;
        default:
            break;
    }
}

void ReportScriptPage::layOutCopy(const std::vector<PlacedPart>& fitting, qreal pageTop,
                                  qreal copyX) {
    const qreal width = sheetWidth();
    const QString revisionTitle = m_scriptRevision ? m_scriptRevision->title() : QString();
    const QString title =
        m_production.productionType() == kSingleProduction
            ? QStringLiteral("%1 - %2").arg(m_production.title(), revisionTitle)
            : QStringLiteral("%1 - %2 - %3")
                  .arg(m_production.title(), m_episode ? m_episode->episodeNumber() : QString(),
                       revisionTitle);
    const QRectF titleBox = m_look.twoUp ? QRectF(copyX, pageTop + 20.0, width, 22)
                                         : QRectF(m_leftMargin, pageTop + 20.0, width - 70.0, 22);
    m_layout.addText(titleBox, title, kestrin::BundledFonts::scriptFont(m_look.titleFontSize),
                     Qt::AlignHCenter);

    // Parts of scenes not chosen are crossed out in runs: one per scene and script page on each
    // printed page.
    QString previousScene;
    bool running = false;
    QRectF run;
    QString runScene;
    QString runPageNumber;
    const auto closeRun = [&] {
        if (running) {
            const QRectF cross(m_sceneHeading.leftIndent + m_offset + copyX, run.top(),
                               m_sceneHeading.rightIndent - (m_sceneHeading.leftIndent + m_offset),
                               run.bottom() - 10.0 - run.top());
            m_crossedOut.push_back(cross);
            m_layout.addLine(cross.topLeft(), cross.bottomRight(), 1.0);
            m_layout.addLine(cross.bottomLeft(), cross.topRight(), 1.0);
        }
        running = false;
    };
    for (std::size_t at = 0; at < fitting.size(); ++at) {
        const PlacedPart& placed = fitting[at];
        const ScriptPagePart& part = m_parts[placed.part];
        const bool opensScene = at == 0 || part.sceneUUID != previousScene;
        layOutPart(placed, opensScene, copyX);
        if (running && (part.sceneUUID != runScene || part.pageNumber != runPageNumber)) {
            closeRun();
        }
        if (!running && opensScene && !m_chosenScenes.contains(part.sceneUUID) &&
            !placed.box.isNull()) {
            running = true;
            run = placed.box;
            runScene = part.sceneUUID;
            runPageNumber = part.pageNumber;
        }
        if (running && !placed.box.isNull()) {
            run.setBottom(std::max(run.bottom(), placed.box.bottom()));
        }
        previousScene = part.sceneUUID;
    }
    closeRun();
}

void ReportScriptPage::layOut() {
    const qreal width = sheetWidth();
    const qreal height = m_paperSize.height();
    m_layout.clear(height);
    std::vector<std::size_t> remaining(m_parts.size());
    for (std::size_t index = 0; index < remaining.size(); ++index) {
        remaining[index] = index;
    }
    // Two-up, the right half repeats the left one, except for the last recipient of an odd
    // number: a left watermark without a right one leaves the right half to its page number.
    const bool rightCopy = m_look.twoUp && (m_watermark.isEmpty() || !m_watermarkRight.isEmpty());
    const int halves = m_look.twoUp ? 2 : 1;
    QString heading = m_pageNumber;
    qint64 page = 0;
    for (;;) {
        const qreal pageTop = height * qreal(page);
        for (int half = 0; half < halves; ++half) {
            const qreal copyX = width * half;
            m_layout.addText(QRectF(copyX + width - 135.0, pageTop + 20.0, 80, 12), heading,
                             scriptFont(), Qt::AlignRight);
            const QString& watermark = half == 0 ? m_watermark : m_watermarkRight;
            if (!watermark.isEmpty()) {
                // Every printed page of the view carries the watermark, continuation pages too.
                m_layout.addWatermark(
                    QRectF(copyX, pageTop, width, height), watermark,
                    kestrin::BundledFonts::generalFont(
                        ReportText::watermarkFontSize(watermark, width, height), true),
                    QColor(220, 220, 220));
            }
        }
        const std::vector<PlacedPart> fitting = fitParts(remaining, page);
        m_placed.insert(m_placed.end(), fitting.begin(), fitting.end());
        layOutCopy(fitting, pageTop, 0.0);
        if (rightCopy) {
            layOutCopy(fitting, pageTop, width);
        }
        if (remaining.empty()) {
            break;
        }
        heading = QStringLiteral("%1 (cont)").arg(m_pageNumber);
        ++page;
    }
    m_pageCount = page + 1;
}

void ReportScriptPage::paintPage(QPainter& painter, qint64 page) const {
    m_layout.paintPage(painter, page);
}

}  // namespace tarvo
