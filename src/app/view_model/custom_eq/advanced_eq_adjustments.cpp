#include "view_model/custom_eq/advanced_eq_adjustments.h"

#include "services/update_rounding.h"
#include "view_model/zeb_control_view_model.h"

#include <QPointer>
#include <QScopedValueRollback>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

constexpr int kLimit = 24;

// The sides an adjustment for `target` acts on.
std::vector<int> sidesOf(OperationTarget target) {
    switch (target) {
        case OperationTarget::front: return {AdvancedEqAdjustments::kFront};
        case OperationTarget::rear: return {AdvancedEqAdjustments::kRear};
        case OperationTarget::both: break;
    }
    return {AdvancedEqAdjustments::kFront, AdvancedEqAdjustments::kRear};
}

}  // namespace

AdvancedEqAdjustments::AdvancedEqAdjustments(ZebControlViewModel& viewModel, QObject* parent)
    : QObject(parent), viewModel_(viewModel), lastRecord_(viewModel.state()) {
    if (const auto current = _currentEqValuesInt(lastRecord_)) lastSeen_ = {half(*current, kFront), half(*current, kRear)};
    // Direct, so the listener runs inside the write that changed the state, as `_pendingEq` needs.
    connect(&viewModel_, &StateNotifierBase::changed, this, [this] { _onStateChanged(); }, Qt::DirectConnection);
}

// ---- The shape of one side ----

int AdvancedEqAdjustments::_tiltOffset(int band, int t) {
    if (t == 0) return 0;
    return static_cast<int>(roundHalfAway(t * ((band - 5.5) / 5.5)));
}

int AdvancedEqAdjustments::_bandOffset(int band, int low, int mid, int high) {
    // The order of the operations is part of the rule: other orders round differently at the halves.
    const double i = band;
    const double wL = std::clamp(1 - (i / 11) * 0.9, 0.0, 1.0);
    const double wH = std::clamp(1 - ((11 - i) / 11) * 0.9, 0.0, 1.0);
    const double wM = std::clamp(1 - (std::abs(i - 5.5) / 5.5) * 0.9, 0.0, 1.0);
    return static_cast<int>(roundHalfAway((low * wL + mid * wM) + high * wH));
}

int AdvancedEqAdjustments::_clampEqInt(qint64 value) {
    return static_cast<int>(std::clamp<qint64>(value, 0, kLimit));
}

AdvancedEqAdjustments::Half AdvancedEqAdjustments::_baseFor(const Half& current, const Offsets& offsets, int side) {
    const auto& groups = offsets.bands[side];
    Half base{};
    for (int i = 0; i < kSideBands; ++i) {
        base[i] = _clampEqInt(static_cast<qint64>(current[i]) - offsets.overall[side] - _tiltOffset(i, offsets.tilt[side]) -
                              _bandOffset(i, groups[0], groups[1], groups[2]));
    }
    return base;
}

AdvancedEqAdjustments::Half AdvancedEqAdjustments::_valuesFor(const Half& base, const Offsets& offsets, int side) {
    const auto& groups = offsets.bands[side];
    Half values{};
    for (int i = 0; i < kSideBands; ++i) {
        values[i] = _clampEqInt(static_cast<qint64>(base[i]) + offsets.overall[side] +
                                _tiltOffset(i, offsets.tilt[side]) + _bandOffset(i, groups[0], groups[1], groups[2]));
    }
    return values;
}

std::optional<int> AdvancedEqAdjustments::_currentCustomNo(const TavrionModel& record) {
    if (!record.soundMode() || !SoundMode::isCustomModeNo(record.soundMode()->modeNo())) return std::nullopt;
    return record.soundMode()->customNo();
}

std::optional<AdvancedEqAdjustments::Values> AdvancedEqAdjustments::_currentEqValuesInt(const TavrionModel& record) {
    const auto slot = _currentCustomNo(record);
    if (!slot || *slot >= record.customEq().size() || !record.customEq()[*slot]) return std::nullopt;
    const QList<double>& eqValues = record.customEq()[*slot]->eqValues();
    if (eqValues.size() < SoundMode::bandCount) return std::nullopt;
    Values values{};
    for (int i = 0; i < SoundMode::bandCount; ++i) values[i] = static_cast<int>(roundHalfAway(eqValues[i]));
    return values;
}

