/*
 * Sends canned HTTP replies from a background thread. The constructor opens the listening socket
 * before starting the thread, so a client can connect as soon as the object exists. The thread
 * accepts a connection, reads the request head, looks up its path and replies, then turns to the
 * next. While it runs, stop_ and served_ are the state shared with other threads, both atomic; the
 * routes do not change, and stalled_ belongs to the thread until the join.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace engine::testing {

// A tiny HTTP server on 127.0.0.1 for the web-request tests: one connection at a time, fixed
// answers by path, stopped and joined with the object.
class LocalHttpServer {
 public:
  struct Reply {
    int status = 200;
    std::string body;
    int delayMs = 0;     // wait before answering
    bool stall = false;  // never answer (until the server stops)
    static Reply stalling() {
      Reply r;
      r.stall = true;
      return r;
    }
  };

  explicit LocalHttpServer(std::map<std::string, Reply> routes) : routes_(std::move(routes)) {
    listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port; getsockname reads back which one.
    address.sin_port = 0;
    bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(listener_, 8);
    socklen_t length = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { serve(); });
  }
  ~LocalHttpServer() {
    // The descriptors are closed after the join, when the thread can no longer be using them.
    stop_ = true;
    thread_.join();
    for (int fd : stalled_) close(fd);
    close(listener_);
  }
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  int port() const { return port_; }
  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  // Counted before the reply goes out, including 404s and stalls.
  int requestsServed() const { return served_; }

  // A port on the loopback with nobody listening: connecting is refused at once.
  static int closedPort() {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    close(fd);
    return ntohs(address.sin_port);
  }

 private:
  // Returns false only when the server is stopping. The 20 ms timeout sets how often stop_ is
  // looked at, so a silent client cannot hold up the destructor.
  bool waitReadable(int fd) {
    while (!stop_) {
      pollfd p{fd, POLLIN, 0};
      if (::poll(&p, 1, 20) > 0) return true;
    }
    return false;
  }

  void serve() {
    while (waitReadable(listener_)) {
      const int client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      if (client < 0) continue;
      std::string request;
      char buffer[2048];
      // Reads up to the blank line that ends the headers; a body is not waited for.
      while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536 && waitReadable(client)) {
        const ssize_t n = read(client, buffer, sizeof buffer);
        if (n <= 0) break;
        request.append(buffer, static_cast<std::size_t>(n));
      }
      const auto start = request.find(' ');
      const auto end = request.find(' ', start + 1);
      // From "GET /ads HTTP/1.1" this takes "/ads", the part between the first two spaces.
      const std::string path = start == std::string::npos ? "" : request.substr(start + 1, end - start - 1);
      answer(client, path);
    }
  }

  // Takes over client: it is closed here, or for a stall kept open until the destructor.
  void answer(int client, const std::string& path) {
    ++served_;
    auto route = routes_.find(path);
    Reply reply = route != routes_.end() ? route->second : Reply{404, "not here"};
    if (reply.stall) {
      stalled_.push_back(client);
      return;
    }
    // Sleeps in steps of 10 ms so that stopping cuts a long delay short. Other connections wait
    // meanwhile.
    for (int waited = 0; waited < reply.delayMs && !stop_; waited += 10)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const std::string response = "HTTP/1.1 " + std::to_string(reply.status) +
                                 " Answer\r\nContent-Length: " + std::to_string(reply.body.size()) +
                                 "\r\nConnection: close\r\n\r\n" + reply.body;
    for (std::size_t sent = 0; sent < response.size();) {
      // send may take only part of the data. MSG_NOSIGNAL turns a client that hung up into an
      // error instead of a SIGPIPE, which would by default end the test program.
      const ssize_t n = send(client, response.data() + sent, response.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) break;
      sent += static_cast<std::size_t>(n);
    }
    close(client);
  }

  std::map<std::string, Reply> routes_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> served_{0};
  std::vector<int> stalled_;
  std::thread thread_;
};

}  // namespace engine::testing
