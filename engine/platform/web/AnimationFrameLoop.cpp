#include <emscripten.h>

#include "engine/core/Log.h"
#include "engine/platform/FrameLoop.h"

namespace engine {
namespace {

struct Loop {
  FrameLoop::Frame frame;
  FrameLoop::Finish finish;
};

Loop& Current() {
  static Loop loop;
  return loop;
}

// The page shows the player that the program is over instead of a frozen canvas.
EM_JS(void, TellPageGameEnded, (int status), {
  if (Module['onGameEnded']) Module['onGameEnded'](status);
});

void OnAnimationFrame() {
  Loop& loop = Current();
  if (!loop.frame || loop.frame()) return;
  emscripten_cancel_main_loop();
  const int status = loop.finish();
  Log::Info("The game has ended with status {}", status);
  loop = Loop{};
  TellPageGameEnded(status);
}

// A hidden page gets no animation frames, yet a phone may close it without showing it again: one
// frame at once lets the game see that it went to the background (and save) while it still can.
EM_JS(void, RunOneFrameWhenHidden, (), {
  document.addEventListener('visibilitychange', function() {
    if (document.hidden) Module['_snackroll_hidden_frame']();
  });
});

}  // namespace

int FrameLoop::Run(Frame frame, Finish finish) {
  Current() = {std::move(frame), std::move(finish)};
  // No frame rate given: the browser's animation frames pace the loop. Run returns to the
  // browser at once and the program's state lives on in the loop's functions.
  emscripten_set_main_loop(OnAnimationFrame, 0, 0);
  RunOneFrameWhenHidden();
  return 0;
}

}  // namespace engine

// Called by the page's visibility listener above.
extern "C" EMSCRIPTEN_KEEPALIVE void snackroll_hidden_frame() { engine::OnAnimationFrame(); }
