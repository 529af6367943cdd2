#include "SorveltFixture.h"

#include "exchange/gramatvediba/HorizonEksports.h"
#include "platform/core/Cancelled.h"
#include "tests/peers/HorizonServeris.h"

#include "tests/testlib/VisasTiesibas.h"
#include <QJsonDocument>

// March 2026 sent to a stand-in of the Horizon service: the warehouse has its Horizon key, the shop
// has none; the supplier has a card there, the buyer not yet, the natural person has neither number
// nor key. Posting kinds for every department, of the three kinds.
namespace {

struct Zinas : IHorizonZinas {
    QStringList zinas, kludas;
    void Zina(const QString& t) override { zinas << t; }
    void Kluda(const QString& tags, const QString& t) override { kludas << tags + QLatin1Char('|') + t; }
};

} // namespace

class HorizonTests : public SorveltTests {
protected:
    void SetUp() override {
        SorveltTests::SetUp();
        db::SaveScope save(c());
        const int grupa = ins("INSERT INTO N_PRGRUP (GNOS) VALUES ('Pārtika') RETURNING ISN");
        exec(QStringLiteral("UPDATE N_KLPREC SET ISPRGRUPA = %1").arg(grupa));
        exec(QStringLiteral("UPDATE N_DEPART SET HORIZON_ID = '5' WHERE ISN = %1").arg(noliktava));
        // the kinds a run reads, in the order of their keys
        konts("Saņemšana - depozīttara ar 0% PVN", "51", "70", "2");
        konts("Saņemšana - Prece ar 21% PVN", "51", "71|P21", "2");
        konts("Saņemšana - Prece ar 12% PVN", "51", "72|P12|Grāmatas", "2");
        konts("Saņemšana - Summa<0 un Prece ar 21% PVN", "51", "73", "2");
        konts("Saņemšana - R1", "52", "74", "2", "17");
        konts("Izrakstīšana - Pārdošanas cenās ar 21% PVN", "61", "81", "1");
        konts("Izrakstīšana - Pārdošanas cenās ar 5% PVN", "61", "82", "1");
        konts("Atgriešana - Piegādātā prece ar 21% PVN", "71", "91", "2");
        konts("Atgriešana - Izrakstītā prece ar 21% PVN", "72", "92", "1");
        // a kind of another department and another payment kind takes nothing here
        konts("Izrakstīšana - Pārdošanas cenās ar 21% PVN", "61", "89", "1", "", veikals);
        save.commit();
    }
    void konts(const char* gnos, const char* tips, const char* pamats, const char* operacija,
               const char* debets = "", int nodala = 1) {
        db::Query q(c(), "INSERT INTO O_QUIVOKONTI (ISN, GNOS, ISNODALA, TIPS, PAMATS, OPERACIJA, DEBETS) "
                         "VALUES (GEN_ID(O_QUIVOKONTIGEN, 1), :G, :N, :T, :P, :O, :D)");
        q.setParam(u"G", QString::fromUtf8(gnos));
        q.setParam(u"N", nodala);
        q.setParam(u"T", QString::fromUtf8(tips));
        q.setParam(u"P", QString::fromUtf8(pamats));
        q.setParam(u"O", QString::fromUtf8(operacija));
        q.setParam(u"D", QString::fromUtf8(debets));
        q.exec();
    }
    HorizonDarbs Darbs() const {
        HorizonDarbs d;
        d.pieeja.adrese = serveris.adrese();
        d.pieeja.lietotajs = testlib::HorizonServeris::Lietotajs();
        d.pieeja.parole = testlib::HorizonServeris::Parole();
        d.pieeja.sekundes = 2;
        d.no = QDate(2026, 3, 1);
        d.lidz = QDate(2026, 3, 31);
        return d;
    }
    HorizonEksportaRezultats Eksportet(HorizonVeids v, const HorizonDarbs& d) {
        ui::RecordingProgress p;
        return EksportetUzHorizon(c(), testlib::administrators(), d, v, zinas, p);
    }
    HorizonEksportaRezultats Eksportet(HorizonVeids v) { return Eksportet(v, Darbs()); }
    QString Atzime(const char* tabula, int isn) {
        return db::scalar<QString>(c(), QStringLiteral("SELECT COALESCE(QUIVO_EXPORT, '') || '/' || "
                                                       "COALESCE(HORIZON_ID, 0) FROM %1 WHERE ISN = %2")
                                            .arg(QLatin1String(tabula))
                                            .arg(isn));
    }
    // a receiving waybill ready for the service, of the warehouse
    int Gatava(const char* nr, std::vector<Linija> l, const char* galva = "", int klients = 0) {
        QString g = QStringLiteral("HORIZON_READY = 'T'");
        if (!QByteArray(galva).contains("QUIVO_EXPORT")) g += QStringLiteral(", QUIVO_EXPORT = 'F'");
        if (*galva) g += QStringLiteral(", ") + QString::fromUtf8(galva);
        return Sanemsana(nr, klients ? klients : piegadatajs, noliktava, "02.03.2026", std::move(l),
                         g.toUtf8().constData());
    }

    testlib::HorizonServeris serveris;
    Zinas zinas;
};

