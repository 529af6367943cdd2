/*
 * Keeps the local clients, goods groups and goods items in step with the D365 lists of vendors,
 * customers, categories and products. Each Get function sees that the user's right is asked,
 * describes its list in a D365GetDarbs and lets D365Get call the handler for each record. A
 * handler gathers the values, resolves codes into local keys and writes one row, all within a
 * SaveScope of its own that is committed last. Products find their group and vendor by code in the
 * tables the other lists fill, so those links are made only for rows already there.
 */
#include "exchange/d365/D365Klasifikatori.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Vaicajumi.h"
#include "exchange/d365/D365Apmaina.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include <QJsonArray>

namespace {

// Lets an empty text be stored as no value at all instead of as an empty string.
db::Value arNull(const QString& s) {
    return s.isEmpty() ? db::Value() : db::Value(s);
}

// The flag columns hold the letters T and F, the same form as the 'T' written directly in the
// statements below.
db::Value tf(bool b) {
    return b ? db::Value("T") : db::Value("F");
}

// County, City, State, Street, ZipCode: the parts there are, joined by commas.
QString adrese(const QJsonObject& a) {
    QString r;
    for (const char* dala : {"County", "City", "State", "Street", "ZipCode"}) {
        const QString t = D365Teksts(a, QString::fromLatin1(dala));
        if (!t.isEmpty()) r += t + QLatin1Char(',');
    }
    // Takes off the comma left after the last part: City "A" and ZipCode "1001" build "A,1001,"
    // and return "A,1001". With no parts the text is empty, chop does nothing, and the callers
    // store no value.
    r.chop(1);
    return r;
}

// Every address of the list, each part followed by a comma and the zip code by "|".
QString adresuSaraksts(const QJsonObject& o, const QString& vards) {
    const QJsonValue v = o.value(vards);
    // A record without the list is refused, while an empty list is accepted and gives an empty
    // text.
    if (!v.isArray()) throw core::Error(QStringLiteral("Ierakstā nav saraksta \"%1\"").arg(vards));
    QString r;
    for (const QJsonValue& e : v.toArray()) {
        const QJsonObject a = e.toObject();
        for (const char* dala : {"County", "City", "State", "Street"}) {
            const QString t = D365Teksts(a, QString::fromLatin1(dala));
            if (!t.isEmpty()) r += t + QLatin1Char(',');
        }
        const QString zip = D365Teksts(a, QStringLiteral("ZipCode"));
        // The bar closes an address: City "A" with zip "1" and City "B" with zip "2" give
        // "A,1|B,2|".
        if (!zip.isEmpty()) r += zip + QLatin1Char('|');
    }
    return r;
}

// Gives the key in the first column of the first row, or 0 when there is none, so callers test for
// more than 0. It closes the statement before use but leaves it open afterwards; the callers close
// it before they write.
int atslega(db::Query& q, const db::Params& p) {
    q.close();
    q.setParams(p);
    q.open();
    return q.eof() ? 0 : q.field(0).asInt();
}

// The one path for vendors and customers. The flag picks the statement, the date key, the list and
// the extra request member, and then the parameters: each branch below has to set the names its
// own statement uses.
int konti(D365Vide& v, bool piegadataji) {
    const QString op = piegadataji ? QStringLiteral("GetVirselVendors") : QStringLiteral("GetVirselCustomers");
    db::Connection& c = *v.c;
    // Both statements match on IDKODS and touch only the columns they name. A firm that is vendor
    // and customer under one code therefore shares one row: one run sets PIEGADAT, the other
    // PIRCEJS, and neither clears the other's flag.
    db::Query iev(c, piegadataji
                         ? QStringLiteral("UPDATE OR INSERT INTO N_KLIENT (IDKODS, GNOS, KONTS, ISBANKA, ARZEMPIEG, VALSTS, "
                                          "ADRESE, ADRESE2, REGNR, PVNKODS, PIEGADAT) VALUES (:IDKODS, :GNOS, :KONTS, "
                                          ":ISBANKA, :ARZEMPIEG, :VALSTS, :ADRESE, :ADRESE2, :REGNR, :PVNKODS, 'T') "
                                          "MATCHING (IDKODS)")
                         : QStringLiteral("UPDATE OR INSERT INTO N_KLIENT (IDKODS, GNOS, KONTS, ISBANKA, VALSTS, ADRESE, "
                                          "ADRESELIST, REGNR, PVNKODS, KONSIGN, PIRCEJS, NELAUT_IZRAKSTIT) VALUES "
                                          "(:IDKODS, :GNOS, :KONTS, :ISBANKA, :VALSTS, :ADRESE, :ADRESELIST, :REGNR, "
                                          ":PVNKODS, :KONSIGN, 'T', :NELAUT) MATCHING (IDKODS)"));
    D365GetDarbs d;
    d.operacija = op;
    d.datums = piegadataji ? "LastVendorsDate" : "LastCustomersDate";
    d.saraksts = piegadataji ? QStringLiteral("Vendors") : QStringLiteral("Customers");
    d.fails = op + QStringLiteral(".json");
    // The flag is captured by value and the text starts its additions with a comma, since they
    // continue the members that D365Periods has written.
    d.locekli = [piegadataji](const QDate& no, const QDate& lidz) {
        return D365Periods("FromDT", "ToDT", no, lidz) + QStringLiteral(",\"Sent\":true,") +
               (piegadataji ? QStringLiteral("\"VendorGroup\":\"\"") : QStringLiteral("\"CustomerGroup\":\"\""));
    };
    d.ieraksts = [&](const QJsonObject& o) {
        db::Params p{{"IDKODS", D365Teksts(o, QStringLiteral("AccountNum"))},
                     {"GNOS", D365Teksts(o, QStringLiteral("Name"))},
                     {"KONTS", D365Teksts(o, QStringLiteral("BankAccountNum"))}};
        const QString swift = D365Teksts(o, QStringLiteral("SWIFTNo"));
        const QString banka = D365Teksts(o, QStringLiteral("BankName"));
        // Opened ahead of the bank lookup, which may insert a bank, so that lookup runs inside the
        // same save as the client row that refers to it.
        db::SaveScope save(c);
        p.set("ISBANKA", BankaAtrastVaiIevietot(c, v.lietotajs, banka, swift));
        // Only the exact text "false" marks a foreign vendor; an empty text or any other spelling
        // gives F.
        if (piegadataji)
            p.set("ARZEMPIEG", tf(D365Teksts(o, QStringLiteral("IsResident_LV")) == QLatin1String("false")));
        p.set("REGNR", D365Teksts(o, QStringLiteral("RegNum")));
        p.set("PVNKODS", D365Teksts(o, QStringLiteral("VATNum")));
        if (!piegadataji) {
            // a payment term the service leaves empty is no term, not a refused record
            p.set("KONSIGN", arNull(D365Teksts(o, QStringLiteral("NumOfDays")).trimmed()));
            // Likewise only the exact text "true" blocks the customer, and any other text releases
            // one blocked before.
            p.set("NELAUT", tf(D365Teksts(o, QStringLiteral("Blocked")) == QLatin1String("true")));
        }
        const QJsonObject primara = D365Objekts(o, QStringLiteral("PrimaryAddress"));
        p.set("VALSTS", D365Teksts(primara, QStringLiteral("CountryRegion")));
        p.set("ADRESE", arNull(adrese(primara)));
        if (piegadataji)
            p.set("ADRESE2", arNull(adrese(D365Objekts(o, QStringLiteral("DeliveryAddress")))));
        else
            p.set("ADRESELIST", arNull(adresuSaraksts(o, QStringLiteral("OtherAddress"))));
        iev.setParams(p);
        iev.exec();
        save.commit();
    };
    return D365Get(v, d);
}

} // namespace

