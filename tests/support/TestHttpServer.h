#pragma once
// A small HTTP/1.1 server on 127.0.0.1, on a port the system picks, for the
// tests of the HTTP clients. One thread answers one connection at a time,
// each from a table of paths (404 for the rest), then closes it. It stops by
// itself when destroyed, also in the middle of a slow answer.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace test_http {

struct Answer {
  int status = 200;
  std::string body;
  std::vector<std::pair<std::string, std::string>> headers;
  std::chrono::milliseconds delay{0};  // before the first byte of the answer
  bool sendLength = true;              // false: no Content-Length, the body ends with the connection
};

inline Answer Json(std::string body) { return {200, std::move(body), {{"Content-Type", "application/json"}}}; }

class TestHttpServer {
 public:
  TestHttpServer() {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(listener_, 8);
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Run(); });
  }
  ~TestHttpServer() {
    stopping_ = true;
    thread_.join();
    ::close(listener_);
  }
  TestHttpServer(const TestHttpServer&) = delete;
  TestHttpServer& operator=(const TestHttpServer&) = delete;

  void Serve(const std::string& path, Answer answer) {
    std::lock_guard lock(mutex_);
    routes_[path] = std::move(answer);
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  int port() const { return port_; }
  // Requests that reached the server for path.
  int requests(const std::string& path) const {
    std::lock_guard lock(mutex_);
    const auto it = counts_.find(path);
    return it == counts_.end() ? 0 : it->second;
  }

 private:
  static constexpr int kStepMs = 10;
  static constexpr size_t kMaxRequestBytes = 16 * 1024;

  bool WaitReadable(int fd) {
    pollfd p{fd, POLLIN, 0};
    while (!stopping_)
      if (::poll(&p, 1, kStepMs) > 0) return true;
    return false;
  }

  void Run() {
    while (WaitReadable(listener_)) {
      const int connection = ::accept(listener_, nullptr, nullptr);
      if (connection < 0) continue;
      Handle(connection);
      ::close(connection);
    }
  }

  // The path of the request line, once the head has arrived; empty otherwise.
  std::string ReadPath(int connection) {
    std::string head;
    char buffer[1024];
    while (head.find("\r\n\r\n") == std::string::npos && head.size() < kMaxRequestBytes) {
      if (!WaitReadable(connection)) return {};
      const ssize_t n = ::recv(connection, buffer, sizeof buffer, 0);
      if (n <= 0) return {};
      head.append(buffer, static_cast<size_t>(n));
    }
    const size_t start = head.find(' ') + 1;
    const size_t end = head.find_first_of(" ?", start);
    return start == 0 || end == std::string::npos ? std::string() : head.substr(start, end - start);
  }

  void Handle(int connection) {
    const std::string path = ReadPath(connection);
    if (path.empty()) return;
    Answer answer{404, "not found", {}};
    {
      std::lock_guard lock(mutex_);
      ++counts_[path];
      if (const auto it = routes_.find(path); it != routes_.end()) answer = it->second;
    }
    for (auto waited = std::chrono::milliseconds(0); waited < answer.delay && !stopping_;
         waited += std::chrono::milliseconds(kStepMs))
      std::this_thread::sleep_for(std::chrono::milliseconds(kStepMs));
    if (stopping_) return;
    std::string text = "HTTP/1.1 " + std::to_string(answer.status) + " Answer\r\nConnection: close\r\n";
    if (answer.sendLength) text += "Content-Length: " + std::to_string(answer.body.size()) + "\r\n";
    for (const auto& [name, value] : answer.headers) text += name + ": " + value + "\r\n";
    text += "\r\n" + answer.body;
    for (size_t sent = 0; sent < text.size() && !stopping_;) {
      const ssize_t n = ::send(connection, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) return;  // the client hung up, e.g. past its body limit
      sent += static_cast<size_t>(n);
    }
  }

  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  mutable std::mutex mutex_;
  std::map<std::string, Answer> routes_;
  std::map<std::string, int> counts_;
  std::thread thread_;  // last: starts once everything above exists
};

}  // namespace test_http
