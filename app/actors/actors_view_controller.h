// The actors list in its four uses: the production's actors window (cast and background tabs, add
// (a blank record opened at once, or one made from its names in the add-actor view), delete,
// open), the user's saved actors, the picker of one cast actor (the character editor casts
// with it) and the picker of several background actors (extras casting books them). The search
// field filters as the user types, the lock adds the saved actors in the production uses, and the
// rows follow changes of their actors. A picker never closes itself: its client closes it.

#pragma once

#include "app/actors/actors_picker_list.h"
#include "app/actors/add_actor_view.h"
#include "app/actors/casting_rows_model.h"
#include "app/common/lock_button.h"
#include "app/shell/routed_window.h"
#include "kestrin/core/change_connections.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QTabBar;

namespace tarvo {

class ActorsViewController;
class AlertViewController;
class Popover;

class ActorsViewSelectDelegate {
public:
    virtual ~ActorsViewSelectDelegate() = default;
    virtual void actorsViewDidCancelSelection(ActorsViewController* view) = 0;
    virtual void actorsViewDidSelectProjectActor(ActorsViewController* view,
                                                 const kestrin::ActorPtr& actor) {
        Q_UNUSED(view);
        Q_UNUSED(actor);
    }
    virtual void actorsViewDidSelectMasterActor(ActorsViewController* view,
                                                const kestrin::MasterActorPtr& actor) {
        Q_UNUSED(view);
        Q_UNUSED(actor);
    }
    // The chosen rows of a multiple picker, in row order.
    virtual void actorsViewDidMultiSelect(ActorsViewController* view,
                                          const std::vector<ActorsPickerList::Row>& chosen) {
        Q_UNUSED(view);
        Q_UNUSED(chosen);
    }
};

enum class ActorsListUse {
    ProductionActors,      // the tabs choose the actor type
    SavedActors,           // the master actors only
    PickCastActor,         // one actor of type 1, reported at the first click
    PickBackgroundActors,  // several actors of type 2, reported by Save
};

// Main thread only. The production (none only for SavedActors) and the master database outlive
// the view.
class ActorsViewController : public QWidget, public RoutedWindow, public AddActorViewDelegate {
    Q_OBJECT

public:
    static inline const QString kDeleteActorAlert = QStringLiteral("deleteActor");

    ActorsViewController(kestrin::Production* production, kestrin::MasterData* masterData,
                         ActorsListUse use, QWidget* parent = nullptr);
    // A picker: `actorType` 1 picks one cast actor, 2 several background actors.
    ActorsViewController(kestrin::Production& production, kestrin::MasterData* masterData,
                         qint64 actorType, QWidget* parent = nullptr);
    ~ActorsViewController() override;

    void setDelegate(ActorsViewSelectDelegate* delegate) { m_delegate = delegate; }
    // Opens a record's editor with the keys it steps through, `added` for a record Add just
    // made; none set: nothing opens (the shell gives the document's opener).
    using ActorOpener =
        std::function<void(const kestrin::ActorPtr&, const QStringList& keys, bool added)>;
    void setActorOpener(ActorOpener open) { m_openActor = std::move(open); }
    void setMasterActorOpener(std::function<void(const kestrin::MasterActorPtr&)> open) {
        m_openMasterActor = std::move(open);
    }
    // The online user who owns new saved actors.
    void setTarvoSystemUserUUID(const QString& uuid) { m_tarvoSystemUserUUID = uuid; }

    ActorsListUse use() const { return m_use; }
    bool isSelecting() const;
    // The actor type listed now: the picker's, or the tab's.
    qint64 currentActorType() const;
    void setRouteArguments(const QVariantMap& arguments) override { Q_UNUSED(arguments); }
    void refreshView() override;
    void cleanHouse();
    void configureButtons();
    void lockChanged();
    // A new record of the listed kind (a production actor of the tab's type), opened at once.
    void add();
    // The add-actor view for a new record of the listed kind from its names and contacts.
    AddActorView* addByName();
    void addActorViewWantsToCancel(AddActorView* view) override;
    void addActorViewWantsToSaveActor(AddActorView* view, const kestrin::ActorPtr& actor) override;
    void addActorViewWantsToSaveMasterActor(AddActorView* view,
                                            const kestrin::MasterActorPtr& masterActor) override;
    // Asks about the selected row; "Yes" deletes the record asked about when it may still go.
    void deleteSelected();
    void openSelected();
    void saveMultiSelections();
    void cancelMultiSelect();
    // Ends picking: the delegate is told of the cancel.
    void tellDelegateToClose();
    // The row was selected: a single picker reports it at once.
    void selectRow(int row);

    // The production actor of the selected row (the reports' actor); none for a saved actor row.
    kestrin::ActorPtr selectedProductionActor() const;
    // The production actors of the rows in row order (the tab's type, passing the search); saved
    // actor rows are left out.
    std::vector<kestrin::ActorPtr> listedProductionActors() const;
    const ActorsPickerList& list() const { return m_list; }
    QLabel* lblHeading() const { return m_lblHeading; }
    QTabBar* segTab() const { return m_segTab; }
    QLineEdit* tfSearch() const { return m_tfSearch; }
    LockButton* cmdUnlock() const { return m_cmdUnlock; }
    QPushButton* cmdAdd() const { return m_cmdAdd; }
    QPushButton* cmdAddByName() const { return m_cmdAddByName; }
    QPushButton* cmdDelete() const { return m_cmdDelete; }
    QPushButton* cmdCancel() const { return m_cmdCancel; }
    QPushButton* cmdSaveMultiSelect() const { return m_cmdSaveMultiSelect; }
    QListView* tvActors() const { return m_tvActors; }
    AlertViewController* popoverAlert() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool mayManageActors() const;
    QString rowKey(int row) const;
    int rowOfKey(const QString& key) const;
    std::vector<int> selectedRows() const;
    // The keys of the selected rows, in row order.
    QStringList selectedKeys() const;
    void selectionChanged();
    // The rows of the list's records, in its order.
    void showRows();
    // The rows shown again with the records of `keys` still selected (without a report: the
    // single picker chose nothing new), then the buttons set for that selection.
    void showRowsSelecting(const QStringList& keys);
    // A record of the rows changed: sorted again, its row redrawn, the selection kept.
    void recordChanged(const QString& key);
    // A new record's row, whatever the search, in its place; the selection stays.
    void appendRow(ActorsPickerList::Row row);

    kestrin::Production* m_production;
    kestrin::MasterData* m_masterData;
    ActorsListUse m_use;
    ActorsPickerList m_list;
    CastingRowsModel m_model;
    QLabel* m_lblHeading = nullptr;
    QTabBar* m_segTab = nullptr;
    QLineEdit* m_tfSearch = nullptr;
    LockButton* m_cmdUnlock = nullptr;
    QPushButton* m_cmdAdd = nullptr;
    QPushButton* m_cmdAddByName = nullptr;
    QPushButton* m_cmdDelete = nullptr;
    QPushButton* m_cmdCancel = nullptr;
    QPushButton* m_cmdSaveMultiSelect = nullptr;
    QListView* m_tvActors = nullptr;
    QPointer<Popover> m_popover;
    ActorsViewSelectDelegate* m_delegate = nullptr;
    bool m_reported = false;
    QString m_tarvoSystemUserUUID;
    ActorOpener m_openActor;
    std::function<void(const kestrin::MasterActorPtr&)> m_openMasterActor;
    kestrin::ChangeConnections m_changes;
};

}  // namespace tarvo
