// The map buttons' addresses: the web map's page with the whole destination as the one value of
// its query (OpenStreetMap's "to=" or a base address's "daddr"), the address lookup's request
// carrying the text whole, a stored search reply read into the place, an empty list read as an
// unknown address and anything else as a failure, and the lookup itself against a listener on
// this machine (its User-Agent names the application, a refusing service fails it).

#include "app/locations/location_maps.h"
#include "app/locations/address_lookup.h"
#include "support/app/widget_waiting.h"
#include "support/http_listener.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QUrlQuery>
#include <optional>

namespace tarvo::test {
namespace {

// A function that returns a value cannot use ASSERT_TRUE, which returns nothing. If the file does
// not open, the failure is recorded and an empty reply goes on to the caller.
QByteArray storedReply() {
    QFile file(QStringLiteral(TARVO_TEST_DATA_DIR "/app/locations/address_lookup_found.json"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

TEST(LocationMaps, TheWebMapGetsTheWholeDestinationAsTheOneValueOfItsQuery) {
    // An address ending in "to=" gets the value appended. Others get a daddr item, joined by "?"
    // or, after zoom=3, by "&". Escaping keeps the destination one value: a bare "&" would split
    // it and a bare "#" would cut it off. Blanks become "+", so a real plus must become %2B. No
    // page comes of an empty destination, an address with a fragment, another scheme, a missing
    // scheme or an empty address.
    const struct {
        const char* mapAddress;
        const char* destination;
        const char* page;  // empty: no page
    } cases[] = {
        {"https://www.openstreetmap.org/directions?to=", "1 Main St, A&B #2",
         "https://www.openstreetmap.org/directions?to=1+Main+St%2C+A%26B+%232"},
        {"https://www.openstreetmap.org/directions?engine=car&to=", "60.4518126,22.2666302",
         "https://www.openstreetmap.org/directions?engine=car&to=60.4518126%2C22.2666302"},
        // Four words, and two spaces in a row.
        {"https://maps.example.test", "a b c  d", "https://maps.example.test/?daddr=a+b+c++d"},
        {"https://maps.example.test//", "Käpylä  + tie",
         "https://maps.example.test/?daddr=K%C3%A4pyl%C3%A4++%2B+tie"},
        {"http://maps.example.test/here?zoom=3", "50% = half",
         "http://maps.example.test/here?zoom=3&daddr=50%25+%3D+half"},
        {"https://maps.example.test", "", ""},
        {"https://maps.example.test/#top", "Turku", ""},
        {"ftp://maps.example.test", "Turku", ""},
        {"maps.example.test", "Turku", ""},
        {"", "Turku", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mapAddress);
        // The table's text is UTF-8, so the "ä" of "Käpylä" is two bytes and must appear as %C3%A4
        // in the page.
        const QUrl page =
            webMapAddress(QString::fromUtf8(c.mapAddress), QString::fromUtf8(c.destination));
        // Fully encoded output keeps the escapes visible to the comparison. An empty URL prints as
        // an empty string, which is how the rows without a page match.
        EXPECT_EQ(page.toString(QUrl::FullyEncoded).toStdString(), c.page);
    }
}

TEST(LocationMaps, TheLookupRequestCarriesTheTextWholeBesideTheServicesOwnItems) {
    // The text is chosen to break careless escaping: "&" would start a new item, "#" a fragment,
    // and "%41" would read back as "A" if its percent sign were not escaped itself.
    const QString text = QStringLiteral("1 Main St, A&B #2 +x=%41");
    const QUrl request =
        addressLookupRequest(QStringLiteral("https://lookup.example.test/search?key=k"), text);
    ASSERT_TRUE(request.isValid());
    EXPECT_EQ(request.host(), QStringLiteral("lookup.example.test"));
    EXPECT_EQ(request.path(), QStringLiteral("/search"));
    const QUrlQuery query(request);
    // Decoding the item must give back the text character for character, while the service's own
    // key=k stays beside it.
    EXPECT_EQ(query.queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded), text);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("key")), QStringLiteral("k"));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("format")), QStringLiteral("jsonv2"));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("limit")), QStringLiteral("1"));
    // In turn: an empty address, one without a scheme, one that is a local file, and one without a
    // host. None may yield a request that could be sent.
    for (const char* service : {"", "lookup.example.test", "file:///tmp/search", "https://"}) {
        EXPECT_FALSE(addressLookupRequest(QLatin1String(service), text).isValid()) << service;
    }
    // A text of blanks alone counts as no address, even with a usable service.
    EXPECT_FALSE(
        addressLookupRequest(QStringLiteral("https://lookup.example.test"), QStringLiteral("  "))
            .isValid());
}

