// The server's request reader: whole requests however the bytes arrive, and the refusals of heads
// and bodies it must not take.

#include "tarvo-system-server/http_request_reader.h"

#include <gtest/gtest.h>

namespace tarvo::system {
namespace {

using State = HttpRequestReader::State;

// The query, the tab after a colon and the body are there to be checked: the path must lose
// "?x=1", the header value must lose the tab, and the length 5 matches "hello" exactly.
constexpr char kPost[] =
    "POST /base/AccountService.asmx?x=1 HTTP/1.1\r\nHost: 127.0.0.1:8080\r\n"
    "Content-Type: application/soap+xml\r\nX-Tarvo-Device:\tabc\r\nContent-Length: 5\r\n\r\nhello";

TEST(HttpRequestReaderTest, ReadsARequestHoweverItsBytesArrive) {
    const QByteArray whole(kPost);
    // The whole request at once, byte by byte, and two sizes that cut lines at odd places. The
    // last piece may be shorter, as mid stops at the end of the bytes.
    for (const qsizetype piece : {whole.size(), qsizetype{1}, qsizetype{7}, qsizetype{60}}) {
        SCOPED_TRACE(piece);
        HttpRequestReader reader;
        State state = State::Incomplete;
        for (qsizetype at = 0; at < whole.size(); at += piece) {
            // Checked before each append, so a reader that reports Complete before the last piece
            // has arrived fails here.
            EXPECT_EQ(state, State::Incomplete);
            state = reader.append(whole.mid(at, piece));
        }
        ASSERT_EQ(state, State::Complete);
        EXPECT_EQ(reader.request().method, "POST");
        EXPECT_EQ(reader.request().path, "/base/AccountService.asmx");
        EXPECT_EQ(reader.request().body, "hello");
        ASSERT_EQ(reader.request().headers.size(), 4);
        // Headers keep their order of arrival, so the third one is at index 2.
        EXPECT_EQ(reader.request().headers[2],
                  (std::pair<QByteArray, QByteArray>{"X-Tarvo-Device", "abc"}));
    }
}

// A line may end with a bare LF, as HTTP lets a recipient take it, beside those ending with CRLF.
TEST(HttpRequestReaderTest, ReadsAHeadOfBareLineFeeds) {
    // The heads are all LF, then mixed with a bare LF as the blank line, then mixed with CRLF as
    // the blank line. Fed one byte at a time, a CR arrives apart from its LF, so the reader has to
    // find the line end across two appends.
    for (const QByteArray& head :
         {QByteArray("POST /a HTTP/1.1\nHost: h\nContent-Length: 2\n\nok"),
          QByteArray("POST /a HTTP/1.1\r\nHost: h\nContent-Length: 2\r\n\nok"),
          QByteArray("POST /a HTTP/1.1\nHost: h\nContent-Length: 2\n\r\nok")}) {
        SCOPED_TRACE(head.toStdString());
        for (const qsizetype piece : {head.size(), qsizetype{1}}) {
            HttpRequestReader reader;
            State state = State::Incomplete;
            for (qsizetype at = 0; at < head.size(); at += piece) {
                state = reader.append(head.mid(at, piece));
            }
            ASSERT_EQ(state, State::Complete);
            EXPECT_EQ(reader.request().path, "/a");
            EXPECT_EQ(reader.request().headers.size(), 2);
            EXPECT_EQ(reader.request().body, "ok");
        }
    }
}

TEST(HttpRequestReaderTest, RefusesWhatItMustNotRead) {
    // The value alone is as long as the limit, so the head is over it whatever the constant is.
    // Without its last four bytes, the blank line, it is still 20 bytes over ("POST / HTTP/1.1",
    // CRLF and "X: "), so it must be refused for its size and not held as incomplete.
    const QByteArray longHead =
        "POST / HTTP/1.1\r\nX: " + QByteArray(HttpRequestReader::kMostHeadBytes, 'a') + "\r\n\r\n";
    // Each case has one defect and the status it must give: 411 for a missing length, 501 for
    // chunked, 413 for the body, 431 for the head and 400 for malformed syntax. "+2" comes with a
    // two-byte body, so only the sign can cause its refusal. The NUL is appended as a char because
    // a literal would end there, and the literal after \x01 is split so that "b" is not read as a
    // hex digit.
    const struct {
        const char* name;
        QByteArray bytes;
        int status;
    } cases[] = {
        {"no length", "POST / HTTP/1.1\r\nHost: h\r\n\r\n", 411},
        {"chunked", "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n",
         501},
        {"body too large", "POST / HTTP/1.1\r\nContent-Length: 99999999999\r\n\r\n", 413},
        {"negative length", "POST / HTTP/1.1\r\nContent-Length: -1\r\n\r\n", 400},
        {"signed length", "POST / HTTP/1.1\r\nContent-Length: +2\r\n\r\nok", 400},
        {"two lengths", "POST / HTTP/1.1\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\nab", 400},
        {"no version", "POST /\r\nContent-Length: 0\r\n\r\n", 400},
        {"relative target", "POST x HTTP/1.1\r\nContent-Length: 0\r\n\r\n", 400},
        {"header without colon", "POST / HTTP/1.1\r\nContent-Length 0\r\n\r\n", 400},
        {"bare CR in a value", "POST / HTTP/1.1\r\nX: a\rb\r\nContent-Length: 0\r\n\r\n", 400},
        {"bare CR ending a value", "POST / HTTP/1.1\r\nX: a\r\r\nContent-Length: 0\r\n\r\n", 400},
        {"NUL in a value",
         QByteArray("POST / HTTP/1.1\r\nX: a") + '\0' + "b\r\nContent-Length: 0\r\n\r\n", 400},
        {"control in a value",
         "POST / HTTP/1.1\r\nX: a\x01"
         "b\r\nContent-Length: 0\r\n\r\n",
         400},
        {"bare CR in the target", "POST /a\rb HTTP/1.1\r\nContent-Length: 0\r\n\r\n", 400},
        {"head too long", longHead, 431},
        {"head without end too long", longHead.chopped(4), 431},
        {"bare LFs, no version", "POST /\nContent-Length: 0\n\n", 400},
        {"empty first line", "\nPOST / HTTP/1.1\nContent-Length: 0\n\n", 400},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HttpRequestReader reader;
        EXPECT_EQ(reader.append(c.bytes), State::Refused);
        EXPECT_EQ(reader.refusalStatus(), c.status);
        // Nothing more is read once refused.
        EXPECT_EQ(reader.append("\r\n\r\n"), State::Refused);
    }
}

TEST(HttpRequestReaderTest, AResponseSaysItsLengthAndClosesTheConnection) {
    EXPECT_EQ(httpResponse(200, "text/plain", "hi"),
              "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n"
              "Content-Type: text/plain\r\n\r\nhi");
    // An empty content type leaves its header line out, while an empty body still states length 0.
    EXPECT_EQ(httpResponse(405, {}, {}),
              "HTTP/1.1 405 Method Not Allowed\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
}

}  // namespace
}  // namespace tarvo::system
