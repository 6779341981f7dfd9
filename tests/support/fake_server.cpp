/*
 * Provides two loopback servers for network tests, one that answers and one that stays silent.
 * FakeServer runs its HTTP server on a thread of its own; the test sets the answer and reads the
 * requests from another, so both are kept under one mutex. SilentServer needs no thread, since it
 * only holds a listening socket.
 */
#include "support/fake_server.h"

#include <httplib.h>

#include <mutex>
#include <thread>

#include "wire/response_data_domain.h"

namespace doorstep {
namespace {

std::string LoopbackUrl(int port) { return "http://127.0.0.1:" + std::to_string(port); }

}  // namespace

struct FakeServer::State {
  void Serve(const httplib::Request& request, httplib::Response& response) {
    const std::lock_guard lock(mutex);
    requests.push_back({request.method, request.target,
                        HttpFields(request.headers.begin(), request.headers.end()), request.body});
    response.status = answer.status;
    response.body = answer.body;
    response.headers.insert(answer.headers.begin(), answer.headers.end());
  }

  httplib::Server server;
  std::thread thread;
  std::string url;
  std::mutex mutex;
  // Until a test sets an answer, requests get an empty 200.
  HttpResponse answer{.status = 200};
  std::vector<HttpRequest> requests;
};

FakeServer::FakeServer() : state_(std::make_unique<State>()) {
  httplib::Server& server = state_->server;
  // The handler keeps a bare pointer to the state, which must therefore outlive the server's
  // thread.
  const httplib::Server::Handler serve = std::bind_front(&State::Serve, state_.get());
  server.Get(".*", serve).Put(".*", serve).Post(".*", serve);
  // One request to a connection: with a single worker, a connection kept alive would hold up the
  // next.
  server.set_keep_alive_max_count(1).set_tcp_nodelay(true);
  server.set_socket_options([](socket_t) {});  // By default it may share a port with another test.
  server.new_task_queue = [] { return new httplib::ThreadPool(1); };
  // Binding before the thread starts makes the port known here, and the constructor then waits
  // until the server runs.
  state_->url = LoopbackUrl(server.bind_to_any_port("127.0.0.1"));
  state_->thread = std::thread([&server] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();
}

FakeServer::~FakeServer() {
  // Stopping ends the listening call, without which the join would never return.
  state_->server.stop();
  state_->thread.join();
}

const std::string& FakeServer::Url() const { return state_->url; }

void FakeServer::Answer(int status, std::string body, HttpFields headers) {
  const std::lock_guard lock(state_->mutex);
  state_->answer = {.status = status, .headers = std::move(headers), .body = std::move(body)};
}

void FakeServer::Reply(int code, std::string message) {
  Answer(200, ResponseDataDomain{code, std::move(message)}.ToBody());
}

// A copy made under the lock, so later requests do not change what the caller holds.
std::vector<HttpRequest> FakeServer::Requests() const {
  const std::lock_guard lock(state_->mutex);
  return state_->requests;
}

// Connections are never accepted by the code; the system completes them from the listen queue, so
// a client connects and then waits for a reply.
SilentServer::SilentServer() : socket_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  // The port is left at 0, which lets the system pick a free one, and getsockname writes it back
  // into the address.
  socklen_t size = sizeof address;
  if (bind(socket_, generic, size) != 0 || listen(socket_, SOMAXCONN) != 0 ||
      getsockname(socket_, generic, &size) != 0) {
    throw std::runtime_error("cannot listen on loopback");
  }
  url_ = LoopbackUrl(ntohs(address.sin_port));
}

SilentServer::~SilentServer() { close(socket_); }

}  // namespace doorstep
