// The locations list in its three modes. Production: the production's shooting locations the user
// may see (not those another department keeps to itself), narrowed by a search on the start of
// their names, with Add, Delete and each row's edit button. Saved: the user's saved locations,
// narrowed by a search anywhere in their names. Picking: the production's list and, with the lock
// open, the saved locations the production does not hold yet; picking a row reports it at once to
// the opener, closing the window reports no choice. The search runs when its editing ends.

#pragma once

#include "app/common/lock_button.h"
#include "app/common/record_rows_model.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/popover.h"  // before the alert: its header needs it
#include "app/shell/dialogs/shown_alert.h"
#include "kestrin/core/change_connections.h"
#include "kestrin/core/master_data.h"
#include "kestrin/core/production.h"
#include "kestrin/core/record.h"
#include "kestrin/records/location.h"
#include "kestrin/records/master_location.h"

#include <QPointer>
#include <QStyledItemDelegate>
#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;
class QListView;
class QPushButton;

namespace tarvo {

class AlertViewController;
class LocationsView;
class RowButtonClicks;

class LocationsViewSelectDelegate {
public:
    virtual ~LocationsViewSelectDelegate() = default;
    virtual void locationsViewDidCancelSelection(LocationsView* view) = 0;
    virtual void locationsViewDidSelectProjectLocation(LocationsView* view,
                                                       const kestrin::LocationPtr& location) = 0;
    virtual void locationsViewDidSelectMasterLocation(
        LocationsView* view, const kestrin::MasterLocationPtr& location) = 0;
};

// The rows: production locations and saved locations mixed, by name.
class LocationsModel : public RecordRowsModel<kestrin::Record> {
public:
    enum Role { AddressRole = Qt::UserRole + 1, PhoneRole, FaxRole, DescriptionRole };
    explicit LocationsModel(QObject* parent = nullptr);
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // The name of a row's record (either kind).
    static QString nameOf(const kestrin::Record& record);
};

// A location's name, address, phone, fax and description; with `editButton` (the call sheet's
// locations) an "Edit" button that RowButtonClicks reports as kEditButton.
class LocationRowDelegate : public QStyledItemDelegate {
public:
    static constexpr char kEditButton[] = "editLocation";

    explicit LocationRowDelegate(QObject* parent = nullptr, bool editButton = false,
                                 int rowHeight = 54)
        : QStyledItemDelegate(parent), m_editButton(editButton), m_rowHeight(rowHeight) {}
    // The edit button of a row under the point, else "".
    QString buttonAt(const QModelIndex& index, const QRect& row, const QPoint& point) const;
    // The edit button is drawn and reported only where a row's editor can be opened.
    void setShowsEditButton(bool shows) { m_editButton = shows; }
    // The edit button's place in a row.
    static QRect editButtonRect(const QRect& row);
    // Picking: the selected row shows a tick, at the right end of the row or, where the row has
    // its edit button, just left of the button on its line, so that neither covers the other.
    void setTicksSelectedRow(bool ticks) { m_ticksSelected = ticks; }
    bool ticksSelectedRow() const { return m_ticksSelected; }
    QRect tickRect(const QRect& row) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    bool m_editButton;
    int m_rowHeight;
    bool m_ticksSelected = false;
};

// Main thread only. Holds one use of each listed record (production locations on the production,
// saved ones on the master database) until the next refresh or until it goes away; both databases
// outlive it. The saved mode has no production.
class LocationsView : public QWidget {
    Q_OBJECT

public:
    enum class Mode { Picking, Production, Saved };
    // Opens a record's editor: `adding` for the one just added, whose window the view waits to
    // close (the window answered, deleting itself on close) before it goes on.
    using EditorOpener = std::function<QWidget*(const kestrin::RecordPtr& record, bool adding)>;

    // The picker of the production (null only in the saved mode).
    LocationsView(kestrin::Production* production, kestrin::MasterData* masterData,
                  Mode mode = Mode::Picking, QWidget* parent = nullptr);
    ~LocationsView() override;

    Mode mode() const { return m_mode; }
    void setDelegate(LocationsViewSelectDelegate* delegate) { m_delegate = delegate; }
    // Without an opener the list has no Add and its rows no edit button.
    void setEditorOpener(EditorOpener opener);
    // The online-service user whose saved locations the saved mode adds.
    void setTarvoSystemUserUUID(const QString& uuid) { m_tarvoSystemUserUUID = uuid; }
    // Rebuilds the list from the search text and the lock.
    void refreshView();
    // Shows Add, and Delete for a selected row the user may delete.
    void configureButtons();
    // A new location (saved location), listed first, its editor opened.
    void add();
    // Asks whether to delete the selected row's location; "Yes" deletes that record.
    void askToDelete();
    // Opens the row's record in its editor.
    void editRow(int row);
    // The search field's editing ended: the list is rebuilt when its text changed.
    void searchEdited();
    // Gives back every listed record; the window calls it when it closes.
    void cleanHouse();
    // Opens or closes the lock (saved locations listed too).
    void lockChanged();
    // The record of the row is reported to the opener.
    void pickRow(int row);
    // The window was closed without a choice.
    void tellDelegateToClose();

    bool includeMasterLocations() const { return m_includeMasterLocations; }
    const kestrin::RecordList<kestrin::Record>& locations() const { return m_locations; }
    QLineEdit* tfSearch() const { return m_tfSearch; }
    QListView* tvLocations() const { return m_tvLocations; }
    LocationRowDelegate* rowDelegate() const { return m_rowDelegate; }
    LockButton* cmdUnlock() const { return m_cmdUnlock; }
    QPushButton* cmdAdd() const { return m_cmdAdd; }
    QPushButton* cmdDelete() const { return m_cmdDelete; }
    QLabel* heading() const { return m_heading; }
    AlertViewController* currentAlert() const { return m_shownAlert.alert(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void retainProductionRows(const QString& search);
    void retainSavedRows(const QString& search, bool anywhere);
    void sortRows();
    int selectedRow() const;
    int rowOfKey(const QString& key) const;
    bool mayDelete(const kestrin::Record& record) const;
    void deleteAnswered(const kestrin::RecordPtr& record, AlertAnswer button);
    void addedEditorClosed(const kestrin::RecordPtr& record);
    void giveBack(const kestrin::RecordList<kestrin::Record>& records, bool alsoDeleting);
    void tell(const QString& title, const QString& message);

    kestrin::Production* m_production;
    kestrin::MasterData* m_masterData;
    Mode m_mode;
    EditorOpener m_openEditor;
    RowButtonClicks* m_rowButtons = nullptr;
    QString m_tarvoSystemUserUUID;
    ShownAlert m_shownAlert;
    kestrin::ChangeConnections m_changes;
    kestrin::RecordList<kestrin::Record> m_locations;
    // The production locations the user may see that the search leaves out, held (one use each)
    // so that the next search finds them in the cache.
    kestrin::RecordList<kestrin::Record> m_unshown;
    LocationsModel m_model;
    QLineEdit* m_tfSearch = nullptr;
    QListView* m_tvLocations = nullptr;
    LocationRowDelegate* m_rowDelegate = nullptr;
    QLabel* m_heading = nullptr;
    LockButton* m_cmdUnlock = nullptr;
    QPushButton* m_cmdAdd = nullptr;
    QPushButton* m_cmdDelete = nullptr;
    QString m_lastSearchCriteria;
    bool m_includeMasterLocations = false;
    bool m_picked = false;
    LocationsViewSelectDelegate* m_delegate = nullptr;
};

}  // namespace tarvo
