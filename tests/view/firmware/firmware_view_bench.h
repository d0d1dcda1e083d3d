#pragma once

#include "../home/home_view_bench.h"
#include "firmware_controller_doubles.h"
#include "recording_http_client.h"
#include "services/firmware_download_info.h"
#include "services/server_document.h"
#include "view/firmware/firmware_page.h"
#include "view/firmware/firmware_update_screen.h"

#include <QCoreApplication>

// The firmware section on the home bench: a ready XV-Q50 set held by the controller, the open dialog and
// the process exit as doubles, and an offline network whose requests the test answers.
struct FirmwareViewBench : HomeViewBench {
    FirmwareControllerDoubles doubles{context};
    std::shared_ptr<RecordingHttpClient> http = std::make_shared<RecordingHttpClient>();
    FirmwareUpdateService& controller = firmwareUpdateServiceProvider();
    FirmwareUpdateScreen* section = nullptr;

    FirmwareViewBench() {
        context.provide<HttpClient>(http);
        controller.updateTavrionModel(vm.state());
    }

    // The section shown on the home page.
    FirmwareUpdateScreen& open() {
        section = new FirmwareUpdateScreen(page());
        section->resize(1024, 700);
        section->show();
        settle();
        return *section;
    }
    template <class Page>
    [[nodiscard]] Page* pageShown() const {
        return qobject_cast<Page*>(section->page());
    }
    // Lets queued steps and posted deletions run.
    void settle() {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
    }
    // The window's message area showed a message holding `text`.
    [[nodiscard]] bool messaged(const QString& text) const {
        for (const auto& bar : messages->shown)
            if (bar.content.text.contains(text)) return true;
        return false;
    }
    // Answers the oldest kept request.
    void answer(int status, const QByteArray& body = {}) {
        ASSERT_FALSE(http->pending.empty());
        auto done = std::move(http->pending.front());
        http->pending.erase(http->pending.begin());
        HttpResponse response;
        response.status = status;
        response.body = body;
        done(response);
        settle();
    }

    // Version information for XV-Q50 as our server signs it, with every version at `version` (three
    // characters) or `eight` (eight digits), and the image at `firmware`.
    void knowVersions(const QString& version, const QString& eight, const QString& firmware) {
        const QString model = QStringLiteral("xv-q50");
        const QString signedText = model + version + version + version + eight + version + version + eight +
                                   version + firmware;
        const QString checksum = ServerDocument::md5Hex(ServerDocument::checksumPrefix() + signedText.toLatin1());
        const QByteArray document =
            QStringLiteral(R"({"model":"%1","txnxp":"%2","txskyworks":"%2","txdsp":"%2","txhdmi":"%3",)"
                           R"("txbluetooth":"%2","rxmcu":"%2","rxskyworks":"%2","rxintelligo":"%3",)"
                           R"("firmware":"%4","checksum":"%5"})")
                .arg(model, version, eight, firmware, checksum)
                .toUtf8();
        bool done = false;
        FirmwareDownloadInfo::download(true, [&done] { done = true; });
        for (int i = 0; i < 20 && !done; ++i) {
            settle();
            while (!http->pending.empty()) {
                const QString url = http->requests.at(http->requests.size() - qsizetype(http->pending.size()));
                answer(url.contains(QStringLiteral("xvq50")) ? 200 : 404,
                       url.contains(QStringLiteral("xvq50")) ? document : QByteArray());
            }
            run(std::chrono::milliseconds(10));
        }
        ASSERT_TRUE(done);
        http->requests.clear();
    }
};
