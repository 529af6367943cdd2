#include "SorveltFixture.h"

#include "exchange/gramatvediba/QuivoKontesana.h"
#include "tests/testlib/Golden.h"
#include "tests/testlib/VisasTiesibas.h"

namespace {

RevKonts Konts(const QString& nos) {
    RevKonts r;
    r.gnos = nos;
    r.d = QStringLiteral("D");
    r.k = QStringLiteral("K");
    r.dPvn = QStringLiteral("DP");
    r.kPvn = QStringLiteral("KP");
    r.dRev = QStringLiteral("DR");
    r.kRev = QStringLiteral("KR");
    return r;
}

// A group of 100.004 net at its rate, VAT 21.0008 at the line rate and 5 at the goods card's rate.
RevGrupa Grupa(int likme, int reverss = 0, const char* es = "", bool depozits = false, int noKa = 0) {
    RevGrupa g;
    g.nodoklis = likme;
    g.reverss = reverss;
    g.es = QString::fromLatin1(es);
    g.depozits = depozits;
    g.noKa = noKa;
    g.bezPvn = 100.004;
    g.pvn = 21.0008;
    g.pvnKlasif = 5;
    g.iep = 60;
    g.transp = 7;
    g.transp18 = 1.47;
    g.tara = 3;
    g.tara18 = 0.63;
    return g;
}

QString Teksts(const std::vector<RevSumma>& s) {
    QStringList out;
    for (const RevSumma& x : s)
        out << QStringLiteral("%1 %2/%3").arg(core::shortestText(x.summa), x.d, x.k);
    return out.join(QStringLiteral(", "));
}

} // namespace

