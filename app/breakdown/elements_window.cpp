// The elements window's widgets over the elements list's rules.

#include "app/breakdown/elements_window.h"

#include "app/breakdown/character_department_row_delegate.h"
#include "app/breakdown/element_strip_row_delegate.h"
#include "app/breakdown/element_strip_rows_model.h"
#include "app/breakdown/elements_list_model.h"
#include "app/breakdown/tr.h"
#include "app/characters/character_view_routes.h"
#include "app/common/strip_window_route.h"
#include "app/common/text_sized_row_delegate.h"
#include "app/notes_views/row_buttons.h"
#include "app/shell/dialogs/alert_answer.h"
#include "app/shell/dialogs/change_not_saved.h"
#include "app/shell/document.h"
#include "app/strip_editor/strip_breakdown_rows.h"
#include "kestrin/core/read_snapshot.h"
#include "kestrin/core/repository.h"
#include "kestrin/crew/department_changes.h"
#include "kestrin/settings/settings_changes.h"
#include "kestrin/stripboards/strip_style_changes.h"
#include "kestrin/strips/strip_changes.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QVBoxLayout>
#include <vector>

namespace tarvo {

namespace {

using breakdown::Tr;

// The tab widget becomes the view's parent and owns it; the model stays with its own parent, so
// the same model can be filled before any view shows it.
QListView* tabList(QTabWidget* tabs, QAbstractItemModel* model, const QString& caption) {
    auto* view = new QListView(tabs);
    view->setModel(model);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabs->addTab(view, caption);
    return view;
}

// A list over the model filling the page, with Add and Delete buttons below it.
QListView* listWithButtons(QWidget* page, QAbstractItemModel* model, QPushButton*& add,
                           QPushButton*& remove) {
    // The view takes all spare height, and the stretch after the buttons keeps them at the left.
    // Both buttons go back through the reference parameters, for the caller to connect and to show
    // or hide by the user's rights.
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* view = new QListView(page);
    view->setModel(model);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(view, 1);
    auto* buttons = new QHBoxLayout;
    add = new QPushButton(Tr::tr("Add"), page);
    remove = new QPushButton(Tr::tr("Delete"), page);
    buttons->addWidget(add);
    buttons->addWidget(remove);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    return view;
}

QStandardItem* groupItem(const QString& text) {
    auto* item = new QStandardItem(text);
    item->setBackground(QColor(190, 255, 255));
    QFont font = item->font();
    font.setBold(true);
    item->setFont(font);
    return item;
}

}  // namespace

// Builds only the left column and the five tab models. The models must exist from the start
// because the change handlers connected below touch them, while the widgets showing them wait for
// elementBox(). Nothing is listed until refreshView() runs.
ElementsWindow::ElementsWindow(kestrin::Production& production, Document* document, QWidget* parent)
    : QWidget(parent), m_production(production), m_document(document), m_list(production) {
    setObjectName(QStringLiteral("elementsWindowController"));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    m_columns = new QHBoxLayout(this);
    m_model = new ElementsListModel(production, m_list, this);
    auto* left = new QWidget(this);
    m_tvElements = listWithButtons(left, m_model, m_cmdAddElement, m_cmdDeleteElement);
    m_tvElements->setObjectName(QStringLiteral("tvElements"));
    // Each element row's text is measured once, not at every layout and paint.
    m_tvElements->setItemDelegate(new TextSizedRowDelegate(m_tvElements));
    m_columns->addWidget(left, 1);

    m_departmentsTab = new ElementStripRowsModel(this);
    m_stripsTab = new ElementStripRowsModel(this);
    m_charactersTab = new QStandardItemModel(this);
    m_linkedTab = new QStandardItemModel(this);
    m_defaultsTab = new QStandardItemModel(this);

    connect(m_tvElements->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& index) { elementSelected(index.row()); });
    connect(m_cmdAddElement, &QPushButton::clicked, this, &ElementsWindow::addElement);
    connect(m_cmdDeleteElement, &QPushButton::clicked, this, &ElementsWindow::deleteElement);
    // itemChanged comes for a change made by code as well as for the user's tick; the flag keeps a
    // refill from being taken for a switch of a default department, which would write to the file.
    connect(m_defaultsTab, &QStandardItemModel::itemChanged, this, [this](QStandardItem* item) {
        if (!m_filling) {
            defaultDepartmentToggled(item->data(Qt::UserRole).toString());
        }
    });
    // Shared by four kinds of change. The looks are forgotten before the refill because setRows()
    // keeps the look of a row whose source is the same, and a new department name or colour need
    // not show in the source: without this the old colours would stay. With no element selected
    // only the in-use marks are renewed.
    const auto stripsChanged = [this] {
        m_model->bookingsChanged();
        m_departmentsTab->forgetLooks();
        m_stripsTab->forgetLooks();
        if (m_list.editingElement()) {
            // The tabs hold their strips' values: a changed strip is read again.
            const kestrin::ReadSnapshot reading(m_production.database());
            m_list.refreshTabs();
            fillDetails();
        }
    };
    // The strip is noted before the refill, since fillDetails() consults the set to choose how
    // that strip's rows are drawn. The other three signals name no strip and so add none.
    connect(&m_production.changes<kestrin::StripChanges>(), &kestrin::StripChanges::stripChanged,
            this, [this, stripsChanged](const QString& stripUUID) {
                m_changedStrips.insert(stripUUID);
                stripsChanged();
            });
    connect(&m_production.changes<kestrin::DepartmentChanges>(),
            &kestrin::DepartmentChanges::departmentNameChanged, this, stripsChanged);
    connect(&m_production.changes<kestrin::StripStyleChanges>(),
            &kestrin::StripStyleChanges::productionStripColorsChanged, this, stripsChanged);
    connect(&m_production.changes<kestrin::SettingsChanges>(),
            &kestrin::SettingsChanges::productionNonSceneColorChanged, this, stripsChanged);
    resize(900, 560);
    configureButtons();
}

