// One layout pass places every element of every page; a page break always takes the same steps.
// Heights are whole points, truncated after each addition, measured in the report's own fonts so
// that the breaks do not depend on the desktop's fonts.

#include "app/callsheet_output/report_call_sheet.h"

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
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/text_measuring.h"
#include "kestrin/crew/participant_record.h"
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
#include <QTime>
#include <algorithm>
#include <cmath>
#include <functional>

namespace tarvo {

namespace {

// The font of a note's box: the bundled general font at the note's size, or 6 without one.
QFont noteFont(const kestrin::Note* note, qreal scale) {
    const qint64 size = note ? std::max<qint64>(0, note->fontSize()) : 0;
    return kestrin::BundledFonts::generalFont((size > 0 ? qreal(size) : 6.0) * scale);
}

qreal trunc(qreal value) {
    return std::trunc(value);
}

QColor rgba(qint64 red, qint64 green, qint64 blue, qint64 alpha) {
    return QColor(int(red), int(green), int(blue), int(alpha));
}

}  // namespace

// The running state of one layout pass.
struct ReportCallSheet::Pass {
    ReportLayout* layout = nullptr;
    qint64 page = 0;
    qreal y = 0.0;
    qreal space = 0.0;
    qreal fullPage = 0.0;  // F: the room a page offers
    qreal width = 0.0;     // W: the content width
    qreal centre = 0.0;    // C: from the left edge to the centre box
    qreal x = 0.0;         // the left edge
};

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
    // Everything the call sheet shows, read under one lock of the file.
    const kestrin::ReadSnapshot reading(production.database());
    m_content = std::make_unique<CallSheetContent>(production, day, callSheet);
    m_castTexts = std::make_unique<CallSheetCastTexts>(production, day.stripBoardDayUUID());
    layOutReport();
}

ReportCallSheet::~ReportCallSheet() = default;

QFont ReportCallSheet::font(qreal size, bool bold) const {
    return kestrin::BundledFonts::generalFont(size, bold);
}

QFont ReportCallSheet::fitted(const QString& text, qreal startSize, qreal width,
                              bool measureBold) const {
    const qreal start = trunc(startSize);
    qreal size = start;
    while (size > 2.0) {
        const QFontMetricsF metrics(font(size, measureBold));
        if (trunc(metrics.horizontalAdvance(text)) <= trunc(width)) {
            break;
        }
        size -= 1.0;
    }
    return font(size);
}

qreal ReportCallSheet::lineHeight(const QFont& lineFont) {
    // Measured in points, on the reference device the report's text is laid out on.
    const QFontMetricsF metrics(lineFont, const_cast<QPaintDevice*>(kestrin::pointDevice()));
    return std::ceil(metrics.height());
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
    return kestrin::localizedShortDateStringWithWeekdayForDays(m_content->day().phaseDayNumber(),
                                                               phase->startDate());
}

QString ReportCallSheet::dayOfDays() const {
    return kestrin::dayWithStripsOfDaysWithStripsForStripBoardDayUUID(
        *production(), m_content->day().stripBoardDayUUID());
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
        if (!names.isEmpty()) {
            parts << QStringLiteral("%1: %2").arg(title->title(), names);
        }
    }
    const QString text = parts.join(QString(10, QLatin1Char(' ')));
    const QRectF box(leftMargin() * s,
                     paperHeight() * qreal(page + 1) - bottomMargin() * s - 15.0 * s,
                     printableWidth() * s, 15.0 * s);
    layout.addText(box, text, fitted(text, 8.0 * s, box.width(), true), Qt::AlignHCenter);
}

void ReportCallSheet::beginPage(Pass& pass) const {
    ++pass.page;
    pass.space = pass.fullPage;
    pass.y = paperHeight() * qreal(pass.page) + topMargin() * m_scale;
    pass.layout->addFillBox(
        QRectF(0, paperHeight() * qreal(pass.page), paperWidth(), paperHeight()),
        brannock::colorFromColorString(m_versionColor));
}

void ReportCallSheet::addRule(Pass& pass, qreal y) const {
    const qreal x0 = trunc(leftMargin() * m_scale);
    pass.layout->addLine(QPointF(x0, y + 1), QPointF(paperWidth() - rightMargin() * m_scale, y + 1),
                         1.0);
}

void ReportCallSheet::addVerticalLine(Pass& pass, qreal x, qreal y, qreal height) const {
    pass.layout->addLine(QPointF(x - 1, y - 1), QPointF(x - 1, y + height), 1.0);
}

void ReportCallSheet::addOtherPagesHeader(Pass& pass) const {
    const qreal s = m_scale;
    const qreal left = trunc(pass.x);
    const qreal width = trunc(pass.width);
    const qreal y0 = trunc(paperHeight() * qreal(pass.page) + topMargin() * s);
    pass.layout->addText(QRectF(left, y0, width, 12 * s), kestrin::localizedString("CALL SHEET"),
                         font(8, true), Qt::AlignHCenter);
    const qreal y1 = trunc(y0 + 12 * s);
    const qreal cell = width / 4.0;
    const QString cells[] = {
        production()->title(),
        QStringLiteral("CREW CALL: %1")
            .arg(CompressedTime::fromTimeText(m_content->day().crewCallTime())),
        dayDate(), QStringLiteral("DAY %1").arg(dayOfDays())};
    const qreal sizes[] = {10 * s, 10, 10 * s, 10 * s};
    for (int index = 0; index < 4; ++index) {
        pass.layout->addText(QRectF(left + cell * index, y1, cell, 12 * s), cells[index],
                             font(sizes[index], true), Qt::AlignHCenter);
    }
    addRule(pass, trunc(y1 + 12 * s));
}

void ReportCallSheet::addTitleBlock(Pass& pass) const {
    const qreal s = m_scale;
    const qreal x = pass.x;
    const qreal y0 = pass.y;
    const qreal columnWidth = s * (pass.centre + 54);
    qreal r = trunc(y0);
    qreal leftHeight = 0;
    if (!production()->subtitle().isEmpty()) {
        // Clear of the side rule, as the lines below it.
        pass.layout->addText(QRectF(x + 2, y0, columnWidth, 12 * s),
                             QStringLiteral("EP Title: %1").arg(production()->subtitle()),
                             font(8 * s, true));
        r = trunc(r + 12 * s);
        leftHeight = trunc(leftHeight + 12 * s);
    }
    const QString companyUUID = production()->productionCompanyLocationUUID();
    const auto company = companyUUID.isEmpty() ? nullptr
                                               : kestrin::getRecordForUUID<kestrin::Location>(
                                                     *production(), companyUUID);
    if (company) {
        pass.layout->addText(QRectF(x + 2, r, columnWidth, 9 * s),
                             company->locationName().toUpper(), font(8 * s, true));
        r = trunc(r + 9 * s + 3);
        leftHeight = trunc(leftHeight + 9 * s + 3);
    }
    qreal leftBottom = 0;
    if (!m_content->headerTitles().empty()) {
        r -= 3;
        const QString unitUUID = m_content->board() ? m_content->board()->unitUUID() : QString();
        for (const auto& title : m_content->headerTitles()) {
            for (const auto& person :
                 kestrin::participantsForUnitUUIDForDepartmentParticipantTitleUUID(
                     *production(), unitUUID, title->departmentParticipantTitleUUID())) {
                const QString line = QStringLiteral("%1: %2").arg(
                    title->title().toUpper(), kestrin::fullName(*person).toUpper());
                QFont lineFont = fitted(line, 8 * s, 54 * s + pass.centre, true);
                lineFont.setBold(true);
                pass.layout->addText(QRectF(x + 2, r + 3, columnWidth, 9 * s), line, lineFont);
                r = trunc(r + 9 * s + 3);
                leftHeight = trunc(leftHeight + 9 * s + 3);
                leftBottom = r;
            }
        }
    }
    const qreal boxHeight = 90 * s > leftHeight ? trunc(90 * s) : leftHeight;
    const qreal frameTop = qreal(pass.page) * paperHeight() + topMargin() * s;
    addVerticalLine(pass, x + 1, frameTop, boxHeight + 1);
    addVerticalLine(pass, x + 1 + pass.width, frameTop, boxHeight + 1);

    const qreal xc = x + pass.width * 0.5 - 60 * s;
    const qreal boxWidth = 120 * s;
    pass.layout->addStrokeBox(QRectF(xc, y0, boxWidth, boxHeight), 2.0);
    // Each line of the centre box stands at its place, or below the line above when that one
    // reaches further down.
    qreal below = y0;
    const auto centred = [&](qreal top, const QString& text, qreal size) {
        const QFont lineFont = font(size, true);
        const qreal at = std::max(top, below);
        pass.layout->addText(QRectF(xc, at, boxWidth, lineHeight(lineFont)), text, lineFont,
                             Qt::AlignHCenter);
        below = at + lineHeight(lineFont);
    };
    centred(y0 + 2, dayDate(), 13 * s);
    centred(y0 + 22 * s, CompressedTime::fromTimeText(m_content->day().crewCallTime()), 15 * s);
    if (m_callSheetStatus == 0) {
        centred(y0 + 28 * s, kestrin::localizedString("PRELIMINARY"), 10 * s);
    }
    centred(y0 + 44 * s, kestrin::localizedString("SHOOTING CALL"), 8 * s);
    centred(y0 + 54 * s, CompressedTime::fromTimeText(m_content->day().shootCallTime()), 10 * s);
    centred(y0 + 74 * s, QStringLiteral("DAY %1").arg(dayOfDays()), 10 * s);

    // The weather, temperature and sun rows stand at the bottom of the box, right of the centre.
    const qreal xm = x + pass.width * 0.5;
    const kestrin::StripBoardDay& day = m_content->day();
    // One row of these labels, measured in their bold font, so that the rows stand clear.
    const qreal row = lineHeight(font(8 * s, true));
    const qreal measured = std::ceil(
        qreal(kestrin::heightInWidth(day.weatherNotes(), float(pass.centre - 6), font(8 * s))));
    const qreal weather = std::max(row, measured);
    const qreal r1 = trunc(boxHeight + y0 - weather - 2 * row - 3);
    pass.layout->addLine(QPointF(xm + 60 * s, r1), QPointF(paperWidth() - rightMargin() * s, r1),
                         1.0);
    const auto label = [&](qreal left, qreal top, qreal width, const QString& text, bool bold) {
        pass.layout->addText(QRectF(left, top, width, row), text, font(8 * s, bold));
    };
    // The rows start a point below the rule over them.
    label(xm + 65 * s, r1 + 1, 60 * s, QStringLiteral("Weather:"), true);
    pass.layout->addText(QRectF(xm + 125 * s, r1 + 1, pass.centre - 6 * s, weather),
                         day.weatherNotes(), font(8 * s));
    const qreal r2 = r1 + 1 + weather;
    label(xm + 65 * s, r2, 60 * s, QStringLiteral("Temperature:"), true);
    label(xm + 125 * s, r2, 30 * s, QStringLiteral("High"), true);
    label(xm + 155 * s, r2, 30 * s, QString::number(day.temperatureHigh()), false);
    label(xm + 185 * s, r2, 30 * s, QStringLiteral("Low"), true);
    label(xm + 215 * s, r2, 30 * s, QString::number(day.temperatureLow()), false);
    const qreal r3 = r2 + row;
    label(xm + 65 * s, r3, 40 * s, QStringLiteral("Sunrise:"), true);
    label(xm + 105 * s, r3, 40 * s, kestrin::localizedTimeFromDate(day.sunrise()), false);
    label(xm + 145 * s, r3, 40 * s, QStringLiteral("Sunset:"), true);
    label(xm + 185 * s, r3, 40 * s, kestrin::localizedTimeFromDate(day.sunset()), false);

    const qreal rightBottom = r3 + row;
    qreal bottom = std::max(rightBottom, leftBottom) + 2;
    const qreal minimum = qreal(pass.page) * paperHeight() + topMargin() * s + 75 * s;
    if (minimum > bottom) {
        bottom = trunc(minimum);
    }
    addRule(pass, bottom + 1);
    pass.y = bottom + 2;
    const qreal gap = trunc(row + trunc(boxHeight - weather - 2 * row));
    pass.space = pass.fullPage - (std::max(trunc(9 * s + gap), leftHeight) + 2);
}

