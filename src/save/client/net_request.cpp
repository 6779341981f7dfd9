/*
 * Fetches content in two steps: `read` checks and converts the body, then the action it returns
 * delivers the result. Failures share one closure that logs and reports them.
 */
#include "save/client/net_request.h"

#include "platform/base/log.h"
#include "platform/net/http.h"
#include "platform/render/sprite.h"

namespace doorstep {

void NetRequest::Fetch(Owner owner, const std::string& url,
                       std::function<Action(const std::string&)> read, ErrorCallback on_error) {
  // Cuts the query off for the log; with no '?', find gives npos and the whole url is kept.
  const auto fail = [address = url.substr(0, url.find('?')), on_error](const std::string& error) {
    LogWarning("GET {}: {}", address, error);
    Call(on_error, error);
  };
  Http::Send(owner, HttpRequest::Get(url), [read, fail](const HttpResponse& response) {
    if (!response.Ok()) return fail(response.error);
    Action deliver;
    try {
      deliver = read(response.body);
    } catch (const FormatError&) {
      return fail("The reply cannot be read");  // The parser's own message may quote the body.
    }
    // Called outside the try, so a FormatError from the receiver's own code is not reported as a
    // bad reply.
    deliver();
  });
}

void NetRequest::GetTexture(Owner owner, const std::string& url,
                            std::function<void(const Sprite&)> callback) {
  const auto read = [callback](const std::string& body) -> Action {
    const Sprite picture = Sprite::FromImageBytes(body);
    if (!picture) throw FormatError("not a picture");
    return [callback, picture] { Call(callback, picture); };
  };
  // With no error callback, a failed picture is only logged.
  Fetch(owner, url, read, nullptr);
}

}  // namespace doorstep
