#pragma once
// What the clients of this layer share around libcurl: its one global start and the callbacks that
// fill an answer and feed a body. Not for use outside platform/net.
#include <QByteArray>
#include <cstddef>

namespace net::curl {

// curl_global_init once per process, before the first handle.
void initOnce();

// Whether a CURLcode is the connection itself failing (refused, timed out, cut), not the peer's refusal.
bool connectionFailed(int code);

// CURLOPT_WRITEFUNCTION: appends what arrives to the QByteArray given as data.
size_t appendTo(char* data, size_t size, size_t n, void* target);

// CURLOPT_WRITEFUNCTION with a cap: appends to `body` until `limit` bytes, then ends the transfer
// (libcurl reports a write error), so a peer's endless answer never fills memory.
struct CappedBody {
    QByteArray* body;
    qint64 limit;
    bool over = false;
};
size_t appendCapped(char* data, size_t size, size_t n, void* target);

// A body sent from memory: CURLOPT_READFUNCTION readFrom with CURLOPT_READDATA an Upload.
struct Upload {
    const QByteArray* data;
    qsizetype at = 0;
};
size_t readFrom(char* buffer, size_t size, size_t n, void* source);

} // namespace net::curl
