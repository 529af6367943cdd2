#pragma once
#include "documents/izrakstisana/kase/KasesCeki.h"
#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace db {
class Connection;
}

// The command file comand.pos that a point-of-sale program reads from the department's cash
// folder: the waybill as a receipt, composed whole before anything is paid.

struct ComandPosRinda {
    double cena = 0; // with VAT
    double atlaide = 0;
    double daudzums = 0;
    double nodoklis = 0;
    QString artikuls, mervieniba, prece;
};

struct ComandPosDati {
    QString regNr, klients, pvnKods, adrese;
    QString numurs, serija;
    QDate datums;
    double kopsumma = 0;
    // the point-of-sale departments of VAT rates 0, 5, 10, 12, 18, 21 and of any other rate
    std::array<int, 7> posNodalas{};
    std::vector<ComandPosRinda> rindas;
};

// The settings POSNOD_0, _5, _10, _12, _18, _21 and _22 (0 when unset).
std::array<int, 7> LasitPosNodalas(db::Connection& c);
// The point-of-sale department of a VAT rate (rounded to a whole number); an unset one is 1.
int PosNodala(const std::array<int, 7>& posNodalas, double likme);
// The records before the payment: the client (with a registration number), then each line, or one
// summary sale when the waybill has a series.
QStringList ComandPosRindas(const ComandPosDati& d);
// The payment record of the chosen account (key and BANKAKASECITS type); empty for account 1.
QString ComandPosMaksajums(int konts, int tips, double summa);
// Writes the waybill into comand.pos after the money dialog (only its first slot counts) and
// records the unpaid rest with the first slot's account. Returns whether the receipt was made.
bool CeksComandPos(db::Connection& c, qint64 pavadzime, int veids, const CekaVide& v);