// Made on the first call and kept, so until an element is first shown m_bxElement is null and so
// are the title field, the tabs and the link buttons. Code that can run earlier has to check for
// that, as configureButtons() and hideElementBox() do. The box starts hidden; fillDetails() shows
// it.
QWidget* ElementsWindow::elementBox() {
    if (m_bxElement) {
        return m_bxElement;
    }
    m_bxElement = new QWidget(this);
    m_bxElement->hide();
    auto* details = new QVBoxLayout(m_bxElement);
    auto* fields = new QFormLayout;
    m_tfTitle = new QLineEdit(m_bxElement);
    m_tfDescription = new QLineEdit(m_bxElement);
    fields->addRow(Tr::tr("Title"), m_tfTitle);
    fields->addRow(Tr::tr("Description"), m_tfDescription);
    details->addLayout(fields);
    m_tabs = new QTabWidget(m_bxElement);
    QListView* departments = tabList(m_tabs, m_departmentsTab, Tr::tr("Departments"));
    QListView* strips = tabList(m_tabs, m_stripsTab, Tr::tr("Strips"));
    QListView* characters = tabList(m_tabs, m_charactersTab, Tr::tr("Characters"));
    auto* linkedPage = new QWidget(m_tabs);
    m_tvLinkedElements =
        listWithButtons(linkedPage, m_linkedTab, m_cmdAddLinkedElement, m_cmdDeleteLinkedElement);
    m_tabs->addTab(linkedPage, Tr::tr("Linked"));
    m_tvDefaultDepartments = tabList(m_tabs, m_defaultsTab, Tr::tr("Default Departments"));
    details->addWidget(m_tabs, 1);
    m_columns->addWidget(m_bxElement, 2);

    connect(m_tvLinkedElements->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &ElementsWindow::linkedSelectionChanged);
    connect(m_cmdAddLinkedElement, &QPushButton::clicked, this, [this] { addLinkedElement(); });
    connect(m_cmdDeleteLinkedElement, &QPushButton::clicked, this,
            &ElementsWindow::deleteLinkedElement);
    connect(m_tfTitle, &QLineEdit::editingFinished, this, &ElementsWindow::titleEditingEnded);
    connect(m_tfDescription, &QLineEdit::editingFinished, this,
            &ElementsWindow::descriptionEditingEnded);
    connect(departments, &QListView::doubleClicked, this,
            [this](const QModelIndex& index) { openStripAt(index.row(), true); });
    connect(strips, &QListView::doubleClicked, this,
            [this](const QModelIndex& index) { openStripAt(index.row(), false); });
    connect(characters, &QListView::doubleClicked, this,
            [this](const QModelIndex& index) { openCharacterAt(index.row()); });
    characters->setItemDelegate(new CharacterDepartmentRowDelegate(characters));
    auto* characterClicks =
        new RowButtonClicks(characters, &CharacterDepartmentRowDelegate::buttonAt);
    connect(characterClicks, &RowButtonClicks::clicked, this,
            [this](const QModelIndex& index) { openCharacterAt(index.row()); });
    // Both strip lists share one handler. Which tab was clicked is captured as a value, because
    // row numbers mean different things in the two: row 3 of the departments tab counts group
    // rows, row 3 of the strips tab does not.
    for (QListView* view : {departments, strips}) {
        view->setItemDelegate(new ElementStripRowDelegate(view));
        auto* clicks = new RowButtonClicks(view, &ElementStripRowDelegate::buttonAt);
        // The remove button does nothing here: the element leaves a strip in its breakdown.
        connect(clicks, &RowButtonClicks::clicked, this,
                [this, departmentsTab = view == departments](const QModelIndex& index,
                                                             const QString& button) {
                    if (button == ElementStripRowDelegate::kOpen) {
                        // The open button passes false, so the window gets the strips of all types
                        // in the tab; a double click leaves that argument to its default.
                        openStripAt(index.row(), departmentsTab, false);
                    }
                });
    }
    // The link buttons have only just come into being, so the rights worked out earlier have not
    // reached them yet.
    configureButtons();
    return m_bxElement;
}

