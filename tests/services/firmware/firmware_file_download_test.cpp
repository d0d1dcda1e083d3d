#include "firmware_package_builder.h"
#include "server_test_bench.h"
#include "services/firmware/firmware_file.h"

#include <gtest/gtest.h>

#include <optional>

using namespace std::chrono_literals;

namespace {
struct Download {
    std::optional<FirmwareFileResult> result;
    void start(const QString& url) {
        FirmwareFile::download(QUrl(url), [this](FirmwareFileResult r) { result = std::move(r); });
    }
};

FirmwarePackageBuilder package() {
    FirmwarePackageBuilder builder(2);
    builder.add(TargetType::txdsp, 5000, 3);
    builder.add(TargetType::rxmcu, 700);
    return builder;
}
}  // namespace

TEST(FirmwareFileDownload, AnswersFromTheServerGiveAPackageOrTheirMessage) {
    struct Case {
        const char* label;
        std::optional<LocalHttpServer::Reply> reply;  // none: nothing served, 404
        const char* error;                            // null: the package arrives
    };
    LocalHttpServer::Reply refused = package().reply();
    refused.status = 500;
    const Case cases[] = {
        {"200", package().reply(), nullptr},
        {"404", std::nullopt, "Download Fail"},
        {"500 with a package", refused, "Download Fail"},
        // The header, the neck speaker's 732 bytes, then the transmitter's 5035 are announced; the
        // connection closes after 4000.
        {"short body", package().reply(4000), "Data read error. 5035, 3204"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ServerTestBench bench;
        if (c.reply) bench.server.serve(QStringLiteral("/fw.bin"), *c.reply);
        Download download;
        download.start(bench.server.url(QStringLiteral("/fw.bin")));
        EXPECT_FALSE(download.result);
        ASSERT_TRUE(bench.waitFor([&] { return download.result.has_value(); }));
        if (!c.error) {
            ASSERT_TRUE(*download.result) << download.result->error.toStdString();
            EXPECT_EQ(download.result->file->getImage(TargetType::txdsp)->data(),
                      package().image(TargetType::txdsp).transferred());
        } else {
            EXPECT_FALSE(*download.result);
            EXPECT_EQ(download.result->error.toStdString(), c.error);
        }
    }
}

TEST(FirmwareFileDownload, AStalledBodyFailsAfterThirtySilentSeconds) {
    ServerTestBench bench;
    bench.server.serve(QStringLiteral("/fw.bin"), package().reply(3000, true));
    Download download;
    download.start(bench.server.url(QStringLiteral("/fw.bin")));
    ASSERT_TRUE(bench.waitForRequests(1));
    // The silence counts from the last byte: let the first part arrive at virtual time 0.
    (void)bench.waitFor([] { return false; }, 200ms);
    bench.clock->advance(29'999ms);
    EXPECT_FALSE(bench.waitFor([&] { return download.result.has_value(); }, 100ms));
    bench.clock->advance(1ms);
    ASSERT_TRUE(bench.waitFor([&] { return download.result.has_value(); }));
    EXPECT_EQ(download.result->error, QStringLiteral("Download Fail"));
}

TEST(FirmwareFileDownload, AnOversizedBodyFailsWithoutBeingRead) {
    ServerTestBench bench;
    LocalHttpServer::Reply huge = package().reply(100, true);
    huge.announcedLength = FirmwareFile::kMaxPackageBytes + 1;
    bench.server.serve(QStringLiteral("/fw.bin"), huge);
    Download download;
    download.start(bench.server.url(QStringLiteral("/fw.bin")));
    ASSERT_TRUE(bench.waitFor([&] { return download.result.has_value(); }));
    EXPECT_EQ(download.result->error, QStringLiteral("Download Fail"));
}

TEST(FirmwareFileDownload, OnlyHttpsAddressesWithAHostAreFetched) {
    ServerTestBench bench;
    bench.server.serve(QStringLiteral("/fw.bin"), package().reply());
    const QString refused[] = {
        QStringLiteral("http://example.invalid/fw.bin"),
        QStringLiteral("file:///tmp/fw.bin"),
        QStringLiteral("https:///fw.bin"),
        QStringLiteral("ftp://127.0.0.1/fw.bin"),
        QStringLiteral("http://user:secret@127.0.0.1:%1/fw.bin").arg(bench.server.port()),
    };
    for (const QString& url : refused) {
        SCOPED_TRACE(url.toStdString());
        Download download;
        download.start(url);
        EXPECT_FALSE(download.result);  // never inside the call
        bench.clock->runDue();
        ASSERT_TRUE(download.result.has_value());
        EXPECT_EQ(download.result->error, QStringLiteral("Download Fail"));
    }
    EXPECT_TRUE(bench.server.requests().isEmpty());
}
