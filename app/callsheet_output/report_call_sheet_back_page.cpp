// The back page: crew, equipment notes, transportation, hospital, footer notes and the colour
// legend.

#include "app/callsheet_output/report_call_sheet.h"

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

// Lays out the back of the call sheet from top to bottom: header notes, the crew in three columns,
// the numbered equipment notes, transportation, and the hospitals beside the footer notes, with
// the crew colour legend on a page of its own. The blocks run in sequence over one Pass, each
// starting where the one before left y and space. The crew comes before the others but has to
// leave room for them, so the height methods measure transportation, hospitals and footer notes
// ahead without drawing. Those measurements follow the drawing methods, and a change of widths or
// gaps in one belongs in the other.
qreal ReportCallSheet::transportationHeight() const {
    const auto& rows = m_content->transportation();
    const auto& notes = m_content->transportationNotes();
    // The 9 points are the heading bar. With neither rows nor notes the block is not drawn, so it
    // reserves nothing.
    qreal height = rows.empty() && notes.empty() ? 0 : 9;
    // The 24 points are the time cell. What remains is shared as in addTransportation: 0.3 for the
    // notes and 0.5 for the description, the two texts that can wrap and so decide a row's height.
    const qreal rest = printableWidth() - 24;
    for (const auto& row : rows) {
        height += std::max(
            {9.0, trunc(qreal(kestrin::heightInWidth(row->notes(), float(0.3 * rest), font(6)))),
             trunc(qreal(kestrin::heightInWidth(row->description(), float(0.5 * rest), font(6))))});
    }
    if (!notes.empty()) {
        // One point sets the notes off from the rows, and one more follows each note, the same
        // steps addTransportation takes when it draws them.
        height += 1;
        for (const auto& note : notes) {
            const auto record =
                kestrin::getRecordForUUID<kestrin::Note>(*production(), note->noteUUID());
            height += noteHeight(record.get(), trunc(printableWidth())) + 1;
        }
    }
    return trunc(height);
}