// Every posting-kind name against groups that meet and miss its conditions, with the pending amounts
// (other costs 1 and 0.21, rounding differences 0.01 and -0.01) and what is left of them afterwards.
TEST(QuivoKontesana, EveryNameAgainstGroupsThatMeetAndMissIt) {
    const RevGaida sakuma{1, 0.21, 0.01, -0.01};
    const struct {
        const char* nos;
        RevGrupa g;
        const char* summas;
        RevGaida pec;
        bool pirma = true;
    } gadijumi[] = {
        {"Saņemšana - Prece ar 21% PVN", Grupa(21), "101.01 D/K, 21.2 DP/KP, 21.2 DR/KR", {}},
        {"Saņemšana - Prece ar 21% PVN", Grupa(21, 1), "", sakuma},
        {"Saņemšana - Prece ar 21% PVN", Grupa(21, 0, "T"), "", sakuma},
        {"Saņemšana - Prece ar 21% PVN", Grupa(21, 0, "F"), "101.01 D/K, 21.2 DP/KP, 21.2 DR/KR", {}},
        {"Saņemšana - Prece ar 21% PVN", Grupa(12), "", sakuma},
        // a letter, a blank or a case away from a name posts nothing
        {"Saņemšana - Prece ar 21% PVN ", Grupa(21), "", sakuma},
        {"Saņemšana - prece ar 21% PVN", Grupa(21), "", sakuma},
        {"Sanemsana - Prece ar 21% PVN", Grupa(21), "", sakuma},
        {"Saņemšana - Prece ar 0% PVN", Grupa(0), "101.01 D/K", {0, 0.21, 0, -0.01}},
        {"Saņemšana - Prece ar 0% PVN", Grupa(0, 0, "", true), "", sakuma},
        {"Saņemšana - depozīttara ar 0% PVN", Grupa(0, 0, "", true), "100 D/K", sakuma},
        {"Saņemšana - depozīttara ar 0% PVN", Grupa(0), "", sakuma},
        {"Saņemšana - ES darījumi", Grupa(0, 0, "T"), "101 D/K, 5.21 DP/KP, 5.21 DR/KR", {0, 0, 0.01, -0.01}},
        {"Saņemšana - ES darījumi", Grupa(0), "", sakuma},
        {"Izrakstīšana - ES darījumi", Grupa(21, 0, "T"), "101 D/K, 5.21 DP/KP, 5.21 DR/KR", {0, 0, 0.01, -0.01}},
        {"Atgriešana - Piegādātās zovade ES darījumi", Grupa(21, 0, "T", false, 1),
         "101 D/K, 5.21 DP/KP, 5.21 DR/KR", {0, 0, 0.01, -0.01}},
        {"Atgriešana - Piegādātās zovade ES darījumi", Grupa(21, 0, "T", false, 2), "", sakuma},
        {"Atgriešana - Izrasktītās zovade ES darījumi", Grupa(21, 0, "T", false, 2),
         "101 D/K, 5.21 DP/KP, 5.21 DR/KR", {0, 0, 0.01, -0.01}},
        {"Atgriešana - Izrakstītās zovade ES darījumi", Grupa(21, 0, "T", false, 2), "", sakuma},
        {"Izrakstīšana - Pašizmaksa", Grupa(5, 3), "60 D/K, 21 DP/KP, 21 DR/KR", sakuma},
        {"Izrakstīšana - Pārdošanas cenās ar 21% PVN", Grupa(21), "100 D/K, 21 DP/KP, 21 DR/KR", sakuma},
        {"Izrakstīšana - Pārdošanas cenās ar 21% PVN", Grupa(21, 2), "", sakuma},
        {"Atgriešana - Piegādātā prece ar 21% PVN", Grupa(21, 0, "", false, 1), "100 D/K, 21 DP/KP, 21 DR/KR",
         sakuma},
        {"Atgriešana - Piegādātā prece ar 21% PVN", Grupa(21, 0, "", false, 2), "", sakuma},
        {"Atgriešana - Izrakstītā prece ar 21% PVN", Grupa(21, 0, "", false, 2), "100 D/K, 21 DP/KP, 21 DR/KR",
         sakuma},
        // 12 % and 5 % post reverse-charged and EU groups as well
        {"Saņemšana - Prece ar 12% PVN", Grupa(12, 2, "T"), "101.01 D/K, 21.2 DP/KP, 21.2 DR/KR", {}},
        {"Izrakstīšana - Pārdošanas cenās ar 5% PVN", Grupa(5), "101.01 D/K, 21.2 DP/KP, 21.2 DR/KR", {}},
        {"Atgriešana - Izrakstītā prece ar 12% PVN", Grupa(12, 0, "", false, 1), "", sakuma},
        {"Atgriešana - Piegādātā prece ar 5% PVN", Grupa(5, 0, "", false, 1), "101.01 D/K, 21.2 DP/KP, 21.2 DR/KR",
         {}},
        {"Saņemšana - R2", Grupa(21, 2), "101.01 D/K, 21.2 DP/KP, 21.2 DR/KR", {}},
        {"Saņemšana - R2", Grupa(21, 1), "", sakuma},
        {"Izrakstīšana - R9", Grupa(0, 9), "101.01 D/K, 21.2 DP/KP, 21.2 DR/KR", {}},
        {"Atgriešana - Izrakstītā prece R1", Grupa(21, 1, "", false, 2), "101.01 D/K, 21.2 DP/KP, 21.2 DR/KR", {}},
        {"Atgriešana - Izrakstītā prece R1", Grupa(21, 1, "", false, 1), "", sakuma},
        // transport and packaging once a waybill, with its first group
        {"Saņemšana - Transporta izmaksas", Grupa(21), "7 D/K, 1.47 DP/KP, 1.47 DR/KR", sakuma},
        {"Saņemšana - Transporta izmaksas", Grupa(21), "", sakuma, false},
        {"Saņemšana - Taras izmaksas", Grupa(0), "3 D/K, 0.63 DP/KP, 0.63 DR/KR", sakuma},
        // names the editor offers that post nothing
        {"Saņemšana - Summa<0 un Prece ar 21% PVN", Grupa(21), "", sakuma},
        {"Izrakstīšana - Pārdošanas cenās ar 0% PVN", Grupa(0), "", sakuma},
        {"Atgriešana - Izrakstītā prece iepirkuma summa", Grupa(21, 0, "", false, 2), "", sakuma},
    };
    for (const auto& x : gadijumi) {
        SCOPED_TRACE(QStringLiteral("%1 %2/%3").arg(QString::fromUtf8(x.nos)).arg(x.g.nodoklis).arg(x.g.reverss)
                         .toStdString());
        RevGaida gaida = sakuma;
        EXPECT_EQ(Teksts(RevSummas(Konts(QString::fromUtf8(x.nos)), x.g, gaida, x.pirma)), QString::fromUtf8(x.summas));
        EXPECT_DOUBLE_EQ(gaida.citasNeto, x.pec.citasNeto);
        EXPECT_DOUBLE_EQ(gaida.citasPvn, x.pec.citasPvn);
        EXPECT_DOUBLE_EQ(gaida.apalNeto, x.pec.apalNeto);
        EXPECT_DOUBLE_EQ(gaida.apalPvn, x.pec.apalPvn);
    }
}

