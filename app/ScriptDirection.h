#pragma once

#include <QString>

#include <optional>

namespace mondaro {

// The source language a word typed or pasted into the entry box asks for: Greek (17) when every
// letter of it is Greek while the source is English (1), English when every letter is Latin
// while the source is Greek; none when it has no letter, mixes the scripts, is already in the
// source's script, the rule is turned off, or a worker runs (the direction never changes then).
std::optional<int> SourceForScript(const QString& typed, int source, bool enabled, bool workerIdle);

}  // namespace mondaro
