// Pieces are printed under counter names ("SidesPiece<n>.pdf") in the run's private report folder,
// never under a name taken from the script (a page numbered "../12" names nothing), and are
// removed once joined.

#include "app/stripboard_reports/produce_sides.h"

#include "app/callsheet_output/report_call_sheet.h"
#include "app/reports/report_output_folder.h"
#include "app/reports/report_printer.h"
#include "app/reports/report_script_page.h"
#include "app/shell/application_defaults.h"
#include "app/stripboard_reports/report_day_range.h"
#include "app/stripboard_reports/report_sides.h"
#include "app/stripboard_reports/tr.h"
#include "brannock/pdf/pdf_page_copy.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/records/script_part.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/scenes/scene_repository.h"
#include "kestrin/scenes/script_part_repository.h"
#include "kestrin/strips/scene_ordering.h"

#include <QFile>
#include <QPageSize>

namespace tarvo {

namespace {

using stripboard_reports::Tr;

constexpr qint64 kFullPageSides = 1;
// Also the upper limit for an actor's sides size: 2 selects two-up, and anything above it prints
// nothing.
constexpr qint64 kHalfPageSides = 2;

// Margins are in points, 72 to the inch. Portrait Letter is 612 by 792, so the script page's
// margins of 35 and 35, 20 and 25 leave 542 by 747 to print on.
QPageLayout letter(QPageLayout::Orientation orientation, const QMarginsF& margins) {
    return QPageLayout(QPageSize(QPageSize::Letter), orientation, margins, QPageLayout::Point);
}

// Margins left, top, right, bottom.
QPageLayout scriptPagePaper() {
    return letter(QPageLayout::Portrait, QMarginsF(35, 20, 35, 25));
}
QPageLayout twoUpSheetPaper() {
    return letter(QPageLayout::Landscape, QMarginsF(35, 20, 35, 25));
}
QPageLayout callSheetPaper() {
    return letter(QPageLayout::Portrait, QMarginsF(0, 20, 35, 25));
}

// The pieces of one run, printed one after another and joined into the output.
class PieceJoin {
public:
    explicit PieceJoin(QString target) : m_target(std::move(target)) {}
    PieceJoin(const PieceJoin&) = delete;
    PieceJoin& operator=(const PieceJoin&) = delete;
    // Runs after finish() as well as after an early return, so the pieces stay on disk while the
    // output is being written and are removed either way.
    ~PieceJoin() {
        for (const QString& piece : m_pieces) {
            QFile::remove(piece);
        }
    }

    // Prints the piece and takes its pages; false (logged) when either fails, and the run then
    // writes nothing.
    bool add(const PrintableReport& report) {
        // One failed piece ends the run: later calls print nothing, and finish() refuses to write
        // a file with a piece missing.
        if (m_failed) {
            return false;
        }
        // The counter goes up on each attempt, so two pieces of one join never ask for the same
        // name.
        const QString path =
            ReportOutputFolder::pathForFile(QStringLiteral("SidesPiece%1.pdf").arg(++m_count));
        // Noted before printing, so that a half-written piece is removed as well when printing or
        // joining fails.
        if (!path.isEmpty()) {
            m_pieces.append(path);
        }
        // The order matters: an empty path is never printed to, and pages are taken only from a
        // piece that printed. A negative result from appendPages counts as a failure; zero pages
        // does not.
        if (path.isEmpty() || !ReportPrinter::printToFile(report, path) ||
            m_copy.appendPages(path) < 0) {
            qCWarning(lcTarvo) << "A piece of the sides could not be printed:"
                               << m_copy.errorString();
            m_failed = true;
        }
        return !m_failed;
    }

