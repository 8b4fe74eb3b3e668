// The list editor.

#include "app/list_editors/list_editor_view_controller.h"

#include "app/callsheet_panels/crew_color_code_row_delegate.h"
#include "app/common/keeps_place_when_hidden.h"
#include "app/list_editors/list_alerts.h"
#include "app/list_editors/payload_editor.h"
#include "app/list_editors/title_row_delegate.h"
#include "app/notes_views/note_row_delegate.h"
#include "app/notes_views/row_buttons.h"
#include "app/shell/dialogs/bold_label.h"
#include "app/shell/dialogs/number_field_limit.h"
#include "app/shell/dialogs/sheet_host.h"
#include "app/shell/first_selected_row.h"
#include "kestrin/core/string_utilities.h"
#include "kestrin/records/master_note.h"
#include "kestrin/records/note.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvo {

namespace {

// This name goes to the save alerts that leave the title sheet open for a correction.
// kMessageAlert serves failed deletes and failed note saves, and the blank-title alert that just
// closes.
const QString kTitleAlert = QStringLiteral("selectTitle");
const QString kMessageAlert = QStringLiteral("messageOnly");

}  // namespace

// Members are initialised in the order the class declares them, not the order written here, so
// m_kind must be declared before m_texts, and both m_kind and m_list before m_model. The body
// builds and connects the widgets without calling refreshView; until that runs the heading has no
// text and the buttons are not matched to the user's rights.
ListEditorViewController::ListEditorViewController(const ListEditorKind& kind,
                                                   kestrin::Production* production,
                                                   kestrin::MasterData* masterData,
                                                   const QString& tarvoSystemUserUUID,
                                                   bool managingMaster, QWidget* parent)
    : QWidget(parent),
      m_kind(kind),
      m_production(production),
      m_masterData(masterData),
      m_userUUID(tarvoSystemUserUUID),
      m_texts(m_kind.texts),
      m_list(makePickList(kind, production, masterData, tarvoSystemUserUUID, managingMaster)),
      m_model(m_list, m_kind.describePayload, m_kind.rowColors) {
    setObjectName(kind.name + QStringLiteral("ViewController"));
    m_lblHeading = newBoldLabel(QString(), this);
    m_table = new QListView(this);
    m_table->setModel(&m_model);
    const bool notes = m_kind.rows == ListEditorKind::Rows::Notes;
    const bool colorCodes = m_kind.rows == ListEditorKind::Rows::ColorCodes;
    // The model and the delegate chosen below must agree on the kind of row, so both follow the
    // same two flags.
    m_model.setNoteRows(notes);
    m_model.setColorCodeRows(colorCodes);
    // Kept beyond the choice of delegate because finding the button under a click in a note row
    // needs this very delegate object.
    NoteRowDelegate* noteRows = nullptr;
    if (notes) {
        noteRows = new NoteRowDelegate(m_table, &NoteRowDelegate::labelRowHeight);
        m_table->setItemDelegate(noteRows);
    } else if (colorCodes) {
        m_table->setItemDelegate(new CrewColorCodeRowDelegate(m_table));
    } else {
        m_table->setItemDelegate(new TitleRowDelegate(m_table));
    }
    // InternalMove accepts drops from this view alone, so a drag can reorder the list but not
    // bring rows in from another window.
    m_table->setDragDropMode(QAbstractItemView::InternalMove);
    m_table->setDefaultDropAction(Qt::MoveAction);
    m_table->setDropIndicatorShown(true);
    m_cmdAdd = new QPushButton(tr("Add"), this);
    m_cmdDelete = new QPushButton(tr("Delete"), this);
    // Delete comes and goes with the selection; keeping its place stops Add from shifting under
    // the pointer.
    keepPlaceWhenHidden(m_cmdDelete);
    m_chkSaveToMaster = new QCheckBox(tr("Save to Master List"), this);
    auto* top = new QHBoxLayout;
    top->addWidget(m_lblHeading);
    top->addStretch();
    top->addWidget(m_cmdAdd);
    top->addWidget(m_cmdDelete);
    auto* outer = new QHBoxLayout(this);
    auto* layout = new QVBoxLayout;
    outer->addLayout(layout, 1);
    if (m_kind.makeSidePane) {
        m_sidePane =
            m_kind.makeSidePane(m_list.managingMaster() ? nullptr : production, masterData, this);
        // Its place stays while it is hidden, so the list does not change its width.
        keepPlaceWhenHidden(m_sidePane);
        // Starts hidden as no row is selected yet; the selection handler below shows it.
        m_sidePane->hide();
        outer->addWidget(m_sidePane, 1);
    }
    layout->addLayout(top);
    if (!m_kind.noteKinds.isEmpty()) {
        m_cmbType = new QComboBox(this);
        m_cmbType->addItems(m_kind.noteKinds);
        layout->addWidget(m_cmbType);
        // Connected after the box is filled: the first item added moves the current index from -1
        // to 0, which would otherwise run refreshView in the middle of construction.
        connect(m_cmbType, &QComboBox::currentIndexChanged, this,
                &ListEditorViewController::refreshView);
    }
    layout->addWidget(m_table, 1);
    layout->addWidget(m_chkSaveToMaster);
    // Without a key m_numberSetting stays null, which refreshView and windowShouldClose test
    // before using the field.
    if (!m_kind.numberSetting.key.isEmpty()) {
        m_numberSetting = new QLineEdit(this);
        NumberFieldLimit::watch(m_numberSetting);
        auto* row = new QHBoxLayout;
        row->addWidget(new QLabel(m_kind.numberSetting.label, this));
        row->addWidget(m_numberSetting);
        layout->addLayout(row);
    }
    resize(360, 420);
    connect(m_cmdAdd, &QPushButton::clicked, this, &ListEditorViewController::addEntry);
    connect(m_cmdDelete, &QPushButton::clicked, this, &ListEditorViewController::deleteSelected);
    // clicked comes from the user alone, unlike toggled: the setChecked in refreshView shows the
    // stored setting without writing it back.
    connect(m_chkSaveToMaster, &QCheckBox::clicked, this,
            [this](bool on) { m_list.setSaveToMaster(on); });
    connect(m_table, &QListView::doubleClicked, this,
            [this](const QModelIndex& index) { editEntry(index.row()); });
    // setModel gives the view a new selection model, so this connection must be made after it and
    // would have to be made again if the model were replaced.
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ListEditorViewController::configureButtons);
    if (m_sidePane) {
        // The pane shows the selected entry, and only while one is selected.
        connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
            const QString key = m_list.keyAt(selectedRow());
            m_sidePane->setVisible(!key.isEmpty());
            m_sidePane->showEntry(key);
        });
        // The pane can change what the list shows; refreshView finds the selected entry again by
        // its key, so the pane keeps its entry.
        connect(m_sidePane, &ListSidePane::refreshWanted, this,
                &ListEditorViewController::refreshView);
    }
    // The colour code and title delegates find their button without an object, so a plain function
    // will do; the note delegate's answer depends on its instance and is wrapped in a lambda
    // below.
    RowButtonClicks::ButtonAt buttonAt =
        colorCodes ? &CrewColorCodeRowDelegate::buttonAt : &TitleRowDelegate::buttonAt;
    if (noteRows) {
        buttonAt = [noteRows](const QModelIndex& index, const QRect& row, const QPoint& point) {
            return noteRows->buttonAt(index, row, point);
        };
    }
    auto* clicks = new RowButtonClicks(m_table, buttonAt);
    // The text the signal carries is ignored: whichever button of the row was hit, the click opens
    // the same sheet as a double click.
    connect(clicks, &RowButtonClicks::clicked, this,
            [this](const QModelIndex& index, const QString&) { editEntry(index.row()); });
}

