/*
 * Shows one set in a tabbed window, renames it, adds and deletes its elements, and steps to its
 * neighbours. The route's arguments lead to setSceneLocationUUID, which gives back the old record,
 * retains the new one and calls fill to build the rows. m_lists holds the records behind the rows,
 * and the rows carry keys or an index that lead back to them, so the two are refreshed together.
 * m_sceneLocation is null while no set is shown, which the methods allow for. titleEdited runs
 * before the window steps or closes, while the record is still held.
 */
#include "app/locations/set_window.h"

#include "app/common/character_strip_row_text.h"
#include "app/common/schedule_colors.h"
#include "app/common/set_element_sheet.h"
#include "app/common/strip_window_route.h"
#include "app/common/upper_case_field.h"
#include "app/locations/set_window_route.h"
#include "app/locations/tr.h"
#include "app/notes_views/entity_notes_editing.h"
#include "app/notes_views/note_row_delegate.h"
#include "app/notes_views/row_button_delegate.h"
#include "app/shell/dialogs/bold_label.h"
#include "app/shell/document.h"
#include "kestrin/breakdown/breakdown_changes.h"
#include "kestrin/breakdown/scene_location_element_department_repository.h"
#include "kestrin/crew/department_changes.h"
#include "kestrin/records/element.h"
#include "kestrin/records/participant.h"
#include "kestrin/scenes/scene_record.h"
#include "kestrin/scenes/set_rename.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tarvo {

namespace {

using locations::Tr;

// Holds the scene's UUID in the scenes list and the link's key in the elements list. Department
// headings are given no value.
constexpr int kRowKeyRole = Qt::UserRole;
constexpr int kStripRowRole = Qt::UserRole + 1;  // a strip row's place in the list

}  // namespace

// Builds the widgets and connections but loads no set; setRouteArguments or setSceneLocationUUID
// does that later. m_document is a QPointer, so it turns null when the document is destroyed
// first, and each use checks it.
SetWindow::SetWindow(kestrin::Production& production, Document* document, QWidget* parent)
    : QWidget(parent), m_production(production), m_document(document) {
    setObjectName(QStringLiteral("setWindowController"));
    // Closing also destroys the window, so the destructor runs after closeEvent has already
    // cleaned up once.
    setAttribute(Qt::WA_DeleteOnClose);
    setPalette(QPalette(Qt::white));
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    m_heading = newBoldLabel(QString(), this);
    top->addWidget(m_heading, 1);
    m_previous = new QPushButton(Tr::tr("Previous"), this);
    m_next = new QPushButton(Tr::tr("Next"), this);
    top->addWidget(m_previous);
    top->addWidget(m_next);
    layout->addLayout(top);
    auto* titleRow = new QHBoxLayout;
    titleRow->addWidget(new QLabel(Tr::tr("Title"), this));
    m_title = new QLineEdit(this);
    upperCaseAsTyped(m_title);
    titleRow->addWidget(m_title, 1);
    layout->addLayout(titleRow);
    m_tabs = new QTabWidget(this);
    m_scenes = new QListWidget(m_tabs);
    m_tabs->addTab(m_scenes, Tr::tr("Scenes"));
    openRowsByButton(m_scenes, Tr::tr("Open"), kRowKeyRole, [this](const QString& sceneUUID) {
        if (m_document) {
            m_document->showScene(sceneUUID);
        }
    });
    auto* elementsPage = new QWidget(m_tabs);
    auto* elementsLayout = new QVBoxLayout(elementsPage);
    m_elements = new QListWidget(elementsPage);
    elementsLayout->addWidget(m_elements, 1);
    auto* elementButtons = new QHBoxLayout;
    m_addElement = new QPushButton(Tr::tr("Add"), elementsPage);
    m_deleteElement = new QPushButton(Tr::tr("Delete"), elementsPage);
    elementButtons->addWidget(m_addElement);
    elementButtons->addWidget(m_deleteElement);
    elementButtons->addStretch(1);
    elementsLayout->addLayout(elementButtons);
    m_tabs->addTab(elementsPage, Tr::tr("Elements"));
    m_strips = new QListWidget(m_tabs);
    m_tabs->addTab(m_strips, Tr::tr("Strips"));
    m_notesPane = new EntityNotesEditing(production, this);
    m_notesPane->setNoteRowDelegate(new NoteRowDelegate(nullptr, &NoteRowDelegate::labelRowHeight));
    m_tabs->addTab(m_notesPane->notesPage(), Tr::tr("Notes"));
    m_tabs->addTab(m_notesPane->attachmentsPage(), Tr::tr("Attachments"));
    layout->addWidget(m_tabs, 1);
    // Qt sends this on Return and when the field loses focus, not on setText, so filling the field
    // from the record starts no rename.
    connect(m_title, &QLineEdit::editingFinished, this, &SetWindow::titleEdited);
    connect(m_previous, &QPushButton::clicked, this, &SetWindow::previousSet);
    connect(m_next, &QPushButton::clicked, this, &SetWindow::nextSet);
    connect(m_addElement, &QPushButton::clicked, this, &SetWindow::addSetElement);
    connect(m_deleteElement, &QPushButton::clicked, this, &SetWindow::askToDeleteElement);
    // Whether Delete is shown depends on the selected row, so it is worked out again at each
    // change of selection.
    connect(m_elements, &QListWidget::itemSelectionChanged, this,
            &SetWindow::configureForCurrentUser);
    // A strip opens by its row's button or a double click.
    openRowsByButton(m_strips, Tr::tr("Open"), kStripRowRole,
                     [this](const QString& row) { openStrip(row.toInt()); });
    // The elements list prints department titles as its headings, so a renamed department needs
    // the rows built again. The connection is kept in m_changes for the destructor to end.
    m_changes.add(connect(&m_production.changes<kestrin::DepartmentChanges>(),
                          &kestrin::DepartmentChanges::departmentNameChanged, this,
                          [this] { refreshElements(); }));
    resize(520, 560);
}

