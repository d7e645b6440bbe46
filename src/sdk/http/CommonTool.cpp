/*
 * Decides whether a build counts as overseas from the configured channel and, for two channels,
 * from the sub-channel that a replaceable callback reports at run time.
 */
#include "sdk/http/CommonTool.h"

#include <fmt/format.h>

#include "sdk/SdkLog.h"
#include "sdk/config/AppConfig.h"

namespace game {
namespace {

CommonTool::ChannelNameSource& Source() {
  static CommonTool::ChannelNameSource source;
  return source;
}

ChannelName ReportedChannelName() { return Source() ? Source()() : ChannelName::Unknown; }

bool IsSeaChannel(AppChannel channel) {
  switch (channel) {
    case AppChannel::Google:
    case AppChannel::IOSOverseas:
    case AppChannel::RexaGoogle:
    case AppChannel::IOS_Vrug_Sea: return true;
    // The configured channel alone does not settle these two. The source is asked on every call,
    // so the answer can turn from false to true once SetChannelNameSource has run.
    case AppChannel::Ost:
    case AppChannel::Android_Light: return ReportedChannelName() == ChannelName::HuaWei_Sea;
    default: return false;
  }
}

}  // namespace

bool CommonTool::IsSeaApp() {
  const bool flag = IsSeaChannel(AppConfig::CHANNEL());
  SdkLog::Write(fmt::format("[CommonTool] IsSeaApp flag = {}", flag ? "True" : "False"));
  return flag;
}

void CommonTool::SetChannelNameSource(ChannelNameSource source) { Source() = std::move(source); }

}  // namespace game
