/*
 * Keeps the requests in flight and hands each reply to its callback. Send files a request under a
 * rising id and, outside simulated time, starts its transfer; under simulated time Poll starts it
 * and waits. Poll walks the requests by id, and Advance decides whether each has a response, has
 * timed out or must go on. The Http functions forward to one Client that PerRun supplies.
 */
#include "platform/net/http.h"

#include <map>
#include <set>

#include "platform/base/clock.h"
#include "platform/base/fault.h"
#include "platform/base/per_run.h"
#include "platform/base/strings.h"
#include "platform/net/transfer.h"

namespace doorstep {
namespace {

using Result = HttpResponse::Result;

class Client {
 public:
  Http::RequestId Send(Owner owner, HttpRequest request, Http::Callback callback) {
    // The map keeps this reference valid while other requests come and go, and its order by id is
    // the order of sending.
    Pending& pending = pending_[++last_id_];
    pending.owner = owner;
    pending.callback = std::move(callback);
    pending.frame = Clock::Frame();
    if (request.timeout > 0) pending.deadline = Clock::RealNow() + request.timeout;
    if (reachable) pending.unsent = std::move(request);
    // Sent at once, since the next frame may be long in coming: the game may just have paused.
    if (reachable && !Clock::IsSimulated()) Start(pending);
    return last_id_;
  }

  void Abort(Http::RequestId id) { pending_.erase(id); }
  int InFlight() const { return static_cast<int>(pending_.size()); }

  void Poll() {
    if (pending_.empty()) return;
    if (pool_) pool_->Pump();
    // Callbacks send and abort, so the next request is looked up afresh each time.
    Http::RequestId id = 0;
    // The first id above the last one handled: if the callback of 4 aborts 5, the walk goes on at
    // 6.
    for (auto next = pending_.begin(); next != pending_.end(); next = pending_.upper_bound(id)) {
      id = next->first;
      Pending& pending = next->second;
      // Ids rise with frames, so those after this one are just as new. This also ends the walk
      // when callbacks keep sending.
      if (pending.frame == Clock::Frame()) break;
      if (!pending.owner) {
        pending_.erase(next);
      } else if (const auto response = Advance(pending)) {
        // The entry goes before its callback runs, so InFlight no longer counts it and aborting
        // its own id does nothing. `pending` dangles from the erase on.
        const Http::Callback callback = std::move(pending.callback);
        pending_.erase(next);
        if (callback) Guarded("an HTTP reply", [&] { callback(*response); });
      }
    }
  }

  bool reachable = false;
  std::chrono::duration<double> patience{5};

 private:
  struct Pending {
    Owner owner;
    Http::Callback callback;
    int64_t frame = 0;
    std::optional<double> deadline;
    // Neither of these is set for a request made while the network was unreachable.
    std::optional<HttpRequest> unsent;
    std::unique_ptr<Transfer> transfer;
  };

  void Start(Pending& pending) {
    if (!pool_) pool_.emplace();
    pending.transfer = std::make_unique<Transfer>(*pool_, std::move(*pending.unsent));
    // Moving out of the request leaves the optional set, and Advance would start it a second time.
    pending.unsent.reset();
    pool_->Pump();
  }

  void WaitFor(const Transfer& transfer) {
    using SteadyClock = std::chrono::steady_clock;
    const auto deadline =
        SteadyClock::now() + std::chrono::duration_cast<SteadyClock::duration>(patience);
    // Running out of patience marks the origin as silent, which ends this loop and lets later
    // requests to the same host and port skip it.
    while (!transfer.Done() && !silent_.contains(transfer.Origin())) {
      pool_->Wait(deadline);
      pool_->Pump();
      if (SteadyClock::now() >= deadline) silent_.insert(transfer.Origin());
    }
  }

  // The response, once there is one.
  std::optional<HttpResponse> Advance(Pending& pending) {
    if (pending.unsent) {
      Start(pending);
      WaitFor(*pending.transfer);
    }
    if (!pending.transfer) return HttpResponse{Result::kUnreachable, "No network"};
    // Looked at before the deadline, so a reply that is already here wins over a timeout due in
    // the same poll. A failed connection counts as done too and ends the origin's silence.
    if (pending.transfer->Done()) {
      silent_.erase(pending.transfer->Origin());
      return pending.transfer->TakeResponse();
    }
    if (pending.deadline && Clock::RealNow() >= *pending.deadline) {
      return HttpResponse{Result::kTimedOut, "Timed out"};
    }
    return std::nullopt;
  }

  std::optional<TransferPool> pool_;  // Made with the first request, and outlives the transfers.
  std::map<Http::RequestId, Pending> pending_;
  Http::RequestId last_id_ = 0;
  std::set<std::string> silent_;
};

}  // namespace

HttpRequest HttpRequest::Get(std::string url) { return {"GET", std::move(url)}; }

HttpRequest HttpRequest::Put(std::string url, std::string body, HttpFields headers) {
  return {"PUT", std::move(url), std::move(headers), std::move(body)};
}

std::string UrlEncode(const HttpFields& fields) {
  std::vector<std::string> pairs;
  for (const auto& [name, value] : fields) {
    // Names and values are escaped before joining, so an '&' or '=' inside one cannot split a
    // pair: a = "b&c", d = "e" gives "a=b%26c&d=e".
    pairs.push_back(UrlEscape(name) + '=' + UrlEscape(value));
  }
  return Join(pairs, "&");
}

HttpRequest HttpRequest::PostForm(std::string url, const HttpFields& fields) {
  const HttpFields headers = {{"Content-Type", "application/x-www-form-urlencoded"}};
  return {"POST", std::move(url), headers, UrlEncode(fields)};
}

std::string HttpResponse::Header(std::string_view name) const {
  for (const auto& [key, value] : headers) {
    // The first match wins when a header is repeated.
    if (ToLower(key) == ToLower(name)) return value;
  }
  return {};
}

Http::RequestId Http::Send(Owner owner, HttpRequest request, Callback callback) {
  return PerRun<Client>().Send(owner, std::move(request), std::move(callback));
}

void Http::Abort(RequestId id) { PerRun<Client>().Abort(id); }
int Http::InFlight() { return PerRun<Client>().InFlight(); }
bool Http::IsReachable() { return PerRun<Client>().reachable; }
void Http::SetReachable(bool reachable) { PerRun<Client>().reachable = reachable; }
void Http::SetPatience(double seconds) {
  PerRun<Client>().patience = std::chrono::duration<double>(seconds);
}
void Http::Poll() { PerRun<Client>().Poll(); }

}  // namespace doorstep
