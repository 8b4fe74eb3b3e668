// The locations list in its picking mode.

#include "app/locations/locations_view.h"

#include "app/common/search_field.h"
#include "app/locations/tr.h"
#include "app/notes_views/row_buttons.h"
#include "app/shell/dialogs/bold_label.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/search_text.h"
#include "kestrin/records/participant.h"
#include "kestrin/strips/location_record.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvo {

namespace {

template <class R>
const R* as(const kestrin::Record& record) {
    return dynamic_cast<const R*>(&record);
}

}  // namespace

LocationsModel::LocationsModel(QObject* parent)
    : RecordRowsModel<kestrin::Record>(QString(), parent) {}

QString LocationsModel::nameOf(const kestrin::Record& record) {
    if (const auto* location = as<kestrin::Location>(record)) {
        return location->locationName();
    }
    const auto* saved = as<kestrin::MasterLocation>(record);
    return saved ? saved->locationName() : QString();
}

QVariant LocationsModel::data(const QModelIndex& index, int role) const {
    const auto record = recordAt(index.row());
    if (!record) {
        return QVariant();
    }
    const auto* location = as<kestrin::Location>(*record);
    const auto* saved = as<kestrin::MasterLocation>(*record);
    switch (role) {
        case Qt::DisplayRole:
            return nameOf(*record);
        case AddressRole:
            return location ? kestrin::addressBlock(*location)
                   : saved  ? saved->address1()
                            : QString();
        case PhoneRole:
            return location ? location->phone() : saved ? saved->phone() : QString();
        case FaxRole:
            return location ? location->fax() : saved ? saved->fax() : QString();
        case DescriptionRole:
            return location ? location->description() : saved ? saved->description() : QString();
        case SavedRole:
            return saved != nullptr;
        default:
            return QVariant();
    }
}

QRect LocationRowDelegate::editButtonRect(const QRect& row) {
    return rowButtonRect(QRect(row.left(), row.top() + 4, row.width(), 24), 0, 52);
}

QString LocationRowDelegate::buttonAt(const QModelIndex& index, const QRect& row,
                                      const QPoint& point) const {
    return m_editButton && index.isValid() && editButtonRect(row).contains(point)
               ? QString::fromLatin1(kEditButton)
               : QString();
}

void LocationRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    painter->save();
    paintRowSelection(painter, option);
    QFont bold = option.font;
    bold.setBold(true);
    painter->setFont(bold);
    QRect area = option.rect.adjusted(6, 2, -6, -2);
    if (m_editButton) {
        area.setRight(editButtonRect(option.rect).left() - 6);
    }
    const int line = area.height() / 3;
    const QString name = index.data().toString() + (index.data(LocationsModel::SavedRole).toBool()
                                                        ? locations::Tr::tr(" (saved)")
                                                        : QString());
    painter->drawText(QRect(area.left(), area.top(), area.width(), line),
                      Qt::AlignLeft | Qt::AlignVCenter, name);
    painter->setFont(option.font);
    const QString address = index.data(LocationsModel::AddressRole)
                                .toString()
                                .replace(QLatin1Char('\n'), QStringLiteral(", "));
    painter->drawText(QRect(area.left(), area.top() + line, area.width(), line),
                      Qt::AlignLeft | Qt::AlignVCenter,
                      painter->fontMetrics().elidedText(address, Qt::ElideRight, area.width()));
    painter->drawText(QRect(area.left(), area.top() + 2 * line, area.width(), line),
                      Qt::AlignLeft | Qt::AlignVCenter,
                      painter->fontMetrics().elidedText(
                          QStringList{index.data(LocationsModel::PhoneRole).toString(),
                                      index.data(LocationsModel::FaxRole).toString(),
                                      index.data(LocationsModel::DescriptionRole).toString()}
                              .join(QStringLiteral("   ")),
                          Qt::ElideRight, area.width()));
    if (m_editButton) {
        paintRowButton(painter, option, editButtonRect(option.rect), locations::Tr::tr("Edit"));
    }
    painter->restore();
}

QSize LocationRowDelegate::sizeHint(const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    return QSize(QStyledItemDelegate::sizeHint(option, index).width(), m_rowHeight);
}