AdvancedEqAdjustments::Half AdvancedEqAdjustments::half(const Values& values, int side) {
    Half part{};
    std::copy_n(values.begin() + side * kSideBands, kSideBands, part.begin());
    return part;
}

OperationTarget AdvancedEqAdjustments::actingTarget() const {
    return viewModel_.state().displayBothFrontRearEq() ? OperationTarget::both : _operationTarget;
}

// ---- The controls ----

void AdvancedEqAdjustments::_onOverallSliderChanged(OperationTarget target, double value) {
    const Offsets previous = offsets_;
    const TavrionModel record = viewModel_.state();
    _handleOverallChange(record, target, static_cast<int>(std::clamp<qint64>(roundHalfAway(value), -kLimit, kLimit)),
                         previous);
    emit changed();
}

void AdvancedEqAdjustments::_onTiltSliderChanged(OperationTarget target, double value) {
    const Offsets previous = offsets_;
    const TavrionModel record = viewModel_.state();
    _handleTiltChange(record, target, static_cast<int>(std::clamp<qint64>(roundHalfAway(value), -kLimit, kLimit)),
                      previous);
    emit changed();
}

void AdvancedEqAdjustments::_onBandSliderChanged(BandKind kind, OperationTarget target, double value) {
    const Offsets previous = offsets_;
    const TavrionModel record = viewModel_.state();
    _handleBandChange(record, kind, target,
                      static_cast<int>(std::clamp<qint64>(roundHalfAway(value), -kLimit, kLimit)), previous);
    emit changed();
}

void AdvancedEqAdjustments::_handleOverallChange(const TavrionModel& record, OperationTarget target, int x,
                                                 const Offsets& previous) {
    handleLevelChange(record, target, x, previous, &Offsets::overall, &Offsets::tilt);
}

void AdvancedEqAdjustments::_handleTiltChange(const TavrionModel& record, OperationTarget target, int x,
                                              const Offsets& previous) {
    handleLevelChange(record, target, x, previous, &Offsets::tilt, &Offsets::overall);
}

void AdvancedEqAdjustments::handleLevelChange(const TavrionModel& record, OperationTarget target, int x,
                                              const Offsets& previous, std::array<int, 2> Offsets::* moved,
                                              std::array<int, 2> Offsets::* other) {
    // Leaving 0 folds whatever the other kinds did into the base, so clearing them moves nothing. So
    // does staying at 0 while another kind is cleared: the press of a drag reports the value as it
    // stands, and the curve the user made with the other slider must not drop back at a touch.
    const int shown = shownSide(target);
    const bool clearsOthers = (previous.*other)[shown] != 0 || previous.bands[shown] != std::array<int, 3>{};
    if ((previous.*moved)[shown] == 0 && (x != 0 || clearsOthers)) {
        for (int side : sidesOf(target)) _rebaseFromCurrent(record, side, Offsets{});
    }
    for (int side : sidesOf(target)) {
        (offsets_.*moved)[side] = x;
        (offsets_.*other)[side] = 0;
        offsets_.bands[side] = {};
    }
    apply(record, target, previous);
}

void AdvancedEqAdjustments::_handleBandChange(const TavrionModel& record, BandKind kind, OperationTarget target,
                                              int x, const Offsets& previous) {
    const int k = static_cast<int>(kind);
    if (previous.bands[shownSide(target)][k] == 0 && x != 0) {
        for (int side : sidesOf(target)) {
            const auto& groups = previous.bands[side];
            _setBaseFromCurrentEq(record, side, groups[0], groups[1], groups[2]);
            offsets_.overall[side] = 0;
            offsets_.tilt[side] = 0;
        }
    }
    for (int side : sidesOf(target)) offsets_.bands[side][k] = x;
    apply(record, target, previous);
}

