#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/ref.h"

namespace doorstep {

// Headers or form fields, in order.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

// The fields as a query or a form's body.
std::string UrlEncode(const HttpFields& fields);

struct HttpRequest {
  static HttpRequest Get(std::string url);
  static HttpRequest Put(std::string url, std::string body, HttpFields headers = {});
  static HttpRequest PostForm(std::string url, const HttpFields& fields);

  std::string method;
  std::string url;  // Only http and https.
  HttpFields headers;
  std::string body;
  double timeout = 0;  // Seconds of real time; 0 is no limit.
  // If set, takes the reply's body piece by piece in place of HttpResponse::body, and returns false
  // to end the transfer. It runs inside the transfer: it must not throw, nor call Http.
  std::function<bool(int status, std::string_view piece)> sink;
};

struct HttpResponse {
  enum class Result { kOk, kErrorStatus, kConnectionError, kTimedOut, kUnreachable };

  bool Ok() const { return result == Result::kOk; }
  // By name in any letter case; empty when absent.
  std::string Header(std::string_view name) const;

  Result result = Result::kOk;
  std::string error;  // Why it is not Ok. It never holds the address's query, so it may be logged.
  int status = 0;
  HttpFields headers;
  std::string body;
};

// The HTTP client. It has no threads: transfers move on in the replies phase of each frame, where
// callbacks run too, in request order and never in the frame of their request. A request whose
// owner is gone is dropped.
//
// Simulated time would race past any server, so under it a frame waits for each reply in turn,
// and a run repeats exactly. A server that outlasts the client's patience is not waited for again
// until it answers: its requests time out on the simulated clock.
class Http {
 public:
  using RequestId = uint64_t;
  using Callback = std::function<void(const HttpResponse&)>;

  static RequestId Send(Owner owner, HttpRequest request, Callback callback);
  // The callback will not run. A request that has ended is ignored.
  static void Abort(RequestId id);
  static int InFlight();

  // False until a server is configured. While it is false nothing is sent and requests fail.
  static bool IsReachable();
  static void SetReachable(bool reachable);

  // How many of the machine's seconds a simulated frame waits for one reply.
  static void SetPatience(double seconds);

  // The engine calls this once a frame.
  static void Poll();
};

}  // namespace doorstep
