/*
 * Drives nine imports from a table against one database, running each twice: first with rights for
 * the import alone, then with the rights for the missing card's kind appended. The first run has
 * to throw that kind's refusal and leave the tables' fingerprint as it was; the second has to add
 * exactly one row to the card's table. The lambda in each table entry hides how its import is
 * called, so the loop at the end treats them alike. The entries share the database and the main
 * form data, so cards made by one entry are there for the next, and the user is put back after
 * each.
 */
#include "Klasifikatori/klienti/KlientuImports.h"
#include "app/PrecuSaites.h"
#include "common/data/MainFormDati.h"
#include "common/output/PavadzimesXlsx.h"
#include "common/rakstitaji/RakstitajuPreces.h"
#include "documents/atlikumi/AktaDati.h"
#include "documents/atlikumi/AktaImporti.h"
#include "documents/sanemsana/SanemXlsxImporti.h"
#include "exchange/brenvo/BrenvoImports.h"
#include "exchange/eshop/EShopPasutijumi.h"
#include "exchange/facepalm/FacepalmDati.h"
#include "exchange/facepalm/FacepalmLasitajs.h"
#include "exchange/prestashop/PrestaShopDati.h"
#include "exchange/shopify/ShopifyDati.h"
#include "exchange/shopify/ShopifyPasutijumuLasitajs.h"
#include "exchange/woocommerce/WooPasutijumi.h"
#include "platform/core/Error.h"
#include "platform/db/SaveScope.h"
#include "platform/ui/Busy.h"
#include "tests/testlib/AtteiktasRakstisanas.h"
#include "tests/testlib/BibliotekasVide.h"
#include "tests/testlib/TabuluNospiedums.h"
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

// An import that meets a supplier, buyer or agent the database does not know makes its card: a clerk
// whose rights let the import but not a new card of that kind is refused in that kind's words with
// nothing of the import written, and goes through once given the card's new right too.
namespace {

// One entry of the table. The loop calls importet twice with the same captured input, so the
// lambda must leave that input fit for a second run.
struct JaunasKartesGadijums {
    // Goes into the trace, so a failure inside the loop names its entry.
    const char* kas;
    RakstitajaVeids importa;  // the import's own right
    const char* ari;          // other rights the import needs beside its own (a rights text)
    RakstitajaVeids kartes;   // the kind of the card it makes
    const char* kartesTabula; // where the card lands
    std::function<void(const Lietotajs&)> importet;
};

class ImportuJaunasKartesTiesibas : public BibliotekasVide {
protected:
    void SetUp() override {
        BibliotekasVide::SetUp();
        RegistretPrecuSaites();
    }
    // What Preces() refers to outlives the fixture object, so it is emptied here, before the base
    // class tears down, and does not carry over into the next test of the process.
    void TearDown() override {
        rakstitaji::Preces() = {};
        BibliotekasVide::TearDown();
    }
    // Returns the path, not the open file: f is closed and flushed as it goes out of scope, so an
    // import can read the full contents by name.
    QString fails(const QString& vards, const QByteArray& saturs) {
        const QString cels = dir.filePath(vards);
        QFile f(cels);
        f.open(QIODevice::WriteOnly);
        f.write(saturs);
        return cels;
    }
    // The table name is pasted into the text because SQL cannot bind an identifier as a parameter;
    // callers pass the literals of the table below.
    int rindas(const char* tabula) {
        return int(skaitlis(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(tabula))));
    }
    // Builds one piece of a rights text: a kind whose kods is "X" gives "X_TTTT". Pieces are
    // joined by plain concatenation, with no separator.
    QString tiesibas(RakstitajaVeids v) { return RakstitajaTiesibasPec(v).kods + QStringLiteral("_TTTT"); }
    // Deleted with the fixture object, so the sample files last for the whole test.
    QTemporaryDir dir;
};