// The alert and the sheets can call back into this object, so they go first. Each sheet loses its
// delegate before it is dismissed, so that closing it cannot reach a controller being destroyed.
ListEditorViewController::~ListEditorViewController() {
    if (m_popover) {
        m_popover->close();
    }
    if (m_sheet) {
        m_sheet->setDelegate(nullptr);
        SheetHost::dismissSheet(m_sheet);
    }
    if (m_noteSheet) {
        m_noteSheet->setDelegate(nullptr);
        m_noteSheet->dismiss();
    }
    // The side pane still exists here, as child widgets are deleted later, in QWidget's
    // destructor.
    cleanHouse();
}

// Reads the list again for the current mode and kind of note. The selected key has to be taken
// before the list is refreshed or emptied, since afterwards the row number may mean another entry
// or none. For another kind of note than the first the list is emptied.
void ListEditorViewController::refreshView() {
    const bool master = m_list.managingMaster();
    // A list with a side pane keeps its selected entry selected.
    const QString selected = m_sidePane ? m_list.keyAt(selectedRow()) : QString();
    if (listsNoteKind()) {
        m_list.refresh();
    } else {
        m_list.cleanHouse();
    }
    m_chkSaveToMaster->setVisible(m_list.hasSaveToMaster());
    m_chkSaveToMaster->setChecked(m_list.saveToMaster());
    const QString heading = master ? m_texts.masterHeading : m_texts.heading;
    m_lblHeading->setText(heading);
    m_lblHeading->setVisible(!heading.isEmpty());
    if (m_numberSetting) {
        m_numberSetting->setText(m_list.modeSetting(m_kind.numberSetting.key));
    }
    reloadSelecting(selected);
    // Needed although selectionChanged is connected to it: the model's reset drops the selection
    // without that signal, and Delete would stay visible with nothing selected.
    configureButtons();
}

