/*
 * Runs HTTP transfers on libcurl's multi interface, without threads. A Transfer sets up an easy
 * handle and adds it to the pool; Pump then drives the handles, during which OnBody receives the
 * bodies, and calls Finish on those that have ended. The pool must outlive its transfers, as each
 * one takes its handle out of the pool when destroyed.
 */
#include "platform/net/transfer.h"

#include <arpa/inet.h>
#include <fmt/format.h>

namespace doorstep {
namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

constexpr auto kPumpBudget = 2ms;
// Limits bodies gathered in memory; a sink is given its pieces without this check.
constexpr size_t kMaxReplySize = 64 << 20;
constexpr long kMaxRedirects = 5;
constexpr char kProtocols[] = "http,https";

// Takes ownership of a string that libcurl allocated: copies it, then frees it with curl_free.
// Null becomes an empty string.
std::string Adopt(char* text) {
  const std::unique_ptr<char, decltype(&curl_free)> guard(text, curl_free);
  return text ? text : "";
}

// Empty when the address is malformed.
std::string UrlPart(const std::string& url, CURLUPart part) {
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
  char* text = nullptr;
  if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), CURLU_GUESS_SCHEME) == CURLUE_OK) {
    // The flag fills in the scheme's own port, so an https address with and without ":443" has the
    // same origin.
    curl_url_get(parsed.get(), part, &text, CURLU_DEFAULT_PORT);
  }
  return Adopt(text);
}

bool IsLoopback(const std::string& host) {
  in_addr address{};
  if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == 127;
  return host == "localhost" || host == "[::1]";
}

}  // namespace

TransferPool::TransferPool() {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  multi_ = curl_multi_init();
}

TransferPool::~TransferPool() {
  curl_multi_cleanup(multi_);
  curl_global_cleanup();
}

void TransferPool::Pump() {
  // One round moves only a buffer's worth, which would spread a large archive over many frames.
  const Deadline deadline = SteadyClock::now() + kPumpBudget;
  int ready = 0;
  do {
    int running = 0;
    curl_multi_perform(multi_, &running);
    ready = 0;
    // With a timeout of 0 this only asks whether a socket is ready, so the loop stops once there
    // is nothing more to move.
    if (running > 0) curl_multi_poll(multi_, nullptr, 0, 0, &ready);
  } while (ready > 0 && SteadyClock::now() < deadline);

  int left = 0;
  while (const CURLMsg* message = curl_multi_info_read(multi_, &left)) {
    Transfer* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    if (message->msg == CURLMSG_DONE) transfer->Finish(message->data.result);
  }
}

void TransferPool::Wait(Deadline deadline) {
  // Rounded up, since 0.4 ms rounded down to 0 would return at once and make the caller spin until
  // the deadline.
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - SteadyClock::now());
  if (left > 0ms) curl_multi_poll(multi_, nullptr, 0, static_cast<int>(left.count()), nullptr);
}

Transfer::Transfer(TransferPool& pool, HttpRequest request)
    : pool_(pool), request_(std::move(request)), easy_(curl_easy_init()) {
  const std::string host = UrlPart(request_.url, CURLUPART_HOST);
  origin_ = host + ':' + UrlPart(request_.url, CURLUPART_PORT);

  curl_easy_setopt(easy_, CURLOPT_URL, request_.url.c_str());
  curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, kProtocols);
  curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
  // Otherwise dropping a request waits for its name look-up to end.
  curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);
  if (IsLoopback(host)) curl_easy_setopt(easy_, CURLOPT_PROXY, "");

  // Other methods do not follow redirects, so a 302 to a PUT ends as kErrorStatus.
  if (request_.method == "GET") {
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, kMaxRedirects);
  } else {
    // POSTFIELDS by itself would make this a POST; the custom name replaces the verb. The explicit
    // size lets the body hold zero bytes.
    curl_easy_setopt(easy_, CURLOPT_CUSTOMREQUEST, request_.method.c_str());
    curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, request_.body.data());
    curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE,
                     static_cast<curl_off_t>(request_.body.size()));
  }
  for (const auto& [name, value] : request_.headers) {
    headers_ = curl_slist_append(headers_, (name + ": " + value).c_str());
  }
  headers_ = curl_slist_append(headers_, "Expect:");  // Spares a large body a round trip.
  curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);

  curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
  curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
  // Pump gets from a finished handle back to its Transfer through this pointer, so the object must
  // stay at its address.
  curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
  // A handle that was not added never reports an end, so the transfer is finished here and Done()
  // turns true.
  if (curl_multi_add_handle(pool_.multi_, easy_) != CURLM_OK) Finish(CURLE_FAILED_INIT);
}

Transfer::~Transfer() {
  // The handle must leave the pool before it is cleaned up, and the header list must last as long
  // as the handle uses it.
  curl_multi_remove_handle(pool_.multi_, easy_);
  curl_easy_cleanup(easy_);
  curl_slist_free_all(headers_);
}

size_t Transfer::OnBody(char* data, size_t, size_t size, void* transfer) {
  Transfer& self = *static_cast<Transfer*>(transfer);
  if (self.request_.sink) {
    long status = 0;
    curl_easy_getinfo(self.easy_, CURLINFO_RESPONSE_CODE, &status);
    // Returning a count other than `size` makes libcurl end the transfer with a write error. The
    // sink gets the bodies of error replies too, hence the status.
    return self.request_.sink(static_cast<int>(status), {data, size}) ? size : 0;
  }
  std::string& body = self.response_.body;
  // The body never exceeds the limit, so the subtraction cannot wrap, whereas adding the sizes
  // might.
  if (size > kMaxReplySize - body.size()) return 0;  // Ends the transfer with an error.
  body.append(data, size);
  return size;
}

void Transfer::Finish(CURLcode code) {
  done_ = true;
  if (code != CURLE_OK) {
    // Replaces the whole response, so a body that arrived in part is dropped.
    response_ = {HttpResponse::Result::kConnectionError, curl_easy_strerror(code)};
    return;
  }
  long status = 0;
  curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
  response_.status = static_cast<int>(status);
  // Integer division: 204 gives 2 and is Ok, 304 gives 3 and is not. An error status keeps its
  // body and headers.
  if (status / 100 != 2) {
    response_.result = HttpResponse::Result::kErrorStatus;
    response_.error = fmt::format("HTTP status {}", status);
  }
  curl_header* header = nullptr;
  // -1 picks the last request of a redirect chain, so headers of the redirects themselves are left
  // out.
  while ((header = curl_easy_nextheader(easy_, CURLH_HEADER, -1, header))) {
    response_.headers.emplace_back(header->name, header->value);
  }
}

std::string UrlEscape(const std::string& text) {
  return Adopt(curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())));
}

}  // namespace doorstep
