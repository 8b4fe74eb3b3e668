/*
 * Packs what a strip window needs into a route and unpacks it again when the window opens. The
 * board and extra routes start from the plain strip route and change or add to it. Writers and
 * reader share the argument names below, so a name changed in one place changes for both.
 */
#include "app/common/strip_window_route.h"

namespace tarvo {

namespace {

constexpr char kStripUUIDArgument[] = "stripUUID";
constexpr char kStripUUIDsArgument[] = "stripUUIDs";
constexpr char kTitleArgument[] = "title";
constexpr char kSceneStripArgument[] = "sceneStrip";
constexpr char kSourceStripBoardUUIDArgument[] = "sourceStripBoardUUID";
constexpr char kStripExtraUUIDArgument[] = "stripExtraUUID";

}  // namespace

WindowRoute stripWindowRoute(const QString& stripUUID, const QStringList& stripUUIDs,
                             const QString& title) {
    WindowRoute route;
    route.setWindow(kStripWindow);
    // The strip's UUID is the key; the neighbouring strips and the title travel only as arguments
    // or list title.
    route.key = stripUUID;
    route.listTitle = title;
    route.matchListTitle = true;
    route.arguments = {{QLatin1String(kStripUUIDArgument), stripUUID},
                       {QLatin1String(kStripUUIDsArgument), stripUUIDs},
                       {QLatin1String(kTitleArgument), title}};
    return route;
}

WindowRoute boardStripWindowRoute(const QString& stripUUID, bool sceneStrip,
                                  const QStringList& stripUUIDs, const QString& title,
                                  const QString& sourceStripBoardUUID) {
    WindowRoute route = stripWindowRoute(stripUUID, stripUUIDs, title);
    if (sceneStrip) {
        // Only the identifier is replaced; the rest of the window set by `stripWindowRoute` stays.
        route.identifier = QString::fromLatin1(kSceneStripWindow.identifier);
    }
    route.arguments.insert(QLatin1String(kSceneStripArgument), sceneStrip);
    route.arguments.insert(QLatin1String(kSourceStripBoardUUIDArgument), sourceStripBoardUUID);
    return route;
}

WindowRoute stripExtraWindowRoute(const QString& stripUUID, bool sceneStrip,
                                  const QString& stripExtraUUID) {
    WindowRoute route = stripWindowRoute(stripUUID, {}, QString());
    if (sceneStrip) {
        route.identifier = QString::fromLatin1(kSceneStripWindow.identifier);
    }
    // This route carries an empty title and no list of strips, so the title match switched on by
    // `stripWindowRoute` is turned off again.
    route.matchListTitle = false;
    route.arguments.insert(QLatin1String(kStripExtraUUIDArgument), stripExtraUUID);
    return route;
}

// An argument the route did not set reads as an empty string or list. A plain strip route
// therefore opens with empty `sourceStripBoardUUID` and `stripExtraUUID`.
StripWindowOpening stripWindowOpening(const QVariantMap& arguments) {
    StripWindowOpening opening;
    opening.stripUUID = arguments.value(QLatin1String(kStripUUIDArgument)).toString();
    opening.stripUUIDs = arguments.value(QLatin1String(kStripUUIDsArgument)).toStringList();
    opening.title = arguments.value(QLatin1String(kTitleArgument)).toString();
    opening.sourceStripBoardUUID =
        arguments.value(QLatin1String(kSourceStripBoardUUIDArgument)).toString();
    opening.stripExtraUUID = arguments.value(QLatin1String(kStripExtraUUIDArgument)).toString();
    return opening;
}

}  // namespace tarvo
