#pragma once
#include "common/data/KlientaKods.h"
#include <QDate>
#include <QString>
#include <QStringList>

namespace db {
class Connection;
}

// The terms a waybill header copies from its client.
struct KlientaNoteikumi {
    bool Atrasts = false;
    bool TikaiKarte = false; // the client's group lets it be chosen only by card
    QString Nosaukums, Tikls;
    double Atlaide = 0, Bonuss = 0;
    QDate ApmLidz;
    int ApmaksasVeids = 1, Banka = 0; // Banka 0: the header keeps its bank
    QStringList SanemPersonas;
    int Agents = 0, Masina = 0; // 0: the header keeps its own
    double CitasIzm = 0, Citas18 = 0, Citas2Izm = 0, Citas2_18 = 0;
    bool Nelegaliz = false; // true: the waybill becomes unapproved; false leaves it
    QStringList Adreses;
    QString QuivoTips, QuivoPamats;
};

// Reads the client's terms for a waybill dated `datums`; the VAT of the costs is the client's
// own rate or, without one (-1), `noklusetaLikme`.
KlientaNoteikumi LasitKlientaNoteikumus(db::Connection& c, int klients, const QDate& datums,
                                        double noklusetaLikme);

// Delivery addresses: each ends with "|"; text after the last "|" is none.
QStringList AdresuSaraksts(const QString& teksts);