// The change connections go first, so no department change can call refreshElements while the
// window is taken apart. The child lists still exist here, because QWidget deletes its children
// after this body, so cleanHouse may clear them.
SetWindow::~SetWindow() {
    m_changes.clear();
    m_shownAlert.dismiss();
    cleanHouse();
}

// The list and its name must be stored before the set is loaded: loading ends in fill, which reads
// m_setsList for Previous and Next and m_setsFrom for the window title.
void SetWindow::setRouteArguments(const QVariantMap& arguments) {
    setSetsList(arguments.value(QLatin1String(kSetArgumentSceneLocations)).toStringList(),
                arguments.value(QLatin1String(kSetArgumentFrom)).toString());
    setSceneLocationUUID(arguments.value(QLatin1String(kSetArgumentSceneLocation)).toString());
}

// Stores the values without redrawing. The buttons and the window title follow at the next fill.
void SetWindow::setSetsList(const QStringList& keys, const QString& from) {
    m_setsList = keys;
    m_setsFrom = from;
}

// Gives back the record retained by setSceneLocationUUID and empties the lists. It runs on each
// change of set, on closing and in the destructor, so it must bear being repeated.
void SetWindow::cleanHouse() {
    if (m_sceneLocation) {
        kestrin::releaseRecords(
            m_production, kestrin::RecordList<kestrin::SceneLocation>{m_sceneLocation}, false);
        // With the pointer null, a second call skips the release and the record is given back once
        // for its one retain.
        m_sceneLocation.reset();
    }
    m_lists.cleanHouse();
    m_notesPane->cleanHouse();
    m_scenes->clear();
    m_elements->clear();
    m_strips->clear();
}

// An empty key leaves the window without a set: fill then blanks the heading and the title and
// adds no rows. The argument may refer to an entry of m_setsList, as it does from stepBy, so
// cleanHouse must leave that list alone.
void SetWindow::setSceneLocationUUID(const QString& sceneLocationUUID) {
    cleanHouse();
    if (!sceneLocationUUID.isEmpty()) {
        m_sceneLocation =
            kestrin::retainRecordForUUID<kestrin::SceneLocation>(m_production, sceneLocationUUID);
    }
    fill();
}

