#pragma once
#include <QString>

class QListWidget;

// A job window's status list: "dd.MM-hh:mm:ss text", cut at `garums` characters with the rest as one
// line of its own; `aizvietot` writes over the last line (a run's closing line). About 3000 lines are
// kept. Painted at once, so progress shows while the job runs.
void PievienotStatusaRindu(QListWidget* saraksts, const QString& teksts, bool aizvietot, int garums);

// An FTP account's place, user and password checked in that order: 0, or -1, -2, -3 after the message
// naming the first that is empty (the texts the exchange windows share).
int ParbauditFtpKontu(const QString& vieta, const QString& lietotajs, const QString& parole);
