/*
 * Adds to the general order fixture the goods, supplier links and stock that supplier order tests
 * start from. Derived fixtures run its SetUp first; those that need stock book receipts with
 * sanemtNo and finish with atlikumi, so calculations read stock matching the booked movements.
 */
#pragma once
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/stock/TekAtlikumi.h"
#include "sesija/Vaicajumi.h"
#include "tests/common/rakstitaji/PrecuAizstajejs.h"
#include "tests/documents/pasutijumi/PasutijumuVide.h"

// The order firm with a supplier (client 2) and goods to order: X and Y of that supplier, Z of none.
class PiegadatajuVide : public PasutijumuVide {
protected:
    void SetUp() override {
        PasutijumuVide::SetUp();
        // The flag is cleared on every client before k3 gets it back, so k3 ends as the only one
        // with 'T' whatever the base fixture set.
        izpildit("UPDATE N_KLIENT SET PIRCEJS='F'");
        izpildit("UPDATE N_KLIENT SET PIRCEJS='T' WHERE ISN=:K", {{"K", k3}});
        px = prece("X-1");
        py = prece("Y-2");
        pz = prece("Z-3");
        izpildit("UPDATE N_KLPREC SET ISPRKLIENT=:K, GNOS='Xenons' WHERE ISN=:P", {{"K", k2}, {"P", px}});
        izpildit("UPDATE N_KLPREC SET ISPRKLIENT=:K, GNOS='Yods' WHERE ISN=:P", {{"K", k2}, {"P", py}});
        izpildit("UPDATE N_KLPREC SET GNOS='Zelts' WHERE ISN=:P", {{"P", pz}});
        commit();
    }
    // A receiving waybill line from a supplier.
    int sanemtNo(int klients, int p, int n, double daudz, const QDate& d, double cena = 1) {
        const int h = sanemt(p, n, daudz, d, "F", cena);
        izpildit("UPDATE O_PAVADZ SET ISKLIENT=:K WHERE ISN=:H", {{"K", klients}, {"H", h}});
        return h;
    }
    void atlikumi() {
        // Pending movements are committed before the recalculation, which works through
        // d.TRAN_APREKINS().
        commit();
        PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
        commit();
    }
    int pasutijumuSkaits() { return int(skaitlis("SELECT COUNT(*) FROM O_PASPAV")); }

    int px = 0, py = 0, pz = 0;
    testlib::PrecuAizstajejs precuAvots;
};
