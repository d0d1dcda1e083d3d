#pragma once

#include "../home/home_view_bench.h"
#include "firmware_controller_doubles.h"
#include "recording_http_client.h"
#include "services/firmware_download_info.h"
#include "signed_firmware_documents.h"
#include "view/firmware/firmware_page.h"
#include "view/firmware/firmware_update_screen.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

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

    ~FirmwareViewBench() {
        delete section;
        settle();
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
    // Answers the oldest kept request whose address holds `part` (any when empty).
    void answer(int status, const QByteArray& body = {}, const QString& part = QStringLiteral(".bin")) {
        const qsizetype offset = http->requests.size() - qsizetype(http->pending.size());
        auto found = http->pending.end();
        for (size_t i = 0; i < http->pending.size(); ++i) {
            if (part.isEmpty() || http->requests.at(offset + qsizetype(i)).contains(part)) {
                found = http->pending.begin() + qsizetype(i);
                break;
            }
        }
        ASSERT_NE(found, http->pending.end()) << "no request for " << part.toStdString();
        auto done = std::move(*found);
        http->requests.removeAt(offset + (found - http->pending.begin()));
        http->pending.erase(found);
        HttpResponse response;
        response.status = status;
        response.body = body;
        done(response);
        settle();
    }

    // Version information for XV-Q50 as our server signs it, the image at `firmware`: every component
    // of the transmitter and of the neck speaker newer than the selected set's, or the same.
    void knowVersions(
        bool transmitterNewer, bool neckspeakerNewer,
        const QString& firmware = QStringLiteral("https://files.tavrion-companion.example/xvq50.bin")) {
        const QByteArray document =
            signed_documents::versionDocumentFor(vm.state(), transmitterNewer, neckspeakerNewer, firmware);
        bool done = false;
        FirmwareDownloadInfo::download(true, [&done] { done = true; });
        for (int i = 0; i < 20 && !done; ++i) {
            settle();
            while (!http->pending.empty()) {
                const QString url =
                    http->requests.at(http->requests.size() - qsizetype(http->pending.size()));
                answer(url.contains(QStringLiteral("xvq50")) ? 200 : 404,
                       url.contains(QStringLiteral("xvq50")) ? document : QByteArray(), QString());
            }
            run(std::chrono::milliseconds(10));
        }
        ASSERT_TRUE(done);
        http->requests.clear();
    }
};