int GetVirselVendors(D365Vide& v) {
    PrasitTiesibas(v.lietotajs, RakstitajaVeids::D365, Darbiba::Labot);
    return konti(v, true);
}

int GetVirselCustomers(D365Vide& v) {
    PrasitTiesibas(v.lietotajs, RakstitajaVeids::D365, Darbiba::Labot);
    return konti(v, false);
}

// Existing groups are found by code and updated by ISN, others inserted. The job sets no date key
// and its request ignores the period it is given, so it is not tied to the last run.
int GetCategories(D365Vide& v) {
    PrasitTiesibas(v.lietotajs, RakstitajaVeids::D365, Darbiba::Labot);
    db::Connection& c = *v.c;
    db::Query grupa(c, QStringLiteral("SELECT FIRST 1 ISN FROM N_PRGRUP WHERE GRUPKOD = :KODS ORDER BY ISN"));
    db::Query labot(c, QStringLiteral("UPDATE N_PRGRUP SET GRUPKOD = :KODS, GNOS = :GNOS, ISPARENT = :ISPARENT "
                                      "WHERE ISN = :ISN"));
    // A new group starts with SORTIMENTS 'T'; the update above leaves that column out, so a local
    // change to it survives later runs.
    db::Query jauna(c, QStringLiteral("INSERT INTO N_PRGRUP (GRUPKOD, GNOS, ISPARENT, SORTIMENTS) VALUES "
                                      "(:KODS, :GNOS, :ISPARENT, 'T')"));
    D365GetDarbs d;
    d.operacija = QStringLiteral("GetCategories");
    d.saraksts = QStringLiteral("Categories");
    d.fails = QStringLiteral("GetCategories.json");
    d.locekli = [](const QDate&, const QDate&) { return QStringLiteral(",\"ListView\":true"); };
    d.ieraksts = [&](const QJsonObject& o) {
        const QString vecaks = D365Teksts(o, QStringLiteral("ParentCode"));
        const QString nosaukums = D365Teksts(o, QStringLiteral("Name")).toUpper();
        const QString kods = D365Teksts(o, QStringLiteral("Code"));
        db::SaveScope save(c);
        // The same statement answers twice, for the parent and for the group itself; this works
        // because the key is copied out as a number before the statement is reopened.
        const int isParent = atslega(grupa, {{"KODS", vecaks}});
        const int isn = atslega(grupa, {{"KODS", kods}});
        // Closed before the table it reads, N_PRGRUP, is written.
        grupa.close();
        // A parent that is not in the table yet, or a group without one, is stored without a
        // value, not as key 0.
        const db::Value parent = isParent > 0 ? db::Value(isParent) : db::Value();
        if (isn > 0) {
            labot.setParams({{"KODS", kods}, {"GNOS", nosaukums}, {"ISPARENT", parent}, {"ISN", isn}});
            labot.exec();
        } else {
            jauna.setParams({{"KODS", kods}, {"GNOS", nosaukums}, {"ISPARENT", parent}});
            jauna.exec();
        }
        save.commit();
    };
    return D365Get(v, d);
}

