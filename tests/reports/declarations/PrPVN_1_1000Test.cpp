#include "tests/reports/declarations/DeklaracijuFixture.h"

#include "platform/core/Rounding.h"
#include "platform/office/XmlTree.h"
#include "platform/report/Document.h"
#include "reports/declarations/PrPVN_1_1000Form.h"
#include "tests/testlib/Golden.h"
#include "tests/testlib/ReportTexts.h"

#include "tests/testlib/FormasSesija.h"
#include <QFile>
#include <QStringDecoder>
#include <memory>

namespace {

// Receiving waybills with their own totals (the fixture's others carry no VAT): the Lithuanian supplier
// 200 (series AB, number 123, kind "I", document kind 3), 100 and 60; its namesake 100; the German one 100
// and 40; a Latvian supplier with a 13-character VAT number and a name with quotes, "&" and "<" 150.00 and
// 149.99; a waybill without VAT and one of transaction kind 5, both left out.
class PVN1Tests : public DeklaracijuTests {
protected:
    void SetUp() override {
        DeklaracijuTests::SetUp();
        db::SaveScope save(z.conn());
        exec("UPDATE O_PAVADZ SET PVNSUMMA = 0");
        // the mail server's user name is no address: the file names the firm's own
        exec("UPDATE N_ISI SET ISIUSER_MAIL = 'birojs', ISIFROM_ADRESS = 'gramatvediba@zovade.lv'");
        exec("UPDATE N_ISI2 SET GRAMATV_AMATS = 'Galvenā grāmatvede'");
        vardaBralis =
            ins("INSERT INTO N_KLIENT (GNOS, PVNKODS) VALUES ('UAB Tiekėjas', 'LT999') RETURNING ISN");
        latvija = ins("INSERT INTO N_KLIENT (GNOS, PVNKODS, NAVAPGRNOD) VALUES ('SIA \"Koks\" & <Zars>', "
                      "'LV40003123456', 'F') RETURNING ISN");
        pz(lietuva, "04.03.2024", 200, "AB", "123", 1, 2);
        pz(lietuva, "05.03.2024", 100);
        pz(lietuva, "06.03.2024", 60);
        pz(vardaBralis, "06.03.2024", 100);
        pz(vacija, "07.03.2024", 100);
        pz(vacija, "08.03.2024", 40);
        pz(latvija, "09.03.2024", 150);
        pz(latvija, "10.03.2024", 149.99);
        pz(latvija, "11.03.2024", 500, "", "BEZ-PVN", 0, 0, 0);
        pz(latvija, "12.03.2024", 500, "", "KIND-5", 5);
        save.commit();
    }
    void pz(qint64 kl, const char* datums, double bezPvn, const char* serija = "", const char* nr = nullptr,
            int darijums = 0, int dokuments = 0, double likme = 21) {
        const qint64 p = sanemts(datums, kl, "11", "3", "DAP", "EUR", 1);
        db::Query q(z.conn(),
                    QStringLiteral("UPDATE O_PAVADZ SET BEZPVNSUMMA = :B, PVNSUMMA = :P, KOPSUMMA = :K, "
                                   "PZ_SERIJA = :S, NR_PAVADZ = COALESCE(:N, NR_PAVADZ), "
                                   "PVN_DARVEIDS = :D, PVN_DOKVEIDS = :V WHERE ISN = :ISN"));
        const double pvn = core::roundMoney(bezPvn * likme / 100);
        q.setParam(u"B", bezPvn);
        q.setParam(u"P", pvn);
        q.setParam(u"K", bezPvn + pvn);
        q.setParam(u"S", QString::fromLatin1(serija));
        q.setParam(u"N", nr ? db::Value(QString::fromLatin1(nr)) : db::Value());
        q.setParam(u"D", darijums);
        q.setParam(u"V", dokuments);
        q.setParam(u"ISN", p);
        q.exec();
    }
    std::unique_ptr<TPrPVN_1_1000> forma(QDate no = {}, QDate lidz = {}) {
        auto f = std::make_unique<TPrPVN_1_1000>(z.conn());
        f->QuickRep1.clock = [] { return QDateTime(QDate(2024, 4, 2), QTime(9, 30)); };
        f->UzstaditPeriodu(no.isValid() ? no : marts1, lidz.isValid() ? lidz : marts31);
        return f;
    }
    QByteArray fails() const {
        QFile f(dir.file(QStringLiteral("EDS_PVN_1_1000.XML")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static QStringList rindas(const TPrPVN_1_1000& f) {
        QStringList s;
        for (const PVN1Rinda& r : f.Rindas())
            s << QStringLiteral("%1|%2|%3|%4|%5|%6")
                     .arg(r.klients, r.DarijumaVeids(),
                          r.bezPvn ? QString::number(*r.bezPvn, 'f', 2) : QString(), r.DokumentaVeids(),
                          r.Numurs(), r.datums.toString(QStringLiteral("dd.MM.yyyy")));
        return s;
    }
    qint64 vardaBralis = 0, latvija = 0;
};

// The file's elements in document order, each as its depth and name.
QStringList Elementi(const office::XmlNode* n, int dzilums = 0) {
    QStringList s;
    for (int i = 0; i < n->childCount(); ++i) {
        const office::XmlNode* b = n->child(i);
        if (b->kind() != office::XmlNode::Element) continue;
        s << QStringLiteral("%1 %2").arg(dzilums).arg(b->name());
        s << Elementi(b, dzilums + 1);
    }
    return s;
}

// The appendix's lines in their order, its sheet and its file: the large waybills alone with their own
// kinds, a supplier's small ones summed from 150 (namesakes apart), the rest on the last line; the file
// byte for byte with the elements in the format's order and the partner's VAT number split.
TEST_F(PVN1Tests, LinesAndFile) {
    auto f = forma();
    const rep::Document d = testlib::arSesiju(*f).prepare();
    EXPECT_EQ(rindas(*f), (QStringList{
                              "SIA \"Koks\" & <Zars>|A|150.00|1|E-11|09.03.2024",
                              "UAB Tiekėjas|I|200.00|3|AB-123|04.03.2024",
                              "UAB Tiekėjas|V|160.00|| |",
                              "Darījumi zem 150 EUR|T|389.99|1||01.03.2024",
                          }));
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/reports/declarations/golden/pvn_1_1000.dump"));
    EXPECT_EQ(textsOf(d, "KopaBEZPVNSUMMA"), QStringList{QStringLiteral("899.99")});

    const QByteArray xml = fails();
    ASSERT_FALSE(xml.isEmpty());
    QStringDecoder cp1257("windows-1257");
    EXPECT_TRUE(
        testlib::matchesGolden(cp1257.decode(xml), "tests/reports/declarations/golden/EDS_PVN_1_1000.XML"));
    EXPECT_TRUE(xml.startsWith("<?xml version=\"1.0\" encoding=\"windows-1257\" ?>\r\n<DokPVNv4 "));
    office::XmlTree t;
    ASSERT_TRUE(t.parse(xml));
    QStringList gaidits = {"0 DokPVNv4",   "1 ParskGads", "1 NmrKods",        "1 Epasts",
                           "1 Talrunis",   "1 SummaParm", "1 ParmaksUzKontu", "1 ParmaksUzKontuSumma",
                           "1 IbanNumurs", "1 PVN"};
    for (const char* r :
         {"R41", "R411", "R42", "R43", "R46", "R47", "R48", "R481", "R482", "R49", "R50", "R51", "R52",
          "R53", "R54",  "R55", "R56", "R57", "R61", "R62", "R63",  "R64",  "R65", "R66", "R67"})
        gaidits << QStringLiteral("2 ") + QString::fromLatin1(r);
    gaidits << QStringLiteral("1 PVN1I");
    for (size_t i = 0; i < f->Rindas().size(); ++i)
        gaidits << QStringList{"2 R",         "3 DpValsts",      "3 DpNumurs",   "3 DpNosaukums",
                               "3 DarVeids",  "3 VertibaBezPvn", "3 PvnVertiba", "3 DokVeids",
                               "3 DokNumurs", "3 DokDatums"};
    gaidits << QStringList{"1 PVN1II", "1 PVN1III"};
    EXPECT_EQ(Elementi(t.root()), gaidits);
    const QVector<office::XmlNode*> r =
        t.documentElement()->firstChild(QStringLiteral("PVN1I"))->children("R");
    ASSERT_EQ(r.size(), 4);
    const auto vertiba = [](const office::XmlNode* n, const char* vards) {
        const office::XmlNode* b = n->firstChild(QString::fromLatin1(vards));
        return b && b->childCount() ? b->child(0)->value() : QString();
    };
    EXPECT_EQ(vertiba(r[0], "DpValsts"), QStringLiteral("LV"));
    EXPECT_EQ(vertiba(r[0], "DpNumurs"), QStringLiteral("40003123456"));
    EXPECT_EQ(vertiba(r[0], "DpNosaukums"), QStringLiteral("SIA \"Koks\" _ <Zars>"));
    EXPECT_EQ(vertiba(r[1], "DpValsts"), QString());
    EXPECT_EQ(vertiba(r[1], "DpNumurs"), QStringLiteral("LT100"));
    EXPECT_EQ(vertiba(r[2], "DokDatums"), QStringLiteral("1899-12-30"));
    EXPECT_EQ(vertiba(r[3], "VertibaBezPvn"), QStringLiteral("389.99"));
    EXPECT_TRUE(xml.contains("<DpNosaukums>SIA &quot;Koks&quot; _ &lt;Zars&gt;</DpNosaukums>"));
}

// Without small waybills the last line still prints, empty, and its element carries zero amounts; a decimal
// comma on the workstation changes nothing in the file.
TEST_F(PVN1Tests, NoSmallWaybillsAndDecimalComma) {
    {
        db::SaveScope save(z.conn());
        pz(lietuva, "03.04.2024", 1234.5);
        save.commit();
    }
    core::setDecimalSeparator(QLatin1Char(','));
    auto f = forma(QDate(2024, 4, 1), QDate(2024, 4, 30));
    const rep::Document d = testlib::arSesiju(*f).prepare();
    core::setDecimalSeparator(QLatin1Char('.'));
    EXPECT_EQ(rindas(*f), (QStringList{"UAB Tiekėjas|A|1234.50|1|E-15|03.04.2024",
                                       "Darījumi zem 150 EUR|T||1||01.04.2024"}));
    EXPECT_EQ(textsOf(d, "BEZPVNSUMMA")[1], QString());
    const QByteArray xml = fails();
    EXPECT_TRUE(xml.contains("<VertibaBezPvn>1234.50</VertibaBezPvn>"));
    EXPECT_TRUE(xml.contains("<VertibaBezPvn>0.00</VertibaBezPvn>\r\n        <PvnVertiba>0.00</PvnVertiba>"));
    EXPECT_TRUE(xml.contains("<ParskGads>2024</ParskGads>"));
}

} // namespace
