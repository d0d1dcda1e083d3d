#pragma once

#include "core/bilingual_text.h"
#include "core/snack_bar_host.h"

#include <QString>

#include <chrono>
#include <functional>

// The short messages that tell the user about connection events and a refused diagnosis. It decides
// only whether and how a message appears; the caller decides when one is due. `context` is the main
// window's message area, or none before the home page was first built, in which case nothing shows.
class UIFeedbackService {
public:
    static constexpr std::chrono::seconds kDefaultDuration{5};
    static constexpr std::chrono::seconds kDiagnosticBusyDuration{6};

    // Makes the set the selected one; the connected message's button calls it.
    using SelectSet = std::function<void(const QString& uuid)>;

    // Shows `content` unless the firmware section is off its top page or a guided page is up, in which
    // case the message is dropped. A new message replaces the one shown.
    static void showSnackBar(SnackBarHost* context, const SnackBarContent& content,
                             std::chrono::seconds duration = kDefaultDuration);
    static void hideCurrentSnackBar(SnackBarHost* context);

    // The results are what the caller keeps as its flag that a message may need withdrawing.
    static bool showSnackBarConnecting(SnackBarHost* context, const QString& uuid);
    static bool showSnackBarConnected(SnackBarHost* context, const QString& uuid,
                                      const SelectSet& selectTavrion);
    static bool showSnackBarControlTaken(SnackBarHost* context, const QString& uuid);
    static void showSnackBarDisconnected(SnackBarHost* context, const QString& uuid);
    static bool showSnackBarNeckspeakerNotConnected(SnackBarHost* context, const QString& uuid);
    static bool showSnackBarNeckspeakerDisconnected(SnackBarHost* context, const QString& uuid);
    static void showSnackBarDiagnosticBusy(SnackBarHost* context);

private:
    [[nodiscard]] static SnackBarContent textMessage(const QString& text) {
        return SnackBarContent{text, {}};
    }
    [[nodiscard]] static bool isSuppressedRoute();
    [[nodiscard]] static QString setName(const QString& uuid);
    // The set's name followed by `message`.
    static void showNamed(SnackBarHost* context, const QString& uuid, const BilingualText& message);
};
