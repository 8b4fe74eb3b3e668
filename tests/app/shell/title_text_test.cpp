// A title put together from a record's title and its kind says each word once, with single
// spaces.

#include "app/shell/title_text.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

struct TitleCase {
    const char* text;
    const char* shown;
};

constexpr TitleCase kTitles[] = {
    {"Main Stripboard Stripboard", "Main Stripboard"},
    {"Survey - Boneyard for Main Stripboard Stripboard", "Survey - Boneyard for Main Stripboard"},
    {"Second Unit stripboard Stripboard", "Second Unit stripboard"},
    {"Pre  Production   Calendar ", "Pre Production Calendar"},
    {"Day 1 1", "Day 1 1"},
    {"Stripboards Stripboard", "Stripboards Stripboard"},
    {"Main Stripboard", "Main Stripboard"},
};

TEST(TitleText, AWordRepeatedIsSaidOnceAndSpacesAreSingle) {
    for (const TitleCase& title : kTitles) {
        EXPECT_EQ(withoutRepeatedWords(QString::fromUtf8(title.text)),
                  QString::fromUtf8(title.shown))
            << title.text;
    }
}

}  // namespace
}  // namespace tarvo
