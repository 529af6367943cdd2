#include "GalvenaisFixture.h"
#include "common/output/DrukasSesija.h"
#include "documents/izrakstisana/druka/PrIzrPavForm.h"
#include "documents/parvietosana/druka/PrParvietPZForm.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Sql.h"
#include "schema/tool/Schema.h"
#include "tests/testlib/ReportTexts.h"

namespace {

QString viens(const rep::Document& d, const char* elements) {
    return textsOf(d, QString::fromLatin1(elements)).join(QLatin1Char('|'));
}

} // namespace

// The demo firm's sales waybill ZV-1 printed as a firm starts: the firm's own details as sender,
// prices and sums in the lines, and totals that read as money.
TEST_F(GalvenaisLogsTest, DemoSalesWaybillPrintsAsARealFirm) {
    core::setDecimalSeparator(QLatin1Char('.'));
    schema::fillDemo(c());
    c().shared().commitRetaining();
    z->dati.IeladetIestatijumus();
    const int zv1 =
        db::scalar<int>(c(), "SELECT ISN FROM O_PAVOUT WHERE PZ_SERIJA = 'ZV' AND NR_PAVADZ = '1'");
    ASSERT_GT(zv1, 0);
    const auto forma = std::make_unique<TPrIzrPav>(c());
    forma->PavadzISN = zv1;
    const rep::Document d = forma->QuickRep1.prepare();

    EXPECT_EQ(viens(d, "NosutGNOS"), QString::fromUtf8("SIA Ziemeļu Tirdzniecība"));
    EXPECT_TRUE(viens(d, "NosutRegNr").contains(QStringLiteral("40003999990")))
        << viens(d, "NosutRegNr").toStdString();
    EXPECT_TRUE(viens(d, "NosutKonts").contains(QStringLiteral("LV12BALT0000000000100")));
    // prices and sums are printed in the lines
    EXPECT_EQ(textsOf(d, QStringLiteral("DTCena")).size(), 3);
    EXPECT_EQ(textsOf(d, QStringLiteral("DTSumBezPvn")).size(), 3);
    // totals: the goods sum as money, the VAT caption names a rate, the payment terms read as words
    EXPECT_EQ(viens(d, "lbPrecuSumma"), QStringLiteral("63.80"));
    EXPECT_EQ(viens(d, "lbPvn"), QStringLiteral("9.22"));
    EXPECT_FALSE(viens(d, "lbPvnCap").startsWith(QStringLiteral("PVN 0")))
        << viens(d, "lbPvnCap").toStdString();
    EXPECT_EQ(viens(d, "lbApmNoteik"), QString::fromUtf8("Apm.noteik. Pārskaitījums"));
    EXPECT_EQ(viens(d, "lbPvn12"), QStringLiteral("5.58"));

    // ZV-2 has only 12 % lines: its VAT caption names that rate
    forma->PavadzISN =
        db::scalar<int>(c(), "SELECT ISN FROM O_PAVOUT WHERE PZ_SERIJA = 'ZV' AND NR_PAVADZ = '2'");
    const rep::Document d2 = forma->QuickRep1.prepare();
    EXPECT_EQ(viens(d2, "lbPvnCap"), QStringLiteral("PVN 12 % Kopā"));
    EXPECT_EQ(viens(d2, "lbPvn"), QStringLiteral("5.87"));
}

// The demo firm's first transfer printed with the settings a firm starts with: article, name, unit,
// quantity, VAT rate, purchase price and sum and the shop's sale price and sum, not the quantity alone.
TEST_F(GalvenaisLogsTest, DemoTransferWaybillPrintsItsPricedColumns) {
    core::setDecimalSeparator(QLatin1Char('.'));
    schema::fillDemo(c());
    c().shared().commitRetaining();
    z->dati.IeladetIestatijumus();
    const auto forma = std::make_unique<TPrParvietPZ>(c());
    UzstaditSesiju(*forma, z->dati.LietotajaDati(), z->dati.FirmasDati());
    forma->PavadzISN =
        db::scalar<int>(c(), "SELECT ISN FROM O_PARPAV WHERE PZ_SERIJA = 'PV' AND NR_PAVADZ = '1'");
    ASSERT_GT(forma->PavadzISN, 0);
    const rep::Document d = forma->QuickRep1.prepare();
    const int rindas = db::scalar<int>(
        c(), QStringLiteral("SELECT COUNT(*) FROM O_PARPRC WHERE ISPARVPAV = %1").arg(forma->PavadzISN));
    ASSERT_EQ(rindas, 10);
    for (const char* kolonna : {"DTNrPk", "DTArtikuls", "DTNosaukums", "DTMerv", "DTDaudzums", "DTNodoklis",
                                "DTCena", "DTIepSumBez", "DTPardCenaAr", "DTPardSumAr"})
        EXPECT_EQ(textsOf(d, QString::fromLatin1(kolonna)).size(), rindas) << kolonna;
    // milk: 40 at the receipt's 0.80, the shop's 1.29 with VAT
    EXPECT_EQ(textsOf(d, QStringLiteral("DTArtikuls")).value(0), QStringLiteral("4750000000017"));
    EXPECT_EQ(textsOf(d, QStringLiteral("DTIepSumBez")).value(0), QStringLiteral("32.000"));
    EXPECT_EQ(textsOf(d, QStringLiteral("DTPardCenaAr")).value(0), QStringLiteral("1.290"));

    // the line table as printed: every cell within the side margins, no cell over its neighbour's
    const rep::PageSetup& lapa = forma->QuickRep1.page;
    const double labaMala = lapa.sizeMm().width() - lapa.rightMm;
    QStringList arpus, parklajas;
    for (const rep::Page& p : d.pages)
        for (const rep::PlacedBand& b : p.bands) {
            if (b.kind != rep::BandKind::ColumnHeader && b.kind != rep::BandKind::Detail) continue;
            for (size_t i = 0; i < b.items.size(); ++i) {
                const rep::Item& a = b.items[i];
                if (a.kind != rep::Item::Kind::Text) continue;
                if (a.mm.left() < lapa.leftMm - 0.05 || a.mm.right() > labaMala + 0.05)
                    arpus << QStringLiteral("%1 %2..%3").arg(a.element).arg(a.mm.left()).arg(a.mm.right());
                for (size_t j = i + 1; j < b.items.size(); ++j) {
                    const rep::Item& o = b.items[j];
                    // half a millimetre clear between neighbours, or a number at its cell's right
                    // edge reads as one with the text after it
                    const QRectF kopa =
                        a.mm.adjusted(-0.25, 0, 0.25, 0).intersected(o.mm.adjusted(-0.25, 0, 0.25, 0));
                    if (o.kind == rep::Item::Kind::Text && kopa.width() > 0 && kopa.height() > 0.05)
                        parklajas << a.element + QLatin1Char('/') + o.element;
                }
            }
        }
    arpus.removeDuplicates();
    parklajas.removeDuplicates();
    EXPECT_EQ(arpus, QStringList());
    EXPECT_EQ(parklajas, QStringList());
}