// Incomplete pairs give no amount of theirs, the pending amounts are spent all the same, and only
// once; the group's own line accounts stand for the net and VAT pairs.
TEST(QuivoKontesana, PairsPendingAmountsAndLineAccounts) {
    RevKonts r = Konts(QStringLiteral("Saņemšana - Prece ar 21% PVN"));
    r.k.clear();
    r.dRev.clear();
    RevGaida gaida{1, 0.21, 0.01, -0.01};
    EXPECT_EQ(Teksts(RevSummas(r, Grupa(21), gaida, true)), QStringLiteral("21.2 DP/KP"));
    EXPECT_EQ(Teksts(RevSummas(r, Grupa(21), gaida, false)), QStringLiteral("21 DP/KP"));
    r.dPvn.clear();
    gaida = {1, 0.21, 0.01, -0.01};
    EXPECT_EQ(Teksts(RevSummas(r, Grupa(21), gaida, true)), QString());
    EXPECT_DOUBLE_EQ(gaida.citasNeto + gaida.citasPvn + gaida.apalNeto + gaida.apalPvn, 0);

    RevGrupa g = Grupa(21);
    g.debets = QStringLiteral("6000");
    g.kredits = QStringLiteral("5310");
    gaida = {};
    EXPECT_EQ(Teksts(RevSummas(Konts(QStringLiteral("Saņemšana - Prece ar 21% PVN")), g, gaida, true)),
              QStringLiteral("100 6000/5310, 21 6000/5310, 21 DR/KR"));
    // one of the two line accounts alone counts for nothing
    g.kredits.clear();
    EXPECT_EQ(Teksts(RevSummas(Konts(QStringLiteral("Saņemšana - Prece ar 21% PVN")), g, gaida, true)),
              QStringLiteral("100 D/K, 21 DP/KP, 21 DR/KR"));

    // the other costs enter the differences once, with the first group; reverse groups leave the VAT
    RevGrupa a = Grupa(21), b = Grupa(21, 1);
    a.bezPvn = 100.004;
    b.bezPvn = 200.004;
    const RevGaida p = RevGaidosas({a, b}, 301.01, 21.21, 1, 0.21);
    EXPECT_NEAR(p.apalNeto, 0.01, 1e-9);
    EXPECT_NEAR(p.apalPvn, 0, 1e-9);

    // a department's own kind, a kind for all, and the payment kind
    RevKonts v = Konts(QStringLiteral("x"));
    RevGrupa n = Grupa(21);
    n.nodala = 7;
    n.apmVeids = -1;
    v.nodala = 1;
    EXPECT_TRUE(RevAttiecas(v, n));
    v.nodala = 7;
    EXPECT_TRUE(RevAttiecas(v, n));
    v.nodala = 8;
    EXPECT_FALSE(RevAttiecas(v, n));
    v.nodala = 1;
    v.apmVeids = 3;
    EXPECT_FALSE(RevAttiecas(v, n)) << "a return or a waybill without a payment kind";
    n.apmVeids = 3;
    EXPECT_TRUE(RevAttiecas(v, n));
}