// Each posting kind's rule on the rows of its kind, as one table: the sign, rate, reverse code, EU and
// deposit conditions, the direction of a return, names letter for letter and which kinds carry.
TEST_F(HorizonTests, PostingKindRules) {
    struct Gadijums {
        HorizonVeids veids;
        const char* nosaukums;
        double k, likme;
        const char* reverss;
        int kods;
        const char* es;
        const char* dep;
        int no;
        HorizonNem sagaidits;
    };
    using V = HorizonVeids;
    using N = HorizonNem;
    const Gadijums gadijumi[] = {
        {V::Sanemsana, "Saņemšana - Prece ar 21% PVN", 10, 21, "F", 0, "F", "F", 0, N::NemArParnesumu},
        {V::Sanemsana, "Saņemšana - Prece ar 21% PVN", -10, 21, "F", 0, "F", "F", 0, N::Ne},
        {V::Sanemsana, "Saņemšana - Prece ar 21% PVN", 0, 21, "F", 0, "F", "F", 0, N::Ne},
        {V::Sanemsana, "Saņemšana - Prece ar 21% PVN", 10, 21, "", 0, "T", "F", 0, N::Ne},
        {V::Sanemsana, "Saņemšana - Prece ar 21% PVN", 10, 20.6, "", 0, "", "F", 0, N::NemArParnesumu},
        {V::Sanemsana, "Saņemšana - Summa<0 un Prece ar 21% PVN", -10, 21, "", 0, "", "F", 0,
         N::NemArParnesumu},
        {V::Sanemsana, "Saņemšana - Prece ar 12% PVN", 10, 12, "", 0, "T", "F", 0, N::NemArParnesumu},
        {V::Sanemsana, "Saņemšana - Prece ar 12% PVN", 10, 12, "T", 2, "", "F", 0, N::Ne},
        {V::Sanemsana, "Saņemšana - Prece ar 0% PVN", 10, 0, "", 0, "", "F", 0, N::NemArParnesumu},
        {V::Sanemsana, "Saņemšana - Prece ar 0% PVN", 10, 0, "", 0, "", "T", 0, N::Ne},
        {V::Sanemsana, "Saņemšana - depozīttara ar 0% PVN", 10, 0, "", 0, "", "T", 0, N::Nem},
        {V::Sanemsana, "Saņemšana - Summa<0 un depozīttara ar 0% PVN", -1, 0, "", 0, "F", "T", 0, N::Nem},
        {V::Sanemsana, "Saņemšana - ES darījumi", 10, 12, "", 0, "T", "F", 0, N::NemArParnesumu},
        {V::Sanemsana, "Saņemšana - Summa<0 un ES darījumi", -10, 12, "", 0, "T", "F", 0, N::NemArParnesumu},
        {V::Sanemsana, "Saņemšana - R3", 10, 21, "T", 3, "", "F", 0, N::NemArParnesumu},
        {V::Sanemsana, "Saņemšana - R3", 10, 21, "T", 4, "", "F", 0, N::Ne},
        {V::Sanemsana, "Saņemšana - Summa<0 un R9", -10, 0, "T", 9, "", "F", 0, N::NemArParnesumu},
        {V::Sanemsana, "Izrakstīšana - Pārdošanas cenās ar 21% PVN", 10, 21, "", 0, "", "F", 0, N::Ne},
        {V::Izrakstisana, "Izrakstīšana - Pārdošanas cenās ar 21% PVN", -10, 21, "", 0, "", "F", 0,
         N::NemArParnesumu},
        {V::Izrakstisana, "Izrakstīšana - Pārdošanas cenās ar 21% PVN", 0, 21, "", 0, "", "F", 0,
         N::NemArParnesumu},
        {V::Izrakstisana, "Izrakstīšana - Pārdošanas cenās ar 0% PVN", 10, 0, "T", 0, "", "F", 0, N::Ne},
        {V::Izrakstisana, "Izrakstīšana - Pārdošanas cenās ar 0% PVN", 10, 0, "", 0, "", "F", 0,
         N::NemArParnesumu},
        {V::Izrakstisana, "Izrakstīšana - depozīttara ar 0% PVN", 10, 0, "", 0, "", "T", 0, N::Nem},
        {V::Izrakstisana, "Izrakstīšana - ES darījumi", -10, 5, "", 0, "T", "F", 0, N::NemArParnesumu},
        {V::Izrakstisana, "Izrakstīšana - R1", 10, 21, "T", 1, "", "F", 0, N::NemArParnesumu},
        {V::Atgriesana, "Atgriešana - Piegādātā prece ar 21% PVN", 10, 21, "", 0, "", "F", 1,
         N::NemArParnesumu},
        {V::Atgriesana, "Atgriešana - Piegādātā prece ar 21% PVN", 10, 21, "", 0, "", "F", 2, N::Ne},
        {V::Atgriesana, "Atgriešana - Izrakstītā prece ar 12% PVN", -10, 12, "", 0, "", "F", 2,
         N::NemArParnesumu},
        {V::Atgriesana, "Atgriešana - Izrasktītā depozīttara ar 0% PVN", 10, 0, "", 0, "", "T", 2, N::Nem},
        {V::Atgriesana, "Atgriešana - Izrakstītā depozīttara ar 0% PVN", 10, 0, "", 0, "", "T", 2, N::Ne},
        {V::Atgriesana, "Atgriešana - Piegādātā depozīttara ar 0% PVN", 10, 0, "", 0, "", "T", 1, N::Nem},
        {V::Atgriesana, "Atgriešana - Izrasktītās zovade ES darījumi", 10, 21, "", 0, "T", "F", 2,
         N::NemArParnesumu},
        {V::Atgriesana, "Atgriešana - Piegādātās zovade ES darījumi", 10, 21, "", 0, "T", "F", 2, N::Ne},
        {V::Atgriesana, "Atgriešana - Izrakstītā prece R7", 10, 21, "T", 7, "", "F", 2, N::NemArParnesumu},
        {V::Atgriesana, "Atgriešana - Piegādātā prece ar 0% PVN", 10, 0, "T", 0, "", "F", 1, N::Ne},
        {V::Atgriesana, "Atgriešana - cits", 10, 21, "", 0, "", "F", 1, N::Ne},
    };
    for (const Gadijums& g : gadijumi) {
        HorizonRinda r;
        r.k = g.k;
        r.nodoklis = g.likme;
        r.pvnReverss = QString::fromLatin1(g.reverss);
        r.precPvnReverss = g.kods;
        r.es = QString::fromLatin1(g.es);
        r.depozitatara = QString::fromLatin1(g.dep);
        r.fromWhat = g.no;
        SCOPED_TRACE(std::string(g.nosaukums) + " K=" + std::to_string(g.k));
        EXPECT_EQ(HorizonVeidaNoteikums(g.veids, QString::fromUtf8(g.nosaukums), r), g.sagaidits);
    }
}

