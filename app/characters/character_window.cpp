// The character editor window: its controls and the changes it follows, a character loaded and
// shown with its scenes, elements, strips and strip elements, the rights of the current user, the
// elements added or deleted, the merge, and previous and next through the opener's list.

#include "app/characters/character_window.h"

#include "app/characters/character_view_routes.h"
#include "app/characters/character_window_chrome.h"
#include "app/characters/select_merge_character_dialog.h"
#include "app/characters/tr.h"
#include "app/common/character_strip_row_text.h"
#include "app/common/fixed_text_field.h"
#include "app/common/schedule_colors.h"
#include "app/common/strip_board_cell_texts.h"
#include "app/common/strip_window_route.h"
#include "app/common/typed_title_box.h"
#include "app/notes_views/entity_notes_editing.h"
#include "app/notes_views/row_button_delegate.h"
#include "app/shell/application_services.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/number_field_limit.h"
#include "app/shell/document.h"
#include "app/strip_editor/add_elements_sheet.h"
#include "app/strip_editor/strip_breakdown_rows.h"
#include "kestrin/breakdown/breakdown_changes.h"
#include "kestrin/breakdown/character_element_department_repository.h"
#include "kestrin/breakdown/element_link_repository.h"
#include "kestrin/cast/actor_changes.h"
#include "kestrin/cast/actor_record.h"
#include "kestrin/cast/actor_repository.h"
#include "kestrin/cast/cast_changes.h"
#include "kestrin/cast/character_in_scene_repository.h"
#include "kestrin/cast/character_type_repository.h"
#include "kestrin/cast/character_writes.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/string_utilities.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/crew/department_changes.h"
#include "kestrin/notes/attachment_creation.h"
#include "kestrin/notes/attachment_deletion.h"
#include "kestrin/notes/attachment_from_file.h"
#include "kestrin/notes/attachment_record.h"
#include "kestrin/notes/attachment_repository.h"
#include "kestrin/notes/note_repository.h"
#include "kestrin/records/attachment.h"
#include "kestrin/records/character_in_scene.h"
#include "kestrin/records/note.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/scene.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_department.h"
#include "kestrin/scenes/scene_record.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"
#include "kestrin/settings/settings_changes.h"
#include "kestrin/stripboards/strip_style_changes.h"
#include "kestrin/strips/character_record.h"
#include "kestrin/strips/strip_changes.h"

#include <QBuffer>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDropEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tarvo {

