#pragma once

#include <QStringView>

#include <cstdint>
#include <optional>

// Firmware versions of eight digits (the HDMI and the neck-speaker audio chips) are hexadecimal: read as
// decimal, "1037A000" would not be a number and "10380000" would sort wrongly against it. Read as
// hexadecimal, texts made of decimal digits keep their order, so one reading serves both kinds.

// The value of `text` as hexadecimal digits (either case, no prefix, blanks around allowed); none when it
// is empty or holds anything else. More digits than fit saturate at the largest value.
[[nodiscard]] std::optional<std::uint64_t> hexVersionValue(QStringView text);