void ReportCallSheet::addProductionOffice(Pass& pass) const {
    const QString companyUUID = production()->productionCompanyLocationUUID();
    const auto company = companyUUID.isEmpty() ? nullptr
                                               : kestrin::getRecordForUUID<kestrin::Location>(
                                                     *production(), companyUUID);
    if (!company) {
        return;
    }
    const qreal s = m_scale;
    const QString address = kestrin::oneLineAddressOnly(*company);
    QString text = QStringLiteral("Production Office: %1").arg(address);
    if (!company->phone().isEmpty()) {
        text += QStringLiteral("  ") + company->phone();
    }
    pass.layout->addText(QRectF(pass.x, pass.y, pass.width, 12 * s), text,
                         fitted(address, 8 * s, pass.width, false), Qt::AlignHCenter);
    pass.layout->addLine(QPointF(pass.x, pass.y + 12 * s),
                         QPointF(pass.x + pass.width, pass.y + 12 * s), 1.0);
    addVerticalLine(pass, pass.x + 1, pass.y, 12 * s);
    addVerticalLine(pass, pass.x + 1 + pass.width, pass.y, 12 * s);
    pass.y += 12 * s;
    pass.space -= 12 * s;
}

// Each note in a box across the content width (less `inset` on each side), a note that does not
// fit beginning a new page; with `sideRules` each box has the sheet's side rules beside it.
void ReportCallSheet::addNoteBoxes(Pass& pass,
                                   const kestrin::RecordList<kestrin::CallSheetNote>& notes,
                                   qreal inset, bool sideRules) const {
    const qreal w = pass.width;
    for (const auto& callSheetNote : notes) {
        const auto note =
            kestrin::getRecordForUUID<kestrin::Note>(*production(), callSheetNote->noteUUID());
        const qreal height = noteHeight(note.get(), trunc(w));
        if (height > pass.space) {
            beginPage(pass);
        }
        addNoteBox(pass, QRectF(pass.x + inset, pass.y, w - 2 * inset, height), note.get(),
                   Qt::AlignHCenter);
        if (sideRules) {
            addVerticalLine(pass, pass.x + 1, pass.y, height + 1);
            addVerticalLine(pass, pass.x + 1 + w, pass.y, height + 1);
        }
        pass.y += height + 1;
        pass.space -= height + 1;
    }
}

void ReportCallSheet::addHeaderAndVersionNotes(Pass& pass) const {
    const qreal s = m_scale;
    const qreal w = pass.width;
    const auto& notes = m_content->frontHeaderNotes();
    addNoteBoxes(pass, notes, 0, false);
    if (!notes.empty()) {
        addRule(pass, trunc(pass.y));
        pass.y += 1;
        pass.space -= 1;
    }
    if (!m_versionNotes.isEmpty()) {
        // Measured in the bold font, drawn in the regular one, a point below the rule over it.
        const qreal height =
            std::ceil(qreal(kestrin::heightInWidth(m_versionNotes, float(w), font(8 * s, true))));
        pass.layout->addText(QRectF(pass.x, pass.y + 1, w, height), m_versionNotes, font(8 * s));
        pass.y += height + 3;
        pass.space -= height + 3;
    }
}

// A detail shows when it has text, its setting is "Y" and it differs from the text last printed for
// it, so neighbouring locations that share parking or directions print them once.
void ReportCallSheet::addLocationInformation(Pass& pass) const {
    kestrin::Production& owner = *production();
    const auto yes = [&](const char* key) {
        return kestrin::settingValueForKey(owner, QLatin1String(key)) == QLatin1String("Y");
    };
    struct Detail {
        const char* label;
        bool shown;
        std::function<QString(const kestrin::Location&)> text;
    };
    const std::vector<Detail> details = {
        {"Description:", yes(kestrin::TRCallSheetLocationIncludeDescription),
         [](const kestrin::Location& place) { return place.description(); }},
        {"Parking:", yes(kestrin::TRCallSheetLocationIncludeParking),
         [](const kestrin::Location& place) {
             QString text = place.parkingInstructions();
             if (!place.parkingAddress().isEmpty()) {
                 text +=
                     (text.isEmpty() ? QString() : QStringLiteral("\n")) + place.parkingAddress();
             }
             return text;
         }},
        {"GPS:", yes(kestrin::TRCallSheetLocationIncludeGPSAddress),
         [](const kestrin::Location& place) { return place.navigationLocation(); }},
        {"Directions:", yes(kestrin::TRCallSheetLocationIncludeDirections),
         [](const kestrin::Location& place) { return place.directions1(); }},
        {"Directions:", yes(kestrin::TRCallSheetLocationIncludeDirections),
         [](const kestrin::Location& place) { return place.directions2(); }},
        {"Directions:", yes(kestrin::TRCallSheetLocationIncludeDirections),
         [](const kestrin::Location& place) { return place.directions3(); }},
        {"Directions:", yes(kestrin::TRCallSheetLocationIncludeDirections),
         [](const kestrin::Location& place) { return place.directions4(); }},
        {"Bus/Subway:", yes(kestrin::TRCallSheetLocationIncludeSubwayBus),
         [](const kestrin::Location& place) { return place.nearestSubwayBusStop(); }},
        {"Transportation:", yes(kestrin::TRCallSheetLocationIncludeTransporation),
         [](const kestrin::Location& place) { return place.transportationInstructions(); }},
    };
    const auto& locations = m_content->locations();
    const bool any = std::any_of(locations.begin(), locations.end(), [&](const auto& place) {
        return std::any_of(details.begin(), details.end(), [&](const Detail& detail) {
            return detail.shown && !detail.text(*place).isEmpty();
        });
    });
    if (!any) {
        return;
    }
    const qreal s = m_scale;
    const qreal w = pass.width;
    const QRectF bar(pass.x, pass.y - 1, w, 9 * s);
    pass.layout->addFillBox(bar, QColor(Qt::lightGray));
    pass.layout->addStrokeBox(bar, 1.0);
    pass.layout->addText(QRectF(pass.x, s == 1.0 ? pass.y : pass.y - 2, w, 9 * s),
                         kestrin::localizedString("ADDITIONAL LOCATION INFORMATION"),
                         font(6 * s, true), Qt::AlignHCenter);
    pass.y += 9 * s;
    pass.space -= 9 * s;
    const qreal top = trunc(pass.y);
    std::vector<QString> printed(details.size());
    const bool names = locations.size() >= 2;
    for (const auto& place : locations) {
        if (16 * s > pass.space) {
            beginPage(pass);
        }
        if (names) {
            pass.layout->addText(QRectF(pass.x + 2, pass.y, w, 8 * s), place->locationName(),
                                 font(6 * s, true));
            pass.y += 8 * s;
            pass.space -= 8 * s;
        }
        for (std::size_t index = 0; index < details.size(); ++index) {
            const Detail& detail = details[index];
            const QString text = detail.text(*place);
            if (!detail.shown || text.isEmpty() || text == printed[index]) {
                continue;
            }
            const qreal height =
                trunc(qreal(kestrin::heightInWidth(text, float(w - 80), font(6 * s))));
            if (height > pass.space) {
                beginPage(pass);
            }
            const bool description = index == 0;
            pass.layout->addText(QRectF(pass.x + 2, pass.y, 80, 8 * s),
                                 kestrin::localizedString(detail.label),
                                 font((description ? 8 : 6) * s, true));
            pass.layout->addText(QRectF(pass.x + 2 + 80, pass.y, w - 80, height), text,
                                 font(6 * s));
            pass.y += height;
            pass.space -= height;
            printed[index] = text;
        }
        addRule(pass, trunc(pass.y));
        pass.y += 1;
        pass.space -= 1;
    }
    const qreal xi = trunc(pass.x);
    addVerticalLine(pass, xi + 1, top, pass.y - top);
    addVerticalLine(pass, xi + 1 + w, top, pass.y - top);
}

// The front footer notes (default notes unboxed, the day's notes boxed), a closing rule, and the
// approvers' signatures 40 points above the bottom of the first page.
void ReportCallSheet::addFrontFooter(Pass& pass) const {
    const qreal s = m_scale;
    const qreal w = pass.width;
    for (const auto& entry : m_content->frontFooterNotes()) {
        if (const auto* callSheetNote = std::get_if<kestrin::CallSheetNotePtr>(&entry)) {
            addNoteBoxes(pass, {*callSheetNote}, 1, true);
            continue;
        }
        const kestrin::Note& note = *std::get<kestrin::NotePtr>(entry);
        const qreal height =
            trunc(qreal(kestrin::heightInWidth(note.note(), float(0.8 * w), font(6 * s))));
        if (height > pass.space) {
            beginPage(pass);
        }
        pass.layout->addText(QRectF(pass.x + 2, pass.y, w - 4, height), note.note(), font(6 * s),
                             Qt::AlignHCenter);
        addVerticalLine(pass, pass.x, pass.y, height + 1);
        addVerticalLine(pass, pass.x + w, pass.y, height + 1);
        pass.y += height;
        pass.space -= height;
    }
    addRule(pass, trunc(pass.y - 1));
    qreal left = 20;
    for (const auto& approval : m_content->approvals()) {
        const auto person = approval->participantUUID().isEmpty()
                                ? nullptr
                                : kestrin::getRecordForUUID<kestrin::Participant>(
                                      *production(), approval->participantUUID());
        if (!person || person->nameForSignature().isEmpty()) {
            continue;
        }
        QFont signature(person->signatureFont());
        signature.setPointSizeF(qreal(std::max<qint64>(1, person->signatureFontSize())));
        const QSizeF size = kestrin::oneLineSize(person->nameForSignature(), signature);
        pass.layout->addText(QRectF(left, paperHeight() - 40, size.width(), size.height()),
                             person->nameForSignature(), signature);
        left = trunc(left + size.width() + 10);
    }
}

