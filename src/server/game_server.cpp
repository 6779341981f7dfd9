#include "server/game_server.h"

#include <fmt/format.h>
#include <httplib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <thread>

#include "server/catalog.h"
#include "server/content_files.h"
#include "server/endpoints.h"
#include "server/growing_pool.h"
#include "server/news_files.h"
#include "server/news_uploads.h"
#include "server/schedule.h"
#include "server/store.h"
#include "wire/protocol.h"
#include "wire/system_code.h"

namespace doorstep::server {
namespace {

using httplib::Request;
using httplib::Response;

enum Status { kOk = 200, kBadRequest = 400, kNotFound = 404, kNotAllowed = 405, kTooLarge = 413 };

// A connection holds a thread while it is open, so one that says nothing, or says it slowly, is
// let go: after 2 s without a request, or 5 s without a byte of the one begun. The pool grows to
// serve the others meanwhile. Shorter waits would cut off the game itself, which moves a large
// upload a piece a frame, when a frame is slow.
constexpr time_t kIdleSeconds = 2;
constexpr time_t kReadSeconds = 5;
constexpr time_t kWriteSeconds = 5;
constexpr size_t kMostThreads = 512;

Time SystemTime() {
  return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
}

// The library's default lets a second server share the port and take half of the requests.
void ReuseAddressOnly(socket_t socket) {
  const int yes = 1;
  setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

// Sets the status and gives nothing when the body is cut off or too large. The library checks only
// a declared length, not a chunked or a compressed body.
std::optional<std::string> ReadBody(const httplib::ContentReader& read, Response& response,
                                    size_t most = kMaxBodySize) {
  std::string body;
  bool too_large = false;
  const bool whole = read([&](const char* data, size_t size) {
    too_large = size > most - body.size();
    if (!too_large) body.append(data, size);
    return !too_large;
  });
  if (whole) return body;
  if (too_large) response.status = kTooLarge;
  if (response.status != kTooLarge) response.status = kBadRequest;
  return std::nullopt;
}

}  // namespace

class GameServer::Listener : private httplib::Server {
 public:
  explicit Listener(ServerOptions options)
      : options_(std::move(options)),
        catalog_(options_.content_dir, options_.schedule_rule, options_.festival_skins),
        store_(options_.data_dir / "server.db") {
    if (!options_.clock) options_.clock = SystemTime;
    if (!options_.news_key_file.empty()) {
      news_.emplace(options_.data_dir, ReadNewsKeyDigest(options_.news_key_file));
    }
    Configure();
    Bind();
    thread_ = std::thread([this] { listen_after_bind(); });
  }

  // The library's own stop() does nothing until the thread has begun to listen.
  ~Listener() override {
    const socket_t socket = svr_sock_.exchange(INVALID_SOCKET);
    shutdown(socket, SHUT_RDWR);
    thread_.join();
    close(socket);
  }

  void OpenStore() { store_.Open(); }
  const std::string& Url() const { return url_; }

 private:
  void Configure() {
    new_task_queue = [this] {
      return new GrowingPool(static_cast<size_t>(std::max(options_.threads, 1)), kMostThreads);
    };
    set_socket_options(ReuseAddressOnly);
    set_tcp_nodelay(true);
    // A connection that is kept open keeps its thread too.
    set_keep_alive_max_count(1);
    set_keep_alive_timeout(kIdleSeconds);
    set_read_timeout(kReadSeconds);
    set_write_timeout(kWriteSeconds);
    set_payload_max_length(kMaxBodySize);
    set_pre_routing_handler([this](const Request& request, Response& response) {
      return AnswerWithoutBody(request, response) ? HandlerResponse::Handled
                                                  : HandlerResponse::Unhandled;
    });
    Put(std::string(protocol::kNewsUploadRoot) + ".*",
        [this](const Request& request, Response& response, const httplib::ContentReader& read) {
          TakeNews(request, response, read);
        });
    Put(".*", [this](const Request& request, Response& response,
                     const httplib::ContentReader& read) { ServeCall(request, response, read); });
  }

  void Bind() {
    const std::string& address = options_.address;
    int port = options_.port;
    if (port == 0) {
      port = bind_to_any_port(address);
    } else if (!bind_to_port(address, port)) {
      port = -1;
    }
    if (port < 0) {
      throw std::runtime_error(fmt::format("cannot listen on {} port {}", address, options_.port));
    }
    ::listen(svr_sock_, SOMAXCONN);  // The library queues only five waiting connections.
    const bool ipv6 = address.find(':') != address.npos;
    url_ = fmt::format("http://{}:{}", ipv6 ? '[' + address + ']' : address, port);
  }

