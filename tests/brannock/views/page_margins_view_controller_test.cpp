// Tests of the margins pane: the stepper puts its value into the field, the typed text is what
// counts, whatever the stepper shows, margins leaving too little room on the paper are refused, and
// all of it in inches in every locale.

#include "brannock/views/page_margins_view_controller.h"
#include "support/locale_guard.h"

#include <gtest/gtest.h>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QSizeF>

namespace brannock {
namespace {

TEST(PageMarginsViewControllerTest, TheFieldsGiveTheMargins) {
    PageMarginsViewController margins;
    margins.setMargins(0.5, 0.25, 0.75, 1.0);
    EXPECT_DOUBLE_EQ(margins.topMargin(), 0.5);
    EXPECT_DOUBLE_EQ(margins.bottomMargin(), 0.25);
    EXPECT_DOUBLE_EQ(margins.leftMargin(), 0.75);
    EXPECT_DOUBLE_EQ(margins.rightMargin(), 1.0);

    margins.tfTop()->stepUp();
    EXPECT_EQ(margins.tfTop()->cleanText(), QStringLiteral("0.55"));
    EXPECT_DOUBLE_EQ(margins.topMargin(), 0.55);
}

TEST(PageMarginsViewControllerTest, ATypedMarginCountsBeforeItIsCommitted) {
    PageMarginsViewController margins;
    margins.setMargins(0.5, 0.5, 0.5, 0.5);
    QLineEdit* text = margins.tfLeft()->findChild<QLineEdit*>();
    ASSERT_NE(text, nullptr);
    text->setText(QStringLiteral("1.25 in"));
    EXPECT_DOUBLE_EQ(margins.leftMargin(), 1.25);
    text->setText(QStringLiteral("abc"));
    EXPECT_DOUBLE_EQ(margins.leftMargin(), 0.0);
}

// The printed reports shrink margins that leave less than an inch of paper (BaseReport), so such
// margins, stored as confirmed, would not be the ones printed: they are refused with the reason.
TEST(PageMarginsViewControllerTest, MarginsLeavingLessThanAnInchOnThePaperAreRefused) {
    const QSizeF letter(612, 792);
    const QSizeF landscape(792, 612);
    const QSizeF a4(595.2756, 841.8898);
    struct Case {
        double top, bottom, left, right;
        QSizeF paper;
        bool width, height;  // refused for the printable width, height
    };
    const Case cases[] = {
        {0.5, 0.25, 0.5, 0.25, letter, false, false},
        {0.5, 0.25, 3.75, 3.75, letter, false, false},  // exactly an inch across
        {0.5, 0.25, 3.8, 3.75, letter, true, false},
        {4.0, 3.5, 0.5, 0.25, landscape, false, false},
        {4.0, 3.6, 0.5, 0.25, landscape, false, true},
        {0.5, 0.5, 3.75, 3.75, a4, true, false},
        {5.0, 5.0, 5.0, 5.0, QSizeF(300, 300), true, true},
        {5.0, 5.0, 5.0, 5.0, QSizeF(), false, false},  // paper unknown
    };
    PageMarginsViewController margins;
    for (const Case& c : cases) {
        margins.setMargins(c.top, c.bottom, c.left, c.right);
        const QString refusal = margins.refusalOnPaper(c.paper);
        const auto says = [&](const char* text) { return refusal.contains(QLatin1String(text)); };
        SCOPED_TRACE(::testing::Message()
                     << "case " << (&c - cases) << ": " << refusal.toStdString());
        EXPECT_EQ(says("less than 1 in of printable width"), c.width);
        EXPECT_EQ(says("less than 1 in of printable height"), c.height);
        EXPECT_EQ(refusal.isEmpty(), !c.width && !c.height);
    }
    margins.setMargins(0.5, 0.5, 3.8, 3.75);
    EXPECT_TRUE(margins.refusalOnPaper(letter).endsWith(QStringLiteral("(8.5 × 11 in).")));
}

// The margins are shown, typed and refused in inches in a metric locale too, the number written
// the locale's way.
TEST(PageMarginsViewControllerTest, TheMarginsAreInchesInAMetricLocale) {
    const tarvo::test::LocaleGuard german("de_DE");
    PageMarginsViewController margins;
    margins.setMargins(0.5, 0.25, 1.0, 0.75);
    EXPECT_EQ(margins.tfTop()->text(), QStringLiteral("0,50 in"));
    EXPECT_EQ(margins.tfBottom()->text(), QStringLiteral("0,25 in"));
    margins.tfLeft()->findChild<QLineEdit*>()->setText(QStringLiteral("2,5 in"));
    EXPECT_DOUBLE_EQ(margins.leftMargin(), 2.5);
    margins.tfTop()->stepUp();
    EXPECT_EQ(margins.tfTop()->text(), QStringLiteral("0,55 in"));

    margins.setMargins(0.5, 0.5, 4.0, 4.0);
    const QString refusal = margins.refusalOnPaper(QSizeF(612, 792));
    EXPECT_TRUE(refusal.contains(QStringLiteral("less than 1 in of printable width")))
        << refusal.toStdString();
    EXPECT_TRUE(refusal.endsWith(QStringLiteral("(8,5 × 11 in)."))) << refusal.toStdString();
}

TEST(PageMarginsViewControllerTest, TheRefusalShowsUnderTheFieldsUntilCleared) {
    PageMarginsViewController margins;
    margins.show();
    EXPECT_FALSE(margins.refusalLabel()->isVisible());
    margins.setRefusal(QStringLiteral("Too wide."));
    EXPECT_TRUE(margins.refusalLabel()->isVisible());
    EXPECT_EQ(margins.refusal(), QStringLiteral("Too wide."));
    margins.setRefusal({});
    EXPECT_FALSE(margins.refusalLabel()->isVisible());
}

}  // namespace
}  // namespace brannock
