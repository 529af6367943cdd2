#include "common/output/EquinoxElementi.h"
#include "platform/core/NumberFormat.h"
#include "tests/testlib/BibliotekasVide.h"
#include "tests/testlib/Golden.h"

namespace {

class EquinoxElementi : public BibliotekasVide {
protected:
    void TearDown() override {
        core::setDecimalSeparator(u'.');
        BibliotekasVide::TearDown();
    }
};

} // namespace

// Departments and clients: the base department with both licences split at the comma and its shop code,
// a store whose name needs escaping, a department marked away (read as missing), a buyer without
// registration, VAT, city and post code (country LVA), a supplier with every line and a tobacco
// licence only, and a key of no row.
TEST_F(EquinoxElementi, Partners) {
    izpildit("INSERT INTO N_LICENC (ISN, GNOS) VALUES (7, 'Tabakas lic. T-77 ')");
    izpildit("INSERT INTO N_DEPART (ISN, GNOS, TIRDZNADR, BAZE_FLAG, LICENCE, E_SHOP_KODS) VALUES "
             "(51, ' Noliktava ', 'Rīga, Ostas 1', 'T', 'Alkohola lic. A-1, Tabakas lic. T-2', 'SH1')");
    izpildit("INSERT INTO N_DEPART (ISN, GNOS, FLAG_3D) VALUES (52, 'Veikals A & B <1>', 'F')");
    izpildit("INSERT INTO N_DEPART (ISN, GNOS, FLAG_3D) VALUES (53, 'Slēgtais', 'T')");
    izpildit("INSERT INTO N_KLIENT (ISN, GNOS, PIRCEJS, ADRESE) VALUES (61, 'Pircējs \"X\"', 'T', 'Iela 2')");
    izpildit("INSERT INTO N_KLIENT (ISN, GNOS, PIRCEJS, REGNR, PVNKODS, VALSTS_KODS, PILSETA, PASTINDEKS, "
             "ISLICENC) VALUES (62, 'Piegādātājs', 'F', '400', 'LV400', 'EST', 'Tallina', '10111', 7)");
    QStringList r;
    for (const auto& [veids, atslega] :
         {std::pair{1, 51}, std::pair{1, 52}, std::pair{1, 53}, std::pair{2, 61}, std::pair{0, 62}, std::pair{2, 999}})
        PartneriXML(c(), r, veids, atslega);
    EXPECT_TRUE(testlib::matchesGolden(r.join(u'\n') + u'\n', "tests/common/output/golden/equinox_partners.xml"));
}

// Goods: a piece item of fixed weight whose second code is its main code, one by scan pack with pallet
// sizes written under a comma separator, a tare item (no box lines) with a code holding "&", a weighed
// item without unit and codes, and one whose group is missing.
TEST_F(EquinoxElementi, Articles) {
    core::setDecimalSeparator(u',');
    izpildit("INSERT INTO N_PRGRUP (ISN, GNOS, EQUINOXPROCESSINGTYPE) VALUES (40, 'Grupa', 1)");
    izpildit("INSERT INTO N_KLPREC (ISN, ISPRGRUPA, GNOS, MERVIENIBA, GABALPRECE, ZOVADE_TIPS, ARTIKULS, ARTIKULS2, "
             "ARTIKULS3, NETTO, BRUTOSVARS, SKKASTE, SKPALETE, DERDIENAS_MAX, IR_DALAMA) VALUES (71, 40, 'Sula 1l', "
             "'kg', 'T', 'FIXED', '4750001', '4750001', '4750009', 1.05, 1.1, 12, 0, 30, 'T')");
    izpildit("INSERT INTO N_KLPREC (ISN, ISPRGRUPA, GNOS, MERVIENIBA, GABALPRECE, ZOVADE_TIPS, ARTIKULS4, PALETE_H, "
             "KOP_TILPUMS, PALETE_KARTAS, MIN_PASUT, MUITASKODS_RUS, GARUMS, PLATUMS, AUGSTUMS, SKKASTELIELA) VALUES "
             "(72, 1, 'Kaste', 'iep', 'T', 'SCAN_PACK', 'X-4', 1.2, 0.0625, 5, 2.5, '2202 <10>', 0.3, 0.2, 0.1, 4)");
    izpildit("INSERT INTO N_KLPREC (ISN, ISPRGRUPA, GNOS, TARA, ARTIKULS, SKKASTE, GABALPRECE) VALUES "
             "(73, 1, 'Palete', 'T', 'EUR&1', 10, 'T')");
    izpildit("INSERT INTO N_KLPREC (ISN, ISPRGRUPA, GNOS) VALUES (74, 1, 'Sīpoli')");
    izpildit("INSERT INTO N_KLPREC (ISN, ISPRGRUPA, GNOS) VALUES (75, 999, 'Bez grupas')");
    QStringList r;
    for (int p : {71, 72, 73, 74, 75})
        ArtikuliXML(c(), r, p);
    EXPECT_TRUE(testlib::matchesGolden(r.join(u'\n') + u'\n', "tests/common/output/golden/equinox_articles.xml"));

    // The export's one statement gives every item with an article code the same record, the item
    // without a group too, packaging apart, and the changed-since filter by whole days.
    izpildit("UPDATE N_KLPREC SET ARTIKULS = 'B-' || ISN WHERE ISN IN (72, 74, 75)");
    izpildit("UPDATE N_KLPREC SET EDITDAT = '01.01.2020' WHERE ISN >= 71 AND ISN <= 75");
    izpildit("UPDATE N_KLPREC SET EDITDAT = '05.03.2024 17:00' WHERE ISN = 74");
    const auto visi = [&](bool tara, std::optional<QDate> no) {
        QList<int> atslegas;
        QStringList rindas;
        ArtikuliXMLVisi(c(), tara, no, [&](int p, const QStringList& ieraksts) {
            if (p < 71 || p > 75) return;
            atslegas << p;
            rindas << ieraksts;
        });
        return std::pair{atslegas, rindas};
    };
    const auto atseviski = [&](const QList<int>& atslegas) {
        QStringList rindas;
        for (int p : atslegas)
            ArtikuliXML(c(), rindas, p);
        return rindas;
    };
    const auto [citas, citasRindas] = visi(false, std::nullopt);
    EXPECT_EQ(citas, (QList<int>{71, 72, 74, 75}));
    EXPECT_EQ(citasRindas, atseviski(citas));
    const auto [tara, taraRindas] = visi(true, std::nullopt);
    EXPECT_EQ(tara, QList<int>{73});
    EXPECT_EQ(taraRindas, atseviski(tara));
    EXPECT_EQ(visi(false, QDate(2024, 3, 5)).first, QList<int>{74});
}
