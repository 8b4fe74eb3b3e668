/*
 * Hosts a LocationsView in a window and decides how a location's editor opens. The production
 * found at construction fixes the list's mode for the window's life. From then on the view calls
 * back through its opener into openLocationEditor, which either hands the record to the document's
 * route and returns null, or builds a modal editor and returns it for the view to wait on. On
 * closing, the view gives back its records before Qt deletes the window.
 */
#include "app/locations/locations_window.h"

#include "app/common/location_window_route.h"
#include "app/locations/location_window.h"
#include "app/shell/application_services.h"
#include "app/shell/document.h"
#include "app/shell/main_menu.h"
#include "app/shell/window_frames.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QVBoxLayout>

namespace tarvo {

LocationsWindow::LocationsWindow(ApplicationServices& services, Document* document, QWidget* parent)
    : QWidget(parent), m_services(services), m_document(document) {
    setObjectName(QStringLiteral("locationsWindowController"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The mode follows the production, not the document: a document without a current production
    // also gets the saved list and, below, the modal window.
    kestrin::Production* production = document ? document->currentProduction() : nullptr;
    m_content = new LocationsView(
        production, services.masterData(),
        production ? LocationsView::Mode::Production : LocationsView::Mode::Saved, this);
    m_content->setTarvoSystemUserUUID(services.currentUserTarvoSystemUserUUID());
    // m_document is read at each call, and as a QPointer it reads null once the document is gone.
    // The view is a child of this window, so the captured `this` outlives it.
    m_content->setEditorOpener([this](const kestrin::RecordPtr& record, bool adding) {
        return openLocationEditor(m_services, m_document, record, adding);
    });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_content);
    setPalette(QPalette(Qt::white));
    setAutoFillBackground(true);
    resize(520, 560);
    if (!production) {
        setWindowTitle(tr("Saved Locations"));
        setWindowModality(Qt::ApplicationModal);
    }
}

QWidget* openLocationEditor(ApplicationServices& services, Document* document,
                            const kestrin::RecordPtr& record, bool adding) {
    auto location = std::dynamic_pointer_cast<kestrin::Location>(record);
    // A record being added skips the route even when there is a document, because the view needs
    // the returned window to know when the editing ends.
    if (record && !adding && document) {
        // One window of the production per location, production or saved.
        document->openWindow(location ? locationWindowRoute(location->key())
                                      : savedLocationWindowRoute(record->key()));
        return nullptr;
    }
    // A null `location` here means a saved location, whose editor gets no document, even when one
    // was passed in.
    auto* editor = new LocationWindow(services, location ? document : nullptr);
    if (location) {
        editor->setLocation(location);
        if (document) {
            document->addWindowController(editor, QStringLiteral("LocationWindowController"));
        }
    } else {
        editor->setMasterLocation(std::dynamic_pointer_cast<kestrin::MasterLocation>(record));
    }
    editor->setAddingAsNewLocation(adding);
    // A new location, and every saved one, keeps the user in its window until it closes: with the
    // menu bar, whole on the screen.
    editor->setWindowModality(Qt::ApplicationModal);
    const QMenuBar* bar = services.mainMenu().attachMenuBar(editor);
    centreWindowOnScreen(*editor, bar ? bar->sizeHint().width() : 0);
    editor->show();
    refitShownWindow(*editor);
    return editor;
}

void LocationsWindow::closeEvent(QCloseEvent* event) {
    m_content->cleanHouse();
    QWidget::closeEvent(event);
}

}  // namespace tarvo
