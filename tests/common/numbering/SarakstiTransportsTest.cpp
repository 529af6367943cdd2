/*
 * Checks the lists and texts that the numbering code reads from the database: payment kinds, price
 * names, attribute options, units, vehicle texts, certificates and package codes. Each test writes
 * settings or rows first, calls the helper, and then often changes the data and calls again, so
 * the order of the steps within a test matters. Many cases sit at the edges: an unknown key, an
 * empty setting, another letter case, a zero package size.
 */
#include "common/numbering/Saraksti.h"
#include "common/numbering/Transports.h"
#include "tests/testlib/BibliotekasVide.h"
#include <QComboBox>

class SarakstiTest : public BibliotekasVide {
protected:
    // The column name is put into the SQL text because a parameter can stand for a value only.
    // There is no WHERE, so the value goes into every row of the settings table.
    void n_isi2(const char* kol, const QString& v) {
        izpildit(QStringLiteral("UPDATE N_ISI2 SET %1 = :V").arg(QLatin1String(kol)), {{"V", v}});
    }
};

TEST_F(SarakstiTest, FixedPaymentKinds) {
    izpildit(QStringLiteral("DELETE FROM O_APMKONTI"));
    IzveidotApmaksasKontus(c());
    db::Query q(c(), QStringLiteral("SELECT ISN, NOSAUKUMS FROM O_APMKONTI ORDER BY ISN"));
    QStringList r;
    for (q.open(); !q.eof(); q.next())
        r << QStringLiteral("%1 %2").arg(q.field(0).asInt()).arg(q.field(1).asString());
    EXPECT_EQ(r, QStringList({"-1 Nav", "1 Banka", "2 Kase", "3 Ar Taru", "4 Barters", "5 Avanss Banka",
                              "6 Konsignācija", "7 Realizācija", "8 Zaudējumi"}));
    // found by name keeps its key; found by key keeps its name
    izpildit(QStringLiteral("DELETE FROM O_APMKONTI"));
    // Kase stands under 12 instead of its fixed key 2, and key 3 carries another name than Ar
    // Taru. Neither may be doubled or overwritten: the two rows stay and the seven other kinds are
    // added, which gives the nine counted at the end.
    izpildit(QStringLiteral("INSERT INTO O_APMKONTI (ISN, NOSAUKUMS) VALUES (12, 'Kase')"));
    izpildit(QStringLiteral("INSERT INTO O_APMKONTI (ISN, NOSAUKUMS, BANKAKASECITS) VALUES (3, 'Tara', 1)"));
    IzveidotApmaksasKontus(c());
    EXPECT_EQ(
        db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM O_APMKONTI WHERE NOSAUKUMS = 'Kase'")), 1);
    EXPECT_EQ(db::scalar<int>(c(), QStringLiteral("SELECT ISN FROM O_APMKONTI WHERE NOSAUKUMS = 'Kase'")),
              12);
    // The last argument picks what is returned: 1 the name, 2 the BANKAKASECITS value, while 3
    // gives an empty text. A key without a row gives an empty text or 0 and no error.
    EXPECT_EQ(ApmKontaDati(c(), 3, 1).toString(), QStringLiteral("Tara"));
    EXPECT_EQ(ApmKontaDati(c(), 3, 2).toInt(), 1);
    EXPECT_EQ(ApmKontaDati(c(), 3, 3).toString(), QString());
    EXPECT_EQ(ApmKontaDati(c(), 777, 1).toString(), QString());
    EXPECT_EQ(ApmKontaDati(c(), 777, 2).toInt(), 0);
    EXPECT_EQ(db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM O_APMKONTI")), 9);
}

TEST_F(SarakstiTest, PaymentKindsOfADepartment) {
    IzveidotApmaksasKontus(c());
    // Two of the nine kinds belong to department 5. They are the whole list only when
    // APMSHOWNODALA is T and a department is given; with the setting off, or with department 0,
    // all nine come back.
    izpildit(QStringLiteral("UPDATE O_APMKONTI SET ISNODALA = 5 WHERE ISN IN (2, 3)"));
    db::Query q(c());
    const auto skaits = [&] { return q.fetchAll(); };
    ApmKontiKombo(c(), 5, q);
    EXPECT_EQ(skaits(), 9);
    n_isi2("APMSHOWNODALA", QStringLiteral("T"));
    ApmKontiKombo(c(), 5, q);
    EXPECT_EQ(skaits(), 2);
    ApmKontiKombo(c(), 0, q);
    EXPECT_EQ(skaits(), 9);
}

TEST_F(SarakstiTest, FixedAndSettingLists) {
    const QStringList& k = KasesAparatuSaraksts();
    ASSERT_EQ(k.size(), 29);
    EXPECT_EQ(k[0], QStringLiteral("OPTIMA ar iekš.kodu"));
    EXPECT_EQ(k[13], QStringLiteral("2010F/3010F 'Pašražotā'"));
    EXPECT_EQ(k[28], QStringLiteral("TIKI-TAKA PAY"));

    QStringList cenas;
    izpildit(QStringLiteral("UPDATE N_ISI SET ISICENA2NOS = 'Vairum'"));
    VisiCenuNosVeidi(c(), cenas);
    ASSERT_EQ(cenas.size(), 16);
    EXPECT_EQ(cenas[0], QStringLiteral("1. cena"));
    EXPECT_EQ(cenas[1], QStringLiteral("Vairum"));

    // An option's value runs from the colon after its name to the next bar, so Krāsa gives
    // "sarkana,zila". The name has to match in full: Krā finds nothing.
    n_isi2("WWW_ATRIBOPCIJAS_LIST", QStringLiteral("|Krāsa:sarkana,zila|Izmērs:S,M|Svars:1kg"));
    EXPECT_EQ(AtributaOpcijas(c(), QStringLiteral("Krāsa")), QStringLiteral("sarkana,zila"));
    EXPECT_EQ(AtributaOpcijas(c(), QStringLiteral("Izmērs")), QStringLiteral("S,M"));
    EXPECT_EQ(AtributaOpcijas(c(), QStringLiteral("Svars")), QString()); // last, no closing bar
    EXPECT_EQ(AtributaOpcijas(c(), QStringLiteral("Krā")), QString());

    // A line break at the very end adds no empty row, but an empty line in the middle is kept, and
    // a lone carriage return also splits.
    EXPECT_EQ(SadalitRindas(QStringLiteral("a\r\nb\r\n")), QStringList({"a", "b"}));
    EXPECT_EQ(SadalitRindas(QStringLiteral("a\r\n\r\nc")), QStringList({"a", "", "c"}));
    EXPECT_EQ(SadalitRindas(QStringLiteral("a\rb")), QStringList({"a", "b"}));
    EXPECT_TRUE(SadalitRindas(QString()).isEmpty());
    n_isi2("PASPRCSTATUS", QStringLiteral("Jauns\r\nApstiprināts\r\n"));
    QStringList st;
    EXPECT_EQ(PasutijumuRinduStatusi(c(), &st), QStringLiteral("Jauns\r\nApstiprināts\r\n"));
    EXPECT_EQ(st, QStringList({"Jauns", "Apstiprināts"}));
}

TEST_F(SarakstiTest, UnitsTakenFromGoodsWhenEmpty) {
    QStringList v;
    EXPECT_EQ(MervienibuSaraksts(c(), &v), QString()); // no goods units: empty
    EXPECT_TRUE(v.isEmpty());
    // Four goods give two units: the second kg is a duplicate and the empty one is skipped. The
    // expectations below leave the order of the units open.
    for (const char* m : {"kg", "gab", "kg", ""})
        izpildit(QStringLiteral("INSERT INTO N_KLPREC (GNOS, MERVIENIBA) VALUES ('P', :M)"), {{"M", m}});
    const QString s = MervienibuSaraksts(c(), &v);
    EXPECT_EQ(v.size(), 2);
    EXPECT_TRUE(v.contains(QStringLiteral("kg")) && v.contains(QStringLiteral("gab")));
    EXPECT_EQ(s, v.join(QStringLiteral("\r\n")));
    // reading it stores nothing: the setting stays empty until the settings are saved
    EXPECT_EQ(db::scalar<QString>(c(), QStringLiteral("SELECT COALESCE(MERVIENIBAS, '') FROM N_ISI2")),
              QString());
    // Once the setting is filled it wins, and the units of the goods no longer appear.
    n_isi2("MERVIENIBAS", QStringLiteral("m\r\nl"));
    EXPECT_EQ(MervienibuSaraksts(c(), &v), QStringLiteral("m\r\nl"));
    EXPECT_EQ(v, QStringList({"m", "l"}));
}

TEST_F(SarakstiTest, VehicleCertificateAndPackages) {
    const int m =
        ievietot(QStringLiteral("INSERT INTO N_MASINA (GNOS, VALSTS_NR) VALUES ('Volvo', 'AB-123')"));
    // Only the filled fields appear, each with its label, so a vehicle with just a name and a
    // plate gets no empty labels.
    EXPECT_EQ(AutoTeksts(c(), m), QStringLiteral("Volvo Valsts Nr.:AB-123"));
    izpildit(QStringLiteral(
                 "UPDATE N_MASINA SET VADITAJS = 'Jānis', PIEKEBES_NR = 'P-1', UZNEMUMA_GNOS = 'Trans', "
                 "REGNR = '4000' WHERE ISN = :M"),
             {{"M", m}});
    EXPECT_EQ(AutoTeksts(c(), m),
              QStringLiteral("Volvo Aut.vad.:Jānis Valsts Nr.:AB-123 Piekabe:P-1 Pārvad.nos.:Trans "
                             "Pārvad.Reg.Nr:4000"));
    EXPECT_EQ(AutoTeksts(c(), 999999), QString());

    const int p = prece(), p2 = prece(), n = nodala();
    izpildit(QStringLiteral("INSERT INTO N_SERTIF (ISN, GNOS) VALUES (7, 'S7')"));
    const int s = ievietot(QStringLiteral("INSERT INTO N_SERTIF (ISN, GNOS) VALUES (40, 'SERT-40')"));
    const int s2 = ievietot(QStringLiteral("INSERT INTO N_SERTIF (ISN, GNOS) VALUES (41, 'SERT-41')"));
    // Goods are received under key 7 too, yet the lookup of S7 below must give 0 for both the
    // goods and the certificate, unlike keys 40 and 41.
    sanemt(p, n, 1, QDate(2024, 1, 1), "F", 1, 0, 7);
    sanemt(p, n, 1, QDate(2024, 1, 1), "F", 1, 0, s);
    // This certificate is tied to its goods by an act's line alone, with no receipt, so the lookup
    // has to search the acts as well.
    const int a = akts(p2, n, 1, QDate(2024, 1, 1));
    izpildit(QStringLiteral("UPDATE O_PRATL_PRC SET ISSERTIF = :S WHERE ISPRATLPAV = :A"),
             {{"S", s2}, {"A", a}});
    // Starts at -1 so that the 0 expected after the first call proves the helper set it.
    int sk = -1;
    EXPECT_EQ(SertifikatiPrecei(c(), QStringLiteral("S7"), sk), 0);
    EXPECT_EQ(sk, 0);
    EXPECT_EQ(SertifikatiPrecei(c(), QStringLiteral("SERT-40"), sk), p);
    EXPECT_EQ(sk, s);
    EXPECT_EQ(SertifikatiPrecei(c(), QStringLiteral("SERT-41"), sk), p2);
    EXPECT_EQ(sk, s2);
    EXPECT_EQ(SertifikatiPrecei(c(), QStringLiteral("sert-40"), sk), 0);

    izpildit(QStringLiteral(
                 "UPDATE N_KLPREC SET SKKASTE = 12, EAN_KASTE = 'K12', SKPALETE = 480, EAN_PALETE = 'PAL' "
                 "WHERE ISN = :P"),
             {{"P", p}});
    izpildit(
        QStringLiteral("UPDATE N_KLPREC SET SKKASTE = 0, SKPALETE = 480, EAN_PALETE = 'PAL' WHERE ISN = :P"),
        {{"P", p2}});
    // A matching box code multiplies by the box size: 2 of K12 give 2 * 12 = 24. With visas true
    // an unmatched code counts as boxes too, but a box size of 0 leaves the quantity at 3. The
    // pallet code gives 480 either way, k12 in small letters does not match, and unknown goods
    // keep their 5.
    struct {
        int prece;
        const char* kods;
        bool visas;
        double q, rez;
    } gadijumi[] = {{p, "K12", false, 2, 24},   {p, "x", true, 2, 24},     {p, "k12", false, 2, 2},
                    {p, "PAL", false, 1, 480},  {p2, "PAL", true, 1, 480}, {p2, "x", true, 3, 3},
                    {999999, "K12", true, 5, 5}};
    for (const auto& g : gadijumi)
        EXPECT_DOUBLE_EQ(KastesPaletesEAN(c(), g.prece, QString::fromLatin1(g.kods), g.visas, g.q), g.rez)
            << g.kods;
}
