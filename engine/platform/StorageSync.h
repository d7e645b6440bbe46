#pragma once

namespace engine {

// Where the files the engine writes live in memory (a browser page), they reach lasting storage
// only when told. Called after every write the engine acknowledges (a committed preference
// batch, a finished file write); on a real file system the write is already lasting.
class StorageSync {
 public:
  static void Written();
};

}  // namespace engine
