// Tests of the colours and title a banner strip takes, on a real file: a picked colour stored as
// components times 255 (its defaults left), the colours and title of the saved banner it was made
// from, and the colour picker's wells.

#include "app/stripboard/banner_strip_colors.h"
#include "app/stripboard/strip_color_header_cell.h"
#include "app/stripboard/strip_color_selector_view_controller.h"
#include "kestrin/records/banner.h"
#include "kestrin/strips/banner_changes.h"
#include "schedule_fixture.h"

#include "support/app/widget_waiting.h"

#include <gtest/gtest.h>
#include <QColorDialog>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace tarvo {
namespace {

TEST(BannerStripColorsTest, APickedColourIsStoredAndTheSavedBannerIsFollowed) {
    test::ScheduleFixture f;
    auto saved = std::make_shared<kestrin::Banner>();
    saved->setTitle(QStringLiteral("Wrap"));
    saved->setStripColorRed(10);
    saved->setTextColorAlpha(255);
    ASSERT_TRUE(saved->insertIntoDatabase(f.production(), true));
    const auto banner = f.strip("Wrap", 2);
    banner->setBannerUUID(saved->bannerUUID());
    banner->setUsingDefaultColorsFlag(1);
    ASSERT_TRUE(banner->save());

    // The saved banner's colours and title reach the strip made from it.
    EXPECT_TRUE(BannerStripColors::followColorChange(f.production(), *banner, saved->bannerUUID()));
    EXPECT_EQ(banner->stripColorRed(), 10);
    saved->setTitle(QStringLiteral("Wrap party"));
    ASSERT_TRUE(saved->save());
    EXPECT_TRUE(BannerStripColors::followTitleChange(f.production(), *banner, saved->bannerUUID()));
    EXPECT_EQ(
        f.file().queryText("SELECT Title FROM tblStrip WHERE StripUUID = ?", {banner->stripUUID()}),
        "Wrap party");

    QSignalSpy colorChanged(&f.production().changes<kestrin::BannerChanges>(),
                            &kestrin::BannerChanges::bannerOrNonSceneStripColorChanged);
    ASSERT_TRUE(BannerStripColors::applyPickedColor(f.production(), *banner,
                                                    ScheduleColors::Part::Border,
                                                    QColor::fromRgbF(0.5f, 1.0f, 0.0f, 1.0f)));
    ASSERT_EQ(colorChanged.count(), 1);
    EXPECT_EQ(colorChanged.at(0).at(0).toString(), banner->stripUUID());
    EXPECT_EQ(f.file().queryInteger("SELECT BorderColorRed FROM tblStrip WHERE StripUUID = ?",
                                    {banner->stripUUID()}),
              127);
    EXPECT_EQ(banner->usingDefaultColorsFlag(), 0);
    // Its own change: it no longer follows the saved banner.
    EXPECT_TRUE(BannerStripColors::followColorChange(f.production(), *banner, banner->stripUUID()));
    EXPECT_TRUE(banner->bannerUUID().isEmpty());
    EXPECT_FALSE(
        BannerStripColors::followColorChange(f.production(), *banner, saved->bannerUUID()));
}

TEST(BannerStripColorsTest, EachWellReportsItsOwnColour) {
    StripColorSelectorViewController selector;
    QSignalSpy strip(&selector, &StripColorSelectorViewController::didChangeStripColor);
    QSignalSpy border(&selector, &StripColorSelectorViewController::didChangeBorderColor);
    QSignalSpy text(&selector, &StripColorSelectorViewController::didChangeTextColor);
    selector.changeColor(4, Qt::red);
    selector.changeColor(0, Qt::red);
    EXPECT_EQ(strip.count() + border.count() + text.count(), 0);
    selector.changeColor(StripColorSelectorViewController::kBorderColorTag, Qt::blue);
    ASSERT_EQ(border.count(), 1);
    EXPECT_EQ(border.front().front().value<QColor>(), QColor(Qt::blue));
    EXPECT_EQ(strip.count() + text.count(), 0);
}

// The picker stays up while a well's colour dialog runs, so the three colours are set in one
// visit (as a popup it closed as soon as the dialog took the input, and each colour needed the
// picker opened again); each well reports its colour as it changes, once; a click elsewhere
// closes the picker.
TEST(BannerStripColorsTest, ThePickerStaysWhileAWellsDialogRunsAndClosesOnAClickElsewhere) {
    QWidget owner;
    owner.resize(400, 300);
    owner.show();
    auto* selector = new StripColorSelectorViewController(&owner);
    const QPointer<StripColorSelectorViewController> alive(selector);
    selector->setColors(Qt::white, Qt::gray, Qt::black);
    QSignalSpy strip(selector, &StripColorSelectorViewController::didChangeStripColor);
    QSignalSpy border(selector, &StripColorSelectorViewController::didChangeBorderColor);
    selector->showAsPopover(owner.mapToGlobal(QPoint(20, 20)));
    const struct {
        int tag;
        QColor before;
        QColor picked;
    } wells[] = {
        {StripColorSelectorViewController::kStripColorTag, Qt::white, QColor(200, 10, 10)},
        {StripColorSelectorViewController::kBorderColorTag, Qt::gray, QColor(10, 10, 200)},
    };
    for (const auto& well : wells) {
        QTest::mouseClick(selector->well(well.tag), Qt::LeftButton);
        QColorDialog* dialog = selector->colorDialog();
        ASSERT_TRUE(dialog) << well.tag;
        EXPECT_EQ(dialog->currentColor(), well.before) << well.tag;
        // Working in the dialog leaves the picker up.
        QTest::mouseClick(dialog, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        ASSERT_TRUE(alive && alive->isVisible()) << well.tag;
        // The well reports the colour as it changes, before the dialog is closed.
        dialog->setCurrentColor(well.picked);
        EXPECT_EQ(selector->wellColor(well.tag), well.picked) << well.tag;
        dialog->accept();
        EXPECT_EQ(selector->wellColor(well.tag), well.picked) << well.tag;
    }
    ASSERT_EQ(strip.count(), 1);
    EXPECT_EQ(strip.front().front().value<QColor>(), QColor(200, 10, 10));
    ASSERT_EQ(border.count(), 1);
    QTest::mouseClick(&owner, Qt::LeftButton, Qt::NoModifier, QPoint(300, 250));
    EXPECT_TRUE(test::waitFor([&] { return !alive; }));
}

// A header cell of the strip colours grids is white with grey rules (193) along its top and
// bottom; tags 0 and 1 add one down its right edge, tag 2 none.
TEST(StripColorHeaderCellTest, RulesAlongTopAndBottomAndARightRuleForTagsZeroAndOne) {
    const QColor grey(193, 193, 193);
    for (const int tag : {0, 1, 2}) {
        SCOPED_TRACE(tag);
        QImage image(68, 24, QImage::Format_RGB32);
        image.fill(Qt::blue);
        {
            QPainter painter(&image);
            StripColorHeaderCell::paint(painter, image.rect(), QString(), tag);
        }
        EXPECT_EQ(image.pixelColor(0, 0), grey);
        EXPECT_EQ(image.pixelColor(66, 0), grey);
        EXPECT_EQ(image.pixelColor(10, 23), grey);
        EXPECT_EQ(image.pixelColor(30, 12), QColor(Qt::white));
        EXPECT_EQ(image.pixelColor(67, 12), tag == 2 ? QColor(Qt::white) : grey);
    }
}

}  // namespace
}  // namespace tarvo
