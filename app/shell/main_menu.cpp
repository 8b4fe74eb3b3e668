// The menus of the application: the items of the main interface (its outlets, whatever subsystem
// later answers them) and the items subsystems add at registration. Items are created once; every
// window's menu bar lists the same actions. Items without an outlet are found by their command.

#include "app/shell/main_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <tuple>

namespace tarvo {

namespace {

constexpr char kCommandProperty[] = "tarvoCommand";
// Layout entries that are not items.
constexpr char kSeparator[] = "-";
constexpr char kPublishFrequency[] = "publishFrequency";

struct MenuTitle {
    MainMenu::Menu menu;
    const char* title;
};

// The menus in the bar's order.
constexpr MenuTitle kMenus[] = {
    {MainMenu::Menu::File, QT_TRANSLATE_NOOP("tarvo::MainMenu", "&File")},
    {MainMenu::Menu::Production, QT_TRANSLATE_NOOP("tarvo::MainMenu", "&Production")},
    {MainMenu::Menu::Lists, QT_TRANSLATE_NOOP("tarvo::MainMenu", "&Lists")},
    {MainMenu::Menu::Reports, QT_TRANSLATE_NOOP("tarvo::MainMenu", "&Reports")},
    {MainMenu::Menu::Master, QT_TRANSLATE_NOOP("tarvo::MainMenu", "&Master")},
    {MainMenu::Menu::TarvoSystem, QT_TRANSLATE_NOOP("tarvo::MainMenu", "&Tarvo System")},
    {MainMenu::Menu::Help, QT_TRANSLATE_NOOP("tarvo::MainMenu", "&Help")},
};

}  // namespace

MainMenu::MainMenu(QObject* parent) : QObject(parent) {
    using M = Menu;
    addItem(M::File, "menuFNew", "newDocument", tr("New Stand-Alone Production"))
        ->setShortcut(QKeySequence::New);
    addItem(M::File, "menuFNewSeries", "newSeriesDocument", tr("New Series"));
    addItem(M::File, "menuFOpen", "openDocument", tr("Open…"))->setShortcut(QKeySequence::Open);
    addItem(M::File, "menuFOpenRecent", "openRecent", tr("Open Recent"));
    addSeparator(M::File);
    addItem(M::File, "menuFClose", "performClose", tr("Close"))->setShortcut(QKeySequence::Close);
    addItem(M::File, "menuFSaveAs", "fileSaveAs", tr("Save As…"));
    addSeparator(M::File);
    addCheckItem(M::File, "mnuFCheckForUpdatesWhenOpeningFile", "checkForUpdatesWhenOpeningFile",
                 tr("Check for Updates When Opening a File"));
    // The publish frequency is one submenu of three radio items.
    m_publishFrequency = new QActionGroup(this);
    m_publishFrequency->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (const auto& [outlet, command, title] :
         {std::tuple{"mnuFSPManually", "publishManually", tr("Manually")},
          std::tuple{"mnuFSP10Minutes", "publishEvery10Minutes", tr("Every 10 Minutes")},
          std::tuple{"mnuFSP30Minutes", "publishEvery30Minutes", tr("Every 30 Minutes")}}) {
        QAction* action = makeItem(outlet, command, title);
        action->setCheckable(true);
        m_menuOfItem.insert(action, M::File);
        m_publishFrequency->addAction(action);
    }
    addEntry(M::File, kPublishFrequency);
    addSeparator(M::File);
    addItem(M::File, "menuFQuit", "terminate", tr("Quit Tarvo"))->setShortcut(QKeySequence::Quit);

    // Production (acting on the production of the active window)
    addItem(M::Production, "menuScenesList", "showScenesList", tr("Scenes"));
    addItem(M::Production, "menuScripts", "scriptsMenuClicked", tr("Scripts"));
    addSeparator(M::Production);
    addItem(M::Production, "menuStripboards", "stripboardsMenuClicked", tr("Stripboards"));
    addItem(M::Production, "menuActiveStripboards", "openActiveStripboardsClicked",
            tr("Open Active Stripboards"));
    addItem(M::Production, "menuMasterCalendar", "openMasterCalendar", tr("Stripboard Calendar"));
    addItem(M::Production, "menuCalendars", "calendarsMenuClicked", tr("Calendars"));
    addItem(M::Production, "menuUnits", "unitsMenuClicked", tr("Units"));
    addSeparator(M::Production);
    addItem(M::Production, "menuElements", "elementsMenuClicked", tr("Elements"));
    addItem(M::Production, "menuLocations", "locationsMenuClicked", tr("Locations"));
    addItem(M::Production, "menuSets", "sceneLocationsMenuClicked", tr("Sets"));
    addItem(M::Production, "menuCharacters", "charactersMenuClicked", tr("Characters"));
    addItem(M::Production, "mnuSCLockCharacterNumbers", "lockCharacterNumbersClicked",
            tr("Lock Character Numbers"));
    addItem(M::Production, "menuActors", "actorsMenuClicked", tr("Actors"));
    addItem(M::Production, "menuExtraTypes", "extraTypesMenuClicked", tr("Extras"));
    addItem(M::Production, "menuExtrasCasting", "extrasMenuClicked", tr("Extras Casting"));
    addItem(M::Production, "menuParticipants", "participantsMenuClicked", tr("Production/Crew"));
    addSeparator(M::Production);
    addItem(M::Production, "menuProductionReports", "productionReportsMenuClicked",
            tr("Production Reports"));

    // The production's lists and preferences. A list that the Master menu also offers is
    // written the same way in both.
    addItem(M::Lists, "menuProjectListsDepartments", "departmentsMenuClicked",
            tr("Departments/Titles"));
    addItem(M::Lists, "menuProjectListsStripTypes", "stripTypesMenuClicked", tr("Strip Types"));
    addItem(M::Lists, "menuDayNight", "dayNightsMenuClicked", tr("DAY/NIGHT"));
    addItem(M::Lists, "menuIntExt", "intExtsMenuClicked", tr("INT/EXT"));
    addItem(M::Lists, "menuCharacterTypes", "characterTypesMenuClicked", tr("Character Types"));
    addItem(M::Lists, "menuShotLooks", "shotLooksMenuClicked", tr("Shot Looks"));
    addItem(M::Lists, "menuReportPickUp", "reportPickUpTypesMenuClicked",
            tr("Report/Pickup Types"));
    addItem(M::Lists, "menuOnSiteItems", "onSiteItemsMenuClicked", tr("On Site Items"));
    addItem(M::Lists, "menuTransportation", "productionTransportationItemsClicked",
            tr("Transportation"));
    addItem(M::Lists, "menuBumps", "bumpsMenuClicked", tr("Bumps"));
    addItem(M::Lists, "menuCrewColorCodes", "callSheetCrewColorCodesClicked",
            tr("Call Sheet Crew Color Codes"));
    addItem(M::Lists, "menuDefaultAttachments", "defaultAttachmentsMenuClicked",
            tr("Default Attachments"));
    addItem(M::Lists, "menuDefaultNotes", "defaultFootnotesMenuClicked", tr("Default Notes"));
    addItem(M::Lists, "menuProjectBanners", "projectBanners", tr("Production Banners"));
    addSeparator(M::Lists);
    addItem(M::Lists, "menuPreferencesStripColors", "stripColorsMenuClicked", tr("Strip Colors"));
    addItem(M::Lists, "menuStripStyles", "stripStylesMenuClicked", tr("Strip Styles"));
    addItem(M::Lists, "menuPreferencesDefaultSettings", "defaultSettingsMenuClicked",
            tr("Default Settings"));
    addItem(M::Lists, "mnuPPCallSheetLogo", "callSheetLogo", tr("Call Sheet Logo"));

    // Reports
    addItem(M::Reports, "menuCastList", "castListReport", tr("Cast List"));
    addItem(M::Reports, "mnuRCrewList", "crewListReport", tr("Crew List"));
    addSeparator(M::Reports);
    m_reportNames = new QActionGroup(this);
    m_reportNames->addAction(addCheckItem(M::Reports, "mnuRSDepartmentsOnly",
                                          "reportDepartmentsOnly", tr("Departments Only")));
    m_reportNames->addAction(addCheckItem(M::Reports, "mnuRSParticipantName",
                                          "reportParticipantName", tr("Participant Name")));

    // Master lists (the application's)
    addItem(M::Master, "menuMasterDefaultSettings", "menuDefaultSettingsClicked",
            tr("Master Default Settings"));
    addItem(M::Master, "menuMasterStripColors", "menuStripColorsClicked",
            tr("Default Strip Colors"));
    addSeparator(M::Master);
    addItem(M::Master, "menuMasterIntExt", "menuIntExtClicked", tr("INT/EXT"));
    addItem(M::Master, "menuMasterDayNight", "menuDayNightClicked", tr("DAY/NIGHT"));
    addItem(M::Master, "menuMasterCharacterTypes", "menuCharacterTypesClicked",
            tr("Character Types"));
    addItem(M::Master, "menuMasterDepartments", "menuDepartmentsClicked", tr("Departments"));
    addItem(M::Master, "menuMasterStripTypes", "menuStripTypesClicked", tr("Strip Types"));
    addItem(M::Master, "menuMasterStripStyles", "menuStripStylesClicked", tr("Strip Styles"));
    addItem(M::Master, "menuMasterBanners", "menuBannersClicked", tr("Banners"));
    addSeparator(M::Master);
    addItem(M::Master, "menuMasterLocations", "menuLocationsClicked", tr("Saved Locations"));
    addItem(M::Master, "menuMasterActors", "menuActorsClicked", tr("Saved Actors"));
    addItem(M::Master, "menuMasterParticipants", "menuParticipantsClicked",
            tr("Saved Participants"));

    // Help
    addItem(M::Help, "menuHUpdates", "checkForUpdates", tr("Check for Updates…"));
    addSeparator(M::Help);
    addItem(M::Help, "menuHAbout", "showAbout", tr("About Tarvo"));
}

MainMenu::~MainMenu() = default;

QAction* MainMenu::makeItem(const QString& outlet, const QString& command, const QString& title) {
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

void MainMenu::addEntry(Menu menu, const QString& entry) {
    m_entries[static_cast<int>(menu)].append(entry);
}

QAction* MainMenu::addItem(Menu menu, const QString& outlet, const QString& command,
                           const QString& title) {
    if (QAction* existing = m_items.value(outlet, nullptr)) {
        return existing;
    }
    QAction* action = makeItem(outlet, command, title);
    m_menuOfItem.insert(action, menu);
    addEntry(menu, outlet);
    return action;
}

QAction* MainMenu::addCheckItem(Menu menu, const QString& outlet, const QString& command,
                                const QString& title) {
    QAction* action = addItem(menu, outlet, command, title);
    action->setCheckable(true);
    return action;
}

void MainMenu::addSeparator(Menu menu) {
    addEntry(menu, QString::fromLatin1(kSeparator));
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

bool MainMenu::isProductionItem(const QAction* action) const {
    const auto found = m_menuOfItem.constFind(action);
    if (found == m_menuOfItem.constEnd()) {
        return false;
    }
    return found.value() == Menu::Production || found.value() == Menu::Lists ||
           found.value() == Menu::Reports;
}

void MainMenu::buildMenuBar(QMenuBar* bar) {
    for (const MenuTitle& entry : kMenus) {
        const QStringList& names = m_entries.value(static_cast<int>(entry.menu));
        if (names.isEmpty()) {
            continue;
        }
        QMenu* menu = bar->addMenu(tr(entry.title));
        for (const QString& name : names) {
            if (name == QLatin1String(kSeparator)) {
                menu->addSeparator();
            } else if (name == QLatin1String("menuFOpenRecent")) {
                QMenu* recent = menu->addMenu(tr("Open Recent"));
                recent->setObjectName(QStringLiteral("menuFOpenRecentMenu"));
                connect(recent, &QMenu::aboutToShow, this,
                        [this, recent] { fillRecentMenu(recent); });
            } else if (name == QLatin1String(kPublishFrequency)) {
                QMenu* frequency = menu->addMenu(tr("Publish Changes"));
                frequency->addActions(m_publishFrequency->actions());
            } else if (QAction* action = item(name)) {
                menu->addAction(action);
            }
        }
        connect(menu, &QMenu::aboutToShow, this, [this, menu] { Q_EMIT aboutToShowMenu(menu); });
    }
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
