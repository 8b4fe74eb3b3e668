// Tests of the image drop view: what a drag is offered, what a drop keeps and tells the delegate
// (real drop events on the widget), a file that claims an enormous image, and the clear request
// of a double click.

#include "brannock/views/drop_image_view.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QBuffer>
#include <QDropEvent>
#include <QImageReader>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>

namespace brannock {
namespace {

// Drives the drop view with the drag, drop and mouse events Qt would send, and records what its
// delegate is told. A drop leaves the view with an image, kept as TIFF bytes, or with a text, and
// the delegate reads both during the call. Each call adds one entry to both lists, so entries with
// the same index belong to the same drop and a later drop does not change them. Clear requests are
// only counted.
class RecordingDelegate : public QObject, public DropImageViewDelegate {
public:
    void dropImageViewDropComplete(DropImageView* view) override {
        images.push_back(view->droppedImage());
        texts.push_back(view->droppedString());
    }
    void dropImageViewWantsToClearImage(DropImageView*) override { ++clears; }

    std::vector<std::optional<QByteArray>> images;
    std::vector<std::optional<QString>> texts;
    int clears = 0;
};

QImage photo() {
    QImage image(30, 20, QImage::Format_ARGB32);
    image.fill(QColor(200, 30, 40));
    return image;
}

QByteArray png(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// QImageReader opens the buffer itself. TIFF support comes from a Qt image plugin; without it, or
// with bytes it cannot decode, read() gives a null image and the callers' size checks fail.
QImage decodedTiff(const QByteArray& tiff) {
    QBuffer buffer;
    buffer.setData(tiff);
    QImageReader reader(&buffer, "tiff");
    return reader.read();
}

// Keeps Qt's order: the drop event is sent only after the view has accepted the drag entering.
// False therefore means that either step was refused.
bool drop(DropImageView& view, const QMimeData& data) {
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                          Qt::NoModifier);
    QApplication::sendEvent(&view, &enter);
    if (!enter.isAccepted()) {
        return false;
    }
    QDropEvent dropped(QPointF(5, 5), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                       Qt::NoModifier);
    QApplication::sendEvent(&view, &dropped);
    return dropped.isAccepted();
}

// Sends one event of the given type, not a whole click, so callers build the press and release
// sequence themselves.
void click(QWidget& widget, QEvent::Type type) {
    QMouseEvent event(type, QPointF(5, 5), QPointF(5, 5), widget.mapToGlobal(QPointF(5, 5)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

TEST(DropImageViewTest, AnImageDropThenATextDrop) {
    DropImageView view;
    RecordingDelegate delegate;
    view.setDelegate(&delegate);
    EXPECT_FALSE(view.droppedImage().has_value());
    EXPECT_FALSE(view.droppedString().has_value());

    QMimeData image;
    image.setImageData(photo());
    image.setText(QStringLiteral("caption"));  // an image counts before text
    ASSERT_TRUE(drop(view, image));
    QMimeData text;
    text.setText(QStringLiteral("Jane Doe"));
    ASSERT_TRUE(drop(view, text));

    ASSERT_EQ(delegate.images.size(), 2u);
    // Without a value, the dereference below would be undefined, so the test must stop here.
    ASSERT_TRUE(delegate.images[0].has_value());
    const QImage stored = decodedTiff(*delegate.images[0]);
    EXPECT_EQ(stored.size(), QSize(30, 20));
    EXPECT_EQ(stored.pixelColor(10, 10), QColor(200, 30, 40));
    // After an image drop the text is present but empty. It is not nullopt, as it was before the
    // first drop, and an empty optional would not equal QString().
    EXPECT_EQ(delegate.texts[0], QString());
    // The text drop takes away the image left by the drop before it.
    EXPECT_EQ(delegate.images[1], std::nullopt);
    EXPECT_EQ(delegate.texts[1], QStringLiteral("Jane Doe"));
    // The values last beyond the delegate call, and the view shows nothing new by itself.
    EXPECT_EQ(view.droppedString(), QStringLiteral("Jane Doe"));
    EXPECT_TRUE(view.pixmap().isNull());
}

TEST(DropImageViewTest, ImageBytesAndImageFilesAreImages) {
    tarvo::test::TempFolder folder;
    const QString path = folder.filePath(QStringLiteral("logo.png"));
    ASSERT_TRUE(photo().save(path));

    QMimeData bytes;
    bytes.setData(QStringLiteral("image/png"), png(photo()));
    QMimeData file;
    file.setUrls({QUrl::fromLocalFile(path)});
    // Each form gets a new view, so the first drop's image cannot stand in for the second's. No
    // delegate is set, and the drop must work without one.
    for (const QMimeData* data : {&bytes, &file}) {
        DropImageView view;
        ASSERT_TRUE(drop(view, *data));
        ASSERT_TRUE(view.droppedImage().has_value());
        EXPECT_EQ(decodedTiff(*view.droppedImage()).size(), QSize(30, 20));
        EXPECT_EQ(view.droppedString(), QString());
    }
}

TEST(DropImageViewTest, AnImageClaimingAnEnormousSizeIsNotDecoded) {
    QFile fixture(QStringLiteral(TARVO_TEST_DATA_DIR "/brannock/views/huge_dimensions.png"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    QMimeData data;
    data.setData(QStringLiteral("image/png"), fixture.readAll());
    DropImageView view;
    RecordingDelegate delegate;
    view.setDelegate(&delegate);
    // With an image already stored, the nullopt below proves that the failed drop cleared it
    // rather than reporting the old bytes as new.
    view.setDroppedImage(QByteArray("earlier"));

    // The drop is still accepted and the delegate still called once; only the image is absent.
    ASSERT_TRUE(drop(view, data));
    ASSERT_EQ(delegate.images.size(), 1u);
    EXPECT_EQ(delegate.images[0], std::nullopt);
    EXPECT_EQ(delegate.texts[0], QString());
}

TEST(DropImageViewTest, WhatADragIsOffered) {
    QMimeData image;
    image.setImageData(photo());
    QMimeData text;
    text.setText(QStringLiteral("x"));
    QMimeData imageAndText;
    imageAndText.setImageData(photo());
    imageAndText.setText(QStringLiteral("x"));
    QMimeData other;
    other.setData(QStringLiteral("application/octet-stream"), "x");
    QMimeData otherFile;
    otherFile.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/notes.pdf"))});

    EXPECT_EQ(DropImageView::offeredAction(image, Qt::CopyAction), Qt::CopyAction);
    EXPECT_EQ(DropImageView::offeredAction(image, Qt::MoveAction), Qt::IgnoreAction);
    // A source that allows only a move gets nothing for an image alone, but is offered a copy once
    // text is present. The answer is a copy even though only a move was allowed.
    EXPECT_EQ(DropImageView::offeredAction(imageAndText, Qt::MoveAction), Qt::CopyAction);
    EXPECT_EQ(DropImageView::offeredAction(text, Qt::MoveAction), Qt::CopyAction);
    EXPECT_EQ(DropImageView::offeredAction(other, Qt::CopyAction), Qt::IgnoreAction);
    // QMimeData::hasText() is also true for URLs, so a check relying on it alone would take this
    // file for text.
    EXPECT_EQ(DropImageView::offeredAction(otherFile, Qt::CopyAction), Qt::IgnoreAction);

    DropImageView view;
    RecordingDelegate delegate;
    view.setDelegate(&delegate);
    EXPECT_FALSE(drop(view, other));
    // drop() stops at the refused drag, so takeDrop() is called directly to show that it refuses
    // the data too and tells the delegate nothing.
    EXPECT_FALSE(view.takeDrop(other));
    EXPECT_TRUE(delegate.images.empty());
}

TEST(DropImageViewTest, ADoubleClickAsksOnceToClear) {
    DropImageView view;
    RecordingDelegate delegate;
    view.setDelegate(&delegate);
    click(view, QEvent::MouseButtonPress);
    click(view, QEvent::MouseButtonRelease);
    EXPECT_EQ(delegate.clears, 0);
    // Qt delivers the second press of a double click as this event type. The request must come
    // once for the whole sequence, so the release that follows must not add another.
    click(view, QEvent::MouseButtonDblClick);
    click(view, QEvent::MouseButtonRelease);
    EXPECT_EQ(delegate.clears, 1);
}

}  // namespace
}  // namespace brannock
