// The extra-type editor's actors list.

#include "app/actors/extra_type_actors_pane.h"

#include "app/actors/casting_list_view.h"
#include "app/actors/casting_rows.h"
#include "app/actors/casting_rows_model.h"
#include "kestrin/calendar/strip_board_repository.h"
#include "kestrin/cast/actor_changes.h"
#include "kestrin/cast/actor_record.h"
#include "kestrin/cast/actor_repository.h"
#include "kestrin/core/merge_sort.h"

#include <QListView>
#include <QVBoxLayout>

namespace tarvo {

ExtraTypeActorsPane::ExtraTypeActorsPane(kestrin::Production& production, QWidget* parent)
    : QWidget(parent), m_production(production) {
    m_model = new CastingRowsModel(this);
    m_tvActors = newCastingListView("tvActors", m_model, this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tvActors, 1);
    connect(m_tvActors, &QListView::doubleClicked, this,
            [this](const QModelIndex& index) { openActor(index.row()); });
    onCastingRowOpened(m_tvActors, this, [this](int row) { openActor(row); });
    // Kept in m_changes so that the destructor can cut it before the records are released.
    m_changes.add(connect(&m_production.changes<kestrin::ActorChanges>(),
                          &kestrin::ActorChanges::actorChanged, this,
                          [this](const QString& actorUUID) { actorChanged(actorUUID); }));
}

// Connections go first, so no actor change reaches a pane being taken down. The model is a child
// widget's peer, deleted only later by the base destructors, so cleanHouseActors can still empty
// it.
ExtraTypeActorsPane::~ExtraTypeActorsPane() {
    m_changes.clear();
    cleanHouseActors();
}

void ExtraTypeActorsPane::setExtraType(const QString& extraTypeUUID) {
    m_extraTypeUUID = extraTypeUUID;
    refreshActors();
}

// Releases the records of both lists and empties them at once, so a repeated call, such as a
// refresh followed by destruction, releases nothing twice.
void ExtraTypeActorsPane::cleanHouseActors() {
    kestrin::releaseRecords(m_production, m_actors, false);
    m_actors.clear();
    kestrin::releaseRecords(m_production, m_boards, false);
    m_boards.clear();
    m_model->setRows({});
}

// Rebuilds the list from nothing: the old records are released first, and an empty extra type key
// leaves the list empty.
void ExtraTypeActorsPane::refreshActors() {
    cleanHouseActors();
    if (m_extraTypeUUID.isEmpty()) {
        return;
    }
    kestrin::retainStripBoardsForExtraTypeUUID(m_production, m_boards, m_extraTypeUUID);
    // The predicate is true only when `later` sorts strictly ahead, so equal boards do not count
    // as out of order.
    kestrin::mergeSort(m_boards, [this](const auto& later, const auto& earlier) {
        return kestrin::sortByUnitThenPhase(m_production, *later, *earlier) < 0;
    });
    // Rows are gathered here and handed over in one go, so the views see a single reset after the
    // clearing one.
    std::vector<CastingRow> rows;
    for (const auto& board : m_boards) {
        rows.push_back(CastingRows::extraTypeBoardRow(*board));
        kestrin::RecordList<kestrin::Actor> booked;
        kestrin::retainActorsForExtraTypeUUIDForStripBoardUUID(
            m_production, booked, m_extraTypeUUID, board->stripBoardUUID());
        kestrin::mergeSort(booked, [](const auto& later, const auto& earlier) {
            return kestrin::sortByLastNameFirstName(*later, *earlier) < 0;
        });
        for (const auto& actor : booked) {
            rows.push_back(CastingRows::extraTypeActorRow(*actor));
        }
        // Each listed actor holds one use, also when listed under two boards.
        m_actors.insert(m_actors.end(), booked.begin(), booked.end());
    }
    m_model->setRows(std::move(rows));
}

// The search goes on after a match, because an actor can stand under several boards: with one
// actor booked on two boards, the rows are heading, actor, heading, actor, and rows 1 and 3 are
// both replaced. Rows keep their places, so a changed last name is sorted anew only by
// refreshActors.
void ExtraTypeActorsPane::actorChanged(const QString& actorUUID) {
    // The whole row, the phone too: a renamed actor's row showing the phone it had before would
    // tell the casting a number the actor no longer has.
    for (size_t row = 0; row < m_model->rows().size(); ++row) {
        const CastingRow& shown = m_model->rows()[row];
        if (shown.kind != CastingRow::Kind::ExtraTypeActor || shown.key != actorUUID) {
            continue;
        }
        // When no record is found, the row stays as it was.
        if (const auto actor = kestrin::getRecordForUUID<kestrin::Actor>(m_production, actorUUID)) {
            m_model->replaceRow(static_cast<int>(row), CastingRows::extraTypeActorRow(*actor));
        }
    }
}

void ExtraTypeActorsPane::openActor(int row) {
    if (row < 0 || static_cast<size_t>(row) >= m_model->rows().size()) {
        return;
    }
    const CastingRow& chosen = m_model->rows()[static_cast<size_t>(row)];
    if (chosen.kind == CastingRow::Kind::ExtraTypeActor) {
        Q_EMIT openActorAsked(chosen.key);
    }
}

}  // namespace tarvo
