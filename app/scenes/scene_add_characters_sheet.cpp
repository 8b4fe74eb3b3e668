// The "Select Characters" sheet.

#include "app/scenes/scene_add_characters_sheet.h"

#include "app/scenes/scene_add_character_delegate.h"
#include "app/scenes/scene_characters.h"
#include "app/shell/dialogs/sheet_button_row.h"
#include "app/shell/dialogs/sheet_host.h"
#include "kestrin/cast/cast_changes.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvo {

namespace {

// Lists candidate characters and keeps the choice on the candidate records themselves, whose scene
// key field serves as a "Y" or "N" mark while the sheet is open. A change of selection rewrites
// the marks, and saving collects the marked records for the delegate, which does the actual
// adding. The records handed over still carry the mark, so their sceneUUID is not a scene key at
// that point. Without a delegate, saving and cancelling do nothing.
const QString kChosen = QStringLiteral("Y");
const QString kNotChosenMark = QStringLiteral("N");

}  // namespace

SceneAddCharactersSheet::SceneAddCharactersSheet(kestrin::Production& production,
                                                 const kestrin::ScenePtr& scene, QWidget* parent)
    : QWidget(parent), m_production(production), m_scene(scene) {
    setObjectName(QStringLiteral("sceneAddCharactersSheet"));
    setWindowTitle(tr("Select Characters"));
    auto* layout = new QVBoxLayout(this);
    m_lblHeading = new QLabel(tr("Select Characters for Scene %1").arg(scene->sceneNumber()), this);
    layout->addWidget(m_lblHeading);
    m_model.setProduction(&production);
    m_tvCharacters = new QListView(this);
    m_tvCharacters->setModel(&m_model);
    m_tvCharacters->setItemDelegate(new SceneAddCharacterDelegate(m_tvCharacters));
    m_tvCharacters->setSelectionMode(QAbstractItemView::ExtendedSelection);
    layout->addWidget(m_tvCharacters, 1);
    auto* cmdAddCharacter = new QPushButton(tr("New Character…"), this);
    const auto buttonRow =
        SheetButtonRow::make(this, tr("Save"), SheetButtonRow::SaveStartsDisabled);
    buttonRow.layout->insertWidget(0, cmdAddCharacter);
    m_cmdSave = buttonRow.save;
    layout->addLayout(buttonRow.layout);
    connect(cmdAddCharacter, &QPushButton::clicked, this, [this] {
        if (m_delegate) {
            m_delegate->sceneAddCharactersViewWantsToAddCharacter(this);
        }
    });
    buttonRow.connectTo(this, &SceneAddCharactersSheet::cancel, &SceneAddCharactersSheet::save);
    auto& cast = m_production.changes<kestrin::CastChanges>();
    // A new character needs a candidate record of its own, so the list is rebuilt here, whereas
    // the changes below only redraw rows.
    m_changes.add(
        connect(&cast, &kestrin::CastChanges::characterAdded, this, [this] { refreshView(); }));
    // A renamed or renumbered character, or one given another actor, shows its new line; the
    // choices made stay.
    const auto refreshRows = [this] { m_model.refreshRows(); };
    m_changes.add(connect(&cast, &kestrin::CastChanges::characterChanged, this, refreshRows));
    m_changes.add(connect(&cast, &kestrin::CastChanges::characterNumberChanged, this, refreshRows));
    m_changes.add(connect(&cast, &kestrin::CastChanges::charactersChanged, this, refreshRows));
    refreshView();
    resize(460, 420);
}

SceneAddCharactersSheet::~SceneAddCharactersSheet() {
    // Done while the model and the candidates still exist: members are destroyed before the
    // QObject base would drop its connections, and the handlers use both.
    m_changes.clear();
}

QDialog* SceneAddCharactersSheet::presentAsSheet(QWidget* window) {
    return SheetHost::presentAsSheet(this, window);
}

void SceneAddCharactersSheet::dismiss() {
    SheetHost::dismissSheet(this);
}

void SceneAddCharactersSheet::refreshView() {
    // The model is given a pointer to m_candidates, so it is detached while the list is replaced
    // and attached again afterwards.
    m_model.setRecords(nullptr);
    m_candidates = candidateCharactersForScene(m_production, *m_scene);
    m_model.setRecords(&m_candidates);
    // This runs at each rebuild, and the unique connection keeps the slot from being called
    // several times per change. Qt supports that only for member function slots, not for lambdas.
    connect(m_tvCharacters->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &SceneAddCharactersSheet::selectionChanged, Qt::UniqueConnection);
    // The rebuilt rows start without a choice, so Save waits for a new selection.
    m_cmdSave->setEnabled(false);
}

void SceneAddCharactersSheet::selectionChanged() {
    // Clearing all marks first also covers rows that just lost their selection: with rows 0 and 2
    // marked, deselecting row 0 leaves "Y" on row 2 alone.
    for (const auto& candidate : m_candidates) {
        candidate->setSceneUUID(kNotChosenMark);
    }
    const QModelIndexList rows = m_tvCharacters->selectionModel()->selectedRows();
    for (const QModelIndex& row : rows) {
        if (const auto candidate = m_model.recordAt(row.row())) {
            candidate->setSceneUUID(kChosen);
        }
    }
    // The marks were changed on the records behind the model's back, so the rows have to be told
    // to redraw.
    m_model.refreshRows();
    m_cmdSave->setEnabled(!rows.isEmpty());
}

void SceneAddCharactersSheet::save() {
    kestrin::RecordList<kestrin::CharacterInScene> chosen;
    for (const auto& candidate : m_candidates) {
        // Going through the candidates keeps the list's order, whatever order the rows were
        // clicked in.
        if (candidate->sceneUUID() == kChosen) {
            chosen.push_back(candidate);
        }
    }
    if (m_delegate) {
        m_delegate->sceneAddCharactersViewWantsToAddCharacters(this, chosen, m_scene);
    }
}

void SceneAddCharactersSheet::cancel() {
    if (m_delegate) {
        m_delegate->sceneAddCharactersViewWantsToCancel(this);
    }
}

}  // namespace tarvo
