// The recipient row: labels from the recipient, the head shot read from its attachment's
// thumbnail (or the generic user image), and the on mark.

#include "app/shell/dialogs/send_notification_participant_cell_view.h"

#include "kestrin/core/production.h"
#include "kestrin/notes/attachment_record.h"
#include "kestrin/notes/attachment_row_state.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

namespace tarvo {

namespace {

// Shows one notification recipient as a table row and can be refilled with another. Filling copies
// the texts and the on mark from the shared recipient, then settles the photo: the thumbnail of a
// live attachment, otherwise a drawn placeholder. The production must be set first, since the
// attachment is looked up in it.
constexpr int kPhotoSize = 44;

}  // namespace

SendNotificationParticipantCellView::SendNotificationParticipantCellView(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("SendNotificationParticipantCellView"));
    m_imgPhoto = new QLabel(this);
    m_imgPhoto->setFixedSize(kPhotoSize, kPhotoSize);
    // Whatever size a pixmap has, it is stretched to the 44 by 44 label; the proportions of a
    // thumbnail that isn't square are not kept.
    m_imgPhoto->setScaledContents(true);
    m_lblName = new QLabel(this);
    QFont nameFont = m_lblName->font();
    nameFont.setBold(true);
    m_lblName->setFont(nameFont);
    m_lblTitle = new QLabel(this);
    m_lblPhone = new QLabel(this);
    m_lblEmail = new QLabel(this);
    for (QLabel* label : {m_lblTitle, m_lblPhone, m_lblEmail}) {
        label->setStyleSheet(QStringLiteral("color: #555;"));
    }
    m_imgSelected = new QLabel(this);
    m_imgSelected->setPixmap(style()->standardIcon(QStyle::SP_DialogApplyButton).pixmap(20, 20));
    m_imgSelected->setVisible(false);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->setHorizontalSpacing(10);
    layout->setVerticalSpacing(1);
    layout->addWidget(m_imgPhoto, 0, 0, 2, 1);
    layout->addWidget(m_lblName, 0, 1);
    layout->addWidget(m_lblTitle, 1, 1);
    layout->addWidget(m_lblPhone, 0, 2);
    layout->addWidget(m_lblEmail, 1, 2);
    layout->addWidget(m_imgSelected, 0, 3, 2, 1, Qt::AlignCenter);
    layout->setColumnStretch(1, 1);
    layout->setColumnStretch(2, 1);
}

void SendNotificationParticipantCellView::setSendNotificationParticipant(
    const SendNotificationParticipantPtr& participant) {
    m_participant = participant;
    // With no recipient the labels, mark and photo keep what the previous one left there.
    if (!participant) {
        return;
    }
    m_lblName->setText(participant->participantName);
    m_lblTitle->setText(participant->title);
    m_lblPhone->setText(participant->phone);
    m_lblEmail->setText(participant->email);
    m_imgSelected->setVisible(participant->selected);

    if (!participant->headShotAttachmentUUID.isEmpty()) {
        // A null production fails this test just as a missing attachment does, and the UUID is
        // then cleared below. That change is made in the shared recipient, so the list that holds
        // it sees it too.
        if (m_production && kestrin::attachmentRowStateForUUID(
                                *m_production, participant->headShotAttachmentUUID) ==
                                kestrin::AttachmentRowState::Live) {
            // An attachment without a thumbnail leaves the photo empty.
            const std::optional<QByteArray> thumbnail = kestrin::thumbnailForAttachmentUUID(
                *m_production, participant->headShotAttachmentUUID);
            QPixmap image;
            if (thumbnail && image.loadFromData(*thumbnail)) {
                m_imgPhoto->setPixmap(image);
            } else {
                // Clearing removes the photo of the recipient shown before, both when there is no
                // thumbnail and when its bytes don't decode.
                m_imgPhoto->clear();
            }
            m_photo = Photo::Thumbnail;
            return;
        }
        participant->headShotAttachmentUUID.clear();
    }
    showGenericUser();
}

void SendNotificationParticipantCellView::showGenericUser() {
    // Drawn at 88 pixels for a 44 pixel label, which leaves detail for high-density screens.
    m_imgPhoto->setPixmap(genericUserImage(kPhotoSize * 2));
    m_photo = Photo::GenericUser;
}

QPixmap SendNotificationParticipantCellView::genericUserImage(int size) {
    QPixmap image(size, size);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xd5, 0xd8, 0xdc));
    painter.drawEllipse(QRectF(0, 0, size, size));
    QPainterPath clip;
    clip.addEllipse(QRectF(0, 0, size, size));
    // The shoulders' ellipse runs from 5.8 to 11.8 units in a picture 10 units high, so the clip
    // cuts it off along the circle's edge.
    painter.setClipPath(clip);
    painter.setBrush(QColor(0x8e, 0x94, 0x9b));
    // Positions are in tenths of the size: at 88 pixels a unit is 8.8, and the head, 3.6 units
    // wide from 3.2, is centred at 5.
    const double unit = size / 10.0;
    painter.drawEllipse(QRectF(3.2 * unit, 1.6 * unit, 3.6 * unit, 3.6 * unit));
    painter.drawEllipse(QRectF(1.4 * unit, 5.8 * unit, 7.2 * unit, 6.0 * unit));
    return image;
}

}  // namespace tarvo