void ReportCallSheet::addOnSiteNotes(Pass& pass) const {
    const auto& notes = m_content->onSiteItems();
    if (notes.empty()) {
        return;
    }
    const qreal s = m_scale;
    const qreal w = pass.width;
    const qreal blockTop = trunc(pass.y);
    const QRectF band(pass.x, pass.y, w, 4.5 * s);
    pass.layout->addFillBox(band, QColor(Qt::lightGray));
    pass.layout->addStrokeBox(band, 1.0);
    pass.y += 4.5 * s + 1;
    pass.space -= 4.5 * s + 1;
    for (const auto& callSheetNote : notes) {
        const auto note =
            kestrin::getRecordForUUID<kestrin::Note>(*production(), callSheetNote->noteUUID());
        const auto item = callSheetNote->entityUUID().isEmpty()
                              ? nullptr
                              : kestrin::getRecordForUUID<kestrin::OnSiteItem>(
                                    *production(), callSheetNote->entityUUID());
        const qreal height = noteHeight(note.get(), trunc(w - 80));
        if (height > pass.space) {
            beginPage(pass);
        }
        pass.layout->addText(QRectF(pass.x + 2, pass.y, 80, 8 * s),
                             QStringLiteral("%1:").arg(item ? item->title() : QString()),
                             font(6 * s, true));
        addNoteBox(pass, QRectF(pass.x + 82, pass.y, w - 83, height), note.get(), Qt::AlignLeft,
                   QPointF(2, 0));
        pass.y += height + 1;
        pass.space -= height + 1;
    }
    const qreal xi = trunc(pass.x);
    addVerticalLine(pass, xi + 1, blockTop, pass.y - blockTop);
    addVerticalLine(pass, xi + 1 + w, blockTop, pass.y - blockTop);
    addRule(pass, trunc(pass.y));
    pass.y += 2;
    pass.space -= 2;
}

void ReportCallSheet::addStripColumnHeaders(Pass& pass, qreal boxTop, qreal textTop) const {
    const qreal s = m_scale;
    const qreal w = pass.width;
    const QRectF box(pass.x, boxTop, w, 9 * s);
    pass.layout->addFillBox(box, QColor(Qt::lightGray));
    pass.layout->addStrokeBox(box, 1.0);
    const qreal start = pass.x + 2;
    const struct {
        const char* text;
        qreal offset;
        qreal width;
    } columns[] = {
        {"SCENE #", 0, 36 * s},
        {"INT/EXT/SET/DESCRIPTION", 36 * s, 0.33 * w},
        {"D/N", 36 * s + 0.33 * w, 36 * s},
        {"CAST", 72 * s + 0.33 * w, 72 * s},
        {"PGS", 144 * s + 0.33 * w, 36 * s},
        {"LOCATION", 180 * s + 0.33 * w, 0.3 * w},
    };
    for (const auto& column : columns) {
        const bool left = QLatin1String(column.text) == QLatin1String("INT/EXT/SET/DESCRIPTION");
        pass.layout->addText(QRectF(start + column.offset, textTop, column.width, 9 * s),
                             kestrin::localizedString(column.text), font(6 * s, true),
                             left ? Qt::AlignLeft : Qt::AlignHCenter);
    }
}

void ReportCallSheet::addStrips(Pass& pass,
                                const kestrin::RecordList<kestrin::Strip>& strips) const {
    const qreal s = m_scale;
    const qreal w = pass.width;
    const qreal start = pass.x + 2;
    qreal sectionTop = trunc(pass.y);
    qint64 eighths = 0;
    QString previousLocation;
    const bool withEpisodes =
        production()->productionType() == kestrin::kSeriesProductionType &&
        kestrin::settingValueForKey(*production(), kestrin::TRIncludeEpisodeNumberInSeries) ==
            QLatin1String("Y");
    const auto closeFrame = [&] {
        const qreal h = trunc(leftMargin() * s);
        addVerticalLine(pass, h + 1, sectionTop, pass.y - sectionTop);
        addVerticalLine(pass, h + 1 + w, sectionTop, pass.y - sectionTop);
    };
    addStripColumnHeaders(pass, pass.y - 1, s == 1.0 ? pass.y : pass.y - 2);
    pass.y += 9 * s + 2;
    pass.space -= 9 * s + 2;

    for (std::size_t index = 0; index < strips.size(); ++index) {
        const kestrin::Strip& strip = *strips[index];
        const bool last = index + 1 == strips.size();
        if (pass.space < 16 * s || (last && pass.space < 32 * s)) {
            closeFrame();
            addRule(pass, trunc(pass.y - 1));
            beginPage(pass);
            addOtherPagesHeader(pass);
            pass.y += 24 * s + 4;
            pass.space -= 24 * s + 4;
            sectionTop = trunc(pass.y - 2);
            addStripColumnHeaders(pass, pass.y - 3, s == 1.0 ? pass.y - 2 : pass.y - 4);
            pass.y += 9 * s + 2;
            pass.space -= 9 * s + 2;
        }
        // The location's name over its address; answers the height the two take (0 for none).
        const auto location = [&](qreal left, qreal top, qreal nameSize) -> qreal {
            if (strip.locationUUID().isEmpty() || strip.locationUUID() == previousLocation) {
                if (!strip.locationUUID().isEmpty()) {
                    previousLocation = strip.locationUUID();
                }
                return 0;
            }
            previousLocation = strip.locationUUID();
            const auto place =
                kestrin::getRecordForUUID<kestrin::Location>(*production(), strip.locationUUID());
            if (!place) {
                return 0;
            }
            const QFont nameFont = font(nameSize);
            const qreal nameHeight = lineHeight(nameFont);
            pass.layout->addText(QRectF(left, top, 0.3 * w, nameHeight), place->locationName(),
                                 nameFont, Qt::AlignHCenter);
            const QString address = kestrin::oneLineAddressOnly(*place);
            const QFont addressFont = fitted(address, 7 * s, 0.3 * w, false);
            pass.layout->addText(QRectF(left, top + nameHeight, 0.3 * w, lineHeight(addressFont)),
                                 address, addressFont, Qt::AlignHCenter);
            return nameHeight + lineHeight(addressFont);
        };
        const auto heightOf = [](const QString& text, qreal width, const QFont& textFont) {
            return text.trimmed().isEmpty()
                       ? 0.0
                       : trunc(qreal(kestrin::heightInWidth(text, float(width), textFont)));
        };
        const qreal top = pass.y - 2;
        if (strip.stripType() == kestrin::kSceneStrip) {
            kestrin::RetainedRecords<kestrin::StripScene> scenes(*production());
            kestrin::retainStripScenesForStripUUID(*production(), scenes.list(), strip.stripUUID());
            const auto scene = scenes.empty() ? nullptr
                                              : kestrin::getRecordForUUID<kestrin::Scene>(
                                                    *production(), scenes.front()->sceneUUID());
            QString sceneText = strip.title();
            if (withEpisodes && scene) {
                sceneText = QStringLiteral("%1 (%2)").arg(
                    sceneText, kestrin::episodeNumberForSceneUUID(*production(), scene->key()));
            }
            const QString cast =
                kestrin::characterNumbersInStripUUID(*production(), strip.stripUUID());
            const QFont text = font(7 * s);
            const qreal line = lineHeight(text);
            const qreal descriptionHeight =
                heightOf(strip.description(), w - 36 * s - 0.3 * w, text);
            const qreal castHeight = heightOf(cast, 72 * s, text);
            const qreal sceneHeight = heightOf(sceneText, 36 * s, text);
            const qreal h1 = std::max(line, sceneHeight);
            const qreal h2 = std::max(h1, castHeight);
            const QString heading =
                scene ? kestrin::sceneHeadingShort(*scene) : strip.description();
            pass.layout->addText(QRectF(start, top, 36 * s, h1), sceneText, text);
            pass.layout->addText(QRectF(start + 36 * s, top, 0.33 * w, 8 * s), heading,
                                 fitted(heading, 7 * s, 0.33 * w, true));
            pass.layout->addText(QRectF(start + 36 * s + 0.33 * w, top, 36 * s, 8 * s),
                                 strip.continuityDay(), text, Qt::AlignHCenter);
            pass.layout->addText(QRectF(start + 72 * s + 0.33 * w, top, 72 * s, castHeight), cast,
                                 text);
            pass.layout->addText(QRectF(start + 144 * s + 0.33 * w, top, 36 * s, 8 * s),
                                 kestrin::stringWithPages(strip.stripEighths()), text,
                                 Qt::AlignHCenter);
            const qreal placeHeight = location(start + 180 * s + 0.33 * w, top, 7 * s);
            pass.layout->addText(
                QRectF(start + 36 * s, top + h2, w - 36 * s - 0.3 * w, descriptionHeight),
                strip.description(), text);
            eighths += strip.stripEighths();
            const qreal step = std::max(h2 + descriptionHeight + 8 * s, placeHeight);
            pass.y += step;
            pass.space -= step;
        } else if (strip.stripType() == kestrin::kBannerStrip) {
            const QRectF box(pass.x, top, w, 8 * s + 2);
            pass.layout->addFillBox(box, rgba(strip.stripColorRed(), strip.stripColorGreen(),
                                              strip.stripColorBlue(), strip.stripColorAlpha()));
            pass.layout->addStrokeBox(box, 1.0,
                                      rgba(strip.borderColorRed(), strip.borderColorGreen(),
                                           strip.borderColorBlue(), strip.borderColorAlpha()));
            QFont bannerFont = fitted(strip.title(), 7 * s, w, true);
            bannerFont.setBold(true);
            pass.layout->addText(box, strip.title(), bannerFont, Qt::AlignHCenter,
                                 rgba(strip.textColorRed(), strip.textColorGreen(),
                                      strip.textColorBlue(), strip.textColorAlpha()));
            pass.y += 8 * s + 2;
            pass.space -= 8 * s + 2;
        } else if (strip.stripType() == kestrin::kNonSceneStrip) {
            pass.layout->addText(QRectF(start + 36 * s, top, 0.5 * w, 8 * s), strip.title(),
                                 fitted(strip.title(), 7 * s, 0.5 * w, true));
            if (!strip.scheduledTime().isEmpty()) {
                pass.layout->addText(QRectF(start + 36 * s + 0.5 * w, top, 40 * s, 8 * s),
                                     kestrin::localizedTimeFromDate(strip.scheduledTime()),
                                     font(7 * s), Qt::AlignHCenter);
            }
            const qreal placeHeight = location(start + 72 * s + 0.5 * w, top, 8 * s);
            const qreal line = lineHeight(font(7 * s, true));
            const qreal descriptionHeight =
                heightOf(strip.description(), 0.5 * w + 30 * s, font(7 * s));
            pass.layout->addText(
                QRectF(start + 2 + 36 * s, top + line, 0.5 * w + 30 * s, descriptionHeight),
                strip.description(), font(6 * s));
            const qreal step = std::max(line + 8 * s + descriptionHeight, placeHeight);
            pass.y += step;
            pass.space -= step;
        }
    }
    if (pass.space < 8 * s) {
        beginPage(pass);
    }
    const qreal top = pass.y - 2;
    pass.layout->addText(QRectF(pass.x + 72 * s + 0.33 * w, top, 72 * s, 8 * s + 2),
                         kestrin::localizedString("Total Pages:"), font(7 * s, true));
    pass.layout->addText(QRectF(pass.x + 144 * s + 0.33 * w, top, 36 * s, 8 * s + 2),
                         kestrin::stringWithPages(eighths), font(7 * s, true), Qt::AlignHCenter);
    pass.y += 8 * s + 1;
    pass.space -= 8 * s + 1;
    closeFrame();
}

qreal ReportCallSheet::noteHeight(const kestrin::Note* note, qreal width) const {
    if (note == nullptr || note->note().isEmpty()) {
        return 2;
    }
    return trunc(
        qreal(kestrin::heightInWidth(note->note(), float(width), noteFont(note, m_scale))) + 2);
}

