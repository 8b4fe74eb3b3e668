/*
 * Lays out the strip editor's header by hand: arrows at the two ends, the title centred on the
 * window, and the copy and insert buttons placed relative to that title. The two place methods
 * choose the side of the copy button and settle the offset of the insert buttons, then call
 * layOut, which a resize also runs. Widget sizes other than the title's are fixed in the
 * constructor, so layOut merely moves them.
 */
#include "app/strip_editor/strip_header_row.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QResizeEvent>

#include <algorithm>

namespace tarvo {

namespace {

constexpr int kCopyWidth = 28;

// Two overlapping sheets: the copy button is narrower than its 36 points before a to-do's title.
QIcon copyIcon(const QColor& ink) {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(ink);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(1, 1, 9, 10);
    // Blanks the corner of the back sheet, whose outline would otherwise show through the front
    // one.
    painter.fillRect(5, 5, 10, 10, Qt::white);
    painter.drawRect(5, 5, 9, 10);
    return QIcon(pixmap);
}

}  // namespace

StripHeaderRow::StripHeaderRow(QWidget* window)
    : QWidget(window),
      m_window(window),
      m_previous(new QPushButton(QStringLiteral("◀"), this)),
      m_next(new QPushButton(QStringLiteral("▶"), this)),
      m_title(new QLabel(this)),
      m_copy(new QPushButton(this)),
      m_insertScene(new QPushButton(tr("Insert Strip"), this)),
      m_insertToDo(new QPushButton(tr("Insert To Do"), this)),
      m_boneyard(new QPushButton(tr("Boneyard"), this)) {
    QFont titleFont = m_title->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.3);
    m_title->setFont(titleFont);
    m_copy->setIcon(copyIcon(palette().buttonText().color()));
    m_copy->setToolTip(tr("Copy"));
    m_copy->setAccessibleName(tr("Copy"));
    for (QPushButton* button :
         {m_previous, m_next, m_copy, m_insertScene, m_insertToDo, m_boneyard}) {
        button->resize(button->sizeHint());
    }
    // Has to follow the loop, which would reset the width to the size hint.
    m_copy->resize(kCopyWidth, m_copy->height());
}

// The window's middle in this row's coordinates: in a window 1000 wide with the row starting at
// 200, it is 300.
int StripHeaderRow::centre() const {
    return m_window->width() / 2 - mapTo(m_window, QPoint(0, 0)).x();
}

int StripHeaderRow::titleWidth() const {
    return m_title->sizeHint().width();
}

// Measured from the centre, not the row's left edge, so a stored result stays valid when the
// window is resized.
int StripHeaderRow::insertsFromTitle(int width) const {
    const int titleX = -width / 2;
    const int copyX = titleX + width + kCopyAfterTitle;
    return copyX + m_copy->width() + kInsertAfterCopy;
}

void StripHeaderRow::placeForSceneStrip() {
    m_copyBeforeTitle = false;
    m_insertsOffset = insertsFromTitle(titleWidth());
    layOut();
}

void StripHeaderRow::placeCopyBeforeTitle() {
    m_copyBeforeTitle = true;
    // An offset left by a scene strip is reused, so the insert buttons do not jump when the title
    // changes.
    if (!m_insertsOffset) {
        m_insertsOffset = insertsFromTitle(titleWidth());
    }
    layOut();
}

void StripHeaderRow::layOut() {
    const int rowHeight = height();
    const auto placeAt = [rowHeight](QWidget* widget, int x) {
        widget->move(x, (rowHeight - widget->height()) / 2);
    };
    placeAt(m_previous, 0);
    placeAt(m_next, width() - m_next->width());
    const int middle = centre();
    const int width = titleWidth();
    m_title->setGeometry(middle - width / 2, (rowHeight - kTitleHeight) / 2, width, kTitleHeight);
    const int titleX = m_title->x();
    placeAt(m_copy,
            m_copyBeforeTitle ? titleX - kCopyBeforeTitle : titleX + width + kCopyAfterTitle);
    // Before either place method has run, the offset is worked out from the current title without
    // being stored.
    const int insertX = middle + m_insertsOffset.value_or(insertsFromTitle(width));
    placeAt(m_insertScene, insertX);
    placeAt(m_insertToDo, insertX + m_insertScene->width() + kButtonGap);
    placeAt(m_boneyard, m_insertToDo->x() + m_insertToDo->width() + kButtonGap);
}

QSize StripHeaderRow::sizeHint() const {
    return minimumSizeHint();
}

QSize StripHeaderRow::minimumSizeHint() const {
    int height = kTitleHeight;
    int width = kCopyBeforeTitle + kCopyAfterTitle + kInsertAfterCopy + 2 * kButtonGap;
    for (const QWidget* widget : std::initializer_list<const QWidget*>{
             m_previous, m_next, m_copy, m_insertScene, m_insertToDo, m_boneyard}) {
        height = std::max(height, widget->height());
        width += widget->width();
    }
    return {width + titleWidth(), height};
}

void StripHeaderRow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layOut();
}

}  // namespace tarvo
