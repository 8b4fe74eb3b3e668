// The product-version page that a publish opens when a newer Tarvo exists: the setting names the
// host, the page's path and query are the service's own.

#include "app/shell/application_defaults.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

TEST(ProductVersionPage, TheSettingGivesTheHostAndThePathAndQueryAreFixed) {
    struct Case {
        const char* setting;
        const char* page;
    };
    const Case cases[] = {
        {"", ""},
        {"   ", ""},
        {"tarvo.example.com", "https://tarvo.example.com/oskelarproductversion.aspx?Product=TARVO"},
        {"http://tarvo.example.com:8080/other/page?x=1#top",
         "http://tarvo.example.com:8080/oskelarproductversion.aspx?Product=TARVO"},
        {"https://tarvo.example.com/oskelarproductversion.aspx?Product=TARVO",
         "https://tarvo.example.com/oskelarproductversion.aspx?Product=TARVO"},
        {"https://", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(productVersionPage(QString::fromLatin1(c.setting)).toString(),
                  QString::fromLatin1(c.page))
            << c.setting;
    }
}

}  // namespace
}  // namespace tarvo