    // Writes the output when every piece was taken and there are pages.
    bool finish() {
        // An empty list of watermarks adds no piece, so the join has no pages and the run ends as
        // Failed instead of writing an empty file.
        if (m_failed || m_copy.pageCount() == 0) {
            return false;
        }
        if (!m_copy.write(m_target)) {
            qCWarning(lcTarvo) << "The sides could not be written:" << m_copy.errorString();
            return false;
        }
        return true;
    }

private:
    QString m_target;
    brannock::PDFPageCopy m_copy;
    QStringList m_pieces;
    int m_count = 0;
    bool m_failed = false;
};

// The call sheet in front of a recipient's pages: full page, or laid out for sides on the left
// half of a landscape sheet and, for a pair of recipients, again on the right half.
bool addCallSheet(PieceJoin& join, kestrin::Production& production,
                  const std::optional<SidesCallSheet>& callSheet, bool twoUp, bool bothSides) {
    // Having nothing to put in front is no failure: true lets the caller go on to the script
    // pages.
    if (!callSheet || !callSheet->day || !callSheet->version) {
        return true;
    }
    CallSheetPieceOptions options;
    options.includeBackPage = false;
    options.includeAdvanceSchedule = false;
    options.paper = callSheetPaper();
    options.forSides = twoUp;
    // A second half exists only on a two-up sheet, so a full-page run leaves this off whatever the
    // caller passes.
    options.bothSides = twoUp && bothSides;
    const ReportCallSheet report(production, *callSheet->day, callSheet->settings,
                                 *callSheet->version, options);
    return join.add(report);
}

// The sides of a subject's scenes: its pages, printed when there are any.
SidesOutcome produce(kestrin::Production& production, kestrin::RecordList<kestrin::Scene>& scenes,
                     const QString& file, bool twoUp, const QStringList& watermarks,
                     const std::optional<SidesCallSheet>& callSheet) {
    const std::vector<kestrin::ScriptPage> pages = ProduceSides::pagesOfScenes(production, scenes);
    // Scenes without script text stop here, before any piece is printed, so the caller can tell
    // them from a failed print.
    if (pages.empty()) {
        return SidesOutcome::NoPages;
    }
    const bool written = twoUp ? ProduceSides::createScriptForPages(production, pages, scenes, file,
                                                                    watermarks, callSheet)
                               : ProduceSides::createFullPageScriptForPages(
                                     production, pages, scenes, file, watermarks, callSheet);
    return written ? SidesOutcome::Written : SidesOutcome::Failed;
}

SidesOutcome produceForDay(kestrin::Production& production, const kestrin::StripBoardDay& day,
                           const QString& file, bool twoUp, const QStringList& watermarks,
                           bool useCoverSets, qint64 sortOrder,
                           const std::optional<SidesCallSheet>& callSheet) {
    // Removed first, so that the early returns below do not leave the output of an earlier run at
    // the same path.
    QFile::remove(file);
    kestrin::RetainedRecords<kestrin::Scene> scenes(production);
    if (useCoverSets) {
        kestrin::retainCoverSetScenesForStripBoardDayUUID(production, scenes.list(),
                                                          day.stripBoardDayUUID());
    } else {
        kestrin::retainScenesForStripBoardDayUUID(production, scenes.list(),
                                                  day.stripBoardDayUUID());
    }
    if (scenes.empty()) {
        return SidesOutcome::NoScenes;
    }
    // Day keeps the scenes as the repository delivered them, Script sorts them, and any other
    // value prints nothing. This comes after the test for scenes, so a day without scenes reports
    // NoScenes whatever the order.
    if (sortOrder == qint64(SidesOrder::Script)) {
        kestrin::sortWithComparison(scenes.list(), &kestrin::sortByEpisodeSortOrder);
    } else if (sortOrder != qint64(SidesOrder::Day)) {
        return SidesOutcome::NoPages;
    }
    return produce(production, scenes.list(), file, twoUp, watermarks, callSheet);
}

}  // namespace

QString ProduceSides::dayLabel(kestrin::Production& production, const kestrin::StripBoardDay& day) {
    const auto board =
        kestrin::getRecordForUUID<kestrin::StripBoard>(production, day.stripBoardUUID());
    // Without its board the day has no phase to be named by, so its own title is used, which may
    // be empty.
    if (!board) {
        return day.title();
    }
    return ReportDayRange::titleForStripBoardDay(production, *board, day);
}

// Pages follow the order of the scenes, then the page order within each scene. A scene on pages 3
// and 4 followed by one on 4 and 5 gives 3, 4, 5; the other way round gives 4, 5, 3. Callers must
// therefore sort the scenes first.
std::vector<kestrin::ScriptPage> ProduceSides::pagesOfScenes(
    kestrin::Production& production, const kestrin::RecordList<kestrin::Scene>& scenes) {
    std::vector<kestrin::ScriptPage> pages;
    for (const kestrin::ScenePtr& scene : scenes) {
        if (!scene) {
            continue;
        }
        const QString episodeUUID = kestrin::episodeUUID(*scene);
        kestrin::RetainedRecords<kestrin::ScriptPart> parts(production);
        kestrin::retainScriptPartsForSceneUUID(production, parts.list(), scene->sceneUUID());
        kestrin::sortScriptPartsByPageOrder(parts.list());
        for (const kestrin::ScriptPartPtr& part : parts) {
            // The episode goes in with the number, since page 12 of one episode is not page 12 of
            // another.
            const kestrin::ScriptPage page{episodeUUID, part->pageNumber()};
            // A page shared by several scenes keeps its first place. The vector is searched and
            // not sorted, because its order is the print order.
            if (std::find(pages.begin(), pages.end(), page) == pages.end()) {
                pages.push_back(page);
            }
        }
    }
    return pages;
}

SidesOutcome ProduceSides::createScriptForSelectedActor(kestrin::Production& production,
                                                        const kestrin::Actor& actor,
                                                        const QString& file,
                                                        const QString& watermark,
                                                        const QString& episodeUUID) {
    QFile::remove(file);
    kestrin::RetainedRecords<kestrin::Scene> scenes(production);
    if (episodeUUID.isEmpty()) {
        kestrin::retainScenesForActorUUID(production, scenes.list(), actor.key());
    } else {
        kestrin::retainScenesForActorUUIDForEpisodeUUID(production, scenes.list(), actor.key(),
                                                        episodeUUID);
    }
    if (scenes.empty()) {
        return SidesOutcome::NoScenes;
    }
    kestrin::sortWithComparison(scenes.list(), &kestrin::sortByEpisodeSortOrder);
    const qint64 size = actor.sidesSize();
    // Must come before the choice below, which treats every value other than 2 as full page. Sizes
    // 0 and 1 pass and print full page; 3 or -1 prints nothing.
    if (size > kHalfPageSides || size < 0) {
        return SidesOutcome::NoPages;
    }
    return produce(production, scenes.list(), file, size == kHalfPageSides, {watermark},
                   std::nullopt);
}

SidesOutcome ProduceSides::createFullPageScriptForSelectedStripBoardDay(
    kestrin::Production& production, const kestrin::StripBoardDay& day, const QString& file,
    const QStringList& watermarks, bool useCoverSets, qint64 sortOrder,
    const std::optional<SidesCallSheet>& callSheet) {
    return produceForDay(production, day, file, false, watermarks, useCoverSets, sortOrder,
                         callSheet);
}

SidesOutcome ProduceSides::createScriptForSelectedStripBoardDay(
    kestrin::Production& production, const kestrin::StripBoardDay& day, const QString& file,
    const QStringList& watermarks, bool useCoverSets, qint64 sortOrder,
    const std::optional<SidesCallSheet>& callSheet) {
    return produceForDay(production, day, file, true, watermarks, useCoverSets, sortOrder,
                         callSheet);
}

bool ProduceSides::createFullPageScriptForPages(kestrin::Production& production,
                                                const std::vector<kestrin::ScriptPage>& pages,
                                                const kestrin::RecordList<kestrin::Scene>& scenes,
                                                const QString& file, const QStringList& watermarks,
                                                const std::optional<SidesCallSheet>& callSheet) {
    PieceJoin join(file);
    // The pages are printed again for each recipient, because the watermark is part of the printed
    // page. Two watermarks, three pages and a call sheet make 2 x (1 + 3) = 8 pieces.
    for (const QString& watermark : watermarks) {
        if (!addCallSheet(join, production, callSheet, false, false)) {
            return false;
        }
        for (const kestrin::ScriptPage& page : pages) {
            const ReportScriptPage report(production, page, scenes, 0, scriptPagePaper(),
                                          watermark);
            // Returning here skips finish(), so the output is never written; the join's destructor
            // clears the pieces printed so far.
            if (!join.add(report)) {
                return false;
            }
        }
    }
    return join.finish();
}

bool ProduceSides::createScriptForPages(kestrin::Production& production,
                                        const std::vector<kestrin::ScriptPage>& pages,
                                        const kestrin::RecordList<kestrin::Scene>& scenes,
                                        const QString& file, const QStringList& watermarks,
                                        const std::optional<SidesCallSheet>& callSheet) {
    PieceJoin join(file);
    // Three watermarks take two rounds: first = 0 pairs entries 0 and 1, while first = 2 has no
    // partner, so pair is false, right is empty and the call sheet is laid out for one half only.
    for (qsizetype first = 0; first < watermarks.size(); first += 2) {
        const bool pair = first + 1 < watermarks.size();
        const QString left = watermarks[first];
        const QString right = pair ? watermarks[first + 1] : QString();
        if (!addCallSheet(join, production, callSheet, true, pair)) {
            return false;
        }
        // Both recipients of a pair get the same script page on one sheet, so a pair costs no more
        // sheets than a lone recipient.
        for (const kestrin::ScriptPage& page : pages) {
            const ReportSides report(production, page, scenes, 0, twoUpSheetPaper(), left, right);
            if (!join.add(report)) {
                return false;
            }
        }
    }
    return join.finish();
}

}  // namespace tarvo