namespace {

using characters::Tr;

constexpr char kMergeAlert[] = "mergeCharacter";
// This name is passed through askToDelete and deleteAnswered down to deleteRecord, which compares
// it before it deletes. A second kind of deletable row needs a name of its own and a branch there.
constexpr char kDeleteElementAlert[] = "deleteCharacterElement";

// What a deletable row keeps: its record's key and the owners the delete rules read.
constexpr int kKeyRole = Qt::UserRole;
// The scene of a scene row; the index in the strips list of a strip row.
constexpr int kSceneRole = Qt::UserRole + 10;
// The stored number counts every row of m_lists.strips(), stripboard headings included, so it can
// index that list directly in openStripOfRow.
constexpr int kStripRowRole = Qt::UserRole + 11;
// Clear of the note and attachment rows' own roles.
constexpr int kOwnerRole = Qt::UserRole + 20;            // the participant who made it
// configureForCurrentUser reads this for the file owner and kOwnerRole for everybody else, so a
// deletable row must carry both.
constexpr int kDepartmentOwnerRole = Qt::UserRole + 21;  // an element link's owning department

// The item appends itself to the list, which then owns it. A row is deletable only through the key
// set here: askToDelete and configureForCurrentUser pass over rows whose key is empty.
QListWidgetItem* addKeyedItem(QListWidget* list, const QString& text, const QString& key,
                              const QString& owner, const QString& departmentOwner = QString()) {
    auto* item = new QListWidgetItem(text, list);
    item->setData(kKeyRole, key);
    item->setData(kOwnerRole, owner);
    item->setData(kDepartmentOwnerRole, departmentOwner);
    return item;
}

// Upper case as the user types.
void upperCaseWhileTyping(QLineEdit* field) {
    // textEdited is emitted for the user's typing and not for setText, so the setText below does
    // not call this handler again.
    QObject::connect(field, &QLineEdit::textEdited, field, [field](const QString& text) {
        // Read before setText, which moves the cursor to the end. Without the restore, typing in
        // the middle of "MARA" would jump to the end after one letter.
        const int cursor = field->cursorPosition();
        field->setText(text.toUpper());
        field->setCursorPosition(cursor);
    });
}

// A heading row of a list: bold on the application's cyan; only a department's heading is not
// selectable.
enum class Heading { Selectable, Department };
// A heading gets no key, scene or strip row role. Even a selectable one therefore never brings up
// the Delete button, and askToDelete returns at once for it.
void addHeading(QListWidget* list, const QString& text, Heading kind = Heading::Selectable) {
    auto* item = new QListWidgetItem(text, list);
    QFont bold = list->font();
    bold.setBold(true);
    item->setFont(bold);
    item->setBackground(QColor(190, 255, 255));
    item->setFlags(kind == Heading::Department ? Qt::ItemIsEnabled
                                               : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
}

// A stripboard's heading, as the stripboards list shows the board: its title; unit, phase and
// calendar; the phase's first and last day and day count on a board with a calendar; its notes.
QString stripBoardHeading(kestrin::Production& production, const kestrin::StripBoard& board) {
    // Builds one string with a line break between its parts, so the whole heading stays a single
    // list row. refreshLists relies on that when it numbers the strip rows.
    const StripBoardCellTexts texts = StripBoardCellTexts::forStripBoard(production, board);
    QStringList lines{texts.title};
    QStringList facts;
    // Empty facts are left out before joining, so the separator stands only between texts: unit
    // "Main" with no phase and calendar "A" gives "Main   A".
    for (const QString& fact : {texts.unit, texts.phase, texts.calendar}) {
        if (!fact.isEmpty()) {
            facts << fact;
        }
    }
    lines << facts.join(QStringLiteral("   "));
    if (!board.calendarUUID().isEmpty()) {
        lines << texts.datesLine();
    }
    if (!texts.notes.isEmpty()) {
        lines << texts.notes;
    }
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

// Builds the controls and connects them but loads no character; setCharacterUUID does that later.
// The document may be null: the master data is then not fetched, and the places that open or close
// windows through it test it first.
CharacterWindow::CharacterWindow(kestrin::Production& production, Document* document,
                                 QWidget* parent)
    : QWidget(parent), m_production(production), m_document(document) {
    makeWindowWhite(this);
    resize(640, 680);

    m_heading = new QLabel(this);
    QFont headingFont = m_heading->font();
    headingFont.setBold(true);
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.4);
    m_heading->setFont(headingFont);
    m_number = new QLineEdit(this);
    m_locked = new QCheckBox(Tr::tr("Locked"), this);
    m_name = new QLineEdit(this);
    m_alias = new QLineEdit(this);
    // A type is picked from the list or typed: Return, or leaving the box, chooses the type
    // whose title the text is exactly; a title of no type chooses nothing.
    m_type = new QComboBox(this);
    takeTypedTitles(m_type, UnknownTitle::KeepsTheChoice);
    m_unknown = new QRadioButton(Tr::tr("Unknown"), this);
    m_male = new QRadioButton(Tr::tr("Male"), this);
    m_female = new QRadioButton(Tr::tr("Female"), this);
    m_actor = new QLineEdit(this);
    m_actor->setReadOnly(true);
    m_removeActor = new QPushButton(Tr::tr("Remove"), this);
    m_openActor = new QPushButton(Tr::tr("Open"), this);
    m_selectActor = new QPushButton(Tr::tr("Select…"), this);
    m_standIn = new QCheckBox(Tr::tr("Has Stand-In"), this);
    m_dropDays = new QLineEdit(this);
    NumberFieldLimit::watch(m_dropDays);
    m_disableHold = new QCheckBox(Tr::tr("Disable Hold Days"), this);
    m_merge = new QPushButton(Tr::tr("Merge…"), this);
    m_previous = new QPushButton(Tr::tr("Previous"), this);
    m_next = new QPushButton(Tr::tr("Next"), this);
    // Only these three fields are forced to upper case. The combo box and the drop days field keep
    // what is typed.
    for (QLineEdit* field : {m_number, m_name, m_alias}) {
        upperCaseWhileTyping(field);
    }

    auto* numberRow = new QHBoxLayout;
    numberRow->addWidget(m_number);
    numberRow->addWidget(m_locked);
    auto* genderRow = new QHBoxLayout;
    genderRow->addWidget(m_unknown);
    genderRow->addWidget(m_male);
    genderRow->addWidget(m_female);
    genderRow->addStretch();
    auto* actorRow = new QHBoxLayout;
    actorRow->addWidget(m_actor);
    actorRow->addWidget(m_selectActor);
    actorRow->addWidget(m_openActor);
    actorRow->addWidget(m_removeActor);
    auto* holdRow = new QHBoxLayout;
    holdRow->addWidget(m_dropDays);
    holdRow->addWidget(m_disableHold);
    auto* form = new QFormLayout;
    form->addRow(Tr::tr("Number:"), numberRow);
    form->addRow(Tr::tr("Name:"), m_name);
    form->addRow(Tr::tr("AKA:"), m_alias);
    form->addRow(Tr::tr("Type:"), m_type);
    form->addRow(Tr::tr("Gender:"), genderRow);
    form->addRow(Tr::tr("Actor:"), actorRow);
    form->addRow(QString(), m_standIn);
    form->addRow(Tr::tr("Drop Days:"), holdRow);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_merge);
    buttons->addStretch();
    buttons->addWidget(m_previous);
    buttons->addWidget(m_next);

    m_tabs = new QTabWidget(this);
    m_scenes = new QListWidget(this);
    m_strips = new QListWidget(this);
    m_elements = new QListWidget(this);
    m_stripElements = new QListWidget(this);
    m_deleteElement = new QPushButton(Tr::tr("Delete"), this);
    // Hidden until a row is selected that the current user may delete; configureForCurrentUser
    // decides that.
    m_deleteElement->hide();
    m_addElement = new QPushButton(Tr::tr("Add"), this);
    // Puts a list and its buttons on one page and ties the list's selection to
    // configureForCurrentUser, because whether Delete shows depends on the selected row. A list
    // added to the tabs without this helper gets no such connection here.
    const auto withButton = [this](QListWidget* list, QPushButton* button,
                                   QPushButton* add = nullptr) {
        auto* page = new QWidget(this);
        auto* column = new QVBoxLayout(page);
        column->addWidget(list, 1);
        auto* row = new QHBoxLayout;
        if (add) {
            row->addWidget(add);
        }
        row->addWidget(button);
        row->addStretch(1);
        column->addLayout(row);
        connect(list, &QListWidget::itemSelectionChanged, this,
                &CharacterWindow::configureForCurrentUser);
        return page;
    };
    m_tabs->addTab(m_scenes, Tr::tr("Scenes"));
    // The row hands over the scene's key itself, not a position, so scenes left out of the list in
    // refreshLists cannot shift what Open shows.
    openRowsByButton(m_scenes, Tr::tr("Open"), kSceneRole, [this](const QString& sceneUUID) {
        if (m_document) {
            m_document->showScene(sceneUUID);
        }
    });
    m_tabs->addTab(withButton(m_elements, m_deleteElement, m_addElement), Tr::tr("Elements"));
    m_tabs->addTab(m_strips, Tr::tr("Strips"));
    // The role holds the row index as text. openStripOfRow checks it again against the current
    // strips before it opens anything.
    openRowsByButton(m_strips, Tr::tr("Open"), kStripRowRole,
                     [this](const QString& row) { openStripOfRow(row.toInt()); });
    m_tabs->addTab(m_stripElements, Tr::tr("Strip Elements"));
    m_notesEditing = new EntityNotesEditing(production, this);
    // Every owner's notes; of the attachments, the public ones and the user's own private ones, as
    // in every attachments list: another user's private attachment is seen by that user alone.
    NotesPaneRules notesRules;
    notesRules.noteListing = NotesPaneRules::NoteListing::EveryOwner;
    m_notesEditing->setRules(notesRules);
    m_notesEditing->setMessageHandler(
        [this](const QString& title, const QString& message) { showMessage(title, message); });
    m_tabs->addTab(m_notesEditing->notesPage(), Tr::tr("Notes"));
    m_tabs->addTab(m_notesEditing->attachmentsPage(), Tr::tr("Attachments"));
    connect(m_deleteElement, &QPushButton::clicked, this, [this] {
        askToDelete(m_elements, QString::fromLatin1(kDeleteElementAlert),
                    Tr::tr("Delete Character Element"),
                    Tr::tr("Are you sure you want to delete this character element?"));
    });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_heading);
    layout->addLayout(form);
    layout->addLayout(buttons);
    layout->addWidget(m_tabs, 1);

