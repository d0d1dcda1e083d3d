#pragma once

// The side of a custom equalizer that the band editor works on, in declaration order.
enum class OperationTarget { both, front, rear };