void ElementsWindow::hideElementBox() {
    if (m_bxElement) {
        m_bxElement->hide();
    }
}

ElementsWindow::~ElementsWindow() = default;

// Only remembers the element: the list may not be read yet. The next refreshView() selects it, so
// these arguments have to arrive before that call to take effect in it.
void ElementsWindow::setRouteArguments(const QVariantMap& arguments) {
    m_pendingElement = arguments.value(kElementsRouteElementUUIDKey).toString();
}

// The window is already open with its list read, so the element is selected at once. A request
// without an element leaves the selection alone.
void ElementsWindow::routeRepeated(const QVariantMap& arguments) {
    const QString element = arguments.value(kElementsRouteElementUUIDKey).toString();
    if (!element.isEmpty()) {
        selectElement(element);
    }
}

void ElementsWindow::changeEvent(QEvent* event) {
    // The event comes both when the window gains and when it loses activation; only the gain
    // matters. The stamp comparison behind the call spares reading the bookings again when nothing
    // was written meanwhile.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        m_model->bookingsMayHaveChanged();
    }
    QWidget::changeEvent(event);
}

// The list is read before the model is reset, and the model before the waiting element is looked
// up, as selectElement() needs the new rows and indexes that match them. The waiting element is
// forgotten even when it is not listed, so a later refresh does not jump to it.
void ElementsWindow::refreshView() {
    m_list.refreshView();
    m_model->reload();
    hideElementBox();
    configureButtons();
    if (!m_pendingElement.isEmpty()) {
        selectElement(m_pendingElement);
        m_pendingElement.clear();
    }
}

// An element standing under several departments has several rows, and the first is chosen: with
// rows group, X, group, X the answer is row 1, even if row 3 was current. An element that is not
// listed changes nothing.
void ElementsWindow::selectElement(const QString& elementUUID) {
    const int row = m_list.rowOfElement(elementUUID);
    if (row < 0) {
        return;
    }
    const QModelIndex index = m_model->index(row);
    // A new current row fills the details by itself; the current one is filled again here.
    const bool current = m_tvElements->currentIndex() == index;
    m_tvElements->setCurrentIndex(index);
    m_tvElements->scrollTo(index);
    if (current) {
        elementSelected(row);
    }
}

