/*
 * Draws header cells through one static paint routine, shared by the column sections of a header
 * view and by the table's corner button. Installing the view also makes it an event filter on that
 * corner, so the corner's paint events come back here and end in the same routine.
 */
#include "app/stripboard/strip_color_header_cell.h"

#include <QAbstractButton>
#include <QEvent>
#include <QPainter>
#include <QTableView>

namespace tarvo {

namespace {

constexpr int kRuleGrey = 193;
constexpr int kTitleSize = 13;  // points, one pixel each as every size of the views
// The cell tag of the header over the row titles (no right-hand rule).
constexpr int kRowTitlesTag = 2;

}  // namespace

void StripColorHeaderCell::paint(QPainter& painter, const QRect& frame, const QString& title,
                                 int tag) {
    // The header paints its sections with one shared painter, so the font and pen set here must
    // not carry over to the next cell.
    painter.save();
    painter.fillRect(frame, Qt::white);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(kTitleSize);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(frame, Qt::AlignCenter | Qt::TextWordWrap, title);
    painter.setPen(QPen(QColor(kRuleGrey, kRuleGrey, kRuleGrey), 1));
    const int left = frame.left();
    const int top = frame.top();
    // The last pixel inside the frame: a cell at left 0 and 100 wide has its right rule at 99, not
    // in the neighbouring cell at 100.
    const int right = left + frame.width() - 1;
    const int bottom = top + frame.height() - 1;
    painter.drawLine(left, top, right, top);
    painter.drawLine(left, bottom, right, bottom);
    if (tag == 0 || tag == 1) {
        painter.drawLine(right, top + 1, right, bottom);
    }
    painter.restore();
}

StripColorHeaderView::StripColorHeaderView(int tag, QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent), m_tag(tag) {}

void StripColorHeaderView::install(QTableView& table) {
    auto* header = new StripColorHeaderView(0, &table);
    table.setHorizontalHeader(header);
    // QTableView has no accessor for its corner button, so it is looked up by type; if none is
    // found, the corner is left as it was.
    if (auto* corner = table.findChild<QAbstractButton*>()) {
        corner->installEventFilter(header);
    }
}

void StripColorHeaderView::paintSection(QPainter* painter, const QRect& rect,
                                        int logicalIndex) const {
    const QString title =
        model() ? model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString()
                : QString();
    StripColorHeaderCell::paint(*painter, rect, title, m_tag);
}

bool StripColorHeaderView::eventFilter(QObject* watched, QEvent* event) {
    auto* corner = qobject_cast<QAbstractButton*>(watched);
    if (corner && event->type() == QEvent::Paint) {
        QPainter painter(corner);
        StripColorHeaderCell::paint(painter, corner->rect(), QString(), kRowTitlesTag);
        // Reporting the event as handled keeps the button from painting its own look over the
        // cell.
        return true;
    }
    return QHeaderView::eventFilter(watched, event);
}

}  // namespace tarvo
