#pragma once
#include "documents/pasutijumi/PasutijumiDati.h"
#include "platform/registry/RegKey.h"
#include "tests/testlib/BibliotekasVide.h"
#include <QTemporaryDir>

// A small order firm: two departments (the second in group "G1"), two agents, a payment kind, three
// clients (the second and third share a registration number), a shop chain, a vehicle paid by the first
// client and goods with and without box sizes; the registry in the test's folder.
class PasutijumuVide : public BibliotekasVide {
protected:
    void SetUp() override {
        BibliotekasVide::SetUp();
        reg::setFile(mape.filePath(QStringLiteral("reg.ini")));
        nodA = ievietot("INSERT INTO N_DEPART (GNOS) VALUES ('Noliktava A')");
        nodB = ievietot("INSERT INTO N_DEPART (GNOS, GRUPA) VALUES ('Veikals B', '|G1|')");
        agents = ievietot("INSERT INTO N_AGENTS (GNOS) VALUES ('Aģents')");
        agents2 = ievietot("INSERT INTO N_AGENTS (GNOS) VALUES ('Otrs aģents')");
        apmaksa = ievietot("INSERT INTO O_APMKONTI (NOSAUKUMS) VALUES ('Pārskaitījums')");
        tikls = ievietot("INSERT INTO N_TIKLS (GNOS) VALUES ('Tīkls')");
        k1 = ievietot(
            "INSERT INTO N_KLIENT (GNOS, IDKODS, FTP_TIPS, ISTIKLS) VALUES ('Alfa SIA', 'A1', 4, :T)",
            {{"T", tikls}});
        k2 = ievietot(
            "INSERT INTO N_KLIENT (GNOS, IDKODS, FTP_TIPS, REGNR) VALUES ('Beta SIA', 'B2', 3, '4000')");
        k3 = ievietot("INSERT INTO N_KLIENT (GNOS, IDKODS, REGNR) VALUES ('Beta filiāle', 'B3', '4000')");
        masina = ievietot("INSERT INTO N_MASINA (GNOS, ISMAKSATAJS) VALUES ('Auto', :K)", {{"K", k1}});
        commit();
    }
    // An order of department A by client 1; `kol` sets further columns ("ATKR_FLAG=2").
    int pasutijums(const QString& nr, const QDate& d, const QString& kol = {}, const db::Params& p = {}) {
        const int h = ievietot(
            "INSERT INTO O_PASPAV (NR_PAVADZ, DATUMS, ISKLIENT, ISNODALA, ISAGENTS, ISAPMAKSVEIDS, "
            "PIEGADPIRCEJS, "
            "NELEGALIZ, ATKR_FLAG, KOPSUMMA, APMAKS_SUM) VALUES (:NR, :D, :K, :N, :A, :P, 1, 'F', 0, 0, 0)",
            {{"NR", nr}, {"D", d}, {"K", k1}, {"N", nodA}, {"A", agents}, {"P", apmaksa}});
        if (!kol.isEmpty()) {
            db::Params visi = p;
            visi.set("H", h);
            izpildit("UPDATE O_PASPAV SET " + kol + " WHERE ISN=:H", visi);
        }
        return h;
    }
    int rinda(int h, int prece, double daudz, double cena = 10, double atlaide = 0, double nodoklis = 21,
              double apstipr = 0, double atkr = 0) {
        return ievietot("INSERT INTO O_PASPRC (ISPASPAV, ISPRECE, DAUDZUMS, CENA, ATLAIDE, NODOKLIS, "
                        "APSTIPRIN_DAUDZ, ATKR_DAUDZ) VALUES (:H, :P, :Q, :C, :A, :N, :AP, :AT)",
                        {{"H", h},
                         {"P", prece},
                         {"Q", daudz},
                         {"C", cena},
                         {"A", atlaide},
                         {"N", nodoklis},
                         {"AP", apstipr},
                         {"AT", atkr}});
    }

    // An imported order's lines as " article×quantity@price" in the order written ("ARTx2@1.5"); every
    // line's confirmed quantity is its ordered one.
    QString importetasRindas(int h) {
        QString t;
        db::Query l(
            c(), QStringLiteral("SELECT P.ARTIKULS, L.DAUDZUMS, L.APSTIPRIN_DAUDZ, L.CENA FROM O_PASPRC L "
                                "JOIN N_KLPREC P ON P.ISN = L.ISPRECE WHERE L.ISPASPAV = :H ORDER BY L.ISN"));
        l.setParam(u"H", h);
        for (l.open(); !l.eof(); l.next()) {
            EXPECT_EQ(l.field(1).asDouble(), l.field(2).asDouble());
            t += QStringLiteral(" %1x%2@%3")
                     .arg(l.field(0).asString())
                     .arg(l.field(1).asDouble())
                     .arg(l.field(3).asDouble());
        }
        return t;
    }

    QTemporaryDir mape;
    int nodA = 0, nodB = 0, agents = 0, agents2 = 0, apmaksa = 0, tikls = 0, k1 = 0, k2 = 0, k3 = 0,
        masina = 0;
};
