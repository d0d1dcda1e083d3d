/*
 * Walks an update run through its images in the given order: each nextUpdate call files the
 * running image as finished and takes the next from the queue's front, and updatePosition and
 * getProgressPercent measure only the running image.
 */
#include "services/firmware/update_progress_info_builder.h"

#include <algorithm>

UpdateProgressInfoBuilder::UpdateProgressInfoBuilder(std::vector<const FirmwareImage*> images)
    : images_(std::move(images)), remainingImages_(images_.begin(), images_.end()) {}

const FirmwareImage* UpdateProgressInfoBuilder::nextUpdate() {
    if (runningImage_) finishedImages_.push_back(runningImage_);
    runningImage_ = nullptr;
    runningImageTotalLength_ = 0;
    runningImageTransferredLength_ = 0;
    if (remainingImages_.empty()) return nullptr;
    runningImage_ = remainingImages_.front();
    remainingImages_.pop_front();
    runningImageTotalLength_ = runningImage_->data().size();
    return runningImage_;
}

void UpdateProgressInfoBuilder::updatePosition(qint64 bytes) {
    runningImageTransferredLength_ =
        std::min(runningImageTransferredLength_ + bytes, runningImageTotalLength_);
}

int UpdateProgressInfoBuilder::getProgressPercent() const {
    // With no image running, or an empty one, the total is 0 and the percent is 0 instead of a
    // division by zero.
    if (runningImageTotalLength_ <= 0) return 0;
    return static_cast<int>(static_cast<double>(runningImageTransferredLength_) * 100.0 /
                            static_cast<double>(runningImageTotalLength_));
}
