#pragma once
#include <QString>

// The e-shop window's registry key: its workstation settings, read also by the windows that reach
// the e-shop's FTP server on their own (the warehouse's confirmations).
QString EVeikalaAtslega();
// Whether this workstation allows a plain FTP session with the e-shop's server when the server will
// not take up TLS: off until the user ticks it in the e-shop window.
bool EVeikalaFtpBezTls();
