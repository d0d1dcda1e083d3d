#pragma once

#include "model/state/tavrion_model.h"
#include "view_model/custom_eq/operation_target.h"
#include "view_model/home/home_logic.h"

#include <QObject>

#include <array>
#include <deque>
#include <optional>

class ZebControlViewModel;

// What the band editor's coarse controls do to the current custom slot: an Overall level, a Sound
// balance tilting the curve between bass and treble, and Low/Mid/High groups, per side (front, rear)
// or on both halves together, each added to a base taken from the slot's values. Flatten can be undone
// until the slot's values change; Reset returns to the mode the slot was registered from.
//
// It follows the set's state from its creation to its end: a write of its own comes back as the state
// it expects and keeps the offsets, while values changed anywhere else become the new base with the
// offsets of the sides they touched at 0. The view model tells it of every state inside the write that
// caused it, so every step reads `_pendingEq` set before its write and sets `_lastApplied*` after it.
class AdvancedEqAdjustments : public QObject {
    Q_OBJECT
public:
    enum class BandKind { low, mid, high };
    static constexpr int kSideBands = SoundMode::bandCount / 2;
    static constexpr int kFront = 0;
    static constexpr int kRear = 1;
    using Half = std::array<int, kSideBands>;
    using Values = std::array<int, SoundMode::bandCount>;

    // The ten offsets, each −24..24: per side (front first) the Overall level, the Sound balance and
    // the three band groups in `BandKind` order.
    struct Offsets {
        std::array<int, 2> overall{};
        std::array<int, 2> tilt{};
        std::array<std::array<int, 3>, 2> bands{};
        bool operator==(const Offsets&) const = default;
    };

    explicit AdvancedEqAdjustments(ZebControlViewModel& viewModel, QObject* parent = nullptr);

    // ---- The shape of one side ----
    // The Sound balance's share of band `band` (0-11) at tilt `t`: negative tilts raise the bass.
    [[nodiscard]] static int _tiltOffset(int band, int t);
    // The band groups' share of band `band`: Low weighs most at band 0, High at band 11, Mid in the middle.
    [[nodiscard]] static int _bandOffset(int band, int low, int mid, int high);
    [[nodiscard]] static int _clampEqInt(qint64 value);
    // Band i of a side: base + Overall + Sound balance + groups, held within 0..24.
    // The base under `current` when the side's offsets are those of `offsets`, held within 0..24.
    [[nodiscard]] static Half _baseFor(const Half& current, const Offsets& offsets, int side);
    [[nodiscard]] static Half _valuesFor(const Half& base, const Offsets& offsets, int side);
    // The slot (0-2) of a custom current mode; none otherwise.
    [[nodiscard]] static std::optional<int> _currentCustomNo(const TavrionModel& record);
    // The slot's first 24 values as whole numbers; none without a current slot or with a short slot.
    [[nodiscard]] static std::optional<Values> _currentEqValuesInt(const TavrionModel& record);
    [[nodiscard]] static Half half(const Values& values, int side);

    // ---- What the page shows ----
    [[nodiscard]] OperationTarget operationTarget() const { return _operationTarget; }
    // `both` while the set shows front and rear together, else the side the user chose.
    [[nodiscard]] OperationTarget actingTarget() const;
    // The side whose offsets the sliders show for `target`.
    [[nodiscard]] static int shownSide(OperationTarget target) { return target == OperationTarget::rear ? kRear : kFront; }
    [[nodiscard]] const Offsets& offsets() const { return offsets_; }
    [[nodiscard]] int overall(int side) const { return offsets_.overall[side]; }
    [[nodiscard]] int tilt(int side) const { return offsets_.tilt[side]; }
    [[nodiscard]] int band(BandKind kind, int side) const { return offsets_.bands[side][static_cast<int>(kind)]; }
    [[nodiscard]] const std::optional<Half>& base(int side) const { return base_[side]; }
    [[nodiscard]] bool canUndoFlat() const { return _canUndoFlat; }
    [[nodiscard]] const std::optional<Values>& pendingEq() const { return _pendingEq; }

    // ---- The controls ----
    // Each slider calls on every change and again at the end of a drag.
    void _onOverallSliderChanged(OperationTarget target, double value);
    void _onTiltSliderChanged(OperationTarget target, double value);
    void _onBandSliderChanged(BandKind kind, OperationTarget target, double value);
    void _applyFlatAll12Bands(OperationTarget target);
    void _undoFlat();
    // Writes the slot's registered mode back.
    void resetToRegistered();
    void _clearFlatUndoIfNeeded();
    // The target buttons. Leaving the combined view, or entering it over halves that differ (after
    // `ask`), finishes later; the rest of the switch is skipped once this object is gone.
    void _setOperationTarget(OperationTarget target, const HomeLogic::AskToCombine& ask);

signals:
    // The offsets, the target or the flatten undo changed: the sliders and buttons follow.
    void changed();

private:
    struct FlatUndo {
        std::optional<Offsets> offsets;
        std::array<std::optional<Half>, 2> bases;
        std::optional<std::array<Half, 2>> values;
    };

    void _handleOverallChange(const TavrionModel& record, OperationTarget target, int x, const Offsets& previous);
    void _handleTiltChange(const TavrionModel& record, OperationTarget target, int x, const Offsets& previous);
    void _handleBandChange(const TavrionModel& record, BandKind kind, OperationTarget target, int x,
                           const Offsets& previous);
    // Overall level and Sound balance share one rule with their roles exchanged.
    void handleLevelChange(const TavrionModel& record, OperationTarget target, int x, const Offsets& previous,
                           std::array<int, 2> Offsets::* moved, std::array<int, 2> Offsets::* other);
    void apply(const TavrionModel& record, OperationTarget target, const Offsets& previous);

    // Bases of one side, each held within 0..24 band by band.
    void _setBaseFromCurrentEq(const TavrionModel& record, int side, int low, int mid, int high);
    void _ensureBaseInitialized(const TavrionModel& record, int side, const Offsets& previous);
    void _rebaseFromCurrent(const TavrionModel& record, int side, const Offsets& with);
    void _syncBaseIfCurrentChanged(const TavrionModel& record, int side);
    void _syncBasesIfCurrentChanged(const TavrionModel& record);

    void _applyAdvancedAdjustmentsSide(const TavrionModel& record, int side, const Offsets& previous);
    void _applyAdvancedAdjustmentsBoth(const TavrionModel& record, const Offsets& previous);
    void _saveStateBeforeFlat(const TavrionModel& record);
    // Whether the set reports one of the editor's writes that it had not reported yet; forgets that
    // write and those before it.
    [[nodiscard]] bool confirmsOwnWrite(const Values& values);
    void write(int slot, const Values& values);
    void zeroSide(int side);

    // The state listener; `lastRecord_` is the record it saw before.
    void _onStateChanged();

    ZebControlViewModel& viewModel_;
    TavrionModel lastRecord_;

    OperationTarget _operationTarget = OperationTarget::front;
    Offsets offsets_;
    std::array<std::optional<Half>, 2> base_;
    std::array<std::optional<Half>, 2> lastApplied_;
    std::array<std::optional<Half>, 2> lastSeen_;
    std::optional<Values> _pendingEq;
    // The editor's writes the set has not reported yet, oldest first.
    static constexpr size_t kUnconfirmedKept = 16;
    std::deque<Values> unconfirmed_;
    // True while the view model publishes one of the editor's own writes.
    bool publishing_ = false;
    bool _canUndoFlat = false;
    FlatUndo _flatUndo;
};
