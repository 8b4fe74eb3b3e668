/*
 * Gives a group row its words and colour from a status number, and paints the band. The look and
 * the painting are separate steps: the caller asks for a look first, then passes the text and
 * colour on to paint.
 */
#include "app/stripboards/strip_board_section_cell_view.h"

#include "app/shell/dialogs/named_colors.h"
#include "app/stripboards/tr.h"

#include <QCoreApplication>
#include <QFont>
#include <QPainter>
#include <QRect>

namespace tarvo {

namespace {

using stripboards::Tr;

}  // namespace

// Both pointers must be valid. They are written only when the result is true, so after false the
// caller's values are unchanged.
bool StripBoardSectionCellView::sectionLook(qint64 status, QString* text, QColor* background) {
    switch (status) {
        case 1:
            *text = Tr::tr("Active and Approved");
            *background = NamedColors::greenColor();
            return true;
        case 2:
            *text = Tr::tr("Active and Not Approved");
            *background = NamedColors::yellowColor();
            return true;
        case 3:
            *text = Tr::tr("Inactive");
            *background = NamedColors::redColor();
            return true;
        default:
            return false;
    }
}

// The numbers differ from sectionLook's: 2 is "Inactive" on red here, but "Active and Not
// Approved" on yellow there.
bool StripBoardSectionCellView::calendarSectionLook(qint64 status, QString* text,
                                                    QColor* background) {
    if (status == 1) {
        *text = Tr::tr("Active");
        *background = NamedColors::greenColor();
        return true;
    }
    if (status == 2) {
        *text = Tr::tr("Inactive");
        *background = NamedColors::redColor();
        return true;
    }
    return false;
}

QColor StripBoardSectionCellView::unitColor() {
    return QColor(Qt::cyan);
}

void StripBoardSectionCellView::paint(QPainter* painter, const QRect& rect, const QFont& font,
                                      const QString& text, const QColor& background) {
    // Font and pen are put back by restore, so they don't carry over to whatever is painted next.
    painter->save();
    painter->fillRect(rect, background);
    QFont bold = font;
    bold.setBold(true);
    painter->setFont(bold);
    painter->setPen(Qt::black);
    // Ten pixels are kept free on each side: a band 300 wide leaves 280 for the text.
    painter->drawText(rect.adjusted(10, 0, -10, 0), Qt::AlignVCenter | Qt::AlignLeft, text);
    painter->restore();
}

}  // namespace tarvo
