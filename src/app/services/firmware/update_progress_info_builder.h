#pragma once

#include "services/firmware/firmware_file.h"

#include <deque>
#include <vector>

// The progress accounting of one update run: which images are done, which one runs and how much of
// its data has been handed out.
class UpdateProgressInfoBuilder {
public:
    explicit UpdateProgressInfoBuilder(std::vector<const FirmwareImage*> images);

    // Files the running image as finished and starts the next one; null when none is left.
    const FirmwareImage* nextUpdate();
    // Counts `bytes` more of the running image as handed out, up to its size.
    void updatePosition(qint64 bytes);
    // Of the running image, rounded down.
    [[nodiscard]] int getProgressPercent() const;

    [[nodiscard]] const std::vector<const FirmwareImage*>& finishedImages() const { return finishedImages_; }
    [[nodiscard]] const std::deque<const FirmwareImage*>& remainingImages() const { return remainingImages_; }
    [[nodiscard]] const FirmwareImage* runningImage() const { return runningImage_; }
    [[nodiscard]] qint64 runningImageTotalLength() const { return runningImageTotalLength_; }
    [[nodiscard]] qint64 runningImageTransferredLength() const { return runningImageTransferredLength_; }

private:
    std::vector<const FirmwareImage*> images_;
    std::vector<const FirmwareImage*> finishedImages_;
    std::deque<const FirmwareImage*> remainingImages_;
    const FirmwareImage* runningImage_ = nullptr;
    qint64 runningImageTotalLength_ = 0;
    qint64 runningImageTransferredLength_ = 0;
};
