// The window of the on-site items list editor: the production's list in a window of its document,
// or the master list in an application-modal window. Closing gives the listed items back.

#pragma once

#include "app/list_editors/on_site_items_view_controller.h"
#include "app/shell/routed_window.h"

#include <QEventLoop>
#include <QPointer>
#include <QWidget>

namespace tarvo {

// Main thread only.
class OnSiteItemsWindowController : public QWidget, public RoutedWindow {
    Q_OBJECT

public:
    OnSiteItemsWindowController(kestrin::Production* production, kestrin::MasterData* masterData,
                                const QString& tarvoSystemUserUUID, bool managingMasterOnSiteItems,
                                QWidget* parent = nullptr);

    // "<base file name> - On Site Items".
    static QString windowTitleForDocumentDisplayName(const QString& baseFileName);

    // Shows the window application-modally and returns once it has closed (the master list).
    void runModal();

    void setRouteArguments(const QVariantMap& arguments) override { Q_UNUSED(arguments); }
    void refreshView() override { m_content->refreshView(); }

    OnSiteItemsViewController* contentViewController() const { return m_content; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    OnSiteItemsViewController* m_content = nullptr;
    QPointer<QEventLoop> m_modalLoop;
};

}  // namespace tarvo
