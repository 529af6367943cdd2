#include "tests/documents/izrakstisana/druka/IzrDrukasTesti.h"

#include "common/helpers/Kodesana.h"
#include "common/output/KlientaApmaina.h"
#include "common/output/Sumlat.h"
#include "documents/izrakstisana/druka/PrIzrPav2ArtSumForm.h"
#include "documents/izrakstisana/druka/PrIzrPavGrupSumForm.h"
#include "platform/report/Preview.h"

namespace {

QDateTime kopsPulkstenis() {
    return QDateTime(QDate(2024, 3, 5), QTime(14, 20, 11));
}

class KopsavilkumaTests : public IzrPavTests {
protected:
    void SetUp() override {
        IzrPavTests::SetUp();
        IestatitKlientaApmainu(&apmaina);
        otra = izrForma<TPrIzrPav2ArtSum>();
        grupas = izrForma<TPrIzrPavGrupSum>();
        for (TIzrPavKopsavilkums* f :
             {static_cast<TIzrPavKopsavilkums*>(otra), static_cast<TIzrPavKopsavilkums*>(grupas)}) {
            f->QuickRep1.clock = kopsPulkstenis;
            f->IzsniedzejaVards = QStringLiteral("Anna Ozola");
        }
    }
    void TearDown() override {
        rep::setPreviewRunner([](rep::PreviewDialog&) {});
        IestatitKlientaApmainu(nullptr);
    }
    rep::Document sagatavot(TIzrPavKopsavilkums* f, qint64 pz) {
        f->PavadzISN = int(pz);
        return f->QuickRep1.prepare();
    }
    qint64 grupa(const char* nos) {
        return ins(QStringLiteral("INSERT INTO N_PRGRUP (GNOS) VALUES ('%1') RETURNING ISN")
                       .arg(QString::fromUtf8(nos)));
    }
    void grupai(qint64 prece, qint64 g) {
        exec(QStringLiteral("UPDATE N_KLPREC SET ISPRGRUPA=%1 WHERE ISN=%2").arg(g).arg(prece));
    }
    void lietotajsIznemts(const char* iznemts) {
        db::SaveScope save(z.conn());
        db::Query q(z.conn(),
                    QStringLiteral("UPDATE OR INSERT INTO O_USERS (GNOS, NEBLOKPECIZDR) VALUES (:G, :N) "
                                   "MATCHING (GNOS)"));
        q.setParam(u"G", KodetTekstu(QStringLiteral("ADMIN")));
        q.setParam(u"N", QString::fromLatin1(iznemts));
        q.exec();
        save.commit();
    }
    QString bloks(qint64 pz) {
        return db::scalar<QString>(
            z.conn(), QStringLiteral("SELECT COALESCE(PZ_BLOK,'F') FROM O_PAVOUT WHERE ISN=%1").arg(pz));
    }

