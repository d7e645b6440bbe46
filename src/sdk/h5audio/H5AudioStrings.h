/*
 * Holds the fixed texts that the bridges and LogReply use for messages: JSON keys in lower case
 * and method names in upper case. The values themselves are sent, so editing one changes the
 * message and not just a name in the code.
 */
#pragma once

namespace game {

// The names on the wire between the host bridges and the host.
struct H5AudioStrings {
  static constexpr const char* urls = "urls";
  // LogReply requires this key; a reply without it is logged as unreadable.
  static constexpr const char* call_back_id = "call_back_id";
  static constexpr const char* success = "success";
  static constexpr const char* error = "error";
  static constexpr const char* options = "options";
  static constexpr const char* url = "url";
  static constexpr const char* position = "position";
  static constexpr const char* loop = "loop";
  static constexpr const char* volume = "volume";
  static constexpr const char* ignores = "ignores";
  static constexpr const char* size = "size";

  // Sent from Bind, before the bridge sends anything else. Like STOP_BGM, it goes with an empty
  // string instead of a JSON object.
  static constexpr const char* INIT = "INIT";
  static constexpr const char* PRE_DOWNLOAD_AUDIO_FILES = "PRE_DOWNLOAD_AUDIO_FILES";
  static constexpr const char* PREPARE_AUDIO_INSTANCE = "PREPARE_AUDIO_INSTANCE";
  static constexpr const char* SET_VOLUME = "SET_VOLUME";
  static constexpr const char* SET_LOOP = "SET_LOOP";
  static constexpr const char* PLAY = "PLAY";
  static constexpr const char* STOP = "STOP";
  static constexpr const char* PAUSE = "PAUSE";
  static constexpr const char* SEEK = "SEEK";
  static constexpr const char* DESTROY = "DESTROY";
  static constexpr const char* PLAY_BGM = "PLAY_BGM";
  static constexpr const char* STOP_BGM = "STOP_BGM";
  static constexpr const char* GET_CACHE_SIZE = "GET_CACHE_SIZE";
  static constexpr const char* CLEAR_CACHE_AUDIO = "CLEAR_CACHE_AUDIO";
};

}  // namespace game
