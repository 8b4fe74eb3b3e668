// Commands by name.

#include "app/shell/command_registry.h"

#include "app/shell/document.h"

namespace tarvo {

void CommandRegistry::add(const QString& name, Command command) {
    m_commands.insert(name, std::move(command));
}

void CommandRegistry::addApplicationCommand(const QString& name,
                                            std::function<void(const QString&)> run,
                                            std::function<bool(QAction*)> validate) {
    Command command;
    command.scope = Command::Scope::Application;
    command.run = std::move(run);
    command.validate = std::move(validate);
    add(name, std::move(command));
}

void CommandRegistry::addProductionCommand(const QString& name, std::function<void(Document&)> run,
                                           bool writesProduction) {
    Command command;
    command.scope = Command::Scope::Production;
    command.runOnDocument = std::move(run);
    command.writesProduction = writesProduction;
    add(name, std::move(command));
}

void CommandRegistry::addWindowCommand(const QString& name, const WindowRoute& route,
                                       bool writesProduction) {
    add(name, windowCommand(route, writesProduction));
}

Command CommandRegistry::windowCommand(const WindowRoute& route, bool writesProduction) {
    Command command;
    command.scope = Command::Scope::Production;
    command.runOnDocument = [route](Document& document) { document.openWindow(route); };
    command.writesProduction = writesProduction;
    command.opens = route;
    return command;
}

const Command* CommandRegistry::find(const QString& name) const {
    const auto found = m_commands.constFind(name);
    return found == m_commands.constEnd() ? nullptr : &found.value();
}

}  // namespace tarvo