class SorveltDalijumsTests : public SorveltTests {
protected:
    void SetUp() override {
        SorveltTests::SetUp();
        db::SaveScope save(c());
        // every goods item in one group whose accounts end in "g"; the bread's card has its own
        grupa = ins("INSERT INTO N_PRGRUP (GNOS) VALUES ('Pārtika') RETURNING ISN");
        exec(QStringLiteral("UPDATE N_KLPREC SET ISPRGRUPA = %1").arg(grupa));
        QStringList g, p;
        for (const char* b : {"SANEM_D", "SANEM_K", "SANEM_PVN", "IZR_PARD_D", "IZR_PARD_K", "IZR_PARD_PVN"})
            for (const char* f : {"", "_PERS", "_ARZ"}) {
                const QString k = QLatin1String(b) + QLatin1String(f);
                g << QStringLiteral("%1 = 'g%1'").arg(k);
                p << QStringLiteral("%1 = 'p%1'").arg(k);
            }
        for (const char* b : {"PARV_D", "PARV_K", "IZR_IEP_D", "IZR_IEP_K", "ATGR_PIEG_D", "ATGR_PIEG_K",
                              "ATGR_PIEG_PVN", "ATGR_IZR_D", "ATGR_IZR_K", "ATGR_IZR_PVN", "ATGR_IEP_D",
                              "ATGR_IEP_K"}) {
            g << QStringLiteral("%1 = 'g%1'").arg(QLatin1String(b));
            p << QStringLiteral("%1 = 'p%1'").arg(QLatin1String(b));
        }
        exec(QStringLiteral("UPDATE N_PRGRUP SET %1 WHERE ISN = %2").arg(g.join(QStringLiteral(", "))).arg(grupa));
        exec(QStringLiteral("UPDATE N_KLPREC SET %1 WHERE ISN = %2").arg(p.join(QStringLiteral(", "))).arg(p21));
        // the milk's card has only half a pair of each: its group's pair serves
        exec(QStringLiteral("UPDATE N_KLPREC SET SANEM_D = 'pusD', IZR_PARD_D = 'pusD', ATGR_IEP_D = 'pusD', "
                            "PARV_D = 'pusD' WHERE ISN = %1")
                 .arg(p5));
        save.commit();
    }
    QuivoDarbs Tiras() {
        QuivoDarbs d = Darbs(false);
        d.veidi = QuivoVeidi{};
        return d;
    }
    int Rev(const char* gnos, int nodala, const char* konti) {
        return ins(QStringLiteral("INSERT INTO O_QUIVOKONTI (GNOS, ISNODALA, %1) VALUES ('%2', %3, %4) RETURNING ISN")
                       .arg(QString::fromLatin1(konti).section(QLatin1Char('|'), 0, 0), QString::fromUtf8(gnos))
                       .arg(nodala)
                       .arg(QString::fromLatin1(konti).section(QLatin1Char('|'), 1)));
    }
    // The rows of one document as "Summa Debets/Kredits PVN_LIKME R_VEIDS".
    QStringList Rindas(const char* numurs) {
        office::SheetTable t;
        EXPECT_TRUE(office::SheetReader::readSheet(Fails(), QString(), t));
        const auto kol = [&](const char* n) { return t.fieldIndex(QLatin1String(n)); };
        QStringList out;
        for (const auto& r : t.rows)
            if (r[kol("NUMURS")].toString() == QLatin1String(numurs))
                out << QStringLiteral("%1 %2/%3 %4 %5")
                           .arg(core::shortestText(r[kol("SUMMA")].toDouble()), r[kol("DEBETS")].toString(),
                                r[kol("KREDITS")].toString(), core::shortestText(r[kol("PVN_LIKME")].toDouble()),
                                core::shortestText(r[kol("R_VEIDS")].toDouble()));
        return out;
    }
    int grupa = 0;
};