// Appends to the scenes and strips lists without clearing them, so cleanHouse has to come first,
// as it does in setSceneLocationUUID; a second call alone would double the rows.
void SetWindow::fill() {
    const QString key = m_sceneLocation ? m_sceneLocation->key() : QString();
    m_heading->setText(m_sceneLocation ? m_sceneLocation->title() : QString());
    m_title->setText(m_sceneLocation ? m_sceneLocation->title() : QString());
    if (m_sceneLocation) {
        m_lists.refreshScenes(key);
        m_lists.refreshStrips(key);
        for (const auto& scene : m_lists.scenes()) {
            auto* item = new QListWidgetItem(kestrin::sceneNumberWithHeading(*scene), m_scenes);
            item->setData(kRowKeyRole, scene->sceneUUID());
        }
        for (const auto& strip : m_lists.strips()) {
            auto* item = new QListWidgetItem(
                CharacterStripRowText::forStrip(m_production, *strip).rowText(), m_strips);
            // The item joined the list when it was constructed, so its own index is count() - 1:
            // the first strip sees a count of 1 and stores "0". It is stored as text because the
            // row callback receives a QString, which is turned back into a number for openStrip.
            item->setData(kStripRowRole, QString::number(m_strips->count() - 1));
            boxInStripColors(*item, ScheduleColors::actorStripScheme(m_production, *strip));
        }
        refreshElements();
        m_notesPane->setEntityUUID(key);
    }
    setTitle();
    // refreshElements has done this already when there is a set. Without one it was skipped, and
    // the title field and buttons still need their state.
    configureForCurrentUser();
    configureSetButtons();
    // A set that has no title yet puts the cursor in the title field.
    if (m_sceneLocation && m_sceneLocation->title().isEmpty()) {
        m_title->setFocus();
    }
}

// Rebuilds the rows from the stored records, which drops the selection. The closing call to
// configureForCurrentUser therefore hides Delete until a row is selected again.
void SetWindow::refreshElements() {
    m_elements->clear();
    if (!m_sceneLocation) {
        return;
    }
    const auto user = m_production.currentUser();
    m_lists.refreshElements(m_sceneLocation->key(),
                            user ? user->permissionsDepartmentUUID() : QString());
    // A row is either a department, shown as a bold heading, or a link between the set and an
    // element, shown indented.
    for (const SetElementRow& row : m_lists.elements()) {
        auto* item = new QListWidgetItem(m_elements);
        if (const auto* department = std::get_if<kestrin::DepartmentPtr>(&row)) {
            item->setText((*department)->title());
            QFont bold = item->font();
            bold.setBold(true);
            item->setFont(bold);
            // A department's heading can't be selected.
            item->setFlags(Qt::ItemIsEnabled);
            continue;
        }
        const auto& link = std::get<kestrin::SceneLocationElementDepartmentPtr>(row);
        const auto element =
            kestrin::getRecordForUUID<kestrin::Element>(m_production, link->elementUUID());
        // A link whose element isn't found still gets a row, with an empty first line, so it can
        // be selected like the others.
        QStringList lines{element ? element->title() : QString()};
        if (element && !element->description().isEmpty()) {
            lines << element->description();
        }
        if (!link->notes().isEmpty()) {
            lines << link->notes();
        }
        // The indent goes before the first line and, through the separator, before each later one:
        // "LAMP" with the notes "brass" becomes "    LAMP", a line break, then "    brass".
        item->setText(QStringLiteral("    ") + lines.join(QStringLiteral("\n    ")));
        // The key is the link's, not the element's, because deleting a row removes the link with
        // that key.
        item->setData(kRowKeyRole, link->key());
    }
    configureForCurrentUser();
}

