/*
 * Holds the cover-set rows of one day and carries out the changes made to them. Setting a day
 * loads its rows in sort order; reorder and remove then write their change through a unit of work
 * and alter m_rows only after the commit. When a write fails, both roll back, load the rows again
 * and return false. The rows are also handed out by reference to the model that shows them, so
 * that model needs a reload after a change here.
 */
#include "app/stripboards/boneyard/cover_set_list.h"

#include "app/common/drag_reorder.h"
#include "app/stripboard/stripboard_pasteboard.h"
#include "app/stripboards/tr.h"
#include "kestrin/calendar/cover_set_strip_repository.h"
#include "kestrin/core/sort_orders.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/records/phase.h"
#include "kestrin/stripboards/cover_set_writes.h"

#include <QCoreApplication>

namespace tarvo {

namespace {

using stripboards::Tr;

}  // namespace

using kestrin::RecordList;
using kestrin::StripBoardDayCoverSetStrip;

namespace {

const QString kCoverStrip = QStringLiteral("CoverStrip");

}  // namespace

CoverSetList::CoverSetList(kestrin::Production& production, const kestrin::StripBoardPtr& board)
    : m_production(production), m_board(board), m_permissions(production) {
    m_permissions.reset(board);
}

// The destructor still hands rows back through m_production, which is held by reference, so the
// production must outlive this list.
CoverSetList::~CoverSetList() {
    cleanHouse();
}

void CoverSetList::setStripBoardDay(const kestrin::StripBoardDayPtr& day) {
    m_day = day;
    if (day) {
        refresh();
    }
}

// The rows held so far are released before the day's rows are retained, so a repeated refresh
// leaves no earlier retain unmatched. Without a day the list ends up empty.
void CoverSetList::refresh() {
    cleanHouse();
    if (!m_day) {
        return;
    }
    kestrin::retainStripBoardDayCoverSetStripsForStripBoardDayUUID(m_production, m_rows,
                                                                   m_day->stripBoardDayUUID());
    kestrin::sortCoverSetListBySortOrder(m_rows);
}

// Releasing comes before clearing, because m_rows is what names the records to release.
void CoverSetList::cleanHouse() {
    kestrin::releaseRecords(m_production, m_rows, false);
    m_rows.clear();
}

// Gives null for a row outside the list, so callers can pass a view's row unchecked but have to
// test the result. The row holds only the strip's key; the strip itself is looked up on each call.
kestrin::StripPtr CoverSetList::stripAt(int row) const {
    if (row < 0 || row >= count()) {
        return nullptr;
    }
    return kestrin::getRecordForUUID<kestrin::Strip>(m_production,
                                                     m_rows[static_cast<size_t>(row)]->stripUUID());
}

bool CoverSetList::mayWorkOn(int row) {
    const kestrin::StripPtr strip = stripAt(row);
    return strip && m_permissions.mayWorkOnStrip(*strip);
}

// The permission check also covers the range: mayWorkOn is false for a row outside the list, so
// the indexing below it stays within m_rows. A row 2 with the key K7 gives "CoverStrip:K7:2";
// reorder reads the key from field 1, while the model's drop check reads the row from field 2.
QString CoverSetList::dragString(int row) {
    if (!mayWorkOn(row)) {
        return QString();
    }
    return QStringLiteral("CoverStrip:%1:%2")
        .arg(m_rows[static_cast<size_t>(row)]->stripBoardDayCoverSetStripUUID())
        .arg(row);
}

// Drop rows count the gaps above rows, so dropping at firstDragged or right after the block would
// change nothing. With rows 2 to 3 dragged the length is 2: drop rows 2, 3 and 4 are refused, 1
// and 5 are accepted.
bool CoverSetList::canDrop(int firstDragged, int lastDragged, int dropRow) {
    const int length = lastDragged - firstDragged + 1;
    return dropRow < firstDragged || dropRow > firstDragged + length;
}

// Finds the dragged rows by key and not by the row number in their strings. It does not ask
// canDrop itself; the model does that before calling.
bool CoverSetList::reorder(const QStringList& items, int dropRow) {
    // The cover strips dragged, in order; other texts take no place among them.
    QStringList keys;
    for (const QString& text : items) {
        if (StripboardItem::isItem(text)) {
            const StripboardItem item = StripboardItem::parse(text);
            if (item.word() == kCoverStrip) {
                keys.append(item.field(1));
            }
        }
    }
    // The moves are made on a copy, so m_rows keeps its order until the commit succeeds. The copy
    // shares its records with m_rows, though, so dropping it would not undo a sort order already
    // set in them; the failure path therefore loads the rows again.
    RecordList<StripBoardDayCoverSetStrip> rows = m_rows;
    landDraggedItems(
        static_cast<int>(rows.size()), static_cast<int>(keys.size()), dropRow,
        [&](int k) {
            // The key is searched in the copy as it stands at that moment, so shifts from earlier
            // moves are counted. A key that is not listed gives -1.
            const auto found = std::find_if(rows.begin(), rows.end(), [&](const auto& record) {
                return record->stripBoardDayCoverSetStripUUID() == keys[k];
            });
            return found == rows.end() ? -1 : static_cast<int>(found - rows.begin());
        },
        [&rows](int from, int to) { moveListItem(rows, from, to); });
    kestrin::UnitOfWork work(m_production);
    if (!kestrin::renumberSortOrders(rows, work) || !work.commit()) {
        work.rollback();
        refresh();
        return false;
    }
    m_rows = rows;
    return true;
}

// An empty list counts as done and opens no unit of work. The list passed in must not be m_rows
// itself, because the loop after the commit erases from m_rows while walking it.
bool CoverSetList::remove(const RecordList<StripBoardDayCoverSetStrip>& records) {
    if (records.empty()) {
        return true;
    }
    kestrin::UnitOfWork work(m_production);
    if (!kestrin::deleteCoverSetStrips(m_production, m_day, records, work) || !work.commit()) {
        work.rollback();
        refresh();
        return false;
    }
    for (const auto& record : records) {
        std::erase(m_rows, record);
    }
    // These records have left m_rows, so cleanHouse will no longer reach them; they have to be
    // released here.
    kestrin::releaseRecords(m_production, records, true);
    return true;
}

QStringList CoverSetList::stripsList() const {
    QStringList list;
    for (const auto& record : m_rows) {
        list.append(record->stripUUID());
    }
    return list;
}

// A day's own title wins; otherwise a name is built from the phase. With a phase "Shoot" on a
// board that has a calendar, accounting day 3 gives "Shoot Day 3" and 0 gives "Non-Shoot Day";
// without a calendar the phase day number is used. On a board "Main" the first becomes "Main -
// Shoot Day 3 - Cover Sets". A board or phase that is not found leaves its part of the text empty.
QString CoverSetList::stripWindowTitle() const {
    if (!m_day) {
        return QString();
    }
    const auto board =
        kestrin::getRecordForUUID<kestrin::StripBoard>(m_production, m_day->stripBoardUUID());
    const auto phase =
        board ? kestrin::getRecordForUUID<kestrin::Phase>(m_production, board->phaseUUID())
              : nullptr;
    const QString phaseTitle = phase ? phase->title() : QString();
    QString dayName = m_day->title();
    if (dayName.isEmpty()) {
        if (board && !board->calendarUUID().isEmpty()) {
            dayName = m_day->accountingDayNumber() == 0
                          ? Tr::tr("Non-%1 Day").arg(phaseTitle)
                          : Tr::tr("%1 Day %2").arg(phaseTitle).arg(m_day->accountingDayNumber());
        } else {
            dayName = Tr::tr("%1 Day %2").arg(phaseTitle).arg(m_day->phaseDayNumber());
        }
    }
    return Tr::tr("%1 - %2 - Cover Sets").arg(board ? board->title() : QString(), dayName);
}

}  // namespace tarvo
