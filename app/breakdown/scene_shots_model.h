// The rows of a scene's planned shots: each shot's look (its title) and description. Rows are
// dragged as "SceneShot:<key>" by the file owner.

#pragma once

#include "app/common/record_rows_model.h"
#include "kestrin/core/production.h"
#include "kestrin/records/scene_shot.h"

namespace tarvo {

// Main thread only.
class SceneShotsModel : public RecordRowsModel<kestrin::SceneShot> {
public:
    enum Role { ShotLookRole = Qt::UserRole + 1 };

    explicit SceneShotsModel(QObject* parent = nullptr);
    void setProduction(kestrin::Production* production) { m_production = production; }
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    kestrin::Production* m_production = nullptr;
};

}  // namespace tarvo
