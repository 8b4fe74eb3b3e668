// The windows of the locations list: the production's locations window of a document (one per
// document, not modal) and the saved locations window of the Master menu (application-modal,
// of no document). Each opens a location's editor from a row, and a new location's editor as an
// application-modal window.

#pragma once

#include "app/locations/locations_view.h"
#include "app/shell/routed_window.h"

#include <QPointer>
#include <QWidget>

namespace tarvo {

class ApplicationServices;
class Document;
class LocationWindow;

// The editor of a location: a production location through its route (one window per location), a
// saved or new one as an application-modal window of its own. The editor, or null when the route
// opened it.
QWidget* openLocationEditor(ApplicationServices& services, Document* document,
                            const kestrin::RecordPtr& record, bool adding);

// Main thread only; the document and the services outlive the window.
class LocationsWindow : public QWidget, public RoutedWindow {
    Q_OBJECT

public:
    // A document's production locations, or, with no document, the user's saved locations.
    LocationsWindow(ApplicationServices& services, Document* document, QWidget* parent = nullptr);

    void setRouteArguments(const QVariantMap& arguments) override { Q_UNUSED(arguments); }
    void refreshView() override { m_content->refreshView(); }
    LocationsView* content() const { return m_content; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    ApplicationServices& m_services;
    QPointer<Document> m_document;
    LocationsView* m_content = nullptr;
};

}  // namespace tarvo
