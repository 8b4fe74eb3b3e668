// The typed change events of banners, one object per open production
// (production.changes<BannerChanges>()); emitted after commit by the unit of work that made the
// change, never on rollback.

#pragma once

#include <QObject>
#include <QString>

namespace kestrin {

class BannerChanges final : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

Q_SIGNALS:
    // "tarvoBannerAddedNotification": a banner strip was made on a board.
    void bannerAdded();
    // "tarvoBannerOrNonSceneStripColorChangedNotification": the colours of a banner or non-scene
    // strip, or of a banner template, changed; `colorOwnerUUID` is the strip's or the template's
    // key.
    void bannerOrNonSceneStripColorChanged(const QString& colorOwnerUUID);
    // A saved banner was retitled (a "tarvoStripTitleChangedNotification" under the banner's
    // key): the strips that follow it take the title.
    void bannerTitleChanged(const QString& bannerUUID);
};

}  // namespace kestrin
