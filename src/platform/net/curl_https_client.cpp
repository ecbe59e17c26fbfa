/*
 * Runs an HTTPS request on a worker thread while the coroutine that asked for it waits. Transfer
 * starts the worker and waits for its future. The worker builds an Exchange, which configures one
 * libcurl easy handle inside a multi handle and drives it until it ends or a stop is requested.
 * The outcome, a response or an exception, crosses back through the future and surfaces in the
 * awaiting coroutine.
 */
#include "platform/net/curl_https_client.h"

#include <algorithm>
#include <future>
#include <thread>

#include <curl/curl.h>

#include "engine/core/format.h"
#include "engine/core/saturate.h"

namespace cindervale::platform {
namespace {

// A body of exactly 16,777,216 bytes still passes; one byte more fails the transfer in Receive.
constexpr std::size_t MaxReplyBytes = 16 * 1024 * 1024;
// Caps a single wait only. Socket activity or a wakeup ends the wait sooner, so this adds no delay
// to a reply.
constexpr int LongestPollMilliseconds = 1000;

template <auto Free>
struct FreeWith {
  void operator()(auto* handle) const { Free(handle); }
};

void Check(CURLcode code) {
  if (code != CURLE_OK) throw NetworkError(curl_easy_strerror(code));
}

void Check(CURLMcode code) {
  if (code != CURLM_OK) throw NetworkError(curl_multi_strerror(code));
}

/// One request and its reply, from start to end on the calling thread.
class Exchange {
 public:
  explicit Exchange(const HttpRequest& request) {
    // A local static is initialised once even if several workers arrive together. A failure is
    // remembered and fails later requests too.
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    Check(started);
    _multi.reset(curl_multi_init());
    _easy.reset(curl_easy_init());
    if (!_multi || !_easy) Check(CURLE_FAILED_INIT);

    RequireVerifiedHttps(request.extraCaFile);
    Describe(request);
    Set(CURLOPT_ERRORBUFFER, _errorText);
    Set(CURLOPT_WRITEFUNCTION, &Receive);
    Set(CURLOPT_WRITEDATA, &_response.body);
    Set(CURLOPT_NOSIGNAL, 1L);
    // Otherwise giving up would wait for a name lookup that hangs.
    Set(CURLOPT_QUICK_EXIT, 1L);
    // Comes last, so the destructor, which runs only after a complete construction, has an added
    // handle to remove. If an earlier step throws, the members free what exists.
    Check(curl_multi_add_handle(_multi.get(), _easy.get()));
  }

  ~Exchange() { curl_multi_remove_handle(_multi.get(), _easy.get()); }

  HttpResponse Run(const std::stop_token& stop) {
    // The callback runs on the thread that requests the stop. curl_multi_wakeup may be called from
    // another thread, and it ends the poll below at once.
    const std::stop_callback wake(stop, [this] { curl_multi_wakeup(_multi.get()); });
    while (!stop.stop_requested()) {
      int running = 0;
      Check(curl_multi_perform(_multi.get(), &running));
      if (running == 0) return Conclude();
      Check(curl_multi_poll(_multi.get(), nullptr, 0, LongestPollMilliseconds, nullptr));
    }
    throw NetworkError("The request was abandoned.");
  }

 private:
  void Set(CURLoption option, auto value) { Check(curl_easy_setopt(_easy.get(), option, value)); }

  void RequireVerifiedHttps(const std::string& extraCaFile) {
    Set(CURLOPT_PROTOCOLS_STR, "https");
    Set(CURLOPT_SSL_VERIFYPEER, 1L);
    Set(CURLOPT_SSL_VERIFYHOST, 2L);
    // A redirect is handed back as a response with its own status.
    Set(CURLOPT_FOLLOWLOCATION, 0L);
    // This replaces only the system's bundle; the same authorities are still found in its certificate folder.
    if (!extraCaFile.empty()) Set(CURLOPT_CAINFO, extraCaFile.c_str());
  }

  void Describe(const HttpRequest& request) {
    Set(CURLOPT_URL, request.url.c_str());
    // libcurl takes 0 as "no timeout", hence the floor of 1 ms. 2.5 seconds become 2500.
    Set(CURLOPT_TIMEOUT_MS, std::max(CeilToInt<long>(request.timeoutSeconds * 1000), 1L));
    // libcurl reads "Name:" as an order to leave the header out, and "Name;" as an empty one.
    for (const auto& [name, value] : request.headers) {
      AddHeader(value.find_first_not_of(' ') == value.npos ? Format("{0};", name) : Format("{0}: {1}", name, value));
    }
    Set(CURLOPT_HTTPHEADER, _headers.get());
    if (!request.body) return;
    // The size must precede the copy: libcurl copies that many bytes, and without a size would
    // stop at the first zero byte.
    Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
    Set(CURLOPT_COPYPOSTFIELDS, request.body->c_str());
  }

  void AddHeader(const std::string& line) {
    curl_slist* list = curl_slist_append(_headers.get(), line.c_str());
    if (!list) Check(CURLE_OUT_OF_MEMORY);
    // Appending to an existing list returns the same head, so ownership is taken once. Resetting
    // to the same pointer would free the list.
    if (!_headers) _headers.reset(list);
  }

  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* target) {
    std::string& body = *static_cast<std::string*>(target);
    if (body.size() + count > MaxReplyBytes) return CURL_WRITEFUNC_ERROR;
    body.append(bytes, count);
    return count;
  }

  HttpResponse Conclude() {
    int remaining = 0;
    const CURLMsg* ending = curl_multi_info_read(_multi.get(), &remaining);
    const CURLcode result = ending ? ending->data.result : CURLE_GOT_NOTHING;
    // The buffer holds the more exact text, but libcurl may leave it empty.
    const char* reason = _errorText[0] ? _errorText : curl_easy_strerror(result);
    if (result == CURLE_OPERATION_TIMEDOUT) throw NetworkTimeout(reason);
    if (result != CURLE_OK) throw NetworkError(reason);

    // An HTTP error such as 404 is no exception: it returns as a response with that status.
    long status = 0;
    Check(curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status));
    _response.status = static_cast<int>(status);
    return std::move(_response);
  }

  HttpResponse _response;
  char _errorText[CURL_ERROR_SIZE] = {};
  // Declared before the easy handle and so destroyed after it, because libcurl keeps a pointer to
  // the list rather than a copy.
  std::unique_ptr<curl_slist, FreeWith<curl_slist_free_all>> _headers;
  std::unique_ptr<CURLM, FreeWith<curl_multi_cleanup>> _multi;
  std::unique_ptr<CURL, FreeWith<curl_easy_cleanup>> _easy;
};

}  // namespace

// The request is taken by value and lives in the coroutine frame, so the worker's reference to it
// holds. The worker is declared after the future and is therefore joined before the future and the
// request are gone.
Task<HttpResponse> CurlHttpsClient::Transfer(HttpRequest request) {
  std::packaged_task<HttpResponse(std::stop_token)> work(
      [&request](const std::stop_token& stop) { return Exchange(request).Run(stop); });
  std::future<HttpResponse> reply = work.get_future();
  // Quitting frees this coroutine in mid-wait, which stops and joins the worker.
  const std::jthread worker(std::move(work));

  const std::function<bool()> arrived = [&reply] {
    return reply.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  };
  co_await WaitUntil(arrived);
  co_return reply.get();
}

}  // namespace cindervale::platform