// Reached from the view's signal and directly from selectElement(). Row -1 (no current row) and
// group rows return early, which leaves the details of the element chosen before in place.
void ElementsWindow::elementSelected(int row) {
    if (row < 0 || row >= static_cast<int>(m_list.rows().size()) ||
        m_list.rows()[static_cast<size_t>(row)].isGroup()) {
        return;
    }
    // The element's tabs and every row's texts, read under one lock.
    const kestrin::ReadSnapshot reading(m_production.database());
    m_list.selectElement(m_list.rows()[static_cast<size_t>(row)].element);
    // The marks of changed strips last for one selection: the tabs have just been read afresh, so
    // each strip goes back to its full row with notes and localized date.
    m_changedStrips.clear();
    fillDetails();
}

// Redraws the whole right side from what the list holds, without asking the list to read again;
// callers refresh the list first if it may be stale. Rows are added in the order of the list's own
// vectors, one for one, since the open and delete handlers use a view's row number as an index
// into them.
void ElementsWindow::fillDetails() {
    const auto& element = m_list.editingElement();
    if (!element) {
        hideElementBox();
    } else {
        elementBox()->show();
    }
    configureButtons();
    if (!element) {
        return;
    }
    // While this is up, the handlers for ticks, for the title and description, and for the chosen
    // link return at once. It is raised after the early return above, which would otherwise leave
    // it up and deaden the fields.
    m_filling = true;
    m_tfTitle->setText(element->title());
    m_tfDescription->setText(element->description());
    const bool owner = m_list.ownerRule(*element);
    m_tfTitle->setReadOnly(!owner);
    m_tfDescription->setReadOnly(!owner);
    // The strips' dates and the element's notes in each section, as the list read them; a row
    // made of what a row shown was made of keeps its look.
    ElementStripRowColors colors(m_production);
    // Many strips share a day: each date text is made localized once.
    QHash<QString, QString> localizedDates;
    // With 40 rows spread over 3 dates the text is made 3 times and looked up 37 times. The answer
    // is a copy, so a later insertion that moves the table's entries cannot disturb it.
    const auto localizedDate = [&localizedDates](const QString& scheduled) {
        auto found = localizedDates.constFind(scheduled);
        if (found == localizedDates.cend()) {
            found = localizedDates.insert(scheduled, elementStripRowDate(scheduled, true));
        }
        return *found;
    };
    std::vector<ElementStripRowSource> byDepartment;
    byDepartment.reserve(m_list.departmentTab().size());
    for (const auto& row : m_list.departmentTab()) {
        // Three kinds of source come from this loop: a group row with the department's title and
        // no strip, a strip changed since the element was selected, which is flagged and carries
        // no notes, and an ordinary strip with the element's notes in that department.
        if (!row.stripDepartment) {
            byDepartment.push_back({nullptr, row.department->title(), true});
        } else if (const auto& strip = row.stripDepartment->strip;
                   strip && m_changedStrips.contains(strip->values.stripUUID)) {
            byDepartment.push_back({strip, QString(), false, true});
        } else {
            byDepartment.push_back({strip, row.stripDepartment->notes, false});
        }
    }
    m_departmentsTab->setRows(std::move(byDepartment), [&](const ElementStripRowSource& source) {
        if (source.group) {
            return ElementStripRowLook::groupRow(source.text);
        }
        // A strip department whose strip was not found still gets an empty row, which keeps the
        // later row numbers in step with departmentTab().
        if (!source.strip) {
            return ElementStripRowLook();
        }
        // A changed strip is drawn as in the strips tab, with no notes and the date not localized,
        // until the element is selected again.
        if (source.byStrip) {
            return elementStripRowLook(colors, source.strip->values, QString(),
                                       elementStripRowDate(source.strip->dateText, false), false);
        }
        return elementStripRowLook(colors, source.strip->values, source.text,
                                   localizedDate(source.strip->dateText), true);
    });
    std::vector<ElementStripRowSource> byStrip;
    byStrip.reserve(m_list.stripsTab().size());
    for (const auto& strip : m_list.stripsTab()) {
        byStrip.push_back({strip, QString(), false});
    }
    // The strips tab has neither group rows nor notes, so each row's strip is read without the
    // null check the departments tab needs.
    m_stripsTab->setRows(std::move(byStrip), [&colors](const ElementStripRowSource& source) {
        return elementStripRowLook(colors, source.strip->values, QString(),
                                   elementStripRowDate(source.strip->dateText, false), false);
    });
    m_charactersTab->clear();
    for (const auto& row : m_list.charactersTab()) {
        // A row without a character element department is the character's heading; the rows of its
        // departments follow it.
        if (!row.characterElementDepartment) {
            m_charactersTab->appendRow(groupItem(row.character->characterName()));
            continue;
        }
        const auto department = kestrin::getRecordForUUID<kestrin::Department>(
            m_production, row.characterElementDepartment->departmentUUID());
        // A department that cannot be read gives an empty title rather than no row:
        // openCharacterAt() indexes charactersTab() by row, and a skipped row would make each
        // later one open the wrong character.
        auto* link = new QStandardItem(department ? department->title() : QString());
        link->setData(true, CharacterDepartmentRowDelegate::LinkRole);
        link->setData(row.characterElementDepartment->notes(),
                      CharacterDepartmentRowDelegate::NotesRole);
        m_charactersTab->appendRow(link);
    }
    m_linkedTab->clear();
    for (const auto& link : m_list.linkedTab()) {
        const auto linked =
            kestrin::getRecordForUUID<kestrin::Element>(m_production, link->linkedElementUUID());
        // Same rule as for the characters: deleteLink() takes the row number, so a link whose
        // element cannot be read keeps its place under an empty title.
        m_linkedTab->appendRow(new QStandardItem(linked ? linked->title() : QString()));
    }
    m_defaultsTab->clear();
    const bool mayChange = m_list.mayChangeDefaultDepartments(*element);
    for (const auto& department : m_list.departments()) {
        // Each listed department gets an item, ticked or not, and without the right to change them
        // the ticks still show but cannot be switched. The UUID travels in the item, so the toggle
        // handler does not depend on the row.
        auto* item = new QStandardItem(department->title());
        item->setCheckable(true);
        item->setEnabled(mayChange);
        item->setData(department->departmentUUID(), Qt::UserRole);
        item->setCheckState(
            m_list.isDefaultDepartment(department->departmentUUID()) ? Qt::Checked : Qt::Unchecked);
        m_defaultsTab->appendRow(item);
    }
    m_filling = false;
}

