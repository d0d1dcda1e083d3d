#pragma once

#include "core/bilingual_text.h"

// The label before the sound mode a custom equalizer was registered from, on every tab and step that
// shows it.
inline constexpr BilingualText kSourcePrefix{"Source: ", "登録元: "};