    // editingFinished comes on Return or when the field loses focus, so these four handlers run
    // once per finished entry and not for each letter.
    connect(m_number, &QLineEdit::editingFinished, this, &CharacterWindow::numberEdited);
    connect(m_name, &QLineEdit::editingFinished, this, &CharacterWindow::nameEdited);
    connect(m_alias, &QLineEdit::editingFinished, this, &CharacterWindow::aliasEdited);
    connect(m_dropDays, &QLineEdit::editingFinished, this, &CharacterWindow::dropDaysEdited);
    // activated is emitted when the user picks an entry, not when fill sets the index from code.
    // Typed text arrives separately through the line edit's editingFinished.
    connect(m_type, &QComboBox::activated, this, &CharacterWindow::typeChosen);
    connect(m_type->lineEdit(), &QLineEdit::editingFinished, this, &CharacterWindow::typeTyped);
    // clicked, not toggled, is used for the check boxes and radio buttons: setChecked does not
    // emit it, so fill can show a character's values without being taken for an edit.
    connect(m_locked, &QCheckBox::clicked, this, &CharacterWindow::lockClicked);
    connect(m_unknown, &QRadioButton::clicked, this,
            [this] { genderClicked(QStringLiteral("U")); });
    connect(m_male, &QRadioButton::clicked, this, [this] { genderClicked(QStringLiteral("M")); });
    connect(m_female, &QRadioButton::clicked, this, [this] { genderClicked(QStringLiteral("F")); });
    connect(m_standIn, &QCheckBox::clicked, this, &CharacterWindow::standInClicked);
    connect(m_disableHold, &QCheckBox::clicked, this, &CharacterWindow::disableHoldClicked);
    connect(m_removeActor, &QPushButton::clicked, this, &CharacterWindow::removeActorClicked);
    connect(m_openActor, &QPushButton::clicked, this, &CharacterWindow::openActorClicked);
    connect(m_addElement, &QPushButton::clicked, this, &CharacterWindow::addElementClicked);
    connect(m_selectActor, &QPushButton::clicked, this, &CharacterWindow::selectActorClicked);
    if (document) {
        m_master = document->services().masterData();
    }
    connect(m_merge, &QPushButton::clicked, this, &CharacterWindow::mergeClicked);
    connect(m_previous, &QPushButton::clicked, this, &CharacterWindow::previousCharacter);
    connect(m_next, &QPushButton::clicked, this, &CharacterWindow::nextCharacter);

