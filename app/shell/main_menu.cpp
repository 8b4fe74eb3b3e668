// The menus of the application. Items are created once; every window's menu bar lists the same
// actions. Items without an outlet are found by their command name.

#include "app/shell/main_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace tarvo {

namespace {

constexpr char kCommandProperty[] = "tarvoCommand";
constexpr char kSeparator[] = "-";

// Menu layout: title, then outlet or command names; "-" is a separator.
struct MenuLayout {
    const char* title;
    QStringList names;
};

}  // namespace

MainMenu::MainMenu(QObject* parent) : QObject(parent) {
    // File
    addItem("menuFNew", "newDocument", tr("New Stand-Alone Production"))
        ->setShortcut(QKeySequence::New);
    addItem("menuFNewSeries", "newSeriesDocument", tr("New Series"));
    addItem("menuFOpen", "openDocument", tr("Open…"))->setShortcut(QKeySequence::Open);
    addItem("menuFOpenRecent", "openRecent", tr("Open Recent"));
    addItem("menuFClose", "performClose", tr("Close"))->setShortcut(QKeySequence::Close);
    addItem("menuFSaveAs", "fileSaveAs", tr("Save As…"));
    addCheckItem("mnuFCheckForUpdatesWhenOpeningFile", "checkForUpdatesWhenOpeningFile",
                 tr("Check for Updates When Opening a File"));
    m_publishFrequency = new QActionGroup(this);
    m_publishFrequency->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    m_publishFrequency->addAction(
        addCheckItem("mnuFSPManually", "publishManually", tr("Manually")));
    m_publishFrequency->addAction(
        addCheckItem("mnuFSP10Minutes", "publishEvery10Minutes", tr("Every 10 Minutes")));
    m_publishFrequency->addAction(
        addCheckItem("mnuFSP30Minutes", "publishEvery30Minutes", tr("Every 30 Minutes")));
    addItem("menuFQuit", "terminate", tr("Quit Tarvo"))->setShortcut(QKeySequence::Quit);

    // Production (routed to the production of the active window)
    addItem("menuScenesList", "showScenesList", tr("Scenes"));
    addItem("menuScripts", "scriptsMenuClicked", tr("Scripts"));
    addItem("menuStripboards", "stripboardsMenuClicked", tr("Stripboards"));
    addItem("menuActiveStripboards", "openActiveStripboardsClicked", tr("Open Active Stripboards"));
    addItem("menuElements", "elementsMenuClicked", tr("Elements"));
    addItem("menuCalendars", "calendarsMenuClicked", tr("Calendars"));
    addItem("menuMasterCalendar", "openMasterCalendar", tr("Stripboard Calendar"));
    addItem("menuUnits", "unitsMenuClicked", tr("Units"));
    addItem("menuLocations", "locationsMenuClicked", tr("Locations"));
    addItem("menuSets", "sceneLocationsMenuClicked", tr("Sets"));
    addItem("menuActors", "actorsMenuClicked", tr("Actors"));
    addItem("menuCharacters", "charactersMenuClicked", tr("Characters"));
    addItem("menuExtraTypes", "extraTypesMenuClicked", tr("Extras"));
    addItem("menuExtrasCasting", "extrasMenuClicked", tr("Extras Casting"));
    addItem("menuParticipants", "participantsMenuClicked", tr("Production/Crew"));
    addItem("menuProductionReports", "productionReportsMenuClicked", tr("Production Reports"));
    addItem("mnuSCLockCharacterNumbers", "lockCharacterNumbersClicked",
            tr("Lock Character Numbers"));
    // Production lists and preferences
    addItem("menuProjectListsDepartments", "departmentsMenuClicked", tr("Departments/Titles"));
    addItem("menuProjectListsStripTypes", "stripTypesMenuClicked", tr("Strip Types"));
    addItem("menuDayNight", "dayNightsMenuClicked", tr("Day/Night"));
    addItem("menuIntExt", "intExtsMenuClicked", tr("INT/EXT"));
    addItem("menuCharacterTypes", "characterTypesMenuClicked", tr("Character Types"));
    addItem("menuShotLooks", "shotLooksMenuClicked", tr("Shot Looks"));
    addItem("menuReportPickUp", "reportPickUpTypesMenuClicked", tr("Report/Pickup Types"));
    addItem("menuOnSiteItems", "onSiteItemsMenuClicked", tr("On Site Items"));
    addItem("menuTransportation", "productionTransportationItemsClicked", tr("Transportation"));
    addItem("menuBumps", "bumpsMenuClicked", tr("Bumps"));
    addItem("menuCrewColorCodes", "callSheetCrewColorCodesClicked",
            tr("Call Sheet Crew Color Codes"));
    addItem("menuDefaultAttachments", "defaultAttachmentsMenuClicked", tr("Default Attachments"));
    addItem("menuDefaultNotes", "defaultFootnotesMenuClicked", tr("Default Notes"));
    addItem("menuProjectBanners", "projectBanners", tr("Project Banners"));
    addItem("menuPreferencesStripColors", "stripColorsMenuClicked", tr("Strip Colors"));
    addItem("menuStripStyles", "stripStylesMenuClicked", tr("Strip Styles"));
    addItem("menuPreferencesDefaultSettings", "defaultSettingsMenuClicked", tr("Default Settings"));
    addItem("mnuPPCallSheetLogo", "callSheetLogo", tr("Call Sheet Logo"));

    // Reports
    addItem("menuCastList", "castListReport", tr("Cast List"));
    m_reportNames = new QActionGroup(this);
    m_reportNames->addAction(
        addCheckItem("mnuRSDepartmentsOnly", "reportDepartmentsOnly", tr("Departments Only")));
    m_reportNames->addAction(
        addCheckItem("mnuRSParticipantName", "reportParticipantName", tr("Participant Name")));

    // Master lists (application-wide)
    addItem("menuMasterDefaultSettings", "menuDefaultSettingsClicked",
            tr("Master Default Settings"));
    addItem("menuMasterStripColors", "menuStripColorsClicked", tr("Default Strip Colors"));
    addItem("menuMasterIntExt", "menuIntExtClicked", tr("INT/EXT"));
    addItem("menuMasterDayNight", "menuDayNightClicked", tr("DAY/NIGHT"));
    addItem("menuMasterCharacterTypes", "menuCharacterTypesClicked", tr("Character Types"));
    addItem("menuMasterDepartments", "menuDepartmentsClicked", tr("Departments"));
    addItem("menuMasterStripTypes", "menuStripTypesClicked", tr("Strip Types"));
    addItem("menuMasterStripStyles", "menuStripStylesClicked", tr("Strip Styles"));
    addItem("menuMasterBanners", "menuBannersClicked", tr("Banners"));
    addItem("menuMasterLocations", "menuLocationsClicked", tr("Saved Locations"));
    addItem("menuMasterActors", "menuActorsClicked", tr("Saved Actors"));
    addItem("menuMasterParticipants", "menuParticipantsClicked", tr("Saved Participants"));

    // Tarvo System
    addItem("menuTSLogInLogOut", "menuLoginLogOutClicked", tr("Log In"));
    addItem("menuTSUpdateAccount", "menuUpdateAccountClicked", tr("Update Account…"));
    addItem("menuTSProjects", "menuTarvoSystemProjectsClicked", tr("My Projects…"));

    // Help
    addItem("menuHUpdates", "checkForUpdates", tr("Check for Updates…"));
    addItem("menuHAbout", "showAbout", tr("About Tarvo"));
}

