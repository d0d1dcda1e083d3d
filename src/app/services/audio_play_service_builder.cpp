/*
 * Wraps a new player from the context's AudioPlayerFactory in a play service the caller owns.
 */
#include "services/audio_play_service_builder.h"

#include "app_context.h"

std::unique_ptr<WindowsMacAudioPlayService> AudioPlayServiceBuilder::build() {
    return std::make_unique<WindowsMacAudioPlayService>(
        AppContext::current().service<AudioPlayerFactory>().create());
}