void AdvancedEqAdjustments::apply(const TavrionModel& record, OperationTarget target, const Offsets& previous) {
    if (target == OperationTarget::both)
        _applyAdvancedAdjustmentsBoth(record, previous);
    else
        _applyAdvancedAdjustmentsSide(record, shownSide(target), previous);
}

// ---- Bases ----

void AdvancedEqAdjustments::_setBaseFromCurrentEq(const TavrionModel& record, int side, int low, int mid, int high) {
    const auto current = _currentEqValuesInt(record);
    if (!current) return;
    Offsets groups;
    groups.bands[side] = {low, mid, high};
    base_[side] = _baseFor(half(*current, side), groups, side);
}

void AdvancedEqAdjustments::_ensureBaseInitialized(const TavrionModel& record, int side, const Offsets& previous) {
    const auto current = _currentEqValuesInt(record);
    if (base_[side] || !current) return;
    base_[side] = _baseFor(half(*current, side), previous, side);
}

void AdvancedEqAdjustments::_rebaseFromCurrent(const TavrionModel& record, int side, const Offsets& with) {
    const auto current = _currentEqValuesInt(record);
    if (!current) return;
    base_[side] = _baseFor(half(*current, side), with, side);
}

void AdvancedEqAdjustments::_syncBaseIfCurrentChanged(const TavrionModel& record, int side) {
    const auto current = _currentEqValuesInt(record);
    if (!current || !lastApplied_[side] || half(*current, side) == *lastApplied_[side]) return;
    // The set still reporting one of the editor's own writes is no change of its values.
    if (std::find(unconfirmed_.begin(), unconfirmed_.end(), *current) != unconfirmed_.end()) return;
    _rebaseFromCurrent(record, side, offsets_);
}

void AdvancedEqAdjustments::_syncBasesIfCurrentChanged(const TavrionModel& record) {
    _syncBaseIfCurrentChanged(record, kFront);
    _syncBaseIfCurrentChanged(record, kRear);
}

// ---- Writes ----

void AdvancedEqAdjustments::_applyAdvancedAdjustmentsSide(const TavrionModel& record, int side,
                                                         const Offsets& previous) {
    const auto slot = _currentCustomNo(record);
    const auto current = _currentEqValuesInt(record);
    if (!slot || !current) return;
    _ensureBaseInitialized(record, side, previous);
    _syncBaseIfCurrentChanged(record, side);
    if (!base_[side]) return;
    const Half next = _valuesFor(*base_[side], offsets_, side);
    Values values = *current;
    std::copy(next.begin(), next.end(), values.begin() + side * kSideBands);
    _pendingEq = values;
    write(*slot, values);
    lastApplied_[side] = next;
    lastApplied_[1 - side] = half(*current, 1 - side);
}

void AdvancedEqAdjustments::_applyAdvancedAdjustmentsBoth(const TavrionModel& record, const Offsets& previous) {
    const auto slot = _currentCustomNo(record);
    if (!slot || !_currentEqValuesInt(record)) return;
    _ensureBaseInitialized(record, kFront, previous);
    _syncBaseIfCurrentChanged(record, kFront);
    if (!base_[kFront]) return;
    // The rear follows the front band for band; its own base plays no part.
    const Half next = _valuesFor(*base_[kFront], offsets_, kFront);
    Values values{};
    std::copy(next.begin(), next.end(), values.begin());
    std::copy(next.begin(), next.end(), values.begin() + kSideBands);
    _pendingEq = values;
    write(*slot, values);
    lastApplied_ = {next, next};
}

bool AdvancedEqAdjustments::confirmsOwnWrite(const Values& values) {
    const auto found = std::find(unconfirmed_.begin(), unconfirmed_.end(), values);
    if (found == unconfirmed_.end()) return false;
    unconfirmed_.erase(unconfirmed_.begin(), found + 1);
    return true;
}

