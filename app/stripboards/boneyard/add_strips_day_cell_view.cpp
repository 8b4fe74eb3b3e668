/*
 * Shows a day's title in a frame whose colours follow the production's settings. setProduction
 * connects to the colour change and colours the row at once; each change runs configureForWorkDay
 * again, which reads the scheme and rewrites both style sheets. Losing its parent ends the
 * following for good, since m_leftList is not reset, though a later setProduction still colours
 * the row once.
 */
#include "app/stripboards/boneyard/add_strips_day_cell_view.h"

#include "app/common/schedule_colors.h"
#include "app/stripboards/styles/white_background.h"
#include "kestrin/settings/settings_changes.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>

namespace tarvo {

AddStripsDayCellView::AddStripsDayCellView(QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_background = new QFrame(this);
    m_background->setObjectName(QStringLiteral("bxBackground"));
    auto* inner = new QHBoxLayout(m_background);
    m_title = new QLabel(m_background);
    inner->addWidget(m_title);
    layout->addWidget(m_background);
}

AddStripsDayCellView::~AddStripsDayCellView() {
    stopObserving();
}

void AddStripsDayCellView::stopObserving() {
    m_changes.clear();
}

bool AddStripsDayCellView::event(QEvent* event) {
    // A row taken out of its list no longer follows the colours.
    if (event->type() == QEvent::ParentChange && !parentWidget()) {
        // Qt sends ParentChange after the parent has changed, so a move to another parent does not
        // get here and the row keeps following.
        m_leftList = true;
        stopObserving();
    }
    return QWidget::event(event);
}

void AddStripsDayCellView::setProduction(kestrin::Production* production) {
    m_production = production;
    // The old connection goes first, so a second call neither doubles it nor leaves the row
    // following the former production.
    stopObserving();
    if (production && !m_leftList) {
        m_changes.add(connect(&production->changes<kestrin::SettingsChanges>(),
                              &kestrin::SettingsChanges::productionDayBreakColorChanged, this,
                              [this] { configureForWorkDay(); }));
    }
    if (production) {
        configureForWorkDay();
    }
}

void AddStripsDayCellView::configureForWorkDay() {
    if (!m_production) {
        return;
    }
    const ColorScheme scheme =
        ScheduleColors::settingScheme(*m_production, ScheduleColors::Set::DayBreak);
    m_fill = scheme.fill;
    m_border = scheme.border;
    m_text = scheme.text;
    // The selector matches the object name set in the constructor; without it the border would
    // also be drawn round the title label inside.
    m_background->setStyleSheet(QStringLiteral("#bxBackground { background: %1; border: 2px solid "
                                               "%2; }")
                                    .arg(styleSheetColor(m_fill), styleSheetColor(m_border)));
    m_title->setStyleSheet(QStringLiteral("color: %1;").arg(styleSheetColor(m_text)));
    update();
}

}  // namespace tarvo
