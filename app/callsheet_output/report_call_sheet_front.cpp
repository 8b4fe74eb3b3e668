// The first page's blocks: the title block with the day's calls, the production office, the header
// and version notes, the locations, the front footer and the on-site notes.

#include "app/callsheet_output/report_call_sheet.h"

#include "app/callsheet_output/call_sheet_logo_box.h"
#include "app/callsheet_output/call_time_rules.h"
#include "app/callsheet_output/compressed_time.h"
#include "app/callsheet_output/report_call_sheet_pass.h"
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

using namespace call_sheet_layout;

void ReportCallSheet::addTitleBlock(Pass& pass) const {
    const qreal s = m_scale;
    const qreal x = pass.x;
    const qreal y0 = pass.y;
    const qreal columnWidth = s * (pass.centre + 54);
    qreal r = trunc(y0);
    qreal leftHeight = 0;
    // The production's title heads page one as it heads the later pages, and the day's header
    // text follows it: both were printed nowhere else on the sheet.
    const QString productionTitle = production()->title();
    if (!productionTitle.isEmpty()) {
        QFont titleFont = fitted(productionTitle, 10 * s, columnWidth, true);
        titleFont.setBold(true);
        pass.layout->addText(QRectF(x + 2, r, columnWidth, 12 * s), productionTitle, titleFont);
        r = trunc(r + 12 * s);
        leftHeight = trunc(leftHeight + 12 * s);
    }
    const QString headerNote = m_content->day().callSheetHeaderNote().trimmed();
    if (!headerNote.isEmpty()) {
        const QFont noteFont = font(8 * s, true);
        const qreal noteHeight = std::max(
            trunc(9 * s), trunc(pass.layout->textHeight(headerNote, columnWidth, noteFont)));
        pass.layout->addText(QRectF(x + 2, r, columnWidth, noteHeight), headerNote, noteFont);
        r = trunc(r + noteHeight + 3);
        leftHeight = trunc(leftHeight + noteHeight + 3);
    }
    if (!production()->subtitle().isEmpty()) {
        // Clear of the side rule, as the lines below it.
        pass.layout->addText(QRectF(x + 2, r, columnWidth, 12 * s),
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
    // To the content's right edge: the paper width less the right margin, or for sides the copy's
    // own right edge.
    pass.layout->addLine(QPointF(xm + 60 * s, r1), QPointF(pass.x + pass.width, r1), 1.0);
    const auto label = [&](qreal left, qreal top, qreal width, const QString& text, bool bold) {
        pass.layout->addText(QRectF(left, top, width, row), text,
                             bold ? boldLabel(text, 8 * s, width) : font(8 * s));
    };
    // The rows start a point below the rule over them.
    label(xm + 65 * s, r1 + 1, 60 * s, QStringLiteral("Weather:"), true);
    pass.layout->addText(QRectF(xm + 125 * s, r1 + 1, pass.centre - 6 * s, weather),
                         day.weatherNotes(), font(8 * s));
    const qreal r2 = r1 + 1 + weather;
    label(xm + 65 * s, r2, 60 * s, QStringLiteral("Temperature:"), true);
    label(xm + 125 * s, r2, 30 * s, QStringLiteral("High"), true);
    // A day stores 0 for a temperature nobody entered (the file keeps no empty value), and
    // "High 0 Low 0" then tells the crew of a freezing day that nobody forecast. Both 0 is read
    // as none given and both cells stay empty; a 0 beside another temperature is a reading.
    const bool temperatures = day.temperatureHigh() != 0 || day.temperatureLow() != 0;
    label(xm + 155 * s, r2, 30 * s,
          temperatures ? QString::number(day.temperatureHigh()) : QString(), false);
    label(xm + 185 * s, r2, 30 * s, QStringLiteral("Low"), true);
    label(xm + 215 * s, r2, 30 * s,
          temperatures ? QString::number(day.temperatureLow()) : QString(), false);
    const qreal r3 = r2 + row;
    label(xm + 65 * s, r3, 40 * s, QStringLiteral("Sunrise:"), true);
    label(xm + 105 * s, r3, 40 * s, kestrin::localizedTimeFromDate(day.sunrise()), false);
    label(xm + 145 * s, r3, 40 * s, QStringLiteral("Sunset:"), true);
    label(xm + 185 * s, r3, 40 * s, kestrin::localizedTimeFromDate(day.sunset()), false);

    addLogo(pass, trunc(boxHeight - weather - 2 * row - 10));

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

void ReportCallSheet::addLogo(Pass& pass, qreal blockHeight) const {
    const QImage& logo = m_content->logo();
    if (logo.isNull()) {
        return;
    }
    const qreal s = m_scale;
    CallSheetLogoBox::Frame frame;
    frame.contentLeft = leftMargin() * s;
    frame.contentWidth = pass.width;
    // On a sheet for both sides the paper's right edge less the margin, times the scale, lies in
    // the right half: an upright logo there stood over the second copy's title block. It keeps to
    // its own copy's right edge.
    frame.paperRight = m_options.forSides && m_options.bothSides
                           ? pass.x + pass.width
                           : (paperWidth() - rightMargin()) * s;
    frame.blockTop = topMargin() * s;
    frame.blockHeight = blockHeight;
    frame.scale = s;
    if (const auto box = CallSheetLogoBox::rect(QSizeF(logo.size()), frame)) {
        pass.layout->addImage(*box, logo);
    }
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
                                   qreal inset, bool sideRules, bool lessForSides) const {
    const qreal w = pass.width;
    for (const auto& callSheetNote : notes) {
        const auto note =
            kestrin::getRecordForUUID<kestrin::Note>(*production(), callSheetNote->noteUUID());
        const qreal height =
            noteHeight(note.get(), trunc(w)) - (lessForSides && m_options.forSides ? 2 : 0);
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
    addNoteBoxes(pass, notes, 0, false, true);
    if (!notes.empty()) {
        addRule(pass, trunc(pass.y));
        pass.y += 1;
        pass.space -= 1;
    }
    if (!m_versionNotes.isEmpty()) {
        // Measured in the bold font, drawn in the regular one, a point below the rule over it:
        // drawn from 2 points above the running position, the text had the rule that closes the
        // header notes (or the production office row) run through its capitals. So lowered, its
        // height is rounded up and the strips follow 2 points below it: with the height cut to
        // whole points, or the strips a point below it, the strips' band ran through the
        // descenders of its last line on a sheet for sides, whose lines are not whole points
        // apart.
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
    // Not raised for sides (see addStrips).
    pass.layout->addText(QRectF(pass.x, pass.y, w, 9 * s),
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
            addNoteBoxes(pass, {*callSheetNote}, 1, true, true);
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
        const qreal height = noteHeight(note.get(), trunc(w - 80)) - (m_options.forSides ? 2 : 0);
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

}  // namespace tarvo
