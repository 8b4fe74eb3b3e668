// What each command of the menus and the start window does, by its command name
// ("newDocument", "stripboardsMenuClicked", ...). Each subsystem registers its own commands in its
// registration function; the menu item that names a command nobody registered says that the
// command is not part of this version yet.

#pragma once

#include "app/shell/window_route.h"

#include <QHash>
#include <QString>
#include <functional>
#include <optional>

class QAction;

namespace tarvo {

class Document;

// One command. An application command runs with the item's argument (the path of an "Open
// Recent" entry, else empty); a production command runs on the production of the active window.
struct Command {
    enum class Scope { Application, Production };

    Scope scope = Scope::Application;
    std::function<void(const QString& argument)> run;
    std::function<void(Document& document)> runOnDocument;
    // Optional: whether the item is enabled now; it may also retitle or tick the item. Without
    // it an application command is enabled, a production command while a production is open.
    std::function<bool(QAction* item)> validate;
    // The command writes into the production: disabled, and refused with a message, while the
    // production is open read-only.
    bool writesProduction = false;
    // The window a window command opens or brings forward; a window nobody registered is answered
    // as not part of this version yet.
    std::optional<WindowRoute> opens;
};

// Main thread only; owned by the application's services, one per run.
class CommandRegistry {
public:
    // Registers (or replaces) a command.
    void add(const QString& name, Command command);
    void addApplicationCommand(const QString& name, std::function<void(const QString&)> run,
                               std::function<bool(QAction*)> validate = {});
    void addProductionCommand(const QString& name, std::function<void(Document&)> run,
                              bool writesProduction = false);
    // A production command that opens (or brings forward) the window of `route`.
    void addWindowCommand(const QString& name, const WindowRoute& route,
                          bool writesProduction = false);
    // The command addWindowCommand() adds, for a registration that adds its own enabling rule.
    static Command windowCommand(const WindowRoute& route, bool writesProduction = false);

    // The command of a name, or null.
    const Command* find(const QString& name) const;
    bool contains(const QString& name) const { return m_commands.contains(name); }

private:
    QHash<QString, Command> m_commands;
};

}  // namespace tarvo
