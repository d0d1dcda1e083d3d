#pragma once

#include <QString>

#include <optional>

// The firmware limits of one feature; an absent limit is no limit.
class FeatureVersion final {
public:
    constexpr FeatureVersion() = default;
    constexpr FeatureVersion(std::optional<int> minTxVersion, std::optional<int> maxTxVersion,
                             std::optional<int> minRxVersion)
        : minTxVersion_(minTxVersion), maxTxVersion_(maxTxVersion), minRxVersion_(minRxVersion) {}

    [[nodiscard]] static constexpr FeatureVersion fromTransmitter(int minTxVersion) {
        return {minTxVersion, std::nullopt, std::nullopt};
    }
    [[nodiscard]] static constexpr FeatureVersion fromNeckSpeaker(int minRxVersion) {
        return {std::nullopt, std::nullopt, minRxVersion};
    }

    constexpr const std::optional<int>& minTxVersion() const { return minTxVersion_; }
    constexpr const std::optional<int>& maxTxVersion() const { return maxTxVersion_; }
    constexpr const std::optional<int>& minRxVersion() const { return minRxVersion_; }

    [[nodiscard]] bool isSupported(const QString& rxVersion, const QString& txVersion) const;
    // Without a lowest transmitter version the highest is not looked at either.
    [[nodiscard]] bool isTxSupported(const QString& txVersion) const;
    [[nodiscard]] bool isRxSupported(const QString& rxVersion) const;

    friend constexpr bool operator==(const FeatureVersion&, const FeatureVersion&) = default;

private:
    // -1, 0 or 1 as `version` is below, at or above `limit`. The text is split at "." and compared part
    // by part, the shorter side padded with 0; an empty or unreadable part counts as 0.
    static int compareVersion(const QString& version, int limit);

    std::optional<int> minTxVersion_;
    std::optional<int> maxTxVersion_;
    std::optional<int> minRxVersion_;
};
