// Escaping of envelope values and refusal of text that XML cannot carry.

#include "kestrin/online/soap_envelope.h"

#include <gtest/gtest.h>

#include "kestrin/online/soap_keys.h"
#include "kestrin/online/tr_schedule_requests.h"
#include "parsed_envelope.h"

namespace {

using namespace kestrin;

TEST(SoapEnvelope, EscapesMarkupQuotesAndCarriageReturns) {
    EXPECT_EQ(xmlEscaped(u"a<b>&\"c\"'d'\r\n\t𝄞"),
              QStringLiteral("a&lt;b&gt;&amp;&quot;c&quot;&apos;d&apos;&#13;\n\t𝄞"));
    EXPECT_EQ(xmlEscaped(u""), QString());
}

TEST(SoapEnvelope, RefusesTextXmlCannotCarry) {
    const QString cases[] = {
        QStringLiteral("bell\u0007"),
        QString::fromUtf16(u"nul\0", 4),
        QStringLiteral("x") + QChar(0xDC00),
        QChar(0xD800) + QStringLiteral("x"),
        QStringLiteral("\uFFFE"),
    };
    for (const QString& text : cases) {
        EXPECT_FALSE(xmlEscaped(text).has_value());
        EXPECT_FALSE(soapEnvelope(u"Op", u"urn:x", SoapParameterBlock::Array, {text}).has_value());
    }
    // A plain request value of that kind gives no request rather than a broken body.
    ServiceConfiguration configuration;
    configuration.serviceURL = QUrl(QStringLiteral("https://service.example.test"));
    const TRScheduleRequests requests(configuration);
    EXPECT_FALSE(requests.testSocket({{kTestSocketValueKey, cases[0]}}).has_value());
}

TEST(SoapEnvelope, EmptyOperationElementHasNoBlock) {
    const std::optional<QString> envelope =
        soapEnvelope(u"Y79UB7e", u"urn:x", SoapParameterBlock::None, {});
    ASSERT_TRUE(envelope.has_value());
    EXPECT_TRUE(envelope->contains(QStringLiteral("<Y79UB7e xmlns=\"urn:x\"></Y79UB7e>")));
    const tarvo::test::ParsedEnvelope parsed = tarvo::test::parseEnvelope(envelope->toUtf8());
    EXPECT_TRUE(parsed.error.isEmpty()) << parsed.error.toStdString();
    EXPECT_TRUE(parsed.blockName.isEmpty());
}

}  // namespace
