/*
 * Reads a production's boards in three status groups and flattens them into one vector of rows,
 * which the buttons, the drag code and the lookups address by row number. refreshView fills both
 * the groups and the rows. The groups record which uses are held in the cache, while the rows give
 * the order on show, so a drop rearranges the rows and leaves the groups as they were. Writes run
 * in a unit of work; a successful copy and a failed reorder both end in a fresh read, after which
 * row numbers found earlier no longer apply.
 */
#include "app/stripboards/strip_boards_list.h"

#include "app/stripboards/tr.h"
#include "kestrin/calendar/strip_board_repository.h"
#include "kestrin/calendar/strip_board_visibility.h"
#include "kestrin/calendar/unit_role_queries.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/participant.h"
#include "kestrin/stripboards/strip_board_writes.h"

#include <QCoreApplication>
#include <map>
#include <optional>

namespace tarvo {

namespace {

using stripboards::Tr;

}  // namespace

using namespace kestrin;

namespace {

// With no current user the answer is false, as it is for a flag other than 1.
bool isFileOwner(Production& production) {
    const auto user = production.currentUser();
    return user && user->fileOwnerFlag() == 1;
}

bool isScheduleOwner(Production& production, const QString& unitUUID) {
    const auto user = production.currentUser();
    return user &&
           participantUUIDIsScheduleOwnerForUnitUUID(production, user->participantUUID(), unitUUID);
}

// Clearing the list along with the release means a second call finds nothing to give back, so
// cleanHouse can run on close and again in the destructor without releasing a use twice.
void release(Production& production, RecordList<StripBoard>& list) {
    releaseRecords(production, list, false);
    list.clear();
}

}  // namespace

StripBoardsList::StripBoardsList(Production& production) : m_production(production) {}

StripBoardsList::~StripBoardsList() {
    cleanHouse();
}

void StripBoardsList::cleanHouse() {
    m_entities.clear();
    release(m_production, m_activeAndApproved);
    release(m_production, m_activeOnly);
    release(m_production, m_inactive);
}

void StripBoardsList::appendBoards(const RecordList<StripBoard>& boards) {
    // A unit row opens each run of boards of one unit, so a unit split by another gets two.
    QString previousUnitUUID;
    for (const auto& board : boards) {
        // The previous key starts out empty, so a first board without a unit key gets no unit row.
        // A unit that can't be found gets none either, and its boards are still listed.
        if (board->unitUUID() != previousUnitUUID) {
            if (auto unit = getRecordForUUID<Unit>(m_production, board->unitUUID())) {
                m_entities.push_back(StripBoardsListEntity{0, unit, nullptr});
            }
        }
        previousUnitUUID = board->unitUUID();
        m_entities.push_back(StripBoardsListEntity{0, nullptr, board});
    }
}

void StripBoardsList::refreshView() {
    // The three lists are the record of which uses this object holds, so those uses have to be
    // given back before the lists are filled again.
    cleanHouse();
    retainActiveAndApprovedStripBoards(m_production, m_activeAndApproved);
    sortStripBoardListBySortOrder(m_production, m_activeAndApproved);
    retainActiveNotApprovedStripBoards(m_production, m_activeOnly);
    sortStripBoardListBySortOrder(m_production, m_activeOnly);
    retainInactiveStripBoards(m_production, m_inactive);
    sortStripBoardListBySortOrder(m_production, m_inactive);

    m_entities.push_back(StripBoardsListEntity{kStripBoardActiveApproved, nullptr, nullptr});
    appendBoards(m_activeAndApproved);
    if (!m_activeOnly.empty()) {
        m_entities.push_back(StripBoardsListEntity{kStripBoardActiveNotApproved, nullptr, nullptr});
        appendBoards(m_activeOnly);
    }
    m_entities.push_back(StripBoardsListEntity{kStripBoardInactive, nullptr, nullptr});
    if (!m_inactive.empty()) {
        appendBoards(m_inactive);
        return;
    }
    // With no boards at all and the units U1 and U2, the rows become section 1, section 3, U1, U2.
    RetainedRecords<Unit> units(m_production);
    units.retainAll();
    RecordList<Unit> ordered = units.list();
    mergeSort(ordered, [](const UnitPtr& later, const UnitPtr& earlier) {
        return later->sortOrder() < earlier->sortOrder();
    });
    for (const auto& unit : ordered) {
        m_entities.push_back(StripBoardsListEntity{0, unit, nullptr});
    }
}

StripBoardsListButtons StripBoardsList::configureButtons(int selectedRow) const {
    StripBoardsListButtons buttons;
    const bool owner = isFileOwner(m_production);
    buttons.add = owner || isScheduleOwner(m_production, QString());
    // No selection arrives as -1, for which boardAtRow gives none, so copy and remove stay false;
    // the same goes for section and unit rows.
    if (const StripBoardPtr board = boardAtRow(selectedRow)) {
        buttons.copy = owner || isScheduleOwner(m_production, board->unitUUID());
        buttons.remove = buttons.copy;
    }
    return buttons;
}

// Section and unit rows have no board set, so they give null just as a row outside the list does.
// Callers can pass -1 or a row of any kind and test only the result.
StripBoardPtr StripBoardsList::boardAtRow(int row) const {
    if (row < 0 || row >= static_cast<int>(m_entities.size())) {
        return nullptr;
    }
    return m_entities[static_cast<size_t>(row)].board;
}

int StripBoardsList::rowOfStripBoardUUID(const QString& stripBoardUUID) const {
    for (size_t row = 0; row < m_entities.size(); ++row) {
        const auto& board = m_entities[row].board;
        if (board && board->stripBoardUUID() == stripBoardUUID) {
            return static_cast<int>(row);
        }
    }
    return -1;
}

StripBoardPtr StripBoardsList::listedStripBoard(const QString& stripBoardUUID) const {
    return boardAtRow(rowOfStripBoardUUID(stripBoardUUID));
}

// performDrop splits this string at the colon and looks up the second field, so the two have to
// keep the same form and a key must not contain a colon.
QString StripBoardsList::dragStringForRow(int row) const {
    const StripBoardPtr board = boardAtRow(row);
    if (!board || !isFileOwner(m_production)) {
        return QString();
    }
    return kDragKind + QLatin1Char(':') + board->stripBoardUUID();
}

// The search starts at the row itself, so a section row answers its own index. A row past the end
// is clamped to the last one, and a negative row skips the loop and gives -1.
int StripBoardsList::nearestSectionAbove(int row) const {
    for (int index = std::min(row, static_cast<int>(m_entities.size()) - 1); index >= 0; --index) {
        if (m_entities[static_cast<size_t>(index)].isSection()) {
            return index;
        }
    }
    return -1;
}

bool StripBoardsList::validateDrop(int row, bool dropBetweenRows, bool fromThisList,
                                   const DragRange& range,
                                   const std::vector<StripBoardPtr>& dragged) const {
    const int rows = static_cast<int>(m_entities.size());
    // The row names a gap: 5 means between rows 4 and 5, and the row count itself means after the
    // last row. Gap 0 is refused because it lies above the first section. These bounds also make
    // the read of row - 1 below valid.
    if (!dropBetweenRows || !fromThisList || row <= 0 || row > rows || dragged.empty()) {
        return false;
    }
    // Gaps that touch the dragged block are refused. With location 4 and length 2 those are 4, 5
    // and 6.
    if (row >= range.location && row <= range.location + range.length) {
        return false;
    }
    if (m_entities[static_cast<size_t>(row - 1)].isSection()) {
        return false;
    }
    // The nearest unit row above the gap decides. Each dragged board must already belong to that
    // unit, so a drop can change a board's section and order but not its unit.
    for (int index = row - 1; index >= 0; --index) {
        const auto& entity = m_entities[static_cast<size_t>(index)];
        if (entity.isUnit()) {
            for (const auto& board : dragged) {
                if (!board || board->unitUUID() != entity.unit->unitUUID()) {
                    return false;
                }
            }
            return true;
        }
    }
    return false;
}

bool StripBoardsList::performDrop(const QStringList& dragStrings, int row,
                                  std::vector<std::pair<int, int>>* moves) {
    // The rows move in the list; the boards whose section changed take its active flag.
    std::map<QString, qint64> activeFlags;
    int item = 0;
    for (const QString& text : dragStrings) {
        const QStringList fields = text.split(QLatin1Char(':'));
        // The row is looked up anew for each string because earlier moves have shifted the rows. A
        // string without a colon or with a key that isn't listed is skipped.
        const int source = fields.size() > 1 ? rowOfStripBoardUUID(fields.at(1)) : -1;
        const int index = item++;
        if (source < 0) {
            continue;
        }
        const int target = row + index;
        // Taking out a row above the gap shifts the gap up by one, hence row - 1. Dropping rows 2
        // and 3 at 5 moves 2 to 4, then the second board, now at 2, also to 4, which pushes the
        // first to 3 and keeps their order. Dropping rows 6 and 7 at 3 moves them to 3 and 4.
        const int moved = source >= target ? target : row - 1;
        const StripBoardPtr board = m_entities[static_cast<size_t>(source)].board;
        // This runs before the row is taken out. A downward move starts one row higher than the
        // gap's upper neighbour, which still reaches the right section because validateDrop
        // refuses a gap directly under a section row.
        const int section = nearestSectionAbove(moved - 1);
        if (section >= 0) {
            const qint64 status = m_entities[static_cast<size_t>(section)].sectionStatus;
            if (status == kStripBoardActiveApproved) {
                activeFlags[board->stripBoardUUID()] = 1;
            } else if (status == kStripBoardInactive) {
                activeFlags[board->stripBoardUUID()] = 0;
            }
        }
        const StripBoardsListEntity entity = m_entities[static_cast<size_t>(source)];
        m_entities.erase(m_entities.begin() + source);
        m_entities.insert(m_entities.begin() + moved, entity);
        if (moves) {
            moves->emplace_back(source, moved);
        }
    }
    // Every listed board is passed, not just the moved ones. A board without a recorded flag
    // carries nullopt in place of 0 or 1.
    QList<StripBoardPlace> order;
    for (const auto& entity : m_entities) {
        if (entity.isBoard()) {
            const auto flag = activeFlags.find(entity.board->stripBoardUUID());
            order.append(StripBoardPlace{
                entity.board->stripBoardUUID(),
                flag == activeFlags.end() ? std::nullopt : std::optional<qint64>(flag->second)});
        }
    }
    kestrin::UnitOfWork work(m_production);
    if (!orderStripBoards(m_production, order, work) || !work.commit()) {
        // The rows were already moved in memory, so they must be read again to match the saved
        // order.
        work.rollback();
        refreshView();
        return false;
    }
    return true;
}

StripBoardPtr StripBoardsList::copyStripBoard(int row) {
    const StripBoardPtr source = boardAtRow(row);
    if (!source) {
        return nullptr;
    }
    kestrin::UnitOfWork work(m_production);
    const StripBoardPtr copy = copyStripBoardWithTitle(
        m_production, source->stripBoardUUID(), Tr::tr("%1 Copy").arg(source->title()), work);
    if (!copy || !work.commit()) {
        work.rollback();
        return nullptr;
    }
    // The copy is registered only after the commit, so one that was rolled back never gets here.
    // The read that follows gives it a row.
    addInsertedRecord(m_production, copy);
    refreshView();
    return copy;
}

int StripBoardsList::removeDeletedStripBoard(const StripBoardPtr& board) {
    const int row = board ? rowOfStripBoardUUID(board->stripBoardUUID()) : -1;
    if (row < 0) {
        return -1;
    }
    m_entities.erase(m_entities.begin() + row);
    releaseRecords(m_production, RecordList<StripBoard>{board}, true);
    // The board's use was given back above, so it must leave its section list too, or cleanHouse
    // would release it a second time.
    for (auto* list : {&m_activeAndApproved, &m_activeOnly, &m_inactive}) {
        std::erase(*list, board);
    }
    return row;
}

}  // namespace tarvo
