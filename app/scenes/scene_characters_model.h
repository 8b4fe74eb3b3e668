// The rows of a scene's characters: each link's character number and name, the actor who plays
// the character, and how the character is in the scene (On Screen, Off Screen, Non-Speaking),
// which the file owner changes in place.

#pragma once

#include "app/common/held_records.h"
#include "app/common/record_rows_model.h"
#include "kestrin/core/production.h"
#include "kestrin/records/actor.h"
#include "kestrin/records/character.h"
#include "kestrin/records/character_in_scene.h"

#include <QHash>
#include <functional>

namespace tarvo {

// Main thread only. Holds the rows' characters and their actors until the rows are reset or taken
// away.
class SceneCharactersModel : public RecordRowsModel<kestrin::CharacterInScene> {
public:
    enum Role {
        CharacterNumberRole = Qt::UserRole + 1,
        CharacterNameRole,
        ActorNameRole,
        InSceneTypeRole,  // 1 to 3; 0 not set (editable by the file owner)
        InSceneTypeTextRole,
        CharacterUUIDRole,
        ChosenRole,      // a candidate of the "Select Characters" sheet marked "Y"
        NumberNameRole,  // "<number> - <name>"
    };

    explicit SceneCharactersModel(QObject* parent = nullptr);
    void setProduction(kestrin::Production* production);
    // Called when the file owner's choice could not be written, after the row shows the stored
    // type again.
    void setWriteRefused(std::function<void()> refused) { m_writeRefused = std::move(refused); }

    // "On Screen", "Off Screen", "Non-Speaking" for 1 to 3; "" otherwise.
    static QString inSceneTypeText(qint64 type);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // The file owner's choice of the type is saved at once; anyone else's is refused (the row
    // keeps its stored type).
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

protected:
    void recordsReset() override;

private:
    kestrin::Production* m_production = nullptr;
    std::function<void()> m_writeRefused;
    HeldRecords<kestrin::Character> m_characters;
    HeldRecords<kestrin::Actor> m_actors;
    // The type texts the rows were filled with, by link key: a type chosen in a row leaves its
    // label as it was until the rows are filled again.
    QHash<QString, QString> m_filledTypeTexts;
};

}  // namespace tarvo