void AdvancedEqAdjustments::write(int slot, const Values& values) {
    QList<double> eqValues;
    eqValues.reserve(SoundMode::bandCount);
    for (int value : values) eqValues.append(value);
    {
        // The state this write publishes at once is the editor's own values, not the set's report.
        const QScopedValueRollback publishing(publishing_, true);
        viewModel_.updateCustomEq(slot, eqValues, nullptr, true);
    }
    // Kept only now, so the state the write itself publishes is judged as the steps above say.
    unconfirmed_.push_back(values);
    if (unconfirmed_.size() > kUnconfirmedKept) unconfirmed_.pop_front();
}

void AdvancedEqAdjustments::zeroSide(int side) {
    offsets_.overall[side] = 0;
    offsets_.tilt[side] = 0;
    offsets_.bands[side] = {};
}

// ---- Flatten, Undo and Reset ----

void AdvancedEqAdjustments::_saveStateBeforeFlat(const TavrionModel& record) {
    _flatUndo.offsets = offsets_;
    _flatUndo.bases = base_;
    if (const auto current = _currentEqValuesInt(record))
        _flatUndo.values = std::array<Half, 2>{half(*current, kFront), half(*current, kRear)};
    else
        _flatUndo.values.reset();
}

void AdvancedEqAdjustments::_applyFlatAll12Bands(OperationTarget target) {
    const TavrionModel record = viewModel_.state();
    if (!_canUndoFlat) _saveStateBeforeFlat(record);
    const auto slot = _currentCustomNo(record);
    const auto current = _currentEqValuesInt(record);
    if (!slot || !current) return;
    Values values = *current;
    const std::vector<int> flattened = sidesOf(target);
    for (int side : flattened)
        std::fill_n(values.begin() + side * kSideBands, kSideBands, static_cast<int>(SoundMode::flatStep));
    _pendingEq.reset();
    write(*slot, values);
    // Armed only now: the write itself changed the slot's values, which drops any undo.
    for (int side : flattened) {
        zeroSide(side);
        base_[side] = half(values, side);
        lastApplied_[side] = half(values, side);
    }
    _canUndoFlat = true;
    emit changed();
}

void AdvancedEqAdjustments::_undoFlat() {
    const TavrionModel record = viewModel_.state();
    const auto slot = _currentCustomNo(record);
    if (!slot || !_canUndoFlat || !_currentEqValuesInt(record)) return;
    offsets_ = _flatUndo.offsets.value_or(Offsets{});
    base_ = _flatUndo.bases;
    lastApplied_ = base_;
    _canUndoFlat = false;
    emit changed();
    Values values{};
    for (int side : {kFront, kRear}) {
        Half restored{};
        restored.fill(SoundMode::flatStep);
        if (_flatUndo.values)
            restored = (*_flatUndo.values)[side];
        else if (base_[side])
            restored = *base_[side];
        std::copy(restored.begin(), restored.end(), values.begin() + side * kSideBands);
    }
    // No echo is expected: the listener takes the restored values as a change from outside.
    write(*slot, values);
    _flatUndo.values.reset();
    _flatUndo.bases = {};
}

void AdvancedEqAdjustments::resetToRegistered() {
    const TavrionModel record = viewModel_.state();
    const auto slot = _currentCustomNo(record);
    if (!slot || *slot >= record.customEq().size() || !record.customEq()[*slot] ||
        !record.customEq()[*slot]->baseSoundMode())
        return;
    const QList<int> registered = record.customEq()[*slot]->baseSoundMode()->eqvalue();
    // A registered mode without a value for every band would leave the slot short; it is not written.
    if (registered.size() < SoundMode::bandCount) return;
    Values values{};
    std::copy_n(registered.begin(), SoundMode::bandCount, values.begin());
    write(*slot, values);
    offsets_ = {};
    base_ = {half(values, kFront), half(values, kRear)};
    lastApplied_ = base_;
    _canUndoFlat = false;
    emit changed();
}

void AdvancedEqAdjustments::_clearFlatUndoIfNeeded() {
    if (!_canUndoFlat) return;
    _canUndoFlat = false;
    emit changed();
}

// ---- Target ----

