#pragma once
#include "tests/peers/FtpsServeris.h"

namespace testlib {

// A plain FTP server on 127.0.0.1, taking passive and active transfers: the FTPS stand-in without TLS.
class PyFtpServeris : public FtpsServeris {
public:
    PyFtpServeris(const QString& mape, const QString& lietotajs, const QString& parole)
        : FtpsServeris(mape, lietotajs, parole, TikaiVienkarss) {}
};

} // namespace testlib
