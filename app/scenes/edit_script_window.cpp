// The paragraph editor.

#include "app/scenes/edit_script_window.h"
#include "app/common/typed_title_box.h"
#include "app/common/upper_case_field.h"

#include "app/common/production_lists.h"
#include "app/common/scene_script_view.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/change_not_saved.h"
#include "app/shell/dialogs/sheet_host.h"
#include "brannock/views/custom_view.h"
#include "kestrin/records/day_night.h"
#include "kestrin/records/int_ext.h"
#include "kestrin/records/scene_location.h"
#include "kestrin/scenes/script_element_repository.h"
#include "kestrin/scenes/script_part_repository.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tarvo {

namespace {

// Builds and runs a window that edits the script of one scene: three heading boxes above, the
// script view on the left and a panel for a single paragraph on the right. Every change goes
// through m_session, and the widgets are filled again from the session or the kept lists
// afterwards. Picking a paragraph in the view fills the panel, and saving, moving or deleting it
// rebuilds the view. m_editingScriptPart names the paragraph the panel works on, m_skipIt mutes
// handlers while code fills fields, and m_popover marks an open message. The delegate is told when
// the user is done.
constexpr HeadingEntry kEntries[] = {HeadingEntry::IntExt, HeadingEntry::Set,
                                     HeadingEntry::DayNight};

// Typed text shows in capitals.
QStringList titlesOf(kestrin::Production& production, HeadingEntry entry) {
    // The titles keep the order of the kept list, because a row number of the box also serves as
    // an index into that list. The helper is generic since the three lists hold different record
    // types.
    QStringList titles;
    const auto add = [&titles](const auto& list) {
        for (const auto& record : list) {
            titles.append(record->title());
        }
    };
    switch (entry) {
        case HeadingEntry::IntExt:
            add(keptList<kestrin::IntExt>(production));
            break;
        case HeadingEntry::Set:
            add(keptList<kestrin::SceneLocation>(production));
            break;
        case HeadingEntry::DayNight:
            add(keptList<kestrin::DayNight>(production));
            break;
    }
    return titles;
}

// Gives the box row of the entry the scene refers to. showHeadingEntries takes a negative result
// to mean that the scene has no entry in the list.
int indexOfSceneEntry(kestrin::Production& production, const kestrin::Scene& scene,
                      HeadingEntry entry) {
    switch (entry) {
        case HeadingEntry::IntExt:
            return indexOfKey(keptList<kestrin::IntExt>(production), scene.intExtUUID());
        case HeadingEntry::Set:
            return indexOfKey(keptList<kestrin::SceneLocation>(production),
                              scene.sceneLocationUUID());
        case HeadingEntry::DayNight:
            return indexOfKey(keptList<kestrin::DayNight>(production), scene.dayNightUUID());
    }
    return -1;
}

}  // namespace

EditScriptWindow::EditScriptWindow(kestrin::Production& production,
                                   const kestrin::RecordList<kestrin::Scene>& scenes,
                                   const QString& startingSceneUUID, QWidget* parent)
    : QWidget(parent), m_production(production), m_session(production) {
    setObjectName(QStringLiteral("editScriptWindow"));
    setWindowTitle(tr("Edit Script"));
    // The widgets must exist before setScene runs, since that hides the panel and fills the
    // heading label and boxes.
    buildView();
    for (const auto& scene : scenes) {
        // The first scene with the starting key is opened. With an empty key or no match setScene
        // is not called, and the heading boxes and script area stay empty.
        if (!startingSceneUUID.isEmpty() && scene->sceneUUID() == startingSceneUUID) {
            setScene(scene);
            break;
        }
    }
    resize(1000, 720);
}

EditScriptWindow::~EditScriptWindow() = default;