// Shares the list out in order: "111;222;333;444;555" gives a2 = "111", a3 = "222", a4 = "333" and
// n = "444;555". It stops at the first empty part, so "111;;333" fills a2 alone. The first code is
// cut to 13 characters, the next two to 25.
D365Svitrkodi D365SadalitSvitrkodus(const QString& saraksts) {
    D365Svitrkodi r;
    QString atlikums = saraksts;
    // Gives an empty text both for an empty part and for a list that is used up, so the one test
    // after each step covers both ends.
    const auto pirma = [&] { return atlikums.section(QLatin1Char(';'), 0, 0); };
    const auto talak = [&] {
        const int p = atlikums.indexOf(QLatin1Char(';'));
        atlikums = p < 0 ? QString() : atlikums.mid(p + 1);
    };
    if (pirma().isEmpty()) return r;
    r.a2 = pirma().left(13);
    talak();
    if (pirma().isEmpty()) return r;
    r.a3 = pirma().left(25);
    talak();
    if (pirma().isEmpty()) return r;
    r.a4 = pirma().left(25);
    // The remainder still starts with the part just put into a4, so everything after its separator
    // is the rest. It is kept whole, separators included and without a cut.
    const int p = atlikums.indexOf(QLatin1Char(';'));
    if (p >= 0) r.n = atlikums.mid(p + 1);
    return r;
}

struct D365ProduktuRakstitajs::Vaicajumi {
    Vaicajumi(db::Connection& c, const Lietotajs& l, const QString& rakstisana)
        : c(c), l(l), iev(c, rakstisana) {}
    db::Connection& c;
    const Lietotajs l; // whose rights a new certificate asks
    db::Query grupa{c, QStringLiteral("SELECT FIRST 1 ISN FROM N_PRGRUP WHERE GRUPKOD = :KODS ORDER BY ISN")};
    db::Query klients{c, QStringLiteral("SELECT FIRST 1 ISN FROM N_KLIENT WHERE IDKODS = :KODS ORDER BY ISN")};
    db::Query prece{c, QStringLiteral("SELECT FIRST 1 ISN FROM N_KLPREC WHERE ARTIKULS5 = :KODS ORDER BY ISN")};
    db::Query iev;
};

