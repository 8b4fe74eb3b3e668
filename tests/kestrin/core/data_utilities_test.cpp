// Reading a JSON object from outside data: anything but a well-formed object gives none.

#include "kestrin/core/data_utilities.h"

#include <gtest/gtest.h>

namespace {

TEST(DataUtilities, ObjectIsRead) {
    const std::optional<QJsonObject> object =
        kestrin::dictionaryFromJSON(R"({"name": "Unit A", "days": [1, 2], "crew": {"n": 3}})");
    ASSERT_TRUE(object.has_value());
    EXPECT_EQ(object->value("name").toString(), "Unit A");
    EXPECT_EQ(object->value("crew").toObject().value("n").toInt(), 3);
    EXPECT_TRUE(kestrin::dictionaryFromJSON("{}").has_value());
}

class NotAnObjectTest : public testing::TestWithParam<QByteArray> {};

TEST_P(NotAnObjectTest, GivesNone) {
    EXPECT_FALSE(kestrin::dictionaryFromJSON(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Inputs, NotAnObjectTest,
                         testing::Values(QByteArray(), QByteArray("[1, 2, 3]"), QByteArray("42"),
                                         QByteArray("\"text\""), QByteArray("null"),
                                         QByteArray("{\"a\": "), QByteArray("{\"a\": 1} trailing"),
                                         QByteArray("{'a': 1}"), QByteArray("{\"a\": 1,}"),
                                         QByteArray("\xff\xfe{\0}", 5), QByteArray(200000, '['),
                                         QByteArray("{\"a\":").repeated(100000)));

}  // namespace
