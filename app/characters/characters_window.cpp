// The characters window.

#include "app/characters/characters_window.h"

#include "app/actors/actor_window_route.h"
#include "app/characters/add_character_sheet.h"
#include "app/characters/character_row_delegate.h"
#include "app/characters/character_view_routes.h"
#include "app/characters/character_window_chrome.h"
#include "app/characters/characters_list_view.h"
#include "app/characters/tr.h"
#include "app/common/search_field.h"
#include "app/notes_views/row_buttons.h"
#include "app/shell/application_services.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/document.h"
#include "kestrin/cast/cast_changes.h"
#include "kestrin/cast/character_deletion.h"
#include "kestrin/cast/character_edits.h"
#include "kestrin/cast/character_numbering.h"
#include "kestrin/core/read_snapshot.h"
#include "kestrin/core/repository.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScopedValueRollback>

namespace tarvo {

namespace {

using characters::Tr;

// Connects the characters list to the production: clicks, drags and search input become edits,
// questions and opened windows, and the rows are then brought back in step. The window and its
// model work on the same rows object, which the view shows through the model. Changes made
// elsewhere arrive as cast signals that either rebuild the rows or redraw one of them. Deleting
// runs in two halves: asking stores the character's key, and the answer, which may come later,
// works from that key and not from the selection. Closing ends the signals before the rows are
// given back.
constexpr char kDeleteCharacterAlert[] = "deleteCharacter";
constexpr char kListTitle[] = "Characters List";

// Only a count of exactly 1 takes the fixed singular text; 0 goes through the plural one and reads
// "0 strips".
QString countOf(qint64 count, const QString& one, const QString& many) {
    return count == 1 ? one : many.arg(count);
}

// The delete question, with what the delete takes when the character is in use: a bare "Yes"
// would take the character out of every scene and strip it is in, with no word of how much and
// no way back.
QString deleteQuestion(kestrin::Production& production, const kestrin::Character& character) {
    const QString question = Tr::tr("Are you sure you want to delete this character?");
    const kestrin::CharacterDeletionReach reach =
        kestrin::characterDeletionReach(production, character.characterUUID());
    if (!reach.takesAnything()) {
        return question;
    }
    const QString scenes = countOf(reach.scenes, Tr::tr("1 scene"), Tr::tr("%1 scenes"));
    const QString strips = countOf(reach.strips, Tr::tr("1 strip"), Tr::tr("%1 strips"));
    // With 1 scene, 3 strips and 2 of those scheduled, a character named Ann gives "Ann is in 1
    // scene and on 3 strips, 2 of them scheduled."; with none scheduled the sentence ends after
    // the strips.
    const QString where =
        reach.scheduledStrips > 0
            ? Tr::tr("%1 is in %2 and on %3, %4 of them scheduled.")
                  .arg(character.characterName(), scenes, strips)
                  .arg(reach.scheduledStrips)
            : Tr::tr("%1 is in %2 and on %3.").arg(character.characterName(), scenes, strips);
    return question + QStringLiteral("\n\n") + where + QLatin1Char(' ') +
           Tr::tr(
               "Deleting the character takes it out of all of them, with its elements, notes "
               "and attachments, and off the call sheets of those days when they are "
               "refreshed. This cannot be undone.");
}

// Blocks in a nested event loop until the box closes. Only the Yes button gives true, so
// dismissing the box in another way counts as a refusal.
bool askToReorder(QWidget* parent) {
    QMessageBox box(QMessageBox::Critical, Tr::tr("Reorder and Renumber"),
                    Tr::tr("Reorder and Renumber"), QMessageBox::NoButton, parent);
    box.setInformativeText(
        Tr::tr("This process will renumber one or more characters. Do you wish to proceed?"));
    QPushButton* yes = box.addButton(Tr::tr("Yes"), QMessageBox::YesRole);
    box.addButton(Tr::tr("No"), QMessageBox::NoRole);
    box.exec();
    return box.clickedButton() == yes;
}

}  // namespace

// Builds the parts in the order they depend on each other: the rows, the model that refers to
// them, then the view that shows the model. It does not call refreshView() itself, so filling the
// list is a separate step.
CharactersWindow::CharactersWindow(kestrin::Production& production, Document* document,
                                   QWidget* parent)
    : QWidget(parent), m_production(production), m_document(document), m_rows(production) {
    makeWindowWhite(this);
    resize(520, 640);
    if (document) {
        setWindowTitle(Tr::tr("%1 - Characters").arg(document->baseFileName()));
    }

    m_model = std::make_unique<CharactersModel>(m_rows);
    m_search = newSearchField(this, Tr::tr("Search"));
    m_search->setClearButtonEnabled(true);
    m_list = new CharactersListView(this);
    m_list->setModel(m_model.get());
    m_list->setItemDelegate(new CharacterRowDelegate(m_list));
    auto* clicks = new RowButtonClicks(m_list, &CharacterRowDelegate::buttonAt);
    connect(clicks, &RowButtonClicks::clicked, this, &CharactersWindow::rowButtonClicked);
    m_add = new QPushButton(Tr::tr("Add"), this);
    m_delete = new QPushButton(Tr::tr("Delete"), this);

    layOutSearchedList(this, m_search, m_list, m_add, m_delete);

    // The default question; setConfirmReorder() replaces it, for instance with a function that
    // answers without a dialog.
    m_confirmReorder = [this] { return askToReorder(this); };
    connect(m_search, &QLineEdit::editingFinished, this, &CharactersWindow::searchEnded);
    connect(m_list, &QAbstractItemView::doubleClicked, this, &CharactersWindow::openCharacter);
    // setModel() gave the view its selection model, so this must come after it. Another setModel()
    // would install a new selection model that this connection does not follow.
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CharactersWindow::configureForCurrentUser);
    // Queued, so that the question with its nested event loop opens after the view has finished
    // handling the drop, not in the middle of it.
    connect(m_model.get(), &CharactersModel::dropRequested, this, &CharactersWindow::dropRequested,
            Qt::QueuedConnection);
    connect(m_delete, &QPushButton::clicked, this, &CharactersWindow::deleteCharacter);
    connect(m_add, &QPushButton::clicked, this, &CharactersWindow::addCharacter);

