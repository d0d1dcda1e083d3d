/*
 * Exercises QtHttpClient against a LocalHttpServer on loopback, with a ManualScheduler as the
 * client's clock, so time-outs fire only when a test advances virtual time. Each test starts a
 * request, then uses spinUntil to turn the event loop until the Exchange records a callback, and
 * checks the HttpResponse fields: status, body, content type, error, timedOut and tooLarge.
 * Answers and failures in these tests arrive through the callback after the call has returned, and
 * requests that end by answer or time-out leave no timer pending on the scheduler.
 */
#include "host/qt_http_client.h"

#include "local_http_server.h"
#include "manual_scheduler.h"
#include "spin_until.h"

#include <QTcpServer>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {
// Counts how often a client callback ran and keeps the last response; the lambda captures this, so
// the Exchange must outlive the request it is given to.
struct Exchange {
    int calls = 0;
    HttpResponse response;
    HttpClient::Callback callback() {
        return [this](const HttpResponse& r) {
            ++calls;
            response = r;
        };
    }
};

// Builds a server reply in one expression, so test tables can list status, body, content type and
// an optional delay before answering.
LocalHttpServer::Reply reply(int status, QByteArray body, QByteArray contentType,
                             std::chrono::milliseconds delay = 0ms) {
    LocalHttpServer::Reply r;
    r.status = status;
    r.body = std::move(body);
    r.contentType = std::move(contentType);
    r.delay = delay;
    return r;
}

// A loopback port on which nothing listens.
quint16 closedPort() {
    // Listening on port 0 lets the system pick a free port; closing the probe leaves that port
    // with no listener, so a connection to it is refused.
    QTcpServer probe;
    EXPECT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}
}  // namespace

class QtHttpClientTest : public ::testing::Test {
protected:
    // Every test builds its addresses with server.url, which needs the server already listening.
    void SetUp() override { ASSERT_TRUE(server.listen()); }

    // The pointer is handed to the client while the reference lets tests call advance and
    // pendingCount; clockPtr must stay declared before client, because members initialise in
    // declaration order.
    std::shared_ptr<ManualScheduler> clockPtr = std::make_shared<ManualScheduler>();
    ManualScheduler& clock = *clockPtr;
    LocalHttpServer server;
    QtHttpClient client{clockPtr};
};

TEST_F(QtHttpClientTest, AnswersCarryStatusBodyAndContentType) {
    struct Case {
        const char* method;
        LocalHttpServer::Reply reply;
        int status;
        QByteArray body;
    };
    // Each case pairs what the server sends with what the client must report; HEAD cases expect an
    // empty body although the server has one, and the 150 ms case checks that a slow answer inside
    // the limit is still delivered.
    const Case cases[] = {
        {"GET", reply(200, R"({"a":"b"})", "application/json"), 200, R"({"a":"b"})"},
        {"GET", reply(404, "gone", "text/plain"), 404, "gone"},
        {"GET", reply(500, "<h1>down</h1>", "text/html"), 500, "<h1>down</h1>"},
        {"GET", reply(200, "late", "text/plain", 150ms), 200, "late"},
        {"HEAD", reply(200, "page", "text/html"), 200, ""},
        {"HEAD", reply(404, "page", "text/html"), 404, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + std::to_string(c.reply.status));
        server.serve("/doc", c.reply);
        Exchange exchange;
        const QUrl url(server.url("/doc"));
        if (std::string(c.method) == "GET")
            client.get(url, 5s, exchange.callback());
        else
            client.head(url, 5s, exchange.callback());
        EXPECT_EQ(exchange.calls, 0);  // never inside the call
        ASSERT_TRUE(spinUntil([&] { return exchange.calls > 0; }, 5000ms));
        EXPECT_EQ(exchange.calls, 1);
        EXPECT_EQ(exchange.response.status, c.status);
        EXPECT_EQ(exchange.response.body, c.body);
        EXPECT_EQ(exchange.response.contentType, c.reply.contentType);
        EXPECT_TRUE(exchange.response.error.isEmpty());
        // The request log grows across iterations, so last() is the request made in this one.
        EXPECT_EQ(server.requests().last().method, c.method);
    }
}

TEST_F(QtHttpClientTest, StalledServerTimesOutOnTheSchedulersClock) {
    LocalHttpServer::Reply stalled;
    stalled.stall = true;
    server.serve("/stall", stalled);
    Exchange exchange;
    client.get(QUrl(server.url("/stall")), 5s, exchange.callback());
    // Waiting until the server has seen the request makes the time-out run out while the
    // connection is stalled rather than before it is sent.
    ASSERT_TRUE(spinUntil([&] { return server.requests().size() == 1; }, 5000ms));
    // 4999 ms of the 5 s limit is one millisecond short, so no callback may come; the next 1 ms
    // reaches the limit exactly and must fire it.
    clock.advance(4999ms);
    EXPECT_FALSE(spinUntil([&] { return exchange.calls > 0; }, 100ms));
    clock.advance(1ms);
    ASSERT_TRUE(spinUntil([&] { return exchange.calls > 0; }, 5000ms));
    EXPECT_EQ(exchange.calls, 1);
    EXPECT_TRUE(exchange.response.timedOut);
    EXPECT_FALSE(exchange.response.answered());
    EXPECT_FALSE(exchange.response.error.isEmpty());
    EXPECT_EQ(clock.pendingCount(), 0u);
}

