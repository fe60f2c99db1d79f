// A tiny HTTP/1.0 server on 127.0.0.1 for network tests: fixed answers by
// path, on an ephemeral port, one thread per connection. stop() (or the
// destructor) ends every connection, hung ones included.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

// One thread accepts connections and starts a worker for each. The mutex guards the routes, the
// request counts and the worker list, while the stop flag is atomic because the polling loops read
// it without the lock.
class TestHttpServer {
 public:
  struct Reply {
    Reply() = default;
    Reply(int status_, std::string body_, std::string contentType_, std::string extraHeaders_ = "",
          bool sendLength_ = true)
        : status(status_),
          body(std::move(body_)),
          contentType(std::move(contentType_)),
          extraHeaders(std::move(extraHeaders_)),
          sendLength(sendLength_) {}
    int status = 200;
    std::string body;
    std::string contentType = "application/octet-stream";
    std::string extraHeaders;  // whole header lines, each ending in "\r\n"
    bool sendLength = true;    // false: the body ends when the connection closes
    bool hang = false;         // read the request, then answer nothing until stopped
  };

  TestHttpServer() {
    listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listenFd_ < 0) throw std::runtime_error("socket");
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a free port, which getsockname reads back below, so parallel
    // test runs do not clash.
    addr.sin_port = 0;
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listenFd_, 16) != 0)
      throw std::runtime_error("bind/listen");
    socklen_t len = sizeof addr;
    ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    // Started last, because the loop uses the listening socket at once.
    acceptThread_ = std::thread([this] { acceptLoop(); });
  }

  ~TestHttpServer() { stop(); }

  // May be called while the server runs: a request copies its reply under the lock, so a change
  // affects later requests.
  void route(const std::string& path, Reply reply) {
    std::lock_guard<std::mutex> lock(mutex_);
    routes_[path] = std::move(reply);
  }

  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

  // Waits until a request for `path` has arrived; false after the timeout.
  bool waitForRequest(const std::string& path, std::chrono::milliseconds timeout = std::chrono::seconds(5)) {
    std::unique_lock<std::mutex> lock(mutex_);
    // Counts are never reset, so a request that arrived before this call satisfies it immediately.
    return cv_.wait_for(lock, timeout, [&] { return seen_[path] > 0; });
  }

  void stop() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      // exchange returns the old value, so a second call, such as the destructor after an explicit
      // stop, does nothing. Setting the flag under the mutex keeps a hung worker from missing the
      // wake-up between its check and its sleep.
      if (stopping_.exchange(true)) return;
    }
    cv_.notify_all();
    // Joined before the workers are collected, so no new worker can be added after the swap.
    if (acceptThread_.joinable()) acceptThread_.join();
    std::vector<std::thread> workers;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      // Moved out so that the joins happen without the lock; workers take it themselves, and
      // joining while holding it could deadlock.
      workers.swap(workers_);
    }
    for (auto& t : workers) t.join();
    ::close(listenFd_);
  }

 private:
  void acceptLoop() {
    while (!stopping_) {
      pollfd p{listenFd_, POLLIN, 0};
      // The 20 ms limit is what lets the loop notice the stop flag when nobody connects.
      if (::poll(&p, 1, 20) <= 0) continue;
      int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
      if (fd < 0) continue;
      std::lock_guard<std::mutex> lock(mutex_);
      workers_.emplace_back([this, fd] { serve(fd); });
    }
  }

  void serve(int fd) {
    std::string request;
    char buf[4096];
    // Reads up to the blank line that ends the headers; a request body is not waited for.
    while (!stopping_ && request.find("\r\n\r\n") == std::string::npos) {
      pollfd p{fd, POLLIN, 0};
      if (::poll(&p, 1, 20) <= 0) continue;
      ssize_t n = ::recv(fd, buf, sizeof buf, 0);
      if (n <= 0) break;
      request.append(buf, static_cast<size_t>(n));
    }
    std::string path;
    // For "GET /a?x=1 HTTP/1.0" the spaces are at 3 and 10, giving "/a?x=1", which is then cut at
    // the question mark to "/a". A request without two spaces leaves the path empty.
    size_t sp1 = request.find(' ');
    size_t sp2 = sp1 == std::string::npos ? sp1 : request.find(' ', sp1 + 1);
    if (sp2 != std::string::npos) path = request.substr(sp1 + 1, sp2 - sp1 - 1);
    size_t q = path.find('?');
    if (q != std::string::npos) path.resize(q);

    Reply reply;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      auto it = routes_.find(path);
      if (it != routes_.end())
        reply = it->second;
      else
        reply = Reply{404, "not found", "text/plain"};
      // Counted before the answer goes out, and for hung and unknown paths too, so a test can wait
      // for a request that never gets a reply.
      ++seen_[path];
      cv_.notify_all();
      // Waiting releases the mutex, so other connections are still served while this one hangs.
      if (reply.hang) cv_.wait(lock, [&] { return stopping_.load(); });
    }
    if (!reply.hang) {
      std::string head = "HTTP/1.0 " + std::to_string(reply.status) + " X\r\nContent-Type: " + reply.contentType +
                         "\r\n" + reply.extraHeaders;
      if (reply.sendLength) head += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
      head += "Connection: close\r\n\r\n";
      sendAll(fd, head);
      sendAll(fd, reply.body);
    }
    ::shutdown(fd, SHUT_RDWR);
    ::close(fd);
  }

  void sendAll(int fd, const std::string& s) {
    size_t done = 0;
    while (done < s.size() && !stopping_) {
      // send may take just part of the data, hence the loop. MSG_NOSIGNAL turns a client that has
      // hung up into an error return instead of a SIGPIPE that would end the test program.
      ssize_t n = ::send(fd, s.data() + done, s.size() - done, MSG_NOSIGNAL);
      if (n <= 0) return;
      done += static_cast<size_t>(n);
    }
  }

  int listenFd_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::thread acceptThread_;
  std::mutex mutex_;
  std::condition_variable cv_;
  std::vector<std::thread> workers_;
  std::map<std::string, Reply> routes_;
  std::map<std::string, int> seen_;
};

}  // namespace testsupport
