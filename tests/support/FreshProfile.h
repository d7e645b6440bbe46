#pragma once
#include <gtest/gtest.h>

namespace support {

// An empty in-memory preference store, a profile whose cached values were never read, and local
// time fixed at UTC+9, for every test of the fixture.
class FreshProfile : public ::testing::Test {
 protected:
  FreshProfile();
  ~FreshProfile() override;
};

}  // namespace support
