// The extra-type editor's strips list.

#include "app/actors/extra_type_strips_pane.h"

#include "app/actors/casting_list_view.h"
#include "app/actors/casting_rows.h"
#include "app/actors/casting_rows_model.h"
#include "app/actors/tr.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/records/strip.h"
#include "kestrin/settings/settings_changes.h"
#include "kestrin/stripboards/strip_style_changes.h"
#include "kestrin/strips/strip_changes.h"
#include "kestrin/strips/strip_extra_repository.h"
#include "kestrin/strips/strip_repository.h"

#include <QListView>
#include <QVBoxLayout>

namespace tarvo {

using actors::Tr;

ExtraTypeStripsPane::ExtraTypeStripsPane(kestrin::Production& production, QWidget* parent)
    : QWidget(parent), m_production(production) {
    m_model = new CastingRowsModel(this);
    m_tvStrips = newCastingListView("tvStrips", m_model, this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tvStrips, 1);
    connect(m_tvStrips, &QListView::doubleClicked, this,
            [this](const QModelIndex& index) { openStrip(index.row()); });
    onCastingRowOpened(m_tvStrips, this, [this](int row) { openStrip(row); });
    // Kept in m_changes so that the destructor can end the connections ahead of the release,
    // earlier than Qt would on its own.
    m_changes.add(connect(&m_production.changes<kestrin::StripStyleChanges>(),
                          &kestrin::StripStyleChanges::productionStripColorsChanged, this,
                          [this] { colorsChanged(); }));
    m_changes.add(connect(&m_production.changes<kestrin::SettingsChanges>(),
                          &kestrin::SettingsChanges::productionNonSceneColorChanged, this,
                          [this] { colorsChanged(); }));
    m_changes.add(connect(&m_production.changes<kestrin::StripChanges>(),
                          &kestrin::StripChanges::stripChanged, this, [this] { stripChanged(); }));
}

// Changes are cut off first, so no colour or strip change can reach the rows while their records
// are being released.
ExtraTypeStripsPane::~ExtraTypeStripsPane() {
    m_changes.clear();
    cleanHouseStripExtras();
}

void ExtraTypeStripsPane::setExtraType(const QString& extraTypeUUID, const QString& title) {
    m_extraTypeUUID = extraTypeUUID;
    m_title = title;
    refreshStripExtras();
}

// Empties the records and the rows together, because colorsChanged and stripChanged index both
// with the same number. The type's UUID and title stay, so refreshStripExtras can list the type
// again.
void ExtraTypeStripsPane::cleanHouseStripExtras() {
    kestrin::releaseRecords(m_production, m_stripExtras, false);
    m_stripExtras.clear();
    m_model->setRows({});
}

// Rebuilds the whole list: the old one goes first, and an empty UUID leaves the pane empty.
void ExtraTypeStripsPane::refreshStripExtras() {
    cleanHouseStripExtras();
    if (m_extraTypeUUID.isEmpty()) {
        return;
    }
    kestrin::retainStripExtrasForExtraTypeUUID(m_production, m_stripExtras, m_extraTypeUUID);
    // Sorting comes before the rows are made, so row n and entry n are the same strip entry;
    // openStrip also relies on this when it takes a row number from the view.
    kestrin::mergeSort(m_stripExtras, [this](const auto& later, const auto& earlier) {
        return kestrin::sortByStripTitle(m_production, *later, *earlier) < 0;
    });
    std::vector<CastingRow> rows;
    for (const auto& entry : m_stripExtras) {
        rows.push_back(CastingRows::extraTypeStripRow(m_production, *entry));
    }
    m_model->setRows(std::move(rows));
}

void ExtraTypeStripsPane::colorsChanged() {
    // Each row's colours are worked out again; a row whose colours stay is not redrawn.
    for (size_t row = 0; row < m_stripExtras.size(); ++row) {
        CastingRow fresh = CastingRows::extraTypeStripRow(m_production, *m_stripExtras[row]);
        const CastingRow& shown = m_model->rows()[row];
        if (fresh.fill != shown.fill || fresh.border != shown.border || fresh.text != shown.text) {
            // Copied from the shown row so that its title, date and notes stay as they are; only
            // the three colours are taken over.
            CastingRow changed = shown;
            changed.fill = fresh.fill;
            changed.border = fresh.border;
            changed.text = fresh.text;
            m_model->replaceRow(static_cast<int>(row), std::move(changed));
        }
    }
}

// Rows are replaced in place and not sorted again, so a strip renamed from A to Z keeps its
// position until refreshStripExtras runs.
void ExtraTypeStripsPane::stripChanged() {
    // The title and the date follow the strips as the file holds them; colours and notes do not.
    for (size_t row = 0; row < m_stripExtras.size(); ++row) {
        const CastingRow fresh = CastingRows::extraTypeStripRow(m_production, *m_stripExtras[row]);
        const CastingRow& shown = m_model->rows()[row];
        if (fresh.title != shown.title || fresh.scheduled != shown.scheduled) {
            CastingRow changed = shown;
            changed.title = fresh.title;
            changed.scheduled = fresh.scheduled;
            m_model->replaceRow(static_cast<int>(row), std::move(changed));
        }
    }
}

// Double clicks and onCastingRowOpened both end here. A row outside the list, such as -1 from an
// invalid index, is ignored.
void ExtraTypeStripsPane::openStrip(int row) {
    if (row < 0 || row >= static_cast<int>(m_stripExtras.size())) {
        return;
    }
    // A strip whose record is not found counts as non-scene.
    const auto kindOf = [this](const QString& stripUUID) {
        const auto strip = kestrin::getRecordForUUID<kestrin::Strip>(m_production, stripUUID);
        return strip && strip->stripType() == kestrin::kSceneStrip;
    };
    const QString opened = m_stripExtras[static_cast<size_t>(row)]->stripUUID();
    const bool scene = kindOf(opened);
    QStringList keys;
    // The keys follow the row order and include the opened strip itself. With scene A, non-scene B
    // and scene C listed, opening C asks with A and C; opening B asks with B alone.
    for (const auto& entry : m_stripExtras) {
        if (kindOf(entry->stripUUID()) == scene) {
            keys.append(entry->stripUUID());
        }
    }
    Q_EMIT openStripAsked(opened, keys, Tr::tr("Extra Type: %1").arg(m_title));
}

}  // namespace tarvo