LocationsView::LocationsView(kestrin::Production& production, kestrin::MasterData* masterData,
                             QWidget* parent)
    : QWidget(parent), m_production(production), m_masterData(masterData) {
    setObjectName(QStringLiteral("locationsView"));
    setWindowTitle(tr("Locations"));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* heading = newBoldLabel(tr("Choose a Location"), this);
    top->addWidget(heading, 1);
    m_tfSearch = newSearchField(this, tr("Search"));
    m_tfSearch->setClearButtonEnabled(true);
    top->addWidget(m_tfSearch);
    m_cmdUnlock = new QPushButton(tr("Saved Locations: Locked"), this);
    m_cmdUnlock->setCheckable(true);
    top->addWidget(m_cmdUnlock);
    layout->addLayout(top);
    m_tvLocations = new QListView(this);
    m_tvLocations->setModel(&m_model);
    m_tvLocations->setItemDelegate(new LocationRowDelegate(m_tvLocations));
    layout->addWidget(m_tvLocations, 1);
    m_model.setRecords(&m_locations);
    connect(m_tfSearch, &QLineEdit::editingFinished, this, [this] {
        if (m_tfSearch->text() != m_lastSearchCriteria) {
            m_lastSearchCriteria = m_tfSearch->text();
            refreshView();
        }
    });
    connect(m_cmdUnlock, &QPushButton::clicked, this, &LocationsView::lockChanged);
    connect(m_tvLocations->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        const QModelIndexList rows = m_tvLocations->selectionModel()->selectedRows();
        if (!rows.isEmpty()) {
            pickRow(rows.front().row());
        }
    });
    resize(520, 480);
}

LocationsView::~LocationsView() {
    cleanHouse();
}

void LocationsView::cleanHouse() {
    kestrin::RecordList<kestrin::Record> production;
    kestrin::RecordList<kestrin::Record> saved;
    for (const auto& record : m_locations) {
        (as<kestrin::MasterLocation>(*record) ? saved : production).push_back(record);
    }
    kestrin::releaseRecords(m_production, production, false);
    if (m_masterData) {
        kestrin::releaseRecords(*m_masterData, saved, false);
    }
    m_model.setRecords(nullptr);
    m_locations.clear();
    m_model.setRecords(&m_locations);
}

void LocationsView::refreshView() {
    cleanHouse();
    m_model.setRecords(nullptr);
    const QString search = kestrin::searchText(m_tfSearch->text());
    const auto user = m_production.currentUser();
    const QString ownDepartment = user ? user->permissionsDepartmentUUID() : QString();
    kestrin::RecordList<kestrin::Location> locations;
    kestrin::retainRecordsAll(m_production, locations);
    kestrin::RecordList<kestrin::Location> left;
    for (const auto& location : locations) {
        // Another department's own locations stay hidden, also from the file owner.
        const bool hidden =
            !location->departmentUUID().isEmpty() && location->departmentUUID() != ownDepartment;
        const bool matches =
            search.isEmpty() || kestrin::searchTextStarts(location->locationName(), search);
        if (hidden || !matches) {
            left.push_back(location);
        } else {
            m_locations.push_back(location);
        }
    }
    kestrin::releaseRecords(m_production, left, false);
    if (m_includeMasterLocations && m_masterData) {
        kestrin::RecordList<kestrin::MasterLocation> saved;
        kestrin::retainRecordsAll(*m_masterData, saved);
        kestrin::RecordList<kestrin::MasterLocation> notListed;
        for (const auto& location : saved) {
            const bool held = kestrin::listContainsUUID(m_locations, location->key());
            const bool matches =
                search.isEmpty() || kestrin::searchTextStarts(location->locationName(), search);
            if (held || !matches) {
                notListed.push_back(location);
            } else {
                m_locations.push_back(location);
            }
        }
        kestrin::releaseRecords(*m_masterData, notListed, false);
    }
    kestrin::mergeSort(m_locations, [](const auto& later, const auto& earlier) {
        return QString::compare(LocationsModel::nameOf(*later), LocationsModel::nameOf(*earlier),
                                Qt::CaseInsensitive) < 0;
    });
    m_model.setRecords(&m_locations);
}

void LocationsView::lockChanged() {
    m_includeMasterLocations = !m_includeMasterLocations;
    m_cmdUnlock->setChecked(m_includeMasterLocations);
    m_cmdUnlock->setText(m_includeMasterLocations ? tr("Saved Locations: Open")
                                                  : tr("Saved Locations: Locked"));
    refreshView();
}

void LocationsView::pickRow(int row) {
    const auto record = m_model.recordAt(row);
    if (!record || !m_delegate || m_picked) {
        return;
    }
    m_picked = true;
    if (auto location = std::dynamic_pointer_cast<kestrin::Location>(record)) {
        m_delegate->locationsViewDidSelectProjectLocation(this, location);
    } else if (auto saved = std::dynamic_pointer_cast<kestrin::MasterLocation>(record)) {
        m_delegate->locationsViewDidSelectMasterLocation(this, saved);
    }
}

void LocationsView::tellDelegateToClose() {
    if (!m_picked && m_delegate) {
        m_picked = true;
        m_delegate->locationsViewDidCancelSelection(this);
    }
}

}  // namespace tarvo
