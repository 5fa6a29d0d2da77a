/*
 * Listens on a free loopback port and plays a fixed reply from one background thread. The
 * constructor opens the port and starts the thread; Serve takes clients one by one, and Handle
 * reads a request, stores its body and then answers or stalls. The test's thread reads the stored
 * bodies under the mutex that guards them. An atomic stop flag ends the waits, so the destructor
 * can join the thread.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

// A small HTTP server on 127.0.0.1 for the game's fetches and uploads: answers every
// request with one canned reply, or holds the connection open without answering.
// Bounded: one connection at a time, requests up to 1 MiB, stops with the object.
class LoopbackServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
        bool stall = false;  // read the request, then say nothing until stopped
    };

    explicit LoopbackServer(Reply reply) : reply(std::move(reply)) {
        listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free one, so servers in parallel tests do not clash;
        // getsockname below reads back which it was.
        address.sin_port = 0;
        int yes = 1;
        setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(listener, 8);
        socklen_t length = sizeof address;
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        thread = std::thread([this] { Serve(); });
    }
    ~LoopbackServer() {
        // The order matters: the flag ends the thread's loops, the join waits for that, and only
        // then is the listener closed, which the thread polls until the end.
        stopping = true;
        thread.join();
        close(listener);
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::string Url(const std::string& path = "/") const {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }
    // The bodies of the requests received so far.
    std::vector<std::string> Bodies() {
        std::lock_guard lock(mutex);
        return bodies;
    }

private:
    static constexpr size_t kLargestRequest = 1 << 20;

    // Polls in slices of 20 ms so that a stop is noticed soon; false means stopping, never a
    // timeout.
    bool Wait(int fd) {
        pollfd p{fd, POLLIN, 0};
        while (!stopping)
            if (poll(&p, 1, 20) > 0) return true;
        return false;
    }

    void Serve() {
        while (Wait(listener)) {
            int client = accept(listener, nullptr, nullptr);
            if (client < 0) continue;
            Handle(client);
            close(client);
        }
    }

    void Handle(int client) {
        std::string request;
        char buffer[4096];
        size_t headerEnd = std::string::npos;
        size_t wanted = 0;
        while (request.size() < kLargestRequest && Wait(client)) {
            ssize_t got = recv(client, buffer, sizeof buffer, 0);
            if (got <= 0) return;
            request.append(buffer, static_cast<size_t>(got));
            if (headerEnd == std::string::npos) {
                headerEnd = request.find("\r\n\r\n");
                if (headerEnd == std::string::npos) continue;
                size_t at = request.find("Content-Length: ");
                // The full size to wait for. With the blank line at index 100 and a length of 12
                // it is 100 + 4 + 12 = 116; without a length header it is 104. A match beyond the
                // headers belongs to the body and is ignored.
                wanted =
                    headerEnd + 4 +
                    (at != std::string::npos && at < headerEnd ? std::stoul(request.substr(at + 16))
                                                               : 0);
            }
            if (request.size() >= wanted) break;
        }
        if (headerEnd == std::string::npos) return;
        {
            // Stored before the reply goes out, so a client that has its answer finds its body in
            // Bodies().
            std::lock_guard lock(mutex);
            bodies.push_back(request.substr(headerEnd + 4));
        }
        if (reply.stall) {
            while (!stopping) std::this_thread::sleep_for(std::chrono::milliseconds(20));
            return;
        }
        std::string answer = "HTTP/1.1 " + std::to_string(reply.status) +
                             " Canned\r\nContent-Type: application/json\r\nContent-Length: " +
                             std::to_string(reply.body.size()) + "\r\nConnection: close\r\n\r\n" +
                             reply.body;
        for (size_t sent = 0; sent < answer.size() && !stopping;) {
            // One send may take only part of the answer, hence the loop. MSG_NOSIGNAL turns a
            // client that has gone into an error instead of a signal that would end the test
            // process.
            ssize_t n = send(client, answer.data() + sent, answer.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return;
            sent += static_cast<size_t>(n);
        }
    }

    Reply reply;
    int listener = -1;
    int port = 0;
    std::atomic<bool> stopping = false;
    std::mutex mutex;
    std::vector<std::string> bodies;
    std::thread thread;
};

}  // namespace testing_support