MainMenu::~MainMenu() = default;

QAction* MainMenu::addItem(const QString& outlet, const QString& command, const QString& title) {
    auto* action = new QAction(title, this);
    action->setObjectName(outlet);
    action->setProperty(kCommandProperty, command);
    action->setMenuRole(QAction::NoRole);
    connect(action, &QAction::triggered, this,
            [this, command] { Q_EMIT commandTriggered(command, QString()); });
    m_items.insert(outlet, action);
    m_items.insert(command, action);
    m_ordered.append(action);
    return action;
}

QAction* MainMenu::addCheckItem(const QString& outlet, const QString& command,
                                const QString& title) {
    QAction* action = addItem(outlet, command, title);
    action->setCheckable(true);
    return action;
}

QAction* MainMenu::item(const QString& name) const {
    return m_items.value(name, nullptr);
}

QList<QAction*> MainMenu::items() const {
    return m_ordered;
}

QString MainMenu::commandOf(const QAction* action) {
    return action ? action->property(kCommandProperty).toString() : QString();
}

void MainMenu::addSeparator(QMenu* menu) {
    menu->addSeparator();
}

QMenu* MainMenu::addMenu(QMenuBar* bar, const QString& title, const QStringList& names) {
    QMenu* menu = bar->addMenu(title);
    for (const QString& name : names) {
        if (name == QLatin1String(kSeparator)) {
            menu->addSeparator();
        } else if (name == QLatin1String("menuFOpenRecent")) {
            QMenu* recent = menu->addMenu(tr("Open Recent"));
            recent->setObjectName(QStringLiteral("menuFOpenRecentMenu"));
            connect(recent, &QMenu::aboutToShow, this, [this, recent] { fillRecentMenu(recent); });
        } else if (name == QLatin1String("publishFrequency")) {
            QMenu* frequency = menu->addMenu(tr("Publish Changes"));
            frequency->addActions(m_publishFrequency->actions());
        } else if (QAction* action = item(name)) {
            menu->addAction(action);
        }
    }
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { Q_EMIT aboutToShowMenu(menu); });
    return menu;
}