void ReportCallSheet::addNoteBox(Pass& pass, const QRectF& box, const kestrin::Note* note,
                                 Qt::Alignment alignment, const QPointF& offset) const {
    if (note == nullptr) {
        return;
    }
    pass.layout->addFillBox(box, brannock::colorFromColorString(note->backgroundColor()));
    pass.layout->addStrokeBox(box, 1.0, brannock::colorFromColorString(note->borderColor()));
    const QColor text = note->textColor().isEmpty()
                            ? QColor(Qt::black)
                            : brannock::colorFromColorString(note->textColor());
    pass.layout->addText(box.translated(offset), note->note(), noteFont(note, m_scale), alignment,
                         text);
}

void ReportCallSheet::addCast(Pass& pass) const {
    const qreal s = m_scale;
    const qreal w = pass.width;
    kestrin::Production& owner = *production();
    const auto& notes = m_content->castNotes();
    if (!notes.empty()) {
        const qreal blockTop = trunc(pass.y);
        pass.layout->addLine(QPointF(leftMargin() * s, pass.y),
                             QPointF(paperWidth() * s - rightMargin() * s, pass.y), 1.0);
        addNoteBoxes(pass, notes, 1, false);
        const qreal xi = trunc(pass.x);
        addVerticalLine(pass, xi + 1, blockTop, pass.y - blockTop);
        addVerticalLine(pass, xi + 1 + w, blockTop, pass.y - blockTop);
        pass.y += 1;
        pass.space -= 1;
    }
    if (pass.space < 18 * s + 2) {
        beginPage(pass);
    }
    const bool costume =
        kestrin::settingValueForKey(owner, kestrin::TRCallSheetUseCostumeTimeForActors) ==
        QLatin1String("Y");
    const bool travel = kestrin::settingValueForKey(owner, kestrin::TRCallSheetUseTravelToSet) ==
                        QLatin1String("Y");
    const QRectF band(pass.x, pass.y - 1, w, 9 * s);
    pass.layout->addFillBox(band, QColor(Qt::lightGray));
    pass.layout->addStrokeBox(band, 1.0);
    const qreal top = s == 1.0 ? pass.y : pass.y - 2;
    const auto head = [&](const char* text, qreal left, qreal width) {
        pass.layout->addText(QRectF(pass.x + left, top, width, 9 * s),
                             kestrin::localizedString(text), font(6 * s, true), Qt::AlignHCenter);
    };
    head("CAST", 0, 112 * s);
    head("STAT", 114 * s, 20 * s);
    head("PART OF", 134 * s, 86 * s);
    const char* times[] = {"R/P/L", "AT", "AR", "REH", "HMU"};
    qreal left = 217 * s;
    for (const char* text : times) {
        head(text, left, 24 * s);
        left += 24 * s;
    }
    left -= 24 * s;
    for (const auto& [shown, text] :
         {std::pair{costume, "COS"}, std::pair{travel, "TO SET"}, std::pair{true, "READY"}}) {
        if (shown) {
            left += 24 * s;
            head(text, left, 24 * s);
        }
    }
    head("NOTES", left + 24 * s + 2, 60 * s);
    pass.y += 9 * s;
    pass.space -= 9 * s;

    const auto& cast = m_content->cast();
    for (std::size_t index = 0; index < cast.size(); ++index) {
        if (8 * s > pass.space) {
            beginPage(pass);
        }
        addCastRow(pass, cast[index], index + 1 == cast.size());
        pass.y += 8 * s + 1;
        pass.space -= 8 * s + 1;
    }
    const qreal castEnd = trunc(pass.y);
    if (16 * s > pass.space) {
        beginPage(pass);
    }
    addBackground(pass, castEnd);
}

// The stand-ins, photo doubles and background fill the left half and the special requirements
// the right half, each breaking onto the next page on its own. Every entry checks its room, and
// the first entry of a fresh page is always drawn, so nothing can loop.
void ReportCallSheet::addBackground(Pass& pass, qreal sectionTop) const {
    const qreal s = m_scale;
    const qreal w = pass.width;
    const qreal half = w / 2.0;
    const qreal x = pass.x;
    kestrin::Production& owner = *production();
    const QString& dayUUID = m_content->day().stripBoardDayUUID();
    const QRectF band(x, pass.y - 1, w, 9 * s);
    pass.layout->addFillBox(band, QColor(Qt::lightGray));
    pass.layout->addStrokeBox(band, 1.0);
    const qreal top = s == 1.0 ? pass.y : pass.y - 2;
    const QFont heading = font(6 * s, true);
    pass.layout->addText(QRectF(x + 4, top, half, 9 * s),
                         kestrin::localizedString("STAND INS / PHOTO DOUBLES / BACKGROUND"),
                         heading);
    pass.layout->addText(QRectF(x + half - 40 * s, top, 40 * s, 9 * s),
                         kestrin::localizedString("RDY"), heading, Qt::AlignHCenter);
    pass.layout->addText(QRectF(x + half - 80 * s, top, 40 * s, 9 * s),
                         kestrin::localizedString("RPT"), heading, Qt::AlignHCenter);
    pass.layout->addText(QRectF(x + half - 120 * s, top, 40 * s, 9 * s),
                         kestrin::localizedString("LV"), heading, Qt::AlignHCenter);
    pass.layout->addText(QRectF(x + half, top, printableWidth() * s * 0.5, 9 * s),
                         kestrin::localizedString("SPECIAL REQUIREMENTS"), heading,
                         Qt::AlignHCenter);
    pass.y += 9 * s;
    pass.space -= 9 * s;

    const auto& left = m_content->background();
    const auto& right = m_content->requirements();
    std::size_t leftIndex = 0;
    std::size_t rightIndex = 0;
    qreal l = trunc(pass.y);
    qreal leftSpace = trunc(pass.space);
    qreal r = l;
    qreal rightSpace = leftSpace;
    QString previousScenes;
    qint64 extrasCast = 0;
    qint64 sagCast = 0;
    const QFont text = font(6 * s);
    const auto readyLess = [](const QString& ready, qint64 minutes) {
        const std::optional<int> seconds = CompressedTime::secondsOfDay(ready);
        if (!seconds) {
            return QString();
        }
        const qint64 wrapped = ((*seconds - minutes * 60) % CompressedTime::kSecondsPerDay +
                                CompressedTime::kSecondsPerDay) %
                               CompressedTime::kSecondsPerDay;
        return kestrin::localizedTimeFromDate(QTime::fromMSecsSinceStartOfDay(int(wrapped * 1000))
                                                  .toString(QStringLiteral("HH:mm:ss")));
    };
    while (leftIndex < left.size() || rightIndex < right.size()) {
        bool leftFresh = true;
        while (leftIndex < left.size()) {
            const auto& entry = left[leftIndex];
            qreal height = 8 * s;
            const kestrin::Note* note = nullptr;
            kestrin::NotePtr held;
            if (const auto* callSheetNote = std::get_if<kestrin::CallSheetNotePtr>(&entry)) {
                held =
                    kestrin::getRecordForUUID<kestrin::Note>(owner, (*callSheetNote)->noteUUID());
            } else if (const auto* rowNote = std::get_if<kestrin::NotePtr>(&entry)) {
                held = *rowNote;
            }
            note = held.get();
            if (std::holds_alternative<kestrin::CallSheetNotePtr>(entry) ||
                std::holds_alternative<kestrin::NotePtr>(entry)) {
                height = noteHeight(note, trunc(w / 3)) + 1;
            }
            if (height > leftSpace && !leftFresh) {
                break;
            }
            leftFresh = false;
            if (std::holds_alternative<kestrin::CallSheetNotePtr>(entry)) {
                addNoteBox(pass, QRectF(x + 1, l, half - 3, height - 1), note, Qt::AlignLeft,
                           QPointF(1, 1));
            } else if (std::holds_alternative<kestrin::NotePtr>(entry)) {
                addNoteBox(pass, QRectF(x + 1, l + 1, half - 3, height - 1), note, Qt::AlignLeft,
                           QPointF(2, 0));
            } else if (const auto* title = std::get_if<QString>(&entry)) {
                pass.layout->addText(QRectF(x + 2, l + 1, half - 2, 8 * s),
                                     kestrin::localizedString(title->toLatin1().constData()),
                                     font(6 * s, true));
            } else {
                // Under their headings, clear of the rule between the halves.
                const qreal ready = x + half - 40 * s;
                const auto times = [&](const QString& rowText, const QString& readyText,
                                       const QString& reportText, const QString& leaveText) {
                    pass.layout->addText(QRectF(x + 2, l, 200 * s, 8 * s), rowText, text);
                    pass.layout->addText(QRectF(ready, l, 40 * s, 8 * s), readyText, text,
                                         Qt::AlignHCenter);
                    pass.layout->addText(QRectF(ready - 40 * s, l, 40 * s, 8 * s), reportText, text,
                                         Qt::AlignHCenter);
                    pass.layout->addText(QRectF(ready - 80 * s, l, 40 * s, 8 * s), leaveText, text,
                                         Qt::AlignHCenter);
                };
                if (const auto* group = std::get_if<CallSheetContent::GroupedTimes>(&entry)) {
                    const QString readyText = kestrin::localizedTimeFromDate(group->readyTime);
                    times(group->numbers, readyText != group->reportTime ? readyText : QString(),
                          group->reportTime,
                          group->leaveTime != group->reportTime ? group->leaveTime : QString());
                } else if (const auto* time = std::get_if<kestrin::ScheduledExtraTimePtr>(&entry)) {
                    const kestrin::ScheduledExtraTime& row = **time;
                    times(QStringLiteral("%1 - %2").arg(row.quantity()).arg(row.notes()),
                          kestrin::localizedTimeFromDate(row.readyTime()),
                          row.reportPickupMinutes() > 0
                              ? readyLess(row.readyTime(), row.reportPickupMinutes())
                              : QString(),
                          row.leaveMinutes() > 0
                              ? readyLess(row.readyTime(),
                                          row.reportPickupMinutes() + row.leaveMinutes())
                              : QString());
                } else if (const auto* extra = std::get_if<kestrin::ScheduledExtraPtr>(&entry)) {
                    const auto type = kestrin::getRecordForUUID<kestrin::ExtraType>(
                        owner, (*extra)->extraTypeUUID());
                    kestrin::RetainedRecords<kestrin::Strip> strips(owner);
                    kestrin::retainStripsForStripBoardDayUUIDForExtraTypeUUID(
                        owner, strips.list(), dayUUID, (*extra)->extraTypeUUID());
                    QStringList scenes;
                    for (const auto& dayStrip : m_content->strips()) {
                        if (kestrin::listContainsUUID(strips.list(), dayStrip->stripUUID())) {
                            scenes << dayStrip->title();
                        }
                    }
                    qint64 required = 0;
                    for (const auto& strip : strips) {
                        kestrin::RetainedRecords<kestrin::StripExtra> needs(owner);
                        kestrin::retainStripExtrasForStripUUIDForExtraTypeUUID(
                            owner, needs.list(), strip->stripUUID(), (*extra)->extraTypeUUID());
                        if (!needs.empty()) {
                            required = std::max(required, needs.front()->quantityRequired());
                        }
                    }
                    const qint64 cast = kestrin::totalActorsCastForScheduledExtraUUID(
                        owner, (*extra)->scheduledExtraUUID());
                    const qint64 sag = kestrin::totalSAGActorsCastForScheduledExtraUUID(
                        owner, (*extra)->scheduledExtraUUID());
                    extrasCast += cast;
                    sagCast += sag;
                    const QString scenesText = scenes.join(QLatin1Char(','));
                    if (scenesText != previousScenes) {
                        pass.layout->addText(QRectF(x + 2, l, 50 * s, 8 * s), scenesText, text);
                    }
                    pass.layout->addText(
                        QRectF(x + 2 + 50 * s, l, 50 * s, 8 * s),
                        sag >= 1 ? QStringLiteral("%1-%2(%3)").arg(required).arg(cast).arg(sag)
                                 : QStringLiteral("%1-%2").arg(required).arg(cast),
                        text, Qt::AlignHCenter);
                    QString typeTitle = type ? type->title() : QString();
                    const QString sharing =
                        kestrin::sharingExtraTypeUUIDWithExtraTypesInStripBoardDayUUID(
                            owner, (*extra)->extraTypeUUID(), dayUUID);
                    if (!sharing.isEmpty()) {
                        typeTitle = QStringLiteral("%1 %2").arg(typeTitle, sharing);
                    }
                    pass.layout->addText(QRectF(x + 2 + 100 * s, l, 0.187 * w, 8 * s), typeTitle,
                                         text);
                    previousScenes = scenesText;
                }
            }
            l += height;
            leftSpace -= height;
            ++leftIndex;
        }
        const std::size_t rightPageStart = rightIndex;
        bool rightFresh = true;
        while (rightIndex < right.size()) {
            const auto& entry = right[rightIndex];
            if (const auto* department = std::get_if<kestrin::ScheduledDepartmentPtr>(&entry)) {
                if (16 * s > rightSpace && !rightFresh) {
                    break;
                }
                if (rightIndex > rightPageStart) {
                    pass.layout->addLine(QPointF(x + half, r),
                                         QPointF(paperWidth() - rightMargin() * s, r), 1.0);
                }
                const auto record = kestrin::getRecordForUUID<kestrin::Department>(
                    owner, (*department)->departmentUUID());
                pass.layout->addText(QRectF(x + half + 2, r, 100 * s, 8 * s),
                                     record ? record->title() : QString(), font(6 * s, true));
                r += 8 * s;
                rightSpace -= 8 * s;
            } else {
                const auto& line = std::get<CallSheetContent::StripElements>(entry);
                const qreal height =
                    trunc(qreal(kestrin::heightInWidth(line.elements, float(half - 50 * s), text)));
                pass.layout->addText(QRectF(x + half + 2, r, 50 * s, 8 * s), line.strip->title(),
                                     fitted(line.strip->title(), 6 * s, trunc(50 * s), false));
                pass.layout->addText(QRectF(x + half + 2 + 50 * s, r, half - 50 * s, height),
                                     line.elements, text);
                r += height;
                rightSpace -= height;
            }
            rightFresh = false;
            ++rightIndex;
        }
        if (leftIndex >= left.size() && rightIndex >= right.size()) {
            break;
        }
        const qreal lower = std::max(l, r);
        // Between the halves, where the totals' rule stands too (the margins may differ).
        addVerticalLine(pass, x + half, pass.y, lower - pass.y);
        beginPage(pass);
        l = r = trunc(pass.y);
        leftSpace = rightSpace = trunc(pass.space);
    }
    const QString totals = QStringLiteral("Extras: %1   SAG: (%2)   NS: %3")
                               .arg(extrasCast)
                               .arg(sagCast)
                               .arg(extrasCast - sagCast);
    if (l >= r) {
        const qreal line = trunc(l);
        const qreal lineTop = s == 1.0 ? line + 9 * s : line + 9 * s - 2;
        pass.layout->addText(QRectF(x + 2, lineTop, half, 9 * s),
                             kestrin::localizedString("TOTALS:"), heading);
        pass.layout->addText(QRectF(x + 2 + 86 * s, lineTop, half, 9 * s), totals, heading);
        addVerticalLine(pass, x + half, pass.y, line + 18 * s + 1 - pass.y);
        pass.y = trunc(line + 18 * s);
        pass.space = trunc(leftSpace - 18 * s);
    } else {
        pass.layout->addText(QRectF(x, r - 9 * s, half, 9 * s), kestrin::localizedString("TOTALS:"),
                             heading);
        pass.layout->addText(QRectF(x + 86 * s, r - 9 * s, half, 9 * s), totals, heading);
        addVerticalLine(pass, x + half, pass.y, r + 1 - pass.y);
        pass.y = r;
        pass.space = rightSpace;
    }
    // The section's side rules start where the cast table ended, on this page or the one before.
    const qreal from = std::max(sectionTop, paperHeight() * qreal(pass.page));
    addVerticalLine(pass, x + 1, from, pass.y - from);
    addVerticalLine(pass, x + 1 + w, from, pass.y - from);
}

