/*
 * Holds the replaceable function through which callers obtain the archive server.
 */
#include "sdk/archive/ILocalHostCloudArchiveServer.h"

#include <utility>

namespace game {
namespace {
ILocalHostCloudArchiveServer::InstanceSource& Source() {
  // Being local to the function, it is built on first use, so another file's static initialiser
  // can already install a source.
  static ILocalHostCloudArchiveServer::InstanceSource source;
  return source;
}
}  // namespace

bool ILocalHostCloudArchiveServer::SetInstanceSource(InstanceSource source) {
  Source() = std::move(source);
  return true;
}

ILocalHostCloudArchiveServer* ILocalHostCloudArchiveServer::Instance() { return Source() ? Source()() : nullptr; }

}  // namespace game
