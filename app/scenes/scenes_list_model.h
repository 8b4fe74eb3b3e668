// The table model of the scenes list: one row per listed scene with its number (red, and with its
// episode's number in a series, when a search matched it), its heading, its script revision (red
// when it is the episode's latest and not its first) and whether it is omitted. Rows can be dragged
// (as "Scene:<key>") only while the list allows reordering.

#pragma once

#include "app/common/record_rows_model.h"
#include "kestrin/core/production.h"
#include "kestrin/records/scene.h"

#include <QHash>

namespace tarvo {

// Main thread only. The list and the production outlive the model (the owner calls setScenes with
// null before either goes).
class ScenesListModel : public RecordRowsModel<kestrin::Scene> {
public:
    enum Role {
        SceneUUIDRole = Qt::UserRole + 1,
        HeadingRole,
        RevisionRole,
        MatchedRole,         // the number is shown red
        LatestRevisionRole,  // the revision is shown red
        OmittedRole,         // the row is filled orange
    };

    explicit ScenesListModel(QObject* parent = nullptr);

    // Shows `scenes` (null: no rows) of `production`; resets the model.
    void setScenes(kestrin::Production* production, kestrin::RecordList<kestrin::Scene>* scenes);
    kestrin::ScenePtr sceneAt(int row) const { return recordAt(row); }

    // The number text of a row, as the list shows it.
    static QString numberText(kestrin::Production& production, const kestrin::Scene& scene);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

protected:
    void recordsReset() override { m_revisions.clear(); }

private:
    struct RevisionFacts {
        QString title;
        bool latest = false;
    };
    const RevisionFacts& revisionFacts(const kestrin::Scene& scene) const;

    kestrin::Production* m_production = nullptr;
    // Looked up once per rebuild: a revision's title and whether it shows red.
    mutable QHash<QString, RevisionFacts> m_revisions;
};

}  // namespace tarvo
