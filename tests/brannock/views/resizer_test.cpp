// Tests of the proportional resizer on real widgets: what the scan records, the layout it gives
// for a new container size, font scaling, and lookups by name and tag.

#include "brannock/views/resizer.h"

#include "brannock/views/custom_view.h"
#include "brannock/views/view_with_line_at_bottom.h"

#include <gtest/gtest.h>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace brannock {
namespace {

// Builds a named child with its frame already set. That has to happen before a Resizer is made,
// because its constructor scans the container and records the frames it finds. The parent owns the
// widget, so the returned pointer is good as long as the container lives.
template <class Widget>
Widget* child(QWidget* parent, const QString& name, const QRect& frame) {
    auto* widget = new Widget(parent);
    widget->setObjectName(name);
    widget->setGeometry(frame);
    return widget;
}

TEST(ResizerTest, RecordsFractionsAndLaysOutForANewSize) {
    QWidget container;
    container.resize(400, 200);
    auto* button = child<QPushButton>(&container, QStringLiteral("ok"), QRect(40, 20, 100, 50));
    Resizer resizer(&container);

    const ControlInfo* info = resizer.controlInfoForName(QStringLiteral("ok"));
    ASSERT_NE(info, nullptr);
    // Offsets and sizes are kept as fractions of the container: 40 / 400 and 20 / 200 give 0.1,
    // 100 / 400 and 50 / 200 give 0.25.
    EXPECT_FLOAT_EQ(info->leftOffsetPercentage, 0.1f);
    EXPECT_FLOAT_EQ(info->topOffsetPercentage, 0.1f);
    EXPECT_FLOAT_EQ(info->widthPercentage, 0.25f);
    EXPECT_FLOAT_EQ(info->heightPercentage, 0.25f);
    EXPECT_EQ(info->originalWidth, 100);
    EXPECT_EQ(info->originalHeight, 50);

    container.resize(800, 400);
    // The new frame comes from the fractions and the container's current size: 0.1 * 800 = 80, 0.1
    // * 400 = 40, 0.25 * 800 = 200 and 0.25 * 400 = 100. The container must therefore have its new
    // size before this call. The two factors are for the fonts.
    resizer.resizeAllControlsInView(&container, 2.0f, 2.0f);
    EXPECT_EQ(button->geometry(), QRect(80, 40, 200, 100));
    // Back to the scanned size, the scanned layout comes back: records never change.
    container.resize(400, 200);
    resizer.resizeAllControlsInView(&container, 1.0f, 1.0f);
    EXPECT_EQ(button->geometry(), QRect(40, 20, 100, 50));
}

TEST(ResizerTest, FontsFollowTheMeanOfTheTwoChanges) {
    QWidget container;
    container.resize(400, 200);
    auto* label = child<QLabel>(&container, QStringLiteral("title"), QRect(10, 10, 100, 20));
    auto* button = child<QPushButton>(&container, QStringLiteral("ok"), QRect(40, 20, 100, 50));
    QFont font = label->font();
    // A size in points gives the scaling a known base, whatever the platform's default font is.
    font.setPointSizeF(12.0);
    label->setFont(font);
    button->setFont(font);
    Resizer resizer(&container);

    // The mean of 1.5 and 2.5 is 2, so 12 points become 24. The container keeps its size here,
    // which leaves the factors as the sole cause.
    resizer.resizeAllControlsInView(&container, 1.5f, 2.5f);
    EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 24.0);
    EXPECT_DOUBLE_EQ(button->font().pointSizeF(), 24.0);
    // The mean is 1 and the fonts return to 12, not stay at 24: the factor applies to the size
    // recorded by the scan, not to the current one. Repeated resizing therefore does not add up.
    resizer.resizeAllControlsInView(&container, 1.2f, 0.8f);
    EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 12.0);
    EXPECT_DOUBLE_EQ(button->font().pointSizeF(), 12.0);
    EXPECT_EQ(label->font().family(), font.family());

    // A factor of 0 or less would give a size Qt refuses: the font stays as it is.
    resizer.setFontSizeForControlsInView(&container, 0.0f);
    resizer.resizeAllControlsInView(&container, -1.0f, -1.0f);
    EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 12.0);
    EXPECT_DOUBLE_EQ(button->font().pointSizeF(), 12.0);
    // Half of the recorded 12 points. The refused factors before it have left the record intact.
    resizer.setFontSizeForControlsInView(&container, 0.5f);
    EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 6.0);
}

TEST(ResizerTest, RecordsOnlyDirectChildrenOfKindsItLaysOut) {
    QWidget container;
    container.resize(300, 300);
    auto* box = child<QGroupBox>(&container, QStringLiteral("box"), QRect(0, 0, 150, 150));
    // This field is a grandchild of the container, so the scan does not reach it, although the
    // group box around it is recorded.
    child<QLineEdit>(box, QStringLiteral("nested"), QRect(10, 10, 50, 20));
    auto* date = child<QDateEdit>(&container, QStringLiteral("date"), QRect(0, 200, 100, 20));
    auto* line =
        child<ViewWithLineAtBottom>(&container, QStringLiteral("line"), QRect(150, 0, 150, 30));
    auto* view = child<CustomView>(&container, QString(), QRect(150, 150, 60, 60));
    Resizer resizer(&container);

    EXPECT_NE(resizer.controlInfoForName(QStringLiteral("box")), nullptr);
    EXPECT_EQ(resizer.controlInfoForName(QStringLiteral("nested")), nullptr);
    EXPECT_EQ(resizer.controlInfoForName(QStringLiteral("date")), nullptr);
    EXPECT_NE(resizer.controlInfoForName(QStringLiteral("line")), nullptr);
    EXPECT_EQ(resizer.controlInfoForName(QString()), nullptr);
    EXPECT_EQ(resizer.controlInfos().size(), 3u);  // box, line, and the unnamed view

    container.resize(600, 600);
    // The container has doubled while both factors are 1, and the frames double all the same: the
    // box goes from 150 to 300 wide and the line from x = 150 to 300. Geometry does not depend on
    // the factors.
    resizer.resizeAllControlsInView(&container, 1.0f, 1.0f);
    EXPECT_EQ(box->geometry(), QRect(0, 0, 300, 300));
    EXPECT_EQ(line->geometry(), QRect(300, 0, 300, 60));
    EXPECT_EQ(date->geometry(), QRect(0, 200, 100, 20));   // not recorded: left alone
    EXPECT_EQ(view->geometry(), QRect(150, 150, 60, 60));  // no name: no record is found
}