void AdvancedEqAdjustments::_setOperationTarget(OperationTarget target, const HomeLogic::AskToCombine& ask) {
    QPointer<AdvancedEqAdjustments> self(this);
    const bool combined = viewModel_.state().displayBothFrontRearEq();
    if (target != OperationTarget::both) {
        _operationTarget = target;
        emit changed();
        if (!combined) return;
        HomeLogic::handleEqDisplayToggle(false, viewModel_, ask, [self] {
            if (!self) return;
            self->_syncBasesIfCurrentChanged(self->viewModel_.state());
            emit self->changed();
        });
        return;
    }
    if (combined) return;
    const TavrionModel record = viewModel_.state();
    if (const auto current = _currentEqValuesInt(record); current && HomeLogic::hasCustomEqFrontRearMismatch(record)) {
        // Once the rear follows the front, the slot comes back as its front twice.
        Values expected{};
        std::copy_n(current->begin(), kSideBands, expected.begin());
        std::copy_n(current->begin(), kSideBands, expected.begin() + kSideBands);
        _pendingEq = expected;
    }
    HomeLogic::handleEqDisplayToggle(true, viewModel_, ask, [self] {
        if (!self) return;
        const TavrionModel present = self->viewModel_.state();
        Offsets& offsets = self->offsets_;
        if (present.displayBothFrontRearEq()) {
            offsets.overall[kRear] = offsets.overall[kFront];
            offsets.tilt[kRear] = offsets.tilt[kFront];
            offsets.bands[kRear] = offsets.bands[kFront];
        } else {
            self->_pendingEq.reset();
        }
        self->_syncBasesIfCurrentChanged(present);
        emit self->changed();
    });
}

// ---- Following the set ----

void AdvancedEqAdjustments::_onStateChanged() {
    const TavrionModel previous = std::exchange(lastRecord_, viewModel_.state());
    const TavrionModel& record = lastRecord_;
    const auto current = _currentEqValuesInt(record);
    if (!current) return;
    const std::array<Half, 2> halves{half(*current, kFront), half(*current, kRear)};

    // Another slot: everything starts over.
    if (_currentCustomNo(previous) != _currentCustomNo(record)) {
        lastSeen_ = {halves[kFront], halves[kRear]};
        base_ = {};
        lastApplied_ = {};
        offsets_ = {};
        _canUndoFlat = false;
        emit changed();
        return;
    }

    std::array<bool, 2> sideChanged{};
    for (int side : {kFront, kRear}) sideChanged[side] = !lastSeen_[side] || *lastSeen_[side] != halves[side];
    if (!sideChanged[kFront] && !sideChanged[kRear]) {
        // A write that changed nothing has been seen as well: no later report may pass for it.
        if (_pendingEq == *current) _pendingEq.reset();
        // The set reports the values it already shows: the report of the oldest write it had not
        // reported, when it wrote those values, and of no later one. Anything else (another setting
        // reported, the editor's own write published) confirms nothing, so the set's reports of the
        // writes before still count as the editor's when they come.
        if (!publishing_ && !unconfirmed_.empty() && unconfirmed_.front() == *current) unconfirmed_.pop_front();
        return;
    }

    _clearFlatUndoIfNeeded();

    // The editor's own write, come back: the offsets stay.
    if (_pendingEq && *_pendingEq == *current) {
        _pendingEq.reset();
        lastSeen_ = {halves[kFront], halves[kRear]};
        return;
    }
    // The set reports each write when it has taken it, so during a quick drag it reports earlier steps
    // after later ones were made. Those are the editor's own too, and the later reports still come.
    if (!publishing_ && confirmsOwnWrite(*current)) {
        lastSeen_ = {halves[kFront], halves[kRear]};
        return;
    }

    // Values changed elsewhere become the new base of the side they touched (in the combined view, of
    // both sides).
    const bool combined = record.displayBothFrontRearEq();
    for (int side : {kFront, kRear}) {
        if (!combined && !sideChanged[side]) continue;
        zeroSide(side);
        base_[side] = halves[side];
        lastApplied_[side] = halves[side];
    }
    lastSeen_ = {halves[kFront], halves[kRear]};
    emit changed();
}