// Sets the buttons for a state with no link chosen, which holds after each refill because the
// linked list has been rebuilt. linkedSelectionChanged() adjusts the two link buttons once a row
// is picked.
void ElementsWindow::configureButtons() {
    const auto& element = m_list.editingElement();
    m_cmdDeleteElement->setVisible(element && m_list.ownerRule(*element));
    if (!m_bxElement) {
        return;
    }
    m_cmdAddLinkedElement->setVisible(element && m_list.mayAddLink(*element));
    m_cmdDeleteLinkedElement->setVisible(false);
}

void ElementsWindow::linkedSelectionChanged() {
    // A chosen link row is the owner's to change: the add button follows the owner then too.
    if (m_filling) {
        return;
    }
    const auto& element = m_list.editingElement();
    const bool owner = element && m_list.ownerRule(*element);
    m_cmdAddLinkedElement->setVisible(owner);
    m_cmdDeleteLinkedElement->setVisible(owner && m_tvLinkedElements->currentIndex().isValid());
}

// Either right is enough: the button shows under mayAddLink() at first and under ownerRule() once
// a link row is chosen, so testing just one would make a visible button do nothing. The sheet
// reports back to this window, which dismisses it on cancel or on link. Null means no sheet was
// opened.
LinkElementsSheet* ElementsWindow::addLinkedElement() {
    const auto& element = m_list.editingElement();
    if (!element || !(m_list.mayAddLink(*element) || m_list.ownerRule(*element))) {
        return nullptr;
    }
    auto* sheet = new LinkElementsSheet(m_production, m_list);
    sheet->setDelegate(this);
    sheet->presentAsSheet(this);
    return sheet;
}