    // Shared by the signals that carry a character's key. An empty key counts as a change to any
    // character: with "A" shown, both "" and "A" rebuild the lists, while "B" is ignored.
    const auto lists = [this](const QString& characterUUID) {
        if (characterUUID.isEmpty() || characterUUID == m_characterUUID) {
            refreshLists();
        }
    };
    // The connections to the production are collected in m_changes so that closeEvent and the
    // destructor can cut them all before the records are released.
    m_changes.add(connect(&m_production.changes<kestrin::BreakdownChanges>(),
                          &kestrin::BreakdownChanges::characterElementsChanged, this, lists));
    m_changes.add(connect(&m_production.changes<kestrin::CastChanges>(),
                          &kestrin::CastChanges::characterInSceneChanged, this, lists));
    // The strip's key is not compared here, so a change to any strip rebuilds the lists, whether
    // or not this character is in it.
    m_changes.add(connect(&m_production.changes<kestrin::StripChanges>(),
                          &kestrin::StripChanges::stripChanged, this, [this] { refreshLists(); }));
    m_changes.add(connect(&m_production.changes<kestrin::StripChanges>(),
                          &kestrin::StripChanges::characterStripsChanged, this, lists));
    // The strips' rows follow the production's strip colours.
    m_changes.add(connect(&m_production.changes<kestrin::StripStyleChanges>(),
                          &kestrin::StripStyleChanges::productionStripColorsChanged, this,
                          [this] { refreshLists(); }));
    m_changes.add(connect(&m_production.changes<kestrin::SettingsChanges>(),
                          &kestrin::SettingsChanges::productionNonSceneColorChanged, this,
                          [this] { refreshLists(); }));
    // A department's new title shows in its heading.
    m_changes.add(connect(&m_production.changes<kestrin::DepartmentChanges>(),
                          &kestrin::DepartmentChanges::departmentNameChanged, this,
                          [this] { refreshLists(); }));
    m_changes.add(connect(
        &m_production.changes<kestrin::ActorChanges>(), &kestrin::ActorChanges::actorChanged, this,
        [this](const QString& actorUUID) {
            // Unlike the lists handler, an empty key is ignored here. Without that test an empty
            // key would equal the empty actor key of a character who has not been cast.
            if (m_character && !actorUUID.isEmpty() && actorUUID == m_character->actorUUID()) {
                showActor();
            }
        }));
}

// The connections go first, so no change signal can start a rebuild while the records are being
// released. After a closeEvent this runs a second time, with the character already reset and the
// types already cleared.
CharacterWindow::~CharacterWindow() {
    m_changes.clear();
    cleanHouse();
}

// The list and its title must be set before the character: setCharacterUUID runs fill, which reads
// the list to show or hide Previous and Next and the title to compose the window's title.
void CharacterWindow::setRouteArguments(const QVariantMap& arguments) {
    setCharactersList(
        arguments.value(QString::fromLatin1(kEditorCharacterUUIDsArgument)).toStringList(),
        arguments.value(QString::fromLatin1(kEditorListTitleArgument)).toString());
    setCharacterUUID(arguments.value(QString::fromLatin1(kEditorCharacterUUIDArgument)).toString());
    routeRepeated(arguments);
}

// Only brings the Elements tab forward when asked to. The character shown and the opener's list
// stay as they are, and a missing argument reads as false and changes nothing.
void CharacterWindow::routeRepeated(const QVariantMap& arguments) {
    if (arguments.value(QString::fromLatin1(kEditorElementsTabArgument)).toBool()) {
        selectElementsTab();
    }
}

// Only stores the values. The window title and the Previous and Next buttons pick them up at the
// next fill, so a call for a character already shown is not visible by itself.
void CharacterWindow::setCharactersList(const QStringList& list, const QString& title) {
    m_list = list;
    m_listTitle = title;
}

// Gives back what setCharacterUUID retained, the character and the types, so each load is balanced
// by one release. The editing object goes first because it was made with the character. An empty
// m_editing is also how late alert answers learn that nothing is loaded any more. m_characterUUID
// is left as it was.
void CharacterWindow::cleanHouse() {
    m_editing.reset();
    m_lists.cleanHouse();
    m_notesEditing->cleanHouse();
    if (m_character) {
        kestrin::releaseRecords(m_production, kestrin::RecordList<kestrin::Character>{m_character},
                                false);
        m_character.reset();
    }
    kestrin::releaseRecords(m_production, m_types, false);
    m_types.clear();
}

