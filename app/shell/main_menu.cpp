// The menus of the application and their groups; the items are the ones the folders declare.
// Items are created once; every window's menu bar lists the same actions. An item is found by its
// outlet or its command.

#include "app/shell/main_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QDialog>
#include <QFileInfo>
#include <QKeySequence>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <algorithm>
#include <iterator>

namespace tarvo {

namespace {

// Each declared item becomes one QAction that carries its command and enabling rule as properties
// and is shared by the menu bars. declare() also notes the item's group and order, and
// buildMenuBar() later sorts these notes and lays them out by the two tables, so an item has to be
// declared before a bar is built to appear in it. Triggering an item emits commandTriggered() with
// its command, plus a path when it is a recent document. The menu in use and its window are
// remembered until shortly after the menu closes, so that the chosen command can still tell where
// it came from.
constexpr char kCommandProperty[] = "tarvoCommand";
constexpr char kEnablingProperty[] = "tarvoEnabling";

// The title is the untranslated text; tr() translates it when a bar is built. The context named in
// QT_TRANSLATE_NOOP has to match the class whose tr() is called, or no translation is found.
struct MenuTitle {
    MainMenu::Menu menu;
    const char* title;
};

// The menus in the bar's order.
constexpr MenuTitle kMenus[] = {
    {MainMenu::Menu::File, QT_TRANSLATE_NOOP("tarvo::MainMenu", "&File")},
    {MainMenu::Menu::Edit, QT_TRANSLATE_NOOP("tarvo::MainMenu", "&Edit")},
    {MainMenu::Menu::Production, QT_TRANSLATE_NOOP("tarvo::MainMenu", "&Production")},
    {MainMenu::Menu::Lists, QT_TRANSLATE_NOOP("tarvo::MainMenu", "&Lists")},
    {MainMenu::Menu::Reports, QT_TRANSLATE_NOOP("tarvo::MainMenu", "&Reports")},
    {MainMenu::Menu::Master, QT_TRANSLATE_NOOP("tarvo::MainMenu", "&Master")},
    {MainMenu::Menu::TarvoSystem, QT_TRANSLATE_NOOP("tarvo::MainMenu", "&Tarvo System")},
    {MainMenu::Menu::Help, QT_TRANSLATE_NOOP("tarvo::MainMenu", "&Help")},
};

// A row's position in the table must equal the value of its group, as placeOf() indexes by it. The
// row order also sets the order of groups inside a menu.
struct GroupPlace {
    MenuGroup group;
    MainMenu::Menu menu;
    const char* submenuTitle;  // null for a group of the menu itself
    // How the group's radio items exclude each other.
    QActionGroup::ExclusionPolicy radioPolicy = QActionGroup::ExclusionPolicy::Exclusive;
};

// The groups in their menus' order. The production's menus act on the production of the active
// window: Production (its windows, then the items of the window in front), Lists (its lists, then
// its preferences) and Reports (the lists, then the schedule's options and reports).
constexpr GroupPlace kGroups[] = {
    {MenuGroup::FileOpen, MainMenu::Menu::File, nullptr},
    {MenuGroup::FileClose, MainMenu::Menu::File, nullptr},
    {MenuGroup::FileOptions, MainMenu::Menu::File, nullptr},
    {MenuGroup::FilePublishFrequency, MainMenu::Menu::File,
     QT_TRANSLATE_NOOP("tarvo::MainMenu", "Publish Changes"),
     QActionGroup::ExclusionPolicy::ExclusiveOptional},
    {MenuGroup::FileQuit, MainMenu::Menu::File, nullptr},
    {MenuGroup::EditCutPaste, MainMenu::Menu::Edit, nullptr},
    {MenuGroup::ProductionScript, MainMenu::Menu::Production, nullptr},
    {MenuGroup::ProductionSchedule, MainMenu::Menu::Production, nullptr},
    {MenuGroup::ProductionBreakdown, MainMenu::Menu::Production, nullptr},
    {MenuGroup::ProductionReports, MainMenu::Menu::Production, nullptr},
    {MenuGroup::ProductionWindowInFront, MainMenu::Menu::Production, nullptr},
    {MenuGroup::ProductionStripboard, MainMenu::Menu::Production, nullptr},
    {MenuGroup::ListsProduction, MainMenu::Menu::Lists, nullptr},
    {MenuGroup::ListsPreferences, MainMenu::Menu::Lists, nullptr},
    {MenuGroup::ReportsLists, MainMenu::Menu::Reports, nullptr},
    {MenuGroup::ReportsSchedule, MainMenu::Menu::Reports, nullptr},
    {MenuGroup::MasterSettings, MainMenu::Menu::Master, nullptr},
    {MenuGroup::MasterLists, MainMenu::Menu::Master, nullptr},
    {MenuGroup::MasterSaved, MainMenu::Menu::Master, nullptr},
    {MenuGroup::TarvoSystemLogIn, MainMenu::Menu::TarvoSystem, nullptr},
    {MenuGroup::TarvoSystemAccount, MainMenu::Menu::TarvoSystem, nullptr},
    {MenuGroup::HelpUpdates, MainMenu::Menu::Help, nullptr},
    {MenuGroup::HelpAbout, MainMenu::Menu::Help, nullptr},
};

// Checked while compiling: if a group is put into the middle of MenuGroup without its row at the
// same place here, the build stops instead of items landing in the wrong menu. The loop looks at
// existing rows only, so a group added at the end needs its row too.
constexpr bool groupsInOrder() {
    for (std::size_t i = 0; i < std::size(kGroups); ++i) {
        if (static_cast<std::size_t>(kGroups[i].group) != i) {
            return false;
        }
    }
    return true;
}
static_assert(groupsInOrder(), "the groups are listed in the order of MenuGroup");

const GroupPlace& placeOf(MenuGroup group) {
    return kGroups[static_cast<std::size_t>(group)];
}

}  // namespace

MainMenu::MainMenu(QObject* parent) : QObject(parent) {}

MainMenu::~MainMenu() = default;

// Declaring an outlet again returns the action already made and ignores the other values of the
// new declaration. The actions belong to this object and not to a menu bar, so they outlive the
// windows that show them.
QAction* MainMenu::declare(const MenuItemDeclaration& declaration) {
    if (QAction* existing = m_items.value(declaration.outlet, nullptr)) {
        return existing;
    }
    auto* action = new QAction(declaration.title, this);
    action->setObjectName(declaration.outlet);
    action->setProperty(kCommandProperty, declaration.command);
    action->setProperty(kEnablingProperty, static_cast<int>(declaration.enabling));
    // Without this, Qt on macOS guesses a role from the item's text and may move entries such as
    // About or Preferences into the application menu.
    action->setMenuRole(QAction::NoRole);
    if (declaration.shortcut != QKeySequence::UnknownKey) {
        action->setShortcut(declaration.shortcut);
    }
    if (declaration.kind == MenuItemKind::Check || declaration.kind == MenuItemKind::Radio) {
        action->setCheckable(true);
    }
    if (declaration.kind == MenuItemKind::Radio) {
        // Taken by reference, so that the group made for the first radio item is written back into
        // the map and the next items of that menu group join it.
        QActionGroup*& radios = m_radioGroups[static_cast<int>(declaration.group)];
        if (!radios) {
            radios = new QActionGroup(this);
            // Exclusive keeps one item checked once one has been chosen, while ExclusiveOptional,
            // used for Publish Changes, lets the checked item be unchecked so that none is.
            radios->setExclusionPolicy(placeOf(declaration.group).radioPolicy);
        }
        radios->addAction(action);
    }
    // Copied because the declaration is only borrowed for this call, while the connection lives as
    // long as the action.
    const QString command = declaration.command;
    connect(action, &QAction::triggered, this,
            [this, command] { Q_EMIT commandTriggered(command, QString()); });
    m_items.insert(declaration.outlet, action);
    // The action is found by either name. When several items share a command, the command leads to
    // the one declared last, while each outlet still leads to its own.
    m_items.insert(command, action);
    m_ordered.append(action);
    m_entries.push_back(Entry{declaration.group, declaration.order, declaration.kind, action});
    return action;
}

void MainMenu::declareAll(std::initializer_list<MenuItemDeclaration> declarations) {
    for (const MenuItemDeclaration& declaration : declarations) {
        declare(declaration);
    }
}

QAction* MainMenu::item(const QString& name) const {
    return m_items.value(name, nullptr);
}

// In the order of declaration, which need not be the order in the menus.
QList<QAction*> MainMenu::items() const {
    return m_ordered;
}

QString MainMenu::commandOf(const QAction* action) {
    return action ? action->property(kCommandProperty).toString() : QString();
}

// The rule is stored as an int and cast back here. A null action counts as Always, but an action
// without the property reads as the enumerator of value 0.
MenuEnabling MainMenu::enablingOf(const QAction* action) {
    return action ? static_cast<MenuEnabling>(action->property(kEnablingProperty).toInt())
                  : MenuEnabling::Always;
}

// Decided by the menu that the item's group stands in, not by its command; an action that was not
// declared here gives false.
bool MainMenu::isProductionItem(const QAction* action) const {
    for (const Entry& entry : m_entries) {
        if (entry.action == action) {
            const Menu menu = placeOf(entry.group).menu;
            return menu == Menu::Production || menu == Menu::Lists || menu == Menu::Reports;
        }
    }
    return false;
}

void MainMenu::buildMenuBar(QMenuBar* menuBar) {
    const QPointer<QMenuBar> bar(menuBar);
    // The items by group, each group in its declared order.
    std::vector<Entry> sorted = m_entries;
    // Works on a copy, and a stable sort keeps items of equal order as declared: orders 20, 10, 10
    // in one group put the two tens first, in their declared order, then the 20.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Entry& a, const Entry& b) {
        return a.group != b.group ? a.group < b.group : a.order < b.order;
    });
    for (const MenuTitle& entry : kMenus) {
        QMenu* menu = nullptr;
        for (const GroupPlace& place : kGroups) {
            if (place.menu != entry.menu) {
                continue;
            }
            QList<const Entry*> items;
            for (const Entry& item : sorted) {
                if (item.group == place.group) {
                    items.append(&item);
                }
            }
            if (items.isEmpty()) {
                continue;
            }
            // The menu is made at its first group that has items, so a menu without items does not
            // reach the bar. Later groups get a separator before them, except one with a submenu
            // title: Publish Changes follows the items above it directly.
            if (!menu) {
                menu = bar->addMenu(tr(entry.title));
            } else if (!place.submenuTitle) {
                menu->addSeparator();
            }
            QMenu* target = place.submenuTitle ? menu->addMenu(tr(place.submenuTitle)) : menu;
            for (const Entry* item : items) {
                if (item->kind == MenuItemKind::RecentFiles) {
                    QMenu* recent = target->addMenu(item->action->text());
                    recent->setObjectName(item->action->objectName() + QStringLiteral("Menu"));
                    // Filled at each opening, so it shows the current list and state. The action
                    // is captured by itself because the entry it comes from belongs to the local
                    // sorted list, which ends with this function.
                    connect(
                        recent, &QMenu::aboutToShow, this,
                        [this, recent, action = item->action] { fillRecentMenu(recent, action); });
                } else {
                    target->addAction(item->action);
                }
            }
        }
        if (menu) {
            // The window is looked up when the menu opens, not when the bar is built. It is
            // recorded before the signal goes out, so receivers of aboutToShowMenu() can already
            // ask for it.
            connect(menu, &QMenu::aboutToShow, this, [this, menu, bar] {
                menuShown(menu, bar ? bar->window() : nullptr);
                Q_EMIT aboutToShowMenu(menu);
            });
            connect(menu, &QMenu::aboutToHide, this, [this, menu] { menuHidden(menu); });
        }
    }
}