TEST_F(QtHttpClientTest, AnswerCancelsItsTimeOut) {
    server.serve("/doc", reply(200, "{}", "application/json"));
    Exchange exchange;
    client.get(QUrl(server.url("/doc")), 5s, exchange.callback());
    // Starting a request schedules exactly one timer, its time-out.
    EXPECT_EQ(clock.pendingCount(), 1u);
    ASSERT_TRUE(spinUntil([&] { return exchange.calls > 0; }, 5000ms));
    EXPECT_EQ(clock.pendingCount(), 0u);
    // Advancing far past the 5 s limit after the answer, then turning the loop for 50 ms, checks
    // that the cancelled time-out never brings a second callback.
    clock.advance(10s);
    spinUntil([] { return false; }, 50ms);
    EXPECT_EQ(exchange.calls, 1);
    EXPECT_FALSE(exchange.response.timedOut);
}

TEST_F(QtHttpClientTest, UnreachableOrInvalidAddressFailsLaterWithAnError) {
    // A refused loopback connection and an empty QUrl; both must fail with status 0 and an error,
    // and neither counts as a time-out.
    const QUrl addresses[] = {QUrl(QStringLiteral("http://127.0.0.1:%1/doc").arg(closedPort())), QUrl()};
    for (const QUrl& url : addresses) {
        SCOPED_TRACE(url.toString().toStdString());
        Exchange exchange;
        client.get(url, 5s, exchange.callback());
        EXPECT_EQ(exchange.calls, 0);
        ASSERT_TRUE(spinUntil([&] { return exchange.calls > 0; }, 5000ms));
        EXPECT_EQ(exchange.response.status, 0);
        EXPECT_FALSE(exchange.response.error.isEmpty());
        EXPECT_FALSE(exchange.response.timedOut);
    }
}

TEST_F(QtHttpClientTest, DestroyingTheClientDropsPendingCallbacks) {
    LocalHttpServer::Reply stalled;
    stalled.stall = true;
    server.serve("/stall", stalled);
    Exchange exchange;
    {
        // The client is destroyed while its request is still stalled at the server; afterwards
        // neither its time-out nor a late answer may reach the callback, and its timer must be
        // gone from the scheduler.
        QtHttpClient shortLived(clockPtr);
        shortLived.get(QUrl(server.url("/stall")), 5s, exchange.callback());
        ASSERT_TRUE(spinUntil([&] { return server.requests().size() == 1; }, 5000ms));
    }
    clock.advance(10s);
    spinUntil([] { return false; }, 50ms);
    EXPECT_EQ(exchange.calls, 0);
    EXPECT_EQ(clock.pendingCount(), 0u);
}

TEST_F(QtHttpClientTest, DownloadTimesOutOnlyAfterTheSilenceLasts) {
    LocalHttpServer::Reply part = reply(200, QByteArray(4000, 'x'), "application/octet-stream");
    part.partialBody = 1000;
    part.stallAfterPart = true;
    server.serve("/part", part);
    Exchange exchange;
    // The limit here is 1000 ms of silence and the cap 1,000,000 bytes; the server sends 1000 of
    // the 4000 bytes and then stalls.
    client.download(QUrl(server.url("/part")), {1000ms, 1'000'000}, exchange.callback());
    clock.advance(900ms);
    // The first bytes arrive at virtual 900 ms; the silence counts from there.
    ASSERT_TRUE(spinUntil([&] { return server.requests().size() == 1; }, 5000ms));
    spinUntil([] { return false; }, 200ms);
    // In virtual time the bytes arrived at 900 ms, so the silence limit ends at 1900 ms: advancing
    // to 1400 ms must not fire it, advancing to 1900 ms must.
    clock.advance(500ms);
    EXPECT_FALSE(spinUntil([&] { return exchange.calls > 0; }, 100ms));
    clock.advance(500ms);
    ASSERT_TRUE(spinUntil([&] { return exchange.calls > 0; }, 5000ms));
    EXPECT_TRUE(exchange.response.timedOut);
    EXPECT_FALSE(exchange.response.answered());
    // A timed-out download keeps none of the 1000 bytes it had received.
    EXPECT_TRUE(exchange.response.body.isEmpty());
    EXPECT_EQ(clock.pendingCount(), 0u);
}

TEST_F(QtHttpClientTest, DownloadAboveItsCapEndsWithNothingKept) {
    struct Case {
        const char* label;
        qsizetype body;
        qint64 announced;
    };
    // Both cases use a cap of 100,000 bytes: the first sends 200,000 bytes with no announced
    // length, so the cap is passed while receiving; the second sends 10 bytes but announces
    // 1,000,000,000 and then stalls, so only the announced length can end it before the 30 s
    // limit.
    const Case cases[] = {
        {"received bytes pass the cap", 200'000, -1},
        {"the announced length passes the cap", 10, 1'000'000'000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        LocalHttpServer::Reply big = reply(200, QByteArray(c.body, 'y'), "application/octet-stream");
        big.announcedLength = c.announced;
        big.stallAfterPart = c.announced >= 0;
        big.partialBody = c.announced >= 0 ? c.body : -1;
        server.serve("/big", big);
        Exchange exchange;
        client.download(QUrl(server.url("/big")), {30s, 100'000}, exchange.callback());
        ASSERT_TRUE(spinUntil([&] { return exchange.calls > 0; }, 5000ms));
        EXPECT_TRUE(exchange.response.tooLarge);
        EXPECT_FALSE(exchange.response.answered());
        EXPECT_TRUE(exchange.response.body.isEmpty());
    }

    // At the cap exactly the body is whole.
    server.serve("/fits", reply(200, QByteArray(100'000, 'z'), "application/octet-stream"));
    Exchange fits;
    // A body of exactly 100,000 bytes is not over the cap, so it arrives whole with status 200.
    client.download(QUrl(server.url("/fits")), {30s, 100'000}, fits.callback());
    ASSERT_TRUE(spinUntil([&] { return fits.calls > 0; }, 5000ms));
    EXPECT_EQ(fits.response.status, 200);
    EXPECT_EQ(fits.response.body.size(), 100'000);
}