// Sets what the current user may do: the title is open to the file's owner alone, and Delete
// appears for a selected row that the user may remove. Without a current user the title is
// read-only and Delete stays hidden. Add depends just on a set being shown.
void SetWindow::configureForCurrentUser() {
    const auto user = m_production.currentUser();
    const bool owner = user && user->fileOwnerFlag() == 1;
    m_title->setReadOnly(!owner);
    m_title->setFocusPolicy(owner ? Qt::StrongFocus : Qt::NoFocus);
    bool deletable = false;
    const QList<QListWidgetItem*> selected = m_elements->selectedItems();
    if (user && !selected.isEmpty()) {
        const QString key = selected.front()->data(kRowKeyRole).toString();
        for (const auto& row : m_lists.elements()) {
            const auto* link = std::get_if<kestrin::SceneLocationElementDepartmentPtr>(&row);
            if (link && (*link)->key() == key) {
                // The file's owner may delete a link that has no department owner; another user
                // may delete a link whose owner is that user's own participant.
                deletable = owner ? (*link)->departmentOwnerUUID().isEmpty()
                                  : (*link)->sceneLocationElementDepartmentOwnerUUID() ==
                                        user->participantUUID();
            }
        }
    }
    m_addElement->setEnabled(m_sceneLocation != nullptr);
    m_deleteElement->setVisible(deletable);
}

void SetWindow::configureSetButtons() {
    // An index of -1, for no set or one that isn't in the list, hides both buttons. In a list of
    // three, index 0 shows Next alone, 1 shows both, and 2 shows Previous alone, since 2 < 2
    // fails.
    const qsizetype at = m_sceneLocation ? m_setsList.indexOf(m_sceneLocation->key()) : -1;
    m_previous->setVisible(at > 0);
    m_next->setVisible(at >= 0 && at < m_setsList.size() - 1);
}

void SetWindow::setTitle() {
    const QString file = m_document ? m_document->baseFileName() : QString();
    const QString title = m_sceneLocation ? m_sceneLocation->title() : QString();
    // Untranslated, file "Film", set "KITCHEN" and list "Sets" give "Film - Set - KITCHEN From
    // Sets". Passing the texts to one arg call replaces the markers in a single pass, so a "%2"
    // inside a set's title stays as it is.
    setWindowTitle(m_setsFrom.isEmpty()
                       ? Tr::tr("%1 - Set - %2").arg(file, title)
                       : Tr::tr("%1 - Set - %2 From %3").arg(file, title, m_setsFrom));
}

// Tries to store the field's text as the set's title and shows the outcome. Besides the field's
// own signal, stepBy and closeEvent call it, so it may run when nothing was typed; Unchanged then
// ends it quietly.
void SetWindow::titleEdited() {
    if (!m_sceneLocation) {
        return;
    }
    const QString typed = m_title->text();
    switch (kestrin::renameSceneLocation(m_production, m_sceneLocation, typed)) {
        case kestrin::SetRename::Unchanged:
            return;
        case kestrin::SetRename::Renamed:
            // The heading is read from the record, so it shows the title as stored and not the
            // text as typed.
            m_heading->setText(m_sceneLocation->title());
            setTitle();
            return;
        case kestrin::SetRename::TitleTaken:
            // The field keeps what was typed; the set keeps its title.
            m_shownAlert.showMessage(
                QStringLiteral("selectTitle"), Tr::tr("Change Set Title"),
                Tr::tr("%1 is already used for another set").arg(typed),
                [this](AlertAnswer) { m_title->setFocus(); }, m_title);
            return;
        case kestrin::SetRename::Failed:
            m_shownAlert.showMessage(
                AlertViewController::kMessageOnly, Tr::tr("Change Set Title"),
                Tr::tr("The change could not be saved. Nothing was changed."),
                [this](AlertAnswer) { m_title->setFocus(); }, m_title);
            // Unlike a taken title, a failed one is replaced by the stored title, so the next call
            // doesn't try the same text again.
            m_title->setText(m_sceneLocation->title());
            return;
    }
}

void SetWindow::stepBy(int step) {
    // A pending title edit is stored first.
    titleEdited();
    const qsizetype at = m_sceneLocation ? m_setsList.indexOf(m_sceneLocation->key()) : -1;
    const qsizetype to = at + step;
    // The test of at matters for a set that isn't in the list: with at = -1 and a step of 1, to
    // would be 0 and the window would jump to the first set. From index 0 a step of -1 gives -1
    // and nothing happens.
    if (at >= 0 && to >= 0 && to < m_setsList.size()) {
        setSceneLocationUUID(m_setsList[to]);
        // The list's Open finds this window under the set it shows now.
        if (m_document) {
            m_document->setWindowKey(this, m_setsList[to]);
        }
    }
}

