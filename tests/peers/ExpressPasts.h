#pragma once
// A stand-in of the ExpressPasts parcel service on 127.0.0.1 over https with a certificate of its
// own: "/parcelsApi/create/" answers {"<waybill key>": "EP<waybill key>"}, the label and manifest
// paths answer a small PDF naming the parcel. Any answer can be replaced to play the service's
// errors.
#include "tests/peers/PostServeris.h"

namespace testlib {

class ExpressPastsServiss : public PostServeris {
public:
    ExpressPastsServiss() {
        atbilde(QStringLiteral("POST /parcelsApi/create/"), 200, QStringLiteral("{\"{1}\":\"EP{1}\"}"),
                QStringLiteral("application/json"), QStringLiteral("parcels%5B([0-9]+)%5D"));
        atbilde(QStringLiteral("POST /parcelsDocumentsApi/labels"), 200,
                QStringLiteral("%PDF-1.4\nlabel {1}\n%%EOF\n"), QStringLiteral("application/pdf"),
                QStringLiteral("parcels=([^&]*)"));
        atbilde(QStringLiteral("POST /parcelsDocumentsApi/manifest"), 200,
                QStringLiteral("%PDF-1.4\nmanifest {1}\n%%EOF\n"), QStringLiteral("application/pdf"),
                QStringLiteral("(parcels.*)$"));
    }
};

} // namespace testlib