void EditScriptWindow::buildView() {
    auto* layout = new QVBoxLayout(this);
    m_lblHeading = new QLabel(this);
    QFont headingFont = m_lblHeading->font();
    headingFont.setBold(true);
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.2);
    m_lblHeading->setFont(headingFont);
    layout->addWidget(m_lblHeading);

    auto* heading = new QHBoxLayout;
    const QString captions[] = {tr("INT/EXT:"), tr("Set:"), tr("Day/Night:")};
    // One index ties together the caption, the entry in kEntries and the slot in m_headingBoxes,
    // and headingBox() relies on the same order. Index 1 is the Set, so that box gets the larger
    // minimum width of 260 and twice the stretch of the others.
    for (int index = 0; index < 3; ++index) {
        auto* box = new QComboBox(this);
        box->setEditable(true);
        // Without this, pressing Enter would add the typed text to the box as a new row, and the
        // rows would no longer match the kept list.
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setMinimumWidth(index == 1 ? 260 : 120);
        upperCaseAsTyped(box->lineEdit());
        const HeadingEntry entry = kEntries[index];
        // activated comes from a choice by the user and not from setCurrentIndex, so filling the
        // boxes in code does not write to the scene.
        connect(box, &QComboBox::activated, this,
                [this, entry](int chosen) { headingEntryChosen(entry, chosen); });
        // editingFinished comes on Enter and also when the field loses focus, so
        // headingEditingFinished has to cope with being called more than once for the same text.
        connect(box->lineEdit(), &QLineEdit::editingFinished, this,
                [this, entry] { headingEditingFinished(entry); });
        // Typing in any field of the editor enables Save.
        connect(box->lineEdit(), &QLineEdit::textEdited, this,
                [this] { m_cmdSaveParagraph->setEnabled(true); });
        heading->addWidget(new QLabel(captions[index], this));
        heading->addWidget(box, index == 1 ? 2 : 1);
        m_headingBoxes[static_cast<size_t>(index)] = box;
    }
    layout->addLayout(heading);

    auto* body = new QHBoxLayout;
    m_scrScript = new QScrollArea(this);
    // The view keeps its own size and is scrolled, instead of being squeezed to the width of the
    // area.
    m_scrScript->setWidgetResizable(false);
    m_scrScript->setMinimumWidth(540);
    body->addWidget(m_scrScript, 3);

    m_vParagraph = new brannock::CustomView(this);
    m_vParagraph->setObjectName(QStringLiteral("vParagraph"));
    m_vParagraph->setBorderWidth(1);
    m_vParagraph->setBorderColor(Qt::lightGray);
    auto* panel = new QVBoxLayout(m_vParagraph);
    auto* form = new QFormLayout;
    m_tfPageNumber = new QLineEdit(m_vParagraph);
    upperCaseAsTyped(m_tfPageNumber);
    form->addRow(tr("Page:"), m_tfPageNumber);
    auto* types = new QHBoxLayout;
    m_segType = new QButtonGroup(this);
    const QString typeCaptions[] = {tr("Action"), tr("Dialogue"), tr("Dual Dialogue"),
                                    tr("Transition")};
    // The button ids are the segment numbers the session works with: 0 Action, 1 Dialogue, 2 Dual
    // Dialogue, 3 Transition. saveParagraph passes the checked id on, and paragraphTypeSelected
    // tests for 1 and 2, so a change of order here has to be made there too.
    for (int segment = 0; segment < 4; ++segment) {
        auto* button = new QPushButton(typeCaptions[segment], m_vParagraph);
        button->setCheckable(true);
        m_segType->addButton(button, segment);
        types->addWidget(button);
    }
    m_segType->setExclusive(true);
    form->addRow(tr("Type:"), types);
    m_cmbCharacter = new QComboBox(m_vParagraph);
    // The rows follow the order of the session's characters, because editScriptPart uses
    // characterIndexForPart as a row number.
    for (const auto& character : m_session.characters()) {
        m_cmbCharacter->addItem(character->characterName());
    }
    // A name typed in capitals chooses the first character of exactly that name, as stored;
    // another text chooses none.
    m_cmbCharacter->setEditable(true);
    upperCaseAsTyped(m_cmbCharacter->lineEdit());
    chooseEntryAsTyped(m_cmbCharacter);
    // Adding the first item to an empty box selects it, so the selection is taken back; otherwise
    // the first character would appear chosen.
    m_cmbCharacter->setCurrentIndex(-1);
    form->addRow(tr("Character:"), m_cmbCharacter);
    m_tfModifier = new QLineEdit(m_vParagraph);
    upperCaseAsTyped(m_tfModifier);
    form->addRow(tr("Extension:"), m_tfModifier);
    m_tfText = new QPlainTextEdit(m_vParagraph);
    form->addRow(tr("Text:"), m_tfText);
    panel->addLayout(form);
    auto* panelButtons = new QHBoxLayout;
    m_cmdUp = new QPushButton(tr("Move Up"), m_vParagraph);
    m_cmdDown = new QPushButton(tr("Move Down"), m_vParagraph);
    m_cmdDeleteParagraph = new QPushButton(tr("Delete"), m_vParagraph);
    auto* cmdCancel = new QPushButton(tr("Close"), m_vParagraph);
    m_cmdSaveParagraph = new QPushButton(tr("Save Paragraph"), m_vParagraph);
    for (QPushButton* button :
         {m_cmdUp, m_cmdDown, m_cmdDeleteParagraph, cmdCancel, m_cmdSaveParagraph}) {
        panelButtons->addWidget(button);
    }
    panel->addLayout(panelButtons);
    body->addWidget(m_vParagraph, 2);
    layout->addLayout(body, 1);

    auto* bottom = new QHBoxLayout;
    auto* cmdAdd = new QPushButton(tr("Add Paragraph"), this);
    auto* cmdDone = new QPushButton(tr("Done"), this);
    bottom->addWidget(cmdAdd);
    bottom->addStretch(1);
    bottom->addWidget(cmdDone);
    layout->addLayout(bottom);

    // idClicked is sent for clicks only. Checking a button in editScriptPart therefore does not
    // run paragraphTypeSelected, which would enable Save.
    connect(m_segType, &QButtonGroup::idClicked, this, &EditScriptWindow::paragraphTypeSelected);
    connect(m_cmbCharacter, &QComboBox::activated, this,
            [this] { m_cmdSaveParagraph->setEnabled(true); });
    connect(m_cmbCharacter->lineEdit(), &QLineEdit::textEdited, this,
            [this] { m_cmdSaveParagraph->setEnabled(true); });
    for (QLineEdit* field : {m_tfPageNumber, m_tfModifier}) {
        connect(field, &QLineEdit::textEdited, this,
                [this] { m_cmdSaveParagraph->setEnabled(true); });
    }
    // Unlike textEdited of the line fields, textChanged also fires when code sets the text.
    // m_skipIt keeps such filling from enabling Save.
    connect(m_tfText, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_skipIt) {
            m_cmdSaveParagraph->setEnabled(true);
        }
    });
    connect(m_cmdSaveParagraph, &QPushButton::clicked, this, &EditScriptWindow::saveParagraph);
    connect(m_cmdDeleteParagraph, &QPushButton::clicked, this, &EditScriptWindow::deleteScriptPart);
    connect(m_cmdUp, &QPushButton::clicked, this, &EditScriptWindow::moveUp);
    connect(m_cmdDown, &QPushButton::clicked, this, &EditScriptWindow::moveDown);
    connect(cmdCancel, &QPushButton::clicked, this, &EditScriptWindow::cancelParagraph);
    connect(cmdAdd, &QPushButton::clicked, this, &EditScriptWindow::addScriptPart);
    connect(cmdDone, &QPushButton::clicked, this, &EditScriptWindow::done);
    m_vParagraph->hide();
}

