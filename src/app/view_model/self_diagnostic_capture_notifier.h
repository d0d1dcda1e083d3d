#pragma once

#include "app_context.h"
#include "view_model/self_diagnostic_capture_state.h"
#include "core/state_notifier.h"

// The device-log capture that the self-diagnosis watches. Once it has ended, late progress or a
// second end report cannot overwrite what the first end delivered.
class SelfDiagnosticCaptureNotifier : public StateNotifier<SelfDiagnosticCaptureState> {
public:
    static SelfDiagnosticCaptureNotifier& instance() {
        return AppContext::current().single<SelfDiagnosticCaptureNotifier>();
    }

    void reset() { setState(SelfDiagnosticCaptureState{}); }
    void updateProgress(int progress) {
        if (!state().endReason) setState(state().copyWithProgress(progress));
    }
    void setFinished(const QByteArray& bytes, MemoryDiagnosticEndReason reason) {
        if (!state().endReason) setState(state().copyWithFinished(bytes, reason));
    }
};

inline SelfDiagnosticCaptureNotifier& selfDiagnosticCaptureProvider() {
    return SelfDiagnosticCaptureNotifier::instance();
}
