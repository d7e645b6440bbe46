#pragma once
#include <string>

namespace game {

// Where a server-info lookup goes, and so how its answer reads.
enum class ServerInfoSource {
  SeaSite,   // a world-wide web site: only its "Date" header counts
  MiniGame,  // JSON MiniServerInfoResult
  App,       // JSON AppServerInfoResult
  Legacy,    // plain text "address|seconds"
};

struct ServerInfoAddress {
  std::string url;
  ServerInfoSource source = ServerInfoSource::Legacy;
};

}  // namespace game
