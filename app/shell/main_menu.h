// The application's main menu: one set of actions shared by the menu bar of every window, each
// item reachable by its outlet name ("menuFNew", "mnuFSPManually", ...) so that the application
// and the views can enable, tick or retitle it. What an item does is decided by its command name
// (see CommandRegistry); a window subsystem may add items of its own to a menu.

#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QAction;
class QActionGroup;
class QMenu;
class QMenuBar;

namespace tarvo {

// Main thread only; owned by AppController for the whole run. The actions live here; menu bars
// made by buildMenuBar() only reference them, so an item's state is the same in every window.
// Items are added before the first menu bar is built (at registration).
class MainMenu : public QObject {
    Q_OBJECT

public:
    // The menus of the bar, in their order. Items of Production, Lists and Reports act on the
    // production of the active window.
    enum class Menu { File, Production, Lists, Reports, Master, TarvoSystem, Help };

    explicit MainMenu(QObject* parent = nullptr);
    ~MainMenu() override;

    // Appends an item to `menu` (or answers the item the outlet has already). The item triggers
    // `command`.
    QAction* addItem(Menu menu, const QString& outlet, const QString& command,
                     const QString& title);
    QAction* addCheckItem(Menu menu, const QString& outlet, const QString& command,
                          const QString& title);
    void addSeparator(Menu menu);

    // The item of an outlet or command name, or null.
    QAction* item(const QString& name) const;
    // Every item with a command, for validation.
    QList<QAction*> items() const;
    // The command name of an item ("newDocument", "stripboardsMenuClicked", ...).
    static QString commandOf(const QAction* action);
    // Whether the item sits in a menu of the production (Production, Lists, Reports).
    bool isProductionItem(const QAction* action) const;

    // Fills `menuBar` (of any window) with the menus; the menus are children of the bar.
    void buildMenuBar(QMenuBar* menuBar);

    // The recent files listed in every "Open Recent" menu.
    void setRecentDocuments(const QStringList& paths);
    const QStringList& recentDocuments() const { return m_recentDocuments; }

Q_SIGNALS:
    // An item was chosen. `argument` is the file path of an "Open Recent" entry, else empty.
    void commandTriggered(const QString& command, const QString& argument);
    // A menu is about to open: the owner validates its items now.
    void aboutToShowMenu(QMenu* menu);

private:
    QAction* makeItem(const QString& outlet, const QString& command, const QString& title);
    void addEntry(Menu menu, const QString& entry);
    void fillRecentMenu(QMenu* menu);

    QHash<QString, QAction*> m_items;  // by outlet name, and by command name for the others
    QList<QAction*> m_ordered;
    QHash<const QAction*, Menu> m_menuOfItem;
    QHash<int, QStringList> m_entries;  // by Menu: outlet names and separators, in order
    QActionGroup* m_publishFrequency = nullptr;
    QActionGroup* m_reportNames = nullptr;
    QStringList m_recentDocuments;
};

}  // namespace tarvo
