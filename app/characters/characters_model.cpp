// The characters list's model.

#include "app/characters/characters_model.h"

#include "app/characters/tr.h"
#include "app/common/drag_reorder.h"

#include "kestrin/cast/actor_repository.h"
#include "kestrin/cast/character_in_scene_repository.h"
#include "kestrin/scenes/script_part_repository.h"

#include <QCoreApplication>
#include <QMimeData>
#include <QSet>

namespace tarvo {

namespace {

using characters::Tr;

}  // namespace

// Presents the rows of a CharacterRows, which are episodes, types and characters, to a list view.
// The rows stay in m_rows; the model adds the scene and dialogue counts and a hold on the cast
// actors, which readCounts gathers again at each reload or refresh. Changes to the rows are
// bracketed by Qt's begin and end calls so that attached views stay in step. A drop is only
// checked and announced through dropRequested; performDrop does the moving.
CharactersModel::CharactersModel(CharacterRows& rows, QObject* parent)
    : QAbstractListModel(parent), m_rows(rows) {}

void CharactersModel::setRights(const CharacterRights& rights) {
    m_rights = rights;
    // An empty list has no last row to name, so nothing is signalled for it.
    if (rowCount() > 0) {
        Q_EMIT dataChanged(index(0), index(rowCount() - 1));
    }
}

void CharactersModel::reload() {
    beginResetModel();
    readCounts();
    endResetModel();
}

void CharactersModel::refresh(const QString& searchText) {
    beginResetModel();
    // The rows change inside the reset, and the counts follow them because they are gathered from
    // the new rows.
    m_rows.refresh(searchText);
    readCounts();
    endResetModel();
}

void CharactersModel::cleanHouse() {
    beginResetModel();
    m_actors.release();
    m_rows.cleanHouse();
    m_scenes.clear();
    m_dialogue.clear();
    endResetModel();
}

void CharactersModel::readCounts() {
    m_scenes.clear();
    m_dialogue.clear();
    // The actors the rows name, in one read and held while the rows are.
    QStringList actors;
    // Several characters may share an actor; the set keeps each actor's UUID in the list once.
    QSet<QString> seen;
    for (int row = 0; row < m_rows.count(); ++row) {
        if (const auto character = m_rows.characterAt(row);
            character && !character->actorUUID().isEmpty() &&
            !seen.contains(character->actorUUID())) {
            seen.insert(character->actorUUID());
            actors.append(character->actorUUID());
        }
    }
    // Done before the early return below, because series rows show actor names too, although they
    // have no counts.
    m_actors.hold(&m_rows.production(), actors);
    if (m_rows.isSeries() || m_rows.count() == 0) {
        return;
    }
    // One grouped query each for all rows, rather than two per painted row.
    kestrin::Production& production = m_rows.production();
    // A failed query leaves its map empty, and data() then shows 0 for every character.
    if (const auto scenes = kestrin::totalScenesForCharacters(production)) {
        m_scenes = *scenes;
    }
    QStringList names;
    for (int row = 0; row < m_rows.count(); ++row) {
        if (const auto character = m_rows.characterAt(row)) {
            names.append(character->characterName());
        }
    }
    if (const auto dialogue = kestrin::totalDialogueParagraphsForCharacters(production, names)) {
        m_dialogue = *dialogue;
    }
}

void CharactersModel::recountCharacter(const QString& characterUUID) {
    const int row = m_rows.rowOfCharacterUUID(characterUUID);
    const auto character = m_rows.characterAt(row);
    if (!character) {
        return;
    }
    if (!m_rows.isSeries()) {
        kestrin::Production& production = m_rows.production();
        // Scenes are keyed by character UUID but dialogue by character name, so data() must look
        // each up by its own key, and characters of the same name share one dialogue count.
        m_scenes.insert(characterUUID,
                        kestrin::totalScenesForCharacterUUID(production, characterUUID));
        m_dialogue.insert(character->characterName(), kestrin::totalDialogueParagraphsForCharacter(
                                                          production, character->characterName()));
    }
    Q_EMIT dataChanged(index(row), index(row));
}

void CharactersModel::removeCharacterRow(int row) {
    if (!m_rows.isCharacterRow(row)) {
        return;
    }
    beginRemoveRows(QModelIndex(), row, row);
    m_rows.removeCharacterRow(row, true);
    endRemoveRows();
}

ReorderOutcome CharactersModel::performDrop(const QStringList& texts, int dropRow) {
    CharacterReorder reorder(m_rows);
    const ReorderOutcome outcome = reorder.perform(
        texts, dropRow,
        [this](int from, int to) {
            // Qt wants the row before which the moved one lands, counted before the move. Going
            // down from 2 to 5 therefore passes 6, while going up from 5 to 2 passes 2.
            beginMoveRows(QModelIndex(), from, from, QModelIndex(), to > from ? to + 1 : to);
        },
        [this] { endMoveRows(); });
    // The changed rows are redrawn once the drop is written, with one change over their span.
    QSet<const kestrin::Character*> changed;
    for (const auto& character : reorder.changed()) {
        // Compared by address, which holds because the reorder keeps its changed characters alive
        // until this method returns.
        changed.insert(character.get());
    }
    int first = -1;
    int last = -1;
    for (int row = 0; row < m_rows.count() && !changed.isEmpty(); ++row) {
        const auto character = m_rows.characterAt(row);
        if (character && changed.contains(character.get())) {
            first = first < 0 ? row : first;
            last = row;
        }
    }
    if (first >= 0) {
        // One signal covers the first to the last changed row: changes in rows 3 and 7 redraw 3 to
        // 7, unchanged ones included.
        Q_EMIT dataChanged(index(first), index(last));
    }
    return outcome;
}

QString CharactersModel::numberNameText(const kestrin::Character& character) {
    // Number 12, name ANNA and alias ANN give "12 - ANNA (ANN)"; without an alias the brackets are
    // left out. The values are passed in one arg() call, so a "%1" inside a name is not replaced.
    return character.aKA().isEmpty()
               ? QStringLiteral("%1 - %2").arg(character.characterNumber(),
                                               character.characterName())
               : QStringLiteral("%1 - %2 (%3)")
                     .arg(character.characterNumber(), character.characterName(), character.aKA());
}

int CharactersModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_rows.count();
}

