// The rows of a scene's strips: each link's strip with its title, description, phase, completed
// date and shooting location, drawn in the production's strip, border and text colours for the
// strip's INT/EXT and DAY/NIGHT. The colours are looked up once per row until the strips or the
// colours change.

#pragma once

#include "app/common/held_records.h"
#include "app/common/record_rows_model.h"
#include "kestrin/core/production.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_scene.h"

#include <QColor>
#include <QHash>

namespace tarvo {

// Main thread only. Holds the rows' strips until the rows are reset or taken away.
class SceneStripsModel : public RecordRowsModel<kestrin::StripScene> {
public:
    enum Role {
        StripUUIDRole = Qt::UserRole + 1,
        DescriptionRole,
        PhaseRole,
        CompletedDateRole,
        LocationRole,
        ScheduledDateRole,
        FillColorRole,
        BorderColorRole,
        TextColorRole,
    };

    explicit SceneStripsModel(QObject* parent = nullptr);
    void setProduction(kestrin::Production* production);
    kestrin::StripPtr stripAt(int row) const;
    // The row of the strip with the key, or -1.
    int rowOfStrip(const QString& stripUUID) const;
    // Colours changed: they are looked up again.
    void forgetColors();

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

protected:
    void recordsReset() override;

private:
    struct Colors {
        QColor fill;
        QColor border;
        QColor text;
    };
    const Colors& colorsFor(const kestrin::Strip& strip) const;

    kestrin::Production* m_production = nullptr;
    // The links' strips, held while the links are the rows.
    HeldRecords<kestrin::Strip> m_strips;
    mutable QHash<QString, Colors> m_colors;  // by INT/EXT and DAY/NIGHT keys
};

}  // namespace tarvo
