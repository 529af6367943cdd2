#include "exchange/warehouse/ExpEquinoxForm.h"
#include "exchange/warehouse/EquinoxRezultati.h"
#include "common/output/Excelexport.h"
#include "common/rakstitaji/TO_preceTable.h"
#include "common/stock/TekAtlikumi.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include "tests/app/klerks/KlerkaFixture.h"
#include "tests/peers/FtpServeris.h"
#include "tests/peers/PyFtpServeris.h"
#include "tests/testlib/Golden.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>

namespace {

const QStringList kEquinoxIzvelne = {QStringLiteral("Serviss"), QStringLiteral("Datu eksports un imports"),
                                     QStringLiteral("Datu apmaiņa ar Equinox")};

QStringList StatusaSaraksts(const TExpEquinox* h) {
    QStringList r;
    for (int i = 0; i < h->lstProcess->count(); ++i)
        r << h->lstProcess->item(i)->text().mid(15); // without the "dd.MM-hh:mm:ss " stamp
    return r;
}

class EquinoxRezultatuDiena : public KlerkaDiena {
protected:
    void SetUp() override {
        KlerkaDiena::SetUp();
        veikals = db::scalar<int>(c(), QStringLiteral("SELECT MIN(ISN) FROM N_DEPART"));
        noliktava = db::scalar<int>(c(), QStringLiteral("SELECT MIN(ISN) FROM N_DEPART WHERE ISN > %1").arg(veikals));
        p1 = db::scalar<int>(c(), QStringLiteral("SELECT MIN(ISN) FROM N_KLPREC WHERE ISN > 1"));
        p2 = db::scalar<int>(c(), QStringLiteral("SELECT MIN(ISN) FROM N_KLPREC WHERE ISN > %1").arg(p1));
        tara = db::scalar<int>(c(), QStringLiteral("SELECT MIN(ISN) FROM N_KLPREC WHERE ISN > %1").arg(p2));
        piegadatajs = db::scalar<int>(c(), QStringLiteral("SELECT MIN(ISN) FROM N_KLIENT WHERE ISN > 1"));
        pircejs = db::scalar<int>(c(), QStringLiteral("SELECT MIN(ISN) FROM N_KLIENT WHERE ISN > %1").arg(piegadatajs));
        exec(QStringLiteral("UPDATE N_KLIENT SET PIRCEJS = 'T' WHERE ISN = %1").arg(pircejs));
        exec(QStringLiteral("UPDATE N_KLIENT SET PIEGADAT = 'T' WHERE ISN = %1").arg(piegadatajs));
        // two units of returnable packaging with every unit of the second goods
        exec(QStringLiteral("UPDATE N_KLPREC SET ISDEPOZITATARA = %1, DEPOZITATARADAUDZUMS = 2 WHERE ISN = %2")
                 .arg(tara)
                 .arg(p2));
        exec(QStringLiteral("UPDATE N_KLPREC SET NEWIEPCENA = 0.1 WHERE ISN = %1").arg(tara));
        c().shared().commitRetaining();
        // the supplier's order as received, waiting for the warehouse's count; the writers work
        // within the signed-in program
        Galvenais();
        TO_preceTable w(c(), z->dati.LietotajaDati(), z->dati.FirmasDati());
        w.ISKLIENT = piegadatajs;
        w.ISNODALA = noliktava;
        w.NR_PAVADZ = QStringLiteral("R-77");
        w.PASUT_NR = QStringLiteral("PO-1");
        w.DAT_SANEM = core::today();
        w.DAT_PAVADZ = core::today();
        w.O_PAVADZInsert();
        pavadzime = w.ISPAVADZ;
        for (const auto& [p, d] : {std::pair{p1, 10.0}, std::pair{p2, 4.0}}) {
            w.ISPRECE = p;
            w.DAUDZUMS = d;
            w.CENA = 1;
            w.O_PRECEInsert();
        }
        w.Saglabat();
        c().shared().commitRetaining();
    }
    void exec(const QString& sql) { db::Query(c(), sql).exec(); }
    int skaits(const QString& sql) { return db::scalar<int>(c(), sql); }
    QStringList rindas(const QString& sql) {
        QStringList r;
        db::Query q(c(), sql);
        for (q.open(); !q.eof(); q.next()) {
            QStringList k;
            for (int i = 0; i < q.fieldCount(); ++i)
                k << q.field(i).asString();
            r << k.join(u'|');
        }
        return r;
    }
    QStringList atlikumi() {
        return rindas(QStringLiteral("SELECT ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS FROM O_TEKATLIK WHERE ATLIKUMS <> 0 "
                                     "ORDER BY ISPRECE, ISNODALA, NELEGALIZ"));
    }
    void atlikumiSaskan() {
        const QStringList pec = atlikumi();
        PrarekinatTekAtlikumus(c(), z->dati.TRAN_APREKINS());
        EXPECT_EQ(pec, atlikumi());
    }
    // A result of VISION on its server; the first of each name is the contract, kept as a fixture
    // (tests/exchange/warehouse/vision/rezultati/) and checked here.
    void rezultats(const QString& sakne, const QString& vards, const QByteArray& saturs) {
        if (!redzeti.contains(vards)) {
            redzeti << vards;
            EXPECT_TRUE(testlib::matchesGolden(QString::fromUtf8(saturs) + u'\n',
                                               QStringLiteral("tests/exchange/warehouse/vision/rezultati/") + vards));
        }
        QDir(sakne).mkpath(QStringLiteral("VISION/DATA/OUT"));
        QFile f(sakne + QStringLiteral("/VISION/DATA/OUT/") + vards);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(saturs);
    }
    TExpEquinox* logs(int port) {
        auto* h = Atvert<TExpEquinox>(kEquinoxIzvelne);
        EXPECT_TRUE(h);
        h->edFTPVieta->setText(QStringLiteral("127.0.0.1:%1").arg(port));
        h->edUserName->setText(QStringLiteral("eq"));
        h->edParole->setText(QStringLiteral("p1"));
        h->edVisionXmlns->setText(QStringLiteral("urn:vision"));
        return h;
    }
    QString erp(int nodala) const { return QStringLiteral("ERP_%1").arg(nodala); }

