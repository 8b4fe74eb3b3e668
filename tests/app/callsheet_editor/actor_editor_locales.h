// The locales the actor editors' tests run under, a 12-hour and a 24-hour one, with the texts a
// user types and reads in each: short times, the short date and a currency amount.

#pragma once

#include "support/locale_guard.h"

#include <gtest/gtest.h>
#include <string>

namespace tarvo::test {

struct ActorEditorLocale {
    const char* name;
    const char* morning;       // 9:30 in the short time style
    const char* early;         // 6:00
    const char* arrival;       // 7:30
    const char* extraIn;       // 6:15
    const char* contractDate;  // 5 March 2025 in the short date style
    const char* fifty;         // 50 as currency text
};

inline const ActorEditorLocale kActorEditorLocales[] = {
    {"en_US", "9:30 AM", "6:00 AM", "7:30 AM", "6:15 AM", "3/5/25", "$50.00"},
    {"de_DE", "09:30", "06:00", "07:30", "06:15", "05.03.25", "50,00\u00a0\u20ac"},
};

// A test of the actor editors run once per locale, which is the default for its life.
class ActorEditorLocaleTest : public ::testing::TestWithParam<ActorEditorLocale> {
protected:
    LocaleGuard m_locale{GetParam().name};
};

inline std::string actorEditorLocaleName(const ::testing::TestParamInfo<ActorEditorLocale>& info) {
    return info.param.name;
}

}  // namespace tarvo::test
