// The window the application shows while no production is open: who is logged in, the commands
// to start or open a production, and the recent productions. It carries the menu bar, since
// this platform has no menu bar without a window.

#pragma once

#include <QMainWindow>
#include <QStringList>

class QLabel;
class QListWidget;
class QPushButton;

namespace tarvo {

class MainMenu;

// Main thread only; owned by AppController. Passive: it emits the command of a button or of a
// recent entry; AppController carries it out.
class StartWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit StartWindow(MainMenu& menu, QWidget* parent = nullptr);
    ~StartWindow() override;

    void setUserName(const QString& userName);
    void setRecentDocuments(const QStringList& paths);
    void setCommandsEnabled(bool enabled);

Q_SIGNALS:
    // "newDocument", "newSeriesDocument", "openDocument", or "openRecent" with a path.
    void commandRequested(const QString& command, const QString& argument);

private:
    QPushButton* makeCommandButton(const QString& title, const QString& detail,
                                   const QString& command);

    QLabel* m_lblUser = nullptr;
    QListWidget* m_recent = nullptr;
    QLabel* m_lblNoRecent = nullptr;
    QList<QPushButton*> m_commands;
};

}  // namespace tarvo
