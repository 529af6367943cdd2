#include "tests/reports/atskzovade/AtskZovadeFixture.h"

#include "reports/atskzovade/AtskZovadeDati.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTabWidget>

namespace {

// The goods list tab: each kind's form, title and options; the kinds' controls follow the choice.
TEST_F(AtskZovadeTests, GoodsListKinds) {
    TAtskZovade* h = Hubs();
    h->Lappuses->setCurrentWidget(h->PrecuSaraksts);
    QCoreApplication::processEvents();
    EXPECT_EQ(testlib::clippedTexts(h), QStringList());

    h->dtAkticizNo->setDate(QDate(2024, 2, 1));
    h->dtAkticizLidz->setDate(QDate(2024, 2, 29));
    struct {
        int veids;
        DrukasFormasVards forma;
        const char* virsraksts;
        bool karogs, datumi;
    } const gadijumi[] = {
        {0, DrukasFormasVards("PrPrecuSaraksts"), "PREČU SARAKSTS 01.03.2024-31.03.2024", true, false},
        {2, DrukasFormasVards("PrRealizAtskCrastel"),
         "REALIZĀCIJA PAR KLIENTU GRUPĀM AR BRUTTO PEĻŅU 01.03.2024-31.03.2024", false, false},
        {1, DrukasFormasVards("PrAktivizetasZovade"),
         "AKTIVIZĒTO PREČU SARAKSTS 01.03.2024-31.03.2024 ativiz.periods 01.02.2024-29.02.2024", false, true},
    };
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.veids);
        izvelet(h->rdPrecuSarakstsVeids, g.veids);
        EXPECT_EQ(h->chkPrecSarNeradAtlik->isEnabled(), g.karogs);
        EXPECT_EQ(h->dtAkticizNo->isEnabled(), g.datumi);
        EXPECT_EQ(testlib::disabledCommands(h), QStringList());
        klerks.on(h).press(QStringLiteral("btPrintPrecuSaraksts"));
        IerakstosaForma* f = forma(g.forma);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->skatits, 1);
        EXPECT_EQ(f->virsraksts, QString::fromUtf8(g.virsraksts));
        EXPECT_EQ(f->no, marts1);
        EXPECT_EQ(f->lidz, marts31);
        EXPECT_EQ(f->kartosana, 0);
        for (const char* n : {"NodaluWhere", "KlientuWhere", "PrecuGrupuWhere", "PrecuWhere"})
            EXPECT_EQ(f->nosacijumi.count(QString::fromLatin1(n)), 1u) << n;
        EXPECT_EQ(f->teksti.count(QStringLiteral("NodaluAtlase")), 1u);
    }
    EXPECT_EQ(forma(DrukasFormasVards("PrPrecuSaraksts"))->opcijas["NeraditAtlikumu"], QVariant(false));
    EXPECT_EQ(forma(DrukasFormasVards("PrAktivizetasZovade"))->opcijas["AktivizNo"],
              QVariant(QDate(2024, 2, 1)));
    EXPECT_EQ(forma(DrukasFormasVards("PrAktivizetasZovade"))->opcijas["AktivizLidz"],
              QVariant(QDate(2024, 2, 29)));

    // the turnover kind leaves the controls as the kind before left them
    izvelet(h->rdPrecuSarakstsVeids, 3);
    EXPECT_TRUE(h->dtAkticizNo->isEnabled());
    EXPECT_FALSE(h->chkPrecSarNeradAtlik->isEnabled());
}

// The turnover by departments: one run for the whole choice into the total file, then one per department
// with its name as the caption and a file name that stays in the report folder.
TEST_F(AtskZovadeTests, GoodsListTurnoverPerDepartment) {
    const qint64 slikts = [&] {
        db::SaveScope s(z.conn());
        const qint64 n = ins("INSERT INTO N_DEPART (GNOS) VALUES ('A/../B:C') RETURNING ISN");
        s.commit();
        return n;
    }();
    TAtskZovade* h = Hubs();
    h->Lappuses->setCurrentWidget(h->PrecuSaraksts);
    izvelet(h->rdPrecuSarakstsVeids, 3);

    struct Gajiens {
        QString fails, nodalas, nodalasIsn, teksts;
    };
    std::vector<Gajiens> gajieni;
    const auto skatit = [&] {
        klerks.on(h).press(QStringLiteral("btPrintPrecuSaraksts"));
        IerakstosaForma* f = forma(DrukasFormasVards("PrApgrPaNodCrastel"));
        return f;
    };
    // the recording form is made on the first run; record each preview from then on
    jaunaForma() = [&](const QString&, IerakstosaForma& f) {
        f.skatot = [&] {
            gajieni.push_back({f.opcijas["IzvadesFails"].toString(), f.nosacijumi["NodalasWhere"],
                               f.nosacijumi["NodalasIsnWhere"], f.teksti["NodaluAtlase"]});
        };
    };
    IerakstosaForma* f = skatit();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->virsraksts, QStringLiteral("APGROZĪJUMA ATSKAITE PAR NODAĻĀM 01.03.2024-31.03.2024"));
    EXPECT_EQ(f->no, marts1);
    EXPECT_EQ(f->lidz, marts31);
    for (const char* n : {"PrecuGrupasWhere", "Papild1Where", "ZovadeIsnWhere", "PiegadatajiKlientuWhere"})
        EXPECT_EQ(f->nosacijumi.count(QString::fromLatin1(n)), 1u) << n;

    db::Query q(z.conn(), QStringLiteral("SELECT COUNT(*) FROM N_DEPART"));
    q.open();
    const int visas = q.field(0).asInt();
    ASSERT_EQ(int(gajieni.size()), visas + 1);
    EXPECT_EQ(gajieni[0].fails, QStringLiteral("ApgrPaNodalam_Kop.XLSX"));
    EXPECT_EQ(gajieni[0].nodalasIsn, QString());
    const auto slikta = std::find_if(gajieni.begin(), gajieni.end(),
                                     [](const Gajiens& g) { return g.teksts == QStringLiteral("A/../B:C"); });
    ASSERT_NE(slikta, gajieni.end());
    EXPECT_EQ(slikta->fails, QStringLiteral("ApgrPaNodalam_A___B_C.XLS"));
    EXPECT_TRUE(slikta->nodalasIsn.contains(QString::number(slikts))) << slikta->nodalasIsn.toStdString();
    EXPECT_TRUE(slikta->nodalas.contains(QStringLiteral("ISNODALA"))) << slikta->nodalas.toStdString();

    // departments left out by a reversed choice: the total run and one run per department still in
    TAtlaseAtsk* a = AtlaseAtsk3;
    a->NodalaIsnWhere = db::Condition().add(QStringLiteral("ISN"), db::Op::NotIn, {slikts});
    a->NodalaWhere = db::Condition().add(QStringLiteral("ISNODALA"), db::Op::NotIn, {slikts});
    gajieni.clear();
    skatit();
    ASSERT_EQ(int(gajieni.size()), visas);
    for (const Gajiens& g : gajieni)
        EXPECT_NE(g.teksts, QStringLiteral("A/../B:C"));
}

