// The scene picker of a strip.

#include "app/scenes/select_scenes_sheet.h"

#include "app/scenes/scene_strips.h"
#include "app/shell/dialogs/sheet_button_row.h"
#include "app/shell/dialogs/sheet_host.h"
#include "kestrin/scenes/scene_record.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvo {

// Offers the scenes a strip can be linked to and passes the choice to the delegate; it writes
// nothing itself. Row i of m_tvScenes shows m_scenes[i], and save() relies on that to turn rows
// back into records, so neither list may be reordered alone. Save and cancel only tell the
// delegate; closing the sheet takes a call to dismiss().
SelectScenesSheet::SelectScenesSheet(kestrin::Production& production,
                                     const QString& exceptSceneUUID,
                                     const QString& selectingForStripUUID, QWidget* parent)
    : QWidget(parent), m_production(production) {
    setObjectName(QStringLiteral("selectScenesSheet"));
    setWindowTitle(tr("Select Scenes"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Link the strip to these scenes:"), this));
    m_tvScenes = new QListWidget(this);
    m_tvScenes->setSelectionMode(QAbstractItemView::ExtendedSelection);
    layout->addWidget(m_tvScenes, 1);
    const auto buttonRow =
        SheetButtonRow::make(this, tr("Save"), SheetButtonRow::SaveStartsDisabled);
    m_cmdSave = buttonRow.save;
    layout->addLayout(buttonRow.layout);
    buttonRow.connectTo(this, &SelectScenesSheet::cancel, &SelectScenesSheet::save);
    connect(m_tvScenes, &QListWidget::itemSelectionChanged, this,
            [this] { m_cmdSave->setEnabled(!m_tvScenes->selectedItems().isEmpty()); });

    m_scenes = scenesToLinkToStrip(production, exceptSceneUUID, selectingForStripUUID);
    for (const auto& scene : m_scenes) {
        m_tvScenes->addItem(kestrin::sceneNumberWithHeading(*scene));
    }
    resize(440, 420);
}

SelectScenesSheet::~SelectScenesSheet() {
    // Gives back the scenes held since the constructor, so the production must still be alive
    // here.
    kestrin::releaseRecords(m_production, m_scenes, false);
}

QDialog* SelectScenesSheet::presentAsSheet(QWidget* window) {
    return SheetHost::presentAsSheet(this, window);
}

void SelectScenesSheet::dismiss() {
    SheetHost::dismissSheet(this);
}

void SelectScenesSheet::save() {
    kestrin::RecordList<kestrin::Scene> chosen;
    // Walking the rows gives row order whatever the order of clicking: selecting row 3 and then
    // row 1 hands over 1, 3. selectedItems() promises no such order.
    for (int row = 0; row < m_tvScenes->count(); ++row) {
        if (m_tvScenes->item(row)->isSelected()) {
            chosen.push_back(m_scenes[static_cast<size_t>(row)]);
        }
    }
    // Without a delegate, Save does nothing.
    if (m_delegate) {
        m_delegate->selectScenesViewWantsToSaveScenes(this, chosen);
    }
}

void SelectScenesSheet::cancel() {
    if (m_delegate) {
        m_delegate->selectScenesViewWantsToCancel(this);
    }
}

}  // namespace tarvo
