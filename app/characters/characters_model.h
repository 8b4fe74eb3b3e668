// The model of the characters list (and of the merge picker): one row per entry of a
// CharacterRows list, with the texts its rows show (the number and name with the alias, gender,
// actor, scene and dialogue counts), which rows are headings, and the drag and drop of
// characters, which it hands to its owner.

#pragma once

#include "app/characters/character_reorder.h"
#include "app/characters/character_rights.h"
#include "app/characters/character_rows.h"
#include "app/common/held_records.h"
#include "kestrin/records/actor.h"

#include <QAbstractListModel>
#include <QHash>

namespace tarvo {

// Main thread only. The rows outlive the model.
class CharactersModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum class Kind { Episode, Type, Character };
    enum Role {
        KindRole = Qt::UserRole + 1,
        GroupRole,      // a heading row of the table (episodes in a series, types otherwise)
        AddButtonRole,  // a type row that offers to add a character
        GenderRole,
        ActorRole,   // the cast actor's full name; empty for none
        ScenesRole,  // the scene count, or -1 where counts are not shown (a series)
        DialogueRole
    };

    explicit CharactersModel(CharacterRows& rows, QObject* parent = nullptr);

    CharacterRows& rows() const { return m_rows; }
    // The rights the rows are drawn and dragged with.
    void setRights(const CharacterRights& rights);
    // The rows were rebuilt: counts are read again and the views reload.
    void reload();
    // Builds the rows again with the search text.
    void refresh(const QString& searchText);
    // Gives every row back (the list is empty until the next reload).
    void cleanHouse();
    // Reads the counts of the character's row (when it has one) again, those of its name as it
    // is now, and redraws the row; in a series, which shows no counts, it only redraws.
    void recountCharacter(const QString& characterUUID);
    // Removes a character row after a delete.
    void removeCharacterRow(int row);

    // The drag under way, from its start to its end (set by the view).
    void setDrag(const CharacterDrag& drag) { m_drag = drag; }
    const CharacterDrag& drag() const { return m_drag; }
    // Runs a confirmed drop and redraws; the move is shown as the rows move.
    ReorderOutcome performDrop(const QStringList& texts, int dropRow);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDragActions() const override { return Qt::MoveAction; }
    Qt::DropActions supportedDropActions() const override { return Qt::MoveAction; }
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    // Never drops by itself: an allowed drop is handed to dropRequested() and the owner asks the
    // user first.
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;

    // The "%1 - %2" or "%1 - %2 (%3)" text of a character row.
    static QString numberNameText(const kestrin::Character& character);

Q_SIGNALS:
    void dropRequested(const QStringList& texts, int dropRow);

private:
    void readCounts();

    CharacterRows& m_rows;
    CharacterRights m_rights;
    CharacterDrag m_drag;
    QHash<QString, qint64> m_scenes;
    QHash<QString, qint64> m_dialogue;
    HeldRecords<kestrin::Actor> m_actors;
};

}  // namespace tarvo
