#pragma once
#include "common/stock/TekAtlikumi.h"
#include "documents/pasutijumi/apstrade/PasutApstiprinDati.h"
#include "tests/common/rakstitaji/PrecuAizstajejs.h"
#include "tests/documents/izrakstisana/IzrakstKrajums.h"
#include "tests/documents/pasutijumi/PasutijumuVide.h"

// Buyers' orders of December 2026 over the order firm: goods A (10 in department A), B (3 in
// department A) and the service S; the current stock built from the documents.
class ApstradesVide : public PasutijumuVide {
protected:
    void SetUp() override {
        PasutijumuVide::SetUp();
        izpildit("UPDATE N_KLIENT SET PIRCEJS='T'");
        pa = prece("ART-A");
        pb = prece("ART-B");
        ps = prece("ART-S");
        izpildit("UPDATE N_KLPREC SET PAKALPOJ='T' WHERE ISN=:P", {{"P", ps}});
        sanemt(pa, nodA, 10, QDate(2026, 12, 1));
        sanemt(pb, nodA, 3, QDate(2026, 12, 1));
        commit();
        PrarekinatTekAtlikumus();
        commit();
    }
    // A buyer's order of department A.
    int pirkums(const QString& nr, int klients, const QDate& d = QDate(2026, 12, 10)) {
        return pasutijums(nr, d, "PIEGADPIRCEJS=2, ISKLIENT=:K", {{"K", klients}});
    }
    std::vector<ApstiprinasanasRinda> saraksts(int atlasePec = 1) {
        ApstiprinasanasAtlase a;
        a.no = QDate(2026, 12, 1);
        a.lidz = QDate(2026, 12, 31);
        a.atlasePec = atlasePec;
        a.visi = true;
        return ApstiprinasanasSaraksts(c(), a);
    }
    // The current stock still agrees with a rebuild from the documents.
    void krajumsSaskan() {
        const QStringList tagad = IzrKrajums(c());
        PrarekinatTekAtlikumus();
        EXPECT_EQ(tagad, IzrKrajums(c()));
    }
    double atkr(int rinda) {
        return skaitlis("SELECT ATKR_DAUDZ FROM O_PASPRC WHERE ISN=:I", {{"I", rinda}});
    }
    int pa = 0, pb = 0, ps = 0;
    testlib::PrecuAizstajejs precuAvots;
};
