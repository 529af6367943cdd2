#include "KlerkaFixture.h"
#include "common/output/Excelexport.h"
#include "dialogs/AtlaseAtskForm.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/report/Preview.h"
#include "platform/ui/RadioGroup.h"
#include "reports/atskzovade/AtskZovadeForm.h"
#include "reports/goods/KlientuStrukturvAtlaseForm.h"

#include <QDateEdit>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

namespace {

// The goods × clients kinds of the sales tab on the demonstration firm's January sales in the central
// warehouse: the café (agent Anna Kalniņa) and the school (agent Ēriks Ozols), the school's waybill
// delivered to a structural unit and to an address.
class KlientuTabulasCels : public KlerkaDiena {
protected:
    void SetUp() override {
        KlerkaDiena::SetUp();
        db::SaveScope s(c());
        db::Query(c(),
                  QStringLiteral("INSERT INTO N_KL_STRV (ISN, ISKLIENT, GNOS) VALUES (41, 6, 'Sākumskola')"))
            .exec();
        db::Query(c(),
                  QStringLiteral("UPDATE O_PAVOUT SET ISKLSTRV = 41, ADRESEFREE = 'Jelgava, Skolas iela 2' "
                                 "WHERE ISKLIENT = 6"))
            .exec();
        s.commit();
    }

    TAtskZovade* Hubs() {
        auto* h = Atvert<TAtskZovade>({QStringLiteral("Atskaites"), QStringLiteral("Atskaites par precēm")});
        if (!h) return nullptr;
        h->DatumsNo->setDate(QDate(2026, 1, 1));
        h->DatumsLidz->setDate(QDate(2026, 1, 31));
        h->Lappuses->setCurrentWidget(h->RealizPrecgrup);
        QCoreApplication::processEvents();
        // the central warehouse alone in the tab's selection dialog
        klerks.inDialog([&](testlib::Window& d) {
            auto* a = dynamic_cast<TAtlaseAtsk*>(d.widget());
            ASSERT_TRUE(a);
            a->Lappuses->setCurrentWidget(a->Nodalas);
            a->treeNodalas->clearSelection();
            const QList<QTreeWidgetItem*> v = a->treeNodalas->findItems(
                QStringLiteral("Centrālā noliktava"), Qt::MatchContains | Qt::MatchRecursive);
            ASSERT_FALSE(v.isEmpty());
            v[0]->setSelected(true);
            d.press(QStringLiteral("btClose"));
        });
        klerks.on(h).press(QStringLiteral("BitBtn19"));
        return h;
    }
    // The next `skaits` previews, each as its pages' dump.
    void previews(QStringList& lapas, int skaits) {
        for (int i = 0; i < skaits; ++i)
            klerks.inDialog([&](testlib::Window& d) {
                auto* p = dynamic_cast<rep::PreviewDialog*>(d.widget());
                ASSERT_TRUE(p);
                lapas << rep::dump(p->document());
            });
    }
    void izvelet(TAtskZovade* h, int veids) {
        h->RealizPrecGrupAtskVeids->findChildren<QRadioButton*>().at(veids)->click();
        QCoreApplication::processEvents();
    }
};

// Per agent and per client: one preview per agent in name order, the client columns and the goods lines.
TEST_F(KlientuTabulasCels, AgentLoopAndSplits) {
    TAtskZovade* h = Hubs();
    ASSERT_TRUE(h);
    EXPECT_EQ(testlib::clippedTexts(h), QStringList());
    const struct {
        int veids;
        QStringList virsraksti; // one per preview, by agent
        QStringList kolonnas;   // a caption of each preview
    } gadijumi[] = {
        {7,
         {"Realizācija par precēm klientu griezumā tabula, daudzuma izteiksmē 01.01.2026-31.01.2026",
          "Realizācija par precēm klientu griezumā tabula, daudzuma izteiksmē 01.01.2026-31.01.2026"},
         {"KR Kafejnīca Rīts", "SP SIA Skola Plus"}},
        {8,
         {"Realizācija par precēm klientu griezumā tabula, daudzuma izteiksmē ar adrešu dalījumu "
          "01.01.2026-31.01.2026",
          "Realizācija par precēm klientu griezumā tabula, daudzuma izteiksmē ar adrešu dalījumu "
          "01.01.2026-31.01.2026"},
         {"KR Kafejnīca Rīts", "SP SIA Skola Plus Jelgava, Skolas iela 2"}},
        {10,
         {"Realizācija par precēm klientu griezumā tabula, daudzuma izteiksmē bez aģenta "
          "01.01.2026-31.01.2026"},
         {"SP SIA Skola Plus"}},
        {12,
         {"Realizācija par precēm klientu griezumā tabula, daudzuma izteiksmē ar adrešu dalījumu "
          "01.01.2026-31.01.2026",
          "Realizācija par precēm klientu griezumā tabula, daudzuma izteiksmē ar adrešu dalījumu "
          "01.01.2026-31.01.2026"},
         {"KR Kafejnīca Rīts", "SP SIA Skola Plus Jelgava, Skolas iela 2"}},
    };
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.veids);
        izvelet(h, g.veids);
        EXPECT_TRUE(h->btAtskRealizParPrecem->isEnabled());
        klerks.clearShown();
        QStringList lapas;
        previews(lapas, int(g.virsraksti.size()));
        klerks.on(h).press(QStringLiteral("btAtskRealizParPrecem"));
        EXPECT_EQ(klerks.shown(), QStringList());
        ASSERT_EQ(lapas.size(), g.virsraksti.size());
        for (qsizetype i = 0; i < lapas.size(); ++i) {
            EXPECT_TRUE(lapas[i].contains(g.virsraksti[i])) << lapas[i].toStdString();
            EXPECT_TRUE(lapas[i].contains(g.kolonnas[i])) << lapas[i].toStdString();
            EXPECT_TRUE(lapas[i].contains(QStringLiteral("Kopā atskaitē : "))) << lapas[i].toStdString();
        }
        if (g.veids == 7) {
            EXPECT_TRUE(lapas[0].contains(QStringLiteral("\"Anna Kalniņa\"")));
            EXPECT_TRUE(lapas[1].contains(QStringLiteral("\"Ēriks Ozols\"")));
        }
    }
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}

