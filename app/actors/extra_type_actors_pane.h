// The actors booked as an extra type, in its editor: a row per stripboard on which strips need the
// type (by unit, phase and title), each followed by the actors booked as the type on its days (by
// last and first name); an actor booked on two boards is listed under each. An actor's row keeps
// its name and phone current while the pane lives.

#pragma once

#include "kestrin/core/change_connections.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/actor.h"
#include "kestrin/records/strip_board.h"

#include <QWidget>
#include <vector>

class QListView;

namespace tarvo {

class CastingRowsModel;

// Main thread only; the production outlives the pane.
class ExtraTypeActorsPane : public QWidget {
    Q_OBJECT

public:
    explicit ExtraTypeActorsPane(kestrin::Production& production, QWidget* parent = nullptr);
    ~ExtraTypeActorsPane() override;

    void setExtraType(const QString& extraTypeUUID);
    void refreshActors();
    void cleanHouseActors();
    // Asks for the actor of an actor row; a stripboard row or no row does nothing.
    void openActor(int row);

    QListView* tvActors() const { return m_tvActors; }
    const CastingRowsModel& model() const { return *m_model; }

Q_SIGNALS:
    void openActorAsked(const QString& actorUUID);

private:
    void actorChanged(const QString& actorUUID);

    kestrin::Production& m_production;
    QString m_extraTypeUUID;
    kestrin::RecordList<kestrin::StripBoard> m_boards;
    kestrin::RecordList<kestrin::Actor> m_actors;
    kestrin::ChangeConnections m_changes;
    CastingRowsModel* m_model = nullptr;
    QListView* m_tvActors = nullptr;
};

}  // namespace tarvo