// The right and the chosen row are checked before asking, and the row is taken again when the
// answer comes. The tabs are refilled only if the link was really removed.
void ElementsWindow::deleteLinkedElement() {
    const auto& element = m_list.editingElement();
    if (!element || !m_list.ownerRule(*element) || !m_tvLinkedElements->currentIndex().isValid()) {
        return;
    }
    askAtRow(QStringLiteral("deleteLinkedElement"), Tr::tr("Delete Linked Element"),
             Tr::tr("Are you sure you want to remove this linked element?"), m_tvLinkedElements,
             m_tvLinkedElements->currentIndex().row(), [this] {
                 if (m_list.deleteLink(m_tvLinkedElements->currentIndex().row())) {
                     fillDetails();
                 }
             });
}

void ElementsWindow::linkElementsViewWantsToCancel(LinkElementsSheet* sheet) {
    sheet->dismiss();
}

// The sheet goes first, whatever was chosen. An empty choice ends there, and the tabs are refilled
// only when the links were written.
void ElementsWindow::linkElementsViewWantsToLinkSelectedElements(
    LinkElementsSheet* sheet, const kestrin::RecordList<kestrin::Element>& elements) {
    sheet->dismiss();
    if (!elements.empty() && m_list.linkElements(elements)) {
        fillDetails();
    }
}

// Makes an alert without showing it, so that showAlert() and askAtRow() can each place it their
// own way. Only the second button runs onYes; the first just closes the alert.
AlertViewController* ElementsWindow::newAlert(const QString& name, const QString& title,
                                              const QString& message, const QString& button1,
                                              const QString& button2, std::function<void()> onYes) {
    auto* alert = new AlertViewController(name, title, message, button1, button2, QString(), 1,
                                          button2.isEmpty() ? 0 : 1);
    // The guarded pointer matters because onYes captures this window: if the window is gone when
    // the user answers, the action is skipped instead of running on a destroyed object. The alert
    // is dismissed before the action, which may show an alert of its own, as the carried
    // department change does when it fails.
    alert->setAnswer([alert, window = QPointer<ElementsWindow>(this),
                      onYes = std::move(onYes)](AlertAnswer button) {
        alert->dismiss();
        if (button == AlertAnswer::Second && window && onYes) {
            onYes();
        }
    });
    m_shownAlert.replace(alert);
    return alert;
}

void ElementsWindow::showAlert(const QString& name, const QString& title, const QString& message,
                               const QString& button1, const QString& button2, QWidget* anchor,
                               std::function<void()> onYes) {
    newAlert(name, title, message, button1, button2, std::move(onYes))->showInPopover(anchor);
}

// Points the question at the row it concerns. With a viewport 300 wide and 200 high, a row 900
// wide and 20 high at y 40 is cut to 300 by 20, and the popover points into that part.
void ElementsWindow::askAtRow(const QString& name, const QString& title, const QString& message,
                              QAbstractItemView* view, int row, std::function<void()> onYes) {
    AlertViewController* alert = newAlert(name, title, message, QStringLiteral("No"),
                                          QStringLiteral("Yes"), std::move(onYes));
    // The part of the row the list shows (a long title's row reaches past its right edge).
    const QRect cell =
        view ? view->visualRect(view->model()->index(row, 0)).intersected(view->viewport()->rect())
             : QRect();
    // No part of the row is visible when it is scrolled away or when the row is -1, which gives an
    // empty rectangle. The question is then shown at the whole list, or at the window when there
    // is no list, so it is still asked.
    if (!cell.isValid()) {
        alert->showInPopover(view ? static_cast<QWidget*>(view) : this);
        return;
    }
    alert->showInPopoverRelativeToRect(stripThroughRowMiddle(cell), view->viewport());
}