void MainMenu::buildMenuBar(QMenuBar* bar) {
    const QString sep = QString::fromLatin1(kSeparator);
    addMenu(bar, tr("&File"),
            {"menuFNew", "menuFNewSeries", "menuFOpen", "menuFOpenRecent", sep, "menuFClose",
             "menuFSaveAs", sep, "mnuFCheckForUpdatesWhenOpeningFile", "publishFrequency", sep,
             "menuFQuit"});
    addMenu(bar, tr("&Production"),
            {"menuScenesList",
             "menuScripts",
             sep,
             "menuStripboards",
             "menuActiveStripboards",
             "menuMasterCalendar",
             "menuCalendars",
             "menuUnits",
             sep,
             "menuElements",
             "menuLocations",
             "menuSets",
             "menuCharacters",
             "mnuSCLockCharacterNumbers",
             "menuActors",
             "menuExtraTypes",
             "menuExtrasCasting",
             "menuParticipants",
             sep,
             "menuProductionReports"});
    addMenu(
        bar, tr("&Lists"),
        {"menuProjectListsDepartments", "menuProjectListsStripTypes", "menuDayNight", "menuIntExt",
         "menuCharacterTypes", "menuShotLooks", "menuReportPickUp", "menuOnSiteItems",
         "menuTransportation", "menuBumps", "menuCrewColorCodes", "menuDefaultAttachments",
         "menuDefaultNotes", "menuProjectBanners", sep, "menuPreferencesStripColors",
         "menuStripStyles", "menuPreferencesDefaultSettings", "mnuPPCallSheetLogo"});
    addMenu(bar, tr("&Reports"),
            {"menuCastList", sep, "mnuRSDepartmentsOnly", "mnuRSParticipantName"});
    addMenu(bar, tr("&Master"),
            {"menuMasterDefaultSettings", "menuMasterStripColors", sep, "menuMasterIntExt",
             "menuMasterDayNight", "menuMasterCharacterTypes", "menuMasterDepartments",
             "menuMasterStripTypes", "menuMasterStripStyles", "menuMasterBanners", sep,
             "menuMasterLocations", "menuMasterActors", "menuMasterParticipants"});
    addMenu(bar, tr("&Tarvo System"),
            {"menuTSLogInLogOut", sep, "menuTSUpdateAccount", "menuTSProjects"});
    addMenu(bar, tr("&Help"), {"menuHUpdates", sep, "menuHAbout"});
}

void MainMenu::setRecentDocuments(const QStringList& paths) {
    m_recentDocuments = paths;
}

void MainMenu::fillRecentMenu(QMenu* menu) {
    menu->clear();
    const QAction* openRecent = item(QStringLiteral("menuFOpenRecent"));
    const bool enabled = openRecent && openRecent->isEnabled();
    for (const QString& path : m_recentDocuments) {
        QAction* entry = menu->addAction(QFileInfo(path).completeBaseName());
        entry->setToolTip(path);
        entry->setEnabled(enabled);
        connect(entry, &QAction::triggered, this,
                [this, path] { Q_EMIT commandTriggered(QStringLiteral("openRecent"), path); });
    }
    if (m_recentDocuments.isEmpty()) {
        menu->addAction(tr("No Recent Productions"))->setEnabled(false);
    }
}

}  // namespace tarvo