// The structural-unit kind asks its dialog first: "Reverss" inverts the ticks, "Aizvērt" takes the ticked
// units; with nothing ticked every unit takes part, and the close box keeps the previous choice.
TEST_F(KlientuTabulasCels, StructuralUnitsThroughTheirDialog) {
    TAtskZovade* h = Hubs();
    ASSERT_TRUE(h);
    izvelet(h, 15);
    ASSERT_TRUE(h->btAtskRealizParPrecem->isEnabled());
    const QString virsraksts = QStringLiteral(
        "Realizācija par precēm klientu griezumā tabula, daudzuma izteiksmē ar struktūrvienību dalījumu");
    for (int reizes : {1, 2}) {
        SCOPED_TRACE(reizes);
        klerks.inDialog([&](testlib::Window& d) {
            auto* s = dynamic_cast<TKlientuStrukturvAtlase*>(d.widget());
            ASSERT_TRUE(s);
            EXPECT_EQ(testlib::clippedTexts(s), QStringList());
            EXPECT_EQ(testlib::disabledCommands(s), QStringList());
            ASSERT_EQ(s->chkAtlase->count(), 1);
            EXPECT_EQ(s->chkAtlase->item(0)->text(), QStringLiteral("SIA Skola Plus Sākumskola"));
            EXPECT_EQ(s->chkAtlase->item(0)->checkState(), Qt::Checked);
            d.press(QStringLiteral("Reverss"));
            EXPECT_EQ(s->chkAtlase->item(0)->checkState(), Qt::Unchecked);
            // the second time the unit is ticked again by the clerk
            if (reizes == 2) d.tickItem(QStringLiteral("SIA Skola Plus Sākumskola"), true);
            d.press(QStringLiteral("Aizvērt"));
        });
        QStringList lapas;
        previews(lapas, 1);
        klerks.on(h).press(QStringLiteral("btAtskRealizParPrecem"));
        ASSERT_EQ(lapas.size(), 1);
        EXPECT_TRUE(lapas[0].contains(virsraksts)) << lapas[0].toStdString();
        EXPECT_TRUE(lapas[0].contains(QStringLiteral("SP SIA Skola Plus Sākumskola")))
            << lapas[0].toStdString();
        EXPECT_EQ(KlientuStrukturvAtlase->StrukturvSaraksts,
                  reizes == 1 ? std::vector<qint64>{} : std::vector<qint64>{41});
    }
    // closed by its close box: the choice of the last "Aizvērt" stays
    klerks.inDialog([&](testlib::Window& d) {
        auto* s = dynamic_cast<TKlientuStrukturvAtlase*>(d.widget());
        ASSERT_TRUE(s);
        d.press(QStringLiteral("Reverss"));
        s->close(); // the window's close box
    });
    QStringList lapas;
    previews(lapas, 1);
    klerks.on(h).press(QStringLiteral("btAtskRealizParPrecem"));
    EXPECT_EQ(KlientuStrukturvAtlase->StrukturvSaraksts, std::vector<qint64>{41});

    // a month without sales: an empty list with nothing to invert, and no table to preview
    h->DatumsNo->setDate(QDate(2026, 2, 1));
    h->DatumsLidz->setDate(QDate(2026, 2, 28));
    klerks.inDialog([&](testlib::Window& d) {
        auto* s = dynamic_cast<TKlientuStrukturvAtlase*>(d.widget());
        ASSERT_TRUE(s);
        EXPECT_EQ(s->chkAtlase->count(), 0);
        EXPECT_EQ(testlib::disabledCommands(s), QStringList{QStringLiteral("Reverss")});
        d.press(QStringLiteral("Aizvērt"));
    });
    klerks.on(h).press(QStringLiteral("btAtskRealizParPrecem"));
    EXPECT_EQ(klerks.dialogsRun().size(), 8u); // the selection, three dialogs and three previews before
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}

