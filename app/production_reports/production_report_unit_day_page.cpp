/*
 * Gathers the notes, scene strips and crew titles of a run of shoot days, and draws blocks of a
 * production report from them and from the report's totals. Drawing follows a cursor of
 * currentPage, startPos and spaceLeft: a block starts at startPos, then adds its height to that
 * and takes it from spaceLeft, so blocks print in the order they are called. Positions run on down
 * one tall strip of pages, and a page break moves the cursor to the next page's body. The report
 * kind shifts a few rules and offsets.
 */
#include "app/production_reports/production_report_unit_day_page.h"

#include "app/production_reports/tr.h"
#include "brannock/views/color_text.h"
#include "kestrin/calendar/strip_board_day_strip_repository.h"
#include "kestrin/callsheet/call_sheet_note_repository.h"
#include "kestrin/callsheet/call_sheet_note_texts.h"
#include "kestrin/callsheet/call_sheet_row_order.h"
#include "kestrin/callsheet/call_sheet_section_note_repository.h"
#include "kestrin/core/bundled_fonts.h"
#include "kestrin/core/date_display_texts.h"
#include "kestrin/core/production.h"
#include "kestrin/core/row_retain.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/string_utilities.h"
#include "kestrin/core/text_measuring.h"
#include "kestrin/crew/department_participant_title_record.h"
#include "kestrin/crew/department_participant_title_repository.h"
#include "kestrin/records/location.h"
#include "kestrin/records/production_report_version.h"
#include "kestrin/records/scene.h"
#include "kestrin/records/strip_board_day_strip.h"
#include "kestrin/scenes/scene_record.h"
#include "kestrin/strips/location_record.h"
#include "kestrin/strips/strip_scene_repository.h"

#include <QColor>
#include <cmath>

