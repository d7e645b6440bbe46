#pragma once

namespace fuzz {

// Sends the game's log lines to /dev/null: a fuzzer runs millions of inputs and every refused one
// writes an error line. Idempotent; call at the top of each input.
void QuietLog();

}  // namespace fuzz