// A goods item typed on the card tab: by any of the six articles (first 25 characters), the seventh (first
// 50) or the start of its name; the lowest key when several match.
TEST_F(AtskZovadeTests, GoodsFoundByArticleOrName) {
    const QString gars = QStringLiteral("G").repeated(40);
    qint64 septitais = 0, dubults = 0;
    {
        db::SaveScope s(z.conn());
        septitais = prece("Septītais", "S-1", "", "gab", 0, "F");
        exec(QStringLiteral("UPDATE N_KLPREC SET ARTIKULS7 = '%1', ARTIKULS4 = '%2' WHERE ISN = %3")
                 .arg(gars, gars.left(25))
                 .arg(septitais));
        // a later goods item whose name starts with an earlier one's article
        dubults = prece("A-1 otrs", "Z-9", "", "gab", 0, "F");
        s.commit();
    }
    struct {
        QString teksts;
        qint64 prece;
    } const gadijumi[] = {{QStringLiteral("A-1"), udens},          {QStringLiteral("X-1"), udens},
                          {QStringLiteral("Mai"), maize},          {gars, septitais},
                          {gars + QStringLiteral("x"), septitais}, {QStringLiteral("A-1 o"), dubults},
                          {QStringLiteral("nav tādas"), 0},        {QString(), 0},
                          {QStringLiteral("X").repeated(300), 0}};
    for (const auto& g : gadijumi)
        EXPECT_EQ(AtrastPreci(z.conn(), g.teksts), g.prece) << g.teksts.toStdString();
}

// The goods search reads the goods through their article and name indexes, never the whole list.
TEST_F(AtskZovadeTests, GoodsSearchReadsThroughIndexes) {
    db::Query q(z.conn(), PrecesMeklesanasSql());
    const QString plans = q.plan();
    for (const char* i : {"N_KLPREC_ARTIKULS,", "N_KLPREC_ARTIKULS7", "N_KLPREC_GNOS"})
        EXPECT_TRUE(plans.contains(QLatin1String(i))) << plans.toStdString();
    EXPECT_FALSE(plans.contains(QLatin1String("NATURAL"))) << plans.toStdString();
}

// The card tab as a clerk works it: an article typed and left chooses that goods item alone over every
// department; an unknown one says so and keeps the choice. The standard card runs with the card's own
// member names; the variants wait for their forms.
TEST_F(AtskZovadeTests, GoodsCardTab) {
    TAtskZovade* h = Hubs();
    h->Lappuses->setCurrentWidget(h->Kartina);
    QCoreApplication::processEvents();
    EXPECT_EQ(testlib::clippedTexts(h), QStringList());
    EXPECT_EQ(testlib::disabledCommands(h), QStringList());

    testlib::Window w = klerks.on(h);
    w.type(QStringLiteral("Zovade artikuls"), QStringLiteral("A-1"));
    TAtlaseAtsk* a = AtlaseAtsk2;
    ASSERT_TRUE(a);
    EXPECT_EQ(a->PreceWhere.text(), QStringLiteral("ISPRECE = %1").arg(udens));
    EXPECT_FALSE(a->NodalaWhere.isEmpty());
    const QString nodalas = a->NodalaWhere.text();

    w.type(QStringLiteral("Zovade artikuls"), QStringLiteral("nav"));
    EXPECT_EQ(klerks.shown(), QStringList{QStringLiteral("Prece nav atrasta !!!")});
    EXPECT_EQ(a->PreceWhere.text(), QStringLiteral("ISPRECE = %1").arg(udens));
    EXPECT_EQ(a->NodalaWhere.text(), nodalas);

    klerks.on(h).press(QStringLiteral("btPrintPrecuKartina"));
    IerakstosaForma* f = forma(DrukasFormasVards("PrPrecuKartina"));
    EXPECT_TRUE(f->virsraksts.startsWith(QStringLiteral("PREČU KARTIŅA "))) << f->virsraksts.toStdString();
    for (const char* n : {"Apstiprinasana", "Operacijas", "NeveiktAtlikumuAprekinu", "KlientiNoDokumenta",
                          "NeraditIepCenu", "Sertifikats", "ArtikulaNr"})
        EXPECT_TRUE(f->opcijas.count(QString::fromLatin1(n))) << n;
    EXPECT_EQ(f->opcijas["Apstiprinasana"], QVariant(1));
}

} // namespace