QDialog* EditScriptWindow::presentAsSheet(QWidget* window) {
    return SheetHost::presentAsSheet(this, window);
}

void EditScriptWindow::dismiss() {
    SheetHost::dismissSheet(this);
}

QComboBox* EditScriptWindow::headingBox(HeadingEntry entry) const {
    switch (entry) {
        case HeadingEntry::IntExt:
            return m_headingBoxes[0];
        case HeadingEntry::Set:
            return m_headingBoxes[1];
        case HeadingEntry::DayNight:
            return m_headingBoxes[2];
    }
    return nullptr;
}

void EditScriptWindow::setScene(const kestrin::ScenePtr& scene) {
    // The panel is closed first because its paragraph belongs to the scene that is being left.
    closePanel();
    m_session.setScene(scene);
    if (!scene) {
        return;
    }
    m_lblHeading->setText(tr("Edit Script for Scene %1").arg(scene->sceneNumber()));
    showHeadingEntries();
    rebuildScriptView();
    // Nothing has been edited yet in the scene just loaded; typing in a field or choosing a type
    // or character turns the button on.
    m_cmdSaveParagraph->setEnabled(false);
}

// Used both to load a scene and to undo: after a failed write or an answered question it puts back
// what the scene holds, dropping what was typed.
void EditScriptWindow::showHeadingEntries() {
    const auto& scene = m_session.scene();
    if (!scene) {
        return;
    }
    for (const HeadingEntry entry : kEntries) {
        QComboBox* box = headingBox(entry);
        // Clearing and refilling would send index and text signals from the box; they are held
        // back until the end of each pass. The line edit inside is an object of its own and is not
        // blocked by this.
        const QSignalBlocker blocker(box);
        box->clear();
        box->addItems(titlesOf(m_production, entry));
        const int index = indexOfSceneEntry(m_production, *scene, entry);
        // Set even when negative, since filling the cleared box has already made its first row
        // current.
        box->setCurrentIndex(index);
        // With no entry the text is emptied as well, so that a typed title that was not accepted
        // does not stay in the box.
        if (index < 0) {
            box->setEditText(QString());
        }
    }
}

