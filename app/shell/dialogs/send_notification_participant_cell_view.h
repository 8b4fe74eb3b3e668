// A row of the send-notification window's recipient list: head shot, name, title, phone, e-mail
// and a mark that shows the recipient is on.

#pragma once

#include "app/shell/dialogs/send_notification_participant.h"

#include <QByteArray>
#include <QPixmap>
#include <QWidget>
#include <optional>

class QLabel;

namespace kestrin {
class Production;
}

namespace tarvo {

// Main thread only. The table sets the production before the recipient, and sets the recipient
// again whenever its `selected` changes.
class SendNotificationParticipantCellView : public QWidget {
    Q_OBJECT

public:
    explicit SendNotificationParticipantCellView(QWidget* parent = nullptr);

    // Fills the cell; none changes nothing but the stored recipient. A head-shot attachment that
    // no longer exists is forgotten (the recipient's headShotAttachmentUUID becomes empty) and
    // the generic user image shows in its place.
    void setSendNotificationParticipant(const SendNotificationParticipantPtr& participant);
    const SendNotificationParticipantPtr& sendNotificationParticipant() const {
        return m_participant;
    }
    kestrin::Production* production() const { return m_production; }
    void setProduction(kestrin::Production* production) { m_production = production; }

    QLabel* imgPhoto() const { return m_imgPhoto; }
    QLabel* lblName() const { return m_lblName; }
    QLabel* lblTitle() const { return m_lblTitle; }
    QLabel* lblPhone() const { return m_lblPhone; }
    QLabel* lblEmail() const { return m_lblEmail; }
    QLabel* imgSelected() const { return m_imgSelected; }
    // What the photo shows: the generic user image, an attachment's thumbnail, or nothing.
    enum class Photo { None, GenericUser, Thumbnail };
    Photo photo() const { return m_photo; }

    // A generic user image of the size: a gray head and shoulders in a light gray circle.
    static QPixmap genericUserImage(int size);

private:
    void showGenericUser();

    kestrin::Production* m_production = nullptr;
    SendNotificationParticipantPtr m_participant;
    QLabel* m_imgPhoto = nullptr;
    QLabel* m_lblName = nullptr;
    QLabel* m_lblTitle = nullptr;
    QLabel* m_lblPhone = nullptr;
    QLabel* m_lblEmail = nullptr;
    QLabel* m_imgSelected = nullptr;
    Photo m_photo = Photo::None;
};

}  // namespace tarvo
