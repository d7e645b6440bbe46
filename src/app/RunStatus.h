#pragma once

namespace game {

// What the application manager needs to know of the run in progress when the game quits.
struct RunStatus {
  bool playing = false;    // the run controller's state is Playing
  bool wasGetKey = false;  // a key picked up in this run has been added to the profile
};

}  // namespace game