// Reverse-VAT waybills of the three kinds through the posting kinds: the rows, R_VEIDS, the pending
// other costs and rounding within a cent; a waybill no kind posts stays unmarked and is named; a second
// run writes nothing.
TEST_F(SorveltDalijumsTests, ReverseVatWaybillsPostThroughTheirKinds) {
    {
        db::SaveScope save(c());
        const char* visi = "DEBETS, KREDITS, DEBETS_PVN, KREDITS_PVN, DEBETS_PVN_REV, KREDITS_PVN_REV|";
        Rev("Saņemšana - Prece ar 21% PVN", 1, "DEBETS, KREDITS, DEBETS_PVN, KREDITS_PVN|'D21', 'K21', 'DP21', 'KP21'");
        Rev("Saņemšana - R1", 1, (QByteArray(visi) + "'DR1', 'KR1', 'DPR1', 'KPR1', 'DRR1', 'KRR1'").constData());
        Rev("Izrakstīšana - Pašizmaksa", noliktava, "DEBETS, KREDITS|'IEPD', 'IEPK'");
        Rev("Atgriešana - Izrakstītā prece ar 21% PVN", 1,
            "DEBETS, KREDITS, DEBETS_PVN, KREDITS_PVN|'AD', 'AK', 'APD', 'APK'");
        // a kind with a payment kind never posts a return
        exec(QStringLiteral("INSERT INTO O_QUIVOKONTI (GNOS, ISNODALA, ISAPMAKSVEIDS, DEBETS, KREDITS) VALUES "
                            "('Atgriešana - Izrakstītā prece ar 21% PVN', 1, %1, 'X', 'Y')")
                 .arg(banka_));
        const int r1 = Sanemsana("R-1", piegadatajs, noliktava, "02.03.2026", {{p21, 1, 100.004, 21}, {p21, 1, 200.004, 21}});
        exec(QStringLiteral("UPDATE O_PRECE SET PVN_REVERSS = 1 WHERE ISPAVADZ = %1 AND CENA > 200").arg(r1));
        // the header's totals hold the other costs and the VAT of the lines that are not reverse-charged
        galvai("O_PAVADZ", r1, "PVN_REVERSS = 'T', BEZPVNSUMMA = 301.01, PVNSUMMA = 21.21, CITAS_IZM = 1, CITAS_18 = 0.21");
        // no kind for 5 %: no row, no mark
        Sanemsana("R-2", piegadatajs, noliktava, "03.03.2026", {{p5, 1, 10, 5}}, "PVN_REVERSS = 'T'");
        Sanemsana("R-3", piegadatajs, noliktava, "03.03.2026", {{p21, 1, 10, 21}});
        Izrakstisana("RI-1", pircejs, noliktava, "04.03.2026", {{p21, 2, 10, 21}}, "PVN_REVERSS = 'T', NELEGALIZ = 'F'");
        Atgriesana("RA-1", pircejs, 2, "05.03.2026", {{p21, 1, 50, 21}}, "PVN_REVERSS = 'T'");
        save.commit();
    }
    QuivoDarbs d = Tiras();
    d.veidi.revSanem = d.veidi.revIzrakst = d.veidi.revAtgr = true;
    QuivoRezultats r = Eksportet(d);
    EXPECT_EQ(r.dokumenti, 3);
    EXPECT_EQ(r.bezRindam, QStringList{"R-2"});
    EXPECT_EQ(Rindas("R-1"), (QStringList{"101.01 D21/K21 21 0", "21.21 DP21/KP21 21 0", "200 DR1/KR1 21 1",
                                          "42 DPR1/KPR1 21 1", "42 DRR1/KRR1 21 1"}));
    EXPECT_EQ(Rindas("R-3"), QStringList()) << "not a reverse-VAT waybill";
    EXPECT_EQ(Rindas("RI-1"), (QStringList{"2 IEPD/IEPK 21 0"}));
    EXPECT_EQ(Rindas("RA-1"), (QStringList{"50 AD/AK 21 0", "10.5 APD/APK 21 0"}));
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT COALESCE(QUIVO_EXPORT, '') FROM O_PAVADZ WHERE NR_PAVADZ = 'R-2'"),
              QString());
    EXPECT_EQ(CitaRedzAtzimes("O_PAVADZ") + CitaRedzAtzimes("O_PAVOUT") + CitaRedzAtzimes("O_ATGPAV"), 3);

    r = Eksportet(d);
    EXPECT_EQ(r.dokumenti, 0);
    EXPECT_EQ(r.bezRindam, QStringList{"R-2"});
    EXPECT_EQ(Rindas("R-1"), QStringList());
}