// The row is an index into m_lists.strips(), which fill walked in the same order to build the
// rows. An index outside it, a closed document or no set makes the call do nothing.
void SetWindow::openStrip(int row) {
    const auto& strips = m_lists.strips();
    if (!m_document || !m_sceneLocation || row < 0 || row >= static_cast<int>(strips.size())) {
        return;
    }
    // The strip window steps through the set's strips in the order shown.
    QStringList keys;
    for (const auto& strip : strips) {
        keys << strip->stripUUID();
    }
    m_document->openWindow(stripWindowRoute(strips[static_cast<size_t>(row)]->stripUUID(), keys,
                                            Tr::tr("Set: %1").arg(m_sceneLocation->title())));
}

void SetWindow::previousSet() {
    stepBy(-1);
}

void SetWindow::nextSet() {
    stepBy(1);
}

void SetWindow::addSetElement() {
    if (!m_sceneLocation) {
        return;
    }
    // After a save the list shows the stored rows and the set's element change is told.
    const auto saved = [this] {
        refreshElements();
        if (m_sceneLocation) {
            Q_EMIT m_production.changes<kestrin::BreakdownChanges>().sceneLocationElementsChanged(
                m_sceneLocation->key());
        }
    };
    // The document is tested first, so it is not dereferenced when null; a missing document and a
    // sheet that can't be presented end in the same message.
    if (!m_document || !presentSetElementSheet(*m_document, m_sceneLocation, this, saved)) {
        m_shownAlert.showMessage(AlertViewController::kMessageOnly, Tr::tr("Add Set Element"),
                                 Tr::tr("Set elements can't be added in this window."), {},
                                 m_addElement);
    }
}

void SetWindow::askToDeleteElement() {
    const QList<QListWidgetItem*> selected = m_elements->selectedItems();
    if (selected.isEmpty()) {
        return;
    }
    // The key is copied now because the alert is answered later, and by then a refresh may have
    // deleted the list item.
    const QString rowUUID = selected.front()->data(kRowKeyRole).toString();
    auto* alert =
        new AlertViewController(QStringLiteral("deleteSetElement"), Tr::tr("Delete Set Element"),
                                Tr::tr("Are you sure you want to delete this set element?"),
                                QStringLiteral("No"), QStringLiteral("Yes"), QString(), 1, 1, this);
    // The question is dismissed before the answer is handled, since a failed delete shows a
    // message of its own.
    alert->setAnswer([this, alert, rowUUID](AlertAnswer button) {
        alert->dismiss();
        deleteElementAnswered(rowUUID, button);
    });
    const QRect cell = m_elements->visualItemRect(selected.front());
    // visualItemRect gives viewport coordinates, so the popover is placed relative to the viewport
    // and not to the list widget.
    alert->showInPopoverRelativeToRect(stripThroughRowMiddle(cell), m_elements->viewport());
    // From here m_shownAlert has the alert, so closing the window dismisses it and currentAlert
    // returns it.
    m_shownAlert.replace(alert);
}

void SetWindow::deleteElementAnswered(const QString& rowUUID, AlertAnswer button) {
    // "Yes" is the alert's second button. The set is tested again because it may have gone while
    // the question was open.
    if (button != AlertAnswer::Second || !m_sceneLocation) {
        return;
    }
    if (!kestrin::deleteSceneLocationElementDepartmentUUID(m_production, rowUUID)) {
        m_shownAlert.showMessage(AlertViewController::kMessageOnly, Tr::tr("Delete Set Element"),
                                 Tr::tr("The set element could not be deleted. Nothing was "
                                        "changed."),
                                 {}, m_elements);
        return;
    }
    // Reached after a successful delete; a failed one leaves the rows and the selection as they
    // were.
    refreshElements();
}

// The title goes first: cleanHouse drops m_sceneLocation, and from then on titleEdited returns at
// once. That also makes a late loss of focus in the title field harmless.
void SetWindow::closeEvent(QCloseEvent* event) {
    titleEdited();
    m_shownAlert.dismiss();
    cleanHouse();
    QWidget::closeEvent(event);
}

}  // namespace tarvo