// A hospital counts where it differs from the previous location's, so one named again after a
// location without a hospital counts again (the list itself names it once).
qreal ReportCallSheet::hospitalHeight() const {
    qreal height = 0;
    QString previous;
    for (const auto& location : m_content->locations()) {
        const QString& name = location->nearestHospitalName();
        // An empty name also becomes `previous`, which is what lets the same hospital count again
        // after a location without one.
        if (name.isEmpty() || name == previous) {
            previous = name;
            continue;
        }
        // A gap of 9 points goes between two hospitals, so none is added before the first.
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
    // The 18 points stand for the heading and the line left free under it. They are reserved even
    // when no location names a hospital, since the heading and its frame are drawn in any case.
    return height + 18;
}

qreal ReportCallSheet::backFooterNotesHeight() const {
    qreal height = 0;
    for (const auto& note : m_content->backFooterNotes()) {
        const auto record =
            kestrin::getRecordForUUID<kestrin::Note>(*production(), note->noteUUID());
        // Footer notes wrap in 0.8 of the width, because the hospitals hold the other 0.2 beside
        // them.
        height = trunc(height + noteHeight(record.get(), trunc(0.8 * printableWidth())));
    }
    return height;
}

// The back page and the legend page begin under the header of later pages.
void ReportCallSheet::beginHeadedPage(Pass& pass) const {
    beginPage(pass);
    pass.y -= 2;
    addOtherPagesHeader(pass);
    // Two rows of 12 at the sheet's scale and 2 points more: 26 points at full size, 17.6 at the
    // sides scale of 0.65.
    pass.y += 2 * 12 * m_scale + 2;
    pass.space -= 2 * 12 * m_scale + 2;
}

void ReportCallSheet::addBackPage(Pass& pass) const {
    beginHeadedPage(pass);
    addRule(pass, trunc(pass.y));
    pass.y += 2;
    pass.space -= 2;
    const auto& notes = m_content->backHeaderNotes();
    addNoteBoxes(pass, notes, 1, true, true);
    // The closing rule and its 2 points belong to the notes, so without notes the crew follows
    // directly under the page's first rule.
    if (!notes.empty()) {
        addRule(pass, trunc(pass.y - 1));
        pass.y += 2;
        pass.space -= 2;
    }
    // The order of these calls matters. addCrew leaves room for the blocks that come below it,
    // addEquipmentNotes prints the texts behind the numbers addCrew put on its items, the hospital
    // frames take all the space left on the page, and the legend begins a new page. The count
    // addCrew answers is not needed here.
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
    // Zero means a single time column, -1 a second time before the call, and other values a second
    // time after the call. The cells of all row kinds below are placed by these three cases.
    const qint64 secondColumn = day.secondTimeColumn();
    const QFont text = font(6);
    const bool walkie = kestrin::settingValueForKey(owner, kestrin::TRIncludeWalkieOnCallSheet) ==
                        QLatin1String("Y");
    const CallTimeRules rules(owner, day);

    // The columns stop early enough for the transportation and hospital blocks to fit below.
    qreal rowsHeight = 0;
    // The long texts of line items are printed across the full width below the columns, so their
    // height is summed apart from the rows and is not divided by three.
    qreal itemsHeight = 0;
    bool lineItems = false;
    for (const auto& entry : crew) {
        if (const auto* note = std::get_if<kestrin::NotePtr>(&entry)) {
            rowsHeight += noteHeight(note->get(), trunc(column)) + 1;
        } else if (const auto* item = std::get_if<kestrin::ScheduledDepartmentItemPtr>(&entry)) {
            if (!(*item)->lineItem().isEmpty()) {
                lineItems = true;
                // Measured with a one-digit sample number in front, the same string
                // addEquipmentNotes measures, so the height reserved and the height drawn agree.
                itemsHeight += trunc(
                    qreal(kestrin::heightInWidth(QStringLiteral("2. %1").arg((*item)->lineItem()),
                                                 float(printableWidth()), text)));
            }
        } else {
            rowsHeight += 9;
        }
    }
    // Supposes the rows spread evenly over the three columns: 90 rows of 9 points make 810, so 270
    // a column. Line items add their own height and the 9-point bar above them, and a second time
    // column adds the row of column heads.
    qreal estimate = trunc(rowsHeight / 3);
    if (lineItems) {
        estimate += itemsHeight + 9;
    }
    if (secondColumn != 0) {
        estimate += 9;
    }
    const qreal withTransport = pass.space - transportationHeight();
    // The hospitals and the footer notes stand side by side, so the taller of the two decides the
    // room they need.
    const qreal withBand = withTransport - std::max(hospitalHeight(), backFooterNotesHeight());
    // The fill at which a column is full, on every page of the block.
    const qreal limit =
        trunc((estimate <= withBand ? withBand
                                    : (estimate <= withTransport ? withTransport : pass.space)) -
              9);

    // The state of the column walk. `top` is where the columns of this page start, `r` the y of
    // the next row, `fill` the height used in the current column and `deepest` the greatest fill
    // of any column on this page. Whenever an entry of one row is reached, `r` already stands
    // where that row fits, because the move to the next column is made after the row that fills
    // the last one.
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
    // Puts `r` and `fill` at the start of the column given by `index` and draws the time heads
    // when there are two time columns. The heads take a row, so `fill` then starts at 9 and not at
    // 0. It reads `index` and `top`, which must be set before the call.
    const auto startColumn = [&] {
        if (secondColumn != 0) {
            const qreal columnTop = trunc(top);
            const qreal cellLeft = columnLeft(index) + column - 53;
            pass.layout->addStrokeBox(QRectF(columnLeft(index), columnTop - 2, column, 11), 1.0);
            const QString second = day.secondTimeColumnTitle();
            const QString call = QStringLiteral("Call");
            // Decides which head comes first. It has to agree with the order in which the rows
            // below print the two times.
            const bool before = secondColumn == -1;
            addVerticalLine(pass, cellLeft - 1, columnTop - 1, 10);
            pass.layout->addText(QRectF(cellLeft - 2, columnTop + 1, 27, 9), before ? second : call,
                                 fitted(before ? second : call, 6, 27, false), Qt::AlignHCenter);
            // The second head stands over the second time cells, after the first head, whichever
            // of the two comes first.
            const qreal secondLeft = cellLeft + 23;
            pass.layout->addText(QRectF(secondLeft, columnTop + 1, 27, 9), before ? call : second,
                                 fitted(before ? call : second, 6, 27, false), Qt::AlignHCenter);
            addVerticalLine(pass, secondLeft + 2, columnTop - 2, 10);
            r = columnTop + 9;
            fill = 9;
        } else {
            r = trunc(top);
            fill = 0;
        }
    };
    const auto nextColumn = [&](qreal reached, qreal columnEnd) {
        // The first move out of a column fixes the end of the open department's block there. Later
        // moves leave it alone, so a block that runs over three columns keeps its phrase in the
        // first.
        if (block && !blockSplit) {
            blockSplit = true;
            blockEnd = columnEnd;
        }
        // The third column is followed by a new page. Its columns start at the y which beginPage
        // leaves, and `deepest` starts again from 0 since it measures this page alone. Between
        // columns of one page it is carried over.
        if (index == 2) {
            beginPage(pass);
            top = pass.y;
            index = 0;
            deepest = 0;
        } else {
            ++index;
            deepest = reached;
        }
        startColumn();
    };
    // Steps past a row of 9 points. The limit was set one row below the room available, so a row
    // that starts just under it still fits. With 500 points of room the limit is 491: the last row
    // starts at 486 and ends at 495.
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
        // Nothing is drawn for a department without a phrase, or before the first heading, when
        // there is no department yet.
        if (!blockDepartment || blockDepartment->callSheetSubstitutePhrase().isEmpty()) {
            return;
        }
        const QString phrase = blockDepartment->callSheetSubstitutePhrase();
        // The length runs from the top of the heading to the end of the rows in the block's first
        // column. A heading with four rows gives 45 points: the phrase may be 32 long, and its
        // middle lies 28.5 below the heading's top, so it clears the heading.
        const qreal length = (blockSplit ? blockEnd : r) - blockTop;
        const QFont turned = fitted(phrase, 6 * m_scale, length - 13, true);
        // Measured once more because the fitted font can still be too wide for a short block. In
        // that case the phrase is set level in the first row's time cell instead.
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
        // Goes from the title to its department and not through the open block. An empty key, or a
        // title or department without a record, counts as no phrase, so the call time is then
        // shown.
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
    // A time cell is 27 points wide, and the widths of titles and names below are what this leaves
    // of the column.
    const qreal timeWidth = secondColumn == 0 ? 27 : 54;
    for (const auto& entry : crew) {
        const qreal x = columnLeft(index);
        if (const auto* heading = std::get_if<kestrin::ScheduledDepartmentPtr>(&entry)) {
            const auto department =
                kestrin::getRecordForUUID<kestrin::Department>(owner, (*heading)->departmentUUID());
            // A new department closes the one before it. The phrase is drawn before the forced
            // column change below, which can begin a new page, and before the block's position is
            // overwritten.
            if (!block ||
                block->scheduledDepartmentUUID() != (*heading)->scheduledDepartmentUUID()) {
                closeBlock();
            }
            // Any column number from 1 up simply starts the next column; the number does not
            // choose which one. The first department stays where it is, as there is no block
            // before it and a move would leave the first column empty.
            if (department && department->backOfCallSheetColumn() >= 1 && block) {
                nextColumn(deepest, r);
            }
            // Read again and not taken from `x`, because the column may just have changed.
            const qreal left = columnLeft(index);
            qint64 members = 0;
            qint64 additional = 0;
            // Goes through the whole crew for the counts in the heading: people are counted by
            // row, additional crew by quantity. Four members and two additional lines of 3 and 2
            // give "Camera (4) (5 AC)".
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
                    kestrin::localizedString("Walkie Channel: %1").arg(department->walkieChannel()),
                    text, Qt::AlignRight);
            }
            pass.layout->addLine(QPointF(left, r + 9), QPointF(left + column, r + 9), 1.0);
            // The block is set before the row is stepped past. If the heading fills its column,
            // nextColumn must record the split for this department and not for the one before.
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
            // When the two quantities differ both are shown in bold, the maximum first, such as
            // "10/8". When they are equal the one number is enough.
            const bool counted = row.maximumQuantity() != row.quantity();
            pass.layout->addText(
                QRectF(x, r + 1, 15, 9),
                counted ? QStringLiteral("%1/%2").arg(row.maximumQuantity()).arg(row.quantity())
                        : QString::number(row.quantity()),
                font(6, counted), Qt::AlignHCenter);
            const qreal asterisk = row.asterisk().isEmpty() ? 0 : 20;
            // What is left beside the 15-point quantity cell, the time cells and the asterisk
            // cell. In a column of 192 points that is 150 with one time and no asterisk, and 103
            // with two times and an asterisk.
            const qreal titleWidth = column - 15 - timeWidth - asterisk;
            const QString label = QStringLiteral("%1 (AC)").arg(title ? title->title() : QString());
            QColor textColor(Qt::black);
            if (const auto code = row.callSheetCrewColorCodeUUID().isEmpty()
                                      ? nullptr
                                      : kestrin::getRecordForUUID<kestrin::CallSheetCrewColorCode>(
                                            owner, row.callSheetCrewColorCodeUUID())) {
                // The fill goes down before the title, which is then written over it in the code's
                // text colour.
                pass.layout->addFillBox(QRectF(x + 13, r + 0.5, titleWidth + 3, 8),
                                        brannock::colorFromColorString(code->fillColor()));
                textColor = brannock::colorFromColorString(code->textColor());
            }
            pass.layout->addText(QRectF(x + 15, r + 1, titleWidth, 9), label,
                                 fitted(label, 6, titleWidth, false), Qt::AlignLeft, textColor);
            addVerticalLine(pass, x + 14, r + 1, 8);
            // The left edge of the asterisk cell when there is one, otherwise of the times. The
            // asterisk's width is taken off here and added back after its cell, so the times stand
            // in the same place either way: 167 points into a 192-point column with one time.
            qreal a = x + column - timeWidth - asterisk + 2;
            if (!row.asterisk().isEmpty()) {
                addVerticalLine(pass, a, r + 1, 8);
                pass.layout->addText(QRectF(a + 2, r + 1, 20, 9), row.asterisk(),
                                     fitted(row.asterisk(), 6, 20, false));
                a += 20;
            }
            // The phrase takes the place of the call time alone. A second time is still printed in
            // its own cell.
            const QString callText = substituted(row.departmentParticipantTitleUUID())
                                         ? QString()
                                         : rules.callTimeForAdditionalCrew(row, block.get());
            addVerticalLine(pass, secondColumn == 0 ? a - 1 : a - 2, r + 1, 8);
            // The three cases match the column heads: the call alone, the second time and then the
            // call, or the call and then the second time.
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
            // A member without a scheduled participant has no person, asterisk, colour or times.
            // The row is still drawn with its title, so that the lines of the block run on.
            const auto person = call ? kestrin::getRecordForUUID<kestrin::Participant>(
                                           owner, call->participantUUID())
                                     : nullptr;
            const auto title = kestrin::getRecordForUUID<kestrin::DepartmentParticipantTitle>(
                owner, (*member)->departmentParticipantTitleUUID());
            const QString asteriskText = call ? call->asterisk() : QString();
            const qreal rest = column - timeWidth - (asteriskText.isEmpty() ? 0 : 20);
            // Title and name share the width that the times and the asterisk leave, six parts to
            // four. In a 192-point column with one time, 165 points are shared: the title gets 98,
            // the name 66 starting at 100, and the time cell's edge falls at 166.
            const qreal titleWidth = 0.6 * rest - 1;
            const qreal nameWidth = 0.4 * rest;
            const QString titleText = title ? title->title() : QString();
            pass.layout->addText(QRectF(x + 2, r + 1, titleWidth, 9), titleText,
                                 fitted(titleText, 6, titleWidth, false));
            const qreal n = x + titleWidth + 2;
            // The full name is used where the name cell is at its widest, with one time column and
            // no asterisk. Otherwise the shorter form is used, and fitted can still reduce its
            // size.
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
            // The other columns need no left line of their own: the line at the right of a row
            // stands 1 point into the next column, which is where its left line would be.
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
            // Found from the member's own title, as for additional crew, and used twice: to leave
            // out the call time and to shorten the rule under the row.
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
            // The item cell is a share of the printable width and not of what the time columns
            // leave. For 576 points it is 132 + 13 = 145, so the call time starts 161 points into
            // a 192-point column.
            const qreal itemWidth = std::floor(float(printableWidth() * 0.23)) + 13;
            const auto equipment = row.specialEquipmentUUID().isEmpty()
                                       ? nullptr
                                       : kestrin::getRecordForUUID<kestrin::SpecialEquipment>(
                                             owner, row.specialEquipmentUUID());
            QString label = equipment ? equipment->title() : QString();
            // Items with a line item text are numbered in the order of the crew list.
            // addEquipmentNotes counts the same entries in the same order, so "(2.)" here leads to
            // the text marked "2." below the columns.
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
            // The pickup title belongs to the time and is left out without one. It is measured
            // first so that its box can end exactly at the right edge of the item cell, next to
            // the time.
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
            // A note is kept whole, so the room is tested before it is drawn, whereas the one-row
            // entries make their move afterwards. The column changes once at most: a note higher
            // than the limit is drawn in the next column as it is.
            if (fill + height >= limit) {
                nextColumn(std::max(deepest, fill), r);
            }
            const qreal left = columnLeft(index);
            addNoteBox(pass, QRectF(left + 1, r + 1, column - 2, height), note->get(),
                       Qt::AlignLeft);
            addVerticalLine(pass, left + 1, r + 1, height + 1);
            addVerticalLine(pass, left + column + 1, r + 1, height + 1);
            // A note moves the state on by its own height and 1 point more, the same amount the
            // estimate counted for it. `deepest` is kept up here because `advance` is not called.
            r += height + 1;
            fill += height + 1;
            deepest = std::max(deepest, fill);
        }
    }
    // The last department has no heading after it to close it.
    closeBlock();
    // Closes the right side of the block down to the deepest column, also where the third column
    // ends early or was not reached.
    addVerticalLine(pass, leftMargin() + pass.width + 1, top - 1, deepest + 1);
    // The next block starts under the deepest column of the last page, whichever column that is.
    pass.y = top + deepest;
    pass.space -= deepest;
    return number;
}

