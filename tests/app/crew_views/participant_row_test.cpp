// The participants list's row on a real file: the data-sharing state's text and colour by the
// creator flag and status, written in that colour, the name with its title, a photo whose
// attachment is missing shown as the generic image with its reference kept, and the notify button
// only for a person sharing.

#include "app/crew_views/participant_row_delegate.h"
#include "app/crew_views/participant_row_texts.h"
#include "app/crew_views/participants_list_model.h"
#include "app/notes_views/row_buttons.h"
#include "app/shell/dialogs/named_colors.h"
#include "kestrin/core/repository.h"
#include "kestrin/crew/crew_changes.h"
#include "kestrin/notes/attachment_creation.h"
#include "kestrin/records/participant.h"
#include "support/files/crew_file.h"

#include <gtest/gtest.h>
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include <algorithm>
#include <cstdlib>

namespace tarvo {
namespace {

// Tries the row's parts one at a time: the status table through the static statusOf, the painted
// result through a delegate drawing into an image, the texts through forRow, the button hits
// through bare model roles, and the photo through ParticipantsListModel. Tests that need no
// database put values straight into a QStandardItemModel under the list model's roles, so the
// delegate runs without a ParticipantsList. The file-backed tests build a CrewFile and write to it
// or announce changes on its production, so the order of write, load and announcement decides what
// a row shows.
TEST(ParticipantRow, DataSharingStates) {
    struct Case {
        qint64 creator;
        qint64 status;
        const char* text;
        QColor color;
    };
    // The creator flag decides before the status: status 2 is "Invited" in yellow for others but
    // "Personal Sharing" in green for the creator. 99 has a text of its own, and a value without
    // one, such as 7, gives an empty text in black.
    const Case cases[] = {
        {1, 2, "Personal Sharing", NamedColors::greenColor()},
        {0, 0, "No Data Sharing", Qt::black},
        {0, 1, "Pending Invite", NamedColors::redColor()},
        {0, 2, "Invited", NamedColors::yellowColor()},
        {0, 3, "Sharing Data", NamedColors::greenColor()},
        {0, 4, "Revoked", NamedColors::redColor()},
        {0, 5, "Pending Re-Invite", NamedColors::cyanColor()},
        {0, 99, "Accepted", QColor(Qt::darkGreen)},
        {0, 7, "", Qt::black},
    };
    for (const Case& item : cases) {
        QString text;
        QColor color;
        ParticipantRowTexts::statusOf(item.creator, item.status, text, color);
        EXPECT_EQ(text, QString::fromLatin1(item.text)) << item.status;
        EXPECT_EQ(color, item.color) << item.status;
    }
}

// The state is written in its colour on the row itself: no band of the colour behind it (a band
// would stand as a run of the colour taller than any letter).
TEST(ParticipantRow, TheStateIsWrittenInItsColour) {
    ParticipantRowTexts texts;
    texts.name = QStringLiteral("Smith, Anna");
    texts.showsDatesAndStatus = true;
    ParticipantRowTexts::statusOf(0, 2, texts.status, texts.statusColor);
    QStandardItemModel rows(1, 1);
    rows.setData(rows.index(0, 0), QVariant::fromValue(texts), ParticipantsListModel::kTextsRole);
    QImage image(600, ParticipantRowDelegate::kPersonHeight, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so the row needs a known background before yellow ones
    // are counted.
    image.fill(Qt::white);
    QStyleOptionViewItem option;
    option.rect = image.rect();
    option.palette.setColor(QPalette::Base, Qt::white);
    QPainter painter(&image);
    ParticipantRowDelegate(true).paint(&painter, option, rows.index(0, 0));
    painter.end();
    const QColor yellow = NamedColors::yellowColor();
    const auto yellowish = [&yellow](QRgb pixel) {
        return std::abs(qRed(pixel) - yellow.red()) < 40 &&
               std::abs(qGreen(pixel) - yellow.green()) < 40 &&
               std::abs(qBlue(pixel) - yellow.blue()) < 40;
    };
    int inColour = 0;
    int tallestRun = 0;
    // Each column is walked from top to bottom and a run ends at the first pixel of another
    // colour. A column of yellow, yellow, white, yellow gives runs 1, 2, 0, 1: it adds 3 to
    // inColour and offers 2 as the tallest run.
    for (int x = 0; x < image.width(); ++x) {
        int run = 0;
        for (int y = 0; y < image.height(); ++y) {
            run = yellowish(image.pixel(x, y)) ? run + 1 : 0;
            inColour += run > 0 ? 1 : 0;
            tallestRun = std::max(tallestRun, run);
        }
    }
    // Without this check the limit on the run would also pass for a row on which no status was
    // painted.
    EXPECT_GT(inColour, 0);
    EXPECT_LT(tallestRun, 14);
}

TEST(ParticipantRow, NameTitleAndAMissingPhotoThatKeepsItsReference) {
    test::CrewFile crew;
    const QString department = crew.addDepartment(QStringLiteral("Camera"), 1);
    const QString title = crew.addTitle(department, QStringLiteral("Operator"), 1);
    const QString anna = crew.addParticipant(QStringLiteral("Anna"), QStringLiteral("Smith"));
    // The columns are written before the record is loaded below, since the texts are built from
    // that loaded record. No attachment has the UUID 'gone'.
    crew.file().execute(
        "UPDATE tblParticipant SET DepartmentParticipantTitleUUID = ?, HeadShotAttachmentUUID = "
        "'gone', DataSharingStatus = 3, Phone = '555 0101' WHERE ParticipantUUID = ?",
        {title, anna});
    ParticipantRow row;
    row.participant = kestrin::getRecordForUUID<kestrin::Participant>(crew.production(), anna);
    ASSERT_TRUE(row.participant);
    const ParticipantRowTexts texts = ParticipantRowTexts::forRow(row, &crew.production(), nullptr);
    EXPECT_EQ(texts.name, QStringLiteral("Smith, Anna - Operator"));
    EXPECT_EQ(texts.phone, QStringLiteral("555 0101"));
    EXPECT_EQ(texts.status, QStringLiteral("Sharing Data"));
    EXPECT_TRUE(texts.photo.isNull());
    // Read from the table, not from the record, so a reference cleared and saved while the texts
    // were built would show here.
    EXPECT_EQ(
        crew.file().queryText(
            "SELECT HeadShotAttachmentUUID FROM tblParticipant WHERE ParticipantUUID = ?", {anna}),
        QStringLiteral("gone"));
}

TEST(ParticipantRow, ButtonsOfAPersonRow) {
    // Row 0 is a heading, row 1 a person without the notify role and row 2 a person with it. The
    // same two points are tried on them, so a differing answer comes from the roles and not from
    // the position.
    QStandardItemModel rows(3, 1);
    rows.setData(rows.index(0, 0), true, ParticipantsListModel::kHeadingRole);
    rows.setData(rows.index(2, 0), true, ParticipantsListModel::kNotifyRole);
    const QRect rect(0, 0, 500, ParticipantRowDelegate::kPersonHeight);
    const QPoint edit = rowButtonRect(rect, 0, 52).center();
    const QPoint notify = rowButtonRect(rect, 1, 52).center();
    EXPECT_EQ(ParticipantRowDelegate::buttonAt(rows.index(0, 0), rect, edit), QString());
    EXPECT_EQ(ParticipantRowDelegate::buttonAt(rows.index(1, 0), rect, edit),
              QString::fromLatin1(ParticipantRowDelegate::kEditButton));
    EXPECT_EQ(ParticipantRowDelegate::buttonAt(rows.index(1, 0), rect, notify), QString());
    EXPECT_EQ(ParticipantRowDelegate::buttonAt(rows.index(2, 0), rect, notify),
              QString::fromLatin1(ParticipantRowDelegate::kNotifyButton));
}

TEST(ParticipantRow, APhotoChangedElsewhereIsDrawnAgain) {
    test::CrewFile crew;
    const QString anna = crew.addParticipant(QStringLiteral("Anna"), QStringLiteral("Smith"));
    crew.production().setCurrentUser(
        kestrin::getRecordForUUID<kestrin::Participant>(crew.production(), crew.ownerUUID()));
    ParticipantsList list(&crew.production(), nullptr, false);
    ParticipantsListModel model(list);
    model.refresh(QString());
    const int row = list.rowOfParticipantUUID(anna);
    // The row is cast to size_t below, where a negative one would become a huge index.
    ASSERT_GE(row, 0);
    const auto photoOf = [&] {
        return model.data(model.index(row), ParticipantsListModel::kTextsRole)
            .value<ParticipantRowTexts>()
            .photo;
    };
    EXPECT_TRUE(photoOf().isNull());
    QImage picture(40, 40, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    const auto attachment =
        kestrin::createAttachmentForEntityUUID(crew.production(), anna, bytes, 512);
    ASSERT_TRUE(attachment);
    // The reference is set on the list's own record in memory, which tells the model nothing; the
    // photo stays null until the announcement below names this person.
    list.rows()[static_cast<size_t>(row)].participant->setHeadShotAttachmentUUID(
        attachment->attachmentUUID());
    EXPECT_TRUE(photoOf().isNull());  // read once until told
    Q_EMIT crew.production().changes<kestrin::CrewChanges>().participantPhotoChanged(anna,
                                                                                     QString());
    EXPECT_FALSE(photoOf().isNull());
}

}  // namespace
}  // namespace tarvo
