#pragma once

#include "model/state/device_enums.h"

#include <QHashFunctions>
#include <QString>

// The stage of the microphone test: nothing recorded yet, recording, playing, or idle with a
// recording made or attempted.
enum class ProcessingState { initial, recording, playing, stop };

template <>
struct EnumInfo<ProcessingState> {
    static constexpr std::string_view typeName = "ProcessingState";
    static constexpr auto names =
        std::to_array<std::string_view>({"initial", "recording", "playing", "stop"});
};

// The microphone test as the sound page shows it: the stage and how far the current recording or
// playback has run, in steps of 100 ms.
class MicTestState {
public:
    constexpr MicTestState(ProcessingState stage = ProcessingState::initial, int progressMiliseconds = 0)
        : stage_(stage), progressMiliseconds_(progressMiliseconds) {}

    [[nodiscard]] constexpr ProcessingState stage() const { return stage_; }
    [[nodiscard]] constexpr int progressMiliseconds() const { return progressMiliseconds_; }

    [[nodiscard]] MicTestState copyWith(std::optional<ProcessingState> stage = std::nullopt,
                                        std::optional<int> progressMiliseconds = std::nullopt) const {
        return {stage.value_or(stage_), progressMiliseconds.value_or(progressMiliseconds_)};
    }

    [[nodiscard]] QString toString() const {
        return QStringLiteral("MicTestState(stage: ") + enumText(stage_) +
               QStringLiteral(", progressMiliseconds: ") + QString::number(progressMiliseconds_) +
               QLatin1Char(')');
    }

    constexpr bool operator==(const MicTestState&) const = default;

private:
    ProcessingState stage_;
    int progressMiliseconds_;
};

inline size_t qHash(const MicTestState& state, size_t seed = 0) {
    return qHashMulti(seed, enumIndex(state.stage()), state.progressMiliseconds());
}
