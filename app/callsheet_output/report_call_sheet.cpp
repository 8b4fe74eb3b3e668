// One layout pass places every element of every page; a page break always takes the same steps.
// Heights are whole points, truncated after each addition, measured in the report's own fonts so
// that the breaks do not depend on the desktop's fonts.

#include "app/callsheet_output/report_call_sheet.h"

#include "app/callsheet_output/report_call_sheet_pass.h"

#include "app/callsheet_output/call_time_rules.h"
#include "app/callsheet_output/compressed_time.h"
#include "brannock/views/color_text.h"
#include "kestrin/calendar/calendar_phase_repository.h"
#include "kestrin/calendar/strip_board_day_counts.h"
#include "kestrin/calendar/strip_board_day_repository.h"
#include "kestrin/calendar/strip_board_day_shared_extra_type_repository.h"
#include "kestrin/calendar/strip_board_day_strip_repository.h"
#include "kestrin/callsheet/call_sheet_crew_color_code_repository.h"
#include "kestrin/cast/actor_character_texts.h"
#include "kestrin/cast/actor_day_status.h"
#include "kestrin/cast/actor_record.h"
#include "kestrin/cast/character_repository.h"
#include "kestrin/core/bundled_fonts.h"
#include "kestrin/core/date_display_texts.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/point_device.h"
#include "kestrin/core/read_snapshot.h"
#include "kestrin/core/row_retain.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/text_measuring.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/crew/scheduled_participant_repository.h"
#include "kestrin/crew/unit_participant_repository.h"
#include "kestrin/daily_schedule/scheduled_extra_actor_repository.h"
#include "kestrin/platform/localized_strings.h"
#include "kestrin/records/actor.h"
#include "kestrin/records/calendar_phase.h"
#include "kestrin/records/call_sheet_crew_color_code.h"
#include "kestrin/records/department.h"
#include "kestrin/records/department_participant_title.h"
#include "kestrin/records/extra_type.h"
#include "kestrin/records/on_site_item.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/report_pickup.h"
#include "kestrin/records/scene.h"
#include "kestrin/records/scheduled_participant.h"
#include "kestrin/records/special_equipment.h"
#include "kestrin/records/strip_board_day_strip.h"
#include "kestrin/records/strip_extra.h"
#include "kestrin/records/strip_scene.h"
#include "kestrin/records/transportation_type.h"
#include "kestrin/scenes/scene_record.h"
#include "kestrin/scenes/scene_repository.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"
#include "kestrin/strips/location_record.h"
#include "kestrin/strips/strip_extra_repository.h"
#include "kestrin/strips/strip_repository.h"
#include "kestrin/strips/strip_scene_repository.h"
#include "kestrin/strips/strip_schedule_dates.h"

#include <QFontMetricsF>
#include <QPageSize>
#include <QTime>
#include <algorithm>
#include <cmath>
#include <functional>

namespace tarvo {

using namespace call_sheet_layout;

// Lays out the whole call sheet during construction, from data read under one snapshot. The
// constructor fixes paper, scale and width, loads content, cast texts and locations, and then
// starts the layout; layOutBody() sends one Pass through the sections, which share its page,
// height and remaining space. Pages lie one below another in a single coordinate system, so page n
// starts at n times the paper height. Fonts, text widths, locations and the day count are cached
// in members as they are asked for.
ReportCallSheet::ReportCallSheet(kestrin::Production& production, const kestrin::StripBoardDay& day,
                                 const kestrin::MasterReportSettingPtr& settings,
                                 const kestrin::CallSheet& callSheet,
                                 const CallSheetPieceOptions& options)
    : BaseReport(production, settings, kestrin::localizedString("CALL SHEET"), 0, false),
      m_callSheetStatus(callSheet.callSheetStatus()),
      m_versionColor(callSheet.versionColor()),
      m_versionNotes(callSheet.versionNotes()),
      m_options(options) {
    if (m_options.paper) {
        usePaper(*m_options.paper);
    }
    // This comes after the paper option and overrides it: sides are always landscape letter. The
    // scale and paper must both be set before the content width, which is worked out from them.
    if (m_options.forSides) {
        m_scale = kSidesScale;
        usePaper(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape,
                             QMarginsF(leftMargin(), topMargin(), rightMargin(), bottomMargin()),
                             QPageLayout::Point));
    }
    m_contentWidth = m_options.forSides ? halfPrintableWidth() : qreal(printableWidth());
    // Everything the call sheet shows, read under one lock of the file.
    const kestrin::ReadSnapshot reading(production.database());
    // The day's crew calls and their people, held while the sheet is made, so that the crew's
    // rows, their order and the back page find each in the cache.
    kestrin::RetainedRecords<kestrin::ScheduledParticipant> calls(production);
    kestrin::retainScheduledParticipantsForStripBoardDayUUID(production, calls.list(),
                                                             day.stripBoardDayUUID());
    kestrin::RetainedRecords<kestrin::Participant> people(production);
    // Keys are made distinct first, so a person with several calls on the day is asked for once.
    kestrin::retainRecordsForKeys(
        production, people.list(),
        kestrin::distinctKeysOf(calls.list(), &kestrin::ScheduledParticipant::participantUUID));
    // The day's characters, read once for the cast rows' numbers and texts and the grouped times.
    const kestrin::DayCharacterTexts dayCharacters(production, day.stripBoardDayUUID());
    m_content = std::make_unique<CallSheetContent>(production, day, callSheet, dayCharacters);
    QStringList castActorUUIDs;
    for (const auto& entry : m_content->cast()) {
        if (const auto* call = std::get_if<kestrin::ScheduledActorPtr>(&entry)) {
            // Entries of the cast list that hold something other than a scheduled actor have no
            // actor key to give and are passed over.
            castActorUUIDs << (*call)->actorUUID();
        }
    }
    m_castTexts =
        std::make_unique<CallSheetCastTexts>(production, day.stripBoardDayUUID(), castActorUUIDs,
                                             dayCharacters.charactersInNumberOrder());
    for (const auto& location : m_content->locations()) {
        m_locations.insert(location->locationUUID(), location);
    }
    // Must stay last: the layout reads the content, cast texts and locations set above, and the
    // snapshot and retained records live only until the constructor returns. As this runs during
    // construction, a class derived from this one would not have its own overrides called.
    layOutReport();
}