// The four split steps over waybills of every kind: the workbook read back against its golden file;
// then a second run writes no rows.
TEST_F(SorveltDalijumsTests, SplitStepsMatchTheirGoldenWorkbook) {
    {
        db::SaveScope save(c());
        // receiving: goods of the card and of the group, a cent of rounding and the extra costs on the
        // first group, a reverse-VAT waybill, a private person, a currency, own line accounts
        Sanemsana("D-1", piegadatajs, noliktava, "02.03.2026", {{p21, 1, 10.004, 21}, {p5, 1, 20.004, 5}},
                  "BEZPVNSUMMA = 36.02, PVNSUMMA = 3.36, TRANSP_IZM = 4, TRANSP_18 = 0.84, CITAS_2 = 2");
        const int d2 = Sanemsana("D-2", piegadatajs, noliktava, "03.03.2026", {{p21, 2, 10, 21}, {p12, 1, 10, 12}},
                                 "PVN_REVERSS = 'T', BEZPVNSUMMA = 30, PVNSUMMA = 5.4");
        exec(QStringLiteral("UPDATE O_PRECE SET PVN_REVERSS = 2 WHERE ISPAVADZ = %1 AND ISPRECE = %2").arg(d2).arg(p21));
        exec(QStringLiteral("UPDATE N_KLIENT SET ARZEMPIEG = 'T' WHERE ISN = %1").arg(persona));
        Sanemsana("D-3", persona, noliktava, "04.03.2026", {{p21, 1, 50, 21}}, "BEZPVNSUMMA = 50, PVNSUMMA = 10.5");
        Sanemsana("D-4", piegadatajs, noliktava, "05.03.2026", {{p21, 10, 10, 21, 0.5, "USD"}},
                  "BEZPVNSUMMA = 100, PVNSUMMA = 21, VALUTBEZPVNSUM = 200");
        const int d5 = Sanemsana("D-5", piegadatajs, noliktava, "06.03.2026", {{p21, 1, 10, 21}},
                                 "BEZPVNSUMMA = 10, PVNSUMMA = 2.1, PVN_REVERSS = 'T'");
        exec(QStringLiteral("UPDATE O_PRECE SET DEBETS = '6000', KREDITS = '5310' WHERE ISPAVADZ = %1").arg(d5));
        // transfers: one line with own accounts beside one without
        const int p1 = Parvietosana("DP-1", "31.03.2026", {{p21, 1, 10, 21}, {p21, 2, 5, 21}, {p5, 1, 3.333, 5}});
        exec(QStringLiteral("UPDATE O_PARPRC SET DEBETS = '7000', KREDITS = '2000' WHERE ISPARVPAV = %1 AND "
                            "DAUDZUMS = 2")
                 .arg(p1));
        // issued: 21 % and 12 % with the same accounts in one group, other costs, reverse VAT, a person
        Izrakstisana("DI-1", pircejs, noliktava, "07.03.2026", {{p12, 1, 10, 12}, {p10, 1, 20, 10}, {p5, 1, 5, 5}},
                     "NELEGALIZ = 'F', BEZPVNSUMMA = 36, PVNSUMMA = 3.45, CITAS2_IZM = 1, CITAS2_18 = 0.21");
        Izrakstisana("DI-2", persona, noliktava, "08.03.2026", {{p21, 1, 100, 21}},
                     "NELEGALIZ = 'F', PVN_REVERSS = 'T', BEZPVNSUMMA = 100, PVNSUMMA = 21");
        // returns: to a supplier and from a buyer, two groups 0.02 over the total
        Atgriesana("DA-1", piegadatajs, 1, "09.03.2026", {{p21, 1, 40, 21}}, "BEZPVNSUMMA = 40, PVNSUMMA = 8.4");
        Atgriesana("DA-2", pircejs, 2, "10.03.2026", {{p21, 1, 10.006, 21}, {p5, 1, 10.006, 5}},
                   "BEZPVNSUMMA = 20, PVNSUMMA = 2.6, PVN_REVERSS = 'T'");
        save.commit();
    }
    QuivoDarbs d = Tiras();
    d.veidi.dalSanem = d.veidi.dalParv = d.veidi.dalIzrakst = d.veidi.dalAtgr = true;
    const QuivoRezultats r = Eksportet(d);
    EXPECT_EQ(r.dokumenti, 5 + 1 + 2 + 2);
    EXPECT_TRUE(testlib::matchesGolden(Lapa(), QStringLiteral("tests/exchange/gramatvediba/golden/quivo_dalijums.csv")));
    // a rule or two read off the file
    // the first group takes the extra costs and the cents: 36.02 + R(20 + 6) - 30, 3.36 + R(1 + 0.84) - 3.94
    EXPECT_EQ(Rindas("D-1").mid(0, 2),
              (QStringList{"32.02 gSANEM_D/gSANEM_K 5 0", "1.26 gSANEM_PVN/gSANEM_K 5 0"}));
    // two groups of 10.01 on a total of 20: the first 0.02 lower
    EXPECT_EQ(Rindas("DA-2").first(), QStringLiteral("9.99 gATGR_IZR_D/gATGR_IZR_K 21 0"));
    const QuivoRezultats otrs = Eksportet(d);
    EXPECT_EQ(otrs.dokumenti, 0);
    EXPECT_EQ(otrs.rindas, 0);
}

