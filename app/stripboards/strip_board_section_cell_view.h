// The group rows of the stripboards list and of the calendars list: a status section ("Active and
// Approved" on green, "Active and Not Approved" on yellow, "Inactive" on red) or a unit (its
// title on cyan), drawn as one filled band with its text.

#pragma once

#include <QColor>
#include <QString>

class QPainter;
class QRect;
class QFont;

namespace tarvo {

// Stateless: the list's delegate asks it for a row's look and has it paint.
class StripBoardSectionCellView {
public:
    static constexpr int kRowHeight = 30;

    // The text and colour of a stripboards section (1 to 3); false for any other status.
    static bool sectionLook(qint64 status, QString* text, QColor* background);
    // The calendars list's twin: 1 "Active" on green, 2 "Inactive" on red.
    static bool calendarSectionLook(qint64 status, QString* text, QColor* background);
    static QColor unitColor();

    static void paint(QPainter* painter, const QRect& rect, const QFont& font, const QString& text,
                      const QColor& background);
};

}  // namespace tarvo