void EditScriptWindow::rebuildScriptView() {
    const auto& scene = m_session.scene();
    if (!scene) {
        return;
    }
    // A new view for each rebuild, as the script pane of the scenes window does.
    m_scriptView = new SceneScriptView(m_production);
    m_scriptView->setAllowHighlighting(false);
    m_scriptView->setSelectingParagraphsOnly(true);
    m_scriptView->setScenes({scene});
    connect(m_scriptView, &SceneScriptView::paragraphPicked, this,
            &EditScriptWindow::sceneScriptViewDidSelectScriptPart);
    // The scroll area takes ownership of the new view and deletes the one it held before, along
    // with its connection. The handler of paragraphPicked must therefore not rebuild directly, or
    // the view would be deleted while it is still sending its signal.
    m_scrScript->setWidget(m_scriptView);
}

void EditScriptWindow::setTypeEnabled(bool enabled) {
    for (QAbstractButton* button : m_segType->buttons()) {
        button->setEnabled(enabled);
    }
}

void EditScriptWindow::setSpeechFieldsEnabled(bool enabled) {
    m_cmbCharacter->setEnabled(enabled);
    m_tfModifier->setEnabled(enabled);
}

void EditScriptWindow::sceneScriptViewDidSelectScriptPart(const QString& scriptPartUUID) {
    // A picked paragraph keeps its type: the buttons are locked against clicks, though
    // editScriptPart can still check the right one in code.
    setTypeEnabled(false);
    // The fields are emptied before the lookup, so that a paragraph whose kind has no type button
    // does not show the speaker or text of the one picked before it.
    m_cmbCharacter->setCurrentIndex(-1);
    m_tfModifier->clear();
    m_skipIt = true;
    m_tfText->clear();
    m_skipIt = false;
    // answerDeleteScriptPart hides this button after a deletion, and picking a paragraph brings it
    // back.
    m_cmdDeleteParagraph->show();
    // If the session has no part for the key, the panel closes, so Save and Delete cannot act on
    // the paragraph edited before.
    const auto part = m_session.partForUUID(scriptPartUUID);
    if (!part) {
        closePanel();
        return;
    }
    editScriptPart(part);
}

