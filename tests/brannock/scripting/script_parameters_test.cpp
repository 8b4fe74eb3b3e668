// Tests of the handler parameter conversions and the two list readers.

#include "brannock/scripting/script_parameters.h"

#include <gtest/gtest.h>
#include <QDate>

namespace brannock {
namespace {

// Pins how values become handler parameters: numbers and booleans come out as int, texts and lists
// pass unchanged, and a date or an invalid QVariant gives nullopt. handlerParameters answers for a
// whole list at once, so one refused element leaves no partial result. The two list readers get
// the same three strings, one keeping their order and the other sorting them.
TEST(ScriptParametersTest, NumbersBecomeWholeNumbersCutTowardZero) {
    const std::pair<QVariant, qint32> cases[] = {
        {QVariant(2.9), 2},
        {QVariant(-2.9), -2},
        {QVariant(true), 1},
        {QVariant(false), 0},
        {QVariant(qint64(7)), 7},
        {QVariant(1e12), 2147483647},
        {QVariant(-1e12), -2147483647 - 1},
        {QVariant(qQNaN()), 0},
    };
    for (const auto& [value, expected] : cases) {
        const std::optional<QVariant> converted = handlerParameter(value);
        ASSERT_TRUE(converted.has_value()) << value.toString().toStdString();
        // toInt() would convert a double or a bool as well, so the stored type is checked on its
        // own.
        EXPECT_EQ(converted->typeId(), QMetaType::Int);
        EXPECT_EQ(converted->toInt(), expected) << value.toString().toStdString();
    }
}

TEST(ScriptParametersTest, TextsAndListsPassAsTheyAre) {
    const QStringList list{QStringLiteral("a@b.c"), QStringLiteral("d@e.f")};
    const std::optional<QVariantList> converted =
        handlerParameters({QStringLiteral("Subject"), list, QVariantList{1, 2}});
    ASSERT_TRUE(converted.has_value());
    ASSERT_EQ(converted->size(), 3);
    EXPECT_EQ(converted->at(0), QStringLiteral("Subject"));
    EXPECT_EQ(converted->at(1).toStringList(), list);  // one parameter, not flattened
    EXPECT_EQ(converted->at(2).toList().size(), 2);
    EXPECT_EQ(handlerParameters({}), QVariantList());
}

TEST(ScriptParametersTest, AnyRefusedValueRefusesTheWholeCall) {
    EXPECT_EQ(handlerParameter(QDate(2024, 1, 1)), std::nullopt);
    EXPECT_EQ(handlerParameter(QVariant()), std::nullopt);
    // The values on both sides of the date are acceptable by themselves, so the date alone must
    // refuse the list.
    EXPECT_EQ(handlerParameters({QStringLiteral("before"), QDate(2024, 1, 1), 3}), std::nullopt);
}

TEST(ScriptParametersTest, ListsOfStringsInOrderAndSorted) {
    const QVariantList list{QStringLiteral("beta"), QStringLiteral("Alpha"),
                            QStringLiteral("gamma")};
    EXPECT_EQ(
        listOfStringsToArray(list),
        QStringList({QStringLiteral("beta"), QStringLiteral("Alpha"), QStringLiteral("gamma")}));
    // Alpha moves ahead of beta, an order that holds with or without regard to case.
    EXPECT_EQ(
        listOfStringsToSortedArray(list),
        QStringList({QStringLiteral("Alpha"), QStringLiteral("beta"), QStringLiteral("gamma")}));
    EXPECT_TRUE(listOfStringsToArray({}).isEmpty());
}

}  // namespace
}  // namespace brannock