    IerakstitApmainu apmaina;
    TPrIzrPav2ArtSum* otra = nullptr;
    TPrIzrPavGrupSum* grupas = nullptr;
};

// The second-article waybill in euro: the whole page, then the texts that matter.
TEST_F(KopsavilkumaTests, SecondArticleWaybillInEuro) {
    exec("UPDATE N_ISI SET ISIBANKKODS='HABALV22'");
    const rep::Document d = sagatavot(otra, parasta());
    EXPECT_TRUE(
        testlib::matchesGolden(rep::dump(d), "tests/documents/izrakstisana/druka/izrpav2art_eur.dump"));
    const struct {
        const char* element;
        const char* text;
    } cases[] = {
        {"TitleTXT", "Pavadzīme "},
        {"TextNumurs", " AB-123"},
        {"TextDatums", "2024.gada 05.martā"},
        {"NosutGNOS1", "SIA Zovade"},
        {"NosutKods1", "HABALV22"},
        {"SanGNOS1", "SIA Piegādātājs"},
        {"SanTirdzAdrese1", "Jelgava, Noliktava 4"},
        {"SanBanka1", "Citadele"},
        {"SanKods1", "PARXLV22"},
        {"shSoferisNos", "Pārvadātājs :"},
        {"shSoferis", "SIA Vedējs Reģ.Nr.4000 Auto AB-123 Jānis Bērziņš"},
        {"QRLabel17", "Apraksts : Pasūtījums 7"},
        {"ARTIKULS2", "X-1||"},
        {"QRExpr2", "13.600"},
        {"shTxtAtlaide", "Atlaide"},
        {"shAtlaideSum", "1.000"},
        {"shBezPvn", "12.60"},
        {"QRLabel3", "PVN 21 %"},
        {"shKopsumma", "14.62"},
        {"QRLabel5", "Vārds, Uzvārds : Anna Ozola"},
        {"QRLabel10", "Vārds, Uzvārds : Pēteris Kalns"},
        {"Art2_SUM", "----------------------------------\n"
                     ":   Artikuls 2   :     Skaits    :\n"
                     ":                :      12.00    :\n"
                     ":           X-1  :      20.00    :\n"
                     "----------------------------------"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(teksts(d, c.element), QString::fromUtf8(c.text)) << c.element;
    EXPECT_EQ(teksts(d, "QRDBText5"), SumLat(14.62, QString(), QString()));
}

// The rate comes from the currency table only: the waybill's own rate is never used.
TEST_F(KopsavilkumaTests, SecondArticleWaybillTakesTheTableRate) {
    const qint64 pz =
        galva(10, 2.1, QStringLiteral(", PAVADZ_VAL, VAL_KURSS"), QStringLiteral(", 'USD', 0.5"));
    rinda(pz, udens, 20, 0.5, 21);
    rep::Document d = sagatavot(otra, pz);
    EXPECT_EQ(teksts(d, "CENA"), "0.500");
    EXPECT_EQ(teksts(d, "shKopsumma"), "12.10");
    EXPECT_EQ(teksts(d, "QRDBText5"), SumLat(12.10, QStringLiteral("USD"), QString()));

    exec("INSERT INTO N_VALUTA (INOS, DATUMS, KURSS) VALUES ('USD', '01.03.2024', 2)");
    d = sagatavot(otra, pz);
    EXPECT_TRUE(
        testlib::matchesGolden(rep::dump(d), "tests/documents/izrakstisana/druka/izrpav2art_valuta.dump"));
    EXPECT_EQ(teksts(d, "CENA"), "0.250");
    EXPECT_EQ(teksts(d, "SUMBEZPVNARATL"), "5.000");
    EXPECT_EQ(teksts(d, "shBezPvn"), "5.00");
    EXPECT_EQ(teksts(d, "shPvn"), "1.05");
    EXPECT_EQ(teksts(d, "shKopsumma"), "6.05");
    EXPECT_EQ(teksts(d, "QRDBText5"),
              QStringLiteral("Valūta=USD Kurss= 2.0000. ") + SumLat(6.05, QStringLiteral("USD"), QString()));
}

// The second-article memo: several articles, a first group summing to zero, no lines.
TEST_F(KopsavilkumaTests, SecondArticleMemo) {
    const qint64 sula = prece("Sula", "S-1", "X-1", "gab", 0, "F");
    const qint64 cepums = prece("Cepumi", "C-1", "Y-2", "gab", 0, "F");
    qint64 pz = galva(0, 0);
    rinda(pz, udens, 2, 1, 21);
    rinda(pz, sula, 3, 1, 21);
    rinda(pz, cepums, 1, 1, 21);
    EXPECT_EQ(OtroArtikuluKopsavilkums(z.conn(), int(pz)), "----------------------------------\n"
                                                           ":   Artikuls 2   :     Skaits    :\n"
                                                           ":           X-1  :       5.00    :\n"
                                                           ":           Y-2  :       1.00    :\n"
                                                           "----------------------------------");
    pz = galva(0, 0);
    rinda(pz, udens, 2, 1, 21);
    rinda(pz, udens, -2, 1, 21);
    rinda(pz, cepums, 4, 1, 21);
    EXPECT_EQ(OtroArtikuluKopsavilkums(z.conn(), int(pz)), "");
    pz = galva(0, 0);
    EXPECT_EQ(OtroArtikuluKopsavilkums(z.conn(), int(pz)), "");
    const rep::Document d = sagatavot(otra, pz);
    EXPECT_EQ(teksts(d, "NosutGNOS1"), "SIA Zovade");
    EXPECT_EQ(teksts(d, "Art2_SUM"), "");
}

// Sender: another client's requisites (also without a bank), the department's for bank choice 2,
// else the firm's; the carrier of each form.
TEST_F(KopsavilkumaTests, SenderAndCarrier) {
    const qint64 cits = ins("INSERT INTO N_KLIENT (GNOS, ADRESE) VALUES ('SIA Cits', 'Cēsis') RETURNING ISN");
    exec("UPDATE N_DEPART SET BANKKODS='DEPKODS'");
    const struct {
        const char* kas;
        const char* papildus;
        QString vertibas;
        const char* nosut;
    } cases[] = {
        {"another client", ", ISKLIENTREKVIZ", QStringLiteral(", %1").arg(cits), "SIA Cits"},
        {"department", ", ISKLIENTREKVIZ", QStringLiteral(", 0"), "Noliktava Rīga"},
        {"firm", "", QString(), "SIA Zovade"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kas);
        const qint64 pz = galva(0, 0, QString::fromLatin1(c.papildus), c.vertibas);
        if (*c.papildus) // bank choice 2: the department, unless another client's requisites
            exec(QStringLiteral("UPDATE O_PAVOUT SET BANK_NR=2 WHERE ISN=%1").arg(pz));
        for (TIzrPavKopsavilkums* f :
             {static_cast<TIzrPavKopsavilkums*>(otra), static_cast<TIzrPavKopsavilkums*>(grupas)})
            EXPECT_EQ(teksts(sagatavot(f, pz), "NosutGNOS1"), QString::fromUtf8(c.nosut));
    }
    const qint64 dep = galva(0, 0);
    exec(QStringLiteral("UPDATE O_PAVOUT SET BANK_NR=2 WHERE ISN=%1").arg(dep));
    EXPECT_EQ(teksts(sagatavot(otra, dep), "NosutKods1"), "DEPKODS");

    // the vehicle's name only, and only when the driver line is switched on
    const qint64 pz = galva(0, 0, QStringLiteral(", SOFERIS"), QStringLiteral(", 'Kārlis'"));
    EXPECT_EQ(teksts(sagatavot(grupas, pz), "shSoferis"), "<nav>");
    exec("UPDATE N_ISI SET ISIIZRSOFERIS='T'");
    rep::Document d = sagatavot(grupas, pz);
    EXPECT_EQ(teksts(d, "shSoferisNos"), "Šoferis :");
    EXPECT_EQ(teksts(d, "shSoferis"), "SIA Vedējs");
    exec(QStringLiteral("UPDATE O_PAVOUT SET ISMASINA=1 WHERE ISN=%1").arg(pz));
    EXPECT_EQ(teksts(sagatavot(grupas, pz), "shSoferis"), "Kārlis");
    EXPECT_EQ(teksts(sagatavot(otra, pz), "shSoferis"), "Kārlis");
    exec(QStringLiteral("UPDATE N_MASINA SET GNOS=NULL, VALSTS_NR=NULL WHERE ISN=%1").arg(masina));
    exec(QStringLiteral("UPDATE O_PAVOUT SET ISMASINA=%1 WHERE ISN=%2").arg(masina).arg(pz));
    EXPECT_EQ(teksts(sagatavot(otra, pz), "shSoferis"), "Kārlis");
}

// Group rows merge on group, price, VAT rate, line discount and unit, and split on any of them;
// goods without a group print as a row without a name; the totals come from the waybill.
TEST_F(KopsavilkumaTests, GroupRowsMergeAndSplit) {
    const qint64 dzerieni = grupa("Dzērieni"), maizes = grupa("Maizes");
    const qint64 sula = prece("Sula", "S-1", "", "l", 0, "F");
    const qint64 limonade = prece("Limonāde", "L-1", "", "gab", 0, "F");
    for (qint64 p : {udens, sula, limonade})
        grupai(p, dzerieni);
    grupai(maize, maizes);
    const qint64 pz = galva(0, 0); // the lines set the stored totals
    rinda(pz, udens, 2, 0.5, 21);
    rinda(pz, limonade, 3, 0.5, 21);   // same five keys as the water: merged
    rinda(pz, sula, 1, 0.5, 21);       // another unit
    rinda(pz, udens, 1, 0.6, 21);      // another price
    rinda(pz, udens, 1, 0.5, 5);       // another rate
    rinda(pz, udens, 4, 0.5, 21, -10); // another line discount
    rinda(pz, maize, 2, 1.3, 5);
    rinda(pz, koks, 1, 2, 21); // no group
    const rep::Document d = sagatavot(grupas, pz);
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/documents/izrakstisana/druka/izrpavgrup.dump"));
    EXPECT_EQ(teksts(d, "PreceunSertif"), "|Dzērieni|Dzērieni|Dzērieni|Dzērieni|Dzērieni|Maizes");
    EXPECT_EQ(teksts(d, "DAUDZUMS"), "1.000|1.000|4.000|5.000|1.000|1.000|2.000");
    EXPECT_EQ(teksts(d, "MERVIENIBA"), "m3|gab|gab|gab|l|gab|kg");
    EXPECT_EQ(teksts(d, "SUMBEZPVN"), "2.000|0.500|2.000|2.500|0.500|0.600|2.600");
    EXPECT_EQ(teksts(d, "SUMSumBezPvn"), "10.700");
    EXPECT_EQ(teksts(d, "TitleTXT"), " 123-05.03.2024");
    EXPECT_EQ(teksts(d, "TextDatums"), "2024.gada 05.martā");
    EXPECT_EQ(teksts(d, "shPVN5Value"), "      0.16");
    EXPECT_EQ(teksts(d, "QRLabel3"), "PVN 21 %1.55 Kopā PVN");
    // the line discount shows as the discount, not in the rows
    EXPECT_EQ(teksts(d, "shAtlaideSum"), "0.200");
    EXPECT_EQ(teksts(d, "lbPiegDatums"), "Piegādes datums :20__\"___\"______________________________");
}

// The group form's VAT caption by the reduced-rate share.
TEST_F(KopsavilkumaTests, GroupVatCaption) {
    const struct {
        const char* kas;
        double pvn;
        std::vector<std::pair<qint64*, double>> rindas;
        const char* paraksts;
    } cases[] = {
        {"none", 0, {{&udens, 0}}, "PVN 0%"},
        {"only 21 %", 2.1, {{&udens, 21}}, "PVN 21 %"},
        {"only 5 % and 10 %", 1.5, {{&udens, 5}, {&maize, 10}}, "PVN 10% Kopā"},
        {"mixed", 2.6, {{&udens, 21}, {&maize, 5}}, "PVN 21 %2.10 Kopā PVN"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kas);
        const qint64 pz = galva(10, c.pvn);
        for (const auto& [prece, likme] : c.rindas)
            rinda(pz, *prece, 10, 1, likme);
        EXPECT_EQ(teksts(sagatavot(grupas, pz), "QRLabel3"), QString::fromUtf8(c.paraksts));
    }
}

// Lock after a print to a printer for every user; the second-article form hands over at each close
// of its preview for kinds 1 and 3, the group form never.
TEST_F(KopsavilkumaTests, LockAndHandOver) {
    enum Veids { Skatit, SkatitDrukat, SkatitPdf, Drukat, Eksports };
    const struct {
        const char* kas;
        bool otra;
        Veids veids;
        int apmaina;
        const char* iznemts;
        const char* bloks;
        int nodots;
    } cases[] = {
        {"2art preview, kind 1", true, Skatit, 1, "F", "F", 1},
        {"2art preview, kind 3", true, Skatit, 3, "F", "F", 1},
        {"2art preview, kind 2", true, Skatit, 2, "F", "F", 0},
        {"2art print from preview, exempt", true, SkatitDrukat, 1, "T", "T", 1},
        {"2art PDF from preview", true, SkatitPdf, 3, "F", "F", 1},
        {"2art direct print", true, Drukat, 1, "T", "T", 0},
        {"2art export", true, Eksports, 1, "F", "F", 0},
        {"group preview", false, Skatit, 1, "F", "F", 0},
        {"group print from preview, exempt", false, SkatitDrukat, 1, "T", "T", 0},
        {"group PDF from preview", false, SkatitPdf, 1, "F", "F", 0},
        {"group direct print", false, Drukat, 3, "F", "T", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kas);
        apmaina.nodosanas.clear();
        lietotajsIznemts(c.iznemts);
        exec(QStringLiteral("UPDATE N_KLIENT SET FTP_TIPS=%1, FTP_TODIR='C:\\edi' WHERE ISN=%2")
                 .arg(c.apmaina)
                 .arg(klients));
        const qint64 pz = parasta();
        saglabat();
        TIzrPavKopsavilkums* f = c.otra ? static_cast<TIzrPavKopsavilkums*>(otra) : grupas;
        f->PavadzISN = int(pz);
        f->QuickRep1.printer.outputFile = dir.file(QStringLiteral("druka.pdf"));
        rep::setPreviewRunner([&](rep::PreviewDialog& dlg) {
            if (c.veids == SkatitDrukat) {
                EXPECT_TRUE(dlg.printReport());
            } else if (c.veids == SkatitPdf) {
                EXPECT_TRUE(dlg.saveTo(dir.file(QStringLiteral("saglabats.pdf"))));
            }
        });
        if (c.veids == Drukat)
            f->QuickRep1.print();
        else if (c.veids == Eksports)
            f->QuickRep1.exportFile(dir.file(QStringLiteral("izvade.pdf")));
        else
            f->QuickRep1.preview();
        EXPECT_EQ(bloks(pz), QLatin1String(c.bloks));
        ASSERT_EQ(apmaina.nodosanas.size(), c.nodots);
        if (c.nodots) {
            EXPECT_EQ(apmaina.nodosanas[0].veids, c.apmaina);
            EXPECT_EQ(apmaina.nodosanas[0].mape, "C:\\edi");
        }
    }
    // every close of the preview hands over again
    rep::setPreviewRunner([](rep::PreviewDialog&) {});
    apmaina.nodosanas.clear();
    exec(QStringLiteral("UPDATE N_KLIENT SET FTP_TIPS=1 WHERE ISN=%1").arg(klients));
    otra->QuickRep1.preview();
    otra->QuickRep1.preview();
    EXPECT_EQ(apmaina.nodosanas.size(), 2);
}

// A refused or failing line order gives entry order; grouping by goods group orders by it.
TEST_F(KopsavilkumaTests, SecondArticleLineOrder) {
    const qint64 pz = parasta();
    otra->RindasKartiba = QStringLiteral("PRECE; DROP TABLE O_PAVOUT");
    EXPECT_EQ(teksts(sagatavot(otra, pz), "PreceunSertif"), "Ūdens 0,5 l|Maize|Depozīta pudele");
    otra->RindasKartiba = QStringLiteral("PRECE ASCENDING");
    EXPECT_EQ(teksts(sagatavot(otra, pz), "PreceunSertif"), "Depozīta pudele|Maize|Ūdens 0,5 l");
    otra->RindasKartiba.clear();
    exec(QStringLiteral("UPDATE O_PRCOUT SET ISSERTIF=%1 WHERE ISPRECE=%2").arg(sertifikats).arg(maize));
    exec("UPDATE N_ISI SET ISIIZRSERTIF='T'");
    EXPECT_EQ(teksts(sagatavot(otra, pz), "PreceunSertif"), "Ūdens 0,5 l|Maize \\ Sert-5|Depozīta pudele");
}

// Price decimals by the setting; outside 0 to 7 they count as 0 (three decimals).
TEST_F(KopsavilkumaTests, PriceDecimals) {
    const qint64 pz = galva(0, 0);
    rinda(pz, udens, 2, 0.5, 21);
    const struct {
        const char* zimes;
        const char* cena;
    } cases[] = {{"0", "0.500"}, {"2", "0.50"}, {"7", "0.5000000"}, {"9", "0.500"}, {"-1", "0.500"}};
    for (const auto& c : cases) {
        exec(QStringLiteral("UPDATE N_ISI SET ISIIZRBEZPVNZIMES=%1").arg(QLatin1String(c.zimes)));
        for (TIzrPavKopsavilkums* f :
             {static_cast<TIzrPavKopsavilkums*>(otra), static_cast<TIzrPavKopsavilkums*>(grupas)})
            EXPECT_EQ(teksts(sagatavot(f, pz), "CENA"), QLatin1String(c.cena)) << c.zimes;
    }
}

} // namespace
