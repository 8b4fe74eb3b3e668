// The actors list as the picker of one cast actor (the character editor casts with it): heading
// "Select Cast Actor", the search field that filters as the user types, the lock that adds the
// saved actors, and the rows with photo and phone. The first click on a row reports it; Cancel
// or closing the window reports the cancel. The client closes the window.

#pragma once

#include "app/actors/actors_picker_list.h"
#include "app/actors/casting_rows_model.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QListView;
class QPushButton;

namespace tarvo {

class ActorsViewController;

class ActorsViewSelectDelegate {
public:
    virtual ~ActorsViewSelectDelegate() = default;
    virtual void actorsViewDidCancelSelection(ActorsViewController* view) = 0;
    virtual void actorsViewDidSelectProjectActor(ActorsViewController* view,
                                                 const kestrin::ActorPtr& actor) = 0;
    virtual void actorsViewDidSelectMasterActor(ActorsViewController* view,
                                                const kestrin::MasterActorPtr& actor) = 0;
};

// Main thread only. The production and master database outlive the view.
class ActorsViewController : public QWidget {
    Q_OBJECT

public:
    // `actorType` 1 picks a cast actor, 2 a background actor.
    ActorsViewController(kestrin::Production& production, kestrin::MasterData* masterData,
                         qint64 actorType, QWidget* parent = nullptr);
    ~ActorsViewController() override;

    void setDelegate(ActorsViewSelectDelegate* delegate) { m_delegate = delegate; }
    void refreshView();
    void lockChanged();
    // Ends picking: the delegate is told of the cancel.
    void tellDelegateToClose();
    // The row was clicked: reported at once.
    void selectRow(int row);

    const ActorsPickerList& list() const { return m_list; }
    QLabel* lblHeading() const { return m_lblHeading; }
    QLineEdit* tfSearch() const { return m_tfSearch; }
    QPushButton* cmdUnlock() const { return m_cmdUnlock; }
    QListView* tvActors() const { return m_tvActors; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    kestrin::Production& m_production;
    kestrin::MasterData* m_masterData;
    ActorsPickerList m_list;
    CastingRowsModel m_model;
    QLabel* m_lblHeading = nullptr;
    QLineEdit* m_tfSearch = nullptr;
    QPushButton* m_cmdUnlock = nullptr;
    QListView* m_tvActors = nullptr;
    ActorsViewSelectDelegate* m_delegate = nullptr;
    bool m_reported = false;
};

}  // namespace tarvo
