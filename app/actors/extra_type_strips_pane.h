// The strips that need an extra type, in its editor: one row per strip entry of the type, by strip
// title, drawn in the colours the strip has on the stripboard with its title, scheduled date and
// the entry's notes. While the pane lives its rows follow colour changes (a scene strip only those
// of its INT/EXT and DAY/NIGHT pair, a non-scene strip only the defaults it follows) and the
// title and date of a changed strip.

#pragma once

#include "kestrin/core/change_connections.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/strip_extra.h"

#include <QStringList>
#include <QWidget>

class QListView;

namespace tarvo {

class CastingRowsModel;

// Main thread only; the production outlives the pane.
class ExtraTypeStripsPane : public QWidget {
    Q_OBJECT

public:
    explicit ExtraTypeStripsPane(kestrin::Production& production, QWidget* parent = nullptr);
    ~ExtraTypeStripsPane() override;

    // Lists the type's strips; its title names the list a strip window steps through.
    void setExtraType(const QString& extraTypeUUID, const QString& title);
    void refreshStripExtras();
    void cleanHouseStripExtras();
    // Asks for the row's strip with the listed strips of its kind (scene or not).
    void openStrip(int row);

    QListView* tvStrips() const { return m_tvStrips; }
    const CastingRowsModel& model() const { return *m_model; }

Q_SIGNALS:
    void openStripAsked(const QString& stripUUID, const QStringList& stripUUIDs,
                        const QString& title);

private:
    void colorsChanged();
    void stripChanged();

    kestrin::Production& m_production;
    QString m_extraTypeUUID;
    QString m_title;
    kestrin::RecordList<kestrin::StripExtra> m_stripExtras;
    kestrin::ChangeConnections m_changes;
    CastingRowsModel* m_model = nullptr;
    QListView* m_tvStrips = nullptr;
};

}  // namespace tarvo