    QStringList redzeti;
    int veikals = 0, noliktava = 0, p1 = 0, p2 = 0, tara = 0, piegadatajs = 0, pircejs = 0, pavadzime = 0;
};

} // namespace

// The results from the server, pressed in the window: a supplier's two counts summed into the checked
// quantities and the completion putting them into the quantities (the stock following, the waybill
// locked), a state not yet done deleted, a store's return into the warehouse with its packaging, a
// shipment to the store (a client's line not made a transfer), a count within the warehouse as a
// receiving and a sales waybill; each file deleted, a poison file reported and kept, a file of no
// known kind kept, the stock equal to its rebuild, and a second press writes nothing.
TEST_F(EquinoxRezultatuDiena, ResultsFromTheServer) {
    testlib::PyFtpServeris serveris(tmp.file(QStringLiteral("ftp")), QStringLiteral("eq"), QStringLiteral("p1"));
    const QString s = serveris.sakne();
    const auto rinda = [](int prece, const char* daudz) {
        return QStringLiteral("\t\t<line>\n\t\t\t<article_id>%1</article_id>\n\t\t\t<actual_quantity>%2</actual_quantity>\n"
                              "\t\t</line>\n")
            .arg(prece)
            .arg(QLatin1String(daudz));
    };
    rezultats(s, QStringLiteral("01_result.XML"),
              (QStringLiteral("<inbound_order_result xmlns=\"urn:vision\">\n\t<inbound_order_no>PO-1</inbound_order_no>\n"
                              "\t<partner_code>%1</partner_code>\n")
                   .arg(piegadatajs) +
               rinda(p1, "6") + rinda(p2, "0") + QStringLiteral("</inbound_order_result>\n"))
                  .toUtf8());
    rezultats(s, QStringLiteral("02_result.xml"), QByteArray("not a result"));
    rezultats(s, QStringLiteral("03_Result.XML"),
              (QStringLiteral("<inbound_order_result><inbound_order_no>PO-1</inbound_order_no><partner_code>%1</partner_code>")
                   .arg(piegadatajs) +
               rinda(p1, "3") + QStringLiteral("</inbound_order_result>"))
                  .toUtf8());
    rezultats(s, QStringLiteral("04_state.XML"),
              "<inbound_order_state><inbound_order_no>PO-1</inbound_order_no><state>OPEN</state></inbound_order_state>");
    // what the warehouse sends: its declaration on a line of its own, then the root
    rezultats(s, QStringLiteral("05_state.XML"),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<inbound_order_state>\r\n<inbound_order_no>PO-1"
              "</inbound_order_no>\r\n<state>DONE</state>\r\n</inbound_order_state>\r\n");
    rezultats(s, QStringLiteral("06_return.XML"),
              (QStringLiteral("<inbound_order_result><inbound_order_no>RET-1</inbound_order_no><partner_code>%1</partner_code>"
                              "<vw_ud_field_0>Jānis Bērziņš</vw_ud_field_0><line><erp_wh_code>%2</erp_wh_code>"
                              "<article_id>%3</article_id><actual_quantity>5</actual_quantity></line>"
                              "<line><erp_wh_code>%2</erp_wh_code><article_id>%3</article_id><actual_quantity>5"
                              "</actual_quantity></line></inbound_order_result>")
                   .arg(erp(veikals), erp(noliktava))
                   .arg(p2))
                  .toUtf8());
    rezultats(s, QStringLiteral("07_shipment.XML"),
              QStringLiteral("<shipment_result><driver_name>Pēteris</driver_name><line><outbound_order_no>OUT-1"
                             "</outbound_order_no><partner_code>%1</partner_code><erp_wh_code>%2</erp_wh_code>"
                             "<article_id>%3</article_id><actual_quantity>2</actual_quantity></line>"
                             "<line><outbound_order_no>OUT-2</outbound_order_no><partner_code>%4</partner_code>"
                             "<erp_wh_code>%2</erp_wh_code><article_id>%3</article_id><actual_quantity>1"
                             "</actual_quantity></line></shipment_result>")
                  .arg(erp(veikals), erp(noliktava))
                  .arg(p1)
                  .arg(pircejs)
                  .toUtf8());
    rezultats(s, QStringLiteral("08_adjust.XML"),
              QStringLiteral("<inventory_adjustment_result><from_erp_wh_code>%1</from_erp_wh_code><to_erp_wh_code>%1"
                             "</to_erp_wh_code><document_no>ADJ-1</document_no><posting_date>2025-04-02T10:00:00"
                             "</posting_date><erp_reason_type>COUNT</erp_reason_type><line><article_id>%2</article_id>"
                             "<quantity>3</quantity></line><line><article_id>%3</article_id><quantity>-2</quantity>"
                             "</line></inventory_adjustment_result>")
                  .arg(erp(noliktava))
                  .arg(p1)
                  .arg(p2)
                  .toUtf8());
    rezultats(s, QStringLiteral("09_poison.XML"),
              "<inbound_order_result><inbound_order_no>PO-9</inbound_order_no><partner_code>abc</partner_code>"
              "<line><article_id>5</article_id><actual_quantity>1</actual_quantity></line></inbound_order_result>");
    rezultats(s, QStringLiteral("10_other.XML"), "<something_else><a>1</a></something_else>");
    // a quantity past any real one: the message is undone and stays
    rezultats(s, QStringLiteral("12_absurd.XML"),
              (QStringLiteral(
                   "<?xml version=\"1.0\"?>\n<inbound_order_result><inbound_order_no>PO-1</inbound_order_no>"
                   "<partner_code>%1</partner_code>")
                   .arg(piegadatajs) +
               rinda(p1, "99999999999") + QStringLiteral("</inbound_order_result>"))
                  .toUtf8());

    TExpEquinox* h = logs(serveris.port());
    testlib::Window w = klerks.on(h);
    w.press(QStringLiteral("btImports"));
    EXPECT_EQ(klerks.shown().value(0), QStringLiteral("Nav izvēlēts pircējs !!!"));
    h->cmbInventarizPircejs->setCurrentIndex(h->cmbInventarizPircejs->findData(pircejs));
    w.press(QStringLiteral("btImports"));
    EXPECT_EQ(klerks.shown().value(1), QStringLiteral("Nav izvēlēts piegādātājs !!!"));
    h->cmbInventarizPiegadat->setCurrentIndex(h->cmbInventarizPiegadat->findData(piegadatajs));
    w.press(QStringLiteral("btImports"));
    ASSERT_EQ(klerks.shown().size(), 2) << klerks.shown().join(u'\n').toStdString();
    const QStringList status = StatusaSaraksts(h);

    // the supplier's order: 6 + 3 counted, 0 for the second goods, then completed and locked
    EXPECT_EQ(rindas(QStringLiteral("SELECT ISPRECE, DAUDZUMS, DAUDZUMS_PARB FROM O_PRECE WHERE ISPAVADZ = %1 ORDER BY ISN")
                         .arg(pavadzime)),
              (QStringList{QStringLiteral("%1|9|0").arg(p1), QStringLiteral("%1|0|0").arg(p2)}))
        << status.join(u'\n').toStdString();
    EXPECT_EQ(rindas(QStringLiteral("SELECT PZ_BLOK FROM O_PAVADZ WHERE ISN = %1").arg(pavadzime)), QStringList{"T"});
    EXPECT_TRUE(status.contains(QStringLiteral("Mainu daudzumu saņemšanā Nr=R-77 Ispavadz=%1").arg(pavadzime)))
        << status.join(u'\n').toStdString();
    // the store's return: two lines of the goods, the packaging line raised to 20
    EXPECT_EQ(rindas(QStringLiteral("SELECT H.ISNODALANO, H.ISNODALAUZ, M.GNOS, L.ISPRECE, L.DAUDZUMS FROM O_PARPAV H JOIN "
                                    "O_PARPRC L ON L.ISPARVPAV = H.ISN JOIN N_MASINA M ON M.ISN = H.ISMASINA WHERE "
                                    "H.PASUT_NR = 'RET-1' ORDER BY L.ISN")),
              (QStringList{QStringLiteral("%1|%2|Jānis Bērziņš|%3|5").arg(veikals).arg(noliktava).arg(p2),
                           QStringLiteral("%1|%2|Jānis Bērziņš|%3|20").arg(veikals).arg(noliktava).arg(tara),
                           QStringLiteral("%1|%2|Jānis Bērziņš|%3|5").arg(veikals).arg(noliktava).arg(p2)}));
    // the shipment to the store; the client's line is no transfer
    EXPECT_EQ(rindas(QStringLiteral("SELECT H.NR_PAVADZ, H.ISNODALANO, H.ISNODALAUZ, M.GNOS, L.ISPRECE, L.DAUDZUMS FROM "
                                    "O_PARPAV H JOIN O_PARPRC L ON L.ISPARVPAV = H.ISN JOIN N_MASINA M ON M.ISN = "
                                    "H.ISMASINA WHERE H.PASUT_NR IN ('OUT-1', 'OUT-2')")),
              QStringList{QStringLiteral("OUT-1|%1|%2|Pēteris|%3|2").arg(noliktava).arg(veikals).arg(p1)});
    EXPECT_TRUE(status.join(u'\n').contains(QStringLiteral("OUT-2 partneris %1 nav nodaļa").arg(pircejs)));
    // the count within the warehouse: found goods from the supplier, missing ones (and their packaging) to the buyer
    EXPECT_EQ(rindas(QStringLiteral("SELECT H.ISKLIENT, H.ISNODALA, H.DAT_SANEM, H.KOMENTARS, L.ISPRECE, L.DAUDZUMS FROM "
                                    "O_PAVADZ H JOIN O_PRECE L ON L.ISPAVADZ = H.ISN WHERE H.NR_PAVADZ = 'ADJ-1'")),
              QStringList{QStringLiteral("%1|%2|02.04.2025|COUNT|%3|3").arg(piegadatajs).arg(noliktava).arg(p1)});
    EXPECT_EQ(rindas(QStringLiteral("SELECT H.ISKLIENT, H.ISNODALA, H.INTRA_DARV, L.ISPRECE, L.DAUDZUMS FROM O_PAVOUT H "
                                    "JOIN O_PRCOUT L ON L.ISPAVOUT = H.ISN WHERE H.NR_PAVADZ = 'ADJ-1' ORDER BY L.ISN")),
              (QStringList{QStringLiteral("%1|%2|COUNT|%3|2").arg(pircejs).arg(noliktava).arg(p2),
                           QStringLiteral("%1|%2|COUNT|%3|4").arg(pircejs).arg(noliktava).arg(tara)}));
    EXPECT_TRUE(status.join(u'\n').contains(QStringLiteral("Fails izlaists 09_poison.XML"))) << status.join(u'\n').toStdString();
    atlikumiSaskan();

    QStringList palika = QDir(s + QStringLiteral("/VISION/DATA/OUT")).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(palika, (QStringList{QStringLiteral("02_result.xml"), QStringLiteral("09_poison.XML"),
                                   QStringLiteral("10_other.XML"), QStringLiteral("12_absurd.XML")}));
    EXPECT_TRUE(status.join(u'\n').contains(
        QStringLiteral("Fails izlaists 12_absurd.XML: daudzums 99999999999 ir ārpus")))
        << status.join(u'\n').toStdString();

    // a second press: nothing new
    const QStringList pirms = atlikumi();
    const int dokumenti = skaits(QStringLiteral("SELECT COUNT(*) FROM O_PARPAV")) +
                          skaits(QStringLiteral("SELECT COUNT(*) FROM O_PAVADZ")) +
                          skaits(QStringLiteral("SELECT COUNT(*) FROM O_PAVOUT"));
    w.press(QStringLiteral("btImports"));
    EXPECT_EQ(atlikumi(), pirms);
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PARPAV")) + skaits(QStringLiteral("SELECT COUNT(*) FROM O_PAVADZ")) +
                  skaits(QStringLiteral("SELECT COUNT(*) FROM O_PAVOUT")),
              dokumenti);

    // a file applied before whose deletion never happened is only deleted now; a completion
    // arriving again for the locked waybill leaves its quantities
    rezultats(s, QStringLiteral("01_result.XML"),
              (QStringLiteral("<inbound_order_result xmlns=\"urn:vision\">\n\t<inbound_order_no>PO-1</inbound_order_no>\n"
                              "\t<partner_code>%1</partner_code>\n")
                   .arg(piegadatajs) +
               rinda(p1, "6") + rinda(p2, "0") + QStringLiteral("</inbound_order_result>\n"))
                  .toUtf8());
    rezultats(s, QStringLiteral("11_state.XML"),
              "<inbound_order_state><inbound_order_no>PO-1</inbound_order_no><state>DONE</state></inbound_order_state>");
    w.press(QStringLiteral("btImports"));
    EXPECT_EQ(rindas(QStringLiteral("SELECT ISPRECE, DAUDZUMS, DAUDZUMS_PARB FROM O_PRECE WHERE ISPAVADZ = %1 ORDER BY ISN")
                         .arg(pavadzime)),
              (QStringList{QStringLiteral("%1|9|0").arg(p1), QStringLiteral("%1|0|0").arg(p2)}));
    EXPECT_FALSE(QFile::exists(s + QStringLiteral("/VISION/DATA/OUT/01_result.XML")));
    EXPECT_FALSE(QFile::exists(s + QStringLiteral("/VISION/DATA/OUT/11_state.XML")));
    EXPECT_TRUE(StatusaSaraksts(h).join(u'\n').contains(QStringLiteral("Fails jau ielasīts, tikai dzēšu 01_result.XML")));
    atlikumiSaskan();
}

