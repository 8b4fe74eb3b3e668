// Rows of a scene's shots.

#include "app/breakdown/scene_shots_model.h"

#include "kestrin/records/shot_look.h"

namespace tarvo {

SceneShotsModel::SceneShotsModel(QObject* parent)
    : RecordRowsModel<kestrin::SceneShot>(QStringLiteral("SceneShot"), parent) {}

QVariant SceneShotsModel::data(const QModelIndex& index, int role) const {
    const auto shot = recordAt(index.row());
    if (!shot || !m_production) {
        return QVariant();
    }
    switch (role) {
        case Qt::DisplayRole:
            return shot->description();
        case ShotLookRole: {
            // A shot without a look, or whose look is gone, shows none.
            const auto look = shot->shotLookUUID().isEmpty()
                                  ? nullptr
                                  : kestrin::getRecordForUUID<kestrin::ShotLook>(
                                        *m_production, shot->shotLookUUID());
            return look ? look->title() : QString();
        }
        default:
            return QVariant();
    }
}

}  // namespace tarvo