// The goods list tab's sold goods with clients: the demo buyers put into a client group (the report
// leaves out clients without one), the month's lines previewed and written to the workbook.
TEST_F(KlientuTabulasCels, SoldGoodsWithClientsFromTheGoodsListTab) {
    {
        db::SaveScope s(c());
        db::Query(c(), QStringLiteral("UPDATE N_KLIENT SET ISKLGRUPA = 1 WHERE ISN IN (5, 6)")).exec();
        s.commit();
    }
    DokumentuIzvade::AtskaisuKatalogs = tmp.path();
    auto* h = Atvert<TAtskZovade>({QStringLiteral("Atskaites"), QStringLiteral("Atskaites par precēm")});
    ASSERT_TRUE(h);
    h->DatumsNo->setDate(QDate(2026, 1, 1));
    h->DatumsLidz->setDate(QDate(2026, 1, 31));
    h->Lappuses->setCurrentWidget(h->PrecuSaraksts);
    QCoreApplication::processEvents();
    h->rdPrecuSarakstsVeids->findChildren<QRadioButton*>().at(2)->click();
    EXPECT_EQ(testlib::clippedTexts(h), QStringList());
    EXPECT_TRUE(h->btPrintPrecuSaraksts->isEnabled());
    QStringList lapas;
    previews(lapas, 1);
    klerks.on(h).press(QStringLiteral("btPrintPrecuSaraksts"));
    EXPECT_EQ(klerks.shown(), QStringList());
    ASSERT_EQ(lapas.size(), 1);
    for (const char* t : {"REALIZĀCIJA PAR KLIENTU GRUPĀM AR BRUTTO PEĻŅU 01.01.2026-31.01.2026",
                          "\"Nav noteikts\"", "\"Piens 2,5% 1 l\"", "\"12.01.2026\""})
        EXPECT_TRUE(lapas[0].contains(QString::fromUtf8(t))) << t << "\n" << lapas[0].toStdString();
    EXPECT_TRUE(QFile::exists(tmp.file(QStringLiteral("RealizZovadeArKlientiem.XLSX"))));
    DokumentuIzvade::AtskaisuKatalogs.clear();
}

} // namespace
