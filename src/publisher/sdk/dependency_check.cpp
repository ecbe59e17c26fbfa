/*
 * Asks the analytics service whether its dependencies are available, and asks again while another
 * check is in progress. AskForStatus separates a busy answer from a real one, FindProblem turns
 * the outcome into an optional message, and the public function logs it and answers yes or no.
 */
#include "publisher/sdk/dependency_check.h"

#include "engine/core/errors.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/unicode.h"
#include "publisher/sdk/nauvo_sdk.h"
#include "publisher/services/publisher_services.h"

namespace cindervale::publisher {
namespace {

// 100 waits of 0.1 seconds make about 10 seconds, not counting the time the checks themselves
// take.
constexpr int MaxBusyRetries = 100;
constexpr double BusyRetrySeconds = 0.1;

/// The name of the status; none while another check is running.
Task<std::optional<std::string>> AskForStatus() {
  try {
    co_return co_await PublisherServices::Current().Analytics->CheckDependencies();
  } catch (const InvalidOperationError& error) {
    // A busy check is recognised only by its message, compared in lower case. Other errors of this
    // type go on to FindProblem, which reports them.
    if (!Contains(ToLower(error.what()), "checkdependencies")) throw;
  }
  co_return std::nullopt;
}

/// What is wrong; none when all is well.
Task<std::optional<std::string>> FindProblem() {
  try {
    for (int retries = 0;; ++retries) {
      const std::optional<std::string> status = co_await AskForStatus();
      // An empty status does not equal Available, so a busy answer falls through to the retry.
      if (status == AppAnalytics::Available) co_return std::nullopt;
      if (status) co_return Format("Could not resolve all Firebase dependencies: {0}", *status);
      // Tested after asking and before waiting, so the last wait is still followed by a question:
      // 101 questions, 100 waits.
      if (retries == MaxBusyRetries) co_return "Timed out waiting for Firebase dependency check";
      co_await DelayUnscaled(BusyRetrySeconds);
    }
  } catch (...) {
    // Errors become a message here, so the caller gets an answer of false and not an exception.
    co_return Format("Failed to check Firebase dependencies: {0}", MessageOf(std::current_exception()));
  }
}

}  // namespace

Task<bool> CheckAppServiceDependencies() {
  const std::optional<std::string> problem = co_await FindProblem();
  if (problem) Log::Error(*problem);
  NauvoSdk::AddSdkLog(problem ? "Failed to initialize Firebase" : "Firebase available");
  co_return !problem;
}

}  // namespace cindervale::publisher