  // Deals with everything but a proper call, so that no other request has its body read.
  bool AnswerWithoutBody(const Request& request, Response& response) {
    if (request.method == "GET" || request.method == "HEAD") {
      ServeFile(request.path, response);
    } else if (request.method != "PUT") {
      response.status = kNotAllowed;
    } else if (request.path.starts_with(protocol::kNewsUploadRoot)) {
      return !AdmitNews(request, response);
    } else if (!IsEndpoint(request.path)) {
      response.status = kNotFound;
    } else if (request.get_header_value(protocol::kModeHeader) != protocol::kMode ||
               request.is_multipart_form_data()) {
      response.status = kBadRequest;
    } else {
      return false;
    }
    return true;
  }

  void ServeFile(std::string_view path, Response& response) const {
    response.status = kNotFound;
    if (!path.starts_with(protocol::kContentRoot)) return;
    path.remove_prefix(protocol::kContentRoot.size());
    if (IsScheduleFile(path)) {
      response.status = kOk;
      response.set_content(ScheduleFile(catalog_.Schedule(), options_.clock()), "application/json");
      return;
    }
    // What was uploaded stands in front of what shipped.
    auto file = options_.data_dir.empty() ? std::nullopt
                                          : ReadContentFile(options_.data_dir / "files", path);
    if (!file) file = ReadContentFile(options_.content_dir / "files", path);
    if (file) {
      response.status = -1;  // The library chooses between the whole and a range.
      response.set_content(file->bytes, file->media_type);
    }
  }

  // The key and the path, before a byte of the body is read. True when the upload may go on.
  bool AdmitNews(const Request& request, Response& response) {
    std::optional<NewsAnswer> refusal =
        NewsAnswer{kNotFound, "This server takes no news: start it with --news-key-file."};
    if (news_) {
      std::string_view path = request.path;
      path.remove_prefix(protocol::kNewsUploadRoot.size());
      refusal = news_->Admit(request.remote_addr,
                             request.get_header_value(std::string(protocol::kNewsKeyHeader)), path,
                             options_.clock());
    }
    if (refusal) {
      response.status = refusal->status;
      response.set_content(refusal->words + '\n', "text/plain; charset=utf-8");
    }
    return !refusal;
  }

  void TakeNews(const Request& request, Response& response, const httplib::ContentReader& read) {
    const auto body = ReadBody(read, response, kMaxNewsFileSize);
    NewsAnswer answer{response.status, "Not taken: the file is over 2 MB or cut off."};
    if (body) {
      std::string_view path = request.path;
      path.remove_prefix(protocol::kNewsUploadRoot.size());
      try {
        answer = news_->Store(path, *body);
      } catch (const std::exception& error) {
        fmt::print(stderr, "server: news upload failed: {}\n", error.what());
        answer = {500, "Not saved: the server could not write it."};
      }
    }
    response.status = answer.status;
    response.set_content(answer.words + '\n', "text/plain; charset=utf-8");
  }

  void ServeCall(const Request& request, Response& response, const httplib::ContentReader& read) {
    if (auto body = ReadBody(read, response)) {
      response.status = kOk;
      response.set_content(Reply(request, std::move(*body)).ToBody(), "application/octet-stream");
    }
  }

  ResponseDataDomain Reply(const Request& request, std::string body) {
    const auto form = Form::FromBody(std::move(body));
    if (!form) return {SystemCode::DATA_ERROR};
    try {
      return Answer(request.path, {*form, request.remote_addr, options_.clock(), catalog_, store_});
    } catch (const std::exception& error) {
      fmt::print(stderr, "server: {} failed: {}\n", request.path, error.what());
      return {SystemCode::FAILED};
    }
  }

  ServerOptions options_;
  const Catalog catalog_;
  Store store_;
  std::optional<NewsUploads> news_;
  std::string url_;
  std::thread thread_;
};

GameServer::GameServer(ServerOptions options)
    : listener_(std::make_unique<Listener>(std::move(options))) {}
GameServer::~GameServer() = default;

void GameServer::OpenStore() { listener_->OpenStore(); }
const std::string& GameServer::Url() const { return listener_->Url(); }

}  // namespace doorstep::server
