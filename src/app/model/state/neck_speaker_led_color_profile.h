#pragma once

// The lamp colour table a set uses. The Morvith edition shares the normal table; the cindral edition
// has a red pattern of its own in place of the blue one.
enum class NeckSpeakerLedColorProfile { normal, q20sMorvith, q20sCindral };
