// The unit day's report: the cast and extras tables.

#include "app/production_reports/production_report_unit_day.h"
#include "app/production_reports/production_report_unit_day_page.h"

#include "kestrin/cast/actor_character_texts.h"
#include "kestrin/cast/actor_day_status.h"
#include "kestrin/cast/actor_record.h"
#include "kestrin/core/row_retain.h"
#include "kestrin/core/string_utilities.h"
#include "kestrin/records/actor.h"

#include <cmath>

namespace tarvo {

// Draws a heading 60 high from Y down: a title strip of 15, then three label rows of 15. It leaves
// the cursor alone, so the caller has to add the 60 itself, as addCast does after a page break.
// From X0 on come ten time columns of width T, the two meal penalty columns of 10 each, and four
// travel columns of width T, which puts the table's last inner edge at X0 + 14 * T + 20.
void ReportProductionReport::addCastHeading(ProductionReportPage& page, qreal Y) const {
    const qreal L = page.left();
    const qreal PW = page.width();
    const qreal C = qreal(m_characterWidth);
    const qreal T = qreal(m_timeColumnWidth);
    const qreal X0 = L + C + 50;
    page.label(QRectF(L, Y + 2, PW, 15), "CAST", 10, true, Qt::AlignHCenter);
    struct Label {
        const char* text;
        qreal x;
        qreal y;
        qreal width;
    };
    // The y values 17, 32 and 47 are the tops of the three label rows (15, 30, 45) plus 2 of air.
    // A change to a column's x here has to be matched by the lines below and by addCast, which
    // work out the same positions for themselves.
    const Label labels[] = {
        {"#", L + 2, 47, 26},
        {"CAST", L + 32, 47, 26},
        {"WORK TIME", X0, 17, 104},
        {"MU", X0, 32, 26},
        {"W", X0, 47, 26},
        {"RPT", X0 + T, 32, 26},
        {"SET", X0 + T, 47, 26},
        {"DISM", X0 + 2 * T, 32, 26},
        {"SET", X0 + 2 * T, 47, 26},
        {"DISM", X0 + 3 * T, 32, 26},
        {"MUW", X0 + 3 * T, 47, 26},
        {"MEALS", X0 + 4 * T, 17, 6 * T + 20},
        {"BREAKFAST", X0 + 4 * T, 32, 2 * T},
        {"OUT", X0 + 4 * T, 47, T},
        {"IN", X0 + 5 * T, 47, T},
        {"LUNCH", X0 + 6 * T, 32, 2 * T},
        {"OUT", X0 + 6 * T, 47, T},
        {"IN", X0 + 7 * T + 2, 47, T},
        {"DINNER", X0 + 8 * T, 32, 2 * T},
        {"OUT", X0 + 8 * T, 47, T},
        {"IN", X0 + 9 * T, 47, T},
        {"MP", X0 + 10 * T, 32, 20},
        {"L", X0 + 10 * T, 47, 10},
        {"D", X0 + 10 * T + 10, 47, 10},
        {"TRAVEL TIME", X0 + 10 * T + 20, 17, 4 * T},
        {"TO", X0 + 10 * T + 20, 32, T},
        {"LOC", X0 + 10 * T + 20, 47, T},
        {"ARV", X0 + 10 * T + 46, 32, T},
        {"LOC", X0 + 11 * T + 20, 47, 26},
        {"LVE", X0 + 10 * T + 72, 32, T},
        {"LOC", X0 + 10 * T + 72, 47, T},
        {"ARV", X0 + 10 * T + 98, 32, T},
        {"HQ", X0 + 10 * T + 98, 47, T},
    };
    for (const Label& label : labels) {
        page.label(QRectF(label.x, Y + label.y, label.width, 15), label.text, 8, true,
                   Qt::AlignHCenter);
    }
    page.fullWidthLine(Y);
    page.fullWidthLine(Y + 15);
    page.verticalLine(L, Y, 60);
    page.verticalLine(L + PW, Y, 60);
    // These lines run through all three label rows because they part the groups: the cast columns,
    // the status column, the work times, the meals and the travel times.
    for (const qreal x : {L + C + 30, X0, X0 + 4 * T, X0 + 10 * T + 20}) {
        page.verticalLine(x, Y + 15, 45);
    }
    page.line(L, L + C + 30, Y + 45);
    // Underlines the group names WORK TIME, MEALS and TRAVEL TIME, so it starts at X0 and leaves
    // the cast side open.
    page.line(X0, X0 + 14 * T + 20, Y + 30);
    page.verticalLine(L + 30, Y + 45, 15);
    // These begin at Y + 30, below the group names, so that a name such as MEALS spans its columns
    // uncut.
    for (const qreal x : {X0 + T, X0 + 2 * T, X0 + 3 * T, X0 + 6 * T, X0 + 8 * T, X0 + 10 * T,
                          X0 + 11 * T + 20, X0 + 12 * T + 20, X0 + 13 * T + 20}) {
        page.verticalLine(x, Y + 30, 30);
    }
    // Only the meals and the MP pair get a line above the last row, as they have sub-columns
    // there. In the work and travel columns the two lower rows read as one label, such as RPT over
    // SET.
    page.line(X0 + 4 * T, X0 + 10 * T + 20, Y + 45);
    // In the last row alone these split OUT from IN under each meal, and L from D under MP.
    for (const qreal x : {X0 + 5 * T, X0 + 7 * T, X0 + 9 * T, X0 + 10 * T + 10}) {
        page.verticalLine(x, Y + 45, 15);
    }
    page.fullWidthLine(Y + 60);
}

// Prints one row 25 high per scheduled actor, with the character names on a second line under the
// actor's name. The heading is drawn here only after a page break, so for the first row the caller
// must already have drawn it and moved the cursor below it.
void ReportProductionReport::addCast(ProductionReportPage& page) const {
    kestrin::Production& data = *production();
    const qreal L = page.left();
    const qreal PW = page.width();
    const qreal C = qreal(m_characterWidth);
    const qreal T = qreal(m_timeColumnWidth);
    const qreal X0 = L + C + 50;
    const QString& dayUUID = m_day->stripBoardDayUUID();
    const kestrin::DayOutOfDaysStatuses statuses(data, dayUUID);
    const kestrin::DayCharacterTexts characters(data, dayUUID);
    // Held while the rows look them up.
    kestrin::RetainedRecords<kestrin::Actor> actors(data);
    // The keys are made distinct first, so an actor scheduled more than once is asked for once.
    kestrin::retainRecordsForKeys(
        data, actors.list(), kestrin::distinctKeysOf(m_cast, &kestrin::ScheduledActor::actorUUID));
    for (const auto& scheduled : m_cast) {
        const auto actor = kestrin::getRecordForUUID<kestrin::Actor>(data, scheduled->actorUUID());
        // The test is made against a whole row, so a row is never split between pages. With 24
        // left the row moves to the next page, with exactly 25 it still fits. The heading does not
        // move the cursor, hence the 60 taken off by hand.
        if (page.spaceLeft < 25) {
            page.pageBreak(false);
            addCastHeading(page, std::trunc(page.startPos));
            page.startPos += 60;
            page.spaceLeft -= 60;
        }
        const QString numbers = characters.numbersForActorUUID(scheduled->actorUUID());
        const QString names = characters.namesForActorUUID(scheduled->actorUUID());
        const qreal Y = page.startPos;
        // The x of every vertical line: the cast columns, the right edges of the ten time columns
        // from the loop, then the penalty and travel columns and the page's right edge. They are
        // drawn row by row, so the grid reaches just as far down as the rows do.
        std::vector<qreal> columns = {L, L + 30, L + C + 30, X0};
        for (int k = 1; k <= 10; ++k) {
            columns.push_back(X0 + k * T);
        }
        for (const qreal x : {X0 + 10 * T + 10, X0 + 10 * T + 20, X0 + 11 * T + 20,
                              X0 + 12 * T + 20, X0 + 13 * T + 20, L + PW}) {
            columns.push_back(x);
        }
        for (const qreal x : columns) {
            page.verticalLine(x, Y, 25);
        }
        // Only the bottom line is drawn; the top one is the bottom line of the row or heading
        // above.
        page.fullWidthLine(Y + 25);
        page.text(QRectF(L + 2, Y, T, 15), numbers, page.fitted(numbers, 8, 26));
        // When the actor's record is gone, the name and the status stay blank, but the row is
        // still printed: the numbers, character names and times come from the scheduled entry and
        // its actor key.
        const QString name = actor ? kestrin::fullName(*actor) : QString();
        page.text(QRectF(L + 32, Y, C, 15), name, page.fitted(name, 8, C));
        const QString status = actor ? statuses.statusForActorUUID(actor->actorUUID()) : QString();
        page.text(QRectF(L + C + 32, Y, 10, 15), status, page.font(8), Qt::AlignHCenter);
        // The order is that of the ten columns in addCastHeading, since the index alone decides
        // where a time is printed. The work times take 0 to 3 and the meals 4 to 9.
        const QString times[] = {
            scheduled->hairMakeupActualTime(), scheduled->onSetTime(),
            scheduled->dismissSetTime(),       scheduled->dismissHairMakeupTime(),
            scheduled->breakfastOutTime(),     scheduled->breakfastInTime(),
            scheduled->lunchOutTime(),         scheduled->lunchInTime(),
            scheduled->dinnerOutTime(),        scheduled->dinnerInTime()};
        for (int k = 0; k < 10; ++k) {
            const QString time = page.compressedTime(times[k]);
            page.text(QRectF(X0 + k * T, Y + 2, T, 15), time, page.fitted(time, 7, T - 1),
                      Qt::AlignHCenter);
        }
        // Penalties are printed as plain numbers, so an actor without one shows 0 and not a blank
        // cell.
        const QString lunch = QString::number(scheduled->lunchMealPenalties());
        const QString dinner = QString::number(scheduled->dinnerMealPenalties());
        page.text(QRectF(X0 + 10 * T, Y + 2, 10, 15), lunch, page.fitted(lunch, 7, 8),
                  Qt::AlignHCenter);
        page.text(QRectF(X0 + 10 * T + 10, Y + 2, 10, 15), dinner, page.fitted(dinner, 7, 8),
                  Qt::AlignHCenter);
        const QString travel[] = {scheduled->leaveForLocationTime(),
                                  scheduled->arriveOnLocationTime(), scheduled->leaveLocationTime(),
                                  scheduled->arriveHQTime()};
        // The extra 20 steps over the two penalty columns. With T at 26, for example, k = 2 lands
        // at X0 + 12 * 26 + 20 = X0 + 332.
        for (int k = 0; k < 4; ++k) {
            const QString time = page.compressedTime(travel[k]);
            page.text(QRectF(X0 + (10 + k) * T + 20, Y + 2, 26, 15), time,
                      page.fitted(time, 7, T - 1), Qt::AlignHCenter);
        }
        page.text(QRectF(L + 32, Y + 12, C, 15), names, page.fitted(names, 8, C));
        page.startPos += 25;
        page.spaceLeft -= 25;
    }
}

// Draws a title strip and one label row, 30 high together, and leaves the cursor to the caller.
// The column offsets are fixed distances from the left margin, and addExtras repeats them for its
// rows.
void ReportProductionReport::addExtrasHeading(ProductionReportPage& page, qreal Y) const {
    const qreal L = page.left();
    const qreal PW = page.width();
    page.label(QRectF(L, Y + 2, PW, 15), "EXTRAS", 10, true, Qt::AlignHCenter);
    page.fullWidthLine(Y + 15);
    page.fullWidthLine(Y + 30);
    page.verticalLine(L, Y, 30);
    page.verticalLine(L + PW, Y, 30);
    page.verticalLine(L + 34, Y + 15, 15);
    page.verticalLine(L + 102, Y + 15, 15);
    // The lines step by 34 from 136 to 374 (136 + 34 * 7). The adjustments column takes what is
    // left of the page's width from there.
    for (int k = 0; k <= 7; ++k) {
        page.verticalLine(L + 136 + 34 * k, Y + 15, 15);
    }
    // Each x is the column's left line plus 2: CALL at 104 belongs to the line at 102, OT at 342
    // to the one at 340.
    const std::pair<const char*, qreal> labels[] = {
        {"#", 2},       {"RATE", 36},  {"CALL", 104}, {"L OUT", 138}, {"L IN", 172},
        {"D OUT", 206}, {"D IN", 240}, {"DISM", 274}, {"MPV", 308},   {"OT", 342}};
    for (const auto& [text, x] : labels) {
        // RATE, at 36, is the one wide column (34 to 102), so its box is 64 wide; the others are
        // 34 wide and get 30.
        page.label(QRectF(L + x, Y + 17, x == 36 ? 64 : 30, 15), text, 8, true, Qt::AlignHCenter);
    }
    page.label(QRectF(L + 376, Y + 17, PW - 374, 15), "ADJUSTMENTS", 8, true, Qt::AlignHCenter);
}

// Prints one row 15 high per summary. Unlike addCast, it does not repeat the table's heading after
// a page break.
void ReportProductionReport::addExtras(ProductionReportPage& page) const {
    const qreal L = page.left();
    const qreal PW = page.width();
    for (const ProductionReportExtrasSummary& row : m_extras) {
        if (page.spaceLeft < 15) {
            page.pageBreak(false);
        }
        const qreal Y = page.startPos;
        page.text(QRectF(L + 2, Y, 30, 15), QString::number(row.count()), page.font(8),
                  Qt::AlignHCenter);
        // The rate is followed by the hours it covers, cut to a whole number, so a rate per 8
        // hours ends in "/8".
        page.text(QRectF(L + 36, Y + 2, 64, 15),
                  QStringLiteral("%1/%2").arg(kestrin::currencyStringFromFloat(row.payRate()),
                                              QString::number(qint64(row.payRatePerHours()))),
                  page.font(8), Qt::AlignHCenter);
        // Pointers to the row's own optionals, in the order of the columns from CALL to DISM. An
        // unset time is passed on as an empty text.
        const std::optional<QString>* times[] = {
            &row.reportPickUpTime(), &row.lunchOutTime(), &row.lunchInTime(),
            &row.dinnerOutTime(),    &row.dinnerInTime(), &row.dismissedFromSetTime()};
        for (int k = 0; k < 6; ++k) {
            const QString time = page.compressedTime(times[k]->value_or(QString()));
            // The six times fill the columns from 104 to 274 (104 + 34 * 5), and the penalties
            // follow at 308.
            page.text(QRectF(L + 104 + 34 * k, Y + 2, 30, 15), time, page.fitted(time, 8, 28),
                      Qt::AlignHCenter);
        }
        const QString penalties = row.mealPenaltiesText();
        page.text(QRectF(L + 308, Y + 2, 30, 15), penalties, page.fitted(penalties, 8, 28),
                  Qt::AlignHCenter);
        page.text(QRectF(L + 342, Y + 2, 30, 15), row.overtimeText(), page.font(8),
                  Qt::AlignHCenter);
        const QString adjustments = row.adjustments().value_or(QString());
        page.text(QRectF(L + 376, Y + 2, PW - 374, 15), adjustments,
                  page.fitted(adjustments, 8, PW - 374), Qt::AlignHCenter);
        page.fullWidthLine(Y + 15);
        for (const qreal x : {L, L + PW, L + 34, L + 102}) {
            page.verticalLine(x, Y, 15);
        }
        for (int k = 0; k <= 7; ++k) {
            page.verticalLine(L + 136 + 34 * k, Y, 15);
        }
        page.startPos += 15;
        page.spaceLeft -= 15;
    }
}

// Closes the extras table with a single row of the four totals taken from m_extrasTotals.
void ReportProductionReport::addExtrasTotals(ProductionReportPage& page) const {
    const qreal L = page.left();
    const qreal PW = page.width();
    if (page.spaceLeft < 15) {
        page.pageBreak(false);
        // The row draws no top line of its own, as the extras row above it normally supplies one;
        // on a fresh page that line has to be drawn here.
        page.fullWidthLine(std::trunc(page.startPos));
    }
    const qreal Y = page.startPos;
    page.verticalLine(L, Y, 15);
    page.verticalLine(L + PW, Y, 15);
    page.fullWidthLine(Y + 15);
    page.label(QRectF(L + 2, Y + 2, 90, 15), "EXTRAS TOTALS", 8);
    const QFont regular = page.font(8);
    // Each label's box starts 2 after its divider, and its text is set to the right so that it
    // ends just before the value. For SAG the box runs from 182 to 207 and the value starts at
    // 210.
    const struct {
        qreal divider;
        const char* label;
        qreal labelX;
        qreal labelWidth;
        qreal valueX;
        qint64 value;
    } cells[] = {
        {90, "STAND-INS:", 92, 56, 152, m_extrasTotals.standIns},
        {180, "SAG: ", 182, 25, 210, m_extrasTotals.sag},
        {270, "NON-SAG: ", 272, 50, 324, m_extrasTotals.other},
        {360, "TOTAL: ", 362, 35, 400, m_extrasTotals.total()},
    };
    for (const auto& cell : cells) {
        page.verticalLine(L + cell.divider, Y, 15);
        page.label(QRectF(L + cell.labelX, Y + 2, cell.labelWidth, 15), cell.label, 8, true,
                   Qt::AlignRight);
        page.text(QRectF(L + cell.valueX, Y + 2, 30, 15), QString::number(cell.value), regular);
    }
    page.startPos += 15;
    page.spaceLeft -= 15;
}

}  // namespace tarvo