void ReportCallSheet::addCastRow(Pass& pass, const CallSheetContent::CastEntry& entry,
                                 bool last) const {
    const qreal s = m_scale;
    const qreal w = pass.width;
    const qreal x = pass.x;
    const qreal y = pass.y;
    const qreal top = s == 1.0 ? y : y - 2;
    kestrin::Production& owner = *production();
    const QString& dayUUID = m_content->day().stripBoardDayUUID();
    const QFont text = font(6 * s);
    addVerticalLine(pass, x + 1, y, 8 * s);
    addVerticalLine(pass, x + 1 + w, y, 8 * s);
    addVerticalLine(pass, x + 20, y, 8 * s);
    if (const auto* character = std::get_if<kestrin::CharacterPtr>(&entry)) {
        pass.layout->addText(QRectF(x + 2, top, 92 * s, 8 * s), (*character)->characterNumber(),
                             text);
        pass.layout->addText(QRectF(x + 22, top, w / 2, 8 * s),
                             QStringLiteral("%1 (not cast)").arg((*character)->characterName()),
                             text);
    } else {
        const kestrin::ScheduledActor& call = *std::get<kestrin::ScheduledActorPtr>(entry);
        const auto actor = call.actorUUID().isEmpty()
                               ? nullptr
                               : kestrin::getRecordForUUID<kestrin::Actor>(owner, call.actorUUID());
        const QString numbers = m_castTexts->numbers(call.actorUUID());
        qreal c = x + 2;
        if (numbers.isEmpty()) {
            pass.layout->addText(QRectF(c, top, 92 * s, 8 * s), QStringLiteral("?"), text);
        } else {
            QFont numberFont = fitted(numbers, 6, 20, false);
            numberFont.setPointSizeF(numberFont.pointSizeF() * s);
            pass.layout->addText(QRectF(c, top, 92 * s, 8 * s), numbers, numberFont);
        }
        c += 20;
        QString name;
        switch (actor ? actor->callSheetNameType() : 0) {
            case 1:
                name = kestrin::fullName(*actor);
                break;
            case 2: {
                kestrin::RetainedRecords<kestrin::Character> characters(owner);
                kestrin::retainCharactersForActorUUID(owner, characters.list(), call.actorUUID());
                name = characters.empty() ? QStringLiteral("Not Cast")
                                          : characters.front()->characterName();
                break;
            }
            case 3:
                name = actor->callSheetAlias();
                break;
            default:
                break;
        }
        pass.layout->addText(QRectF(c, top, 92 * s, 8 * s), name, text);
        c += 92 * s;
        addVerticalLine(pass, c, y, 8 * s);
        pass.layout->addText(QRectF(c, top, 20 * s, 8 * s),
                             kestrin::dayOutOfDaysStatusForActorUUIDForStripBoardDayUUID(
                                 owner, call.actorUUID(), dayUUID),
                             text, Qt::AlignHCenter);
        c += 20 * s;
        addVerticalLine(pass, c, y, 8 * s);
        const QString parts = m_castTexts->names(call.actorUUID());
        pass.layout->addText(QRectF(c, top, 86 * s, 8 * s), parts,
                             fitted(parts, 6 * s, trunc(86 * s), false));
        c += 86 * s;
        const auto pickup = call.reportPickupLeaveUUID().isEmpty()
                                ? nullptr
                                : kestrin::getRecordForUUID<kestrin::ReportPickup>(
                                      owner, call.reportPickupLeaveUUID());
        addVerticalLine(pass, c, y, 8 * s);
        pass.layout->addText(QRectF(c - 1, top, 19 * s, 8 * s),
                             pickup ? pickup->title() : QString(), text, Qt::AlignHCenter);
        c += 20 * s + 1;
        const std::optional<int> rehearsal = CompressedTime::secondsOfDay(call.rehearsalTime());
        const auto time = [&](const QString& value, bool redWhenEarly) {
            addVerticalLine(pass, c, y, 8 * s);
            const std::optional<int> seconds = CompressedTime::secondsOfDay(value);
            const bool red = redWhenEarly && rehearsal && seconds && *seconds < *rehearsal;
            pass.layout->addText(QRectF(c - 1, top, 23 * s, 8 * s),
                                 CompressedTime::fromTimeText(value), text, Qt::AlignHCenter,
                                 red ? QColor(Qt::red) : QColor(Qt::black));
            c += 24 * s + 1;
        };
        time(call.reportPickupLeaveTime(), false);
        time(call.arrivalTime(), false);
        time(call.rehearsalTime(), false);
        time(call.hairMakeupTime(), true);
        if (kestrin::settingValueForKey(owner, kestrin::TRCallSheetUseCostumeTimeForActors) ==
            QLatin1String("Y")) {
            time(call.costumeTime(), true);
        }
        if (kestrin::settingValueForKey(owner, kestrin::TRCallSheetUseTravelToSet) ==
            QLatin1String("Y")) {
            time(call.travelToSetTime(), false);
        }
        time(call.readyTime(), false);
        addVerticalLine(pass, c, y, 8 * s);
        const qreal notesWidth = x + w - c;
        pass.layout->addText(QRectF(c, top, notesWidth, 8 * s), call.notes(),
                             fitted(call.notes(), 6 * s, trunc(notesWidth), false));
    }
    if (!last) {
        pass.layout->addLine(QPointF(x, y + 8 * s),
                             QPointF(paperWidth() - rightMargin() * s, y + 8 * s), 1.0);
    }
}

void ReportCallSheet::continuedPageBreak(Pass& pass) const {
    beginPage(pass);
    addOtherPagesHeader(pass);
    pass.y += 26;
    pass.space -= 26;
}