QVariant CharactersModel::data(const QModelIndex& index, int role) const {
    const int row = index.row();
    if (!index.isValid() || row >= m_rows.count()) {
        return QVariant();
    }
    // A row is tested as an episode, then as a type, and whatever remains is used as a character
    // without a null check. Each row in range must therefore be one of the three.
    if (const auto episode = m_rows.episodeAt(row)) {
        switch (role) {
            case Qt::DisplayRole:
                // The entry without a UUID stands for the characters of the series as a whole, so
                // it gets a fixed title in place of a number.
                return episode->episodeUUID().isEmpty() ? Tr::tr("Series Characters")
                                                        : episode->episodeNumber();
            case KindRole:
                return static_cast<int>(Kind::Episode);
            case GroupRole:
                // Episodes are the group rows of a series and types those of any other production,
                // so only one of the two kinds answers true at a time.
                return m_rows.isSeries();
            default:
                return QVariant();
        }
    }
    if (const auto type = m_rows.typeAt(row)) {
        switch (role) {
            case Qt::DisplayRole:
                return type->title();
            case KindRole:
                return static_cast<int>(Kind::Type);
            case GroupRole:
                return !m_rows.isSeries();
            case AddButtonRole:
                return m_rights.mayEdit();
            default:
                return QVariant();
        }
    }
    const auto character = m_rows.characterAt(row);
    switch (role) {
        case Qt::DisplayRole:
            return numberNameText(*character);
        case KindRole:
            return static_cast<int>(Kind::Character);
        case GroupRole:
            return false;
        case GenderRole:
            if (character->gender() == QLatin1String("M")) {
                return Tr::tr("Male");
            }
            return character->gender() == QLatin1String("F") ? Tr::tr("Female") : Tr::tr("Unknown");
        case ActorRole:
            return character->actorUUID().isEmpty() ? QString() : kestrin::actorName(*character);
        case ScenesRole:
            // -1 marks a series, where nothing is counted, and so differs from 0, a character
            // without scenes.
            return m_rows.isSeries() ? -1 : m_scenes.value(character->characterUUID(), 0);
        case DialogueRole:
            return m_rows.isSeries() ? -1 : m_dialogue.value(character->characterName(), 0);
        default:
            return QVariant();
    }
}

Qt::ItemFlags CharactersModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        // The invalid index is the list itself. It alone accepts drops, and no row carries the
        // drop flag.
        return Qt::ItemIsDropEnabled;
    }
    if (!m_rows.isCharacterRow(index.row())) {
        // Headings and type rows are never selected.
        return Qt::ItemIsEnabled;
    }
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // An empty drag text means that the row may not be dragged, so the rule is the one mimeData
    // uses for its payload.
    if (!CharacterReorder::dragText(m_rows, index.row(), m_rights).isEmpty()) {
        flags |= Qt::ItemIsDragEnabled;
    }
    return flags;
}

QStringList CharactersModel::mimeTypes() const {
    return {QStringLiteral("text/plain")};
}

QMimeData* CharactersModel::mimeData(const QModelIndexList& indexes) const {
    return newDragTextPayload(
        indexes, [this](int row) { return CharacterReorder::dragText(m_rows, row, m_rights); });
}

bool CharactersModel::canDropMimeData(const QMimeData* data, Qt::DropAction action, int row,
                                      int column, const QModelIndex& parent) const {
    Q_UNUSED(column);
    if (!data || !data->hasText() || action != Qt::MoveAction) {
        return false;
    }
    // A drop onto a row comes with the row as parent; a drop at the end with row -1 and no
    // parent.
    const bool ontoRow = parent.isValid();
    // With 10 rows, a drop onto row 4 gives 4 with ontoRow set, one between rows gives the row Qt
    // names, and one past the end arrives as -1 and becomes 10.
    const int dropRow = ontoRow ? parent.row() : (row < 0 ? m_rows.count() : row);
    return CharacterReorder(m_rows).dropAllowed(m_drag, dropRow, ontoRow);
}

bool CharactersModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row,
                                   int column, const QModelIndex& parent) {
    if (!canDropMimeData(data, action, row, column, parent)) {
        return false;
    }
    Q_EMIT dropRequested(draggedTexts(data), row < 0 ? m_rows.count() : row);
    // The rows move through the model's own moves once the user confirmed; the view must not
    // take the dragged rows away itself.
    return false;
}

}  // namespace tarvo
