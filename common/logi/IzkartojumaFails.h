#pragma once
#include <QString>

// The designer's layout `vards` ("Etiketes.qr2") in the folder of the firm's own files
// (SakumaFails); where it is not there, the user is asked where it is. Empty when the question was
// closed without a choice: then nothing is printed.
QString IzkartojumaFails(const QString& vards);