TEST_F(ImportuJaunasKartesTiesibas, NewCardAsksItsKindsNewRight) {
    using V = RakstitajaVeids;
    const int nod = nodala(2);
    // The scan file, the Brenvo file, the workbook and the shop orders with goods lines all name
    // 123. With that item already present, the supplier, buyer or agent is what remains to be
    // made.
    ievietot("INSERT INTO N_KLPREC (GNOS, ARTIKULS, ISPRGRUPA, NODOKLIS, PARDCENA2) VALUES "
             "('Prece', '123', 1, 21, 2)");
    const int akts =
        ievietot("INSERT INTO O_PRATL_PAV (ISNODALA, DATUMS, NEAPSTIPR, OPTIMIZETS, NR_PAVADZ) VALUES "
                 "(:N, :D, 'F', 'F', 'A/7')",
                 {{"N", nod}, {"D", QDate(2026, 3, 10)}});
    const int soferis = ievietot("INSERT INTO N_MASINA (GNOS) VALUES ('Šoferis')");
    // Ends the setup's transaction, so that undoing a refused import cannot take these shared rows
    // with it.
    commit();
    const ImportaRindasKluda klusa = [](const QString&) {};
    const auto kluss = [](const QString&) {};
    FirmasIestatijumi firma;
    firma.DEF_PVN = 21;
    const QString bar = fails("SKAN.BAR", "00017,A,123,2,9.99\r\n");
    const QString brenvo = fails("20240115_BRENVO.TXT", " P1:Anna:Liepa:Iela:5:22222222::123::VIT:40001\r\n"
                                                        " -:123:Prece:gab:2:\r\n");
    PavXlsxGalva galva;
    galva.datums = QDate(2026, 12, 10);
    galva.numurs = "IZ-1";
    galva.klients = "Sūtītājs SIA";
    galva.regNr = "40001";
    galva.rindas.push_back(PavXlsxRinda{.rinda = 2, .artikuls = "123", .iepCena = 1, .daudzums = 1});
    const PrestaShopXml pasutijums = LasitPrestaShopXml(
        "<?xml version=\"1.0\"?><prestashop><order><id>1</id><date_add>2024-06-01 09:00:00</date_add>"
        "</order></prestashop>");
    // The buyer comes in a document of its own, apart from the order. Both are parsed once and
    // passed to the refused and the permitted run alike.
    const PrestaShopXml pircejs = LasitPrestaShopXml(
        "<?xml version=\"1.0\"?><prestashop><customer><lastname>Liepa</lastname><firstname>Marta</firstname>"
        "<email>marta@example.lv</email></customer></prestashop>");
    // the shops that take in a list of orders go on past an order they could not write: each case's
    // single order must be written once the card's right is given
    QStringList zinas;
    const auto zinot = [&](const QString& t) { zinas << t; };
    // Takes the count as an argument, so when an import throws its refusal this body is not
    // entered. An import that swallows the refusal and returns 0 does get here and fails the
    // entry, with the collected messages printed.
    const auto viensIerakstits = [&](int ierakstiti) {
        if (ierakstiti != 1)
            ADD_FAILURE() << "orders written: " << ierakstiti << "\n" << zinas.join('\n').toStdString();
        zinas.clear();
    };
    // Each shop sample has a buyer and e-mail of its own. Cards from earlier entries stay in the
    // database, so a repeated buyer could be found there instead of made, and the row count would
    // not rise.
    const QByteArray eveikals =
        "<?xml version='1.0' encoding='UTF-8'?>\r\n<orders>\r\n<basket>\r\n<id>WEB-1</id>\r\n"
        "<id_user>0</id_user>\r\n<userdata>\r\n<firstname>Līga</firstname>\r\n"
        "<lastname>Ozola</lastname>\r\n<e_mail>liga@example.lv</e_mail>\r\n</userdata>\r\n"
        "<date>17-05-2024</date>\r\n<goods>\r\n<id>GOODS1</id><article>123</article>"
        "<name>Prece</name><measure>gab</measure><price>2.42</price><count>3</count>\r\n"
        "</goods>\r\n</basket>\r\n</orders>\r\n";
    const QByteArray facepalm =
        QJsonDocument(
            QJsonArray{QJsonObject{
                {"name", "FP-1"},
                {"updated_at", "2024-05-02 10:00:00"},
                {"user", QJsonObject{{"name", "Ilze Ozola"}, {"email", "ilze@example.lv"}}},
                {"data", QJsonArray{QJsonObject{
                             {"id", "123"}, {"name", "Prece"}, {"price", 12.10}, {"quantity", 1}}}}}})
            .toJson();
    const QByteArray shopify =
        QJsonDocument(
            QJsonObject{
                {"orders",
                 QJsonArray{QJsonObject{
                     {"id", 820001},
                     {"order_number", "SH-1"},
                     {"email", "inga@example.lv"},
                     {"created_at", "2024-05-02T10:00:00+03:00"},
                     {"shipping_address", QJsonObject{{"name", "Inga Kalna"}, {"city", "Rīga"}}},
                     {"line_items",
                      QJsonArray{QJsonObject{
                          {"variant_id", 123}, {"title", "Prece"}, {"price", "12.10"}, {"quantity", 1}}}}}}}})
            .toJson();

    // Order matters little to the loop, but a new entry needs a party that no earlier entry has
    // already turned into a card.
    const std::vector<JaunasKartesGadijums> gadijumi = {
        {"clients import's new agent", V::Klienti, "", V::Agenti, "N_AGENTS",
         [&](const Lietotajs& l) {
             // The client itself falls under the import's own right; only the agent named in the
             // last column calls for a second kind of card.
             office::SheetTable t;
             t.fieldNames = {"GNOS", "REGNR", "ISKLAGENTS"};
             t.rows = {{"Jauns", "LV9", "Aģents Jānis"}};
             KlientiNoTabulas(c(), l, t, 1, klusa, ui::noProgress());
         }},
        {"stock act's new operator", V::Inventarizacija, "", V::Agenti, "N_AGENTS",
         [&](const Lietotajs& l) {
             // Overwrites just the Lietotajs part of the main form data. The import receives both
             // d and l, and the two have to describe the same user.
             static_cast<Lietotajs&>(d) = l;
             atlikumi::ImportetMirdexAkta(d, c(), l, atlikumi::LasitAktu(c(), akts), bar, false);
         }},
        {"waybills workbook's new supplier", V::Sanemsana, "", V::Klienti, "N_KLIENT",
         [&](const Lietotajs& l) {
             static_cast<Lietotajs&>(d) = l;
             PavXlsxImports i;
             i.nodala = nod;
             ImportetPavadzimesXlsx(d, c(), l, firma, {galva}, i);
         }},
        // the import's own gate already wants the clients' new right, in the same words
        {"Brenvo's new buyer", V::Pasutijumi, "00_TTTT", V::Klienti, "N_KLIENT",
         [&](const Lietotajs& l) {
             BrenvoImportaDarbs b;
             b.fails = brenvo;
             b.nodala = nod;
             b.soferis = soferis;
             b.partneris = "Brenvo";
             // A fixed day, five days after the 20240115 in the file's name, keeps the entry
             // independent of the clock.
             b.sodien = QDate(2024, 1, 20);
             BrenvoImportet(c(), l, firma, b, kluss, kluss);
         }},
        {"PrestaShop's new buyer", V::Pasutijumi, "00_TTTT", V::Klienti, "N_KLIENT",
         [&](const Lietotajs& l) {
             ImportetPrestaShopPasutijumu(
                 c(), l, 1, pasutijums, pircejs, PrestaShopXml{}, 0,
                 PrestaShopIestatijumi{.nodala = nod, .veikals = "http://127.0.0.1"});
         }},
        {"e-shop file's new buyer", V::Pasutijumi, "", V::Klienti, "N_KLIENT",
         [&](const Lietotajs& l) {
             viensIerakstits(
                 ImportetPasutijumus(c(), l, eveikals, nod, 21, "ftp.veikals.lv/xml", zinot).ierakstiti);
         }},
        {"Facepalm's new buyer", V::Pasutijumi, "", V::Klienti, "N_KLIENT",
         [&](const Lietotajs& l) {
             viensIerakstits(
                 ImportetFacepalmPasutijumus(
                     c(), l, LasitFacepalmPasutijumus(facepalm),
                     FacepalmIestatijumi{.nodala = nod, .nokPvn = 21, .veikals = "http://127.0.0.1"}, kluss,
                     zinot, kluss, ui::noProgress())
                     .ierakstiti);
         }},
        {"Shopify's new buyer", V::Pasutijumi, "", V::Klienti, "N_KLIENT",
         [&](const Lietotajs& l) {
             viensIerakstits(
                 ImportetShopifyPasutijumus(
                     c(), l, LasitShopifyPasutijumus(shopify),
                     ShopifyPasutijumuIestatijumi{.nodala = nod, .nokPvn = 21, .veikals = "http://127.0.0.1"},
                     kluss, zinot, ui::noProgress())
                     .ierakstiti);
         }},
        {"WooCommerce's new buyer", V::Pasutijumi, "", V::Klienti, "N_KLIENT",
         [&](const Lietotajs& l) {
             // Only the buyer step is called here, not a whole order import, so the entry opens
             // the save scope itself. On a refusal the exception passes commit by.
             db::SaveScope save(c());
             WooKlients(c(), l, WooPircejs{.epasts = "anna@example.lv", .gnos = "Anna Liepa"});
             save.commit();
         }},
    };
    // A copy taken before the loop, since some entries overwrite the user held in d.
    const Lietotajs paraugs = d.LietotajaDati();
    for (const JaunasKartesGadijums& g : gadijumi) {
        SCOPED_TRACE(g.kas);
        const QString importam = tiesibas(g.importa) + QLatin1String(g.ari);
        // Taken anew for each entry, because the permitted run of the previous one has changed the
        // tables.
        const testlib::TabuluNospiedums bija = testlib::nospiedums(c());
        try {
            g.importet(testlib::arTiesibam(paraugs, importam));
            ADD_FAILURE() << "a new card was let through";
        } catch (const core::Error& e) {
            // Compared with the words for the card's kind, so a refusal over a different kind
            // fails here when its words differ.
            EXPECT_EQ(e.message(), AtteikumaZina(g.kartes, Darbiba::Jauns));
        }
        // Read through the import's own connection, so rows written but not yet committed would
        // show up as well.
        EXPECT_EQ(testlib::atskiribasBezSledzenem(bija, testlib::nospiedums(c())), QStringList());

        // Counted after the refused run, so the rise measured below belongs to the permitted run
        // alone.
        const int kartes = rindas(g.kartesTabula);
        try {
            g.importet(testlib::arTiesibam(paraugs, importam + tiesibas(g.kartes)));
        } catch (const std::exception& e) {
            // Records the failure without leaving the loop, so the remaining entries still run.
            ADD_FAILURE() << "refused with the card's right too: " << e.what();
        }
        commit();
        // Exactly one: a reused card (+0) fails just as a card made twice (+2) does.
        EXPECT_EQ(rindas(g.kartesTabula), kartes + 1);
        static_cast<Lietotajs&>(d) = paraugs;
    }
}

} // namespace