    auto& cast = m_production.changes<kestrin::CastChanges>();
    // The window's own delete takes out its row itself.
    const auto rebuild = [this] {
        // The flag covers only signals that arrive while the delete is still running. That works
        // because these are direct calls within one thread; a queued delivery would find the flag
        // already reset.
        if (!m_deleting) {
            refreshView();
        }
    };
    m_changes.add(connect(&cast, &kestrin::CastChanges::charactersChanged, this, rebuild));
    m_changes.add(connect(&cast, &kestrin::CastChanges::characterInSceneChanged, this, rebuild));
    m_changes.add(connect(&cast, &kestrin::CastChanges::characterNumberChanged, this, rebuild));
    // A change to one character touches its own row and spares the list the full rebuild that the
    // three signals above cause.
    m_changes.add(connect(
        &cast, &kestrin::CastChanges::characterChanged, this,
        [this](const QString& characterUUID) { m_model->recountCharacter(characterUUID); }));
    configureForCurrentUser();
}

// The list is a child widget and is destroyed by the QWidget base after the members, the model
// among them, are gone. Detaching it first keeps the view from holding on to a dead model.
CharactersWindow::~CharactersWindow() {
    m_changes.clear();
    m_list->setModel(nullptr);
}

void CharactersWindow::refreshView() {
    // The rows, their actors and counts only read: they see one state of the file.
    const kestrin::ReadSnapshot reading(m_production.database());
    m_model->refresh(m_search->text());
    // The rebuild may have taken the selected row away, so the delete button is worked out again.
    configureForCurrentUser();
}

void CharactersWindow::cleanHouse() {
    m_model->cleanHouse();
}