// The document text field for field: the header in its order, the nomenclature's code and name
// present only when given (anything after a third "|" dropped), absolute amounts with a point, the
// series joined to the number, texts escaped, the transaction description of a reverse receiving
// waybill only when its kind names one; a nomenclature key that is not a whole number adds no row.
TEST_F(HorizonTests, DocumentAndClientCardTexts) {
    core::setDecimalSeparator(QLatin1Char(','));
    HorizonRinda g;
    g.datums = QDate(2026, 3, 5);
    g.nr = QStringLiteral("123");
    g.serija = QStringLiteral(" AB ");
    g.nodalasHorizonId = QStringLiteral("5 ");
    HorizonKonts k;
    k.tips = QStringLiteral(" 51 ");
    k.pamats = QStringLiteral("51");
    k.debets = QStringLiteral("17");
    HorizonDokuments d(HorizonVeids::Sanemsana, g, k, QStringLiteral("77"));
    EXPECT_TRUE(d.Rinda(k, -12.5));
    k.pamats = QStringLiteral(" 052 | A7 ");
    EXPECT_TRUE(d.Rinda(k, 3.005));
    k.pamats = QStringLiteral("53|A7|Prece \"Nr 1\"|x");
    EXPECT_TRUE(d.Rinda(k, 1000));
    k.pamats = QStringLiteral("5a|A7");
    EXPECT_FALSE(d.Rinda(k, 1));
    EXPECT_EQ(d.Tips(), QStringLiteral("51"));
    EXPECT_EQ(d.NumuraTeksts(), QStringLiteral("AB-123"));
    EXPECT_EQ(
        QString::fromUtf8(d.Teksts()),
        QStringLiteral(
            R"({"entity":{"PK_DOKT":{"href":"/rest/TdmDocType/51"},"COUNTER":1,"STATUSS":1,)"
            R"("PK_ESPATS":{"href":"/rest/TNdmNol/5"},"PK_KLIENTS":{"href":"/rest/TDdmCustomer/77"},)"
            R"("DAT_DOK":"2026-03-05T00:00:00","DOK_NR":"AB-123","TIPS":1,"tblRindas":{"row":[)"
            R"({"RN_VEIDS":3,"PK_NOM":51,"DAUDZ":1,"CENA":12.50},)"
            R"({"RN_VEIDS":3,"PK_NOM":52,"KODS":"A7","DAUDZ":1,"CENA":3.00},)"
            R"({"RN_VEIDS":3,"PK_NOM":53,"KODS":"A7","NOSAUK":"Prece \"Nr 1\"","DAUDZ":1,"CENA":1000.00}]}}})"));
    EXPECT_FALSE(QJsonDocument::fromJson(d.Teksts()).isNull());

    // a reverse waybill names its transaction description; without one, or issued, it does not
    g.pvnReverss = QStringLiteral("T");
    g.serija.clear();
    g.nr = QStringLiteral("A\"1");
    HorizonDokuments r(HorizonVeids::Sanemsana, g, k, QStringLiteral("77"));
    EXPECT_TRUE(QString::fromUtf8(r.Teksts())
                    .contains(QStringLiteral(R"("DOK_NR":"A\"1","TIPS":1,"NdmPvzAddition":{"PK_NDARAPR":)"
                                             R"({"href":"/rest/TdmNDarAprBL/17"}},"tblRindas")")));
    EXPECT_FALSE(QJsonDocument::fromJson(r.Teksts()).isNull());
    EXPECT_FALSE(
        HorizonDokuments(HorizonVeids::Izrakstisana, g, k, QStringLiteral("77")).Teksts().contains("NdmPvz"));
    k.debets.clear();
    EXPECT_FALSE(
        HorizonDokuments(HorizonVeids::Sanemsana, g, k, QStringLiteral("77")).Teksts().contains("NdmPvz"));

    // a card without a VAT code has no such field; the address reaches the service with its entities
    g.regNr = QStringLiteral(" 4000'1 ");
    g.klientaNos = QStringLiteral(" SIA \"Ābele\" ");
    g.adrese = QStringLiteral("Iela 1 & \"Sēta\"");
    EXPECT_EQ(
        QString::fromUtf8(HorizonKlientaKarte(g, 2, QStringLiteral("7"))),
        QStringLiteral(R"({"entity":{"PK_DOKT":{"href":"/rest/TdmDocType/7"},"COUNTER":1,"KODS":"4000'1",)"
                       R"("NOSAUK":"SIA \"Ābele\"","REG_NR":"4000'1","DBKRPAZ":2,)"
                       R"("ADRESE":"Iela 1 &amp; &quot;Sēta&quot;"}})"));
    g.pvnKods = QStringLiteral("LV40001");
    EXPECT_TRUE(
        HorizonKlientaKarte(g, 1, {}).contains(R"("REG_NR":"4000'1","PVN_REGNR":"LV40001","DBKRPAZ":1,)"));
    core::setDecimalSeparator(QLatin1Char('.'));
}

// The postings of one waybill: a deposit row first is posted without the carry, the carry (other costs
// and rounding remainder, KOPSUMMA less the rows' rounded amounts) goes into the first carrying posting
// once, even when that posting then comes to 0; the postings add up to KOPSUMMA; a kind of another
// department or payment kind takes nothing, two kinds that both take a row post it twice.
TEST_F(HorizonTests, PostingsSpendTheCarryOnce) {
    const auto rinda = [](double k, double likme, const char* dep = "F") {
        HorizonRinda r;
        r.k = k;
        r.nodoklis = likme;
        r.depozitatara = QString::fromLatin1(dep);
        r.nodala = 5;
        r.apmaksasVeids = 2;
        return r;
    };
    const auto konts = [](const char* gnos, int nodala = 1, int apm = -1) {
        HorizonKonts k;
        k.gnos = QString::fromUtf8(gnos);
        k.nodala = nodala;
        k.apmaksasVeids = apm;
        return k;
    };
    const std::vector<HorizonKonts> konti = {
        konts("Saņemšana - depozīttara ar 0% PVN"), konts("Saņemšana - Prece ar 21% PVN"),
        konts("Saņemšana - Prece ar 12% PVN", 6), konts("Saņemšana - Prece ar 12% PVN", 1, 3),
        konts("Saņemšana - Prece ar 12% PVN", 5, 2)};
    const auto summas = [&](std::vector<HorizonRinda> dok, double kopsumma) {
        dok.front().kopsumma = kopsumma;
        QStringList s;
        double kopa = 0;
        for (const HorizonGramatojums& g : HorizonGramatojumi(HorizonVeids::Sanemsana, dok, konti)) {
            s << QString::number(int(g.konts - konti.data())) + QLatin1Char(':') +
                     QString::number(g.summa, 'f', 2);
            kopa += g.summa;
        }
        return s.join(QLatin1Char(' ')) + QStringLiteral(" = ") + QString::number(kopa, 'f', 2);
    };
    // lines 20.203, other costs 1.75, the waybill's 21.96: the carry is 1.76
    EXPECT_EQ(summas({rinda(0.2, 0, "T"), rinda(9.999, 21), rinda(10.004, 12)}, 21.96),
              QStringLiteral("0:0.20 1:11.76 4:10.00 = 21.96"));
    // a carry that brings the first carrying posting to 0 is spent all the same
    EXPECT_EQ(summas({rinda(1.76, 21), rinda(10, 12)}, 10), QStringLiteral("4:10.00 = 10.00"));
    // exact halves: each row rounded to the even cent, the remainder carried
    EXPECT_EQ(summas({rinda(1.005, 21), rinda(1.015, 12), rinda(1.005, 21)}, 3.03),
              QStringLiteral("1:1.01 4:1.02 1:1.00 = 3.03"));
    // a row no kind takes gives nothing, and K exactly 0 is taken by no receiving kind
    EXPECT_EQ(summas({rinda(5, 5), rinda(0, 21)}, 5), QStringLiteral(" = 0.00"));
    // the same name for every department and for this one: the row is posted by each
    std::vector<HorizonKonts> divi = konti;
    divi.push_back(konts("Saņemšana - Prece ar 21% PVN", 5));
    std::vector<HorizonRinda> dok = {rinda(10, 21)};
    dok.front().kopsumma = 10;
    const std::vector<HorizonGramatojums> g = HorizonGramatojumi(HorizonVeids::Sanemsana, dok, divi);
    ASSERT_EQ(g.size(), 2u);
    EXPECT_EQ(g[0].summa, 10.0);
    EXPECT_EQ(g[1].summa, 10.0);
}

// A receiving waybill of a supplier with a card and one of 21% and 12% rows with a rounding remainder
// and a deposit bottle: the card is found and its key kept, each waybill sent to its resource with
// the template of its starting kind, its postings adding up to KOPSUMMA, and marked with the key the
// service gave; a second run sends nothing.
TEST_F(HorizonTests, ReceivingWaybillsSentAndMarked) {
    const int pz = Gatava("S-1", {{p21, 1, 1.005, 21}, {p12, 1, 1.015, 12}, {depozits, 2, 0.1, 0}},
                          "CITAS_IZM = 1.5, CITAS_2 = 0.25");
    // the deposit bottle at 0%
    exec(QStringLiteral("UPDATE O_PRECE SET NODOKLIS = 0 WHERE ISPRECE = %1").arg(depozits));
    // a waybill whose only goods have no group, one not ready, one another export marked: none is read
    Gatava("S-2", {{prece("Bez grupas", 21, "F"), 1, 5, 21}});
    Sanemsana("S-3", piegadatajs, noliktava, "02.03.2026", {{p21, 1, 5, 21}}, "QUIVO_EXPORT = 'F'");
    Gatava("S-4", {{p21, 1, 5, 21}}, "QUIVO_EXPORT = 'T'");
    c().shared().commitRetaining();
    serveris.Klients(QStringLiteral("40001"), 2, 77);
    serveris.Dokumenti(QStringLiteral("TNdmPvzIn/"), QStringLiteral("51"));
    const HorizonEksportaRezultats r = Eksportet(HorizonVeids::Sanemsana);
    EXPECT_EQ(r.nosutitas, 1);
    EXPECT_FALSE(r.partraukts);
    EXPECT_EQ(zinas.zinas, QStringList());
    EXPECT_EQ(zinas.kludas, QStringList());
    ASSERT_EQ(serveris.Celi().size(), 2);
    EXPECT_EQ(serveris.Celi().at(0),
              QStringLiteral(
                  "GET /rest/TDdmKredSar/query?columns=K.REG_NR&filter=K.STATUSS%20eq%200%20and%20K.REG_NR"
                  "%20eq%20%2740001%27%20and%20K.DBKRPAZ%20eq%202"));
    EXPECT_EQ(serveris.Celi().at(1), QStringLiteral("POST /rest/TNdmPvzIn/template/51"));
    const QStringList saturi = serveris.Saturi(QStringLiteral("POST"), QStringLiteral("/rest/TNdmPvzIn/"));
    ASSERT_EQ(saturi.size(), 1);
    const double kopsumma =
        db::scalar<double>(c(), QStringLiteral("SELECT BEZPVNSUMMA FROM O_PAVADZ WHERE ISN = %1").arg(pz));
    // rows by rate, the bottle last; the remainder in the first carrying posting
    const QString pirma = QString::number(kopsumma - 1.02 - 0.20, 'f', 2);
    EXPECT_EQ(saturi.first(),
              QStringLiteral(
                  R"({"entity":{"PK_DOKT":{"href":"/rest/TdmDocType/51"},"COUNTER":1,"STATUSS":1,)"
                  R"("PK_ESPATS":{"href":"/rest/TNdmNol/5"},"PK_KLIENTS":{"href":"/rest/TDdmCustomer/77"},)"
                  R"("DAT_DOK":"2026-03-01T00:00:00","DOK_NR":"SN-S-1","TIPS":1,"tblRindas":{"row":[)"
                  R"({"RN_VEIDS":3,"PK_NOM":71,"KODS":"P21","DAUDZ":1,"CENA":%1},)"
                  R"({"RN_VEIDS":3,"PK_NOM":72,"KODS":"P12","NOSAUK":"Grāmatas","DAUDZ":1,"CENA":1.02},)"
                  R"({"RN_VEIDS":3,"PK_NOM":70,"DAUDZ":1,"CENA":0.20}]}}})")
                  .arg(pirma));
    EXPECT_EQ(Atzime("O_PAVADZ", pz), QStringLiteral("T/12"));
    EXPECT_EQ(db::scalar<int>(
                  c(), QStringLiteral("SELECT HORIZON_ID FROM N_KLIENT WHERE ISN = %1").arg(piegadatajs)),
              77);
    // the stand-in answers only the tab's user and password; the body goes as JSON
    EXPECT_EQ(testlib::PostServeris::galvene(serveris.Pieprasijumi().last(), QStringLiteral("Content-Type")),
              QStringLiteral("application/json"));

    Eksportet(HorizonVeids::Sanemsana);
    EXPECT_EQ(serveris.Celi().size(), 2);
}

// Issued waybills of a buyer the service does not know: the buyer is looked up for each waybill and
// a card made from its data; rows go with their absolute amounts. Returns go by their direction: to
// the supplier on the supplier's side and resource, from the buyer on the buyer's.
TEST_F(HorizonTests, IssuedAndReturnsBothWays) {
    const QString gatava = QStringLiteral("HORIZON_READY = 'T', QUIVO_EXPORT = ' '");
    exec("UPDATE N_KLIENT SET ADRESE = 'Cēsis, \"Ābeles\"' WHERE REGNR = '40002'");
    const int i1 = Izrakstisana("I-1", pircejs, noliktava, "03.03.2026", {{p21, 2, 10, 21}, {p5, -1, 4, 5}},
                                gatava.toUtf8().constData());
    const int i2 = Izrakstisana("I-2", pircejs, noliktava, "04.03.2026", {{p21, 1, 1, 21}},
                                (gatava + QStringLiteral(", PZ_SERIJA = NULL")).toUtf8().constData());
    const int a1 =
        Atgriesana("R-1", piegadatajs, 1, "05.03.2026", {{p21, 1, 40, 21}}, gatava.toUtf8().constData());
    const int a2 =
        Atgriesana("R-2", pircejs, 2, "06.03.2026", {{p21, 1, 10, 21}}, gatava.toUtf8().constData());
    c().shared().commitRetaining();
    serveris.Klients(QStringLiteral("40002"), 1);
    serveris.Klients(QStringLiteral("40001"), 2, 77);
    serveris.Dokumenti(QStringLiteral("TNdmPvzSale/"), QStringLiteral("61"));
    serveris.Dokumenti(QStringLiteral("TNdmPvzAtg/"), QStringLiteral("71"));
    serveris.Dokumenti(QStringLiteral("TNdmPvzAtp/"), QStringLiteral("72"), 200);

    EXPECT_EQ(Eksportet(HorizonVeids::Izrakstisana).nosutitas, 2);
    EXPECT_EQ(
        serveris.Celi().mid(0, 6),
        (QStringList{
            QStringLiteral("GET /rest/TDdmKredSar/query?columns=K.REG_NR&filter=K.STATUSS%20eq%200%20and"
                           "%20K.REG_NR%20eq%20%2740002%27%20and%20K.DBKRPAZ%20eq%201"),
            QStringLiteral("POST /rest/TDdmCustomer/template/2"),
            QStringLiteral("POST /rest/TNdmPvzSale/template/61"),
            QStringLiteral("GET /rest/TDdmKredSar/query?columns=K.REG_NR&filter=K.STATUSS%20eq%200%20and"
                           "%20K.REG_NR%20eq%20%2740002%27%20and%20K.DBKRPAZ%20eq%201"),
            QStringLiteral("POST /rest/TDdmCustomer/template/2"),
            QStringLiteral("POST /rest/TNdmPvzSale/template/61")}));
    EXPECT_EQ(
        serveris.Saturi(QStringLiteral("POST"), QStringLiteral("/rest/TDdmCustomer/")).first(),
        QStringLiteral(R"({"entity":{"PK_DOKT":{"href":"/rest/TdmDocType/1"},"COUNTER":1,"KODS":"40002",)"
                       R"("NOSAUK":"SIA Pircējs <Tirgotājs>","REG_NR":"40002","PVN_REGNR":"LV40002",)"
                       R"("DBKRPAZ":1,"ADRESE":"Cēsis, &quot;Ābeles&quot;"}})"));
    const QStringList izr = serveris.Saturi(QStringLiteral("POST"), QStringLiteral("/rest/TNdmPvzSale/"));
    ASSERT_EQ(izr.size(), 2);
    EXPECT_EQ(izr.at(0),
              QStringLiteral(
                  R"({"entity":{"PK_DOKT":{"href":"/rest/TdmDocType/61"},"COUNTER":1,"STATUSS":1,)"
                  R"("PK_ESPATS":{"href":"/rest/TNdmNol/5"},"PK_KLIENTS":{"href":"/rest/TDdmCustomer/12"},)"
                  R"("DAT_DOK":"2026-03-03T00:00:00","DOK_NR":"IZ-I-1","TIPS":1,"tblRindas":{"row":[)"
                  R"({"RN_VEIDS":3,"PK_NOM":81,"DAUDZ":1,"CENA":24.20},)"
                  R"({"RN_VEIDS":3,"PK_NOM":82,"DAUDZ":1,"CENA":4.20}]}}})"));
    EXPECT_TRUE(izr.at(1).contains(QStringLiteral(R"("PK_KLIENTS":{"href":"/rest/TDdmCustomer/15"},)"
                                                  R"("DAT_DOK":"2026-03-04T00:00:00","DOK_NR":"I-2",)")));
    EXPECT_EQ(Atzime("O_PAVOUT", i1), QStringLiteral("T/13"));
    EXPECT_EQ(Atzime("O_PAVOUT", i2), QStringLiteral("T/16"));
    EXPECT_EQ(
        db::scalar<int>(c(), QStringLiteral("SELECT HORIZON_ID FROM N_KLIENT WHERE ISN = %1").arg(pircejs)),
        15);

    // the buyer's key is stored now: no lookup for the return from it
    EXPECT_EQ(Eksportet(HorizonVeids::Atgriesana).nosutitas, 2);
    const QStringList celi = serveris.Celi().mid(6);
    EXPECT_EQ(celi, (QStringList{QStringLiteral(
                                     "GET /rest/TDdmKredSar/query?columns=K.REG_NR&filter=K.STATUSS%20eq%200"
                                     "%20and%20K.REG_NR%20eq%20%2740001%27%20and%20K.DBKRPAZ%20eq%202"),
                                 QStringLiteral("POST /rest/TNdmPvzAtg/template/71"),
                                 QStringLiteral("POST /rest/TNdmPvzAtp/template/72")}));
    // to the supplier without its VAT, from the buyer with it
    EXPECT_TRUE(
        serveris.Saturi(QStringLiteral("POST"), QStringLiteral("/rest/TNdmPvzAtg/"))
            .first()
            .endsWith(QStringLiteral(R"("DOK_NR":"AT-R-1","TIPS":1,"tblRindas":{"row":[{"RN_VEIDS":3,)"
                                     R"("PK_NOM":91,"DAUDZ":1,"CENA":40.00}]}}})")));
    EXPECT_TRUE(serveris.Saturi(QStringLiteral("POST"), QStringLiteral("/rest/TNdmPvzAtp/"))
                    .first()
                    .contains(QStringLiteral(R"("PK_KLIENTS":{"href":"/rest/TDdmCustomer/15"},)")));
    EXPECT_TRUE(serveris.Saturi(QStringLiteral("POST"), QStringLiteral("/rest/TNdmPvzAtp/"))
                    .first()
                    .endsWith(QStringLiteral(R"("PK_NOM":92,"DAUDZ":1,"CENA":12.10}]}}})")));
    EXPECT_EQ(Atzime("O_ATGPAV", a1), QStringLiteral("T/18"));
    EXPECT_EQ(Atzime("O_ATGPAV", a2), QStringLiteral("T/19"));
    EXPECT_EQ(zinas.zinas + zinas.kludas, QStringList());
}

// A refused document (500), one whose answer never comes in time and one answered without a key stay
// unmarked, each told with its number; the password is in no message; the next run sends them, and
// only them. The reverse waybill goes to its own resource with its transaction description, the
// negative one to the credit-note resource.
TEST_F(HorizonTests, RefusedAndLateDocumentsWaitForTheNextRun) {
    exec(QStringLiteral("UPDATE N_KLIENT SET HORIZON_ID = 77 WHERE ISN = %1").arg(piegadatajs));
    const int s1 = Gatava("S-1", {{p21, 1, 10, 21}});
    const int s2 = Gatava("S-2", {{p21, 1, 20, 21}}, "PVN_REVERSS = 'T'");
    exec(QStringLiteral("UPDATE O_PRECE SET PVN_REVERSS = 1 WHERE ISPAVADZ = %1").arg(s2));
    const int s3 = Gatava("S-3", {{p21, -1, 30, 21}});
    c().shared().commitRetaining();
    serveris.Dokumenti(QStringLiteral("TNdmPvzIn/"), QStringLiteral("51"), 500);
    serveris.Dokumenti(QStringLiteral("TdmMrSanPvzBL/"), QStringLiteral("52"), -1, 4);
    serveris.Atbilde(QStringLiteral("POST /rest/TNdmPvzRekAtgr/template/51"), 201,
                     QStringLiteral(R"({"entity":{"href":"/rest/TNdmPvzRekAtgr/12a"}})"));
    HorizonDarbs d = Darbs();
    d.pieeja.sekundes = 1;
    const HorizonEksportaRezultats r = Eksportet(HorizonVeids::Sanemsana, d);
    EXPECT_EQ(r.nosutitas, 0);
    EXPECT_EQ(r.nenosutitas, 3);
    ASSERT_EQ(zinas.zinas.size(), 3);
    EXPECT_EQ(zinas.zinas.at(0),
              QStringLiteral("Horizon kļūda pievienojot jaunu ierakstu !!!\nPavadzīme Nr SN-S-1 "
                             "Datums 01.03.2026\nPaziņojums Servera kļūda"));
    EXPECT_EQ(zinas.zinas.at(1),
              QStringLiteral("Horizon kļūda pievienojot jaunu ierakstu !!!\nPavadzīme Nr SN-S-2 "
                             "Datums 01.03.2026\nPaziņojums "));
    EXPECT_TRUE(zinas.zinas.at(2).endsWith(QStringLiteral("TNdmPvzRekAtgr/12a\"}}")));
    ASSERT_EQ(zinas.kludas.size(), 1);
    EXPECT_TRUE(zinas.kludas.first().startsWith(QStringLiteral(
        "TExpQuivo::ExpHorizon|Kļūda grāmatojuma eksportā uz Horizon Rest savienojumu. Paziņojums :\n")));
    for (const QString& t : zinas.zinas + zinas.kludas)
        EXPECT_FALSE(t.contains(testlib::HorizonServeris::Parole())) << t.toStdString();
    for (int isn : {s1, s2, s3})
        EXPECT_EQ(Atzime("O_PAVADZ", isn), QStringLiteral("F/0"));
    EXPECT_TRUE(serveris.Saturi(QStringLiteral("POST"), QStringLiteral("/rest/TdmMrSanPvzBL/"))
                    .first()
                    .contains(QStringLiteral(
                        R"("TIPS":1,"NdmPvzAddition":{"PK_NDARAPR":{"href":"/rest/TdmNDarAprBL/17"}},)"
                        R"("tblRindas":{"row":[{"RN_VEIDS":3,"PK_NOM":74,"DAUDZ":1,"CENA":20.00}]}}})")));
    EXPECT_TRUE(serveris.Saturi(QStringLiteral("POST"), QStringLiteral("/rest/TNdmPvzRekAtgr/"))
                    .first()
                    .endsWith(QStringLiteral(R"({"RN_VEIDS":3,"PK_NOM":73,"DAUDZ":1,"CENA":30.00}]}}})")));

    serveris.Dokumenti(QStringLiteral("TNdmPvzIn/"), QStringLiteral("51"));
    serveris.Dokumenti(QStringLiteral("TdmMrSanPvzBL/"), QStringLiteral("52"));
    serveris.Dokumenti(QStringLiteral("TNdmPvzRekAtgr/"), QStringLiteral("51"));
    zinas = {};
    const qsizetype pirms = serveris.Celi().size();
    EXPECT_EQ(Eksportet(HorizonVeids::Sanemsana).nosutitas, 3);
    EXPECT_EQ(zinas.zinas + zinas.kludas, QStringList());
    EXPECT_EQ(Atzime("O_PAVADZ", s1), QStringLiteral("T/1%1").arg(pirms + 1));
    EXPECT_EQ(Atzime("O_PAVADZ", s3), QStringLiteral("T/1%1").arg(pirms + 3));
    EXPECT_EQ(Eksportet(HorizonVeids::Sanemsana).nosutitas, 0);
    EXPECT_EQ(serveris.Celi().size(), pirms + 3);
}

// Clients without number and key and departments without key are listed once each in one message and
// their waybills left out (a negative department key is not listed, its waybills left out all the
// same); a client whose card cannot be got ends the kind's run: the waybill before it stays marked,
// those after it wait. A posting kind whose nomenclature is no whole number keeps its waybill back
// with a message; the run goes on.
TEST_F(HorizonTests, WhatCannotBeSentIsToldAndLeftOut) {
    const int cits = ins("INSERT INTO N_KLIENT (GNOS, REGNR) VALUES ('SIA Cits', '40''0&1=') RETURNING ISN");
    const int trešais =
        ins("INSERT INTO N_DEPART (GNOS, KODS, HORIZON_ID) VALUES ('Filiāle', 'FIL', '-3') RETURNING ISN");
    exec(QStringLiteral("UPDATE N_KLIENT SET HORIZON_ID = 77 WHERE ISN = %1").arg(piegadatajs));
    const int s1 = Gatava("S-1", {{p21, 1, 10, 21}});
    Gatava("S-2", {{p21, 1, 10, 21}}, "", persona);
    Gatava("S-3", {{p21, 1, 10, 21}}, "", persona);
    Gatava("S-4", {{p21, 1, 10, 21}}, "ISNODALA = " + QByteArray::number(veikals));
    Gatava("S-5", {{p21, 1, 10, 21}}, "ISNODALA = " + QByteArray::number(trešais));
    const int s6 = Gatava("S-6", {{p12, 1, 10, 12}});
    const int s7 = Gatava("S-7", {{p21, 1, 10, 21}}, "", cits);
    const int s8 = Gatava("S-8", {{p21, 1, 10, 21}});
    exec("UPDATE O_QUIVOKONTI SET PAMATS = '7x|P12' WHERE GNOS = 'Saņemšana - Prece ar 12% PVN'");
    c().shared().commitRetaining();
    serveris.Dokumenti(QStringLiteral("TNdmPvzIn/"), QStringLiteral("51"));
    // the number with a quote, an ampersand and an equals sign stays inside the filter's literal
    serveris.Atbilde(QStringLiteral("GET /rest/TDdmKredSar/query?columns=K.REG_NR&filter=K.STATUSS eq 0 and "
                                    "K.REG_NR eq '40''0&1=' and K.DBKRPAZ eq 2"),
                     500, QStringLiteral("iekšēja kļūda"));
    const HorizonEksportaRezultats r = Eksportet(HorizonVeids::Sanemsana);
    EXPECT_TRUE(r.partraukts);
    EXPECT_EQ(r.nosutitas, 1);
    EXPECT_EQ(
        zinas.zinas,
        (QStringList{
            QString::fromUtf8("Klienti bez reģistrācijas Nr un HORIZON ID :\nАндрей Bērziņš\n\n\n"
                              "Nodaļas bez HORIZON ID :\nVeikals\n"),
            QString::fromUtf8("Grāmatojuma veida \"Saņemšana - Prece ar 12% PVN\" nomenklatūra \"7x|P12\" "
                              "nav vesels skaitlis, pavadzīme Nr SN-S-6 Datums 01.03.2026 netiek "
                              "nosūtīta !!!"),
            QString::fromUtf8("Kļūda iegūstot klienta datus klientam SIA Cits, eksports tiek pārtraukts "
                              "!!!\niekšēja kļūda")}));
    EXPECT_EQ(zinas.kludas, QStringList());
    EXPECT_EQ(serveris.Celi(),
              (QStringList{QStringLiteral("POST /rest/TNdmPvzIn/template/51"),
                           QStringLiteral(
                               "GET /rest/TDdmKredSar/query?columns=K.REG_NR&filter=K.STATUSS%20eq%200%20and"
                               "%20K.REG_NR%20eq%20%2740%27%270%261%3D%27%20and%20K.DBKRPAZ%20eq%202")}));
    EXPECT_EQ(Atzime("O_PAVADZ", s1), QStringLiteral("T/11"));
    for (int isn : {s6, s7, s8})
        EXPECT_EQ(Atzime("O_PAVADZ", isn), QStringLiteral("F/0"));
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM O_PAVADZ WHERE QUIVO_EXPORT = 'T'"), 1);

    // a card made for the client from now on: its key is kept and the run goes through
    serveris.Klients(QStringLiteral("40'0&1="), 2);
    exec("UPDATE O_QUIVOKONTI SET PAMATS = '72' WHERE GNOS = 'Saņemšana - Prece ar 12% PVN'");
    c().shared().commitRetaining();
    zinas = {};
    EXPECT_EQ(Eksportet(HorizonVeids::Sanemsana).nosutitas, 3);
    EXPECT_TRUE(serveris.Saturi(QStringLiteral("POST"), QStringLiteral("/rest/TDdmCustomer/"))
                    .first()
                    .contains(QStringLiteral(
                        R"("KODS":"40'0&1=","NOSAUK":"SIA Cits","REG_NR":"40'0&1=","DBKRPAZ":2,)")));
    EXPECT_GT(
        db::scalar<int>(c(), QStringLiteral("SELECT HORIZON_ID FROM N_KLIENT WHERE ISN = %1").arg(cits)), 0);
    EXPECT_EQ(zinas.zinas.size(), 1); // the lists again
}

// A card answer without a key of digits is no key: the run stops as for a failed lookup; a password
// the service does not take gets its refusal, not a card.
TEST_F(HorizonTests, AnswersWithoutAKeyAndAWrongPassword) {
    Gatava("S-1", {{p21, 1, 10, 21}});
    c().shared().commitRetaining();
    serveris.Dokumenti(QStringLiteral("TNdmPvzIn/"), QStringLiteral("51"));
    serveris.Atbilde(
        QStringLiteral("GET /rest/TDdmKredSar/query?columns=K.REG_NR&filter=K.STATUSS eq 0 and "
                       "K.REG_NR eq '40001' and K.DBKRPAZ eq 2"),
        200, QStringLiteral(R"({"collection":{"count":1,"row":[{"K":{"href":"/rest/TDdmCustomer/7;1"}}]}})"));
    EXPECT_TRUE(Eksportet(HorizonVeids::Sanemsana).partraukts);
    ASSERT_EQ(zinas.zinas.size(), 1);
    EXPECT_TRUE(
        zinas.zinas.first().startsWith(QStringLiteral("Kļūda iegūstot klienta datus klientam SIA Piegāde")));

    serveris.Klients(QStringLiteral("40001"), 2);
    serveris.Atbilde(QStringLiteral("POST /rest/TDdmCustomer/template/2"), 201,
                     QStringLiteral(R"({"entity":{"href":"/rest/TDdmCustomer/"}})"));
    zinas = {};
    EXPECT_TRUE(Eksportet(HorizonVeids::Sanemsana).partraukts);
    EXPECT_EQ(zinas.zinas, QStringList{QStringLiteral("Kļūda pievienojot jauna klienta datus !!!\n"
                                                      "{\"entity\":{\"href\":\"/rest/TDdmCustomer/\"}}")});

    HorizonDarbs d = Darbs();
    d.pieeja.parole = QStringLiteral("nepareiza");
    zinas = {};
    EXPECT_TRUE(Eksportet(HorizonVeids::Sanemsana, d).partraukts);
    EXPECT_EQ(zinas.zinas,
              QStringList{QStringLiteral("Kļūda iegūstot klienta datus klientam SIA Piegāde, eksports tiek "
                                         "pārtraukts !!!\nunauthorized")});
    EXPECT_EQ(
        db::scalar<int>(c(), "SELECT COUNT(*) FROM O_PAVADZ WHERE QUIVO_EXPORT = 'T' OR HORIZON_ID > 0"), 0);
    EXPECT_EQ(
        db::scalar<int>(
            c(),
            QStringLiteral("SELECT COALESCE(HORIZON_ID, 0) FROM N_KLIENT WHERE ISN = %1").arg(piegadatajs)),
        0);
}

// Over TLS the service's certificate is verified: a stand-in the workstation does not trust gets no
// document (the failure told, nothing marked); trusted, it gets it.
TEST_F(HorizonTests, CertificateOfTheServiceIsVerified) {
    testlib::HorizonServeris drosais(true);
    ASSERT_TRUE(drosais.tls());
    exec(QStringLiteral("UPDATE N_KLIENT SET HORIZON_ID = 77 WHERE ISN = %1").arg(piegadatajs));
    const int s1 = Gatava("S-1", {{p21, 1, 10, 21}});
    c().shared().commitRetaining();
    drosais.Dokumenti(QStringLiteral("TNdmPvzIn/"), QStringLiteral("51"));
    HorizonDarbs d = Darbs();
    d.pieeja.adrese = drosais.adrese();
    EXPECT_EQ(Eksportet(HorizonVeids::Sanemsana, d).nosutitas, 0);
    EXPECT_EQ(zinas.kludas.size(), 1);
    EXPECT_TRUE(drosais.Celi().isEmpty());
    EXPECT_EQ(Atzime("O_PAVADZ", s1), QStringLiteral("F/0"));
    d.pieeja.sertifikats = drosais.sertifikats();
    EXPECT_EQ(Eksportet(HorizonVeids::Sanemsana, d).nosutitas, 1);
    EXPECT_EQ(Atzime("O_PAVADZ", s1), QStringLiteral("T/11"));
}

// The withdrawal of the period's receiving and issued waybills that hold a key: each deleted from its
// resource (a negative waybill from the credit notes, a reverse one from its own), the marks cleared on
// 204 only; a waybill without a key and the returns are left alone; a service out of reach is told.
TEST_F(HorizonTests, WithdrawalClearsTheMarksOn204Only) {
    const int s1 = Gatava("S-1", {{p21, 1, 10, 21}}, "QUIVO_EXPORT = 'T', HORIZON_ID = 11");
    const int s2 = Gatava("S-2", {{p21, -1, 10, 21}}, "QUIVO_EXPORT = 'T', HORIZON_ID = 12");
    const int s3 =
        Gatava("S-3", {{p21, 1, 10, 21}}, "QUIVO_EXPORT = 'T', HORIZON_ID = 13, PVN_REVERSS = 'T'");
    const int s4 = Gatava("S-4", {{p21, 1, 10, 21}}, "QUIVO_EXPORT = 'T'");
    const int i1 = Izrakstisana("I-1", pircejs, noliktava, "03.03.2026", {{p21, 1, 10, 21}},
                                "QUIVO_EXPORT = 'T', HORIZON_ID = 14");
    const int i2 = Izrakstisana("I-2", pircejs, noliktava, "03.04.2026", {{p21, 1, 10, 21}},
                                "QUIVO_EXPORT = 'T', HORIZON_ID = 15");
    const int a1 = Atgriesana("R-1", pircejs, 2, "05.03.2026", {{p21, 1, 10, 21}},
                              "QUIVO_EXPORT = 'T', HORIZON_ID = 16");
    c().shared().commitRetaining();
    serveris.Dzesana(QStringLiteral("TNdmPvzIn/"), 11, 204);
    serveris.Dzesana(QStringLiteral("TNdmPvzRekAtgr/"), 12, 200);
    serveris.Dzesana(QStringLiteral("TdmMrSanPvzBL/"), 13, 204);
    serveris.Dzesana(QStringLiteral("TNdmPvzSale/"), 14, 204);
    ui::RecordingProgress p;
    // nothing ticked: nothing asked
    EXPECT_EQ(DzestHorizonEksportu(c(), testlib::administrators(), Darbs().pieeja, QDate(2026, 3, 1),
                                   QDate(2026, 3, 31), false, false, zinas, p),
              0);
    EXPECT_TRUE(serveris.Celi().isEmpty());
    EXPECT_EQ(DzestHorizonEksportu(c(), testlib::administrators(), Darbs().pieeja, QDate(2026, 3, 1),
                                   QDate(2026, 3, 31), true, true, zinas, p),
              3);
    EXPECT_EQ(serveris.Celi(), (QStringList{QStringLiteral("DELETE /rest/TNdmPvzIn/11"),
                                            QStringLiteral("DELETE /rest/TNdmPvzRekAtgr/12"),
                                            QStringLiteral("DELETE /rest/TdmMrSanPvzBL/13"),
                                            QStringLiteral("DELETE /rest/TNdmPvzSale/14")}));
    EXPECT_EQ(zinas.zinas + zinas.kludas, QStringList());
    EXPECT_EQ(Atzime("O_PAVADZ", s1), QStringLiteral("F/0"));
    EXPECT_EQ(Atzime("O_PAVADZ", s2), QStringLiteral("T/12"));
    EXPECT_EQ(Atzime("O_PAVADZ", s3), QStringLiteral("F/0"));
    EXPECT_EQ(Atzime("O_PAVADZ", s4), QStringLiteral("T/0"));
    EXPECT_EQ(Atzime("O_PAVOUT", i1), QStringLiteral("F/0"));
    EXPECT_EQ(Atzime("O_PAVOUT", i2), QStringLiteral("T/15"));
    EXPECT_EQ(Atzime("O_ATGPAV", a1), QStringLiteral("T/16"));

    HorizonPieeja nav = Darbs().pieeja;
    nav.adrese = QStringLiteral("http://127.0.0.1:1/rest/");
    nav.sekundes = 1;
    EXPECT_EQ(DzestHorizonEksportu(c(), testlib::administrators(), nav, QDate(2026, 3, 1), QDate(2026, 3, 31),
                                   true, false, zinas, p),
              0);
    ASSERT_EQ(zinas.kludas.size(), 1);
    EXPECT_TRUE(zinas.kludas.first().startsWith(QStringLiteral(
        "TExpQuivo::btDelHorizonExportClick|Kļūda dzēšot Horizon noeksportēto saņemšanas pavadzīmi. "
        "Paziņojums :\n")));
    EXPECT_EQ(Atzime("O_PAVADZ", s2), QStringLiteral("T/12"));
}

// A stop midway keeps what the service already took, marked, and leaves the rest for the next run.
TEST_F(HorizonTests, StopMidwayKeepsWhatWasSent) {
    exec(QStringLiteral("UPDATE N_KLIENT SET HORIZON_ID = 77 WHERE ISN = %1").arg(piegadatajs));
    const int s1 = Gatava("S-1", {{p21, 1, 10, 21}});
    const int s2 = Gatava("S-2", {{p21, 1, 20, 21}});
    const int s3 = Gatava("S-3", {{p21, 1, 30, 21}});
    c().shared().commitRetaining();
    serveris.Dokumenti(QStringLiteral("TNdmPvzIn/"), QStringLiteral("51"));
    ui::RecordingProgress p;
    // three rows looked over, then the first waybill sent before the stop
    p.cancelAfter = 5;
    EXPECT_THROW(
        EksportetUzHorizon(c(), testlib::administrators(), Darbs(), HorizonVeids::Sanemsana, zinas, p),
        core::Cancelled);
    EXPECT_EQ(Atzime("O_PAVADZ", s1), QStringLiteral("T/11"));
    EXPECT_EQ(Atzime("O_PAVADZ", s2), QStringLiteral("F/0"));
    EXPECT_EQ(Atzime("O_PAVADZ", s3), QStringLiteral("F/0"));
    EXPECT_EQ(Eksportet(HorizonVeids::Sanemsana).nosutitas, 2);
    EXPECT_EQ(serveris.Celi().size(), 3);
}
