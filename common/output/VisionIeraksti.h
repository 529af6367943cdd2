#pragma once
#include <QDate>
#include <QString>
#include <QStringList>

// Fixed-width records of the VISION warehouse system, as both the returns and the orders hand them
// over: text fields padded with blanks (a longer value is written whole and moves the rest of the
// line), counts zero-padded on the left, files in code page 1257 with CR LF after every record.

// The folder VISION takes its files from: DATA/IN under the VISION root; an empty root means the
// given fallback folder, never the root of a drive.
QString VisionMape(const QString& visionPath, const QString& aizstajejs);
// "SP004711": the record kind and a key of at least six digits.
QString VisionFails(const QString& veids, int atslega);

// The unit code VISION knows for a goods item's unit.
QString VisionMervieniba(const QString& mervieniba);
// A line's quantity as VISION reads it: "%9.2f" with the program's decimal separator, trimmed and
// padded with zeros on the left to 9 (a minus sign stays inside the zeros).
QString VisionDaudzums(double daudzums);

// A partner record (SP); the three middle fields are always empty.
struct VisionPartneris {
    QString kods;
    bool pircejs = false; // type "U" for a buyer, "T" otherwise
    QString nosaukums, valsts, pastaIndekss, adrese, adrese2;
};
QString VisionSP(const VisionPartneris& p);

// An article record (SK); the sizes in metres, written in millimetres.
struct VisionPrece {
    QString artikuls, artikuls2, artikuls3, nosaukums, mervieniba, grupa2;
    double kaste = 0, palete = 0, garums = 0, platums = 0, augstums = 0, svars = 0, litraza = 0;
};
QString VisionSK(const VisionPrece& p);

// Order headers: inbound (PO) and outbound (SO).
QString VisionPOGalva(const QString& numurs, const QString& partneris, const QDate& datums);
QString VisionSOGalva(const QString& numurs, const QString& partneris, const QDate& datums,
                      const QString& adrese);
// An order line; the outbound one ends in "N".
QString VisionRinda(const QString& artikuls, double daudzums, bool izejosa);

// The records into the file, created with its folder, under a temporary name and renamed when whole;
// a file still missing afterwards is written again, three attempts in all. core::Error when it
// cannot be written.
void VisionRakstit(const QString& cels, const QStringList& ieraksti);
// The same into `mape`/`vards`, the path added to `rakstiti` once the file is there.
void VisionRakstit(const QString& mape, const QString& vards, const QStringList& ieraksti,
                   QStringList& rakstiti);