// Hands the current rights to the model and shows the delete button only for a user who may delete
// and a selected character. It runs on each selection change and after rebuilds, so it must stay
// cheap and must not alter the selection.
void CharactersWindow::configureForCurrentUser() {
    const CharacterRights rights = CharacterRights::forCurrentUser(m_production);
    m_model->setRights(rights);
    const QModelIndex current = m_list->currentIndex();
    // Both tests are needed: a view can have a current index with nothing selected, and the
    // current row can be a heading.
    const bool characterSelected = m_list->selectionModel()->hasSelection() && current.isValid() &&
                                   m_rows.isCharacterRow(current.row());
    m_delete->setVisible(rights.mayDelete() && characterSelected);
}

// editingFinished also comes when the field merely loses focus. Comparing with the last text
// handled here avoids a rebuild then; the remembered text starts empty, so leaving an untouched
// field does nothing.
void CharactersWindow::searchEnded() {
    const QString text = m_search->text();
    if (text != m_lastSearch) {
        m_lastSearch = text;
        refreshView();
    }
}

// An empty confirm function counts as a refusal, so no drop renumbers characters without a yes.
void CharactersWindow::dropRequested(const QStringList& texts, int dropRow) {
    if (!m_confirmReorder || !m_confirmReorder()) {
        return;
    }
    // Only a failure needs the rebuild, which brings the list back to the stored order before the
    // message appears. For other outcomes the list stays as performDrop() left it.
    if (m_model->performDrop(texts, dropRow) == ReorderOutcome::Failed) {
        refreshView();
        showMessage(Tr::tr("Reorder and Renumber"),
                    Tr::tr("The characters could not be renumbered. Nothing was changed."));
    }
}

// Asks only; nothing is deleted until deleteCharacterAnswered() runs. Without a character at the
// current row no question opens and the stored key stays as it was.
void CharactersWindow::deleteCharacter() {
    const auto character = m_rows.characterAt(m_list->currentIndex().row());
    if (!character) {
        return;
    }
    // The question is about this character, whatever is selected when it is answered.
    m_characterToDelete = character->characterUUID();
    // The answer can come after the window is gone, so the callback holds a guarded pointer and
    // does nothing once that is null.
    askAtRow(
        QString::fromLatin1(kDeleteCharacterAlert), Tr::tr("Delete Character"),
        deleteQuestion(m_production, *character),
        [window = QPointer<CharactersWindow>(this)](AlertAnswer button) {
            if (window) {
                window->deleteCharacterAnswered(button);
            }
        },
        m_list, m_list->currentIndex());
}

void CharactersWindow::deleteCharacterAnswered(AlertAnswer button) {
    // The member itself is passed to deleteOnYes() and is meant to be empty when no question is
    // open, so the key is copied first for finding the row afterwards.
    const QString key = m_characterToDelete;
    if (deleteOnYes(
            button, m_characterToDelete, m_document,
            QString::fromLatin1(kCharacterWindow.className),
            [this](const QString& uuid) {
                // Commit is tried only when the delete succeeded. The flag is set before the
                // delete and falls back on every way out, so a failed attempt does not leave later
                // changes ignored.
                kestrin::UnitOfWork work(m_production);
                const QScopedValueRollback deleting(m_deleting, true);
                return kestrin::deleteCharacter(m_production, uuid, work) && work.commit();
            },
            Tr::tr("Delete Character"), Tr::tr("The character could not be deleted."))) {
        // The rebuild was held back during the delete, so the row is taken out here, and only
        // after success.
        m_model->removeCharacterRow(m_rows.rowOfCharacterUUID(key));
        configureForCurrentUser();
    }
}

void CharactersWindow::addCharacter() {
    kestrin::UnitOfWork work(m_production);
    const auto character = kestrin::addNextNumberedCharacter(m_production, work);
    if (!character || !work.commit()) {
        // Undone before the message, so the unit of work is not left open while the user reads it.
        work.rollback();
        showMessage(Tr::tr("Add Character"), Tr::tr("The character could not be added."));
        return;
    }
    // Registered only after the commit, so a character that failed to be stored never gets into
    // the cache.
    kestrin::addInsertedRecord(m_production, character);
    // The editor takes its own use; the cache keeps the record while someone holds it.
    kestrin::releaseRecords(m_production, kestrin::RecordList<kestrin::Character>{character},
                            false);
    openCharacterUUID(character->characterUUID(), m_rows.characterUUIDs());
}