// Dialogs get no bar, and a plain widget must have its layout set before this call, as the bar is
// attached to the layout. Only an empty bar is filled, so calling this again does not double the
// menus.
QMenuBar* MainMenu::attachMenuBar(QWidget* window) {
    if (!window || qobject_cast<QDialog*>(window)) {
        return nullptr;
    }
    QMenuBar* bar = menuBarOf(window);
    if (!bar) {
        if (auto* main = qobject_cast<QMainWindow*>(window)) {
            bar = main->menuBar();
        } else if (QLayout* layout = window->layout()) {
            bar = new QMenuBar(window);
            layout->setMenuBar(bar);
        } else {
            return nullptr;
        }
    }
    if (bar->actions().isEmpty()) {
        buildMenuBar(bar);
    }
    return bar;
}

QMenuBar* MainMenu::menuBarOf(const QWidget* window) {
    if (const auto* main = qobject_cast<const QMainWindow*>(window)) {
        // Asks for menuWidget() because QMainWindow::menuBar() would create an empty bar when
        // there is none, and a mere lookup must not change the window.
        return qobject_cast<QMenuBar*>(main->menuWidget());
    }
    const QLayout* layout = window ? window->layout() : nullptr;
    return layout ? qobject_cast<QMenuBar*>(layout->menuBar()) : nullptr;
}