TEST(ResizerTest, LookupsFindTheFirstRecord) {
    QWidget container;
    container.resize(100, 100);
    auto* first = child<QLabel>(&container, QStringLiteral("same"), QRect(10, 10, 10, 10));
    auto* second = child<QLabel>(&container, QStringLiteral("same"), QRect(50, 50, 20, 20));
    Resizer resizer(&container);

    // With no tags set, tag 0 answers the first record and any other tag none.
    EXPECT_EQ(resizer.controlInfoForTag(0), &resizer.controlInfos().front());
    EXPECT_EQ(resizer.controlInfoForTag(7), nullptr);
    ControlInfo* tagged = resizer.controlInfoForName(QStringLiteral("same"));
    // The lookup hands out a pointer to the resizer's own record, not a copy, so a tag written
    // through it is found by the next lookup by tag.
    tagged->viewTag = 7;
    EXPECT_EQ(resizer.controlInfoForTag(7), tagged);

    // Appending keeps the earlier records first, and the records found stay where they were.
    resizer.findAllControlsInView(&container, true);
    EXPECT_EQ(resizer.controlInfos().size(), 4u);
    EXPECT_EQ(resizer.controlInfoForTag(7), tagged);

    // Two children with one name both take the first record's geometry.
    container.resize(200, 200);
    // Layout looks records up by name, and the first one has 10 / 100 = 0.1 for all four values,
    // which makes 20 in a container of 200. From its own record the second label would have gone
    // to (100, 100) with a size of 40 x 40.
    resizer.resizeAllControlsInView(&container, 1.0f, 1.0f);
    EXPECT_EQ(first->geometry(), QRect(20, 20, 20, 20));
    EXPECT_EQ(second->geometry(), QRect(20, 20, 20, 20));

    // With false the old records are dropped before the scan, and a null container adds none.
    // Pointers handed out earlier, such as the tagged one, must not be used after this.
    resizer.findAllControlsInView(nullptr, false);
    EXPECT_TRUE(resizer.controlInfos().empty());
}

TEST(ResizerTest, AnEmptyContainerIsMeasuredAgainstOne) {
    // A side of 0 is replaced by 1 to avoid a division by zero, so the fractions are the plain
    // coordinates: 4 / 1 = 4 and 10 / 1 = 10. In a container of 2 x 3 they give x = 4 * 2 = 8, y =
    // 6 * 3 = 18, width 8 * 2 = 16 and height 10 * 3 = 30.
    const ControlInfo info = ControlInfo::fromFrame(QRectF(4, 6, 8, 10), QSizeF(0, 0));
    EXPECT_FLOAT_EQ(info.leftOffsetPercentage, 4.0f);
    EXPECT_FLOAT_EQ(info.heightPercentage, 10.0f);
    EXPECT_EQ(info.frameIn(QSizeF(2, 3)), QRectF(8, 18, 16, 30));
}

TEST(ResizerTest, ALabelIsAFieldWithoutBackgroundSelectionOrEditing) {
    QLabel label;
    QLineEdit field;
    EXPECT_TRUE(Resizer::textFieldIsLabel(&label));
    EXPECT_FALSE(Resizer::textFieldIsLabel(&field));
    label.setTextInteractionFlags(Qt::TextSelectableByMouse);
    EXPECT_FALSE(Resizer::textFieldIsLabel(&label));
    // Selection is switched off again first, so that the background alone is what disqualifies the
    // label in the next check.
    label.setTextInteractionFlags(Qt::NoTextInteraction);
    label.setAutoFillBackground(true);
    EXPECT_FALSE(Resizer::textFieldIsLabel(&label));
}

TEST(ResizerTest, ADisabledLabelIsFittedBeforeItsFrameIsSet) {
    QWidget container;
    container.resize(200, 100);
    auto* label = child<QLabel>(&container, QStringLiteral("note"), QRect(20, 10, 50, 10));
    label->setText(QStringLiteral("A rather long note"));
    label->setEnabled(false);
    Resizer resizer(&container);
    container.resize(400, 200);
    // Fitting a label to its text changes its size, so the frame has to be set last to win. The
    // result is the recorded share of the container: 20 / 200 * 400 = 40, 10 / 100 * 200 = 20, 50
    // / 200 * 400 = 100 and 10 / 100 * 200 = 20.
    resizer.resizeAllControlsInView(&container, 1.0f, 1.0f);
    EXPECT_EQ(label->geometry(), QRect(40, 20, 100, 20));
}

}  // namespace
}  // namespace brannock
