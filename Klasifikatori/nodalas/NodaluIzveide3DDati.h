#pragma once
#include "platform/db/Connection.h"
#include <QString>

struct Lietotajs;

// One end of a place range: a Latin letter stands for its character code, anything else for
// its integer value (0 when it is none).
struct Vietas3DGals {
    int vertiba = 0;
    bool burts = false;
};
Vietas3DGals Vietas3DGalsNoTeksta(const QString& teksts);

// The six ends as the window holds them: row, section, floor, each from and to.
struct Vietas3DDiapazoni {
    QString rindaNo, rindaLidz, sekcijaNo, sekcijaLidz, stavsNo, stavsLidz;
};

// The first failing check: 1 no base name, 2..7 the ends in the order row from, row to, section
// from, section to, floor from, floor to; 0 when all pass.
int Vietas3DParbaude(const QString& gnos, const Vietas3DDiapazoni& d);
// Creates every place of the ranges that its parent does not hold yet, each coded "D" and its own
// key in six digits at least, with its log row; all of them or none. Returns how many were made.
int Vietas3DIzveidot(db::Connection& c, const QString& gnos, qint64 isparent, const Vietas3DDiapazoni& d,
                     const Lietotajs& l);