// The projected crew call of the first advance day is the one this day's call sheet announces;
// later days show their own crew call.
void ReportCallSheet::addAdvanceSchedule(Pass& pass) const {
    if (pass.space < 40) {
        continuedPageBreak(pass);
    }
    const qreal w = pass.width;
    const QRectF band(pass.x, pass.y, w, 8);
    pass.layout->addFillBox(band, QColor(Qt::lightGray));
    pass.layout->addStrokeBox(band, 1.0);
    pass.layout->addText(QRectF(pass.x, pass.y, w, 9), kestrin::localizedString("ADVANCE SCHEDULE"),
                         font(6, true), Qt::AlignHCenter);
    pass.y += 9;
    pass.space -= 9;

    kestrin::Production& owner = *production();
    const QString setting = kestrin::settingValueForKey(owner, kestrin::TRNumberOfAdvanceDays);
    qint64 count = 0;
    for (const QChar character : setting.trimmed()) {
        if (!character.isDigit() || count > 1000) {
            break;
        }
        count = count * 10 + character.digitValue();
    }
    const kestrin::StripBoard* board = m_content->board();
    const auto phase = board ? kestrin::getCalendarPhaseForCalendarUUIDForPhaseUUID(
                                   owner, board->calendarUUID(), board->phaseUUID())
                             : nullptr;
    const bool dated = phase && !phase->startDate().isEmpty();
    kestrin::StripBoardDayPtr previous = kestrin::getRecordForUUID<kestrin::StripBoardDay>(
        owner, m_content->day().stripBoardDayUUID());
    for (qint64 index = 0; index < count && previous; ++index) {
        const auto next = kestrin::nextStripBoardDayWithStripsAfterStripBoardDay(owner, *previous);
        if (!next) {
            break;
        }
        if (dated) {
            if (pass.space < 40) {
                continuedPageBreak(pass);
            }
            pass.layout->addText(QRectF(pass.x + 2, pass.y, 200, 12),
                                 kestrin::localizedShortDateStringWithWeekdayForDays(
                                     next->phaseDayNumber(), phase->startDate()),
                                 font(8, true));
            const QString projected =
                index == 0 ? m_content->day().nextDayCrewCallTime() : next->crewCallTime();
            if (!projected.isEmpty()) {
                pass.layout->addText(QRectF(paperWidth() - rightMargin() - 200, pass.y, 190, 12),
                                     QStringLiteral("Projected Crew Call %1")
                                         .arg(kestrin::localizedTimeFromDate(projected)),
                                     font(8, true), Qt::AlignRight);
            }
            addVerticalLine(pass, pass.x + 1, pass.y, 14);
            addVerticalLine(pass, pass.x + 1 + w, pass.y, 14);
        }
        pass.y += 14;
        pass.space -= 14;
        kestrin::RetainedRecords<kestrin::StripBoardDayStrip> placements(owner);
        kestrin::retainStripBoardDayStripsForStripBoardDayUUID(owner, placements.list(),
                                                               next->stripBoardDayUUID());
        kestrin::sortStripBoardDayStripListBySortOrder(placements.list());
        kestrin::RecordList<kestrin::Strip> strips;
        for (const auto& placement : placements) {
            if (const auto strip =
                    kestrin::getRecordForUUID<kestrin::Strip>(owner, placement->stripUUID())) {
                strips.push_back(strip);
            }
        }
        addStrips(pass, strips);
        addRule(pass, trunc(pass.y - 2));
        previous = next;
    }
}

void ReportCallSheet::addCoverSets(Pass& pass) const {
    if (m_content->coverStrips().empty()) {
        return;
    }
    const qreal s = m_scale;
    if (36 * s + 8 > pass.space) {
        beginPage(pass);
    }
    const QRectF band(pass.x, pass.y, pass.width, 9 * s);
    pass.layout->addFillBox(band, QColor(Qt::lightGray));
    pass.layout->addStrokeBox(band, 1.0);
    pass.layout->addText(band, kestrin::localizedString("COVER SETS"), font(6 * s, true),
                         Qt::AlignHCenter);
    pass.y += 9 * s;
    pass.space -= 9 * s;
    addStrips(pass, m_content->coverStrips());
    addRule(pass, trunc(pass.y));
}

void ReportCallSheet::addHeadingBar(Pass& pass, const QString& text) const {
    const QRectF bar(leftMargin(), pass.y, printableWidth(), 9);
    pass.layout->addFillBox(bar, QColor(Qt::lightGray));
    pass.layout->addStrokeBox(bar, 1.0);
    pass.layout->addText(bar, text, font(6, true), Qt::AlignHCenter);
    pass.y += 9;
    pass.space -= 9;
}

qreal ReportCallSheet::transportationHeight() const {
    const auto& rows = m_content->transportation();
    const auto& notes = m_content->transportationNotes();
    qreal height = rows.empty() && notes.empty() ? 0 : 9;
    const qreal rest = m_content->board() ? printableWidth() - 24 : printableWidth() - 24;
    for (const auto& row : rows) {
        height += std::max(
            {9.0, trunc(qreal(kestrin::heightInWidth(row->notes(), float(0.3 * rest), font(6)))),
             trunc(qreal(kestrin::heightInWidth(row->description(), float(0.5 * rest), font(6))))});
    }
    if (!notes.empty()) {
        height += 1;
        for (const auto& note : notes) {
            const auto record =
                kestrin::getRecordForUUID<kestrin::Note>(*production(), note->noteUUID());
            height += noteHeight(record.get(), trunc(printableWidth())) + 1;
        }
    }
    return trunc(height);
}

qreal ReportCallSheet::hospitalHeight() const {
    qreal height = 0;
    QString previous;
    for (const auto& location : m_content->locations()) {
        const QString& name = location->nearestHospitalName();
        if (name.isEmpty() || name == previous) {
            previous = name.isEmpty() ? previous : name;
            continue;
        }
        if (height > 0) {
            height += 9;
        }
        QString text = name;
        if (!location->nearestHospital().isEmpty()) {
            text += QLatin1Char('\n') + location->nearestHospital();
        }
        height = trunc(height + qreal(kestrin::heightInWidth(text, float(0.2 * printableWidth()),
                                                             font(8 * m_scale))));
        previous = name;
    }
    return height + 18;
}

qreal ReportCallSheet::backFooterNotesHeight() const {
    qreal height = 0;
    for (const auto& note : m_content->backFooterNotes()) {
        const auto record =
            kestrin::getRecordForUUID<kestrin::Note>(*production(), note->noteUUID());
        height = trunc(height + noteHeight(record.get(), trunc(0.8 * printableWidth())));
    }
    return height;
}

// The back page and the legend page begin under the header of later pages.
void ReportCallSheet::beginHeadedPage(Pass& pass) const {
    beginPage(pass);
    pass.y -= 2;
    addOtherPagesHeader(pass);
    pass.y += 2 * 12 * m_scale + 2;
    pass.space -= 2 * 12 * m_scale + 2;
}

void ReportCallSheet::addBackPage(Pass& pass) const {
    beginHeadedPage(pass);
    addRule(pass, trunc(pass.y));
    pass.y += 2;
    pass.space -= 2;
    const auto& notes = m_content->backHeaderNotes();
    addNoteBoxes(pass, notes, 1, true);
    if (!notes.empty()) {
        addRule(pass, trunc(pass.y - 1));
        pass.y += 2;
        pass.space -= 2;
    }
    addCrew(pass);
    addEquipmentNotes(pass);
    addTransportation(pass);
    addHospitalAndFooterNotes(pass);
    addColorLegend(pass);
}