// Fills and opens the panel, both for a picked paragraph and for one just added. The part is
// stored first because configureMoveButtons reads it at the end.
void EditScriptWindow::editScriptPart(const kestrin::ScriptPartPtr& part) {
    m_editingScriptPart = part;
    m_tfPageNumber->setText(part->pageNumber());
    // A paragraph of a kind the type control does not offer opens with the fields as they are.
    const int segment = ScriptEditingSession::segmentForPartType(part->partType());
    if (segment >= 0) {
        if (QAbstractButton* button = m_segType->button(segment)) {
            button->setChecked(true);
        }
        const bool speech = kestrin::isDialoguePartType(part->partType());
        setSpeechFieldsEnabled(speech);
        m_skipIt = true;
        m_tfText->setPlainText(part->scriptText());
        m_skipIt = false;
        if (speech) {
            m_tfModifier->setText(kestrin::modifier(*part));
            const int character = m_session.characterIndexForPart(*part);
            // When the session finds no matching character the box is left alone; after a pick it
            // has already been emptied.
            if (character >= 0) {
                m_cmbCharacter->setCurrentIndex(character);
            }
        }
    }
    m_vParagraph->show();
    configureMoveButtons();
}

// Offers only the moves that the position allows. With paragraphs A, B and C, A gets only Move
// Down, B gets both and C only Move Up; a single paragraph is both first and last and gets
// neither.
void EditScriptWindow::configureMoveButtons() {
    m_cmdUp->hide();
    m_cmdDown->hide();
    const auto& parts = m_session.parts();
    if (!m_editingScriptPart || parts.empty()) {
        return;
    }
    m_cmdUp->setVisible(parts.front() != m_editingScriptPart);
    m_cmdDown->setVisible(parts.back() != m_editingScriptPart);
}

// Only the two dialogue types have a speaker. Switching to Action or Transition empties the
// character and extension, so that saveParagraph does not pass on values from the earlier type.
void EditScriptWindow::paragraphTypeSelected(int segment) {
    const bool speech = segment == 1 || segment == 2;
    setSpeechFieldsEnabled(speech);
    if (!speech) {
        m_cmbCharacter->setCurrentIndex(-1);
        m_tfModifier->clear();
    }
    m_cmdSaveParagraph->setEnabled(true);
}

void EditScriptWindow::showMessage(const QString& name, const QString& title,
                                   const QString& message, const QString& button1,
                                   const QString& button2, QWidget* anchor,
                                   std::function<void(AlertAnswer button)> act) {
    auto* alert =
        new AlertViewController(name, title, message, button1, button2, QString(), 1, 0, this);
    alert->setAnswer(
        answerWhileAlive(this, [this, alert, act = std::move(act)](AlertAnswer button) {
            // The alert is closed and m_popover cleared before act runs, because act may open
            // another message, such as writeFailed. Clearing afterwards would forget that new
            // message, and headingEditingFinished depends on m_popover to know that one is open.
            alert->dismiss();
            m_popover.clear();
            if (act) {
                act(button);
            }
        }));
    alert->showInPopover(anchor, &m_popover);
}

