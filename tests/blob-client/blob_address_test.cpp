// The access query of a service reply, every parameter kept, and the blob addresses built on it.

#include "blob-client/blob_address.h"

#include <gtest/gtest.h>

namespace tarvo::blob {
namespace {

TEST(BlobAddress, TheAccessQueryKeepsEveryParameter) {
    struct Case {
        const char* reply;
        std::optional<QString> query;
    };
    const Case cases[] = {
        {"https://ignored.example/c?sig=abc", QStringLiteral("sig=abc")},
        {"https://h/c?sv=1&amp;sig=abc", QStringLiteral("sv=1&sig=abc")},
        // A signature's expiry and signature come after four others: they stay.
        {"https://h/c?sv=2019-12-12&amp;sr=c&amp;sp=cw&amp;st=2026-12-19T10%3A00%3A00Z&amp;se="
         "2026-12-19T11%3A00%3A00Z&amp;sig=a%2Bb%3D",
         QStringLiteral("sv=2019-12-12&sr=c&sp=cw&st=2026-12-19T10%3A00%3A00Z&se=2026-12-19T11%"
                        "3A00%3A00Z&sig=a%2Bb%3D")},
        {"https://h/c?a=1&amp;b=2&amp;c=3&amp;d=4&amp;e=5&amp;f=6&amp;g=7",
         QStringLiteral("a=1&b=2&c=3&d=4&e=5&f=6&g=7")},
        // No query: nothing to authorise a transfer.
        {"https://h/c", std::nullopt},
        {"https://h/c?", std::nullopt},
        {"https://h/c?&amp;", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(accessQueryFromReply(QString::fromLatin1(c.reply)), c.query) << c.reply;
    }
}

TEST(BlobAddress, BlobUrlsOnAllowedEndpointsOnly) {
    struct Case {
        const char* endpoint;
        const char* url;
    };
    const Case cases[] = {
        {"https://blobs.example", "https://blobs.example/c1/file?a=1&b=2"},
        {"https://blobs.example/", "https://blobs.example/c1/file?a=1&b=2"},
        {"http://127.0.0.1:10000/account", "http://127.0.0.1:10000/account/c1/file?a=1&b=2"},
        // The query is a credential: never in clear to another machine.
        {"http://blobs.example", ""},
        {"ftp://blobs.example", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(blobUrl(QUrl(QString::fromLatin1(c.endpoint)), QStringLiteral("c1"),
                          QStringLiteral("file"), QStringLiteral("a=1&b=2"))
                      .toString(QUrl::FullyEncoded),
                  QString::fromLatin1(c.url))
            << c.endpoint;
    }
    // The signature's percent-encoding reaches storage as the service wrote it.
    EXPECT_EQ(blobUrl(QUrl("https://h"), "c", "b", "se=2026-12-19T11%3A00%3A00Z&sig=a%2Bb%3D")
                  .toString(QUrl::FullyEncoded),
              QStringLiteral("https://h/c/b?se=2026-12-19T11%3A00%3A00Z&sig=a%2Bb%3D"));
}

}  // namespace
}  // namespace tarvo::blob