// the right is asked once, before the statements of the whole list are prepared
std::unique_ptr<D365ProduktuRakstitajs::Vaicajumi> D365ProduktuRakstitajs::vaicajumi(db::Connection& c,
                                                                                     const Lietotajs& l) {
    PrasitTiesibas(l, RakstitajaVeids::D365, Darbiba::Labot);
    // The row is matched by ARTIKULS5, and columns not named here keep their values when it
    // exists. Two parameters serve two columns each: GNOS also fills INOS, and EXPSVARI also fills
    // EXPSVARI2.
    return std::make_unique<Vaicajumi>(
        c, l,
        QStringLiteral(
            "UPDATE OR INSERT INTO N_KLPREC (ARTIKULS5, GNOS, INOS, ISSERTIF1, ISPRGRUPA, ISPRKLIENT, "
            "NODOKLIS, TARA, ARTIKULS, ARTIKULS2, ARTIKULS3, ARTIKULS4, ARTIKULI_N, ARTIKULS7, LITRAZA, "
            "NETTO, BRUTOSVARS, MERVIENIBA, SKKASTE, SKPALETE, PIEGSK, VALSTS, ALKOHOLS, EXPSVARI, "
            "EXPSVARI2, GABALPRECE, DERDIENAS_MAX, MAX_PASUT, GLABTEMP, MIN_PASUT, ST_PIEG_VEIDS, "
            "FAKT_PIEG_VEIDS, IEKSLOGISTS_FLAG, CUKURS, NEAKTIVA_PARD, NEAKTIVA, ISDEPOZITATARA, "
            "DEPOZITATARADAUDZUMS, KOMENTARS) VALUES (:ARTIKULS5, :GNOS, :GNOS, :ISSERTIF1, :ISPRGRUPA, "
            ":ISPRKLIENT, :NODOKLIS, :TARA, :ARTIKULS, :ARTIKULS2, :ARTIKULS3, :ARTIKULS4, :ARTIKULI_N, "
            ":ARTIKULS7, :LITRAZA, :NETTO, :BRUTOSVARS, :MERVIENIBA, :SKKASTE, :SKPALETE, :PIEGSK, "
            ":VALSTS, :ALKOHOLS, :EXPSVARI, :EXPSVARI, :GABALPRECE, :DERDIENAS_MAX, :MAX_PASUT, "
            ":GLABTEMP, :MIN_PASUT, :ST_PIEG_VEIDS, :FAKT_PIEG_VEIDS, :IEKSLOGISTS_FLAG, :CUKURS, "
            ":NEAKTIVA_PARD, :NEAKTIVA, :ISDEPOZITATARA, :DEPOZITATARADAUDZUMS, :KOMENTARS) "
            "MATCHING (ARTIKULS5)"));
}

D365ProduktuRakstitajs::D365ProduktuRakstitajs(db::Connection& c, const Lietotajs& l) : m(vaicajumi(c, l)) {}

D365ProduktuRakstitajs::~D365ProduktuRakstitajs() = default;