void EditScriptWindow::saveParagraph() {
    if (!m_editingScriptPart) {
        return;
    }
    ParagraphInput input;
    input.pageNumber = m_tfPageNumber->text();
    input.text = m_tfText->toPlainText();
    input.segment = m_segType->checkedId();
    // The name counts only while a row is chosen. If ANN is typed and the list holds only ANNA, no
    // row is chosen and an empty name is passed instead of the typed text.
    input.characterName =
        m_cmbCharacter->currentIndex() >= 0 ? m_cmbCharacter->currentText() : QString();
    input.modifier = m_tfModifier->text();
    // Each refusal returns before the panel is closed, so the user's input stays in the fields and
    // can be corrected. The message is anchored to the field it is about.
    switch (m_session.saveParagraph(m_editingScriptPart, input)) {
        case ParagraphRefusal::PageNumber:
            showMessage(AlertViewController::kMessageOnly, tr("Page Number"),
                        tr("Please enter the page number."), tr("Ok"), QString(), m_tfPageNumber);
            return;
        case ParagraphRefusal::Character:
            showMessage(AlertViewController::kMessageOnly, tr("Character"),
                        tr("Please select the Character."), tr("Ok"), QString(), m_cmbCharacter);
            return;
        case ParagraphRefusal::Text:
            showMessage(AlertViewController::kMessageOnly, tr("Script Text"),
                        tr("Please enter the script text."), tr("Ok"), QString(), m_tfText);
            return;
        case ParagraphRefusal::WriteFailed:
            writeFailed(m_tfText);
            return;
        case ParagraphRefusal::None:
            break;
    }
    // Reached only after a successful save; the view is then rebuilt to show the stored paragraph.
    closePanel();
    rebuildScriptView();
}

void EditScriptWindow::addScriptPart() {
    const auto part = m_session.addParagraph();
    // A null part leaves the panel as it was.
    if (part) {
        editScriptPart(part);
    }
}

// Only asks the question. The deletion itself happens in answerDeleteScriptPart, once a button has
// been clicked.
void EditScriptWindow::deleteScriptPart() {
    showMessage(QStringLiteral("deleteScriptPart"), tr("Delete Paragraph"),
                tr("Are you sure you want to delete this script paragraph?"), tr("Yes"), tr("No"),
                m_vParagraph, [this](AlertAnswer button) { answerDeleteScriptPart(button); });
}

void EditScriptWindow::moveUp() {
    moveParagraph(true);
}

void EditScriptWindow::moveDown() {
    moveParagraph(false);
}

void EditScriptWindow::moveParagraph(bool up) {
    const int moved = m_session.moveParagraph(m_editingScriptPart, up);
    // There are three outcomes: kMoveFailed shows a message at the button that was pressed, zero
    // or more means the paragraph moved, and any other negative value changes nothing on screen.
    if (moved == ScriptEditingSession::kMoveFailed) {
        writeFailed(up ? m_cmdUp : m_cmdDown);
    } else if (moved >= 0) {
        // The panel stays open for further moves, so the buttons are worked out again. If B of A,
        // B, C moves up it becomes the first, and Move Up disappears.
        configureMoveButtons();
        rebuildScriptView();
    }
}

void EditScriptWindow::writeFailed(QWidget* control) {
    showMessage(AlertViewController::kMessageOnly, tr("Edit Script"),
                changeNotSavedMessage(control), tr("Ok"), QString(), control);
}

// Text typed in the panel is dropped, as the fields reach the session only through saveParagraph.
void EditScriptWindow::cancelParagraph() {
    closePanel();
}

// Dropping the part is what ends the edit: saveParagraph then returns at once and
// configureMoveButtons keeps both buttons hidden. The fields keep their contents until they are
// next filled.
void EditScriptWindow::closePanel() {
    m_editingScriptPart.reset();
    m_vParagraph->hide();
    m_cmdUp->hide();
    m_cmdDown->hide();
}

void EditScriptWindow::done() {
    const auto& scene = m_session.scene();
    // The Set is required only when the scene's heading flag is 1; any other scene may be finished
    // without one.
    if (scene && scene->hasHeadingFlag() == 1 &&
        headingBox(HeadingEntry::Set)->currentText().isEmpty()) {
        showMessage(AlertViewController::kMessageOnly, tr("Set"), tr("Please select the Set."),
                    tr("Ok"), QString(), headingBox(HeadingEntry::Set));
        return;
    }
    // The window does not dismiss itself here. The delegate receives it together with the
    // session's changes and decides what follows.
    if (m_delegate) {
        m_delegate->editScriptViewIsDone(this, m_session.changesToScript());
    }
}