qint64 ReportCallSheet::addCrew(Pass& pass) const {
    kestrin::Production& owner = *production();
    const kestrin::StripBoardDay& day = m_content->day();
    const auto& crew = m_content->crew();
    const qreal column = printableWidth() / 3.0;
    const auto columnLeft = [&](int index) { return leftMargin() + index * column; };
    const qint64 secondColumn = day.secondTimeColumn();
    const QFont text = font(6);
    const bool walkie = kestrin::settingValueForKey(owner, kestrin::TRIncludeWalkieOnCallSheet) ==
                        QLatin1String("Y");
    const CallTimeRules rules(owner, day);

    // The columns stop early enough for the transportation and hospital blocks to fit below.
    qreal rowsHeight = 0;
    qreal itemsHeight = 0;
    bool lineItems = false;
    for (const auto& entry : crew) {
        if (const auto* note = std::get_if<kestrin::NotePtr>(&entry)) {
            rowsHeight += noteHeight(note->get(), trunc(column)) + 1;
        } else if (const auto* item = std::get_if<kestrin::ScheduledDepartmentItemPtr>(&entry)) {
            if (!(*item)->lineItem().isEmpty()) {
                lineItems = true;
                itemsHeight += trunc(
                    qreal(kestrin::heightInWidth(QStringLiteral("2. %1").arg((*item)->lineItem()),
                                                 float(printableWidth()), text)));
            }
        } else {
            rowsHeight += 9;
        }
    }
    qreal estimate = trunc(rowsHeight / 3);
    if (lineItems) {
        estimate += itemsHeight + 9;
    }
    if (secondColumn != 0) {
        estimate += 9;
    }
    const qreal withTransport = pass.space - transportationHeight();
    const qreal withBand = withTransport - std::max(hospitalHeight(), backFooterNotesHeight());
    // The fill at which a column is full; a page break in the block gives the new page's space.
    qreal limit =
        trunc((estimate <= withBand ? withBand
                                    : (estimate <= withTransport ? withTransport : pass.space)) -
              9);

    qreal top = pass.y;
    int index = 0;
    qreal fill = 0;
    qreal deepest = 0;
    qreal r = 0;
    qint64 number = 0;
    kestrin::ScheduledDepartmentPtr block;
    // The open department's block: where its heading stands and, once its rows run on into the
    // next column, where they left its first column (the phrase stays within that column).
    std::shared_ptr<kestrin::Department> blockDepartment;
    qreal blockLeft = 0;
    qreal blockTop = 0;
    qreal blockEnd = 0;
    bool blockSplit = false;
    const auto startColumn = [&] {
        if (secondColumn != 0) {
            const qreal columnTop = trunc(top);
            const qreal cellLeft = columnLeft(index) + column - 53;
            pass.layout->addStrokeBox(QRectF(columnLeft(index), columnTop - 2, column, 11), 1.0);
            const QString second = day.secondTimeColumnTitle();
            const QString call = QStringLiteral("Call");
            const bool before = secondColumn == -1;
            pass.layout->addText(QRectF(cellLeft - 2, columnTop + 1, 27, 9), before ? second : call,
                                 fitted(before ? second : call, 6, 27, false), Qt::AlignHCenter);
            pass.layout->addText(
                QRectF(before ? cellLeft + 23 : cellLeft + 1, columnTop + 1, 27, 9),
                before ? call : second, fitted(before ? call : second, 6, 27, false),
                Qt::AlignHCenter);
            r = columnTop + 9;
            fill = 9;
        } else {
            r = trunc(top);
            fill = 0;
        }
    };
    const auto nextColumn = [&](qreal reached, qreal columnEnd) {
        if (block && !blockSplit) {
            blockSplit = true;
            blockEnd = columnEnd;
        }
        if (index == 2) {
            beginPage(pass);
            top = pass.y;
            limit = trunc(pass.space - 9);
            index = 0;
            deepest = 0;
        } else {
            ++index;
            deepest = reached;
        }
        startColumn();
    };
    const auto advance = [&] {
        const qreal next = fill + 9;
        const qreal reached = std::max(deepest, next);
        if (next < limit) {
            deepest = reached;
            r += 9;
            fill = next;
        } else {
            nextColumn(reached, r + 9);
        }
    };
    // A department's substitute phrase reads down the time cells of its block in their place.
    const auto closeBlock = [&] {
        if (!blockDepartment || blockDepartment->callSheetSubstitutePhrase().isEmpty()) {
            return;
        }
        const QString phrase = blockDepartment->callSheetSubstitutePhrase();
        const qreal length = (blockSplit ? blockEnd : r) - blockTop;
        const QFont turned = fitted(phrase, 6 * m_scale, length - 13, true);
        if (QFontMetricsF(font(turned.pointSizeF(), true)).horizontalAdvance(phrase) <=
            length - 13) {
            pass.layout->addTurnedText(
                QPointF(blockLeft + column - 16, blockTop + 12 + (length - 12) * 0.5), phrase,
                turned, 90.0);
            return;
        }
        // Too long to run down the block: upright in the time cell of its first row.
        const QRectF cell(blockLeft + column - 26, blockTop + 10, 25, 8);
        pass.layout->addText(cell, phrase, fitted(phrase, 6 * m_scale, cell.width(), true),
                             Qt::AlignHCenter);
    };
    // Rows of a department with a substitute phrase show no call time.
    const auto substituted = [&](const QString& titleUUID) {
        const auto title =
            titleUUID.isEmpty()
                ? nullptr
                : kestrin::getRecordForUUID<kestrin::DepartmentParticipantTitle>(owner, titleUUID);
        const auto department =
            title ? kestrin::getRecordForUUID<kestrin::Department>(owner, title->departmentUUID())
                  : nullptr;
        return department && !department->callSheetSubstitutePhrase().isEmpty();
    };
    startColumn();
    const qreal timeWidth = secondColumn == 0 ? 27 : 54;
    for (const auto& entry : crew) {
        const qreal x = columnLeft(index);
        if (const auto* heading = std::get_if<kestrin::ScheduledDepartmentPtr>(&entry)) {
            const auto department =
                kestrin::getRecordForUUID<kestrin::Department>(owner, (*heading)->departmentUUID());
            if (!block ||
                block->scheduledDepartmentUUID() != (*heading)->scheduledDepartmentUUID()) {
                closeBlock();
            }
            if (department && department->backOfCallSheetColumn() >= 1 && block) {
                nextColumn(deepest, r);
            }
            const qreal left = columnLeft(index);
            qint64 members = 0;
            qint64 additional = 0;
            for (const auto& other : crew) {
                if (const auto* member =
                        std::get_if<kestrin::ScheduledDepartmentParticipantPtr>(&other)) {
                    members += (*member)->scheduledDepartmentUUID() ==
                               (*heading)->scheduledDepartmentUUID();
                } else if (const auto* line =
                               std::get_if<kestrin::ScheduledDepartmentAdditionalCrewPtr>(&other)) {
                    if ((*line)->scheduledDepartmentUUID() ==
                        (*heading)->scheduledDepartmentUUID()) {
                        additional += (*line)->quantity();
                    }
                }
            }
            const QString title = department ? department->title() : QString();
            const QRectF box(left, r, column, 9);
            pass.layout->addFillBox(box, QColor(Qt::lightGray));
            pass.layout->addStrokeBox(box, 1.0);
            pass.layout->addText(
                QRectF(left + 2, r + 1, column, 9),
                additional >= 1
                    ? QStringLiteral("%1 (%2) (%3 AC)").arg(title).arg(members).arg(additional)
                    : QStringLiteral("%1 (%2)").arg(title).arg(members),
                font(6, true));
            if (walkie && department && !department->walkieChannel().isEmpty()) {
                pass.layout->addText(
                    QRectF(left + 2, r + 1, column - 3, 9),
                    QStringLiteral("Walkie Channel: %1").arg(department->walkieChannel()), text,
                    Qt::AlignRight);
            }
            pass.layout->addLine(QPointF(left, r + 9), QPointF(left + column, r + 9), 1.0);
            block = *heading;
            blockDepartment = department;
            blockLeft = left;
            blockTop = r;
            blockSplit = false;
            advance();
        } else if (const auto* line =
                       std::get_if<kestrin::ScheduledDepartmentAdditionalCrewPtr>(&entry)) {
            const kestrin::ScheduledDepartmentAdditionalCrew& row = **line;
            pass.layout->addFillBox(QRectF(x, r, column, 9), QColor(247, 247, 247));
            pass.layout->addStrokeBox(QRectF(x, r, column, 9), 1.0);
            const auto title = kestrin::getRecordForUUID<kestrin::DepartmentParticipantTitle>(
                owner, row.departmentParticipantTitleUUID());
            const bool counted = row.maximumQuantity() != row.quantity();
            pass.layout->addText(
                QRectF(x, r + 1, 15, 9),
                counted ? QStringLiteral("%1/%2").arg(row.maximumQuantity()).arg(row.quantity())
                        : QString::number(row.quantity()),
                font(6, counted), Qt::AlignHCenter);
            const qreal asterisk = row.asterisk().isEmpty() ? 0 : 20;
            const qreal titleWidth = column - 15 - timeWidth - asterisk;
            const QString label = QStringLiteral("%1 (AC)").arg(title ? title->title() : QString());
            QColor textColor(Qt::black);
            if (const auto code = row.callSheetCrewColorCodeUUID().isEmpty()
                                      ? nullptr
                                      : kestrin::getRecordForUUID<kestrin::CallSheetCrewColorCode>(
                                            owner, row.callSheetCrewColorCodeUUID())) {
                pass.layout->addFillBox(QRectF(x + 13, r + 0.5, titleWidth + 3, 8),
                                        brannock::colorFromColorString(code->fillColor()));
                textColor = brannock::colorFromColorString(code->textColor());
            }
            pass.layout->addText(QRectF(x + 15, r + 1, titleWidth, 9), label,
                                 fitted(label, 6, titleWidth, false), Qt::AlignLeft, textColor);
            addVerticalLine(pass, x + 14, r + 1, 8);
            qreal a = x + column - timeWidth - asterisk + 2;
            if (!row.asterisk().isEmpty()) {
                addVerticalLine(pass, a, r + 1, 8);
                pass.layout->addText(QRectF(a + 2, r + 1, 20, 9), row.asterisk(),
                                     fitted(row.asterisk(), 6, 20, false));
                a += 20;
            }
            const QString callText = substituted(row.departmentParticipantTitleUUID())
                                         ? QString()
                                         : rules.callTimeForAdditionalCrew(row, block.get());
            addVerticalLine(pass, a - 2, r + 1, 8);
            if (secondColumn == 0) {
                pass.layout->addText(QRectF(a - 2, r + 1, 27, 9), callText, text, Qt::AlignHCenter);
            } else if (secondColumn == -1) {
                pass.layout->addText(QRectF(a - 2, r + 1, 27, 9),
                                     CompressedTime::fromTimeText(row.secondTime()), text,
                                     Qt::AlignHCenter);
                addVerticalLine(pass, a + 24, r + 1, 8);
                pass.layout->addText(QRectF(a + 24, r + 1, 27, 9), callText, text,
                                     Qt::AlignHCenter);
            } else {
                pass.layout->addText(QRectF(a, r + 1, 27, 9), callText, text, Qt::AlignHCenter);
                addVerticalLine(pass, a + 26, r + 1, 8);
                pass.layout->addText(QRectF(a + 26, r + 1, 27, 9),
                                     kestrin::localizedTimeFromDate(row.secondTime()), text,
                                     Qt::AlignHCenter);
            }
            advance();
        } else if (const auto* member =
                       std::get_if<kestrin::ScheduledDepartmentParticipantPtr>(&entry)) {
            const auto call = kestrin::getRecordForUUID<kestrin::ScheduledParticipant>(
                owner, (*member)->scheduledParticipantUUID());
            const auto person = call ? kestrin::getRecordForUUID<kestrin::Participant>(
                                           owner, call->participantUUID())
                                     : nullptr;
            const auto title = kestrin::getRecordForUUID<kestrin::DepartmentParticipantTitle>(
                owner, (*member)->departmentParticipantTitleUUID());
            const QString asteriskText = call ? call->asterisk() : QString();
            const qreal rest = column - timeWidth - (asteriskText.isEmpty() ? 0 : 20);
            const qreal titleWidth = 0.6 * rest - 1;
            const qreal nameWidth = 0.4 * rest;
            const QString titleText = title ? title->title() : QString();
            pass.layout->addText(QRectF(x + 2, r + 1, titleWidth, 9), titleText,
                                 fitted(titleText, 6, titleWidth, false));
            const qreal n = x + titleWidth + 2;
            const QString name = !person ? QString()
                                         : (secondColumn == 0 && asteriskText.isEmpty()
                                                ? kestrin::fullName(*person)
                                                : kestrin::lastNameFirstInitial(*person));
            QColor nameColor(Qt::black);
            if (const auto code = !call || call->callSheetCrewColorCodeUUID().isEmpty()
                                      ? nullptr
                                      : kestrin::getRecordForUUID<kestrin::CallSheetCrewColorCode>(
                                            owner, call->callSheetCrewColorCodeUUID())) {
                const bool wider = secondColumn != 0 && !asteriskText.isEmpty();
                pass.layout->addFillBox(
                    QRectF(n - 2, r + 0.5, wider ? nameWidth + 1 : nameWidth, 9),
                    brannock::colorFromColorString(code->fillColor()));
                nameColor = brannock::colorFromColorString(code->textColor());
            }
            pass.layout->addText(QRectF(n, r + 1, nameWidth, 9), name,
                                 fitted(name, 6, nameWidth, false), Qt::AlignLeft, nameColor);
            if (index == 0) {
                addVerticalLine(pass, leftMargin() + 1, r + 1, 8);
            }
            addVerticalLine(pass, n - 1, r + 1, 8);
            qreal a = n + nameWidth;
            if (!asteriskText.isEmpty()) {
                addVerticalLine(pass, a, r + 1, 8);
                pass.layout->addText(QRectF(a + 2, r + 1, 20, 9), asteriskText,
                                     fitted(asteriskText, 6, 20, false));
                a += 20;
            }
            const bool replaced = substituted((*member)->departmentParticipantTitleUUID());
            const QString callText = call && !replaced
                                         ? rules.callTimeForScheduledParticipant(*call, block.get())
                                         : QString();
            if (secondColumn == 0) {
                addVerticalLine(pass, a, r + 1, 8);
                pass.layout->addText(QRectF(a - 2, r + 1, 27, 9), callText, text, Qt::AlignHCenter);
            } else if (secondColumn == -1) {
                addVerticalLine(pass, a - 1, r + 1, 8);
                pass.layout->addText(
                    QRectF(a - 2, r + 1, 27, 9),
                    call ? CompressedTime::fromTimeText(call->secondTime()) : QString(), text,
                    Qt::AlignHCenter);
                addVerticalLine(pass, a + 25, r + 1, 8);
                pass.layout->addText(QRectF(a + 25, r + 1, 27, 9), callText, text,
                                     Qt::AlignHCenter);
            } else {
                addVerticalLine(pass, a - 1, r + 1, 8);
                pass.layout->addText(QRectF(a, r + 1, 27, 9), callText, text, Qt::AlignHCenter);
                addVerticalLine(pass, a + 26, r + 1, 8);
                pass.layout->addText(
                    QRectF(a + 26, r + 1, 27, 9),
                    call ? kestrin::localizedTimeFromDate(call->secondTime()) : QString(), text,
                    Qt::AlignHCenter);
            }
            addVerticalLine(pass, x + column + 1, r + 1, 8);
            // The rule stops short of the cell the phrase replaces.
            const qreal ruleEnd = !replaced            ? x + column
                                  : secondColumn == 0  ? a - 3
                                  : secondColumn == -1 ? a + 24
                                                       : a + 25;
            pass.layout->addLine(QPointF(x, r + 9), QPointF(ruleEnd, r + 9), 1.0);
            advance();
        } else if (const auto* item = std::get_if<kestrin::ScheduledDepartmentItemPtr>(&entry)) {
            const kestrin::ScheduledDepartmentItem& row = **item;
            pass.layout->addText(QRectF(x, r + 1, 15, 9), QString::number(row.quantity()), text,
                                 Qt::AlignHCenter);
            const qreal itemWidth = std::floor(float(printableWidth() * 0.23)) + 13;
            const auto equipment = row.specialEquipmentUUID().isEmpty()
                                       ? nullptr
                                       : kestrin::getRecordForUUID<kestrin::SpecialEquipment>(
                                             owner, row.specialEquipmentUUID());
            QString label = equipment ? equipment->title() : QString();
            if (!row.lineItem().isEmpty()) {
                ++number;
                label = QStringLiteral("%1 (%2.)").arg(label).arg(number);
            }
            pass.layout->addText(QRectF(x + 15, r + 1, itemWidth, 9), label,
                                 fitted(label, 6, itemWidth, false));
            if (index == 0) {
                addVerticalLine(pass, leftMargin() + 1, r + 1, 8);
            }
            addVerticalLine(pass, x + 14, r + 1, 8);
            if (!row.callTime().isEmpty()) {
                const auto pickup = row.reportPickupUUID().isEmpty()
                                        ? nullptr
                                        : kestrin::getRecordForUUID<kestrin::ReportPickup>(
                                              owner, row.reportPickupUUID());
                if (pickup) {
                    const qreal width =
                        trunc(QFontMetricsF(text).horizontalAdvance(pickup->title()) + 3);
                    pass.layout->addText(QRectF(x + 15 + itemWidth - width, r + 1, width, 17),
                                         pickup->title(), text);
                }
                pass.layout->addText(QRectF(x + 16 + itemWidth, r + 1, 27, 9),
                                     CompressedTime::fromTimeText(row.callTime()), text,
                                     Qt::AlignHCenter);
                addVerticalLine(pass, x + 17 + itemWidth, r + 1, 8);
            }
            addVerticalLine(pass, x + column + 1, r + 1, 8);
            pass.layout->addLine(QPointF(x, r + 9), QPointF(x + column, r + 9), 1.0);
            advance();
        } else if (const auto* note = std::get_if<kestrin::NotePtr>(&entry)) {
            const qreal height = noteHeight(note->get(), trunc(column));
            if (fill + height >= limit) {
                nextColumn(std::max(deepest, fill), r);
            }
            const qreal left = columnLeft(index);
            addNoteBox(pass, QRectF(left + 1, r + 1, column - 2, height), note->get(),
                       Qt::AlignLeft);
            addVerticalLine(pass, left + 1, r + 1, height + 1);
            addVerticalLine(pass, left + column + 1, r + 1, height + 1);
            r += height + 1;
            fill += height + 1;
            deepest = std::max(deepest, fill);
        }
    }
    closeBlock();
    addVerticalLine(pass, leftMargin() + pass.width + 1, top - 1, deepest + 1);
    pass.y = top + deepest;
    pass.space -= deepest;
    return number;
}

