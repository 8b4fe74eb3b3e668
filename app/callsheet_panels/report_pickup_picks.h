// The production's report/pick-up points as a pane's list cells offer them: by SortOrder, typed
// titles matched ignoring case, no blank entry. Holds one use of each point until it goes.

#pragma once

#include "app/common/pick_list_model.h"
#include "kestrin/callsheet/call_sheet_row_order.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/report_pickup.h"

namespace tarvo {

// Main thread only.
class ReportPickupPicks {
public:
    explicit ReportPickupPicks(kestrin::Production& production)
        : m_points(production),
          m_list(PickListMatch::IgnoringCase, PickListModel<kestrin::ReportPickup>::First::Record) {
        m_points.retainAll();
        kestrin::sortRowsBySortOrder(m_points.list());
        m_list.setRecords(&m_points.list());
    }

    PickListModel<kestrin::ReportPickup>* list() { return &m_list; }
    const PickListModel<kestrin::ReportPickup>& list() const { return m_list; }
    // The title of the point with the key, "" for none.
    QString titleOf(const QString& reportPickupUUID) const {
        const auto point = m_list.recordForIndex(m_list.indexOfKey(reportPickupUUID));
        return point ? point->title() : QString();
    }

private:
    kestrin::RetainedRecords<kestrin::ReportPickup> m_points;
    PickListModel<kestrin::ReportPickup> m_list;
};

}  // namespace tarvo
