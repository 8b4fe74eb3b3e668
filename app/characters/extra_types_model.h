// The extras window's list: the production's extra types whose title begins with the search text
// (ignoring case), sorted by title, one use held for each listed type; a new type joins the list
// at its sorted place, a deleted one leaves it. Each row shows the title and the description.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/extra_type.h"

#include <QAbstractListModel>

namespace tarvo {

// Main thread only. The production outlives the model.
class ExtraTypesModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role { DescriptionRole = Qt::UserRole + 1 };

    explicit ExtraTypesModel(kestrin::Production& production, QObject* parent = nullptr);
    ~ExtraTypesModel() override;

    void refresh(const QString& searchText);
    void cleanHouse();
    kestrin::ExtraTypePtr extraTypeAt(int row) const;
    int rowOfExtraTypeUUID(const QString& extraTypeUUID) const;
    QStringList extraTypeUUIDs() const;
    // Inserts a new untitled type; gives its row, -1 (nothing cached or listed) when the insert
    // failed.
    int addExtraType();
    // Redraws the type's row, which shows the shared record.
    void extraTypeChanged(const QString& extraTypeUUID);
    // Takes the type's row out of the list (after it was deleted).
    void removeExtraType(const QString& extraTypeUUID);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    kestrin::Production& m_production;
    kestrin::RecordList<kestrin::ExtraType> m_extraTypes;
};

}  // namespace tarvo