QString ListEditorViewController::selectedKey() const {
    return m_list.keyAt(selectedRow());
}

// Selection is carried over a reload by key, because row numbers shift. With the third row
// selected and the first one deleted, the same key is found at row 1 instead of row 2. An empty or
// vanished key leaves nothing selected.
void ListEditorViewController::reloadSelecting(const QString& key) {
    m_model.reload();
    const int row = m_list.rowOf(key);
    if (row >= 0) {
        // Selecting emits selectionChanged, which shows the side pane with this entry and updates
        // the buttons.
        m_table->selectionModel()->select(m_model.index(row), QItemSelectionModel::ClearAndSelect);
    } else if (m_sidePane) {
        // The model's reset leaves no selection without saying so: the pane goes with it.
        m_sidePane->showEntry(QString());
        m_sidePane->hide();
    }
}

// The close is not refused; this is just the moment the number is stored. With zeroStores at 1, an
// empty field or "0" is stored as "1", while "12" is stored as it is.
bool ListEditorViewController::windowShouldClose() {
    if (m_numberSetting) {
        // The text's leading whole number; 0 (none) stores the list's stand-in.
        qint64 number = kestrin::longLongValue(m_numberSetting->text());
        if (number == 0) {
            number = m_kind.numberSetting.zeroStores;
        }
        // The field is rewritten too, so that it shows exactly what is stored.
        m_numberSetting->setText(QString::number(number));
        m_list.setModeSetting(m_kind.numberSetting.key, QString::number(number));
    }
    return true;
}

// The list is emptied before the model reloads, so the view does not go on showing rows whose
// entries are gone.
void ListEditorViewController::cleanHouse() {
    if (m_sidePane) {
        m_sidePane->cleanHouse();
    }
    m_list.cleanHouse();
    m_model.reload();
}

int ListEditorViewController::selectedRow() const {
    return firstSelectedRow(*m_table);
}

// True for a list without the box of kinds; with the box, just its first kind counts. Loading the
// entries, showing the buttons and adding all go by this one test.
bool ListEditorViewController::listsNoteKind() const {
    return !m_cmbType || m_cmbType->currentIndex() == 0;
}

void ListEditorViewController::configureButtons() {
    const bool shown = listsNoteKind();
    m_cmdAdd->setVisible(shown && m_list.mayAdd());
    m_cmdDelete->setVisible(shown && m_list.mayDelete(selectedRow()));
}

void ListEditorViewController::openSheet(bool adding, int row) {
    if (m_kind.rows == ListEditorKind::Rows::Notes) {
        openNoteSheet(adding, row);
        return;
    }
    // One sheet at a time: m_editingKey belongs to the open sheet, and a second one would redirect
    // its save to another entry.
    if (m_sheet) {
        return;
    }
    // An empty key stands for a new entry. Adding comes with row -1, so the payload and title
    // below are asked for a row that does not exist, and the sheet is told by `adding` to treat
    // them as a new entry's.
    m_editingKey = adding ? QString() : m_list.keyAt(row);
    QVariantMap payload = m_list.payloadAt(row);
    if (!adding && m_kind.extras.read) {
        // insert overwrites keys already present, so a value read from outside the columns wins
        // over a column of the same name.
        payload.insert(m_kind.extras.read(m_list.managingMaster() ? nullptr : m_production,
                                          m_masterData, m_editingKey));
    }
    auto* sheet = new AddEditListEntryViewController(m_kind, m_list.managingMaster(), adding,
                                                     m_list.titleAt(row), payload);
    sheet->setDelegate(this);
    m_sheet = sheet;
    SheetHost::presentAsSheet(sheet, this);
}

