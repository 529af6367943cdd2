#pragma once
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/stock/TekAtlikumi.h"
#include "sesija/Vaicajumi.h"
#include "tests/common/rakstitaji/PrecuAizstajejs.h"
#include "tests/documents/izrakstisana/IzrakstKrajums.h"
#include "tests/documents/pasutijumi/PasutijumuVide.h"

// The order firm with goods A (10 in department A), B (3 in department A) and the service S, and the
// current stock built from the documents: the ground of the tests that make waybills from orders.
class PasutijumuKrajumaVide : public PasutijumuVide {
protected:
    void SetUp() override {
        PasutijumuVide::SetUp();
        pa = prece("ART-A");
        pb = prece("ART-B");
        ps = prece("ART-S");
        izpildit("UPDATE N_KLPREC SET PAKALPOJ='T' WHERE ISN=:P", {{"P", ps}});
        sanemt(pa, nodA, 10, QDate(2026, 12, 1));
        sanemt(pb, nodA, 3, QDate(2026, 12, 1));
        commit();
        PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
        commit();
    }
    // The current stock still agrees with a rebuild from the documents.
    void krajumsSaskan() {
        const QStringList tagad = IzrKrajums(c());
        PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
        commit();
        EXPECT_EQ(tagad, IzrKrajums(c()));
    }
    double atkr(int rinda) {
        return skaitlis("SELECT ATKR_DAUDZ FROM O_PASPRC WHERE ISN=:R", {{"R", rinda}});
    }
    int pa = 0, pb = 0, ps = 0;
    testlib::PrecuAizstajejs precuAvots;
};
