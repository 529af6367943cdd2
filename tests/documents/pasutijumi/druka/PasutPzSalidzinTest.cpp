#include "tests/documents/pasutijumi/druka/PasutDrukasTesti.h"

#include "documents/pasutijumi/druka/PrPasutPzSalidzinForm.h"

namespace {

class PzSalidzinTests : public PasutDrukasTests {
protected:
    // A waybill of the kind (sales or receiving) with the goods and quantities.
    qint64 pavadzime(bool pardosana, const std::vector<std::pair<qint64, double>>& rindas) {
        // the receiving register dates its waybills by their receipt
        const qint64 h =
            ins(QStringLiteral("INSERT INTO %1 (NR_PAVADZ, %2, ISKLIENT, ISNODALA) VALUES ('W-1', "
                               "'06.03.2024', %3, %4) RETURNING ISN")
                    .arg(pardosana ? QStringLiteral("O_PAVOUT") : QStringLiteral("O_PAVADZ"),
                         pardosana ? QStringLiteral("DATUMS") : QStringLiteral("DAT_SANEM"))
                    .arg(klients)
                    .arg(nodala));
        for (const auto& [g, d] : rindas)
            exec(QStringLiteral("INSERT INTO %1 (%2, ISPRECE, DAUDZUMS, CENA) VALUES (%3, %4, %5, 1)")
                     .arg(pardosana ? QStringLiteral("O_PRCOUT") : QStringLiteral("O_PRECE"),
                          pardosana ? QStringLiteral("ISPAVOUT") : QStringLiteral("ISPAVADZ"))
                     .arg(h)
                     .arg(g)
                     .arg(d));
        return h;
    }
};

// Ordered 10 and delivered 8 differs by 2; delivered 3 without an order by -3; ordered and not
// delivered by the whole quantity; sales waybills for a buyer, receiving waybills otherwise.
TEST_F(PzSalidzinTests, OrderedAgainstDelivered) {
    const qint64 p1 = pasutijums(2), p2 = pasutijums(2);
    rinda(p1, maize, 6, 1, 21);
    rinda(p2, maize, 4, 1, 21);
    rinda(p2, koks, 2, 1, 21);
    const qint64 pz = pavadzime(true, {{maize, 8}, {udens, 3}});
    const qint64 sanemta = pavadzime(false, {{maize, 10}});
    saglabat();
    const QString pas = QStringLiteral("%1,%2").arg(p1).arg(p2);
    TPrPasutPzSalidzin* f = pasutForma<TPrPasutPzSalidzin>();
    f->PasutijumuSaraksts = pas;
    f->PavadzimjuSaraksts = QString::number(pz);
    f->NodalaIsn = int(nodala);
    f->IrPircejs = QStringLiteral("T");
    f->QuickRep1.clock = drukasPulkstenis;
    rep::Document d = f->QuickRep1.prepare();
    EXPECT_EQ(teksts(d, "ARTIKULS"), "A-1|K-1|M-1");
    EXPECT_EQ(teksts(d, "ShPasutits"), "0.000|2.000|10.000");
    EXPECT_EQ(teksts(d, "ShPzDaudzums"), "3.000|0.000|8.000");
    EXPECT_EQ(teksts(d, "Starpiba"), "-3.000|2.000|2.000");
    EXPECT_EQ(teksts(d, "NrPK"), "1|2|3");
    EXPECT_EQ(teksts(d, "lbNodala"), "Noliktava Rīga");
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/documents/pasutijumi/druka/pz_salidzin.dump"));

    f->PavadzimjuSaraksts = QString::number(sanemta);
    f->IrPircejs = QStringLiteral("F");
    d = f->QuickRep1.prepare();
    EXPECT_EQ(teksts(d, "Starpiba"), "2.000|0.000");
    // a key list with anything but keys is refused, never pasted
    f->PavadzimjuSaraksts = QStringLiteral("1) OR (1=1");
    EXPECT_THROW(f->QuickRep1.prepare(), core::Error);
}

} // namespace