void ListEditorViewController::openNoteSheet(bool adding, int row) {
    if (m_noteSheet) {
        return;
    }
    m_editingKey = adding ? QString() : m_list.keyAt(row);
    AddEditNoteSheet* sheet = nullptr;
    // Master notes and production notes are different record classes in different stores, so each
    // mode looks up its own; a null note makes the sheet start a new one.
    if (m_list.managingMaster()) {
        const auto note =
            adding ? nullptr
                   : kestrin::getRecordForUUID<kestrin::MasterNote>(*m_masterData, m_editingKey);
        sheet = new AddEditNoteSheet(*m_masterData, m_userUUID, note);
    } else {
        const auto note =
            adding ? nullptr
                   : kestrin::getRecordForUUID<kestrin::Note>(*m_production, m_editingKey);
        sheet = new AddEditNoteSheet(*m_production, note);
    }
    // Default notes are never private.
    sheet->chkPrivate()->hide();
    sheet->setDelegate(this);
    m_noteSheet = sheet;
    sheet->presentAsSheet(this);
}

void ListEditorViewController::addEntry() {
    // The rights are tested again here, so the rule does not rest on the button being hidden.
    if (listsNoteKind() && m_list.mayAdd()) {
        openSheet(true, -1);
    }
}

void ListEditorViewController::editEntry(int row) {
    // Guards against an index that no longer matches the list, and against -1 from an invalid
    // index.
    if (row >= 0 && row < m_list.count()) {
        openSheet(false, row);
    }
}

void ListEditorViewController::deleteSelected() {
    const int row = selectedRow();
    if (!m_list.mayDelete(row)) {
        return;
    }
    // One alert at a time: the former question is closed before its pointer is replaced, as it
    // could not be reached from here afterwards.
    if (m_popover) {
        m_popover->close();
    }
    // The answer acts on this entry, whatever is selected by then.
    const QString key = m_list.keyAt(row);
    m_popover = askListDelete(this, m_table, row, m_texts.deleteAlertName, deleteTitle(),
                              masterText(m_texts.masterDeleteMessage, m_texts.deleteMessage),
                              [this, key] { answerDelete(key); });
}

void ListEditorViewController::answerDelete(const QString& key) {
    const QString selected = selectedKey();
    // There are three outcomes. A row number from remove means the entry is gone and the list
    // reloads; if the entry was the selected one, nothing is selected afterwards. If the key is
    // still listed, the refusal is reported. If it is neither removed nor listed, it had already
    // gone, and no alert is shown.
    if (m_list.remove(key) >= 0) {
        reloadSelecting(selected);
    } else if (m_list.rowOf(key) >= 0) {
        // In use by now, or the write failed: the entry stays.
        showMessage(kMessageAlert, deleteTitle(),
                    tr("%1 could not be deleted.").arg(m_texts.entryName), m_table);
    }
    configureButtons();
}

QString ListEditorViewController::masterText(const QString& master, const QString& text) const {
    // A list without a master wording of its own falls back to the common text, so the master
    // texts can be left empty.
    return m_list.managingMaster() && !master.isEmpty() ? master : text;
}

QString ListEditorViewController::deleteTitle() const {
    return masterText(m_texts.masterDeleteTitle, m_texts.deleteTitle);
}

void ListEditorViewController::showMessage(const QString& alertName, const QString& title,
                                           const QString& message, QWidget* anchor,
                                           bool focusAnchor) {
    if (m_popover) {
        m_popover->close();
    }
    m_popover = showListMessage(this, alertName, title, message, anchor, focusAnchor);
}

void ListEditorViewController::addEditListEntryViewWantsToCancel(
    AddEditListEntryViewController* sheet) {
    // Cleared so that openSheet accepts a new sheet. m_editingKey may stay, as openSheet sets it
    // afresh each time.
    m_sheet.clear();
    SheetHost::dismissSheet(sheet);
}

void ListEditorViewController::addEditNoteViewWantsToCancel(AddEditNoteSheet* sheet) {
    // The note under edit is forgotten: a later Add makes a new one.
    m_editingKey.clear();
    m_noteSheet.clear();
    sheet->dismiss();
}