ReportCallSheet::~ReportCallSheet() = default;

qreal ReportCallSheet::halfPrintableWidth() const {
    // Half the sheet less both margins at the report's scale. On paper 792 points wide, with
    // margins of 36 and a scale of 0.5, that is 396 - 36 = 360.
    return paperWidth() * 0.5 - qreal(leftMargin() + rightMargin()) * m_scale;
}

QFont ReportCallSheet::font(qreal size, bool bold) const {
    // The entry is first made with a default font and filled only when it is new. Callers get a
    // copy, so boldLabel() can change its font without touching the cache.
    const auto [found, made] = m_fonts.try_emplace(std::make_pair(size, bold));
    if (made) {
        found->second = kestrin::BundledFonts::generalFont(size, bold);
    }
    return found->second;
}

// Steps the size down a whole point at a time until the text fits, and stops at 2 points. Widths
// measured are cached by text, size and weight, so asking again for the same text costs only
// lookups. measureBold affects the measuring; the font returned is asked for by size alone, which
// is why boldLabel() sets the weight itself.
QFont ReportCallSheet::fitted(const QString& text, qreal startSize, qreal width,
                              bool measureBold) const {
    const qreal start = trunc(startSize);
    qreal size = start;
    // From 8 points the sizes measured are 8 down to 3; 2 is taken unmeasured, so a very long text
    // can still be wider than its box. A start of 2 or less is returned at once.
    while (size > 2.0) {
        auto found = m_advances.find(MeasuredText{text, size, measureBold});
        if (found == m_advances.end()) {
            found =
                m_advances.insert(MeasuredText{text, size, measureBold},
                                  QFontMetricsF(font(size, measureBold)).horizontalAdvance(text));
        }
        // Both sides are cut to whole points, so a text of 104.8 points passes in a width of
        // 104.2.
        if (trunc(found.value()) <= trunc(width)) {
            break;
        }
        size -= 1.0;
    }
    return font(size);
}

QFont ReportCallSheet::boldLabel(const QString& text, qreal size, qreal width) const {
    QFont label = font(size, true);
    // A label that fits keeps its exact size, such as 7.5. One that does not goes through
    // fitted(), which starts again from the whole size, 7.
    if (QFontMetricsF(label).horizontalAdvance(text) > width) {
        label = fitted(text, size, width, true);
        label.setBold(true);
    }
    return label;
}

qreal ReportCallSheet::lineHeight(const QFont& lineFont) {
    // Measured in points, on the reference device the report's text is laid out on, at the scale
    // the text is laid out at.
    const qreal scale = kestrin::layoutScaleOf(lineFont);
    // The font is enlarged for measuring and the height divided back, so that it matches the
    // laid-out text. At a scale of 10, a height of 117 is 11.7 points and counts as 12.
    const QFontMetricsF metrics(kestrin::scaledForLayout(lineFont, scale),
                                const_cast<QPaintDevice*>(kestrin::pointDevice()));
    return std::ceil(metrics.height() / scale);
}

