/*
 * Serves every request from the canned table without a network, holding each reply until the test
 * releases it.
 */
#include "canned_http_client.h"

void CannedHttpClient::serve(const QString& path, const QByteArray& body, const QByteArray& contentType) {
    HttpResponse response;
    response.status = 200;
    response.body = body;
    response.contentType = contentType;
    answer(path, std::move(response));
}

void CannedHttpClient::get(const QUrl& url, std::chrono::milliseconds, Callback done) {
    respond(url, std::move(done));
}

void CannedHttpClient::head(const QUrl& url, std::chrono::milliseconds, Callback done) {
    respond(url, std::move(done));
}

void CannedHttpClient::download(const QUrl& url, HttpTransferLimits, Callback done) {
    respond(url, std::move(done));
}

// Every request is counted. Only url.path() is looked up, so host and query are ignored, and a
// path with no answer gets a bare 404. The response is copied into the held closure, so a later
// answer() does not change it.
void CannedHttpClient::respond(const QUrl& url, Callback done) {
    ++requests_;
    HttpResponse response;
    response.status = 404;
    if (const auto found = answers_.constFind(url.path()); found != answers_.cend()) response = *found;
    completions_.hold([done = std::move(done), response] { done(response); });
}
