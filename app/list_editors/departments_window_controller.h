// The departments editor's window: the production's departments in a window of its document, or
// the master departments in an application-modal window. Closing gives both lists back.

#pragma once

#include "app/list_editors/departments_view_controller.h"
#include "app/list_editors/editor_window.h"
#include "app/shell/routed_window.h"

namespace tarvo {

struct ShellRegistrar;

// Main thread only.
class DepartmentsWindowController : public EditorWindow, public RoutedWindow {
    Q_OBJECT

public:
    DepartmentsWindowController(kestrin::Production* production, kestrin::MasterData* masterData,
                                const QString& tarvoSystemUserUUID, bool managingMaster,
                                QWidget* parent = nullptr);

    void setRouteArguments(const QVariantMap& arguments) override { Q_UNUSED(arguments); }
    void refreshView() override { m_content->refreshView(); }

    DepartmentsViewController* contentViewController() const { return m_content; }

protected:
    void cleanHouse() override { m_content->cleanHouse(); }

private:
    DepartmentsViewController* m_content = nullptr;
};

// The production window with its Lists command and the master window's Master command.
void registerDepartmentsEditor(ShellRegistrar& shell);

}  // namespace tarvo
