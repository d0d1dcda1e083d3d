/*
 * Implements the record's equality, hash and text form, plus helpers that build changed copies.
 * Each of the three value operations expands the field-list macro and calls a per-type overload of
 * sameValue, hashOf or textOf, so a new field type needs an overload in all three sets. copyWith,
 * updateCustomEq and updatePrimaryColorSetting each copy Fields, change part of the copy and wrap
 * it in a new record. getSoundMode looks a preset up in the list the factory builds for the
 * model's name and edition.
 */
#include "model/state/tavrion_model.h"

#include "model/factories/sound_mode_factory.h"

#include <QStringList>

#include <bit>
#include <charconv>
#include <cmath>
#include <functional>
#include <type_traits>
#include <typeinfo>

namespace {

// ---- equality: field by field, lists element by element ----

template <class T>
bool sameValue(const T& a, const T& b) {
    return a == b;  // also identity for shared pointers
}

bool sameValue(double a, double b) {
    // a == b fails for NaN, so the bit test lets a NaN equal a NaN with identical bits. 0.0 and
    // -0.0 have different bits but are still equal through the first test.
    return a == b || std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

template <class T>
bool sameValue(const QList<T>& a, const QList<T>& b) {
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (!sameValue(a[i], b[i])) return false;
    return true;
}

// ---- hash: equal values hash equally ----

void combine(std::size_t& seed, std::size_t value) {
    // The shifts of the seed make the result depend on the order of the combined values, so
    // swapped fields hash differently.
    seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

std::size_t hashOf(const QString& value) {
    return qHash(value);
}
std::size_t hashOf(bool value) {
    return std::hash<bool>{}(value);
}
std::size_t hashOf(qint64 value) {
    return std::hash<qint64>{}(value);
}
std::size_t hashOf(double value) {
    // 0.0 and -0.0 are equal, so they must hash alike; any other value hashes by its bits.
    return value == 0.0 ? 0 : std::hash<std::uint64_t>{}(std::bit_cast<std::uint64_t>(value));
}
std::size_t hashOf(const ArgbColor& value) {
    std::size_t seed = value.argb();
    combine(seed, static_cast<std::size_t>(value.space()));
    return seed;
}
template <class E>
requires std::is_enum_v<E> std::size_t hashOf(E value) {
    return std::hash<int>{}(static_cast<int>(value));
}
template <class T>
std::size_t hashOf(const std::shared_ptr<T>& value) {
    // Hashes the address, matching the identity comparison that sameValue uses for shared
    // pointers.
    return std::hash<const void*>{}(value.get());
}
template <class T>
std::size_t hashOf(const QList<T>& list) {
    // Starting from the size separates lists of different lengths before any item is mixed in.
    std::size_t seed = static_cast<std::size_t>(list.size());
    for (const auto& item : list) combine(seed, hashOf(item));
    return seed;
}

// ---- text form ----

QString textOf(const QString& value) {
    return value;
}
QString textOf(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}
QString textOf(qint64 value) {
    return QString::number(value);
}
QString textOf(double value) {
    // Reals always show that they are reals ("5.0"); plain digits between 1e-6 and 1e21, the shortest
    // exponent form ("1e-7", "1e+21") outside.
    if (std::isnan(value)) return QStringLiteral("NaN");
    if (std::isinf(value)) return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    const double magnitude = std::fabs(value);
    // 5e-7 is outside the plain range, so it takes the scientific branch and comes out as "5e-07",
    // which is trimmed below. 5.0 is plain and comes out as "5", then gains ".0".
    const bool plain = magnitude == 0.0 || (magnitude >= 1e-6 && magnitude < 1e21);
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      plain ? std::chars_format::fixed : std::chars_format::scientific);
    QString text = QString::fromLatin1(buffer, static_cast<qsizetype>(result.ptr - buffer));
    if (!plain) {
        // "1e-07" -> "1e-7"
        const qsizetype e = text.indexOf(QLatin1Char('e'));
        // e + 2 skips the 'e' and the sign. The loop stops before the last character, so an
        // all-zero exponent keeps one digit. For "1e-07", e is 1 and the zero at index 3 is
        // removed, giving "1e-7".
        qsizetype digits = e + 2;
        while (digits < text.size() - 1 && text.at(digits) == QLatin1Char('0')) text.remove(digits, 1);
    } else if (!text.contains(QLatin1Char('.'))) {
        text += QStringLiteral(".0");
    }
    return text;
}
QString textOf(const ArgbColor& value) {
    return value.toString();
}
template <class E>
requires std::is_enum_v<E> QString textOf(E value) {
    return enumText(value);
}
QString textOf(const SoundModePtr& value) {
    return value ? value->toString() : QStringLiteral("null");
}
QString textOf(const CustomEqPtr& value) {
    return value ? value->toString() : QStringLiteral("null");
}
QString textOf(const std::shared_ptr<TavrionDevice>& value) {
    // Only whether a device is linked is shown, never its content.
    return value ? QStringLiteral("TavrionDevice") : QStringLiteral("null");
}
template <class T>
QString textOf(const QList<T>& list) {
    QStringList items;
    items.reserve(list.size());
    for (const auto& item : list) items.append(textOf(item));
    return QLatin1Char('[') + items.join(QStringLiteral(", ")) + QLatin1Char(']');
}

#define TAVRION_MODEL_COUNT(Type, field, init) +1
// Each field expands to +1, so the sum counts the list; a field added without updating fieldCount
// stops the build.
static_assert(0 TAVRION_MODEL_FIELDS(TAVRION_MODEL_COUNT) == TavrionModel::fieldCount);
#undef TAVRION_MODEL_COUNT

}  // namespace

QList<QList<double>> TavrionModel::defaultPrimaryColorSettings() {
    return {{2.0, 2.0}, {2.0, 2.0}, {2.0, 2.0}, {2.0, 2.0}};
}

TavrionModel::TavrionModel() = default;

TavrionModel::TavrionModel(Fields fields) : fields_(std::move(fields)) {}

const TavrionModel& TavrionModel::defaults() {
    // A function-local static is built once, on first call, and lives for the rest of the program.
    static const TavrionModel record;
    return record;
}

TavrionModel TavrionModel::copyWith(const Changes& changes) const {
    Fields next = fields_;
#define TAVRION_MODEL_APPLY(Type, field, init) \
    if (changes.field) next.field = *changes.field;
    TAVRION_MODEL_FIELDS(TAVRION_MODEL_APPLY)
#undef TAVRION_MODEL_APPLY
    return TavrionModel(std::move(next));
}

SoundModePtr TavrionModel::getSoundMode(qint64 modeNo) const {
    // Because records compare modes by identity, two otherwise equal records holding results of
    // separate calls here are unequal.
    const auto list =
        SoundModeFactory::createForModel(enumName(fields_.model), fields_.region == Region::cindral);
    for (const auto& mode : list)
        if (mode->modeNo() == modeNo) return mode;
    return list.first();
}

TavrionModel TavrionModel::updateCustomEq(QList<CustomEqPtr> customEq) const {
    Fields next = fields_;
    next.customEq = std::move(customEq);
    return TavrionModel(std::move(next));
}

TavrionModel TavrionModel::updatePrimaryColorSetting(qint64 ledIndex, Side side, double level) const {
    // A fresh outer list of fresh inner lists: the settings of this record stay as they are.
    QList<QList<double>> settings;
    settings.reserve(fields_.primaryColorSettings.size());
    for (const auto& pair : fields_.primaryColorSettings)
        settings.append(QList<double>(pair.cbegin(), pair.cend()));
    const qint64 sideIndex = enumIndex(side);
    // ledIndex 2 with a side of index 1 sets settings[2][1]. ledIndex 5 with four lamp sets
    // changes no level, but 5 is still stored in ledIndex.
    if (ledIndex >= 0 && ledIndex < settings.size() && sideIndex < settings[ledIndex].size())
        settings[ledIndex][sideIndex] = level;
    Fields next = fields_;
    next.ledIndex = ledIndex;
    next.primaryColorSettings = std::move(settings);
    return TavrionModel(std::move(next));
}

bool operator==(const TavrionModel& a, const TavrionModel& b) {
#define TAVRION_MODEL_COMPARE(Type, field, init) \
    if (!sameValue(a.fields_.field, b.fields_.field)) return false;
    // Fields are tested in declaration order, and the test stops at the first difference.
    TAVRION_MODEL_FIELDS(TAVRION_MODEL_COMPARE)
#undef TAVRION_MODEL_COMPARE
    return true;
}

std::size_t TavrionModel::hashCode() const {
    // type_info::hash_code is only stable within one run of the program, so these hashes must not
    // be stored or compared across runs.
    std::size_t seed = typeid(TavrionModel).hash_code();
#define TAVRION_MODEL_HASH(Type, field, init) combine(seed, hashOf(fields_.field));
    TAVRION_MODEL_FIELDS(TAVRION_MODEL_HASH)
#undef TAVRION_MODEL_HASH
    return seed;
}

QString TavrionModel::toString() const {
    QStringList parts;
    parts.reserve(fieldCount);
#define TAVRION_MODEL_TEXT(Type, field, init) \
    parts.append(QStringLiteral(#field ": ") + textOf(fields_.field));
    TAVRION_MODEL_FIELDS(TAVRION_MODEL_TEXT)
#undef TAVRION_MODEL_TEXT
    return QStringLiteral("TavrionModel(") + parts.join(QStringLiteral(", ")) + QLatin1Char(')');
}
