/*
 * Runs an HTTP server on its own thread and answers from a table of handlers that tests may change
 * while it runs. The constructor routes the methods it registers to State::Respond, binds a port
 * and returns once the server is running. Respond records the request, looks up its handler and
 * turns the Reply into a response.
 */
#include "support/LoopbackServer.h"

#include <httplib.h>

#include <map>
#include <mutex>
#include <thread>

namespace test {

struct LoopbackServer::State {
    httplib::Server server;
    std::thread thread;
    int port = 0;

    // Guards handlers and requests, which the test and the server's threads share. The port needs
    // no lock, as it is set before the thread starts.
    std::mutex mutex;
    std::map<std::string, Handler> handlers;
    std::vector<engine::WebQuery> requests;

    void Respond(const httplib::Request& request, httplib::Response& response) {
        const engine::WebQuery query{.url = request.target,
                                     .method = request.method,
                                     .headers = {request.headers.begin(), request.headers.end()},
                                     .body = request.body};
        std::unique_lock lock(mutex);
        requests.push_back(query);
        // Looked up without the query string, so "/a?x=1" finds the handler of "/a". The copy
        // stays valid if Handle replaces the entry meanwhile.
        const Handler handler = handlers.contains(request.path) ? handlers[request.path] : nullptr;
        // Released before the handler runs, so that a handler may itself call Handle or Requests
        // without a deadlock.
        lock.unlock();

        const Reply reply = handler ? handler(query) : Reply{"Not found", 404};
        response.status = reply.status;
        if (!reply.cutAfter) return response.set_content(reply.body, "application/octet-stream");
        // The full size is announced but fewer bytes follow: with a body of 10 and a cutAfter of
        // 4, the client gets 4 and then a closed connection. cutAfter must not exceed the body's
        // size.
        response.set_content_provider(reply.body.size(), "application/octet-stream",
                                      [reply](size_t, size_t, httplib::DataSink& sink) {
                                          sink.write(reply.body.data(), *reply.cutAfter);
                                          return false;
                                      });
    }
};

LoopbackServer::LoopbackServer() : _state(std::make_unique<State>()) {
    const httplib::Server::Handler respond = [this](const httplib::Request& request, httplib::Response& response) {
        _state->Respond(request, response);
    };
    _state->server.Get(".*", respond).Post(".*", respond).Put(".*", respond).Patch(".*", respond).Delete(".*", respond);
    _state->server.set_keep_alive_max_count(1);
    _state->port = _state->server.bind_to_any_port("127.0.0.1");
    if (_state->port < 0) throw std::runtime_error("cannot listen on loopback");
    _state->thread = std::thread([this] { _state->server.listen_after_bind(); });
    while (!_state->server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // Ends listen_after_bind, without which the join would wait forever.
    _state->server.stop();
    _state->thread.join();
}

std::string LoopbackServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_state->port) + path;
}

void LoopbackServer::Handle(const std::string& path, Handler handler) {
    const std::lock_guard lock(_state->mutex);
    _state->handlers[path] = std::move(handler);
}

void LoopbackServer::Serve(const std::string& path, std::string body, int status) {
    Handle(path, [reply = Reply{std::move(body), status}](const engine::WebQuery&) { return reply; });
}

std::vector<engine::WebQuery> LoopbackServer::Requests() const {
    const std::lock_guard lock(_state->mutex);
    return _state->requests;
}

}  // namespace test
