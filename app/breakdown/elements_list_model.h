// The rows of the elements window's list as a list model: department groups (not selectable,
// drawn on their own background) and element titles with their in-use mark.

#pragma once

#include "app/breakdown/elements_list.h"
#include "kestrin/core/file_write_stamp.h"

#include <QAbstractListModel>
#include <QSet>
#include <optional>

namespace tarvo {

// Main thread only; the list outlives the model.
class ElementsListModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role { GroupRole = Qt::UserRole + 1, InUseRole };

    ElementsListModel(kestrin::Production& production, ElementsList& list,
                      QObject* parent = nullptr);
    void reload();
    // Forgets the in-use answers, asked again as the rows are next painted.
    void bookingsChanged();
    // The same when the file has been written since the answers were read.
    void bookingsMayHaveChanged();
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    // Whether the element is booked somewhere, from the elements in use read once after each
    // reload.
    bool inUse(const QString& elementUUID) const;

    kestrin::Production& m_production;
    ElementsList& m_list;
    mutable bool m_inUseRead = false;
    mutable std::optional<QSet<QString>> m_inUse;
    mutable kestrin::FileWriteStamp m_inUseStamp;  // the file's when the answers were read
};

}  // namespace tarvo
