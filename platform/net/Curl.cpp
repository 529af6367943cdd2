/*
 * Gives libcurl clients a one-time global start, callbacks that move bytes between a transfer and
 * memory, and a test for failures of the connection itself. The callbacks keep their state in the
 * object passed as their last argument, which must outlive the transfer.
 */
#include "platform/net/Curl.h"

#include <cstring>
#include <curl/curl.h>
#include <mutex>

namespace net::curl {

void initOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

size_t appendTo(char* data, size_t size, size_t n, void* target) {
    static_cast<QByteArray*>(target)->append(data, qsizetype(size * n));
    return size * n;
}

size_t appendCapped(char* data, size_t size, size_t n, void* target) {
    auto* c = static_cast<CappedBody*>(target);
    const qint64 k = qint64(size * n);
    // Checked before appending, so the body never passes the limit: with limit 10 and 8 bytes
    // held, a block of 3 is dropped whole.
    if (c->body->size() + k > c->limit) {
        c->over = true;
        return 0;
    }
    c->body->append(data, qsizetype(k));
    return size * n;
}

size_t readFrom(char* buffer, size_t size, size_t n, void* source) {
    auto* u = static_cast<Upload*>(source);
    // At the end of the data this is 0, which libcurl takes as the end of the body.
    const qsizetype k = qMin(qsizetype(size * n), u->data->size() - u->at);
    memcpy(buffer, u->data->constData() + u->at, size_t(k));
    u->at += k;
    return size_t(k);
}

bool connectionFailed(int code) {
    switch (CURLcode(code)) {
    case CURLE_COULDNT_CONNECT:
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_FTP_ACCEPT_TIMEOUT:
    case CURLE_GOT_NOTHING:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
        return true;
    default:
        return false;
    }
}

} // namespace net::curl
