/*
 * Holds the privacy-policy agreement. It starts from the global state's stored value and writes
 * each change through setPrivacyPolicyAgreement, with a completion callback.
 */
#pragma once

#include "app_context.h"
#include "view_model/push_notify_cache_notifier.h"
#include "view_model/stored_switch_notifier.h"

// Whether the user agreed to the privacy policy. Agreeing fetches the notifications at once.
class PrivacyPolicyAgreementNotifier : public StoredBoolNotifier {
public:
    PrivacyPolicyAgreementNotifier()
        : StoredBoolNotifier(
              globalState().privacyPolicyAgreement(),
              [](bool value, StoreCallback done) {
                  globalState().setPrivacyPolicyAgreement(value, std::move(done));
              },
              "privacyPolicyAgreement") {}
    static PrivacyPolicyAgreementNotifier& instance() {
        return AppContext::current().single<PrivacyPolicyAgreementNotifier>();
    }

    void update(bool value) {
        replaceAndStore(value);
        // Only agreeing triggers a fetch. refresh reads this notifier's state, so it must run
        // after replaceAndStore; on withdrawal the cache is left alone here, and the next refresh
        // empties it.
        if (value) pushNotifyCacheProvider().refresh();
    }
};

inline PrivacyPolicyAgreementNotifier& privacyPolicyAgreementNotifier() {
    return PrivacyPolicyAgreementNotifier::instance();
}