void EditScriptWindow::headingEntryChosen(HeadingEntry entry, int index) {
    if (m_skipIt || index < 0) {
        return;
    }
    // When the write fails the box returns to the entry the scene still has, and only then is the
    // message shown.
    if (!m_session.chooseHeadingEntry(entry, index)) {
        m_skipIt = true;
        showHeadingEntries();
        m_skipIt = false;
        writeFailed(headingBox(entry));
    }
    rebuildScriptView();
}

void EditScriptWindow::headingEditingFinished(HeadingEntry entry) {
    // Opening a message can take the focus from the box, which sends editingFinished again. The
    // m_popover test keeps that second call from putting another message on top of the first.
    if (m_skipIt || !m_session.scene() || m_popover) {
        return;
    }
    const QString text = headingBox(entry)->currentText();
    if (text.isEmpty()) {
        // A blank Set is refused and the scene is left unchanged, while a blank INT/EXT or
        // Day/Night is taken as a wish to clear the scene's entry.
        if (entry == HeadingEntry::Set) {
            showMessage(AlertViewController::kMessageOnly, tr("Set"),
                        tr("The Set cannot be blank."), tr("Ok"), QString(), headingBox(entry));
        } else {
            if (!m_session.clearHeadingEntry(entry)) {
                m_skipIt = true;
                showHeadingEntries();
                m_skipIt = false;
                writeFailed(headingBox(entry));
            }
        }
        return;
    }
    // A title already in the list raises no question, and nothing is written here. If the list
    // holds DAY and NIGHT and the user types DUSK, the switch below asks whether to add it.
    if (m_session.headingEntryExists(entry, text)) {
        return;
    }
    switch (entry) {
        case HeadingEntry::IntExt:
            showMessage(QStringLiteral("addIntExt"), tr("INT/EXT"),
                        tr("The INT/EXT you entered is not in the list. Do you want to add it?"),
                        tr("Yes"), tr("No"), headingBox(entry), [this](AlertAnswer button) {
                            answerAddHeadingEntry(HeadingEntry::IntExt, button);
                        });
            break;
        case HeadingEntry::Set:
            showMessage(QStringLiteral("addSet"), tr("Set"),
                        tr("The Set you entered is not in the list. Do you want to add it?"),
                        tr("Yes"), tr("No"), headingBox(entry), [this](AlertAnswer button) {
                            answerAddHeadingEntry(HeadingEntry::Set, button);
                        });
            break;
        case HeadingEntry::DayNight:
            showMessage(QStringLiteral("addDayNight"), tr("Day/Night"),
                        tr("The Day/Night you entered is not in the list. Do you want to add it?"),
                        tr("Yes"), tr("No"), headingBox(entry), [this](AlertAnswer button) {
                            answerAddHeadingEntry(HeadingEntry::DayNight, button);
                        });
            break;
    }
}

void EditScriptWindow::answerAddHeadingEntry(HeadingEntry entry, AlertAnswer button) {
    // The typed text has to be read here, before the refill below replaces it. With any answer but
    // the first, addHeadingEntry is not called and nothing counts as failed.
    const bool failed = button == AlertAnswer::First &&
                        !m_session.addHeadingEntry(entry, headingBox(entry)->currentText());
    // Whatever the answer, the box shows the scene's entry again.
    m_skipIt = true;
    showHeadingEntries();
    m_skipIt = false;
    if (failed) {
        writeFailed(headingBox(entry));
    }
}

void EditScriptWindow::answerDeleteScriptPart(AlertAnswer button) {
    // The paragraph is the one being edited when the answer arrives, not one remembered from the
    // question, so it is checked for null again.
    if (button == AlertAnswer::First && m_editingScriptPart &&
        m_session.deleteParagraph(m_editingScriptPart)) {
        // The panel is closed before the rebuild so that nothing keeps referring to the deleted
        // paragraph.
        closePanel();
        m_cmdDeleteParagraph->hide();
        rebuildScriptView();
    }
}

}  // namespace tarvo