TEST(LocationMaps, AReplyIsReadIntoThePlaceAnUnknownAddressOrAFailure) {
    using Outcome = AddressLookupResult::Outcome;
    const AddressLookupResult found = readAddressLookupReply(storedReply());
    ASSERT_EQ(found.outcome, Outcome::Found);
    EXPECT_EQ(found.coordinateText(), QStringLiteral("60.4518126,22.2666302"));
    // For failure, null and "" differ: null asks for some message of whatever wording, while ""
    // asks for none. Latitude 91 lies just past the limit of 90, and coordinates may come as
    // numbers or as strings.
    const struct {
        const char* body;
        Outcome outcome;
        const char* failure;  // null: any
    } cases[] = {
        {"[]", Outcome::NotFound, ""},
        {"[{\"lat\": 1.5, \"lon\": -2}, {\"lat\": \"-33.9\", \"lon\": \"151.2\"}]", Outcome::Found,
         ""},
        {"{\"error\": \"Nothing to search for.\"}", Outcome::Failed, "Nothing to search for."},
        {"<html>Bad Gateway</html>", Outcome::Failed, nullptr},
        {"[{\"lat\": \"91\", \"lon\": \"0\"}]", Outcome::Failed, nullptr},
        {"[{\"lat\": \"north\", \"lon\": \"0\"}]", Outcome::Failed, nullptr},
        {"[{\"display_name\": \"Turku\"}]", Outcome::Failed, nullptr},
        {"[7]", Outcome::Failed, nullptr},
    };
    // Rows are also reached by position after the loop, where cases[1] must stay the reply with
    // two places. A row inserted above it would shift that check onto another body.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        const AddressLookupResult read = readAddressLookupReply(QByteArray(c.body));
        EXPECT_EQ(read.outcome, c.outcome);
        if (c.failure) {
            EXPECT_EQ(read.failure, QString::fromUtf8(c.failure));
        } else {
            EXPECT_FALSE(read.failure.isEmpty());
        }
    }
    // The last place of a list, as its best is the only one asked for.
    EXPECT_EQ(readAddressLookupReply(QByteArray(cases[1].body)).coordinateText(),
              QStringLiteral("-33.9000000,151.2000000"));
}

TEST(LocationMaps, TheLookupNamesTheApplicationAndAServiceThatRefusesFailsIt) {
    // The replies are served in order, the stored place to the first request and the refusal to
    // the second.
    HttpListener listener({HttpListener::reply(200, storedReply()),
                           HttpListener::reply(503, QByteArrayLiteral("busy"))});
    const QUrl request = addressLookupRequest(
        QStringLiteral("http://127.0.0.1:%1/search").arg(listener.port()), QStringLiteral("Turku"));
    // An empty optional means the callback has not run yet, which is what the waits below look at.
    std::optional<AddressLookupResult> first;
    std::optional<AddressLookupResult> second;
    lookUpAddress(request, [&first](const AddressLookupResult& result) { first = result; });
    // The first answer is awaited before the second request is sent, so each reply meets its own
    // request. The assertion also guards the later dereference of the optional.
    ASSERT_TRUE(waitFor([&first] { return first.has_value(); }));
    lookUpAddress(request, [&second](const AddressLookupResult& result) { second = result; });
    ASSERT_TRUE(waitFor([&second] { return second.has_value(); }));
    EXPECT_EQ(first->outcome, AddressLookupResult::Outcome::Found);
    EXPECT_EQ(second->outcome, AddressLookupResult::Outcome::Failed);
    EXPECT_FALSE(second->failure.isEmpty());
    ASSERT_EQ(listener.requests().size(), 2);
    const QByteArray head = listener.requests().first();
    // The blank at the end of the pattern marks the end of the request target, so a further query
    // item after limit=1 would fail the check.
    EXPECT_TRUE(head.startsWith("GET /search?q=Turku&format=jsonv2&limit=1 ")) << head.data();
    // Just the name and the slash are matched, so the test holds for whatever version follows.
    EXPECT_TRUE(head.contains("User-Agent: Tarvo/")) << head.data();
}

}  // namespace
}  // namespace tarvo::test
