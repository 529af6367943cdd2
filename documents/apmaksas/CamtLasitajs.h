#pragma once
#include "documents/apmaksas/BankuLasitaji.h"

// The ISO 20022 camt.053 statement reader behind LasitIzrakstu: reads the file as XML by element path
// and fills `rez` with its lines, the entries it refuses or leaves out and each statement's summary.
// A file that is not a statement of a version it reads, is not well-formed XML or holds an
// impossible date throws core::Error with a message naming the file (and the line).
void LasitCamt(const QByteArray& dati, const IzrakstaIzvele& iz, const QString& fails,
               IzrakstaNolasijums& rez);