kestrin::LocationPtr ReportCallSheet::locationForUUID(const QString& locationUUID) const {
    auto found = m_locations.constFind(locationUUID);
    if (found == m_locations.cend()) {
        // The day's locations were put in the map by the constructor; any other is read once and
        // kept. A null result is kept as well, so that key is not looked up again.
        found = m_locations.insert(locationUUID, kestrin::getRecordForUUID<kestrin::Location>(
                                                     *production(), locationUUID));
    }
    return found.value();
}

QString ReportCallSheet::dayDate() const {
    const kestrin::StripBoard* board = m_content->board();
    if (board == nullptr) {
        return {};
    }
    const auto phase = kestrin::getCalendarPhaseForCalendarUUIDForPhaseUUID(
        *production(), board->calendarUUID(), board->phaseUUID());
    if (!phase || phase->startDate().isEmpty()) {
        return {};
    }
    // The day number is counted from the start of the phase, so without a board, a phase or a
    // start date there is no date to show and the text stays empty.
    return kestrin::localizedShortDateStringWithWeekdayForDays(m_content->day().phaseDayNumber(),
                                                               phase->startDate());
}

QString ReportCallSheet::dayOfDays() const {
    // Worked out on first use and kept, since the header asks for it again on each further page.
    if (!m_dayOfDays) {
        m_dayOfDays = kestrin::dayWithStripsOfDaysWithStripsForStripBoardDayUUID(
            *production(), m_content->day().stripBoardDayUUID());
    }
    return *m_dayOfDays;
}

void ReportCallSheet::addHeaderForPage(ReportLayout&, qint64) {
    // The call sheet draws its own headers.
}

void ReportCallSheet::addFooterForPage(ReportLayout& layout, qint64 page) {
    const qreal s = m_scale;
    QStringList parts;
    const QString unitUUID = m_content->board() ? m_content->board()->unitUUID() : QString();
    for (const auto& title : m_content->footerTitles()) {
        const QString names = kestrin::
            unitParticipantNamesWithPhoneNumbersForUnitUUIDForDepartmentParticipantTitleUUID(
                *production(), unitUUID, title->departmentParticipantTitleUUID());
        // A title with nobody assigned is left out altogether, so the footer shows no bare
        // "Title:".
        if (!names.isEmpty()) {
            parts << QStringLiteral("%1: %2").arg(title->title(), names);
        }
    }
    const QString text = parts.join(QString(10, QLatin1Char(' ')));
    // The page number counts from 0, so page + 1 gives the bottom edge of this page. With a height
    // of 792, margins of 36 and a scale of 1, page 1 has its footer from 1584 - 36 - 15 = 1533 to
    // 1548.
    const QRectF box(leftMargin() * s,
                     paperHeight() * qreal(page + 1) - bottomMargin() * s - 15.0 * s,
                     m_options.forSides ? halfPrintableWidth() : printableWidth() * s, 15.0 * s);
    const QFont footerFont = fitted(text, 8.0 * s, box.width(), true);
    layout.addText(box, text, footerFont, Qt::AlignHCenter);
    // The footer places its own right-hand copy, because layOutBody() copies just the items
    // present when it finishes.
    if (m_options.forSides && m_options.bothSides) {
        layout.addText(box.translated(paperWidth() * 0.5, 0), text, footerFont, Qt::AlignHCenter);
    }
}

void ReportCallSheet::beginPage(Pass& pass) const {
    // The page is counted up first because the top position and the background below are worked
    // out from it. With a height of 792, a top margin of 36 and a scale of 1, page 2 starts at
    // 1620. No header is drawn here; that is the job of addOtherPagesHeader().
    ++pass.page;
    pass.space = pass.fullPage;
    pass.y = paperHeight() * qreal(pass.page) + topMargin() * m_scale;
    pass.layout->addFillBox(
        QRectF(0, paperHeight() * qreal(pass.page), paperWidth(), paperHeight()),
        brannock::colorFromColorString(m_versionColor));
}

void ReportCallSheet::addRule(Pass& pass, qreal y) const {
    // The rule follows the page margins, not the pass's own x and width, so it spans the full
    // printable width even while a narrower column is laid out.
    const qreal x0 = trunc(leftMargin() * m_scale);
    const qreal end =
        m_options.forSides ? x0 + halfPrintableWidth() : paperWidth() - rightMargin() * m_scale;
    pass.layout->addLine(QPointF(x0, y + 1), QPointF(end, y + 1), 1.0);
}

