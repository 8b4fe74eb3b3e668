// The merge picker of the character editor: the production's characters under their types (in a
// series by section, the episodes by sort order) without the edited character; choosing one asks
// "Are you sure you want to merge ... with ...?" and, on "Yes", hands the chosen character to the
// editor.

#pragma once

#include "app/characters/character_rows.h"
#include "app/characters/characters_model.h"
#include "app/shell/dialogs/alert_answer.h"

#include <QDialog>
#include <memory>

class QListView;

namespace tarvo {

// Main thread only. Deletes itself when closed.
class SelectMergeCharacterDialog : public QDialog {
    Q_OBJECT

public:
    SelectMergeCharacterDialog(kestrin::Production& production, kestrin::CharacterPtr except,
                               QWidget* parent = nullptr);

    CharacterRows& rows() { return m_rows; }
    QListView* listView() const { return m_list; }
    // The user selected the row: the question opens for a character row.
    void choose(int row);

Q_SIGNALS:
    void characterSelected(const kestrin::CharacterPtr& kept);

private:
    // The answer to the merge question: "Yes" (button 2) hands the chosen character over.
    void mergeAnswered(AlertAnswer button);

    kestrin::CharacterPtr m_except;
    CharacterRows m_rows;
    std::unique_ptr<CharactersModel> m_model;
    QListView* m_list = nullptr;
    kestrin::CharacterPtr m_chosen;
};

}  // namespace tarvo
