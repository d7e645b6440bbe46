# Most of a translation unit's compile time goes to parsing the same standard and library headers
# again; each large target parses them once. Small single-file programs are left alone, since
# building a precompiled header costs more than it saves there.
set(SNACKROLL_COMMON_HEADERS
    <algorithm> <array> <cstdint> <filesystem> <fstream> <functional> <map> <memory> <optional>
    <string> <string_view> <unordered_map> <utility> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <nlohmann/json.hpp>)
set(SNACKROLL_TEST_HEADERS <gtest/gtest.h> <gmock/gmock.h>)

function(snackroll_precompile target)
  target_precompile_headers(${target} PRIVATE ${SNACKROLL_COMMON_HEADERS} ${ARGN})
endfunction()
