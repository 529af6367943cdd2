#pragma once
#include <QString>

// Values a user keeps for himself in his settings (a peer's password or access key): encrypted with a
// key of the user's own (a private file beside the settings), so the settings file alone gives nothing
// away. One interface for every window that keeps such a value; tests put a fake in its place.
struct ILietotajaAizsardziba {
    virtual ~ILietotajaAizsardziba() = default;
    // The stored form of a plain value; empty stays empty.
    virtual QString Aizsargat(const QString& vertiba) = 0;
    // The plain value of a stored one; another user's or a damaged value gives an empty text. A value
    // not in the protected form is returned as it is (the caller saves it back protected).
    virtual QString Atklat(const QString& glabata) = 0;
    // Whether a stored value is in the protected form.
    virtual bool IrAizsargata(const QString& glabata) const = 0;
};

// The store in use: the user's key file unless a test set another one.
ILietotajaAizsardziba& LietotajaAizsardziba();
// Puts `a` in place of the key file (null brings the key file back). Not owned.
void IestatitLietotajaAizsardzibu(ILietotajaAizsardziba* a);

// Values of the firm's shared settings row that every workstation must read (a shop's FTP or database
// password): encrypted with the installation's key, a file kept beside the program (or where
// ZOVADE_INSTALACIJAS_ATSLEGA names it), never in the database, so a copy of the database alone gives
// nothing away. A plain value, as older rows hold it, reads as it is and is written protected at the
// next save. A key file (this one or the user's) that is there but is no key of 32 bytes, or that
// every user of the machine may read, is never written over: protecting or reading a value throws
// core::Error naming the file, what is wrong and what to do. The installation's key is never made
// by reading or protecting: without the file both throw, and so does reading a value whose tag does
// not hold under the key (stored under another installation's), never an empty password instead.
ILietotajaAizsardziba& InstalacijasAizsardziba();
QString InstalacijasAtslegasFails();
bool IrInstalacijasAtslega();
// Makes the installation's key where there is none (SagatavotInstalacijasAtslegu of
// SlepenasKolonnas.h first makes sure the database holds no value stored under another). True when
// this call made the file, false when one was there (another process may have made it a moment ago).
bool IzveidotInstalacijasAtslegu();
// A fingerprint of the installation's key (a hash; the key cannot be worked out from it), for the
// database to tell its installation's key from another. Throws as reading a value does.
QString InstalacijasAtslegasNospiedums();
// What the clerk is told to do about the installation's key file: copy it from the first workstation.
QString InstalacijasAtslegasLabojums();
// How a value protected with the installation's key begins.
QString InstalacijasAizsardzibasSakums();
// Tests point the key at a file of their own (empty: the default again).
void IestatitInstalacijasAtslegasFailu(const QString& cels);

// Shorthands of the store in use, under the names the settings windows have always called.
QString AizsargatHorizonParoli(const QString& parole);
QString AtklatHorizonParoli(const QString& glabata);
