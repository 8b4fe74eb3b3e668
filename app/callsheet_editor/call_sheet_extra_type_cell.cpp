// The extras group heading row.

#include "app/callsheet_editor/call_sheet_extra_type_cell.h"

#include "app/callsheet_panels/call_sheet_time_field.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/daily_schedule/scheduled_extra_actor_repository.h"
#include "kestrin/records/extra_type.h"
#include "kestrin/records/report_pickup.h"
#include "kestrin/records/strip.h"
#include "kestrin/strips/strip_extra_repository.h"
#include "kestrin/strips/strip_repository.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>

namespace tarvo {

// Creates the labels from a list of names and wires the three buttons to the delegate. The
// delegate is tested at each click, so it can be set after construction, and without one a click
// does nothing.
CallSheetExtraTypeCell::CallSheetExtraTypeCell(kestrin::Production& production, QWidget* parent)
    : QWidget(parent), m_production(production) {
    auto* layout = new QHBoxLayout(this);
    // These object names are the keys label() searches by, so renaming one means changing
    // setScheduledExtra() as well. The strip titles get twice the stretch of the other columns.
    for (const char* name :
         {"lblExtraType", "lblNeeded", "lblCast", "lblStrips", "lblRptType", "lblTime"}) {
        auto* lbl = new QLabel(this);
        lbl->setObjectName(QLatin1String(name));
        layout->addWidget(lbl, QLatin1String(name) == QLatin1String("lblStrips") ? 2 : 1);
    }
    m_cmdEditExtraType = new QPushButton(tr("Edit"), this);
    auto* addTime = new QPushButton(tr("Add Time Group"), this);
    auto* addNote = new QPushButton(tr("Add Note"), this);
    layout->addWidget(m_cmdEditExtraType);
    layout->addWidget(addTime);
    layout->addWidget(addNote);
    connect(m_cmdEditExtraType, &QPushButton::clicked, this, [this] {
        if (m_delegate) {
            m_delegate->callSheetExtraTypeWantsToEditExtraType(this);
        }
    });
    connect(addTime, &QPushButton::clicked, this, [this] {
        if (m_delegate) {
            m_delegate->callSheetExtraTypeWantsToAddTimeGroup(this);
        }
    });
    connect(addNote, &QPushButton::clicked, this, [this] {
        if (m_delegate) {
            m_delegate->callSheetExtraTypeWantsToAddNote(this);
        }
    });
}

// Answers null for a name that no child label carries. Callers use the result unchecked, so they
// must pass one of the names set in the constructor.
QLabel* CallSheetExtraTypeCell::label(const QString& name) const {
    return findChild<QLabel*>(name);
}

// Fills the whole row from one scheduled extra. The strip titles appear only if m_stripBoardDay
// was set before this call.
void CallSheetExtraTypeCell::setScheduledExtra(const kestrin::ScheduledExtraPtr& scheduledExtra) {
    m_scheduledExtra = scheduledExtra;
    if (!scheduledExtra) {
        return;
    }
    const auto type = kestrin::getRecordForUUID<kestrin::ExtraType>(
        m_production, scheduledExtra->extraTypeUUID());
    label(QStringLiteral("lblExtraType"))->setText(type ? type->title() : QString());
    // The number needed is summed for the extra type over the record's own day, while the number
    // cast below counts for this one scheduled extra.
    label(QStringLiteral("lblNeeded"))
        ->setText(QString::number(kestrin::totalStripExtrasForExtraTypeUUIDForStripBoardDayUUID(
            m_production, scheduledExtra->extraTypeUUID(), scheduledExtra->stripBoardDayUUID())));
    label(QStringLiteral("lblCast"))
        ->setText(QString::number(kestrin::totalActorsCastForScheduledExtraUUID(
            m_production, scheduledExtra->scheduledExtraUUID())));
    QStringList titles;
    // The strips are held just long enough to copy their titles; the local holder gives them back
    // at the end of the block. Two strips titled "12" and "14" read "12,14". Without a day the
    // list stays empty, which also clears titles left by an earlier record.
    if (m_stripBoardDay) {
        kestrin::RetainedRecords<kestrin::Strip> strips(m_production);
        kestrin::retainStripsForStripBoardDayUUIDForExtraTypeUUID(
            m_production, strips.list(), m_stripBoardDay->stripBoardDayUUID(),
            scheduledExtra->extraTypeUUID());
        for (const auto& strip : strips) {
            titles << strip->title();
        }
    }
    label(QStringLiteral("lblStrips"))->setText(titles.join(QLatin1Char(',')));
    // An empty key skips the lookup. No place chosen and a place not found both end as a blank
    // label.
    const auto place = scheduledExtra->reportPickupUUID().isEmpty()
                           ? nullptr
                           : kestrin::getRecordForUUID<kestrin::ReportPickup>(
                                 m_production, scheduledExtra->reportPickupUUID());
    label(QStringLiteral("lblRptType"))->setText(place ? place->title() : QString());
    label(QStringLiteral("lblTime"))
        ->setText(CallSheetTimeField::shownTime(scheduledExtra->reportPickupTime()));
    // Once a record is shown the Edit button is hidden, while the time group and note buttons stay
    // available.
    m_cmdEditExtraType->hide();
}

// Fills just the area being repainted with a pale cyan. Qt paints child widgets after their
// parent, so the labels and buttons stay visible on top of it.
void CallSheetExtraTypeCell::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.fillRect(event->rect(), QColor::fromRgbF(0.745f, 1.0f, 1.0f, 1.0f));
}

}  // namespace tarvo
