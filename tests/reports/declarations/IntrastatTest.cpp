#include "tests/reports/declarations/DeklaracijuFixture.h"

#include "common/atlase/AtlasesNosacijumi.h"
#include "platform/office/XmlTree.h"
#include "platform/report/Document.h"
#include "reports/declarations/PrIntrastatForm.h"
#include "tests/testlib/Golden.h"
#include "tests/testlib/ReportTexts.h"

#include "tests/testlib/FormasSesija.h"
#include <QFile>
#include <QStringDecoder>
#include <memory>

namespace {

class IntrastatTests : public DeklaracijuTests {
protected:
    template <class F> std::unique_ptr<F> forma(QDate no = {}, QDate lidz = {}) {
        auto f = std::make_unique<F>(z.conn());
        f->QuickRep1.clock = [] { return QDateTime(QDate(2024, 4, 2), QTime(9, 30)); };
        f->UzstaditPeriodu(no.isValid() ? no : marts1, lidz.isValid() ? lidz : marts31);
        f->Zinas = &zinas;
        return f;
    }
    QByteArray fails(const QString& vards) const {
        QFile f(dir.file(vards));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static QStringList kolonna(const TPrIntrastat& f, double IntrastatRinda::*lauks) {
        QStringList s;
        for (const IntrastatRinda& r : f.Rindas())
            s << QString::number(r.*lauks, 'f', 2);
        return s;
    }
    ui::ScriptedMessages zinas;
};

// The file's elements in document order, each as its depth and name.
void Staigat(const office::XmlNode* n, int dzilums, QStringList& celi) {
    for (int i = 0; i < n->childCount(); ++i) {
        const office::XmlNode* b = n->child(i);
        if (b->kind() != office::XmlNode::Element) continue;
        celi << QStringLiteral("%1 %2").arg(dzilums).arg(b->name());
        Staigat(b, dzilums + 1, celi);
    }
}

// The survey file's elements as the format lays them out: the respondent, the survey and one cell per
// declared value.
QStringList AptaujasSeciba(int sunas) {
    QStringList s = {"0 Survey",
                     "1 RespondentInfo",
                     "2 RegistrationNumber",
                     "2 Name",
                     "2 LegalAddress",
                     "2 ContactAddress",
                     "2 Phone",
                     "2 Fax",
                     "2 Email",
                     "2 Submitter",
                     "3 FirstName",
                     "3 LastName",
                     "3 Phone",
                     "3 Email",
                     "1 SurveyInfo",
                     "2 Code",
                     "2 Period",
                     "3 Year",
                     "3 Month",
                     "1 CellValueList"};
    for (int i = 0; i < sunas; ++i)
        s << QStringList{"2 CellValue", "3 RowNumber", "3 ColumnNumber", "3 Value", "3 Code", "3 Mark"};
    return s;
}

// Each declaration's sheets and its survey file on the declarations' data: the sheets as printed, the file
// byte for byte, its elements in the format's order with one cell per column of each line.
TEST_F(IntrastatTests, SheetsAndSurveyFiles) {
    const struct {
        std::unique_ptr<TPrIntrastat> f;
        const char *fails, *golden, *xml;
        int kolonnas;
    } formas[] = {
        {forma<TPrIntrastat1AIeved>(), "Intrastat1AIeved.xml", "intrastat1a.dump", "Intrastat1AIeved.xml", 7},
        {forma<TPrIntrastat1BIeved>(), "Intrastat1BIeved.xml", "intrastat1b.dump", "Intrastat1BIeved.xml",
         10},
        {forma<TPrIntrastat2AIzved>(), "Intrastat2AIzved.xml", "intrastat2a.dump", "Intrastat2AIzved.xml", 8},
        {forma<TPrIntrastat2BIzved>(), "Intrastat2BIzved.xml", "intrastat2b.dump", "Intrastat2BIzved.xml", 9},
    };
    for (const auto& k : formas) {
        SCOPED_TRACE(k.fails);
        const rep::Document d = k.f->QuickRep1.prepare();
        EXPECT_TRUE(
            testlib::matchesGolden(rep::dump(d), QStringLiteral("tests/reports/declarations/golden/") +
                                                     QString::fromLatin1(k.golden)));
        const QByteArray xml = fails(QString::fromLatin1(k.fails));
        ASSERT_FALSE(xml.isEmpty());
        EXPECT_EQ(k.f->XmlFails, dir.file(QString::fromLatin1(k.fails)));
        // the golden file holds the text the code page's bytes stand for
        QStringDecoder cp1257("windows-1257");
        const QString teksts = cp1257.decode(xml);
        EXPECT_FALSE(cp1257.hasError());
        EXPECT_TRUE(testlib::matchesGolden(teksts, QStringLiteral("tests/reports/declarations/golden/") +
                                                       QString::fromLatin1(k.xml)));
        EXPECT_TRUE(xml.contains("<LegalAddress>R\xee"
                                 "ga, Br\xee"
                                 "v\xee"
                                 "bas 1</LegalAddress>"));
        EXPECT_TRUE(xml.startsWith("<?xml version=\"1.0\" encoding=\"windows-1257\"?>\r\n"));
        EXPECT_TRUE(xml.endsWith("</Survey>\r\n"));
        EXPECT_FALSE(QByteArray(xml).replace(QByteArrayLiteral("\r\n"), QByteArray()).contains('\n'));
        office::XmlTree t;
        ASSERT_TRUE(t.parse(fails(QString::fromLatin1(k.fails))));
        QStringList celi;
        Staigat(t.root(), 0, celi);
        EXPECT_EQ(celi, AptaujasSeciba(int(k.f->Rindas().size()) * k.kolonnas));
        const office::XmlNode* r = t.documentElement()->firstChild(QStringLiteral("RespondentInfo"));
        // the name between apostrophes with its "&", "<" and the letter the code page lacks read back whole
        EXPECT_EQ(r->firstChild(QStringLiteral("Name"))->child(0)->value(),
                  QStringLiteral("'SIA Zovade & <Partneri> Ж'"));
        const office::XmlNode* s = r->firstChild(QStringLiteral("Submitter"));
        EXPECT_EQ(s->firstChild(QStringLiteral("FirstName"))->child(0)->value(), QStringLiteral("Anna"));
        EXPECT_EQ(s->firstChild(QStringLiteral("LastName"))->child(0)->value(),
                  QStringLiteral("Marija Ozola"));
        EXPECT_EQ(r->firstChild(QStringLiteral("ContactAddress"))->child(0)->value(),
                  QStringLiteral("Rīga, Ostas 5"));
    }
    EXPECT_TRUE(zinas.shown.isEmpty()) << zinas.shown.join(QLatin1Char('|')).toStdString();
}

// Arrivals: goods and buyers' returns apart, a line at no price left out, the other costs taken off 1A's
// amount and kept in 1B's statistical value, bread's quantity cell blank while the file keeps it, wine's
// net mass likewise; every line on the first sheet.
TEST_F(IntrastatTests, ArrivalFigures) {
    auto a = forma<TPrIntrastat1AIeved>();
    const rep::Document d = testlib::arSesiju(*a).prepare();
    ASSERT_EQ(a->Rindas().size(), 6u);
    // the German waybill: 100 water at 1.2396 with 5.00 of other costs, 20 wine at 6.20 less 10 %
    const auto at = [&](const char* kn, const char* valsts, const char* darijums) -> const IntrastatRinda& {
        for (const IntrastatRinda& r : a->Rindas())
            if (r.knKods == QLatin1String(kn) && r.valstsKods == QLatin1String(valsts) &&
                r.darijums == QLatin1String(darijums))
                return r;
        static const IntrastatRinda nav;
        ADD_FAILURE() << kn << " " << valsts;
        return nav;
    };
    EXPECT_NEAR(at("22011011", "DE", "11").summa, 100 * 1.2396 * 1.21 - 5.00, 1e-9);
    EXPECT_NEAR(at("22011011", "DE", "11").netto, 50, 1e-9);
    EXPECT_NEAR(at("22042110", "DE", "11").summa, 20 * 6.20 * 1.21 * 0.9, 1e-9);
    EXPECT_NEAR(at("22042110", "DE", "12").daudzums, 5, 1e-9);
    EXPECT_NEAR(at("19059080", "LT", "11").netto, 0, 1e-9);
    // bread taken back from the buyer (no country, no VAT on the line): its own line at its own price
    EXPECT_NEAR(at("19059080", "", "").summa, 2.00, 1e-9);
    EXPECT_EQ(textsOf(d, "RindasNr"), (QStringList{"1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(textsOf(d, "lbLapa"), QStringList{QStringLiteral("1. lpp. no 1 lpp.")});
    EXPECT_EQ(textsOf(d, "QRLabel8"), QStringList{QStringLiteral("2024.03")});
    EXPECT_EQ(a->LapuSkaits, 1);
    // bread's quantity and wine's net mass print empty, their file cells keep the numbers
    const QStringList daudzumi = textsOf(d, "KolD"), masas = textsOf(d, "KolC");
    for (size_t i = 0; i < a->Rindas().size(); ++i) {
        const IntrastatRinda& r = a->Rindas()[i];
        EXPECT_EQ(daudzumi[int(i)].isEmpty(), r.knKods == QLatin1String("19059080")) << i;
        EXPECT_EQ(masas[int(i)].isEmpty(), r.knKods == QLatin1String("22042110")) << i;
    }
    EXPECT_TRUE(fails(QStringLiteral("Intrastat1AIeved.xml"))
                    .contains("\t\t\t<ColumnNumber>D</ColumnNumber>\r\n\t\t\t<Value>60</Value>"));

    auto b = forma<TPrIntrastat1BIeved>();
    testlib::arSesiju(*b).prepare();
    ASSERT_EQ(b->Rindas().size(), 5u); // no buyers' returns
    for (const IntrastatRinda& r : b->Rindas()) {
        EXPECT_NEAR(r.summaBezParrekin, r.summa - r.citasIzmaksas, 1e-9);
        if (r.knKods == QLatin1String("22011011") && r.valstsKods == QLatin1String("DE")) {
            EXPECT_NEAR(r.summa, 100 * 1.2396 * 1.21, 1e-9);
            EXPECT_NEAR(r.citasIzmaksas, 5.00 * 1.21, 1e-9);
            EXPECT_EQ(r.transports, QStringLiteral("3"));
            EXPECT_EQ(r.piegade, QStringLiteral("DAP"));
        }
    }
}

// 1A's boxes each on their own: a KN code alone leaves that code out for every supplier, a country alone
// every goods item of that country's suppliers; with the 3rd prices the amounts ignore discount and
// other costs while the buyers' returns keep their own.
TEST_F(IntrastatTests, ArrivalExclusionsAndThirdPrice) {
    auto a = forma<TPrIntrastat1AIeved>();
    a->UzstaditOpciju(QStringLiteral("IzslegtKNKodi"), QStringList{"", "", "22042110"});
    a->UzstaditOpciju(QStringLiteral("IzslegtValstis"), QStringList{"", "Lietuva", "", "", "", "", ""});
    testlib::arSesiju(*a).prepare();
    QStringList palika;
    for (const IntrastatRinda& r : a->Rindas())
        palika << r.knKods + QLatin1Char('/') + r.valsts;
    EXPECT_EQ(palika, (QStringList{"19059080/", "22011011/Vācija"}));

    a->UzstaditOpciju(QStringLiteral("IzslegtKNKodi"), QStringList());
    a->UzstaditOpciju(QStringLiteral("IzslegtValstis"), QStringList());
    a->UzstaditOpciju(QStringLiteral("Nemt3Cenas"), true);
    testlib::arSesiju(*a).prepare();
    for (const IntrastatRinda& r : a->Rindas())
        EXPECT_NEAR(r.summa, r.valsts.isEmpty() ? 2.00 : r.daudzums * 1.21, 1e-9) << r.knKods.toStdString();
}

// The selection reaches both parts of a declaration, each on its own document tables: a supplier and all
// goods but wine keep only that supplier's other goods; a department alone keeps every part.
TEST_F(IntrastatTests, SelectionOnEveryPart) {
    auto a = forma<TPrIntrastat1AIeved>();
    a->UzstaditNosacijumu(QStringLiteral("KlientuWhere"),
                          AtlasesNosacijums(QStringLiteral("ISKLIENT"), AtlasesIzvele{{vacija}, false, {}}));
    a->UzstaditNosacijumu(QStringLiteral("PrecuWhere"),
                          AtlasesNosacijums(QStringLiteral("ISPRECE"), AtlasesIzvele{{vins}, true, {}}));
    testlib::arSesiju(*a).prepare();
    ASSERT_EQ(a->Rindas().size(), 1u);
    EXPECT_EQ(a->Rindas()[0].knKods, QStringLiteral("22011011"));
    EXPECT_EQ(a->Rindas()[0].valsts, QStringLiteral("Vācija"));

    auto d = forma<TPrIntrastat2BIzved>();
    testlib::arSesiju(*d).prepare();
    const size_t visas = d->Rindas().size();
    d->UzstaditNosacijumu(QStringLiteral("NodaluWhere"),
                          AtlasesNosacijums(QStringLiteral("ISNODALA"), AtlasesIzvele{{nodala}, false, {}}));
    testlib::arSesiju(*d).prepare();
    EXPECT_EQ(d->Rindas().size(), visas);
    bool atgriezts = false;
    for (const IntrastatRinda& r : d->Rindas())
        atgriezts = atgriezts || r.darijums == QLatin1String("21");
    EXPECT_TRUE(atgriezts);
}

// 1B's pairs: a filled pair moves its code's amount to the other lines of its country, the country's total
// staying; a half-filled pair changes nothing; a pair that would leave its country no line keeps its lines
// and says so.
TEST_F(IntrastatTests, ArrivalPairs) {
    const auto summas = [](const TPrIntrastat& f, const QString& valsts) {
        double s = 0;
        for (const IntrastatRinda& r : f.Rindas())
            if (r.valsts == valsts) s += r.summaBezParrekin;
        return s;
    };
    auto bez = forma<TPrIntrastat1BIeved>();
    testlib::arSesiju(*bez).prepare();
    auto ar = forma<TPrIntrastat1BIeved>();
    ar->UzstaditOpciju(QStringLiteral("IzslegtKNKodi"), QStringList{"22042110", "22011011", "19059080"});
    ar->UzstaditOpciju(QStringLiteral("IzslegtValstis"), QStringList{"Vācija", "Lietuva", "Lietuva"});
    const rep::Document d = testlib::arSesiju(*ar).prepare();
    EXPECT_TRUE(
        testlib::matchesGolden(rep::dump(d), "tests/reports/declarations/golden/intrastat1b_pari.dump"));
    QStringList palika;
    for (const IntrastatRinda& r : ar->Rindas())
        palika << r.knKods + QLatin1Char('/') + r.valsts;
    // wine leaves Germany; Lithuania's water leaves for its bread, which then has nothing to go to
    EXPECT_EQ(palika, (QStringList{"19059080/Lietuva", "22011011/Vācija"}));
    for (const QString& valsts : {QStringLiteral("Vācija"), QStringLiteral("Lietuva")})
        EXPECT_NEAR(summas(*ar, valsts), summas(*bez, valsts), 1e-9) << valsts.toStdString();
    EXPECT_EQ(zinas.shown,
              QStringList{QStringLiteral("Ievedumā 1B KN kods 19059080 paliek: valstij Lietuva nav "
                                         "citu rindu, uz kurām pārnest tā summu")});

    auto puse = forma<TPrIntrastat1BIeved>();
    puse->UzstaditOpciju(QStringLiteral("IzslegtKNKodi"), QStringList{"22042110", ""});
    puse->UzstaditOpciju(QStringLiteral("IzslegtValstis"), QStringList{"", "Vācija"});
    testlib::arSesiju(*puse).prepare();
    EXPECT_EQ(kolonna(*puse, &IntrastatRinda::summaBezParrekin),
              kolonna(*bez, &IntrastatRinda::summaBezParrekin));
}

// Dispatches: a sale with an early-payment percent of -2 at 98 %, the two Lithuanian buyers apart by VAT
// number in 2A and together in 2B, the return to the German supplier a line of kind "21" with its own
// transport and terms.
TEST_F(IntrastatTests, DispatchFigures) {
    auto a = forma<TPrIntrastat2AIzved>();
    testlib::arSesiju(*a).prepare();
    auto b = forma<TPrIntrastat2BIzved>();
    testlib::arSesiju(*b).prepare();
    const auto udens = [](const TPrIntrastat& f) {
        QStringList s;
        for (const IntrastatRinda& r : f.Rindas())
            if (r.knKods == QLatin1String("22011011") && r.valstsKods == QLatin1String("LT"))
                s << r.pvnKods + QLatin1Char('=') + QString::number(r.summa, 'f', 2);
        return s;
    };
    EXPECT_EQ(udens(*a), (QStringList{"LT100=20.00", "LT200=98.00"}));
    EXPECT_EQ(udens(*b), (QStringList{"=118.00"}));
    for (const TPrIntrastat* f : {static_cast<TPrIntrastat*>(a.get()), static_cast<TPrIntrastat*>(b.get())}) {
        int atgriezti = 0;
        for (const IntrastatRinda& r : f->Rindas())
            if (r.darijums == QLatin1String("21")) {
                ++atgriezti;
                EXPECT_EQ(r.valstsKods, QStringLiteral("DE"));
                EXPECT_NEAR(r.summa, 12.40, 1e-9);
                if (f == b.get()) {
                    EXPECT_EQ(r.transports, QStringLiteral("4"));
                    EXPECT_EQ(r.piegade, QStringLiteral("EXW"));
                }
            }
        EXPECT_EQ(atgriezti, 1);
    }
}

// Fifteen lines to a sheet: 31 lines give three sheets, the sixteenth numbered 1 again on the second
// sheet and coded 002/01 in the file; the title page counts them all.
TEST_F(IntrastatTests, SheetsOfFifteen) {
    {
        db::SaveScope save(z.conn());
        const qint64 pz = sanemts("08.03.2024", vacija, "11", "3", "DAP", "EUR", 1);
        for (int i = 0; i < 31; ++i) {
            const qint64 p = prece("Prece", "P", "", "gab", 0, "F");
            exec(QStringLiteral("UPDATE N_KLPREC SET KN_KODS = '3%1' WHERE ISN = %2")
                     .arg(i, 7, 10, QLatin1Char('0'))
                     .arg(p));
            sanemtaRinda(pz, p, 1, 150, 0, 0);
        }
        save.commit();
    }
    auto a = forma<TPrIntrastat1AIeved>();
    a->UzstaditOpciju(QStringLiteral("IzslegtValstis"), QStringList{"Lietuva"});
    a->UzstaditOpciju(QStringLiteral("IzslegtKNKodi"), QStringList{"22011011", "22042110", "19059080"});
    const rep::Document d = testlib::arSesiju(*a).prepare();
    ASSERT_EQ(a->Rindas().size(), 31u);
    EXPECT_EQ(a->LapuSkaits, 3);
    EXPECT_EQ(d.pages.size(), 3u);
    const QStringList nr = textsOf(d, "RindasNr");
    EXPECT_EQ(nr[14], QStringLiteral("15"));
    EXPECT_EQ(nr[15], QStringLiteral("1"));
    EXPECT_EQ(nr[30], QStringLiteral("1"));
    EXPECT_EQ(textsOf(d, "lbLapa"),
              (QStringList{"1. lpp. no 3 lpp.", "2. lpp. no 3 lpp.", "3. lpp. no 3 lpp."}));
    const QByteArray xml = fails(QStringLiteral("Intrastat1AIeved.xml"));
    EXPECT_TRUE(xml.contains("<Value>30000015</Value>\r\n\t\t\t<Code>002/01</Code>"));
    EXPECT_TRUE(xml.contains("<Value>30000030</Value>\r\n\t\t\t<Code>003/01</Code>"));

    TPrIntrastatTitle t(z.conn(), IntrastatVeids::Ieved1A, QStringLiteral("PrIntrastat1AIevedTitle"));
    t.QuickRep1.clock = a->QuickRep1.clock;
    const rep::Document td = testlib::arSesiju(t).prepare();
    EXPECT_EQ(textsOf(td, "QRLabel46"),
              QStringList{QStringLiteral("Kopējais aizpildīto rindu skaits pārskata veidlapā 31")});
    EXPECT_TRUE(
        testlib::matchesGolden(rep::dump(td), "tests/reports/declarations/golden/intrastat1a_titul.dump"));
}

// A month without documents: one sheet header, no lines, a complete file without cells and a title page
// counting 0; a period from mid-March is declared for March. Every run writes its file anew.
TEST_F(IntrastatTests, EmptyPeriodAndMidMonth) {
    auto a = forma<TPrIntrastat2BIzved>(QDate(2024, 5, 1), QDate(2024, 5, 31));
    const rep::Document d = testlib::arSesiju(*a).prepare();
    EXPECT_TRUE(a->Rindas().empty());
    EXPECT_EQ(a->LapuSkaits, 0);
    EXPECT_EQ(textsOf(d, "lbLapa"), QStringList{QStringLiteral("1. lpp. no 0 lpp.")});
    const QByteArray tukss = fails(QStringLiteral("Intrastat2BIzved.xml"));
    EXPECT_TRUE(tukss.contains("\t<CellValueList>\r\n\t</CellValueList>\r\n</Survey>\r\n"));
    EXPECT_TRUE(tukss.contains("<Month>M05</Month>"));
    TPrIntrastatTitle t(z.conn(), IntrastatVeids::Izved2B, QStringLiteral("PrIntrastat2BIzvedTitle"));
    EXPECT_EQ(textsOf(testlib::arSesiju(t).prepare(), "QRLabel46"),
              QStringList{QStringLiteral("Kopējais aizpildīto rindu skaits pārskata veidlapā 0")});

    a->UzstaditPeriodu(QDate(2024, 3, 15), QDate(2024, 4, 14));
    testlib::arSesiju(*a).prepare();
    EXPECT_FALSE(a->Rindas().empty());
    const QByteArray marts = fails(QStringLiteral("Intrastat2BIzved.xml"));
    EXPECT_TRUE(marts.contains("<Year>2024</Year>\r\n\t\t\t<Month>M03</Month>"));
    EXPECT_TRUE(marts.contains("<CellValue>"));
}

// The filler's name split at its first blank.
TEST(IntrastatVards, SplitAtFirstBlank) {
    const std::pair<QString, std::pair<QString, QString>> gadijumi[] = {
        {"Anna Marija Ozola", {"Anna", "Marija Ozola"}},
        {"Ozola", {"", "Ozola"}},
        {" Ozola", {"", "Ozola"}},
        {"", {"", ""}}};
    for (const auto& [vards, gaidits] : gadijumi)
        EXPECT_EQ(IntrastatVardsUzvards(vards), gaidits) << vards.toStdString();
}

// Without the survey host in the settings the sheets print and the clerk is told that no file was written;
// an older file stays as it was.
TEST_F(IntrastatTests, NoSurveyHost) {
    saglabat(QStringLiteral("UPDATE N_ISI2 SET INTRASTAT_HOSTS = NULL"));
    QFile vecs(dir.file(QStringLiteral("Intrastat1AIeved.xml")));
    ASSERT_TRUE(vecs.open(QIODevice::WriteOnly));
    vecs.write("vecs");
    vecs.close();
    auto a = forma<TPrIntrastat1AIeved>();
    testlib::arSesiju(*a).prepare();
    EXPECT_EQ(a->Rindas().size(), 6u);
    EXPECT_TRUE(a->XmlFails.isEmpty());
    EXPECT_EQ(fails(QStringLiteral("Intrastat1AIeved.xml")), QByteArray("vecs"));
    EXPECT_EQ(zinas.shown,
              QStringList{QStringLiteral("Iestatījumos nav norādīts statistikas pārvaldes e-aptaujas "
                                         "serveris: Intrastat XML fails netika izveidots")});
}

} // namespace