// Everything of the previous character is released before the new one is retained, so the window
// holds one character at a time. With an empty key, or one that finds no record, m_character and
// m_editing stay empty; refreshLists, setTitle and addElementClicked test for that.
void CharacterWindow::setCharacterUUID(const QString& characterUUID) {
    cleanHouse();
    kestrin::retainRecordsAll(m_production, m_types);
    // The comparison answers whether the later item must move before the earlier one. Being
    // strict, it says no for two types of equal sort order.
    kestrin::mergeSort(m_types, [](const auto& later, const auto& earlier) {
        return kestrin::sortBySortOrder(*later, *earlier) < 0;
    });
    m_characterUUID = characterUUID;
    // A delete or merge of the character shown closes this window; the list's Open still finds
    // it under the character it was opened with.
    if (m_document) {
        m_document->setShownKey(this, characterUUID);
    }
    m_notesEditing->setEntityUUID(characterUUID);
    if (characterUUID.isEmpty()) {
        return;
    }
    m_character = kestrin::retainRecordForUUID<kestrin::Character>(m_production, characterUUID);
    if (!m_character) {
        return;
    }
    // Made anew for each character, since it works on the record given here. It must exist before
    // the user can edit, and openAlert and askToDelete test it before they pass an answer on.
    m_editing = std::make_unique<CharacterEditing>(m_production, m_character);
    fill();
}

// With the file "Pilot", the character text "7 MARA" and the list title "Day Players", the title
// is "Pilot - Character - 7 MARA From Day Players"; without a list title the last part falls away.
// The strings are put in by one arg call, so a "%2" inside a file name stays plain text.
void CharacterWindow::setTitle() {
    if (!m_character) {
        return;
    }
    const QString file = m_document ? m_document->baseFileName() : QString();
    const QString numberName = kestrin::characterNumberName(*m_character);
    setWindowTitle(m_listTitle.isEmpty()
                       ? Tr::tr("%1 - Character - %2").arg(file, numberName)
                       : Tr::tr("%1 - Character - %2 From %3").arg(file, numberName, m_listTitle));
    m_heading->setText(numberName);
}

// Copies the record into the controls and needs m_character to be set, because it dereferences it
// at once. setCharacterUUID calls it after its checks.
void CharacterWindow::fill() {
    const kestrin::Character& character = *m_character;
    setTitle();
    m_number->setText(character.characterNumber());
    m_name->setText(character.characterName());
    m_alias->setText(character.aKA());
    m_locked->setChecked(character.numberLockedFlag() == 1);
    m_dropDays->setText(QString::number(character.dropDays()));
    if (character.disableHoldFlag() == 0 || character.disableHoldFlag() == 1) {
        m_disableHold->setChecked(character.disableHoldFlag() == 1);
    }
    m_standIn->setChecked(character.hasStandInFlag() == 1);
    // Exactly one of the three tests is true: any stored value other than "M" or "F", an empty one
    // included, shows as Unknown. Radio buttons with the same parent exclude each other, so
    // checking the right one clears the one left from the previous character.
    m_male->setChecked(character.gender() == QLatin1String("M"));
    m_female->setChecked(character.gender() == QLatin1String("F"));
    m_unknown->setChecked(character.gender() != QLatin1String("M") &&
                          character.gender() != QLatin1String("F"));
    showActor();

    // Set while the box is rebuilt, because clear, addItem and setCurrentIndex change the current
    // entry without any choice by the user. It must be reset before fill ends.
    m_skip = true;
    m_type->clear();
    int selected = -1;
    for (const auto& type : m_types) {
        if (selected < 0 && type->characterTypeUUID() == character.characterTypeUUID()) {
            // Taken before the item is added, so the count is the index that item will get: for
            // types A, B and C and a character of type B the count is 1 when B comes up. The first
            // match wins. Adding to an empty box makes entry 0 current, so the index is set again
            // after the loop, and -1 then leaves nothing chosen.
            selected = m_type->count();
        }
        m_type->addItem(type->title());
    }
    // A typed character keeps its type here; an untyped one gets its number from a type.
    m_type->setCurrentIndex(selected);
    // The test is whether the type was found, not whether the key is empty, so a character whose
    // type key matches none of the loaded types can choose one here too.
    m_type->setEnabled(selected < 0);
    m_skip = false;

    // The rebuild drops the selection in the lists, so the rights are applied after it. In the
    // other order the Delete button would be judged by a row that is about to vanish.
    refreshLists();
    configureForCurrentUser();
    // Shown under the same condition that previousCharacter and nextCharacter test before they
    // move. It is worked out anew for each character, as the neighbours change with every step.
    m_previous->setVisible(!CharacterEditing::previousInList(m_list, m_characterUUID).isEmpty());
    m_next->setVisible(!CharacterEditing::nextInList(m_list, m_characterUUID).isEmpty());
    // An unnamed character, such as one just created, puts the cursor where the name goes.
    if (character.characterName().isEmpty()) {
        m_name->setFocus();
    }
}

// Also works with no character or no actor: the field is then emptied, and Open and Remove, which
// need an actor, are hidden.
void CharacterWindow::showActor() {
    const bool cast = m_character && !m_character->actorUUID().isEmpty();
    m_actor->setText(cast ? kestrin::actorName(*m_character) : QString());
    m_openActor->setVisible(cast);
    m_removeActor->setVisible(cast);
}