void ReportCallSheet::addEquipmentNotes(Pass& pass) const {
    const QFont text = font(6);
    qint64 number = 0;
    for (const auto& entry : m_content->crew()) {
        const auto* item = std::get_if<kestrin::ScheduledDepartmentItemPtr>(&entry);
        if (item == nullptr || (*item)->lineItem().isEmpty()) {
            continue;
        }
        if (number == 0) {
            if (pass.space < 36) {
                beginPage(pass);
            }
            addHeadingBar(pass, kestrin::localizedString("SPECIAL EQUIPMENT NOTES"));
        }
        ++number;
        const qreal height = trunc(qreal(kestrin::heightInWidth(
            QStringLiteral("2. %1").arg((*item)->lineItem()), float(printableWidth()), text)));
        if (height > pass.space) {
            beginPage(pass);
        }
        pass.layout->addText(QRectF(leftMargin() + 2, pass.y, printableWidth() - 4, height),
                             QStringLiteral("%1. %2").arg(number).arg((*item)->lineItem()), text);
        pass.layout->addLine(QPointF(leftMargin(), pass.y + height),
                             QPointF(paperWidth() - rightMargin(), pass.y + height), 1.0);
        addVerticalLine(pass, leftMargin() + 1, pass.y, height);
        addVerticalLine(pass, leftMargin() + 1 + pass.width, pass.y, height);
        pass.y += height;
        pass.space -= height;
    }
}

void ReportCallSheet::addTransportation(Pass& pass) const {
    const auto& rows = m_content->transportation();
    const auto& notes = m_content->transportationNotes();
    if (rows.empty() && notes.empty()) {
        return;
    }
    if (pass.space < 18) {
        beginPage(pass);
    }
    addHeadingBar(pass, kestrin::localizedString("TRANSPORTATION"));
    const qreal w = pass.width;
    const qreal k = w - 24;
    const QFont text = font(6);
    for (const auto& row : rows) {
        const qreal a = trunc(qreal(kestrin::heightInWidth(row->notes(), float(0.3 * k), text)));
        const qreal b =
            trunc(qreal(kestrin::heightInWidth(row->description(), float(0.5 * k), text)));
        const qreal height = std::max(a < 10 ? 9.0 : a, b < 10 ? 9.0 : b);
        if (height > pass.space) {
            beginPage(pass);
        }
        pass.y += 1;
        pass.space -= 1;
        const qreal e = pass.x + 1;
        const auto type = row->transportationTypeUUID().isEmpty()
                              ? nullptr
                              : kestrin::getRecordForUUID<kestrin::TransportationType>(
                                    *production(), row->transportationTypeUUID());
        addVerticalLine(pass, e, pass.y, height);
        pass.layout->addText(QRectF(e - 2, pass.y, 24, 9),
                             CompressedTime::fromTimeText(row->time()), text, Qt::AlignHCenter);
        addVerticalLine(pass, e + 23, pass.y, height);
        pass.layout->addText(QRectF(e + 23, pass.y, 0.2 * k, 9), type ? type->title() : QString(),
                             text);
        addVerticalLine(pass, e + 23 + 0.2 * k, pass.y, height);
        pass.layout->addText(QRectF(e + 23 + 0.2 * k, pass.y, 0.5 * k, height), row->description(),
                             text);
        addVerticalLine(pass, e + 23 + 0.7 * k, pass.y, height);
        pass.layout->addText(QRectF(e + 23 + 0.7 * k, pass.y, 0.3 * k, height), row->notes(), text);
        addVerticalLine(pass, e + 24 + k, pass.y, height);
        addRule(pass, trunc(pass.y + height - 1));
        pass.y += height;
        pass.space -= height;
    }
    if (!notes.empty()) {
        pass.y += 1;
        pass.space -= 1;
    }
    for (const auto& callSheetNote : notes) {
        const auto note =
            kestrin::getRecordForUUID<kestrin::Note>(*production(), callSheetNote->noteUUID());
        const qreal height = noteHeight(note.get(), trunc(w));
        if (height > pass.space) {
            beginPage(pass);
        }
        const qreal e = pass.x + 1;
        addNoteBox(pass, QRectF(e, pass.y, w - 2, height), note.get(), Qt::AlignLeft);
        addVerticalLine(pass, e, pass.y, height);
        addVerticalLine(pass, e + w, pass.y, height);
        addRule(pass, trunc(pass.y + height - 1));
        pass.y += height + 1;
        pass.space -= height + 1;
    }
}

void ReportCallSheet::addHospitalAndFooterNotes(Pass& pass) const {
    const qreal s = m_scale;
    const qreal w = pass.width;
    pass.y += 2;
    pass.space -= 2;
    const qreal top = pass.y;
    const qreal e = pass.x;
    const QRectF box(e, top - 1, 0.2 * w, 9 * s);
    pass.layout->addFillBox(box, QColor(Qt::lightGray));
    pass.layout->addStrokeBox(box, 1.0);
    pass.layout->addText(QRectF(e, top, 0.2 * w, 9 * s), kestrin::localizedString("HOSPITAL"),
                         font(6 * s, true), Qt::AlignHCenter);
    const qreal frameHeight = std::max(0.0, pass.space - 9 * s);
    pass.layout->addStrokeBox(QRectF(e, top - 1 + 9 * s, 0.2 * w, frameHeight), 1.0);
    pass.layout->addStrokeBox(QRectF(e + 0.2 * w, top - 1 + 9 * s, 0.8 * w, frameHeight), 1.0);
    qreal q = trunc(top + 18 * s);
    QString last;
    for (const auto& location : m_content->locations()) {
        const QString& name = location->nearestHospitalName();
        if (name.isEmpty() || name == last) {
            continue;
        }
        QString text = name;
        if (!location->nearestHospital().isEmpty()) {
            text += QLatin1Char('\n') + location->nearestHospital();
        }
        const qreal height =
            trunc(qreal(kestrin::heightInWidth(text, float(0.2 * w), font(6 * s))));
        pass.layout->addText(QRectF(e, q, 0.2 * w, height), text, font(6 * s), Qt::AlignHCenter);
        q += 9 * s + height;
        last = name;
    }
    const auto& notes = m_content->backFooterNotes();
    if (!notes.empty()) {
        pass.y -= 1;
        pass.space += 1;
    }
    for (const auto& callSheetNote : notes) {
        const auto note =
            kestrin::getRecordForUUID<kestrin::Note>(*production(), callSheetNote->noteUUID());
        const qreal height = noteHeight(note.get(), trunc(0.8 * w - 1));
        if (height > pass.space) {
            beginPage(pass);
        }
        const qreal left = pass.x + 0.2 * w + 1;
        addNoteBox(pass, QRectF(left, pass.y, 0.8 * w - 2, height), note.get(), Qt::AlignLeft);
        addVerticalLine(pass, left + 0.8 * w, pass.y, height);
        pass.y += height;
        pass.space -= height;
    }
}

void ReportCallSheet::addColorLegend(Pass& pass) const {
    if (m_content->colorCodes().empty()) {
        return;
    }
    beginHeadedPage(pass);
    // The heading stands below the page header's rule.
    pass.y += 2;
    pass.space -= 2;
    pass.layout->addText(QRectF(leftMargin() * m_scale, pass.y, printableWidth() * m_scale, 25),
                         kestrin::localizedString("Crew Color Legend"), font(17 * m_scale, true));
    pass.y += 24;
    pass.space -= 24;
    kestrin::RecordList<kestrin::CallSheetCrewColorCode> codes = m_content->colorCodes();
    kestrin::sortWithComparison<kestrin::CallSheetCrewColorCode>(codes, &kestrin::sortBySortOrder);
    const qreal swatch = printableWidth() * 0.5;
    for (const auto& code : codes) {
        pass.layout->addFillBox(QRectF(leftMargin() - 2, pass.y - 0.5, swatch + 1, 12.5),
                                brannock::colorFromColorString(code->fillColor()));
        pass.layout->addText(QRectF(leftMargin(), pass.y, swatch, 12), code->title(),
                             fitted(code->title(), 10, trunc(swatch), false), Qt::AlignLeft,
                             brannock::colorFromColorString(code->textColor()));
        pass.y += 14;
        pass.space -= 14;
    }
}

qint64 ReportCallSheet::layOutBody(ReportLayout& layout) {
    const qreal s = m_scale;
    Pass pass;
    pass.layout = &layout;
    pass.width = printableWidth();
    pass.centre = trunc(pass.width * 0.5 - 60 * s);
    pass.x = leftMargin() * s;
    pass.fullPage = paperHeight() - topMargin() * s - bottomMargin() * s - 30 * s;
    pass.page = 0;
    pass.y = topMargin() * s;
    pass.space = pass.fullPage;
    layout.addFillBox(QRectF(0, 0, paperWidth(), paperHeight()),
                      brannock::colorFromColorString(m_versionColor));
    addRule(pass, trunc(pass.y - 2));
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
    return pass.page + 1;
}

}  // namespace tarvo
