// The strip header's plain rules: page text, typed list values, title texts and the strips list
// with copies joining it, strips leaving it and strips deleted elsewhere.

#include "app/strip_editor/strip_header_rules.h"

#include "app/strip_editor/add_strip_form.h"
#include "support/files/strips_fixture.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

TEST(StripHeaderRules, PageText) {
    const std::vector<std::pair<QString, std::optional<qint64>>> cases = {
        {QStringLiteral("1 3/8"), 11},
        {QStringLiteral("3/8"), 3},
        {QStringLiteral("2"), 2},
        {QStringLiteral("1  3/8"), std::nullopt},
        {QStringLiteral("1 1/2"), 9},
        {QStringLiteral("2 "), 16},
        {QStringLiteral(" 3/8"), 3},
        {QStringLiteral("abc"), 0},
        {QString(), 0},
        {QStringLiteral("-1 0/8"), -8},
    };
    for (const auto& [text, eighths] : cases) {
        EXPECT_EQ(eighthsOfPageText(text), eighths) << text.toStdString();
    }
    EXPECT_EQ(eighthsFields(QStringLiteral("16")).minutes, QStringLiteral("2 0/8"));
    EXPECT_EQ(eighthsFields(QStringLiteral("5")).minutes, QStringLiteral("5/8"));
    // Set-up 1 h 90 min: 150 minutes shown as 2 and 30.
    EXPECT_EQ(minutesOfFields(QStringLiteral("1"), QStringLiteral("90")), 150);
    EXPECT_EQ(timeFieldsForMinutes(150), (TimeFields{QStringLiteral("2"), QStringLiteral("30")}));
}

TEST(StripHeaderRules, TypedListValueInOtherCaseIsFound) {
    const QStringList titles = {QStringLiteral("INT"), QStringLiteral("Ext"),
                                QStringLiteral("EXT")};
    EXPECT_EQ(indexOfListTitle(titles, QStringLiteral("EXT")), 2);
    EXPECT_EQ(indexOfListTitle(titles, QStringLiteral("INT")), 0);
    EXPECT_EQ(indexOfListTitle({QStringLiteral("Int")}, QStringLiteral("INT")), 0);
    EXPECT_EQ(indexOfListTitle(titles, QStringLiteral("I/E")), -1);
    EXPECT_EQ(indexOfListTitle(titles, QString()), -1);
}

TEST(StripHeaderRules, Titles) {
    test::StripsFixture f;
    const auto scene = f.addStrip(QStringLiteral("12"), 1);
    const auto toDo = f.addStrip(QStringLiteral("Rig lights"), 3);
    EXPECT_EQ(stripHeaderLabel(f.production(), *scene, QString()), QStringLiteral("12"));
    EXPECT_EQ(stripHeaderLabel(f.production(), *toDo, QString()),
              QStringLiteral("Rig lights To Do"));
    EXPECT_EQ(stripWindowTitle(QStringLiteral("Film"), QStringLiteral("12"), QString()),
              QStringLiteral("Film - Strip - 12"));
    EXPECT_EQ(stripWindowTitle(QStringLiteral("Film"), QStringLiteral("12"),
                               QStringLiteral("Stripboard: A")),
              QStringLiteral("Film - Strip - 12 From Stripboard: A"));
    // An untitled strip keeps the title's place, empty.
    EXPECT_EQ(stripWindowTitle(QStringLiteral("Film"), QString(), QStringLiteral("Scenes")),
              QStringLiteral("Film - Strip -  From Scenes"));
    EXPECT_EQ(stripWindowTitle(QStringLiteral("Film"), QString(), QString()),
              QStringLiteral("Film - Strip - "));
    // In a series a strip whose scenes give no episode number shows empty parentheses.
    f.production().setProductionType(kestrin::kSeriesProductionType);
    EXPECT_EQ(stripHeaderLabel(f.production(), *scene, QString()), QStringLiteral("12 ()"));
    EXPECT_EQ(scheduledDateDisplayText(QString()), QString());
    EXPECT_TRUE(scheduledDateDisplayText(QStringLiteral("03/04/2025*")).endsWith(u'*'));
    EXPECT_EQ(scheduledDateDisplayText(QStringLiteral("03/04/2025*")).chopped(1),
              scheduledDateDisplayText(QStringLiteral("03/04/2025")));
}

TEST(StripHeaderRules, StripsListWalkJoinAndLeave) {
    test::StripsFixture f;
    const QString a = f.addStrip(QStringLiteral("a"))->stripUUID();
    const QString b = f.addStrip(QStringLiteral("b"))->stripUUID();
    const auto cStrip = f.addStrip(QStringLiteral("c"));
    const QString c = cStrip->stripUUID();
    const QString d = f.addStrip(QStringLiteral("d"))->stripUUID();
    StripsList list({a, b, c, d});
    auto& p = f.production();
    EXPECT_FALSE(list.hasPrevious(p, a));
    EXPECT_TRUE(list.hasNext(p, a));
    EXPECT_FALSE(list.hasNext(p, d));
    EXPECT_FALSE(list.hasPrevious(p, QStringLiteral("not-listed")));
    EXPECT_FALSE(StripsList().hasNext(p, a));

    // A strip deleted elsewhere is stepped over.
    ASSERT_TRUE(cStrip->deleteFromDatabaseWithGroupUUID(QString()));
    EXPECT_EQ(list.nextStripUUID(p, b), d);
    EXPECT_EQ(list.previousStripUUID(p, d), b);

    // A copy joins right after the shown strip.
    EXPECT_TRUE(list.insertAfter(b, QStringLiteral("copy")));
    EXPECT_EQ(list.uuids(), (QStringList{a, b, QStringLiteral("copy"), c, d}));
    EXPECT_FALSE(list.insertAfter(QStringLiteral("nope"), QStringLiteral("x")));

    // Leaving: the next takes its place; the last gives the one before; the only one gives none.
    EXPECT_EQ(list.remove(b), QStringLiteral("copy"));
    EXPECT_EQ(list.remove(d), c);
    StripsList single({a});
    EXPECT_EQ(single.remove(a), QString());
    EXPECT_TRUE(single.uuids().isEmpty());
    EXPECT_EQ(single.remove(a), QString());
}

}  // namespace
}  // namespace tarvo
