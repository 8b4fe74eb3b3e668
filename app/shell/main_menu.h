// The application's main menu: one set of actions shared by the menu bar of every window, each
// item reachable by its outlet name ("menuFNew", "mnuFSPManually", ...) so that the application
// and the views can enable, tick or retitle it. The menus and their groups are the shell's; each
// folder declares its own items (MenuItemDeclaration) at registration, with the group they sit
// in, their command (see CommandRegistry) and who may use them.

#pragma once

#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <vector>

class QAction;
class QActionGroup;
class QMenuBar;

namespace tarvo {

// The groups of the menus, each in one menu; a separator stands between two groups of a menu
// unless the later one is a submenu. The bar lists them in this order.
enum class MenuGroup {
    FileOpen,
    FileClose,
    FileOptions,
    FilePublishFrequency,  // the "Publish Changes" submenu
    FileQuit,
    EditCutPaste,
    ProductionScript,
    ProductionSchedule,
    ProductionBreakdown,
    ProductionReports,
    ProductionWindowInFront,  // items of the scenes or strip window in front
    ProductionStripboard,     // items of the stripboard in front
    ListsProduction,
    ListsPreferences,
    ReportsLists,
    ReportsSchedule,
    MasterSettings,
    MasterLists,
    MasterSaved,
    TarvoSystemLogIn,
    TarvoSystemAccount,
    HelpUpdates,
    HelpAbout,
};

enum class MenuItemKind {
    Plain,
    Check,
    Radio,        // checkable, one of the group's radio items
    RecentFiles,  // the "Open Recent" submenu, filled when it opens
};

// Who may use an item that acts on the production; the production's document disables it
// otherwise.
enum class MenuEnabling {
    Always,                    // only the command's own rules
    WritesProduction,          // never while the production is open read-only
    FileOwner,                 // writes, and only for a file owner
    FileOwnerOrScheduleOwner,  // writes, and only for the file's first owner or a schedule
                               // owner of any unit
};

// One item of a menu, declared by the folder that answers its command.
struct MenuItemDeclaration {
    MenuGroup group;
    int order = 0;  // the place in the group, lowest first
    QString outlet;
    QString command;
    QString title;
    QKeySequence::StandardKey shortcut = QKeySequence::UnknownKey;
    MenuItemKind kind = MenuItemKind::Plain;
    MenuEnabling enabling = MenuEnabling::Always;
};

// Main thread only; owned by AppController for the whole run. The actions live here; menu bars
// made by buildMenuBar() only reference them, so an item's state is the same in every window.
// Items are declared before the first menu bar is built (at registration).
class MainMenu : public QObject {
    Q_OBJECT

public:
    // The menus of the bar, in their order. Items of Production, Lists and Reports act on the
    // production of the active window.
    enum class Menu { File, Edit, Production, Lists, Reports, Master, TarvoSystem, Help };

    explicit MainMenu(QObject* parent = nullptr);
    ~MainMenu() override;

    // Adds a declared item (or answers the item the outlet has already). The item triggers its
    // command.
    QAction* declare(const MenuItemDeclaration& declaration);
    void declareAll(std::initializer_list<MenuItemDeclaration> declarations);

    // The item of an outlet or command name, or null.
    QAction* item(const QString& name) const;
    // Every item with a command, in the order declared, for validation.
    QList<QAction*> items() const;
    // The command name of an item ("newDocument", "stripboardsMenuClicked", ...).
    static QString commandOf(const QAction* action);
    // Who may use an item; Always for an action that is no item.
    static MenuEnabling enablingOf(const QAction* action);
    // Whether the item sits in a menu of the production (Production, Lists, Reports).
    bool isProductionItem(const QAction* action) const;

    // Fills `menuBar` (of any window) with the menus; the menus are children of the bar.
    void buildMenuBar(QMenuBar* menuBar);
    // Puts the application's menu bar on a production's window, once: a main window's own bar;
    // for any other window a bar its layout keeps above what the window shows. A dialog (a sheet)
    // and a window without a layout get none. Answers the window's bar, or null.
    QMenuBar* attachMenuBar(QWidget* window);
    // The bar attachMenuBar() put on `window`, or null.
    static QMenuBar* menuBarOf(const QWidget* window);
    // The window whose menu bar holds the menu that is open, or whose item has just been chosen
    // (until the event loop turns); null while no menu is in use, as for a shortcut.
    QWidget* windowOfMenuInUse() const { return m_menuInUse ? m_windowOfMenuInUse : nullptr; }

    // The recent files listed in every "Open Recent" menu.
    void setRecentDocuments(const QStringList& paths);
    const QStringList& recentDocuments() const { return m_recentDocuments; }

Q_SIGNALS:
    // An item was chosen. `argument` is the file path of an "Open Recent" entry, else empty.
    void commandTriggered(const QString& command, const QString& argument);
    // A menu is about to open: the owner validates its items now.
    void aboutToShowMenu(QMenu* menu);

private:
    struct Entry {
        MenuGroup group;
        int order;
        MenuItemKind kind;
        QAction* action;
    };

    void fillRecentMenu(QMenu* menu, const QAction* openRecent);
    void menuShown(QMenu* menu, QWidget* window);
    void menuHidden(QMenu* menu);

    QHash<QString, QAction*> m_items;  // by outlet name, and by command name for the others
    QList<QAction*> m_ordered;
    std::vector<Entry> m_entries;             // in the order declared
    QHash<int, QActionGroup*> m_radioGroups;  // by MenuGroup
    QStringList m_recentDocuments;
    QPointer<QMenu> m_menuInUse;
    QPointer<QWidget> m_windowOfMenuInUse;
};

}  // namespace tarvo
