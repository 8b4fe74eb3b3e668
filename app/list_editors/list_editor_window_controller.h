// The window of a list editor: the production's list in a window of its document, or the master
// list in an application-modal window. Closing gives the listed entries back.

#pragma once

#include "app/list_editors/editor_window.h"
#include "app/list_editors/list_editor_view_controller.h"
#include "app/shell/routed_window.h"

namespace tarvo {

struct ShellRegistrar;

// Main thread only.
class ListEditorWindowController : public EditorWindow, public RoutedWindow {
    Q_OBJECT

public:
    ListEditorWindowController(const ListEditorKind& kind, kestrin::Production* production,
                               kestrin::MasterData* masterData, const QString& tarvoSystemUserUUID,
                               bool managingMaster, QWidget* parent = nullptr);

    // "<base file name> - <the list's suffix>".
    static QString windowTitleForDocumentDisplayName(const ListEditorTexts& texts,
                                                     const QString& baseFileName);

    void setRouteArguments(const QVariantMap& arguments) override { Q_UNUSED(arguments); }
    void refreshView() override { m_content->refreshView(); }

    ListEditorViewController* contentViewController() const { return m_content; }

protected:
    bool contentShouldClose() override { return m_content->windowShouldClose(); }
    void cleanHouse() override { m_content->cleanHouse(); }

private:
    ListEditorViewController* m_content = nullptr;
};

// Where a list's windows open from: the window's storyboard and identifier, the document's
// command of the production list and the application's command of the master list (none for a
// list without that opener).
struct ListEditorRoute {
    const char* storyboard;
    const char* identifier;
    const char* productionCommand;
    const char* masterCommand;
};

// Registers the list's production window, its route and its command, and the master command,
// which opens a new application-modal master window each time.
void registerListEditor(ShellRegistrar& shell, ListEditorKind (*kind)(),
                        const ListEditorRoute& route);

}  // namespace tarvo