namespace tarvo {

namespace {

using production_reports::Tr;

// The strip type the scenes table prints. Strips of other types are gathered too, but passed over
// there and left out of the page total.
constexpr qint64 kSceneStrip = 1;

QString count(qint64 value) {
    return QString::number(value);
}

// Keeps the order of the records, so the caller sorts them first. An empty note stays in the list
// as an empty text.
template <class R>
QStringList noteTexts(const kestrin::RecordList<R>& notes) {
    QStringList texts;
    for (const auto& note : notes) {
        texts << note->notes();
    }
    return texts;
}

// The retain function decides which titles are found; the header and footer lists differ in that
// alone and share this sort.
kestrin::RecordList<kestrin::DepartmentParticipantTitle> titles(
    kestrin::Production& production,
    void (*retain)(kestrin::Production&,
                   kestrin::RecordList<kestrin::DepartmentParticipantTitle>&)) {
    kestrin::RetainedRecords<kestrin::DepartmentParticipantTitle> found(production);
    retain(production, found.list());
    kestrin::sortDepartmentParticipantTitlesBySortOrderDepartmentSortOrder(found.list());
    return found.list();
}

}  // namespace

// Appends day by day in the order given, so notes and strips follow the days and, within a day,
// their sort order. A strip placed on two of the days comes twice in strips. The title lists do
// not depend on the days and are filled even when there are none.
ProductionReportDaysContent::ProductionReportDaysContent(
    kestrin::Production& production, const kestrin::RecordList<kestrin::StripBoardDay>& days)
    : headerTitles(
          titles(production, &kestrin::retainDepartmentParticipantTitlesForCallSheetHeader)),
      footerTitles(
          titles(production, &kestrin::retainDepartmentParticipantTitlesForCallSheetFooter)) {
    for (const auto& day : days) {
        const QString& dayUUID = day->stripBoardDayUUID();
        kestrin::RetainedRecords<kestrin::CallSheetSceneNote> sceneNotes(production);
        kestrin::retainCallSheetSceneNotesForStripBoardDayUUID(production, sceneNotes.list(),
                                                               dayUUID);
        kestrin::sortRowsBySortOrder(sceneNotes.list());
        scriptNotes << noteTexts(sceneNotes.list());
        // The notes typed on the call sheet's Script Notes and Production Notes tabs, after those
        // a file keeps in the older tables of plain-text notes.
        scriptNotes << kestrin::callSheetNoteTextsForStripBoardDayUUIDForCallSheetNoteType(
            production, dayUUID, kestrin::kCallSheetNoteScene);
        kestrin::RetainedRecords<kestrin::CallSheetProductionNote> dayNotes(production);
        kestrin::retainCallSheetProductionNotesForStripBoardDayUUID(production, dayNotes.list(),
                                                                    dayUUID);
        kestrin::sortRowsBySortOrder(dayNotes.list());
        productionNotes << noteTexts(dayNotes.list());
        productionNotes << kestrin::callSheetNoteTextsForStripBoardDayUUIDForCallSheetNoteType(
            production, dayUUID, kestrin::kCallSheetNoteProduction);
        kestrin::RetainedRecords<kestrin::StripBoardDayStrip> placements(production);
        kestrin::retainStripBoardDayStripsForStripBoardDayUUID(production, placements.list(),
                                                               dayUUID);
        kestrin::sortStripBoardDayStripListBySortOrder(placements.list());
        // Held while the placements look them up.
        kestrin::RetainedRecords<kestrin::Strip> placed(production);
        kestrin::retainRecordsForKeys(
            production, placed.list(),
            kestrin::distinctKeysOf(placements.list(), &kestrin::StripBoardDayStrip::stripUUID));
        stripScenes.insert(kestrin::firstScenesOfStripsForStripBoardDayUUID(production, dayUUID));
        // Goes by the placements, which carry the day's order, and leaves out one whose strip is
        // gone.
        for (const auto& placement : placements) {
            if (const auto strip =
                    kestrin::getRecordForUUID<kestrin::Strip>(production, placement->stripUUID())) {
                strips.push_back(strip);
            }
        }
    }
}

QString ProductionReportPage::versionColor(kestrin::Production& production,
                                           const QString& productionReportVersionUUID) {
    const auto version = kestrin::getRecordForUUID<kestrin::ProductionReportVersion>(
        production, productionReportVersionUUID);
    return version ? version->versionColor() : QString();
}

void ProductionReportPage::paintVersionColor(QPainter& painter, const QSizeF& paper,
                                             const QString& color) {
    // Fills from the paper's corner, margins included, in the coordinates of a single page. It
    // covers what is already there, so it has to come before the page's content.
    painter.fillRect(QRectF(QPointF(0, 0), paper), brannock::colorFromColorString(color));
}

// Joins the titles that have names into one centred line of "title: names" entries. namesOf
// supplies the names for a title's UUID; when it has none for any of them, nothing is placed.
void ProductionReportPage::addFooterCrewLine(
    const BaseReport& report, ReportLayout& layout, qint64 page,
    const kestrin::RecordList<kestrin::DepartmentParticipantTitle>& titles,
    const std::function<QString(const QString& titleUUID)>& namesOf) {
    QString line;
    for (const auto& title : titles) {
        const QString names = namesOf(title->departmentParticipantTitleUUID());
        if (names.isEmpty()) {
            continue;
        }
        // The gap goes in front of an entry that has another before it, so a skipped title leaves
        // no double gap.
        if (!line.isEmpty()) {
            line += QString(10, QLatin1Char(' '));
        }
        line += QStringLiteral("%1: %2").arg(title->title(), names);
    }
    if (line.isEmpty()) {
        return;
    }
    // page counts from zero, so its bottom edge lies (page + 1) paper heights down. With paper 792
    // high and a bottom margin of 36, page 0 has the line at 726 and page 1 at 1518. The 30 is the
    // strip the constructor keeps out of the body height.
    const QRectF box(report.leftMargin(),
                     qreal(page + 1) * report.paperHeight() - report.bottomMargin() - 30,
                     report.printableWidth(), 15);
    layout.addText(box, line,
                   kestrin::BundledFonts::generalFont(
                       kestrin::fitFontSizeStartingWithFontSize(line, 8, int(box.width()), true)),
                   Qt::AlignHCenter);
}

// The body is the paper less its margins, the header and 30 for the footer crew line: 792 - 36 -
// 36 - 60 - 30 = 630, with the first block at 36 + 60 = 96. The measures are read once here, so
// the report's header height must be settled before the page is made.
ProductionReportPage::ProductionReportPage(const BaseReport& report, ReportLayout& layout,
                                           Kind kind)
    : m_layout(layout),
      m_kind(kind),
      m_left(report.leftMargin()),
      m_width(report.printableWidth()),
      m_paperWidth(report.paperWidth()),
      m_rightMargin(report.rightMargin()),
      m_paperHeight(report.paperHeight()),
      m_topMargin(report.topMargin()),
      m_headerHeight(qreal(report.totalHeaderHeight())),
      m_body(report.paperHeight() - report.topMargin() - report.bottomMargin() -
             qreal(report.totalHeaderHeight()) - 30) {
    spaceLeft = m_body;
    startPos = m_topMargin + m_headerHeight;
}

// With paper 792 high and a top margin of 36, a currentPage of 2 gives 36 + 1584 = 1620. The
// header height is not included; pageBreak adds it.
qreal ProductionReportPage::pageTop() const {
    return m_topMargin + m_paperHeight * qreal(currentPage);
}

// Gives up the space left on the page and starts the next with a full body. It draws no headings:
// a caller that wants them again, as the crew columns do, places them afterwards.
void ProductionReportPage::pageBreak(bool closingLine) {
    // Has to come before startPos moves, so that the line closes off the old page.
    if (closingLine) {
        fullWidthLine(std::trunc(startPos));
    }
    ++currentPage;
    spaceLeft = m_body;
    startPos = pageTop() + m_headerHeight;
}

// Builds a font at the first request for its size and weight and returns the kept one after that,
// as rows ask for the same few over and over.
const QFont& ProductionReportPage::font(qreal size, bool bold) {
    auto found = m_fonts.find({size, bold});
    if (found == m_fonts.end()) {
        found =
            m_fonts.emplace(std::pair(size, bold), kestrin::BundledFonts::generalFont(size, bold))
                .first;
    }
    return found->second;
}

// The weight measured and the weight drawn are separate arguments, so a caller drawing bold passes
// true for both to have the fit match the print. Start size and width are cut to whole numbers: a
// width of 26.7 is fitted as 26.
const QFont& ProductionReportPage::fitted(const QString& text, qreal startSize, qreal width,
                                          bool measureBold, bool drawBold) {
    return font(
        m_fits.fitFontSizeStartingWithFontSize(text, int(startSize), int(width), measureBold),
        drawBold);
}

// Kept by the time's text, since crew rows without lunch or dinner times of their own repeat the
// day's.
QString ProductionReportPage::compressedTime(const QString& time) {
    auto found = m_compressedTimes.constFind(time);
    if (found == m_compressedTimes.cend()) {
        found = m_compressedTimes.insert(time, kestrin::compressedTimeFromDate(time));
    }
    return *found;
}

void ProductionReportPage::line(qreal x1, qreal x2, qreal y) {
    m_layout.addLine(QPointF(x1, y), QPointF(x2, y), 1.0);
}

void ProductionReportPage::fullWidthLine(qreal y) {
    line(m_left, m_paperWidth - m_rightMargin, y);
}

void ProductionReportPage::verticalLine(qreal x, qreal y, qreal height) {
    m_layout.addLine(QPointF(x, y), QPointF(x, y + height), 1.0);
}

// Empty text places nothing, so callers can pass blank cells and missing names without a test.
void ProductionReportPage::text(const QRectF& box, const QString& text, const QFont& font,
                                Qt::Alignment alignment) {
    if (!text.isEmpty()) {
        m_layout.addText(box, text, font, alignment);
    }
}

void ProductionReportPage::label(const QRectF& box, const char* key, qreal size, bool bold,
                                 Qt::Alignment alignment) {
    text(box, Tr::tr(key), font(size, bold), alignment);
}

void ProductionReportPage::fittedLabel(const QRectF& box, const char* key, qreal size) {
    const QString localized = Tr::tr(key);
    // The fit rounds the text's width down: a point less keeps it on one line in the box.
    text(box, localized, fitted(localized, size, box.width() - 1, true, true));
}

// Zero for empty text, which callers count on: an empty scene list falls to the least row height,
// and an empty note takes only its gap.
qreal ProductionReportPage::textHeight(const QString& text, qreal width, const QFont& font) {
    return text.isEmpty() ? 0.0 : m_layout.textHeight(text, width, font);
}

// A grid of rows 15 high: the headings and four rows of shooting figures make 75, and the three
// script rows bring it to 120. It does not check spaceLeft, so the caller must see that there is
// room.
void ProductionReportPage::addFiguresTable(const kestrin::Production& production,
                                           const kestrin::ProductionReportTotals& totals,
                                           bool scriptRows) {
    const qreal L = m_left;
    const qreal W = m_width;
    // Six equal columns beside the 100 wide label column: a width of 540 gives 440 / 6, about
    // 73.3.
    const qreal s = (W - 100) / 6;
    const qreal Y = startPos;
    const qint64 rows = scriptRows ? 8 : 5;
    for (qint64 k = 1; k <= rows; ++k) {
        fullWidthLine(std::trunc(Y + 15 * qreal(k)));
    }
    const bool allUnits = m_kind == Kind::AllUnits;
    // In the all-units report the two rules beside the labels begin 2 higher; the same 2 is added
    // to their length, so they end level with the others.
    const qreal labelLinesTop = allUnits ? Y - 2 : Y;
    verticalLine(L, labelLinesTop, qreal(rows) * 15 + (Y - labelLinesTop));
    verticalLine(L + 100, labelLinesTop, qreal(rows) * 15 + (Y - labelLinesTop));
    qreal x = L + 100;
    for (int k = 0; k < 5; ++k) {
        x = std::trunc(x + s);
        verticalLine(x, Y, qreal(rows) * 15);
    }
    verticalLine(L + W, Y, qreal(rows) * 15);
    const char* headings[] = {"Scenes",  "Pages",          "Setups",
                              "Minutes", "Retakes Scenes", "Retakes Pages"};
    for (int c = 0; c < 6; ++c) {
        label(QRectF(L + 100 + c * s, Y + 2, s, 15), headings[c], 8, true, Qt::AlignHCenter);
    }
    const kestrin::ProductionReportShotFigures toDate = totals.previous + totals.today;
    // With 100 scripted scenes and a net -2 added or cut, 98 are current; 40 shot before and 5
    // today leave 53 to be shot. Pages are reckoned the same way in eighths and become text only
    // for the cell.
    const qint64 currentScenes = production.scriptedSceneCount() + totals.addedCutScenes;
    const qint64 currentEighths = production.scriptedEighths() + totals.addedCutEighths;
    // The cells follow the order of the headings above, so a change to one list needs the same
    // change in the other.
    const auto shot = [](const kestrin::ProductionReportShotFigures& f) {
        return QStringList{count(f.scenes),       kestrin::stringWithPages(f.eighths),
                           count(f.setups),       kestrin::stringWithHoursMinutesSeconds(f.seconds),
                           count(f.retakeScenes), kestrin::stringWithPages(f.retakeEighths)};
    };
    struct Row {
        const char* label;
        QStringList cells;
        qreal offset;
    };
    std::vector<Row> table;
    // The three rows added here must agree with the 8 against 5 counted above, which sets the
    // rules and the height. They fill Scenes and Pages and leave the other columns blank.
    if (scriptRows) {
        table.push_back({"Scripted",
                         {count(production.scriptedSceneCount()),
                          kestrin::stringWithPages(production.scriptedEighths())},
                         1});
        table.push_back(
            {"Added/Cut",
             {count(totals.addedCutScenes), kestrin::stringWithPages(totals.addedCutEighths)},
             1});
        table.push_back(
            {"Current", {count(currentScenes), kestrin::stringWithPages(currentEighths)}, 1});
    }
    const qreal shotOffset = allUnits ? 1 : 0;
    table.push_back({"Today", shot(totals.today), shotOffset});
    table.push_back({"Previous", shot(totals.previous), shotOffset});
    table.push_back({"Total to Date", shot(toDate), shotOffset});
    // Reckoned from the current script, additions and cuts included, even when the rows that show
    // it are left out. Retakes do not reduce it.
    table.push_back({"To Be Shot",
                     {count(currentScenes - toDate.scenes),
                      kestrin::stringWithPages(currentEighths - toDate.eighths)},
                     shotOffset});
    for (std::size_t r = 0; r < table.size(); ++r) {
        // Row 0 starts one step down, as the first 15 belong to the headings.
        const qreal rowTop = Y + 15 * qreal(r + 1);
        label(QRectF(L + 2, rowTop + 1, 100, 15), table[r].label, 8);
        for (int c = 0; c < table[r].cells.size(); ++c) {
            text(QRectF(L + 102 + c * s, rowTop + table[r].offset, s, 15), table[r].cells[c],
                 font(8), Qt::AlignHCenter);
        }
    }
    startPos += qreal(rows) * 15;
    spaceLeft -= qreal(rows) * 15;
}

// Five rows with the label at the left and the list wrapped at the right. There is no page break
// among them, so the caller must leave room for lists that wrap.
void ProductionReportPage::addSceneLists(const kestrin::ProductionReportSceneLists& lists) {
    const qreal L = m_left;
    const qreal W = m_width;
    const qreal s = (W - 100) / 6;
    const qreal xt = L + 100 + s;
    const qreal wt = W - (s + 100);
    const std::pair<const char*, const QString*> rows[] = {
        {"Scenes Shot Today", &lists.scenesShot},
        {"Partial Scenes Shot Today", &lists.partialScenesShot},
        {"Scheduled Not Shot", &lists.scheduledNotShot},
        {"Not Scheduled, Shot", &lists.notScheduledShot},
        {"Additional Setups for Credited Scenes", &lists.additionalSetups}};
    for (const auto& [heading, list] : rows) {
        const qreal Y = startPos;
        const QFont regular = font(8);
        const qreal measured = std::trunc(textHeight(*list, wt, regular));
        // A list measuring under 16, an empty one included, gets the standard 15; one measuring
        // 27.6 gets 27 and pushes the rows after it down.
        const qreal height = measured >= 16 ? measured : 15;
        verticalLine(L, Y, height);
        verticalLine(L + 100 + s, Y, height);
        verticalLine(L + W, Y, height);
        // Fitted: the longest label is wider than its box at bold 8 in the report's font.
        fittedLabel(QRectF(L + 2, Y + 1, W * 0.3, 15), heading, 8);
        text(QRectF(xt + 2, Y + 1, wt, height), *list, regular);
        fullWidthLine(m_kind == Kind::AllUnits ? std::trunc(Y + 15) : Y + height);
        startPos += height;
        spaceLeft -= height;
    }
}

// The sides are drawn note by note rather than as one frame, which lets the box run over a page
// end. An empty list still gives the heading row and the line that closes it.
void ProductionReportPage::addNotesBox(const char* heading, const QStringList& notes) {
    const qreal L = m_left;
    const qreal W = m_width;
    label(QRectF(L + 2, startPos + 1, W, 15), heading, 8);
    verticalLine(L, startPos, 15);
    verticalLine(L + W, startPos, 15);
    startPos += 15;
    spaceLeft -= 15;
    const QFont regular = font(8);
    for (const QString& note : notes) {
        const qreal height = std::trunc(textHeight(note, W - 4, regular));
        // A note moves whole to the next page. The break closes the box on the old page, and the
        // sides go on after it without a second heading.
        if (height > spaceLeft) {
            pageBreak(true);
            if (m_kind == Kind::AllUnits) {
                startPos += 5;
            }
        }
        text(QRectF(L + 2, startPos, W, height), note, regular);
        // The sides run 2 past the text, over the gap before the next note, so that they join up.
        verticalLine(L, startPos, height + 2);
        verticalLine(L + W, startPos, height + 2);
        startPos += height + 2;
        spaceLeft -= height + 2;
    }
    fullWidthLine(std::trunc(startPos));
}

// From the left: 36 for the scene number, 0.33 of the width for the set, a gap, 36 for the pages,
// then 0.3 of the width for the location. A row takes 20 for its two lines of text. The column
// headings are drawn once and not repeated after a page break.
void ProductionReportPage::addStripTable(kestrin::Production& production,
                                         const ProductionReportDaysContent& days) {
    const qreal L = m_left;
    const qreal PW = m_width;
    const qreal heading = 0.33 * PW;
    const qreal Y = startPos;
    m_layout.addFillBox(QRectF(L, Y - 1, PW, 9), QColor(Qt::lightGray));
    m_layout.addStrokeBox(QRectF(L, Y - 1, PW, 9), 1.0);
    label(QRectF(L, Y, 36, 9), "SCENE #", 6, true, Qt::AlignHCenter);
    label(QRectF(L + 36, Y, heading, 9), "INT/EXT/SET/DESCRIPTION", 6, true, Qt::AlignHCenter);
    label(QRectF(L + 144 + heading, Y, 36, 9), "PGS", 6, true, Qt::AlignHCenter);
    label(QRectF(L + 180 + heading, Y, 0.3 * PW, 9), "LOCATION", 6, true, Qt::AlignHCenter);
    startPos += 11;
    spaceLeft -= 11;
    qint64 totalEighths = 0;
    // The total row's cells keep this height when no scene row is drawn; a scene row raises it to
    // 12.
    qreal cellHeight = 9;
    // The location shows on the first row of a run at one place, and on a page's first row.
    QString previousLocation;
    for (const auto& strip : days.strips) {
        if (spaceLeft < 20) {
            pageBreak(false);
            previousLocation.clear();
        }
        if (strip->stripType() != kSceneStrip) {
            continue;
        }
        // Rows begin 2 above the cursor, and their sides are 26 long for a step of 20, so
        // neighbouring sides overlap by 6 and read as one line.
        const qreal y0 = startPos - 2;
        cellHeight = 12;
        text(QRectF(L, y0, 36, 12), strip->title(), fitted(strip->title(), 8, 36),
             Qt::AlignHCenter);
        // Null when the strip has no scene in the map; the strip's own description then serves as
        // the heading.
        const kestrin::ScenePtr scene = days.stripScenes.value(strip->stripUUID());
        const QString sceneHeading =
            scene ? kestrin::sceneHeadingShort(*scene) : strip->description();
        text(QRectF(L + 36, y0, heading, 12), sceneHeading, fitted(sceneHeading, 8, heading, true));
        text(QRectF(L + 144 + heading, y0, 36, 12), kestrin::stringWithPages(strip->stripEighths()),
             font(8), Qt::AlignHCenter);
        if (!strip->locationUUID().isEmpty() && strip->locationUUID() != previousLocation) {
            if (const auto location = kestrin::getRecordForUUID<kestrin::Location>(
                    production, strip->locationUUID())) {
                const QString address = kestrin::oneLineAddressOnly(*location);
                text(QRectF(L + 180 + heading, y0, 0.3 * PW, 12), location->locationName(), font(8),
                     Qt::AlignHCenter);
                text(QRectF(L + 180 + heading, y0 + 10, 0.3 * PW, 12), address,
                     fitted(address, 8, 0.3 * PW), Qt::AlignHCenter);
            }
        }
        // Set even for a row without a location, so a run of A, none, A prints A twice.
        previousLocation = strip->locationUUID();
        text(QRectF(L + 36, y0 + 10, 0.7 * PW - 36, 12), strip->description(),
             fitted(strip->description(), 8, 0.7 * PW - 36));
        // Summed in eighths: rows of 3, 7 and 10 make 20, two and a half pages, with no rounding
        // on the way.
        totalEighths += strip->stripEighths();
        verticalLine(L, y0, 26);
        verticalLine(L + PW, y0, 26);
        startPos += 20;
        spaceLeft -= 20;
    }
    // The total can end up alone at the top of a new page when the last scene row leaves less than
    // 10.
    if (spaceLeft < 10) {
        pageBreak(false);
    }
    const qreal y0 = startPos - 2;
    const bool allUnits = m_kind == Kind::AllUnits;
    if (allUnits) {
        cellHeight = 12;
    }
    label(QRectF(L + 72 + heading, y0, 72, cellHeight), "Total Pages:", 8);
    text(QRectF(L + 144 + heading, y0, 36, cellHeight), kestrin::stringWithPages(totalEighths),
         font(8, true), Qt::AlignHCenter);
    // In the all-units report the sides run from y0 for 14, ending at startPos + 12, just where
    // the cursor goes next. Otherwise they run from startPos for 15 and end 3 below that.
    const qreal sideTop = allUnits ? y0 : startPos;
    const qreal sideHeight = allUnits ? 14 : 15;
    verticalLine(L, sideTop, sideHeight);
    verticalLine(L + PW, sideTop, sideHeight);
    startPos += 12;
    spaceLeft -= 12;
}

}  // namespace tarvo
