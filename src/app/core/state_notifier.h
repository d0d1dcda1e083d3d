#pragma once

#include <QObject>

#include <utility>

// The signal half of a state holder; a template cannot carry signals itself.
class StateNotifierBase : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    // Emitted after the state was replaced by a different value.
    void changed();
};

// An observable state holder: screens read state() and connect to changed(). The state is replaced,
// never changed in place; setting an equal value notifies nobody.
template <class T>
class StateNotifier : public StateNotifierBase {
public:
    explicit StateNotifier(T initial = T{}) : state_(std::move(initial)) {}

    [[nodiscard]] const T& state() const { return state_; }

    void setState(T next) {
        if (state_ == next) return;
        state_ = std::move(next);
        emit changed();
    }

private:
    T state_;
};
