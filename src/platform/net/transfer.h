#pragma once

#include <curl/curl.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "platform/net/http.h"

// The client's use of libcurl. Only this folder includes this header.

namespace doorstep {

// Moves all transfers along.
class TransferPool {
 public:
  using Deadline = std::chrono::steady_clock::time_point;

  TransferPool();
  ~TransferPool();
  TransferPool(const TransferPool&) = delete;
  TransferPool& operator=(const TransferPool&) = delete;

  // Does what can be done without waiting, and for no more than a small part of a frame.
  void Pump();
  // Sleeps until there is something to do, or until the deadline.
  void Wait(Deadline deadline);

 private:
  friend class Transfer;

  CURLM* multi_;
};

// One request on its way, from construction until it has a response or is destroyed.
class Transfer {
 public:
  Transfer(TransferPool& pool, HttpRequest request);
  ~Transfer();
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  // The host and port that it goes to.
  const std::string& Origin() const { return origin_; }
  bool Done() const { return done_; }
  HttpResponse TakeResponse() { return std::move(response_); }

 private:
  friend class TransferPool;

  static size_t OnBody(char* data, size_t, size_t size, void* transfer);
  void Finish(CURLcode code);

  TransferPool& pool_;
  const HttpRequest request_;  // libcurl sends the body from here.
  CURL* easy_;
  curl_slist* headers_ = nullptr;
  std::string origin_;
  HttpResponse response_;
  bool done_ = false;
};

// Percent-encodes a form's name or value.
std::string UrlEscape(const std::string& text);

}  // namespace doorstep
