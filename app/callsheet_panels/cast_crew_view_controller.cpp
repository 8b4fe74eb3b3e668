// The two-section container: a vertical splitter whose sections hold a title and a host view;
// configure gives the upper section its share of the height, 8 points above the lower one.

#include "app/callsheet_panels/cast_crew_view_controller.h"

#include <QLabel>
#include <QResizeEvent>
#include <QSplitter>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace tarvo {

namespace {

// Frames two host views, each under a bold title, and divides the height between them by a share.
// The constructor builds the widgets with empty titles and no share; configure() then picks both
// from the code given to setUsingFor(), which has no effect until configure() is called.
// layoutSections() turns the share into splitter sizes, both from configure() and from the first
// resize. After that the splitter itself handles resizing, so a divider the user has dragged is
// not reset until the next configure().
QWidget* section(QLabel* title, QWidget* host, QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    layout->addWidget(title);
    // The stretch of 1 gives the host the height that the title leaves.
    layout->addWidget(host, 1);
    return box;
}

}  // namespace

CastCrewViewController::CastCrewViewController(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("castCrewViewController"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_splitter = new QSplitter(Qt::Vertical, this);
    // Without this a drag could collapse a section to nothing in spite of its minimum height.
    m_splitter->setChildrenCollapsible(false);
    m_splitter->setHandleWidth(kSectionGap);
    m_lblTopSection = new QLabel(this);
    m_lblBottomSection = new QLabel(this);
    m_vCast = new QWidget(this);
    m_vCrew = new QWidget(this);
    m_vCast->setObjectName(QStringLiteral("vCast"));
    m_vCrew->setObjectName(QStringLiteral("vCrew"));
    QWidget* top = section(m_lblTopSection, m_vCast, m_splitter);
    QWidget* bottom = section(m_lblBottomSection, m_vCrew, m_splitter);
    top->setMinimumHeight(kMinimumSection);
    bottom->setMinimumHeight(kMinimumSection);
    m_splitter->addWidget(top);
    m_splitter->addWidget(bottom);
    layout->addWidget(m_splitter);
}

void CastCrewViewController::configure() {
    switch (m_usingFor) {
        case 1:
            m_percentage = 0.4f;
            m_lblTopSection->setText(tr("Cast"));
            m_lblBottomSection->setText(tr("Crew"));
            break;
        case 2:
            m_percentage = 0.5f;
            m_lblTopSection->setText(tr("Locations"));
            m_lblBottomSection->setText(tr("On-Site"));
            break;
        case 3:
            m_percentage = 0.5f;
            m_lblTopSection->setText(tr("Transportation Schedule"));
            m_lblBottomSection->setText(tr("TransportationNotes"));
            break;
        // An unknown code keeps the earlier titles and share; before any known code the share is 0
        // and no sizes are set.
        default:
            break;
    }
    layoutSections();
}

QRect CastCrewViewController::upperFrame(float share, int width, int height) {
    const int upper = int(std::floor(share * float(height)));
    return QRect(0, 0, width, upper);
}

// The gap is taken from the lower section only. With share 0.5 and height 400 the upper frame is
// 200 high, and the lower one starts at 208 and is 192 high, ending at 400.
QRect CastCrewViewController::lowerFrame(float share, int width, int height) {
    const float upper = share * float(height);
    return QRect(0, int(std::floor(upper)) + kSectionGap, width,
                 int(std::floor(float(height) - upper)) - kSectionGap);
}

int CastCrewViewController::constrainDivider(int proposed, int extent) {
    // Two minimum sections do not fit with room to spare, so the divider goes to the middle. Past
    // this test the clamp's lower bound is below its upper one, as std::clamp requires: an extent
    // of 300 allows 80 to 220.
    if (extent <= 2 * kMinimumSection) {
        return extent / 2;
    }
    return std::clamp(proposed, kMinimumSection, extent - kMinimumSection);
}

QString CastCrewViewController::topSectionTitle() const {
    return m_lblTopSection->text();
}

QString CastCrewViewController::bottomSectionTitle() const {
    return m_lblBottomSection->text();
}

void CastCrewViewController::layoutSections() {
    if (m_percentage <= 0 || height() <= 0) {
        return;
    }
    const QRect upper = upperFrame(m_percentage, width(), height());
    const QRect lower = lowerFrame(m_percentage, width(), height());
    // setSizes shares out any surplus or shortfall by the relative sizes and still respects the
    // sections' minimum heights.
    m_splitter->setSizes({upper.height(), lower.height()});
}

void CastCrewViewController::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The old height is not positive only on the first resize, when the real height becomes known;
    // laying out on later ones would undo the user's divider.
    if (event->oldSize().height() <= 0) {
        layoutSections();
    }
}

}  // namespace tarvo
