// Checks the hand-made C++20 pieces of web/compat against the standard's behaviour, run by node
// in the browser build's tests (ctest --test-dir build/web -R web_compat).
#include <array>
#include <coroutine>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

// Shared by all checks through Check; main turns a nonzero count into a failing exit status.
int failures = 0;

void Check(bool ok, const std::string& what) {
  if (ok) return;
  ++failures;
  std::printf("FAILED: %s\n", what.c_str());
}

// One input with its expected outcome. consumed is the distance from the start of text to the
// returned pointer.
struct FromCharsCase {
  std::string_view text;
  std::errc error;
  std::size_t consumed;
  double value;
};

void FloatFromCharsFollowsTheGeneralFormat() {
  const std::array<FromCharsCase, 9> cases{{
      {"1.5", std::errc{}, 3, 1.5},
      {"-2e3", std::errc{}, 4, -2000.0},
      {"7 apples", std::errc{}, 1, 7.0},
      {"0x10", std::errc{}, 1, 0.0},  // no hexadecimal prefix in the general format
      {"+1", std::errc::invalid_argument, 0, 0.0},
      {" 1", std::errc::invalid_argument, 0, 0.0},
      {"", std::errc::invalid_argument, 0, 0.0},
      {"abc", std::errc::invalid_argument, 0, 0.0},
      {"1e999", std::errc::result_out_of_range, 5, 0.0},
  }};
  for (const FromCharsCase& c : cases) {
    // Starts at zero, which the failing cases also expect: an infinity stored for "1e999" would
    // fail the value check.
    double value = 0.0;
    const auto [end, error] = std::from_chars(c.text.data(), c.text.data() + c.text.size(), value);
    const std::string name = "from_chars(\"" + std::string(c.text) + "\")";
    Check(error == c.error, name + " error");
    // The end pointer is compared for successes and for out of range, where "1e999" must still
    // consume all 5 characters.
    if (error != std::errc::invalid_argument) Check(end == c.text.data() + c.consumed, name + " consumed");
    Check(value == c.value, name + " value");
  }
  float single = 0.0f;
  const std::string_view quarter = "0.25";
  std::from_chars(quarter.data(), quarter.data() + quarter.size(), single);
  Check(single == 0.25f, "from_chars float");
}

void BitCastKeepsTheBits() {
  // 1.0f has sign 0, stored exponent 127 and an empty fraction, and 127 shifted left by 23 is
  // 0x3f800000.
  Check(std::bit_cast<std::uint32_t>(1.0f) == 0x3f800000u, "bit_cast float to bits");
  Check(std::bit_cast<float>(0xc0000000u) == -2.0f, "bit_cast bits to float");
}

struct Item {
  std::string key;
  int value;
};

void RangeAlgorithmsWork() {
  const std::vector<Item> items{{"a", 1}, {"b", 2}};
  Check(std::ranges::find(items, std::string("b"), &Item::key)->value == 2, "find with a projection");
  const std::array<int, 3> numbers{1, 2, 3};
  Check(std::ranges::find(numbers, 4) == numbers.end(), "find of a missing value");
  Check(std::ranges::any_of(numbers, [](int n) { return n == 3; }), "any_of");
  int sum = 0;
  std::ranges::for_each(numbers, [&](int n) { sum += n; });
  Check(sum == 6, "for_each");
  std::string text = "AbC";
  // Setting bit 0x20 turns 'A' (0x41) into 'a' (0x61) and leaves 'b' as it is. Writing over the
  // input works because each character is read before its place is written.
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(c | 0x20); });
  Check(text == "abc", "transform in place");
}

// A generator-like coroutine that hands control to another by symmetric transfer, as routines do.
struct Task {
  struct promise_type {
    // The no-op handle is the default, so a task with no successor simply returns control to
    // whoever resumed it.
    std::coroutine_handle<> next = std::noop_coroutine();
    Task get_return_object() { return Task{std::coroutine_handle<promise_type>::from_promise(*this)}; }
    // The body doesn't start until the first resume, so creating a task logs nothing.
    std::suspend_always initial_suspend() noexcept { return {}; }
    // Passes control to next through the awaiter's await_suspend: the handle it returns is resumed
    // in place of the caller. The finished frame stays suspended, which keeps done() valid until
    // destroy.
    auto final_suspend() noexcept {
      struct Transfer {
        std::coroutine_handle<> next;
        // Must be false, or await_suspend would be skipped and no transfer would happen.
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<>) noexcept { return next; }
        void await_resume() noexcept {}
      };
      return Transfer{next};
    }
    void return_void() {}
    void unhandled_exception() {}
  };
  // Task has no destructor that frees the frame, so its user has to call destroy.
  std::coroutine_handle<promise_type> handle;
};

// The frame holds log by reference, so the vector has to outlive the coroutine.
Task Step(std::vector<int>& log, int id) {
  log.push_back(id);
  co_await std::suspend_always{};
  log.push_back(id + 10);
}

void CoroutinesSuspendResumeAndTransfer() {
  std::vector<int> log;
  Task second = Step(log, 2);
  Task first = Step(log, 1);
  // Has to be set before first finishes, because final_suspend reads next at that moment.
  first.handle.promise().next = second.handle;
  first.handle.resume();  // runs to its suspension
  Check(log == std::vector<int>{1}, "coroutine runs to its first suspension");
  first.handle.resume();  // finishes and transfers to the second
  // One resume logs 11 from first and then 2 from second, which stops at its own suspension, so 12
  // never appears.
  Check(log == std::vector<int>{1, 11, 2}, "final suspension transfers to the next coroutine");
  Check(first.handle.done() && !second.handle.done(), "done flags");
  // Both frames are suspended here, first at its end and second midway, as destroy requires.
  first.handle.destroy();
  second.handle.destroy();
}

}  // namespace

int main() {
  FloatFromCharsFollowsTheGeneralFormat();
  BitCastKeepsTheBits();
  RangeAlgorithmsWork();
  CoroutinesSuspendResumeAndTransfer();
  std::printf("%d checks failed\n", failures);
  return failures == 0 ? 0 : 1;
}