// The new row has to be in the model before it can be selected, and selecting it is what shows the
// box, so the title takes the focus last, ready for typing. If no element was made, the selection
// stays as it was.
void ElementsWindow::addElement() {
    if (const auto element = m_list.addElement()) {
        m_model->reload();
        selectElement(element->elementUUID());
        tfTitle()->setFocus();
    }
}

void ElementsWindow::deleteElement() {
    if (!m_list.editingElement()) {
        return;
    }
    askAtRow(QStringLiteral("deleteElement"), Tr::tr("Delete Element"),
             Tr::tr("Are you sure you want to delete this element? It will be deleted from all "
                    "applicable strips and characters."),
             m_tvElements, m_tvElements->currentIndex().row(), [this] {
                 // Runs only after Yes. When the delete fails the list, the box and the buttons
                 // are left as they are; when it succeeds the rows are reloaded before the box
                 // closes and the delete button follows the selection the list now has.
                 if (m_list.deleteEditingElement()) {
                     m_model->reload();
                     hideElementBox();
                     configureButtons();
                 }
             });
}

// Called when the field is left or Enter is pressed, so often with the title untouched; the
// Unchanged answer needs no branch and does nothing.
void ElementsWindow::titleEditingEnded() {
    if (m_filling || !m_list.editingElement()) {
        return;
    }
    const auto result = m_list.changeTitle(m_tfTitle->text());
    if (result == ElementsList::TitleChange::Duplicate) {
        // The refused text is replaced by the title the element still has, and the focus returns
        // to the field so another one can be typed.
        m_tfTitle->setText(m_list.editingElement()->title());
        m_tfTitle->setFocus();
        showAlert(AlertViewController::kMessageOnly, Tr::tr("Change Element Title"),
                  Tr::tr("You already have an element with that title."), QStringLiteral("Ok"),
                  QString(), m_tfTitle);
    } else if (result == ElementsList::TitleChange::Changed) {
        // The reload drops the current row, so the element is found again by its UUID. Making it
        // current runs elementSelected(), which reads its tabs and refills the details.
        m_model->reload();
        m_tvElements->setCurrentIndex(
            m_model->index(m_list.rowOfElement(m_list.editingElement()->elementUUID())));
    } else if (result == ElementsList::TitleChange::Failed) {
        tellChangeNotSaved(m_shownAlert, Tr::tr("Change Element Title"), m_tfTitle,
                           m_list.editingElement()->title());
    }
}

void ElementsWindow::descriptionEditingEnded() {
    // The order of these tests counts: changeDescription() writes, so it is reached only outside a
    // refill, with an element selected and a field the user may edit. A failed write then hands
    // the element's own description to the notice for the field.
    if (!m_filling && m_list.editingElement() && !m_tfDescription->isReadOnly() &&
        !m_list.changeDescription(m_tfDescription->text())) {
        tellChangeNotSaved(m_shownAlert, Tr::tr("Element"), m_tfDescription,
                           m_list.editingElement()->description());
    }
}