void ReportCallSheet::addEquipmentNotes(Pass& pass) const {
    const QFont text = font(6);
    qint64 number = 0;
    for (const auto& entry : m_content->crew()) {
        const auto* item = std::get_if<kestrin::ScheduledDepartmentItemPtr>(&entry);
        // Other crew entries, and items without a line item text, carry no number and must not
        // raise the count, or the numbers would no longer match those in the columns.
        if (item == nullptr || (*item)->lineItem().isEmpty()) {
            continue;
        }
        // The heading waits for the first numbered item, so a crew without any prints no empty
        // section. It asks for 36 points so that the 9-point bar has room for text below it.
        if (number == 0) {
            if (pass.space < 36) {
                beginPage(pass);
            }
            addHeadingBar(pass, kestrin::localizedString("SPECIAL EQUIPMENT NOTES"));
        }
        ++number;
        const qreal height = trunc(qreal(kestrin::heightInWidth(
            QStringLiteral("2. %1").arg((*item)->lineItem()), float(printableWidth()), text)));
        // A text is not divided between pages. If it does not fit it moves to the next page whole,
        // and the numbering runs on without a second heading.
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
    // The same test by which transportationHeight reserves nothing for the block.
    if (rows.empty() && notes.empty()) {
        return;
    }
    if (pass.space < 18) {
        beginPage(pass);
    }
    addHeadingBar(pass, kestrin::localizedString("TRANSPORTATION"));
    const qreal w = pass.width;
    // The width without the 24-point time cell, shared as 0.2 for the type, 0.5 for the
    // description and 0.3 for the notes. For a width of 576 it is 552: the type ends 133.4 points
    // from `e`, the description 409.4 and the notes 576.
    const qreal k = w - 24;
    const QFont text = font(6);
    for (const auto& row : rows) {
        const qreal a = trunc(qreal(kestrin::heightInWidth(row->notes(), float(0.3 * k), text)));
        const qreal b =
            trunc(qreal(kestrin::heightInWidth(row->description(), float(0.5 * k), text)));
        // The higher of the two wrapping texts decides the row, with 9 points as the least. So a
        // row with both texts empty still has room for its time and type.
        const qreal height = std::max(a < 10 ? 9.0 : a, b < 10 ? 9.0 : b);
        if (height > pass.space) {
            beginPage(pass);
        }
        pass.y += 1;
        pass.space -= 1;
        // Taken after the page test, so the row stands at the position of the page it is drawn on.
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
        // The rule lies 1 point above the row's end, and the next row starts 1 point below that
        // end, so its text does not touch the rule.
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
        // The extra point is the gap transportationHeight counted for each note.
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
    // Both frames reach down to the end of the page's remaining space, less the heading: 300
    // points at full size leave 291. With less space than the heading takes the height is held at
    // 0, so it cannot turn negative.
    const qreal frameHeight = std::max(0.0, pass.space - 9 * s);
    pass.layout->addStrokeBox(QRectF(e, top - 1 + 9 * s, 0.2 * w, frameHeight), 1.0);
    pass.layout->addStrokeBox(QRectF(e + 0.2 * w, top - 1 + 9 * s, 0.8 * w, frameHeight), 1.0);
    // The hospitals have their own y, starting one free line below the heading. Listing them does
    // not move pass.y, which is how the footer notes can start at the top of the frame beside
    // them.
    qreal q = trunc(top + 18 * s);
    QString last;
    for (const auto& location : m_content->locations()) {
        const QString& name = location->nearestHospitalName();
        // Compared with the last hospital printed; a location without one does not change that.
        // For A, none, A the hospital is printed once, but for A, B, A it is printed twice, since
        // B came between.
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
        // Takes back 1 of the 2 points added above, so the first note starts level with the top of
        // the heading box.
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
        // Reckoned again for each note, because a page may have begun since the last one. It
        // stands 1 point inside the right-hand frame.
        const qreal left = pass.x + 0.2 * w + 1;
        addNoteBox(pass, QRectF(left, pass.y, 0.8 * w - 2, height), note.get(), Qt::AlignLeft);
        addVerticalLine(pass, left + 0.8 * w, pass.y, height);
        pass.y += height;
        pass.space -= height;
    }
}

void ReportCallSheet::addColorLegend(Pass& pass) const {
    // Tested before the page is begun, so a sheet without colour codes gets no extra page.
    if (m_content->colorCodes().empty()) {
        return;
    }
    // The legend's page is headed from 2 points above its top, its title under the rule.
    const qreal s = m_scale;
    beginPage(pass);
    pass.y -= 2;
    addOtherPagesHeaderAt(pass, pass.y);
    pass.y += 2 * 12 * s + 2;
    pass.space -= 2 * 12 * s + 2;
    pass.layout->addText(QRectF(leftMargin() * s, pass.y, printableWidth() * s, 25),
                         kestrin::localizedString("Crew Color Legend"), font(17 * s, true));
    pass.y += 24;
    pass.space -= 24;
    // The list is copied because the content is read-only here, and the sort has to leave its own
    // order as it was.
    kestrin::RecordList<kestrin::CallSheetCrewColorCode> codes = m_content->colorCodes();
    kestrin::sortWithComparison<kestrin::CallSheetCrewColorCode>(codes, &kestrin::sortBySortOrder);
    const qreal swatch = printableWidth() * 0.5;
    for (const auto& code : codes) {
        // The fill begins half a point above the text and ends level with its box. With a step of
        // 14 points and a height of 12.5, a gap of 1.5 stays between two swatches.
        pass.layout->addFillBox(QRectF(leftMargin() - 2, pass.y - 0.5, swatch + 1, 12.5),
                                brannock::colorFromColorString(code->fillColor()), 2.0);
        // Each title is written in its code's own colours, so the legend looks like the marked
        // names in the crew columns. A title too wide for the swatch is set smaller, starting from
        // 10 points.
        pass.layout->addText(QRectF(leftMargin(), pass.y, swatch, 12), code->title(),
                             fitted(code->title(), 10, trunc(swatch), false), Qt::AlignLeft,
                             brannock::colorFromColorString(code->textColor()));
        pass.y += 14;
        pass.space -= 14;
    }
}

}  // namespace tarvo
