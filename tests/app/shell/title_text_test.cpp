// A title put together from a record's title and its kind says each word once, with single
// spaces; a kind after a record's title is said once while the record's title stays whole.

#include "app/shell/title_text.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

// A title as put together and as it should be shown, both in UTF-8.
struct TitleCase {
    const char* text;
    const char* shown;
};

// Words are compared whole and without regard to case, and the first spelling stays: "stripboard
// Stripboard" becomes "stripboard", while "Stripboards Stripboard" is left alone. A repeated
// number is kept, as in "Day 1 1". Runs of spaces shrink to one and a trailing space goes.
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

// Unlike withoutRepeatedWords, this leaves repeats inside the record's title alone, so "Copy Copy"
// stays. The kind is dropped only when the title already ends with it in any case: "Stripboard 2"
// ends in "2" and becomes "Stripboard 2 Stripboard".
TEST(TitleText, TheKindAfterATitleIsSaidOnceAndTheTitleKeptWhole) {
    const struct {
        const char* format;
        const char* marker;
        const char* title;
        const char* shown;
    } cases[] = {
        {"%1 Stripboard", "%1", "Main", "Main Stripboard"},
        {"%1 Stripboard", "%1", "Main Stripboard", "Main Stripboard"},
        {"%1 Stripboard", "%1", "Second unit stripboard", "Second unit stripboard"},
        {"%1 Stripboard", "%1", "Main Stripboard Copy Copy",
         "Main Stripboard Copy Copy Stripboard"},
        {"%1 Stripboard", "%1", "Stripboard 2", "Stripboard 2 Stripboard"},
        {"%1 - Boneyard for %2 Stripboard", "%2", "Main Stripboard",
         "%1 - Boneyard for Main Stripboard"},
        {"%1 - Boneyard for %2 Stripboard", "%2", "Copy Copy",
         "%1 - Boneyard for Copy Copy Stripboard"},
    };
    for (const auto& c : cases) {
        // Only the given marker is filled in. With "%2" as the marker, "%1" stays in the result
        // for the caller to fill.
        EXPECT_EQ(withTitleKindOnce(QString::fromUtf8(c.format), QString::fromUtf8(c.marker),
                                    QString::fromUtf8(c.title)),
                  QString::fromUtf8(c.shown))
            << c.title;
    }
}

}  // namespace
}  // namespace tarvo