// A server that lists a name leading out of the output folder: the name is refused, nothing is
// fetched under it.
TEST_F(EquinoxRezultatuDiena, AListedNameOutsideTheFolderIsRefused) {
    testlib::FtpServeris serveris(tmp.file(QStringLiteral("ftp")), QStringLiteral("eq"), QStringLiteral("p1"));
    QDir(serveris.sakne()).mkpath(QStringLiteral("VISION/DATA/OUT"));
    serveris.papildusVardi({QStringLiteral("../evil.XML"), QStringLiteral("..\\evil.XML")});
    TExpEquinox* h = logs(serveris.port());
    h->cmbInventarizPircejs->setCurrentIndex(h->cmbInventarizPircejs->findData(pircejs));
    h->cmbInventarizPiegadat->setCurrentIndex(h->cmbInventarizPiegadat->findData(piegadatajs));
    klerks.on(h).press(QStringLiteral("btImports"));
    const QString status = StatusaSaraksts(h).join(u'\n');
    // the client itself takes no name with a path; one with the other separator is refused here
    EXPECT_TRUE(status.contains(QStringLiteral("Nepieņemu faila vārdu ..\\evil.XML"))) << status.toStdString();
    EXPECT_FALSE(QFile::exists(QDir(DokumentuIzvade::Katalogs()).filePath(QStringLiteral("../evil.XML"))));
    for (const char* v : {"a.XML", "..", "../a.XML", "c:a.XML", "a/b.XML", "x\x01.XML"})
        EXPECT_EQ(DrossServeraVards(QString::fromLatin1(v)), v[0] == 'a' && v[1] == '.') << v;
}

