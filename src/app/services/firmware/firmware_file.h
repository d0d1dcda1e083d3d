#pragma once

#include "model/state/device_enums.h"
#include "model/state/target_type.h"
#include "services/firmware/firmware_file_refusal.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <array>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>

class QIODevice;

// One chip's image out of a firmware package: what the start command announces and the bytes that
// the device asks for.
class FirmwareImage {
public:
    FirmwareImage(TargetType type, QString version, qint64 length, QByteArray md5, QByteArray data,
                  bool headerValid);

    [[nodiscard]] TargetType type() const { return type_; }
    // Three characters, or eight upper-case hexadecimal digits for the HDMI and Intelligo chips.
    [[nodiscard]] const QString& version() const { return version_; }
    // The meaningful bytes at the start of `data`.
    [[nodiscard]] qint64 length() const { return length_; }
    [[nodiscard]] const QByteArray& md5() const { return md5_; }
    // What is transferred: the meaningful bytes and the padding after them.
    [[nodiscard]] const QByteArray& data() const { return data_; }
    [[nodiscard]] bool headerValid() const { return headerValid_; }
    [[nodiscard]] qint64 paddingLength() const { return data_.size() - length_; }
    // The first three bytes of the version's UTF-8 form, as the start command carries them.
    [[nodiscard]] std::array<int, 3> getVersionArray() const;
    [[nodiscard]] QByteArray versionBytes() const;

    // The log lines of the image, each indented by four blanks.
    [[nodiscard]] QString toString() const;

private:
    TargetType type_;
    QString version_;
    qint64 length_;
    QByteArray md5_;
    QByteArray data_;
    bool headerValid_;
};

class FirmwareFile;

// A package, or why it was refused: the message for the log, the refusal for the user.
struct FirmwareFileResult {
    std::shared_ptr<const FirmwareFile> file;
    QString error;
    FirmwareFileRefusal refusal = FirmwareFileRefusal::none;

    [[nodiscard]] explicit operator bool() const { return file != nullptr; }
};

// A firmware package: a header naming the model and the size of each chip's image, then the images.
// A package is checked whole before it is kept, so nothing of a damaged or mislabelled package ever
// reaches a device: every image must sit in its own slot, fit in the package and match its digest.
class FirmwareFile {
public:
    // No package of any model comes near this; anything larger is refused before it is read.
    static constexpr qint64 kMaxPackageBytes = 64LL * 1024 * 1024;
    // A download ends when no byte has arrived for this long.
    static constexpr std::chrono::seconds kDownloadStallTimeout{30};
    // The start command carries the padding in one byte.
    static constexpr qint64 kMaxPaddingLength = 0xFF;

    // The whole of an opened file. A plain return: reading a local file of at most 64 MiB does not
    // wait on anything.
    [[nodiscard]] static FirmwareFileResult read(QIODevice& file);
    // Fetches the package at `url` and checks it like a file. Only https addresses with a host are
    // fetched (http only on the loopback host); `done` runs once, always after the call has returned.
    static void download(const QUrl& url, std::function<void(FirmwareFileResult)> done);
    // Checks the bytes of a whole package; `downloaded` chooses the wording of a short-data failure.
    [[nodiscard]] static FirmwareFileResult parse(const QByteArray& bytes, bool downloaded);

    [[nodiscard]] Model model() const { return model_; }
    [[nodiscard]] Region region() const { return region_; }
    [[nodiscard]] bool forced() const { return forced_; }
    [[nodiscard]] int systemVersion() const { return systemVersion_; }
    [[nodiscard]] bool headerValid() const { return headerValid_; }
    // The images by slot, in slot order.
    [[nodiscard]] const std::map<TargetType, FirmwareImage>& images() const { return images_; }

    [[nodiscard]] bool hasFirmwareForTx() const;
    [[nodiscard]] bool hasFirmwareForRx() const;
    [[nodiscard]] const FirmwareImage* getImage(TargetType target) const;

    // The log lines of the package: its header, then every slot of its model.
    [[nodiscard]] QString toString() const;

private:
    FirmwareFile() = default;

    Model model_ = Model::xvq20;
    Region region_ = Region::common;
    bool forced_ = false;
    int systemVersion_ = 0;
    bool headerValid_ = false;
    std::map<TargetType, FirmwareImage> images_;
};
