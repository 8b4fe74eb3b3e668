// What a row of the participants list and of the saved participant picker shows: the photo (the
// head shot's thumbnail), "Last, First - Title", e-mail, phone, hire and termination dates and
// the data-sharing state in its colour. A photo whose attachment is missing shows the generic
// image and keeps its reference: the attachment may still be arriving from a peer.

#pragma once

#include "app/crew_views/participants_list.h"

#include <QColor>
#include <QImage>
#include <QMetaType>
#include <QString>

namespace tarvo {

struct ParticipantRowTexts {
    QString name;
    QString email;
    QString phone;
    QString hireDate;
    QString terminationDate;
    QString status;
    QColor statusColor;
    bool showsDatesAndStatus = false;  // production participants only
    QImage photo;                      // null for the generic image

    // Rows of the production list read the production, saved rows the master database.
    static ParticipantRowTexts forRow(const ParticipantRow& row, kestrin::Production* production,
                                      kestrin::MasterData* masterData);
    // The state's text and colour: "Personal Sharing" for the file's creator, else by status;
    // an unknown status gives no text.
    static void statusOf(qint64 fileCreatorFlag, qint64 status, QString& text, QColor& color);
    // The head shot's thumbnail bytes of a participant or saved participant; none without one
    // or when its attachment is missing (the reference is kept).
    static std::optional<QByteArray> photoThumbnail(kestrin::Production* production,
                                                    const kestrin::Participant* participant,
                                                    kestrin::MasterData* masterData,
                                                    const kestrin::MasterParticipant* master);
};

}  // namespace tarvo

Q_DECLARE_METATYPE(tarvo::ParticipantRowTexts)