// The index follows the order of the addTab calls in the constructor: Scenes is 0 and Elements is
// 1. A tab added before Elements would need a new number here.
void CharacterWindow::selectElementsTab() {
    // Tab 1, the page that holds the list and its buttons.
    m_tabs->setCurrentIndex(1);
}

// Empties all four lists and builds them again from m_lists, one list after another, so it can
// serve every change signal without knowing what changed. The user's selection is lost. With no
// character loaded the lists are left empty.
void CharacterWindow::refreshLists() {
    m_strips->clear();
    m_elements->clear();
    m_stripElements->clear();
    m_scenes->clear();
    if (!m_character) {
        return;
    }
    const CharacterRights rights = CharacterRights::forCurrentUser(m_production);
    m_lists.refreshStrips(m_characterUUID);
    // A board's row comes before the strips placed on it, so the key remembered here is the board
    // of each placement until the next heading.
    QString boardUUID;
    for (const auto& row : m_lists.strips()) {
        if (const auto* board = std::get_if<kestrin::StripBoardPtr>(&row)) {
            boardUUID = (*board)->stripBoardUUID();
            addHeading(m_strips, stripBoardHeading(m_production, **board));
        } else {
            const auto& placement = std::get<kestrin::StripBoardDayStripPtr>(row);
            const CharacterStripRowText text = CharacterStripRowText::forPlacement(
                m_production, *placement, boardUUID, m_characterUUID);
            auto* item = new QListWidgetItem(text.rowText(), m_strips);
            // The item is already in the list, so count minus one is its own index. It equals the
            // index in m_lists.strips() only because each row there, heading or strip, adds
            // exactly one item: for heading, strip, strip the last one stores 2. Leaving a row out
            // would make Open show the wrong strip.
            item->setData(kStripRowRole, QString::number(m_strips->count() - 1));
            // The strip's colours on the stripboard.
            if (const auto strip = kestrin::getRecordForUUID<kestrin::Strip>(
                    m_production, placement->stripUUID())) {
                // The character's notes keep the list's own text colour.
                boxInStripColors(*item, ScheduleColors::actorStripScheme(m_production, *strip),
                                 text.notes);
            }
        }
    }
    // The user's permissions department goes into the query, so which element rows come back can
    // depend on who is logged in.
    m_lists.refreshElements(m_characterUUID, rights.permissionsDepartmentUUID);
    for (const auto& row : m_lists.elements()) {
        if (const auto* department = std::get_if<kestrin::DepartmentPtr>(&row)) {
            addHeading(m_elements, (*department)->title(), Heading::Department);
        } else {
            const auto& link = std::get<kestrin::CharacterElementDepartmentPtr>(row);
            const auto element =
                kestrin::getRecordForUUID<kestrin::Element>(m_production, link->elementUUID());
            // A link whose element is not found still gets a row, with only its notes or no text
            // at all. It keeps its key, so it can still be selected and deleted.
            QString text = element ? element->title() : QString();
            if (element && !element->description().isEmpty()) {
                text += QLatin1Char('\n') + element->description();
            }
            if (!link->notes().isEmpty()) {
                text += QLatin1Char('\n') + link->notes();
            }
            // The key is that of the link between character and element, not of the element, so
            // Delete removes the link. The two owners are what configureForCurrentUser judges it
            // by.
            addKeyedItem(m_elements, text, link->characterElementDepartmentUUID(),
                         link->characterElementDepartmentOwnerUUID(), link->departmentOwnerUUID());
        }
    }
    m_lists.refreshStripElements(m_characterUUID);
    for (const auto& row : m_lists.stripElements()) {
        // Rows on this tab carry neither a key nor an index; they can be read but not opened or
        // deleted from here.
        if (const auto* element = std::get_if<kestrin::ElementPtr>(&row)) {
            // The element with the elements it links to, and their descriptions under it.
            const kestrin::ElementWithLinks text =
                kestrin::elementWithLinks(m_production, **element);
            addHeading(m_stripElements, text.description.isEmpty()
                                            ? text.title
                                            : text.title + QLatin1Char('\n') + text.description);
        } else {
            // The strip and department the element is booked in, with the row's notes under it.
            const auto texts = stripElementOfCharacterTexts(
                m_production, *std::get<kestrin::StripDepartmentElementPtr>(row));
            m_stripElements->addItem(texts.notes.isEmpty()
                                         ? texts.department
                                         : texts.department + QLatin1Char('\n') + texts.notes);
        }
    }
    m_lists.refreshScenes(m_characterUUID);
    for (const auto& row : m_lists.scenes()) {
        if (const auto* episode = std::get_if<kestrin::EpisodePtr>(&row)) {
            addHeading(m_scenes, Tr::tr("Episode: %1").arg((*episode)->episodeNumber()));
            continue;
        }
        const auto& link = std::get<kestrin::CharacterInScenePtr>(row);
        const auto scene =
            kestrin::getRecordForUUID<kestrin::Scene>(m_production, link->sceneUUID());
        // A link whose scene is not found gets no row. This is possible here because the row
        // stores the scene's key, while a strip row stores its position.
        if (scene) {
            auto* item = new QListWidgetItem(kestrin::sceneNumberWithHeading(*scene), m_scenes);
            item->setData(kSceneRole, scene->sceneUUID());
        }
    }
    m_notesEditing->refresh();
}

