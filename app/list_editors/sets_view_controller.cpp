// The sets list, and its window's route from the document's menu.

#include "app/list_editors/sets_view_controller.h"

#include "app/list_editors/editor_window.h"
#include "app/list_editors/list_editor_windows.h"
#include "app/list_editors/pick_list_model.h"
#include "app/list_editors/title_row_delegate.h"
#include "app/locations/set_window_route.h"
#include "app/notes_views/row_buttons.h"
#include "app/shell/command_registry.h"
#include "app/shell/document.h"
#include "app/shell/routed_window.h"
#include "app/shell/subsystems.h"
#include "app/shell/window_registry.h"

#include <QLineEdit>
#include <QListView>
#include <QVBoxLayout>

namespace tarvo {

// Shows the sets list in a window and opens a set from it. SetsModel holds no rows of its own and
// reads them from the SetsList that the view controller owns, so a change to that list has to be
// followed by reload() or the view keeps stale rows. Search edits, double-clicks and row buttons
// end in refreshView() or openSet(), and the window class at the end passes the shell's refresh
// and clean-up calls on to the view controller.
int SetsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_list->count();
}

// Answers two roles, the title and the detail text; any other role gets an empty QVariant, which
// leaves the view to its defaults.
QVariant SetsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    if (role == Qt::DisplayRole) {
        return m_list->titleAt(index.row());
    }
    if (role == PickListModel::DetailRole) {
        // The number of scenes at the set, alone.
        return QString::number(m_list->scenesAt(index.row()));
    }
    return {};
}

// The model keeps a pointer to m_list, so the list is built first. Nothing is read from the
// production here: the table stays empty until the first refreshView().
SetsViewController::SetsViewController(kestrin::Production& production, Document* document,
                                       QWidget* parent)
    : QWidget(parent), m_document(document), m_list(production), m_model(m_list) {
    setObjectName(QStringLiteral("setsViewController"));
    m_tfSearch = new QLineEdit(this);
    m_tfSearch->setPlaceholderText(tr("Search"));
    m_table = new QListView(this);
    m_table->setModel(&m_model);
    m_table->setItemDelegate(new TitleRowDelegate(m_table, tr("Open")));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tfSearch);
    layout->addWidget(m_table, 1);
    connect(m_tfSearch, &QLineEdit::editingFinished, this, &SetsViewController::searchEdited);
    connect(m_table, &QListView::doubleClicked, this,
            [this](const QModelIndex& index) { openSet(index.row()); });
    auto* clicks = new RowButtonClicks(m_table, &TitleRowDelegate::buttonAt);
    connect(clicks, &RowButtonClicks::clicked, this,
            [this](const QModelIndex& index, const QString&) { openSet(index.row()); });
}

// Uses the text in the field as it stands, even when its editing has not finished. The list is
// read before the model resets, so the view asks for the new rows.
void SetsViewController::refreshView() {
    m_list.refresh(m_tfSearch->text());
    m_model.reload();
}

void SetsViewController::cleanHouse() {
    m_list.cleanHouse();
    m_model.reload();
}

// A line edit can report the end of editing twice for one text, on Return and again when focus
// leaves. Typing "Ba" and pressing Return refreshes; leaving the field afterwards finds the same
// text and reads nothing. Before the first search the optional is empty and so differs from every
// text, an empty one included.
void SetsViewController::searchEdited() {
    const QString typed = m_tfSearch->text();
    const bool changed = m_lastSearchCriteria != typed;
    m_lastSearchCriteria = typed;
    if (changed) {
        refreshView();
    }
}

WindowRoute SetsViewController::setWindowRoute(int row) const {
    // The tarvo:: prefix is needed: inside the class the plain name finds this one-argument method
    // instead of the free function.
    return tarvo::setWindowRoute(m_list.keyAt(row), m_list.shownKeys(),
                                 QStringLiteral("Sets List"));
}

// Does nothing without a document or for a row outside the list, so no route with an empty key is
// opened for a missing row.
void SetsViewController::openSet(int row) {
    if (m_document && row >= 0 && row < m_list.count()) {
        m_document->openWindow(setWindowRoute(row));
    }
}

namespace {

// The sets list's window in the document.
class SetsWindowController : public EditorWindow, public RoutedWindow {
public:
    // The content widget is a child of the window, so Qt deletes it together with the window.
    SetsWindowController(kestrin::Production& production, Document* document)
        : m_content(new SetsViewController(production, document, this)) {
        setObjectName(QStringLiteral("setsWindowController"));
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_content);
        resize(380, 520);
    }
    // The list looks the same however it was opened, so the route's arguments are ignored.
    void setRouteArguments(const QVariantMap& arguments) override { Q_UNUSED(arguments); }
    void refreshView() override { m_content->refreshView(); }

protected:
    void cleanHouse() override { m_content->cleanHouse(); }

private:
    SetsViewController* m_content;
};

void registerSets(ShellRegistrar& shell) {
    shell.windows.registerFactory(kSetsWindow, [](Document* document) -> QWidget* {
        // The window needs a production by reference, so without a document or an open production
        // the factory gives back null instead of a window.
        kestrin::Production* production = document ? document->currentProduction() : nullptr;
        if (!production) {
            return nullptr;
        }
        return new SetsWindowController(*production, document);
    });
    shell.commands.addWindowCommand(QStringLiteral("sceneLocationsMenuClicked"),
                                    singleWindowRoute(kSetsWindow, QStringLiteral("%1 - Sets")));
}

}  // namespace

}  // namespace tarvo

TARVO_SUBSYSTEM(35, "sets", tarvo::registerSets)
