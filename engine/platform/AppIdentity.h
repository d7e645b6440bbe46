#pragma once
#include <string>

namespace engine {

// Who the application is, as the platform shows and stores it. The program gives its own at start,
// before it opens a window, a data folder or a lock; the engine itself names no application.
struct AppIdentity {
  std::string name = "Application";     // the window's title and the words of refusal messages
  std::string dataFolderName = "app";   // the folder under the user's data home
  std::string lockFileName = "app.lock";  // the single-instance lock in the data folder

  static void Use(AppIdentity identity);
  static const AppIdentity& Current();
};

}  // namespace engine