void MainMenu::menuShown(QMenu* menu, QWidget* window) {
    m_menuInUse = menu;
    m_windowOfMenuInUse = window;
}

void MainMenu::menuHidden(QMenu* menu) {
    // A chosen item runs after its menu has closed: the window stays known until the event loop
    // turns, unless another menu has opened meanwhile.
    const QPointer<QMenu> hidden(menu);
    QTimer::singleShot(0, this, [this, hidden] {
        // Another menu opened meanwhile no longer equals the hidden one, and the same menu opened
        // again is visible; in both cases the newer record is kept.
        if (m_menuInUse == hidden && (!hidden || !hidden->isVisible())) {
            m_menuInUse = nullptr;
            m_windowOfMenuInUse = nullptr;
        }
    });
}

// Only stores the paths; the recent menus pick them up the next time they open.
void MainMenu::setRecentDocuments(const QStringList& paths) {
    m_recentDocuments = paths;
}

// Clearing first keeps entries from piling up over repeated openings. The declared action is not
// shown itself, as its submenu stands in its place, so its enabled state is copied to each entry.
void MainMenu::fillRecentMenu(QMenu* menu, const QAction* openRecent) {
    menu->clear();
    const bool enabled = openRecent->isEnabled();
    for (const QString& path : m_recentDocuments) {
        QAction* entry = menu->addAction(QFileInfo(path).completeBaseName());
        entry->setToolTip(path);
        entry->setEnabled(enabled);
        connect(entry, &QAction::triggered, this, [this, path, command = commandOf(openRecent)] {
            Q_EMIT commandTriggered(command, path);
        });
    }
    // An empty list still shows one line, disabled so that it cannot be chosen and send a command
    // without a path.
    if (m_recentDocuments.isEmpty()) {
        menu->addAction(tr("No Recent Productions"))->setEnabled(false);
    }
}

}  // namespace tarvo
