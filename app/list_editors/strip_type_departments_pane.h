// The strip types window's departments pane: every department with a box ticked when the selected
// type carries it, the carried ones first in the type's order and dragged to reorder it, and, in
// production mode, Update Strips, which brings the department order of the type's strips in line.

#pragma once

#include "app/common/drag_payload.h"
#include "app/list_editors/list_side_pane.h"
#include "app/list_editors/strip_type_department_links.h"
#include "app/shell/dialogs/popover.h"

#include <QAbstractListModel>
#include <QPointer>
#include <functional>
#include <memory>

class QListView;
class QPushButton;

namespace tarvo {

// Main thread only. The links outlive the model.
class StripTypeDepartmentsModel : public QAbstractListModel {
    Q_OBJECT

public:
    StripTypeDepartmentsModel(StripTypeDepartmentLinks& links, QString dragWord,
                              std::function<bool()> mayDrag, QObject* parent = nullptr);
    void reload();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    Qt::DropActions supportedDropActions() const override { return Qt::MoveAction; }
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;

    // Moves the links the texts name for a drop above `row`; a drop below the ticked rows lands at
    // their end. Whether the order was written.
    bool acceptDrop(const QStringList& texts, int row);
    // The row of the department; invalid when none.
    QModelIndex indexOfDepartment(const QString& departmentKey) const;
    // The department's row shows its title as stored now.
    void departmentRenamed(const QString& departmentKey);

Q_SIGNALS:
    // The box of the row's department was clicked.
    void tickChanged(const QString& departmentKey, bool ticked);
    // A drop wrote the type's new order of its departments.
    void reordered();

private:
    StripTypeDepartmentLinks* m_links;
    QString m_dragWord;
    std::function<bool()> m_mayDrag;
    mutable DragPayload m_drag;
};

class StripTypeDepartmentsPane : public ListSidePane {
    Q_OBJECT

public:
    // In master mode (no production) there is no Update Strips.
    StripTypeDepartmentsPane(kestrin::Production* production, kestrin::MasterData* masterData,
                             QWidget* parent = nullptr);
    ~StripTypeDepartmentsPane() override;

    void showEntry(const QString& key) override;
    void cleanHouse() override;
    // Update Strips: renumbers the departments of the type's strips and says how many there are.
    void updateStrips();

    StripTypeDepartmentLinks& links() { return *m_links; }
    StripTypeDepartmentsModel& model() { return *m_model; }
    QListView* tvDepartments() const { return m_tvDepartments; }
    QPushButton* cmdUpdateStrips() const { return m_cmdUpdateStrips; }
    Popover* popover() const { return m_popover; }

private:
    void changeTick(const QString& departmentKey, bool ticked);
    // With the save-to-master box on, a production tick reaches the master type of the type's key
    // (an untick the master type of its title); with no master type nothing is written.
    void mirrorTick(const QString& departmentKey, bool ticked);
    // With the box on, the production type's new order reaches the master type of its title, which
    // is made when there is none.
    void mirrorOrder();
    // Whether production writes are mirrored into the master file: the box's setting reads "Y".
    bool savesToMaster() const;
    void warnMirrorNotWritten(const QString& what) const;

    kestrin::Production* m_production;
    kestrin::MasterData* m_masterData;
    QString m_typeKey;
    std::unique_ptr<StripTypeDepartmentLinks> m_links;
    StripTypeDepartmentsModel* m_model = nullptr;
    QListView* m_tvDepartments = nullptr;
    QPushButton* m_cmdUpdateStrips = nullptr;
    QPointer<Popover> m_popover;
};

}  // namespace tarvo
