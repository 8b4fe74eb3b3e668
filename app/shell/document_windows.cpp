// The routing of a production's windows: the lookup of an open window by class and key, the
// commands of the production's menus, the record windows, and the production's menu validation.

#include "app/shell/document.h"

#include "app/shell/app_controller.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/popover.h"  // before the alert: its header needs it
#include "app/shell/main_menu.h"
#include "app/shell/window_registry.h"
#include "kestrin/core/production.h"
#include "kestrin/records/participant.h"

#include <QAction>
#include <QHash>
#include <QMetaObject>
#include <QTimer>
#include <QWidget>

namespace tarvo {

namespace {

constexpr char kClassProperty[] = "tarvoWindowClass";
constexpr char kKeyProperty[] = "tarvoWindowKey";
constexpr char kListTitleProperty[] = "tarvoWindowListTitle";

// A single-instance window of a production menu command. "%1" in the title is the base file
// name; an empty title leaves the window's own.
struct CommandWindow {
    const char* storyboard;
    const char* identifier;
    const char* className;
    const char* title;
    const char* managingMasterFlag;  // the list editor's master switch, set to false; or null
};

const QHash<QString, CommandWindow>& commandWindows() {
    static const QHash<QString, CommandWindow> table{
        {"stripboardsMenuClicked",
         {"Stripboards", "stripBoardsWindowController", "StripBoardsWindowController",
          "%1 - Stripboards", nullptr}},
        {"elementsMenuClicked",
         {"Elements", "elementsWindowController", "ElementsWindowController", "%1 - Elements",
          nullptr}},
        {"openMasterCalendar",
         {"StripboardCalendar", "stripboardCalendarWindowController",
          "StripboardCalendarWindowController", "", nullptr}},
        {"productionReportsMenuClicked",
         {"ProductionReports", "productionReportsWindowController",
          "ProductionReportsWindowController", "", nullptr}},
        {"calendarsMenuClicked",
         {"Calendars", "calendarsWindowController", "CalendarsWindowController", "%1 - Calendars",
          nullptr}},
        {"unitsMenuClicked",
         {"Units", "unitsWindowController", "UnitsWindowController", "%1 - Units", nullptr}},
        {"locationsMenuClicked",
         {"Locations", "locationsWindowController", "LocationsWindowController", "%1 - Locations",
          nullptr}},
        {"actorsMenuClicked",
         {"Actors", "actorsWindowController", "ActorsWindowController", "%1 - Actors", nullptr}},
        {"charactersMenuClicked",
         {"Characters", "charactersWindowController", "CharactersWindowController",
          "%1 - Characters", nullptr}},
        {"extraTypesMenuClicked",
         {"ExtraTypes", "extraTypesWindowController", "ExtraTypesWindowController", "%1 - Extras",
          nullptr}},
        {"extrasMenuClicked",
         {"ExtrasCasting", "extrasCastingWindowController", "ExtrasCastingWindowController",
          "%1 - Extras Casting", nullptr}},
        {"participantsMenuClicked",
         {"Participants", "participantsWindowController", "ParticipantsWindowController",
          "%1 - Production/Crew", nullptr}},
        {"stripColorsMenuClicked",
         {"StripColors", "stripColorsWindowController", "StripColorsWindowController", "",
          nullptr}},
        {"stripStylesMenuClicked",
         {"StripStyles", "stripStylesWindowController", "StripStylesWindowController", "",
          nullptr}},
        {"departmentsMenuClicked",
         {"Departments", "departmentsWindowController", "DepartmentsWindowController",
          "%1 - Departments/Titles", nullptr}},
        {"sceneLocationsMenuClicked",
         {"Sets", "setsWindowController", "SetsWindowController", "%1 - Sets", nullptr}},
        {"stripTypesMenuClicked",
         {"StripTypes", "stripTypesWindowController", "StripTypesWindowController",
          "%1 - Strip Types", "managingMasterStripTypes"}},
        {"projectBanners",
         {"Banners", "bannersWindowController", "BannersWindowController", "Project Banners",
          "managingMasterBanners"}},
        {"intExtsMenuClicked",
         {"IntExts", "intExtsWindowController", "IntExtsWindowController", "",
          "managingMasterIntExts"}},
        {"characterTypesMenuClicked",
         {"CharacterTypes", "characterTypesWindowController", "CharacterTypesWindowController",
          "%1 - Character Types", "managingMasterCharacterTypes"}},
        {"shotLooksMenuClicked",
         {"ShotLooks", "shotLooksWindowController", "ShotLooksWindowController", "",
          "managingMasterShotLooks"}},
        {"dayNightsMenuClicked",
         {"DayNights", "dayNightsWindowController", "DayNightsWindowController", "%1 - Day/Night",
          "managingMasterDayNights"}},
        {"reportPickUpTypesMenuClicked",
         {"ReportPickUpTypes", "reportPickUpTypesWindowController",
          "ReportPickUpTypesWindowController", "%1 - Report/Pickup Types",
          "managingMasterReportPickupTypes"}},
        {"onSiteItemsMenuClicked",
         {"OnSiteItems", "onSiteItemsWindowController", "OnSiteItemsWindowController",
          "%1 - On Site Items", "managingMasterOnSiteItems"}},
        {"productionTransportationItemsClicked",
         {"TransportationTypes", "transportationTypesWindowController",
          "TransportationTypesWindowController", "%1 - Transportation",
          "managingMasterTransporationType"}},
        {"bumpsMenuClicked",
         {"Bumps", "bumpsWindowController", "BumpsWindowController", "%1 - Bumps",
          "managingMasterBumps"}},
        {"callSheetCrewColorCodesClicked",
         {"CallSheetCrewColorCodes", "callSheetCrewColorCodeWindowController",
          "CallSheetCrewColorCodesWindowController", "%1 - Call Sheet Crew Color Codes",
          "managingMasterCallSheetCrewColorCodes"}},
        {"defaultAttachmentsMenuClicked",
         {"DefaultAttachments", "defaultAttachmentsWindowController",
          "DefaultAttachmentsWindowController", "%1 - Default Attachments",
          "managingMasterAttachments"}},
        {"defaultFootnotesMenuClicked",
         {"DefaultNotes", "defaultNotesWindowController", "DefaultNotesWindowController",
          "%1 - Default Notes", "managingMasterDefaultNotes"}},
    };
    return table;
}

// Items that need the file owner's rights.
bool needsFileOwner(const QString& outlet) {
    return outlet == QLatin1String("menuDayNight") ||
           outlet == QLatin1String("menuPreferencesStripColors") ||
           outlet == QLatin1String("menuPreferencesDefaultSettings") ||
           outlet == QLatin1String("menuProjectListsDepartments") ||
           outlet == QLatin1String("menuProjectListsStripTypes");
}

WindowRoute makeRoute(const QString& storyboard, const QString& identifier,
                      const QString& className, const QString& key = QString()) {
    WindowRoute route;
    route.storyboard = storyboard;
    route.identifier = identifier;
    route.className = className;
    route.key = key;
    return route;
}

}  // namespace

QList<QWidget*> Document::windowControllers() const {
    QList<QWidget*> windows;
    for (const QPointer<QWidget>& window : m_windows) {
        if (window) {
            windows.append(window.data());
        }
    }
    return windows;
}

void Document::addWindowController(QWidget* window) {
    if (!window || m_windows.contains(window)) {
        return;
    }
    window->setProperty("tarvoDocument", QVariant::fromValue(static_cast<QObject*>(this)));
    m_windows.append(window);
    // A window leaves the list when it goes away; the main window takes the document with it.
    connect(window, &QObject::destroyed, this, [this, window] {
        m_windows.removeAll(QPointer<QWidget>());
        m_windows.removeAll(window);
    });
}

QWidget* Document::mainWindow() const {
    for (const QPointer<QWidget>& window : m_windows) {
        if (window &&
            window->property(kClassProperty).toString() == QLatin1String(kMainWindowClass)) {
            return window.data();
        }
    }
    return nullptr;
}

RouteResult Document::openWindow(const WindowRoute& route) {
    if (!route.alwaysNew) {
        for (const QPointer<QWidget>& window : m_windows) {
            if (!window || !window->isVisible() ||
                window->property(kClassProperty).toString() != route.className) {
                continue;
            }
            if (!route.key.isEmpty() && window->property(kKeyProperty).toString() != route.key) {
                continue;
            }
            if (route.matchListTitle &&
                window->property(kListTitleProperty).toString() != route.listTitle) {
                continue;
            }
            window->raise();
            window->activateWindow();
            return RouteResult::Reused;
        }
    }
    QWidget* window =
        WindowRegistry::shared().instantiate(route.storyboard, route.identifier, this);
    if (!window) {
        showUnavailableWindowMessage(route);
        return RouteResult::Unavailable;
    }
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setProperty(kClassProperty, route.className);
    window->setProperty(kKeyProperty, route.key);
    window->setProperty(kListTitleProperty, route.listTitle);
    addWindowController(window);
    if (!route.arguments.isEmpty() &&
        window->metaObject()->indexOfSlot("setRouteArguments(QVariantMap)") >= 0) {
        QMetaObject::invokeMethod(window, "setRouteArguments", Q_ARG(QVariantMap, route.arguments));
    }
    if (!route.title.isEmpty()) {
        window->setWindowTitle(route.title);
    }
    window->show();
    window->raise();
    window->activateWindow();
    if (route.refresh && window->metaObject()->indexOfSlot("refreshView()") >= 0) {
        QMetaObject::invokeMethod(window, "refreshView", Qt::QueuedConnection);
    }
    return RouteResult::Opened;
}

void Document::showUnavailableWindowMessage(const WindowRoute& route) {
    const QString what = route.title.isEmpty() ? route.className : route.title;
    auto* alert = new AlertViewController(
        AlertViewController::kMessageOnly, tr("Not Available Yet"),
        tr("The window “%1” is not part of this version of Tarvo yet.").arg(what),
        QStringLiteral("OK"), QString(), QString(), 1, 1);
    alert->setObjectName(QStringLiteral("unavailableWindowAlert"));
    connect(alert, &AlertViewController::didClickButton, alert,
            [alert](AlertViewController*, qint64) { alert->dismiss(); });
    if (QWidget* window = mainWindow()) {
        alert->presentAsSheet(window);
    } else {
        alert->runModal();
        delete alert;
    }
}

bool Document::closeWindow(const QString& className, const QString& key) {
    for (const QPointer<QWidget>& window : m_windows) {
        if (window && window->property(kClassProperty).toString() == className &&
            (key.isEmpty() || window->property(kKeyProperty).toString() == key)) {
            window->close();
            return true;
        }
    }
    return false;
}

bool Document::performCommand(const QString& command) {
    if (command == QLatin1String("showScenesList") ||
        command == QLatin1String("scriptsMenuClicked")) {
        if (QWidget* window = mainWindow()) {
            window->raise();
            window->activateWindow();
        }
        return true;
    }
    const auto found = commandWindows().constFind(command);
    if (found == commandWindows().constEnd()) {
        return false;
    }
    const CommandWindow& row = found.value();
    WindowRoute route;
    route.storyboard = QString::fromLatin1(row.storyboard);
    route.identifier = QString::fromLatin1(row.identifier);
    route.className = QString::fromLatin1(row.className);
    route.title = QString::fromLatin1(row.title).contains(QLatin1String("%1"))
                      ? QString::fromLatin1(row.title).arg(baseFileName())
                      : QString::fromLatin1(row.title);
    if (row.managingMasterFlag) {
        // Opened through the document, a list editor always edits the production's own list.
        route.arguments.insert(QString::fromLatin1(row.managingMasterFlag), false);
    }
    openWindow(route);
    return true;
}

RouteResult Document::openStripBoard(const QString& stripBoardUUID) {
    WindowRoute route =
        makeRoute(QStringLiteral("Stripboard"), QStringLiteral("stripBoardWindowController"),
                  QStringLiteral("StripBoardWindowController"), stripBoardUUID);
    route.arguments.insert(QStringLiteral("stripBoardUUID"), stripBoardUUID);
    return openWindow(route);
}

RouteResult Document::openStrip(const QString& stripUUID, const QStringList& stripsList,
                                const QString& title) {
    WindowRoute route = makeRoute(QStringLiteral("Strip"), QStringLiteral("stripWindowController"),
                                  QStringLiteral("StripWindowController"), stripUUID);
    route.listTitle = title;
    route.matchListTitle = true;
    route.arguments = {{QStringLiteral("stripUUID"), stripUUID},
                       {QStringLiteral("stripsFrom"), title},
                       {QStringLiteral("stripsList"), stripsList}};
    return openWindow(route);
}

RouteResult Document::openStripWithStripExtra(const QString& stripUUID,
                                              const QString& stripExtraUUID) {
    WindowRoute route = makeRoute(QStringLiteral("Strip"), QStringLiteral("stripWindowController"),
                                  QStringLiteral("StripWindowController"), stripUUID);
    route.arguments = {{QStringLiteral("stripUUID"), stripUUID},
                       {QStringLiteral("stripExtraUUID"), stripExtraUUID}};
    return openWindow(route);
}

RouteResult Document::openCharacter(const QString& characterUUID, const QStringList& characters,
                                    const QString& title) {
    WindowRoute route =
        makeRoute(QStringLiteral("Character"), QStringLiteral("characterWindowController"),
                  QStringLiteral("CharacterWindowController"), characterUUID);
    route.listTitle = title;
    route.matchListTitle = true;
    route.arguments = {{QStringLiteral("characterUUID"), characterUUID},
                       {QStringLiteral("charactersFrom"), title},
                       {QStringLiteral("charactersList"), characters}};
    return openWindow(route);
}

RouteResult Document::openCalendar(const QString& calendarUUID) {
    WindowRoute route =
        makeRoute(QStringLiteral("Calendar"), QStringLiteral("calendarWindowController"),
                  QStringLiteral("CalendarWindowController"), calendarUUID);
    route.arguments.insert(QStringLiteral("calendarUUID"), calendarUUID);
    return openWindow(route);
}

RouteResult Document::openLocation(const QString& locationUUID) {
    WindowRoute route =
        makeRoute(QStringLiteral("Location"), QStringLiteral("locationWindowController"),
                  QStringLiteral("LocationWindowController"), locationUUID);
    route.arguments.insert(QStringLiteral("locationUUID"), locationUUID);
    return openWindow(route);
}

RouteResult Document::openParticipant(const QString& participantUUID,
                                      bool showMissingEmailMessage) {
    WindowRoute route =
        makeRoute(QStringLiteral("Participants"), QStringLiteral("participantsWindowController"),
                  QStringLiteral("ParticipantsWindowController"));
    route.title = tr("%1 - Production/Crew").arg(baseFileName());
    const RouteResult result = openWindow(route);
    // One participants window per document: open or new, it is handed the participant.
    for (QWidget* window : windowControllers()) {
        if (window->property(kClassProperty).toString() == route.className &&
            window->metaObject()->indexOfSlot("openParticipantWithParticipantUUID(QString,bool)") >=
                0) {
            QMetaObject::invokeMethod(window, "openParticipantWithParticipantUUID",
                                      Q_ARG(QString, participantUUID),
                                      Q_ARG(bool, showMissingEmailMessage));
            break;
        }
    }
    return result;
}

RouteResult Document::openSendNotification(const QVariantMap& arguments) {
    WindowRoute route = makeRoute(QStringLiteral("SendNotification"),
                                  QStringLiteral("sendNotificationWindowController"),
                                  QStringLiteral("SendNotificationWindowController"));
    route.alwaysNew = true;
    route.arguments = arguments;
    return openWindow(route);
}

bool Document::closeStripBoard(const QString& stripBoardUUID) {
    return closeWindow(QStringLiteral("StripBoardWindowController"), stripBoardUUID);
}

bool Document::closeCharacter(const QString& characterUUID) {
    return closeWindow(QStringLiteral("CharacterWindowController"), characterUUID);
}

bool Document::validateMenuItem(const QAction* item) const {
    if (!item || !m_production) {
        return true;
    }
    const auto user = m_production->currentUser();
    const QString outlet = item->objectName();
    if (needsFileOwner(outlet) && (!user || user->fileOwnerFlag() == 0)) {
        return false;
    }
    if (outlet == QLatin1String("mnuPPCallSheetLogo") && (!user || user->fileOwnerFlag() != 1)) {
        // Schedule owners may set the logo too; their roles come with the crew data.
        return false;
    }
    return true;
}

}  // namespace tarvo
