#pragma once
#include "platform/db/Value.h"

class QWidget;

// The plain fields of the classifier cards, built from a table of columns.
enum class KartesLauks { Teksts, Skaitlis, Datums, ChkTF, Chk10, Memo, Lasams };

struct KartesKolonna {
    const char* kolonna;
    const char* virsraksts;
    KartesLauks veids;
};

// A check box ('T'/'F' or 1/0), a multi-line text or a line edit named after the column.
QWidget* KartesLaukaIzveide(QWidget* vecaks, const KartesKolonna& k);
KartesLauks KartesLaukaVeids(const QWidget* w);
// Shows a stored value; dates as dd.MM.yyyy.
void KartesRadit(QWidget* w, const db::Value& v);
// The value to store: numbers and dates empty (NULL) when blank.
db::Value KartesVertiba(const QWidget* w);
