// The locations list in its picking mode: the production's shooting locations the user may see
// (not those another department keeps to itself), narrowed by a search on the start of their
// names, and, with the lock open, the user's saved locations the production does not hold yet.
// Picking a row reports it at once to the opener; closing the window reports no choice.

#pragma once

#include "app/common/record_rows_model.h"
#include "kestrin/core/master_data.h"
#include "kestrin/core/production.h"
#include "kestrin/core/record.h"
#include "kestrin/records/location.h"
#include "kestrin/records/master_location.h"

#include <QStyledItemDelegate>
#include <QWidget>

class QLabel;
class QLineEdit;
class QListView;
class QPushButton;

namespace tarvo {

class LocationsView;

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
    enum Role { AddressRole = Qt::UserRole + 1, PhoneRole, FaxRole, DescriptionRole, SavedRole };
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
    static QRect editButtonRect(const QRect& row);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    bool m_editButton;
    int m_rowHeight;
};

// Main thread only. Holds one use of each listed record (production locations on the production,
// saved ones on the master database) until the next refresh or until it goes away; both databases
// outlive it.
class LocationsView : public QWidget {
    Q_OBJECT

public:
    LocationsView(kestrin::Production& production, kestrin::MasterData* masterData,
                  QWidget* parent = nullptr);
    ~LocationsView() override;

    void setDelegate(LocationsViewSelectDelegate* delegate) { m_delegate = delegate; }
    // Rebuilds the list from the search text and the lock.
    void refreshView();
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
    QPushButton* cmdUnlock() const { return m_cmdUnlock; }

private:
    void cleanHouse();

    kestrin::Production& m_production;
    kestrin::MasterData* m_masterData;
    kestrin::RecordList<kestrin::Record> m_locations;
    LocationsModel m_model;
    QLineEdit* m_tfSearch = nullptr;
    QListView* m_tvLocations = nullptr;
    QPushButton* m_cmdUnlock = nullptr;
    QString m_lastSearchCriteria;
    bool m_includeMasterLocations = false;
    bool m_picked = false;
    LocationsViewSelectDelegate* m_delegate = nullptr;
};

}  // namespace tarvo