// The kind is told by the root element of what the warehouse really sends: a declaration with its
// encoding, a byte-order mark, comments or a document type before the root, the root on a line of its
// own; anything else, or no root at all, is of no kind and stays on the server.
TEST(EquinoxRezultataVeids, ToldByTheRootElement) {
    const struct {
        QByteArray saturs;
        EquinoxRezultats veids;
    } gadijumi[] = {
        {"<inbound_order_state><inbound_order_no>7</inbound_order_no></inbound_order_state>",
         EquinoxRezultats::Stavoklis},
        {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<inbound_order_result>\r\n<inbound_order_no>7"
         "</inbound_order_no>\r\n</inbound_order_result>\r\n",
         EquinoxRezultats::Rezultats},
        {"<?xml version='1.0' encoding='windows-1257'?>\n<!-- VISION -->\n<shipment_result "
         "xmlns=\"urn:vision\"><a>\xE2</a></shipment_result>",
         EquinoxRezultats::Nosutisana},
        {"\xEF\xBB\xBF<?xml version=\"1.0\" "
         "encoding=\"UTF-8\"?>\r\n<shipment_result>\xC4\x81</shipment_result>",
         EquinoxRezultats::Nosutisana},
        {"<?xml version=\"1.0\"?><!DOCTYPE x [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;\">]>"
         "<inventory_adjustment_result>&b;</inventory_adjustment_result>",
         EquinoxRezultats::Inventarizacija},
        // the name must be the root's, whole: a child or a longer name is no kind
        {"<?xml version=\"1.0\"?>\n<envelope><inbound_order_state/></envelope>", EquinoxRezultats::Nezinams},
        {"<inbound_order_states/>", EquinoxRezultats::Nezinams},
        {"inbound_order_state", EquinoxRezultats::Nezinams},
        {"<", EquinoxRezultats::Nezinams},
        {"", EquinoxRezultats::Nezinams},
        {QByteArray("PK\x03\x04\x14\x00\x00\x00<inbound_order_state>", 27), EquinoxRezultats::Nezinams},
    };
    for (const auto& g : gadijumi)
        EXPECT_EQ(int(EquinoxRezultataVeids(g.saturs)), int(g.veids)) << g.saturs.toStdString();
}
