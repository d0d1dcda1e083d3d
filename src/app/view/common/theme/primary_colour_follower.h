#pragma once

#include <functional>

class QObject;

// Runs `apply` now and again after every change of the primary colour, for as long as `owner` lives: a
// piece drawn in that colour takes a colour dot's new colour at once, while its page stays open.
void followPrimaryColour(QObject* owner, const std::function<void()>& apply);
