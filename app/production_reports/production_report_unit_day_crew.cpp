// The unit day's report: the crew list in two columns a page, each headed by the crew times.

#include "app/production_reports/production_report_unit_day.h"
#include "app/production_reports/production_report_unit_day_page.h"

#include "kestrin/crew/participant_record.h"

#include <QColor>
#include <QLocale>
#include <cmath>

namespace tarvo {

namespace {

// A call with this callSheetTimeType prints O/C in the In column, and its leave time, other times
// and meal penalties are left off.
constexpr qint64 kOnCall = 1;

// The participant's own time, else the day's.
QString orDay(const QString& own, const QString& day) {
    // Applied to the lunch and dinner times alone: a person with no lunch out of their own prints
    // the day's, while an empty time in gets no substitute.
    return own.isEmpty() ? day : own;
}

}  // namespace

// Two label rows, 9 high at Y + 2 and Y + 11, over the grid that addCrewEntry fills. From X the
// columns are w for title and name, 20 for LV, three of T, then two of 10. The offsets are written
// out in both methods and must change together, or the headings drift off their values.
void ReportProductionReport::addCrewColumnHeading(ProductionReportPage& page, qreal X, qreal Y,
                                                  qreal w) const {
    const qreal T = qreal(m_timeColumnWidth);
    const qreal half = 0.5 * page.width();
    const struct {
        const char* text;
        qreal x;
        qreal y;
        qreal width;
        Qt::Alignment alignment;
    } labels[] = {
        {"Title", X + 2, Y + 2, half, Qt::AlignLeft},
        {"Name", X + 2, Y + 11, w, Qt::AlignLeft},
        {"LV", X + w, Y + 2, 20, Qt::AlignHCenter},
        {"In", X + w + 20, Y + 2, T, Qt::AlignHCenter},
        {"Out", X + w + 20, Y + 11, T, Qt::AlignHCenter},
        {"L Out", X + w + 20 + T, Y + 2, T, Qt::AlignHCenter},
        {"L In", X + w + 20 + T, Y + 11, T, Qt::AlignHCenter},
        {"D Out", X + w + 20 + 2 * T, Y + 2, T, Qt::AlignHCenter},
        {"D In", X + w + 20 + 2 * T, Y + 11, T, Qt::AlignHCenter},
        {"MP", X + w + 20 + 3 * T, Y + 2, 20, Qt::AlignHCenter},
        {"L", X + w + 20 + 3 * T, Y + 11, 10, Qt::AlignHCenter},
        {"D", X + w + 30 + 3 * T, Y + 11, 10, Qt::AlignHCenter},
    };
    for (const auto& label : labels) {
        page.label(QRectF(label.x, label.y, label.width, 9), label.text, 7, true, label.alignment);
    }
    // The left edge starts 2 higher than the other rules and ends 1 lower, at Y + 21 against Y +
    // 20.
    page.verticalLine(X, Y - 2, 23);
    for (const qreal x : {X + w, X + w + 20, X + w + 20 + T, X + w + 20 + 2 * T, X + w + 20 + 3 * T,
                          X + w + 40 + 3 * T}) {
        page.verticalLine(x, Y, 20);
    }
}

// addCrew steps down by this height, while addCrewEntry works out its own by the same sums. A
// change to the padding, font or measured width belongs in both, or rows overlap or leave gaps.
qreal ReportProductionReport::crewEntryHeight(ProductionReportPage& page, const CrewEntry& entry,
                                              qreal w) const {
    if (std::holds_alternative<CrewDepartment>(entry)) {
        return 9;
    }
    const QFont small = page.font(7);
    if (const auto* notes = std::get_if<QString>(&entry)) {
        return std::trunc(page.textHeight(*notes, w - 4, small) + 4);
    }
    const CrewPerson& person = std::get<CrewPerson>(entry);
    const QString notes = person.call ? person.call->notes() : QString();
    const qreal n = notes.isEmpty() ? 0 : page.textHeight(notes, w - 4, small) + 4;
    // The 20 holds the title line at y + 1 and the name line at y + 10, with the person's notes
    // below. Notes measuring 17 give n = 21 and a height of 41; with no notes, or with the call
    // gone, it is 20.
    return std::trunc(n + 20);
}

void ReportProductionReport::addCrewEntry(ProductionReportPage& page, const CrewEntry& entry,
                                          qreal X, qreal y, qreal w) const {
    const qreal half = page.width() / 2;
    const qreal T = qreal(m_timeColumnWidth);
    if (const auto* department = std::get_if<CrewDepartment>(&entry)) {
        const QRectF box(X, y, half, 9);
        page.layout().addFillBox(box, QColor::fromRgbF(2.0 / 3.0, 2.0 / 3.0, 2.0 / 3.0));
        page.layout().addStrokeBox(box, 1.0);
        page.text(QRectF(X + 2, y - 1, half, 9), department->title, page.font(8, true));
        page.line(X, X + half, y + 9);
        return;
    }
    const QFont small = page.font(7);
    if (const auto* notes = std::get_if<QString>(&entry)) {
        const qreal height = std::trunc(page.textHeight(*notes, w - 4, small) + 4);
        const QRectF box(X, y, half, height);
        page.layout().addFillBox(box, Qt::white);
        page.layout().addStrokeBox(box, 1.0);
        page.text(QRectF(X + 2, y + 2, half - 4, height), *notes, small);
        return;
    }
    const CrewPerson& person = std::get<CrewPerson>(entry);
    const auto& call = person.call;
    const QString notes = call ? call->notes() : QString();
    const qreal n = notes.isEmpty() ? 0 : page.textHeight(notes, w - 4, small) + 4;
    const qreal height = std::trunc(n + 20);
    if (const auto& title = person.title) {
        const QString text = person.entry->additionalCrewFlag() != 0
                                 ? QStringLiteral("%1 (AC)").arg(title->title())
                                 : title->title();
        page.text(QRectF(X + 2, y + 1, w, 9), text, page.fitted(title->title(), 7, w));
    }
    // A person whose participant is gone still takes a row, with the rules and an empty name.
    const QString name = person.participant ? kestrin::fullName(*person.participant) : QString();
    page.text(QRectF(X + 2, y + 10, w, 9), name, page.fitted(name, 7, w, true, true));
    for (const qreal x : {X, X + w, X + w + 20, X + w + 20 + T, X + w + 20 + 2 * T,
                          X + w + 20 + 3 * T, X + w + 20 + 3 * T + 10, X + half}) {
        page.verticalLine(x, y, height);
    }
    // With the call gone neither branch runs: the row keeps its title, name and rules, and the
    // time cells stay blank.
    if (call && call->callSheetTimeType() == kOnCall) {
        const QString onCall = QStringLiteral("O/C");
        page.text(QRectF(X + w + 20, y + 1, T, 9), onCall, page.fitted(onCall, 7, T - 1),
                  Qt::AlignHCenter);
    } else if (call) {
        if (call->leaveTime() > 0) {
            const QString leave = QLocale().toString(call->leaveTime());
            // The box starts 3 left of the LV column but is T wide: at T = 27 its centre is X + w
            // + 10.5, about the middle of that 20 wide column.
            page.text(QRectF(X + w - 3, y + 1, T, 9), leave, page.fitted(leave, 7, 19),
                      Qt::AlignHCenter);
        }
        const kestrin::StripBoardDay& day = *m_day;
        // The outer index is the column and the inner one the line, in the order of the headings:
        // In over Out, L Out over L In, D Out over D In.
        const QString times[3][2] = {{call->timeIn(), call->timeOut()},
                                     {orDay(call->timeOutLunch(), day.timeOutLunch()),
                                      orDay(call->timeInLunch(), day.timeInLunch())},
                                     {orDay(call->timeOutDinner(), day.timeOutDinner()),
                                      orDay(call->timeInDinner(), day.timeInDinner())}};
        for (int k = 0; k < 3; ++k) {
            const qreal x = X + w + 20 + k * T;
            for (int line = 0; line < 2; ++line) {
                const QString time = page.compressedTime(times[k][line]);
                page.text(QRectF(x, y + 1 + 9 * line, T, 9), time, page.fitted(time, 7, T - 1),
                          Qt::AlignHCenter);
            }
        }
        // The last 20 are split in two, lunch penalties under L and dinner penalties under D; a
        // zero stays blank.
        const qreal x = X + w + 20 + 3 * T;
        if (call->mealPenalties() > 0) {
            page.text(QRectF(x, y + 1, 10, 9), QString::number(call->mealPenalties()), small,
                      Qt::AlignHCenter);
        }
        if (call->dinnerMealPenalties() > 0) {
            page.text(QRectF(x + 10, y + 1, 10, 9), QString::number(call->dinnerMealPenalties()),
                      small, Qt::AlignHCenter);
        }
    }
    if (!notes.isEmpty()) {
        page.text(QRectF(X + 2, y + 19, w - 4, n), notes, small);
    }
    page.line(X, X + half, y + 20 + n);
}

// Each element goes whole into the column it starts in: one that would pass the column's limit
// opens the next column (the right one level with the left, or the left one of a new page), and
// one taller than a whole column stands alone in its own.
void ReportProductionReport::addCrew(ProductionReportPage& page) const {
    const qreal L = page.left();
    const qreal W = page.width();
    const qreal T = qreal(m_timeColumnWidth);
    // What half the page leaves after the LV, time and penalty columns. A width of 540 with T = 27
    // gives 270 - 81 - 40 = 149, so the last rule falls at 149 + 20 + 81 + 20 = 270, the column's
    // edge.
    const qreal w = std::trunc(W * 0.5 - 3 * T - 20 - 20);
    int column = 0;
    const auto columnX = [&] { return std::trunc(L + W * 0.5 * column); };
    addCrewColumnHeading(page, columnX(), std::trunc(page.startPos), w);
    qreal y = std::trunc(page.startPos) + 20;
    // Height taken in this column, its heading included. page.spaceLeft is not reduced along the
    // way, as it is the limit for both columns.
    qreal used = 20;
    for (const CrewEntry& entry : m_crew) {
        const qreal height = crewEntryHeight(page, entry, w);
        // A used above 20 means the column already holds an element, so an element too tall for
        // any column cannot cause one break after another. With 600 left and 560 used, a height of
        // 39 stays and 40 moves on.
        if (used > 20 && used + height >= page.spaceLeft) {
            if (column == 1) {
                // Resets startPos and spaceLeft for the new page. The move to the right column
                // leaves both alone, which is what sets its heading level with the left one.
                page.pageBreak(false);
                column = 0;
            } else {
                column = 1;
            }
            addCrewColumnHeading(page, columnX(), std::trunc(page.startPos), w);
            y = std::trunc(page.startPos) + 20;
            used = 20;
        }
        addCrewEntry(page, entry, L + W * 0.5 * column, y, w);
        // The local y and used advance, not page.startPos, which still points at the column tops
        // afterwards; a block placed after the crew would need a page break first.
        used += height;
        y += height;
    }
}

}  // namespace tarvo