// The split transfers follow the sending departments chosen; the receiving departments chosen on the
// tab do not narrow them (unlike the plain transfer step).
TEST_F(SorveltDalijumsTests, SplitTransfersFollowTheSendingDepartmentsOnly) {
    {
        db::SaveScope save(c());
        Parvietosana("DP-A", "11.03.2026", {{p21, 1, 10, 21}});
        const int b = Parvietosana("DP-B", "12.03.2026", {{p21, 1, 20, 21}});
        exec(QStringLiteral("UPDATE O_PARPAV SET ISNODALANO = %1, ISNODALAUZ = %2 WHERE ISN = %3")
                 .arg(veikals)
                 .arg(noliktava)
                 .arg(b));
        save.commit();
    }
    const auto numuri = [&] {
        QStringList out;
        for (const QString& r : Lapa().split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(1))
            for (const char* n : {"DP-A", "DP-B"})
                if (r.contains(QLatin1String(n)) && !out.contains(QLatin1String(n))) out << QLatin1String(n);
        return out;
    };
    QuivoDarbs d = Tiras();
    d.veidi.dalParv = true;
    struct Gadijums {
        const char* nosaukums;
        bool sutitajs; // the choice is of the sending departments, else of the receiving ones
        int nodala;
        QStringList gaidits;
    };
    for (const Gadijums& g : {Gadijums{"received in the shop", false, veikals, {"DP-A", "DP-B"}},
                              Gadijums{"received in the warehouse", false, noliktava, {"DP-A", "DP-B"}},
                              Gadijums{"sent from the warehouse", true, noliktava, {"DP-A"}},
                              Gadijums{"sent from the shop", true, veikals, {"DP-B"}}}) {
        SCOPED_TRACE(g.nosaukums);
        d.atlase = QuivoAtlase{};
        (g.sutitajs ? d.atlase.nodalasNo : d.atlase.nodalasUz)
            .add(g.sutitajs ? QStringLiteral("ISNODALANO") : QStringLiteral("ISNODALAUZ"), db::Op::Equal, {g.nodala});
        const QuivoRezultats r = Eksportet(d);
        EXPECT_EQ(r.dokumenti, g.gaidits.size());
        EXPECT_EQ(numuri(), g.gaidits);
        // every mark cleared for the next choice
        QuivoVeidi v;
        v.dalParv = true;
        DzestEksportaPazimes(c(), testlib::administrators(), d.no, d.lidz, QuivoAtlase(), v);
        c().shared().commitRetaining();
    }
}