void ElementsWindow::defaultDepartmentToggled(const QString& departmentUUID) {
    // Held as a copy, unlike the references elsewhere in the window: the toggle rebuilds the list,
    // and the element is needed afterwards to select it again.
    const auto element = m_list.editingElement();
    const QString question = m_list.toggleDefaultDepartment(departmentUUID);
    // Done even when the question is empty, so a tick that changed nothing is drawn again from
    // what the list holds.
    m_model->reload();
    if (element) {
        selectElement(element->elementUUID());
    }
    const QString title = question == QLatin1String("removeDepartment")
                              ? Tr::tr("Remove Department")
                              : Tr::tr("Add Department");
    // Runs later, when the user answers, so the question and title are captured by value. The tabs
    // are refilled before the result is looked at: each strip has its own transaction, so a change
    // that failed part way may already stand in some strips.
    const auto carry = [this, question, title] {
        const bool carried = m_list.carryDefaultDepartmentChange(question);
        fillDetails();
        if (!carried) {
            showAlert(AlertViewController::kMessageOnly, title, changeNotSavedMessage(tabs()),
                      QStringLiteral("Ok"), QString(), tabs());
        }
    };
    // Asked at the department's row of the default departments.
    const auto& departments = m_list.departments();
    // Matches the row in the tab because fillDetails() adds the items in the order of
    // departments(). If the department is not found it stays -1, and askAtRow() then asks at the
    // whole list.
    int departmentRow = -1;
    for (size_t row = 0; row < departments.size(); ++row) {
        if (departments[row]->departmentUUID() == departmentUUID) {
            departmentRow = static_cast<int>(row);
            break;
        }
    }
    // The question is put last, once the tab has been refilled, so the row it points at is a
    // current one. An empty name asks nothing.
    if (question == QLatin1String("removeDepartment")) {
        askAtRow(question, title,
                 Tr::tr("Would you like to remove the element from this department in all "
                        "existing strips?"),
                 m_tvDefaultDepartments, departmentRow, carry);
    } else if (question == QLatin1String("addDepartment")) {
        askAtRow(question, title,
                 Tr::tr("Would you like to add the element for this department in all existing "
                        "strips?"),
                 m_tvDefaultDepartments, departmentRow, carry);
    }
}

// Opens the strip of a row together with a list of the tab's strips in row order. With
// sameTypeOnly, clicking the first of three strips of types A, B, A passes two UUIDs; without it,
// all three. Group rows and rows out of range open nothing.
void ElementsWindow::openStripAt(int row, bool departmentsTab, bool sameTypeOnly) {
    if (!m_document || !m_list.editingElement()) {
        return;
    }
    const kestrin::ElementStripValues* strip = nullptr;
    QStringList list;
    if (departmentsTab) {
        const auto& rows = m_list.departmentTab();
        if (row < 0 || row >= static_cast<int>(rows.size()) || !rows[size_t(row)].stripDepartment) {
            return;
        }
        const auto& scheduled = rows[size_t(row)].stripDepartment->strip;
        strip = scheduled ? &scheduled->values : nullptr;
        for (const auto& entry : rows) {
            // Group rows and rows whose strip was not found are left out of the list. If the
            // clicked row itself has no strip, the list stays empty and no window opens.
            const auto& other = entry.stripDepartment ? entry.stripDepartment->strip : nullptr;
            if (other && strip && (!sameTypeOnly || other->values.stripType == strip->stripType)) {
                list.append(other->values.stripUUID);
            }
        }
    } else {
        const auto& strips = m_list.stripsTab();
        if (row < 0 || row >= static_cast<int>(strips.size())) {
            return;
        }
        strip = &strips[size_t(row)]->values;
        for (const auto& other : strips) {
            if (!sameTypeOnly || other->values.stripType == strip->stripType) {
                list.append(other->values.stripUUID);
            }
        }
    }
    if (strip) {
        m_document->openWindow(stripWindowRoute(
            strip->stripUUID, list, Tr::tr("Element: %1").arg(m_list.editingElement()->title())));
    }
}

// Works for heading rows and department rows alike, since both hold their character.
void ElementsWindow::openCharacterAt(int row) {
    const auto& rows = m_list.charactersTab();
    if (!m_document || !m_list.editingElement() || row < 0 ||
        row >= static_cast<int>(rows.size())) {
        return;
    }
    // Only headings are collected, so a character counts once however many departments it has:
    // rows A, two departments of A, B and one of B give two characters.
    QStringList characters;
    for (const auto& entry : rows) {
        if (!entry.characterElementDepartment) {
            characters.append(entry.character->characterUUID());
        }
    }
    // The character window of the character views, on its elements tab; a group row names its
    // own character.
    m_document->openWindow(
        characterElementsWindowRoute(rows[size_t(row)].character->characterUUID(), characters,
                                     Tr::tr("Element: %1").arg(m_list.editingElement()->title())));
}

}  // namespace tarvo
