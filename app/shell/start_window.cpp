// Layout of the start window: a heading column with the commands and a list of recent files.

#include "app/shell/start_window.h"

#include "app/shell/main_menu.h"

#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvo {

// `menu` is used only while the window is built and is not kept. The user line starts empty; the
// recent list and its placeholder are both in place until setRecentDocuments shows one of them.
StartWindow::StartWindow(MainMenu& menu, QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("startWindow"));
    setWindowTitle(tr("Tarvo"));
    menu.buildMenuBar(menuBar());
    resize(760, 460);

    auto* central = new QWidget(this);
    // A plain child widget paints no background of its own, so without this the white set in the
    // palette would not show.
    central->setAutoFillBackground(true);
    QPalette background = central->palette();
    background.setColor(QPalette::Window, Qt::white);
    central->setPalette(background);
    auto* columns = new QHBoxLayout(central);
    columns->setContentsMargins(36, 32, 36, 28);
    columns->setSpacing(32);

    auto* left = new QVBoxLayout;
    left->setSpacing(8);
    auto* heading = new QLabel(tr("Tarvo"), central);
    QFont headingFont = heading->font();
    // Scaled from the default font, so the heading follows the user's font size: 10 points become
    // 24.
    headingFont.setPointSizeF(headingFont.pointSizeF() * 2.4);
    headingFont.setBold(true);
    heading->setFont(headingFont);
    heading->setStyleSheet(QStringLiteral("color: #1f4e8c;"));
    auto* tagline = new QLabel(tr("Plan and run the shooting of your production."), central);
    tagline->setStyleSheet(QStringLiteral("color: #555;"));
    m_lblUser = new QLabel(central);
    m_lblUser->setStyleSheet(QStringLiteral("color: #777;"));
    left->addWidget(heading);
    left->addWidget(tagline);
    left->addWidget(m_lblUser);
    left->addSpacing(18);
    // The third argument is the command that commandRequested carries when the button is clicked,
    // so it must match a name the signal's receiver knows.
    left->addWidget(makeCommandButton(tr("New Stand-Alone Production"),
                                      tr("A feature, short or commercial"),
                                      QStringLiteral("newDocument")));
    left->addWidget(makeCommandButton(tr("New Series"), tr("A production with episodes"),
                                      QStringLiteral("newSeriesDocument")));
    left->addWidget(makeCommandButton(tr("Open Production…"), tr("A .tarvo file on this computer"),
                                      QStringLiteral("openDocument")));
    // Takes up the spare height, so the buttons stay together at the top when the window grows.
    left->addStretch(1);
    // The buttons were made as children of the window; adding their layout here moves them to
    // `central`. Both columns have stretch 1 and so share the spare width equally.
    columns->addLayout(left, 1);

    auto* right = new QVBoxLayout;
    auto* recentTitle = new QLabel(tr("Recent Productions"), central);
    QFont recentFont = recentTitle->font();
    recentFont.setBold(true);
    recentTitle->setFont(recentFont);
    m_recent = new QListWidget(central);
    m_recent->setObjectName(QStringLiteral("recentDocuments"));
    m_recent->setStyleSheet(
        QStringLiteral("QListWidget { border: 1px solid #d9dee5; border-radius: 6px; }"
                       "QListWidget::item { padding: 6px 4px; }"));
    m_lblNoRecent = new QLabel(tr("Productions you open appear here."), central);
    m_lblNoRecent->setStyleSheet(QStringLiteral("color: #888;"));
    m_lblNoRecent->setAlignment(Qt::AlignCenter);
    right->addWidget(recentTitle);
    // The list takes the spare height. While it is hidden the layout skips it, and the placeholder
    // has the space below the title to itself.
    right->addWidget(m_recent, 1);
    right->addWidget(m_lblNoRecent);
    columns->addLayout(right, 1);
    // The path comes from the item's data, because its text shows only the name and folder.
    // Activation is a double or single click, depending on the platform, or the Enter key.
    connect(m_recent, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        Q_EMIT commandRequested(QStringLiteral("openRecent"), item->data(Qt::UserRole).toString());
    });
    setCentralWidget(central);
}

StartWindow::~StartWindow() = default;

// The command doubles as the object name, by which the button can be found and styled. The button
// is also added to m_commands, without which setCommandsEnabled would not reach it.
QPushButton* StartWindow::makeCommandButton(const QString& title, const QString& detail,
                                            const QString& command) {
    auto* button = new QPushButton(QStringLiteral("%1\n%2").arg(title, detail), this);
    button->setObjectName(command);
    button->setMinimumHeight(52);
    button->setStyleSheet(QStringLiteral(
        "QPushButton { text-align: left; padding: 6px 14px; border: 1px solid #d9dee5;"
        " border-radius: 6px; background: #f7f9fb; }"
        "QPushButton:hover { background: #eaf1fb; border-color: #9bb7dd; }"
        "QPushButton:disabled { color: #aaa; }"));
    // The signal's checked flag is dropped, and the argument is empty because only "openRecent"
    // carries a path.
    connect(button, &QPushButton::clicked, this,
            [this, command] { Q_EMIT commandRequested(command, QString()); });
    m_commands.append(button);
    return button;
}

// An empty name clears the line; the label itself stays in the layout.
void StartWindow::setUserName(const QString& userName) {
    m_lblUser->setText(
        userName.isEmpty() ? QString() : tr("Logged in to the Tarvo System as %1").arg(userName));
}

// Replaces the whole list, keeping the order and any duplicates of `paths`.
void StartWindow::setRecentDocuments(const QStringList& paths) {
    m_recent->clear();
    for (const QString& path : paths) {
        // Given the list as parent, the item adds itself to it. "/work/Pilot.v2.tarvo" shows as
        // "Pilot.v2" above "/work". Both values go into one arg() call, so a "%2" within a file
        // name is left as it is rather than replaced by the folder.
        auto* item =
            new QListWidgetItem(QStringLiteral("%1\n%2").arg(QFileInfo(path).completeBaseName(),
                                                             QFileInfo(path).absolutePath()),
                                m_recent);
        item->setData(Qt::UserRole, path);
        item->setToolTip(path);
    }
    m_recent->setVisible(!paths.isEmpty());
    m_lblNoRecent->setVisible(paths.isEmpty());
}

// Covers the buttons and the recent list; the menu bar's items are not touched here.
void StartWindow::setCommandsEnabled(bool enabled) {
    for (QPushButton* button : m_commands) {
        button->setEnabled(enabled);
    }
    m_recent->setEnabled(enabled);
}

}  // namespace tarvo
