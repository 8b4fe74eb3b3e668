// The application's main menu: one set of actions shared by the menu bar of every window, each
// item reachable by its outlet name ("menuFNew", "mnuFSPManually", ...) so that the application
// and the views can enable, tick or retitle it. What an item does is decided by its command name.

#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QAction;
class QActionGroup;
#include <QMenu>
class QMenuBar;

namespace tarvo {

// Main thread only; owned by AppController for the whole run. The actions live here; menu bars
// made by buildMenuBar() only reference them, so an item's state is the same in every window.
class MainMenu : public QObject {
    Q_OBJECT

public:
    explicit MainMenu(QObject* parent = nullptr);
    ~MainMenu() override;

    // The item of an outlet or command name, or null.
    QAction* item(const QString& name) const;
    // Every item with a command, for validation.
    QList<QAction*> items() const;
    // The command name of an item ("newDocument", "stripboardsMenuClicked", ...).
    static QString commandOf(const QAction* action);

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
    QAction* addItem(const QString& outlet, const QString& command, const QString& title);
    QAction* addCheckItem(const QString& outlet, const QString& command, const QString& title);
    void addSeparator(QMenu* menu);
    QMenu* addMenu(QMenuBar* bar, const QString& title, const QStringList& outlets);
    void fillRecentMenu(QMenu* menu);

    QHash<QString, QAction*> m_items;  // by outlet name, and by command name for the others
    QList<QAction*> m_ordered;
    QActionGroup* m_publishFrequency = nullptr;
    QActionGroup* m_reportNames = nullptr;
    QStringList m_recentDocuments;
};

}  // namespace tarvo
