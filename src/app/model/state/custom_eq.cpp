/*
 * Builds an immutable custom equalizer by moving in its name, band values and base mode, and gives
 * a short text form that shows only the name.
 */
#include "model/state/custom_eq.h"

CustomEq::CustomEq(QString name, QList<double> eqValues, SoundModePtr baseSoundMode,
                   std::optional<Model> registeredFromModel)
    : name_(std::move(name)),
      eqValues_(std::move(eqValues)),
      baseSoundMode_(std::move(baseSoundMode)),
      registeredFromModel_(registeredFromModel) {}

QString CustomEq::toString() const {
    return QStringLiteral("CustomEq(name: %1)").arg(name_);
}