// Gathers all the values of one product, then writes them in a single statement. Every parameter
// is set on every path, also when the product lacks the data, so an update clears what the product
// no longer has. A column added to the statement needs its p.set here.
void D365ProduktuRakstitajs::Rakstit(const QJsonObject& o) {
    db::Connection& c = m->c;
    db::Query &grupa = m->grupa, &klients = m->klients, &prece = m->prece, &iev = m->iev;
    const QDate sertifikatiLidz(3000, 12, 31);
    const auto t = [&](const char* k) { return D365Teksts(o, QString::fromLatin1(k)); };
    const auto n = [&](const char* k) { return D365Skaitlis(o, QString::fromLatin1(k)); };
    // Opened before the certificate lookup, which may insert a certificate.
    db::SaveScope save(c);
    db::Params p;
    p.set("ARTIKULS5", t("Product"));
    p.set("GNOS", t("Name"));
    // Without a certificate name the helper is not called at all, so no nameless certificate can
    // be made.
    const QString sertifikats = t("Certificate");
    p.set("ISSERTIF1",
          sertifikats.isEmpty()
              ? db::Value()
              : db::Value(SertifikatsAtrastVaiIevietot(c, m->l, RakstitajaVeids::D365, Darbiba::Labot,
                                                       sertifikats, sertifikatiLidz)));
    p.set("ISPRGRUPA", atslega(grupa, {{"KODS", t("CategoryCode")}}));
    const int piegadatajs = atslega(klients, {{"KODS", t("PrimaryVendorId")}});
    // A key of 0 means the vendor is not among the clients, and the product is then stored without
    // one.
    p.set("ISPRKLIENT", piegadatajs > 0 ? db::Value(piegadatajs) : db::Value());
    p.set("NODOKLIS", n("KalnavoVAT"));
    p.set("TARA", tf(D365Patiess(o, QStringLiteral("PurchPackage"))));
    p.set("ARTIKULS", t("ItemBarCodeMain").left(25));
    const D365Svitrkodi s = D365SadalitSvitrkodus(t("ItemBarCodeOther"));
    p.set("ARTIKULS2", s.a2);
    p.set("ARTIKULS3", s.a3);
    p.set("ARTIKULS4", s.a4);
    p.set("ARTIKULI_N", s.n);
    p.set("ARTIKULS7", t("IGProductCode"));
    p.set("LITRAZA", n("UnitBasicPackage"));
    p.set("NETTO", n("NetWeight"));
    p.set("BRUTOSVARS", n("GrossWeight"));
    p.set("MERVIENIBA", t("PriceTagUnit"));
    p.set("SKKASTE", n("TransportQty"));
    p.set("SKPALETE", n("TransportPalletQty"));
    // The text is tested first to tell an empty member, stored as no value, from a real 0.
    p.set("PIEGSK", t("DaysBetweenOrders").isEmpty() ? db::Value() : db::Value(n("DaysBetweenOrders")));
    p.set("VALSTS", t("OrigCountryRegion"));
    p.set("ALKOHOLS", n("AlcoholConcentration"));
    const bool svari = D365Patiess(o, QStringLiteral("SendToScales"));
    p.set("EXPSVARI", tf(svari));
    // The opposite of EXPSVARI, so a product is either sent to the scales or sold by the piece,
    // never both.
    p.set("GABALPRECE", tf(!svari));
    // Rounded to whole days, so 2.5 is stored as 3.
    p.set("DERDIENAS_MAX", qint64(qRound64(n("BestBefore"))));
    p.set("MAX_PASUT", n("HighestQty"));
    const double tMax = n("TempStoreMax");
    const double tMin = tMax != 0 ? n("TempStoreMin") : 0;
    // The range is put together from the texts as they came: 2 and 6 give "2 - 6". When either
    // bound is 0, the column gets "0".
    p.set("GLABTEMP", tMax != 0 && tMin != 0 ? t("TempStoreMin") + QStringLiteral(" - ") + t("TempStoreMax")
                                             : QStringLiteral("0"));
    p.set("MIN_PASUT", n("LowestQty"));
    p.set("ST_PIEG_VEIDS", t("StandartDeliveryType"));
    p.set("FAKT_PIEG_VEIDS", t("ActualDeliveryType"));
    p.set("IEKSLOGISTS_FLAG", D365Patiess(o, QStringLiteral("InternalLogistics")) ? 1 : 0);
    p.set("CUKURS", n("NutriSugar"));
    const QString dzive = t("ProductLifecycleStateCode");
    // BloketsViss sets both flags, BloketsPardosanai only NEAKTIVA_PARD and BloketsPirksanai only
    // NEAKTIVA. Any other state sets both to F, which makes a formerly blocked product active
    // again.
    const bool viss = dzive == QLatin1String("BloketsViss");
    p.set("NEAKTIVA_PARD", tf(viss || dzive == QLatin1String("BloketsPardosanai")));
    p.set("NEAKTIVA", tf(viss || dzive == QLatin1String("BloketsPirksanai")));
    const QString tara = t("SuppItemId");
    // A product without packaging has both columns reset, so packaging removed in D365 disappears
    // here too. Otherwise the packaging is itself a goods item, found by its ARTIKULS5.
    if (tara.isEmpty()) {
        p.set("ISDEPOZITATARA", db::Value());
        p.set("DEPOZITATARADAUDZUMS", 0.0);
    } else {
        p.set("ISDEPOZITATARA", atslega(prece, {{"KODS", tara}}));
        p.set("DEPOZITATARADAUDZUMS", n("MinimumQty"));
    }
    p.set("KOMENTARS", t("ProdContentDescr"));
    // All three lookups are closed before the write; prece reads N_KLPREC, the very table written
    // next.
    grupa.close();
    klients.close();
    prece.close();
    iev.setParams(p);
    iev.exec();
    // Anything thrown above leaves the method before this point, so a product is committed only
    // after its row has been written.
    save.commit();
}

int GetVirselProducts(D365Vide& v) {
    // Built first, so the right is asked and the statements are prepared before D365Get starts the
    // run.
    D365ProduktuRakstitajs rakstitajs(*v.c, v.lietotajs);
    D365GetDarbs d;
    d.operacija = QStringLiteral("GetVirselProducts");
    d.datums = "LastProductsDate";
    d.saraksts = QStringLiteral("Products");
    d.fails = QStringLiteral("GetVirselProducts.json");
    // This operation names its period FromDATE and ToDate, unlike the FromDT and ToDT of the
    // client lists, so the two forms must not be unified.
    d.locekli = [](const QDate& no, const QDate& lidz) {
        return D365Periods("FromDATE", "ToDate", no, lidz) + QStringLiteral(",\"Sent\":true");
    };
    d.ieraksts = [&](const QJsonObject& o) { rakstitajs.Rakstit(o); };
    return D365Get(v, d);
}