void CharactersWindow::openCharacter(const QModelIndex& index) {
    if (const auto character = m_rows.characterAt(index.row())) {
        openCharacterUUID(character->characterUUID(), m_rows.characterUUIDs());
    }
}

// Acts on the button's name, and an unknown name does nothing. Each branch looks the row up again
// and stops when it holds no matching record.
void CharactersWindow::rowButtonClicked(const QModelIndex& index, const QString& button) {
    if (button == QLatin1String(CharacterRowDelegate::kOpenCharacterButton)) {
        // The list to step through: the characters of the same type, in every section.
        if (const auto character = m_rows.characterAt(index.row())) {
            openCharacterUUID(character->characterUUID(),
                              m_rows.characterUUIDsOfType(character->characterTypeUUID()));
        }
    } else if (button == QLatin1String(CharacterRowDelegate::kOpenActorButton)) {
        const auto character = m_rows.characterAt(index.row());
        if (character && m_document) {
            m_document->openWindow(actorWindowRoute(character->actorUUID(), false));
        }
    } else if (button == QLatin1String(CharacterRowDelegate::kAddCharacterButton)) {
        if (const auto type = m_rows.typeAt(index.row())) {
            // In a series the same type can stand under several episodes, so the heading above the
            // row tells which one is meant. Otherwise the episode key is left empty.
            const auto heading = m_rows.isSeries() ? m_rows.episodeAbove(index.row()) : nullptr;
            addCharacterToType(*type, heading ? heading->episodeUUID() : QString());
        }
    }
}

void CharactersWindow::addCharacterToType(const kestrin::CharacterType& type,
                                          const QString& episodeUUID) {
    // One sheet at a time: the guarded pointer turns null when the sheet is destroyed, and until
    // then further clicks are ignored.
    if (m_addSheet) {
        return;
    }
    m_addSheet = new AddCharacterSheet(m_production, type, episodeUUID);
    m_addSheet->setDelegate(this);
    m_addSheet->presentAsSheet(this);
}

void CharactersWindow::addCharacterViewWantsToCancel(AddCharacterSheet* sheet) {
    sheet->dismiss();
}

// The rebuild comes first, because the constructor does not connect to characterAdded and the new
// row must exist before the list can scroll to it. The sheet is dismissed last, after its
// character has been used and announced.
void CharactersWindow::addCharacterViewWantsToSaveCharacter(
    AddCharacterSheet* sheet, const kestrin::CharacterPtr& character) {
    refreshView();
    const int row = m_rows.rowOfCharacterUUID(character->characterUUID());
    // The row is -1 when the character is not listed, as can happen when the search text leaves it
    // out; the list then keeps its position.
    if (row >= 0) {
        m_list->scrollTo(m_model->index(row));
    }
    Q_EMIT m_production.changes<kestrin::CastChanges>().characterAdded(character->characterUUID());
    sheet->dismiss();
}

// The key list travels with the route so that the editor can step through those characters. A
// window without a document opens nothing.
void CharactersWindow::openCharacterUUID(const QString& characterUUID, const QStringList& list) {
    if (m_document) {
        m_document->openWindow(characterWindowRoute(characterUUID, list, Tr::tr(kListTitle)));
    }
}

void CharactersWindow::showMessage(const QString& title, const QString& message) {
    showWindowMessage(m_document, title, message);
}

// The signals must end first: a change arriving after the rows were given back would fill them
// again in a closed window.
void CharactersWindow::closeEvent(QCloseEvent* event) {
    m_changes.clear();
    cleanHouse();
    QWidget::closeEvent(event);
}

}  // namespace tarvo
