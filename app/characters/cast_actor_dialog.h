// The picker the character editor casts an actor with: the production's actors and the user's
// saved actors, each by last name then first name; choosing one hands it to the editor, which
// casts it (a saved actor is copied into the production first).

#pragma once

#include "kestrin/core/master_data.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/actor.h"
#include "kestrin/records/master_actor.h"

#include <QDialog>

class QListWidget;

namespace tarvo {

// Main thread only. Deletes itself when closed; holds a use of every listed actor until then.
class CastActorDialog : public QDialog {
    Q_OBJECT

public:
    CastActorDialog(kestrin::Production& production, kestrin::MasterData* master,
                    QWidget* parent = nullptr);
    ~CastActorDialog() override;

    QListWidget* list() const { return m_list; }
    // The row was chosen: hands its actor on and closes.
    void choose(int row);

Q_SIGNALS:
    void productionActorChosen(const kestrin::ActorPtr& actor);
    void masterActorChosen(const kestrin::MasterActorPtr& masterActor);

private:
    kestrin::Production& m_production;
    kestrin::MasterData* m_master;
    kestrin::RecordList<kestrin::Actor> m_actors;
    kestrin::RecordList<kestrin::MasterActor> m_masterActors;
    QListWidget* m_list = nullptr;
};

}  // namespace tarvo