// Reads the rights afresh on each call and must run after a character is loaded, after the lists
// are rebuilt and whenever the selection changes. It also copes with no character: the number
// field is then simply disabled.
void CharacterWindow::configureForCurrentUser() {
    const CharacterRights rights = CharacterRights::forCurrentUser(m_production);
    const bool owner = rights.fileOwner;
    // For others than the file owner the number and name are neither editable nor selectable.
    for (QLineEdit* field : {m_number, m_name}) {
        setFieldEditable(field, owner);
    }
    // The number comes from a type while the character has none, and stays while locked.
    m_number->setEnabled(m_character && !m_character->characterTypeUUID().isEmpty() &&
                         m_character->numberLockedFlag() != 1);
    // Open beside the actor is left out of this list, so a user who is not the file owner can
    // still look at the actor but not select or remove one.
    for (QWidget* control : std::initializer_list<QWidget*>{
             m_unknown, m_male, m_female, m_removeActor, m_standIn, m_merge, m_selectActor}) {
        control->setEnabled(owner);
    }
    // The delete buttons show for a selected row the user may delete.
    const auto selectedItem = [](QListWidget* list) -> QListWidgetItem* {
        // Gives null for no selection and for a row without a key, such as a heading, so the
        // caller needs only one test.
        const auto items = list->selectedItems();
        return items.isEmpty() || items.front()->data(kKeyRole).toString().isEmpty()
                   ? nullptr
                   : items.front();
    };
    const QListWidgetItem* element = selectedItem(m_elements);
    // The file owner may delete links that belong to no department; other users may delete those
    // they own themselves. For a link made by a department's user and owned by that department,
    // the button is hidden from the file owner and shown to that user.
    m_deleteElement->setVisible(element &&
                                (owner ? element->data(kDepartmentOwnerRole).toString().isEmpty()
                                       : rights.owns(element->data(kOwnerRole).toString())));
}

void CharacterWindow::announceChanged() {
    Q_EMIT m_production.changes<kestrin::CastChanges>().characterChanged(m_characterUUID);
}

void CharacterWindow::announceNumberChanged() {
    Q_EMIT m_production.changes<kestrin::CastChanges>().characterNumberChanged(m_characterUUID);
}

// Shows a question with one or two buttons and passes the answer to a member function of this
// window. An empty button2 leaves a single button.
void CharacterWindow::openAlert(const QString& name, const QString& title, const QString& message,
                                const QString& button1, const QString& button2, QWidget* at,
                                void (CharacterWindow::*answer)(AlertAnswer button)) {
    auto* alert = new AlertViewController(name, title, message, button1, button2, QString(), 1,
                                          button2.isEmpty() ? 0 : 1, this);
    // The window is held through a QPointer because the answer comes later, when the window may be
    // gone. The alert is dismissed in either case.
    alert->setAnswer([alert, window = QPointer<CharacterWindow>(this), answer](AlertAnswer button) {
        alert->dismiss();
        // A closed window can still exist with its records released; m_editing is empty then, and
        // the answer is dropped. The handlers may therefore count on a loaded character.
        if (window && window->m_editing) {
            (window->*answer)(button);
        }
    });
    alert->showInPopover(at);
}

// The sheet reports back through this window as its delegate: addElementViewDidSave after a save,
// addElementViewDidCancel otherwise.
void CharacterWindow::addElementClicked() {
    if (!m_character) {
        return;
    }
    AddElementsForm::Target target;
    target.character = m_character;
    auto* sheet = new AddElementsSheet(m_production, target, m_document);
    sheet->setDelegate(this);
    sheet->presentAsSheet(this);
}

// The window listens to characterElementsChanged, while the signal sent here is
// stripCharacterElementsChanged, so it has to refresh itself. The rights follow the refresh
// because the rebuilt list has no selection.
void CharacterWindow::addElementViewDidSave(AddElementsSheet* sheet) {
    Q_UNUSED(sheet);
    refreshLists();
    configureForCurrentUser();
    Q_EMIT m_production.changes<kestrin::BreakdownChanges>().stripCharacterElementsChanged(
        m_characterUUID);
}

void CharacterWindow::addElementViewDidCancel(AddElementsSheet* sheet) {
    Q_UNUSED(sheet);
}

// The index comes from a list row, so it is checked against the current strips: a negative or too
// large index, or a stripboard heading, opens nothing.
void CharacterWindow::openStripOfRow(int row) {
    if (row < 0 || !m_character) {
        return;
    }
    const auto& rows = m_lists.strips();
    const auto at = static_cast<size_t>(row);
    const auto* placement =
        at < rows.size() ? std::get_if<kestrin::StripBoardDayStripPtr>(&rows[at]) : nullptr;
    if (!placement || !m_document) {
        return;
    }
    // The strip window also receives the strips beside this one and a title naming this character,
    // so it knows the list it was opened from.
    m_document->openWindow(
        stripWindowRoute((*placement)->stripUUID(), m_lists.stripUUIDsBeside(at),
                         Tr::tr("Character: %1").arg(kestrin::characterNumberName(*m_character))));
}

