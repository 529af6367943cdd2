#include "KlerkaFixture.h"
#include "platform/report/Preview.h"
#include "platform/report/Render.h"
#include "reports/atskzovade/AtskZovadeForm.h"
#include "tests/testlib/ReportTexts.h"

#include <QDateEdit>
#include <QRadioButton>

namespace {

// The goods × clients table of the sales tab as a clerk asks for it on the demonstration firm: December,
// every department (the selection left as it opens), the café bought through Anna Kalniņa and the
// school through Ēriks Ozols, so the agent kinds make a table per agent.
class KlientuTabuluDalasCels : public KlerkaDiena {
protected:
    struct Skats {
        QString virsraksts; // the preview window's title
        QString lapas;      // its pages' dump
        QStringList drukatais;
        bool sarauts = false; // the printed title's font made smaller to fit
    };
    std::vector<Skats> Palaist(const QString& veids, int previews) {
        auto* h = Atvert<TAtskZovade>({QStringLiteral("Atskaites"), QStringLiteral("Atskaites par precēm")});
        EXPECT_TRUE(h);
        if (!h) return {};
        testlib::Window w = klerks.on(h);
        w.type(QStringLiteral("DatumsNo"), QStringLiteral("01.12.2025"));
        w.type(QStringLiteral("DatumsLidz"), QStringLiteral("31.12.2025"));
        EXPECT_EQ(h->DatumsNo->date(), QDate(2025, 12, 1));
        EXPECT_EQ(h->DatumsLidz->date(), QDate(2025, 12, 31));
        w.press(veids);
        EXPECT_TRUE(h->RealizPrecGrupAtskVeids->isVisible());
        std::vector<Skats> r;
        for (int i = 0; i < previews; ++i)
            klerks.inDialog([&](testlib::Window& d) {
                auto* p = dynamic_cast<rep::PreviewDialog*>(d.widget());
                ASSERT_TRUE(p);
                Skats s{p->windowTitle(), rep::dump(p->document()),
                        textsOf(p->document(), QStringLiteral("QRSysData3"))};
                for (const rep::Page& lapa : p->document().pages)
                    for (const rep::PlacedBand& b : lapa.bands)
                        for (const rep::Item& it : b.items)
                            if (it.element == QLatin1String("QRSysData3")) s.sarauts = s.sarauts || it.shrunk;
                EXPECT_EQ(testlib::clippedTexts(p), QStringList());
                r.push_back(s);
            });
        klerks.on(h).press(QStringLiteral("btAtskRealizParPrecem"));
        EXPECT_EQ(klerks.shown(), QStringList());
        EXPECT_EQ(klerks.pendingAnswers(), 0u);
        return r;
    }
};

// By agent: two previews, each saying in its title and its printed title which table it is of how many
// and whose, the café in the first and the school in the second.
TEST_F(KlientuTabuluDalasCels, EachAgentsTableSaysWhichOfHowMany) {
    const std::vector<Skats> s = Palaist(QStringLiteral("Realiz. par precēm klientu griezumā tabula"), 2);
    ASSERT_EQ(s.size(), 2u);
    const QString periods = QStringLiteral(
        "Realizācija par precēm klientu griezumā tabula, daudzuma izteiksmē 01.12.2025-31.12.2025");
    const struct {
        const char *dala, *klients, *cits;
    } gaida[] = {{"tabula 1 no 2, aģents Anna Kalniņa", "KR Kafejnīca Rīts", "SP SIA Skola Plus"},
                 {"tabula 2 no 2, aģents Ēriks Ozols", "SP SIA Skola Plus", "KR Kafejnīca Rīts"}};
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const QString virsraksts = periods + QStringLiteral(", ") + QString::fromUtf8(gaida[i].dala);
        EXPECT_EQ(s[i].virsraksts, virsraksts);
        EXPECT_EQ(s[i].drukatais.value(0), virsraksts);
        EXPECT_FALSE(s[i].sarauts);
        EXPECT_TRUE(s[i].lapas.contains(QString::fromUtf8(gaida[i].klients))) << s[i].lapas.toStdString();
        EXPECT_FALSE(s[i].lapas.contains(QString::fromUtf8(gaida[i].cits))) << s[i].lapas.toStdString();
    }
}

// Without the agent split both clients are in one table, which is the whole report: its title says no part.
TEST_F(KlientuTabuluDalasCels, OneTableNamesNoPart) {
    const std::vector<Skats> s = Palaist(QStringLiteral("Realiz. par precēm,klientu gr. bez aģenta"), 1);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].virsraksts, QStringLiteral("Realizācija par precēm klientu griezumā tabula, daudzuma "
                                              "izteiksmē bez aģenta 01.12.2025-31.12.2025"));
    for (const char* k : {"KR Kafejnīca Rīts", "SP SIA Skola Plus"})
        EXPECT_TRUE(s[0].lapas.contains(QString::fromUtf8(k))) << k << s[0].lapas.toStdString();
}

} // namespace
