#pragma once
#include <cstdint>
#include <string>

namespace engine {

// Who the application is, as the platform shows and stores it. The program gives its own at start,
// before it opens a window, a data folder or a lock; the engine itself names no application.
struct AppIdentity {
  std::string name = "Application";     // the window's title and the words of refusal messages
  std::string dataFolderName = "app";   // the folder under the user's data home
  std::string lockFileName = "app.lock";  // the single-instance lock in the data folder
  // Marks the preference store as this application's (SQLite's application id), so a database of
  // another program is never taken for one.
  std::int32_t storeMark = 0x4170706c;  // "Appl"

  static void Use(AppIdentity identity);
  static const AppIdentity& Current();
};

}  // namespace engine