void ListEditorViewController::addEditNoteViewWantsToSave(AddEditNoteSheet* sheet) {
    // The text and key are taken before the sheet is dismissed and the members are cleared. Unlike
    // the title sheet, this one closes before the save, so a failure is reported beside the list.
    const QString text = sheet->noteText();
    const QString key = m_editingKey;
    const QString selected = selectedKey();
    m_editingKey.clear();
    m_noteSheet.clear();
    sheet->dismiss();
    int savedRow = -1;
    // The empty key set for an Add chooses between the two calls; an edit passes an empty payload,
    // since a note's sheet hands back just its text here.
    const PickList::SaveResult result =
        key.isEmpty() ? m_list.add(text, &savedRow) : m_list.edit(key, text, QVariantMap());
    reloadSelecting(selected);
    if (result != PickList::SaveResult::Saved) {
        showMessage(kMessageAlert, m_texts.saveTitle,
                    tr("%1 could not be saved.").arg(m_texts.entryName), m_table);
    }
    configureButtons();
}

void ListEditorViewController::addEditListEntryViewWantsToSave(
    AddEditListEntryViewController* sheet) {
    const QString typed = sheet->tfTitle()->text();
    const QVariantMap payload = sheet->payload();
    const QString selected = selectedKey();
    int savedRow = -1;
    // An add reports its row through savedRow; an edit leaves it at -1, and the row is looked up
    // by key once the save has succeeded.
    const PickList::SaveResult result = sheet->addingNewEntry()
                                            ? m_list.add(typed, payload, &savedRow)
                                            : m_list.edit(m_editingKey, typed, payload);
    // The alert's default place: its Ok returns the focus to the title, unless a case below picks
    // another field.
    QWidget* anchor = sheet->tfTitle();
    QString title = m_texts.saveTitle;
    QString message;
    switch (result) {
        case PickList::SaveResult::Saved:
            if (savedRow < 0) {
                savedRow = m_list.rowOf(m_editingKey);
            }
            // Runs after the entry is stored, because a new entry has no key before that, and
            // before the sheet goes, because it is still asked whether it was adding.
            if (m_kind.extras.write) {
                m_kind.extras.write(m_list.managingMaster() ? nullptr : m_production, m_masterData,
                                    m_list.saveToMaster(), m_list.keyAt(savedRow),
                                    sheet->addingNewEntry(), payload);
            }
            m_editingKey.clear();
            // The saved entry's row is selected, wherever its list order put it, where the list
            // asks for it; otherwise the selection stays as it was.
            reloadSelecting(m_kind.selectsSavedEntry ? m_list.keyAt(savedRow) : selected);
            configureButtons();
            m_sheet.clear();
            SheetHost::dismissSheet(sheet);
            return;
        case PickList::SaveResult::BlankTitle:
            message = m_texts.blankTitleMessage.isEmpty() ? tr("The title cannot be blank.")
                                                          : m_texts.blankTitleMessage;
            // Returns early because the common alert at the end would use the other name and give
            // the title field the focus.
            if (m_texts.blankTitleOnlyCloses) {
                showMessage(kMessageAlert, title, message, anchor, false);
                return;
            }
            break;
        case PickList::SaveResult::TitleInUse:
            // Of the save alerts just this one has a master title of its own; the others use
            // saveTitle in both modes.
            title = masterText(m_texts.masterTakenTitleSaveTitle, m_texts.saveTitle);
            message = m_texts.takenTitleMessage.isEmpty()
                          ? tr("The title you have entered has already been used.")
                          : m_texts.takenTitleMessage;
            break;
        case PickList::SaveResult::PayloadRefused:
            message = m_list.payloadRefusal();
            // The editor shows the values as it understood them and names the field to correct. A
            // list without an editor keeps the title field as the anchor.
            if (PayloadEditor* values = sheet->payloadEditor()) {
                values->showValuesAsRead();
                anchor = values->refusalAnchor();
            }
            break;
        case PickList::SaveResult::WriteFailed:
            message = tr("%1 could not be saved.").arg(m_texts.entryName);
            break;
    }
    // The sheet stays open with the title as typed.
    showMessage(kTitleAlert, title, message, anchor);
}

}  // namespace tarvo
