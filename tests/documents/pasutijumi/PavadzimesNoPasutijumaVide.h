#pragma once
#include "common/stock/TekAtlikumi.h"
#include "documents/pasutijumi/PavadzimesNoPasutijuma.h"
#include "tests/common/rakstitaji/PrecuAizstajejs.h"
#include "tests/documents/izrakstisana/IzrakstKrajums.h"
#include "tests/documents/pasutijumi/PasutijumuVide.h"

// The order firm with goods A (10 in department A), B (3 in department A) and the service S, the
// current stock built from the documents, and the helpers of the waybill makers' tests.
class PZNoPasutijumaVide : public PasutijumuVide {
protected:
    void SetUp() override {
        PasutijumuVide::SetUp();
        izpildit("UPDATE OR INSERT INTO N_ISI2 (ISN, LAUTPASUTBLOKDAT) VALUES (10, 'F') MATCHING (ISN)");
        izpildit("UPDATE N_ISI SET MAX_PZ_GARUMS = 0");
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
    // An order of department A of the kind (2 a buyer's) by the client.
    int veids(int kind, const QString& nr, int klients = 0, const QDate& d = QDate(2026, 12, 10)) {
        return pasutijums(nr, d, "PIEGADPIRCEJS=:V, ISKLIENT=:K",
                          {{"V", kind}, {"K", klients ? klients : k1}});
    }
    // A line ordered and confirmed for `daudz`, `atkr` shipped before.
    int atverta(int h, int p, double daudz, double atkr = 0, const QString& nelegaliz = "F",
                double cena = 10) {
        const int r = rinda(h, p, daudz, cena, 0, 21, daudz, atkr);
        izpildit("UPDATE O_PASPRC SET NELEGALIZ=:F WHERE ISN=:R", {{"F", nelegaliz}, {"R", r}});
        return r;
    }
    double atkr(int r) { return skaitlis("SELECT ATKR_DAUDZ FROM O_PASPRC WHERE ISN=:R", {{"R", r}}); }
    QString teksts(const QString& sql, const db::Params& p = {}) { return db::scalar<QString>(c(), sql, p); }
    // The current stock still agrees with a rebuild from the documents.
    void krajumsSaskan() {
        const QStringList tagad = IzrKrajums(c());
        PrarekinatTekAtlikumus();
        commit();
        EXPECT_EQ(tagad, IzrKrajums(c()));
    }
    // "number|series|NELEGALIZ|article x quantity ..." of each sales waybill in key order.
    QStringList izrakstisanas() {
        QStringList r;
        db::Query h(c(), "SELECT ISN, NR_PAVADZ, PZ_SERIJA, NELEGALIZ FROM O_PAVOUT ORDER BY ISN");
        for (h.open(); !h.eof(); h.next()) {
            QString t =
                h.field(1).asString() + "|" + h.field(2).asString() + "|" + h.field(3).asString() + "|";
            db::Query l(c(), "SELECT P.ARTIKULS, L.DAUDZUMS FROM O_PRCOUT L JOIN N_KLPREC P ON P.ISN = "
                             "L.ISPRECE WHERE L.ISPAVOUT=:H ORDER BY L.ISN");
            l.setParam(u"H", h.field(0).asInt());
            for (l.open(); !l.eof(); l.next())
                t += QStringLiteral("%1x%2 ").arg(l.field(0).asString()).arg(l.field(1).asDouble());
            r << t.trimmed();
        }
        return r;
    }
    QString glabatais(const char* atslega, const char* vertiba) {
        reg::RegKey k;
        if (!k.openKey(reg::root() + "\\" + atslega, false) || !k.valueExists(vertiba)) return "-";
        try {
            return k.readString(vertiba);
        } catch (const reg::Error&) {
            return QString::number(k.readInteger(vertiba));
        }
    }
    int pa = 0, pb = 0, ps = 0;
    testlib::PrecuAizstajejs precuAvots;
    QStringList zinas;
    PZZinojums zinot = [this](const QString& z) { zinas << z; };
};
