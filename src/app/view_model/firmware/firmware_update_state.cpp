/*
 * Gives the firmware section's state record its value semantics: equality, a hash and a text form.
 * Each is generated by expanding the field-list macro once, so all three visit the same fields in
 * the same order. Small overload sets in the anonymous namespace choose how each field type is
 * compared, hashed and printed. Shared model pointers are compared by content and hashed through
 * the model's own hashCode. Other types use their own operator== and std::hash, and enums print
 * through enumText.
 */
#include "view_model/firmware/firmware_update_state.h"

#include <QHash>
#include <QStringList>

#include <functional>

namespace {
QString textOf(const QString& value) {
    return value;
}
QString textOf(const std::shared_ptr<const TavrionModel>& value) {
    return value ? value->toString() : QStringLiteral("null");
}
QString textOf(int value) {
    return QString::number(value);
}
QString textOf(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}
template <class E>
QString textOf(E value) {
    return enumText(value);
}

// Two null pointers, or two pointers to the same object, are equal; otherwise both must be
// non-null and their models equal by value, so a rebuilt copy of the same model does not count as
// a change.
bool sameValue(const std::shared_ptr<const TavrionModel>& a, const std::shared_ptr<const TavrionModel>& b) {
    if (a == b) return true;
    return a && b && *a == *b;
}
template <class T>
bool sameValue(const T& a, const T& b) {
    return a == b;
}

std::size_t hashOf(const QString& value) {
    return qHash(value);
}
std::size_t hashOf(const std::shared_ptr<const TavrionModel>& value) {
    // A null model hashes to 0; a non-null one uses the model's own hashCode.
    return value ? value->hashCode() : 0;
}
template <class T>
std::size_t hashOf(const T& value) {
    return std::hash<T>{}(value);
}

// Folds one field's hash into the running seed with the usual hash-combining step, so the result
// depends on the order of the fields as well as on their values.
void combine(std::size_t& seed, std::size_t value) {
    seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}
}  // namespace

bool operator==(const FirmwareUpdateState& a, const FirmwareUpdateState& b) {
#define FIRMWARE_UPDATE_STATE_EQ(Type, field, init) \
    if (!sameValue(a.field, b.field)) return false;
    FIRMWARE_UPDATE_STATE_FIELDS(FIRMWARE_UPDATE_STATE_EQ)
#undef FIRMWARE_UPDATE_STATE_EQ
    return true;
}

std::size_t FirmwareUpdateState::hashCode() const {
    std::size_t seed = 0;
// Starting from seed 0, each field is folded in in list order, so swapping two equal-typed field
// values generally changes the hash.
#define FIRMWARE_UPDATE_STATE_HASH(Type, field, init) combine(seed, hashOf(field));
    FIRMWARE_UPDATE_STATE_FIELDS(FIRMWARE_UPDATE_STATE_HASH)
#undef FIRMWARE_UPDATE_STATE_HASH
    return seed;
}

QString FirmwareUpdateState::toString() const {
    QStringList parts;
#define FIRMWARE_UPDATE_STATE_TEXT(Type, field, init) \
    parts.append(QStringLiteral(#field ": ") + textOf(field));
    FIRMWARE_UPDATE_STATE_FIELDS(FIRMWARE_UPDATE_STATE_TEXT)
#undef FIRMWARE_UPDATE_STATE_TEXT
    return QStringLiteral("FirmwareUpdateState(") + parts.join(QStringLiteral(", ")) + QLatin1Char(')');
}
