// The characters window of a production: the characters by type (and, in a series, by section)
// with a search field, the delete button for file owners and script managers, the add button,
// double click to open a character, and reordering by drag for the file owner after the user
// confirmed it. It rebuilds its rows when the characters change elsewhere.

#pragma once

#include "app/characters/add_character_sheet.h"
#include "app/characters/character_rows.h"
#include "app/characters/characters_model.h"
#include "app/shell/dialogs/alert_answer.h"
#include "app/shell/routed_window.h"
#include "kestrin/core/change_connections.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

class QLineEdit;
class QPushButton;

namespace tarvo {

class CharactersListView;
class Document;

// Main thread only. The production outlives the window.
class CharactersWindow : public QWidget, public RoutedWindow, public AddCharacterViewDelegate {
    Q_OBJECT

public:
    CharactersWindow(kestrin::Production& production, Document* document,
                     QWidget* parent = nullptr);
    ~CharactersWindow() override;

    void setRouteArguments(const QVariantMap& arguments) override { Q_UNUSED(arguments); }
    void refreshView() override;
    void cleanHouse();
    void configureForCurrentUser();

    // Asked before a drop renumbers characters; the default asks the user.
    void setConfirmReorder(std::function<bool()> confirm) { m_confirmReorder = std::move(confirm); }
    // Runs a drop the list asked for (after the confirmation).
    void dropRequested(const QStringList& texts, int dropRow);
    // Opens the delete question for the selected character; the answer deletes that character.
    void deleteCharacter();
    // A new character without type, opened in the editor.
    void addCharacter();
    void openCharacter(const QModelIndex& index);
    // A click on a button drawn in a row (by its name in CharacterRowDelegate).
    void rowButtonClicked(const QModelIndex& index, const QString& button);
    // Opens the add-character sheet for the type (and, in a series, the section's episode); a
    // saved character is shown in the rebuilt list and announced to other windows.
    void addCharacterToType(const kestrin::CharacterType& type, const QString& episodeUUID);
    void addCharacterViewWantsToCancel(AddCharacterSheet* sheet) override;
    void addCharacterViewWantsToSaveCharacter(AddCharacterSheet* sheet,
                                              const kestrin::CharacterPtr& character) override;

    CharacterRows& rows() { return m_rows; }
    CharactersModel& model() { return *m_model; }
    CharactersListView* listView() const { return m_list; }
    QLineEdit* searchField() const { return m_search; }
    QPushButton* deleteButton() const { return m_delete; }
    // The character the open delete question is about (empty when none is open).
    const QString& characterToDelete() const { return m_characterToDelete; }
    // The open add-character sheet, if any.
    AddCharacterSheet* addCharacterSheet() const { return m_addSheet; }

protected:
    // Closing stops the notifications and gives the records back.
    void closeEvent(QCloseEvent* event) override;

private:
    // The answer to the delete question: "Yes" (button 2) deletes the record asked about.
    void deleteCharacterAnswered(AlertAnswer button);
    void searchEnded();
    void openCharacterUUID(const QString& characterUUID, const QStringList& list);
    void showMessage(const QString& title, const QString& message);

    kestrin::Production& m_production;
    QPointer<Document> m_document;
    CharacterRows m_rows;
    std::unique_ptr<CharactersModel> m_model;
    CharactersListView* m_list = nullptr;
    QLineEdit* m_search = nullptr;
    QPushButton* m_delete = nullptr;
    QPushButton* m_add = nullptr;
    QString m_lastSearch;
    QString m_characterToDelete;
    // Set while the window's own delete commits.
    bool m_deleting = false;
    QPointer<AddCharacterSheet> m_addSheet;
    std::function<bool()> m_confirmReorder;
    kestrin::ChangeConnections m_changes;
};

}  // namespace tarvo
