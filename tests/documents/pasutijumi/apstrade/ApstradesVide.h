#pragma once
#include "documents/pasutijumi/apstrade/PasutApstiprinDati.h"
#include "tests/documents/pasutijumi/PasutijumuKrajumaVide.h"

// Buyers' orders of December 2026 over the stock firm of the order tests.
class ApstradesVide : public PasutijumuKrajumaVide {
protected:
    void SetUp() override {
        PasutijumuKrajumaVide::SetUp();
        izpildit("UPDATE N_KLIENT SET PIRCEJS='T'");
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
};
