// The choice of Tarvo System as a user gives it, in the log-in window or as "--service URL": the
// built-in service by name, or a server's http or https address with a host; nothing else.

#include "app/service_client/service_transport.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

TEST(ServiceChoiceTest, OnlyTheBuiltInServiceOrAnHttpOrHttpsAddressWithAHostIsTaken) {
    struct Case {
        const char* given;
        std::optional<QString> host;
    };
    const Case cases[] = {
        {"", QStringLiteral("local")},
        {"local", QStringLiteral("local")},
        {" Built-in ", QStringLiteral("local")},
        {"BUILT-IN", QStringLiteral("local")},
        {"http://127.0.0.1:18451", QStringLiteral("http://127.0.0.1:18451")},
        {"http://127.0.0.1:18451/", QStringLiteral("http://127.0.0.1:18451")},
        {"HTTPS://Tarvo.Example.com/service", QStringLiteral("https://tarvo.example.com/service")},
        {"tarvo.example.com", QStringLiteral("https://tarvo.example.com")},
        {"ftp://tarvo.example.com", std::nullopt},
        {"file:///etc/passwd", std::nullopt},
        {"http://", std::nullopt},
        {"http://user:secret@tarvo.example.com", std::nullopt},
        {"https://tarvo.example.com/?next=elsewhere", std::nullopt},
        {"https://tarvo.example.com/#top", std::nullopt},
        {"http://exa mple.com", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        EXPECT_EQ(serviceHostForChoice(QString::fromLatin1(c.given)), c.host);
    }
    EXPECT_EQ(serviceChoiceText(QStringLiteral("local")), QStringLiteral("Built-in"));
    EXPECT_EQ(serviceChoiceText(QStringLiteral("http://127.0.0.1:1")),
              QStringLiteral("http://127.0.0.1:1"));
}

TEST(ServiceChoiceTest, TheServiceArgumentIsTakenOutOfTheCommandLine) {
    struct Case {
        QStringList arguments;
        bool given;
        std::optional<QString> host;
        QStringList left;
    };
    const QString program = QStringLiteral("tarvo");
    const QString file = QStringLiteral("/tmp/a.tarvo");
    const Case cases[] = {
        {{program, file}, false, std::nullopt, {program, file}},
        {{program, QStringLiteral("--service"), QStringLiteral("http://127.0.0.1:18451"), file},
         true,
         QStringLiteral("http://127.0.0.1:18451"),
         {program, file}},
        {{program, QStringLiteral("--service=local")}, true, QStringLiteral("local"), {program}},
        {{program, QStringLiteral("--service"), QStringLiteral("ftp://x")},
         true,
         std::nullopt,
         {program}},
        {{program, QStringLiteral("--service")}, true, std::nullopt, {program}},
        {{program, QStringLiteral("--service=")}, true, std::nullopt, {program}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        QStringList arguments = c.arguments;
        const ServiceArgument found = takeServiceArgument(arguments);
        EXPECT_EQ(found.given, c.given);
        EXPECT_EQ(found.host, c.host);
        EXPECT_EQ(arguments, c.left);
    }
}

}  // namespace
}  // namespace tarvo