// First step of the merge: Yes leads to mergeAnswered, which opens the picker, and the character
// picked there goes to mergeInto. Nothing is changed before that last step.
void CharacterWindow::mergeClicked() {
    openAlert(QString::fromLatin1(kMergeAlert), Tr::tr("Merge Character"),
              Tr::tr("Are you sure you want to merge this character with another "
                     "character?\n\nThis process will replace this character in all the "
                     "scenes and strips they are currently in with the selected character and "
                     "use this character's name as an alias for the selected character."),
              Tr::tr("No"), Tr::tr("Yes"), m_merge, &CharacterWindow::mergeAnswered);
}

// The character shown is merged into the kept one, all within one unit of work.
void CharacterWindow::mergeInto(const kestrin::CharacterPtr& kept) {
    if (!m_character || !kept) {
        return;
    }
    kestrin::UnitOfWork work(m_production);
    // commit is tried only if the merge itself succeeded. Failure of either takes the same way
    // out: roll back, tell the user and leave the window open on the unchanged character.
    if (!kestrin::mergeCharacters(m_production, m_character, kept, work) || !work.commit()) {
        work.rollback();
        showMessage(Tr::tr("Merge Character"),
                    Tr::tr("The characters could not be merged. Nothing was changed."));
        return;
    }
    // The character shown has been merged away, so the window has nothing left to edit. The
    // document finds the window by its class name and key; without a document it closes itself.
    if (m_document) {
        m_document->closeWindow(QString::fromLatin1(kCharacterWindow.className), m_characterUUID);
    } else {
        close();
    }
}

// Asks at the selected row before deleting. The record's key waits in m_recordToDelete until
// deleteAnswered takes it, so the two methods belong together.
void CharacterWindow::askToDelete(QListWidget* list, const QString& alert, const QString& title,
                                  const QString& message) {
    const auto items = list->selectedItems();
    if (items.isEmpty() || items.front()->data(kKeyRole).toString().isEmpty()) {
        return;
    }
    // The answer deletes this row's record, whatever is selected by then.
    m_recordToDelete = items.front()->data(kKeyRole).toString();
    askAtRow(
        alert, title, message,
        [window = QPointer<CharacterWindow>(this), alert](AlertAnswer button) {
            if (window && window->m_editing) {
                window->deleteAnswered(alert, button);
            }
        },
        list, list->indexFromItem(items.front()));
}

// The alert's name is tested first, so nothing is deleted under a name it does not know. It
// returns true, after announcing the change, only if the link was deleted; the caller rebuilds the
// lists.
bool CharacterWindow::deleteRecord(const QString& alert, const QString& key) {
    if (alert != QLatin1String(kDeleteElementAlert) ||
        !kestrin::deleteCharacterElementDepartmentUUID(m_production, key)) {
        return false;
    }
    Q_EMIT m_production.changes<kestrin::BreakdownChanges>().stripCharacterElementsChanged(
        m_characterUUID);
    return true;
}

// Loads the neighbour into this same window. m_characterUUID then moves along, so the next click
// starts from the new character while the opener's list stays the same.
void CharacterWindow::previousCharacter() {
    const QString previous = CharacterEditing::previousInList(m_list, m_characterUUID);
    if (!previous.isEmpty()) {
        setCharacterUUID(previous);
    }
}

void CharacterWindow::nextCharacter() {
    const QString next = CharacterEditing::nextInList(m_list, m_characterUUID);
    if (!next.isEmpty()) {
        setCharacterUUID(next);
    }
}

void CharacterWindow::deleteAnswered(const QString& alert, AlertAnswer button) {
    // Takes the key and clears it whichever button was pressed, so a No leaves nothing behind that
    // a later answer could delete.
    const QString key = std::exchange(m_recordToDelete, QString());
    if (button == AlertAnswer::Second && !key.isEmpty()) {
        if (!deleteRecord(alert, key)) {
            showMessage(Tr::tr("Delete"), Tr::tr("The item could not be deleted."));
        }
        // Runs after a failure as well, so the list shows what is really stored.
        refreshLists();
        configureForCurrentUser();
    }
}

void CharacterWindow::mergeAnswered(AlertAnswer button) {
    if (button != AlertAnswer::Second) {
        return;
    }
    // open returns at once, so the choice arrives later through characterSelected. Closing the
    // picker without a choice leaves both characters as they were.
    auto* picker = new SelectMergeCharacterDialog(m_production, m_character, this);
    connect(picker, &SelectMergeCharacterDialog::characterSelected, this,
            &CharacterWindow::mergeInto);
    picker->open();
}

void CharacterWindow::showMessage(const QString& title, const QString& message) {
    showWindowMessage(m_document, title, message);
}

// A closed Qt widget is only hidden unless it is set to be deleted on close, so the connections
// and records are given up here and not left to the destructor. The connections go first, for the
// same reason as there.
void CharacterWindow::closeEvent(QCloseEvent* event) {
    m_changes.clear();
    cleanHouse();
    QWidget::closeEvent(event);
}

}  // namespace tarvo
