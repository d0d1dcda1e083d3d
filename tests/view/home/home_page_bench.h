#pragma once

#include "fake_audio_player.h"
#include "fake_audio_recorder.h"
#include "temp_documents_folder.h"
#include "view/common/layout/screen_scaling.h"
#include "view_model_bench.h"

#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

// The device core on virtual time with the control view model and one set plugged in (its device state
// set up first), for a page of the home made on its own at a window size.
struct HomePageBench : ViewModelBench {
    std::shared_ptr<EmulatedDevice> transmitter;
    // The microphone test's audio, faked.
    std::shared_ptr<TempDocumentsFolder> documents = std::make_shared<TempDocumentsFolder>();
    std::shared_ptr<FakeAudioPlayerFactory> players = std::make_shared<FakeAudioPlayerFactory>();
    std::shared_ptr<FakeAudioRecorderFactory> recorders = std::make_shared<FakeAudioRecorderFactory>();

    explicit HomePageBench(Model model = Model::xvq50, Region region = Region::common,
                           const std::function<void(EmulatedDevice&)>& setUp = {}) {
        context.provide<DocumentsFolder>(documents);
        context.provide<AudioRecorderFactory>(recorders);
        context.provide<AudioPlayerFactory>(players);
        transmitter = emulator->plugSet(model, region);
        if (setUp) setUp(*transmitter);
        start();
        run(std::chrono::milliseconds(4000));
    }

    template <class Page>
    std::unique_ptr<Page> make(QSize size) {
        ScreenScaling::instance().configure(QSizeF(size));
        auto page = std::make_unique<Page>();
        page->resize(size);
        page->show();
        clock.advance(std::chrono::milliseconds(1));
        return page;
    }

    void tap(QWidget* widget) {
        ASSERT_NE(widget, nullptr);
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
        run(std::chrono::milliseconds(20));
    }

    // The first payload byte of every request of that command the set received, in order.
    [[nodiscard]] std::vector<int> sent(EnmCommand command) const {
        std::vector<int> values;
        for (const auto& request : transmitter->requests())
            if (request.command == static_cast<std::uint8_t>(command) && !request.payload.isEmpty())
                values.push_back(static_cast<std::uint8_t>(request.payload[0]));
        return values;
    }
};
