#pragma once

#include "model/state/device_enums.h"
#include "model/state/sound_mode.h"

#include <QList>
#include <QString>
#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <optional>

class CustomEq;
// Custom equalizers have no value equality: two are the same only when they are the same object,
// so they are always shared through this pointer and compared by it.
using CustomEqPtr = std::shared_ptr<const CustomEq>;

// One custom equalizer: a device slot or an application slot. Immutable.
class CustomEq final {
public:
    // `eqValues`: 24 band steps 0-24 (front 0-11 low to high, rear 12-23), 12 is flat.
    CustomEq(QString name, QList<double> eqValues, SoundModePtr baseSoundMode,
             std::optional<Model> registeredFromModel = std::nullopt);

    const QString& name() const { return name_; }
    const QList<double>& eqValues() const { return eqValues_; }
    const SoundModePtr& baseSoundMode() const { return baseSoundMode_; }
    // The model the equalizer was made on; none when unknown.
    const std::optional<Model>& registeredFromModel() const { return registeredFromModel_; }

    // "CustomEq(name: Custom1)", for the record's text form.
    QString toString() const;

    // The stored form of an application slot: name, 24 reals, base mode and model index (or null).
    // Written in custom_eq_json.cpp.
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    // Reads the stored form. Throws std::invalid_argument unless it holds a name, exactly 24 numbers
    // and a base mode with a name, an integer mode number and 24 band values or none (then flat).
    [[nodiscard]] static CustomEqPtr fromJson(const nlohmann::ordered_json& json);

    CustomEq(const CustomEq&) = delete;
    CustomEq& operator=(const CustomEq&) = delete;

private:
    QString name_;
    QList<double> eqValues_;
    SoundModePtr baseSoundMode_;
    std::optional<Model> registeredFromModel_;
};
