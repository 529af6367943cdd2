#pragma once
#include "documents/pasutijumi/PavadzimesNoPasutijuma.h"
#include "tests/documents/pasutijumi/PasutijumuKrajumaVide.h"

// The stock firm of the order tests with the helpers of the waybill makers' tests.
class PZNoPasutijumaVide : public PasutijumuKrajumaVide {
protected:
    void SetUp() override {
        PasutijumuKrajumaVide::SetUp();
        izpildit("UPDATE OR INSERT INTO N_ISI2 (ISN, LAUTPASUTBLOKDAT) VALUES (10, 'F') MATCHING (ISN)");
        izpildit("UPDATE N_ISI SET MAX_PZ_GARUMS = 0");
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
    QString teksts(const QString& sql, const db::Params& p = {}) { return db::scalar<QString>(c(), sql, p); }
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
    QStringList zinas;
    PZZinojums zinot = [this](const QString& z) { zinas << z; };
};
