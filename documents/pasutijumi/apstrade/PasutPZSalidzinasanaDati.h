#pragma once
#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace db {
class Connection;
}

// The orders and waybills the comparison lists, one check-list line each; the key rides as item data.
struct SalidzDokuments {
    qint64 isn = 0;
    QString teksts;
};

// Orders of every kind dated in the period, newest first; `klients` or `nodala` 0 lists all.
std::vector<SalidzDokuments> SalidzinasanasPasutijumi(db::Connection& c, const QDate& no, const QDate& lidz,
                                                      int klients, int nodala);
// Sales waybills for a buyer (by their date), receiving waybills otherwise (by the received date).
std::vector<SalidzDokuments> SalidzinasanasPavadzimes(db::Connection& c, const QDate& no, const QDate& lidz,
                                                      int klients, int nodala, bool pircejs);

// One row of the comparison: status 1 ordered and on no waybill, 2 on a waybill and in no order,
// 3 a quantity and 4 a price that differ.
struct SalidzinasanasRinda {
    int ISPRECE = 0;
    QString PRECE, ARTIKULS, KLIENTS;
    double DAUDZUMS = 0, PZ_DAUDZUMS = 0, SUMMA = 0, PZ_SUMMA = 0;
    QDate DATUMS;
    QString NR_PAVADZ;
    int STATUSS = 0;
    QString NODALA;
    qint64 ISPAVADZ = 0;

    QString StatussVardiem() const;
    // Unit prices; none where that side has no quantity.
    std::optional<double> CenaPasut() const;
    std::optional<double> CenaPZ() const;
};

// "Visas", "Trūkstošās", "Liekās".
enum class SalidzinasanasAtlase { Visas = 0, Trukstosas = 1, Liekas = 2 };

// The comparison of the ticked orders with the ticked waybills (keys as "1,2,3"); empty when either
// list is. Ordered by article, goods name and client.
std::vector<SalidzinasanasRinda> PasutPZSalidzinat(db::Connection& c, const QString& pasutijumi,
                                                   const QString& pavadzimes, bool pircejs,
                                                   SalidzinasanasAtlase atlase);

// Writes the rows to the spreadsheet file. False, with the file left out, when the writer refuses a
// row or the file cannot be written.
bool PasutPZSalidzinasanaXlsx(const std::vector<SalidzinasanasRinda>& rindas, const QString& fails);
