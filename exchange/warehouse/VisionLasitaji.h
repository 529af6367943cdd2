#pragma once
#include <QByteArray>
#include <QDate>
#include <QString>
#include <vector>

// The records of the reports the warehouse system leaves in its folder, read and checked whole before
// anything of them is written. Every report is text, one fixed-width record a line (a field past the
// end of a short line reads as what there is); dates are yyyyMMdd, quantities in a field of nine with
// the workstation's decimal separator. A report that is not text, holds a line far longer than a
// record, or whose last line lost its end inside the record (a cut file), or a value that is no date
// or no quantity, throws core::Error naming the file and the line.

// Stock balances (IR): the balance day, the article and two counted quantities.
struct VisionAtlikums {
    int rinda = 0;
    QDate datums;
    QString artikuls; // trimmed
    double daudzumi[2] = {0, 0};
};
std::vector<VisionAtlikums> LasitVisionIR(const QByteArray& baiti, const QString& vards);

// Stock adjustments (AD): number, reason code, day, article (as written) and quantity.
struct VisionKorekcija {
    int rinda = 0;
    QString numurs; // trimmed
    QString kods;
    QDate datums;
    QString artikuls;
    double daudzums = 0;
};
std::vector<VisionKorekcija> LasitVisionAD(const QByteArray& baiti, const QString& vards);

// Receipts against orders (FC). Only a record of status "P" is carried out: the others keep their
// number alone, and their other fields are not read.
struct VisionSanemsana {
    int rinda = 0;
    QString numurs; // trimmed
    bool izpildits = false;
    QDate sanemts, pavadzime; // the waybill's day is the receipt's where the report gives "00000000"
    QString artikuls;
    double daudzums = 0;
};
std::vector<VisionSanemsana> LasitVisionFC(const QByteArray& baiti, const QString& vards);

// Dispatches against orders (DR). Only a record of status "PU" is carried out.
struct VisionIzsutisana {
    int rinda = 0;
    QString numurs; // trimmed
    bool izpildits = false;
    QDate datums;
    QString artikuls;
    double daudzums = 0;
};
std::vector<VisionIzsutisana> LasitVisionDR(const QByteArray& baiti, const QString& vards);