void ReportCallSheet::addVerticalLine(Pass& pass, qreal x, qreal y, qreal height) const {
    // Starts a point above y to meet a rule drawn there: for y 100 and height 20 the line runs
    // from 99 to 120, one point left of x.
    pass.layout->addLine(QPointF(x - 1, y - 1), QPointF(x - 1, y + height), 1.0);
}

void ReportCallSheet::addOtherPagesHeader(Pass& pass) const {
    addOtherPagesHeaderAt(pass, trunc(paperHeight() * qreal(pass.page) + topMargin() * m_scale));
}

// Draws the two header rows and the rule beneath them, but leaves the pass's y and space alone, so
// the caller has to allow for the height. At y0 36 and scale 1 the title takes 36 to 48, the four
// cells 48 to 60, and the rule lies at 61.
void ReportCallSheet::addOtherPagesHeaderAt(Pass& pass, qreal y0) const {
    const qreal s = m_scale;
    const qreal left = trunc(pass.x);
    const qreal width = trunc(pass.width);
    pass.layout->addText(QRectF(left, y0, width, 12 * s), kestrin::localizedString("CALL SHEET"),
                         font(8, true), Qt::AlignHCenter);
    const qreal y1 = trunc(y0 + 12 * s);
    const qreal cell = width / 4.0;
    const QString cells[] = {
        production()->title(),
        QStringLiteral("CREW CALL: %1")
            .arg(CompressedTime::fromTimeText(m_content->day().crewCallTime())),
        dayDate(), QStringLiteral("DAY %1").arg(dayOfDays())};
    // The crew call is set in 10 points on a full-page sheet; a sheet for sides sets it at its
    // scale too, as its neighbours: 10 points high it reached below its row of 12 points times
    // the scale, through the rule under the row.
    const qreal sizes[] = {10 * s, m_options.forSides ? 10 * s : 10, 10 * s, 10 * s};
    for (int index = 0; index < 4; ++index) {
        pass.layout->addText(QRectF(left + cell * index, y1, cell, 12 * s), cells[index],
                             font(sizes[index], true), Qt::AlignHCenter);
    }
    addRule(pass, trunc(y1 + 12 * s));
}

qint64 ReportCallSheet::layOutBody(ReportLayout& layout) {
    const qreal s = m_scale;
    Pass pass;
    pass.layout = &layout;
    pass.width = m_contentWidth;
    // A reference position 60 scaled points left of the middle: a width of 540 gives 210.
    pass.centre = trunc(pass.width * 0.5 - 60 * s);
    pass.x = leftMargin() * s;
    // The last 30 scaled points above the bottom margin are kept from the body, and the footer
    // uses the lower 15 of them. With a height of 792, margins of 36 and a scale of 1, the body
    // has 690 points and ends at 726, while the footer starts at 741.
    pass.fullPage = paperHeight() - topMargin() * s - bottomMargin() * s - 30 * s;
    // The first page is set up by hand, because beginPage() counts up before it draws and would
    // start at page 1.
    pass.page = 0;
    pass.y = topMargin() * s;
    pass.space = pass.fullPage;
    layout.addFillBox(QRectF(0, 0, paperWidth(), paperHeight()),
                      brannock::colorFromColorString(m_versionColor));
    addRule(pass, trunc(pass.y - 2));
    // The sections share one pass, so the order of these calls is the order on paper, and a
    // section moved here moves in the report.
    addTitleBlock(pass);
    addProductionOffice(pass);
    addHeaderAndVersionNotes(pass);
    addStrips(pass, m_content->strips());
    addLocationInformation(pass);
    addOnSiteNotes(pass);
    addCast(pass);
    if (m_options.includeAdvanceSchedule) {
        addAdvanceSchedule(pass);
    }
    addCoverSets(pass);
    addFrontFooter(pass);
    if (m_options.includeBackPage) {
        addBackPage(pass);
    }
    // This has to follow the last section, since a later item would be missing from the right
    // half. The item count is taken before the copying starts, so the copies are not copied in
    // turn.
    if (m_options.forSides && m_options.bothSides) {
        // The second copy: everything on the right half of the sheet, at the same heights, but
        // the pages' version colour, which covers the whole sheet once.
        layout.addMovedCopies(0, layout.items().size(), QPointF(paperWidth() * 0.5, 0),
                              [this](const ReportItem& item) {
                                  // A page background is known by its left edge of exactly 0 and
                                  // its full paper width, the values it was made with. Fill boxes
                                  // of any other position or width are copied like the rest.
                                  return !(item.kind == ReportItem::Kind::FillBox &&
                                           item.rect.left() == 0 &&
                                           item.rect.width() == paperWidth());
                              });
    }
    // The last page index counts from 0, so a pass that ends on page 2 gives 3 pages.
    return pass.page + 1;
}

}  // namespace tarvo
