/*
 * Resolves a text pair, and the language test, against the current localization.
 */
#include "core/bilingual_text.h"

#include "localization/app_localizations.h"

QString BilingualText::text() const {
    return text(activeLanguageIsJapanese());
}

bool activeLanguageIsJapanese() {
    return isJapanese(AppLocalizations::of());
}
