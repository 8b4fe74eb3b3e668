// Tests of a recipient row: the on mark, an actor's empty title, and the head shot read from a
// real production file's attachment (or the generic user image when it is gone).

#include "app/shell/dialogs/send_notification_participant_cell_view.h"

#include "dialogs_test_files.h"
#include "kestrin/catalogue_tables.h"

#include <gtest/gtest.h>
#include <QBuffer>
#include <QImage>
#include <QLabel>

namespace tarvo {
namespace {

using Photo = SendNotificationParticipantCellView::Photo;

// Gives each test its own production file with the attachment table and a cell already tied to
// that production, which is where the cell looks up a head shot.
class SendNotificationCellTest : public ::testing::Test {
protected:
    void SetUp() override { m_cell.setProduction(&m_file.production()); }
    // The title is left unset, and an empty head shot UUID means that the recipient has no
    // picture. Tests change the returned record before or between calls to the cell.
    SendNotificationParticipantPtr recipient(const QString& headShot = QString()) {
        auto participant = std::make_shared<SendNotificationParticipant>();
        participant->participantUUID = QStringLiteral("p-1");
        participant->participantName = QStringLiteral("Aino Virtanen");
        participant->phone = QStringLiteral("+358 40 123 4567");
        participant->email = QStringLiteral("aino@example.com");
        participant->headShotAttachmentUUID = headShot;
        participant->selected = true;
        return participant;
    }

    // Declared before the cell so that it is destroyed after it; the cell is handed a pointer to
    // this file's production.
    test::ProductionTestFile m_file{{&kestrin::tables::tblAttachment}};
    SendNotificationParticipantCellView m_cell;
};

TEST_F(SendNotificationCellTest, FillsTheRowAndFollowsTheOnMark) {
    auto participant = recipient();
    participant->selected = false;
    m_cell.setSendNotificationParticipant(participant);
    EXPECT_EQ(m_cell.lblName()->text(), QStringLiteral("Aino Virtanen"));
    EXPECT_TRUE(m_cell.lblTitle()->text().isEmpty());
    EXPECT_EQ(m_cell.lblEmail()->text(), QStringLiteral("aino@example.com"));
    // The cell is never shown, so isVisible() would be false in either state. isHidden() tells
    // whether the mark itself was hidden.
    EXPECT_TRUE(m_cell.imgSelected()->isHidden());
    EXPECT_EQ(m_cell.photo(), Photo::GenericUser);

    participant->selected = true;
    // The same record is handed over again after its flag changed, and the mark has to follow the
    // new value.
    m_cell.setSendNotificationParticipant(participant);
    EXPECT_FALSE(m_cell.imgSelected()->isHidden());
}

TEST_F(SendNotificationCellTest, AMissingHeadShotIsForgotten) {
    auto participant = recipient(QStringLiteral("no-such-attachment"));
    m_cell.setSendNotificationParticipant(participant);
    EXPECT_EQ(m_cell.photo(), Photo::GenericUser);
    // The cell writes to the shared record: when no attachment has the UUID, it clears the UUID as
    // well as showing the generic image.
    EXPECT_TRUE(participant->headShotAttachmentUUID.isEmpty());
}

TEST_F(SendNotificationCellTest, TheHeadShotIsTheAttachmentsThumbnail) {
    // One solid colour in a lossless format lets the test compare a single pixel exactly after the
    // trip through the database.
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    // The PNG bytes go in as hex digits inside an SQL blob literal. The second row exists but has
    // a NULL thumbnail, which is a different case from having no row at all.
    m_file.file().execute(
        QStringLiteral("INSERT INTO tblAttachment (AttachmentUUID, DeletedFlag, Thumbnail) "
                       "VALUES ('with-thumb', 0, X'%1'), ('no-thumb', 0, NULL)")
            .arg(QString::fromLatin1(png.toHex())));

    m_cell.setSendNotificationParticipant(recipient(QStringLiteral("with-thumb")));
    EXPECT_EQ(m_cell.photo(), Photo::Thumbnail);
    EXPECT_EQ(m_cell.imgPhoto()->pixmap().toImage().pixelColor(0, 0), QColor(Qt::red));

    auto withoutThumbnail = recipient(QStringLiteral("no-thumb"));
    m_cell.setSendNotificationParticipant(withoutThumbnail);
    // An attachment without a thumbnail still counts as found: the photo state is Thumbnail with a
    // null pixmap, and the record keeps its UUID. Only a missing attachment leads to the generic
    // image.
    EXPECT_EQ(m_cell.photo(), Photo::Thumbnail);
    EXPECT_TRUE(m_cell.imgPhoto()->pixmap().isNull());
    EXPECT_EQ(withoutThumbnail->headShotAttachmentUUID, QStringLiteral("no-thumb"));
}

}  // namespace
}  // namespace tarvo
